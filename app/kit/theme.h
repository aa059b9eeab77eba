#pragma once
// `Theme`, the QML singleton of `import Corvanta.Kit` that every view draws from. It is
// fixed for the run and picked by the layout flag: the phone theme, or the desktop
// theme when `Flavor.isDesktop`. Colours, text roles and style records are constant
// properties; the state-dependent colours are functions of a control's `ButtonStates`
// (theme_colors.h holds the rules, tested without QML).
//
// A record the running theme does not install reads as unset (`isSet` false): the
// phone-only button records on the desktop, the desktop-only ones on the phone.

#include "app/kit/styles.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app::kit {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)

    // Palette
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER m_white CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER m_black CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER m_white CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER m_white CONSTANT)
    Q_PROPERTY(QColor onError MEMBER m_black CONSTANT)
    /// #135579: desktop panels and dialogs, the "Copied" bar.
    Q_PROPERTY(QColor panel MEMBER m_panel CONSTANT)
    /// #1E6389: the desktop dialog's action bar.
    Q_PROPERTY(QColor actionsBar MEMBER m_actionsBar CONSTANT)
    /// #1C6086: the kit's dialog and pop-up background.
    Q_PROPERTY(QColor dialogBackground MEMBER m_surface CONSTANT)
    /// #2E759C: the large button.
    Q_PROPERTY(QColor largeButton MEMBER m_largeButton CONSTANT)
    Q_PROPERTY(QColor sell MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor buy MEMBER m_buy CONSTANT)
    /// #156591: cancel button of an own working order.
    Q_PROPERTY(QColor cancelOrder MEMBER m_cancelOrder CONSTANT)
    /// #87C1E1: placeholder text of empty rows, disabled check marks.
    Q_PROPERTY(QColor placeholderText MEMBER m_placeholderText CONSTANT)
    /// #83B4D2: converted amounts.
    Q_PROPERTY(QColor secondaryText MEMBER m_secondaryText CONSTANT)
    /// #84ADC6: hints of text fields.
    Q_PROPERTY(QColor hintText MEMBER m_hintText CONSTANT)
    /// #0F4766: cursor, selection and selection handles.
    Q_PROPERTY(QColor selection MEMBER m_selection CONSTANT)
    Q_PROPERTY(QColor scrollbarThumb MEMBER m_scrollThumb CONSTANT)
    Q_PROPERTY(QColor scrollbarTrack MEMBER m_scrollTrack CONSTANT)
    /// 3 on the phone, 4 on the desktop.
    Q_PROPERTY(double scrollbarThickness MEMBER m_scrollThickness CONSTANT)
    /// #AED7FF: close and back icons.
    Q_PROPERTY(QColor closeIcon MEMBER m_closeIcon CONSTANT)
    /// #327FA9: outlines of settings rows and menus.
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    /// #86A2BE: disabled desktop buttons.
    Q_PROPERTY(QColor disabledForeground MEMBER m_disabledForeground CONSTANT)
    /// #FFB43D: warning texts.
    Q_PROPERTY(QColor warning MEMBER m_warning CONSTANT)
    /// #569BBA: the labels of the insufficient-funds dialog.
    Q_PROPERTY(QColor mutedLabel MEMBER m_mutedLabel CONSTANT)
    /// #608FAA: pressed radio fill.
    Q_PROPERTY(QColor pressedRadioFill MEMBER m_pressedRadioFill CONSTANT)
    /// #062D44: toggle tracks, unselected options.
    Q_PROPERTY(QColor deepBackground MEMBER m_deepBackground CONSTANT)
    /// #1B8BC8: highlighted options, toggle thumbs.
    Q_PROPERTY(QColor highlight MEMBER m_highlight CONSTANT)

    // Motion
    Q_PROPERTY(int fasterDuration MEMBER m_fasterDuration CONSTANT)
    Q_PROPERTY(int fastDuration MEMBER m_fastDuration CONSTANT)

    // Focus ring
    Q_PROPERTY(QColor focusBorderColor MEMBER m_accent CONSTANT)
    Q_PROPERTY(double focusBorderWidth MEMBER m_focusBorderWidth CONSTANT)
    /// 2 on a screen 11520 or more physical pixels wide, else 0.
    Q_PROPERTY(double focusGlowFactor MEMBER m_focusGlowFactor CONSTANT)

    // Text roles (a role the running theme leaves out takes the other theme's value).
    Q_PROPERTY(corvanta::app::kit::TextStyle displayLarge MEMBER m_displayLarge CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle displaySmall MEMBER m_displaySmall CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle titleLarge MEMBER m_titleLarge CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle titleMedium MEMBER m_titleMedium CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle titleSmall MEMBER m_titleSmall CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle bodyLarge MEMBER m_bodyLarge CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle bodyMedium MEMBER m_bodyMedium CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle labelLarge MEMBER m_labelLarge CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle labelMedium MEMBER m_labelMedium CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle labelSmall MEMBER m_labelSmall CONSTANT)
    /// The desktop typography: title white 22 semi-bold, body white 14.
    Q_PROPERTY(corvanta::app::kit::TextStyle typographyTitle MEMBER m_typographyTitle CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TextStyle typographyBody MEMBER m_typographyBody CONSTANT)

    // Records both themes install.
    Q_PROPERTY(corvanta::app::kit::ColoredContainerStyle coloredContainerStyle MEMBER m_coloredContainer CONSTANT)
    Q_PROPERTY(corvanta::app::kit::CustomBackButtonStyle customBackButtonStyle MEMBER m_backButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::MarketAssetRowStyle marketAssetRowStyle MEMBER m_marketAssetRow CONSTANT)
    /// Empty order rows: padding 12 left and top, text #87C1E1.
    Q_PROPERTY(corvanta::app::kit::TextStyle orderRowElementText MEMBER m_orderRowText CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle yesButtonStyle MEMBER m_yesButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle noButtonStyle MEMBER m_noButton CONSTANT)

    // Phone-only records.
    Q_PROPERTY(corvanta::app::kit::DButtonStyle customBigButtonStyle MEMBER m_customBigButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle maxButtonStyle MEMBER m_maxButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle workingOrderItemCancelButtonStyle MEMBER m_cancelButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle assetTickerButtonMobileStyle MEMBER m_tickerButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle instantSwapDividerButtonStyle MEMBER m_dividerButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle iconWrapTextButtonStyle MEMBER m_wrapButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle outlinedTextButtonStyle MEMBER m_outlinedText CONSTANT)

    /// The PIN pad's digit and backspace keys, and its accept key.
    Q_PROPERTY(corvanta::app::kit::DButtonStyle pinKeyStyle MEMBER m_pinKey CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle pinAcceptKeyStyle MEMBER m_pinAcceptKey CONSTANT)

    // Desktop-only records and named styles.
    Q_PROPERTY(corvanta::app::kit::DButtonStyle buttonDefaultStyle MEMBER m_dDefault CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle buttonFilledStyle MEMBER m_dFilled CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle buttonIconStyle MEMBER m_dIcon CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle buttonWithoutBorderStyle MEMBER m_dWithoutBorder CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle mainBottomNavigationBarButtonStyle MEMBER m_dNavBar CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle addressesButtonStyle MEMBER m_dAddresses CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle payjoinFeeAssetButtonStyle MEMBER m_dPayjoin CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle addressDetailsItemButtonStyle MEMBER m_dAddressDetails CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle dMaxButtonStyle MEMBER m_dMax CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle dInstantSwapDividerButtonStyle MEMBER m_dDivider CONSTANT)
    Q_PROPERTY(corvanta::app::kit::DButtonStyle dCustomBigButtonStyle MEMBER m_dBigButton CONSTANT)
    Q_PROPERTY(corvanta::app::kit::TrackingPriceStyle dTrackingPriceStyle MEMBER m_tracking CONSTANT)
    Q_PROPERTY(corvanta::app::kit::NotificationStyle notificationMenuStyle MEMBER m_notificationMenu CONSTANT)
    Q_PROPERTY(corvanta::app::kit::NotificationStyle notificationItemConnectRequestStyle MEMBER m_connectRow CONSTANT)
    Q_PROPERTY(corvanta::app::kit::NotificationStyle notificationItemSignRequestStyle MEMBER m_signRow CONSTANT)
    /// The desktop dialog frame: the standard entries, and the theme's dialog style that
    /// about twenty dialogs merge over it (keys: outerPadding, titlePadding{Left,Top,
    /// Right,Bottom}, bodyPadding, background, radius, actionsSpacing, actionsBackground,
    /// actionsPadding, titleStyle, bodyStyle).
    Q_PROPERTY(QVariantMap dialogStandard READ dialogStandard CONSTANT)
    Q_PROPERTY(QVariantMap dialogTheme READ dialogTheme CONSTANT)

