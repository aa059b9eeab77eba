// "Track index price": the switch and, while on, the kit's slider of the distance from
// the index price (-5 % to +5 % in steps of 0.01, eleven marks, lit from the centre) with
// its end and value labels. The end that gives the user a worse price is red: the left
// one for a sell, the right one for a buy; the thumb takes the fill of its side.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: control
    objectName: "dTrackingPrice"
    property bool on: false
    property double percent: 0
    property bool buySide: false
    property bool toggleEnabled: true
    property double maximum: 5
    signal percentChanged2(double percent)
    signal toggled(bool on)

    readonly property trackingPriceStyle look: Theme.dTrackingPriceStyle
    readonly property color worse: look.sell
    readonly property color better: look.buy
    readonly property color leftColor: buySide ? better : worse
    readonly property color rightColor: buySide ? worse : better
    readonly property int side: OrderEntry.trackingSide(percent, buySide)
    readonly property color labelColor: look.label.hasColor ? look.label.color : "white"

    color: Theme.deepBackground
    radius: 8
    implicitHeight: column.height + 16

    Column {
        id: column
        x: 12
        y: 8
        width: control.width - 24
        spacing: 8
        Item {
            width: column.width
            height: 34
            Label {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Track index price")
                color: control.labelColor
                font: control.look.label.font
            }
            Switch {
                id: toggle
                objectName: "trackingSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: control.on
                enabled: control.toggleEnabled
                padding: 0
                onToggled: control.toggled(checked)
                indicator: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 22
                    radius: 11
                    opacity: toggle.enabled ? 1 : 0.5
                    color: toggle.checked ? control.look.switchOn : control.look.switchOff
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        y: 2
                        x: toggle.checked ? parent.width - width - 2 : 2
                        color: control.look.switchKnob
                        Behavior on x { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }
        CorvantaSlider {
            objectName: "trackingSlider"
            visible: control.on
            width: column.width
            height: implicitHeight
            value: control.percent
            min: -5
            max: 5
            marks: [-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5]
            axisInteraction: CorvantaSlider.Axis.Center
            hatchSpacing: 0
            hatchMarkHeight: 0
            // From a faint blue at the middle toward the colour of the end the thumb is on.
            startGradientFrom: control.leftColor
            startGradientTo: "#1A1B8BC8"
            endGradientFrom: "#1A1B8BC8"
            endGradientTo: control.rightColor
            inactiveTrackColor: "#1B8BC8"
            activeTrackMarkColor: "white"
            inactiveTrackMarkColor: "#61FFFFFF"
            thumbOutlineStart: control.leftColor
            thumbOutlineEnd: control.rightColor
            thumbColor: control.side === OrderEntry.TrackingSide.Worse ? control.look.thumbFill1
                      : control.side === OrderEntry.TrackingSide.Better ? control.look.thumbFill2 : "#0D47A1"
            onChanged: (position) => control.percentChanged2(OrderEntry.trackingPercentAt(position))
        }
        Item {
            visible: control.on
            width: column.width
            height: 20
            Label {
                anchors.left: parent.left
                objectName: "trackingMinimum"
                text: OrderEntry.trackingPercentText(-5)
                color: control.leftColor
                font.pixelSize: 13
            }
            Label {
                objectName: "trackingValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: OrderEntry.trackingPercentText(control.percent)
                color: control.labelColor
                font.pixelSize: 13
            }
            Label {
                objectName: "trackingMaximum"
                anchors.right: parent.right
                text: OrderEntry.trackingPercentText(control.maximum)
                color: control.rightColor
                font.pixelSize: 13
            }
        }
    }
}
