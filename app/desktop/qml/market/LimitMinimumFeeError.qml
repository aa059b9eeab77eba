// The minimum an order falls short of, one line in the error colour under its field.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Label {
    objectName: "minimumFeeError"
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: 12
    color: Theme.error
}
