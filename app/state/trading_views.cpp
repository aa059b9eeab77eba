/*
 * Copies figures out of trading results into value objects that a view can hold on its own after
 * the source result is gone. Each factory starts from a default object and fills it in one pass.
 * The two quote factories hand back that default when given a null pointer, while the order and
 * chart factories take references and mark their result valid at once. The texts come ready
 * formatted from the trading code; small helpers convert them to QString.
 */
#include "app/state/trading_views.h"

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// An absent asset gives an empty text here and in idOf, so the factories can pass a quote's
// optional assets on without testing them first.
QString tickerOf(const std::optional<proto::Asset>& asset)
{
    return asset ? q(asset->ticker()) : QString{};
}

QString idOf(const std::optional<proto::Asset>& asset)
{
    return asset ? q(asset->asset_id()) : QString{};
}

}  // namespace

QuoteSuccessView QuoteSuccessView::of(const trading::QuoteSuccessPtr& quote)
{
    QuoteSuccessView view;
    if (!quote) {
        return view;
    }
    view.valid = true;
    // JavaScript numbers are doubles and exact only up to 2^53: the id 9007199254740993 would
    // reach QML as 9007199254740992, so it travels as text.
    view.quoteId = QString::number(quote->quoteId());
    view.deliverAssetId = idOf(quote->deliverAsset());
    view.deliverTicker = tickerOf(quote->deliverAsset());
    view.deliverAmount = q(quote->deliverAmount());
    view.receiveAssetId = idOf(quote->receiveAsset());
    view.receiveTicker = tickerOf(quote->receiveAsset());
    view.receiveAmount = q(quote->receiveAmount());
    view.feeAssetId = idOf(quote->feeAsset());
    view.feeTicker = tickerOf(quote->feeAsset());
    view.serverFee = q(quote->serverFeeString());
    view.fixedFee = q(quote->fixedFeeString());
    view.priceString = q(quote->priceString());
    view.quoteAssetId = idOf(quote->quoteAsset());
    view.quoteTicker = tickerOf(quote->quoteAsset());
    view.sell = quote->tradeDir() == proto::SELL;
    // The start-order result is tested before it is dereferenced; a quote that has started no
    // order reads as not two-step.
    view.twoStep = quote->startOrderSuccess() && quote->startOrderSuccess()->two_step();
    return view;
}

QuoteLowBalanceView QuoteLowBalanceView::of(const trading::QuoteLowBalancePtr& lowBalance)
{
    QuoteLowBalanceView view;
    if (!lowBalance) {
        return view;
    }
    view.valid = true;
    view.deliverAssetId = idOf(lowBalance->deliverAsset());
    view.deliverTicker = tickerOf(lowBalance->deliverAsset());
    view.deliverAmount = q(lowBalance->deliverAmount());
    view.receiveAssetId = idOf(lowBalance->receiveAsset());
    view.receiveTicker = tickerOf(lowBalance->receiveAsset());
    view.receiveAmount = q(lowBalance->receiveAmount());
    view.availableAmount = q(lowBalance->availableAmount());
    return view;
}

OwnOrderView OwnOrderView::of(const proto::OwnOrder& order, const trading::AssetLookup& assets)
{
    const trading::OwnOrderTexts t = trading::ownOrderTexts(order, assets);
    OwnOrderView view;
    view.valid = true;
    view.orderId = QString::number(order.order_id().id());
    view.base = q(order.asset_pair().base());
    view.quote = q(order.asset_pair().quote());
    view.sell = order.trade_dir() == proto::SELL;
    view.productName = q(t.productName);
    view.amountTicker = q(t.amountTicker);
    view.priceTicker = q(t.priceTicker);
    view.amountString = q(t.amountString);
    view.amountMobileString = q(t.amountMobileString);
    view.amountTextInputString = q(t.amountTextInputString);
    view.priceString = q(t.priceString);
    view.priceMobileString = q(t.priceMobileString);
    view.total = q(t.total);
    view.totalMobileString = q(t.totalMobileString);
    view.isPrivate = t.isPrivate;
    view.twoStep = t.twoStep;
    view.isAmp = t.isAmp;
    view.isPriceTracking = t.isPriceTracking;
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() stays valid while strtod reads it. A text without a leading number gives 0.
    view.priceTrackingPercent = std::strtod(t.priceTrackingPercent.toString().c_str(), nullptr);
    view.shareLink = q(trading::orderShareLink(order));
    return view;
}

AssetChartView AssetChartView::of(const trading::AssetChartFigures& figures, bool hasBlindedIssuances,
                                  const QString& chartUrl)
{
    AssetChartView view;
    view.valid = true;
    view.isNotSwapMarket = figures.isNotSwapMarket();
    view.detailsLoaded = figures.details.has_value();
    view.hasBlindedIssuances = hasBlindedIssuances;
    view.chartUrl = chartUrl;
    // A missing price asset becomes an empty id, while the precision on the next line comes from
    // the figures in either case.
    view.priceAssetId = q(figures.priceAssetId().value_or(std::string{}));
    view.priceAssetPrecision = figures.priceAssetPrecision();
    view.marketCap = figures.marketCap();
    view.marketCapString = q(figures.marketCapString());
    view.totalAmountString = q(figures.totalAmountString());
    view.floatAmountString = q(figures.floatAmountString());
    view.statsVolumeString = q(figures.statsVolumeString());
    view.statsChangePercentString = q(figures.statsChangePercentString());
    view.statsLastString = q(figures.statsLastString());
    view.statsHighString = q(figures.statsHighString());
    view.statsLowString = q(figures.statsLowString());
    // The direction comes from the raw change in the statistics, not from the formatted percent
    // text, so the rounding of that text cannot alter it.
    view.changeDirection = trading::changeDirection(figures.stats.changePercent);
    return view;
}

}  // namespace corvanta::app
