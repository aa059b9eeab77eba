#include "app/kit/asset_icon.h"

#include "app/state/app_state.h"

namespace corvanta::app::kit {

AssetIconSource::AssetIconSource(QObject* parent)
    : AssetIconSource{AppState::current() ? &AppState::current()->assets() : nullptr, parent}
{
}

AssetIconSource::AssetIconSource(Assets* assets, QObject* parent) : QObject{parent}, m_assets{assets}
{
    update();
    if (m_assets == nullptr) {
        return;
    }
    // An empty id: the map was cleared, so every icon may read differently.
    connect(m_assets, &Assets::assetUpdated, this, [this](const QString& assetId) {
        if (assetId.isEmpty() || assetId == m_assetId) {
            update();
        }
    });
}

void AssetIconSource::setAssetId(const QString& assetId)
{
    if (assetId == m_assetId) {
        return;
    }
    m_assetId = assetId;
    // The source names the id, so it changes with it and says so.
    update();
}

void AssetIconSource::update()
{
    const QUrl source{m_assets != nullptr ? m_assets->iconSource(m_assetId)
                                          : QStringLiteral("image://asset/") + m_assetId};
    const bool known = m_assets != nullptr && !m_assetId.isEmpty() &&
        (m_assets->asset(m_assetId) != nullptr || wallet::builtinAssets().contains(ptext(m_assetId)));
    if (source != m_source || known != m_known) {
        m_source = source;
        m_known = known;
        emit sourceChanged();
    }
}

}  // namespace corvanta::app::kit
