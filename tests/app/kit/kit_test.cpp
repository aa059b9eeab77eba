/*
 * Checks the kit's colour rules, button styles, text shortening, painted paths, icons and key
 * watcher against worked-out results, and runs the three test classes from one main. A button
 * check takes a style, usually read from a Theme property, resolves it with OR-ed state flags into
 * a ButtonLook and compares the look's entries. Theme{true} is the desktop layout and Theme{false}
 * the phone. Many expected colours come from the kit's own mixTowardBlack and withOpacity, so
 * those rows prove which state or style wins, not the mixing arithmetic. The text checks measure
 * with the same font they pass in, so they hold no fixed text widths.
 */
#include "tests/app/kit/kit_test.h"

#include "app/kit/icons.h"
#include "app/kit/key_watcher.h"
#include "app/kit/painted.h"
#include "app/kit/text_fit.h"
#include "app/kit/theme.h"
#include "app/kit/theme_colors.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace corvanta::app::kit;

namespace {

// Takes a 0xRRGGBB literal and gives an opaque colour: 0x2E759C becomes red 46, green 117, blue
// 156 with alpha 255.
QColor rgb(int value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) | 0xFF000000U);
}

// Wraps OR-ed flags for the free functions and StateColor::resolve, which take ButtonStates.
// Theme's own methods take the plain int, so calls to them skip this step.
ButtonStates st(int flags)
{
    return ButtonStates::fromInt(flags);
}

// Kept as plain ints so that a row can combine them with | and store the result in an int test
// column.
constexpr int H = static_cast<int>(ButtonState::Hovering);
constexpr int P = static_cast<int>(ButtonState::Pressing);
constexpr int D = static_cast<int>(ButtonState::Disabled);
constexpr int F = static_cast<int>(ButtonState::Focused);

// Colours compare by their 8-bit channels (the interpolation runs in floats).
void compareColour(const QColor& actual, const QColor& expected)
{
    // A mismatch marks the test as failed but returns only from this helper, so the caller's later
    // checks still run.
    QCOMPARE(actual.rgba(), expected.rgba());
}

}  // namespace

// Fills the rows for the test of the same name. Column names and types must match its QFETCH
// lines, or the fetch fails at run time.
void KitThemeTest::stateColoursFollowTheLayoutsOrder_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<int>("states");
    QTest::addColumn<QColor>("expected");
    // Must stay the same base colour as the literal in the test function, since every expected
    // value is derived from it.
    const QColor base = rgb(0x2E759C);
    const QColor hovered = mixTowardBlack(base, 0.1);
    const QColor pressed = mixTowardBlack(base, 0.15);
    // Disabled halves the opacity and leaves the channels alone, while hovered and pressed darken
    // and stay opaque.
    const QColor disabled = withOpacity(base, 0.5);
    // The phone tests hovered before pressed, the desktop pressed before hovered.
    QTest::newRow("phone hovered and pressed") << false << (H | P) << hovered;
    // Same flags as the row before, opposite winner: the desktop gives the 0.15 shade where the
    // phone gives the 0.1 shade.
    QTest::newRow("desktop hovered and pressed") << true << (H | P) << pressed;
    QTest::newRow("phone pressed") << false << P << pressed;
    QTest::newRow("desktop hovered") << true << H << hovered;
    QTest::newRow("phone disabled beats pressed") << false << (D | P | H) << disabled;
    QTest::newRow("desktop disabled beats pressed") << true << (D | P) << disabled;
    // Focus must not count as a state with a colour of its own, or a button reached by keyboard
    // would change its background.
    QTest::newRow("focus alone changes nothing") << true << F << base;
    QTest::newRow("phone plain") << false << 0 << base;
}

// Runs once per row and checks the free function and the Theme method on the same input, so the
// two cannot drift apart unnoticed.
void KitThemeTest::stateColoursFollowTheLayoutsOrder()
{
    QFETCH(bool, desktop);
    QFETCH(int, states);
    QFETCH(QColor, expected);
    compareColour(bigButtonBackground(desktop, rgb(0x2E759C), st(states)), expected);
    // The theme gives the same through its QML function.
    const Theme theme{desktop};
    compareColour(theme.bigButtonBackground(rgb(0x2E759C), states), expected);
}

