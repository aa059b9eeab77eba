#pragma once
// The QML faces of trading values that C++ holds as richer types (quote results shared
// by pointer, unions as std::variant, own orders with their texts): small value types
// with the texts a view shows. 64-bit ids and amounts are decimal text.

#include "app/trading/charts.h"
#include "app/trading/own_orders.h"
#include "app/trading/quote_results.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

/// A market by its assets' ids.
class MarketPairView {
    Q_GADGET
    QML_VALUE_TYPE(marketPair)
    Q_PROPERTY(QString base MEMBER base CONSTANT)
    Q_PROPERTY(QString quote MEMBER quote CONSTANT)

public:
    QString base{};
    QString quote{};
};

/// One line of the peg-in explanation: `lead`, then `amount` highlighted and `tail`
/// ("" when the line has no amount); `gapBefore` starts a new group.
class PegInInfoLineView {
    Q_GADGET
    QML_VALUE_TYPE(pegInInfoLine)
    Q_PROPERTY(bool gapBefore MEMBER gapBefore CONSTANT)
    Q_PROPERTY(QString lead MEMBER lead CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString tail MEMBER tail CONSTANT)

public:
    bool gapBefore = false;
    QString lead{};
    QString amount{};
    QString tail{};
};

/// A firm quote as a view shows it; `valid` is false for none.
class QuoteSuccessView {
    Q_GADGET
    QML_VALUE_TYPE(quoteSuccess)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString quoteId MEMBER quoteId CONSTANT)
    Q_PROPERTY(QString deliverAssetId MEMBER deliverAssetId CONSTANT)
    Q_PROPERTY(QString deliverTicker MEMBER deliverTicker CONSTANT)
    Q_PROPERTY(QString deliverAmount MEMBER deliverAmount CONSTANT)
    Q_PROPERTY(QString receiveAssetId MEMBER receiveAssetId CONSTANT)
    Q_PROPERTY(QString receiveTicker MEMBER receiveTicker CONSTANT)
    Q_PROPERTY(QString receiveAmount MEMBER receiveAmount CONSTANT)
    Q_PROPERTY(QString feeAssetId MEMBER feeAssetId CONSTANT)
    Q_PROPERTY(QString feeTicker MEMBER feeTicker CONSTANT)
    Q_PROPERTY(QString serverFee MEMBER serverFee CONSTANT)
    Q_PROPERTY(QString fixedFee MEMBER fixedFee CONSTANT)
    Q_PROPERTY(QString priceString MEMBER priceString CONSTANT)
    Q_PROPERTY(QString quoteAssetId MEMBER quoteAssetId CONSTANT)
    Q_PROPERTY(QString quoteTicker MEMBER quoteTicker CONSTANT)
    Q_PROPERTY(bool sell MEMBER sell CONSTANT)
    Q_PROPERTY(bool twoStep MEMBER twoStep CONSTANT)

public:
    [[nodiscard]] static QuoteSuccessView of(const trading::QuoteSuccessPtr& quote);

    bool valid = false;
    QString quoteId;
    QString deliverAssetId;
    QString deliverTicker;
    QString deliverAmount;
    QString receiveAssetId;
    QString receiveTicker;
    QString receiveAmount;
    /// The market's fee asset (base or quote); empty when the wallet does not list it.
    QString feeAssetId;
    QString feeTicker;
    QString serverFee;
    QString fixedFee;
    QString priceString;
    QString quoteAssetId;
    QString quoteTicker;
    /// The request sold the asset its amount was given in.
    bool sell = false;
    /// A started order that is two-step.
    bool twoStep = false;
};

/// A quote the wallet cannot pay; `valid` is false for none.
class QuoteLowBalanceView {
    Q_GADGET
    QML_VALUE_TYPE(quoteLowBalance)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString deliverAssetId MEMBER deliverAssetId CONSTANT)
    Q_PROPERTY(QString deliverTicker MEMBER deliverTicker CONSTANT)
    Q_PROPERTY(QString deliverAmount MEMBER deliverAmount CONSTANT)
    Q_PROPERTY(QString receiveAssetId MEMBER receiveAssetId CONSTANT)
    Q_PROPERTY(QString receiveTicker MEMBER receiveTicker CONSTANT)
    Q_PROPERTY(QString receiveAmount MEMBER receiveAmount CONSTANT)
    Q_PROPERTY(QString availableAmount MEMBER availableAmount CONSTANT)

public:
    [[nodiscard]] static QuoteLowBalanceView of(const trading::QuoteLowBalancePtr& lowBalance);

    bool valid = false;
    QString deliverAssetId;
    QString deliverTicker;
    QString deliverAmount;
    QString receiveAssetId;
    QString receiveTicker;
    QString receiveAmount;
    QString availableAmount;
};

