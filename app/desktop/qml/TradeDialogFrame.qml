// The box of the trading dialogs: centred over the route's barrier, a title with a
// close control, the content, and a row of two buttons at the bottom. It keeps 16, or
// `clearance` when more, free above and below.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: frame
    property string title
    property real boxWidth: 580
    property real boxHeight: 485
    property bool hideClose: false
    property real clearance: 0
    /// Space between the buttons; by default two 245-wide buttons fill the row.
    property real buttonSpacing: boxWidth - 48 - 2 * 245
    default property alias content: body.data
    property alias buttons: buttonRow.data
    signal closeRequested()
    /// Ends the dialog's route with its result (the route host listens).
    signal closed(var result)
    /// Said once, just before `close()` ends the route.
    signal ending()
    property bool ended: false
    /// Ends the route once, however many ways ask (the close control, a key, a timer).
    function close() {
        if (ended)
            return
        ended = true
        ending()
        closed(undefined)
    }

    Rectangle {
        id: box
        objectName: "dialogBox"
        anchors.centerIn: parent
        width: Math.min(frame.boxWidth, frame.width - 32)
        height: Math.min(frame.boxHeight, frame.height - 2 * Math.max(16, frame.clearance))
        radius: 8
        color: Theme.dialogBackground
        // Clicks inside the box stay in it.
        MouseArea { anchors.fill: parent }

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 24
            y: 20
            text: frame.title
            font.pixelSize: 20
            color: "white"
        }
        DIconButton {
            objectName: "dialogClose"
            visible: !frame.hideClose
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 12
            icon: "close"
            onClicked: frame.closeRequested()
        }
        Item {
            id: body
            x: 24
            y: 64
            width: box.width - 48
            height: box.height - y - buttonRow.height - 40
        }
        Row {
            id: buttonRow
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: frame.buttonSpacing
            height: 44
        }
    }
}
