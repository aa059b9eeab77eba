#pragma once
// Operating-system notifications: shown through the desktop's notification server
// (org.freedesktop.Notifications on the session bus), and the user's click on one
// handed back with its payload. Without a session bus or a server nothing shows and
// the program goes on.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <map>

namespace corvanta::app {

/// Where notifications go. UI thread.
class NotificationSink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    /// Shows one notification; `accepted` tells later whether the server took it.
    virtual void show(const QString& title, const QString& body, const QString& payload) = 0;

signals:
    /// The platform took the notification (or refused it).
    void shown(bool accepted, const QString& error);
    /// The user clicked a notification; its payload.
    void activated(const QString& payload);
};

/// Over org.freedesktop.Notifications: asynchronous calls only, so a slow or missing
/// server never holds up the UI thread.
class FreedesktopNotifications : public NotificationSink {
    Q_OBJECT

public:
    explicit FreedesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    void show(const QString& title, const QString& body, const QString& payload) override;

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    /// The server's ids of the notifications still shown, and their payloads.
    std::map<uint, QString> m_payloads;
};

/// The program's notification service: numbers what it shows from 0 in each run.
class LocalNotificationService : public QObject {
    Q_OBJECT

public:
    explicit LocalNotificationService(NotificationSink& sink, QObject* parent = nullptr);
    /// Shows one notification with the next id (the id counts once the platform took it).
    void showNotification(const QString& title, const QString& body, const QString& payload = {});
    [[nodiscard]] int nextId() const { return m_nextId; }
    [[nodiscard]] NotificationSink& sink() { return m_sink; }

private:
    NotificationSink& m_sink;
    int m_nextId = 0;
};

}  // namespace corvanta::app
