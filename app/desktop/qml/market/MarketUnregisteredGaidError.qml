// The market's asset needs the wallet's AMP ID registered with the issuer's service:
// the two lines and the service's address, which opens in the browser.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: view
    objectName: "marketUnregisteredGaidError"
    readonly property string domainAgent: OrderEntry.marketUnregisteredGaid
    visible: domainAgent !== ""
    spacing: 6
    Label {
        anchors.left: parent.left
        text: qsTr("Unregistered AMP ID")
        font: Theme.titleSmall.font
        color: Theme.error
    }
    Label {
        anchors.left: parent.left
        text: qsTr("Register AMP ID at:")
        font: Theme.titleSmall.font
        color: Theme.error
    }
    DUrlLink {
        objectName: "registerAmpIdLink"
        width: Math.min(implicitWidth, view.width)
        url: "https://" + view.domainAgent
        labelFont: Theme.titleSmall.font
    }
}