// Rows for both sides of the order button. The foreground has its own column because only disabled
// changes it: hovered and pressed keep it white.
void KitThemeTest::orderButtonKeepsItsSideColourInEveryState_data()
{
    QTest::addColumn<bool>("sell");
    QTest::addColumn<int>("states");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    const QColor white{Qt::white};
    const QColor sell = rgb(0xFF7878);
    const QColor buy = rgb(0x2CCCBF);
    // A disabled sell button is the sell colour darkened, never the buy colour; disabled
    // wins over pressed, pressed over hovered.
    QTest::newRow("sell") << true << 0 << sell << white;
    QTest::newRow("buy") << false << 0 << buy << white;
    // All three flags are set at once, so only the 0.3 shade passes; 0.2 would mean pressed won,
    // 0.1 hovered.
    QTest::newRow("sell disabled") << true << (D | P | H) << mixTowardBlack(sell, 0.3) << mixTowardBlack(white, 0.3);
    QTest::newRow("buy disabled") << false << D << mixTowardBlack(buy, 0.3) << mixTowardBlack(white, 0.3);
    QTest::newRow("sell pressed and hovered") << true << (P | H) << mixTowardBlack(sell, 0.2) << white;
    QTest::newRow("buy hovered") << false << H << mixTowardBlack(buy, 0.1) << white;
}

// Builds the style for one side, resolves it as an ordinary button and compares both colours.
// Radius and font are the same literals for each row, so neither side nor state may alter them.
void KitThemeTest::orderButtonKeepsItsSideColourInEveryState()
{
    QFETCH(bool, sell);
    QFETCH(int, states);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    const Theme theme{true};
    const ButtonLook look = theme.resolveButton(theme.orderButtonStyle(sell), Theme::Button, states);
    compareColour(look.background, background);
    compareColour(look.foreground, foreground);
    QCOMPARE(look.radius, 8.0);
    QCOMPARE(look.font.pixelSize(), 14);
    QCOMPARE(look.font.weight(), QFont::Bold);
}

// Covers the colour helpers directly: accent shades and their fallbacks, mixing with alpha, the
// contrast choice, and the small functions that map states to a colour.
void KitThemeTest::shadesAndContrast()
{
    // Darker is 0.7 of each channel, still opaque.
    const AccentColor accent = toAccentColor(rgb(0x00C5FF));
    const QColor darker = accent.darker();
    QCOMPARE(darker.alpha(), 255);
    QCOMPARE(darker.red(), 0);
    // Worked through, 0xC5 is 197 and 197 * 0.7 is 137.9, which rounds to 138.
    QCOMPARE(darker.green(), qRound(0xC5 * 0.7));
    QCOMPARE(darker.blue(), qRound(0xFF * 0.7));
    QCOMPARE(accent.byName(QStringLiteral("darker")), darker);
    // An unknown shade name yields an invalid colour instead of falling back to the normal shade.
    QVERIFY(!accent.byName(QStringLiteral("darkish")).isValid());
    // Missing shades fall back: darker to dark to normal.
    AccentColor sparse;
    // Only the normal slot is filled, so both darker() and light() have to reach it through their
    // fallbacks.
    sparse.shades[static_cast<std::size_t>(AccentColor::Shade::Normal)] = rgb(0x123456);
    QCOMPARE(sparse.darker(), rgb(0x123456));
    QCOMPARE(sparse.light(), rgb(0x123456));
    // Transparent mixed toward black is black at that opacity.
    const QColor shade = mixTowardBlack(QColor{Qt::transparent}, 0.15);
    QCOMPARE(shade.rgb() & 0xFFFFFFU, 0U);
    // The mix raises alpha as well: from 0 it becomes 255 * 0.15 = 38.25, rounded to 38, with all
    // three channels still 0.
    QCOMPARE(shade.alpha(), qRound(255 * 0.15));
    // The result is the readable colour to put on top, so the dark grey asks for white and the
    // pale cream for black.
    QCOMPARE(basedOnLuminance(rgb(0x2B2B2B)), QColor{Qt::white});
    QCOMPARE(basedOnLuminance(rgb(0xFFF3E8)), QColor{Qt::black});
    QVERIFY(isLight(rgb(0x00C5FF)));
    QVERIFY(!isLight(rgb(0x135579)));
    // With both flags the pressed grey wins over the hovered one checked on the next line.
    compareColour(desktopButtonColor(st(H | P)), rgb(0x272727));
    compareColour(desktopButtonColor(st(H)), rgb(0x323232));
    compareColour(uncheckedInputColor(st(D | P)), rgb(0x86A2BE));
    compareColour(uncheckedInputColor(st(P | H)), withOpacity(rgb(0xFFF3E8), 0.08));
    // Pressing alone leaves the toolbar button fully transparent; the background appears here only
    // when hovering is set too.
    QCOMPARE(toolbarButtonBackground(st(P)).alpha(), 0);
    QCOMPARE(toolbarButtonBackground(st(H | P)).alpha(), qRound(255 * 0.3));
}

