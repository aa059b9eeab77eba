/*
 * Builds the colours and component styles of the desktop and phone themes and answers QML's
 * questions about them. The constructor fills the shared records first; the phone branch then sets
 * its own and returns, and the rest is for the desktop. To draw a button, resolveButton searches
 * for each entry in the button's own style, then in the theme's default, then in a built-in
 * fallback. Many of the other methods turn an int of state flags from QML into ButtonStates and
 * pass it to the kit's colour functions.
 */
#include "app/kit/theme.h"

#include "app/core/options.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QWindow>

#include <array>

namespace corvanta::app::kit {

namespace {

// Takes 0xRRGGBB and fills the alpha byte, so the result is opaque: 0x00C5FF is red 0, green 197,
// blue 255.
QColor rgb(int value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) | 0xFF000000U);
}

const QColor WHITE{255, 255, 255};
const QColor BLACK{0, 0, 0};
// This is a valid colour with alpha 0, not an unset one. In resolveButton it ends the search,
// while an invalid QColor lets the search go on to the next style.
const QColor TRANSPARENT{0, 0, 0, 0};
const QColor ACCENT = rgb(0x00C5FF);

// Leaving the colour out gives white. Passing QColor{} gives a style whose hasColor is false, so
// the text takes the colour around it.
TextStyle text(double size, int weight = 400, QColor colour = WHITE, QString family = QStringLiteral("Roboto"),
               double letterSpacing = 0)
{
    TextStyle t;
    t.family = std::move(family);
    t.pixelSize = size;
    t.weight = weight;
    t.color = std::move(colour);
    t.letterSpacing = letterSpacing;
    return t;
}

// Sets the four basic states only; hoveringPressing and pressedFirst keep their defaults.
StateColor states(QColor normal, QColor hovering, QColor pressing, QColor disabled)
{
    StateColor c;
    c.normal = std::move(normal);
    c.hovering = std::move(hovering);
    c.pressing = std::move(pressing);
    c.disabled = std::move(disabled);
    return c;
}

// Starts a record that counts as installed but has no entries yet. Whatever the caller leaves
// unset is still looked up further down the chain in resolveButton.
DButtonStyle present()
{
    DButtonStyle s;
    s.present = true;
    return s;
}

// The outlined default of the desktop theme.
DButtonStyle desktopDefault()
{
    DButtonStyle s = present();
    s.background = states(TRANSPARENT, withOpacity(BLACK, 0.1), withOpacity(BLACK, 0.15), withOpacity(BLACK, 0.1));
    s.foreground = states(ACCENT, ACCENT, ACCENT, mixTowardBlack(WHITE, 0.3));
    s.border = states(ACCENT, mixTowardBlack(ACCENT, 0.1), mixTowardBlack(ACCENT, 0.15), mixTowardBlack(ACCENT, 0.1));
    s.borderWidth = 1;
    s.text = text(15, 700, WHITE, QStringLiteral("Roboto"), 0.5);
    // Empty margins are a set value. Without this line the padding would come from
    // defaultButtonStyle, which has 11 at the sides.
    s.padding = QMarginsF{};
    s.radius = 8;
    return s;
}

DButtonStyle desktopFilled()
{
    DButtonStyle s = present();
    s.background = filledButtonBackground(ACCENT);
    s.foreground = filledButtonForeground(WHITE);
    s.border = StateColor::all(TRANSPARENT);
    s.borderWidth = 1;
    TextStyle t = text(15, 700, QColor{}, QStringLiteral("Roboto"), 0.5);
    s.text = t;
    s.padding = QMarginsF{};
    s.radius = 8;
    return s;
}

// Sets only the fill and the icon size. Padding 8 and radius 4 come from defaultButtonStyle, and
// as neither sets a border, an icon button has none unless its own style adds it.
DButtonStyle desktopIcon()
{
    DButtonStyle s = present();
    s.background = states(TRANSPARENT, withOpacity(BLACK, 0.1), withOpacity(BLACK, 0.2), withOpacity(BLACK, 0.3));
    s.iconSize = 18;
    return s;
}

