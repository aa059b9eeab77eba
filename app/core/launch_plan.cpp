/*
 * Decides the window's size, minimum and placement from facts gathered beforehand, without
 * touching a window itself. The desktop plan first looks for a launch work area, then tries the
 * stored geometry, which overrides that area for size, minimum and placement when it can be
 * restored. Failed sources are logged and the next one is tried, so a plan is returned in every
 * case. The phone plan is fixed.
 */
#include "app/core/launch_plan.h"

#include "app/logger/logger.h"

#include <QVariantMap>

namespace corvanta::app {

std::optional<QSizeF> workAreaFromReply(const QVariant& reply)
{
    if (reply.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap map = reply.toMap();
    const QVariant width = map.value(QStringLiteral("width"));
    const QVariant height = map.value(QStringLiteral("height"));
    bool okW = false;
    bool okH = false;
    const double w = width.toDouble(&okW);
    const double h = height.toDouble(&okH);
    if (!okW || !okH) {
        return std::nullopt;
    }
    const QSizeF size{w, h};
    return isUsableSize(size) ? std::optional{size} : std::nullopt;
}

LaunchPlan planDesktopLaunch(const LaunchInputs& in)
{
    LaunchPlan plan;

    // 1. Launch work area: the host's, else the display under the pointer.
    std::optional<QSizeF> hostArea;
    if (in.hostWorkAreaReply) {
        hostArea = workAreaFromReply(*in.hostWorkAreaReply);
        if (!hostArea) {
            logger().w(QStringLiteral("The placement channel reported no usable work area; sizing and centring the "
                                      "window through the display layout instead"));
        }
    } else {
        logger().w(QStringLiteral("Cannot read the work area under the cursor: ") + in.hostError);
    }
    // Kept apart from hostArea on purpose: the display fallback may fill launchArea, while
    // hostArea still tells at the end whether the host answered usably and can be asked to place
    // the window.
    std::optional<QSizeF> launchArea = hostArea;
    if (!launchArea) {
        if (!in.displayError.isEmpty()) {
            logger().w(QStringLiteral("Cannot read the display layout: ") + in.displayError);
        } else {
            launchArea = desktopWorkAreaOf(desktopDisplayFor(in.displays, in.cursor, in.primary));
        }
    }

    // 4. Restore the stored geometry when it lies inside one display's work area.
    if (in.storedGeometry) {
        QString error;
        const auto stored = DesktopWindowGeometry::fromJson(*in.storedGeometry, &error);
        if (!stored) {
            logger().w(QStringLiteral("Cannot read the stored window geometry: ") + error);
        } else if (!in.displayError.isEmpty()) {
            logger().w(QStringLiteral("Cannot read the display layout: ") + in.displayError);
        } else {
            plan.restored = desktopRestorePlacement(in.displayGeometries, stored->bounds(), stored->maximized);
            if (!plan.restored) {
                logger().i(QStringLiteral("The stored window geometry ") + stored->text() +
                           QStringLiteral(" is not restored on the displays ") +
                           displayGeometriesText(in.displayGeometries) +
                           QStringLiteral(": the whole window must lie inside one work area, and every display must "
                                          "report the same scale factor. Centring the window instead"));
            }
        }
    }

    // 5.-7. Size and minimum; the chrome is unknown until the window shows.
    plan.workArea = plan.restored ? std::optional{plan.restored->workArea.size()} : launchArea;
    // A restored size is taken as stored; otherwise the size comes from the launch area, which may
    // be none, with zero chrome.
    plan.size = plan.restored ? plan.restored->bounds.size() : desktopWindowSizeFor(launchArea, QSizeF{0, 0});
    const MinimumSize minimum = desktopMinimumSizeFor(std::nullopt, plan.workArea);
    plan.minimum = minimum.size;
    if (minimum.capped) {
        logger().w(QStringLiteral("Work area ") + sizeText(plan.workArea) +
                   QStringLiteral(" is below the supported floor: the window minimum is ") + sizeText(minimum.size) +
                   QStringLiteral(" rather than ") + sizeText(CONTENT_FLOOR) + QStringLiteral(" plus the chrome"));
    }
    logger().i(QStringLiteral("Work area ") + sizeText(plan.workArea) + QStringLiteral(", window ") +
               sizeText(plan.size) + QStringLiteral(", minimum ") + sizeText(plan.minimum));

    // At most one of the two flags is set. A restored window sets neither, as its bounds already
    // fix the position. Without one, a usable host reply sets placeByHost, and a failed or
    // unusable reply sets centre, even when the display layout did supply a work area.
    plan.centre = !plan.restored && !hostArea;
    plan.placeByHost = !plan.restored && hostArea.has_value();
    return plan;
}

LaunchPlan planPhoneLaunch()
{
    LaunchPlan plan;
    plan.size = PHONE_SIZE;
    plan.minimum = PHONE_SIZE;
    plan.placeByHost = true;
    return plan;
}

}  // namespace corvanta::app
