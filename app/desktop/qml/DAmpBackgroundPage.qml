// The darkened page behind the AMP registration's login dialogs: the app's background
// with a black veil at half opacity.
import QtQuick
import Corvanta.Kit

Item {
    Rectangle { anchors.fill: parent; color: Theme.background }
    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5 }
}
