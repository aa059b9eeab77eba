/*
 * Turns base colours and a control's state flags into the colours to paint. Mixing in lerpColor is
 * the base step: the accent shades and the hover and press tints build on it. State rules come in
 * two forms: some functions fill a StateColor, which resolve() later reduces to one colour, while
 * others test the flags themselves and return the result at once. An invalid QColor marks a
 * missing entry, and resolve() and the AccentColor fallbacks test for it. Results depend on the
 * arguments alone.
 */
#include "app/kit/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace corvanta::app::kit {

namespace {

// Takes a channel in 0..1. Near black the curve is a straight line, above that a power: 0.5 gives
// about 0.214.
double channel(double value)
{
    // sRGB to linear light.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

QColor rgb(int value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) | 0xFF000000U);
}

}  // namespace

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    // `t` is not clamped, so callers keep it in 0..1. Alpha moves with the other channels: from
    // transparent black to opaque black at 0.1 gives black at 10 % opacity.
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())), static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

QColor mixTowardBlack(const QColor& colour, double t)
{
    return lerpColor(colour, QColor{0, 0, 0, 255}, t);
}

QColor mixTowardWhite(const QColor& colour, double t)
{
    return lerpColor(colour, QColor{255, 255, 255, 255}, t);
}

QColor withOpacity(const QColor& colour, double opacity)
{
    QColor out = colour;
    // Replaces the alpha instead of scaling it: a colour already at 50 % given 0.5 stays at 50 %.
    // The clamp keeps the value in the range setAlphaF accepts.
    out.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return out;
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

QColor basedOnLuminance(const QColor& colour)
{
    // Luminance is linear light, so the switch sits well above middle grey: #808080 is about 0.22
    // and gets white, and greys turn to black from about #BCBCBC.
    return relativeLuminance(colour) >= 0.5 ? QColor{0, 0, 0} : QColor{255, 255, 255};
}

bool isLight(const QColor& colour)
{
    const double l = relativeLuminance(colour) + 0.05;
    // Equivalent to a luminance above about 0.337, a lower limit than the 0.5 of basedOnLuminance,
    // so the two can disagree on mid tones.
    return l * l > 0.15;
}

QColor AccentColor::dark() const
{
    const QColor d = shade(Shade::Dark);
    return d.isValid() ? d : normal();
}

QColor AccentColor::darker() const
{
    const QColor d = shade(Shade::Darker);
    // Falls back in two steps, to the dark shade and from there to normal.
    return d.isValid() ? d : dark();
}

QColor AccentColor::light() const
{
    const QColor l = shade(Shade::Light);
    return l.isValid() ? l : normal();
}

QColor AccentColor::byName(const QString& name) const
{
    // The order must match the Shade enum, because the index found here is used directly in
    // `shades`. The match is case-sensitive, and an absent shade comes back invalid, without the
    // fallbacks of dark(), darker() and light().
    static const std::array<const char*, 7> names{"darkest", "darker", "dark", "normal", "light", "lighter", "lightest"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i])) {
            return shades[i];
        }
    }
    return {};
}

AccentColor toAccentColor(const QColor& colour)
{
    // Filled by position in Shade order, with the unchanged colour fourth. An opaque channel of
    // 200 becomes 124 in the darkest shade and about 221 in the lightest.
    return AccentColor{{mixTowardBlack(colour, 0.38), mixTowardBlack(colour, 0.3), mixTowardBlack(colour, 0.15), colour,
                        mixTowardWhite(colour, 0.15), mixTowardWhite(colour, 0.3), mixTowardWhite(colour, 0.38)}};
}

QColor StateColor::resolve(ButtonStates states) const
{
    const auto orNormal = [this](const QColor& c) { return c.isValid() ? c : normal; };
    // Disabled ends the search, so a disabled control shows no hover or press colour even when
    // those flags are set.
    if (states.testFlag(ButtonState::Disabled)) {
        return orNormal(disabled);
    }
    const bool hover = states.testFlag(ButtonState::Hovering);
    const bool press = states.testFlag(ButtonState::Pressing);
    if (hover && press && hoveringPressing.isValid()) {
        return hoveringPressing;
    }
    // The first matching state decides. If its colour is missing the result is `normal`, not the
    // other state's colour: pressed and hovered with only `hovering` set gives `normal` when
    // `pressedFirst` is true.
    if (pressedFirst) {
        if (press) {
            return orNormal(pressing);
        }
        if (hover) {
            return orNormal(hovering);
        }
    } else {
        if (hover) {
            return orNormal(hovering);
        }
        if (press) {
            return orNormal(pressing);
        }
    }
    return normal;
}

StateColor StateColor::all(const QColor& colour)
{
    StateColor c;
    c.normal = colour;
    return c;
}

StateColor phoneBigButtonBackground(const QColor& base)
{
    StateColor c;
    c.normal = base;
    c.disabled = withOpacity(base, 0.5);
    c.hovering = mixTowardBlack(base, 0.1);
    c.pressing = mixTowardBlack(base, 0.15);
    // With a base channel of 100, hover gives 90 and press 85; both together give 90 because
    // hovering is tested first.
    c.pressedFirst = false;
    return c;
}

