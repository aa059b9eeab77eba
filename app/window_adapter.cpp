/*
 * Takes a snapshot of the screens for the launch plan and positions windows within a screen's
 * available area. Both placing functions go through one centring helper and differ only in the
 * screen they pick: the one under the pointer or the primary one. Nothing is kept between calls,
 * so each asks Qt afresh.
 */
#include "app/window_adapter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace corvanta::app {

LaunchInputs readLaunchInputs()
{
    LaunchInputs in;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (screens.isEmpty() || primary == nullptr) {
        in.hostError = QStringLiteral("no screen");
        in.displayError = QStringLiteral("no screen");
        return in;
    }
    in.cursor = QCursor::pos(primary);
    // On Linux the program is its own placement host: the work area under the pointer.
    QScreen* under = QGuiApplication::screenAt(in.cursor.toPoint());
    // The pointer can be on no screen, for instance in the gap beside a smaller display; the
    // primary then supplies the work area.
    if (under == nullptr) {
        under = primary;
    }
    in.hostWorkAreaReply = QVariantMap{{QStringLiteral("width"), under->availableGeometry().width()},
                                       {QStringLiteral("height"), under->availableGeometry().height()}};
    const auto report = [](QScreen* s) {
        return DisplayReport{QSizeF{s->geometry().size()}, QPointF{s->availableGeometry().topLeft()},
                             QSizeF{s->availableGeometry().size()}};
    };
    for (QScreen* s : screens) {
        in.displays.append(report(s));
        const double scale = s->devicePixelRatio();
        // A scale that is not positive becomes NaN, which compares equal to nothing.
        in.displayGeometries.append(
            DisplayGeometry{scale > 0 ? scale : std::numeric_limits<double>::quiet_NaN(), QRectF{s->availableGeometry()}});
    }
    in.primary = report(primary);
    return in;
}

namespace {

void centreIn(QQuickWindow& window, const QRect& area, const QSizeF& size)
{
    // An area at x 1920, 1920 wide, puts an 800 wide window at 1920 + 560 = 2480. A window wider
    // than the area gets a negative offset and overhangs both sides equally.
    const QPoint topLeft{area.x() + static_cast<int>(std::lround((area.width() - size.width()) / 2)),
                         area.y() + static_cast<int>(std::lround((area.height() - size.height()) / 2))};
    window.setFramePosition(topLeft);
}

}  // namespace

bool placeLaunchWindow(QQuickWindow& window, const QSizeF& size)
{
    QScreen* under = QGuiApplication::screenAt(QCursor::pos());
    // No fallback to the primary here: the window stays where it was.
    if (under == nullptr) {
        return false;
    }
    centreIn(window, under->availableGeometry(), size);
    return true;
}

void centreWindow(QQuickWindow& window)
{
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        centreIn(window, primary->availableGeometry(), window.size());
    }
}

}  // namespace corvanta::app
