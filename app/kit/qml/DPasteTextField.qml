// The desktop address field: white, rounded, the hint in #84ADC6 (its room kept while
// text is present), a red frame and the error text under it when `errorText` is set,
// and a paste icon at its end that emits `pasteRequested` (use
// Services.handlePasteSingleLine(field.input) for the usual paste). Typed and pasted
// text is trimmed at both ends.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: root
    property string hintText
    property string errorText
    property alias text: field.text
    readonly property alias input: field
    signal pasteRequested()
    spacing: 4

    FormattedTextField {
        id: field
        width: root.width
        format: (o, oc, n, nc) => Formatters.trimming(o, oc, n, nc)
        placeholderText: root.hintText
        placeholderTextColor: Theme.hintText
        color: "black"
        font.pixelSize: 16
        // The paste button's side follows the reading direction.
        leftPadding: LayoutMirroring.enabled ? 44 : 16
        topPadding: 16
        bottomPadding: 16
        rightPadding: LayoutMirroring.enabled ? 16 : 44
        background: Rectangle {
            color: "white"
            radius: root.errorText !== "" ? 4 : 8
            border.width: 1
            border.color: root.errorText !== "" ? Theme.error : "transparent"
        }
        DTransparentButton {
            objectName: "addressPaste"
            Accessible.name: qsTr("Paste")
            width: 20
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            onTapped: root.pasteRequested()
            KitIcon { name: "paste"; size: 20; color: Theme.panel }
        }
    }
    Label {
        anchors.left: parent.left
        objectName: "addressError"
        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.error
        font.pixelSize: 14
    }
}
