#include "app/core/root_listeners.h"

#include "app/logger/logger.h"

#include <QMetaObject>

namespace corvanta::app {

WarmupAppListener::WarmupAppListener(CorvantaWallet& wallet, QObject* parent) : QObject{parent}, m_wallet{wallet} {}

void WarmupAppListener::activate()
{
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    logger().d(QStringLiteral("Warming up the app."));
    QMetaObject::invokeMethod(this, &WarmupAppListener::warmUp, Qt::QueuedConnection);
}

void WarmupAppListener::warmUp()
{
    // The warm-up steps (icon cache, licence texts, image pre-cache) belong to the
    // settings state; nothing of them is needed before the first start.
    logger().d(QStringLiteral("Warming done."));
    if (m_started) {
        return;
    }
    m_started = true;
    (void)m_wallet.startClient();
}

}  // namespace corvanta::app

namespace corvanta::app {

ServerLoginErrorListener::ServerLoginErrorListener(StateContainer& state, QObject* parent)
    : QObject{parent}, m_state{state}
{
    connect(&state.get(holders::serverLogin), &Holder::changed, this, [this] {
        if (m_state.get(holders::serverLogin).kind() == QLatin1String("ServerLoginStateError")) {
            QMetaObject::invokeMethod(this, &ServerLoginErrorListener::react, Qt::QueuedConnection);
        }
    });
}

void ServerLoginErrorListener::react()
{
    auto& login = m_state.get(holders::serverLogin);
    if (login.kind() != QLatin1String("ServerLoginStateError")) {
        return;
    }
    m_state.get(holders::dialogs)
        .call(QStringLiteral("showErrorDialog"),
              {{QStringLiteral("text"), login.fields().value(QStringLiteral("message")).toString()}});
    m_state.get(holders::pageStatus).set(Status::noWallet);
    m_state.reset(holders::serverLogin);
    m_state.reset(holders::jadeOnboardingRegistration);
}

}  // namespace corvanta::app
