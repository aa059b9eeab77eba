// The phone's notice that the market just opened trades an asset with country
// restrictions; the blocked countries open in a searchable list of their own.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit

CorvantaPopup {
    id: popup
    objectName: "stokrRestrictionsInfo"
    property bool listOpen: false
    hideClose: listOpen
    function systemBack() { if (listOpen) listOpen = false }
    onCloseRequested: Wallet.goBack()

    Column {
        x: 16
        width: parent.width - 32
        spacing: 16
        StokrExclamationIcon { anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This asset has country restrictions")
            color: "white"
            font.pixelSize: 20
        }
        Item { width: 1; height: 16 }
        Label { anchors.left: parent.left; text: qsTr("Blocked countries"); color: Theme.accent; font.pixelSize: 13 }
        Rectangle {
            objectName: "stokrOpenList"
            width: parent.width
            height: 54
            color: "transparent"
            Label { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Open the list"); color: "white"; font.pixelSize: 17 }
            Label { anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right; text: LayoutMirroring.enabled ? "\u2039" : "\u203A"; color: "white"; font.pixelSize: 24 }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#78909C" }
            MouseArea { anchors.fill: parent; onClicked: popup.listOpen = true }
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 16
        width: parent.width - 32
        spacing: 8
        CustomBigButton {
            objectName: "stokrRegisterOnStokr"
            width: parent.width
            height: 54
            text: qsTr("REGISTER ON STOKR")
            backgroundColor: Theme.accent
            onClicked: if (Stokr.registerLink !== "") Services.openUrl(Stokr.registerLink)
        }
        CustomBigButton {
            objectName: "stokrDontShowAgain"
            width: parent.width
            height: 54
            text: qsTr("DON'T SHOW AGAIN")
            backgroundColor: "transparent"
            onClicked: Stokr.dontShowAgain()
        }
    }

    // The blocked countries, searchable, as a page over the pop-up.
    StokrBlockedCountriesPopup {
        visible: popup.listOpen
        x: -parent.x
        y: -parent.y - 10
        width: popup.width
        height: popup.height
        onClosed: popup.listOpen = false
    }
}
