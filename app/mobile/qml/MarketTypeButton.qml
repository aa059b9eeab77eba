// One of the two order buttons under the book: its page's name on the buy colour; a
// press opens that order page.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

DHoverButton {
    id: button
    /// PageStatus.Status.MarketSwap ("Market order") or MarketLimit ("Limit order").
    property int switchState: PageStatus.Status.MarketSwap
    readonly property string label: switchState === PageStatus.Status.MarketLimit ? qsTr("Limit order") : qsTr("Market order")
    height: 48
    onClicked: PageStatus.open(button.switchState)
    Rectangle { anchors.fill: parent; radius: 8; color: button.pressing ? Qt.darker(Theme.buy, 1.2) : Theme.buy }
    Label {
        anchors.centerIn: parent
        text: button.label
        color: "white"
        font.pixelSize: 16
        font.weight: Font.Bold
    }
}
