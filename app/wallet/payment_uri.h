#pragma once
// Payment URIs in the manner of BIP21 ("liquidnetwork:<address>?amount=0.5&assetid=..")
// and the address checks that ask the client library. The query is read by hand: a "+"
// is a blank and a repeated key keeps its last value, as payment URIs are written.
// The amount stays an exact decimal; a value that is not a finite number reads as 0.
//
// UI thread only. Variable time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/money/decimal.h"
#include "app/wallet/assets.h"
#include "base/error.h"

namespace corvanta::app::wallet {

enum class BIP21AddressTypeEnum { elements, bitcoin, liquidnetwork, other };

/// "elements", "bitcoin", "liquidnetwork", "other".
[[nodiscard]] std::string_view asString(BIP21AddressTypeEnum type);
/// The value whose name is `name`, or none.
[[nodiscard]] std::optional<BIP21AddressTypeEnum> bip21AddressTypeFromString(std::string_view name);

struct BIP21Result {
    money::Decimal amount;  ///< whole units of the asset; 0 when absent, negative or not a number
    std::string label;
    std::string message;
    std::string assetId;
    std::string ticker;
    std::string address;
    BIP21AddressTypeEnum addressType = BIP21AddressTypeEnum::other;

    friend bool operator==(const BIP21Result&, const BIP21Result&) = default;
};

/// "ParseBIP21Result(amount: .., label: .., message: .., assetId: .., ticker: .., address: ..,
/// addressType: BIP21AddressTypeEnum.liquidnetwork)".
[[nodiscard]] std::string toText(const BIP21Result& result);

/// The text every failure to read a URI gives.
inline constexpr std::string_view INVALID_BIP21_ADDRESS = "Invalid BIP21 address";

/// The parts of a URI by RFC 3986's generic syntax; the path as written, the query as raw
/// text. Errors (invalid_input, "Invalid BIP21 address"): a character the syntax does not
/// allow, a malformed percent escape or scheme.
struct UriParts {
    std::string scheme;  ///< empty for a reference without one
    std::string path;
    std::optional<std::string> query;
};
[[nodiscard]] base::Result<UriParts> parseUri(std::string_view text);

/// The query as key-value pairs: split at "&", each piece at its first "=", "+" read as a
/// blank, percent escapes decoded as UTF-8 (a piece without "=" has an empty value).
/// Errors (invalid_input, "Invalid BIP21 address") for a bad escape or invalid UTF-8.
[[nodiscard]] base::Result<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query);

/// Reads a payment URI: "amount" (a number with an optional sign, fraction and exponent,
/// surrounding white space ignored; 0 when absent, negative, not a number or beyond the
/// decimal range), "label", "message", "assetid" (keys matched exactly; the last of a
/// repeated key counts). With "assetid" the ticker is the store's or "???"; without it the
/// asset is L-BTC with its ticker (empty while unknown). The address is the path.
[[nodiscard]] base::Result<BIP21Result> parseBIP21(std::string_view text, BIP21AddressTypeEnum addressType,
                                                   std::string_view liquidAssetId, const AssetMap& assets);

/// The library's address kinds for the check.
enum class AddrType { elements = 1, bitcoin = 2 };

/// The library's check (`corvanta_check_addr` with the client handle); only called with a
/// non-empty address while a client runs.
using AddressChecker = std::function<bool(std::string_view address, AddrType type)>;

/// False without calling the library for an empty address or while no client runs.
[[nodiscard]] bool isAddrTypeValid(std::string_view address, AddrType type, bool clientStarted,
                                   const AddressChecker& check);

/// "" for a valid Liquid address or an empty text, "Invalid address" otherwise.
[[nodiscard]] std::string commonAddrErrorStr(std::string_view address, bool clientStarted,
                                             const AddressChecker& check);

}  // namespace corvanta::app::wallet
