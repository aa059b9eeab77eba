/*
 * Folds completion, the active flag and the parent's visibility into one watch request on the
 * current wallet. Each change ends in sync, which compares the wanted state with m_watching and
 * acts on a difference; the destructor ends a watch still held.
 */
#include "app/core/jade_rescan_listener.h"

#include "app/core/corvanta_wallet.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace corvanta::app {

JadeRescanListener::JadeRescanListener(QObject* parent) : QObject{parent} {}

JadeRescanListener::~JadeRescanListener()
{
    if (m_watching) {
        m_watching->watchJadeRescan(false);
    }
}

void JadeRescanListener::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    emit activeChanged();
    sync();
}

void JadeRescanListener::componentComplete()
{
    m_complete = true;
    if (auto* item = qobject_cast<QQuickItem*>(parent())) {
        connect(item, &QQuickItem::windowChanged, this, &JadeRescanListener::sync);
        connect(item, &QQuickItem::visibleChanged, this, &JadeRescanListener::sync);
    }
    sync();
}

bool JadeRescanListener::onScreen() const
{
    const auto* item = qobject_cast<const QQuickItem*>(parent());
    // A parent that is not a visual item has no visibility to follow, so it counts as on screen.
    return item == nullptr || (item->window() != nullptr && item->isVisible());
}

void JadeRescanListener::sync()
{
    const bool watch = m_complete && m_active && onScreen();
    // The pointer doubles as the "watching" flag, so repeated signals send no second request. It
    // turns null when the wallet is destroyed or none was current, and the next sync then tries
    // again.
    if (watch == !m_watching.isNull()) {
        return;
    }
    if (!watch) {
        m_watching->watchJadeRescan(false);
        m_watching.clear();
        return;
    }
    m_watching = CorvantaWallet::current();
    if (m_watching) {
        m_watching->watchJadeRescan(true);
    }
}

}  // namespace corvanta::app
