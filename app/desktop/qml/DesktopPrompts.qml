// Shows the program's open questions, one dialog per open prompt, newest on top, over
// every route: the PIN dialog, confirmations (the wallet deletion's among them),
// notices and the Jade's working dialog. Its presence tells the state that questions can be answered.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State

Item {
    id: host
    anchors.fill: parent
    Component.onCompleted: Prompts.hostReady = true
    Component.onDestruction: Prompts.hostReady = false

    Repeater {
        model: Prompts.open
        FocusScope {
            id: prompt
            required property int promptId
            required property int kind
            required property string title
            required property string text
            required property string acceptText
            required property string rejectText
            required property bool showBackButton
            required property int iconType
            width: host.width
            height: host.height
            focus: true

            // Every question is modal: a click or a wheel beside its dialog reaches nothing
            // under it, and does not answer it either.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onWheel: (wheel) => { wheel.accepted = true }
            }
            Loader {
                anchors.fill: parent
                focus: true
                source: prompt.kind === Prompts.Kind.PinBlockade ? "DPinProtection.qml"
                    : prompt.kind === Prompts.Kind.JadeInfo ? "DJadeInfoDialog.qml" : "DConfirmPrompt.qml"
                onLoaded: {
                    item.promptId = prompt.promptId
                    if (prompt.kind === Prompts.Kind.JadeInfo)
                        return
                    if (prompt.kind === Prompts.Kind.PinBlockade) {
                        item.dialogTitle = prompt.title
                        item.showBackButton = prompt.showBackButton
                        item.iconType = prompt.iconType
                        return
                    }
                    const deletion = prompt.kind === Prompts.Kind.DeleteWallet
                    item.title = prompt.title !== "" ? prompt.title : deletion ? qsTr("Delete wallet") : ""
                    item.text = prompt.text !== "" ? prompt.text : deletion ? qsTr("Are you sure to delete wallet?") : ""
                    if (prompt.acceptText !== "")
                        item.acceptText = prompt.acceptText
                    if (prompt.rejectText !== "")
                        item.rejectText = prompt.rejectText
                    item.notice = prompt.kind === Prompts.Kind.Error || prompt.kind === Prompts.Kind.JadeUnlockError
                }
            }
        }
    }
}
