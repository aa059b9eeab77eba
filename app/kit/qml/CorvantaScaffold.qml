// The page frame of the phone layout: the app bar (`appBar`), the body (children) over
// the page background, the bottom bar (`bottomBar`). The system back gesture closes the
// page only with `canPop`; it always emits `popRequested(didPop)`. In the desktop
// flavour the same page shows as a 580 x 605 pop-up with a close button
// (`closeRequested`), the body 40 below its top, without app bar or bottom bar.
import QtQuick
import Corvanta.Kit

FocusScope {
    id: scaffold
    property Component appBar: null
    property Component bottomBar: null
    property bool withBackground: false
    property color backgroundColor: Theme.background
    property bool canPop: false
    signal popRequested(bool didPop)
    signal closeRequested()
    default property alias body: bodyHolder.data

    Keys.onBackPressed: (event) => {
        event.accepted = !scaffold.canPop
        scaffold.popRequested(scaffold.canPop)
    }

    Rectangle {
        visible: !Theme.isDesktop && !scaffold.withBackground
        anchors.fill: parent
        color: scaffold.backgroundColor
    }
    BackgroundPainter {
        visible: !Theme.isDesktop && scaffold.withBackground
        anchors.fill: parent
    }
    Loader {
        id: header
        active: !Theme.isDesktop && scaffold.appBar !== null
        sourceComponent: scaffold.appBar
        width: parent.width
        z: 1
    }
    Loader {
        id: footer
        active: !Theme.isDesktop && scaffold.bottomBar !== null
        sourceComponent: scaffold.bottomBar
        width: parent.width
        anchors.bottom: parent.bottom
    }
    DPopupWithClose {
        id: desktopFrame
        visible: Theme.isDesktop
        anchors.fill: parent
        panelWidth: 580
        panelHeight: 605
        scrollOwner: ScrollOwner.Child
        onCloseRequested: scaffold.closeRequested()
    }
    Item {
        id: bodyHolder
        parent: Theme.isDesktop ? desktopFrame.contentArea : scaffold
        x: 0
        // The body runs behind a background's app bar, as the phone pages expect.
        y: Theme.isDesktop ? 40 : (scaffold.withBackground || header.item === null ? 0 : header.height)
        width: parent ? parent.width : 0
        height: parent ? parent.height - y - (Theme.isDesktop ? 0 : footer.height) : 0
    }
}
