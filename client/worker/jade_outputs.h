#pragma once
// What a Jade is told of a PSET's outputs before it signs: for every blinded output its
// commitments with the value and asset they hide (opened by the wallet, or with the proofs
// the PSET carries), so the device shows and checks what it signs. Nothing reaches the
// device when an output cannot be described: an output the device could not open would be
// shown as an amount nobody checked.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/secret.h"
#include "client/swap/maker.h"
#include "jade/messages.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/script.h"

namespace corvanta::client::worker {

/// An asset id as the device reads it: in the byte order of its hex text.
[[nodiscard]] jade::Bytes32 display_order(std::span<const std::uint8_t, 32> asset);

/// The 32 bytes of a blinder (or any 32-byte field) as a device message field.
[[nodiscard]] jade::Bytes32 copy32(std::span<const std::uint8_t, 32> bytes);

/// One trusted commitment per output (none for an explicit output) of a PSET the wallet
/// built or a swap: an output of the wallet is opened with its own blinding key; any other
/// output with its blinding nonce when `blinding_nonces` are given and the nonce is not
/// empty, else from the value, asset and blinding proofs the PSET states (the device checks
/// the proofs). Errors (invalid_input): "blinding_nonces size is less than the tx output
/// len", "unblinding output failed: <error>, index: <i>", "no blinding_key in PSET", "can't
/// find asset_generator", "can't find value_commitment", "no value in output <i>", "no
/// asset_id in output <i>", "no blind_value_proof in output <i>", "no blind_asset_proof in
/// output <i>". Variable time in the public fields.
[[nodiscard]] base::Result<std::vector<std::optional<jade::JadeCommitment>>> swap_output_commitments(
    const liquid::Pset& pset, const std::optional<std::vector<std::string>>& blinding_nonces,
    const swap::WalletBlindingKey& own);

/// The checks of a connected site's PSET before a Jade signs `wallet_inputs` of it, and the
/// device's trusted commitment of every output, taken from the PSET. `own_script` tells the
/// wallet's scripts. Errors (invalid_input), in this order: "missing witness_utxo for input
/// <i>", "the input <i> must be blinded", "previous script pubkey is wsh but witness script
/// is missing in input <i>", "unsupported spending script pubkey: <hex>" (wallet inputs);
/// "unsupported output script_pubkey: <hex>", "no output redeem_script", "unsupported output
/// redeem_script: <hex>" (outputs to the wallet); "no value in output <i>", "no asset_id in
/// output <i>", "no amount_comm in output <i>", "no asset_comm in output <i>", "no
/// blinding_key in output <i>", "no blind_value_proof in output <i>", "no blind_asset_proof
/// in output <i>" (blinded outputs).
[[nodiscard]] base::Result<std::vector<std::optional<jade::JadeCommitment>>> site_pset_commitments(
    const liquid::Pset& pset, std::span<const std::uint32_t> wallet_inputs,
    const std::function<bool(const liquid::Script&)>& own_script);

}  // namespace corvanta::client::worker
