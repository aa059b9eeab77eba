/*
 * Turns the user's decisions on requests and sessions into messages for the library and changes to
 * AppState. Accepting a request and granting auto-sign first go through AuthGate and finish in its
 * callback; the other actions take effect at once. Because state can change while the user
 * authenticates, the callbacks work from ids and not from held entries.
 */
#include "app/connect/signer_actions.h"

#include "app/logger/logger.h"

#include <QPointer>

namespace corvanta::app {

SignerActions::SignerActions(AppState& state, AuthGate& gate, Sender send, QObject* parent)
    : QObject{parent}, m_state{state}, m_gate{gate}, m_send{std::move(send)}
{
}

// A failure is logged and not reported back, so callers carry on the same way in either case.
void SignerActions::send(const proto::To& to)
{
    if (auto sent = m_send(to); !sent) {
        logger().e(QString::fromStdString(sent.error().text()));
    }
}

void SignerActions::accept(int id, const QString& reqId)
{
    Notifications& notifications = m_state.notifications();
    if (notifications.isAccepting(reqId)) {
        return;
    }
    // Marked before asking, so a second press finds the mark and returns instead of opening
    // another question. The callback must run for the mark to go away.
    notifications.setAccepting(reqId, true);
    // The callback may come after this object is gone; the guarded pointer then reads as null and
    // nothing is touched.
    QPointer<SignerActions> self{this};
    m_gate.ask(QStringLiteral("signerRequest"), [self, id, reqId](bool granted) {
        if (!self) {
            return;
        }
        Notifications& list = self->m_state.notifications();
        // Looked up again: while the user authenticated the request may have expired,
        // been withdrawn or answered.
        if (granted && list.pendingRequest(id, reqId) != nullptr) {
            proto::To to;
            to.mutable_signer_response()->set_req_id(reqId.toStdString());
            to.mutable_signer_response()->set_accept(true);
            self->send(to);
            list.removeNotification(id, Notifications::RemovalReason::AcceptedByUser);
        }
        // Reached on refusal and for a vanished request too, otherwise a request still in the list
        // could not be accepted again.
        list.setAccepting(reqId, false);
    });
}

// Needs no authentication, since refusing grants nothing.
void SignerActions::reject(int id, const QString& reqId)
{
    proto::To to;
    to.mutable_signer_response()->set_req_id(reqId.toStdString());
    to.mutable_signer_response()->set_accept(false);
    send(to);
    m_state.notifications().removeNotification(id, Notifications::RemovalReason::RejectedByUser);
}

void SignerActions::clearAll()
{
    m_state.notifications().clearAll();
}

void SignerActions::disconnectSession(const QString& sessionId)
{
    proto::To to;
    to.mutable_stop_session()->set_session_id(sessionId.toStdString());
    send(to);
}

void SignerActions::disconnectAll()
{
    // Uses the single-session call for each id, so both ways send the same message.
    for (const QString& id : m_state.sessions().sessions().keys()) {
        disconnectSession(id);
    }
}

void SignerActions::setAutosign(const QString& sessionId, bool on)
{
    Sessions& sessions = m_state.sessions();
    // Revoking comes before the local test, so it works for any session and takes effect at once.
    if (!on) {
        sessions.revokeAutosign(sessionId);
        return;
    }
    if (!sessions.isLocal(sessionId)) {
        // Not even asked: whatever the user answers, a remote session never signs unseen.
        logger().w(QStringLiteral("Autosign refused: session ") + sessionId + QStringLiteral(" is not local"));
        return;
    }
    QPointer<SignerActions> self{this};
    m_gate.ask(QStringLiteral("autosign"), [self, sessionId](bool granted) {
        // Granted to the session the user looked at: if it went meanwhile, nothing is granted.
        if (self && granted) {
            self->m_state.sessions().grantAutosign(sessionId);
        }
    });
}

}  // namespace corvanta::app
