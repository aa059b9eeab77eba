#pragma once
// The markets family: the market list, the subscribed market and its prices, the
// server's minimum amounts, the chart subscription and candles, and the token details
// of issued assets.

#include "app/messages/message_glue.h"
#include "app/state/family.h"
#include "app/state/row_list.h"
#include "app/state/trading_views.h"
#include "app/trading/charts.h"
#include "app/trading/market_rules.h"

#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// Markets ("markets", kept), the stable-coin markets ("stableMarkets"), the subscribed
/// market ("marketSubscribedAssetPair"), prices per market ("marketPrice"), the minimum
/// amounts ("marketMinimalAmounts", kept, re-keyed when the network's asset ids arrive),
/// the chart switch ("chartsSubscriptionFlag"), candles per market ("charts") with the
/// subscribed market's figures ("chartsStats"), and token details ("tokenMarket", kept).
///
/// Scoped (StateScope.Market): the subscribed market, the prices, the chart switch and
/// the candles. While a market page holds the scope and no market is subscribed, the
/// first stable-coin market is chosen.
class Markets : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: base, quote (asset ids), pairKey ("<base>/<quote>"), type (MarketType),
    /// feeAssetBase (the fee is taken in the base asset), productName.
    Q_PROPERTY(corvanta::app::KeyedList* markets READ marketList CONSTANT)
    /// The STABLECOIN markets, same roles.
    Q_PROPERTY(corvanta::app::KeyedList* stableMarkets READ stableMarketList CONSTANT)
    Q_PROPERTY(bool hasSubscribedPair READ hasSubscribedPair NOTIFY subscribedPairChanged)
    Q_PROPERTY(QString subscribedBase READ subscribedBase NOTIFY subscribedPairChanged)
    Q_PROPERTY(QString subscribedQuote READ subscribedQuote NOTIFY subscribedPairChanged)
    /// The subscribed pair is in the market list.
    Q_PROPERTY(bool subscribedMarketKnown READ subscribedMarketKnown NOTIFY subscribedMarketChanged)
    Q_PROPERTY(QString subscribedProductName READ subscribedProductName NOTIFY subscribedMarketChanged)
    Q_PROPERTY(MarketType subscribedMarketType READ subscribedMarketType NOTIFY subscribedMarketChanged)
    /// The subscribed market's index and last price at the quote precision; empty when
    /// there is none.
    Q_PROPERTY(QString indexPrice READ indexPrice NOTIFY pricesChanged)
    Q_PROPERTY(QString lastPrice READ lastPrice NOTIFY pricesChanged)
    Q_PROPERTY(bool chartsSubscribed READ chartsSubscribed NOTIFY chartsSubscribedChanged)
    /// The subscribed market's candles, newest first. Roles: date (a date-time), open,
    /// close, high, low, volume.
    Q_PROPERTY(corvanta::app::KeyedList* candles READ candleList CONSTANT)
    Q_PROPERTY(double statsLow READ statsLow NOTIFY chartStatsChanged)
    Q_PROPERTY(double statsHigh READ statsHigh NOTIFY chartStatsChanged)
    Q_PROPERTY(double statsLast READ statsLast NOTIFY chartStatsChanged)
    Q_PROPERTY(double statsChangePercent READ statsChangePercent NOTIFY chartStatsChanged)
    Q_PROPERTY(double statsVolume READ statsVolume NOTIFY chartStatsChanged)

