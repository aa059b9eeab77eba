#pragma once
// Transactions, balances and prices, and the state of payments and address loads. The
// rules themselves live in app/wallet (pure, tested on their own); these families hold
// one instance of each, publish their changes to the views and note them in the journal.

#include "app/messages/message_glue.h"
#include "app/state/asset_state.h"
#include "app/state/family.h"
#include "app/state/keyed_list.h"
#include "app/state/wallet_views.h"
#include "app/wallet/addresses.h"
#include "app/wallet/balances.h"
#include "app/wallet/coin_control.h"
#include "app/wallet/outputs_file.h"
#include "app/wallet/payment.h"
#include "app/wallet/rates.h"
#include "app/wallet/tx_item.h"
#include "app/wallet/tx_store.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class Configuration;
class ViewScopes;
class Transactions;

/// One list of the history (every shown entry, or one asset's entries), row for row what
/// the store holds. The store's row changes are replayed as Qt row signals: a new
/// transaction is one inserted row and a confirmation one changed row, never a reset of
/// the list. Rows are kept by `TransItem.id`, so a view that reads a row while a batch is
/// replayed sees the entry that row holds at that step (an inserted row reads empty until
/// the batch ends, then is announced as changed).
class TransactionList : public KeyedList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists belong to their state family")

public:
    /// What a history entry is.
    enum class Kind { Received, Sent, Swap, Internal, Unknown, PegIn, PegOut };
    Q_ENUM(Kind)

    enum Role {
        IdRole = Qt::UserRole,
        TxidRole,  ///< the id whose details the pop-up shows
        IsPegRole,
        KindRole,        ///< Kind
        TypeNameRole,    ///< "Received", "Sent", ... (translated)
        StatusTextRole,  ///< "Unconfirmed 0/2", "Confirmed 2/2", "Initiated", "Complete"
        DoneRole,
        CreatedAtRole,  ///< milliseconds since the epoch, as decimal text
        DayRole,        ///< the local calendar day as text (ListView sections)
        ShowDateRole,   ///< a day heading above this row
        DateTimeRole,   ///< "MMM d, yyyy 'at' HH:mm"
        DateRole,       ///< "MMM d, yyyy", the day heading
        SentRole,       ///< the sent amount with its ticker
        ReceivedRole,   ///< the received amount, or up to three tickers for several
        MultipleOutputsRole,
        NetworkFeeRole,
        PriceRole,    ///< "1 L-BTC = 38 500.00 USDt" for a swap
        PegRateRole,  ///< "99.90%" for a peg
        MemoRole,
        IconRole,              ///< the kind's icon path ("assets/tx_icons/recv.svg")
        FromActionRole,        ///< the left side's word ("Sent", "From", ...; translated)
        ToActionRole,          ///< the right side's word
        SwapReceivedRole,      ///< what a swap (or an entry of unknown kind) received; "" for nothing
        SwapSentRole,          ///< what it gave, with its minus sign
        SentMultipleRole,      ///< a payment to several recipients
        ReceivedMultipleRole,  ///< several received assets: `received` names their tickers
        PegAmountRole,         ///< a peg-in's received / a peg-out's sent amount with the ticker
        PegAddressRole,        ///< a peg-in's sending / a peg-out's receiving address
    };

    /// `assetId` empty: the whole history; otherwise that asset's list.
    TransactionList(const Transactions& owner, std::string assetId, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// The entry of a row; null for a row not yet filled (inside a batch) or out of range.
    [[nodiscard]] const proto::TransItem* itemAt(int row) const;
    [[nodiscard]] const std::string& assetId() const { return m_assetId; }

    /// Replays one batch of the store's changes to this list.
    void apply(std::span<const wallet::RowChange> changes);
    /// Takes the list as the store holds it now (one reset).
    void reload();
    /// Every row's texts changed (assets or the network changed).
    void refreshAll();
    /// The texts of these rows changed (ascending, no repeats): one notification per run.
    void refreshRows(std::span<const std::size_t> rows);

private:
    struct Row {
        std::string id;  ///< empty: inserted in this batch, filled at its end
        bool dirty = false;
    };
    [[nodiscard]] std::size_t storeRowCount() const;
    [[nodiscard]] const proto::TransItem& storeAt(std::size_t row) const;
    void markDirty(std::size_t row);
    void shiftDirty(std::size_t row, bool inserted);

    const Transactions& m_owner;
    std::string m_assetId;
    std::vector<Row> m_rows;
    std::size_t m_lowestDirty = 0;
    std::size_t m_highestDirty = 0;
    bool m_anyDirty = false;
};

