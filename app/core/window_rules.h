#pragma once
// Desktop window sizing, minimum, placement rules and the stored window geometry.
// Pure functions: start-up and the listeners feed them what the window system says.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

namespace corvanta::app {

inline constexpr QSizeF LAUNCH_CAP{1088, 880};
inline constexpr QSizeF FALLBACK_SIZE{1088, 660};
inline constexpr QSizeF CONTENT_FLOOR{1072, 620};
inline constexpr QSizeF PHONE_SIZE{400, 800};
inline constexpr int CHROME_ATTEMPTS = 40;
inline constexpr int CHROME_ATTEMPT_INTERVAL_MS = 250;

/// "Size(1088.0, 660.0)".
[[nodiscard]] QString sizeText(const QSizeF& size);
/// sizeText of the size, or "null".
[[nodiscard]] QString sizeText(const std::optional<QSizeF>& size);

/// Both sides finite and greater than 0.
[[nodiscard]] bool isUsableSize(const QSizeF& size);
/// Finite, width 0 to 64 and height 0 to 128, bounds included.
[[nodiscard]] bool isPlausibleChrome(const QSizeF& chrome);

/// Launch size: the work area capped at 1088 x 880 (1088 x 660 without a usable work
/// area), less the chrome; 1088 x 660 when that is not usable.
[[nodiscard]] QSizeF desktopWindowSizeFor(const std::optional<QSizeF>& workArea, const QSizeF& chrome);

struct MinimumSize {
    bool capped = false;  ///< the work area made it smaller than desired
    QSizeF size;
};
/// 1072 x 620 plus a plausible chrome (else 1088 x 660), capped side by side at a
/// usable work area.
[[nodiscard]] MinimumSize desktopMinimumSizeFor(const std::optional<QSizeF>& chrome,
                                                const std::optional<QSizeF>& workArea);

struct ChromeSample {
    std::optional<QSizeF> confirmed;
    std::optional<QSizeF> sample;
};
/// Window size minus content size; confirmed when plausible and equal to `previous`.
[[nodiscard]] ChromeSample desktopChromeSample(const QSizeF& contentSize, const QSizeF& windowSize,
                                               const std::optional<QSizeF>& previous);

/// One display as the screen service reports it.
struct DisplayReport {
    QSizeF size;
    std::optional<QPointF> visiblePosition;
    std::optional<QSizeF> visibleSize;
};
/// The first report whose rectangle (visible position, whole size; left/top in,
/// right/bottom out) holds `point`, else `fallback`.
[[nodiscard]] DisplayReport desktopDisplayFor(const QList<DisplayReport>& displays, const QPointF& point,
                                              const DisplayReport& fallback);
/// The visible size when usable, else none.
[[nodiscard]] std::optional<QSizeF> desktopWorkAreaOf(const DisplayReport& display);

/// One display for restoring: its scale factor (NaN when unknown) and work area.
struct DisplayGeometry {
    double scaleFactor = 0;
    QRectF workArea;
};
[[nodiscard]] QString displayGeometriesText(const QList<DisplayGeometry>& displays);

struct RestoredPlacement {
    QRectF bounds;
    bool maximized = false;
    QRectF workArea;
};
/// None unless the bounds are usable, every display has the first one's finite,
/// positive scale factor, and one display's usable work area holds the whole bounds
/// (edges included); then the first such display's.
[[nodiscard]] std::optional<RestoredPlacement> desktopRestorePlacement(const QList<DisplayGeometry>& displays,
                                                                       const QRectF& bounds, bool maximized);

/// The stored window geometry.
struct DesktopWindowGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool maximized = false;
    std::optional<QString> displayId;

    friend bool operator==(const DesktopWindowGeometry&, const DesktopWindowGeometry&) = default;

    [[nodiscard]] QRectF bounds() const { return {left, top, width, height}; }
    /// {"left":..,"top":..,"width":..,"height":..,"maximized":..,"displayId":null}
    [[nodiscard]] QString toJson() const;
    /// "DesktopWindowGeometry(left: 100.0, ...)"
    [[nodiscard]] QString text() const;
    /// None (with the reason in `error`) unless a JSON object with numeric left, top,
    /// width and height; "maximized" missing or null reads false.
    [[nodiscard]] static std::optional<DesktopWindowGeometry> fromJson(const QString& json, QString* error = nullptr);
};

/// Left and top finite, width and height finite and greater than 0.
[[nodiscard]] bool isUsableBounds(const QRectF& bounds);

}  // namespace corvanta::app
