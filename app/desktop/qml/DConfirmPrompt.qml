// A yes/no question of the program (the delete-wallet confirmation among them), or an
// error notice with one button: a small dialog over everything.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "confirmPrompt"
    property int promptId: 0
    property string text
    property string acceptText: qsTr("YES")
    property string rejectText: qsTr("NO")
    property bool notice: false
    maximumWidth: 400
    onCloseRequested: Prompts.answer(page.promptId, false)

    Label {
        objectName: "promptText"
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: page.text
        color: "white"
        font.pixelSize: 16
        bottomPadding: 24
        topPadding: 8
    }

    actions: page.notice ? [acceptButton] : [acceptButton, rejectButton]
    DCustomFilledBigButton {
        id: acceptButton
        objectName: "promptAccept"
        width: 150
        height: 35
        text: page.notice ? qsTr("OK") : page.acceptText
        onClicked: Prompts.answer(page.promptId, true)
    }
    DCustomFilledBigButton {
        id: rejectButton
        objectName: "promptReject"
        visible: !page.notice
        width: 150
        height: 35
        text: page.rejectText
        onClicked: Prompts.answer(page.promptId, false)
    }
}
