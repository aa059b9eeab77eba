/*
 * Declares plain data records and enumerations together with the descriptions that give them their
 * JSON names. Each enumeration has an enum_info overload that is selected by the enumeration's
 * type and returns its names through unit_enum. Each record lists its members in a CORVANTA_RECORD
 * line, so a new member needs both a declaration and a CORVANTA_FIELD entry to be part of that
 * description.
 */
#pragma once
// Records and enumerations that several families of the trading-server API share:
// the asset pair, the name-only enumerations, the asset record and chart points.

#include <optional>
#include <string>
#include <vector>

#include "api/json/codec.h"
#include "api/types.h"

namespace corvanta::api {

// Builds a name table whose size comes from the number of arguments. The table holds string_views,
// not copies, so the text must outlive it; the string literals passed below do. Names follow
// enumerator order: in HistStatus, TxConflict has value 2 and its name sits at index 2.
template <class... S>
constexpr auto unit_enum(std::string_view name, S... names)
{
    return json::UnitEnumInfo<sizeof...(S)>{name, {std::string_view{names}...}};
}

enum class TradeDir { Sell, Buy };
constexpr auto enum_info(TradeDir) { return unit_enum("TradeDir", "Sell", "Buy"); }

enum class AssetType { Base, Quote };
constexpr auto enum_info(AssetType) { return unit_enum("AssetType", "Base", "Quote"); }

enum class MarketType { Stablecoin, Amp, Token };
constexpr auto enum_info(MarketType) { return unit_enum("MarketType", "Stablecoin", "Amp", "Token"); }

// The enumerators have no explicit values and count from 0 to 7. Inserting one in the middle
// shifts the later ones, so the name list must change at the same position.
enum class HistStatus { Mempool, Confirmed, TxConflict, TxNotFound, Elapsed, Cancelled, UtxoInvalidated, Replaced };
constexpr auto enum_info(HistStatus)
{
    return unit_enum("HistStatus", "Mempool", "Confirmed", "TxConflict", "TxNotFound", "Elapsed", "Cancelled",
                     "UtxoInvalidated", "Replaced");
}

enum class TxState { InsufficientAmount, Detected, Processing, Done };
constexpr auto enum_info(TxState) { return unit_enum("TxState", "InsufficientAmount", "Detected", "Processing", "Done"); }

enum class SwapSide { Maker, Taker };
constexpr auto enum_info(SwapSide) { return unit_enum("SwapSide", "Maker", "Taker"); }

enum class BitcoinOrAsset { Bitcoin, Asset };
constexpr auto enum_info(BitcoinOrAsset) { return unit_enum("BitcoinOrAsset", "Bitcoin", "Asset"); }

enum class RegistrationState { Unregistered, Registered };
constexpr auto enum_info(RegistrationState) { return unit_enum("RegistrationState", "Unregistered", "Registered"); }

enum class SwapDoneStatus { Success, ClientError, DealerError, ServerError };
constexpr auto enum_info(SwapDoneStatus)
{
    return unit_enum("SwapDoneStatus", "Success", "ClientError", "DealerError", "ServerError");
}

/// The two assets of a market, base first.
struct AssetPair {
    // Declared before quote because the defaulted comparison goes in member order: quote decides
    // only when the bases are equal. Swapping the two assets gives a different pair unless they
    // are the same asset.
    AssetId base;
    AssetId quote;
    CORVANTA_RECORD(AssetPair, "AssetPair", CORVANTA_FIELD(base), CORVANTA_FIELD(quote))
    friend auto operator<=>(const AssetPair&, const AssetPair&) = default;
};

/// The output an asset issuance spent.
struct IssuancePrevout {
    Txid txid;
    std::uint32_t vout = 0;
    CORVANTA_RECORD(IssuancePrevout, "IssuancePrevout", CORVANTA_FIELD(txid), CORVANTA_FIELD(vout))
};

struct AmpAssetRestrictions {
    // No value and an empty list are distinct states, so code reading this must test for both.
    std::optional<std::vector<std::string>> allowed_countries;
    CORVANTA_RECORD(AmpAssetRestrictions, "AmpAssetRestrictions", CORVANTA_FIELD(allowed_countries))
};

/// The smallest order amounts the market accepts (smallest units).
struct MinOrderAmounts {
    std::uint64_t lbtc = 0;
    std::uint64_t usdt = 0;
    std::uint64_t eurx = 0;
    CORVANTA_RECORD(MinOrderAmounts, "MinOrderAmounts", CORVANTA_FIELD(lbtc), CORVANTA_FIELD(usdt), CORVANTA_FIELD(eurx))
};

namespace server_api {

/// One asset as the server describes it. Six optional members are left out when empty when the
/// client writes the record (its assets cache); the others are written as null.
struct Asset {
    AssetId asset_id;
    std::string name;
    Ticker ticker;
    std::optional<std::string> icon;
    AssetPrecision precision;
    std::optional<std::string> icon_url;
    std::optional<bool> instant_swaps;
    std::optional<std::string> domain;
    std::optional<std::string> domain_agent;
    std::optional<std::string> domain_agent_link;
    std::optional<bool> always_show;
    std::optional<IssuancePrevout> issuance_prevout;
    std::optional<std::string> issuer_pubkey;
    std::optional<json::Value> contract;
    std::optional<MarketType> market_type;
    std::optional<double> server_fee;
    std::optional<AmpAssetRestrictions> amp_asset_restrictions;
    std::optional<bool> payjoin;
    // OMIT_NONE decides how an empty member is written: with payjoin and icon both empty, payjoin
    // gets no key at all while icon appears as null.
    CORVANTA_RECORD(Asset, "Asset", CORVANTA_FIELD(asset_id), CORVANTA_FIELD(name), CORVANTA_FIELD(ticker),
                    CORVANTA_FIELD(icon), CORVANTA_FIELD(precision), CORVANTA_FIELD(icon_url),
                    CORVANTA_FIELD(instant_swaps), CORVANTA_FIELD(domain), CORVANTA_FIELD(domain_agent, json::OMIT_NONE),
                    CORVANTA_FIELD(domain_agent_link, json::OMIT_NONE), CORVANTA_FIELD(always_show, json::OMIT_NONE),
                    CORVANTA_FIELD(issuance_prevout), CORVANTA_FIELD(issuer_pubkey), CORVANTA_FIELD(contract),
                    CORVANTA_FIELD(market_type), CORVANTA_FIELD(server_fee, json::OMIT_NONE),
                    CORVANTA_FIELD(amp_asset_restrictions, json::OMIT_NONE), CORVANTA_FIELD(payjoin, json::OMIT_NONE))
};

/// One candle of a price chart; "time" is kept as the server wrote it.
struct ChartPoint {
    std::string time;
    // Close comes before high and low, unlike the common open, high, low, close order. All five
    // numbers are doubles, so positional initialization in the wrong order would still compile.
    double open = 0;
    double close = 0;
    double high = 0;
    double low = 0;
    double volume = 0;
    CORVANTA_RECORD(ChartPoint, "ChartPoint", CORVANTA_FIELD(time), CORVANTA_FIELD(open), CORVANTA_FIELD(close),
                    CORVANTA_FIELD(high), CORVANTA_FIELD(low), CORVANTA_FIELD(volume))
};

}  // namespace server_api

namespace market_api {

/// One spendable output offered to a swap.
struct Utxo {
    Txid txid;
    std::uint32_t vout = 0;
    AssetId asset;
    BlindingFactor asset_bf;
    std::uint64_t value = 0;
    BlindingFactor value_bf;
    std::optional<HexBytes> redeem_script;
    CORVANTA_RECORD(Utxo, "Utxo", CORVANTA_FIELD(txid), CORVANTA_FIELD(vout), CORVANTA_FIELD(asset),
                    CORVANTA_FIELD(asset_bf), CORVANTA_FIELD(value), CORVANTA_FIELD(value_bf),
                    CORVANTA_FIELD(redeem_script))
    [[nodiscard]] Utxo clone() const
    {
        // The blinding factors are duplicated through their own clone(), the other members by
        // ordinary copy. The values are matched by position, so they must stay in declaration
        // order; exchanging asset_bf and value_bf would compile and yield wrong data. A member
        // added to the struct must be added here too, or the clone would carry its default.
        return Utxo{txid, vout, asset, asset_bf.clone(), value, value_bf.clone(), redeem_script};
    }
};

}  // namespace market_api

}  // namespace corvanta::api