public:
    enum ButtonKind { Button, IconButton };
    Q_ENUM(ButtonKind)

    /// The theme of the layout: desktop or phone. `tenFootScreen`: a main window 11520
    /// or more physical pixels wide.
    explicit Theme(bool desktop, bool tenFootScreen = false, QObject* parent = nullptr);
    /// The theme of the running flavour (FlavorConfig), one per engine.
    static Theme* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] bool isDesktop() const { return m_desktop; }
    /// The primary colour of a layout's theme (the kit's painted controls start from it).
    [[nodiscard]] static QColor primaryColor(bool desktop);

    /// A button's look: each entry from `own`, else the theme's style of the kind (the
    /// default style for buttons, the icon style for icon buttons), else the built-in
    /// default (the desktop button's or icon button's; on the phone a plain text
    /// button's); the first that gives a value for `states` wins.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::ButtonLook resolveButton(const corvanta::app::kit::DButtonStyle& own,
                                                                            int kind, int states) const;
    /// The big button's look by flavour: the phone tests hovered before pressed, the
    /// desktop pressed before hovered.
    Q_INVOKABLE [[nodiscard]] QColor bigButtonBackground(const QColor& base, int states) const;
    Q_INVOKABLE [[nodiscard]] QColor bigButtonForeground(const QColor& foreground, int states) const;

    /// Channel-wise interpolation from `a` to `b` at `t`.
    Q_INVOKABLE [[nodiscard]] QColor lerp(const QColor& a, const QColor& b, double t) const;
    Q_INVOKABLE [[nodiscard]] QColor mixTowardBlack(const QColor& colour, double t) const;
    Q_INVOKABLE [[nodiscard]] QColor mixTowardWhite(const QColor& colour, double t) const;
    Q_INVOKABLE [[nodiscard]] QColor withOpacity(const QColor& colour, double opacity) const;
    /// A shade of `colour` by name ("darkest" ... "lightest").
    Q_INVOKABLE [[nodiscard]] QColor accentShade(const QColor& colour, const QString& shade) const;
    /// `base` mixed `hover` toward black while hovering and `press` while pressing.
    Q_INVOKABLE [[nodiscard]] QColor shaded(const QColor& base, double hover, double press, int states) const;

    /// {border, borderWidth, fill} of a desktop radio mark.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::RadioLookView radioLook(bool checked, int states,
                                                                          bool outputsList = false) const;
    Q_INVOKABLE [[nodiscard]] QColor toggleThumbColor(int states) const;
    Q_INVOKABLE [[nodiscard]] QColor toggleTrackColor(int states) const;
    Q_INVOKABLE [[nodiscard]] QColor settingsRadioBackground(bool checked, int states) const;
    Q_INVOKABLE [[nodiscard]] QColor toolbarButtonBackground(int states) const;

    // Style edits for views that vary a theme style.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle merged(const corvanta::app::kit::DButtonStyle& base,
                                                                       const corvanta::app::kit::DButtonStyle& over) const;
    /// `style` with the background `base`, mixed `hover` / `press` toward black.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle withBackground(const corvanta::app::kit::DButtonStyle& style,
                                                                               const QColor& base, double hover,
                                                                               double press) const;
    /// `style` with a border of `colour` and `width` (width 0: no border).
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle withBorder(const corvanta::app::kit::DButtonStyle& style,
                                                                           const QColor& colour, double width) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle withRadius(const corvanta::app::kit::DButtonStyle& style,
                                                                           double radius) const;
    /// The desktop order button: filled in the sell or the buy colour (darker while
    /// hovered, pressed or disabled), its text 14 bold and white.
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle orderButtonStyle(bool sell) const;
    /// A style that sets nothing (every entry comes from the theme or the defaults).
    Q_INVOKABLE [[nodiscard]] corvanta::app::kit::DButtonStyle emptyStyle() const;

    [[nodiscard]] QVariantMap dialogStandard() const;
    [[nodiscard]] QVariantMap dialogTheme() const;

    /// The built-in defaults of the two kinds (desktop button and icon button).
    [[nodiscard]] static DButtonStyle defaultButtonStyle(ButtonKind kind);
    /// The built-in default of a phone button: transparent, white text.
    [[nodiscard]] static DButtonStyle phoneButtonStyle();

