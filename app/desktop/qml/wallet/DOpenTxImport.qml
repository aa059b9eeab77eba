// Import: an outputs file becomes a new send, a pasted link (a private swap proposal,
// a login or sign link) is handed to the link handler. Typing only checks the text;
// nothing acts before CONTINUE or the paste button.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DOpenTxImport"
    signal closed(var result)
    panelWidth: 580
    panelHeight: 321
    onCloseRequested: closed(undefined)
    property string errorText: ""
    property bool recognised: false

    function check(text) {
        if (text === "") {
            errorText = ""
            recognised = false
            return
        }
        if (Connect.checkLink(text) === Links.Result.Success)
            recognised = true
    }
    // Hands the link over; true when the pop-up is done with it.
    function submit(text) {
        Connect.submitLink(text)
        if (Links.result !== Links.Result.Success)
            return false
        return Links.details === Links.Details.Tolvane || (Links.details === Links.Details.Swap && Links.swapOrderId !== "")
    }
    function showNotice(text) {
        notice.text = text
        notice.visible = text !== ""
        noticeTimer.restart()
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 40
        width: 500
        spacing: 16
        Label {
            width: parent.width
            text: qsTr("Import transaction or paste private swap proposal")
            color: "white"
            font.pixelSize: 20
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Rectangle {
            width: parent.width
            height: 84
            radius: 8
            color: "white"
            border.color: popup.errorText !== "" ? Theme.error : "transparent"
            border.width: 2
            TextArea {
                id: field
                objectName: "importField"
                anchors.fill: parent
                anchors.rightMargin: 40
                wrapMode: TextEdit.WrapAnywhere
                color: "black"
                font.pixelSize: 14
                placeholderText: qsTr("Paste transaction hash")
                placeholderTextColor: "#7F7F7F"
                background: null
                onTextChanged: popup.check(text)
            }
            DIconButton {
                objectName: "importPaste"
                visible: !field.activeFocus
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                icon: "paste"
                iconColor: "#1C6086"
                Accessible.name: qsTr("Paste")
                onClicked: {
                    Services.handlePasteSingleLine(field)
                    if (field.text === "")
                        return
                    if (popup.submit(field.text) || Links.result === Links.Result.Success) {
                        if (Links.details !== Links.Details.Swap || Links.swapOrderId !== "")
                            popup.closed(undefined)
                        return
                    }
                    popup.errorText = qsTr("Invalid hash or url")
                    popup.recognised = false
                }
            }
        }
        Label {
            anchors.left: parent.left
            objectName: "importError"
            visible: popup.errorText !== ""
            text: popup.errorText
            color: Theme.error
            font.pixelSize: 13
        }
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 321 - 40 - 44
        spacing: 10
        DCustomButton {
            objectName: "importFileButton"
            width: 245
            height: 44
            text: qsTr("IMPORT FILE")
            onClicked: {
                const message = WalletScreens.importOutputsFile()
                if (WalletScreens.importAsked()) {
                    popup.closed(undefined)
                    DesktopDialog.showSendTx()
                    return
                }
                popup.showNotice(message)
            }
        }
        DCustomButton {
            objectName: "importContinue"
            width: 245
            height: 44
            filled: true
            enabled: popup.recognised
            text: qsTr("CONTINUE")
            onClicked: if (popup.submit(field.text)) popup.closed(undefined)
        }
    }
    Rectangle {
        id: notice
        property alias text: noticeLabel.text
        objectName: "importNotice"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 321 + 12
        width: noticeLabel.implicitWidth + 32
        height: 40
        radius: 6
        color: "#1E2A36"
        Label { id: noticeLabel; anchors.centerIn: parent; color: "white"; font.pixelSize: 14 }
        Timer { id: noticeTimer; interval: 5000; onTriggered: notice.visible = false }
    }
}
