#pragma once
// The connect layer of one run: the answers to connect and sign requests, the
// questions to the user, the desktop's window attention for waiting requests, the
// incoming links and the local endpoint. Views reach its operations as the singleton
// `Connect` of `import Corvanta.Connect`; the state they show is in the families
// (Notifications, Sessions, Links, Endpoint).

#include "app/connect/auth_gate.h"
#include "app/connect/desktop_window_service.h"
#include "app/connect/endpoint_host.h"
#include "app/connect/incoming_links.h"
#include "app/connect/link_handler.h"
#include "app/connect/signer_actions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// UI thread; one per run, owned by start-up.
class ConnectHub : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Connect)
    QML_SINGLETON
    /// The open authentication questions ("signerRequest", "autosign"). A view asks the
    /// user and answers with `answerAuthentication`.
    Q_PROPERTY(QList<corvanta::app::AuthQuestionView> pendingAuthentication READ pendingAuthentication NOTIFY
                   pendingAuthenticationChanged)

public:
    /// Time comes from the state's clock (the platform's once the bridge has one).
    ConnectHub(AppState& state, CorvantaWallet& wallet, QObject* parent = nullptr);
    ~ConnectHub() override;

    static ConnectHub* create(QQmlEngine*, QJSEngine*);
    /// Makes `Corvanta.Connect` available with this hub (before an engine uses it).
    static void registerQml(ConnectHub& hub);

    /// The questions go to the wallet's consent from now on (the PIN dialog when PIN
    /// protection is on, else a confirmation and the stored phrase's check) instead of
    /// waiting in `pendingAuthentication`.
    void askThroughWallet();

    /// Desktop: waiting requests ask for the window's attention through `channel`.
    void attachWindow(DesktopAttention& channel, AttentionWindow& window);

    [[nodiscard]] AuthGate& gate() { return m_gate; }
    [[nodiscard]] SignerActions& actions() { return m_actions; }
    [[nodiscard]] LinkHandler& linkHandler() { return m_links; }
    [[nodiscard]] IncomingLinks& incomingLinks() { return m_incoming; }
    [[nodiscard]] UniversalLinkListener& linkListener() { return m_linkListener; }
    [[nodiscard]] EndpointHost& endpoint() { return m_endpoint; }
    [[nodiscard]] DesktopWindowService* windowService() { return m_window.get(); }

    Q_INVOKABLE void accept(int id, const QString& reqId) { m_actions.accept(id, reqId); }
    Q_INVOKABLE void reject(int id, const QString& reqId) { m_actions.reject(id, reqId); }
    Q_INVOKABLE void clearAll() { m_actions.clearAll(); }
    Q_INVOKABLE void disconnectSession(const QString& sessionId) { m_actions.disconnectSession(sessionId); }
    Q_INVOKABLE void disconnectAll() { m_actions.disconnectAll(); }
    Q_INVOKABLE void setAutosign(const QString& sessionId, bool on) { m_actions.setAutosign(sessionId, on); }
    Q_INVOKABLE void answerAuthentication(int ticket, bool granted) { m_gate.answer(ticket, granted); }
    Q_INVOKABLE void confirmEndpointKey(int ticket, bool accepted) { m_endpoint.confirmKey(ticket, accepted); }
    /// What a typed or pasted link is, without acting on it (Links.Result). A text of 64
    /// characters without a known scheme (a transaction id typed into the import field)
    /// is logged at error level, as the import of such ids once was sent to the backend.
    Q_INVOKABLE [[nodiscard]] corvanta::app::Links::Result checkLink(const QString& text);
    /// Handles a pasted link and stores its result (Links).
    Q_INVOKABLE void submitLink(const QString& text);

    [[nodiscard]] QList<AuthQuestionView> pendingAuthentication() const { return m_gate.pending(); }

signals:
    void pendingAuthenticationChanged();

private:
    AppState& m_state;
    CorvantaWallet& m_wallet;
    AuthGate m_gate;
    SignerActions m_actions;
    LinkHandler m_links;
    IncomingLinks m_incoming;
    UniversalLinkListener m_linkListener;
    EndpointHost m_endpoint;
    std::unique_ptr<DesktopWindowService> m_window;
};

}  // namespace corvanta::app
