#pragma once
// Trading state as the dispatcher fills it: pegs and their limits, markets, orders,
// quotes. The trading Parts add the order entry, validation, quote timers and charts
// on top of these fields; until then each family keeps what the library reported,
// typed, and tells its watchers.

#include "app/messages/message_glue.h"
#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class ViewScopes;

/// Pegs and peg limits: peg orders by order id ("allPegsNotifier", with their fees
/// "pegOrderFeesNotifier"), peg transactions by transaction id ("allPegsById"), the
/// server's minimum amounts ("pegInMinimumAmount", "pegOutMinimumAmount") and fee
/// percentages ("pegInServerFeePercent", "pegOutServerFeePercent"), the Bitcoin fee
/// rates ("bitcoinFeeRates"), the peg-in addresses ("swapPegAddressServer",
/// "swapRecvAddressExternal"), the last swap failure ("swapNetworkError"), the
/// subscribed peg limits ("pegSubscribedValue"), the peg-out amounts
/// ("swapHelper.onPegOutAmountReceived") and the fee-rate edit result
/// ("pegOutEditFeeRateResult"). Kept for the run.
///
/// Grows with the peg Parts: the peg repository, its modes and the swap helper.
class Pegs : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Smallest units as decimal text.
    Q_PROPERTY(QString pegInMinimumAmount READ pegInMinimumAmountText NOTIFY limitsChanged)
    Q_PROPERTY(QString pegOutMinimumAmount READ pegOutMinimumAmountText NOTIFY limitsChanged)
    Q_PROPERTY(double pegInServerFeePercent READ pegInServerFeePercent NOTIFY limitsChanged)
    Q_PROPERTY(double pegOutServerFeePercent READ pegOutServerFeePercent NOTIFY limitsChanged)
    Q_PROPERTY(int bitcoinFeeRateCount READ bitcoinFeeRateCount NOTIFY bitcoinFeeRatesChanged)
    Q_PROPERTY(QString pegAddressServer READ pegAddressServer NOTIFY pegAddressesChanged)
    Q_PROPERTY(QString recvAddressExternal READ recvAddressExternal NOTIFY pegAddressesChanged)
    Q_PROPERTY(QString swapNetworkError READ swapNetworkError NOTIFY swapNetworkErrorChanged)
    Q_PROPERTY(EditResult pegOutEditResult READ pegOutEditResult NOTIFY pegOutEditResultChanged)
    Q_PROPERTY(QString pegOutEditError READ pegOutEditError NOTIFY pegOutEditResultChanged)

