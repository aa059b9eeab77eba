// The round error mark of notices and error lines.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

KitIcon {
    name: "error"
    size: 20
    color: Theme.error
}
