// The rounded panel behind the home page's panels.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

Rectangle {
    radius: 8
    color: Theme.panel
}