public:
    enum class MarketType { Stablecoin = 1, Amp = 2, Token = 3 };
    Q_ENUM(MarketType)
    /// The sections of the main navigation the trading state follows.
    enum class Section { Markets, InstantSwap, Pegs, Other };
    Q_ENUM(Section)

    Markets(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    static Markets* create(QQmlEngine*, QJSEngine*);
    /// Connects to the families it follows (called once the owner has built them all).
    void wire();

    /// "<base>/<quote>": the key of a market.
    [[nodiscard]] static QString pairKey(const proto::AssetPair& pair);

    // The market list.
    [[nodiscard]] KeyedList* marketList() { return &m_marketRows; }
    [[nodiscard]] KeyedList* stableMarketList() { return &m_stableRows; }
    [[nodiscard]] const trading::MarketList& markets() const { return m_markets; }
    [[nodiscard]] std::vector<trading::MarketEntry> stableMarkets() const { return m_markets.ofType(proto::STABLECOIN); }
    void setMarkets(const proto::From_MarketList& list);
    void addMarketInfo(const proto::MarketInfo& market);
    void removeAssetPair(const proto::AssetPair& pair);
    /// The translated name of a type: "Stablecoins", "AMP Listings", "Token Market".
    Q_INVOKABLE [[nodiscard]] QString marketTypeName(corvanta::app::Markets::MarketType type) const;
    Q_INVOKABLE [[nodiscard]] corvanta::app::Markets::MarketType assetMarketType(const QString& assetId) const;
    /// The markets of one type in list order; bind it together with `markets.count`,
    /// which changes with every addition and removal.
    Q_INVOKABLE [[nodiscard]] QList<corvanta::app::MarketPairView> marketsOfType(
        corvanta::app::Markets::MarketType type) const;

    // The subscribed market.
    /// Subscribes the pair (sends `To.marketSubscribe` when it differs from the current one).
    Q_INVOKABLE void subscribe(const QString& base, const QString& quote);
    void setSubscribedPair(const proto::AssetPair& pair);
    /// The market a page opened from an asset's details shows; false (nothing changes)
    /// when the asset is unknown or no market fits.
    Q_INVOKABLE bool subscribeForAsset(const QString& assetId);
    [[nodiscard]] const std::optional<proto::AssetPair>& subscribedPair() const { return m_pair; }
    [[nodiscard]] bool hasSubscribedPair() const { return m_pair.has_value(); }
    [[nodiscard]] QString subscribedBase() const;
    [[nodiscard]] QString subscribedQuote() const;
    [[nodiscard]] std::optional<proto::MarketInfo> subscribedMarketInfo() const;
    [[nodiscard]] bool subscribedMarketKnown() const { return subscribedMarketInfo().has_value(); }
    [[nodiscard]] const proto::Asset* subscribedBaseAsset() const;
    [[nodiscard]] const proto::Asset* subscribedQuoteAsset() const;
    [[nodiscard]] QString subscribedProductName() const;
    [[nodiscard]] MarketType subscribedMarketType() const;

    // Prices.
    void setMarketPrice(const proto::From_MarketPrice& price);
    [[nodiscard]] std::optional<trading::PriceForms> indexPriceForms() const;
    [[nodiscard]] std::optional<trading::PriceForms> lastPriceForms() const;
    [[nodiscard]] std::optional<money::Decimal> decimalIndexPrice() const;
    [[nodiscard]] std::optional<money::Decimal> decimalLastPrice() const;
    /// The last known prices of any market (an own order's, whichever market shows).
    [[nodiscard]] std::optional<money::Decimal> decimalIndexPriceOf(const proto::AssetPair& pair) const;
    [[nodiscard]] std::optional<money::Decimal> decimalLastPriceOf(const proto::AssetPair& pair) const;
    [[nodiscard]] QString indexPrice() const;
    [[nodiscard]] QString lastPrice() const;

    // Minimum amounts.
    void setMinimalAmounts(const proto::From_MinMarketAmounts& amounts);
    [[nodiscard]] const std::map<std::string, std::uint64_t>& minimalAmounts() const { return m_minimal; }
    /// The minimum of an asset in smallest units as text; "0" without one.
    Q_INVOKABLE [[nodiscard]] QString minimalAmount(const QString& assetId) const;

    // Charts.
    [[nodiscard]] bool chartsSubscribed() const { return m_chartsSubscribed; }
    /// The chart switch on: sends `To.chartsSubscribe` with the subscribed pair (if any).
    Q_INVOKABLE void subscribeCharts();
    /// The chart switch off: sends `To.chartsUnsubscribe`.
    Q_INVOKABLE void unsubscribeCharts();
    /// Fails (the candles stay as they were) when a point's time does not read.
    base::Result<void> setChartsData(const proto::From_ChartsSubscribe& data);
    base::Result<void> updateChartsData(const proto::From_ChartsUpdate& update);
    [[nodiscard]] const std::vector<trading::Candle>* candlesOf(const proto::AssetPair& pair) const;
    [[nodiscard]] KeyedList* candleList() { return &m_candleRows; }
    [[nodiscard]] const trading::ChartStats& chartStats() const { return m_stats; }
    [[nodiscard]] double statsLow() const { return m_stats.low; }
    [[nodiscard]] double statsHigh() const { return m_stats.high; }
    [[nodiscard]] double statsLast() const { return m_stats.last; }
    [[nodiscard]] double statsChangePercent() const { return m_stats.changePercent; }
    [[nodiscard]] double statsVolume() const { return m_stats.volume; }

    // Token details.
    /// Sends `To.assetDetails` (every call asks again).
    Q_INVOKABLE void requestAssetDetails(const QString& assetId);
    void insertAssetDetails(const proto::From_AssetDetails& details);
    [[nodiscard]] const proto::From_AssetDetails* assetDetails(const QString& assetId) const;
    /// The figures beside the asset's chart (the subscribed market's candles).
    Q_INVOKABLE [[nodiscard]] corvanta::app::AssetChartView assetChart(const QString& assetId) const;
    /// The "≈" line under a chart figure: `amount` of the asset in the default currency
    /// ("≈ 1 234.50 USD"); empty while the asset has no price.
    Q_INVOKABLE [[nodiscard]] QString approximateValue(double amount, const QString& assetId) const;

    /// The main navigation moved from one section to another (the navigation listener
    /// tells). Leaving the markets sends, in this order, `To.chartsUnsubscribe`,
    /// `To.stopQuotes` and `To.marketUnsubscribe`; leaving the instant swap stops the
    /// quotes. (The swap and peg page's mode follows the navigation's press itself.)
    void sectionChanged(Section from, Section to);

    void reset() override;

signals:
    void marketsChanged();
    void subscribedPairChanged();
    void subscribedMarketChanged();
    void pricesChanged();
    void minimalAmountsChanged();
    void chartsSubscribedChanged();
    void chartsChanged();
    void chartStatsChanged();
    void assetDetailsChanged(const QString& assetId);

private:
    void publishMarkets();
    void refreshCandles();
    void rekeyMinimalAmounts();
    void pickFirstStableMarket();
    void releaseMarketScope();
    [[nodiscard]] trading::SpecialIds specialIds() const;
    /// One of the pair's last known prices (`which`: index or last).
    [[nodiscard]] std::optional<trading::PriceForms> priceFormsOf(const proto::AssetPair& pair,
                                                                  double trading::MarketPrices::*which) const;

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    trading::MarketList m_markets;
    RowList<trading::MarketEntry, std::uint64_t> m_marketRows;
    RowList<trading::MarketEntry, std::uint64_t> m_stableRows;
    std::optional<proto::AssetPair> m_pair;
    std::optional<proto::From_MinMarketAmounts> m_minimalMessage;
    std::map<std::string, std::uint64_t> m_minimal;
    std::map<std::string, trading::MarketPrices> m_prices;
    bool m_chartsSubscribed = false;
    std::map<std::string, std::vector<trading::Candle>> m_candles;
    RowList<trading::Candle, qint64> m_candleRows;
    trading::ChartStats m_stats;
    std::vector<std::pair<QString, proto::From_AssetDetails>> m_assetDetails;
    bool m_pickScheduled = false;
};

}  // namespace corvanta::app