/// One own order with its texts (the submit-success and edit dialogs); `valid` is
/// false for none. The countdown is the own-order list's, which ticks.
class OwnOrderView {
    Q_GADGET
    QML_VALUE_TYPE(ownOrder)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString orderId MEMBER orderId CONSTANT)
    Q_PROPERTY(QString base MEMBER base CONSTANT)
    Q_PROPERTY(QString quote MEMBER quote CONSTANT)
    Q_PROPERTY(bool sell MEMBER sell CONSTANT)
    Q_PROPERTY(QString productName MEMBER productName CONSTANT)
    Q_PROPERTY(QString amountTicker MEMBER amountTicker CONSTANT)
    Q_PROPERTY(QString priceTicker MEMBER priceTicker CONSTANT)
    Q_PROPERTY(QString amountString MEMBER amountString CONSTANT)
    Q_PROPERTY(QString amountMobileString MEMBER amountMobileString CONSTANT)
    Q_PROPERTY(QString amountTextInputString MEMBER amountTextInputString CONSTANT)
    Q_PROPERTY(QString priceString MEMBER priceString CONSTANT)
    Q_PROPERTY(QString priceMobileString MEMBER priceMobileString CONSTANT)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    Q_PROPERTY(QString totalMobileString MEMBER totalMobileString CONSTANT)
    Q_PROPERTY(bool isPrivate MEMBER isPrivate CONSTANT)
    Q_PROPERTY(bool twoStep MEMBER twoStep CONSTANT)
    Q_PROPERTY(bool isAmp MEMBER isAmp CONSTANT)
    Q_PROPERTY(bool isPriceTracking MEMBER isPriceTracking CONSTANT)
    Q_PROPERTY(double priceTrackingPercent MEMBER priceTrackingPercent CONSTANT)
    Q_PROPERTY(QString shareLink MEMBER shareLink CONSTANT)

public:
    [[nodiscard]] static OwnOrderView of(const proto::OwnOrder& order, const trading::AssetLookup& assets);

    bool valid = false;
    QString orderId;
    QString base;
    QString quote;
    bool sell = false;
    QString productName;
    QString amountTicker;
    QString priceTicker;
    QString amountString;
    QString amountMobileString;
    QString amountTextInputString;
    QString priceString;
    QString priceMobileString;
    QString total;
    QString totalMobileString;
    bool isPrivate = false;
    bool twoStep = false;
    bool isAmp = false;
    bool isPriceTracking = false;
    double priceTrackingPercent = 0.0;
    QString shareLink;
};

/// The figures beside an asset's chart; `valid` is false for an unknown asset.
class AssetChartView {
    Q_GADGET
    QML_VALUE_TYPE(assetChart)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(bool isNotSwapMarket MEMBER isNotSwapMarket CONSTANT)
    Q_PROPERTY(bool detailsLoaded MEMBER detailsLoaded CONSTANT)
    Q_PROPERTY(bool hasBlindedIssuances MEMBER hasBlindedIssuances CONSTANT)
    Q_PROPERTY(QString chartUrl MEMBER chartUrl CONSTANT)
    Q_PROPERTY(QString priceAssetId MEMBER priceAssetId CONSTANT)
    Q_PROPERTY(int priceAssetPrecision MEMBER priceAssetPrecision CONSTANT)
    Q_PROPERTY(double marketCap MEMBER marketCap CONSTANT)
    Q_PROPERTY(QString marketCapString MEMBER marketCapString CONSTANT)
    Q_PROPERTY(QString totalAmountString MEMBER totalAmountString CONSTANT)
    Q_PROPERTY(QString floatAmountString MEMBER floatAmountString CONSTANT)
    Q_PROPERTY(QString statsVolumeString MEMBER statsVolumeString CONSTANT)
    Q_PROPERTY(QString statsChangePercentString MEMBER statsChangePercentString CONSTANT)
    Q_PROPERTY(QString statsLastString MEMBER statsLastString CONSTANT)
    Q_PROPERTY(QString statsHighString MEMBER statsHighString CONSTANT)
    Q_PROPERTY(QString statsLowString MEMBER statsLowString CONSTANT)
    /// 1 for a rise, -1 for a fall, 0 for no change (see trading::changeDirection).
    Q_PROPERTY(int changeDirection MEMBER changeDirection CONSTANT)

public:
    [[nodiscard]] static AssetChartView of(const trading::AssetChartFigures& figures, bool hasBlindedIssuances,
                                           const QString& chartUrl);

    bool valid = false;
    bool isNotSwapMarket = false;
    bool detailsLoaded = false;
    bool hasBlindedIssuances = false;
    QString chartUrl;
    QString priceAssetId;
    int priceAssetPrecision = 8;
    double marketCap = 0.0;
    QString marketCapString;
    QString totalAmountString;
    QString floatAmountString;
    QString statsVolumeString;
    QString statsChangePercentString;
    QString statsLastString;
    QString statsHighString;
    QString statsLowString;
    int changeDirection = 0;
};

}  // namespace corvanta::app
