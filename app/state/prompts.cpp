/*
 * Holds the questions put to the user and carries each answer back to the code that asked. ask()
 * stores an open row for the views and a waiter with the continuation under the same id; answer()
 * takes both away and runs the continuation from a zero timer, after the caller has unwound. Rows
 * and waiters are added and removed together, and closeAll() relies on that to reach an empty
 * list. errorDialogText() keeps no state and only rewords messages.
 */
#include "app/state/prompts.h"

#include "app/state/app_state.h"

#include <QCoreApplication>
#include <QTimer>

namespace corvanta::app {

QString errorDialogText(const QString& message)
{
    // A match replaces the whole text, so the earlier check wins: a message holding both the
    // declined and the timeout words ends as "Transaction sign declined". A message that matches
    // nothing comes back unchanged.
    QString text = message;
    // Each check looks at what the one before left.
    if (text.contains(QStringLiteral("User declined to sign transaction"))) {
        text = QCoreApplication::translate("Dialogs", "Transaction sign declined");
    }
    if (text.contains(QStringLiteral("jade response timeout"))) {
        text = QCoreApplication::translate("Dialogs", "Please ensure your Jade is turned on");
    }
    if (text.contains(QStringLiteral("jade is not connected"))) {
        text = QCoreApplication::translate("Dialogs", "Please ensure your Jade device is connected");
    }
    return text;
}

Prompts::Prompts(StateJournal& journal, QObject* parent)
    : Family{journal, parent},
      m_open{{
          {"promptId", [](const Open& p) { return QVariant{p.id}; }},
          {"kind", [](const Open& p) { return QVariant::fromValue(p.request.kind); }},
          {"title", [](const Open& p) { return QVariant{p.request.title}; }},
          {"text", [](const Open& p) { return QVariant{p.request.text}; }},
          {"acceptText", [](const Open& p) { return QVariant{p.request.acceptText}; }},
          {"rejectText", [](const Open& p) { return QVariant{p.request.rejectText}; }},
          {"showBackButton", [](const Open& p) { return QVariant{p.request.showBackButton}; }},
          {"iconType", [](const Open& p) { return QVariant::fromValue(p.request.iconType); }},
          {"ref", [](const Open& p) { return QVariant{p.request.ref}; }},
      }}
{
}

Prompts* Prompts::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Prompts>();
}

// Turning this off leaves the prompts already open as they are; only later ask() calls are
// refused.
void Prompts::setHostReady(bool ready)
{
    if (assign(m_hostReady, ready)) {
        note("prompts", ready ? QStringLiteral(".hostReady=true") : QStringLiteral(".hostReady=false"));
        emit hostReadyChanged();
    }
}

int Prompts::ask(const Request& request, QObject* context, Answer answered)
{
    // The target is the timer's receiver: if it is destroyed before the timer fires, Qt drops the
    // call. Without a context the family itself takes that place.
    QObject* target = context != nullptr ? context : this;
    if (!m_hostReady) {
        note("prompts", QStringLiteral(".unanswerable:") + enumKey(request.kind));
        if (answered) {
            QTimer::singleShot(0, target, [answered = std::move(answered)] { answered(false); });
        }
        return 0;
    }
    // Ids start at 1 and are never 0, since 0 is what ask() and newest() return for "no prompt".
    const int id = m_nextId++;
    note("prompts", QStringLiteral(".ask:") + enumKey(request.kind));
    // A null QPointer looks the same whether no context was given or the context has died, so the
    // flag is stored beside it. answer() needs the difference: the first case still runs the
    // continuation, the second must not.
    m_waiters.emplace(id, Waiter{QPointer<QObject>{context}, context != nullptr, std::move(answered)});
    m_open.upsert(QString::number(id), Open{id, request});
    emit promptsChanged();
    return id;
}

void Prompts::answer(int id, bool result)
{
    const auto waiter = m_waiters.find(id);
    if (waiter == m_waiters.end()) {
        return;
    }
    // The waiter leaves the map before any signal goes out, so a listener that answers the same id
    // again finds nothing and the continuation runs at most once.
    Waiter done = std::move(waiter->second);
    m_waiters.erase(waiter);
    // The row is looked up before its removal because the journal entry needs its kind.
    const Open* open = m_open.find(QString::number(id));
    note("prompts", QStringLiteral(".answer:") + (open != nullptr ? enumKey(open->request.kind) : QString{}) +
                        (result ? QStringLiteral("=true") : QStringLiteral("=false")));
    m_open.remove(QString::number(id));
    emit promptsChanged();
    if (!done.answered || (done.hasContext && done.context.isNull())) {
        return;
    }
    QObject* target = done.hasContext ? done.context.data() : this;
    QTimer::singleShot(0, target, [answered = std::move(done.answered), result] { answered(result); });
}

bool Prompts::isOpen(int id) const
{
    return m_open.contains(QString::number(id));
}

int Prompts::newest(Kind kind) const
{
    const auto& rows = m_open.rows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->second.request.kind == kind) {
            return it->second.id;
        }
    }
    return 0;
}

void Prompts::closeAll()
{
    // The last row is read afresh each round because answer() removes it: ids 1, 2 and 3 are
    // closed as 3, 2, 1.
    while (m_open.count() > 0) {
        answer(m_open.rows().back().second.id, false);
    }
}

}  // namespace corvanta::app
