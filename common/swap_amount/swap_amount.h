#pragma once
// What a swap PSET built by the trading server really takes from the client and gives
// back: the client's offered inputs are added up, and the outputs to the client's
// receive and change addresses are opened with the ephemeral keys the server blinded
// them with, every commitment checked against the opened secrets. The quote is never
// taken on faith; the caller compares this result with it.

#include <cstdint>
#include <optional>
#include <span>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/address.h"
#include "liquid/tx/types.h"

namespace corvanta::common::swap_amount {

/// One output the client offered for the swap (the market UTXO record's outpoint,
/// asset and value).
struct OfferedUtxo {
    liquid::OutPoint outpoint;
    liquid::AssetId asset;
    std::uint64_t value = 0;
};

/// What the PSET moves for the client.
struct SwapAmount {
    liquid::AssetId send_asset;
    std::uint64_t send_amount = 0;
    liquid::AssetId recv_asset;
    std::uint64_t recv_amount = 0;
    friend bool operator==(const SwapAmount&, const SwapAmount&) = default;
};

/// Adds up the PSET inputs that spend an offered UTXO (the first offered record with
/// the same outpoint counts; other inputs are the server's) and opens every output
/// whose script is the receive or the change address's, with the matching ephemeral
/// key. Returns the single send asset with input total minus change, and the single
/// other asset received with its total.
/// Errors (invalid_input), the first failing check's text: "input total amount
/// overflow", "no UTXO asset found", "more than one input asset found",
/// "change_ephemeral_sk is not set", "addresses must be confidential", "output value
/// must be confidential", "output asset must be confidential", "unexpected output
/// nonce", "missing rangeproof", "unblind error", "message split error", "invalid
/// asset_id in message", "invalid asset_bf in message", "invalid value_bf in message",
/// "unexpected asset commitment", "unexpected value commitment", "output total amount
/// overflow", "change amount underflow", "no receive output found", "more than one
/// receive output found".
/// Timing: one range-proof rewind per client output (~1-2 ms each); variable time in
/// the PSET (public); the ephemeral keys only enter the ECDH.
[[nodiscard]] base::Result<SwapAmount> verify_swap_amounts(const liquid::Pset& pset,
                                                           std::span<const OfferedUtxo> utxos,
                                                           const liquid::Address& receive_address,
                                                           const liquid::Address& change_address,
                                                           const base::Secret<32>& receive_ephemeral_sk,
                                                           const std::optional<base::Secret<32>>& change_ephemeral_sk);

}  // namespace corvanta::common::swap_amount
