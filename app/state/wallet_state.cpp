#include "app/state/wallet_state.h"

#include "app/state/app_state.h"
#include "app/state/view_scopes.h"

namespace corvanta::app {

namespace {

std::vector<KeyedRecordList<proto::TransItem>::Role> itemRoles()
{
    using T = proto::TransItem;
    return {
        {"id", [](const T& t) { return QVariant{qtext(t.id())}; }},
        {"txid",
         [](const T& t) {
             if (t.has_peg()) {
                 return QVariant{qtext(t.peg().is_peg_in() ? t.peg().txid_recv() : t.peg().txid_send())};
             }
             return QVariant{qtext(t.tx().txid())};
         }},
        {"isPeg", [](const T& t) { return QVariant{t.has_peg()}; }},
    };
}

}  // namespace

Transactions::Transactions(StateJournal& journal, ViewScopes& scopes, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_items{itemRoles(), this}
{
    scopes.onRelease(Scope::TransactionsLoad, [this] { setLoadState(LoadState::Empty); });
}

Transactions* Transactions::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Transactions>();
}

void Transactions::update(const proto::From_UpdatedTxs& updated)
{
    note("updatedTxsNotifier", QStringLiteral(".update"));
    m_lastUpdate.assign(updated.items().begin(), updated.items().end());
    for (const auto& item : updated.items()) {
        m_items.upsert(keyOf(item), item);
    }
    emit lastUpdateChanged();
}

void Transactions::remove(const proto::From_RemovedTxs& removed)
{
    note("updatedTxsNotifier", QStringLiteral(".remove"));
    note("allTxsNotifier", QStringLiteral(".remove"));
    for (const auto& txid : removed.txids()) {
        const QString id = qtext(txid);
        std::erase_if(m_lastUpdate, [&](const proto::TransItem& item) { return keyOf(item) == id; });
        m_items.remove(id);
    }
    emit lastUpdateChanged();
}

void Transactions::updateList(const proto::From_LoadTransactions& loaded)
{
    note("allTxsNotifier", QStringLiteral(".updateList"));
    for (const auto& item : loaded.txs()) {
        m_items.upsert(keyOf(item), item);
    }
    setLoadState(LoadState::Empty);
}

void Transactions::showTransaction(const proto::TransItem& item)
{
    note("showTransactionNotifier", QStringLiteral(".setState"));
    m_shown = item;
    emit transactionShown();
}

void Transactions::newBlock()
{
    note("newBlockNotifier", QStringLiteral(".update"));
    ++m_newBlockTicks;
    emit newBlockTicksChanged();
}

void Transactions::newTx()
{
    note("newTxNotifier", QStringLiteral(".update"));
    ++m_newTxTicks;
    emit newTxTicksChanged();
}

void Transactions::setCurrentTxPopupItem(const QString& id)
{
    note("currentTxPopupItem", QLatin1Char('=') + id);
    if (assign(m_currentTxPopupItem, id)) {
        emit currentTxPopupItemChanged();
    }
}

void Transactions::setLoadState(LoadState state, const QString& error)
{
    static constexpr const char* NAMES[] = {"LoadTransactionsStateEmpty", "LoadTransactionsStateLoading",
                                            "LoadTransactionsStateError"};
    note("loadTransactionsState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    if (assign(m_loadState, state) | assign(m_loadError, error)) {
        emit loadStateChanged();
    }
    if (state != LoadState::Empty) {
        m_scopes.written(Scope::TransactionsLoad);
    }
}

void Transactions::reset()
{
    m_items.clear();
    m_lastUpdate.clear();
    m_shown.reset();
    setCurrentTxPopupItem({});
    setLoadState(LoadState::Empty);
}

Balances* Balances::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Balances>();
}

void Balances::updateBalances(const proto::From_BalanceUpdate& update)
{
    note("balancesNotifier", QStringLiteral(".updateBalances"));
    auto& account = m_balances[accountOf(update.account())];
    account.clear();
    for (const auto& balance : update.balances()) {
        account[qtext(balance.asset_id())] = balance.amount();
    }
    ++m_balancesRevision;
    emit balancesChanged();
}

std::optional<qint64> Balances::balance(Assets::Account account, const QString& assetId) const
{
    const auto holder = m_balances.find(account);
    if (holder == m_balances.end()) {
        return std::nullopt;
    }
    const auto it = holder->second.find(assetId);
    if (it == holder->second.end()) {
        return std::nullopt;
    }
    return it->second;
}

QString Balances::balanceText(Assets::Account account, const QString& assetId) const
{
    return QString::number(balance(account, assetId).value_or(0));
}

void Balances::setConversionRates(const proto::From_ConversionRates& rates)
{
    note("conversionRates", QStringLiteral(".setConversionRates"));
    m_conversionRates.clear();
    for (const auto& [currency, rate] : rates.usd_conversion_rates()) {
        m_conversionRates[qtext(currency)] = rate;
    }
    ++m_pricesRevision;
    emit pricesChanged();
}

std::optional<double> Balances::usdConversionRate(const QString& currency) const
{
    const auto it = m_conversionRates.find(currency);
    return it == m_conversionRates.end() ? std::nullopt : std::optional{it->second};
}

