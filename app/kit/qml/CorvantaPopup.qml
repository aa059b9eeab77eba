// The phone layout's full-height pop-up: a sheet (#1C6086, top corners 16) 10 below the
// top, the body (children) 28 below its top (`topInset`) and 16 from its sides
// (`horizontalInset`), and a close button at the top right (`hideClose` removes it)
// that emits `closeRequested`.
import QtQuick
import Corvanta.Kit

CorvantaScaffold {
    id: popup
    property bool topInset: true
    property bool horizontalInset: false
    property bool hideClose: false
    default property alias sheetBody: inner.data
    withBackground: true

    Rectangle {
        id: sheet
        y: 10
        width: popup.width
        height: popup.height + 10
        radius: 16
        color: Theme.dialogBackground
        Item {
            id: inner
            x: popup.horizontalInset ? 16 : 0
            y: popup.topInset ? 28 : 0
            width: sheet.width - 2 * x
            height: popup.height - 10 - y
        }
        CustomBackButton {
            objectName: "popupClose"
            visible: !popup.hideClose
            icon: "close"
            anchors.right: parent.right
            anchors.rightMargin: 22
            y: popup.topInset ? 25 : 0
            onClicked: popup.closeRequested()
        }
    }
}
