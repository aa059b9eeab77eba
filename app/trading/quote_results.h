#pragma once
// What a quote of the library means for the screens: a firm quote, a low balance, an
// index price only, an error or an unregistered AMP ID. The amount-bearing results are
// made once per quote and shared; two of them are equal only when they are the same
// object, so every new quote is news to its watchers even when its fields repeat.
// Values keep the assets they were made with. UI thread. Variable time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/platform/clock.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

/// Which side of a swap the wallet pays: the asset named by the asset type is delivered
/// when selling and received when buying.
[[nodiscard]] bool deliversBase(proto::AssetType assetType, proto::TradeDir tradeDir);

/// An amount of smallest units at the asset's precision with trailing zeros ("0.00150000");
/// empty without an asset.
[[nodiscard]] std::string convertAmountForAsset(std::uint64_t amount, const std::optional<proto::Asset>& asset);

/// The two assets of a pair as they were known when a result was made.
struct PairAssets {
    proto::AssetPair pair;
    std::optional<proto::Asset> base;
    std::optional<proto::Asset> quote;

    [[nodiscard]] static PairAssets of(const proto::AssetPair& pair, const AssetLookup& assets);
};

class QuoteSuccess {
public:
    QuoteSuccess(proto::From_Quote_Success success, std::optional<proto::From_StartOrder_Success> startOrderSuccess,
                 TimeMs timestamp, PairAssets assets, proto::AssetType assetType, proto::TradeDir tradeDir,
                 proto::AssetType feeAssetType);

    [[nodiscard]] const proto::From_Quote_Success& success() const { return m_success; }
    [[nodiscard]] const std::optional<proto::From_StartOrder_Success>& startOrderSuccess() const { return m_startOrder; }
    /// When the UI made the value; the quote's time limit counts from here.
    [[nodiscard]] TimeMs timestamp() const { return m_timestamp; }
    [[nodiscard]] const proto::AssetPair& assetPair() const { return m_assets.pair; }
    [[nodiscard]] proto::AssetType assetType() const { return m_assetType; }
    [[nodiscard]] proto::TradeDir tradeDir() const { return m_tradeDir; }
    [[nodiscard]] proto::AssetType feeAssetType() const { return m_feeAssetType; }

    [[nodiscard]] std::uint64_t quoteId() const { return m_success.quote_id(); }
    [[nodiscard]] std::uint64_t ttlMilliseconds() const { return m_success.ttl_milliseconds(); }
    [[nodiscard]] const std::optional<proto::Asset>& baseAsset() const { return m_assets.base; }
    [[nodiscard]] const std::optional<proto::Asset>& quoteAsset() const { return m_assets.quote; }
    [[nodiscard]] const std::optional<proto::Asset>& deliverAsset() const;
    [[nodiscard]] const std::optional<proto::Asset>& receiveAsset() const;
    [[nodiscard]] const std::optional<proto::Asset>& feeAsset() const;
    [[nodiscard]] std::string deliverAmount() const;
    [[nodiscard]] std::string receiveAmount() const;
    [[nodiscard]] std::string serverFeeString() const;
    [[nodiscard]] std::string fixedFeeString() const;
    /// Quote units per base unit: exact when the quotient terminates, else cut to the
    /// quote precision; 0 when an asset is unknown or the base amount is 0.
    [[nodiscard]] money::Decimal price() const;
    /// The price rounded into quote units and written at the quote precision; empty when
    /// the quote asset is unknown.
    [[nodiscard]] std::string priceString() const;

private:
    proto::From_Quote_Success m_success;
    std::optional<proto::From_StartOrder_Success> m_startOrder;
    TimeMs m_timestamp;
    PairAssets m_assets;
    proto::AssetType m_assetType;
    proto::TradeDir m_tradeDir;
    proto::AssetType m_feeAssetType;
};

class QuoteLowBalance {
public:
    QuoteLowBalance(proto::From_Quote_LowBalance lowBalance, PairAssets assets, proto::AssetType assetType,
                    proto::TradeDir tradeDir);

    [[nodiscard]] const proto::From_Quote_LowBalance& lowBalance() const { return m_lowBalance; }
    [[nodiscard]] const proto::AssetPair& assetPair() const { return m_assets.pair; }
    [[nodiscard]] proto::TradeDir tradeDir() const { return m_tradeDir; }
    [[nodiscard]] const std::optional<proto::Asset>& deliverAsset() const;
    [[nodiscard]] const std::optional<proto::Asset>& receiveAsset() const;
    /// The spendable balance of the deliver asset.
    [[nodiscard]] std::string availableAmount() const;
    [[nodiscard]] std::string deliverAmount() const;
    [[nodiscard]] std::string receiveAmount() const;

private:
    proto::From_Quote_LowBalance m_lowBalance;
    PairAssets m_assets;
    proto::AssetType m_assetType;
    proto::TradeDir m_tradeDir;
};

class QuoteIndexPrice {
public:
    QuoteIndexPrice(double indexPrice, PairAssets assets) : m_indexPrice{indexPrice}, m_assets{std::move(assets)} {}

    [[nodiscard]] double indexPrice() const { return m_indexPrice; }
    [[nodiscard]] const proto::AssetPair& assetPair() const { return m_assets.pair; }
    /// The price from its shortest text; none when it has none.
    [[nodiscard]] std::optional<money::Decimal> price() const;
    /// "1 L-BTC = 95123.45 USDt"; empty when an asset is unknown.
    [[nodiscard]] std::string priceString() const;

private:
    double m_indexPrice;
    PairAssets m_assets;
};

using QuoteSuccessPtr = std::shared_ptr<const QuoteSuccess>;
using QuoteLowBalancePtr = std::shared_ptr<const QuoteLowBalance>;
using QuoteIndexPricePtr = std::shared_ptr<const QuoteIndexPrice>;

/// A refused quote; equal by value.
struct QuoteError {
    std::string error;
    /// 0 when the error does not come from a quote.
    std::uint64_t orderId = 0;
    friend bool operator==(const QuoteError&, const QuoteError&) = default;
};
/// "QuoteError(error: <text>, orderId: <id>)".
[[nodiscard]] std::string toText(const QuoteError& error);

/// The wallet's AMP ID is not registered with the asset's domain agent.
struct QuoteUnregisteredGaid {
    std::string domainAgent;
    friend bool operator==(const QuoteUnregisteredGaid&, const QuoteUnregisteredGaid&) = default;
};

/// The index price a quote carries: `indPrice`, or the taker price of a success or a
/// low balance; none otherwise.
[[nodiscard]] std::optional<double> quoteIndexPrice(const proto::From_Quote& quote);

}  // namespace corvanta::app::trading
