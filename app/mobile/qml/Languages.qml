// "Language": the supported languages, each by its flag and its own name, the current
// one filled; a choice puts the language in force at once and closes the page, as do
// the app bar's back, "BACK" and the system back.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Popup {
    id: languages
    objectName: "languages"
    // Over the page that opens it, as a page of its own: the network's banner above the
    // pages stays in view, undimmed.
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: Theme.background }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Language")
        onBackRequested: languages.close()
    }
    Flickable {
        y: bar.height
        width: parent.width
        height: parent.height - y - back.height
        contentHeight: list.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            x: 90
            y: 16
            width: parent.width - 180
            spacing: 10
            Repeater {
                model: Translations.supportedLanguages
                Rectangle {
                    id: row
                    required property string modelData
                    readonly property bool current: Translations.language === modelData
                    objectName: "language_" + modelData
                    width: list.width
                    height: 50
                    radius: 8
                    color: current ? "#1F7EB1" : "transparent"
                    border.color: current ? "transparent" : "#23729D"
                    border.width: 1
                    signal clicked()
                    onClicked: {
                        Translations.setLanguage(row.modelData)
                        languages.close()
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: label.text
                    Accessible.onPressAction: row.clicked()
                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        LocaleFlag { code: row.modelData; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            id: label
                            text: AppShell.localeName(row.modelData)
                            color: "white"
                            font.pixelSize: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    TapHandler { onTapped: row.clicked() }
                }
            }
        }
    }
    // The bar of the standard dialog's actions, holding BACK.
    Rectangle {
        id: back
        objectName: "languagesBackBar"
        readonly property var look: Theme.dialogStandard
        y: parent.height - height
        width: parent.width
        height: 49 + 2 * look.actionsPadding
        color: look.actionsBackground
        DCustomTextBigButton {
            objectName: "languagesBack"
            anchors.centerIn: parent
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: languages.close()
        }
    }
}
