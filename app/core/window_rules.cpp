#include "app/core/window_rules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace corvanta::app {

namespace {

QString number1(double value)
{
    return QString::number(value, 'f', 1);
}

// Like the original's number text: integral doubles keep one decimal.
QString doubleText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15) {
        return number1(value);
    }
    return QString::number(value, 'g', 17);
}

bool finite(double v)
{
    return std::isfinite(v);
}

}  // namespace

QString sizeText(const QSizeF& size)
{
    return QStringLiteral("Size(") + number1(size.width()) + QStringLiteral(", ") + number1(size.height()) +
           QLatin1Char(')');
}

QString sizeText(const std::optional<QSizeF>& size)
{
    return size ? sizeText(*size) : QStringLiteral("null");
}

bool isUsableSize(const QSizeF& size)
{
    return finite(size.width()) && finite(size.height()) && size.width() > 0 && size.height() > 0;
}

bool isPlausibleChrome(const QSizeF& chrome)
{
    return finite(chrome.width()) && finite(chrome.height()) && chrome.width() >= 0 && chrome.width() <= 64 &&
           chrome.height() >= 0 && chrome.height() <= 128;
}

QSizeF desktopWindowSizeFor(const std::optional<QSizeF>& workArea, const QSizeF& chrome)
{
    QSizeF base = FALLBACK_SIZE;
    if (workArea && isUsableSize(*workArea)) {
        base = QSizeF{std::min(LAUNCH_CAP.width(), workArea->width()), std::min(LAUNCH_CAP.height(), workArea->height())};
    }
    const QSizeF result{base.width() - chrome.width(), base.height() - chrome.height()};
    return isUsableSize(result) ? result : FALLBACK_SIZE;
}

MinimumSize desktopMinimumSizeFor(const std::optional<QSizeF>& chrome, const std::optional<QSizeF>& workArea)
{
    QSizeF desired = FALLBACK_SIZE;
    if (chrome && isPlausibleChrome(*chrome)) {
        desired = QSizeF{CONTENT_FLOOR.width() + chrome->width(), CONTENT_FLOOR.height() + chrome->height()};
    }
    if (!workArea || !isUsableSize(*workArea)) {
        return {false, desired};
    }
    const QSizeF capped{std::min(desired.width(), workArea->width()), std::min(desired.height(), workArea->height())};
    return {capped != desired, capped};
}

ChromeSample desktopChromeSample(const QSizeF& contentSize, const QSizeF& windowSize,
                                 const std::optional<QSizeF>& previous)
{
    const QSizeF sample{windowSize.width() - contentSize.width(), windowSize.height() - contentSize.height()};
    if (!isPlausibleChrome(sample)) {
        return {};
    }
    if (previous && previous->width() == sample.width() && previous->height() == sample.height()) {
        return {sample, sample};
    }
    return {std::nullopt, sample};
}

DisplayReport desktopDisplayFor(const QList<DisplayReport>& displays, const QPointF& point,
                                const DisplayReport& fallback)
{
    for (const DisplayReport& display : displays) {
        if (!display.visiblePosition) {
            continue;
        }
        const double vx = display.visiblePosition->x();
        const double vy = display.visiblePosition->y();
        if (vx <= point.x() && point.x() < vx + display.size.width() && vy <= point.y() &&
            point.y() < vy + display.size.height()) {
            return display;
        }
    }
    return fallback;
}

std::optional<QSizeF> desktopWorkAreaOf(const DisplayReport& display)
{
    if (display.visibleSize && isUsableSize(*display.visibleSize)) {
        return display.visibleSize;
    }
    return std::nullopt;
}

bool isUsableBounds(const QRectF& bounds)
{
    return finite(bounds.left()) && finite(bounds.top()) && finite(bounds.width()) && finite(bounds.height()) &&
           bounds.width() > 0 && bounds.height() > 0;
}

