#pragma once
// Where and how large the window opens, decided before it is shown.

#include "app/core/window_rules.h"

#include <QVariant>

#include <optional>

namespace corvanta::app {

/// What start-up learns about the screens before the window exists.
struct LaunchInputs {
    /// Reply of the placement host's "readLaunchWorkArea"; none when the call failed
    /// (then `hostError` says why).
    std::optional<QVariant> hostWorkAreaReply;
    QString hostError;
    /// The display layout; `displayError` set when it could not be read.
    QList<DisplayReport> displays;
    DisplayReport primary;
    QPointF cursor;
    QList<DisplayGeometry> displayGeometries;
    QString displayError;
    /// The stored "desktop_window_geometry" text, if any.
    std::optional<QString> storedGeometry;
};

struct LaunchPlan {
    QSizeF size;
    QSizeF minimum;
    std::optional<RestoredPlacement> restored;
    /// Ask the placement host to place the window (centre it when the host declines).
    bool placeByHost = false;
    /// Let the window manager centre the window.
    bool centre = false;
    /// The work area the minimum was computed against (handed to the minimum listener).
    std::optional<QSizeF> workArea;
};

/// A usable {"width", "height"} reply as a size; none for any other reply.
[[nodiscard]] std::optional<QSizeF> workAreaFromReply(const QVariant& reply);

/// The desktop launch: work area from the host (else from the display under the
/// pointer), the stored geometry restored when it fits one display, size and minimum
/// by the desktop rules. Logs its decisions and every fallback.
[[nodiscard]] LaunchPlan planDesktopLaunch(const LaunchInputs& inputs);

/// The phone layout: 400 x 800, minimum 400 x 800, placed by the host.
[[nodiscard]] LaunchPlan planPhoneLaunch();

}  // namespace corvanta::app
