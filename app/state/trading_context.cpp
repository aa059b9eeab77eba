/*
 * Gathers what trading code needs from the rest of the application: sending requests, asking for
 * consent, tracking the Jade lock and reading balances. Requests leave through `send`, and
 * questions to the user go through `authorize`, which the trade and order variants build on.
 * Answers come back through `defer`, so a callback runs after the call that asked for it has
 * returned. `wire` ties lock changes to the kept trading consent and merges the wallet models'
 * signals into two of its own. The sender, the gate and the address check are installed later
 * through setters, so the methods using them test for an empty function first.
 */
#include "app/state/trading_context.h"

#include "app/logger/logger.h"
#include "app/state/app_state.h"
#include "app/trading/sub_id.h"
#include "app/wallet/balances.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace corvanta::app {

// Random sub-ids are the default source, so `newSubId` works before `setSubIdSource` is called.
TradingContext::TradingContext(AppState& state) : QObject{&state}, m_state{state}, m_subIds{&trading::randomSubId} {}

TradingContext::~TradingContext() = default;

// Call it once: the connections are not made unique, so a second call would deliver each change
// twice.
void TradingContext::wire()
{
    Jade& jade = m_state.jade();
    connect(&jade, &Jade::lockStateChanged, this, [this] {
        // An unlock only starts the fallback timer; every other state falls through and ends the
        // trading consent of a Jade wallet.
        if (m_state.jade().lockState() == Jade::LockState::Unlocked) {
            extendJadeLock();
            return;
        }
        // A consent given while the device was unlocked does not outlive its lock.
        if (isJadeWallet()) {
            forgetTradeAuthorization();
        }
    });
    connect(&m_state.pageStatus(), &PageStatus::statusChanged, this, [this] {
        if (m_state.pageStatus().status() == Status::LockedWalet) {
            forgetTradeAuthorization();
        }
    });
    KeyedList* assets = m_state.assets().assetList();
    // These two signals share one signature and fit in one list; `dataChanged` and `modelReset`
    // are connected separately below.
    for (const auto signal : {&KeyedList::rowsInserted, &KeyedList::rowsRemoved}) {
        connect(assets, signal, this, &TradingContext::walletDataChanged);
    }
    connect(assets, &KeyedList::dataChanged, this, &TradingContext::walletDataChanged);
    connect(assets, &KeyedList::modelReset, this, &TradingContext::walletDataChanged);
    connect(&m_state.balances(), &Balances::balancesChanged, this, &TradingContext::walletDataChanged);
    TransactionList* txs = m_state.transactions().history();
    connect(txs, &TransactionList::rowsInserted, this, &TradingContext::transactionsChanged);
    connect(txs, &TransactionList::rowsRemoved, this, &TradingContext::transactionsChanged);
    connect(txs, &TransactionList::dataChanged, this, &TradingContext::transactionsChanged);
    connect(txs, &TransactionList::modelReset, this, &TradingContext::transactionsChanged);
}

// The store also holds items that are not wallet transactions, so finding the id is not enough:
// the item must carry a transaction with this same txid.
bool TradingContext::walletHasTx(const QString& txid) const
{
    // A wallet transaction's item id is its txid.
    const std::string id = ptext(txid);
    const proto::TransItem* item = m_state.transactions().store().find(id);
    return item != nullptr && item->has_tx() && item->tx().txid() == id;
}

void TradingContext::authorizeTrade(std::function<void(bool)> done)
{
    // Assigning a new timer replaces the running one and restarts the idle wait. With the limit of
    // 5 minutes, trades at minute 0 and minute 4 keep the consent until minute 9.
    const auto keepFor = [this] {
        // Counted from the last trade that used it: a desk left open and unattended
        // asks again.
        m_tradeExpiry = clock().once(TRADE_AUTHORIZATION_IDLE, [this] {
            logger().d(QStringLiteral("trade authorization expired"));
            forgetTradeAuthorization();
        });
    };
    if (m_tradeAuthorized) {
        keepFor();
        // The answer is known but still deferred, so `done` never runs before this method returns,
        // just as when the user is asked.
        defer(this, [done = std::move(done)] { done(true); });
        return;
    }
    // A refusal stores nothing, so the next trade asks again. On a grant the flag and the timer
    // are set before `done` runs, which can then rely on `tradeAuthorized()`.
    authorize([this, keepFor, done = std::move(done)](bool granted) {
        if (granted) {
            m_tradeAuthorized = true;
            keepFor();
        }
        done(granted);
    });
}

void TradingContext::authorizeOrder(std::function<void(bool)> done)
{
    if (isDesktop()) {
        authorizeTrade(std::move(done));
    } else {
        authorize(std::move(done));
    }
}

