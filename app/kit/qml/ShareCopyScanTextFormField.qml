// The recipient address field of both layouts: only ASCII letters and digits stay,
// typed or pasted; the caller's error text under it; at its end the paste icon (when
// `pasteShown`) and the scan icon (when `scanShown`). A tap on either first empties the
// field (and says so through `edited`), keeps the keyboard focus off it for 100 ms and
// then asks for its action. On the phone, a valid address of `addressKind` on the
// clipboard is offered in a "Paste from clipboard" box under the field.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

Column {
    id: root
    /// The holder's text: copied into the field when the two differ; the field's own
    /// changes go out through `edited`.
    property string text
    readonly property alias input: field
    /// The inner text field's object name (the one tests and key focus reach).
    property alias inputName: field.objectName
    /// "Address" unless the caller gives its own (an empty text shows none).
    property string hintText: qsTr("Address")
    property string errorText
    property bool pasteShown: false
    property bool scanShown: false
    /// What the clipboard must hold for the paste box: "bitcoin" or "elements".
    property string addressKind: "elements"
    signal pasteRequested()
    signal scanRequested()
    /// The text after each of the user's edits, a paste and an icon's clearing.
    signal edited(string text)
    signal editingDone()

    width: 538
    spacing: 4

    /// The clipboard's text, letters and digits only, into the field (cursor at the end).
    function pasteClipboard() {
        const clip = Services.clipboardText().replace(/[\r\n]/g, "")
        setText(Formatters.address("", 0, clip, clip.length).text)
    }
    function setText(text) {
        field.text = text
        field.cursorPosition = text.length
        root.edited(text)
    }

    // The clipboard is read when the field is built and whenever it takes or leaves the
    // focus; only the phone offers it.
    property string clipboard: ""
    readonly property bool clipboardOffered: !Flavor.isDesktop && clipboard !== ""
        && (addressKind === "bitcoin" ? Wallet.isBitcoinAddress(clipboard) : Wallet.isLiquidAddress(clipboard))
    function readClipboard() {
        if (!Flavor.isDesktop)
            clipboard = Services.clipboardText().trim()
    }
    onTextChanged: if (field.text !== text) field.text = text
    Component.onCompleted: {
        field.text = text
        readClipboard()
    }

    /// Set for 100 ms after an icon's tap: the field does not take the focus.
    property bool focusBlocked: false
    function iconTapped(action) {
        focusBlocked = true
        field.focus = false
        if (field.text !== "")
            setText("")
        action()
        refocus.restart()
    }
    Timer {
        id: refocus
        interval: 100
        onTriggered: root.focusBlocked = false
    }

    FormattedTextField {
        id: field
        width: root.width
        format: (o, oc, n, nc) => Formatters.address(o, oc, n, nc)
        placeholderText: root.hintText
        placeholderTextColor: Theme.hintText
        color: "black"
        selectionColor: Theme.selection
        selectedTextColor: "white"
        font.pixelSize: 17
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
        // The buttons' side follows the reading direction.
        readonly property real endPadding: suffix.width > 0 ? suffix.width : 16
        leftPadding: LayoutMirroring.enabled ? endPadding : 16
        topPadding: 16
        bottomPadding: 16
        rightPadding: LayoutMirroring.enabled ? 16 : endPadding
        background: Rectangle {
            color: "white"
            radius: root.errorText !== "" ? 4 : 8
            border.width: 1
            border.color: root.errorText !== "" ? Theme.error : "transparent"
        }
        onTextEdited: root.edited(text)
        onEditingFinished: root.editingDone()
        activeFocusOnPress: !root.focusBlocked
        activeFocusOnTab: !root.focusBlocked
        onActiveFocusChanged: {
            if (activeFocus && root.focusBlocked)
                focus = false
            root.readClipboard()
        }

        Row {
            id: suffix
            objectName: "addressSuffix"
            readonly property int icons: (root.pasteShown ? 1 : 0) + (root.scanShown ? 1 : 0)
            visible: icons > 0
            width: icons > 0 ? 32 + 32 * icons : 0
            height: 24
            leftPadding: 16
            rightPadding: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // The icons take their presses: the field under them must not take the focus.
            DHoverButton {
                objectName: "addressPaste"
                visible: root.pasteShown
                width: 32
                height: 24
                focusPolicy: Qt.NoFocus
                cursorShape: Qt.PointingHandCursor
                Accessible.name: qsTr("Paste")
                onClicked: root.iconTapped(() => root.pasteRequested())
                KitIcon { anchors.centerIn: parent; name: "paste"; size: 24; color: "#00B4E9" }
            }
            DHoverButton {
                objectName: "addressScan"
                visible: root.scanShown
                width: 32
                height: 24
                focusPolicy: Qt.NoFocus
                cursorShape: Qt.PointingHandCursor
                Accessible.name: qsTr("Scan QR code")
                onClicked: root.iconTapped(() => root.scanRequested())
                KitIcon { anchors.centerIn: parent; name: "qr_scan"; size: 24; color: "#00B4E9" }
            }
        }
    }
    Label {
        objectName: "addressError"
        visible: root.errorText !== ""
        width: root.width
        wrapMode: Text.Wrap
        text: root.errorText
        color: Theme.error
        font.pixelSize: 14
    }
    Item {
        visible: root.clipboardOffered && field.text !== root.clipboard
        width: root.width
        height: visible ? offer.height + 10 : 0
        Rectangle {
            id: offer
            objectName: "pasteFromClipboardBox"
            y: 10
            width: parent.width
            height: offerText.height + 24
            radius: 20
            color: "#135579"
            border.width: 1
            border.color: "#135579"
            Column {
                id: offerText
                // Anchored, so that it changes sides with the icon in a right-to-left
                // layout instead of running under it.
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: 12
                width: offer.width - 32 - 8 - 24
                spacing: 7
                Label { anchors.left: parent.left; text: qsTr("Paste from clipboard"); color: "#00B4E9"; font.pixelSize: 14 }
                Label {
                    objectName: "pasteFromClipboardAddress"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    text: root.clipboard
                    color: "white"
                    font.pixelSize: 14
                }
            }
            KitIcon {
                objectName: "pasteFromClipboardIcon"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "paste"
                size: 24
                color: "white"
            }
            DTransparentButton {
                objectName: "pasteFromClipboard"
                anchors.fill: parent
                onTapped: root.setText(root.clipboard)
            }
        }
    }
}
