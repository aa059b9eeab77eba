// The login step of an AMP registration service over the darkened AMP page:
// "/stokrLogin" explains STOKR's own sign-up, "/roziRegister" starts the ROZi login and
// shows the Auth eID QR code. Closing resets both registration states and goes back
// to the registration page, which checks them again.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    property string routeName
    readonly property bool rozi: routeName === "/roziRegister"
    objectName: rozi ? "roziLogin" : "stokrLogin"
    title: rozi ? "ROZi" : "STOKR"
    maximumWidth: 628
    maximumHeight: 484
    // The title row of a logo's height, so that the 400-high body fits the frame
    // without scrolling.
    titleRowHeight: 40
    background: Component { DAmpBackgroundPage {} }
    onCloseRequested: {
        AmpStatus.invalidate()
        Wallet.goBack()
    }
    onEscapePressed: closeRequested()

    // The route's name may arrive after creation.
    property bool started: false
    function begin() {
        if (!rozi || started)
            return
        started = true
        Rozi.connectToSocket()
        Rozi.login()
    }
    Component.onCompleted: begin()
    onRoziChanged: begin()
    Connections {
        target: Amp
        enabled: page.rozi
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.Logged)
                PageStatus.open(PageStatus.Status.RoziSubmitAmp)
            else if (Amp.roziLogin === Amp.RoziLogin.GaidAdded)
                PageStatus.open(PageStatus.Status.RoziSubmitFinish)
        }
    }

    Loader {
        width: 628
        height: 400
        sourceComponent: page.rozi ? roziBody : stokrBody
    }

    Component {
        id: roziBody
        Item {
            Column {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Scan QR code in Auth eID App to login")
                    color: "white"
                    font.pixelSize: 16
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150
                    height: 150
                    Rectangle {
                        objectName: "roziQr"
                        anchors.fill: parent
                        visible: Amp.roziLogin === Amp.RoziLogin.Login
                        radius: 8
                        color: "white"
                        QrCode {
                            anchors.fill: parent
                            anchors.margins: 12
                            text: Rozi.loginLink
                        }
                    }
                    BusyIndicator {
                        objectName: "roziWaiting"
                        anchors.centerIn: parent
                        running: Amp.roziLogin === Amp.RoziLogin.LoginDialog
                        visible: running
                    }
                }
                Rectangle {
                    width: 540
                    height: 114
                    radius: 8
                    color: Theme.panel
                    Row {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 16
                        Rectangle {
                            width: 64
                            height: 64
                            radius: 32
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.accent
                            Label { anchors.centerIn: parent; text: "eID"; color: "white"; font.pixelSize: 18; font.weight: Font.Bold }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("1. Open the Auth eID App on your mobile phone.\n2. Tap the QR symbol on the Auth eID App.\n3. Point the camera at the QR code in this field.")
                            color: "white"
                            font.pixelSize: 14
                            lineHeight: 1.3
                        }
                    }
                }
            }
            DAmpLoginDialogBottomPanel {
                anchors.bottom: parent.bottom
                width: parent.width
                leadText: qsTr("Don't have the Auth eID App? ")
                leadLinkText: qsTr("Get started here")
                leadLink: Rozi.autheidSite
                link: Rozi.roziSite
                linkLabel: Rozi.roziDomain
            }
        }
    }

    Component {
        id: stokrBody
        Item {
            Column {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 84
                anchors.rightMargin: 84
                spacing: 14
                StokrLoginPanels {
                    width: parent.width
                    ampId: WalletScreens.ampId
                }
                DCustomFilledBigButton {
                    objectName: "stokrOpenInBrowser"
                    width: parent.width
                    height: 49
                    text: qsTr("OPEN IN BROWSER")
                    onClicked: Services.openUrl(AmpStatus.stokrSignUp)
                }
            }
            DAmpLoginDialogBottomPanel {
                anchors.bottom: parent.bottom
                width: parent.width
                link: "https://" + AmpStatus.stokrDomain
                linkLabel: AmpStatus.stokrDomain
            }
        }
    }
}