private:
    bool m_desktop;
    QColor m_accent{0x00, 0xC5, 0xFF};
    QColor m_primary;
    QColor m_surface{0x1C, 0x60, 0x86};
    QColor m_background{0x04, 0x38, 0x57};
    QColor m_error{0xFF, 0x78, 0x78};
    QColor m_white{Qt::white};
    QColor m_black{Qt::black};
    QColor m_panel{0x13, 0x55, 0x79};
    QColor m_actionsBar{0x1E, 0x63, 0x89};
    QColor m_largeButton{0x2E, 0x75, 0x9C};
    QColor m_buy{0x2C, 0xCC, 0xBF};
    QColor m_cancelOrder{0x15, 0x65, 0x91};
    QColor m_placeholderText{0x87, 0xC1, 0xE1};
    QColor m_secondaryText{0x83, 0xB4, 0xD2};
    QColor m_hintText{0x84, 0xAD, 0xC6};
    QColor m_selection{0x0F, 0x47, 0x66};
    QColor m_scrollThumb{0x78, 0xAE, 0xCC};
    QColor m_scrollTrack{0x2B, 0x6F, 0x95};
    double m_scrollThickness = 3;
    QColor m_closeIcon{0xAE, 0xD7, 0xFF};
    QColor m_outline{0x32, 0x7F, 0xA9};
    QColor m_disabledForeground{0x86, 0xA2, 0xBE};
    QColor m_warning{0xFF, 0xB4, 0x3D};
    QColor m_mutedLabel{0x56, 0x9B, 0xBA};
    QColor m_pressedRadioFill{0x60, 0x8F, 0xAA};
    QColor m_deepBackground{0x06, 0x2D, 0x44};
    QColor m_highlight{0x1B, 0x8B, 0xC8};
    int m_fasterDuration = 83;
    int m_fastDuration = 167;
    double m_focusBorderWidth = 1;
    double m_focusGlowFactor = 0;

    TextStyle m_displayLarge;
    TextStyle m_displaySmall;
    TextStyle m_titleLarge;
    TextStyle m_titleMedium;
    TextStyle m_titleSmall;
    TextStyle m_bodyLarge;
    TextStyle m_bodyMedium;
    TextStyle m_labelLarge;
    TextStyle m_labelMedium;
    TextStyle m_labelSmall;
    TextStyle m_typographyTitle;
    TextStyle m_typographyBody;

    ColoredContainerStyle m_coloredContainer;
    CustomBackButtonStyle m_backButton;
    MarketAssetRowStyle m_marketAssetRow;
    TextStyle m_orderRowText;
    DButtonStyle m_yesButton;
    DButtonStyle m_noButton;

    DButtonStyle m_customBigButton;
    DButtonStyle m_maxButton;
    DButtonStyle m_cancelButton;
    DButtonStyle m_tickerButton;
    DButtonStyle m_dividerButton;
    DButtonStyle m_wrapButton;
    DButtonStyle m_outlinedText;

    DButtonStyle m_dDefault;
    DButtonStyle m_dFilled;
    DButtonStyle m_pinKey;
    DButtonStyle m_pinAcceptKey;
    DButtonStyle m_dIcon;
    DButtonStyle m_dWithoutBorder;
    DButtonStyle m_dNavBar;
    DButtonStyle m_dAddresses;
    DButtonStyle m_dPayjoin;
    DButtonStyle m_dAddressDetails;
    DButtonStyle m_dMax;
    DButtonStyle m_dDivider;
    DButtonStyle m_dBigButton;
    TrackingPriceStyle m_tracking;
    NotificationStyle m_notificationMenu;
    NotificationStyle m_connectRow;
    NotificationStyle m_signRow;
};

}  // namespace corvanta::app::kit
