#pragma once
// `CorvantaSlider`, the program's own horizontal slider (QML: `import Corvanta.Kit`).
// Unlike Qt's Slider it reports the new position as a fraction of the track, 0 at its
// start and 1 at its end (`changed(position)`), never a value: the caller maps it back
// onto its own range (`valueAt`). It shows fixed track marks at chosen values, colours
// the track, the marks and the thumb from the track's start, end or centre (so that a
// range from negative to positive reads as below and above a middle point), may draw
// dots at both ends of the track and hatch marks under it, and steps by one thousandth
// of the range with the arrow keys (Delete: the centre). Keys act only while the slider
// has the keyboard focus and the last pointer was not a touch screen.
//
// Geometry and input follow the pure rules of app/kit/rules/slider.h. Unset colours take
// the theme's defaults (from the flavour's primary colour). UI thread.

#include "app/kit/rules/slider.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::kit {

class CorvantaSlider : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The current value in the caller's units; not clamped (a value outside the range
    /// is drawn outside the track).
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    /// The values at the track's start and end; `max` must exceed `min`.
    Q_PROPERTY(double min READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double max READ maximum WRITE setMaximum NOTIFY rangeChanged)
    /// Track marks: values on the same scale as `value`.
    Q_PROPERTY(QList<double> marks READ marks WRITE setMarks NOTIFY lookChanged)
    Q_PROPERTY(Axis axisInteraction READ axisInteraction WRITE setAxisInteraction NOTIFY lookChanged)
    Q_PROPERTY(double trackHeight READ trackHeight WRITE setTrackHeight NOTIFY lookChanged)
    /// Dots of radius 3.5 at both ends of the track.
    Q_PROPERTY(bool trackDots READ trackDots WRITE setTrackDots NOTIFY lookChanged)
    // The two gradients, each from the track's left to its right: the first lies under
    // the highlight on the start side, the second on the end side.
    Q_PROPERTY(QColor startGradientFrom READ startGradientFrom WRITE setStartGradientFrom NOTIFY lookChanged)
    Q_PROPERTY(QColor startGradientTo READ startGradientTo WRITE setStartGradientTo NOTIFY lookChanged)
    Q_PROPERTY(QColor endGradientFrom READ endGradientFrom WRITE setEndGradientFrom NOTIFY lookChanged)
    Q_PROPERTY(QColor endGradientTo READ endGradientTo WRITE setEndGradientTo NOTIFY lookChanged)
    /// The thumb's fill when `thumbColor` is unset.
    Q_PROPERTY(QColor activeTrackColor READ activeTrackColor WRITE setActiveTrackColor NOTIFY lookChanged)
    /// The track outside the highlight, and the end dots.
    Q_PROPERTY(QColor inactiveTrackColor READ inactiveTrackColor WRITE setInactiveTrackColor NOTIFY lookChanged)
    Q_PROPERTY(QColor activeTrackMarkColor READ activeTrackMarkColor WRITE setActiveTrackMarkColor NOTIFY lookChanged)
    Q_PROPERTY(
        QColor inactiveTrackMarkColor READ inactiveTrackMarkColor WRITE setInactiveTrackMarkColor NOTIFY lookChanged)
    Q_PROPERTY(QColor thumbColor READ thumbColor WRITE setThumbColor NOTIFY lookChanged)
    /// The thumb's outline: on the centre (and always outside center mode), left of it,
    /// right of it.
    Q_PROPERTY(QColor thumbOutlineCenter READ thumbOutlineCenter WRITE setThumbOutlineCenter NOTIFY lookChanged)
    Q_PROPERTY(QColor thumbOutlineStart READ thumbOutlineStart WRITE setThumbOutlineStart NOTIFY lookChanged)
    Q_PROPERTY(QColor thumbOutlineEnd READ thumbOutlineEnd WRITE setThumbOutlineEnd NOTIFY lookChanged)
    /// Hatch marks under the thumb's band: intervals as a fraction of 100 (0: one mark),
    /// the marks' height (0: none to see) and colour.
    Q_PROPERTY(double hatchSpacing READ hatchSpacing WRITE setHatchSpacing NOTIFY lookChanged)
    Q_PROPERTY(double hatchMarkHeight READ hatchMarkHeight WRITE setHatchMarkHeight NOTIFY lookChanged)
    Q_PROPERTY(QColor hatchColor READ hatchColor WRITE setHatchColor NOTIFY lookChanged)
    /// Keys act now: the slider has the keyboard focus and the last pointer was no touch.
    Q_PROPERTY(bool focusHighlight READ focusHighlight NOTIFY focusHighlightChanged)
    /// The thumb's centre in the control's coordinates (for tests and overlays).
    Q_PROPERTY(double thumbX READ thumbX NOTIFY geometryRead)