// Works on its own copy, so the style passed in keeps its border. The border is made transparent
// rather than unset, because an unset one would fall through in resolveButton and pick up the
// border of the theme's default.
DButtonStyle withoutBorder(DButtonStyle s)
{
    s.border = StateColor::all(TRANSPARENT);
    s.borderWidth = 0;
    return s;
}

}  // namespace

QColor Theme::primaryColor(bool desktop) { return desktop ? rgb(0x1C6086) : rgb(0x135579); }

Theme::Theme(bool desktop, bool tenFootScreen, QObject* parent)
    : QObject{parent}, m_desktop{desktop}, m_primary{primaryColor(desktop)}
{
    m_scrollThickness = desktop ? 4 : 3;
    m_focusGlowFactor = tenFootScreen ? 2.0 : 0.0;

    // Text roles; each theme's own values win, the roles it leaves out take the other's.
    m_displayLarge = text(24, 700, WHITE, QStringLiteral("Corben"));
    m_displaySmall = text(20, 500);
    m_titleLarge = text(22, 700);
    m_titleMedium = text(17, 400, QColor{});
    m_titleSmall = text(14);
    m_bodyLarge = text(16);
    m_bodyMedium = desktop ? text(16) : text(13);
    m_labelLarge = desktop ? text(15, 700) : text(15);
    m_labelMedium = text(12);
    m_labelSmall = text(10);
    m_typographyTitle = text(22, 600);
    m_typographyBody = text(14);

    // Records both themes install (the coloured container differs).
    if (desktop) {
        m_coloredContainer.background = rgb(0x135579);
        m_coloredContainer.border = rgb(0x135579);
    }
    // withColor returns a copy, so rowText itself stays white and can serve directly for the
    // amount and the ticker.
    const TextStyle rowText = text(14);
    m_marketAssetRow.label = rowText.withColor(ACCENT);
    m_marketAssetRow.labelError = rowText.withColor(m_error);
    m_marketAssetRow.amount = rowText;
    m_marketAssetRow.amountError = rowText.withColor(m_error);
    m_marketAssetRow.ticker = rowText;
    m_marketAssetRow.tickerError = rowText.withColor(m_error);
    m_marketAssetRow.converted = text(13, 400, m_secondaryText);
    m_orderRowText = text(14, 400, m_placeholderText);

    m_noButton = present();
    m_noButton.background = StateColor::all(TRANSPARENT);
    m_noButton.foreground = StateColor::all(WHITE);
    m_noButton.border = StateColor::all(ACCENT);
    m_noButton.borderWidth = 1;
    m_noButton.radius = 8;
    m_noButton.padding = QMarginsF{};
    m_noButton.minWidth = 100;
    m_noButton.minHeight = 45;
    // Copied once m_noButton is complete, so it shares the size, radius, padding and foreground.
    // An entry added to m_noButton after this line would not reach it.
    m_yesButton = withoutBorder(m_noButton);
    m_yesButton.background = StateColor::all(ACCENT);

    // The phone's records. This branch assigns neither m_dDefault nor m_dIcon, and the tracking
    // and notification records are filled only in the desktop part below.
    if (!desktop) {
        m_customBigButton = present();
        m_customBigButton.text = text(16);
        m_customBigButton.padding = QMarginsF{};
        m_customBigButton.background = phoneBigButtonBackground(m_largeButton);
        // The kit:: prefix is needed because the member of the same name hides the free function
        // inside the class. The member takes states and returns one colour, while the style needs
        // the whole StateColor.
        m_customBigButton.foreground = kit::bigButtonForeground(WHITE);
        m_customBigButton.radius = 8;

        m_maxButton = present();
        m_maxButton.foreground = StateColor::all(ACCENT);
        m_maxButton.padding = QMarginsF{};
        m_maxButton.radius = 8;
        m_maxButton.border = StateColor::all(ACCENT);
        m_maxButton.borderWidth = 1;
        m_maxButton.text = text(12, 400, ACCENT);

        m_cancelButton = withoutBorder(present());
        m_cancelButton.background = StateColor::all(m_cancelOrder);
        m_cancelButton.foreground = StateColor::all(WHITE);
        m_cancelButton.radius = 8;
        m_cancelButton.padding = QMarginsF{};

        m_tickerButton = present();
        m_tickerButton.padding = QMarginsF{};

        m_dividerButton = present();
        m_dividerButton.padding = QMarginsF{};
        m_dividerButton.background = StateColor::all(ACCENT);
        m_dividerButton.radius = 10000;

        // Starts as the finished max button, so its accent border, text and foreground follow
        // whatever is set above.
        m_wrapButton = m_maxButton;
        m_wrapButton.radius = 24;
        m_wrapButton.iconSize = 24;

        m_outlinedText = present();
        m_outlinedText.text = text(16);
        m_outlinedText.foreground = StateColor::all(WHITE);
        m_outlinedText.border = StateColor::all(ACCENT);
        m_outlinedText.borderWidth = 1;
        m_outlinedText.radius = 8;

        // The PIN pad's keys are boxes of their own; a disabled pad shows them faded.
        const QColor keyBorder = rgb(0x23729D);
        m_pinKey = present();
        m_pinKey.background = StateColor::all(rgb(0x135579));
        // Hovering and pressing repeat the normal colour, so the border does not react to the
        // pointer; only the disabled state differs.
        m_pinKey.border = states(keyBorder, keyBorder, keyBorder, withOpacity(keyBorder, 0.5));
        m_pinKey.borderWidth = 1;
        m_pinKey.radius = 8;
        m_pinKey.padding = QMarginsF{};
        m_pinKey.foreground = states(ACCENT, ACCENT, ACCENT, withOpacity(ACCENT, 0.5));
        m_pinKey.text = text(26, 500, ACCENT);
        // Radius and padding carry over from m_pinKey, which must be complete by now; fill,
        // foreground and text are replaced below.
        m_pinAcceptKey = withoutBorder(m_pinKey);
        m_pinAcceptKey.background = states(ACCENT, ACCENT, ACCENT, withOpacity(ACCENT, 0.5));
        m_pinAcceptKey.foreground = states(WHITE, WHITE, WHITE, withOpacity(WHITE, 0.5));
        m_pinAcceptKey.text = text(18);

        // The phone's primary action (the peg-out's submit, Save, APPLY, the trade
        // dialogs' confirmations): the big button's shape and states in the accent blue.
        // Desktop views the phone borrows take it as their filled look.
        m_dFilled = withoutBorder(m_customBigButton);
        // Same state function as the big button, with a different base colour. Text, foreground,
        // radius and padding stay those of the copy.
        m_dFilled.background = phoneBigButtonBackground(ACCENT);

        // Forms the desktop shares with the phone (the peg-out) draw in the phone's looks.
        m_dMax = m_maxButton;
        m_dDivider = m_dividerButton;
        m_dBigButton = m_customBigButton;
        // Leaving here keeps the desktop setup below from overwriting the phone looks just
        // assigned to the m_d styles.
        return;
    }

    // These come first because later styles start as copies of m_dDefault. resolveButton also uses
    // m_dDefault and m_dIcon as the middle step of its search.
    m_dDefault = desktopDefault();
    m_dFilled = desktopFilled();
    m_dIcon = desktopIcon();
    m_pinKey = m_dDefault;
    m_pinAcceptKey = m_dFilled;

    m_dWithoutBorder = withoutBorder(m_dDefault);
    // Replaces the text style whole: the default's size 15, weight 700 and letter spacing 0.5 all
    // go.
    m_dWithoutBorder.text = text(14, 400, QColor{});
    // Differs from the default's fill only when disabled, where no dark veil is drawn.
    m_dWithoutBorder.background =
        states(TRANSPARENT, withOpacity(BLACK, 0.1), withOpacity(BLACK, 0.15), TRANSPARENT);

    m_dNavBar = withoutBorder(m_dDefault);
    m_dNavBar.text = text(10, 500, QColor{}, QStringLiteral("Roboto"), 0.16);

    m_dAddresses = m_dDefault;
    const QColor outline = m_outline;
    // Uses the same darkening steps as the default's border, with the outline colour in place of
    // the accent.
    m_dAddresses.border =
        states(outline, mixTowardBlack(outline, 0.1), mixTowardBlack(outline, 0.15), mixTowardBlack(outline, 0.1));

    m_dPayjoin = withoutBorder(m_dDefault);
    m_dPayjoin.background =
        states(m_surface, mixTowardBlack(m_surface, 0.1), mixTowardBlack(m_surface, 0.15), mixTowardBlack(m_surface, 0.1));

    // Copied after m_dWithoutBorder is finished, which is how the hidden border gets here; the
    // other entries that matter are replaced one by one.
    m_dAddressDetails = m_dWithoutBorder;
    m_dAddressDetails.text = text(14);
    m_dAddressDetails.background =
        states(TRANSPARENT, withOpacity(BLACK, 0.2), withOpacity(BLACK, 0.25), TRANSPARENT);
    m_dAddressDetails.foreground = states(WHITE, WHITE, WHITE, mixTowardBlack(WHITE, 0.2));
    m_dAddressDetails.padding = QMarginsF{};
    m_dAddressDetails.radius = 2;

    // Background and padding are left open on purpose of the search order: a normal button takes
    // both from m_dDefault, that is, its dark hover veil and zero margins.
    m_dMax = present();
    m_dMax.text = text(12, 400, ACCENT);
    m_dMax.foreground = StateColor::all(ACCENT);
    m_dMax.radius = 8;
    m_dMax.border = StateColor::all(ACCENT);
    m_dMax.borderWidth = 1;

    m_dDivider = present();
    m_dDivider.background = states(ACCENT, mixTowardBlack(ACCENT, 0.2), mixTowardBlack(ACCENT, 0.25),
                                   mixTowardBlack(ACCENT, 0.3));
    m_dDivider.padding = QMarginsF{};
    m_dDivider.radius = 48;

    // No radius is set, so a normal button resolved with this style gets the 8 of m_dDefault.
    m_dBigButton = withoutBorder(present());
    m_dBigButton.text = text(16);
    m_dBigButton.background = desktopBigButtonBackground(m_largeButton);
    m_dBigButton.foreground = kit::bigButtonForeground(WHITE);
    m_dBigButton.padding = QMarginsF{};

    m_tracking.sell = m_error;
    m_tracking.buy = m_buy;
    m_tracking.thumbFill1 = rgb(0x3E475F);
    m_tracking.thumbFill2 = rgb(0x147385);
    m_tracking.label = text(14);
    m_tracking.switchOn = ACCENT;
    m_tracking.switchOff = rgb(0x064263);
    m_tracking.switchKnob = WHITE;

    m_notificationMenu.background = rgb(0x021C36);
    m_notificationMenu.padding = 10;
    // Loops over pointers so that the two members themselves are filled, not copies. The rows
    // share everything set here and differ only in their texts.
    for (NotificationStyle* row : {&m_connectRow, &m_signRow}) {
        row->background = rgb(0x234262);
        row->title = text(16);
        row->color = m_surface;
    }
    // The texts have no names, so a reader can tell them apart only by position, and inserting one
    // shifts those after it. This row has six, the sign row one.
    m_connectRow.texts = {text(14, 500, rgb(0x00B4E9)), text(14, 500), text(14), text(12, 700, m_secondaryText),
                          text(12, 400, m_secondaryText), text(14, 500, m_error)};
    m_signRow.texts = {text(14, 500, m_error)};
}

