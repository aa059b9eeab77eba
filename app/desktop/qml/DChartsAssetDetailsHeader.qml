// The pair over the desktop chart's figures, base / quote with their icons, and the
// arrow that unfolds or folds the pair's details.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: header
    property bool expanded: false
    signal toggled()

    readonly property string base: Markets.subscribedBase
    readonly property string quote: Markets.subscribedQuote
    property int revision: 0
    Connections {
        target: Assets
        function onAssetsChanged() { header.revision++ }
    }
    readonly property string baseTicker: { void header.revision; return Assets.ticker(header.base) }
    readonly property string quoteTicker: { void header.revision; return Assets.ticker(header.quote) }
    readonly property bool known: baseTicker !== "" && quoteTicker !== ""

    implicitHeight: known ? 32 : 0
    visible: known

    component PairIcon: AssetIcon {
        width: 20
        height: 20
        sourceSize.width: 40
        sourceSize.height: 40
        anchors.verticalCenter: parent.verticalCenter
    }

    // The pair reads left to right in every language.
    LeftToRightRow {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        PairIcon { assetId: header.base }
        Label { objectName: "baseTicker"; text: header.baseTicker; color: "white"; font.pixelSize: 22; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        Label { text: "/"; color: "white"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
        PairIcon { assetId: header.quote }
        Label { objectName: "quoteTicker"; text: header.quoteTicker; color: "white"; font.pixelSize: 22; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    DHoverButton {
        id: toggle
        objectName: "chartDetailsToggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        cursorShape: Qt.PointingHandCursor
        Accessible.name: header.expanded ? qsTr("Hide details") : qsTr("Show details")
        onClicked: header.toggled()
        KitIcon {
            anchors.centerIn: parent
            name: "arrow_down"
            // Down while unfolded (it folds), up while folded.
            rotation: header.expanded ? 0 : 180
            size: 20
            color: toggle.hovering ? "white" : Theme.accent
        }
    }
}
