/*
 * Keeps the numbered list of offered markets and derives names, market choices, minimum amounts
 * and price forms from server messages. MarketList holds the only state here, its entries and the
 * next entry number; the free functions work on what they are passed. Prices pass through the
 * shortest decimal text of the double before they are rounded to an asset's precision.
 */
#include "app/trading/market_rules.h"

#include "app/money/amount_text.h"
#include "app/money/satoshi.h"

#include <QtGlobal>

#include <algorithm>

namespace corvanta::app::trading {

// The counter runs on when the list is replaced, so old numbers are not handed out again: two
// markets numbered 1 and 2 are followed by 3 and 4 after the next set.
void MarketList::set(const proto::From_MarketList& list)
{
    m_entries.clear();
    for (const auto& market : list.markets()) {
        m_entries.push_back({m_next++, market});
    }
}

void MarketList::add(const proto::MarketInfo& market)
{
    m_entries.push_back({m_next++, market});
}

// The pair must not refer into this list, for example through firstOf, because entries are moved
// while it is still being compared.
std::size_t MarketList::removePair(const proto::AssetPair& pair)
{
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const MarketEntry& e) { return samePair(e.info.asset_pair(), pair); });
    return before - m_entries.size();
}

// The pointer leads into the entry vector, so use it before the next set, add, removePair or
// clear.
const proto::MarketInfo* MarketList::firstOf(const proto::AssetPair& pair) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const MarketEntry& e) { return samePair(e.info.asset_pair(), pair); });
    return it == m_entries.end() ? nullptr : &it->info;
}

std::vector<MarketEntry> MarketList::ofType(proto::MarketType type) const
{
    std::vector<MarketEntry> out;
    for (const auto& e : m_entries) {
        if (e.info.type() == type) {
            out.push_back(e);
        }
    }
    return out;
}

// The macro only marks the literal for the translation tools; the returned text is still English,
// to be translated in the "Markets" context.
const char* marketTypeName(int type)
{
    switch (type) {
    case proto::STABLECOIN:
        return QT_TRANSLATE_NOOP("Markets", "Stablecoins");
    case proto::AMP:
        return QT_TRANSLATE_NOOP("Markets", "AMP Listings");
    default:
        return QT_TRANSLATE_NOOP("Markets", "Token Market");
    }
}

proto::MarketType assetMarketType(const proto::Asset* asset)
{
    if (asset != nullptr && asset->swap_market()) {
        return proto::STABLECOIN;
    }
    if (asset != nullptr && asset->amp_market()) {
        return proto::AMP;
    }
    return proto::TOKEN;
}

std::string productName(const proto::AssetPair& pair, const AssetLookup& assets)
{
    const proto::Asset* base = assets ? assets(pair.base()) : nullptr;
    const proto::Asset* quote = assets ? assets(pair.quote()) : nullptr;
    if (base == nullptr || quote == nullptr) {
        return {};
    }
    return base->ticker() + " / " + quote->ticker();
}

std::optional<proto::AssetPair> marketForAsset(const proto::Asset& asset, const std::vector<MarketEntry>& markets)
{
    std::optional<proto::AssetPair> chosen;
    if (asset.swap_market()) {
        for (const auto& e : markets) {
            if (e.info.asset_pair().quote() == asset.asset_id()) {
                chosen = e.info.asset_pair();
                break;
            }
        }
    }
    // With both flags set, this loop replaces the earlier choice only if it finds a match;
    // otherwise the market found by quote stays.
    if (asset.amp_market() || !asset.swap_market()) {
        for (const auto& e : markets) {
            if (e.info.asset_pair().base() == asset.asset_id()) {
                chosen = e.info.asset_pair();
                break;
            }
        }
    }
    return chosen;
}

std::map<std::string, std::uint64_t> minimalAmounts(const proto::From_MinMarketAmounts& amounts, const SpecialIds& ids)
{
    std::map<std::string, std::uint64_t> out;
    // Assigning through [] lets a later amount overwrite an earlier one under an equal id, whereas
    // emplace would keep the first.
    out[ids.liquid] = amounts.lbtc();
    out[ids.tether] = amounts.usdt();
    out[ids.eurx] = amounts.eurx();
    return out;
}

std::string shortestText(double value)
{
    const auto decimal = money::Decimal::fromDouble(value);
    return decimal ? decimal->toString() : std::string{"0"};
}

std::string shortestDecimalText(double value)
{
    std::string text = shortestText(value);
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

money::Decimal decimalOf(double value)
{
    const auto decimal = money::Decimal::fromDouble(value);
    return decimal ? *decimal : money::Decimal{};
}

std::optional<PriceForms> priceForms(double price, const proto::Asset* quoteAsset)
{
    if (price == 0.0) {
        return std::nullopt;
    }
    PriceForms forms;
    if (quoteAsset == nullptr) {
        return forms;
    }
    const int precision = static_cast<int>(quoteAsset->precision());
    // Text and decimal are derived from the rounded units, not from the price, so the three forms
    // agree: 1.23456 at precision 2 gives 123, "1.23" and 1.23.
    forms.satoshi = money::satoshiForAmount(shortestText(price), precision);
    // A price too small for the precision, such as 0.001 at precision 2, still returns forms, but
    // with empty text and no decimal.
    if (forms.satoshi == 0) {
        return forms;
    }
    forms.text = money::amountToString({.amount = forms.satoshi, .precision = precision});
    const auto parsed = money::Decimal::parse(forms.text);
    forms.decimal = parsed ? *parsed : money::Decimal{};
    return forms;
}

}  // namespace corvanta::app::trading
