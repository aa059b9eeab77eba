// The body of both PIN result dialogs: the success mark and the result line.
import QtQuick
import QtQuick.Controls

Column {
    id: body
    property string text
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 484
    Item { width: 1; height: 40 }
    DColoredCircularIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        type: "success"
    }
    Item { width: 1; height: 32 }
    Label {
        objectName: "pinResultText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: body.text
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
    Item { width: 1; height: 40 }
}
