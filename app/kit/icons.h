#pragma once
// Tinted icons: our SVG icons rendered with QSvgRenderer at the size a view asks for and
// painted in one colour (Qt 6.4 has no MultiEffect to colourise an Image). Views use
// `KitIcon { name: "close"; color: Theme.closeIcon }`, which asks this provider for
// "image://kiticon/<name>/<colour as hex digits, or 'none' for the drawn colours>".

#include <QQuickImageProvider>

namespace corvanta::app::kit {

class TintedIconProvider : public QQuickImageProvider {
public:
    /// The scheme name under which installKit adds the provider to an engine.
    static constexpr const char* NAME = "kiticon";

    TintedIconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

/// The icon `name` (a file ":/assets/<name>.svg") rendered at `size` (the SVG's own size
/// when empty) and, with a valid `tint`, painted in that colour. A null image when there
/// is no such icon.
[[nodiscard]] QImage renderIcon(const QString& name, const QSize& size, const QColor& tint);

}  // namespace corvanta::app::kit
