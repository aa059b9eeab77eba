// The order button of the order forms. Phone: the accent big button, a sell and a buy
// alike. Desktop: filled in the side's colour, darker while hovered, pressed or without
// an action. `enabled: false` is the button without a press action.
import QtQuick
import Corvanta.Kit

Item {
    id: button
    property bool sell: false
    property string text
    signal clicked()
    implicitHeight: Theme.isDesktop ? 44 : 54
    Accessible.ignored: true

    CustomBigButton {
        objectName: Theme.isDesktop ? "" : "orderButtonFace"
        visible: !Theme.isDesktop
        anchors.fill: parent
        text: button.text
        backgroundColor: Theme.accent
        onClicked: button.clicked()
    }
    DCustomFilledBigButton {
        objectName: Theme.isDesktop ? "orderButtonFace" : ""
        visible: Theme.isDesktop
        anchors.fill: parent
        text: button.text
        style: Theme.orderButtonStyle(button.sell)
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