/// The wallet's transactions: every known item by id ("allTxsNotifier") in a store that
/// keeps the history sorted and hands out row changes, the last batch of updates
/// ("updatedTxsNotifier"), the transaction a link asked to show
/// ("showTransactionNotifier"), new-block and new-transaction ticks
/// ("newBlockNotifier", "newTxNotifier"), the item of the open transaction pop-up
/// ("currentTxPopupItem"), the state of the list load ("loadTransactionsState") and the
/// history export ("csvState", "exportCsvState").
///
/// Loads: the history asks for the whole list when it is first shown, and while it has
/// been shown on news of a transaction, or of a block while an entry waits for
/// confirmations; never twice at once. `loadRequested` asks the bridge to send; a load
/// that failed (an error answer or a refused send) shows its text and does not block the
/// next cause.
///
/// Scoped (StateScope.TransactionsLoad): a load error is cleared when the last view of
/// the history goes. The rest is kept; a client start or closed wallet resets it.
class Transactions : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The shown history, newest first (roles: TransactionList::Role).
    Q_PROPERTY(corvanta::app::TransactionList* history READ history CONSTANT)
    Q_PROPERTY(int newBlockTicks READ newBlockTicks NOTIFY newBlockTicksChanged)
    Q_PROPERTY(int newTxTicks READ newTxTicks NOTIFY newTxTicksChanged)
    Q_PROPERTY(QString currentTxPopupItem READ currentTxPopupItem NOTIFY currentTxPopupItemChanged)
    /// The history entry the pop-up was opened for (its `TransItem.id`); empty when it was
    /// opened by a transaction id alone. A peg-in still waiting for its Liquid side has
    /// no Liquid id to be found by.
    Q_PROPERTY(QString currentTxPopupEntry READ currentTxPopupEntry NOTIFY currentTxPopupItemChanged)
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadStateChanged)
    Q_PROPERTY(ExportState exportState READ exportState NOTIFY exportStateChanged)
    Q_PROPERTY(CsvState csvState READ csvState NOTIFY csvStateChanged)
    Q_PROPERTY(QString csvError READ csvError NOTIFY csvStateChanged)
    /// Entries of the shown history (pegs included); the export writes the wallet's own.
    Q_PROPERTY(int historyCount READ historyCount NOTIFY historyCountChanged)

