/*
 * Two painted items stroke outlines that free functions build. paint() sets up the pen, allows for
 * the line width and passes the box and the current properties to the path function, which knows
 * nothing of pens. A setter stores a new value and emits the item's single change signal, which
 * the constructor ties to update(), so a value set later reaches the screen only through that
 * signal.
 */
#include "app/kit/painted.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace corvanta::app::kit {

// The outline runs clockwise from the gap's right end round to its left end and is not closed: the
// piece left out is the gap. On a width of 200 with a label of 60 and a start of 10 it begins at x
// = 70 and ends at x = 10. Without a label both ends meet at x = 10.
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
    // The first control point is the curve's own start and the second the square corner, so the
    // curve meets both edges along their direction.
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
    // An equal value emits nothing, which spares a repaint and stops bindings from echoing each
    // other.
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

QPainterPath biometricBracketsPath(QRectF rect, double length, double turn)
{
    const double l = rect.left();
    const double t = rect.top();
    const double r = rect.right();
    const double b = rect.bottom();
    const double d = 2 * turn;
    QPainterPath path;
    path.moveTo(l, t + length);
    path.lineTo(l, t + turn);
    // Qt counts arc angles counter-clockwise from three o'clock: 180 is the circle's left end and
    // -90 sweeps clockwise to its top. The arc must start where the line ended, or arcTo adds a
    // joining line.
    path.arcTo(QRectF{l, t, d, d}, 180, -90);
    path.lineTo(l + length, t);
    path.moveTo(r, t + length);
    path.lineTo(r, t + turn);
    path.arcTo(QRectF{r - d, t, d, d}, 0, 90);
    path.lineTo(r - length, t);
    path.moveTo(r - length, b);
    path.lineTo(r - turn, b);
    path.arcTo(QRectF{r - d, b - d, d, d}, 270, 90);
    path.lineTo(r, b - length);
    path.moveTo(l, b - length);
    path.lineTo(l, b - turn);
    path.arcTo(QRectF{l, b - d, d, d}, 180, 90);
    path.lineTo(l + length, b);
    return path;
}

BiometricShapeBorder::BiometricShapeBorder(QQuickItem* parent) : QQuickPaintedItem{parent}
{
    setAntialiasing(true);
    connect(this, &BiometricShapeBorder::changed, this, [this] { update(); });
}

void BiometricShapeBorder::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The box is filled first, without an outline, so that the brackets lie on top of it.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor{0x13, 0x55, 0x79});
    painter->drawRoundedRect(QRectF{0, 0, width(), height()}, m_radius, m_radius);
    QPen pen{m_color, m_strokeWidth};
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // On the box inset by half the stroke, so that the brackets stay inside it.
    const double half = m_strokeWidth / 2;
    // The turn keeps its default of 6; m_radius shapes only the filled box.
    painter->drawPath(
        biometricBracketsPath(QRectF{half, half, width() - m_strokeWidth, height() - m_strokeWidth}, m_bracketLength));
}

void BiometricShapeBorder::setColor(const QColor& color)
{
    if (color != m_color) {
        m_color = color;
        emit changed();
    }
}

void BiometricShapeBorder::setStrokeWidth(double width)
{
    if (width != m_strokeWidth) {
        m_strokeWidth = width;
        emit changed();
    }
}

void BiometricShapeBorder::setBracketLength(double length)
{
    if (length != m_bracketLength) {
        m_bracketLength = length;
        emit changed();
    }
}

void BiometricShapeBorder::setRadius(double radius)
{
    if (radius != m_radius) {
        m_radius = radius;
        emit changed();
    }
}

}  // namespace corvanta::app::kit
