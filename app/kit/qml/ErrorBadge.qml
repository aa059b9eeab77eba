// The round error badge of the dialogs: a 60-point ring in the error colour with the
// error mark.
import QtQuick
import Corvanta.Kit

Rectangle {
    width: 60
    height: 60
    radius: 30
    color: "transparent"
    border.color: Theme.error
    border.width: 1
    KitIcon { name: "error"; size: 23; color: Theme.error; anchors.centerIn: parent }
}
