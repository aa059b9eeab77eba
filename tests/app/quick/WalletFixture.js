// Shared set-up of the wallet screen tests: the network's assets, a loaded wallet on the
// main page, and small finders for rows made by list views.
.pragma library

var LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
var USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
var EURX = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec"
var ADDRESS = "lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86rzpx655y5lhkt0walu3djf9cklkxd3ryld97hu8h3xepw7sh2rlu7q45dcew5"
var ADDRESS2 = "lq1qq2xvpcvfup5j8zscjq05u2wxxjcyewk7979f3mmz5l7uw5pqmx6xf5xy50hsn6vhkm5euwt72x878eq6zxx2z58hd7zrsg9qn"

function asset(id, ticker, precision, extra) {
    var record = { assetId: id, name: ticker + " asset", ticker: ticker, icon: "", precision: precision,
                   instantSwaps: false, swapMarket: false, ampMarket: false, unregistered: false }
    for (var key in extra)
        record[key] = extra[key]
    return record
}

function loadWallet(Rig) {
    Rig.postFrom({ envSettings: { policyAssetId: LBTC, usdtAssetId: USDT, eurxAssetId: EURX } })
    Rig.postFrom({ newAsset: asset(LBTC, "L-BTC", 8, { name: "Liquid Bitcoin" }) })
    Rig.postFrom({ newAsset: asset(USDT, "USDt", 8, { name: "Tether USD", payjoin: true }) })
    Rig.postFrom({ walletLoaded: {} })
    Rig.postFrom({ serverConnected: {} })
}

// The shown delegates of a ListView whose object name starts with `prefix`.
function delegates(list, prefix) {
    var found = []
    var children = list.contentItem.children
    for (var i = 0; i < children.length; ++i) {
        if (children[i].visible && children[i].height > 0 && children[i].objectName.indexOf(prefix) === 0)
            found.push(children[i])
    }
    found.sort(function (a, b) { return a.y - b.y })
    return found
}

// The QML type an item was made from: its file's name ("DPopupField") or an inline
// component's, as declared.
function viewName(item) {
    return String(item).replace(/(_QMLTYPE_[0-9]+)?\(.*$/, "")
}

function tx(id, createdAt, balances, fee, confs) {
    var item = { id: id, createdAt: String(createdAt), tx: { balances: balances, txid: id, networkFee: String(fee), vsize: "150", memo: "" } }
    if (confs !== undefined)
        item.confs = { count: confs[0], total: confs[1] }
    return item
}

// Scrolls the nearest Flickable around `target` so that the whole of it is in view, as a
// user would before pressing it (a short window leaves the lower rows of a dialog past its
// edge, where a click lands on nothing).
function scrollIntoView(target) {
    for (var p = target.parent; p; p = p.parent) {
        if (p.contentY === undefined || p.contentHeight === undefined || p.contentItem === undefined)
            continue
        var top = target.mapToItem(p.contentItem, 0, 0).y
        var bottom = top + target.height
        if (top < p.contentY)
            p.contentY = top
        else if (bottom > p.contentY + p.height)
            p.contentY = Math.min(bottom - p.height, Math.max(0, p.contentHeight - p.height))
        return
    }
}
