#pragma once
// AppState: the one owner of every state family. Start-up builds it and hands it by
// reference to the bridge, the dispatcher and the listeners; QML reaches the families
// as singletons of `import Corvanta.State` (each singleton's `create` returns the
// family of the installed AppState, owned by C++).
//
// Owner: start-up; UI thread only. Families live exactly as long as their AppState.

#include "app/platform/clock.h"
#include "app/state/app_settings_state.h"
#include "app/state/asset_state.h"
#include "app/state/configuration.h"
#include "app/state/core_state.h"
#include "app/state/endpoint_state.h"
#include "app/state/family.h"
#include "app/state/prompts.h"
#include "app/state/request_state.h"
#include "app/state/security_state.h"
#include "app/state/trading_state.h"
#include "app/state/view_scopes.h"
#include "app/state/wallet_state.h"

#include <QJSEngine>
#include <QPointer>

#include <memory>
#include <vector>

namespace corvanta::app {

class AppState : public QObject {
    Q_OBJECT

public:
    explicit AppState(QObject* parent = nullptr);
    ~AppState() override;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    [[nodiscard]] StateJournal& journal() { return m_journal; }
    [[nodiscard]] ViewScopes& scopes() { return m_scopes; }

    /// The clock every family's time and timers come from: the system clock until the
    /// bridge installs the platform's (CorvantaWallet::setPlatform) or a test its own.
    /// `clock` must outlive this state or be replaced again.
    [[nodiscard]] Clock& clock() { return *m_clock; }
    void setClock(Clock& clock);
    /// The one one-second ticker behind every countdown (order and quote times, request
    /// deadlines); it follows the clock.
    [[nodiscard]] SecondTicker& ticker() { return m_ticker; }

    [[nodiscard]] PageStatus& pageStatus() { return m_pageStatus; }
    [[nodiscard]] UiStateArgs& uiStateArgs() { return m_uiStateArgs; }
    [[nodiscard]] ClientState& client() { return m_client; }
    [[nodiscard]] Configuration& configuration() { return m_configuration; }
    [[nodiscard]] Assets& assets() { return m_assets; }
    [[nodiscard]] Transactions& transactions() { return m_transactions; }
    [[nodiscard]] Balances& balances() { return m_balances; }
    [[nodiscard]] Payments& payments() { return m_payments; }
    [[nodiscard]] TradingContext& trading() { return m_trading; }
    [[nodiscard]] Pegs& pegs() { return m_pegs; }
    [[nodiscard]] Markets& markets() { return m_markets; }
    [[nodiscard]] Orders& orders() { return m_orders; }
    [[nodiscard]] OrderEntry& orderEntry() { return m_orderEntry; }
    [[nodiscard]] Quotes& quotes() { return m_quotes; }
    [[nodiscard]] InstantSwap& instantSwap() { return m_instantSwap; }
    [[nodiscard]] Login& login() { return m_login; }
    [[nodiscard]] Pin& pin() { return m_pin; }
    [[nodiscard]] WalletFlows& walletFlows() { return m_walletFlows; }
    [[nodiscard]] Jade& jade() { return m_jade; }
    [[nodiscard]] Amp& amp() { return m_amp; }
    [[nodiscard]] Dialogs& dialogs() { return m_dialogs; }
    [[nodiscard]] Notifications& notifications() { return m_notifications; }
    [[nodiscard]] Links& links() { return m_links; }
    [[nodiscard]] Sessions& sessions() { return m_sessions; }
    [[nodiscard]] Prompts& prompts() { return m_prompts; }
    [[nodiscard]] NetworkSettings& networkSettings() { return m_networkSettings; }
    [[nodiscard]] AppShell& shell() { return m_shell; }
    [[nodiscard]] Releases& releases() { return m_releases; }
    [[nodiscard]] Endpoint& endpoint() { return m_endpoint; }

    /// Every family, in a fixed order.
    [[nodiscard]] const std::vector<Family*>& families() const { return m_families; }

    /// The state the QML singletons stand for. Engines ask once, at a singleton's first
    /// use, so an engine sees the state installed when it first used it.
    static AppState* current();
    static void setCurrent(AppState* state);

    /// The family `T` of the current state for a QML engine, owned by C++; null (a QML
    /// error at the use) when no state is installed.
    template <typename T>
    static T* qmlInstance()
    {
        AppState* state = current();
        if (state == nullptr) {
            return nullptr;
        }
        for (Family* family : state->m_families) {
            if (auto* typed = qobject_cast<T*>(family)) {
                QJSEngine::setObjectOwnership(typed, QJSEngine::CppOwnership);
                return typed;
            }
        }
        return nullptr;
    }

private:
    StateJournal m_journal;
    ViewScopes m_scopes;
    std::unique_ptr<SystemClock> m_systemClock = std::make_unique<SystemClock>();
    Clock* m_clock = m_systemClock.get();
    SecondTicker m_ticker{*m_clock};
    PageStatus m_pageStatus{m_journal};
    UiStateArgs m_uiStateArgs{m_journal};
    ClientState m_client{m_journal};
    Configuration m_configuration{m_journal};
    Assets m_assets{m_journal};
    Transactions m_transactions{m_journal, m_scopes, m_assets};
    Balances m_balances{m_journal, m_assets, m_transactions, m_configuration};
    Payments m_payments{m_journal, m_scopes, m_assets, m_balances};
    TradingContext m_trading{*this};
    Pegs m_pegs{m_journal, m_scopes, m_trading};
    Markets m_markets{m_journal, m_scopes, m_trading};
    Orders m_orders{m_journal, m_scopes, m_trading};
    OrderEntry m_orderEntry{m_journal, m_scopes, m_trading};
    Quotes m_quotes{m_journal, m_scopes, m_trading};
    InstantSwap m_instantSwap{m_journal, m_scopes, m_trading};
    Prompts m_prompts{m_journal};
    Login m_login{m_journal};
    Pin m_pin{m_journal, m_configuration, m_prompts, m_pageStatus};
    WalletFlows m_walletFlows{m_journal};
    Jade m_jade{m_journal};
    Amp m_amp{m_journal};
    Dialogs m_dialogs{m_journal};
    Notifications m_notifications{m_journal, *m_clock, m_ticker};
    Links m_links{m_journal};
    Sessions m_sessions{m_journal};
    NetworkSettings m_networkSettings{m_journal, m_configuration};
    AppShell m_shell{m_journal};
    Releases m_releases{m_journal, m_configuration, *m_clock};
    Endpoint m_endpoint{m_journal};
    std::vector<Family*> m_families;
};

}  // namespace corvanta::app