public:
    enum class EditResult { None, Success, Error };
    Q_ENUM(EditResult)

    struct FeeRate {
        int blocks = 0;
        double satPerVbyte = 0.0;
    };

    using Family::Family;
    static Pegs* create(QQmlEngine*, QJSEngine*);

    void updatePegs(const proto::From_UpdatedPegs& pegs);
    [[nodiscard]] const std::map<QString, proto::From_UpdatedPegs>& pegOrders() const { return m_pegOrders; }
    /// Whether a peg's receive (peg-in) or send (peg-out) transaction id is known.
    [[nodiscard]] bool knowsPegTx(const QString& txid) const { return m_pegTxIds.contains(txid); }
    void addPegTx(const QString& txid, const proto::TransItem& item);

    /// The four values of a server status that it carries; absent ones stay.
    void setLimits(const proto::ServerStatus& status);
    [[nodiscard]] std::optional<qint64> pegInMinimumAmount() const { return m_pegInMinimum; }
    [[nodiscard]] std::optional<qint64> pegOutMinimumAmount() const { return m_pegOutMinimum; }
    [[nodiscard]] QString pegInMinimumAmountText() const;
    [[nodiscard]] QString pegOutMinimumAmountText() const;
    [[nodiscard]] double pegInServerFeePercent() const { return m_pegInFeePercent; }
    [[nodiscard]] double pegOutServerFeePercent() const { return m_pegOutFeePercent; }

    void setBitcoinFeeRates(const proto::ServerStatus& status);
    [[nodiscard]] const std::vector<FeeRate>& bitcoinFeeRates() const { return m_feeRates; }
    [[nodiscard]] int bitcoinFeeRateCount() const { return static_cast<int>(m_feeRates.size()); }
    /// Peg-out mode asks the library for fresh peg-out amounts here.
    void refreshPegOutAmount();

    void setPegAddresses(const QString& pegAddressServer, const QString& recvAddressExternal);
    [[nodiscard]] const QString& pegAddressServer() const { return m_pegAddressServer; }
    [[nodiscard]] const QString& recvAddressExternal() const { return m_recvAddressExternal; }
    void setSwapNetworkError(const QString& error);
    [[nodiscard]] const QString& swapNetworkError() const { return m_swapNetworkError; }

    void setSubscribedValue(const proto::From_SubscribedValue& value);
    [[nodiscard]] const std::optional<proto::From_SubscribedValue>& subscribedValue() const { return m_subscribed; }
    void setPegOutAmount(const proto::From_PegOutAmount& amount);
    [[nodiscard]] const std::optional<proto::From_PegOutAmount>& pegOutAmount() const { return m_pegOutAmount; }
    void setPegOutEditResult(EditResult result, const QString& error = {});
    [[nodiscard]] EditResult pegOutEditResult() const { return m_editResult; }
    [[nodiscard]] const QString& pegOutEditError() const { return m_editError; }

    /// The swap page's progress ("swapState") starts again.
    void resetSwapState();
    /// The swap helper ("swapHelper") starts a new swap and forgets its amounts.
    void swapReset();
    void clearSwapAmounts();
    /// The swap helper ("swapHelper") takes the page into peg mode (Bitcoin sent), or
    /// back to swap mode; both forget the amounts.
    void switchToPegs();
    void switchToSwaps();

    void reset() override;

signals:
    void pegOrdersChanged();
    void limitsChanged();
    void bitcoinFeeRatesChanged();
    void pegOutAmountWanted();
    void pegAddressesChanged();
    void swapNetworkErrorChanged();
    void subscribedValueChanged();
    void pegOutAmountChanged();
    void pegOutEditResultChanged();
    void swapStateReset();
    void swapStarted();
    void swapAmountsCleared();
    void pegModeRequested(bool pegs);

private:
    std::map<QString, proto::From_UpdatedPegs> m_pegOrders;
    std::map<QString, proto::TransItem> m_pegTxIds;
    std::optional<qint64> m_pegInMinimum;
    std::optional<qint64> m_pegOutMinimum;
    double m_pegInFeePercent = 0.0;
    double m_pegOutFeePercent = 0.0;
    std::vector<FeeRate> m_feeRates;
    QString m_pegAddressServer;
    QString m_recvAddressExternal;
    QString m_swapNetworkError;
    std::optional<proto::From_SubscribedValue> m_subscribed;
    std::optional<proto::From_PegOutAmount> m_pegOutAmount;
    EditResult m_editResult = EditResult::None;
    QString m_editError;
};

/// Markets ("markets"), their prices ("marketPrice"), the minimum amounts
/// ("marketMinimalAmounts"), chart data ("charts") and token details ("tokenMarket").
/// Kept for the run.
///
/// Grows with the market Parts: subscriptions, the chosen market, chart series.
class Markets : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: base, quote (asset ids), pairKey ("<base>/<quote>").
    Q_PROPERTY(corvanta::app::KeyedList* markets READ marketList CONSTANT)

