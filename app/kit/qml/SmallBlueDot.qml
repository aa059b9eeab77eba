// A filled 4 x 4 dot (accent blue unless `color` is given).
import QtQuick
import Corvanta.Kit

Rectangle {
    width: 4
    height: 4
    radius: 2
    color: Theme.accent
}
