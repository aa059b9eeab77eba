// The amount (or price) entry of the order forms, both layouts: the title with the
// typed amount's value in the default currency, the asset block (icon, ticker, AMP
// flag), the right-aligned field with its MAX button, a line, then the balance line, the
// limit aggregate block and an error view, each when asked for. `text` follows the
// state's text; the user's edits go out through `edited`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: view
    property string title
    property string assetId
    property string text
    property bool readOnly: false
    property string hintText: "0"
    property bool selectAllOnFocus: false
    property bool showConversion: false
    property bool showBalanceLine: false
    property bool showAggregate: false
    property bool showMaxButton: false
    /// Shown last, under everything else (the limit fields' minimum).
    property string errorText
    property alias field: input
    signal edited(string text)
    signal maxPressed()
    signal editingComplete()

    readonly property string ticker: assetId === "" ? "" : Assets.ticker(assetId)
    readonly property string conversion: {
        void Balances.pricesRevision
        return showConversion ? WalletScreens.conversionText(assetId, input.text) : ""
    }
    spacing: 0

    Item {
        width: view.width
        height: 20
        Label {
            anchors.left: parent.left
            objectName: "fieldTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: view.title
            font.pixelSize: 13
            color: "#78AECC"
        }
        Label {
            objectName: "fieldConversion"
            visible: view.conversion !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2248 " + view.conversion
            font.pixelSize: 13
            color: Theme.secondaryText
        }
    }
    Item {
        width: view.width
        height: 44
        Row {
            id: assetBlock
            anchors.left: parent.left
            objectName: "assetBlock"
            width: 160
            height: parent.height
            spacing: 8
            AssetIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                assetId: view.assetId
            }
            MiddleEllipsisText {
                id: tickerText
                objectName: "fieldTicker"
                anchors.verticalCenter: parent.verticalCenter
                readonly property real room: assetBlock.width - 32 - (amp.visible ? amp.width + 8 : 0)
                width: Math.min(room, Math.ceil(tickerMetrics.advanceWidth) + 1)
                fullText: view.ticker
                font.pixelSize: 18
                TextMetrics { id: tickerMetrics; font: tickerText.font; text: view.ticker }
                HoverHandler { id: tickerHover }
                HintToolTip { shown: tickerHover.hovered && view.ticker !== ""; delay: 1000; text: view.ticker }
            }
            AmpFlag {
                id: amp
                anchors.verticalCenter: parent.verticalCenter
                visible: view.assetId !== "" && WalletScreens.isAmpAsset(view.assetId)
            }
        }
        FormattedTextField {
            id: input
            objectName: "amountField"
            anchors.left: assetBlock.right
            anchors.leftMargin: 8
            anchors.right: maxBox.left
            anchors.rightMargin: maxBox.width > 0 ? 16 : 0
            anchors.verticalCenter: parent.verticalCenter
            readOnly: view.readOnly
            horizontalAlignment: TextInput.AlignRight
            font.pixelSize: 22
            color: view.readOnly ? Theme.withOpacity("white", 0.5) : "white"
            selectionColor: Theme.selection
            selectedTextColor: "white"
            placeholderText: view.hintText
            // Hidden while the user types.
            placeholderTextColor: activeFocus && !view.readOnly ? "transparent" : Theme.withOpacity("white", 0.5)
            background: null
            padding: 0
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            format: (oldText, oldCursor, newText, newCursor) =>
                Formatters.amount(oldText, oldCursor, newText, newCursor, Assets.precision(view.assetId), false)
            onTextEdited: view.edited(text)
            onActiveFocusChanged: if (activeFocus && view.selectAllOnFocus) selectAll()
            Keys.onReturnPressed: view.editingComplete()
            Keys.onEnterPressed: view.editingComplete()
        }
        Item {
            id: maxBox
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: view.showMaxButton ? (Theme.isDesktop ? desktopMax.width : phoneMax.width) : 0
            height: 24
            DMaxButton {
                id: desktopMax
                objectName: Theme.isDesktop ? "maxButton" : ""
                visible: view.showMaxButton && Theme.isDesktop
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.maxPressed()
            }
            MaxButton {
                id: phoneMax
                objectName: Theme.isDesktop ? "" : "maxButton"
                visible: view.showMaxButton && !Theme.isDesktop
                anchors.verticalCenter: parent.verticalCenter
                onClicked: view.maxPressed()
            }
        }
    }
    Item { width: 1; height: 4 }
    EnterAmountSeparator { width: view.width }
    DropdownAmountBalanceLine {
        visible: view.showBalanceLine && ticker !== ""
        width: view.width
        assetId: view.assetId
    }
    LimitPanelAggregate {
        visible: view.showAggregate && marketKnown
        width: view.width
        assetId: view.assetId
    }
    LimitMinimumFeeError {
        visible: view.errorText !== ""
        width: view.width
        text: view.errorText
    }

    // The state's text wins whenever it differs (resets, MAX, the index price).
    Connections {
        target: view
        function onTextChanged() {
            if (input.text !== view.text) {
                input.text = view.text
                input.remember()
            }
        }
    }
    Component.onCompleted: {
        input.text = view.text
        input.remember()
    }
}
