// A message box 98 high: the text and, at its end, a close button (or `button`, a view
// that replaces it). The close button emits `closeRequested`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: box
    property string text
    property Item button: null
    readonly property alias textItem: label
    readonly property alias closeItem: close
    signal closeRequested()

    implicitHeight: 98
    implicitWidth: 400
    radius: 8
    color: Theme.panel

    Label {
        id: label
        text: box.text
        color: "white"
        wrapMode: Text.Wrap
        x: 14
        y: 15
        width: box.width - 28 - 8 - trailing.width
        height: box.height - 30
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        children: box.button ? [box.button] : [close]
        DIconButton {
            id: close
            icon: "close"
            iconColor: Theme.closeIcon
            Accessible.name: qsTr("Clear")
            onClicked: box.closeRequested()
        }
    }
}
