// The wallet's watch-only descriptors, after the user's check: each one in a line
// shortened in the middle, with Share and Copy. The first copy or share of an opening
// asks first; the texts stay in C++ and reach the view only while it shows them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "walletDescriptors"

    DescriptorCopy {
        id: copier
        copyEnabled: page.visible
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Wallet descriptors")
        onBackRequested: Wallet.goBack()
    }

    Flickable {
        y: bar.height
        width: parent.width
        height: parent.height - y
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            visible: Login.hasDescriptors
            x: 16
            y: 16
            width: parent.width - 32
            Label {
                objectName: "descriptorWarning"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.")
                color: "white"
                font.pixelSize: 16
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: Login.hasDescriptors ? [
                    { title: qsTr("Native segwit"), source: SecretText.NativeSegwitDescriptor,
                      which: DescriptorCopy.NativeSegwit, key: "native_segwit_descriptor" },
                    { title: qsTr("Nested segwit"), source: SecretText.NestedSegwitDescriptor,
                      which: DescriptorCopy.NestedSegwit, key: "nested_segwit_descriptor" }
                ] : []
                Column {
                    id: section
                    required property var modelData
                    width: column.width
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
                            x: 12
                            y: 12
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
                    Row {
                        anchors.right: parent.right
                        spacing: 12
                        CustomBigButton {
                            objectName: "share_" + section.modelData.key
                            width: 110
                            height: 40
                            text: qsTr("Share")
                            onClicked: copier.share(section.modelData.which)
                        }
                        CustomBigButton {
                            objectName: "copy_" + section.modelData.key
                            width: 110
                            height: 40
                            text: qsTr("Copy")
                            onClicked: copier.copy(section.modelData.which)
                        }
                    }
                }
            }
        }
    }
}