// Shows the lookup order for one button: its own style first, then the theme's style for that
// kind, then the built-in default. The choice is made entry by entry, so setting one entry never
// discards the others.
void KitThemeTest::buttonLookTakesEachEntryFromTheFirstStyleThatHasIt()
{
    const Theme theme{true};
    DButtonStyle own;
    // The only entry set here. The outlined style would otherwise supply the background, so seeing
    // this colour proves that the own style is asked first.
    own.background = StateColor::all(rgb(0x123456));
    const ButtonLook look = theme.resolveButton(own, Theme::Button, 0);
    compareColour(look.background, rgb(0x123456));
    // Everything else from the theme's default (outlined) style.
    compareColour(look.foreground, rgb(0x00C5FF));
    compareColour(look.border, rgb(0x00C5FF));
    QCOMPARE(look.borderWidth, 1.0);
    QCOMPARE(look.radius, 8.0);
    QCOMPARE(look.font.pixelSize(), 15);
    QCOMPARE(look.font.weight(), QFont::Bold);

    // A style whose entry gives no value for these states falls through: the icon
    // default's foreground exists only when disabled.
    const ButtonLook icon = theme.resolveButton(DButtonStyle{}, Theme::IconButton, H);
    compareColour(icon.background, withOpacity(QColor{Qt::black}, 0.1));
    QCOMPARE(icon.iconSize, 18.0);
    // The disabled foreground is the one entry here that comes from the icon default's own
    // foreground.
    compareColour(theme.resolveButton(DButtonStyle{}, Theme::IconButton, D).foreground, rgb(0x86A2BE));

    // Without a theme style the built-in default decides: the desktop button's grey...
    DButtonStyle none;
    // These call the static defaults directly, with no theme instance, so the theme's installed
    // styles cannot hide them.
    compareColour(Theme::defaultButtonStyle(Theme::Button).background.resolve(st(D)), rgb(0x2B2B2B));
    compareColour(Theme::defaultButtonStyle(Theme::IconButton).background.resolve(st(D)), rgb(0x2B2B2B));
    compareColour(Theme::defaultButtonStyle(Theme::Button).foreground.resolve(st(D)), rgb(0x86A2BE));
    compareColour(Theme::defaultButtonStyle(Theme::Button).foreground.resolve(st(P)), mixTowardBlack(QColor{Qt::white}, 0.15));
    // The padding is optional and is dereferenced without a check, so the built-in default has to
    // keep one set.
    QCOMPARE(Theme::defaultButtonStyle(Theme::Button).padding->left(), 11.0);
    // ...and on the phone, where no desktop style is installed, a plain text button's.
    const Theme phone{false};
    const ButtonLook plain = phone.resolveButton(none, Theme::Button, 0);
    QCOMPARE(plain.background.alpha(), 0);
    compareColour(plain.foreground, QColor{Qt::white});
    // A style read from the phone theme still takes part in the same lookup, and its accent
    // foreground replaces the plain white seen just above.
    DButtonStyle maxOnPhone = phone.property("maxButtonStyle").value<DButtonStyle>();
    compareColour(phone.resolveButton(maxOnPhone, Theme::Button, 0).foreground, rgb(0x00C5FF));
}

