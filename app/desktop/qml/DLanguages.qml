// "Language" ("/languages", over the settings dialog): the supported languages, each by
// its own name, the current one filled; a choice puts the language in force at once and
// closes the dialog, as do its close button and "BACK". The settings stay as they were.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "languages"
    signal closed(var result)
    title: qsTr("Language")
    maximumWidth: 580
    maximumHeight: 760
    onCloseRequested: page.closed(undefined)
    onEscapePressed: page.closed(undefined)

    Flickable {
        id: scroller
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        // All of them while the window has the room; a short one scrolls them.
        height: Math.min(list.implicitHeight, Math.max(120, page.height - 260))
        contentHeight: list.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
        Column {
            id: list
            width: scroller.width
            spacing: 10
            bottomPadding: 16
            Repeater {
                model: Translations.supportedLanguages
                DHoverButton {
                    id: row
                    required property string modelData
                    readonly property bool current: Translations.language === modelData
                    objectName: "language_" + modelData
                    width: list.width
                    height: 50
                    Accessible.name: label.text
                    onClicked: {
                        Translations.setLanguage(row.modelData)
                        page.closed(undefined)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: row.current ? "#1F7EB1" : row.hovering ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
                        border.color: row.current ? "transparent" : "#23729D"
                        border.width: 1
                    }
                    Label {
                        id: label
                        anchors.centerIn: parent
                        text: Services.localeName(row.modelData)
                        color: "white"
                        font.pixelSize: 16
                    }
                }
            }
        }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "languagesBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: page.closed(undefined)
        }
    ]
}
