/*
 * Builds the parts of the connect layer around one shared state and wallet, and exposes them to
 * QML as a singleton. Messages to the server leave through a sender that wraps the wallet, and
 * links, whether stored or submitted, end as a result in the links state. registerQml has to run
 * before an engine asks for the singleton, because create() only hands out the hub registered
 * there.
 */
#include "app/connect/connect_hub.h"

#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/logger/logger.h"

#include <QJSEngine>
#include <QPointer>

#include <utility>

void qml_register_types_Corvanta_Connect();

namespace corvanta::app {

namespace {

// The guarded pointer clears itself when the hub is destroyed, so create() then returns null
// instead of a dangling address.
QPointer<ConnectHub>& currentHub()
{
    static QPointer<ConnectHub> slot;
    return slot;
}

LinkHandler::Sender senderOf(CorvantaWallet& wallet)
{
    return [&wallet](const proto::To& to) { return wallet.sendMsg(to); };
}

}  // namespace

// Members are built in declaration order, so the gate exists before the actions that receive it,
// and the link handler before the incoming links.
ConnectHub::ConnectHub(AppState& state, CorvantaWallet& wallet, QObject* parent)
    : QObject{parent},
      m_state{state},
      m_wallet{wallet},
      m_actions{state, m_gate, senderOf(wallet)},
      m_links{state, senderOf(wallet)},
      m_incoming{state, m_links, FlavorConfig::isSet() && FlavorConfig::isDesktop()},
      m_linkListener{state, senderOf(wallet)},
      m_endpoint{state, wallet}
{
    connect(&m_gate, &AuthGate::pendingChanged, this, &ConnectHub::pendingAuthenticationChanged);
    wallet.dispatcher().setStoredLinkHandler(
        [this](const QString& link) { m_state.links().setResult(m_links.handleAppUrlStr(link)); });
}

ConnectHub::~ConnectHub() = default;

ConnectHub* ConnectHub::create(QQmlEngine*, QJSEngine*)
{
    ConnectHub* hub = currentHub().data();
    if (hub != nullptr) {
        // Without this the QML engine would take ownership of the returned singleton and delete an
        // object that start-up owns.
        QJSEngine::setObjectOwnership(hub, QJSEngine::CppOwnership);
    }
    return hub;
}

void ConnectHub::registerQml(ConnectHub& hub)
{
    currentHub() = &hub;
    // The static initialiser registers the types once per process, while the line above lets a
    // later hub replace the current one.
    static const bool registered = [] {
        qml_register_types_Corvanta_Connect();
        return true;
    }();
    (void)registered;
}

void ConnectHub::askThroughWallet()
{
    // Questions already waiting under a ticket stay there for a view to answer; only those the
    // gate has yet to process go to the wallet.
    m_gate.setAsker([this](const QString& reason, const AuthGate::Answer& answer) {
        const auto purpose = reason == QLatin1String("autosign") ? CorvantaWallet::AuthPurpose::EnableAutosign
                                                                   : CorvantaWallet::AuthPurpose::Generic;
        m_wallet.isAuthenticated(purpose, this, answer);
    });
}

void ConnectHub::attachWindow(DesktopAttention& channel, AttentionWindow& window)
{
    m_window = std::make_unique<DesktopWindowService>(channel, window, m_state.clock());
    m_window->follow(m_state.notifications());
}

Links::Result ConnectHub::checkLink(const QString& text)
{
    const Links::Result result = m_links.checkAppUrlStr(text).result;
    if (result == Links::Result::UnknownScheme && text.size() == 64) {
        logger().e(QStringLiteral("previously link order was sent to BE"));
    }
    return result;
}

void ConnectHub::submitLink(const QString& text)
{
    Links::LinkResult result = m_links.handleAppUrlStr(text, true);
    // A pasted swap proposal: whatever the user was being quoted stops before the
    // markets page starts the proposed order.
    if (LinkHandler::swapOrderId(result)) {
        m_state.quotes().stopQuotes();
    }
    // The result is moved only here because the swap check above still has to read it.
    m_state.links().setResult(std::move(result));
}

}  // namespace corvanta::app
