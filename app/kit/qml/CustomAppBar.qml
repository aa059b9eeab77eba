// The title bar of phone pages: 56 high and transparent, the back button on the left
// (emits `backRequested`), the title centred (white, 22, bold) and, with `trailing`, a
// view on the right.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: bar
    property string title
    property color backButtonColor: Theme.customBackButtonStyle.color
    /// The back button's icon ("close" where the bar closes a page pushed over another).
    property string backIcon: "arrow_back"
    property Component trailing: null
    /// A long title may take a smaller size rather than be cut.
    property int titlePixelSize: 22
    signal backRequested()
    implicitHeight: 56
    height: 56

    CustomBackButton {
        objectName: "appBarBack"
        color: bar.backButtonColor
        icon: bar.backIcon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        onClicked: bar.backRequested()
    }
    Label {
        text: bar.title
        color: "white"
        font.pixelSize: bar.titlePixelSize
        font.weight: Font.Bold
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 112)
        elide: Text.ElideRight
    }
    Loader {
        active: bar.trailing !== null
        sourceComponent: bar.trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
