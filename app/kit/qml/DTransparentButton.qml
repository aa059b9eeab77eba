// A tap area without a look of its own: the children unchanged; a tap anywhere emits
// `tapped`, and the views behind still receive the press.
import QtQuick

Item {
    id: area
    signal tapped()
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onTapped: area.tapped()
    }
}
