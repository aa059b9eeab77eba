#pragma once
// AppState: the one owner of every state family. Start-up builds it and hands it by
// reference to the bridge, the dispatcher and the listeners; QML reaches the families
// as singletons of `import Corvanta.State` (each singleton's `create` returns the
// family of the installed AppState, owned by C++).
//
// Owner: start-up; UI thread only. Families live exactly as long as their AppState.

#include "app/state/asset_state.h"
#include "app/state/configuration.h"
#include "app/state/core_state.h"
#include "app/state/endpoint_state.h"
#include "app/state/family.h"
#include "app/state/request_state.h"
#include "app/state/security_state.h"
#include "app/state/trading_state.h"
#include "app/state/view_scopes.h"
#include "app/state/wallet_state.h"

#include <QJSEngine>
#include <QPointer>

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

    [[nodiscard]] PageStatus& pageStatus() { return m_pageStatus; }
    [[nodiscard]] UiStateArgs& uiStateArgs() { return m_uiStateArgs; }
    [[nodiscard]] ClientState& client() { return m_client; }
    [[nodiscard]] Configuration& configuration() { return m_configuration; }
    [[nodiscard]] Assets& assets() { return m_assets; }
    [[nodiscard]] Transactions& transactions() { return m_transactions; }
    [[nodiscard]] Balances& balances() { return m_balances; }
    [[nodiscard]] Payments& payments() { return m_payments; }
    [[nodiscard]] Pegs& pegs() { return m_pegs; }
    [[nodiscard]] Markets& markets() { return m_markets; }
    [[nodiscard]] Orders& orders() { return m_orders; }
    [[nodiscard]] Quotes& quotes() { return m_quotes; }
    [[nodiscard]] Login& login() { return m_login; }
    [[nodiscard]] Pin& pin() { return m_pin; }
    [[nodiscard]] WalletFlows& walletFlows() { return m_walletFlows; }
    [[nodiscard]] Jade& jade() { return m_jade; }
    [[nodiscard]] Amp& amp() { return m_amp; }
    [[nodiscard]] Dialogs& dialogs() { return m_dialogs; }
    [[nodiscard]] Notifications& notifications() { return m_notifications; }
    [[nodiscard]] Links& links() { return m_links; }
    [[nodiscard]] Sessions& sessions() { return m_sessions; }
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
    PageStatus m_pageStatus{m_journal};
    UiStateArgs m_uiStateArgs{m_journal};
    ClientState m_client{m_journal};
    Configuration m_configuration{m_journal};
    Assets m_assets{m_journal};
    Transactions m_transactions{m_journal, m_scopes, m_assets};
    Balances m_balances{m_journal, m_assets, m_transactions, m_configuration};
    Payments m_payments{m_journal, m_assets, m_balances};
    Pegs m_pegs{m_journal};
    Markets m_markets{m_journal};
    Orders m_orders{m_journal, m_scopes};
    Quotes m_quotes{m_journal, m_scopes};
    Login m_login{m_journal};
    Pin m_pin{m_journal};
    WalletFlows m_walletFlows{m_journal};
    Jade m_jade{m_journal};
    Amp m_amp{m_journal};
    Dialogs m_dialogs{m_journal};
    Notifications m_notifications{m_journal};
    Links m_links{m_journal};
    Sessions m_sessions{m_journal};
    Endpoint m_endpoint{m_journal};
    std::vector<Family*> m_families;
};

}  // namespace corvanta::app
