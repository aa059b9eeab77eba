// A pop-up page of the phone stack: a rounded panel in the middle of the screen (the
// host lies a barrier under it that takes taps without closing it), an optional close
// button at its top right, the content (children) and a footer of buttons.
import QtQuick
import Corvanta.Kit

Item {
    id: popup
    property bool hideClose: true
    /// Fill the height of the screen (less the margins) instead of the content's.
    property bool fullHeight: false
    default property alias content: body.data
    property alias footer: footerColumn.data
    /// Drawn along the panel's lower edge, as wide as the panel, under the footer.
    property alias bottomStrip: strip.data
    signal closeRequested()

    Rectangle {
        id: panel
        objectName: "phonePopupPanel"
        x: 16
        width: popup.width - 32
        height: popup.fullHeight ? popup.height - 64 : Math.min(popup.height - 64, body.childrenRect.height + footerColumn.height + 72 + strip.height)
        anchors.verticalCenter: parent.verticalCenter
        radius: 8
        color: Theme.background
        border.color: Theme.outline

        CustomBackButton {
            objectName: "popupClose"
            z: 1
            visible: !popup.hideClose
            anchors.right: parent.right
            anchors.top: parent.top
            icon: "close"
            onClicked: popup.closeRequested()
        }
        Flickable {
            anchors.fill: parent
            anchors.topMargin: 40
            anchors.bottomMargin: footerColumn.height + 24 + strip.height
            contentWidth: width
            contentHeight: body.childrenRect.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Item {
                id: body
                width: parent.width
                height: childrenRect.height
            }
        }
        Item {
            id: strip
            anchors.bottom: parent.bottom
            width: parent.width
            height: childrenRect.height
        }
        Column {
            id: footerColumn
            anchors.bottom: strip.top
            anchors.bottomMargin: 16
            x: 16
            width: parent.width - 32
            spacing: 8
        }
    }
}
