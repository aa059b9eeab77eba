#pragma once
// Page state that lives only while a view shows it.
//
// Some holders keep what one page asked for (the market it subscribed, the quote it
// shows, an error of its last load) and must start again from their initial value
// when that page is gone: the next visit loads afresh, and an error does not greet the
// user on a later page. Each such part of a family belongs to one ViewScope. Views
// open a scope while they exist (the QML element StateScope), and the rule is:
//
// - When the last view of a scope goes, the scope's parts are reset at the end of
//   that event-loop turn (a view replaced by another of the same scope in one turn
//   keeps them).
// - A value written into a scope that no view holds is reset at the end of the turn:
//   nobody asked for it, and a later view must not find a stale answer.
//
// The families name their scoped fields where they declare them. Owner: AppState;
// UI thread.

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <vector>

namespace corvanta::app {

class AppState;
class ViewScopes;

/// QML: keeps one scope open while the element exists and is active:
///   StateScope { scope: StateScope.Quotes }
class StateScope : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Scope scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    enum class Scope {
        /// The transaction list load: its loading or error state.
        TransactionsLoad,
        /// Instant swap and market order quotes: the last quote and its acceptance.
        Quotes,
        /// Order entry: the order form, its options and results, the started order, its
        /// error and the order edit.
        OrderEntry,
        /// A market page: the subscribed market, its public book, prices and candles.
        Market,
        /// The order history list and its total.
        History,
        /// The swap and peg page: its amounts, addresses, fee choice and progress.
        SwapPeg,
        /// The send's fee block: the chosen fee asset and the deduct-fee choice.
        SendFee,
    };
    Q_ENUM(Scope)
    static constexpr int SCOPE_COUNT = 7;

    explicit StateScope(QObject* parent = nullptr);
    ~StateScope() override;

    [[nodiscard]] Scope scope() const { return m_scope; }
    void setScope(Scope scope);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void scopeChanged();
    void activeChanged();

private:
    void update();
    Scope m_scope = Scope::TransactionsLoad;
    bool m_active = true;
    bool m_complete = false;
    bool m_holding = false;
    Scope m_held = Scope::TransactionsLoad;
    /// The state whose scope this element holds open.
    QPointer<AppState> m_state;
};

using Scope = StateScope::Scope;
static_assert(static_cast<int>(Scope::SendFee) + 1 == StateScope::SCOPE_COUNT, "one slot per scope");

/// The open views per scope and the resets of each scope.
class ViewScopes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// `reset` runs when the scope is released; families register theirs once.
    void onRelease(Scope scope, std::function<void()> reset);

    void open(Scope scope);
    void close(Scope scope);
    [[nodiscard]] int openViews(Scope scope) const { return m_open[index(scope)]; }

    /// A family wrote into a field of `scope`: released at the end of the turn unless
    /// a view holds the scope by then.
    void written(Scope scope);

    /// Runs the pending releases now (the end-of-turn step; tests call it directly).
    void releasePending();

signals:
    void released(Scope scope);
    /// The first view of a scope opened (none held it).
    void opened(Scope scope);

private:
    static std::size_t index(Scope scope) { return static_cast<std::size_t>(scope); }
    void schedule(Scope scope);

    std::array<int, StateScope::SCOPE_COUNT> m_open{};
    std::array<bool, StateScope::SCOPE_COUNT> m_pending{};
    std::array<std::vector<std::function<void()>>, StateScope::SCOPE_COUNT> m_resets;
    bool m_turnScheduled = false;
};

}  // namespace corvanta::app