void Balances::setPortfolioPrices(const proto::From_PortfolioPrices& prices)
{
    note("portfolioPrices", QStringLiteral("=map(%1)").arg(prices.prices_usd().size()));
    m_portfolioPrices.clear();
    for (const auto& [assetId, price] : prices.prices_usd()) {
        m_portfolioPrices[qtext(assetId)] = price;
    }
    ++m_pricesRevision;
    emit pricesChanged();
}

std::optional<double> Balances::portfolioPriceUsd(const QString& assetId) const
{
    const auto it = m_portfolioPrices.find(assetId);
    return it == m_portfolioPrices.end() ? std::nullopt : std::optional{it->second};
}

void Balances::reset()
{
    m_balances.clear();
    m_conversionRates.clear();
    m_portfolioPrices.clear();
    ++m_balancesRevision;
    ++m_pricesRevision;
    emit balancesChanged();
    emit pricesChanged();
}

Payments::Payments(StateJournal& journal, ViewScopes& scopes, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}
{
    scopes.onRelease(Scope::Utxos, [this] { setUtxosState(LoadState::Empty, {}, std::nullopt); });
    scopes.onRelease(Scope::Addresses, [this] { setAddressesState(LoadState::Empty, {}, std::nullopt); });
}

Payments* Payments::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Payments>();
}

void Payments::setReceiveAddress(Assets::Account account, const QString& address)
{
    note("currentReceiveAddress", QStringLiteral("=ReceiveAddress"));
    if (assign(m_receiveAccount, account) | assign(m_receiveAddress, address)) {
        emit receiveAddressChanged();
    }
}

void Payments::setCreateTx(CreateTxState state, const QString& error, std::optional<proto::CreatedTx> created)
{
    static constexpr const char* NAMES[] = {"CreateTxStateEmpty", "CreateTxStateCreating", "CreateTxStateCreated",
                                            "CreateTxStateError"};
    note("createTxState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    m_createTxState = state;
    m_createTxError = error;
    m_createdTx = std::move(created);
    // A new created transaction may equal the last one in every field shown: tell the
    // views anyway.
    emit createTxStateChanged();
}

void Payments::setCreating()
{
    setCreateTx(CreateTxState::Creating, {}, std::nullopt);
}

void Payments::setCreated(const proto::CreatedTx& created)
{
    setCreateTx(CreateTxState::Created, {}, created);
}

void Payments::setCreateError(const QString& error)
{
    setCreateTx(CreateTxState::Error, error, std::nullopt);
}

void Payments::setSendTxState(SendTxState state)
{
    note("sendTxState", state == SendTxState::Sending ? QStringLiteral("=SendTxStateSending")
                                                      : QStringLiteral("=SendTxStateEmpty"));
    if (assign(m_sendTxState, state)) {
        emit sendTxStateChanged();
    }
}

void Payments::setUtxosState(LoadState state, const QString& error, std::optional<proto::From_LoadUtxos> data)
{
    static constexpr const char* NAMES[] = {"LoadUtxosStateEmpty", "LoadUtxosStateLoading", "LoadUtxosStateData",
                                            "LoadUtxosStateError"};
    note("loadUtxosState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    m_utxosState = state;
    m_utxosError = error;
    m_utxos = std::move(data);
    emit utxosStateChanged();
    if (state != LoadState::Empty) {
        m_scopes.written(Scope::Utxos);
    }
}

void Payments::setUtxosLoading()
{
    setUtxosState(LoadState::Loading, {}, std::nullopt);
}

void Payments::setUtxos(const proto::From_LoadUtxos& loaded)
{
    setUtxosState(LoadState::Data, {}, loaded);
}

void Payments::setUtxosError(const QString& error)
{
    setUtxosState(LoadState::Error, error, std::nullopt);
}

void Payments::setAddressesState(LoadState state, const QString& error,
                                 std::optional<proto::From_LoadAddresses> data)
{
    static constexpr const char* NAMES[] = {"LoadAddressesStateEmpty", "LoadAddressesStateLoading",
                                            "LoadAddressesStateData", "LoadAddressesStateError"};
    note("loadAddressesState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    m_addressesState = state;
    m_addressesError = error;
    m_addresses = std::move(data);
    emit addressesStateChanged();
    if (state != LoadState::Empty) {
        m_scopes.written(Scope::Addresses);
    }
}

void Payments::setAddressesLoading()
{
    setAddressesState(LoadState::Loading, {}, std::nullopt);
}

void Payments::setAddresses(const proto::From_LoadAddresses& loaded)
{
    setAddressesState(LoadState::Data, {}, loaded);
}

void Payments::setAddressesError(const QString& error)
{
    setAddressesState(LoadState::Error, error, std::nullopt);
}

void Payments::reset()
{
    setReceiveAddress(Assets::Account::Reg, {});
    setCreateTx(CreateTxState::Empty, {}, std::nullopt);
    setSendTxState(SendTxState::Empty);
    setUtxosState(LoadState::Empty, {}, std::nullopt);
    setAddressesState(LoadState::Empty, {}, std::nullopt);
}

}  // namespace corvanta::app
