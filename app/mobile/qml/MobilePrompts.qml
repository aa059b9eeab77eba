// Shows the program's open questions over every page, newest on top: the PIN dialog
// for the PIN, the confirmation or notice dialog for the others. Its presence tells the
// state that questions can be answered.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State

Item {
    id: host
    objectName: "mobilePrompts"
    anchors.fill: parent
    Component.onCompleted: Prompts.hostReady = true
    Component.onDestruction: Prompts.hostReady = false

    /// The system back while a question is open: the top one is answered false.
    function back() {
        for (let i = host.children.length - 1; i >= 0; --i) {
            const prompt = host.children[i]
            if (prompt.promptId !== undefined && prompt.item) {
                // A dialog with a back rule of its own (the Jade's) keeps it.
                if (prompt.item.systemBack)
                    prompt.item.systemBack()
                else
                    Prompts.answer(prompt.promptId, false)
                return true
            }
        }
        return false
    }

    Repeater {
        model: Prompts.open
        Loader {
            id: prompt
            required property int promptId
            required property int kind
            required property string title
            required property string text
            required property string acceptText
            required property string rejectText
            required property int iconType
            width: host.width
            height: host.height
            focus: true
            // A question takes every tap beside it; a tap there closes nothing.
            Rectangle {
                z: -1
                anchors.fill: parent
                color: prompt.kind === Prompts.Kind.JadeInfo ? "#8A000000" : "#99000000"
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onWheel: (wheel) => wheel.accepted = true
                }
            }
            required property string ref
            source: kind === Prompts.Kind.PinBlockade ? "PinProtection.qml"
                : kind === Prompts.Kind.SessionRequest ? "TolvaneDialog.qml"
                : kind === Prompts.Kind.JadeInfo ? "JadeInfoDialog.qml"
                : Qt.resolvedUrl("../../Desktop/qml/DConfirmPrompt.qml")
            onLoaded: {
                item.promptId = prompt.promptId
                if (prompt.kind === Prompts.Kind.SessionRequest) {
                    item.reqId = prompt.ref
                    item.origin = prompt.text
                    return
                }
                if (prompt.kind === Prompts.Kind.JadeInfo)
                    return
                if (prompt.kind === Prompts.Kind.PinBlockade) {
                    item.dialogTitle = prompt.title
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
