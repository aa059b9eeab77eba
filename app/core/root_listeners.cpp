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

ServerLoginErrorListener::ServerLoginErrorListener(AppState& state, QObject* parent)
    : QObject{parent}, m_state{state}
{
    connect(&state.login(), &Login::serverLoginChanged, this, [this] {
        if (m_state.login().serverLogin() == Login::ServerLogin::Error) {
            QMetaObject::invokeMethod(this, &ServerLoginErrorListener::react, Qt::QueuedConnection);
        }
    });
}

void ServerLoginErrorListener::react()
{
    Login& login = m_state.login();
    if (login.serverLogin() != Login::ServerLogin::Error) {
        return;
    }
    m_state.dialogs().showErrorDialog(login.serverLoginMessage());
    m_state.pageStatus().set(Status::NoWallet);
    login.setServerLogin(Login::ServerLogin::Empty);
    m_state.jade().setOnboardingRegistration(Jade::Registration::Idle);
}

}  // namespace corvanta::app
