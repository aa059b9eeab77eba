// A masked PIN field: the count of typed digits as dots on a white box (the digits
// themselves never reach a view); 50 % opacity when disabled; the error look has a red
// border and the message below.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: field
    property int length: 0
    property bool error: false
    property string errorText
    /// The last-attempt warning is drawn larger.
    property bool largeError: false
    signal tapped()
    spacing: 6
    opacity: enabled ? 1 : 0.5

    Rectangle {
        width: field.width
        height: 61
        radius: 8
        color: "white"
        border.width: field.error ? 1 : 0
        border.color: Theme.error
        Label {
            objectName: "pinDotsText"
            anchors.centerIn: parent
            text: "•".repeat(field.length)
            color: "black"
            font.pixelSize: 16
            font.letterSpacing: 4
        }
        TapHandler { onTapped: field.tapped() }
    }
    Item { width: 1; height: field.largeError ? 10 : 0; visible: field.largeError }
    Label {
        objectName: "pinFieldError"
        visible: field.error && field.errorText !== ""
        width: field.width
        wrapMode: Text.WordWrap
        text: field.errorText
        color: Theme.error
        font.pixelSize: field.largeError ? 16 : 12
    }
}
