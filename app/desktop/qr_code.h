#pragma once
// A QR code of a text (a receive address exactly as the library gave it): automatic
// symbol version, error correction level L, black modules on white with a quiet
// margin, drawn crisp at any size.

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

/// The symbol of `text` as one pixel per module, with `margin` white modules around
/// it; a null image when the text is empty or does not fit a symbol.
[[nodiscard]] QImage qrSymbol(const QString& text, int margin = 0);

class QrCode : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// White space around the symbol, in pixels.
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    /// Modules per side of the symbol (0 without one).
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] int margin() const { return m_margin; }
    void setMargin(int margin);
    [[nodiscard]] int modules() const { return m_symbol.width(); }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void marginChanged();

private:
    QString m_text;
    int m_margin = 10;
    QImage m_symbol;
};

}  // namespace corvanta::app::desktop
