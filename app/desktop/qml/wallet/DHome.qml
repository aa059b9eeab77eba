// The home page: the overview toolbar, the assets panel and the transactions-and-orders
// panel. The lower panel keeps its natural height up to max(172, H - 249); the assets
// take the rest. A busy mark lies over the page until the first sync completes. A newer
// desktop release known from the release list opens the lower panel on its notice.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: home
    objectName: "DHome"
    /// The wallet's AMP ID ("" for none).
    readonly property string ampId: WalletScreens.ampId

    Item {
        id: toolbar
        objectName: "DTopOverviewToolbar"
        x: 16
        y: 16
        width: home.width - 32
        height: 36
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            KitIcon { name: "liquid_logo"; size: 28; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Label { text: "Liquid"; color: "white"; font.pixelSize: 20; font.weight: Font.Medium; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            AmpIdPanel {
                visible: home.ampId !== ""
                ampId: home.ampId
                tappable: true
                onTapped: WalletScreens.showPage("ampRegister")
            }
            DExportCsvButton {}
        }
    }

    readonly property real restHeight: home.height - toolbar.y - toolbar.height - 16
    readonly property real lowerLimit: Math.max(172, restHeight - 16 - 233)

    DWalletAssetsPanel {
        id: assets
        x: 16
        anchors.top: toolbar.bottom
        anchors.topMargin: 16
        width: home.width - 32
        height: home.restHeight - 16 - lower.height
    }
    DTxAndOrdersPanel {
        id: lower
        x: 16
        anchors.bottom: parent.bottom
        width: home.width - 32
        height: Math.min(implicitHeight, home.lowerLimit)
        newRelease: Releases.showNewRelease ? { version: Releases.version, changes: Releases.changes } : null
        onReleaseAnswered: (download) => WalletScreens.answerNewRelease(download)
    }
    // The release list is checked while the home page shows.
    Component.onCompleted: Releases.watch(true)
    Component.onDestruction: Releases.watch(false)

    ProgressCircle {
        objectName: "syncBusy"
        anchors.centerIn: parent
        width: 40
        height: 40
        running: !ClientState.syncComplete
        visible: running
    }
}
