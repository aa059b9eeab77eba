#pragma once
// Root listeners: controllers that live with the root view, show nothing, and react
// to state with requests, navigation or prompts. A reaction that opens a prompt,
// navigates or changes other state runs in a later turn of the event loop
// (`QTimer::singleShot(0, listener, ...)`), and not at all once the listener is gone.

#include "app/core/corvanta_wallet.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvanta::app {

/// Runs the warm-up, then starts the client once for the run. (Rebuilding a view must
/// not start it again: every start stops the library's worker.) The warm-up's
/// preparations (warmup.h: the icon caches emptied, the licence notices registered, the
/// SVG pictures parsed) must all answer true; then the pending network choice becomes
/// effective and the client starts. Otherwise "WarmupApp failed" is logged and nothing
/// starts: the program stays on its pre-launch page.
class WarmupAppListener : public QObject {
    Q_OBJECT

public:
    using Preparation = std::function<bool()>;

    explicit WarmupAppListener(CorvantaWallet& wallet, QObject* parent = nullptr);
    /// Schedules the warm-up and the start on the next turn of the event loop.
    void activate();
    [[nodiscard]] bool started() const { return m_started; }
    /// Other preparations in place of the program's (tests).
    void setPreparations(std::vector<Preparation> preparations) { m_preparations = std::move(preparations); }

private:
    void warmUp();
    CorvantaWallet& m_wallet;
    std::vector<Preparation> m_preparations;
    bool m_scheduled = false;
    bool m_started = false;
};

/// A failed server login: the error dialog, and only once the user has closed it the
/// first-launch page and the Jade registration state back to its start. A failure the
/// network may explain stays, so the first-launch page keeps its connection-problem form
/// until the user acts (the deletion's clean-up, a new wallet or a new login clear it);
/// after a Jade's failure the login state is back to its start. While the wallet is
/// locked only the login state is reset: no dialog, and the page stays.
/// The phone's listener acts only on an error that carries a text; the desktop root's
/// reaction (`Reaction::desktopRoot`) shows the dialog with an empty text as well.
class ServerLoginErrorListener : public QObject {
    Q_OBJECT

public:
    enum class Reaction { phone, desktopRoot };
    explicit ServerLoginErrorListener(AppState& state, Reaction reaction = Reaction::phone, QObject* parent = nullptr);

private:
    void react();
    void dialogClosed();
    AppState& m_state;
    Reaction m_reaction;
    /// The dialog is open: a second error meanwhile opens no second one.
    bool m_waiting = false;
};

/// The phone layout's report of the application's activity: resumed sends
/// `To.appState` active, paused inactive; the other life-cycle states send nothing.
class AppLifecycleWalletListener : public QObject {
    Q_OBJECT

public:
    /// Follows the application's state changes when a GUI application runs.
    explicit AppLifecycleWalletListener(CorvantaWallet& wallet, QObject* parent = nullptr);
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    CorvantaWallet& m_wallet;
};

/// Every change of the stored proxy or its switch sends `To.proxySettings` at once.
class ProxySettingsListener : public QObject {
    Q_OBJECT

public:
    explicit ProxySettingsListener(CorvantaWallet& wallet, QObject* parent = nullptr);

private:
    CorvantaWallet& m_wallet;
};

/// The end of a PIN set-up continues the flow that started it; then the caller is
/// emptied.
class PinListener : public QObject {
    Q_OBJECT

public:
    explicit PinListener(CorvantaWallet& wallet, QObject* parent = nullptr);

private:
    void react();
    CorvantaWallet& m_wallet;
};

/// Leaving a trading tab stops what it asked for (quotes; on the markets tab also the
/// chart and the market), and every other tab than the pegs reports the page OTHER
/// through the pegs family (which tells the library once per change, while the client
/// runs and the server is connected).
class UiStatesListener : public QObject {
    Q_OBJECT

public:
    explicit UiStatesListener(CorvantaWallet& wallet, QObject* parent = nullptr);

private:
    void reportActivePage();
    void left(UiStateArgs::NavigationItem previous);
    CorvantaWallet& m_wallet;
};

/// The Jade's dialogs: the "working" dialog while the device is busy (its end also ends
/// the preview a Jade wallet kept), the unlock error notice, and the end of a message
/// signature (desktop: the onboarding registration is done; phone: the top dialog
/// closes). Desktop: a registration login whose device exports its blinding key opens
/// the main page.
class JadeStatusListener : public QObject {
    Q_OBJECT

public:
    JadeStatusListener(CorvantaWallet& wallet, bool desktop, QObject* parent = nullptr);
    [[nodiscard]] int openDialog() const { return m_dialog; }

private:
    void statusChanged();
    void syncDialog();
    void leaveOnboarding();
    CorvantaWallet& m_wallet;
    bool m_desktop;
    Jade::Status m_status;
    int m_dialog = 0;
};

/// The connect and sign requests of connected sessions, one dialog after another
/// (phone layout); a dialog closed without an answer rejects its request.
class TolvaneNotificationListener : public QObject {
    Q_OBJECT

public:
    /// Answers request `id` (`reqId`) as refused by the user (the connect layer's reject).
    using Reject = std::function<void(int id, const QString& reqId)>;
    TolvaneNotificationListener(CorvantaWallet& wallet, Reject reject, QObject* parent = nullptr);
    [[nodiscard]] bool running() const { return m_running; }

private:
    void check();
    void next();
    CorvantaWallet& m_wallet;
    Reject m_reject;
    bool m_running = false;
};

/// The first-launch page's delete button: the confirmation, then the deletion.
class LaunchPageDeleteWalletListener : public QObject {
    Q_OBJECT

public:
    explicit LaunchPageDeleteWalletListener(CorvantaWallet& wallet, QObject* parent = nullptr);

private:
    void react();
    CorvantaWallet& m_wallet;
    bool m_asking = false;
};

/// The listeners of a layout's root, owned together by start-up.
class RootListeners {
public:
    /// `rejectRequest` answers a phone request dialog closed without an answer.
    RootListeners(CorvantaWallet& wallet, bool desktop, TolvaneNotificationListener::Reject rejectRequest);
    ~RootListeners();
    RootListeners(const RootListeners&) = delete;
    RootListeners& operator=(const RootListeners&) = delete;

    [[nodiscard]] WarmupAppListener& warmup() { return *m_warmup; }

private:
    std::unique_ptr<WarmupAppListener> m_warmup;
    std::vector<std::unique_ptr<QObject>> m_listeners;
};

}  // namespace corvanta::app
