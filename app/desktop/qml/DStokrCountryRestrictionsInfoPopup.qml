// "/stokrRestrictionsInfo": the asset of the market just opened may go only to residents
// of some countries; the blocked ones can be searched. Shown until "DON'T SHOW AGAIN".
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    objectName: "stokrRestrictionsInfo"
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.goBack()

    Column {
        width: 580
        topPadding: 8
        leftPadding: 40
        rightPadding: 40
        bottomPadding: 24
        spacing: 16
        DStokrCircleIcon { anchors.horizontalCenter: parent.horizontalCenter; ring: Theme.warning; sign: "!" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("This asset has country restrictions")
            color: "white"
            font.pixelSize: 20
        }
        Label {
            anchors.left: parent.left
            text: qsTr("Blocked countries")
            color: Theme.accent
            font.pixelSize: 13
        }
        DStokrCountryBlacklistDropdown {
            width: 500
            height: 44 + 8 + 196
        }
        Row {
            anchors.left: parent.left
            spacing: 10
            DCustomTextBigButton {
                objectName: "stokrDontShowAgain"
                width: 245
                text: qsTr("DON'T SHOW AGAIN")
                onClicked: Stokr.dontShowAgain()
            }
            DCustomFilledBigButton {
                objectName: "stokrRegisterOnStokr"
                width: 245
                height: 49
                text: qsTr("REGISTER ON STOKR")
                onClicked: if (Stokr.registerLink !== "") Services.openUrl(Stokr.registerLink)
            }
        }
    }
}
