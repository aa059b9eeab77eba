// The large filled desktop button: the theme's filled style unless a style is given.
import QtQuick
import Corvanta.Kit

DButton {
    style: Theme.buttonFilledStyle
}