// The screen test is made once, when the theme is created. With no window at that moment the
// answer is false, and a window opened or resized later does not change it.
Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    bool tenFoot = false;
    const auto windows = QGuiApplication::topLevelWindows();
    if (!windows.isEmpty()) {
        const QWindow* main = windows.first();
        // width() is in device-independent pixels, so it is scaled to physical ones first: 5760 at
        // ratio 2 gives 11520 and passes, 3840 at ratio 2 gives 7680 and does not.
        tenFoot = main->width() * main->devicePixelRatio() >= 11520;
    }
    return new Theme{FlavorConfig::isDesktop(), tenFoot};
}

// The last step of the search on the desktop, for entries that neither the button nor the theme
// sets. The icon kind returns early and leaves border and border width unset.
DButtonStyle Theme::defaultButtonStyle(ButtonKind kind)
{
    DButtonStyle s = present();
    if (kind == IconButton) {
        s.background.disabled = desktopButtonColor(ButtonState::Disabled);
        s.background.normal = uncheckedInputColor({});
        s.background.hovering = uncheckedInputColor(ButtonState::Hovering);
        s.background.pressing = uncheckedInputColor(ButtonState::Pressing);
        s.foreground.disabled = rgb(0x86A2BE);
        s.padding = QMarginsF{8, 8, 8, 8};
        s.radius = 4;
        return s;
    }
    s.background.normal = desktopButtonColor({});
    s.background.hovering = desktopButtonColor(ButtonState::Hovering);
    s.background.pressing = desktopButtonColor(ButtonState::Pressing);
    // The colour that contrasts with the button colour (white on these dark greys), its
    // "dark" shade while pressing.
    const AccentColor contrast = toAccentColor(basedOnLuminance(desktopButtonColor({})));
    s.foreground = states(contrast.normal(), contrast.normal(), contrast.dark(), rgb(0x86A2BE));
    s.padding = QMarginsF{11, 5, 11, 6};
    s.radius = 4;
    // The kit:: prefix picks the free function; the member withOpacity needs a Theme object, and
    // this function is called without one.
    s.border = StateColor::all(kit::withOpacity(WHITE, 0.05));
    s.borderWidth = 1;
    return s;
}

