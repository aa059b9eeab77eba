// "/roziSubmitFinish": the AMP ID is on the ROZi account.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    objectName: "roziSubmitFinish"
    title: "ROZi"
    maximumWidth: 628
    maximumHeight: 484
    // The title row of a logo's height, so that the 400-high body fits the frame
    // without scrolling.
    titleRowHeight: 40
    background: Component { DAmpBackgroundPage {} }
    onCloseRequested: PageStatus.open(PageStatus.Status.AmpRegister)
    onEscapePressed: closeRequested()
    onEnterPressed: closeRequested()

    Item {
        width: 628
        height: 400
        Column {
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("AMP ID was successfully submitted")
                color: "white"
                font.pixelSize: 18
            }
            AmpIdPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 355
                height: 36
                ampId: WalletScreens.ampId
                // On the account now: a round success mark in place of the copy button.
                trailing: Component {
                    KitIcon { objectName: "ampIdAddedMark"; name: "check_circle"; size: 24; color: Theme.buy }
                }
            }
            DCustomFilledBigButton {
                objectName: "roziFinish"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                height: 49
                text: qsTr("FINISH")
                onClicked: PageStatus.open(PageStatus.Status.AmpRegister)
            }
        }
        DAmpLoginDialogBottomPanel {
            anchors.bottom: parent.bottom
            width: parent.width
            link: Rozi.roziSite
            linkLabel: Rozi.roziDomain
        }
    }
}
