#include "app/trading/quote_results.h"

#include "app/money/amount_text.h"
#include "app/trading/market_rules.h"

#include <cmath>
#include <cstdlib>

namespace corvanta::app::trading {

bool deliversBase(proto::AssetType assetType, proto::TradeDir tradeDir)
{
    return (assetType == proto::BASE) == (tradeDir == proto::SELL);
}

std::string convertAmountForAsset(std::uint64_t amount, const std::optional<proto::Asset>& asset)
{
    if (!asset) {
        return {};
    }
    return money::amountToString({.amount = static_cast<std::int64_t>(amount),
                                  .precision = static_cast<int>(asset->precision()),
                                  .trailingZeroes = true});
}

PairAssets PairAssets::of(const proto::AssetPair& pair, const AssetLookup& assets)
{
    PairAssets out{pair, std::nullopt, std::nullopt};
    if (assets) {
        if (const proto::Asset* base = assets(pair.base())) {
            out.base = *base;
        }
        if (const proto::Asset* quote = assets(pair.quote())) {
            out.quote = *quote;
        }
    }
    return out;
}

QuoteSuccess::QuoteSuccess(proto::From_Quote_Success success,
                           std::optional<proto::From_StartOrder_Success> startOrderSuccess, TimeMs timestamp,
                           PairAssets assets, proto::AssetType assetType, proto::TradeDir tradeDir,
                           proto::AssetType feeAssetType)
    : m_success{std::move(success)},
      m_startOrder{std::move(startOrderSuccess)},
      m_timestamp{timestamp},
      m_assets{std::move(assets)},
      m_assetType{assetType},
      m_tradeDir{tradeDir},
      m_feeAssetType{feeAssetType}
{
}

const std::optional<proto::Asset>& QuoteSuccess::deliverAsset() const
{
    return deliversBase(m_assetType, m_tradeDir) ? m_assets.base : m_assets.quote;
}

const std::optional<proto::Asset>& QuoteSuccess::receiveAsset() const
{
    return deliversBase(m_assetType, m_tradeDir) ? m_assets.quote : m_assets.base;
}

const std::optional<proto::Asset>& QuoteSuccess::feeAsset() const
{
    return m_feeAssetType == proto::BASE ? m_assets.base : m_assets.quote;
}

std::string QuoteSuccess::deliverAmount() const
{
    return convertAmountForAsset(m_success.send_amount(), deliverAsset());
}

std::string QuoteSuccess::receiveAmount() const
{
    return convertAmountForAsset(m_success.recv_amount(), receiveAsset());
}

std::string QuoteSuccess::serverFeeString() const
{
    return convertAmountForAsset(m_success.server_fee(), feeAsset());
}

std::string QuoteSuccess::fixedFeeString() const
{
    return convertAmountForAsset(m_success.fixed_fee(), feeAsset());
}

money::Decimal QuoteSuccess::price() const
{
    if (!m_assets.quote || !m_assets.base) {
        return {};
    }
    const auto read = [](const std::string& text) {
        const auto parsed = money::Decimal::parse(text);
        return parsed ? *parsed : money::Decimal{};
    };
    const money::Decimal quote = read(convertAmountForAsset(m_success.quote_amount(), m_assets.quote));
    const money::Decimal base = read(convertAmountForAsset(m_success.base_amount(), m_assets.base));
    if (base.isZero()) {
        // No price for a quote of nothing: the division is not attempted.
        return {};
    }
    const int precision = static_cast<int>(m_assets.quote->precision());
    const int decimals = quote.quotientTerminates(base) ? 30 : precision;
    const auto quotient = quote.divide(base, decimals, money::Rounding::towardZero);
    return quotient ? quotient->normalized() : money::Decimal{};
}

std::string QuoteSuccess::priceString() const
{
    if (!m_assets.quote) {
        return {};
    }
    const int precision = static_cast<int>(m_assets.quote->precision());
    const double scaled = std::strtod(price().toString().c_str(), nullptr) * std::pow(10.0, precision);
    // std::round rounds halves away from zero.
    const double units = std::round(scaled);
    if (!std::isfinite(units) || units < 0 || units > 9.2e18) {
        return {};
    }
    return convertAmountForAsset(static_cast<std::uint64_t>(units), m_assets.quote);
}

QuoteLowBalance::QuoteLowBalance(proto::From_Quote_LowBalance lowBalance, PairAssets assets,
                                 proto::AssetType assetType, proto::TradeDir tradeDir)
    : m_lowBalance{std::move(lowBalance)}, m_assets{std::move(assets)}, m_assetType{assetType}, m_tradeDir{tradeDir}
{
}

const std::optional<proto::Asset>& QuoteLowBalance::deliverAsset() const
{
    return deliversBase(m_assetType, m_tradeDir) ? m_assets.base : m_assets.quote;
}

const std::optional<proto::Asset>& QuoteLowBalance::receiveAsset() const
{
    return deliversBase(m_assetType, m_tradeDir) ? m_assets.quote : m_assets.base;
}

std::string QuoteLowBalance::availableAmount() const
{
    return convertAmountForAsset(m_lowBalance.available(), deliverAsset());
}

std::string QuoteLowBalance::deliverAmount() const
{
    return convertAmountForAsset(m_lowBalance.send_amount(), deliverAsset());
}

std::string QuoteLowBalance::receiveAmount() const
{
    return convertAmountForAsset(m_lowBalance.recv_amount(), receiveAsset());
}

std::optional<money::Decimal> QuoteIndexPrice::price() const
{
    const auto decimal = money::Decimal::fromDouble(m_indexPrice);
    if (!decimal) {
        return std::nullopt;
    }
    return *decimal;
}

std::string QuoteIndexPrice::priceString() const
{
    const auto value = price();
    if (!m_assets.base || !m_assets.quote || !value) {
        return {};
    }
    return "1 " + m_assets.base->ticker() + " = " +
           money::indexPriceFormatted(*value, static_cast<int>(m_assets.quote->precision())) + " " +
           m_assets.quote->ticker();
}

std::string toText(const QuoteError& error)
{
    return "QuoteError(error: " + error.error + ", orderId: " + std::to_string(error.orderId) + ")";
}

std::optional<double> quoteIndexPrice(const proto::From_Quote& quote)
{
    switch (quote.result_case()) {
    case proto::From_Quote::kIndPrice:
        return quote.ind_price().price_taker();
    case proto::From_Quote::kLowBalance:
        if (quote.low_balance().has_price_taker()) {
            return quote.low_balance().price_taker();
        }
        return std::nullopt;
    case proto::From_Quote::kSuccess:
        if (quote.success().has_price_taker()) {
            return quote.success().price_taker();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace corvanta::app::trading