public:
    enum class LoadState { Empty, Loading, Error };
    Q_ENUM(LoadState)
    /// Whether the history is loaded for an export.
    enum class ExportState { Empty, Loading, Loaded, Error };
    Q_ENUM(ExportState)
    /// The result of the last export.
    enum class CsvState { Empty, Loading, Success, Error };
    Q_ENUM(CsvState)

    Transactions(StateJournal& journal, ViewScopes& scopes, const Assets& assets, QObject* parent = nullptr);
    ~Transactions() override;
    static Transactions* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] TransactionList* history() { return m_history.get(); }
    [[nodiscard]] const wallet::TransactionStore& store() const { return m_store; }
    [[nodiscard]] const wallet::TxContext& context() const { return m_context; }
    /// The list of one asset's entries (made on first use, kept for the run).
    Q_INVOKABLE corvanta::app::TransactionList* assetTransactions(const QString& assetId);
    /// The texts of one entry for a details view (`valid` false for an unknown id).
    Q_INVOKABLE [[nodiscard]] corvanta::app::TxDetailsView details(const QString& id) const;
    [[nodiscard]] int historyCount() const { return static_cast<int>(m_store.rowCount()); }

    /// A batch of new or changed items: kept as the last batch and merged by id.
    void update(const proto::From_UpdatedTxs& updated);
    /// Removes the items of these ids, from the last batch and the store.
    void remove(const proto::From_RemovedTxs& removed);
    /// The answer of a load: an error keeps the store as it is; otherwise its items are
    /// merged by id (a load never removes an entry).
    void loadAnswered(const proto::From_LoadTransactions& answer);
    /// The user's memo of the entry `id` stored locally, so every view of it shows the
    /// new text at once; false for an unknown id or an entry that is no wallet
    /// transaction (a peg), which has no memo.
    bool setMemo(const QString& id, const QString& memo);
    /// The peg items of one peg order (the trading state's) join the history.
    void upsertPegs(std::span<const proto::TransItem> items);
    [[nodiscard]] const std::vector<proto::TransItem>& lastUpdate() const { return m_lastUpdate; }
    /// The latest update's items, then the pegs still waiting for their receiving side.
    [[nodiscard]] std::vector<proto::TransItem> unconfirmed() const;

    void showTransaction(const proto::TransItem& item);
    [[nodiscard]] const std::optional<proto::TransItem>& shownTransaction() const { return m_shown; }

    void newBlock();
    void newTx();
    [[nodiscard]] int newBlockTicks() const { return m_newBlockTicks; }
    [[nodiscard]] int newTxTicks() const { return m_newTxTicks; }

    /// The history view opened (the first time, it loads).
    Q_INVOKABLE void historyShown();
    /// The export dialog opened: its readiness starts again and a load is asked unless one
    /// is under way.
    Q_INVOKABLE void exportOpened();
    /// The bridge could not send a load request: shown as a load error.
    void loadFailed(const QString& error);

    [[nodiscard]] const QString& currentTxPopupItem() const { return m_currentTxPopupItem; }
    void setCurrentTxPopupItem(const QString& id, const QString& entryId = {});
    [[nodiscard]] const QString& currentTxPopupEntry() const { return m_currentTxPopupEntry; }

    [[nodiscard]] LoadState loadState() const;
    [[nodiscard]] QString loadError() const;
    [[nodiscard]] ExportState exportState() const { return m_exportState; }

    [[nodiscard]] CsvState csvState() const { return m_csvState; }
    [[nodiscard]] const QString& csvError() const { return m_csvError; }
    void setCsvState(CsvState state, const QString& error = {});
    /// The CSV text of the wallet's transactions as they are now.
    [[nodiscard]] std::string csvText() const;

    void reset() override;
    /// Every list's rows and the details views (`textsChanged`) read their texts anew.
    void retranslate() override;

signals:
    /// The entries' texts changed language; the entries themselves did not change.
    void textsChanged();
    void lastUpdateChanged();
    void transactionShown();
    void newBlockTicksChanged();
    void newTxTicksChanged();
    void currentTxPopupItemChanged();
    void loadStateChanged();
    void exportStateChanged();
    void csvStateChanged();
    void historyCountChanged();
    /// Asset lists appeared or went (the listed account-asset pairs follow).
    void assetKeysChanged();
    /// Send `To.loadTransactions` (the state is already loading).
    void loadRequested();

private:
    void apply(const wallet::StoreChanges& changes);
    void requestLoad(bool wanted);
    void loadStateTouched();
    void refreshContext();
    void refreshAsset(const QString& assetId);

    ViewScopes& m_scopes;
    const Assets& m_assets;
    wallet::TransactionStore m_store;
    wallet::TransactionLoads m_loads;
    wallet::TxContext m_context;
    std::unique_ptr<TransactionList> m_history;
    std::map<std::string, std::unique_ptr<TransactionList>> m_assetLists;
    std::vector<proto::TransItem> m_lastUpdate;
    std::optional<proto::TransItem> m_shown;
    int m_newBlockTicks = 0;
    int m_newTxTicks = 0;
    QString m_currentTxPopupItem;
    QString m_currentTxPopupEntry;
    ExportState m_exportState = ExportState::Empty;
    CsvState m_csvState = CsvState::Empty;
    QString m_csvError;
};

