// The wallet's watch-only descriptors ("/settingsDescriptors"), after the user's
// consent. They are shown, never written to a file.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "walletDescriptors"
    title: qsTr("Watch-only descriptors")
    maximumWidth: 580
    maximumHeight: 700
    onCloseRequested: Wallet.goBack()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        spacing: 12
        Label {
            objectName: "descriptorWarning"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Anyone with these descriptors can see all your addresses, balances and transactions. Share them only with software you trust.")
            color: Theme.warning
            font.pixelSize: 14
        }
        Repeater {
            model: [
                { title: qsTr("Native SegWit"), source: SecretText.NativeSegwitDescriptor },
                { title: qsTr("Nested SegWit"), source: SecretText.NestedSegwitDescriptor }
            ]
            Column {
                id: entry
                required property var modelData
                width: 484
                spacing: 4
                Label { text: entry.modelData.title; color: Theme.accent; font.pixelSize: 15 }
                SecretText {
                    id: descriptor
                    source: entry.modelData.source
                    shown: page.visible
                }
                Rectangle {
                    width: 484
                    height: text.implicitHeight + 16
                    radius: 8
                    color: Theme.panel
                    Label {
                        id: text
                        x: 8; y: 8
                        width: parent.width - 16
                        wrapMode: Text.WrapAnywhere
                        text: descriptor.text
                        color: "white"
                        font.pixelSize: 12
                        font.family: "DejaVu Sans Mono"
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
    }

    actions: [
        DCustomTextBigButton {
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