// Checks precedence in the desktop's two main looks with flags that conflict, since a single flag
// could not show which test comes first.
void KitThemeTest::desktopDefaultStyleTestsDisabledFirst()
{
    const Theme theme{true};
    // Pressed is set as well, yet both colours must be the disabled ones: a faint black background
    // and white darkened by 0.3.
    const ButtonLook look = theme.resolveButton(theme.emptyStyle(), Theme::Button, D | P);
    compareColour(look.background, withOpacity(QColor{Qt::black}, 0.1));
    compareColour(look.foreground, mixTowardBlack(QColor{Qt::white}, 0.3));
    // The filled style: pressing beats hovering.
    const ButtonLook filled = theme.resolveButton(theme.merged(theme.emptyStyle(), theme.property("buttonFilledStyle").value<DButtonStyle>()),
                                                  Theme::Button, H | P);
    compareColour(filled.background, mixTowardBlack(rgb(0x00C5FF), 0.2));
    QCOMPARE(filled.borderWidth, 0.0);  // a transparent side draws nothing
}

// Covers the two ways of combining styles. Blending must keep "not set" distinct from a zero or
// transparent value, because an entry that is set stops the fallback lookup.
void KitThemeTest::interpolatingStylesKeepsAbsentBorders()
{
    DButtonStyle a;
    DButtonStyle b;
    a.background = StateColor::all(QColor{Qt::black});
    b.background = StateColor::all(QColor{Qt::white});
    // Halfway between 0 and 255 is 127.5, expected as 128 once read as an 8-bit channel.
    const DButtonStyle mid = DButtonStyle::lerp(a, b, 0.5);
    QVERIFY(!mid.border.isSet());
    QVERIFY(!mid.borderWidth.has_value());
    QCOMPARE(mid.background.resolve({}).red(), 128);
    b.border = StateColor::all(QColor{Qt::red});
    // Only b has a border here. At 0.3 it is still full red, so an entry present on one side is
    // taken whole and not faded in.
    QCOMPARE(DButtonStyle::lerp(a, b, 0.3).border.resolve({}), QColor{Qt::red});
    // Merging keeps what the top style leaves out.
    DButtonStyle top;
    // Only the radius is set on top, so the merged style takes 2 from here and its background from
    // b.
    top.radius = 2;
    const DButtonStyle merged = b.merged(top);
    QCOMPARE(*merged.radius, 2.0);
    QCOMPARE(merged.background, b.background);
}