/// Balances per account ("balancesNotifier"), the conversion rates of the fiat currencies
/// ("conversionRates", accumulated over the run), the USD prices of assets
/// ("portfolioPrices", the latest answer) and the default currency. Prices are doubles
/// on the wire and exact decimals here; amounts reach QML as decimal text.
///
/// Each balance update replaces the whole set of its account. Kept for the run.
class Balances : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Bumped on every balance change, for views that read the invokables.
    Q_PROPERTY(int balancesRevision READ balancesRevision NOTIFY balancesChanged)
    Q_PROPERTY(int pricesRevision READ pricesRevision NOTIFY pricesChanged)
    /// Currency codes the server sent in this run, sorted.
    Q_PROPERTY(QStringList currencies READ currencies NOTIFY pricesChanged)
    /// The default currency's code; empty while none is known.
    Q_PROPERTY(QString defaultCurrencyTicker READ defaultCurrencyTicker NOTIFY pricesChanged)
    /// Ids of the assets the wallet lists, in store order.
    Q_PROPERTY(QStringList visibleAssetIds READ visibleAssetIds NOTIFY balancesChanged)
    /// The listed assets' value in the default currency, two decimals (rounded once).
    Q_PROPERTY(QString totalDefaultCurrency READ totalDefaultCurrency NOTIFY totalsChanged)
    /// The listed assets' value in L-BTC, with L-BTC's decimals; "0.0" without its price.
    Q_PROPERTY(QString totalLbtc READ totalLbtc NOTIFY totalsChanged)

public:
    Balances(StateJournal& journal, const Assets& assets, const Transactions& transactions,
             Configuration& configuration, QObject* parent = nullptr);
    static Balances* create(QQmlEngine*, QJSEngine*);

    void updateBalances(const proto::From_BalanceUpdate& update);
    [[nodiscard]] const wallet::BalanceStore& store() const { return m_store; }
    [[nodiscard]] const wallet::AssetBalances& assetBalances() const { return m_store.assetBalance(); }
    /// The balance in the asset's smallest units, if the account holds the asset.
    [[nodiscard]] std::optional<qint64> balance(Assets::Account account, const QString& assetId) const;
    /// Decimal text of the balance in smallest units; "0" when none.
    Q_INVOKABLE [[nodiscard]] QString balanceText(corvanta::app::Assets::Account account, const QString& assetId) const;
    /// The asset's total over both accounts with all its decimals.
    Q_INVOKABLE [[nodiscard]] QString assetBalanceText(const QString& assetId) const;
    /// The spendable total in smallest units as decimal text ("0" when none).
    Q_INVOKABLE [[nodiscard]] QString availableBalance(const QString& assetId) const;
    /// The spendable total with the asset's decimals; "0" for an unknown asset.
    Q_INVOKABLE [[nodiscard]] QString availableBalanceText(const QString& assetId) const;
    /// The asset's total in the default currency, two decimals.
    Q_INVOKABLE [[nodiscard]] QString defaultCurrencyValueText(const QString& assetId) const;
    /// The asset's details offer "Swap" (false for an unknown asset).
    Q_INVOKABLE [[nodiscard]] bool swapOffered(const QString& assetId) const;
    [[nodiscard]] int balancesRevision() const { return m_balancesRevision; }

    void setConversionRates(const proto::From_ConversionRates& rates);
    [[nodiscard]] const wallet::ConversionRates& conversionRates() const { return m_rates; }
    void setPortfolioPrices(const proto::From_PortfolioPrices& prices);
    [[nodiscard]] const wallet::PortfolioPrices& portfolioPrices() const { return m_prices; }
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

    /// The default rate: the stored choice when listed, else USD, else none.
    [[nodiscard]] std::optional<wallet::ConversionRate> defaultRate() const;
    [[nodiscard]] QStringList currencies() const;
    [[nodiscard]] QString defaultCurrencyTicker() const;
    /// The user picks a listed currency; stored in the settings. An unknown or empty name
    /// changes nothing.
    Q_INVOKABLE void setDefaultCurrency(const QString& name);

    [[nodiscard]] std::vector<proto::Asset> visibleAssets() const;
    [[nodiscard]] QStringList visibleAssetIds() const;
    [[nodiscard]] std::vector<wallet::AccountAsset> visibleAccountAssets() const;
    [[nodiscard]] QString totalDefaultCurrency() const;
    [[nodiscard]] QString totalLbtc() const;

    void reset() override;

