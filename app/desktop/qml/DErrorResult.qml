// The body of the onboarding's result pages: a mark (the error mark by default), a
// title and a centred text, in a 484-wide column.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: result
    property string title
    property string text
    property Component mark: Component { DErrorIcon { width: 60; height: 60 } }
    property real bottomSpace: 24
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 484
    spacing: 0

    Item { width: 1; height: 16 }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: result.mark
    }
    Item { width: 1; height: 24 }
    Label {
        objectName: "resultTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: result.title
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
    Item { width: 1; height: 12 }
    Label {
        objectName: "resultText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: result.text
        color: "white"
        font.pixelSize: 16
    }
    Item { width: 1; height: result.bottomSpace }
}
