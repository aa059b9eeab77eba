#pragma once
// Colour arithmetic of the themes and the state-dependent colours of the controls, as
// pure functions of a colour and a control's states. The QML controls only call these.
// Any thread.

#include <QColor>
#include <QFlags>
#include <QString>

#include <array>

namespace corvanta::app::kit {

/// A control's visual states (a set).
enum class ButtonState : int {
    Hovering = 0x1,
    Pressing = 0x2,
    Focused = 0x4,
    Disabled = 0x8,
};
Q_DECLARE_FLAGS(ButtonStates, ButtonState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ButtonStates)

/// Channel-wise linear interpolation (alpha included) from `a` to `b` at `t` in 0..1.
[[nodiscard]] QColor lerpColor(const QColor& a, const QColor& b, double t);
/// `colour` mixed `t` toward opaque black: an opaque colour has red, green and blue
/// times 1 - t; fully transparent gives black at opacity t.
[[nodiscard]] QColor mixTowardBlack(const QColor& colour, double t);
/// The same toward opaque white.
[[nodiscard]] QColor mixTowardWhite(const QColor& colour, double t);
/// `colour` with its opacity replaced by `opacity` (0..1).
[[nodiscard]] QColor withOpacity(const QColor& colour, double opacity);
/// Relative luminance of the sRGB colour (0 black .. 1 white), opacity ignored.
[[nodiscard]] double relativeLuminance(const QColor& colour);
/// Black when the luminance is 0.5 or more, white otherwise.
[[nodiscard]] QColor basedOnLuminance(const QColor& colour);
/// A colour counts as light when (L + 0.05)^2 > 0.15.
[[nodiscard]] bool isLight(const QColor& colour);

/// A colour with its named shades: darkest, darker, dark (mixed 0.38, 0.3, 0.15 toward
/// black), normal, light, lighter, lightest (mixed 0.15, 0.3, 0.38 toward white).
struct AccentColor {
    enum class Shade { Darkest, Darker, Dark, Normal, Light, Lighter, Lightest };
    /// Absent shades are invalid colours; `normal` is always there.
    std::array<QColor, 7> shades;

    [[nodiscard]] QColor shade(Shade which) const { return shades[static_cast<std::size_t>(which)]; }
    [[nodiscard]] QColor normal() const { return shade(Shade::Normal); }
    /// "dark", or normal when absent.
    [[nodiscard]] QColor dark() const;
    /// "darker", or dark() when absent.
    [[nodiscard]] QColor darker() const;
    /// "light", or normal when absent.
    [[nodiscard]] QColor light() const;
    /// A shade by its name ("darkest" ... "lightest"); invalid for another name.
    [[nodiscard]] QColor byName(const QString& name) const;
};
[[nodiscard]] AccentColor toAccentColor(const QColor& colour);

/// A colour that depends on the states. Each state's colour, when invalid, falls back to
/// `normal`; `normal` invalid means "no value" (a style further down the chain decides).
/// The states are tested in this order: disabled; then, with both hovering and pressing,
/// `hoveringPressing` when set; then pressing before hovering (`pressedFirst`, the
/// desktop order) or hovering before pressing (the phone's big button).
struct StateColor {
    QColor normal;
    QColor hovering;
    QColor pressing;
    QColor disabled;
    QColor hoveringPressing;
    bool pressedFirst = true;

    [[nodiscard]] bool isSet() const
    {
        return normal.isValid() || hovering.isValid() || pressing.isValid() || disabled.isValid() ||
               hoveringPressing.isValid();
    }
    /// The colour for `states`; invalid when this entry gives none.
    [[nodiscard]] QColor resolve(ButtonStates states) const;

    /// The same colour in every state.
    [[nodiscard]] static StateColor all(const QColor& colour);
    friend bool operator==(const StateColor&, const StateColor&) = default;
};

// The state colours the themes give by rule.

/// The phone big button: disabled base at 50 % opacity; hovered mixed 0.1 toward black;
/// pressed mixed 0.15; a hovered and pressed button takes the hovered colour.
[[nodiscard]] StateColor phoneBigButtonBackground(const QColor& base);
/// The desktop big button: disabled base at 50 %; pressed mixed 0.15; hovered 0.1; a
/// hovered and pressed button is pressed.
[[nodiscard]] StateColor desktopBigButtonBackground(const QColor& base);
/// The desktop filled button (and the order button in its side's colour): `base` mixed
/// toward black 0.3 while disabled, else 0.2 pressed, else 0.1 hovered.
[[nodiscard]] StateColor filledButtonBackground(const QColor& base);
/// Its foreground: `foreground`, mixed 0.3 toward black while disabled.
[[nodiscard]] StateColor filledButtonForeground(const QColor& foreground);
/// Foreground of both big buttons: disabled at 50 % opacity, else the colour.
[[nodiscard]] StateColor bigButtonForeground(const QColor& foreground);
/// The big button's background for the flavour.
[[nodiscard]] QColor bigButtonBackground(bool desktop, const QColor& base, ButtonStates states);

/// The standard desktop button colour: #272727 pressing, else #323232 hovering, else #2B2B2B.
[[nodiscard]] QColor desktopButtonColor(ButtonStates states);
/// The standard unchecked input colour: #86A2BE disabled; #FFF3E8 at 8 % pressing; at
/// 12 % hovering; else transparent.
[[nodiscard]] QColor uncheckedInputColor(ButtonStates states);
/// `base`, mixed `hover` toward black while hovering and `press` while pressing (pressing
/// tested first), unchanged otherwise and when disabled.
[[nodiscard]] StateColor shadedByState(const QColor& base, double hover, double press);

/// A radio mark's look.
struct RadioLook {
    QColor border;
    double borderWidth = 1;
    QColor fill;  ///< transparent when none
    friend bool operator==(const RadioLook&, const RadioLook&) = default;
};
/// The desktop theme's radio decorations (the outputs list uses thinner borders).
[[nodiscard]] RadioLook desktopRadioLook(bool checked, ButtonStates states, bool outputsList = false);

/// The toggle switch's thumb and track: #1B8BC8 / #062D44 mixed 0.1 toward black while
/// hovering and 0.2 while hovering and pressing; disabled #1B8BC8 mixed 0.1 toward white
/// / white at 10 %.
[[nodiscard]] QColor toggleThumbColor(ButtonStates states);
[[nodiscard]] QColor toggleTrackColor(ButtonStates states);

/// The settings radio row: checked #135579 (mixed 0.1 / 0.2 while hovering / pressing),
/// unchecked transparent (black at 10 % / 20 %).
[[nodiscard]] QColor settingsRadioBackground(bool checked, ButtonStates states);

/// The top toolbar button: transparent; black at 15 % while hovering; at 30 % while
/// hovering and pressing.
[[nodiscard]] QColor toolbarButtonBackground(ButtonStates states);

}  // namespace corvanta::app::kit