signals:
    void balancesChanged();
    void pricesChanged();
    void totalsChanged();

private:
    [[nodiscard]] wallet::PortfolioTotals totals() const;

    const Assets& m_assets;
    const Transactions& m_transactions;
    Configuration& m_configuration;
    wallet::BalanceStore m_store;
    wallet::ConversionRates m_rates;
    wallet::PortfolioPrices m_prices;
    int m_balancesRevision = 0;
    int m_pricesRevision = 0;
};

/// Payments, receive addresses and coin control: the receive address of each account
/// ("currentReceiveAddress", kept), the transaction being created ("createTxState") and
/// sent ("sendTxState"), the address lists of both accounts ("loadAddressesState",
/// "loadUtxosState") with the addresses page's filters, the coin-control selection
/// ("selectedInputs"), the outputs of a send ("outputsReader", from a file or entered one
/// by one, or else the send form's one recipient) and the payjoin fee choices.
///
/// Receive addresses: one slot per account; an answer is taken only for an account
/// asked, so a late answer of the other account never shows as this one's.
/// Address lists: the first open view asks for both accounts; the last one to close
/// forgets them (`addressesViewOpened` / `addressesViewClosed`, called by the bridge).
/// Fee choices: scoped (StateScope.SendFee, the send's fee block): the user's fee asset
/// and deduct-fee choice go back to their defaults once the block has left the screen,
/// and every new send (`resetOutputs`) starts from them.
class Payments : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The account the receive views work with.
    Q_PROPERTY(corvanta::app::Assets::Account receiveAccount READ receiveAccount WRITE setReceiveAccount NOTIFY
                   receiveAddressChanged)
    /// The selected account's address; empty until the library answers.
    Q_PROPERTY(QString receiveAddress READ receiveAddress NOTIFY receiveAddressChanged)
    /// The address in groups of four characters.
    Q_PROPERTY(QStringList receiveAddressGroups READ receiveAddressGroups NOTIFY receiveAddressChanged)
    Q_PROPERTY(CreateTxState createTxState READ createTxState NOTIFY createTxStateChanged)
    Q_PROPERTY(QString createTxError READ createTxError NOTIFY createTxStateChanged)
    /// Texts of the created transaction.
    Q_PROPERTY(corvanta::app::CreatedTxTextsView createdTx READ createdTxTexts NOTIFY createTxStateChanged)
    Q_PROPERTY(SendTxState sendTxState READ sendTxState NOTIFY sendTxStateChanged)
    Q_PROPERTY(LoadState addressesState READ addressesState NOTIFY addressesChanged)
    Q_PROPERTY(QString addressesError READ addressesError NOTIFY addressesChanged)
    /// The filtered address rows (roles: account, address, unconfidentialAddress, index,
    /// isInternal, utxoCount, multiple, assetId, amount, hash).
    Q_PROPERTY(corvanta::app::KeyedList* addresses READ addressList CONSTANT)
    Q_PROPERTY(WalletFilter walletFilter READ walletFilter WRITE setWalletFilter NOTIFY addressesChanged)
    Q_PROPERTY(TypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY addressesChanged)
    Q_PROPERTY(BalanceFilter balanceFilter READ balanceFilter WRITE setBalanceFilter NOTIFY addressesChanged)
    /// The account coin control offers; a change empties the selection.
    Q_PROPERTY(corvanta::app::Assets::Account inputsAccount READ inputsAccount WRITE setInputsAccount NOTIFY
                   selectionChanged)
    Q_PROPERTY(int selectedInputCount READ selectedInputCount NOTIFY selectionChanged)
    Q_PROPERTY(int maxSelectedInputs READ maxSelectedInputs CONSTANT)
    /// One total per asset of the selection.
    Q_PROPERTY(QList<corvanta::app::AssetAmountTextView> selectionTotals READ selectionTotals NOTIFY selectionChanged)
    Q_PROPERTY(QString sendAssetId READ sendAssetId WRITE setSendAssetId NOTIFY sendFormChanged)
    Q_PROPERTY(QString sendAmount READ sendAmount WRITE setSendAmount NOTIFY sendFormChanged)
    Q_PROPERTY(QString sendAddress READ sendAddress WRITE setSendAddress NOTIFY sendFormChanged)
    /// Receivers of the outputs a send uses (0 while they are an error).
    Q_PROPERTY(int outputsCount READ outputsCount NOTIFY outputsChanged)
    /// The message of the outputs list's error, when it has one.
    Q_PROPERTY(QString outputsError READ outputsError NOTIFY outputsChanged)
    /// Ids of the assets that may pay the fee (the policy asset last).
    Q_PROPERTY(QStringList feeAssetIds READ feeAssetIds NOTIFY feeChoicesChanged)
    Q_PROPERTY(QString feeAssetId READ feeAssetId NOTIFY feeChoicesChanged)
    Q_PROPERTY(bool deductFeeEnabled READ deductFeeEnabled NOTIFY feeChoicesChanged)
    Q_PROPERTY(bool deductFee READ deductFee WRITE setDeductFee NOTIFY feeChoicesChanged)
    Q_PROPERTY(int deductIndex READ deductIndex WRITE setDeductIndex NOTIFY feeChoicesChanged)