QString displayGeometriesText(const QList<DisplayGeometry>& displays)
{
    QStringList parts;
    for (const DisplayGeometry& d : displays) {
        parts.append(QStringLiteral("DisplayGeometry(scaleFactor: ") + doubleText(d.scaleFactor) +
                     QStringLiteral(", workArea: Rect.fromLTRB(") + number1(d.workArea.left()) + QStringLiteral(", ") +
                     number1(d.workArea.top()) + QStringLiteral(", ") + number1(d.workArea.right()) +
                     QStringLiteral(", ") + number1(d.workArea.bottom()) + QStringLiteral("))"));
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

std::optional<RestoredPlacement> desktopRestorePlacement(const QList<DisplayGeometry>& displays,
                                                         const QRectF& bounds, bool maximized)
{
    if (!isUsableBounds(bounds) || displays.isEmpty()) {
        return std::nullopt;
    }
    const double scale = displays.first().scaleFactor;
    for (const DisplayGeometry& d : displays) {
        if (!finite(d.scaleFactor) || d.scaleFactor <= 0 || d.scaleFactor != scale) {
            return std::nullopt;
        }
    }
    for (const DisplayGeometry& d : displays) {
        const QRectF& area = d.workArea;
        if (!isUsableBounds(area)) {
            continue;
        }
        if (bounds.left() >= area.left() && bounds.top() >= area.top() && bounds.right() <= area.right() &&
            bounds.bottom() <= area.bottom()) {
            return RestoredPlacement{bounds, maximized, area};
        }
    }
    return std::nullopt;
}

QString DesktopWindowGeometry::toJson() const
{
    // Written by hand to keep the key order of the stored form.
    return QStringLiteral("{\"left\":%1,\"top\":%2,\"width\":%3,\"height\":%4,\"maximized\":%5,\"displayId\":%6}")
        .arg(doubleText(left), doubleText(top), doubleText(width), doubleText(height),
             maximized ? QStringLiteral("true") : QStringLiteral("false"),
             displayId ? QString::fromUtf8(QJsonDocument{QJsonObject{{QStringLiteral("v"), *displayId}}}
                                               .toJson(QJsonDocument::Compact))
                             .mid(5)
                             .chopped(1)
                       : QStringLiteral("null"));
}

QString DesktopWindowGeometry::text() const
{
    return QStringLiteral("DesktopWindowGeometry(left: ") + doubleText(left) + QStringLiteral(", top: ") +
           doubleText(top) + QStringLiteral(", width: ") + doubleText(width) + QStringLiteral(", height: ") +
           doubleText(height) + QStringLiteral(", maximized: ") +
           (maximized ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", displayId: ") +
           displayId.value_or(QStringLiteral("null")) + QLatin1Char(')');
}

std::optional<DesktopWindowGeometry> DesktopWindowGeometry::fromJson(const QString& json, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    const auto failWith = [&](const QString& reason) -> std::optional<DesktopWindowGeometry> {
        if (error != nullptr) {
            *error = reason;
        }
        return std::nullopt;
    };
    if (parseError.error != QJsonParseError::NoError) {
        return failWith(parseError.errorString());
    }
    if (!doc.isObject()) {
        return failWith(QStringLiteral("not a JSON object"));
    }
    const QJsonObject o = doc.object();
    DesktopWindowGeometry g;
    double* targets[] = {&g.left, &g.top, &g.width, &g.height};
    const char* keys[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const QJsonValue v = o.value(QLatin1String(keys[i]));
        if (!v.isDouble()) {
            return failWith(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(keys[i])));
        }
        *targets[i] = v.toDouble();
    }
    const QJsonValue maximized = o.value(QStringLiteral("maximized"));
    if (maximized.isBool()) {
        g.maximized = maximized.toBool();
    } else if (!maximized.isNull() && !maximized.isUndefined()) {
        return failWith(QStringLiteral("\"maximized\" is not a bool"));
    }
    const QJsonValue display = o.value(QStringLiteral("displayId"));
    if (display.isString()) {
        g.displayId = display.toString();
    } else if (!display.isNull() && !display.isUndefined()) {
        return failWith(QStringLiteral("\"displayId\" is not a string"));
    }
    return g;
}

}  // namespace corvanta::app
