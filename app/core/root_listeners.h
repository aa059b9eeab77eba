#pragma once
// Root listeners: controllers that live with the root view, show nothing, and react
// to state with requests or navigation.

#include "app/core/corvanta_wallet.h"

#include <QObject>

namespace corvanta::app {

/// Runs the warm-up, then starts the client once for the run. (Rebuilding a view
/// must not start it again: every start stops the library's worker.)
class WarmupAppListener : public QObject {
    Q_OBJECT

public:
    explicit WarmupAppListener(CorvantaWallet& wallet, QObject* parent = nullptr);
    /// Schedules the warm-up and the start on the next turn of the event loop.
    void activate();
    [[nodiscard]] bool started() const { return m_started; }

private:
    void warmUp();
    CorvantaWallet& m_wallet;
    bool m_scheduled = false;
    bool m_started = false;
};

/// The desktop root's reaction to a failed server login: the error dialog (with the
/// error's text, or an empty one), then the first-launch page, then the login and the
/// Jade registration states back to their start. Runs on the next event-loop turn.
class ServerLoginErrorListener : public QObject {
    Q_OBJECT

public:
    explicit ServerLoginErrorListener(AppState& state, QObject* parent = nullptr);

private:
    void react();
    AppState& m_state;
};

}  // namespace corvanta::app
