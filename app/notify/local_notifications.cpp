/*
 * Posts notifications over D-Bus and turns clicks on them back into payloads. The server's reply
 * to a post supplies an id, under which the payload is kept until the server reports the
 * notification closed; a click looks it up there. LocalNotificationService passes requests to
 * whichever sink it was given and counts those accepted.
 */
#include "app/notify/local_notifications.h"

#include "app/logger/logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace corvanta::app {

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
}  // namespace

FreedesktopNotifications::FreedesktopNotifications(QDBusConnection bus, QObject* parent)
    : NotificationSink{parent}, m_bus{std::move(bus)}
{
    if (!m_bus.isConnected()) {
        logger().w(QStringLiteral("[LocalNotificationService][init]: no session bus; notifications are off"));
        return;
    }
    // The slots are found by signature text at run time, so a changed parameter list must be
    // changed here too or the signal no longer arrives.
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifications::show(const QString& title, const QString& body, const QString& payload)
{
    if (!m_bus.isConnected()) {
        emit shown(false, QStringLiteral("no session bus"));
        return;
    }
    // The argument types form the D-Bus signature, which is why the id is an unsigned 0U: it asks
    // for a new notification instead of replacing one. The final -1 leaves the expiry time to the
    // server.
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
    // The "default" action is the click on the notification itself.
    call << QStringLiteral("Corvanta") << 0U << QString{} << title << body
         << QStringList{QStringLiteral("default"), tr("Open")} << QVariantMap{} << -1;
    auto* watcher = new QDBusPendingCallWatcher{m_bus.asyncCall(call), this};
    // The id exists only once the reply is in, so the lambda carries the payload until then.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, payload](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            emit shown(false, reply.error().message());
            return;
        }
        // A notification without a payload gets no entry, so clicking it emits nothing.
        if (!payload.isEmpty()) {
            m_payloads[reply.value()] = payload;
        }
        emit shown(true, {});
    });
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString& action)
{
    const auto it = m_payloads.find(id);
    if (it == m_payloads.end() || action != QLatin1String("default")) {
        return;
    }
    // Copied because a receiver may cause the entry to be erased while the signal is still being
    // delivered.
    const QString payload = it->second;
    emit activated(payload);
}

void FreedesktopNotifications::onClosed(uint id, uint)
{
    m_payloads.erase(id);
}

LocalNotificationService::LocalNotificationService(NotificationSink& sink, QObject* parent)
    : QObject{parent}, m_sink{sink}
{
    connect(&sink, &NotificationSink::shown, this, [this](bool accepted, const QString&) {
        // A refused notification leaves the number unchanged, so the next one takes it.
        if (accepted) {
            ++m_nextId;
        }
    });
}

void LocalNotificationService::showNotification(const QString& title, const QString& body, const QString& payload)
{
    m_sink.show(title, body, payload);
}

}  // namespace corvanta::app
