// The "Peg-In/Out" tab: the Peg-In / Peg-Out switch over the peg-in sides (BTC to
// deliver, L-BTC to receive, and the button that asks for a deposit address) or the
// peg-out form the desktop shares.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "pegInOut"

    StateScope { scope: StateScope.SwapPeg }
    readonly property bool pegIn: Pegs.swapType === Pegs.SwapType.PegIn
    readonly property bool pegOut: Pegs.swapType === Pegs.SwapType.PegOut

    // Once, after the first build: the page says peg-in is shown.
    Timer {
        interval: 0
        running: true
        onTriggered: Pegs.setActivePage(Pegs.ActivePage.PegIn)
    }

    Rectangle {
        id: switcher
        objectName: "topPegButtons"
        x: 16
        y: 16
        width: parent.width - 32
        height: 40
        radius: 10
        color: Theme.deepBackground
        component Half: Rectangle {
            id: half
            property bool current: false
            property string label
            signal tapped()
            width: (parent ? parent.width : 0) / 2
            height: 36
            radius: 8
            color: current ? "#1F7EB1" : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: label
            Label {
                anchors.centerIn: parent
                text: half.label
                color: half.current ? "white" : "#78AECC"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            TapHandler { onTapped: half.tapped() }
        }
        Row {
            x: 2
            y: 2
            width: switcher.width - 4
            Half {
                objectName: "pegInButton"
                label: qsTr("Peg-In")
                current: page.pegIn
                onTapped: {
                    Pegs.setActivePage(Pegs.ActivePage.PegIn)
                    if (!page.pegIn)
                        Pegs.toggleAssets()
                }
            }
            Half {
                objectName: "pegOutButton"
                label: qsTr("Peg-Out")
                current: page.pegOut
                onTapped: {
                    Pegs.setActivePage(Pegs.ActivePage.PegOut)
                    if (!page.pegOut)
                        Pegs.toggleAssets()
                }
            }
        }
    }

    Loader {
        objectName: "pegBody"
        x: 16
        y: switcher.y + switcher.height + 16
        width: parent.width - 32
        height: parent.height - y - 16
        sourceComponent: page.pegOut ? pegOutBody : pegInBody
    }

    Component {
        id: pegInBody
        Item {
            id: body
            objectName: "pegInBody"
            // Right after the build: BTC to deliver, amounts cleared.
            Timer {
                interval: 0
                running: true
                onTriggered: Pegs.switchToPegs()
            }
            Column {
                width: body.width
                spacing: 12
                SwapAmountRow {
                    objectName: "pegInDeliver"
                    width: parent.width
                    caption: qsTr("Deliver")
                    assets: Pegs.deliverAssetIds
                    assetId: Pegs.sendAssetId
                    amount: Pegs.sendAmountText
                    onEdited: (text) => Pegs.editSendAmount(text)
                }
                DButton {
                    objectName: "pegDirection"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    style: Theme.instantSwapDividerButtonStyle
                    onClicked: Pegs.toggleAssets()
                    Label { anchors.centerIn: parent; text: "\u21C5"; font.pixelSize: 22; color: "white" }
                }
                SwapAmountRow {
                    objectName: "pegInReceive"
                    width: parent.width
                    caption: qsTr("Receive")
                    assets: Pegs.receiveAssetIds
                    assetId: Pegs.recvAssetId
                    amount: Pegs.recvAmountText
                    onEdited: (text) => Pegs.editRecvAmount(text)
                }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: Pegs.pegInMinAmount !== ""
                    text: qsTr("Minimum amount: %1 BTC").arg(Pegs.pegInMinAmount)
                    color: Theme.secondaryText
                    font.pixelSize: 13
                }
            }
            CustomBigButton {
                objectName: "pegInSubmit"
                y: body.height - height
                width: body.width
                height: 54
                text: qsTr("Peg-In")
                enabled: !Pegs.swapSent
                onClicked: Pegs.swapAccept()
            }
        }
    }
    Component {
        id: pegOutBody
        DPegOut {}
    }
}
