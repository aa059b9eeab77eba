// "Blocked countries": the countries the subscribed STOKR asset may not be traded from,
// searchable by their English or their own name. The close button closes the page.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaScaffold {
    id: page
    objectName: "stokrBlockedCountries"
    backgroundColor: Theme.dialogBackground
    signal closed()
    function systemBack() { page.closed() }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Blocked countries")
        backIcon: "close"
        onBackRequested: page.closed()
    }
    TextField {
        id: search
        objectName: "stokrCountrySearch"
        x: 16
        y: bar.height + 8
        width: parent.width - 32
        height: 44
        placeholderText: qsTr("Search")
        color: "black"
        font.pixelSize: 17
        // The search icon's side follows the reading direction, and so do the text and
        // the hint (set, so that a mirrored layout mirrors them).
        horizontalAlignment: TextInput.AlignLeft
        // (The other side keeps the style's own inset, its padding + 4.)
        leftPadding: LayoutMirroring.enabled ? 16 + 17 + 8 : padding + 4
        rightPadding: LayoutMirroring.enabled ? padding + 4 : 16 + 17 + 8
        background: Rectangle { radius: 8; color: "white" }
        KitIcon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "search2"
            size: 17
            color: "black"
        }
    }
    ListView {
        id: list
        objectName: "stokrCountryList"
        x: 16
        y: search.y + search.height + 24
        width: parent.width - 32
        height: parent.height - y - 16
        clip: true
        // It scrolls also when the rows fit.
        boundsBehavior: Flickable.DragOverBounds
        model: search.text === "" ? Stokr.blockedCountries : Stokr.search(search.text)
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Label {
            required property var modelData
            width: list.width
            height: 36
            verticalAlignment: Text.AlignVCenter
            // At the leading edge in either direction (set, so that a mirrored layout
            // mirrors it; a name in Latin letters would otherwise keep to the left).
            horizontalAlignment: Text.AlignLeft
            text: modelData.line
            color: "white"
            font.pixelSize: 18
            elide: Text.ElideRight
        }
    }
}
