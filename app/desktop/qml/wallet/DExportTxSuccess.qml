pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DPopupWithClose {
    id: popup
    objectName: "DExportTxSuccess"
    signal closed(var result)
    panelWidth: 580
    panelHeight: 360
    onCloseRequested: closed(undefined)
    // The pop-up keeps its 360: the title, the tick, the text and OK stand in its middle,
    // as much room above them as below.
    Column {
        objectName: "exportSuccessContent"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Transaction export"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.buy
            KitIcon { anchors.centerIn: parent; name: "check"; size: 36; color: "white" }
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Transaction successfully exported"); color: "white"; font.pixelSize: 16 }
        DCustomButton {
            objectName: "exportSuccessOk"
            width: 500
            height: 49
            filled: true
            text: qsTr("OK")
            onClicked: popup.closed(undefined)
        }
    }
}
