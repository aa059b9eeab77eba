#pragma once
// Steps that need the user's confirmation (a PIN or the stored-mnemonic check before
// an acceptance, before granting auto-sign; a new endpoint client's key) are asked as
// requests that a view answers. The gate keeps the open questions; a view shows one
// and answers it by its ticket.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace corvanta::app {

/// One open question: its ticket and why it is asked ("signerRequest", "autosign").
class AuthQuestionView {
    Q_GADGET
    QML_VALUE_TYPE(authQuestion)
    Q_PROPERTY(int ticket MEMBER ticket CONSTANT)
    Q_PROPERTY(QString reason MEMBER reason CONSTANT)

public:
    int ticket = 0;
    QString reason{};
};

/// UI thread. Owner: the connect hub.
class AuthGate : public QObject {
    Q_OBJECT
    /// The open questions, oldest first.
    Q_PROPERTY(QList<corvanta::app::AuthQuestionView> pending READ pending NOTIFY pendingChanged)

public:
    using Answer = std::function<void(bool granted)>;
    /// Another way to ask (the PIN dialog flow): it must call `answer` exactly once.
    using Asker = std::function<void(const QString& reason, Answer answer)>;

    using QObject::QObject;
    ~AuthGate() override;

    /// Asks the user; `answer` runs once, later (never inside this call, so callers
    /// see a consistent order), with false when the gate goes first.
    void ask(const QString& reason, Answer answer);
    /// The view's answer to `ticket`; an unknown ticket is ignored.
    Q_INVOKABLE void answer(int ticket, bool granted);
    void setAsker(Asker asker) { m_asker = std::move(asker); }

    [[nodiscard]] QList<AuthQuestionView> pending() const;

signals:
    void pendingChanged();
    void authenticationRequested(int ticket, const QString& reason);

private:
    std::map<int, std::pair<QString, Answer>> m_open;
    int m_lastTicket = 0;
    Asker m_asker;
};

}  // namespace corvanta::app
