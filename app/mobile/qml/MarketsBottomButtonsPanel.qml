// The two equal order buttons under the book: "Market order" and "Limit order".
import QtQuick
import Corvanta.State
import Corvanta.Mobile

Row {
    id: panel
    objectName: "marketsBottomButtons"
    height: 48
    spacing: 12
    MarketTypeButton {
        objectName: "marketOrderButton"
        width: (panel.width - panel.spacing) / 2
        switchState: PageStatus.Status.MarketSwap
    }
    MarketTypeButton {
        objectName: "limitOrderButton"
        width: (panel.width - panel.spacing) / 2
        switchState: PageStatus.Status.MarketLimit
    }
}
