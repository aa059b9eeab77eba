// The trading server's reason, in its own words, why the typed amount has no quote.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: view
    objectName: "marketAmountError"
    visible: OrderEntry.marketQuoteError !== ""
    topPadding: 10
    Label {
        objectName: "quoteErrorText"
        width: view.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        text: OrderEntry.marketQuoteError
        font: Theme.titleSmall.font
        color: Theme.error
    }
}