// The last step of the search on the phone, for icon buttons as well as normal ones. Border and
// minimum sizes are unset, so they end at resolveButton's own defaults.
DButtonStyle Theme::phoneButtonStyle()
{
    // A plain text button: no fill of its own, a light veil while hovered or pressed.
    DButtonStyle s = present();
    s.background = states(TRANSPARENT, kit::withOpacity(WHITE, 0.08), kit::withOpacity(WHITE, 0.12), TRANSPARENT);
    s.foreground = states(WHITE, WHITE, WHITE, kit::withOpacity(WHITE, 0.38));
    s.padding = QMarginsF{8, 0, 8, 0};
    s.radius = 4;
    s.text = text(14, 500);
    return s;
}

// Each entry is searched for on its own, so one look can mix all three sources. On the desktop, a
// normal button whose own style sets only radius 4 gets that radius, the accent border of width 1
// from m_dDefault and, as no step has one, a minimum width of 0.
ButtonLook Theme::resolveButton(const DButtonStyle& own, int kind, int statesValue) const
{
    // Any value other than IconButton counts as a normal button, so an unknown int from QML still
    // gets a look.
    const auto buttonKind = kind == IconButton ? IconButton : Button;
    const DButtonStyle fallback = m_desktop ? defaultButtonStyle(buttonKind) : phoneButtonStyle();
    // The array holds pointers, so fallback has to be a named local that lives as long as the
    // chain.
    const std::array<const DButtonStyle*, 3> chain{&own, buttonKind == IconButton ? &m_dIcon : &m_dDefault, &fallback};
    const ButtonStates st = ButtonStates::fromInt(statesValue);

    // What counts is whether a style yields a valid colour for the current states; its present
    // flag is not consulted. A style with a colour for some other state only can therefore be
    // passed over.
    const auto colour = [&](StateColor DButtonStyle::*entry, const QColor& otherwise) {
        for (const DButtonStyle* style : chain) {
            const QColor c = (style->*entry).resolve(st);
            if (c.isValid()) {
                return c;
            }
        }
        return otherwise;
    };
    // Tests whether a value is there, not what it is, so a set 0 ends the search. T is deduced
    // from the entry and the default together, which is why the defaults below are written 0.0 and
    // not 0.
    const auto value = [&]<typename T>(std::optional<T> DButtonStyle::*entry, T otherwise) {
        for (const DButtonStyle* style : chain) {
            if ((style->*entry).has_value()) {
                return *(style->*entry);
            }
        }
        return otherwise;
    };

    ButtonLook look;
    look.background = colour(&DButtonStyle::background, TRANSPARENT);
    look.foreground = colour(&DButtonStyle::foreground, WHITE);
    look.border = colour(&DButtonStyle::border, TRANSPARENT);
    // An invisible border gets width 0 whatever the styles say: desktopFilled sets width 1 with a
    // transparent border and ends up with 0. A visible border with no width anywhere gets 1.
    look.borderWidth = look.border.alpha() == 0 ? 0.0 : value(&DButtonStyle::borderWidth, 1.0);
    look.radius = value(&DButtonStyle::radius, 0.0);
    const QMarginsF padding = value(&DButtonStyle::padding, QMarginsF{});
    look.paddingLeft = padding.left();
    look.paddingTop = padding.top();
    look.paddingRight = padding.right();
    look.paddingBottom = padding.bottom();
    look.iconSize = value(&DButtonStyle::iconSize, 14.0);
    look.minWidth = value(&DButtonStyle::minWidth, 0.0);
    look.minHeight = value(&DButtonStyle::minHeight, 0.0);
    // Only the font is taken from the text style. Its colour does not reach the look, where the
    // label colour is foreground.
    look.font = value(&DButtonStyle::text, TextStyle{}).font();
    return look;
}

