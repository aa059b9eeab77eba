#include "app/desktop/desktop_shell.h"

#include "app/core/corvanta_wallet.h"
#include "app/logger/logger.h"

#include <QMetaObject>

#include <vector>

namespace corvanta::app::desktop {

namespace {

// Newest last; a shell leaves when it is destroyed.
std::vector<QPointer<DesktopShell>>& shells()
{
    static std::vector<QPointer<DesktopShell>> list;
    return list;
}

std::function<bool()> installedGoBack()
{
    return [] {
        CorvantaWallet* wallet = CorvantaWallet::create(nullptr, nullptr);
        return wallet != nullptr && wallet->goBack();
    };
}

}  // namespace

DesktopShell::DesktopShell(QObject* parent) : DesktopShell{*AppState::current(), installedGoBack(), parent} {}

DesktopShell::DesktopShell(AppState& state, std::function<bool()> goBack, QObject* parent)
    : QObject{parent}, m_state{&state}, m_goBack{std::move(goBack)}
{
    m_outer.push({FIRST_ROUTE.toString(), QStringLiteral("DesktopRootView"), RouteKind::Page, false, true});
    m_routes.push(routeFor(FIRST_ROUTE, state.login().firstLaunch()));
    // The value at mounting is not mapped: the navigator starts on "/".
    connect(&state.pageStatus(), &PageStatus::statusChanged, this, &DesktopShell::schedule);
    connect(&state.login(), &Login::firstLaunchChanged, this, &DesktopShell::schedule);
    connect(&m_outer, &RouteStack::routeRemoved, this,
            [this](int key, const QVariant& result) { routeRemoved(&m_outer, key, result); });
    connect(&m_routes, &RouteStack::routeRemoved, this,
            [this](int key, const QVariant& result) { routeRemoved(&m_routes, key, result); });
    // A swap's transaction reported by the library opens in the transaction pop-up.
    connect(&state.dialogs(), &Dialogs::txDialogRequested, this, [this] {
        if (const auto& request = m_state->dialogs().lastTxDialog()) {
            showTx(request->item, request->knownPeg);
        }
    });
    shells().emplace_back(this);
}

DesktopShell::~DesktopShell()
{
    std::erase_if(shells(), [this](const QPointer<DesktopShell>& shell) { return shell.isNull() || shell == this; });
}

DesktopShell* DesktopShell::mounted()
{
    auto& list = shells();
    std::erase_if(list, [](const QPointer<DesktopShell>& shell) { return shell.isNull(); });
    return list.empty() ? nullptr : list.back().data();
}

void DesktopShell::schedule()
{
    if (m_pending) {
        return;
    }
    m_pending = true;
    // Navigation replaces views; a view that set the status may still be running its
    // handler, so the stack changes on the next turn.
    QMetaObject::invokeMethod(this, &DesktopShell::mapPending, Qt::QueuedConnection);
}

void DesktopShell::mapPending()
{
    if (!m_pending) {
        return;
    }
    m_pending = false;
    map();
}

void DesktopShell::map()
{
    const Status status = m_state->pageStatus().status();
    const FirstLaunch firstLaunch = m_state->login().firstLaunch();
    const NavOperation operation = mapStatus(status, firstLaunch);
    WalletFlows& flows = m_state->walletFlows();
    switch (operation.flow) {
    case NavOperation::Flow::None:
        break;
    case NavOperation::Flow::ImportWalletBiometricPrompt:
        flows.setImportWalletBiometricPrompt();
        break;
    case NavOperation::Flow::BiometricSkipThenBackupPrompt:
        flows.walletBiometricSkip();
        m_state->pageStatus().set(Status::NewWalletBackupPrompt);
        break;
    case NavOperation::Flow::BiometricSkipThenImportBiometricPrompt:
        flows.walletBiometricSkip();
        flows.setImportWalletBiometricPrompt();
        break;
    }
    if (operation.kind == NavOperation::Kind::Unhandled) {
        logger().w(operation.warning);
        return;
    }
    if (!operation.route.isEmpty()) {
        m_routes.apply(operation.kind, routeFor(operation.route, firstLaunch));
    }
}

void DesktopShell::barrierClicked(RouteStack* stack, int key)
{
    if (stack != &m_outer && stack != &m_routes) {
        return;
    }
    const RouteStack::Entry* entry = stack->find(key);
    // The first route has nothing under it to return to (the main page's barrier lies
    // under the page itself and only sees clicks on its empty places).
    if (entry == nullptr || entry->key == stack->entries().front().key) {
        return;
    }
    const Status status = m_state->pageStatus().status();
    switch (barrierAction(entry->spec, stack == &m_routes, status, m_state->login().firstLaunch())) {
    case BarrierAction::Ignore:
        return;
    case BarrierAction::Pop:
        stack->remove(key);
        return;
    case BarrierAction::GoBack:
        break;
    }
    (void)m_goBack();
    if (m_state->pageStatus().status() != status) {
        return;
    }
    // A status without a back step (PIN set-up opened from the settings): close the
    // route and let the status follow the page left showing, so asking for the same
    // status again opens it again.
    stack->remove(key);
    if (auto shown = statusOfRoute(stack->topName(), m_state->login().firstLaunch())) {
        m_state->pageStatus().set(*shown);
        m_pending = false;
    }
}

int DesktopShell::pushNamed(const QString& name)
{
    const RouteSpec spec = routeFor(name, m_state->login().firstLaunch());
    if (!spec.known) {
        logger().e(QStringLiteral("Unhandled page status ") + name);
    }
    return m_routes.push(spec);
}

int DesktopShell::openPopup(Popup popup, const QVariantMap& arguments, Closed closed)
{
    const PopupSpec spec = popupSpec(popup);
    RouteStack& stack = spec.navigator == Navigator::Outer ? m_outer : m_routes;
    const int key = stack.push(
        {spec.route.toString(), spec.view.toString(), RouteKind::Dialog, spec.barrierCloses, true}, arguments);
    if (closed) {
        m_closed.emplace(std::pair{&stack, key}, std::move(closed));
    }
    return key;
}

int DesktopShell::showTx(const proto::TransItem& item, bool isPeg, Closed closed)
{
    closePopups();
    m_state->transactions().setCurrentTxPopupItem(popupItemId(item));
    // The pop-up finds its entry by the entry's own key: a peg-in's receiving txid is
    // empty until the payout, so it cannot name the peg.
    return openPopup(isPeg ? Popup::PegTx : Popup::Tx, {{QStringLiteral("itemId"), qtext(item.id())}},
                     std::move(closed));
}

void DesktopShell::routeRemoved(RouteStack* stack, int key, const QVariant& result)
{
    const auto it = m_closed.find(std::pair{stack, key});
    if (it == m_closed.end()) {
        return;
    }
    Closed closed = std::move(it->second);
    m_closed.erase(it);
    closed(result);
}

void DesktopShell::closePopups()
{
    const QString popup = POPUP_ROUTE.toString();
    m_outer.popWhileNamed(popup);
    m_routes.popWhileNamed(popup);
}

}  // namespace corvanta::app::desktop