public:
    explicit Markets(StateJournal& journal, QObject* parent = nullptr);
    static Markets* create(QQmlEngine*, QJSEngine*);

    /// "<base>/<quote>": the key of a market.
    [[nodiscard]] static QString pairKey(const proto::AssetPair& pair);

    [[nodiscard]] KeyedList* marketList() { return &m_markets; }
    [[nodiscard]] const KeyedRecordList<proto::MarketInfo>& markets() const { return m_markets; }
    void setMarkets(const proto::From_MarketList& list);
    void addMarketInfo(const proto::MarketInfo& market);
    void removeAssetPair(const proto::AssetPair& pair);

    void setMarketPrice(const proto::From_MarketPrice& price);
    [[nodiscard]] const proto::From_MarketPrice* marketPrice(const QString& pairKey) const;
    void setMinimalAmounts(const proto::From_MinMarketAmounts& amounts);
    [[nodiscard]] const std::optional<proto::From_MinMarketAmounts>& minimalAmounts() const { return m_minimal; }

    void setChartsData(const proto::From_ChartsSubscribe& data);
    void updateChartsData(const proto::From_ChartsUpdate& update);
    [[nodiscard]] const std::optional<proto::From_ChartsSubscribe>& chartsData() const { return m_charts; }
    [[nodiscard]] const std::vector<proto::From_ChartsUpdate>& chartUpdates() const { return m_chartUpdates; }

    void insertAssetDetails(const proto::From_AssetDetails& details);
    [[nodiscard]] const proto::From_AssetDetails* assetDetails(const QString& assetId) const;

    void reset() override;

signals:
    void marketPriceChanged(const QString& pairKey);
    void minimalAmountsChanged();
    void chartsChanged();
    void assetDetailsChanged(const QString& assetId);

private:
    KeyedRecordList<proto::MarketInfo> m_markets;
    std::map<QString, proto::From_MarketPrice> m_prices;
    std::optional<proto::From_MinMarketAmounts> m_minimal;
    std::optional<proto::From_ChartsSubscribe> m_charts;
    std::vector<proto::From_ChartsUpdate> m_chartUpdates;
    std::map<QString, proto::From_AssetDetails> m_assetDetails;
};

/// Orders: the public book of the subscribed market ("marketPublicOrders"), the
/// wallet's own orders ("marketOwnOrders"), the last submit result ("orderSubmit"), the
/// started order ("marketStartOrder", its error "marketStartOrderError" and its preview
/// quote "previewOrderQuoteSuccess"), the edit error ("marketEditOrderError") and the
/// order history ("marketHistoryTotal", "marketHistoryOrder"). Order ids are 64-bit and
/// reach QML as decimal text.
///
/// Scoped (StateScope.OrderEntry): the started order, its error, its preview quote and
/// the edit error. Grows with the order Parts: order entry, validation, the history list.
class Orders : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: orderId (text), base, quote, amount (text), price, twoStep.
    Q_PROPERTY(corvanta::app::KeyedList* publicOrders READ publicOrderList CONSTANT)
    /// Roles: orderId (text), base, quote, origAmount (text), activeAmount (text), price.
    Q_PROPERTY(corvanta::app::KeyedList* ownOrders READ ownOrderList CONSTANT)
    Q_PROPERTY(QString editOrderError READ editOrderError NOTIFY editOrderErrorChanged)
    Q_PROPERTY(QString startOrderError READ startOrderError NOTIFY startOrderErrorChanged)
    Q_PROPERTY(QString startOrderErrorOrderId READ startOrderErrorOrderId NOTIFY startOrderErrorChanged)
    Q_PROPERTY(QString historyTotal READ historyTotalText NOTIFY historyChanged)

