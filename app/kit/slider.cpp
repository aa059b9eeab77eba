/*
 * Paints the slider and turns presses, drags and keys into positions, without changing the value
 * itself: input only emits changed, and the thumb moves once the caller writes a new value.
 * Painting and input take the same track, computed afresh from the current width and track height.
 * Setters ignore an equal value, then store, notify and schedule a repaint. A drag lives from the
 * press until the release or the loss of the mouse grab.
 */
#include "app/kit/slider.h"

#include "app/core/options.h"
#include "app/kit/theme.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace corvanta::app::kit {

namespace {

// Replaces the colour's alpha rather than scaling it; the colour is a copy, so the caller's stays
// as it was.
QColor atOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

rules::SliderAxis ruleAxis(CorvantaSlider::Axis axis)
{
    switch (axis) {
    case CorvantaSlider::Axis::Left:
        return rules::SliderAxis::left;
    case CorvantaSlider::Axis::Right:
        return rules::SliderAxis::right;
    case CorvantaSlider::Axis::Center:
        return rules::SliderAxis::center;
    }
    // Reached only by a number outside the enum, which is treated as Left.
    return rules::SliderAxis::left;
}

QRectF qrect(const rules::SliderRect& r) { return {QPointF{r.left, r.top}, QPointF{r.right, r.bottom}}; }

/// A piece of the track with only the named corners rounded by `radius`.
QPainterPath piecePath(const rules::SliderTrackPiece& piece, double radius)
{
    const QRectF rect = qrect(piece.rect);
    QPainterPath path;
    switch (piece.corners) {
    case rules::SliderCorners::none:
        path.addRect(rect);
        return path;
    case rules::SliderCorners::all:
        path.addRoundedRect(rect, radius, radius);
        return path;
    case rules::SliderCorners::left:
    case rules::SliderCorners::right: {
        path.addRoundedRect(rect, radius, radius);
        // The other side's corners are square: cover them.
        QPainterPath square;
        const double half = rect.width() / 2.0;
        // For a piece 40 wide with left corners, the cover runs from 20 to 40 and squares the
        // right end. Half the width is enough, because a rounded rectangle's radius is limited to
        // half its width.
        square.addRect(piece.corners == rules::SliderCorners::left ? rect.adjusted(half, 0, 0, 0)
                                                                   : rect.adjusted(0, 0, -half, 0));
        // The shapes are merged rather than added to one path, where the default odd-even fill
        // would leave their overlap empty.
        return path.united(square);
    }
    }
    return path;
}

}  // namespace

// With no flavour set, the primary colour is the desktop one. It is read once here, so the default
// colours stay fixed for the slider's life.
CorvantaSlider::CorvantaSlider(QQuickItem* parent)
    : QQuickPaintedItem{parent}, m_primary{Theme::primaryColor(!FlavorConfig::isSet() || FlavorConfig::isDesktop())}
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Lets the Tab key reach the slider; its keys need the active focus.
    setActiveFocusOnTab(true);
    setAntialiasing(true);
    setImplicitWidth(rules::SLIDER_UNBOUNDED_WIDTH);
    updateImplicitHeight();
}

// Nothing is cached, so a resize or a new track height takes effect at the next call.
rules::SliderRect CorvantaSlider::track() const { return rules::sliderTrack(width(), m_trackHeight); }

double CorvantaSlider::thumbX() const { return rules::sliderThumbX(track(), m_value, m_min, m_max); }

// On a range of -10 to 10 with one decimal, position 0.25 gives -5.0.
double CorvantaSlider::valueAt(double position, int precision) const
{
    return rules::toRangeWithPrecision(position, 0.0, 1.0, m_min, m_max, precision);
}

