// The receive address of the chosen account: asked anew on each opening and on each
// change of account; shown as a QR code of the plain address, in groups or as one
// selectable text, with Copy and (for a Jade wallet) Verify.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DReceiveAddressDialog"
    signal closed(var result)
    panelWidth: 580
    onCloseRequested: closed(undefined)
    property bool grouped: true
    property bool copied: false
    readonly property string address: Payments.receiveAddress
    readonly property bool jade: WalletScreens.isJadeWallet()

    // The account last asked for: a change of the selected account asks again.
    property int askedAccount: -1
    function ask() {
        if (Payments.receiveAccount !== askedAccount) {
            askedAccount = Payments.receiveAccount
            Wallet.requestReceiveAddress(askedAccount)
        }
    }
    Component.onCompleted: {
        WalletScreens.resetVerify()
        ask()
        copiedTimer.start()
    }
    Connections {
        target: Payments
        function onReceiveAddressChanged() { popup.ask() }
    }
    Timer { id: copiedTimer; interval: 1500; onTriggered: popup.copied = false }

    Column {
        width: parent.width
        topPadding: 30
        bottomPadding: 30
        spacing: 14
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Generate address"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
        Item {
            visible: popup.address === ""
            width: parent.width
            height: 100
            ProgressCircle { objectName: "receiveAddressLoading"; anchors.centerIn: parent; width: 32; height: 32; color: "white" }
        }
        Column {
            objectName: "DQrRecvAddress"
            visible: popup.address !== ""
            x: 40
            width: parent.width - 80
            spacing: 14
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Payments.receiveAccount === Assets.Account.Amp
                      ? qsTr("Address for AMP Securities wallet successfully generated")
                      : qsTr("Address for regular wallet successfully generated")
                color: Theme.accent
                font.pixelSize: 15
            }
            QrCode {
                objectName: "receiveQr"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 223
                height: 223
                margin: 10
                text: popup.address
            }
            Label { anchors.left: parent.left; text: qsTr("Receiving address"); color: "#86A2BE"; font.pixelSize: 14 }
            Item {
                width: parent.width
                height: Math.max(wrapped.implicitHeight, plain.implicitHeight, 32)
                WrappedAddressReceive {
                    id: wrapped
                    anchors.left: parent.left
                    objectName: "addressGroups"
                    visible: popup.grouped
                    width: parent.width - 44
                    groups: Payments.receiveAddressGroups
                }
                TextEdit {
                    id: plain
                    anchors.left: parent.left
                    objectName: "addressText"
                    visible: !popup.grouped
                    width: parent.width - 44
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: popup.address
                    color: "white"
                    font.pixelSize: 15
                }
                DIconButton {
                    objectName: "groupToggle"
                    anchors.right: parent.right
                    icon: "short_lines"
                    iconColor: popup.grouped ? "#86A2BE" : "white"
                    Accessible.name: qsTr("Address format")
                    onClicked: popup.grouped = !popup.grouped
                }
            }
            Item {
                visible: WalletScreens.verifyState !== "idle"
                width: parent.width
                height: 36
                ProgressCircle { objectName: "verifyingAddress"; anchors.centerIn: parent; visible: WalletScreens.verifyState === "verifying"; width: 28; height: 28 }
                Rectangle {
                    visible: WalletScreens.verifyState === "success" || WalletScreens.verifyState === "error"
                    anchors.centerIn: parent
                    width: verifyLabel.implicitWidth + 24
                    height: 32
                    radius: 6
                    color: "transparent"
                    border.color: Theme.accent
                    Label {
                        id: verifyLabel
                        anchors.centerIn: parent
                        text: WalletScreens.verifyState === "success" ? "Verified" : WalletScreens.verifyError
                        color: WalletScreens.verifyState === "success" ? "white" : Theme.error
                        font.pixelSize: 14
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 32
                CustomIconButton {
                    objectName: "copyAddress"
                    label: qsTr("Copy")
                    iconName: "copy2"
                    onClicked: {
                        Services.copyToClipboard(popup.address, false)
                        popup.copied = true
                        copiedTimer.restart()
                    }
                }
                CustomIconButton {
                    objectName: "verifyAddress"
                    visible: popup.jade
                    label: qsTr("Verify")
                    iconName: "verify_page"
                    onClicked: WalletScreens.verifyAddress(popup.address)
                }
            }
            Rectangle {
                objectName: "copiedBanner"
                width: parent.width
                height: 36
                radius: 6
                color: Theme.buy
                opacity: popup.copied ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
                Label {
                    anchors.centerIn: parent
                    text: Payments.receiveAccount === Assets.Account.Amp ? qsTr("AMP address copied") : qsTr("Liquid address copied")
                    color: "white"
                    font.pixelSize: 14
                }
            }
        }
    }
}
