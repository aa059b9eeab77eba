// A language's flag (24 x 18), drawn for this program: `code` is the language code.
import QtQuick

Image {
    objectName: "localeFlag"
    property string code
    width: 24
    height: 18
    sourceSize.width: 24
    sourceSize.height: 18
    smooth: true
    source: code === "" ? "" : "image://kiticon/flag_" + code + "/none"
}