void CorvantaSlider::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const rules::SliderRect bar = track();
    const double thumb = thumbX();
    const rules::SliderAxis axis = ruleAxis(m_axis);

    // 1. The track, and its end dots.
    for (const rules::SliderTrackPiece& piece : rules::sliderTrackPieces(axis, bar, thumb, m_trackDots)) {
        if (piece.rect.width() <= 0) {
            continue;
        }
        QBrush brush{inactiveTrackColor()};
        if (piece.fill != rules::SliderFill::inactive) {
            const bool start = piece.fill == rules::SliderFill::startGradient;
            // The gradient runs over its own span, not over the piece, so a piece shows just the
            // part of the blend that lies under it.
            QLinearGradient gradient{piece.gradientSpan.left, 0, piece.gradientSpan.right, 0};
            gradient.setColorAt(0, start ? startGradientFrom() : endGradientFrom());
            gradient.setColorAt(1, start ? startGradientTo() : endGradientTo());
            brush = QBrush{gradient};
        }
        // A radius of half the height makes the rounded ends semicircles.
        painter->fillPath(piecePath(piece, m_trackHeight / 2.0), brush);
    }
    if (m_trackDots) {
        painter->setBrush(inactiveTrackColor());
        for (const double x : {bar.left, bar.right}) {
            painter->drawEllipse(QPointF{x, bar.centerY()}, rules::SLIDER_DOT_RADIUS, rules::SLIDER_DOT_RADIUS);
        }
    }
    // 2. The track marks.
    for (const double mark : m_marks) {
        const double x = rules::sliderMarkX(bar, m_trackHeight, mark, m_min, m_max);
        painter->setBrush(rules::sliderMarkActive(axis, bar, x, thumb) ? activeTrackMarkColor()
                                                                       : inactiveTrackMarkColor());
        // A mark is half as thick as the track: a height of 2 gives a radius of 0.5.
        painter->drawEllipse(QPointF{x, bar.centerY()}, m_trackHeight / 4.0, m_trackHeight / 4.0);
    }
    // 3. The thumb: a disc of radius 9 in a ring 2 wide, 20 across.
    const QPointF centre{thumb, bar.centerY()};
    // Drawn after the track and its marks, so that the thumb covers those beneath it.
    painter->setBrush(thumbColor());
    painter->drawEllipse(centre, 9, 9);
    QColor outline = m_outlineCenter;
    switch (rules::sliderThumbOutline(axis, bar, thumb)) {
    case rules::SliderOutline::start:
        outline = m_outlineStart;
        break;
    case rules::SliderOutline::end:
        outline = m_outlineEnd;
        break;
    case rules::SliderOutline::center:
        break;
    }
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the radius of 9 and covers 8 to 10, which gives the ring its outer
    // width of 20.
    painter->setPen(QPen{outline, 2});
    painter->drawEllipse(centre, 9, 9);
    // 4. The hatch marks.
    painter->setPen(Qt::NoPen);
    for (const rules::SliderRect& mark : rules::sliderHatchMarks(m_trackHeight, bar, m_hatch)) {
        if (mark.height() > 0) {
            painter->fillRect(qrect(mark), m_hatchColor);
        }
    }
}

void CorvantaSlider::setValue(double value)
{
    // A caller that writes back an unchanged value from its handler stops here, so bindings do not
    // loop.
    if (value == m_value) {
        return;
    }
    m_value = value;
    emit valueChanged();
    // Notifies thumbX, which depends on the value; bindings to it would otherwise keep the old
    // place.
    emit geometryRead();
    update();
}

void CorvantaSlider::setMinimum(double min)
{
    if (min == m_min) {
        return;
    }
    // The value stays as it is, but its place on the track changes, so geometryRead must follow as
    // well.
    m_min = min;
    emit rangeChanged();
    emit geometryRead();
    update();
}

void CorvantaSlider::setMaximum(double max)
{
    if (max == m_max) {
        return;
    }
    m_max = max;
    emit rangeChanged();
    // A value of 5 is halfway along 0 to 10 but a quarter of the way along 0 to 20.
    emit geometryRead();
    update();
}

void CorvantaSlider::setMarks(const QList<double>& marks)
{
    if (marks == m_marks) {
        return;
    }
    m_marks = marks;
    emit lookChanged();
    update();
}

void CorvantaSlider::setAxisInteraction(Axis axis)
{
    if (axis == m_axis) {
        return;
    }
    m_axis = axis;
    // The axis changes colours and not the thumb's place, so thumbX needs no notification.
    emit lookChanged();
    update();
}

void CorvantaSlider::setTrackHeight(double height)
{
    if (height == m_trackHeight) {
        return;
    }
    m_trackHeight = height;
    // The implicit height is derived from the track height and the hatch, so both setters that
    // change a height refresh it.
    updateImplicitHeight();
    emit lookChanged();
    emit geometryRead();
    update();
}

void CorvantaSlider::setTrackDots(bool dots)
{
    if (dots == m_trackDots) {
        return;
    }
    m_trackDots = dots;
    emit lookChanged();
    update();
}

void CorvantaSlider::setHatchSpacing(double spacing)
{
    if (spacing == m_hatch.spacing) {
        return;
    }
    m_hatch.spacing = spacing;
    emit lookChanged();
    update();
}

void CorvantaSlider::setHatchMarkHeight(double height)
{
    if (height == m_hatch.markHeight) {
        return;
    }
    m_hatch.markHeight = height;
    updateImplicitHeight();
    emit lookChanged();
    update();
}

// Works on the member passed by reference. For a colour with a default in its getter, setting an
// invalid colour brings that default back.
void CorvantaSlider::setColor(QColor& slot, const QColor& colour)
{
    if (colour == slot) {
        return;
    }
    slot = colour;
    emit lookChanged();
    update();
}

