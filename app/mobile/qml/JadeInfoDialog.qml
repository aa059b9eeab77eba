// What the Jade waits for, as a panel at the bottom of the screen: a waiting ring, the
// PIN, the blinding-key export or the signature (with an order's seconds left while one
// runs). The program opens it when the device leaves idle and closes it when it is idle
// again; nothing here closes it, not even the system back.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: dialog
    objectName: "jadeInfoDialog"
    property int promptId: 0
    readonly property int panel: Jade.infoPanel

    function systemBack() {}

    // Taps beside the panel go nowhere: the device decides when this closes.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    component PanelText: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font: Theme.titleLarge.font
    }
    component DevicePicture: Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 178
        height: 91
        sourceSize.width: 178
        sourceSize.height: 91
    }

    Rectangle {
        id: sheet
        objectName: "jadeInfoPanel"
        visible: dialog.panel !== Jade.InfoPanel.None
        anchors.bottom: parent.bottom
        width: parent.width
        height: (dialog.panel === Jade.InfoPanel.MasterBlindingKey ? 377 : 282) + radius
        // Only the upper corners are round: the lower ones lie below the screen's edge.
        anchors.bottomMargin: -radius
        radius: 8
        color: "#0B2438"

        Loader {
            x: 32
            width: sheet.width - 64
            sourceComponent: {
                switch (dialog.panel) {
                case Jade.InfoPanel.SignToContinue:
                case Jade.InfoPanel.Connecting: return waiting
                case Jade.InfoPanel.EnterPin: return enterPin
                case Jade.InfoPanel.MasterBlindingKey: return masterBlinding
                case Jade.InfoPanel.Sign: return sign
                }
                return null
            }
        }
    }

    Component {
        id: waiting
        Column {
            objectName: "jadeInfoWaiting"
            Item { width: 1; height: 56 }
            JadeCircularProgressIndicator { anchors.horizontalCenter: parent.horizontalCenter }
            Item { width: 1; height: 24 }
            PanelText {
                objectName: "jadeInfoText"
                text: Jade.infoPanel === Jade.InfoPanel.SignToContinue ? qsTr("Please sign to continue")
                                                                     : qsTr("Connecting to JADE")
            }
        }
    }
    Component {
        id: enterPin
        Column {
            objectName: "jadeInfoPin"
            Item { width: 1; height: 56 }
            DevicePicture { source: "qrc:/assets/jade_device_pin.svg" }
            Item { width: 1; height: 24 }
            PanelText { objectName: "jadeInfoText"; text: qsTr("Enter PIN on JADE") }
        }
    }
    Component {
        id: masterBlinding
        Column {
            objectName: "jadeInfoMasterBlinding"
            Item { width: 1; height: 32 }
            DevicePicture { source: "qrc:/assets/jade_device_masterblinding.svg" }
            Item { width: 1; height: 24 }
            PanelText { objectName: "jadeInfoText"; text: qsTr("Corvanta needs the master blinding key from Jade") }
            Item { width: 1; height: 12 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.")
                color: "white"
                font.pixelSize: 16
            }
            Item { width: 1; height: 12 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Learn more")
                color: Theme.accent
                font.pixelSize: 16
                font.underline: true
            }
        }
    }
    Component {
        id: sign
        Column {
            objectName: "jadeInfoSign"
            Item { width: 1; height: 56 }
            DevicePicture { source: "qrc:/assets/jade_device_masterblinding.svg" }
            Item { width: 1; height: 24 }
            PanelText { objectName: "jadeInfoText"; text: qsTr("Sign transaction on JADE") }
            Item { width: 1; height: 8; visible: ttlRow.visible }
            Item {
                id: ttlRow
                objectName: "jadeInfoTtl"
                visible: Quotes.previewTtlSeconds > 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: ttl.implicitHeight
                Label {
                    anchors.left: parent.left
                    text: qsTr("Time-to-live")
                    color: Theme.accent
                    font.pixelSize: 16
                }
                Label {
                    id: ttl
                    objectName: "jadeInfoTtlSeconds"
                    anchors.right: parent.right
                    text: Quotes.previewSecondsLeft + " s."
                    color: "white"
                    font.pixelSize: 16
                }
            }
        }
    }
}