QColor Theme::bigButtonBackground(const QColor& base, int statesValue) const
{
    // QML passes the states as an int of or-ed flags, which fromInt turns back into ButtonStates.
    return kit::bigButtonBackground(m_desktop, base, ButtonStates::fromInt(statesValue));
}

QColor Theme::bigButtonForeground(const QColor& foreground, int statesValue) const
{
    return kit::bigButtonForeground(foreground).resolve(ButtonStates::fromInt(statesValue));
}

QColor Theme::lerp(const QColor& a, const QColor& b, double t) const
{
    return lerpColor(a, b, t);
}

QColor Theme::mixTowardBlack(const QColor& colour, double t) const
{
    // Without kit:: the call would find this member again and recurse without end.
    return kit::mixTowardBlack(colour, t);
}

QColor Theme::mixTowardWhite(const QColor& colour, double t) const
{
    return kit::mixTowardWhite(colour, t);
}

QColor Theme::withOpacity(const QColor& colour, double opacity) const
{
    return kit::withOpacity(colour, opacity);
}

QColor Theme::accentShade(const QColor& colour, const QString& shade) const
{
    return toAccentColor(colour).byName(shade);
}

QColor Theme::shaded(const QColor& base, double hover, double press, int statesValue) const
{
    // Shades the base as withBackground does, but returns the single colour for the given states
    // instead of a style.
    return shadedByState(base, hover, press).resolve(ButtonStates::fromInt(statesValue));
}

