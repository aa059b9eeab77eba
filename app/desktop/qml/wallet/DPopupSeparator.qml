pragma ComponentBehavior: Bound
import QtQuick

Rectangle {
    implicitHeight: 1
    color: "#8000C5FF"
}