// The timer goes together with the flag; a leftover deadline would otherwise cut short a consent
// given later.
void TradingContext::forgetTradeAuthorization()
{
    m_tradeAuthorized = false;
    m_tradeExpiry.reset();
}

void TradingContext::extendJadeLock()
{
    // Each unlock or unlock request starts the 300 seconds afresh: a request at second 0 answered
    // at second 20 counts as locked at second 320.
    m_jadeLockFallback = clock().once(JADE_LOCK_FALLBACK, [this] {
        m_jadeLockFallback.reset();
        Jade& jade = m_state.jade();
        // Both conditions are checked again because the wallet or the device may have changed
        // during the wait. Setting the state to locked reaches the handler in `wire`, which also
        // drops the trading consent.
        if (isJadeWallet() && jade.lockState() == Jade::LockState::Unlocked) {
            logger().d(QStringLiteral("the Jade counts as locked again"));
            jade.setLockState(Jade::LockState::Locked);
        }
    });
}

base::Result<void> TradingContext::send(const proto::To& message)
{
    if (!m_sender) {
        return base::fail(base::ErrorCode::unsupported, "client is not initialized");
    }
    auto sent = m_sender(message);
    if (!sent) {
        logger().e(QStringLiteral("sending a trading request failed: ") + QString::fromStdString(sent.error().text()));
    }
    return sent;
}

Clock& TradingContext::clock()
{
    return m_state.clock();
}

SecondTicker& TradingContext::ticker()
{
    return m_state.ticker();
}

bool TradingContext::isJadeWallet() const
{
    return m_state.configuration().isJadeWallet();
}

bool TradingContext::walletUnlocked() const
{
    return !isJadeWallet() || m_state.jade().lockState() == Jade::LockState::Unlocked;
}

void TradingContext::refreshJadeLockState()
{
    // An installed refresher replaces the whole default path, including the wallet check and the
    // fallback timer.
    if (m_jadeRefresher) {
        m_jadeRefresher();
        return;
    }
    if (!isJadeWallet()) {
        logger().w(QStringLiteral("Its not a jade wallet!"));
        return;
    }
    extendJadeLock();
    defer(this, [this] {
        proto::To to;
        to.mutable_jade_unlock();
        (void)send(to);
    });
}

void TradingContext::authorize(std::function<void(bool)> done)
{
    // A counter rather than a flag, because questions can overlap: with two open and one answered
    // it stands at 1 and `authorizing()` stays true.
    ++m_authorizing;
    auto finish = [this, done = std::move(done), guard = QPointer<TradingContext>{this}](bool granted) {
        if (!guard) {
            return;
        }
        // Lowered before `done` runs, so the callback no longer sees its own question as pending
        // and may ask a new one.
        --m_authorizing;
        done(granted);
    };
    if (!m_authorizer) {
        logger().w(QStringLiteral("no authorization gate: request refused"));
        defer(this, [finish] { finish(false); });
        return;
    }
    // The gate may answer at once; the caller's state is settled before the answer runs.
    m_authorizer([this, finish](bool granted) { defer(this, [finish, granted] { finish(granted); }); });
}

bool TradingContext::addressValid(const QString& address, trading::AddrType type) const
{
    if (address.isEmpty() || !m_addressCheck) {
        return false;
    }
    return m_addressCheck(address, type);
}

// The guard is the timer's context object, so Qt drops the step if the guard is destroyed first; a
// null guard means this object. Exceptions are caught here because Qt does not support throwing
// through its event loop.
void TradingContext::defer(QObject* guard, std::function<void()> step)
{
    QTimer::singleShot(0, guard != nullptr ? guard : this, [step = std::move(step)] {
        try {
            step();
        } catch (const std::exception& e) {
            logger().e(QStringLiteral("deferred trading step failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            logger().e(QStringLiteral("deferred trading step failed"));
        }
    });
}

trading::AssetLookup TradingContext::assets() const
{
    const Assets* assets = &m_state.assets();
    // The lookup keeps a pointer and reads the assets at the time of each call, so it must not
    // outlive the state. The length is passed along because a string view need not end in a null
    // character.
    return [assets](std::string_view id) { return assets->asset(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()))); };
}

const proto::Asset* TradingContext::asset(const QString& assetId) const
{
    return m_state.assets().asset(assetId);
}

std::int64_t TradingContext::availableBalance(const QString& assetId) const
{
    return m_state.balances().assetBalances().available(ptext(assetId));
}

QString TradingContext::balanceText(const QString& assetId) const
{
    const proto::Asset* known = asset(assetId);
    if (known == nullptr) {
        return {};
    }
    return qtext(wallet::assetBalanceString(*known, m_state.balances().assetBalances()));
}

}  // namespace corvanta::app