StateColor desktopBigButtonBackground(const QColor& base)
{
    StateColor c = phoneBigButtonBackground(base);
    // The colours stay those of the phone; just the test order changes, so hovered and pressed
    // together now give the pressed colour.
    c.pressedFirst = true;
    return c;
}

StateColor filledButtonBackground(const QColor& base)
{
    StateColor c;
    c.normal = base;
    c.hovering = mixTowardBlack(base, 0.1);
    c.pressing = mixTowardBlack(base, 0.2);
    c.disabled = mixTowardBlack(base, 0.3);
    return c;
}

StateColor filledButtonForeground(const QColor& foreground)
{
    StateColor c = StateColor::all(foreground);
    c.disabled = mixTowardBlack(foreground, 0.3);
    return c;
}

StateColor bigButtonForeground(const QColor& foreground)
{
    StateColor c;
    c.normal = foreground;
    c.disabled = withOpacity(foreground, 0.5);
    return c;
}

QColor bigButtonBackground(bool desktop, const QColor& base, ButtonStates states)
{
    return (desktop ? desktopBigButtonBackground(base) : phoneBigButtonBackground(base)).resolve(states);
}

QColor desktopButtonColor(ButtonStates states)
{
    // Disabled is not tested here, so the flag alone yields the resting colour.
    if (states.testFlag(ButtonState::Pressing)) {
        return rgb(0x272727);
    }
    if (states.testFlag(ButtonState::Hovering)) {
        return rgb(0x323232);
    }
    return rgb(0x2B2B2B);
}

QColor uncheckedInputColor(ButtonStates states)
{
    if (states.testFlag(ButtonState::Disabled)) {
        return rgb(0x86A2BE);
    }
    if (states.testFlag(ButtonState::Pressing)) {
        return withOpacity(rgb(0xFFF3E8), 0.08);
    }
    if (states.testFlag(ButtonState::Hovering)) {
        return withOpacity(rgb(0xFFF3E8), 0.12);
    }
    return QColor{Qt::transparent};
}

StateColor shadedByState(const QColor& base, double hover, double press)
{
    // `disabled` stays unset, which makes resolve() return `base` for a disabled control, hovered
    // or not.
    StateColor c;
    c.normal = base;
    c.hovering = mixTowardBlack(base, hover);
    c.pressing = mixTowardBlack(base, press);
    return c;
}

RadioLook desktopRadioLook(bool checked, ButtonStates states, bool outputsList)
{
    const bool disabled = states.testFlag(ButtonState::Disabled);
    const bool hover = states.testFlag(ButtonState::Hovering);
    const bool press = states.testFlag(ButtonState::Pressing);
    if (checked) {
        const QColor fill = rgb(0x064263);
        const QColor border = rgb(0x00C5FF);
        if (disabled) {
            return {mixTowardBlack(border, 0.3), outputsList ? 2.0 : 4.0, mixTowardBlack(fill, 0.3)};
        }
        // Hovering thins the ring, from 5 to 3.4 or from 3 to 1.4 in the outputs list. Pressing
        // does not affect a checked mark.
        const double width = hover ? (outputsList ? 1.4 : 3.4) : (outputsList ? 3.0 : 5.0);
        return {border, width, fill};
    }
    if (disabled) {
        return {withOpacity(QColor{0, 0, 0}, 0.2169), 1.0, QColor{Qt::transparent}};
    }
    const QColor ring = withOpacity(QColor{255, 255, 255}, 0.5442);
    if (press) {
        return {ring, outputsList ? 2.5 : 4.5, rgb(0x292929)};
    }
    // Hovering alone leaves an unchecked mark as it is at rest.
    return {ring, 1.0, QColor{Qt::transparent}};
}

QColor toggleThumbColor(ButtonStates states)
{
    const QColor base = rgb(0x1B8BC8);
    if (states.testFlag(ButtonState::Disabled)) {
        return mixTowardWhite(base, 0.1);
    }
    // Pressing counts only within hovering: a press whose pointer has left the thumb shows the
    // base colour.
    if (states.testFlag(ButtonState::Hovering)) {
        return mixTowardBlack(base, states.testFlag(ButtonState::Pressing) ? 0.2 : 0.1);
    }
    return base;
}

QColor toggleTrackColor(ButtonStates states)
{
    const QColor base = rgb(0x062D44);
    if (states.testFlag(ButtonState::Disabled)) {
        return withOpacity(QColor{255, 255, 255}, 0.1);
    }
    if (states.testFlag(ButtonState::Hovering)) {
        return mixTowardBlack(base, states.testFlag(ButtonState::Pressing) ? 0.2 : 0.1);
    }
    return base;
}

QColor settingsRadioBackground(bool checked, ButtonStates states)
{
    // Transparent is a valid colour with zero alpha, so the mix toward opaque black raises its
    // alpha and produces a visible tint on an unchecked row.
    const QColor base = checked ? rgb(0x135579) : QColor{Qt::transparent};
    return shadedByState(base, 0.1, 0.2).resolve(states);
}

QColor toolbarButtonBackground(ButtonStates states)
{
    // Hovering gates the press here too, so pressed without hovering stays transparent.
    if (!states.testFlag(ButtonState::Hovering)) {
        return QColor{Qt::transparent};
    }
    return withOpacity(QColor{0, 0, 0}, states.testFlag(ButtonState::Pressing) ? 0.3 : 0.15);
}

}  // namespace corvanta::app::kit
