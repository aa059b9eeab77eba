// The receive address of the chosen account: asked anew on every visit, shown as a QR
// code and in groups (or whole), with copy, share and, for a Jade wallet, the check of
// the address on the device ("Verified" only when the device confirmed it).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "assetReceive"
    withBackground: true
    readonly property string address: Payments.receiveAddress
    property bool wrapped: true
    property bool copied: false
    readonly property bool jade: WalletScreens.isJadeWallet()
    Timer { id: copiedTimer; interval: 1500; onTriggered: page.copied = false }

    // Asked on every visit and whenever the chosen account changes.
    property int askedAccount: -1
    function ask() {
        if (Payments.receiveAccount !== askedAccount) {
            askedAccount = Payments.receiveAccount
            Wallet.requestReceiveAddress(askedAccount)
        }
    }
    Component.onCompleted: {
        // Each visit starts with nothing verified.
        WalletScreens.resetVerify()
        ask()
    }
    Connections {
        target: Payments
        function onReceiveAddressChanged() { page.ask() }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Generate address")
        onBackRequested: Wallet.goBack()
        trailing: Component {
            CustomBackButton {
                objectName: "receiveClose"
                icon: "close"
                onClicked: PageStatus.open(PageStatus.Status.Registered)
            }
        }
    }

    Flickable {
        y: bar.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            x: 16
            width: parent.width - 32
            spacing: 16
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Payments.receiveAccount === Assets.Account.Amp
                      ? qsTr("Address for AMP Securities wallet successfully generated")
                      : qsTr("Address for regular wallet successfully generated")
                color: "white"
                font.pixelSize: 14
            }
            BusyIndicator {
                visible: page.address === ""
                running: visible
                anchors.horizontalCenter: parent.horizontalCenter
                height: 100
            }
            Rectangle {
                visible: page.address !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: 263
                height: 263
                radius: 16
                color: "white"
                QrCode {
                    objectName: "receiveQr"
                    anchors.centerIn: parent
                    width: 223
                    height: 223
                    margin: 4
                    text: page.address
                }
            }
            Label {
                anchors.left: parent.left
                visible: page.address !== ""
                text: qsTr("Receiving address")
                color: "#00B4E9"
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            Item {
                visible: page.address !== ""
                width: parent.width
                height: Math.max(groups.implicitHeight, plain.implicitHeight, 32)
                WrappedAddressReceive {
                    id: groups
                    anchors.left: parent.left
                    objectName: "addressGroups"
                    visible: page.wrapped
                    width: parent.width - 38
                    groups: Payments.receiveAddressGroups
                }
                TextEdit {
                    id: plain
                    anchors.left: parent.left
                    objectName: "addressText"
                    visible: !page.wrapped
                    width: parent.width - 38
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: page.address
                    color: "white"
                    font.pixelSize: 16
                }
                // Groups or the whole address.
                DHoverButton {
                    objectName: "wrapToggle"
                    anchors.right: parent.right
                    width: 32
                    height: 32
                    Accessible.name: qsTr("Address format")
                    onClicked: page.wrapped = !page.wrapped
                    KitIcon {
                        anchors.centerIn: parent
                        name: "short_lines"
                        size: 22
                        color: page.wrapped ? "#709EB9" : "white"
                    }
                }
            }
            // What the Jade said of the address.
            Item {
                objectName: "verifyState"
                visible: page.address !== "" && WalletScreens.verifyState !== "idle"
                width: parent.width
                height: 48
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: WalletScreens.verifyState === "verifying"
                    running: visible
                    width: 32
                    height: 32
                    palette.dark: "white"
                }
                Rectangle {
                    visible: WalletScreens.verifyState === "success" || WalletScreens.verifyState === "error"
                    anchors.centerIn: parent
                    width: Math.min(parent.width, verifyText.implicitWidth + 24)
                    height: verifyText.implicitHeight + 16
                    radius: 8
                    // The error colour would not read on the accent: a refusal gets a dark
                    // badge with the accent edge.
                    color: WalletScreens.verifyState === "success" ? Theme.accent : Theme.deepBackground
                    border.color: Theme.accent
                    border.width: 1
                    Label {
                        id: verifyText
                        objectName: "verifyText"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.parent.width - 24)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: WalletScreens.verifyState === "success" ? qsTr("Verified") : WalletScreens.verifyError
                        color: WalletScreens.verifyState === "success" ? "white" : Theme.error
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                }
            }
            Row {
                visible: page.address !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 32
                RoundedButtonWithLabel {
                    objectName: "copyAddress"
                    label: qsTr("Copy")
                    fillColor: "white"
                    buttonWidth: 56
                    buttonHeight: 56
                    iconSize: 22
                    iconSource: "image://kiticon/copy2/0F3A57"
                    onClicked: {
                        Services.copyToClipboard(page.address, false)
                        page.copied = true
                        copiedTimer.restart()
                    }
                }
                RoundedButtonWithLabel {
                    objectName: "shareAddress"
                    label: qsTr("Share")
                    fillColor: "white"
                    buttonWidth: 56
                    buttonHeight: 56
                    iconSize: 22
                    iconSource: "image://kiticon/share2/0F3A57"
                    onClicked: Services.shareAddress(page.address)
                }
                RoundedButtonWithLabel {
                    objectName: "verifyAddress"
                    visible: page.jade
                    label: qsTr("Verify")
                    fillColor: "white"
                    buttonWidth: 56
                    buttonHeight: 56
                    iconSize: 22
                    iconSource: "image://kiticon/verify_page/0F3A57"
                    onClicked: WalletScreens.verifyAddress(page.address)
                }
            }
            // Shown for 1.5 s after each copy.
            Rectangle {
                objectName: "copiedBanner"
                width: parent.width
                height: 39
                radius: 8
                color: Theme.deepBackground
                opacity: page.copied ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
                Label {
                    objectName: "copiedBannerText"
                    anchors.centerIn: parent
                    text: Payments.receiveAccount === Assets.Account.Amp ? qsTr("AMP address copied") : qsTr("Liquid address copied")
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }
        }
    }
}
