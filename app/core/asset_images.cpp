/*
 * Supplies the icon images that QML views ask for by asset id. requestImage looks in the
 * provider's cache, then has assetIcon decode and scale the icon, and falls back to a drawn help
 * icon when there is none. The cache key joins the asset id with the requested size, so one asset
 * may be kept in several sizes. Live providers register themselves in a shared list, through which
 * clearCaches reaches them all.
 */
#include "app/core/asset_images.h"

#include "app/logger/logger.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace corvanta::app {

namespace {

/// The side an icon is scaled to at the least.
constexpr int MIN_SCALED_SIDE = 128;
// Used for each side a view leaves open; it matches the 24 by 24 view box of the drawings below.
constexpr int HELP_ICON_SIDE = 24;

// The kit's help icon, and the same question mark on a filled disc (in the panels'
// dark blue, so it reads on light and dark backgrounds alike).
constexpr const char* HELP_OUTLINE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" )"
    R"(stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)"
    R"(<circle cx="12" cy="12" r="9.5"/><path d="M9.3 9.3a2.8 2.8 0 1 1 3.8 2.6c-.7.3-1.1.9-1.1 1.6v.6"/>)"
    R"(<circle cx="12" cy="17" r="0.9" fill="#FFFFFF" stroke="none"/></svg>)";
constexpr const char* HELP_FILLED_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
    R"(<circle cx="12" cy="12" r="10.5" fill="#FFFFFF"/>)"
    R"(<path d="M9.3 9.3a2.8 2.8 0 1 1 3.8 2.6c-.7.3-1.1.9-1.1 1.6v.6" fill="none" stroke="#0F3A57" )"
    R"(stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"
    R"(<circle cx="12" cy="17" r="1.1" fill="#0F3A57"/></svg>)";

}  // namespace

// Returns a box, not the final size: assetIcon fits the image into it with its shape kept. A
// 400x200 image asked for at 50x50 gets the box 128x128 and ends up as 128x64.
std::optional<QSize> iconScaledSize(QSize image, QSize requested)
{
    // A side of zero or below, as in an unset QSize, takes the image's own length. The test below
    // then holds for that side, so a request with an open side never scales.
    const int width = requested.width() > 0 ? requested.width() : image.width();
    const int height = requested.height() > 0 ? requested.height() : image.height();
    if (image.width() <= width || image.height() <= height) {
        return std::nullopt;
    }
    return QSize{std::max(width, MIN_SCALED_SIDE), std::max(height, MIN_SCALED_SIDE)};
}

QImage assetIcon(const wallet::AssetMap& assets, const QString& assetId, const QSize& requested)
{
    // Kept in a named variable because the asset pointer found next is used for the rest of the
    // function and must not outlive its map.
    const wallet::AssetMap known = wallet::iconAssets(assets);
    const proto::Asset* asset = known.find(ptext(assetId));
    if (asset == nullptr || asset->icon().empty()) {
        return {};
    }
    // Strict decoding: by default Qt skips invalid characters, which could turn damaged text into
    // wrong bytes. Here it yields an empty result and so a null image.
    const auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(asset->icon()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        return {};
    }
    QImage image = QImage::fromData(*bytes);
    if (image.isNull()) {
        return {};
    }
    if (const auto target = iconScaledSize(image.size(), requested)) {
        image = image.scaled(*target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QImage helpIcon(HelpIcon kind, const QSize& requested)
{
    const int width = requested.width() > 0 ? requested.width() : HELP_ICON_SIDE;
    const int height = requested.height() > 0 ? requested.height() : HELP_ICON_SIDE;
    QImage image{width, height, QImage::Format_ARGB32_Premultiplied};
    // A new QImage holds uninitialised pixels, and the drawing does not cover the corners, so the
    // image is cleared first.
    image.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray{kind == HelpIcon::outline ? HELP_OUTLINE_SVG : HELP_FILLED_SVG}};
    QPainter painter{&image};
    // Square and centred, as large as the asked box allows.
    const int side = std::min(width, height);
    // For a 40x24 box the side is 24, and the icon sits at x = 8, y = 0 with transparent strips
    // left and right.
    renderer.render(&painter, QRectF((width - side) / 2.0, (height - side) / 2.0, side, side));
    return image;
}

namespace {

/// The providers alive (the engines own them); UI thread.
std::vector<AssetImageProvider*>& providers()
{
    // Created on first use, so it exists before the first provider's constructor adds itself.
    static std::vector<AssetImageProvider*> live;
    return live;
}

}  // namespace

// The cache limit is a total cost of 100. Entries are inserted with the default cost of 1, so up
// to 100 images stay and the least recently used goes first. The assets are held by reference and
// must outlive the provider.
AssetImageProvider::AssetImageProvider(const Assets& assets)
    : QQuickImageProvider{QQuickImageProvider::Image}, m_assets{assets}, m_cache{100}
{
    providers().push_back(this);
}

// Taking itself off the list keeps clearCaches from following a dangling pointer.
AssetImageProvider::~AssetImageProvider() { std::erase(providers(), this); }

bool AssetImageProvider::clearCaches()
{
    logger().d(QStringLiteral("Clearing image cache..."));
    for (AssetImageProvider* provider : providers()) {
        provider->m_cache.clear();
    }
    return true;
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Each way out goes through this helper, so the size reported to Qt is that of the image
    // really returned, which may differ from the requested one.
    const auto answer = [size](QImage image) {
        if (size != nullptr) *size = image.size();
        return image;
    };
    if (id.isEmpty()) {
        logger().w(QStringLiteral("Asset icon data is empty! Using default icon"));
        return answer(helpIcon(HelpIcon::outline, requestedSize));
    }
    const QString key = QString::fromStdString(
        wallet::iconCacheKey(ptext(id), requestedSize.width(), requestedSize.height()));
    // The cache owns the object, so a copy is handed out; QImage shares its pixels, which keeps
    // that cheap.
    if (const QImage* cached = m_cache.object(key)) {
        return answer(*cached);
    }
    QImage image = assetIcon(m_assets.map(), id, requestedSize);
    if (image.isNull()) {
        // Not kept: the asset's icon may still come, and the next view tries again.
        return answer(helpIcon(HelpIcon::filled, requestedSize));
    }
    // The cache takes ownership of the new QImage and deletes it on eviction or clearing.
    m_cache.insert(key, new QImage{image});
    return answer(image);
}

}  // namespace corvanta::app
