/*
 * Encodes a text into a small image when the text changes, and scales that image when painting.
 * The stored symbol has no margin of its own; paint() leaves the white border from m_margin, so a
 * new margin or size needs a repaint but no new encoding.
 */
#include "app/desktop/qr_code.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include <qrencode.h>

#include <memory>

namespace corvanta::app::desktop {

QImage qrSymbol(const QString& text, int margin)
{
    if (text.isEmpty()) {
        return {};
    }
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets libqrencode pick the symbol size. The deleter frees the code on every return
    // path.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code{
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L), &QRcode_free};
    if (!code) {
        return {};
    }
    const int size = code->width + 2 * margin;
    QImage image{size, size, QImage::Format_RGB32};
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte is the module's colour (1: dark).
            if ((code->data[y * code->width + x] & 1) != 0) {
                image.setPixel(x + margin, y + margin, qRgb(0, 0, 0));
            }
        }
    }
    return image;
}

QrCode::QrCode(QQuickItem* parent) : QQuickPaintedItem{parent}
{
    setAntialiasing(false);
}

void QrCode::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    // Replaced before textChanged is emitted, because `modules` reads the symbol's width and
    // shares that signal.
    m_symbol = qrSymbol(m_text);
    emit textChanged();
    update();
}

void QrCode::setMargin(int margin)
{
    if (margin == m_margin) {
        return;
    }
    m_margin = margin;
    emit marginChanged();
    update();
}

void QrCode::paint(QPainter* painter)
{
    const QRectF area = boundingRect();
    painter->fillRect(area, Qt::white);
    if (m_symbol.isNull()) {
        return;
    }
    const qreal inner = std::min(area.width(), area.height()) - 2.0 * m_margin;
    if (inner <= 0) {
        return;
    }
    // Whole device pixels per module where the room allows, so edges stay sharp.
    const qreal scale = inner / m_symbol.width();
    // A 21-module symbol in a 200-pixel square with margin 10 has 180 pixels: the scale 8.57 drops
    // to 8, the side is 168 and the offset 16. Below 1 the fraction stays, as rounding down would
    // give 0.
    const qreal module = scale >= 1.0 ? std::floor(scale) : scale;
    const qreal side = module * m_symbol.width();
    const QRectF target{area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side};
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, m_symbol);
}

}  // namespace corvanta::app::desktop
