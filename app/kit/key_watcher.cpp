#include "app/kit/key_watcher.h"

#include <QKeyEvent>

namespace corvanta::app::kit {

KeyWatcher::KeyWatcher(QQuickItem* parent) : QQuickItem{parent} {}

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

// Follows the window through itemChange, not the windowChanged signal: QQuickItem's own
// destructor still emits that signal, when this object is no longer a KeyWatcher.
void KeyWatcher::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        watch(data.window);
    }
    QQuickItem::itemChange(change, data);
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
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
                emit backPressed();
            }
        }
    }
    return false;
}

}  // namespace corvanta::app::kit