// Each theme fills in only the records its layout uses, and a foreign record reads as an unset
// style, not as a missing property. Views rely on this when they name a record of the other
// layout: it falls through to the defaults.
void KitThemeTest::recordsOfTheOtherLayoutAreUnset()
{
    const Theme desktop{true};
    const Theme phone{false};
    QVERIFY(!desktop.property("customBigButtonStyle").value<DButtonStyle>().isSet());
    QVERIFY(!desktop.property("maxButtonStyle").value<DButtonStyle>().isSet());
    QVERIFY(phone.property("customBigButtonStyle").value<DButtonStyle>().isSet());
    QVERIFY(!phone.property("buttonDefaultStyle").value<DButtonStyle>().isSet());
    QVERIFY(desktop.property("dCustomBigButtonStyle").value<DButtonStyle>().isSet());
    // Forms the desktop shares with the phone (the peg-out) draw in the phone's looks.
    QCOMPARE(phone.property("dCustomBigButtonStyle").value<DButtonStyle>(),
             phone.property("customBigButtonStyle").value<DButtonStyle>());
    QCOMPARE(phone.property("dMaxButtonStyle").value<DButtonStyle>(), phone.property("maxButtonStyle").value<DButtonStyle>());
    // The PIN pad's keys have boxes in both layouts.
    QVERIFY(phone.property("pinKeyStyle").value<DButtonStyle>().border.isSet());
    QVERIFY(phone.property("pinAcceptKeyStyle").value<DButtonStyle>().background.isSet());
    // On the desktop the PIN keys are the default button itself, so a change to that style changes
    // the pad too.
    QCOMPARE(desktop.property("pinKeyStyle").value<DButtonStyle>(), desktop.property("buttonDefaultStyle").value<DButtonStyle>());
    // The coloured container differs; the shared records are equal.
    QCOMPARE(desktop.property("coloredContainerStyle").value<ColoredContainerStyle>().background, rgb(0x135579));
    QCOMPARE(phone.property("coloredContainerStyle").value<ColoredContainerStyle>().background, rgb(0x1B8BC8));
    QCOMPARE(desktop.property("yesButtonStyle").value<DButtonStyle>(), phone.property("yesButtonStyle").value<DButtonStyle>());
    QCOMPARE(desktop.property("primary").value<QColor>(), rgb(0x1C6086));
    QCOMPARE(phone.property("primary").value<QColor>(), rgb(0x135579));
    QCOMPARE(desktop.property("focusGlowFactor").toDouble(), 0.0);
    // The second constructor argument turns the focus glow on. Left out, as for the other desktop
    // theme here, the factor is 0.
    QCOMPARE(Theme(true, true).property("focusGlowFactor").toDouble(), 2.0);
}

// Resolves the phone's filled style for five state sets, including both conflicts: hovered with
// pressed, and disabled with hovered.
void KitThemeTest::phoneFilledButtonIsTheAccentBigButton()
{
    // Desktop views the phone borrows (the preview's Accept, the peg-out's submit) ask
    // for the filled look: on the phone the big button's in the accent blue, hovered
    // before pressed, dimmed to half when disabled.
    const Theme phone{false};
    const DButtonStyle filled = phone.property("buttonFilledStyle").value<DButtonStyle>();
    QVERIFY(filled.isSet());
    const QColor accent = rgb(0x00C5FF);
    const struct {
        int states;
        QColor background;
        QColor foreground;
    } cases[] = {
        {0, accent, QColor{Qt::white}},
        {H, mixTowardBlack(accent, 0.1), QColor{Qt::white}},
        {P, mixTowardBlack(accent, 0.15), QColor{Qt::white}},
        {H | P, mixTowardBlack(accent, 0.1), QColor{Qt::white}},
        {D | H, withOpacity(accent, 0.5), withOpacity(QColor{Qt::white}, 0.5)},
    };
    // Radius, border and font size are checked inside the loop because no state may change them.
    for (const auto& c : cases) {
        const ButtonLook look = phone.resolveButton(filled, Theme::Button, c.states);
        compareColour(look.background, c.background);
        compareColour(look.foreground, c.foreground);
        QCOMPARE(look.radius, 8.0);
        QCOMPARE(look.borderWidth, 0.0);
        QCOMPARE(look.font.pixelSize(), 16);
    }
}

// Samples the radio and toggle functions, which return their look directly without going through
// the style lookup.
void KitThemeTest::radioAndToggleLooks()
{
    QCOMPARE(desktopRadioLook(true, st(H)).borderWidth, 3.4);
    QCOMPARE(desktopRadioLook(true, {}).borderWidth, 5.0);
    // The third argument narrows the ring by 2 in both pairs here: 5.0 becomes 3.0 when selected,
    // 4.5 becomes 2.5 when not.
    QCOMPARE(desktopRadioLook(true, {}, true).borderWidth, 3.0);
    QCOMPARE(desktopRadioLook(false, st(P)).borderWidth, 4.5);
    QCOMPARE(desktopRadioLook(false, st(P), true).borderWidth, 2.5);
    compareColour(desktopRadioLook(false, st(P)).fill, rgb(0x292929));
    // The thumb darkens only when hovering and pressing come together; pressing alone, on the next
    // line, leaves the plain blue.
    compareColour(toggleThumbColor(st(H | P)), mixTowardBlack(rgb(0x1B8BC8), 0.2));
    compareColour(toggleThumbColor(st(P)), rgb(0x1B8BC8));
    compareColour(toggleTrackColor(st(D)), withOpacity(QColor{Qt::white}, 0.1));
    compareColour(settingsRadioBackground(false, st(H)), withOpacity(QColor{Qt::black}, 0.1));
    compareColour(settingsRadioBackground(true, st(P)), mixTowardBlack(rgb(0x135579), 0.2));
}

