#pragma once
// The order form of the trading screens: direction, side and form switches, the field
// texts and the amounts typed in them, the limit checks and options, the review, the
// submission and its answer, market orders on live quotes, and the edit of an own order.

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/state/family.h"
#include "app/state/trading_views.h"
#include "app/trading/order_entry.h"
#include "app/trading/quote_results.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// The order form ("tradeDirState" kept; the rest scoped to StateScope.OrderEntry): the
/// switches ("marketSideState", "marketTypeSwitchState"), the field texts
/// ("limitOrderAmountController", "limitOrderPriceController",
/// "marketOrderAmountController"), the limit checks, the options ("limitTtlFlag",
/// "marketLimitOfflineSwap", "marketLimitOrderType", "marketLimitTrackIndexPrice*"),
/// the review, the submit answer ("orderSubmit" and its three outcomes), the market
/// order's quote results, and the edited order ("marketEditDetailsOrder" and its texts).
///
/// Every derived value notifies through `formChanged`. The texts clear when the market,
/// the limit/market switch or a submitted order changes; the market amount also when
/// the side or the direction changes.
class OrderEntry : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TradeDir tradeDir READ tradeDir WRITE setTradeDir NOTIFY switchesChanged)
    Q_PROPERTY(MarketSide marketSide READ marketSide WRITE setMarketSide NOTIFY switchesChanged)
    Q_PROPERTY(FormType formType READ formType WRITE setFormType NOTIFY switchesChanged)
    Q_PROPERTY(QString limitAmountText READ limitAmountText WRITE setLimitAmountText NOTIFY textsChanged)
    Q_PROPERTY(QString limitPriceText READ limitPriceText WRITE setLimitPriceText NOTIFY textsChanged)
    Q_PROPERTY(QString marketAmountText READ marketAmountText WRITE setMarketAmountText NOTIFY textsChanged)

    // Limit checks.
    Q_PROPERTY(QString feeAssetId READ feeAssetId NOTIFY formChanged)
    Q_PROPERTY(QString minimumFeeAmount READ minimumFeeAmount NOTIFY formChanged)
    Q_PROPERTY(bool insufficientAmount READ insufficientAmount NOTIFY formChanged)
    Q_PROPERTY(bool insufficientPrice READ insufficientPrice NOTIFY formChanged)
    /// The shortfall lines under the amount ("MINIMUM_FEE") and the price
    /// ("MINIMUM_MUL_FEE") fields, the minimum in place of "{}".
    Q_PROPERTY(QString minimumFeeText READ minimumFeeText NOTIFY formChanged)
    Q_PROPERTY(QString minimumMulFeeText READ minimumMulFeeText NOTIFY formChanged)
    Q_PROPERTY(QString aggregateVolume READ aggregateVolume NOTIFY formChanged)
    Q_PROPERTY(bool aggregateVolumeTooHigh READ aggregateVolumeTooHigh NOTIFY formChanged)
    Q_PROPERTY(QString amountBalance READ amountBalance NOTIFY formChanged)
    Q_PROPERTY(QString priceBalance READ priceBalance NOTIFY formChanged)
    Q_PROPERTY(bool limitTradeButtonEnabled READ limitTradeButtonEnabled NOTIFY formChanged)
    /// The order buttons have an action: a locked Jade's unlock, else the order's.
    Q_PROPERTY(bool jadeLocked READ jadeLocked NOTIFY formChanged)
    Q_PROPERTY(bool limitOrderActionable READ limitOrderActionable NOTIFY formChanged)
    Q_PROPERTY(bool marketOrderActionable READ marketOrderActionable NOTIFY formChanged)

    // Options.
    Q_PROPERTY(TtlFlag ttlFlag READ ttlFlag WRITE setTtlFlag NOTIFY optionsChanged)
    Q_PROPERTY(bool twoStep READ twoStep WRITE setTwoStep NOTIFY optionsChanged)
    /// A Jade wallet's orders are offline only.
    Q_PROPERTY(bool twoStepLocked READ twoStepLocked NOTIFY optionsChanged)
    Q_PROPERTY(bool privateOrder READ privateOrder WRITE setPrivateOrder NOTIFY optionsChanged)
    Q_PROPERTY(bool trackIndexPrice READ trackIndexPrice WRITE setTrackIndexPrice NOTIFY optionsChanged)
    Q_PROPERTY(double trackingPercent READ trackingPercent WRITE setTrackingPercent NOTIFY optionsChanged)

    // Review.
    /// The limit amount as the exact decimal it reads as ("0.5" for a typed ".50").
    Q_PROPERTY(QString reviewAmount READ reviewAmountText NOTIFY formChanged)
    Q_PROPERTY(QString reviewPrice READ reviewPriceText NOTIFY formChanged)
    Q_PROPERTY(bool reviewInsufficientPrice READ reviewInsufficientPrice NOTIFY formChanged)
    Q_PROPERTY(QString reviewAggregateVolume READ reviewAggregateVolume NOTIFY formChanged)
    Q_PROPERTY(bool reviewAggregateVolumeTooHigh READ reviewAggregateVolumeTooHigh NOTIFY formChanged)
    Q_PROPERTY(bool reviewSubmitEnabled READ reviewSubmitEnabled NOTIFY formChanged)

    // Submission.
    Q_PROPERTY(bool submitting READ submitting NOTIFY submitChanged)
    Q_PROPERTY(bool hasSubmitAnswer READ hasSubmitAnswer NOTIFY submitChanged)
    Q_PROPERTY(corvanta::app::OwnOrderView submitSuccess READ submitSuccess NOTIFY submitChanged)
    Q_PROPERTY(QString submitError READ submitError NOTIFY submitChanged)
    Q_PROPERTY(QString submitUnregisteredGaid READ submitUnregisteredGaid NOTIFY submitChanged)

    // Market orders.
    Q_PROPERTY(corvanta::app::QuoteSuccessView marketQuoteSuccess READ marketQuoteSuccessView NOTIFY formChanged)
    Q_PROPERTY(corvanta::app::QuoteLowBalanceView marketLowBalance READ marketLowBalanceView NOTIFY formChanged)
    Q_PROPERTY(QString marketQuoteError READ marketQuoteError NOTIFY formChanged)
    Q_PROPERTY(QString marketUnregisteredGaid READ marketUnregisteredGaid NOTIFY formChanged)
    Q_PROPERTY(bool marketTradeButtonEnabled READ marketTradeButtonEnabled NOTIFY formChanged)
    Q_PROPERTY(QString marketButtonText READ marketButtonText NOTIFY formChanged)
    Q_PROPERTY(QString marketAcceptSuccessTxid READ marketAcceptSuccessTxid NOTIFY formChanged)
    Q_PROPERTY(QString marketAcceptError READ marketAcceptError NOTIFY formChanged)
    /// The accepted quote's transaction, once the wallet lists it: the markets page shows
    /// it (desktop: its pop-up; phone: its details). Empty otherwise.
    Q_PROPERTY(QString marketAcceptedTxId READ marketAcceptedTxId NOTIFY marketAcceptedTxChanged)
    /// That transaction is one of the known pegs.
    Q_PROPERTY(bool marketAcceptedTxIsPeg READ marketAcceptedTxIsPeg NOTIFY marketAcceptedTxChanged)

    // Edit.
    Q_PROPERTY(bool editing READ editing NOTIFY editChanged)
    Q_PROPERTY(corvanta::app::OwnOrderView editOrder READ editOrderView NOTIFY editChanged)
    Q_PROPERTY(QString editAmountText READ editAmountText WRITE setEditAmountText NOTIFY editChanged)
    /// For an order that tracks the index price: the tracked price (read only).
    Q_PROPERTY(QString editPriceText READ editPriceText WRITE setEditPriceText NOTIFY editChanged)
    Q_PROPERTY(bool editTracks READ editTracks NOTIFY editChanged)
    /// The edited tracking order's distance from the index price, in percent (the
    /// edit's own value; the limit form's `trackingPercent` stays).
    Q_PROPERTY(double editTrackingPercent READ editTrackingPercent WRITE setEditTrackingPercent NOTIFY editChanged)
    Q_PROPERTY(bool editAcceptEnabled READ editAcceptEnabled NOTIFY editChanged)