QColor CorvantaSlider::startGradientFrom() const
{
    // The start gradient fades from red to a faint primary, and the end gradient goes from the
    // same faint primary to teal, so the strong colours lie at the outer ends.
    return m_startFrom.isValid() ? m_startFrom : QColor{0xFF, 0x78, 0x78};
}
QColor CorvantaSlider::startGradientTo() const { return m_startTo.isValid() ? m_startTo : atOpacity(m_primary, 0.1); }
QColor CorvantaSlider::endGradientFrom() const { return m_endFrom.isValid() ? m_endFrom : atOpacity(m_primary, 0.1); }
QColor CorvantaSlider::endGradientTo() const { return m_endTo.isValid() ? m_endTo : QColor{0x2C, 0xCC, 0xBF}; }
QColor CorvantaSlider::activeTrackColor() const { return m_activeTrack.isValid() ? m_activeTrack : m_primary; }
QColor CorvantaSlider::inactiveTrackColor() const
{
    return m_inactiveTrack.isValid() ? m_inactiveTrack : atOpacity(m_primary, 0.24);
}
// Both themes write white on the primary colour and on surfaces.
QColor CorvantaSlider::activeTrackMarkColor() const
{
    return m_activeMark.isValid() ? m_activeMark : atOpacity(Qt::white, 0.38);
}
QColor CorvantaSlider::inactiveTrackMarkColor() const
{
    return m_inactiveMark.isValid() ? m_inactiveMark : atOpacity(Qt::white, 0.38);
}
// The member starts with a valid colour, so the active track colour is used only after an invalid
// one is set.
QColor CorvantaSlider::thumbColor() const { return m_thumb.isValid() ? m_thumb : activeTrackColor(); }

void CorvantaSlider::updateImplicitHeight() { setImplicitHeight(rules::sliderImplicitHeight(m_trackHeight, m_hatch)); }

void CorvantaSlider::setTouchMode(bool touch)
{
    if (touch == m_touchMode) {
        return;
    }
    m_touchMode = touch;
    // The touch flag is one half of focusHighlight; the focus handlers announce the other half.
    emit focusHighlightChanged();
}

void CorvantaSlider::mousePressEvent(QMouseEvent* event)
{
    const QInputDevice* device = event->device();
    // Set before focus is taken, so that a touch does not show the highlight for a moment when the
    // focus change is announced.
    setTouchMode(device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen);
    forceActiveFocus(Qt::MouseFocusReason);
    // A flickable parent must not take over a drag that moves up or down a little.
    setKeepMouseGrab(true);
    m_dragging = true;
    m_lastX = event->position().x();
    event->accept();
    // A press reports a position at once, without any movement. It is emitted last, so a handler
    // finds the drag already under way.
    emit changed(m_drag.start(track(), m_lastX));
}

void CorvantaSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    event->accept();
    const double x = event->position().x();
    // The drag is fed steps, not places: moving from 100 to 104 passes 4. A purely vertical move
    // gives 0 and reports nothing.
    const double dx = x - m_lastX;
    m_lastX = x;
    if (dx != 0.0) {
        emit changed(m_drag.move(track(), dx));
    }
}

void CorvantaSlider::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    endDrag();
}

// When another item takes the grab no release arrives, so the drag must end here too. Running
// endDrag twice only resets the same state again.
void CorvantaSlider::mouseUngrabEvent() { endDrag(); }

// Emits nothing: the last reported position stands.
void CorvantaSlider::endDrag()
{
    m_drag.end();
    m_dragging = false;
    setKeepMouseGrab(false);
}

void CorvantaSlider::keyPressEvent(QKeyEvent* event)
{
    std::optional<rules::SliderKey> key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = rules::SliderKey::left;
        break;
    case Qt::Key_Right:
        key = rules::SliderKey::right;
        break;
    case Qt::Key_Delete:
        key = rules::SliderKey::erase;
        break;
    default:
        break;
    }
    // Keys not handled here are ignored, so that a parent item can still use them.
    if (!key || !focusHighlight()) {
        event->ignore();
        return;
    }
    event->accept();
    // Steps from the current value, so the caller must write the new value back for repeated
    // presses to advance. With 5 on a range of 0 to 10, the right arrow reports 0.501 and Delete
    // 0.5.
    emit changed(rules::sliderKeyPosition(*key, m_value, m_min, m_max));
}

void CorvantaSlider::focusInEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusInEvent(event);
    // The getter reads the active focus directly, so bindings learn of its change only through
    // this signal.
    emit focusHighlightChanged();
}

void CorvantaSlider::focusOutEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusOutEvent(event);
    emit focusHighlightChanged();
}

void CorvantaSlider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The track follows the width, so a resize moves the thumb although the value is unchanged.
    emit geometryRead();
}

}  // namespace corvanta::app::kit