public:
    enum class CreateTxState { Empty, Creating, Created, Error };
    Q_ENUM(CreateTxState)
    enum class SendTxState { Empty, Sending };
    Q_ENUM(SendTxState)
    enum class LoadState { Empty, Loading, Data, Error };
    Q_ENUM(LoadState)
    enum class WalletFilter { All, Regular, Amp };
    Q_ENUM(WalletFilter)
    enum class TypeFilter { All, Internal, External };
    Q_ENUM(TypeFilter)
    enum class BalanceFilter { ShowAll, HideEmpty };
    Q_ENUM(BalanceFilter)

    Payments(StateJournal& journal, ViewScopes& scopes, const Assets& assets, const Balances& balances,
             QObject* parent = nullptr);
    ~Payments() override;
    static Payments* create(QQmlEngine*, QJSEngine*);

    // ---- receive ----
    [[nodiscard]] Assets::Account receiveAccount() const { return m_receiveAccount; }
    void setReceiveAccount(Assets::Account account);
    [[nodiscard]] QString receiveAddress() const { return receiveAddress(m_receiveAccount); }
    [[nodiscard]] QString receiveAddress(Assets::Account account) const;
    [[nodiscard]] QStringList receiveAddressGroups() const;
    /// A receive address of `account` was asked.
    void receiveAddressAsked(Assets::Account account);
    /// The library's answer; taken only when `account` was asked. True when taken.
    bool setReceiveAddress(Assets::Account account, const QString& address);
    /// The generate-address view opened: both slots empty, the regular account selected.
    Q_INVOKABLE void resetReceive();

    // ---- create and send ----
    [[nodiscard]] CreateTxState createTxState() const { return m_createTxState; }
    [[nodiscard]] const QString& createTxError() const { return m_createTxError; }
    /// The created transaction while the state is Created.
    [[nodiscard]] const std::optional<proto::CreatedTx>& createdTx() const { return m_createdTx; }
    [[nodiscard]] CreatedTxTextsView createdTxTexts() const;
    void setCreating();
    void setCreated(const proto::CreatedTx& created);
    void setCreateError(const QString& error);
    Q_INVOKABLE void resetCreateTx();
    [[nodiscard]] SendTxState sendTxState() const { return m_sendTxState; }
    void setSendTxState(SendTxState state);

    // ---- addresses ----
    /// A view that needs the address lists opened: the requests to send now.
    [[nodiscard]] std::vector<wallet::AddressLoads::Request> addressesViewOpened();
    void addressesViewClosed();
    void setAddresses(const proto::From_LoadAddresses& loaded);
    void setUtxos(const proto::From_LoadUtxos& loaded);
    [[nodiscard]] const wallet::AddressLoads& addressLoads() const { return m_addressLoads; }
    [[nodiscard]] LoadState addressesState() const;
    [[nodiscard]] QString addressesError() const;
    [[nodiscard]] KeyedList* addressList();
    [[nodiscard]] const wallet::AddressesModel& filteredAddresses() const { return m_filtered; }
    [[nodiscard]] WalletFilter walletFilter() const { return m_walletFilter; }
    void setWalletFilter(WalletFilter filter);
    [[nodiscard]] TypeFilter typeFilter() const { return m_typeFilter; }
    void setTypeFilter(TypeFilter filter);
    [[nodiscard]] BalanceFilter balanceFilter() const { return m_balanceFilter; }
    void setBalanceFilter(BalanceFilter filter);

    // ---- coin control ----
    [[nodiscard]] Assets::Account inputsAccount() const { return m_inputsAccount; }
    void setInputsAccount(Assets::Account account);
    /// The addresses coin control offers: the inputs account's addresses with outputs.
    [[nodiscard]] wallet::AddressesModel inputAddresses() const;
    [[nodiscard]] const wallet::InputSelection& selection() const { return m_selection; }
    [[nodiscard]] int selectedInputCount() const { return static_cast<int>(m_selection.count()); }
    [[nodiscard]] int maxSelectedInputs() const { return static_cast<int>(wallet::MAX_SELECTED_INPUTS); }
    [[nodiscard]] QList<AssetAmountTextView> selectionTotals() const;
    /// Selects or drops the output `txid:vout` of the offered addresses. False when it is
    /// not offered, or the selection is full.
    Q_INVOKABLE bool setInputSelected(const QString& txid, int vout, bool selected);
    Q_INVOKABLE [[nodiscard]] bool isInputSelected(const QString& txid, int vout) const;
    /// Every output of one offered address, or of all of them (address empty), in one
    /// change, up to the cap. The number added.
    Q_INVOKABLE int selectAllInputs(const QString& address = {});
    Q_INVOKABLE void removeAllInputs();
    /// Every other view's list of selected outputs (txid, vout).
    bool addInputs(std::span<const wallet::UtxosItem> items);

    // ---- outputs and the send form ----
    [[nodiscard]] const QString& sendAssetId() const { return m_sendAssetId; }
    void setSendAssetId(const QString& assetId);
    /// The user picks the asset to send: taken when the wallet holds some of it, else the
    /// send starts with the policy asset.
    Q_INVOKABLE void chooseSendAsset(const QString& assetId);
    [[nodiscard]] const QString& sendAmount() const { return m_sendAmount; }
    void setSendAmount(const QString& amount);
    [[nodiscard]] const QString& sendAddress() const { return m_sendAddress; }
    void setSendAddress(const QString& address);
    [[nodiscard]] const wallet::OutputsState& outputsReader() const { return m_reader; }
    /// Takes a file's text: true when accepted; the reader holds the data or the error.
    Q_INVOKABLE bool decodeOutputs(const QString& text);
    void setOutputsReader(wallet::OutputsState state);
    /// Appends one output (amount in the asset's units); the account follows the asset.
    Q_INVOKABLE bool insertOutput(const QString& address, const QString& assetId, const QString& amount);
    Q_INVOKABLE bool removeOutput(int index);
    /// The reader and the send form back to their start.
    Q_INVOKABLE void resetOutputs();
    /// The outputs a send uses.
    [[nodiscard]] wallet::OutputsState derivedOutputs() const;
    [[nodiscard]] int outputsCount() const;
    [[nodiscard]] QString outputsError() const;
    /// An outputs file's message as shown, in the user's language; empty for none.
    [[nodiscard]] static QString shownOutputsError(const wallet::OutputsError& error);
    /// The spendable rest of the asset with selected inputs and outputs, with its decimals.
    Q_INVOKABLE [[nodiscard]] QString balanceTextWithInputs(const QString& assetId) const;

    // ---- fee choices ----
    [[nodiscard]] std::vector<proto::Asset> feeAssets() const;
    [[nodiscard]] QStringList feeAssetIds() const;
    [[nodiscard]] QString feeAssetId() const;
    /// The user picks a fee asset; ignored unless the fee list holds it.
    Q_INVOKABLE bool setFeeAsset(const QString& assetId);
    /// The fee asset and the deduct-fee choice back to their defaults.
    void resetFeeChoices();
    [[nodiscard]] bool deductFeeEnabled() const;
    [[nodiscard]] bool deductFee() const;
    void setDeductFee(bool on);
    [[nodiscard]] int deductIndex() const { return m_deductIndex ? static_cast<int>(*m_deductIndex) : -1; }
    void setDeductIndex(int index);
    [[nodiscard]] wallet::FeeChoices feeChoices() const;

    void reset() override;