public:
    enum class Axis { Left, Right, Center };
    Q_ENUM(Axis)

    explicit CorvantaSlider(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    /// The value of `position` on min..max, written with `precision` decimals and read
    /// back: how callers turn a reported position into their own number.
    Q_INVOKABLE [[nodiscard]] double valueAt(double position, int precision) const;
    /// The track of the current width, and where the thumb's centre lies on it.
    [[nodiscard]] rules::SliderRect track() const;
    [[nodiscard]] double thumbX() const;

    [[nodiscard]] double value() const { return m_value; }
    void setValue(double value);
    [[nodiscard]] double minimum() const { return m_min; }
    void setMinimum(double min);
    [[nodiscard]] double maximum() const { return m_max; }
    void setMaximum(double max);
    [[nodiscard]] const QList<double>& marks() const { return m_marks; }
    void setMarks(const QList<double>& marks);
    [[nodiscard]] Axis axisInteraction() const { return m_axis; }
    void setAxisInteraction(Axis axis);
    [[nodiscard]] double trackHeight() const { return m_trackHeight; }
    void setTrackHeight(double height);
    [[nodiscard]] bool trackDots() const { return m_trackDots; }
    void setTrackDots(bool dots);
    [[nodiscard]] QColor startGradientFrom() const;
    void setStartGradientFrom(const QColor& c) { setColor(m_startFrom, c); }
    [[nodiscard]] QColor startGradientTo() const;
    void setStartGradientTo(const QColor& c) { setColor(m_startTo, c); }
    [[nodiscard]] QColor endGradientFrom() const;
    void setEndGradientFrom(const QColor& c) { setColor(m_endFrom, c); }
    [[nodiscard]] QColor endGradientTo() const;
    void setEndGradientTo(const QColor& c) { setColor(m_endTo, c); }
    [[nodiscard]] QColor activeTrackColor() const;
    void setActiveTrackColor(const QColor& c) { setColor(m_activeTrack, c); }
    [[nodiscard]] QColor inactiveTrackColor() const;
    void setInactiveTrackColor(const QColor& c) { setColor(m_inactiveTrack, c); }
    [[nodiscard]] QColor activeTrackMarkColor() const;
    void setActiveTrackMarkColor(const QColor& c) { setColor(m_activeMark, c); }
    [[nodiscard]] QColor inactiveTrackMarkColor() const;
    void setInactiveTrackMarkColor(const QColor& c) { setColor(m_inactiveMark, c); }
    [[nodiscard]] QColor thumbColor() const;
    void setThumbColor(const QColor& c) { setColor(m_thumb, c); }
    [[nodiscard]] QColor thumbOutlineCenter() const { return m_outlineCenter; }
    void setThumbOutlineCenter(const QColor& c) { setColor(m_outlineCenter, c); }
    [[nodiscard]] QColor thumbOutlineStart() const { return m_outlineStart; }
    void setThumbOutlineStart(const QColor& c) { setColor(m_outlineStart, c); }
    [[nodiscard]] QColor thumbOutlineEnd() const { return m_outlineEnd; }
    void setThumbOutlineEnd(const QColor& c) { setColor(m_outlineEnd, c); }
    [[nodiscard]] double hatchSpacing() const { return m_hatch.spacing; }
    void setHatchSpacing(double spacing);
    [[nodiscard]] double hatchMarkHeight() const { return m_hatch.markHeight; }
    void setHatchMarkHeight(double height);
    [[nodiscard]] QColor hatchColor() const { return m_hatchColor; }
    void setHatchColor(const QColor& c) { setColor(m_hatchColor, c); }
    [[nodiscard]] bool focusHighlight() const { return hasActiveFocus() && !m_touchMode; }

signals:
    /// A press, a drag or a key: the new position, 0 .. 1.
    void changed(double position);
    void valueChanged();
    void rangeChanged();
    void lookChanged();
    void focusHighlightChanged();
    void geometryRead();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setColor(QColor& slot, const QColor& colour);
    void updateImplicitHeight();
    void setTouchMode(bool touch);
    void endDrag();

    double m_value = 0.0;
    double m_min = 0.0;
    double m_max = 1.0;
    QList<double> m_marks;
    Axis m_axis = Axis::Left;
    double m_trackHeight = 2.0;
    bool m_trackDots = false;
    /// The primary colour of the running flavour, for the unset defaults.
    QColor m_primary;
    // Unset (invalid) colours take their defaults when read.
    QColor m_startFrom;
    QColor m_startTo;
    QColor m_endFrom;
    QColor m_endTo;
    QColor m_activeTrack;
    QColor m_inactiveTrack;
    QColor m_activeMark;
    QColor m_inactiveMark;
    QColor m_thumb{0x0D, 0x47, 0xA1};
    QColor m_outlineCenter{0x40, 0xC4, 0xFF};
    QColor m_outlineStart{0xFF, 0x78, 0x78};
    QColor m_outlineEnd{0x2C, 0xCC, 0xBF};
    rules::SliderHatch m_hatch;
    QColor m_hatchColor{Qt::black};
    rules::SliderDrag m_drag;
    double m_lastX = 0.0;
    bool m_dragging = false;
    bool m_touchMode = false;
};

}  // namespace corvanta::app::kit
