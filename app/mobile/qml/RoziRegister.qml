// The ROZi login over the AMP registration page: "REGISTER" asks ROZi for an Auth eID
// request, whose link then opens; once the user confirmed, the submission follows.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaPopup {
    id: popup
    objectName: "roziRegister"
    function systemBack() {}
    onCloseRequested: {
        AmpStatus.invalidate()
        Amp.requestRoziLoading()
        Wallet.goBack()
    }
    Component.onCompleted: Rozi.connectToSocket()
    Connections {
        target: Amp
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.Login)
                Services.openUrl(Rozi.loginLink)
            else if (Amp.roziLogin === Amp.RoziLogin.Logged || Amp.roziLogin === Amp.RoziLogin.GaidAdded)
                PageStatus.open(PageStatus.Status.RoziSubmitAmp)
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 20
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "ROZi"; color: "white"; font.pixelSize: 24; font.weight: Font.Bold }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Register in your AMP ID with ROZi using Auth eID")
            color: "white"
            font.pixelSize: 17
        }
        Rectangle {
            width: parent.width
            height: info.implicitHeight + 32
            radius: 8
            color: Theme.panel
            Column {
                id: info
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 12
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.accent
                    Label { anchors.centerIn: parent; text: "eID"; color: "white"; font.pixelSize: 18; font.weight: Font.Bold }
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("To register AMP ID with ROZi, you will need an Auth eID app")
                    color: "white"
                    font.pixelSize: 14
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Don't have the Auth eID App? ")
                    color: Theme.secondaryText
                    font.pixelSize: 14
                }
                Label {
                    id: getStarted
                    objectName: "roziGetStarted"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Get started here")
                    color: Theme.accent
                    font.pixelSize: 14
                    font.underline: true
                    font.weight: Font.DemiBold
                    signal clicked()
                    onClicked: Services.openUrl(Rozi.autheidSite)
                    Accessible.role: Accessible.Link
                    Accessible.name: getStarted.text
                    Accessible.onPressAction: getStarted.clicked()
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: getStarted.clicked() }
                }
            }
        }
    }
    CustomBigButton {
        objectName: "roziRegisterButton"
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        height: 54
        text: qsTr("REGISTER")
        backgroundColor: Theme.accent
        onClicked: Rozi.login()
    }
    DAmpLoginDialogBottomPanel {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 0
        link: Rozi.roziSite
        linkLabel: Rozi.roziDomain
    }
}
