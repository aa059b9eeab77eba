/*
 * Keeps the wallet's assets in two forms, a lookup map and a keyed list whose roles views read,
 * along with the special ids, the AMP ids, the default pairs and the selected asset. A reported
 * asset goes through insertAsset, which updates map and list before it signals and then puts the
 * selection back on L-BTC. The policy asset, its id and its icon can arrive in any order, so both
 * setters send the stored record through insertAsset again. A record equal to the stored one stops
 * there and signals nothing.
 */
#include "app/state/asset_state.h"

#include "app/state/app_state.h"

namespace corvanta::app {

namespace {

std::vector<KeyedRecordList<proto::Asset>::Role> assetRoles()
{
    using A = proto::Asset;
    return {
        {"assetId", [](const A& a) { return QVariant{qtext(a.asset_id())}; }},
        {"name", [](const A& a) { return QVariant{qtext(a.name())}; }},
        {"ticker", [](const A& a) { return QVariant{qtext(a.ticker())}; }},
        {"precision", [](const A& a) { return QVariant{static_cast<int>(a.precision())}; }},
        {"iconSource", [](const A& a) { return QVariant{qtext(wallet::assetIconSource(a))}; }},
        {"swapMarket", [](const A& a) { return QVariant{a.swap_market()}; }},
        {"ampMarket", [](const A& a) { return QVariant{a.amp_market()}; }},
        {"instantSwaps", [](const A& a) { return QVariant{a.instant_swaps()}; }},
        {"unregistered", [](const A& a) { return QVariant{a.unregistered()}; }},
        {"domain", [](const A& a) { return QVariant{qtext(a.domain())}; }},
        {"alwaysShow", [](const A& a) { return QVariant{a.always_show()}; }},
        {"payjoin", [](const A& a) { return QVariant{a.payjoin()}; }},
    };
}

std::vector<KeyedRecordList<Assets::AccountAsset>::Role> pairRoles()
{
    using P = Assets::AccountAsset;
    return {
        {"account", [](const P& p) { return QVariant::fromValue(p.account); }},
        {"assetId", [](const P& p) { return QVariant{p.assetId}; }},
    };
}

}  // namespace

// Every value other than AMP_ maps to Reg, so an unexpected proto value falls to the regular
// account.
Assets::Account accountOf(proto::Account account)
{
    return account == proto::AMP_ ? Assets::Account::Amp : Assets::Account::Reg;
}

proto::Account protoAccount(Assets::Account account)
{
    // Without a default case a compiler can warn when an enumerator is added. The return after the
    // switch covers a value cast from outside the enum.
    switch (account) {
    case Assets::Account::Reg:
        return proto::REG;
    case Assets::Account::Amp:
        return proto::AMP_;
    }
    return proto::REG;
}

Assets::Assets(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_assets{assetRoles(), this}, m_defaultAccounts{pairRoles(), this}
{
}

Assets* Assets::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Assets>();
}

// The text is also the pair's key in m_defaultAccounts, so the same asset can be listed once for
// each account: id ab gives "REG:ab" and "AMP_:ab".
QString Assets::textOf(const AccountAsset& pair)
{
    return (pair.account == Account::Amp ? QStringLiteral("AMP_:") : QStringLiteral("REG:")) + pair.assetId;
}

void Assets::insertAsset(const proto::Asset& reported)
{
    // The icon is filled in before the comparison with the map. Otherwise a policy asset sent
    // again without an icon would differ from the stored record and publish a change that drops
    // the icon.
    const proto::Asset asset = wallet::withOwnPolicyIcon(reported, ptext(m_liquidAssetId), m_ownPolicyIcon);
    const QString id = qtext(asset.asset_id());
    if (m_map.addAsset(asset.asset_id(), asset) == wallet::AssetMap::Change::none) {
        return;
    }
    note("assetsState", QLatin1Char('+') + id);
    // Map and list both hold the new record before the signals go out, so a handler that calls
    // iconSource or reads a row gets current data.
    m_assets.upsert(id, asset);
    emit assetUpdated(id);
    emit assetsChanged();
    selectLiquid();
}

void Assets::selectAsset(const QString& assetId)
{
    // Journaled even when this asset is already selected; only the signal depends on a change.
    note("selectedWalletAsset", QLatin1Char('=') + assetId);
    if (assign(m_selectedAssetId, assetId)) {
        emit selectedAssetIdChanged();
    }
}

void Assets::selectLiquid()
{
    if (!m_liquidAssetId.isEmpty()) {
        selectAsset(m_liquidAssetId);
    }
}

QString Assets::iconSource(const QString& assetId) const
{
    return qtext(wallet::assetIconSource(m_map, ptext(assetId)));
}

QString Assets::ticker(const QString& assetId) const
{
    return qtext(utils().tickerForAssetId(ptext(assetId)));
}

int Assets::precision(const QString& assetId) const
{
    return utils().precisionForAssetId(ptext(assetId));
}

Assets::Account Assets::receiveAccountOf(const QString& assetId) const
{
    const proto::Asset* record = asset(assetId);
    // An id the map does not hold gives Reg, just like a known asset outside the AMP market.
    return record != nullptr && record->amp_market() ? Account::Amp : Account::Reg;
}

std::vector<Assets::AccountAsset> Assets::defaultAccounts() const
{
    std::vector<AccountAsset> out;
    for (const auto& [key, pair] : m_defaultAccounts.rows()) {
        out.push_back(pair);
    }
    return out;
}

void Assets::addDefaultAccounts(const std::vector<AccountAsset>& pairs)
{
    bool added = false;
    for (const AccountAsset& pair : pairs) {
        const QString key = textOf(pair);
        // The check reads the list as it grows, so a pair given twice in one call is added once.
        if (!m_defaultAccounts.contains(key)) {
            m_defaultAccounts.upsert(key, pair);
            added = true;
        }
    }
    if (added) {
        note("defaultAccountsState", QLatin1Char('=') + m_defaultAccounts.keys().join(QLatin1Char(',')));
        emit defaultAccountsChanged();
    }
}

void Assets::setSpecialAssetIds(const QString& liquid, const QString& tether, const QString& eurx)
{
    note("liquidAssetId", QLatin1Char('=') + liquid);
    note("tetherAssetId", QLatin1Char('=') + tether);
    note("eurxAssetId", QLatin1Char('=') + eurx);
    // The single | runs all three assigns. With || the first id that changed would end the
    // expression and leave the later ones unstored.
    const bool changed =
        assign(m_liquidAssetId, liquid) | assign(m_tetherAssetId, tether) | assign(m_eurxAssetId, eurx);
    if (changed) {
        emit specialAssetIdsChanged();
        selectLiquid();
        giveOwnPolicyIcon();
    }
}

void Assets::setOwnPolicyIcon(const QString& icon)
{
    m_ownPolicyIcon = ptext(icon);
    giveOwnPolicyIcon();
}

void Assets::giveOwnPolicyIcon()
{
    // The policy asset may have come before its id or the icon did.
    if (const proto::Asset* stored = m_map.find(ptext(m_liquidAssetId))) {
        // insertAsset takes a reference and writes to the map that `stored` points into, so it is
        // given a copy that the write cannot touch.
        const proto::Asset copy = *stored;
        insertAsset(copy);
    }
}

void Assets::insertAmpAssets(const QStringList& ids)
{
    note("ampAssetIds", QStringLiteral(".insertAmpAssets"));
    QStringList next = m_ampAssetIds;
    for (const QString& id : ids) {
        // Tested against the growing copy: with a held, the ids b, a, b give a, b and one signal.
        if (!next.contains(id)) {
            next.append(id);
        }
    }
    if (assign(m_ampAssetIds, next)) {
        emit ampAssetIdsChanged();
    }
}

void Assets::clearAssets()
{
    // Pairs and assets are checked separately, and each part signals only if it held something, so
    // a second clear is silent.
    if (m_defaultAccounts.count() > 0) {
        note("defaultAccountsState", QStringLiteral("="));
        m_defaultAccounts.clear();
        emit defaultAccountsChanged();
    }
    if (m_map.size() > 0) {
        note("assetsState", QStringLiteral("=entries(0)"));
        m_map.clear();
        m_assets.clear();
        emit assetUpdated({});
        emit assetsChanged();
        selectLiquid();
    }
}

void Assets::reset()
{
    // The order matters. clearAssets may select L-BTC while its id is still set, and once the ids
    // are empty selectLiquid does nothing, so the selection has to be emptied afterwards. The own
    // policy icon is kept and serves the next policy asset.
    clearAssets();
    setSpecialAssetIds({}, {}, {});
    selectAsset({});
    if (assign(m_ampAssetIds, QStringList{})) {
        emit ampAssetIdsChanged();
    }
}

}  // namespace corvanta::app