RadioLookView Theme::radioLook(bool checked, int statesValue, bool outputsList) const
{
    const RadioLook look = desktopRadioLook(checked, ButtonStates::fromInt(statesValue), outputsList);
    // Copies the look into the value type that QML can read. The designated initialisers must keep
    // the order in which RadioLookView declares its members.
    return {.border = look.border, .borderWidth = look.borderWidth, .fill = look.fill};
}

QColor Theme::toggleThumbColor(int statesValue) const
{
    return kit::toggleThumbColor(ButtonStates::fromInt(statesValue));
}

QColor Theme::toggleTrackColor(int statesValue) const
{
    return kit::toggleTrackColor(ButtonStates::fromInt(statesValue));
}

QColor Theme::settingsRadioBackground(bool checked, int statesValue) const
{
    return kit::settingsRadioBackground(checked, ButtonStates::fromInt(statesValue));
}

QColor Theme::toolbarButtonBackground(int statesValue) const
{
    return kit::toolbarButtonBackground(ButtonStates::fromInt(statesValue));
}

DButtonStyle Theme::merged(const DButtonStyle& base, const DButtonStyle& over) const
{
    return base.merged(over);
}

// Replaces the background in all states on a copy. Setting present makes the result count as set
// even when the style passed in was empty.
DButtonStyle Theme::withBackground(const DButtonStyle& style, const QColor& base, double hover, double press) const
{
    DButtonStyle s = style;
    s.present = true;
    s.background = shadedByState(base, hover, press);
    return s;
}

