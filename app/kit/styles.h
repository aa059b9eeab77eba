#pragma once
// The style records of the themes, as QML value types. A record is a plain value; a
// record that the running layout's theme does not install reads as unset (`isSet`
// false), and a view that needs it falls back to its own default.

#include "app/kit/theme_colors.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace corvanta::app::kit {

/// The visual states of a control for QML (`ButtonStates.Hovering | ButtonStates.Pressing`).
class ButtonStatesEnum : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonStates)
    QML_UNCREATABLE("an enumeration")

public:
    enum Flag {
        None = 0,
        Hovering = static_cast<int>(ButtonState::Hovering),
        Pressing = static_cast<int>(ButtonState::Pressing),
        Focused = static_cast<int>(ButtonState::Focused),
        Disabled = static_cast<int>(ButtonState::Disabled),
    };
    Q_ENUM(Flag)
};

/// A text style: family, pixel size, weight, colour, letter spacing.
class TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(double pixelSize MEMBER pixelSize)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing)
    /// The font of this style (family, pixel size, weight, letter spacing).
    Q_PROPERTY(QFont font READ font)
    /// False: the text takes the colour around it.
    Q_PROPERTY(bool hasColor READ hasColor)

public:
    QString family = QStringLiteral("Roboto");
    double pixelSize = 14;
    int weight = 400;
    /// Invalid: no colour of its own (the surrounding colour applies).
    QColor color;
    double letterSpacing = 0;

    [[nodiscard]] QFont font() const;
    [[nodiscard]] bool hasColor() const { return color.isValid(); }
    /// A copy with another colour or size (QML: `style.withColor("#FF7878")`).
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::TextStyle withColor(const QColor& colour) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::TextStyle withSize(double size) const;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A desktop (or phone) button style: every entry optional and, for colours,
/// state-dependent. Resolving a button's look takes each entry from the button's own
/// style, else the theme's, else the kind's default (Theme.resolveButton).
class DButtonStyle {
    Q_GADGET
    QML_VALUE_TYPE(dButtonStyle)
    Q_PROPERTY(bool isSet READ isSet)

public:
    StateColor background;
    StateColor foreground;
    StateColor border;
    std::optional<double> borderWidth;
    std::optional<double> radius;
    std::optional<QMarginsF> padding;
    std::optional<double> iconSize;
    std::optional<TextStyle> text;
    std::optional<double> minWidth;
    std::optional<double> minHeight;
    /// Whether the style exists in the running theme.
    bool present = false;

    [[nodiscard]] bool isSet() const { return present; }
    /// Every entry of `over` that is set wins.
    [[nodiscard]] DButtonStyle merged(const DButtonStyle& over) const;
    /// Linear interpolation of two styles at `t`: colours per state, numbers and
    /// paddings; an entry set on one side only keeps that side.
    [[nodiscard]] static DButtonStyle lerp(const DButtonStyle& a, const DButtonStyle& b, double t);
    friend bool operator==(const DButtonStyle&, const DButtonStyle&) = default;
};

/// A button's look for one set of states, fully resolved.
class ButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft)
    Q_PROPERTY(double paddingTop MEMBER paddingTop)
    Q_PROPERTY(double paddingRight MEMBER paddingRight)
    Q_PROPERTY(double paddingBottom MEMBER paddingBottom)
    Q_PROPERTY(double iconSize MEMBER iconSize)
    Q_PROPERTY(double minWidth MEMBER minWidth)
    Q_PROPERTY(double minHeight MEMBER minHeight)
    Q_PROPERTY(QFont font MEMBER font)

public:
    QColor background{Qt::transparent};
    QColor foreground{Qt::white};
    QColor border{Qt::transparent};
    double borderWidth = 0;
    double radius = 0;
    double paddingLeft = 0;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
    double iconSize = 14;
    double minWidth = 0;
    double minHeight = 0;
    QFont font;
};

/// A desktop radio mark's look for one set of states: its ring and its dot (`fill`
/// transparent when none).
class RadioLookView {
    Q_GADGET
    QML_VALUE_TYPE(radioLook)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)

public:
    QColor border{};
    double borderWidth = 1;
    QColor fill{};
};

/// The framed box of ColoredContainer.
class ColoredContainerStyle {
    Q_GADGET
    QML_VALUE_TYPE(coloredContainerStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(double paddingHorizontal MEMBER paddingHorizontal)
    Q_PROPERTY(double paddingVertical MEMBER paddingVertical)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)

public:
    QColor background{0x1B, 0x8B, 0xC8};
    QColor border{0x1B, 0x8B, 0xC8};
    double paddingHorizontal = 12;
    double paddingVertical = 5;
    double borderWidth = 1;
};

/// The back and close buttons of the frames.
class CustomBackButtonStyle {
    Q_GADGET
    QML_VALUE_TYPE(customBackButtonStyle)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double iconSize MEMBER iconSize)
    Q_PROPERTY(QColor color MEMBER color)

public:
    double width = 48;
    double height = 48;
    double iconSize = 24;
    QColor color{0xAE, 0xD7, 0xFF};
};

/// Market rows: label, amount, ticker (each also "in error") and the converted amount.
class MarketAssetRowStyle {
    Q_GADGET
    QML_VALUE_TYPE(marketAssetRowStyle)
    Q_PROPERTY(corvanta::app::kit::TextStyle label MEMBER label)
    Q_PROPERTY(corvanta::app::kit::TextStyle labelError MEMBER labelError)
    Q_PROPERTY(corvanta::app::kit::TextStyle amount MEMBER amount)
    Q_PROPERTY(corvanta::app::kit::TextStyle amountError MEMBER amountError)
    Q_PROPERTY(corvanta::app::kit::TextStyle ticker MEMBER ticker)
    Q_PROPERTY(corvanta::app::kit::TextStyle tickerError MEMBER tickerError)
    Q_PROPERTY(corvanta::app::kit::TextStyle converted MEMBER converted)

public:
    TextStyle label;
    TextStyle labelError;
    TextStyle amount;
    TextStyle amountError;
    TextStyle ticker;
    TextStyle tickerError;
    TextStyle converted;
};

/// Panel records of the desktop notification menu and its rows.
class NotificationStyle {
    Q_GADGET
    QML_VALUE_TYPE(notificationStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double padding MEMBER padding)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(corvanta::app::kit::TextStyle title MEMBER title)
    Q_PROPERTY(QList<corvanta::app::kit::TextStyle> texts MEMBER texts)

public:
    QColor background;
    double radius = 8;
    double padding = 0;
    QColor color;
    TextStyle title;
    QList<TextStyle> texts;
};

/// The index-price tracking control of the order panels.
class TrackingPriceStyle {
    Q_GADGET
    QML_VALUE_TYPE(trackingPriceStyle)
    Q_PROPERTY(QColor sell MEMBER sell)
    Q_PROPERTY(QColor buy MEMBER buy)
    Q_PROPERTY(QColor thumbFill1 MEMBER thumbFill1)
    Q_PROPERTY(QColor thumbFill2 MEMBER thumbFill2)
    Q_PROPERTY(corvanta::app::kit::TextStyle label MEMBER label)
    Q_PROPERTY(QColor switchOn MEMBER switchOn)
    Q_PROPERTY(QColor switchOff MEMBER switchOff)
    Q_PROPERTY(QColor switchKnob MEMBER switchKnob)

public:
    QColor sell;
    QColor buy;
    QColor thumbFill1;
    QColor thumbFill2;
    TextStyle label;
    QColor switchOn;
    QColor switchOff;
    QColor switchKnob;
};

}  // namespace corvanta::app::kit
