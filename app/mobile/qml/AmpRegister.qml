// The phone's AMP registration page: the wallet's AMP ID and the STOKR and ROZi boxes.
// It checks the AMP ID each time it comes back on top, ends a ROZi conversation left
// behind, and shows a ROZi failure once, for 3 seconds.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "ampRegister"
    withBackground: true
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
    function systemBack() {}  // the page has no way back

    Component.onCompleted: arrive()
    onShownChanged: if (shown) arrive()
    Connections {
        target: Amp
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.LoginDialog)
                PageStatus.open(PageStatus.Status.RoziRegister)
        }
        function onRoziRegisterFailedChanged() { page.takeFailure() }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: 16
            y: 24
            width: flick.width - 32
            spacing: 20
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Register your AMP ID to trade securities")
                color: "white"
                font.pixelSize: 24
                font.weight: Font.Medium
            }
            AmpIdPanel {
                width: parent.width
                height: 48
                ampId: WalletScreens.ampId
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Math.max(8, column.width - 2 * 170)
                AmpServiceRegisterBox {
                    objectName: "stokrBox"
                    width: 170
                    height: 340
                    phone: true
                    service: "STOKR"
                    tokens: Amp.stokrTokens
                    gaidState: Amp.stokrGaid
                    actionEnabled: Amp.stokrGaid === Amp.GaidState.Unregistered
                    onRegisterRequested: PageStatus.open(PageStatus.Status.StokrLogin)
                }
                AmpServiceRegisterBox {
                    objectName: "roziBox"
                    width: 170
                    height: 340
                    phone: true
                    service: "ROZi"
                    tokens: Amp.roziTokens
                    gaidState: Amp.roziGaid
                    actionEnabled: AmpStatus.roziRegisterEnabled
                    onRegisterRequested: Amp.requestRoziLogin()
                }
            }
            CustomBigButton {
                objectName: "ampNotNow"
                width: parent.width
                height: 54
                text: qsTr("NOT NOW")
                backgroundColor: Theme.accent
                onClicked: {
                    const onboarding = Configuration.showAmpOnboarding
                    Configuration.setShowAmpOnboarding(false)
                    PageStatus.open(onboarding ? PageStatus.Status.Registered : PageStatus.Status.SettingsPage)
                }
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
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
        width: parent.width
        height: 56
        color: Theme.panel
        Label {
            objectName: "ampFailureText"
            anchors.centerIn: parent
            width: parent.width - 32
            wrapMode: Text.WordWrap
            text: page.failure
            color: "white"
            font.pixelSize: 15
        }
    }
}