DButtonStyle Theme::withBorder(const DButtonStyle& style, const QColor& colour, double width) const
{
    DButtonStyle s = style;
    s.present = true;
    // A width of 0 or less hides the border in every state; otherwise the colour is the same in
    // all of them, with no hover shade.
    s.border = StateColor::all(width > 0 ? colour : TRANSPARENT);
    s.borderWidth = width;
    return s;
}

DButtonStyle Theme::withRadius(const DButtonStyle& style, double radius) const
{
    DButtonStyle s = style;
    s.present = true;
    s.radius = radius;
    return s;
}

// Builds on desktopFilled on the phone too, not on m_dFilled, so a change to m_dFilled does not
// reach the order buttons.
DButtonStyle Theme::orderButtonStyle(bool sell) const
{
    DButtonStyle s = desktopFilled();
    s.background = filledButtonBackground(sell ? m_error : m_buy);
    s.text = text(14, 700, QColor{});
    return s;
}

// Nothing is set and present is false. Passed to resolveButton as the button's own style, it
// leaves every entry to the theme and the fallback.
DButtonStyle Theme::emptyStyle() const
{
    return {};
}

// The keys are a contract with QML: one that is renamed or missing reads as undefined there,
// without a build error. The text styles go through QVariant::fromValue because the map stores
// variants.
QVariantMap Theme::dialogStandard() const
{
    return {{QStringLiteral("outerPadding"), 20},
            {QStringLiteral("titlePaddingLeft"), 0},
            {QStringLiteral("titlePaddingTop"), 0},
            {QStringLiteral("titlePaddingRight"), 0},
            {QStringLiteral("titlePaddingBottom"), 12},
            {QStringLiteral("bodyPadding"), 0},
            {QStringLiteral("background"), m_panel},
            {QStringLiteral("radius"), 12},
            {QStringLiteral("actionsSpacing"), 10},
            {QStringLiteral("actionsBackground"), m_actionsBar},
            {QStringLiteral("actionsPadding"), 20},
            {QStringLiteral("titleStyle"), QVariant::fromValue(m_typographyTitle)},
            {QStringLiteral("bodyStyle"), QVariant::fromValue(m_typographyBody)}};
}

// Offers only part of dialogStandard's keys: there are none for the actions or the text styles, so
// a view that switches between the two maps needs its own values for those.
QVariantMap Theme::dialogTheme() const
{
    return {{QStringLiteral("outerPadding"), 0},
            {QStringLiteral("titlePaddingLeft"), 24},
            {QStringLiteral("titlePaddingTop"), 24},
            {QStringLiteral("titlePaddingRight"), 24},
            {QStringLiteral("titlePaddingBottom"), 28},
            {QStringLiteral("bodyPadding"), 0},
            {QStringLiteral("background"), m_surface},
            {QStringLiteral("radius"), 8}};
}

}  // namespace corvanta::app::kit