public:
    enum class TradeDir { Sell = 1, Buy = 2 };
    Q_ENUM(TradeDir)
    enum class MarketSide { Base, Quote };
    Q_ENUM(MarketSide)
    enum class FormType { Limit, Market };
    Q_ENUM(FormType)
    enum class TrackingSide { Worse, Neutral, Better };
    Q_ENUM(TrackingSide)
    enum class TtlFlag { OneHour, SixHours, TwelveHours, TwentyFourHours, ThreeDays, OneWeek, OneMonth, Unlimited };
    Q_ENUM(TtlFlag)

    OrderEntry(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    ~OrderEntry() override;
    static OrderEntry* create(QQmlEngine*, QJSEngine*);
    void wire();

    // Switches and texts.
    [[nodiscard]] TradeDir tradeDir() const { return m_tradeDir; }
    void setTradeDir(TradeDir dir);
    [[nodiscard]] MarketSide marketSide() const { return m_side; }
    void setMarketSide(MarketSide side);
    [[nodiscard]] FormType formType() const { return m_formType; }
    void setFormType(FormType type);
    [[nodiscard]] const QString& limitAmountText() const { return m_limitAmountText; }
    void setLimitAmountText(const QString& text);
    [[nodiscard]] const QString& limitPriceText() const { return m_limitPriceText; }
    void setLimitPriceText(const QString& text);
    [[nodiscard]] const QString& marketAmountText() const { return m_marketAmountText; }
    void setMarketAmountText(const QString& text);
    /// The index-price button: the price text goes into the limit price field.
    Q_INVOKABLE void setIndexPrice(const QString& priceText);
    /// The amount field's maximum: the spendable balance of the base asset.
    Q_INVOKABLE void fillMaxLimitAmount();
    /// The market amount's maximum: the spendable balance of the side's asset.
    Q_INVOKABLE void fillMaxMarketAmount();

    [[nodiscard]] trading::OrderAmount limitOrderAmount() const;
    [[nodiscard]] trading::OrderAmount limitOrderPrice() const;
    [[nodiscard]] trading::OrderAmount marketOrderAmount() const;

    // Limit checks.
    [[nodiscard]] QString feeAssetId() const;
    [[nodiscard]] QString minimumFeeAmount() const;
    [[nodiscard]] bool insufficientAmount() const;
    [[nodiscard]] bool insufficientPrice() const;
    [[nodiscard]] QString minimumFeeText() const;
    [[nodiscard]] QString minimumMulFeeText() const;
    [[nodiscard]] trading::AggregateVolume limitAggregateVolume() const;
    [[nodiscard]] QString aggregateVolume() const;
    [[nodiscard]] bool aggregateVolumeTooHigh() const;
    [[nodiscard]] QString amountBalance() const;
    [[nodiscard]] QString priceBalance() const;
    [[nodiscard]] bool limitTradeButtonEnabled() const;
    /// A Jade wallet whose device is not unlocked: the order buttons ask it to unlock
    /// (`unlockWallet`) instead of opening anything.
    [[nodiscard]] bool jadeLocked() const;
    [[nodiscard]] bool limitOrderActionable() const;
    [[nodiscard]] bool marketOrderActionable() const;
    /// The limit form's order button (and its amount's Enter): a locked Jade is asked to
    /// unlock and nothing else happens; otherwise the order is submitted.
    Q_INVOKABLE void pressLimitOrder();

    // Options.
    [[nodiscard]] TtlFlag ttlFlag() const { return m_ttl; }
    void setTtlFlag(TtlFlag flag);
    [[nodiscard]] bool twoStep() const;
    void setTwoStep(bool twoStep);
    [[nodiscard]] bool twoStepLocked() const;
    [[nodiscard]] bool privateOrder() const { return m_private; }
    void setPrivateOrder(bool isPrivate);
    [[nodiscard]] bool trackIndexPrice() const { return m_tracking; }
    void setTrackIndexPrice(bool on);
    [[nodiscard]] double trackingPercent() const { return m_trackingValue.percent; }
    void setTrackingPercent(double percent);
    /// The percent at a slider position from 0 to 1 (-5.00 to +5.00).
    Q_INVOKABLE [[nodiscard]] double trackingPercentAt(double position) const;
    /// The tracking control's texts of a percent ("+1.25%", "0.0%", "-5.0%").
    Q_INVOKABLE [[nodiscard]] QString trackingPercentText(double percent) const;
    /// Whether a percent gives the user a worse or a better price than the index price.
    Q_INVOKABLE [[nodiscard]] corvanta::app::OrderEntry::TrackingSide trackingSide(double percent, bool buy) const;

    // Review.
    [[nodiscard]] trading::OrderAmount reviewOrderPrice() const;
    [[nodiscard]] QString reviewAmountText() const;
    [[nodiscard]] QString reviewPriceText() const;
    [[nodiscard]] bool reviewInsufficientPrice() const;
    [[nodiscard]] QString reviewAggregateVolume() const;
    [[nodiscard]] bool reviewAggregateVolumeTooHigh() const;
    [[nodiscard]] bool reviewSubmitEnabled() const;

    // Submission.
    /// The form's (or, `fromReview`, the review's) submit: when its button is enabled,
    /// asks for the user's authorization and sends `To.orderSubmit`. Only the review
    /// sends index-price tracking.
    Q_INVOKABLE void submitLimitOrder(bool fromReview);
    [[nodiscard]] bool submitting() const { return m_submitting; }
    /// The library's answer to a submission.
    void setOrderSubmit(const proto::From_OrderSubmit& answer);
    [[nodiscard]] const std::optional<proto::From_OrderSubmit>& orderSubmit() const { return m_submit; }
    [[nodiscard]] bool hasSubmitAnswer() const { return m_submit.has_value(); }
    [[nodiscard]] OwnOrderView submitSuccess() const;
    [[nodiscard]] const std::optional<proto::OwnOrder>& submitSuccessOrder() const { return m_submitSuccess; }
    [[nodiscard]] const QString& submitError() const { return m_submitError; }
    [[nodiscard]] const QString& submitUnregisteredGaid() const { return m_submitGaid; }
    /// The outcome dialog closed: the answer and its outcomes go (the buttons act again).
    Q_INVOKABLE void dismissSubmitResult();

    // Market orders.
    [[nodiscard]] const trading::QuoteSuccessPtr& marketQuoteSuccess() const { return m_marketSuccess; }
    [[nodiscard]] QuoteSuccessView marketQuoteSuccessView() const { return QuoteSuccessView::of(m_marketSuccess); }
    [[nodiscard]] QuoteLowBalanceView marketLowBalanceView() const { return QuoteLowBalanceView::of(m_marketLowBalance); }
    [[nodiscard]] QString marketQuoteError() const;
    [[nodiscard]] QString marketUnregisteredGaid() const;
    [[nodiscard]] bool marketTradeButtonEnabled() const;
    [[nodiscard]] QString marketButtonText() const;
    [[nodiscard]] QString marketAcceptSuccessTxid() const;
    [[nodiscard]] QString marketAcceptError() const;
    [[nodiscard]] QString marketAcceptedTxId() const;
    [[nodiscard]] bool marketAcceptedTxIsPeg() const;
    /// The accepted quote's transaction was shown: the market quote and the acceptance
    /// go, so the page is ready for the next order.
    Q_INVOKABLE void finishMarketAccept();
    /// The market form's button: a Jade that is locked is asked to unlock (with or
    /// without a quote held, and nothing else); otherwise the preview opens with the
    /// market quote.
    Q_INVOKABLE void openMarketPreview(bool showOrderType);
    /// Asks a locked Jade to unlock (`To.jadeUnlock`); nothing for any other wallet.
    Q_INVOKABLE void unlockWallet();

    // Edit.
    /// Puts an own order up for editing. Fails with "Offline order cant be edited" for a
    /// two-step order and "unknown order" for an id not listed; nothing changes then.
    base::Result<void> beginEdit(std::uint64_t orderId);
    /// QML: the error text, empty on success.
    Q_INVOKABLE QString editOrderById(const QString& orderId);
    [[nodiscard]] bool editing() const { return m_edit.has_value(); }
    [[nodiscard]] OwnOrderView editOrderView() const;
    [[nodiscard]] const std::optional<proto::OwnOrder>& editedOrder() const { return m_edit; }
    [[nodiscard]] const QString& editAmountText() const { return m_editAmountText; }
    void setEditAmountText(const QString& text);
    [[nodiscard]] QString editPriceText() const;
    void setEditPriceText(const QString& text);
    [[nodiscard]] bool editTracks() const;
    [[nodiscard]] std::optional<trading::OrderAmount> editAmount() const;
    [[nodiscard]] std::optional<trading::OrderAmount> editPrice() const;
    [[nodiscard]] bool editAcceptEnabled() const;
    [[nodiscard]] double editTrackingPercent() const { return m_editTracking.percent; }
    void setEditTrackingPercent(double percent);
    /// Ends the edit and sends `To.orderEdit` (price or, for a tracking order, the
    /// tracking factor); an edit that raises what the user commits is sent only once
    /// the user authorized it.
    Q_INVOKABLE void acceptEdit();
    Q_INVOKABLE void cancelEdit();

    void reset() override;
    /// The minimums' texts and the button's word are looked up when read.
    void retranslate() override;

signals:
    void switchesChanged();
    void textsChanged();
    void formChanged();
    void optionsChanged();
    void submitChanged();
    /// A limit order left for the library (the review closes on it).
    void limitOrderSent();
    void editChanged();
    void marketAcceptedTxChanged();

private:
    struct Market;
    [[nodiscard]] Market market() const;
    /// The spendable balance of the market's base (or quote) asset, without trailing
    /// zeroes; none without a market or a known asset.
    [[nodiscard]] std::optional<QString> maxAmountText(bool quoteSide) const;
    void clearTexts();
    void clearMarketAmount();
    void startMarketQuotes();
    void stopMarketQuotes();
    [[nodiscard]] bool marketQuotesLive() const;
    void refreshMarketResults();
    void checkSubmitAnswer();
    void setSubmitSuccess(const proto::OwnOrder& order);
    void setSubmitError(const QString& error);
    void endEdit();
    /// The edit of a tracking order subscribed its market: the market before comes back.
    void releaseEditMarket();
    void followEditTexts();
    void releaseScope();

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    TradeDir m_tradeDir = TradeDir::Buy;
    MarketSide m_side = MarketSide::Base;
    FormType m_formType = FormType::Limit;
    QString m_limitAmountText;
    QString m_limitPriceText;
    QString m_marketAmountText;
    trading::OrderAmount m_lastMarketAmount;

    TtlFlag m_ttl = TtlFlag::Unlimited;
    std::optional<bool> m_twoStepChoice;
    bool m_private = false;
    bool m_tracking = false;
    trading::TrackingValue m_trackingValue;

    bool m_submitting = false;
    std::optional<proto::From_OrderSubmit> m_submit;
    std::optional<proto::OwnOrder> m_submitSuccess;
    QString m_submitError;
    QString m_submitGaid;
    std::unique_ptr<Timer> m_confirmTimer;

    trading::QuoteSuccessPtr m_marketSuccess;
    trading::QuoteLowBalancePtr m_marketLowBalance;

    std::optional<proto::OwnOrder> m_edit;
    QString m_editAmountText;
    QString m_editPriceText;
    trading::TrackingValue m_editTracking;
    /// While a tracking order is edited: its market is subscribed and the market scope
    /// held; the pair subscribed before (none: no market was).
    bool m_editHoldsMarket = false;
    std::optional<proto::AssetPair> m_editPreviousPair;
};

}  // namespace corvanta::app
