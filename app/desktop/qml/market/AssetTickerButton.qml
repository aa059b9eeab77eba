// The asset button of the instant swap fields: the borderless desktop button, or the
// phone's text button. Disabled (no chooser) when `enabled` is false.
import QtQuick
import Corvanta.Kit

DButton {
    style: Theme.isDesktop ? Theme.buttonWithoutBorderStyle : Theme.assetTickerButtonMobileStyle
    cursorShape: Theme.isDesktop && enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
