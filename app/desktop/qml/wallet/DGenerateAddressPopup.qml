// Which account receives: the regular wallet or the AMP securities wallet. GENERATE
// (or a press on the selected card) opens the receive dialog.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DGenerateAddressPopup"
    signal closed(var result)
    panelWidth: 580
    panelHeight: 505
    onCloseRequested: closed(undefined)
    // After the first build, before the user can act: regular account, no address.
    Timer { running: true; interval: 0; onTriggered: Payments.resetReceive() }

    function generate() {
        popup.closed(undefined)
        DesktopDialog.showRecvAddress()
    }

    component OptionCard: DButton {
        id: card
        property bool selected: false
        property string iconName
        property string title
        property string subtitle
        property string description
        width: 247
        height: 280
        style: selected ? Theme.buttonFilledStyle : Theme.buttonWithoutBorderStyle
        readonly property color ink: selected ? "white" : "#86A2BE"
        Column {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 10
            KitIcon { name: card.iconName; size: 40; color: card.ink }
            Label { text: card.title; color: card.ink; font.pixelSize: 17; font.weight: Font.Medium; width: parent.width; wrapMode: Text.Wrap }
            Label { text: card.subtitle; color: card.ink; font.pixelSize: 13; width: parent.width; wrapMode: Text.Wrap }
            Label { text: card.description; color: card.ink; font.pixelSize: 12; width: parent.width; wrapMode: Text.Wrap }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 30
        width: 500
        spacing: 16
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Generate address"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
        Label { anchors.left: parent.left; text: qsTr("Select address type"); color: "#86A2BE"; font.pixelSize: 15 }
        Row {
            spacing: 6
            OptionCard {
                objectName: "regularCard"
                selected: Payments.receiveAccount === Assets.Account.Reg
                iconName: "regular_wallet"
                title: qsTr("Regular wallet")
                subtitle: qsTr("Single-signature wallet")
                description: qsTr("Your default wallet which contains asset are secured by a single key under your control.")
                onClicked: selected ? popup.generate() : (Payments.receiveAccount = Assets.Account.Reg)
            }
            OptionCard {
                objectName: "ampCard"
                selected: Payments.receiveAccount === Assets.Account.Amp
                iconName: "amp_wallet"
                title: qsTr("AMP Securities wallet")
                subtitle: qsTr("2-of-2 multi-signature wallet")
                description: qsTr("Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.")
                onClicked: selected ? popup.generate() : (Payments.receiveAccount = Assets.Account.Amp)
            }
        }
        DCustomButton {
            objectName: "generateButton"
            width: parent.width
            height: 49
            filled: true
            text: qsTr("GENERATE")
            onClicked: popup.generate()
        }
    }
}
