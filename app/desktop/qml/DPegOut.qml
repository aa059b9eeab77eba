// The peg-out body: the shared sides of the peg form, L-BTC to deliver above the arrows
// that swap the assets, and on a lighter panel the BTC to receive with the Bitcoin
// address and the fee suggestions; the amounts scroll when the card is short while the
// submit button stays at the bottom.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: body
    objectName: "dPegOut"

    // The amount takes the focus only on the page's first peg-out build: a later one
    // (the switch back from peg-in) leaves it where the user put it, so that typing
    // meant for the address never lands in the amount.
    property bool focusOnStart: true

    readonly property real contentHeight: 516
    // Around the submit button; less in a short body, where the amounts need the room.
    readonly property real buttonGap: height < 480 ? 4 : 8

    Component.onCompleted: {
        Pegs.setActivePage(Pegs.ActivePage.PegOut)
        if (focusOnStart)
            deliver.amountRow.field.forceActiveFocus()
    }

    // Behind the receive side, down to the bottom of the body.
    Rectangle {
        objectName: "pegOutReceivePanel"
        y: Math.max(0, scroller.y + receiveBox.y - scroller.contentY)
        width: body.width
        height: Math.max(0, body.height - y)
        radius: 8
        color: Qt.lighter(Theme.panel, 1.25)
    }

    DScrollWhenShort {
        id: scroller
        objectName: "pegOutScroll"
        width: body.width
        height: Math.max(0, body.height - submit.height - 2 * body.buttonGap)
        contentHeight: Math.max(body.contentHeight, column.implicitHeight)

        Column {
            id: column
            width: scroller.width
            spacing: 0
            Item {
                id: deliverBox
                objectName: "pegOutDeliverBox"
                width: column.width
                height: 109
                SwapDeliverAmount {
                    id: deliver
                    objectName: "pegOutDeliver"
                    x: 16
                    y: 5
                    width: deliverBox.width - 32
                }
            }
            SwapMiddleIcon {
                x: 16
                width: column.width - 32
                size: 48
                onToggle: Pegs.toggleAssets()
            }
            Item {
                id: receiveBox
                width: column.width
                height: receive.height + 12
                SwapReceiveAmount {
                    id: receive
                    objectName: "pegOutReceive"
                    x: 16
                    y: 6
                    width: receiveBox.width - 32
                }
            }
        }
    }

    SwapBottomButton {
        id: submit
        objectName: "pegOutSubmit"
        x: 16
        y: body.height - height - body.buttonGap
        width: body.width - 32
    }
}
