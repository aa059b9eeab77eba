#pragma once
// Which unspent outputs a transaction spends, which change outputs it gets and what
// network fee it pays (0.1 per virtual byte, from a fixed weight table). Plain data in,
// plain data out: no I/O, no state. Two entry points: select_utxos (the fee is paid in
// the policy asset from the user's outputs) and select_payjoin_utxos (a service adds one
// policy-asset output that pays the fee and is paid in another asset).
// Pure functions; variable time (amounts and outpoints are not secret).

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"
#include "liquid/tx/address.h"
#include "liquid/tx/types.h"

namespace corvanta::common::utxo_select {

/// Kind of wallet that owns a UTXO or receives an output; ordered Native < Nested < AMP.
enum class WalletType { Native, Nested, AMP };

/// One spendable output. Ordered field by field (wallet, asset, value, txid, vout).
struct Utxo {
    WalletType wallet = WalletType::Native;
    liquid::AssetId asset_id;
    std::uint64_t value = 0;  ///< must be > 0
    liquid::Txid txid;
    std::uint32_t vout = 0;
    friend bool operator==(const Utxo&, const Utxo&) = default;
    friend auto operator<=>(const Utxo&, const Utxo&) = default;
};

/// An output to one of the user's own wallets whose address the caller fills in later.
struct UnknownAddress {
    WalletType wallet = WalletType::Native;
    friend bool operator==(const UnknownAddress&, const UnknownAddress&) = default;
};
/// Where an output goes: a known address, or one of the user's own wallets.
using RecipientAddress = std::variant<liquid::Address, UnknownAddress>;

struct Recipient {
    RecipientAddress address;
    liquid::AssetId asset_id;
    std::uint64_t amount = 0;  ///< must be > 0
};

struct Change {
    WalletType wallet = WalletType::Native;
    liquid::AssetId asset_id;
    std::uint64_t value = 0;
    friend bool operator==(const Change&, const Change&) = default;
};

struct Args {
    liquid::AssetId policy_asset;
    std::vector<Utxo> utxos;
    std::vector<Recipient> recipients;
    std::optional<std::size_t> deduct_fee;  ///< the network fee comes out of this recipient
    std::map<liquid::AssetId, WalletType> force_change_wallets;
    bool use_all_utxos = false;
};

struct Res {
    std::vector<Utxo> inputs;
    std::vector<Recipient> updated_recipients;
    std::vector<Change> change;
    std::uint64_t network_fee = 0;
};

/// A selection failure. text(): "invalid args: <detail>", "insufficient funds" or
/// "no LBTC for the network fee".
struct Error {
    enum class Kind { InvalidArgs, InsufficientFunds, NoUtxosForNetworkFee };
    Kind kind = Kind::InsufficientFunds;
    std::string detail;  ///< InvalidArgs only
    [[nodiscard]] std::string text() const;
    [[nodiscard]] base::Error to_error() const;
    friend bool operator==(const Error&, const Error&) = default;
};

template <typename T>
using Result = std::expected<T, Error>;

/// Weights of the fixed table (weight units).
inline constexpr std::uint64_t TX_BASE_WEIGHT = 222;
[[nodiscard]] std::uint64_t input_weight(WalletType wallet);
/// An output of kind Unknown, or a change output, for this wallet.
[[nodiscard]] std::uint64_t change_weight(WalletType wallet);
[[nodiscard]] std::uint64_t recipient_weight(const Recipient& recipient);
/// ceil(ceil(weight / 4) / 10): 0.1 per virtual byte, rounded up.
[[nodiscard]] std::uint64_t fee_for_weight(std::uint64_t weight);
/// value * 40 - input weight, or 0.
[[nodiscard]] std::uint64_t effective_value(const Utxo& utxo);

/// The ordinary selection. Errors: InvalidArgs ("utxo value is 0", "recipient amount is
/// 0", "can't deduct network fee from the output, no such index", "... different asset",
/// "amount overflow", "can't deduct fee because the recipient amount is too small"),
/// InsufficientFunds, NoUtxosForNetworkFee.
[[nodiscard]] Result<Res> select_utxos(const Args& args);

namespace payjoin {

struct Args {
    liquid::AssetId policy_asset;
    liquid::AssetId fee_asset;
    std::vector<Utxo> utxos;
    std::vector<Recipient> recipients;
    std::vector<Utxo> server_utxos;  ///< policy-asset outputs the service offers
    double price = 0;                ///< fee-asset units per unit of network fee
    std::uint64_t fixed_fee = 0;
    std::optional<std::size_t> deduct_fee;  ///< the service fee comes out of this recipient
    std::map<liquid::AssetId, WalletType> force_change_wallets;
    bool use_all_utxos = false;
};

struct Res {
    std::vector<Utxo> inputs;
    std::vector<Recipient> updated_recipients;
    std::vector<Change> change;
    std::vector<Utxo> server_inputs;     ///< exactly one
    std::optional<Change> server_change;  ///< always present
    std::uint64_t network_fee = 0;
    std::uint64_t server_fee = 0;
};

}  // namespace payjoin

/// The payjoin selection. Besides the ordinary argument errors: "server_utxos is
/// empty", "server UTXO is too small", and (refused because the service's input would
/// otherwise pay them without being accounted for) "recipients in the policy asset are
/// not supported with payjoin", "fee asset must not be the policy asset", "server UTXO
/// is not in the policy asset".
[[nodiscard]] Result<payjoin::Res> select_payjoin_utxos(const payjoin::Args& args);

}  // namespace corvanta::common::utxo_select
