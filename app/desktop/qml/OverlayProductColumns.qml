// The drop-down of the product header: one column per market type ("Stablecoins",
// "AMP Listings", "Token Market"), unfolding below the header over the page. A click
// outside the list only closes it; choosing a market subscribes its pair.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Popup {
    id: selector
    objectName: "productSelector"
    required property Item anchor
    property real panelHeight: 400

    parent: Overlay.overlay
    // Measured when it opens: a mapping is not followed by bindings. It hangs from the
    // header's leading edge and spreads over the book: to the right, or to the left in a
    // mirrored (right-to-left) layout, where the header is the page's right column.
    property point origin
    onAboutToShow: origin = anchor.mapToItem(null, anchor.LayoutMirroring.enabled ? anchor.width - width : 0, anchor.height)
    x: origin.x
    y: origin.y
    width: 2 * anchor.width
    height: Math.max(0, panelHeight - anchor.height - 8)
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Unfolds in 150 ms and folds back in 75 ms, from wherever it is (a press on the
    // header while it folds opens it again from there).
    enter: Transition { NumberAnimation { property: "unfold"; to: 1; duration: 150; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1, 1] } }
    exit: Transition { NumberAnimation { property: "unfold"; to: 0; duration: 75; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1, 1] } }
    property real unfold: 0

    background: Item {}
    contentItem: Item {
        clip: true
        Rectangle {
            width: selector.width
            height: selector.height * selector.unfold
            clip: true
            color: "#064263"
            radius: 8
            // The top corner under the header's leading edge joins the header.
            Rectangle { anchors.left: parent.left; width: 8; height: 8; color: parent.color }
            ProductColumns {
                width: selector.width
                height: selector.height
                onChosen: selector.close()
            }
        }
    }
}
