// The Jade's endless progress ring: an 80 x 80 square with a turning arc (stroke 2) on a
// faint track of its own colour and, with `showLogo`, the Jade logo in its centre.
import QtQuick
import Corvanta.Kit

Item {
    id: ring
    property bool showLogo: false
    property color color: Theme.accent
    width: 80
    height: 80

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(ring.color.r, ring.color.g, ring.color.b, 0.25)
    }
    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.strokeStyle = ring.color
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - 1, 0, Math.PI / 2)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1400
            loops: Animation.Infinite
            running: ring.visible
        }
    }
    Image {
        objectName: "jadeRingLogo"
        visible: ring.showLogo
        anchors.centerIn: parent
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        source: "qrc:/assets/jade.svg"
    }
}
