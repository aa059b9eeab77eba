/*
 * Joins an asset id and an amount in smallest units with the wallet's asset list to give display
 * values. Nothing derived is cached: each getter looks the asset up again, and `changed` tells
 * bindings to reread. A setter reaches `changed` through `inputChanged`, the list reaches it
 * directly.
 */
#include "app/kit/asset_amount.h"

#include "app/kit/amounts.h"
#include "app/state/app_state.h"

namespace corvanta::app::kit {

// The installed state is read once, here. With none at this moment the object stays without assets
// for its lifetime.
AssetAmount::AssetAmount(QObject* parent) : AssetAmount{AppState::current() ? &AppState::current()->assets() : nullptr, parent}
{
}

AssetAmount::AssetAmount(Assets* assets, QObject* parent) : QObject{parent}, m_assets{assets}
{
    // Connected before the null check, so edits still refresh the views when there are no assets.
    connect(this, &AssetAmount::inputChanged, this, &AssetAmount::changed);
    if (m_assets == nullptr) {
        return;
    }
    KeyedList* list = m_assets->assetList();
    // Any change of the list may be the asset of this amount.
    connect(list, &QAbstractItemModel::dataChanged, this, &AssetAmount::changed);
    connect(list, &QAbstractItemModel::rowsInserted, this, &AssetAmount::changed);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &AssetAmount::changed);
    connect(list, &QAbstractItemModel::modelReset, this, &AssetAmount::changed);
}

void AssetAmount::setAssetId(const QString& assetId)
{
    // Setting an equal value emits nothing, which keeps bindings from rerunning needlessly.
    if (assetId != m_assetId) {
        m_assetId = assetId;
        emit inputChanged();
    }
}

void AssetAmount::setAmount(const QString& amount)
{
    if (amount != m_amount) {
        m_amount = amount;
        emit inputChanged();
    }
}

QString AssetAmount::ticker() const
{
    const proto::Asset* asset = m_assets ? m_assets->asset(m_assetId) : nullptr;
    return asset ? QString::fromStdString(asset->ticker()) : QString{};
}

int AssetAmount::precision() const
{
    const proto::Asset* asset = m_assets ? m_assets->asset(m_assetId) : nullptr;
    return asset ? static_cast<int>(asset->precision()) : 8;
}

QString AssetAmount::iconSource() const
{
    const proto::Asset* asset = m_assets ? m_assets->asset(m_assetId) : nullptr;
    if (asset == nullptr || asset->icon().empty()) {
        return {};
    }
    // The icon is appended unchanged, so it has to be base64 text already.
    return QStringLiteral("data:image/png;base64,") + QString::fromStdString(asset->icon());
}

QString AssetAmount::text() const
{
    const Amounts amounts;
    const QString t = ticker();
    // Also taken for a listed asset whose ticker is empty. An amount that isn't an integer gives
    // "" on either path.
    if (t.isEmpty()) {
        return amounts.amountToString(m_amount, precision(), false, true);
    }
    return amounts.amountToStringNamed(m_amount, t, precision());
}

}  // namespace corvanta::app::kit
