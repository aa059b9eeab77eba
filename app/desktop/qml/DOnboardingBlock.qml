// The content of an onboarding page in a box 640 high, centred, 24 above and below;
// the content centres itself across.
import QtQuick

Item {
    id: block
    default property alias content: holder.data
    anchors.fill: parent
    Item {
        id: holder
        anchors.centerIn: parent
        width: block.width
        height: Math.min(640, block.height - 48)
    }
}
