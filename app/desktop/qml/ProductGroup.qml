pragma ComponentBehavior: Bound
// One market type's column of the product selector: a pinned title and a row per
// market in list order; empty (its third of the drop-down left blank) without markets.
import QtQuick
import Corvanta.Kit
import Corvanta.State

Item {
    id: group
    property int type: Markets.MarketType.Stablecoin
    signal chosen()

    readonly property string title: { void AppShell.locale; return Markets.marketTypeName(type) }

    // The pinned title.
    ProductGroupHeaderDelegate {
        id: title
        x: 8
        y: 8
        width: group.width - 16
        visible: list.count > 0
        title: group.title
    }
    ListView {
        id: list
        objectName: "productGroup:" + group.title
        x: 8
        y: title.y + title.height
        width: group.width - 16
        height: group.height - y - 8
        clip: true
        visible: count > 0
        boundsBehavior: Flickable.StopAtBounds
        model: {
            void Markets.markets.count
            return Markets.marketsOfType(group.type)
        }
        delegate: ProductItem {
            required property var modelData
            width: list.width
            base: modelData.base
            quote: modelData.quote
            onChosen: group.chosen()
        }
    }
}
