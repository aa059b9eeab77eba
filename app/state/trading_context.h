#pragma once
// What the trading families share and need from outside the state layer: the one way
// requests leave for the library, the clock and the one-second ticker (AppState's),
// client sub-ids,
// the layout, the Jade lock and the user's authorization, the address check, and the
// deferred steps. The core installs the outside services (the sender, the layout, the
// address check; the authorization gate belongs to the security flows); until then
// every request is refused as with no client, and every authorization is refused.
//
// Owner: AppState; UI thread only.

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/trading/assets_view.h"
#include "app/trading/swap_peg.h"

#include "base/error.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace corvanta::app {

class AppState;

class TradingContext : public QObject {
    Q_OBJECT

public:
    using Sender = std::function<base::Result<void>(const proto::To&)>;
    /// Asks the user (PIN, device) and answers once, possibly later.
    using Authorizer = std::function<void(std::function<void(bool)>)>;
    using AddressCheck = std::function<bool(const QString& address, trading::AddrType type)>;

    explicit TradingContext(AppState& state);
    ~TradingContext() override;
    /// Follows the wallet's assets, balances and transactions (once the owner has built
    /// every family).
    void wire();

    [[nodiscard]] AppState& state() { return m_state; }

    /// Hands one request to the library. Without a sender (no client bridge) it fails
    /// with "client is not initialized"; a failure is logged and returned.
    base::Result<void> send(const proto::To& message);
    void setSender(Sender sender) { m_sender = std::move(sender); }

    /// The App's clock and its one-second ticker (AppState::setClock replaces them).
    [[nodiscard]] Clock& clock();
    [[nodiscard]] SecondTicker& ticker();

    /// A fresh client sub-id for a quote request.
    [[nodiscard]] std::int64_t newSubId() { return m_subIds(); }
    void setSubIdSource(std::function<std::int64_t()> source) { m_subIds = std::move(source); }

    /// The desktop layout (true) or the phone layout.
    [[nodiscard]] bool isDesktop() const { return m_desktop(); }
    void setDesktopFlag(std::function<bool()> desktop) { m_desktop = std::move(desktop); }

    /// A Jade wallet: a Jade id is stored.
    [[nodiscard]] bool isJadeWallet() const;
    /// A software wallet is always unlocked; a Jade wallet when the device said so.
    [[nodiscard]] bool walletUnlocked() const;
    /// Asks a locked Jade to unlock (by default a queued `To.jadeUnlock`); for any other
    /// wallet it only logs.
    void refreshJadeLockState();
    void setJadeLockRefresher(std::function<void()> refresher) { m_jadeRefresher = std::move(refresher); }

    /// Asks for the user's authorization; `done` runs once with the answer (on a later
    /// turn at the earliest when a gate answers at once). Without a gate: refused.
    void authorize(std::function<void(bool)> done);
    void setAuthorizer(Authorizer authorizer) { m_authorizer = std::move(authorizer); }
    /// Whether an authorization is being asked (the fields it concerns stay locked).
    [[nodiscard]] bool authorizing() const { return m_authorizing > 0; }

    /// The library's address check; false for an empty text or without a check.
    [[nodiscard]] bool addressValid(const QString& address, trading::AddrType type) const;
    void setAddressCheck(AddressCheck check) { m_addressCheck = std::move(check); }

    /// Runs `step` on a later turn of the event loop, unless `guard` is gone by then. A
    /// step that throws is logged and does not stop the next one.
    void defer(QObject* guard, std::function<void()> step);

    /// The wallet's assets by id.
    [[nodiscard]] trading::AssetLookup assets() const;
    [[nodiscard]] const proto::Asset* asset(const QString& assetId) const;
    /// The spendable balance of an asset over the wallet's accounts, smallest units.
    [[nodiscard]] std::int64_t availableBalance(const QString& assetId) const;
    /// The balance as plain decimal text at the asset's precision with trailing zeros
    /// ("0.00000000" when none); empty for an unknown asset.
    [[nodiscard]] QString balanceText(const QString& assetId) const;

    /// Whether the wallet lists a transaction of this txid.
    [[nodiscard]] bool walletHasTx(const QString& txid) const;

    /// Authorization for trading while the trading pages are open: asked once, then
    /// granted until `forgetTradeAuthorization`, until no trade used it for
    /// `TRADE_AUTHORIZATION_IDLE`, until a Jade wallet's device locks again and until the
    /// wallet is locked.
    void authorizeTrade(std::function<void(bool)> done);
    /// An own order's authorization: the desk's kept one (`authorizeTrade`) on the
    /// desktop, a question of its own (`authorize`) on the phone.
    void authorizeOrder(std::function<void(bool)> done);
    void forgetTradeAuthorization();
    [[nodiscard]] bool tradeAuthorized() const { return m_tradeAuthorized; }
    static constexpr std::chrono::minutes TRADE_AUTHORIZATION_IDLE{5};
    /// A Jade wallet's device counts as locked again this long after the last unlock
    /// request (or the unlock it answered), even while it stays connected.
    static constexpr std::chrono::seconds JADE_LOCK_FALLBACK{300};

    /// How long a submitted order may take to reach the own-order list before the form
    /// gives up waiting and says so.
    [[nodiscard]] std::chrono::milliseconds orderConfirmTimeout() const { return m_orderConfirmTimeout; }
    void setOrderConfirmTimeout(std::chrono::milliseconds timeout) { m_orderConfirmTimeout = timeout; }
    /// How long an accepted instant swap may take to reach the wallet's transactions
    /// before the page gives up waiting and says so.
    [[nodiscard]] std::chrono::milliseconds swapTxTimeout() const { return m_swapTxTimeout; }
    void setSwapTxTimeout(std::chrono::milliseconds timeout) { m_swapTxTimeout = timeout; }

signals:
    /// The wallet's assets or balances changed (texts that show them are stale).
    void walletDataChanged();
    /// The wallet's transactions changed.
    void transactionsChanged();

private:
    AppState& m_state;
    Sender m_sender;
    std::function<std::int64_t()> m_subIds;
    std::function<bool()> m_desktop = [] { return true; };
    std::function<void()> m_jadeRefresher;
    Authorizer m_authorizer;
    int m_authorizing = 0;
    bool m_tradeAuthorized = false;
    std::unique_ptr<Timer> m_tradeExpiry;
    std::unique_ptr<Timer> m_jadeLockFallback;
    void extendJadeLock();
    AddressCheck m_addressCheck;
    std::chrono::milliseconds m_orderConfirmTimeout{15'000};
    std::chrono::milliseconds m_swapTxTimeout{30'000};
};

}  // namespace corvanta::app
