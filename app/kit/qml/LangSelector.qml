// The language selector: 170 x 39, each supported language by its flag and its own
// name; choosing one switches the program's texts. Its entries are laid out left to
// right in every language (its place on the page follows the page's direction).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

ComboBox {
    id: selector
    implicitWidth: 170
    implicitHeight: 39
    model: Translations.supportedLanguages
    currentIndex: Array.from(Translations.supportedLanguages).indexOf(Translations.language)
    displayText: AppShell.localeName(Translations.language)
    onActivated: (index) => Translations.setLanguage(Translations.supportedLanguages[index])
    // The arrow's room stays on the right, as the arrow does: the style would move it
    // to the left in a mirrored layout and push the flag away from the edge.
    leftPadding: padding
    rightPadding: padding + indicator.width + spacing

    background: Rectangle {
        radius: 8
        color: "transparent"
        border.color: Theme.accent
        border.width: 1
    }
    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        LocaleFlag {
            objectName: "languageFlag"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            code: Translations.language
        }
        Label {
            objectName: "languageName"
            x: 10 + 24 + 8
            // Up to the arrow: a longer language name ends in an ellipsis.
            width: selector.indicator.x - 6 - selector.leftPadding - x
            height: parent.height
            elide: Text.ElideRight
            // Beside the flag even for a name in a right-to-left script, which would
            // otherwise align itself to the arrow.
            horizontalAlignment: Text.AlignLeft
            text: selector.displayText
            color: "white"
            font.pixelSize: 16
            verticalAlignment: Text.AlignVCenter
        }
    }
    indicator: KitIcon {
        name: "arrow_down"
        size: 20
        color: "#00B4E9"
        x: selector.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
    }
    delegate: ItemDelegate {
        id: entry
        required property string modelData
        width: selector.width
        contentItem: Row {
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            leftPadding: 10
            spacing: 8
            LocaleFlag { code: entry.modelData; anchors.verticalCenter: parent.verticalCenter }
            Label {
                text: AppShell.localeName(entry.modelData)
                color: "white"
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle { color: entry.highlighted ? Theme.highlight : "#2B6F95" }
        required property int index
        highlighted: selector.highlightedIndex === index
    }
    popup.background: Rectangle { color: "#2B6F95"; radius: 8 }
}
