// The product selector's three columns, a third of the width each: Stablecoins, AMP
// Listings and Token Market (a type without markets leaves its third empty).
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State

Row {
    id: columns
    signal chosen()
    Repeater {
        model: [Markets.MarketType.Stablecoin, Markets.MarketType.Amp, Markets.MarketType.Token]
        ProductGroup {
            required property int modelData
            type: modelData
            width: columns.width / 3
            height: columns.height
            onChosen: columns.chosen()
        }
    }
}
