// The memo of the shown entry: every change is sent and stored at once (the library's
// answer is not awaited); the keyboard's done key saves and goes back to the details.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "txMemo"
    withBackground: true
    readonly property string itemId: Transactions.currentTxPopupItem
    // The stored memo only when the page is built; later changes do not replace typing.
    readonly property txDetails initial: Transactions.details(itemId)

    CustomAppBar {
        id: bar
        width: parent.width
        onBackRequested: Wallet.goBack()
    }

    Column {
        visible: page.initial.valid
        x: 16
        y: bar.height + 16
        width: parent.width - 32
        spacing: 12
        Item {
            width: parent.width
            height: 24
            Label {
                anchors.left: parent.left
                text: qsTr("My notes")
                color: "white"
                font.pixelSize: 15
            }
            Label {
                anchors.right: parent.right
                text: qsTr("Only visible to you")
                color: Theme.secondaryText
                font.pixelSize: 14
            }
        }
        CorvantaTextField {
            id: field
            objectName: "memoField"
            width: parent.width
            hintText: ""
            color: "#002241"
            font.pixelSize: 17
            Component.onCompleted: {
                text = page.initial.memo
                forceActiveFocus()
            }
            onTextEdited: Wallet.setMemo(page.itemId, text)
            onAccepted: {
                Wallet.setMemo(page.itemId, text)
                Wallet.goBack()
            }
        }
    }
}
