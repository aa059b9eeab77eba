// The account to receive into: regular or AMP; tapping the chosen card again, or
// GENERATE, shows the address.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "generateAddress"
    withBackground: true
    // Every visit starts on the regular account without an address.
    Component.onCompleted: Payments.resetReceive()

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Generate address")
        onBackRequested: Wallet.goBack()
    }

    Column {
        x: 16
        y: bar.height + 8
        width: parent.width - 32
        spacing: 8
        Label {
            anchors.left: parent.left
            text: qsTr("Select address type")
            color: "white"
            font.pixelSize: 16
        }
        Repeater {
            model: [
                { account: Assets.Account.Reg, icon: "regular_wallet", title: qsTr("Regular wallet"),
                  subtitle: qsTr("Single-signature wallet"),
                  description: qsTr("Your default wallet which contains asset are secured by a single key under your control.") },
                { account: Assets.Account.Amp, icon: "amp_wallet", title: qsTr("AMP Securities wallet"),
                  subtitle: qsTr("2-of-2 multi-signature wallet"),
                  description: qsTr("Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.") }
            ]
            Rectangle {
                id: card
                required property var modelData
                required property int index
                readonly property bool selected: Payments.receiveAccount === modelData.account
                readonly property color content: selected ? "white" : "#78AECC"
                objectName: "accountOption" + index
                width: parent.width
                height: cardColumn.implicitHeight + 32
                radius: 8
                color: selected ? "#1B8BC8" : "transparent"
                border.color: "#1B8BC8"
                Column {
                    id: cardColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    Row {
                        anchors.left: parent.left
                        spacing: 12
                        Image {
                            width: 44
                            height: 44
                            sourceSize.width: 44
                            sourceSize.height: 44
                            source: "qrc:/assets/" + card.modelData.icon + ".svg"
                        }
                        Column {
                            Label {
                                anchors.left: parent.left
                                width: 251
                                wrapMode: Text.WordWrap
                                text: card.modelData.title
                                color: card.content
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                            }
                            Label {
                                width: 251
                                wrapMode: Text.WordWrap
                                text: card.modelData.subtitle
                                color: card.content
                                font.pixelSize: 16
                            }
                        }
                    }
                    Label {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: card.modelData.description
                        color: card.content
                        font.pixelSize: 14
                    }
                }
                signal clicked()
                onClicked: {
                    if (card.selected)
                        PageStatus.open(PageStatus.Status.WalletAddressDetail)
                    else
                        Payments.receiveAccount = card.modelData.account
                }
                Accessible.role: Accessible.Button
                Accessible.name: card.modelData.title
                Accessible.checkable: true
                Accessible.checked: card.selected
                Accessible.onPressAction: card.clicked()
                TapHandler { onTapped: card.clicked() }
            }
        }
    }

    CustomBigButton {
        objectName: "generateButton"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: qsTr("GENERATE")
        onClicked: PageStatus.open(PageStatus.Status.WalletAddressDetail)
    }
}
