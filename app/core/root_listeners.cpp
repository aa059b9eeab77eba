/*
 * Turns state changes into calls on the wallet, prompts and further state changes. Apart from the
 * warm-up, which waits for activate, the listeners connect to signals of the state or the
 * application in their constructors and read the current values when called. Many reactions are
 * put off with a zero singleShot, so they run from the event loop after the code that raised the
 * signal has returned; several check the state again, as it may have moved on. RootListeners
 * builds and owns the set for the desktop or the phone layout.
 */
#include "app/core/root_listeners.h"

#include "app/core/asset_images.h"
#include "app/core/warmup.h"
#include "app/logger/logger.h"
#include "app/security/pin_setup.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

namespace corvanta::app {

// The preparations run in the order listed, so the image caches are cleared before the SVG cache
// is filled.
WarmupAppListener::WarmupAppListener(CorvantaWallet& wallet, QObject* parent)
    : QObject{parent}, m_wallet{wallet},
      m_preparations{&AssetImageProvider::clearCaches, &registerLicenceNotices, [] { return SvgCache::preload(); }}
{
}

// Repeated activations collapse into one run: m_scheduled stays set after a success, and warmUp
// clears it when a preparation fails.
void WarmupAppListener::activate()
{
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    logger().d(QStringLiteral("Warming up the app."));
    QTimer::singleShot(0, this, &WarmupAppListener::warmUp);
}

void WarmupAppListener::warmUp()
{
    if (m_started) {
        return;
    }
    bool prepared = true;
    for (const Preparation& preparation : m_preparations) {
        // The call stands left of && so that it is not short-circuited: after one failure the
        // remaining preparations still run. With the results true, false, true all three are
        // called and prepared ends as false.
        prepared = preparation() && prepared;
    }
    if (!prepared) {
        // The program stays before its start; a later activation tries again.
        logger().e(QStringLiteral("WarmupApp failed"));
        m_scheduled = false;
        return;
    }
    AppState& state = m_wallet.state();
    // A network choice saved for the next start becomes effective before the client
    // starts with it.
    state.networkSettings().applySettings();
    state.shell().setWarmedUp();
    logger().d(QStringLiteral("Warming done."));
    // The warm-up counts as done from here, whatever startClient returns.
    m_started = true;
    (void)m_wallet.startClient();
}

ServerLoginErrorListener::ServerLoginErrorListener(AppState& state, Reaction reaction, QObject* parent)
    : QObject{parent}, m_state{state}, m_reaction{reaction}
{
    connect(&state.login(), &Login::serverLoginChanged, this, [this] {
        if (m_state.login().serverLogin() == Login::ServerLogin::Error) {
            // Put off so that the code which set the error can finish first; react then looks at
            // the login state afresh.
            QTimer::singleShot(0, this, &ServerLoginErrorListener::react);
        }
    });
}

void ServerLoginErrorListener::react()
{
    Login& login = m_state.login();
    // Two errors in quick succession queue two calls. The second finds m_waiting set by the first
    // one's dialog and leaves, so this listener has one dialog open at a time. An error cleared in
    // the meantime shows nothing.
    if (login.serverLogin() != Login::ServerLogin::Error || m_waiting) {
        return;
    }
    if (m_state.pageStatus().status() == Status::LockedWalet) {
        // The locked page stays; the next unlock logs in again.
        login.setServerLogin(Login::ServerLogin::Empty);
        return;
    }
    const QString message = login.serverLoginMessage();
    if (m_reaction == Reaction::phone && message.isEmpty()) {
        // Nothing to tell: the phone's rule leaves the state as it is.
        return;
    }
    // Set before the dialog is requested, because dialogClosed clears it: in the other order a
    // callback that ran at once would leave it set, and later errors would not be shown.
    m_waiting = true;
    m_state.dialogs().showErrorDialog(message, {}, this, [this] { dialogClosed(); });
}

void ServerLoginErrorListener::dialogClosed()
{
    m_waiting = false;
    Login& login = m_state.login();
    m_state.pageStatus().set(Status::NoWallet);
    // A failure the network may explain (`Login::connectionProblem`) stays: the
    // first-launch page shows its connection-problem form from it until the user deletes
    // the wallet, creates one or a new login starts. A Jade's failure is told by the
    // dialog alone, and the device may be tried again at once.
    if (login.serverLogin() == Login::ServerLogin::Error && !login.connectionProblem()) {
        login.setServerLogin(Login::ServerLogin::Empty);
    }
    m_state.jade().setOnboardingRegistration(Jade::Registration::Idle);
}

AppLifecycleWalletListener::AppLifecycleWalletListener(CorvantaWallet& wallet, QObject* parent)
    : QObject{parent}, m_wallet{wallet}
{
    // The cast gives null when the process has no GUI application; then nothing is connected and
    // no lifecycle is reported.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &AppLifecycleWalletListener::onApplicationStateChanged);
    }
}

