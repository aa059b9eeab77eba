// "/roziSubmitAmp": asks before the AMP ID goes to the ROZi account. "YES" submits (the
// user signs once more in the Auth eID app); the answer leads to the finish dialog, a
// refusal back to the registration page with its notice.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "roziSubmitAmp"
    property bool requestSent: Amp.roziLogin === Amp.RoziLogin.GaidWaiting
    title: "ROZi"
    maximumWidth: 628
    maximumHeight: 484
    // The title row of a logo's height, so that the 400-high body fits the frame
    // without scrolling.
    titleRowHeight: 40
    background: Component { DAmpBackgroundPage {} }
    onCloseRequested: PageStatus.open(PageStatus.Status.AmpRegister)
    onEscapePressed: closeRequested()

    Connections {
        target: Amp
        function onRoziLoginChanged() {
            if (Amp.roziLogin === Amp.RoziLogin.GaidWaiting)
                page.requestSent = true
            else if (Amp.roziLogin === Amp.RoziLogin.GaidAdded)
                PageStatus.open(PageStatus.Status.RoziSubmitFinish)
            else if (Amp.roziLogin === Amp.RoziLogin.GaidError)
                Rozi.errorAndGoBack(qsTr("Adding AMP ID failed or cancelled by the user"))
        }
    }

    Item {
        width: 628
        height: 400
        Column {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Do you want to submit new AMP ID for the current wallet?")
                color: "white"
                font.pixelSize: 16
            }
            AmpIdPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 355
                height: 36
                ampId: WalletScreens.ampId
                idColor: Theme.accent
                // The id is about to be added: a round plus in place of the copy button.
                trailing: Component {
                    Rectangle {
                        objectName: "ampIdAddMark"
                        width: 24
                        height: 24
                        radius: 12
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.accent
                        Label {
                            anchors.centerIn: parent
                            text: "+"
                            color: Theme.accent
                            font.pixelSize: 18
                            font.bold: true
                        }
                    }
                }
            }
            Label {
                objectName: "roziRequestSent"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 500
                visible: page.requestSent
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.")
                color: Theme.secondaryText
                font.pixelSize: 14
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                DCustomTextBigButton {
                    objectName: "roziCancel"
                    width: 245
                    text: qsTr("CANCEL")
                    onClicked: PageStatus.open(PageStatus.Status.AmpRegister)
                }
                DCustomFilledBigButton {
                    id: yes
                    objectName: "roziYes"
                    width: 245
                    height: 49
                    enabled: !page.requestSent
                    text: qsTr("YES")
                    onClicked: Rozi.addGaid()
                    BusyIndicator {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        running: page.requestSent
                        visible: running
                    }
                }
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
