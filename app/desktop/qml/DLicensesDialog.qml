// The licences of the program and of the components it runs on: a list of names and the
// chosen one's text.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

KitDialog {
    id: dialog
    objectName: "licensesDialog"
    dialogWidth: 900
    dismissOnOutsideClick: true
    property string chosen: Licenses.names.length > 0 ? Licenses.names[0] : ""

    DContentDialog {
        width: dialog.dialogWidth
        maximumWidth: 900
        maximumHeight: 700
        style: Theme.dialogTheme
        title: DContentDialogTitle {
            text: qsTr("Licenses")
            onCloseRequested: dialog.close()
        }
        // The frame's body places its children at its top: the margin under the panels
        // is the row's own, and the whole dialog fits the smallest window (620 high).
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 24
            spacing: 16
            bottomPadding: 16
            ListView {
                id: list
                objectName: "licenseNames"
                width: 260
                height: 500
                clip: true
                model: Licenses.names
                delegate: DHoverButton {
                    id: row
                    required property string modelData
                    objectName: "license_" + modelData
                    width: list.width
                    height: 32
                    onClicked: dialog.chosen = modelData
                    Label {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 16
                        elide: Text.ElideRight
                        text: row.modelData
                        color: dialog.chosen === row.modelData ? Theme.accent : "white"
                        font.pixelSize: 14
                    }
                }
            }
            Rectangle {
                width: 900 - 48 - 260 - 16
                height: 500
                radius: 8
                color: Theme.panel
                ScrollView {
                    id: scroller
                    anchors.fill: parent
                    anchors.margins: 12
                    contentWidth: availableWidth
                    clip: true
                    Label {
                        objectName: "licenseText"
                        width: scroller.availableWidth
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: Licenses.text(dialog.chosen)
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