// Text that fits must come back unchanged, without an ellipsis, whether it fits on one line or by
// wrapping.
void KitTextTest::middleEllipsisKeepsTextThatFits()
{
    QFont font{QStringLiteral("DejaVu Sans")};
    font.setPixelSize(14);
    const QString id = QStringLiteral("abc");
    QCOMPARE(middleEllipsis(id, font, 500), id);
    // Two lines allowed: a text that wraps into two stays whole.
    const QString words = QStringLiteral("one two three four five six");
    // At 0.6 of the full width the words overflow one line, but two lines offer 1.2 times the
    // width, enough to break between words. The same width with one line must therefore shorten
    // the text.
    const double half = QFontMetricsF{font}.horizontalAdvance(words) * 0.6;
    QCOMPARE(middleEllipsis(words, font, half, 2, true), words);
    QVERIFY(middleEllipsis(words, font, half, 1, true) != words);
}

// Cuts a text whose characters take 2 or 4 code units each. A cut made by code unit could leave a
// lone accent, half a surrogate pair or a thumb without its tone.
void KitTextTest::middleEllipsisCutsBetweenUserPerceivedCharacters()
{
    QFont font{QStringLiteral("DejaVu Sans")};
    font.setPixelSize(14);
    // Letters with combining accents and an emoji with a skin-tone modifier: several
    // code units each, one character each.
    const QString e = QStringLiteral("e\u0301");
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    QString text;
    for (int i = 0; i < 20; ++i) {
        text += (i % 2 == 0) ? e : thumb;
    }
    QCOMPARE(graphemes(text).size(), 20);
    const QStringList all = graphemes(text);
    // A third of the full width makes a cut certain, so the ellipsis searched for below has to
    // exist.
    const double width = QFontMetricsF{font}.horizontalAdvance(text) / 3;
    const QString shown = middleEllipsis(text, font, width);
    const auto dot = shown.indexOf(QStringLiteral("\u2026"));
    QVERIFY(dot > 0);
    const QStringList head = graphemes(shown.left(dot));
    const QStringList tail = graphemes(shown.mid(dot + 1));
    QCOMPARE(head.size(), tail.size());
    // Comparing whole characters with the original catches a split one: its remnant would not
    // equal the character at that place.
    QCOMPARE(head, all.mid(0, head.size()));
    QCOMPARE(tail, all.mid(all.size() - tail.size()));
}

// For several widths, proves that the result fits and that it is the longest that does, by trying
// the next longer candidate.
void KitTextTest::middleEllipsisIsTheLongestSymmetricFit()
{
    QFont font{QStringLiteral("DejaVu Sans")};
    font.setPixelSize(14);
    const QString txid = QStringLiteral("a9f3c2d1e0b4a7c6d5e8f9a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0");
    const QFontMetricsF metrics{font};
    for (double width : {60.0, 121.5, 200.0, 333.0}) {
        const QString shown = middleEllipsis(txid, font, width);
        QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        // The position of the ellipsis equals the number of characters kept in front. With k = 5
        // the result has 5 + 1 + 5 = 11 code units, which is why the length must be 2 * k + 1.
        const int k = static_cast<int>(shown.indexOf(QStringLiteral("\u2026")));
        QCOMPARE(shown.size(), 2 * k + 1);
        QCOMPARE(shown.left(k), txid.left(k));
        QCOMPARE(shown.right(k), txid.right(k));
        // One more character on each side would not fit.
        const QString longer = txid.left(k + 1) + QStringLiteral("\u2026") + txid.right(k + 1);
        QVERIFY(metrics.horizontalAdvance(longer) > width);
    }
}

