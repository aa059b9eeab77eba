#pragma once
// The user's answers to connect and sign requests, and the actions on connected
// sessions: accepting (after the user has authenticated), refusing, clearing the list,
// disconnecting one or all sessions, and granting auto-sign to a session.

#include "app/connect/auth_gate.h"
#include "app/state/app_state.h"

#include "base/error.h"

#include <QObject>

#include <functional>

namespace corvanta::app {

/// UI thread. Owner: the connect hub.
class SignerActions : public QObject {
    Q_OBJECT

public:
    using Sender = std::function<base::Result<void>(const proto::To&)>;

    SignerActions(AppState& state, AuthGate& gate, Sender send, QObject* parent = nullptr);

    /// Accepts request `id` once the user has authenticated, if it still waits for the
    /// same `reqId` then: one `To.signerResponse` (accept) and the entry goes. A second
    /// accept while one runs does nothing; a refusal or a request gone meanwhile sends
    /// nothing.
    void accept(int id, const QString& reqId);
    /// `To.signerResponse` (refuse), then the entry goes.
    void reject(int id, const QString& reqId);
    /// Empties the list; the sites get no answer.
    void clearAll();
    void disconnectSession(const QString& sessionId);
    /// One `To.stopSession` per listed session, in list order; the list changes only
    /// when the library reports the sessions removed.
    void disconnectAll();
    /// Granting asks the user to authenticate first, and only for a local session (a
    /// remote one is refused without a question); revoking asks nothing.
    void setAutosign(const QString& sessionId, bool on);

private:
    void send(const proto::To& to);

    AppState& m_state;
    AuthGate& m_gate;
    Sender m_send;
};

}  // namespace corvanta::app
