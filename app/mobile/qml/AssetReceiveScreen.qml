// The receive address of the chosen account: asked anew on every visit, shown as a QR
// code and in groups (or whole), with copy and share.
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

    // Asked on every visit and whenever the chosen account changes.
    property int askedAccount: -1
    function ask() {
        if (Payments.receiveAccount !== askedAccount) {
            askedAccount = Payments.receiveAccount
            Wallet.requestReceiveAddress(askedAccount)
        }
    }
    Component.onCompleted: ask()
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
            Item {
                visible: page.address !== ""
                width: parent.width
                height: Math.max(groups.implicitHeight, plain.implicitHeight)
                WrappedAddressReceive {
                    id: groups
                    objectName: "addressGroups"
                    visible: page.wrapped
                    width: parent.width
                    groups: Payments.receiveAddressGroups
                }
                Label {
                    id: plain
                    objectName: "addressText"
                    visible: !page.wrapped
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    text: page.address
                    color: "white"
                    font.pixelSize: 15
                }
            }
            Row {
                visible: page.address !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                CustomBigButton {
                    objectName: "wrapToggle"
                    width: 110
                    height: 44
                    backgroundColor: "transparent"
                    borderColor: Theme.accent
                    borderWidth: 1
                    foregroundColor: Theme.accent
                    text: page.wrapped ? qsTr("Unwrap") : qsTr("Wrap")
                    onClicked: page.wrapped = !page.wrapped
                }
                CustomBigButton {
                    objectName: "copyAddress"
                    width: 110
                    height: 44
                    text: qsTr("Copy")
                    onClicked: Services.copyToClipboard(page.address, true)
                }
                CustomBigButton {
                    objectName: "shareAddress"
                    width: 110
                    height: 44
                    text: qsTr("Share")
                    onClicked: Services.shareAddress(page.address)
                }
            }
        }
    }
}
