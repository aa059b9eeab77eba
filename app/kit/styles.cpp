/*
 * Combines the style records and turns a text style into a font. One button style can be laid over
 * another, or two blended at a position t; both go entry by entry through small helpers in which
 * an unset entry gives way to a set one, so partial styles combine without losing values. Each
 * operation returns a new record and leaves its operands as they were.
 */
#include "app/kit/styles.h"

namespace corvanta::app::kit {

namespace {

template <typename T>
std::optional<T> over(const std::optional<T>& base, const std::optional<T>& top)
{
    return top.has_value() ? top : base;
}

// The choice is for the whole StateColor, not per state: once top counts as set, none of base's
// colours survive, even for states that top leaves invalid.
StateColor over(const StateColor& base, const StateColor& top)
{
    return top.isSet() ? top : base;
}

StateColor lerpStates(const StateColor& a, const StateColor& b, double t)
{
    if (!a.isSet()) {
        return b;
    }
    if (!b.isSet()) {
        return a;
    }
    const auto mix = [t](const QColor& x, const QColor& y) {
        if (!x.isValid()) {
            return y;
        }
        if (!y.isValid()) {
            return x;
        }
        return lerpColor(x, y, t);
    };
    StateColor c;
    c.normal = mix(a.normal, b.normal);
    // A state missing on one side blends from that side's normal colour, so a style without a
    // hover colour still moves gradually to one that has it.
    c.hovering = mix(a.hovering.isValid() ? a.hovering : a.normal, b.hovering.isValid() ? b.hovering : b.normal);
    c.pressing = mix(a.pressing.isValid() ? a.pressing : a.normal, b.pressing.isValid() ? b.pressing : b.normal);
    c.disabled = mix(a.disabled.isValid() ? a.disabled : a.normal, b.disabled.isValid() ? b.disabled : b.normal);
    // This one has no fallback to normal: a colour set on one side only is kept unchanged for
    // every t.
    c.hoveringPressing = mix(a.hoveringPressing, b.hoveringPressing);
    c.pressedFirst = t < 0.5 ? a.pressedFirst : b.pressedFirst;
    return c;
}

std::optional<double> lerpNumber(const std::optional<double>& a, const std::optional<double>& b, double t)
{
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    // t is not clamped. A radius going from 4 to 8 gives 5 at t = 0.25.
    return *a + (*b - *a) * t;
}

}  // namespace

QFont TextStyle::font() const
{
    QFont f{family};
    // QFont takes whole pixel sizes above zero, so 12.6 becomes 13 and 0.3 is raised to 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return f;
}

TextStyle TextStyle::withColor(const QColor& colour) const
{
    TextStyle copy = *this;
    copy.color = colour;
    return copy;
}

TextStyle TextStyle::withSize(double size) const
{
    TextStyle copy = *this;
    copy.pixelSize = size;
    return copy;
}

DButtonStyle DButtonStyle::merged(const DButtonStyle& top) const
{
    DButtonStyle s;
    s.background = over(background, top.background);
    s.foreground = over(foreground, top.foreground);
    s.border = over(border, top.border);
    s.borderWidth = over(borderWidth, top.borderWidth);
    s.radius = over(radius, top.radius);
    s.padding = over(padding, top.padding);
    s.iconSize = over(iconSize, top.iconSize);
    s.text = over(text, top.text);
    s.minWidth = over(minWidth, top.minWidth);
    s.minHeight = over(minHeight, top.minHeight);
    s.present = present || top.present;
    return s;
}

DButtonStyle DButtonStyle::lerp(const DButtonStyle& a, const DButtonStyle& b, double t)
{
    DButtonStyle s;
    s.background = lerpStates(a.background, b.background, t);
    s.foreground = lerpStates(a.foreground, b.foreground, t);
    s.border = lerpStates(a.border, b.border, t);
    s.borderWidth = lerpNumber(a.borderWidth, b.borderWidth, t);
    s.radius = lerpNumber(a.radius, b.radius, t);
    if (a.padding && b.padding) {
        s.padding = *a.padding + (*b.padding - *a.padding) * t;
    } else {
        s.padding = a.padding ? a.padding : b.padding;
    }
    s.iconSize = lerpNumber(a.iconSize, b.iconSize, t);
    // A text style cannot be blended, so it switches whole at t = 0.5, unless only one side has
    // one.
    s.text = t < 0.5 ? (a.text ? a.text : b.text) : (b.text ? b.text : a.text);
    s.minWidth = lerpNumber(a.minWidth, b.minWidth, t);
    s.minHeight = lerpNumber(a.minHeight, b.minHeight, t);
    s.present = a.present || b.present;
    return s;
}

}  // namespace corvanta::app::kit