void AppLifecycleWalletListener::onApplicationStateChanged(Qt::ApplicationState state)
{
    AppShell::Lifecycle lifecycle = AppShell::Lifecycle::None;
    switch (state) {
    case Qt::ApplicationActive:
        lifecycle = AppShell::Lifecycle::Resumed;
        break;
    case Qt::ApplicationInactive:
        lifecycle = AppShell::Lifecycle::Inactive;
        break;
    case Qt::ApplicationHidden:
        lifecycle = AppShell::Lifecycle::Hidden;
        break;
    case Qt::ApplicationSuspended:
        lifecycle = AppShell::Lifecycle::Paused;
        break;
    }
    m_wallet.state().shell().setLifecycle(lifecycle);
    // The shell hears of each change, the wallet only of Resumed and Paused. Going from active to
    // inactive to suspended sets Inactive and Paused on the shell but makes a single wallet call,
    // with false.
    if (lifecycle != AppShell::Lifecycle::Resumed && lifecycle != AppShell::Lifecycle::Paused) {
        return;
    }
    if (auto sent = m_wallet.handleAppStateChange(lifecycle == AppShell::Lifecycle::Resumed); !sent) {
        logger().e(QString::fromStdString(sent.error().text()));
    }
}

ProxySettingsListener::ProxySettingsListener(CorvantaWallet& wallet, QObject* parent)
    : QObject{parent}, m_wallet{wallet}
{
    connect(&wallet.state().configuration(), &Configuration::proxyChanged, this, [this] {
        if (!m_wallet.state().client().initialized()) {
            // The client gets the proxy with its login.
            return;
        }
        // The settings are read at the time of the change. A refused send is logged and not
        // repeated here until proxyChanged fires again.
        if (auto sent = m_wallet.sendProxySettings(m_wallet.proxySettings()); !sent) {
            logger().e(QStringLiteral("proxy settings not sent: ") + QString::fromStdString(sent.error().text()));
        }
    });
}

PinListener::PinListener(CorvantaWallet& wallet, QObject* parent) : QObject{parent}, m_wallet{wallet}
{
    connect(&wallet.state().pin(), &Pin::setupExitChanged, this, &PinListener::react);
}

void PinListener::react()
{
    Pin& pin = m_wallet.state().pin();
    // The casts carry the bare numbers over, so the enums of Pin and of the security code must
    // number their values alike. Reordering one of them would select another continuation without
    // a compile error.
    const auto exit = static_cast<security::PinSetupExit>(static_cast<int>(pin.setupExit()));
    const auto caller = static_cast<security::PinSetupCaller>(static_cast<int>(pin.setupCaller()));
    switch (security::pinSetupContinuation(exit, caller)) {
    case security::PinSetupContinuation::none:
        break;
    case security::PinSetupContinuation::settingsViewPage:
        m_wallet.settingsViewPage();
        break;
    case security::PinSetupContinuation::setPinWelcome:
        m_wallet.setPinWelcome();
        break;
    case security::PinSetupContinuation::setNewWalletPinWelcome:
        m_wallet.setNewWalletPinWelcome();
        break;
    case security::PinSetupContinuation::loginAndLoadMainPage:
        m_wallet.loginAndLoadMainPage();
        break;
    case security::PinSetupContinuation::newWalletBackupPrompt:
        m_wallet.newWalletBackupPrompt();
        break;
    }
    // Runs for every continuation, none included, so the caller of one setup is not taken for the
    // caller of the next. It has to follow the switch's choice, which depends on the caller.
    pin.clearSetupCaller();
}

