/*
 * Puts each question to an installed asker or, without one, holds it under a ticket until a view
 * answers it or the gate's destruction refuses it.
 */
#include "app/connect/auth_gate.h"

#include <QMetaObject>
#include <QPointer>

namespace corvanta::app {

AuthGate::~AuthGate()
{
    auto open = std::move(m_open);
    for (auto& [ticket, question] : open) {
        question.second(false);
    }
}

void AuthGate::ask(const QString& reason, Answer answer)
{
    // The asker is looked up when this queued step runs, so one set after ask() returns still gets
    // the question.
    QMetaObject::invokeMethod(
        this,
        [this, reason, answer = std::move(answer)]() mutable {
            if (m_asker) {
                m_asker(reason, std::move(answer));
                return;
            }
            const int ticket = ++m_lastTicket;
            m_open.emplace(ticket, std::pair{reason, std::move(answer)});
            emit pendingChanged();
            emit authenticationRequested(ticket, reason);
        },
        Qt::QueuedConnection);
}

void AuthGate::answer(int ticket, bool granted)
{
    auto it = m_open.find(ticket);
    if (it == m_open.end()) {
        return;
    }
    Answer answer = std::move(it->second.second);
    // Erased before the callback runs, so a repeated answer to this ticket, even from inside the
    // callback, finds nothing.
    m_open.erase(it);
    emit pendingChanged();
    answer(granted);
}

QList<AuthQuestionView> AuthGate::pending() const
{
    QList<AuthQuestionView> out;
    for (const auto& [ticket, question] : m_open) {
        out.append({.ticket = ticket, .reason = question.first});
    }
    return out;
}

}  // namespace corvanta::app
