// The desktop dialog page: over `background` (by default black at 50 %), a dialog frame
// (#1C6086, corners 8) with the title row (`title`, close button unless `hideClose`,
// emitting `closeRequested`), the content (children) and `actions`; `overlay` is drawn
// on top. Enter on the page emits `enterPressed`. The frame keeps `clearance` free above
// and below it (the background covers all).
import QtQuick
import Corvanta.Kit

CorvantaScaffoldPage {
    id: page
    property string title
    property bool hideClose: false
    /// The title row's height (-1: the title's default).
    property real titleRowHeight: -1
    property alias actions: dialog.actions
    property real maximumWidth: 580
    property real maximumHeight: 756
    property int scrollOwner: ScrollOwner.Wrapper
    property real clearance: 0
    property Component background: Component { Rectangle { color: "#80000000" } }
    property Component overlay: null
    signal closeRequested()
    default property alias content: dialog.content
    paintsBackground: false

    Loader {
        anchors.fill: parent
        sourceComponent: page.background
    }
    // A click inside the frame, beside its controls, stays with the page (a route's
    // barrier lies under it).
    MouseArea {
        anchors.fill: dialog
        acceptedButtons: Qt.AllButtons
    }
    DContentDialog {
        id: dialog
        objectName: "popupPageFrame"
        anchors.centerIn: parent
        maximumWidth: page.maximumWidth
        maximumHeight: Math.min(page.maximumHeight, page.height - 2 * page.clearance)
        width: maximumWidth
        scrollOwner: page.scrollOwner
        style: ({ background: Theme.dialogBackground, radius: 8, outerPadding: 0, bodyPadding: 0,
                  titlePaddingLeft: 24, titlePaddingTop: 24, titlePaddingRight: 24,
                  titlePaddingBottom: page.title !== "" ? 20 : 0 })
        title: DContentDialogTitle {
            text: page.title
            hideClose: page.hideClose
            rowHeight: page.titleRowHeight
            onCloseRequested: page.closeRequested()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.overlay !== null
        sourceComponent: page.overlay
    }
}
