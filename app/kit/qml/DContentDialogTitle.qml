// The title row of a desktop dialog: the title (children, or `text`) at the bottom
// centre and, unless `hideClose`, a close button (18-point icon) at the top right that
// emits `closeRequested`. 44 high with a title, 36 without, or `rowHeight` (at least 28).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: title
    property string text
    property bool hideClose: false
    /// -1: the default height.
    property real rowHeight: -1
    property int titleAlignment: Qt.AlignBottom | Qt.AlignHCenter
    signal closeRequested()
    default property alias content: body.data

    readonly property bool hasTitle: text !== "" || body.children.length > 0
    implicitHeight: rowHeight >= 0 ? Math.max(28, rowHeight) : (hasTitle ? 44 : 36)
    implicitWidth: Math.max(label.implicitWidth, body.childrenRect.width) + 80

    Item {
        id: body
        anchors.fill: parent
    }
    Label {
        id: label
        visible: title.text !== ""
        text: title.text
        font: Theme.typographyTitle.font
        color: "white"
        width: Math.min(implicitWidth, title.width - 80)
        elide: Text.ElideRight
        anchors.horizontalCenter: (title.titleAlignment & Qt.AlignHCenter) ? parent.horizontalCenter : undefined
        anchors.left: (title.titleAlignment & Qt.AlignLeft) ? parent.left : undefined
        anchors.bottom: (title.titleAlignment & Qt.AlignBottom) ? parent.bottom : undefined
        anchors.verticalCenter: (title.titleAlignment & Qt.AlignVCenter) ? parent.verticalCenter : undefined
    }
    DIconButton {
        objectName: "dialogClose"
        visible: !title.hideClose
        icon: "close"
        iconColor: Theme.closeIcon
        anchors.top: parent.top
        anchors.right: parent.right
        onClicked: title.closeRequested()
        Accessible.name: qsTr("Close")
    }
}
