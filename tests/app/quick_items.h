#pragma once
// Finding the items of a Qt Quick scene by object name, and running the event loop until
// a condition holds, for the C++ tests and benchmarks that drive the program's views.
// Items made by repeaters and list views are found in the item tree, not among the
// QObject children, so these walk `childItems()`. UI thread only.

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <thread>

namespace corvanta::app::test {

/// The first item named `name` in `root`'s tree (depth first), or null. With
/// `visibleOnly`, only items that are visible count.
inline QQuickItem* findItem(QQuickItem* root, const QString& name, bool visibleOnly = false)
{
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name && (!visibleOnly || root->isVisible())) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name, visibleOnly)) {
            return found;
        }
    }
    return nullptr;
}

/// The keys of the PIN pad to press for `pin`, its accept key last: keys 0-8 are the
/// digits 1-9, key 10 is 0, key 11 accepts.
inline QStringList pinPadKeys(const QString& pin)
{
    QStringList keys;
    for (const QChar digit : pin) {
        const int key = digit == QLatin1Char('0') ? 10 : digit.digitValue() - 1;
        keys.append(QStringLiteral("pinKey") + QString::number(key));
    }
    keys.append(QStringLiteral("pinKey11"));
    return keys;
}

/// Runs the event loop until `done` holds (true) or `limit` has passed (false). Without a
/// `pause` it never sleeps, so a measured wait ends with the event that settles it; a wait
/// on other processes (the doubles) pauses between rounds and leaves them the machine.
inline bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                           std::chrono::milliseconds pause = std::chrono::milliseconds{0})
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The program's event loop deletes what was let go (a closed view's deleteLater)
        // when it turns; a test's rounds outside any running loop must do the same, or a
        // closed view lives on and still reacts to the state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (pause.count() > 0) {
            std::this_thread::sleep_for(pause);
        }
    }
    return true;
}

}  // namespace corvanta::app::test
