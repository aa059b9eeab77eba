#include "app/kit/icons.h"

#include "app/core/warmup.h"

#include <QPainter>
#include <QRegularExpression>

namespace corvanta::app::kit {

TintedIconProvider::TintedIconProvider() : QQuickImageProvider{QQuickImageProvider::Image} {}

QImage renderIcon(const QString& name, const QSize& size, const QColor& tint)
{
    // Names are plain words: nothing of the id can point outside the icon folder.
    static const QRegularExpression plainName{QStringLiteral("^[a-z0-9_]+$")};
    if (!plainName.match(name).hasMatch()) {
        return {};
    }
    // Parsed once for the run (the warm-up parses them all before the first screen).
    const auto renderer = SvgCache::renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!renderer) {
        return {};
    }
    const QSize target = size.isValid() && !size.isEmpty() ? size : renderer->defaultSize();
    QImage image{target, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, QRectF{QPointF{0, 0}, QSizeF{target}});
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    const QString name = parts.value(0);
    QColor tint;
    const QString colour = parts.value(1);
    if (!colour.isEmpty() && colour != QStringLiteral("none")) {
        tint = QColor{QLatin1Char('#') + colour};
    }
    QImage image = renderIcon(name, requestedSize, tint);
    if (image.isNull()) {
        // An empty square keeps the layout when an icon is missing.
        const QSize fallback = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize{16, 16};
        image = QImage{fallback, QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
    }
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

}  // namespace corvanta::app::kit
