// A framed box whose label sits in a gap of its top border (the send pop-up's "Fee
// asset"). The children fill it; the frame is painted in `borderColor`, 2 wide.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: box
    property string label
    property color borderColor: "#2B6F95"
    property real borderWidth: 2
    property real radius: 8
    property real labelOffset: 10
    property font labelFont: Theme.titleSmall.font
    property color labelColor: "white"
    default property alias content: inner.data

    implicitHeight: 48

    Item {
        id: inner
        anchors.fill: parent
    }
    HintBorderFrame {
        anchors.fill: parent
        color: box.borderColor
        lineWidth: box.borderWidth
        radius: box.radius
        gapStart: box.labelOffset
        // Measured on the frame after the label has laid out: the first frame has no gap.
        labelWidth: title.ready ? title.width : 0
    }
    Label {
        id: title
        property bool ready: false
        text: box.label
        font: box.labelFont
        color: box.labelColor
        leftPadding: 8
        rightPadding: 8
        x: box.labelOffset
        y: -height / 2
    }
    Timer {
        interval: 0
        running: true
        onTriggered: title.ready = true
    }
}
