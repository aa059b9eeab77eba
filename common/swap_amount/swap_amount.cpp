/*
 * Works out what a swap PSET takes from the client and gives back, trusting no stated amount.
 * Inputs are matched to the offered UTXOs by outpoint and summed per asset. Each output paying the
 * receive or change script is then opened with the ephemeral key for that address, and its
 * commitments are rebuilt from the opened secrets. The per-asset totals are finally netted into
 * one sent and one received amount. The first failed check ends the work with an invalid_input
 * error, so no partial result is returned.
 */
#include "common/swap_amount/swap_amount.h"

#include <map>
#include <string_view>

#include <fmt/format.h>

#include "common/log/log.h"
#include "liquid/crypto/keys.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/scalar.h"

namespace corvanta::common::swap_amount {
namespace {

constexpr std::string_view LOG_MODULE = "corvanta_common::swap_amount";

base::Error refused(std::string_view text) { return base::Error{base::ErrorCode::invalid_input, std::string{text}}; }

// Tests the remaining room before adding, so the sum never wraps. On false, total is unchanged:
// with total at UINT64_MAX - 5, adding 5 succeeds and adding 6 is refused.
bool add_checked(std::uint64_t& total, std::uint64_t value)
{
    if (value > UINT64_MAX - total) return false;
    total += value;
    return true;
}

// Only the verdict of the range check matters here; the parsed scalar is discarded.
bool scalar_in_range(std::span<const std::uint8_t, 32> bytes)
{
    liquid::ct::Scalar s;
    return liquid::ct::scalar_set_b32_checked(s, bytes);
}

/// The opened value and asset of one client output, every commitment checked.
struct OpenedOutput {
    liquid::AssetId asset;
    std::uint64_t value = 0;
};

// Rewinds the range proof to recover the value, the asset and both blinding factors, then
// recomputes the asset and value commitments from them. The result is returned only if both equal
// the ones in the PSET output.
base::Result<OpenedOutput> open_output(const liquid::PsetOutput& out, const liquid::Address& address,
                                       const base::Secret<32>& ephemeral_sk)
{
    // Must come before blinding_pubkey is dereferenced for the ECDH below.
    if (!address.is_confidential()) return std::unexpected(refused("addresses must be confidential"));
    // The key is only borrowed and is needed again for the ECDH, so a clone goes into the
    // PrivateKey.
    auto ephemeral = liquid::PrivateKey::from_secret(ephemeral_sk.clone());
    if (!ephemeral) return std::unexpected(refused("unexpected output nonce"));
    const liquid::CompressedKeyBytes expected_nonce = ephemeral->public_key().compressed();
    // The server blinded to the address's key with its ephemeral key: the same ECDH
    // the receiver would do with its blinding key and the output's nonce.
    auto shared = liquid::ct::ecdh_nonce(*address.blinding_pubkey, ephemeral_sk);
    if (!shared) return std::unexpected(refused("unblind error"));

    const auto value_commitment = out.value_commitment();
    if (!value_commitment) return std::unexpected(refused("output value must be confidential"));
    const auto asset_commitment = out.asset_commitment();
    if (!asset_commitment) return std::unexpected(refused("output asset must be confidential"));
    const auto nonce = out.ecdh_pubkey();
    // The receiver derives the shared secret from the nonce published in the output. A nonce from
    // another key would leave the receiver with a different secret, even if the opening here
    // succeeded.
    if (!nonce || *nonce != expected_nonce) return std::unexpected(refused("unexpected output nonce"));
    const auto proof = out.value_rangeproof();
    if (!proof) return std::unexpected(refused("missing rangeproof"));

    auto generator = liquid::ct::generator_parse(*asset_commitment);
    auto commitment = liquid::ct::commitment_parse(*value_commitment);
    if (!generator || !commitment) return std::unexpected(refused("unblind error"));
    const liquid::Script script = out.script();
    // Liquid range proofs also commit to the output script, so the script has to be the one from
    // this same output.
    auto rewound = liquid::ct::rangeproof_rewind(*proof, *commitment, *generator, script.span(), *shared, 64);
    if (!rewound) return std::unexpected(refused("unblind error"));

    // The message holds the asset in bytes 0 to 31 and its blinding factor in bytes 32 to 63. The
    // fixed-size spans below do no bounds check of their own, so a shorter message must stop here.
    if (rewound->message.size() < 64) return std::unexpected(refused("message split error"));
    const auto message = rewound->message.span();
    const std::span<const std::uint8_t, 32> asset_bytes{message.data(), 32};
    const std::span<const std::uint8_t, 32> abf_bytes{message.data() + 32, 32};
    // Any 32 bytes name an asset; the asset commitment check below decides whether it is
    // the output's.
    if (!scalar_in_range(abf_bytes)) return std::unexpected(refused("invalid asset_bf in message"));
    if (!scalar_in_range(rewound->blind.span())) return std::unexpected(refused("invalid value_bf in message"));

    const base::Secret<32> abf{abf_bytes};
    auto own_generator = liquid::ct::generator_generate_blinded(asset_bytes, abf);
    if (!own_generator || liquid::ct::generator_serialize(*own_generator) != *asset_commitment) {
        return std::unexpected(refused("unexpected asset commitment"));
    }
    // Uses the generator just matched to the asset commitment, so this check ties the value to
    // that asset and has to follow the one above.
    auto own_commitment = liquid::ct::pedersen_commit(rewound->blind, rewound->value, *own_generator);
    if (!own_commitment || liquid::ct::commitment_serialize(*own_commitment) != *value_commitment) {
        return std::unexpected(refused("unexpected value commitment"));
    }
    return OpenedOutput{liquid::AssetId::from_internal(asset_bytes), rewound->value};
}

}  // namespace

// Example: offered inputs of 60 and 40 in asset A, with outputs of 30 A to change and 5 B to
// receive, give send 70 A and receive 5 B.
base::Result<SwapAmount> verify_swap_amounts(const liquid::Pset& pset, std::span<const OfferedUtxo> utxos,
                                             const liquid::Address& receive_address,
                                             const liquid::Address& change_address,
                                             const base::Secret<32>& receive_ephemeral_sk,
                                             const std::optional<base::Secret<32>>& change_ephemeral_sk)
{
    std::map<liquid::AssetId, std::uint64_t> inputs;
    for (const auto& input : pset.inputs()) {
        const auto prevout = input.prevout();
        for (const auto& utxo : utxos) {
            if (utxo.outpoint != prevout) continue;
            // The subscript creates the entry even for a zero value, so such a UTXO still counts
            // as an input asset in the checks below.
            if (!add_checked(inputs[utxo.asset], utxo.value)) {
                return std::unexpected(refused("input total amount overflow"));
            }
            // Without this, an outpoint listed twice in utxos would be added twice for one input.
            break;
        }
    }
    if (inputs.empty()) return std::unexpected(refused("no UTXO asset found"));
    if (inputs.size() > 1) return std::unexpected(refused("more than one input asset found"));
    const auto [send_asset, input_total] = *inputs.begin();

    // Needed only for the log line, so it is computed at the first client output and reused. If
    // the conversion fails, a default Txid is logged and verification goes on.
    std::optional<liquid::Txid> txid;
    std::map<liquid::AssetId, std::uint64_t> outputs;
    for (std::size_t index = 0; index < pset.outputs().size(); ++index) {
        const auto& out = pset.outputs()[index];
        const liquid::Script script = out.script();
        const liquid::Address* address = nullptr;
        const base::Secret<32>* key = nullptr;
        if (script == receive_address.script_pubkey) {
            address = &receive_address;
            key = &receive_ephemeral_sk;
        } else if (script == change_address.script_pubkey) {
            // The change key is optional because a swap may have no change; it is required only
            // once an output pays the change script.
            if (!change_ephemeral_sk) return std::unexpected(refused("change_ephemeral_sk is not set"));
            address = &change_address;
            key = &*change_ephemeral_sk;
        } else {
            // Outputs to other scripts are not the client's, so they are neither opened nor
            // counted.
            continue;
        }
        auto opened = open_output(out, *address, *key);
        if (!opened) return std::unexpected(opened.error());
        if (!txid) {
            auto tx = pset.to_transaction();
            txid = tx ? tx->txid() : liquid::Txid{};
        }
        CORVANTA_LOG(debug, LOG_MODULE, "swap txid: {}, vout: {}, asset: {}, value: {}", txid->to_display_hex(),
                     index, opened->asset.to_display_hex(), opened->value);
        if (!add_checked(outputs[opened->asset], opened->value)) {
            return std::unexpected(refused("output total amount overflow"));
        }
    }

    std::uint64_t send_amount = input_total;
    // Totals are kept by asset, not by address, so everything returned in the send asset is netted
    // here, whichever of the two addresses it paid. Erasing the entry leaves only received assets
    // for the checks below.
    if (auto change = outputs.find(send_asset); change != outputs.end()) {
        // Both amounts are unsigned, so the subtraction would wrap to a huge send amount if more
        // came back than went in.
        if (input_total < change->second) return std::unexpected(refused("change amount underflow"));
        send_amount = input_total - change->second;
        outputs.erase(change);
    }
    if (outputs.empty()) return std::unexpected(refused("no receive output found"));
    if (outputs.size() > 1) return std::unexpected(refused("more than one receive output found"));
    return SwapAmount{send_asset, send_amount, outputs.begin()->first, outputs.begin()->second};
}

}  // namespace corvanta::common::swap_amount
