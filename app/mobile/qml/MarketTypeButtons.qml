// The Markets tab's switch: "Markets" (the product view) and "Orders" (the working
// orders), the current one lit.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Desktop
import Corvanta.Mobile

Row {
    id: buttons
    objectName: "marketTypeButtons"
    height: 40
    Repeater {
        model: [qsTr("Markets"), qsTr("Orders")]
        SwapButton {
            id: typeButton
            required property string modelData
            required property int index
            readonly property bool current: (index === 1) === MarketsTabState.ordersShown
            objectName: "marketTypeButton" + index
            width: buttons.width / 2
            height: 40
            text: modelData
            color: current ? "#1F7EB1" : "#043857"
            textColor: current ? "white" : "#78AECC"
            onClicked: MarketsTabState.ordersShown = typeButton.index === 1
        }
    }
}
