#pragma once
// Asset icons for the views: "image://asset/<asset id>" gives the asset's icon, decoded
// from its base64 image once per asset and size and kept in memory for the run. The
// built-in assets' icons show before (and whatever) the library announces them. Every
// view that asks gets an icon: an empty id gives the help outline (a question mark in a
// ring), an unknown asset or one without a decodable icon the filled help icon.

#include "app/state/asset_state.h"

#include <QCache>
#include <QImage>
#include <QQuickImageProvider>

#include <optional>

namespace corvanta::app {

/// Owner: the QML engine (addImageProvider); reads the assets on the UI thread.
class AssetImageProvider : public QQuickImageProvider {
public:
    explicit AssetImageProvider(const Assets& assets);
    ~AssetImageProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Empties what every provider of the run has kept (the warm-up clears the icons
    /// before any screen shows); true.
    static bool clearCaches();

    /// Asset icons decoded so far (one per asset and size; the help icons not counted).
    [[nodiscard]] qsizetype cachedImages() const { return m_cache.count(); }

private:
    const Assets& m_assets;
    QCache<QString, QImage> m_cache;
};

/// The size an icon of `image` pixels is scaled to for a view that asks for `requested`
/// (a side of 0 means the image's own), keeping its shape; none when it stays as it is.
/// Only an image both wider and taller than asked is scaled, to at least 128 pixels a
/// side, so a view on a dense screen still draws it down sharply.
[[nodiscard]] std::optional<QSize> iconScaledSize(QSize image, QSize requested);

/// The asset's icon scaled as iconScaledSize says; a null image when the asset is unknown
/// or its icon does not decode.
[[nodiscard]] QImage assetIcon(const wallet::AssetMap& assets, const QString& assetId, const QSize& requested);

/// The help icon of `requested` size (24 pixels a side where a side is 0): the outline
/// for a view without an asset id, the filled one for an asset without a usable icon.
enum class HelpIcon { outline, filled };
[[nodiscard]] QImage helpIcon(HelpIcon kind, const QSize& requested);

}  // namespace corvanta::app
