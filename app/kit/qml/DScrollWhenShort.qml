// The children at exactly `contentHeight`, scrolling when the space is shorter.
import QtQuick
import QtQuick.Controls

Flickable {
    id: scroller
    default property alias content: holder.data
    contentWidth: width
    interactive: contentHeight > height
    clip: true
    ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    Item {
        id: holder
        width: scroller.width
        height: scroller.contentHeight
    }
}
