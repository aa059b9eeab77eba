// The frame of the phone's order-submit dialogs: a full-height pop-up with its close
// control, the content from the top, and the wide accent button at the bottom.
import QtQuick
import Corvanta.Kit

CorvantaPopup {
    id: frame
    property string buttonText
    property string buttonName
    default property alias content: column.data
    signal buttonPressed()
    horizontalInset: true
    onCloseRequested: frame.buttonPressed()

    Flickable {
        id: scroller
        width: parent.width
        height: parent.height - button.height - 32
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: scroller.width
            spacing: 12
        }
    }
    CustomBigButton {
        id: button
        objectName: frame.buttonName
        y: parent.height - height - 16
        width: parent.width
        height: 54
        backgroundColor: Theme.accent
        text: frame.buttonText
        onClicked: frame.buttonPressed()
    }
}
