// A page or tab body whose screen is not part of the phone layout yet: its name on the
// page background, and a way back.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: placeholder
    /// The page's name, set by whoever loads it.
    property string pageName
    objectName: "view:" + pageName
    color: Theme.background

    Label {
        anchors.centerIn: parent
        text: placeholder.pageName
        color: Theme.secondaryText
        font.pixelSize: 16
    }
}