// When not even one character per side has room, the result is still an ellipsis and not an empty
// string, so the reader sees that text was cut.
void KitTextTest::middleEllipsisTooNarrowGivesTheEllipsisAlone()
{
    QFont font{QStringLiteral("DejaVu Sans")};
    font.setPixelSize(14);
    QCOMPARE(middleEllipsis(QStringLiteral("WWWWWWWW"), font, 3), QStringLiteral("\u2026"));
}

// The outline runs once round the box and leaves the label's stretch of the top edge undrawn.
void KitTextTest::hintBorderLeavesAGapForTheLabel()
{
    // The path starts after the gap and ends where it begins.
    const QPainterPath open = hintBorderPath(QSizeF{200, 48}, 60, 10);
    // The gap starts at 10 and is 60 wide, so drawing starts at 10 + 60 = 70 and, after going
    // round, stops at 10.
    QCOMPARE(open.elementAt(0).x, 70.0);
    QCOMPARE(open.elementAt(0).y, 0.0);
    QCOMPARE(open.currentPosition(), QPointF(10, 0));
    // Before the label is measured there is no gap.
    const QPainterPath closed = hintBorderPath(QSizeF{200, 48}, 0, 10);
    QCOMPARE(closed.elementAt(0).x, 10.0);
    QCOMPARE(closed.currentPosition(), QPointF(10, 0));
    // A label wider than the box moves the gap's start left.
    QCOMPARE(hintBorderPath(QSizeF{100, 48}, 95, 10).currentPosition(), QPointF(5, 0));
}

// Checks the bracket path by its start points, its end, its distance to each corner and its
// bounds.
void KitTextTest::biometricBracketsTurnAroundEachCorner()
{
    // This box has its right edge at 3 + 163 = 166 and its bottom at 3 + 196 = 199, from which the
    // points below follow.
    const QRectF box{3, 3, 163, 196};
    const QPainterPath path = biometricBracketsPath(box);
    // Four brackets, each starting 41 along an edge from its corner.
    QList<QPointF> starts;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo()) starts.append(QPointF{path.elementAt(i).x, path.elementAt(i).y});
    }
    // The order is top left, top right, bottom right, bottom left. For example, the third starts
    // at 166 - 41 = 125 on the bottom edge.
    const QList<QPointF> expected{{3, 44}, {166, 44}, {125, 199}, {3, 158}};
    QCOMPARE(starts, expected);
    QCOMPARE(path.currentPosition(), QPointF(44, 199));
    // Each arc bulges towards its corner: the path passes 6 * (sqrt 2 - 1) from it, and
    // no closer.
    const QList<QPointF> corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (const QPointF& corner : corners) {
        double nearest = 1e9;
        // The closest approach is found by sampling the whole path finely; the tolerance below
        // absorbs the step size.
        for (int step = 0; step <= 20000; ++step) {
            const QPointF at = path.pointAtPercent(step / 20000.0);
            nearest = std::min(nearest, std::hypot(at.x() - corner.x(), at.y() - corner.y()));
        }
        // The expected distance is about 2.49. A square corner would give 0, and an arc bulging
        // the wrong way would pass at a different distance.
        QVERIFY2(std::abs(nearest - 6 * (std::sqrt(2.0) - 1)) < 0.1, qPrintable(QString::number(nearest)));
    }
    // Nothing outside the box: the stroke's half width is the caller's inset.
    QVERIFY(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(path.boundingRect()));
}

