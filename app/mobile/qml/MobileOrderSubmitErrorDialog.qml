// "Order submit error" on the phone: the server's reason, as it came; "CLOSE" runs the
// close action and leaves the form as it was.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

OrderSubmitResultFrame {
    objectName: "mobileOrderSubmitError"
    buttonText: qsTr("CLOSE")
    buttonName: "submitResultClose"
    ErrorIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 64
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Order submit error")
        font: Theme.displaySmall.font
        color: "white"
    }
    Label {
        objectName: "submitErrorText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: OrderEntry.submitError
        color: "white"
        font.pixelSize: 14
    }
}
