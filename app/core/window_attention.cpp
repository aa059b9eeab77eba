#include "app/core/window_attention.h"

#include <QGuiApplication>
#include <QVariantMap>

namespace corvanta::app {

std::optional<WindowPlacement> windowPlacementFromReply(const QVariant& reply)
{
    if (reply.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap object = reply.toMap();
    const QVariant active = object.value(QStringLiteral("isOnActiveSpace"));
    const QVariant hidden = object.value(QStringLiteral("isHidden"));
    if (active.typeId() != QMetaType::Bool || hidden.typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return WindowPlacement{active.toBool(), hidden.toBool()};
}

WindowDisposition windowDisposition(const WindowPlacement& placement, const WindowManagerView& window)
{
    if (!placement.isOnActiveSpace) {
        return WindowDisposition::offActiveSpace;
    }
    if (placement.isHidden) {
        return WindowDisposition::hidden;
    }
    if (window.minimized) {
        return WindowDisposition::minimized;
    }
    if (window.visible && window.focused) {
        return WindowDisposition::active;
    }
    return WindowDisposition::visibleInactive;
}

QString dispositionText(WindowDisposition disposition)
{
    switch (disposition) {
    case WindowDisposition::offActiveSpace:
        return QStringLiteral("WindowDisposition.offActiveSpace");
    case WindowDisposition::hidden:
        return QStringLiteral("WindowDisposition.hidden");
    case WindowDisposition::minimized:
        return QStringLiteral("WindowDisposition.minimized");
    case WindowDisposition::active:
        return QStringLiteral("WindowDisposition.active");
    case WindowDisposition::visibleInactive:
        return QStringLiteral("WindowDisposition.visibleInactive");
    }
    return {};
}

std::optional<std::int64_t> QWindowAttention::requestCriticalAttention()
{
    if (!m_window) {
        return std::nullopt;
    }
    // 0: until the window is activated (the platform clears the hint then).
    m_window->alert(0);
    m_active = ++m_lastId;
    return m_active;
}

void QWindowAttention::cancelAttention(std::int64_t id)
{
    if (!m_window || m_active != id) {
        return;
    }
    m_active.reset();
    // A timed alert replaces the open one and the platform clears it when it runs out:
    // the shortest one ends the request at once.
    m_window->alert(1);
}

std::optional<WindowPlacement> QWindowAttention::readWindowPlacement()
{
    if (!m_window) {
        return std::nullopt;
    }
    return WindowPlacement{true, QGuiApplication::applicationState() == Qt::ApplicationHidden};
}

}  // namespace corvanta::app
