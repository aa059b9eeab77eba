// The thin line between two rows of a quote panel.
import QtQuick
import Corvanta.Kit

Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.withOpacity(Theme.outline, 0.6)
}
