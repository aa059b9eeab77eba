// The phone's peg form: the deliver side above a panel that starts 137 below the top,
// the arrows with the conversion rate, the receive side and the submit button on the
// panel; the column scrolls on a short screen.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: content
    objectName: "pegContent"
    readonly property alias deliver: deliver
    readonly property alias receive: receive
    signal chooserRequested(bool deliverSide)
    signal scanRequested()

    Rectangle {
        objectName: "peg_panel_background"
        y: 137
        width: content.width
        height: Math.max(0, content.height - y)
        radius: 8
        color: Theme.panel
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Item {
            id: column
            width: scroller.width
            height: scroller.contentHeight
            implicitHeight: 5 + 109 + 48 + 6 + receive.height + 16 + 54 + 24
            Item {
                id: deliverBox
                y: 5
                width: column.width
                height: 109
                SwapDeliverAmount {
                    id: deliver
                    x: 16
                    width: deliverBox.width - 32
                    onChooserRequested: content.chooserRequested(true)
                }
            }
            SwapMiddleIcon {
                id: middle
                x: 16
                y: deliverBox.y + deliverBox.height
                width: column.width - 32
                size: 48
                onToggle: Pegs.toggleAssets()
            }
            SwapReceiveAmount {
                id: receive
                x: 16
                y: middle.y + middle.height + 6
                width: column.width - 32
                onChooserRequested: content.chooserRequested(false)
                onScanRequested: content.scanRequested()
            }
            SwapBottomButton {
                x: 16
                y: column.height - height - 24
                width: column.width - 32
            }
        }
    }
}
