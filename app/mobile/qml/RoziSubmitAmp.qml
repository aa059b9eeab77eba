// Adds the wallet's AMP ID to the ROZi account just logged in to; ends on "FINISH", or
// back on the registration page with its notice when ROZi refuses.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaPopup {
    id: popup
    objectName: "roziSubmitAmp"
    readonly property bool added: Amp.roziLogin === Amp.RoziLogin.GaidAdded
    property bool submitting: Amp.roziLogin === Amp.RoziLogin.GaidWaiting
    function systemBack() {}
    function leave() {
        Amp.requestRoziLoading()
        PageStatus.open(PageStatus.Status.AmpRegister)
    }
    onCloseRequested: leave()
    Connections {
        target: Amp
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.GaidWaiting) {
                popup.submitting = true
            } else if (Amp.roziLogin === Amp.RoziLogin.GaidError) {
                Rozi.errorAndGoBack(qsTr("Adding AMP ID failed. Try again."))
            }
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 20
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "ROZi"; color: "white"; font.pixelSize: 24; font.weight: Font.Bold }
        Label {
            objectName: "roziSubmitTitle"
            width: parent.width
            height: 44
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: popup.added ? qsTr("AMP ID was successfully submitted")
                              : qsTr("Do you want to submit new AMP ID for the current wallet?")
            color: "white"
            font.pixelSize: 16
        }
        // The round mark in place of the copy button: a plus until the ID is added,
        // then a tick.
        AmpIdPanel {
            objectName: "roziAmpIdPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(360, parent.width)
            height: 48
            ampId: WalletScreens.ampId
            trailing: Component {
                RoziAmpIdMark { added: Amp.roziLogin === Amp.RoziLogin.GaidAdded }
            }
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 16
        width: parent.width - 32
        spacing: 8
        CustomBigButton {
            objectName: "roziFinish"
            visible: popup.added
            width: parent.width
            height: 54
            text: qsTr("FINISH")
            backgroundColor: Theme.accent
            onClicked: popup.leave()
        }
        CustomBigButton {
            objectName: "roziYes"
            visible: !popup.added
            enabled: !popup.submitting
            width: parent.width
            height: 54
            text: qsTr("YES")
            backgroundColor: Theme.accent
            onClicked: Rozi.addGaid()
            BusyIndicator {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                running: popup.submitting
                visible: running
            }
        }
        CustomBigButton {
            objectName: "roziCancel"
            visible: !popup.added
            width: parent.width
            height: 54
            text: qsTr("CANCEL")
            backgroundColor: "transparent"
            onClicked: popup.leave()
        }
    }
}
