#pragma once
// Questions the program waits for the user to answer: the PIN dialog, confirmations,
// error notices, the Jade dialogs and the connected-session requests. The family holds
// them as values, newest last; the root view shows one dialog per open prompt and
// answers it. A flow that asks gives a context object and a continuation, which runs
// (in a later turn of the event loop) with the answer, and not at all once the
// context is gone.
//
// Until a root view says it shows prompts (`hostReady`), nobody could answer: a
// question is then answered false at once, as a dialog that could not open.

#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// The text an error dialog shows for a library's message: the device's and the
/// signer's terse words become the user's ("Transaction sign declined", "Please ensure
/// your Jade is turned on", "Please ensure your Jade device is connected"), translated.
[[nodiscard]] QString errorDialogText(const QString& message);

/// "prompts". Kept for the run.
class Prompts : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The open prompts, oldest first. Roles: promptId, kind (Kind), title, text,
    /// acceptText, rejectText, showBackButton, iconType (PinAcceptType), ref.
    Q_PROPERTY(corvanta::app::KeyedList* open READ openList CONSTANT)
    /// A root view shows the prompts (the root sets it once it is built).
    Q_PROPERTY(bool hostReady READ hostReady WRITE setHostReady NOTIFY hostReadyChanged)

public:
    enum class Kind {
        /// The PIN dialog: answered true when the right PIN was entered.
        PinBlockade,
        /// A yes/no question: true for the accepting button.
        Confirm,
        /// An error notice with one button; its answer only says it was closed.
        Error,
        /// The delete-wallet confirmation of the first-launch page.
        DeleteWallet,
        /// The Jade's "working" dialog; closed by the program when the Jade is idle.
        JadeInfo,
        /// "Jade Unlock Error": closed by the user.
        JadeUnlockError,
        /// A connect or sign request of a connected session (`ref`: its request id).
        SessionRequest,
    };
    Q_ENUM(Kind)
    /// The action key of a PIN keypad.
    enum class PinAcceptType { Enable, Disable, Icon, Save, Unlock };
    Q_ENUM(PinAcceptType)

    struct Request {
        Kind kind = Kind::Confirm;
        /// Translated texts; empty for the dialog's own defaults.
        QString title;
        QString text;
        QString acceptText;
        QString rejectText;
        bool showBackButton = true;
        PinAcceptType iconType = PinAcceptType::Unlock;
        QString ref;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct Open {
        int id = 0;
        Request request;
    };
    using Answer = std::function<void(bool)>;

    explicit Prompts(StateJournal& journal, QObject* parent = nullptr);
    static Prompts* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* openList() { return &m_open; }
    [[nodiscard]] const KeyedRecordList<Open>& openPrompts() const { return m_open; }
    [[nodiscard]] bool hostReady() const { return m_hostReady; }
    void setHostReady(bool ready);

    /// Opens a prompt; `answered` runs with the answer while `context` lives. Returns
    /// the prompt's id, or 0 when no view shows prompts (then answered false).
    int ask(const Request& request, QObject* context, Answer answered);
    /// The view's answer (closing a dialog without one answers false). Unknown or
    /// already answered ids change nothing.
    Q_INVOKABLE void answer(int id, bool result);
    [[nodiscard]] bool isOpen(int id) const;
    /// The newest open prompt of `kind`, or 0.
    [[nodiscard]] int newest(Kind kind) const;
    /// Closes every open prompt, newest first, each answered false (the views go back
    /// to their first page).
    void closeAll();

    /// Open prompts are the user's: a family reset does not close them.
    void reset() override {}

signals:
    void hostReadyChanged();
    /// A prompt opened or closed.
    void promptsChanged();

private:
    struct Waiter {
        QPointer<QObject> context;
        bool hasContext = false;
        Answer answered;
    };

    KeyedRecordList<Open> m_open;
    std::map<int, Waiter> m_waiters;
    int m_nextId = 1;
    bool m_hostReady = false;
};

}  // namespace corvanta::app
