// A body that can always be scrolled, also when its content fits; the content fills at
// least the rest of the view's height.
import QtQuick

Flickable {
    id: scroller
    default property alias content: holder.data
    contentWidth: width
    contentHeight: Math.max(height, holder.childrenRect.height)
    boundsBehavior: Flickable.DragAndOvershootBounds
    Item {
        id: holder
        width: scroller.width
        height: scroller.contentHeight
    }
}
