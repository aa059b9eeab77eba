// A test-only page of the kit in the running theme, one section at a time: "palette"
// (colours and text roles), "buttons" (each button style in each state, drawn from
// Theme.resolveButton and the big button's state colours) and "controls" (the kit's
// controls and views as they are). The screen tests save it as pictures to look at.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: gallery
    property string section: "palette"
    color: Theme.background

    readonly property var paletteEntries: [
        ["accent", Theme.accent], ["primary", Theme.primary], ["surface", Theme.surface],
        ["background", Theme.background], ["error / sell", Theme.error], ["buy", Theme.buy],
        ["panel", Theme.panel], ["actionsBar", Theme.actionsBar], ["largeButton", Theme.largeButton],
        ["highlight", Theme.highlight], ["deepBackground", Theme.deepBackground], ["outline", Theme.outline],
        ["placeholderText", Theme.placeholderText], ["secondaryText", Theme.secondaryText],
        ["hintText", Theme.hintText], ["closeIcon", Theme.closeIcon], ["warning", Theme.warning],
        ["disabledForeground", Theme.disabledForeground], ["selection", Theme.selection],
        ["scrollbarThumb", Theme.scrollbarThumb]
    ]
    readonly property var textRoles: [
        ["displayLarge", Theme.displayLarge], ["displaySmall", Theme.displaySmall],
        ["titleLarge", Theme.titleLarge], ["titleMedium", Theme.titleMedium], ["titleSmall", Theme.titleSmall],
        ["bodyLarge", Theme.bodyLarge], ["bodyMedium", Theme.bodyMedium], ["labelLarge", Theme.labelLarge],
        ["labelMedium", Theme.labelMedium], ["labelSmall", Theme.labelSmall]
    ]
    readonly property var stateColumns: [
        ["normal", 0], ["hover", ButtonStates.Hovering], ["press", ButtonStates.Pressing],
        ["hover+press", ButtonStates.Hovering | ButtonStates.Pressing], ["disabled", ButtonStates.Disabled]
    ]
    readonly property var buttonRows: Theme.isDesktop ? [
        ["default", Theme.buttonDefaultStyle, Theme.Button], ["filled", Theme.buttonFilledStyle, Theme.Button],
        ["icon", Theme.buttonIconStyle, Theme.IconButton], ["without border", Theme.buttonWithoutBorderStyle, Theme.Button],
        ["addresses", Theme.addressesButtonStyle, Theme.Button], ["payjoin fee", Theme.payjoinFeeAssetButtonStyle, Theme.Button],
        ["big button", Theme.dCustomBigButtonStyle, Theme.Button], ["max", Theme.dMaxButtonStyle, Theme.Button],
        ["swap divider", Theme.dInstantSwapDividerButtonStyle, Theme.Button]
    ] : [
        ["big button", Theme.customBigButtonStyle, Theme.Button], ["max", Theme.maxButtonStyle, Theme.Button],
        ["yes", Theme.yesButtonStyle, Theme.Button], ["no", Theme.noButtonStyle, Theme.Button],
        ["cancel order", Theme.workingOrderItemCancelButtonStyle, Theme.Button],
        ["wrap text", Theme.iconWrapTextButtonStyle, Theme.Button]
    ]

    Label {
        id: heading
        x: 16
        y: 10
        text: (Theme.isDesktop ? "Desktop theme" : "Phone theme") + " \u2014 " + gallery.section
        font: Theme.titleLarge.font
        color: "white"
    }

    // Palette and text roles.
    Flow {
        visible: gallery.section === "palette"
        x: 16
        y: heading.y + heading.height + 12
        width: gallery.width - 32
        spacing: 8
        Repeater {
            model: gallery.paletteEntries
            Column {
                id: swatch
                required property var modelData
                spacing: 2
                Rectangle {
                    width: Theme.isDesktop ? 96 : 84
                    height: 40
                    radius: 6
                    color: swatch.modelData[1]
                    border.color: "#80FFFFFF"
                    border.width: 1
                }
                Label { text: swatch.modelData[0]; color: "white"; font.pixelSize: 10 }
                Label { text: String(swatch.modelData[1]).toUpperCase(); color: "#B0FFFFFF"; font.pixelSize: 9 }
            }
        }
        Item { width: gallery.width - 32; height: 8 }
        Repeater {
            model: gallery.textRoles
            Label {
                id: role
                required property var modelData
                width: gallery.width - 32
                text: role.modelData[0] + "  " + role.modelData[1].pixelSize + " / " + role.modelData[1].weight
                font: role.modelData[1].font
                color: role.modelData[1].hasColor ? role.modelData[1].color : "white"
            }
        }
    }

    // Button styles by state.
    Column {
        visible: gallery.section === "buttons"
        x: 16
        y: heading.y + heading.height + 12
        spacing: 6
        readonly property real cell: Theme.isDesktop ? 150 : 70
        Row {
            spacing: 6
            Item { width: Theme.isDesktop ? 110 : 0; height: 1 }
            Repeater {
                model: gallery.stateColumns
                Label {
                    required property var modelData
                    width: Theme.isDesktop ? 150 : 70
                    text: modelData[0]
                    color: "white"
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Repeater {
            model: gallery.buttonRows
            Column {
                id: buttonRow
                required property var modelData
                spacing: 2
                Label { visible: !Theme.isDesktop; text: buttonRow.modelData[0]; color: "white"; font.pixelSize: 11 }
                Row {
                    spacing: 6
                    Label {
                        visible: Theme.isDesktop
                        width: 110
                        text: buttonRow.modelData[0]
                        color: "white"
                        font.pixelSize: 12
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Repeater {
                        model: gallery.stateColumns
                        Rectangle {
                            id: face
                            required property var modelData
                            readonly property var look: Theme.resolveButton(buttonRow.modelData[1], buttonRow.modelData[2],
                                                                            face.modelData[1])
                            readonly property bool big: buttonRow.modelData[0] === "big button"
                            width: Theme.isDesktop ? 150 : 70
                            height: 40
                            radius: Math.min(look.radius, height / 2)
                            color: big ? Theme.bigButtonBackground(Theme.largeButton, face.modelData[1]) : look.background
                            border.color: look.border
                            border.width: look.borderWidth
                            KitIcon {
                                visible: buttonRow.modelData[2] === Theme.IconButton
                                anchors.centerIn: parent
                                name: "close"
                                size: face.look.iconSize
                                color: face.look.foreground
                            }
                            Label {
                                visible: buttonRow.modelData[2] !== Theme.IconButton
                                anchors.centerIn: parent
                                // The swap divider carries a white arrow, not a text.
                                readonly property bool divider: buttonRow.modelData[0] === "swap divider"
                                text: divider ? "⇅" : "Send"
                                font: face.look.font
                                color: face.big ? Theme.bigButtonForeground("white", face.modelData[1])
                                     : divider ? "white" : face.look.foreground
                            }
                        }
                    }
                }
            }
        }
    }

    // Controls and views as they are.
    Flow {
        visible: gallery.section === "controls"
        x: 16
        y: heading.y + heading.height + 12
        width: gallery.width - 32
        spacing: 14
        CustomBigButton { width: 160; height: 54; text: "CONTINUE"; backgroundColor: Theme.accent }
        CustomBigButton { width: 160; height: 54; text: "Disabled"; enabled: false }
        // The desktop's default button is outlined; the phone's outlined button has a style
        // of its own, its plain one is bare text.
        DButton { width: 140; height: 40; text: "Outlined"; style: Theme.isDesktop ? Theme.buttonDefaultStyle : Theme.outlinedTextButtonStyle }
        DButton { visible: !Theme.isDesktop; width: 140; height: 40; text: "Plain"; style: Theme.buttonDefaultStyle }
        DButton { width: 140; height: 40; text: "Filled"; style: Theme.buttonFilledStyle }
        DButton { width: 140; height: 40; text: "Disabled"; style: Theme.buttonFilledStyle; enabled: false }
        DIconButton { icon: "close"; iconColor: Theme.closeIcon }
        DBackButton {}
        DTopToolbarButton { text: "Settings"; icon: "about" }
        CustomCheckBox { checked: true }
        CustomCheckBox { checked: false }
        CustomCheckBox { checked: true; enabled: false }
        CustomCheckBoxRow { checked: true; text: "Autosign" }
        SwitchButton { width: 200; height: 36; inactiveText: "Sell"; activeText: "Buy"; value: true }
        SwitchButton { width: 200; height: 36; inactiveText: "Sell"; activeText: "Buy"; value: false; enabled: false }
        DToggleSwitchButton { width: Theme.isDesktop ? 456 : 360; firstLabel: "Liquid"; secondLabel: "Bitcoin"; value: true }
        DRadioButton { text: "Native SegWit"; checked: true }
        DRadioButton { text: "Nested SegWit"; checked: false }
        DSettingsRadioButton { width: Theme.isDesktop ? 344 : 360; text: "English"; checked: true }
        DSettingsRadioButton { width: Theme.isDesktop ? 344 : 360; text: "Svenska"; checked: false; arrow: true }
        DSettingsButton { width: Theme.isDesktop ? 344 : 360; label: "Network access"; icon: "network"; arrow: true }
        DSettingsButton { width: Theme.isDesktop ? 344 : 360; label: "Delete wallet"; icon: "delete"; enabled: false }
        ColoredContainer { Label { text: "Coloured container"; color: "white" } }
        MiddleEllipsisText {
            width: 180
            fullText: "lq1qqf8er278e6nyvuac6vqvrglzfs5f8p6d0gqamz8hk7kvhzl3s8rpfcq7qfuc4q4vnujchr4cy8yd5zf5nnhhln7r"
        }
        CustomHintBorderContainer {
            width: 300
            label: "Fee asset"
            Label { anchors.centerIn: parent; text: "L-BTC"; color: "white" }
        }
        PulsingDots {}
        WarningRowText { text: "Keep your recovery phrase safe" }
        DotRowText { text: "Complete the onboarding" }
        EmptyTextContainer { width: 160; color: "#2B6F95" }
        AnimatedDropdownArrow { target: 1; color: "white" }
        DTextIconContainer { width: Theme.isDesktop ? 400 : 360; text: "Sending to several recipients from a file" }
        DUrlLinkButton { width: Theme.isDesktop ? 344 : 360; label: "blockstream.info"; url: "https://blockstream.info" }
        DPasteTextField { width: Theme.isDesktop ? 400 : 360; hintText: "Address"; errorText: "Invalid address" }
    }
}
