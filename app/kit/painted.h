#pragma once
// The kit's painted shapes (QQuickPaintedItem): the frame of CustomHintBorderContainer,
// a border with a gap in its top edge for the label; the biometric offer's frame, a
// rounded box with four corner brackets.

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::kit {

/// The frame's outline for a box of `size` with a gap of `labelWidth` in its top edge,
/// starting min(gapStart, width - labelWidth) from the left; corners of `radius` drawn as
/// cubic curves.
[[nodiscard]] QPainterPath hintBorderPath(QSizeF size, double labelWidth, double gapStart = 10, double radius = 8);

class HintBorderFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    /// The gap's width; 0 draws a closed frame.
    Q_PROPERTY(double labelWidth READ labelWidth WRITE setLabelWidth NOTIFY changed)
    Q_PROPERTY(double gapStart READ gapStart WRITE setGapStart NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)

public:
    explicit HintBorderFrame(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    [[nodiscard]] double labelWidth() const { return m_labelWidth; }
    void setLabelWidth(double width);
    [[nodiscard]] double gapStart() const { return m_gapStart; }
    void setGapStart(double start);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);

signals:
    void changed();

private:
    QColor m_color{0x2B, 0x6F, 0x95};
    double m_lineWidth = 2;
    double m_labelWidth = 0;
    double m_gapStart = 10;
    double m_radius = 8;
};

/// The four corner brackets of the biometric frame on `rect`, each `length` along both
/// edges of its corner and turning around it with an arc of `turn` that bulges towards
/// the corner; four open subpaths, top left, top right, bottom right, bottom left.
[[nodiscard]] QPainterPath biometricBracketsPath(QRectF rect, double length = 41, double turn = 6);

class BiometricShapeBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    Q_PROPERTY(double bracketLength READ bracketLength WRITE setBracketLength NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    /// Where content inside the frame starts, on every side.
    Q_PROPERTY(double inset READ inset CONSTANT)

public:
    explicit BiometricShapeBorder(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    [[nodiscard]] double bracketLength() const { return m_bracketLength; }
    void setBracketLength(double length);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] static double inset() { return 10; }

signals:
    void changed();

private:
    QColor m_color{0x00, 0xC5, 0xFF};
    double m_strokeWidth = 6;
    double m_bracketLength = 41;
    double m_radius = 12;
};

}  // namespace corvanta::app::kit