// Renders icons to images and inspects the pixels, then tries names that must not produce an icon.
void KitTextTest::iconsAreTintedAndNamesStayInTheirFolder()
{
    const QImage red = renderIcon(QStringLiteral("close"), QSize{24, 24}, QColor{Qt::red});
    QCOMPARE(red.size(), QSize(24, 24));
    bool anyRed = false;
    bool otherColour = false;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            const QColor c = red.pixelColor(x, y);
            // Fully transparent pixels carry no visible colour, so they are left out of the check.
            if (c.alpha() == 0) {
                continue;
            }
            // Dropping the alpha lets the soft edges of the shape count as pure red as well.
            const QColor opaque = QColor::fromRgb(c.toRgb().rgb());
            anyRed = anyRed || opaque == QColor{Qt::red};
            otherColour = otherColour || (opaque.green() > 0 || opaque.blue() > 0);
        }
    }
    QVERIFY(anyRed);
    QVERIFY(!otherColour);
    // A name that climbs out of the icon folder gives a null image, the same result as an unknown
    // name.
    QVERIFY(renderIcon(QStringLiteral("../logo"), QSize{24, 24}, {}).isNull());
    QVERIFY(renderIcon(QStringLiteral("no_such_icon"), QSize{24, 24}, {}).isNull());
    TintedIconProvider provider;
    QSize size;
    // The provider's id is a name and a hex colour joined by a slash. For an unknown name it
    // returns a transparent image of the requested size, unlike renderIcon, which returns a null
    // one.
    const QImage fallback = provider.requestImage(QStringLiteral("no_such_icon/ffffff"), &size, QSize{20, 20});
    QCOMPARE(size, QSize(20, 20));
    QCOMPARE(fallback.pixelColor(10, 10).alpha(), 0);
}

// Sends key events straight to windows and counts the signals, so the window needs neither to be
// shown nor to have focus.
void KitTextTest::keyWatcherHearsOnlyFreshPressesOfTheMainEnterAndEscape()
{
    // Declared before the watcher and so destroyed after it, which the last step of this test
    // depends on.
    QQuickWindow window;
    KeyWatcher watcher;
    watcher.setParentItem(window.contentItem());
    QSignalSpy returns{&watcher, &KeyWatcher::returnPressed};
    QSignalSpy escapes{&watcher, &KeyWatcher::escapePressed};
    // Delivery is synchronous, so the spies are up to date as soon as this returns.
    const auto send = [&](int key, QEvent::Type type, bool repeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event{type, key, modifiers, QString{}, repeat};
        QCoreApplication::sendEvent(&window, &event);
    };
    send(Qt::Key_Return, QEvent::KeyPress, false);
    send(Qt::Key_Return, QEvent::KeyPress, true);   // held down
    send(Qt::Key_Return, QEvent::KeyRelease, false);
    // The keypad's Enter is a separate key from Return and must not be counted.
    send(Qt::Key_Enter, QEvent::KeyPress, false, Qt::KeypadModifier);
    send(Qt::Key_Escape, QEvent::KeyPress, false);
    send(Qt::Key_Escape, QEvent::KeyPress, true);
    // Of the four Return and Enter events only the first counts; the repeat, the release and the
    // keypad press do not.
    QCOMPARE(returns.count(), 1);
    QCOMPARE(escapes.count(), 1);
    // Only its own window.
    QQuickWindow other;
    QKeyEvent elsewhere{QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier};
    QCoreApplication::sendEvent(&other, &elsewhere);
    QCOMPARE(returns.count(), 1);
    // It follows its item into another window, and hears none once out of every window.
    watcher.setParentItem(other.contentItem());
    // Goes to the window the watcher has left, so of this event and the next only the next may
    // raise the count to 2.
    send(Qt::Key_Return, QEvent::KeyPress, false);
    QCoreApplication::sendEvent(&other, &elsewhere);
    QCOMPARE(returns.count(), 2);
    watcher.setParentItem(nullptr);
    QCoreApplication::sendEvent(&other, &elsewhere);
    QCOMPARE(returns.count(), 2);
    // Destroyed while still inside a window (the window outlives it here).
    watcher.setParentItem(window.contentItem());
}

// The application object must exist before the tests, which use fonts and windows. Each class runs
// even if an earlier one failed, and the exit code is the sum of the failures, 0 when all pass.
int main(int argc, char** argv)
{
    QGuiApplication app{argc, argv};
    int failed = 0;
    KitThemeTest theme;
    failed += QTest::qExec(&theme, argc, argv);
    KitTextTest text;
    failed += QTest::qExec(&text, argc, argv);
    KitServicesTest services;
    failed += QTest::qExec(&services, argc, argv);
    return failed;
}
