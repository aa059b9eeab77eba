#include "app/kit/key_watcher.h"

#include <QKeyEvent>

namespace corvanta::app::kit {

KeyWatcher::KeyWatcher(QQuickItem* parent) : QQuickItem{parent}
{
    connect(this, &QQuickItem::windowChanged, this, &KeyWatcher::watch);
}

KeyWatcher::~KeyWatcher()
{
    watch(nullptr);
}

void KeyWatcher::watch(QQuickWindow* window)
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

bool KeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Return) {
                emit returnPressed();
            } else if (key->key() == Qt::Key_Escape) {
                emit escapePressed();
            }
        }
    }
    return false;
}

}  // namespace corvanta::app::kit
