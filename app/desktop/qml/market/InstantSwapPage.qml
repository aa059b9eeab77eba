// The instant swap page of both layouts: the title, the deliver side, the divider with
// the swap-sides button and the index price, the receive side on a darker panel and the
// swap button at the bottom. The phone gives no `bodyHeight`: the receive panel fills
// the page down to the button. The desktop gives one: the body is a column of exactly
// that height that scrolls when the window is shorter, the button below it. A tap on
// no control takes the focus off the fields. On the phone the owner shows the asset
// picker (`chooserRequested`) and the accept error (`acceptErrorRequested`).
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

Item {
    id: page
    objectName: "instantSwapPage"
    property real bodyHeight: 0
    property color receiveColor: Theme.isDesktop ? Theme.mixTowardBlack(Theme.panel, 0.25) : Theme.deepBackground
    readonly property alias listener: listener
    readonly property alias deliverSide: deliver
    readonly property alias receiveSide: receive
    signal chooserRequested(bool deliverSide)

    InstantSwapListener { id: listener }

    // A tap beside the controls closes the keyboard.
    TapHandler {
        onTapped: if (deliver.field.activeFocus || receive.field.activeFocus) page.forceActiveFocus()
    }

    Flickable {
        id: scroller
        width: page.width
        height: page.bodyHeight > 0 ? Math.min(page.bodyHeight, page.height - buttonPanel.height) : page.height
        contentHeight: page.bodyHeight > 0 ? page.bodyHeight : height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: scroller.width
            height: scroller.contentHeight
            Item { width: 1; height: 18 }
            InstantSwapTitle { anchors.left: parent.left; anchors.leftMargin: 16 }
            Item { width: 1; height: 16 }
            InstantSwapTopDropdownAmountTextField {
                id: deliver
                x: 16
                width: body.width - 32
                onChooserRequested: page.chooserRequested(true)
            }
            Item { width: 1; height: 6 }
            InstantSwapDivider {
                width: body.width
                receiveColor: page.receiveColor
            }
            Rectangle {
                id: receivePanel
                width: body.width
                height: Math.max(receive.height + 6, body.height - y)
                color: page.receiveColor
                // The phone's panel ends with rounded lower corners under the button.
                radius: page.bodyHeight > 0 ? 0 : 8
                Rectangle { visible: parent.radius > 0; width: parent.width; height: 8; color: parent.color }
                InstantSwapBottomDropdownAmountTextField {
                    id: receive
                    x: 16
                    y: 6
                    width: receivePanel.width - 32
                    onChooserRequested: page.chooserRequested(false)
                }
            }
        }
    }
    Rectangle {
        id: buttonPanel
        anchors.bottom: parent.bottom
        width: page.width
        height: swapButton.height + 16
        color: page.bodyHeight > 0 ? page.receiveColor : "transparent"
        radius: 8
        Rectangle { visible: page.bodyHeight > 0; width: parent.width; height: 8; color: parent.color }
        InstantSwapButton {
            id: swapButton
            x: 16
            y: 0
            width: parent.width - 32
        }
    }
}
