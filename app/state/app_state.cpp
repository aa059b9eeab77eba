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
      m_families{&m_pageStatus, &m_uiStateArgs, &m_client,   &m_configuration, &m_assets,  &m_transactions, &m_balances,
                 &m_payments,   &m_pegs,     &m_markets,       &m_orders,  &m_quotes,       &m_login,
                 &m_pin,        &m_walletFlows, &m_jade,       &m_amp,     &m_dialogs,      &m_notifications,
                 &m_links,      &m_sessions,  &m_endpoint}
{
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
