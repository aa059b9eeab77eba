// A transaction kind's round mark: a ring 2 wide around the kind's image (a peg
// 49.1 % of the width, an arrow 45.45 %, the swap 36.66 %), green for what comes in,
// red for what goes out, yellow for a swap; `placeholder` draws it muted with an accent
// ring. The sizes are fixed at the first build.
import QtQuick
import Corvanta.Kit

Item {
    id: mark
    enum Type { PegIn, PegOut, Swap, Sent, Received, SentAvatar, ReceivedAvatar, Unknown }
    property int type: TxCircleImage.Unknown
    property bool placeholder: false
    implicitWidth: 44
    implicitHeight: width

    readonly property color green: "#B3FF85"
    readonly property color red: "#FF7878"
    readonly property color yellow: "#FFE24B"
    readonly property color kindColor: type === TxCircleImage.PegIn || type === TxCircleImage.Received
        || type === TxCircleImage.ReceivedAvatar ? green : type === TxCircleImage.Swap ? yellow : red
    readonly property color ringColor: placeholder ? Theme.accent : kindColor
    readonly property color imageColor: placeholder ? "#87C1E1" : kindColor

    property real pegSize: 0
    property real arrowSize: 0
    property real swapSize: 0
    Component.onCompleted: {
        pegSize = width * 0.491
        arrowSize = width * 0.4545
        swapSize = width * 0.3666
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: mark.type === TxCircleImage.Unknown ? mark.ringColor : "transparent"
        border.width: 2
        border.color: mark.ringColor
    }
    KitIcon {
        visible: mark.type !== TxCircleImage.Unknown
        anchors.centerIn: parent
        name: mark.type === TxCircleImage.PegIn || mark.type === TxCircleImage.PegOut ? "circle_peg_in"
            : mark.type === TxCircleImage.Swap ? "circle_swap"
            : mark.type === TxCircleImage.Sent || mark.type === TxCircleImage.SentAvatar ? "top_right_arrow"
            : "bottom_left_arrow"
        size: mark.type === TxCircleImage.PegIn || mark.type === TxCircleImage.PegOut ? mark.pegSize
            : mark.type === TxCircleImage.Swap ? mark.swapSize : mark.arrowSize
        color: mark.imageColor
        // A peg-out's image is the peg-in's, mirrored top to bottom.
        transform: Scale {
            origin.y: mark.pegSize / 2
            yScale: mark.type === TxCircleImage.PegOut ? -1 : 1
        }
    }
}
