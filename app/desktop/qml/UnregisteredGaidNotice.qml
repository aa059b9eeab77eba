// Where the user registers the AMP ID an order asks for: the asset's domain as a link
// (none without a domain).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: notice
    property string domain
    spacing: 8
    Label { anchors.left: parent.left; text: qsTr("Please register your AMP ID at"); color: "white"; font.pixelSize: 14 }
    DUrlLink {
        anchors.left: parent.left
        objectName: "gaidLink"
        visible: notice.domain !== ""
        url: "https://" + notice.domain
    }
}
