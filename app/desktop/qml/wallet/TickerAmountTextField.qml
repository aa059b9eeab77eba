// The amount row of a transfer: the asset's icon and ticker (a tap opens the asset
// chooser unless `dropdownReadOnly`: "Select currency" on the desktop, the owner's picker
// page on the phone through `chooserRequested`) and a large right-aligned amount field whose
// digits are grouped in threes; the rule under it is red on an error, bright while
// focused.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: row
    property string assetId
    property var availableAssets: []
    property bool readOnly: false
    property bool dropdownReadOnly: false
    property bool showError: false
    property string hintText: ""
    /// The hint shows while the field has no focus (or cannot be edited); a read-only
    /// peg-in amount never shows it.
    property bool showHintWhenUnfocused: false
    property bool pegIn: false
    readonly property bool hintVisible: pegIn && readOnly ? false
                                        : !amountField.activeFocus || readOnly ? showHintWhenUnfocused : false
    property alias field: amountField
    /// The chooser is this row's picker; otherwise the owner shows one on `chooserRequested`
    /// and hands the choice back through `assetSelected`.
    property bool menuChooser: Theme.isDesktop
    readonly property int precision: assetId === "" ? 8 : Assets.precision(assetId)
    signal assetSelected(string assetId)
    signal chooserRequested()
    signal edited(string text)
    signal submitted()
    implicitHeight: 43
    visible: assetId !== ""

    AssetIcon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        assetId: row.assetId
        width: 24
        height: 24
        sourceSize.width: 24; sourceSize.height: 24
    }
    MouseArea {
        id: tickerArea
        objectName: "tickerDropdown"
        anchors.left: icon.right
        anchors.leftMargin: 8
        width: 110
        height: parent.height
        enabled: !row.dropdownReadOnly
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (row.menuChooser)
                assetPicker.show(row.availableAssets, [])
            else
                row.chooserRequested()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Label {
                objectName: "ticker"
                text: row.assetId === "" ? "" : Assets.ticker(row.assetId)
                color: "white"
                font.pixelSize: 22
                elide: Text.ElideRight
                width: Math.min(implicitWidth, 84)
            }
            KitIcon { visible: !row.dropdownReadOnly; name: "arrow_down"; size: 18; anchors.verticalCenter: parent.verticalCenter }
        }
        DPaymentSelectAsset {
            id: assetPicker
            onSelected: (id) => row.assetSelected(id)
        }
    }
    TextField {
        id: amountField
        objectName: "amountField"
        anchors.left: tickerArea.right
        anchors.right: parent.right
        height: 42
        readOnly: row.readOnly
        horizontalAlignment: TextInput.AlignRight
        color: "white"
        font.pixelSize: 26
        placeholderText: row.hintVisible ? row.hintText : ""
        placeholderTextColor: Theme.placeholderText
        background: null
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextEdited: {
            const result = Formatters.amount(previousText, previousCursor, text, cursorPosition, row.precision, true, true)
            if (result.text !== text) {
                text = result.text
                cursorPosition = result.cursor
            }
            previousText = text
            previousCursor = cursorPosition
            row.edited(text)
        }
        property string previousText: ""
        property int previousCursor: 0
        onTextChanged: if (!activeFocus) { previousText = text; previousCursor = cursorPosition }
        Keys.onReturnPressed: row.submitted()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: row.showError && !row.readOnly ? Theme.error
             : amountField.activeFocus && !row.readOnly ? Theme.accent : "#2B6F95"
    }
}
