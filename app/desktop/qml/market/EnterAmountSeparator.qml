// The one-pixel line under an amount entry row.
import QtQuick
import Corvanta.Kit

Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: "#2B6F95"
}
