#include "app/state/app_state.h"

namespace corvanta::app {

namespace {

QPointer<AppState>& currentSlot()
{
    static QPointer<AppState> slot;
    return slot;
}

}  // namespace

AppState::AppState(QObject* parent)
    : QObject{parent},
      m_families{&m_pageStatus,  &m_uiStateArgs, &m_client,        &m_configuration, &m_assets,
                 &m_transactions, &m_balances,  &m_payments,      &m_pegs,          &m_markets,
                 &m_orders,      &m_orderEntry, &m_quotes,        &m_instantSwap,   &m_login,
                 &m_pin,         &m_walletFlows, &m_jade,         &m_amp,           &m_dialogs,
                 &m_notifications, &m_links,    &m_sessions,      &m_prompts,       &m_networkSettings,
                 &m_shell,       &m_releases,   &m_endpoint}
{
    // The trading families follow one another (and the wallet's data) once all exist.
    m_trading.wire();
    m_quotes.wire();
    m_markets.wire();
    m_orders.wire();
    m_orderEntry.wire();
    m_instantSwap.wire();
    m_pegs.wire();
    m_jade.followLogin(m_login);
    connect(&m_shell, &AppShell::localeChanged, this, [this] {
        for (Family* family : m_families) {
            family->retranslate();
        }
    });
}

void AppState::setClock(Clock& clock)
{
    m_clock = &clock;
    m_ticker.setClock(clock);
    m_releases.setClock(clock);
    m_notifications.setClock(clock);
}

AppState::~AppState()
{
    if (currentSlot() == this) {
        currentSlot() = nullptr;
    }
}

AppState* AppState::current()
{
    return currentSlot().data();
}

void AppState::setCurrent(AppState* state)
{
    currentSlot() = state;
}

}  // namespace corvanta::app
