#pragma once
// Transactions, balances and prices, and the state of payments and address loads.

#include "app/messages/message_glue.h"
#include "app/state/asset_state.h"
#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class ViewScopes;

/// The wallet's transactions: every known item by id ("allTxsNotifier"), the last
/// batch of updates ("updatedTxsNotifier"), the transaction a link asked to show
/// ("showTransactionNotifier"), new-block and new-transaction ticks
/// ("newBlockNotifier", "newTxNotifier"), the item of the open transaction pop-up
/// ("currentTxPopupItem") and the state of the list load ("loadTransactionsState").
///
/// Scoped (StateScope.TransactionsLoad): `loadState` and `loadError`; the rest is kept.
/// Grows with the transaction store: per-account lists, sorting, memos, the item helper.
class Transactions : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: id, txid, isPeg.
    Q_PROPERTY(corvanta::app::KeyedList* items READ itemList CONSTANT)
    Q_PROPERTY(int newBlockTicks READ newBlockTicks NOTIFY newBlockTicksChanged)
    Q_PROPERTY(int newTxTicks READ newTxTicks NOTIFY newTxTicksChanged)
    Q_PROPERTY(QString currentTxPopupItem READ currentTxPopupItem NOTIFY currentTxPopupItemChanged)
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadStateChanged)

public:
    enum class LoadState { Empty, Loading, Error };
    Q_ENUM(LoadState)

    Transactions(StateJournal& journal, ViewScopes& scopes, QObject* parent = nullptr);
    static Transactions* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* itemList() { return &m_items; }
    [[nodiscard]] const KeyedRecordList<proto::TransItem>& items() const { return m_items; }
    /// A batch of new or changed items: kept as the last batch and merged by id.
    void update(const proto::From_UpdatedTxs& updated);
    /// Removes the items of these transaction ids, from the last batch and the list.
    void remove(const proto::From_RemovedTxs& removed);
    /// A loaded list: merged by id; the load state returns to Empty.
    void updateList(const proto::From_LoadTransactions& loaded);
    [[nodiscard]] const std::vector<proto::TransItem>& lastUpdate() const { return m_lastUpdate; }

    void showTransaction(const proto::TransItem& item);
    [[nodiscard]] const std::optional<proto::TransItem>& shownTransaction() const { return m_shown; }

    void newBlock();
    void newTx();
    [[nodiscard]] int newBlockTicks() const { return m_newBlockTicks; }
    [[nodiscard]] int newTxTicks() const { return m_newTxTicks; }

    [[nodiscard]] const QString& currentTxPopupItem() const { return m_currentTxPopupItem; }
    void setCurrentTxPopupItem(const QString& id);

    [[nodiscard]] LoadState loadState() const { return m_loadState; }
    [[nodiscard]] const QString& loadError() const { return m_loadError; }
    void setLoadState(LoadState state, const QString& error = {});

    void reset() override;

signals:
    void lastUpdateChanged();
    void transactionShown();
    void newBlockTicksChanged();
    void newTxTicksChanged();
    void currentTxPopupItemChanged();
    void loadStateChanged();

private:
    static QString keyOf(const proto::TransItem& item) { return qtext(item.id()); }
    ViewScopes& m_scopes;
    KeyedRecordList<proto::TransItem> m_items;
    std::vector<proto::TransItem> m_lastUpdate;
    std::optional<proto::TransItem> m_shown;
    int m_newBlockTicks = 0;
    int m_newTxTicks = 0;
    QString m_currentTxPopupItem;
    LoadState m_loadState = LoadState::Empty;
    QString m_loadError;
};

/// Balances per account ("balancesNotifier"), the USD conversion rates of the fiat
/// currencies ("conversionRates") and the USD prices of assets ("portfolioPrices").
/// Prices are doubles on the wire and reach QML as numbers; amounts are 64-bit and
/// reach it as decimal text. Kept for the run.
///
/// Grows with the balances and rates Parts: fiat figures and their decimal rounding.
class Balances : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Bumped on every balance update, for views that read `balanceText`.
    Q_PROPERTY(int balancesRevision READ balancesRevision NOTIFY balancesChanged)
    Q_PROPERTY(int pricesRevision READ pricesRevision NOTIFY pricesChanged)

public:
    using Family::Family;
    static Balances* create(QQmlEngine*, QJSEngine*);

    void updateBalances(const proto::From_BalanceUpdate& update);
    /// The balance in the asset's smallest units, if the account holds the asset.
    [[nodiscard]] std::optional<qint64> balance(Assets::Account account, const QString& assetId) const;
    /// Decimal text of the balance in smallest units; "0" when none.
    Q_INVOKABLE [[nodiscard]] QString balanceText(corvanta::app::Assets::Account account, const QString& assetId) const;
    [[nodiscard]] int balancesRevision() const { return m_balancesRevision; }

    void setConversionRates(const proto::From_ConversionRates& rates);
    /// USD per unit of `currency` ("EUR"); none when unknown.
    [[nodiscard]] std::optional<double> usdConversionRate(const QString& currency) const;
    void setPortfolioPrices(const proto::From_PortfolioPrices& prices);
    [[nodiscard]] std::optional<double> portfolioPriceUsd(const QString& assetId) const;
    Q_INVOKABLE [[nodiscard]] bool hasPortfolioPrice(const QString& assetId) const
    {
        return portfolioPriceUsd(assetId).has_value();
    }
    /// The USD price of `assetId`; 0 when none (check hasPortfolioPrice).
    Q_INVOKABLE [[nodiscard]] double portfolioPrice(const QString& assetId) const
    {
        return portfolioPriceUsd(assetId).value_or(0.0);
    }
    [[nodiscard]] int pricesRevision() const { return m_pricesRevision; }

    void reset() override;

