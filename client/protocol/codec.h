#pragma once
// The app protocol's binary codec: one `To` in per request, one `From` out per event.
//
// The message types are generated from proto/corvanta.proto into
// "client/protocol/messages.h" (namespace corvanta::client::protocol, nested messages as
// nested structs: To::Login, From::Quote::Success). In memory:
//   required field -> plain value holding its default until decoded
//   optional field -> std::optional<T>
//   repeated field -> std::vector<T>, in wire order
//   one-of group g -> std::variant<std::monostate, G::A, G::B, ...> where each member
//                     struct has `value` (e.g. To::Msg::Login{.value = To::Login{...}})
//   enumeration    -> std::int32_t, any number (checked with enum_from_i32 where used)
//   map            -> std::map<std::string, double>, written in key order
//   secret texts   -> base::SecretBytes (mnemonics, PINs, wallet descriptors)
// All of it is owned by value; messages holding secrets are move-only.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>

#include "base/bytes.h"
#include "client/protocol/errors.h"
#include "client/protocol/messages.h"

namespace corvanta::client::protocol {

/// Decodes one whole `To` (no length prefix). An empty input gives a `To` whose
/// `msg` holds nothing. Errors: a DecodeError with the exact description and the
/// (message, field) path, ending in ("To", "msg") when the failure is inside a
/// request; no partial message is returned. Any thread. Variable time.
[[nodiscard]] DecodeResult<To> decode_to_message(std::span<const std::uint8_t> bytes);

/// Exact length of the encoding of `from` (0 when `msg` holds nothing).
[[nodiscard]] std::size_t encoded_from_len(const From& from);

/// Appends the encoding of `from` to `out`. Errors: EncodeError when `out` cannot
/// grow by the required length (never in practice); `out` is then unchanged.
/// Any thread. Variable time.
[[nodiscard]] std::expected<void, EncodeError> encode_from_message(const From& from, base::Bytes& out);

/// Writes the encoding of `from` to the start of `out` and returns its length.
/// Errors: EncodeError(required, out.size()) when it does not fit; `out` untouched.
[[nodiscard]] std::expected<std::size_t, EncodeError> encode_from_message(const From& from,
                                                                          std::span<std::uint8_t> out);

/// Checked conversion of a stored enumeration number. Errors: "invalid enumeration
/// value" (a DecodeError without path) for a number that names no member of E.
template <typename E>
[[nodiscard]] DecodeResult<E> enum_from_i32(std::int32_t number)
{
    for (const auto& value : EnumTraits<E>::VALUES) {
        if (value.number == number) return static_cast<E>(number);
    }
    return std::unexpected(DecodeError{"invalid enumeration value"});
}

/// REG for 1, AMP_ for 2; else "invalid enumeration value".
[[nodiscard]] inline DecodeResult<Account> account_from_i32(std::int32_t number)
{
    return enum_from_i32<Account>(number);
}

/// OTHER for 0, PEG_IN for 1, PEG_OUT for 2; else "invalid enumeration value".
[[nodiscard]] inline DecodeResult<ActivePage> active_page_from_i32(std::int32_t number)
{
    return enum_from_i32<ActivePage>(number);
}

/// BASE for 1, QUOTE for 2; else "invalid enumeration value".
[[nodiscard]] inline DecodeResult<AssetType> asset_type_from_i32(std::int32_t number)
{
    return enum_from_i32<AssetType>(number);
}

/// SELL for 1, BUY for 2; else "invalid enumeration value".
[[nodiscard]] inline DecodeResult<TradeDir> trade_dir_from_i32(std::int32_t number)
{
    return enum_from_i32<TradeDir>(number);
}

/// The member for `number`, or the enumeration's first declared member (its
/// default) when `number` names none: how requests read their enumeration fields
/// (an unknown trade_dir acts as SELL, an unknown asset_type as BASE).
template <typename E>
[[nodiscard]] E enum_or_default(std::int32_t number)
{
    auto checked = enum_from_i32<E>(number);
    return checked ? *checked : static_cast<E>(EnumTraits<E>::VALUES.front().number);
}

}  // namespace corvanta::client::protocol
