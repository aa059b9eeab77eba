// The phrase entry of an import: 12 or 24 words, one page of a horizontal pager per
// word (swiping changes the current word), the list's suggestions under it and the word
// table; the import starts by itself once every word is a list word.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "walletImport"
    withBackground: true

    CustomAppBar {
        width: parent.width
        title: qsTr("Enter your recovery phrase")
        titlePixelSize: 18
        onBackRequested: {
            page.forceActiveFocus()
            Wallet.goBack()
        }
    }

    Component.onCompleted: {
        WalletFlows.currentWordIndex = 0
        focusLater.restart()
    }
    Timer {
        id: focusLater
        interval: 0
        onTriggered: page.focusCurrent()
    }
    // The current word's field takes the keyboard (also after a change of length).
    function focusCurrent() {
        const slot = pager.currentItem
        if (slot !== null && slot.children.length > 0)
            slot.children[0].field.forceActiveFocus()
    }
    Connections {
        target: WalletFlows
        function onWordItemsChanged() { focusLater.restart() }
    }
    Component.onDestruction: WalletFlows.currentWordIndex = 0

    /// Brings word `index` into view (130 ms) and makes it the current word.
    function jump(index) {
        if (index < 0 || index >= WalletFlows.wordItemCount)
            return
        WalletFlows.currentWordIndex = index
    }
    readonly property var currentWord: pager.currentItem

    Column {
        x: 16
        y: 72
        width: parent.width - 32
        spacing: 0

        // The phrase length: two halves in a band 39 high.
        Rectangle {
            objectName: "wordCountSwitch"
            width: parent.width
            height: 39
            radius: 8
            color: "#043857"
            Row {
                anchors.fill: parent
                Repeater {
                    model: [12, 24]
                    Item {
                        id: half
                        required property int modelData
                        readonly property bool chosen: WalletFlows.wordCount === modelData
                        width: parent.width / 2
                        height: parent.height
                        DHoverButton {
                            objectName: "words" + half.modelData
                            anchors.fill: parent
                            anchors.margins: 2
                            Accessible.name: label.text
                            onClicked: half.modelData === 12 ? WalletFlows.set12Words() : WalletFlows.set24Words()
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: half.chosen ? "#1B8BC8" : "transparent"
                            }
                            Label {
                                id: label
                                anchors.centerIn: parent
                                text: half.modelData === 12 ? qsTr("12 words") : qsTr("24 words")
                                color: half.chosen ? "white" : "#709EB9"
                                font.pixelSize: 14
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
        // One page per word.
        ListView {
            id: pager
            objectName: "wordPager"
            width: page.width
            x: -16
            height: 54
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 130
            highlightMoveVelocity: -1
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickDeceleration: 4000
            clip: true
            model: WalletFlows.wordItemCount
            currentIndex: WalletFlows.currentWordIndex
            // A swipe that comes to rest on a page makes its word the current one.
            onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex !== WalletFlows.currentWordIndex) WalletFlows.currentWordIndex = currentIndex
            // The pager gives its current page the focus; the page hands it to its field.
            delegate: FocusScope {
                id: slot
                required property int index
                width: pager.width
                height: 54
                WordAutocomplete {
                    focus: true
                    objectName: "wordField" + slot.index
                    x: 16
                    width: slot.width - 32
                    height: 54
                    index: slot.index
                    onJump: (to) => page.jump(to)
                }
            }
        }
        // The current word's suggestions, 4 below its field.
        Item {
            width: parent.width
            height: 38
            z: 5
            OptionsView {
                id: options
                objectName: "wordSuggestions"
                y: 4
                visible: page.currentWord !== null && page.currentWord.children.length > 0 && suggestionsOf(page.currentWord).suggesting
                function suggestionsOf(slot) { return slot.children[0] }
                rowWidth: 270
                maximumHeight: 204
                options: visible ? suggestionsOf(page.currentWord).suggestions : []
                highlightedIndex: visible ? suggestionsOf(page.currentWord).highlighted : 0
                onSelected: (option) => suggestionsOf(page.currentWord).choose(option)
            }
        }
        DMnemonicTable {
            objectName: "importTable"
            anchors.horizontalCenter: parent.horizontalCenter
            cellWidth: (page.width - 32 - 16) / 3
            count: WalletFlows.wordItemCount
            currentIndex: WalletFlows.currentWordIndex
            onTapped: (index) => page.jump(index)
        }
    }
}