signals:
    void balancesChanged();
    void pricesChanged();

private:
    std::map<Assets::Account, std::map<QString, qint64>> m_balances;
    std::map<QString, double> m_conversionRates;
    std::map<QString, double> m_portfolioPrices;
    int m_balancesRevision = 0;
    int m_pricesRevision = 0;
};

/// Payments and address loads: the current receive address ("currentReceiveAddress",
/// kept), the transaction being created ("createTxState") and sent ("sendTxState"),
/// and the loads of unspent outputs ("loadUtxosState") and addresses
/// ("loadAddressesState").
///
/// Scoped: `utxosState` to StateScope.Utxos, `addressesState` to StateScope.Addresses.
/// Grows with the payment Parts: recipients, fee choices, the outputs file.
class Payments : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(corvanta::app::Assets::Account receiveAccount READ receiveAccount NOTIFY receiveAddressChanged)
    /// Empty until the library answers with an address.
    Q_PROPERTY(QString receiveAddress READ receiveAddress NOTIFY receiveAddressChanged)
    Q_PROPERTY(CreateTxState createTxState READ createTxState NOTIFY createTxStateChanged)
    Q_PROPERTY(QString createTxError READ createTxError NOTIFY createTxStateChanged)
    Q_PROPERTY(SendTxState sendTxState READ sendTxState NOTIFY sendTxStateChanged)
    Q_PROPERTY(LoadState utxosState READ utxosState NOTIFY utxosStateChanged)
    Q_PROPERTY(QString utxosError READ utxosError NOTIFY utxosStateChanged)
    Q_PROPERTY(LoadState addressesState READ addressesState NOTIFY addressesStateChanged)
    Q_PROPERTY(QString addressesError READ addressesError NOTIFY addressesStateChanged)

public:
    enum class CreateTxState { Empty, Creating, Created, Error };
    Q_ENUM(CreateTxState)
    enum class SendTxState { Empty, Sending };
    Q_ENUM(SendTxState)
    enum class LoadState { Empty, Loading, Data, Error };
    Q_ENUM(LoadState)

    Payments(StateJournal& journal, ViewScopes& scopes, QObject* parent = nullptr);
    static Payments* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] Assets::Account receiveAccount() const { return m_receiveAccount; }
    [[nodiscard]] const QString& receiveAddress() const { return m_receiveAddress; }
    void setReceiveAddress(Assets::Account account, const QString& address);

    [[nodiscard]] CreateTxState createTxState() const { return m_createTxState; }
    [[nodiscard]] const QString& createTxError() const { return m_createTxError; }
    /// The created transaction while the state is Created.
    [[nodiscard]] const std::optional<proto::CreatedTx>& createdTx() const { return m_createdTx; }
    void setCreating();
    void setCreated(const proto::CreatedTx& created);
    void setCreateError(const QString& error);

    [[nodiscard]] SendTxState sendTxState() const { return m_sendTxState; }
    void setSendTxState(SendTxState state);

    [[nodiscard]] LoadState utxosState() const { return m_utxosState; }
    [[nodiscard]] const QString& utxosError() const { return m_utxosError; }
    [[nodiscard]] const std::optional<proto::From_LoadUtxos>& utxos() const { return m_utxos; }
    void setUtxosLoading();
    void setUtxos(const proto::From_LoadUtxos& loaded);
    void setUtxosError(const QString& error);

    [[nodiscard]] LoadState addressesState() const { return m_addressesState; }
    [[nodiscard]] const QString& addressesError() const { return m_addressesError; }
    [[nodiscard]] const std::optional<proto::From_LoadAddresses>& addresses() const { return m_addresses; }
    void setAddressesLoading();
    void setAddresses(const proto::From_LoadAddresses& loaded);
    void setAddressesError(const QString& error);

    void reset() override;

signals:
    void receiveAddressChanged();
    void createTxStateChanged();
    void sendTxStateChanged();
    void utxosStateChanged();
    void addressesStateChanged();

private:
    void setCreateTx(CreateTxState state, const QString& error, std::optional<proto::CreatedTx> created);
    void setUtxosState(LoadState state, const QString& error, std::optional<proto::From_LoadUtxos> data);
    void setAddressesState(LoadState state, const QString& error, std::optional<proto::From_LoadAddresses> data);

    ViewScopes& m_scopes;
    Assets::Account m_receiveAccount = Assets::Account::Reg;
    QString m_receiveAddress;
    CreateTxState m_createTxState = CreateTxState::Empty;
    QString m_createTxError;
    std::optional<proto::CreatedTx> m_createdTx;
    SendTxState m_sendTxState = SendTxState::Empty;
    LoadState m_utxosState = LoadState::Empty;
    QString m_utxosError;
    std::optional<proto::From_LoadUtxos> m_utxos;
    LoadState m_addressesState = LoadState::Empty;
    QString m_addressesError;
    std::optional<proto::From_LoadAddresses> m_addresses;
};

}  // namespace corvanta::app