signals:
    void receiveAddressChanged();
    /// The library answered the request for `account`'s address (the slot holds it).
    void receiveAddressAnswered(corvanta::app::Assets::Account account);
    void createTxStateChanged();
    void sendTxStateChanged();
    void addressesChanged();
    void selectionChanged();
    void sendFormChanged();
    void outputsChanged();
    void feeChoicesChanged();

private:
    void setCreateTx(CreateTxState state, const QString& error, std::optional<proto::CreatedTx> created);
    void addressesAnswered(bool mergedChanged);
    void refilter();
    void selectionTouched();
    void inputsOfFeesChanged();

    ViewScopes& m_scopes;
    const Assets& m_assets;
    const Balances& m_balances;
    Assets::Account m_receiveAccount = Assets::Account::Reg;
    std::array<QString, 2> m_receive;
    // Addresses asked for and not yet answered, per account: each question has its own
    // answer (two local programs asking at once both get theirs).
    std::array<int, 2> m_receiveAsked{};
    CreateTxState m_createTxState = CreateTxState::Empty;
    QString m_createTxError;
    std::optional<proto::CreatedTx> m_createdTx;
    SendTxState m_sendTxState = SendTxState::Empty;
    wallet::AddressLoads m_addressLoads;
    wallet::AddressesModel m_filtered;
    std::unique_ptr<KeyedRecordList<wallet::AddressesItem>> m_addressRows;
    WalletFilter m_walletFilter = WalletFilter::All;
    TypeFilter m_typeFilter = TypeFilter::All;
    BalanceFilter m_balanceFilter = BalanceFilter::HideEmpty;
    Assets::Account m_inputsAccount = Assets::Account::Reg;
    wallet::InputSelection m_selection;
    QString m_sendAssetId;
    QString m_sendAmount;
    QString m_sendAddress;
    wallet::OutputsState m_reader = wallet::initialOutputsState();
    std::optional<std::string> m_feeAssetChoice;
    std::optional<bool> m_deductChoice;
    std::optional<std::size_t> m_deductIndex = 0;
};

}  // namespace corvanta::app
