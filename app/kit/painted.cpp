#include "app/kit/painted.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace corvanta::app::kit {

QPainterPath hintBorderPath(QSizeF size, double labelWidth, double gapStart, double radius)
{
    const double w = size.width();
    const double h = size.height();
    const double a = labelWidth;
    const double b = std::min(gapStart, w - a);
    const double r = radius;
    QPainterPath path;
    path.moveTo(a + b, 0);
    path.lineTo(w - r, 0);
    path.cubicTo(w - r, 0, w, 0, w, r);
    path.lineTo(w, h - r);
    path.cubicTo(w, h - r, w, h, w - r, h);
    path.lineTo(r, h);
    path.cubicTo(r, h, 0, h, 0, h - r);
    path.lineTo(0, r);
    path.cubicTo(0, r, 0, 0, r, 0);
    path.lineTo(b, 0);
    return path;
}

HintBorderFrame::HintBorderFrame(QQuickItem* parent) : QQuickPaintedItem{parent}
{
    setAntialiasing(true);
    connect(this, &HintBorderFrame::changed, this, [this] { update(); });
}

void HintBorderFrame::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen{m_color, m_lineWidth};
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Inset by half the line, so that the stroke is not cut at the item's edges.
    const double half = m_lineWidth / 2;
    painter->translate(half, half);
    painter->drawPath(
        hintBorderPath(QSizeF{width() - m_lineWidth, height() - m_lineWidth}, m_labelWidth, m_gapStart, m_radius));
}

void HintBorderFrame::setColor(const QColor& color)
{
    if (color != m_color) {
        m_color = color;
        emit changed();
    }
}

void HintBorderFrame::setLineWidth(double width)
{
    if (width != m_lineWidth) {
        m_lineWidth = width;
        emit changed();
    }
}

void HintBorderFrame::setLabelWidth(double width)
{
    if (width != m_labelWidth) {
        m_labelWidth = width;
        emit changed();
    }
}

void HintBorderFrame::setGapStart(double start)
{
    if (start != m_gapStart) {
        m_gapStart = start;
        emit changed();
    }
}

void HintBorderFrame::setRadius(double radius)
{
    if (radius != m_radius) {
        m_radius = radius;
        emit changed();
    }
}

}  // namespace corvanta::app::kit