public:
    Orders(StateJournal& journal, ViewScopes& scopes, QObject* parent = nullptr);
    static Orders* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* publicOrderList() { return &m_publicOrders; }
    [[nodiscard]] const KeyedRecordList<proto::PublicOrder>& publicOrders() const { return m_publicOrders; }
    [[nodiscard]] const QString& publicOrdersPair() const { return m_publicPair; }
    void setPublicOrders(const proto::From_PublicOrders& orders);
    void publicOrderCreated(const proto::PublicOrder& order);
    void removePublicOrder(const proto::OrderId& id);

    [[nodiscard]] KeyedList* ownOrderList() { return &m_ownOrders; }
    [[nodiscard]] const KeyedRecordList<proto::OwnOrder>& ownOrders() const { return m_ownOrders; }
    void setOwnOrders(const proto::From_OwnOrders& orders);
    void ownOrderCreated(const proto::OwnOrder& order);
    void removeOwnOrder(const proto::OrderId& id);

    void setOrderSubmit(const proto::From_OrderSubmit& result);
    [[nodiscard]] const std::optional<proto::From_OrderSubmit>& orderSubmit() const { return m_submit; }

    [[nodiscard]] const QString& editOrderError() const { return m_editError; }
    void setEditOrderError(const QString& error);

    /// The preview quote and the started order start again.
    void resetStartOrder();
    void setStartOrder(const proto::From_StartOrder& order);
    [[nodiscard]] const std::optional<proto::From_StartOrder>& startOrder() const { return m_startOrder; }
    void setStartOrderError(const QString& error, quint64 orderId);
    [[nodiscard]] const QString& startOrderError() const { return m_startError; }
    [[nodiscard]] const QString& startOrderErrorOrderId() const { return m_startErrorOrderId; }

    void setHistoryTotal(qint64 total);
    [[nodiscard]] qint64 historyTotal() const { return m_historyTotal; }
    [[nodiscard]] QString historyTotalText() const { return QString::number(m_historyTotal); }
    void loadHistory(const proto::From_LoadHistory& history);
    void historyUpdated(const proto::From_HistoryUpdated& update);
    [[nodiscard]] const std::optional<proto::From_LoadHistory>& history() const { return m_history; }
    [[nodiscard]] const std::vector<proto::From_HistoryUpdated>& historyUpdates() const { return m_historyUpdates; }

    void reset() override;

signals:
    void orderSubmitChanged();
    void editOrderErrorChanged();
    void startOrderChanged();
    void startOrderErrorChanged();
    void historyChanged();

private:
    ViewScopes& m_scopes;
    KeyedRecordList<proto::PublicOrder> m_publicOrders;
    QString m_publicPair;
    KeyedRecordList<proto::OwnOrder> m_ownOrders;
    std::optional<proto::From_OrderSubmit> m_submit;
    QString m_editError;
    std::optional<proto::From_StartOrder> m_startOrder;
    QString m_startError;
    QString m_startErrorOrderId;
    qint64 m_historyTotal = 0;
    std::optional<proto::From_LoadHistory> m_history;
    std::vector<proto::From_HistoryUpdated> m_historyUpdates;
};

/// Quotes: the last quote ("quoteEvent") and the answer to accepting one
/// ("acceptQuote"). Scoped (StateScope.Quotes): both start again when the quote views
/// are gone.
///
/// Grows with the quote Parts: sub-ids, time limits, the instant-swap page state.
class Quotes : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasQuote READ hasQuote NOTIFY quoteChanged)
    Q_PROPERTY(bool hasAcceptResult READ hasAcceptResult NOTIFY acceptResultChanged)

public:
    Quotes(StateJournal& journal, ViewScopes& scopes, QObject* parent = nullptr);
    static Quotes* create(QQmlEngine*, QJSEngine*);

    void setQuote(const proto::From_Quote& quote);
    [[nodiscard]] const std::optional<proto::From_Quote>& quote() const { return m_quote; }
    [[nodiscard]] bool hasQuote() const { return m_quote.has_value(); }
    void setAcceptResult(const proto::From_AcceptQuote& result);
    [[nodiscard]] const std::optional<proto::From_AcceptQuote>& acceptResult() const { return m_accept; }
    [[nodiscard]] bool hasAcceptResult() const { return m_accept.has_value(); }

    void reset() override;

signals:
    void quoteChanged();
    void acceptResultChanged();

private:
    ViewScopes& m_scopes;
    std::optional<proto::From_Quote> m_quote;
    std::optional<proto::From_AcceptQuote> m_accept;
};

}  // namespace corvanta::app
