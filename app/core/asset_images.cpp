#include "app/core/asset_images.h"

#include "app/logger/logger.h"

#include <QByteArray>

namespace corvanta::app {

QImage assetIcon(const wallet::AssetMap& assets, const QString& assetId, const QSize& requested)
{
    const wallet::AssetMap known = wallet::iconAssets(assets);
    const proto::Asset* asset = known.find(ptext(assetId));
    if (asset == nullptr || asset->icon().empty()) {
        return {};
    }
    const auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(asset->icon()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        return {};
    }
    QImage image = QImage::fromData(*bytes);
    if (image.isNull()) {
        return {};
    }
    const int width = requested.width() > 0 ? requested.width() : image.width();
    const int height = requested.height() > 0 ? requested.height() : image.height();
    if (image.width() > width || image.height() > height) {
        image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

AssetImageProvider::AssetImageProvider(const Assets& assets)
    : QQuickImageProvider{QQuickImageProvider::Image}, m_assets{assets}, m_cache{100}
{
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    if (id.isEmpty()) {
        logger().w(QStringLiteral("Asset icon data is empty! Using default icon"));
        return {};
    }
    const QString key = QString::fromStdString(
        wallet::iconCacheKey(ptext(id), requestedSize.width(), requestedSize.height()));
    if (const QImage* cached = m_cache.object(key)) {
        if (size != nullptr) *size = cached->size();
        return *cached;
    }
    QImage image = assetIcon(m_assets.map(), id, requestedSize);
    if (size != nullptr) *size = image.size();
    // A failed decode is not kept: the next view tries again.
    if (!image.isNull()) m_cache.insert(key, new QImage{image});
    return image;
}

}  // namespace corvanta::app