UiStatesListener::UiStatesListener(CorvantaWallet& wallet, QObject* parent) : QObject{parent}, m_wallet{wallet}
{
    AppState& state = wallet.state();
    connect(&state.uiStateArgs(), &UiStateArgs::changedFrom, this,
            [this](UiStateArgs::NavigationItem previous) {
                // The state already holds the new item at this point; the previous one is known
                // only from the signal's argument.
                left(previous);
                reportActivePage();
            });
    // A client start or stop and a change of the connection repeat the report although the page is
    // the same.
    connect(&state.client(), &ClientState::initializedChanged, this, &UiStatesListener::reportActivePage);
    connect(&state.client(), &ClientState::serverConnectedChanged, this, &UiStatesListener::reportActivePage);
}

namespace {

// Items without a section of their own share Other, so a move from Home to Accounts is Other to
// Other, while one from Markets to Pegs is a real change of section.
Markets::Section sectionOf(UiStateArgs::NavigationItem item)
{
    switch (item) {
    case UiStateArgs::NavigationItem::Markets:
        return Markets::Section::Markets;
    case UiStateArgs::NavigationItem::Swap:
        return Markets::Section::InstantSwap;
    case UiStateArgs::NavigationItem::Pegs:
        return Markets::Section::Pegs;
    case UiStateArgs::NavigationItem::Home:
    case UiStateArgs::NavigationItem::Accounts:
    case UiStateArgs::NavigationItem::AssetDetails:
    case UiStateArgs::NavigationItem::Addresses:
    case UiStateArgs::NavigationItem::Transactions:
        return Markets::Section::Other;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new item is not mapped.
    return Markets::Section::Other;
}

}  // namespace

void UiStatesListener::left(UiStateArgs::NavigationItem previous)
{
    AppState& state = m_wallet.state();
    state.markets().sectionChanged(sectionOf(previous), sectionOf(state.uiStateArgs().navigationItem()));
}

void UiStatesListener::reportActivePage()
{
    AppState& state = m_wallet.state();
    // The pegs page reports its own page; the pegs family decides whether the library
    // has to hear it (and remembers what it heard).
    if (state.uiStateArgs().navigationItem() != UiStateArgs::NavigationItem::Pegs) {
        state.pegs().setActivePage(Pegs::ActivePage::Other);
    }
}

// m_status starts as the device's present status, so the first change is already compared with a
// real previous value.
JadeStatusListener::JadeStatusListener(CorvantaWallet& wallet, bool desktop, QObject* parent)
    : QObject{parent}, m_wallet{wallet}, m_desktop{desktop}, m_status{wallet.state().jade().status()}
{
    Jade& jade = wallet.state().jade();
    connect(&jade, &Jade::statusChanged, this, &JadeStatusListener::statusChanged);
    connect(&jade, &Jade::lockStateChanged, this, [this] {
        if (m_wallet.state().jade().lockState() != Jade::LockState::Error) {
            return;
        }
        QTimer::singleShot(0, this, [this] {
            Prompts::Request request;
            request.kind = Prompts::Kind::JadeUnlockError;
            // Shown as written: the device's own words.
            request.title = QStringLiteral("Jade Unlock Error");
            request.text = QStringLiteral("There was an error with the Jade unlock. Please try again.");
            request.acceptText = tr("Close");
            // The answer does not matter: however the prompt closes, the lock state goes back to
            // Empty, so that a later Error is a change again.
            m_wallet.state().prompts().ask(request, this, [this](bool) {
                m_wallet.state().jade().setLockState(Jade::LockState::Empty);
            });
        });
    });
    // m_dialog is the id of the open JadeInfo prompt, 0 for none. When that prompt is closed from
    // elsewhere the id is forgotten here, and syncDialog can open a new one at the next status
    // change, not before.
    connect(&wallet.state().prompts(), &Prompts::promptsChanged, this, [this] {
        if (m_dialog != 0 && !m_wallet.state().prompts().isOpen(m_dialog)) {
            m_dialog = 0;
        }
    });
    if (desktop) {
        // Done is a passing state: it is turned back to Idle from the event loop, after the slots
        // that react to Done have run. If the reset raises the signal again, the check for Done
        // ends it there.
        const auto registrationDone = [this] {
            if (m_wallet.state().jade().onboardingRegistration() != Jade::Registration::Done) {
                return;
            }
            QTimer::singleShot(0, this, [this] {
                m_wallet.state().jade().setOnboardingRegistration(Jade::Registration::Idle);
            });
        };
        connect(&jade, &Jade::onboardingRegistrationChanged, this, registrationDone);
        connect(&wallet.state().configuration(), &Configuration::settingsChanged, this, registrationDone);
    }
}

void JadeStatusListener::statusChanged()
{
    // Stores the new status and yields the old one in a single step. Only a direct step from
    // SignMessage to Idle counts as the end of signing; with another status in between, previous
    // is that status and the block is skipped.
    const Jade::Status previous = std::exchange(m_status, m_wallet.state().jade().status());
    if (previous == Jade::Status::SignMessage && m_status == Jade::Status::Idle) {
        QTimer::singleShot(0, this, [this] {
            AppState& state = m_wallet.state();
            if (m_desktop) {
                state.jade().setOnboardingRegistration(Jade::Registration::Done);
            } else if (const auto& open = state.prompts().openPrompts().rows(); !open.empty()) {
                // The top route of the root navigator.
                state.prompts().answer(open.back().second.id, false);
            }
        });
    }
    // The put-off calls read the status when they run, not the one that queued them. If the device
    // goes to SignMessage and back to Idle before the event loop turns, both runs of syncDialog
    // find Idle and no dialog opens.
    QTimer::singleShot(0, this, &JadeStatusListener::syncDialog);
    if (m_desktop) {
        QTimer::singleShot(0, this, &JadeStatusListener::leaveOnboarding);
    }
}

void JadeStatusListener::leaveOnboarding()
{
    // The device hands out its blinding key only once the registration login has
    // unlocked it: the main page can open while it finishes.
    AppState& state = m_wallet.state();
    // The three conditions are read together when the call runs. While showAmpOnboarding is set,
    // the page is left as it is.
    if (state.jade().status() == Jade::Status::MasterBlindingKey &&
        state.jade().onboardingRegistration() == Jade::Registration::Processing &&
        !state.configuration().showAmpOnboarding()) {
        state.pageStatus().set(Status::Registered);
    }
}

// Brings the JadeInfo prompt in line with the status: one is open while the device is busy, none
// while it is idle. Calling it again with nothing changed has no effect, so several queued calls
// do no harm.
void JadeStatusListener::syncDialog()
{
    Prompts& prompts = m_wallet.state().prompts();
    const bool idle = m_wallet.state().jade().status() == Jade::Status::Idle;
    if (m_dialog != 0 && !prompts.isOpen(m_dialog)) {
        m_dialog = 0;
    }
    if (idle && m_dialog != 0) {
        // The id is cleared before the prompt is answered, so the promptsChanged handler finds 0
        // and has nothing left to do.
        const int open = std::exchange(m_dialog, 0);
        prompts.answer(open, false);
        // The preview a Jade wallet kept while the device signed goes now.
        m_wallet.state().quotes().cleanupAfterDialog();
        return;
    }
    if (!idle && m_dialog == 0) {
        Prompts::Request request;
        request.kind = Prompts::Kind::JadeInfo;
        // The callback is empty because the answer decides nothing; closing is noticed through
        // promptsChanged.
        m_dialog = prompts.ask(request, this, {});
    }
}

TolvaneNotificationListener::TolvaneNotificationListener(CorvantaWallet& wallet, Reject reject, QObject* parent)
    : QObject{parent}, m_wallet{wallet}, m_reject{std::move(reject)}
{
    AppState& state = wallet.state();
    // A request can arrive before the view is ready or after it, so either signal may be the one
    // that completes the conditions in check.
    connect(&state.notifications(), &Notifications::requestsChanged, this, &TolvaneNotificationListener::check);
    connect(&state.prompts(), &Prompts::hostReadyChanged, this, &TolvaneNotificationListener::check);
}

void TolvaneNotificationListener::check()
{
    AppState& state = m_wallet.state();
    // Without a view to answer, requests wait rather than being turned down unseen.
    if (m_running || state.notifications().nextPendingRequest() == nullptr || !state.prompts().hostReady()) {
        return;
    }
    // Set before the call is queued, so several signals in one turn start a single chain. next
    // clears it when the chain ends.
    m_running = true;
    QTimer::singleShot(0, this, &TolvaneNotificationListener::next);
}

// Asks about one request and calls itself from the prompt's callback. With two pending, the first
// is asked, its callback asks the second, and the third run finds none and clears m_running. If
// the view goes away in between, the chain also ends, and check starts a new one once the view is
// back.
void TolvaneNotificationListener::next()
{
    AppState& state = m_wallet.state();
    const NotificationData* pending = state.notifications().nextPendingRequest();
    if (pending == nullptr || !state.prompts().hostReady()) {
        m_running = false;
        return;
    }
    // Copied because the callback runs much later, when pending may no longer point to a live
    // entry.
    const int id = pending->id;
    const QString reqId = pending->reqId;
    Prompts::Request request;
    request.kind = Prompts::Kind::SessionRequest;
    request.ref = reqId;
    request.text = pending->origin;
    // The outcome is read from the notifications and not from the argument, so an answer must take
    // the request out of the pending ones before its prompt closes; otherwise it is rejected here.
    state.prompts().ask(request, this, [this, id, reqId](bool) {
        // Closed without an answer while still pending: rejected by the user.
        if (m_wallet.state().notifications().pendingRequest(id, reqId) != nullptr) {
            // This has to end the pending state, or next could find the same request and ask
            // again.
            m_reject(id, reqId);
        }
        next();
    });
}

LaunchPageDeleteWalletListener::LaunchPageDeleteWalletListener(CorvantaWallet& wallet, QObject* parent)
    : QObject{parent}, m_wallet{wallet}
{
    connect(&wallet.state().walletFlows(), &WalletFlows::launchPageDeleteWalletChanged, this, [this] {
        if (m_wallet.state().walletFlows().launchPageDeleteWallet() && !m_asking) {
            // Set when the question is queued and kept until it is answered, so a repeated signal
            // does not open a second prompt.
            m_asking = true;
            QTimer::singleShot(0, this, &LaunchPageDeleteWalletListener::react);
        }
    });
}

void LaunchPageDeleteWalletListener::react()
{
    Prompts::Request request;
    request.kind = Prompts::Kind::DeleteWallet;
    m_wallet.state().prompts().ask(request, this, [this](bool confirmed) {
        m_asking = false;
        // Reset for both answers, so that a later wish to delete is a change again and is noticed.
        m_wallet.state().walletFlows().resetLaunchPageDeleteWallet();
        if (confirmed) {
            m_wallet.deleteWalletAndCleanup();
        }
    });
}

// The listeners get no QObject parent: the unique_ptrs own them, and destroying them also ends
// their connections and queued calls. They hold references to the wallet or its state, so the
// wallet must outlive this object.
RootListeners::RootListeners(CorvantaWallet& wallet, bool desktop, TolvaneNotificationListener::Reject rejectRequest)
    : m_warmup{std::make_unique<WarmupAppListener>(wallet)}
{
    AppState& state = wallet.state();
    // The desktop root reacts to a failed login itself (an error without a text too).
    m_listeners.push_back(std::make_unique<ServerLoginErrorListener>(
        state, desktop ? ServerLoginErrorListener::Reaction::desktopRoot : ServerLoginErrorListener::Reaction::phone));
    // Session requests are turned into prompts in the phone layout alone, so rejectRequest has an
    // effect only there.
    if (!desktop) {
        m_listeners.push_back(std::make_unique<AppLifecycleWalletListener>(wallet));
        m_listeners.push_back(std::make_unique<TolvaneNotificationListener>(wallet, std::move(rejectRequest)));
    }
    m_listeners.push_back(std::make_unique<ProxySettingsListener>(wallet));
    m_listeners.push_back(std::make_unique<PinListener>(wallet));
    m_listeners.push_back(std::make_unique<UiStatesListener>(wallet));
    m_listeners.push_back(std::make_unique<JadeStatusListener>(wallet, desktop));
    if (desktop) {
        m_listeners.push_back(std::make_unique<LaunchPageDeleteWalletListener>(wallet));
    }
}

RootListeners::~RootListeners() = default;

}  // namespace corvanta::app
