// "Track index price": the switch and, while on, the slider of the distance from the
// index price (-5 % to +5 % in steps of 0.01) with its end and value labels. The end
// that gives the user a worse price is red: the left one for a sell, the right one for
// a buy.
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

    readonly property color worse: "#FF7878"
    readonly property color better: "#2CCCBF"
    readonly property color leftColor: buySide ? better : worse
    readonly property color rightColor: buySide ? worse : better

    function percentText(p) {
        const text = Number.isInteger(p) ? p.toFixed(1) : String(p)
        return (p > 0 ? "+" : "") + text + "%"
    }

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
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Track index price")
                color: "white"
                font.pixelSize: 14
            }
            Switch {
                objectName: "trackingSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: control.on
                enabled: control.toggleEnabled
                onToggled: control.toggled(checked)
            }
        }
        Slider {
            id: slider
            objectName: "trackingSlider"
            visible: control.on
            width: column.width
            from: 0
            to: 1
            stepSize: 0.001
            value: OrderEntry.sliderPositionOf(control.percent)
            onMoved: control.percentChanged2(OrderEntry.trackingPercentAt(value))
            Keys.onDeletePressed: control.percentChanged2(0)
        }
        Item {
            visible: control.on
            width: column.width
            height: 20
            Label { text: (-control.maximum).toFixed(1) + "%"; color: control.leftColor; font.pixelSize: 13 }
            Label {
                objectName: "trackingValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.percentText(control.percent)
                color: "white"
                font.pixelSize: 13
            }
            Label {
                anchors.right: parent.right
                text: "+" + control.maximum.toFixed(1) + "%"
                color: control.rightColor
                font.pixelSize: 13
            }
        }
    }
}
