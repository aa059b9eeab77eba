// The wallet's watch-only descriptors ("/settingsDescriptors"), after the user's
// consent. They are shown and copied, never written to a file. Copying needs the
// window in front; the first copy of an opening asks first, and the key C alone copies
// the native segwit one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "walletDescriptors"
    title: qsTr("Wallet descriptors")
    maximumWidth: 580
    maximumHeight: 647
    onCloseRequested: Wallet.goBack()

    // The flag starts from the window's own state and follows it.
    DescriptorCopy {
        id: copier
        copyEnabled: page.Window.window !== null && page.Window.window.active
    }
    Shortcut {
        sequence: "C"
        context: Qt.WindowShortcut
        enabled: page.visible && copier.copyEnabled && Login.hasDescriptors
        onActivated: copier.copy(DescriptorCopy.NativeSegwit)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 500
        Label {
            objectName: "descriptorWarning"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.")
            color: "white"
            font.pixelSize: 16
        }
        Repeater {
            model: Login.hasDescriptors ? [
                { title: qsTr("Native segwit"), source: SecretText.NativeSegwitDescriptor,
                  which: DescriptorCopy.NativeSegwit, key: "copy_native_segwit_descriptor" },
                { title: qsTr("Nested segwit"), source: SecretText.NestedSegwitDescriptor,
                  which: DescriptorCopy.NestedSegwit, key: "copy_nested_segwit_descriptor" }
            ] : []
            Column {
                id: section
                required property var modelData
                width: 500
                Item { width: 1; height: 24 }
                Label {
                    anchors.left: parent.left
                    text: section.modelData.title
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
                Item { width: 1; height: 12 }
                SecretText {
                    id: descriptor
                    source: section.modelData.source
                    shown: page.visible
                }
                Rectangle {
                    width: parent.width
                    height: line.implicitHeight + 24
                    radius: 8
                    color: Theme.panel
                    MiddleEllipsisText {
                        id: line
                        objectName: "descriptorText"
                        x: 12; y: 12
                        width: parent.width - 24
                        fullText: descriptor.text
                        softWrap: false
                        LayoutMirroring.enabled: false
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 13
                        font.family: "DejaVu Sans Mono"
                    }
                }
                Item { width: 1; height: 8 }
                DButton {
                    objectName: section.modelData.key
                    anchors.right: parent.right
                    height: 34
                    width: copyRow.implicitWidth + 24
                    style: Theme.buttonWithoutBorderStyle
                    enabled: copier.copyEnabled
                    onClicked: copier.copy(section.modelData.which)
                    Row {
                        id: copyRow
                        anchors.centerIn: parent
                        spacing: 8
                        opacity: parent.enabled ? 1 : 0.4
                        KitIcon { name: "copy"; size: 16; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Copy")
                            color: "white"
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "descriptorsBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
