// "/ampRegister": the wallet's AMP ID and one box per registration service (STOKR,
// ROZi). Each showing asks the library again whether the AMP ID is registered, and ends
// any ROZi conversation left from a login step. A ROZi failure met on the way shows here
// once, for 3 seconds.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaScaffoldPage {
    id: page
    objectName: "ampRegister"
    readonly property bool shown: AmpStatus.registerPageShown
    property string failure

    function arrive() {
        Rozi.disconnect()
        AmpStatus.refreshAmpStatus()
        takeFailure()
    }
    function takeFailure() {
        if (Amp.roziRegisterFailed === "")
            return
        page.failure = Amp.roziRegisterFailed
        failureTimer.restart()
        Amp.roziRegisterFailed = ""
    }
    function leave() {
        Configuration.setShowAmpOnboarding(false)
        PageStatus.open(PageStatus.Status.Registered)
    }

    Component.onCompleted: arrive()
    onShownChanged: if (shown) arrive()
    Connections {
        target: Amp
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.LoginDialog)
                PageStatus.open(PageStatus.Status.RoziRegister)
        }
        function onRoziRegisterFailedChanged() { if (page.shown) page.takeFailure() }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (flick.height - implicitHeight) / 2)
            spacing: 24

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Register your AMP ID to trade securities")
                color: "white"
                font.pixelSize: 24
                font.weight: Font.Medium
            }
            AmpIdPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 36
                ampId: WalletScreens.ampId
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 581
                height: 333
                spacing: 581 - 2 * 285
                AmpServiceRegisterBox {
                    objectName: "stokrBox"
                    service: "STOKR"
                    tokens: Amp.stokrTokens
                    gaidState: Amp.stokrGaid
                    actionEnabled: Amp.stokrGaid === Amp.GaidState.Unregistered
                    onRegisterRequested: PageStatus.open(PageStatus.Status.StokrLogin)
                }
                AmpServiceRegisterBox {
                    objectName: "roziBox"
                    service: "ROZi"
                    tokens: Amp.roziTokens
                    gaidState: Amp.roziGaid
                    actionEnabled: AmpStatus.roziRegisterEnabled
                    onRegisterRequested: Amp.requestRoziLogin()
                }
            }
            DCustomFilledBigButton {
                objectName: "ampContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Amp.stokrGaid === Amp.GaidState.Registered
                width: 460
                height: 49
                text: qsTr("CONTINUE")
                onClicked: page.leave()
            }
            DCustomTextBigButton {
                objectName: "ampNotNow"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Amp.stokrGaid !== Amp.GaidState.Registered
                width: 460
                text: qsTr("NOT NOW")
                onClicked: page.leave()
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("If you skip this step, you can do so at a later date by pressing the AMP ID \"icon\" on desktop")
                color: Theme.secondaryText
                font.pixelSize: 13
            }
        }
    }
    Timer {
        id: failureTimer
        interval: 3000
        onTriggered: page.failure = ""
    }
    Rectangle {
        objectName: "ampFailureBar"
        visible: page.failure !== ""
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, failureText.implicitWidth + 48)
        height: 48
        radius: 8
        color: Theme.panel
        Label {
            id: failureText
            objectName: "ampFailureText"
            anchors.centerIn: parent
            text: page.failure
            color: "white"
            font.pixelSize: 14
        }
    }
}
