// A settings entry 344 x 44: its icon, the text, and a chevron (`arrow`) or a trailing
// view (`trailing`, shown only without the chevron). `enabled: false` draws it at 40 %
// and ignores presses. Icons: about, locker3 (password), network, faq, language,
// delete, recovery, logs, settings_export (export), currency.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DCustomFilledBigButton {
    id: button
    property string label
    property string icon
    property bool arrow: false
    property Component trailing: null

    implicitWidth: 344
    implicitHeight: 44
    opacity: enabled ? 1 : 0.4
    style: arrow
        ? Theme.withBorder(Theme.withBackground(Theme.buttonFilledStyle, Theme.panel, 0.1, 0.2), "transparent", 0)
        : Theme.withBorder(Theme.withBackground(Theme.buttonDefaultStyle, Theme.surface, 0.1, 0.2), Theme.outline, 1)
    // The disabled look is the opacity alone.
    Accessible.name: label

    Item {
        anchors.left: parent.left
        anchors.leftMargin: 17
        width: button.width - 34
        height: button.height
        KitIcon {
            id: glyph
            name: button.icon
            size: 24
            color: "white"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: button.label
            color: "white"
            font.pixelSize: 14
            anchors.left: glyph.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
        }
        KitIcon {
            visible: button.arrow
            name: "chevron_right"
            size: 20
            color: "white"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
        Loader {
            active: !button.arrow && button.trailing !== null
            sourceComponent: button.trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
