#pragma once
// Asset icons for the views: "image://asset/<asset id>" gives the asset's icon, decoded
// from its base64 image once per asset and size and kept in memory for the run. The
// built-in assets' icons show before (and whatever) the library announces them. An
// unknown asset or one without a decodable icon gives an empty image; the views show
// their help icon instead.

#include "app/state/asset_state.h"

#include <QCache>
#include <QImage>
#include <QQuickImageProvider>

namespace corvanta::app {

/// Owner: the QML engine (addImageProvider); reads the assets on the UI thread.
class AssetImageProvider : public QQuickImageProvider {
public:
    explicit AssetImageProvider(const Assets& assets);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Icons decoded so far (one per asset and size).
    [[nodiscard]] qsizetype cachedImages() const { return m_cache.count(); }

private:
    const Assets& m_assets;
    QCache<QString, QImage> m_cache;
};

/// The asset's icon scaled down to fit `requested` (an icon no larger stays as it is; a
/// side of 0 means any); a null image when the asset is unknown or its icon does not decode.
[[nodiscard]] QImage assetIcon(const wallet::AssetMap& assets, const QString& assetId, const QSize& requested);

}  // namespace corvanta::app
