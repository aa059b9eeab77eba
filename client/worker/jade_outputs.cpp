/*
 * Builds the list of commitment entries a Jade device is given with a PSET: one slot per output,
 * in output order, left empty where nothing is blinded. The swap route opens an output with the
 * wallet's blinding key or the sender's nonce where it can, and otherwise falls back on the value,
 * asset and proofs stated in the PSET. The site route opens nothing: it first vets the wallet's
 * inputs, then checks each own output's script type and relies on stated data alone. The first
 * failure ends the call, so a caller gets a complete list or an error.
 */
#include "client/worker/jade_outputs.h"

#include <algorithm>

#include <fmt/format.h>

#include "liquid/ct/unblind.h"
#include "liquid/pset/unblind.h"

namespace corvanta::client::worker {
namespace {

using liquid::PsetElementsOutputKey;

base::Error refused(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

std::optional<base::Bytes> proof(const liquid::PsetOutput& out, PsetElementsOutputKey key)
{
    // The bytes are copied into a buffer of their own, which can then be moved into the
    // commitment; an absent field gives nullopt and the caller picks the error text.
    auto value = out.get(liquid::pset_key(key));
    if (!value) return std::nullopt;
    return base::Bytes{value->begin(), value->end()};
}

// Blinded, or meant to be: any commitment or a blinding key. The device must be told what
// such an output hides; only a wholly explicit output speaks for itself.
bool is_blinded(const liquid::PsetOutput& out)
{
    // One of the three is enough, so a half-filled output counts as blinded and is refused later
    // for what it lacks. With only a blinding key, for example, it does not pass as explicit.
    return out.value_commitment() || out.asset_commitment() || out.blinding_pubkey();
}

// The value and asset the PSET states, with the proofs that bind them to the commitments.
base::Result<void> add_stated(jade::JadeCommitment& c, const liquid::PsetOutput& out, std::size_t index)
{
    // All four fields are looked up before `c` is touched, so a refusal leaves it unchanged. The
    // blinding factors stay unset on this path.
    const auto value = out.amount();
    if (!value) return std::unexpected(refused(fmt::format("no value in output {}", index)));
    const auto asset = out.asset();
    if (!asset) return std::unexpected(refused(fmt::format("no asset_id in output {}", index)));
    auto value_proof = proof(out, PsetElementsOutputKey::blind_value_proof);
    if (!value_proof) return std::unexpected(refused(fmt::format("no blind_value_proof in output {}", index)));
    auto asset_proof = proof(out, PsetElementsOutputKey::blind_asset_proof);
    if (!asset_proof) return std::unexpected(refused(fmt::format("no blind_asset_proof in output {}", index)));
    c.value = value->sat();
    c.asset_id = display_order(asset->bytes());
    c.value_blind_proof = std::move(value_proof);
    c.asset_blind_proof = std::move(asset_proof);
    return {};
}

// Counterpart of add_stated for an output that was unblinded: the blinding factors take the place
// of the two proofs, so an entry gets one pair or the other.
void add_opened(jade::JadeCommitment& c, const liquid::ct::UnblindedOutput& opened)
{
    c.value = opened.value;
    c.asset_id = display_order(opened.asset_id);
    c.abf = copy32(opened.abf.span());
    c.vbf = copy32(opened.vbf.span());
}

// Opens a blinded output with the wallet's key or with the sender's nonce.
base::Result<liquid::ct::UnblindedOutput> open_output(const liquid::PsetOutput& out, const base::Secret<32>* own_key,
                                                      const std::string* nonce)
{
    // Exactly one of `own_key` and `nonce` must be non-null: the key wins when given, and without
    // it `nonce` is dereferenced unchecked.
    const auto asset_commitment = out.asset_commitment();
    const auto value_commitment = out.value_commitment();
    const auto range_proof = out.value_rangeproof();
    if (!asset_commitment || !value_commitment || !range_proof)
        return std::unexpected(refused("output is not blinded"));
    if (own_key != nullptr) {
        // The commitments and the proof are there: only the ECDH key can be missing.
        auto opened = liquid::unblind_pset_output(out, *own_key);
        if (!opened) return std::unexpected(refused("no ecdh_pubkey"));
        return std::move(*opened);
    }
    const auto script = out.script();
    // The nonce must be hex for exactly 32 bytes, that is 64 digits.
    auto bytes = base::from_hex_fixed<32>(*nonce);
    if (!bytes) return std::unexpected(refused("invalid blinding nonce"));
    const base::Secret<32> secret{std::span<const std::uint8_t, 32>{*bytes}};
    // Zeroing the decoded bytes has to follow the construction of `secret`, which reads them.
    std::fill(bytes->begin(), bytes->end(), 0);
    // The script takes part because an Elements range proof commits to the output's script; with
    // another script the proof would not open.
    return liquid::ct::unblind_output_with_nonce(secret, *asset_commitment, *value_commitment, script.span(),
                                                 *range_proof);
}

std::string script_hex(const liquid::Script& script) { return script.to_hex(); }

bool is_p2wpkh(const liquid::Script& script) { return liquid::classify(script) == liquid::ScriptType::p2wpkh; }

}  // namespace

// Reverses the 32 bytes, so 01 02 ... 20 becomes 20 1f ... 01. Asset ids are shown in the reverse
// of their internal order, and both the stated and the opened path convert here so that entries
// agree.
jade::Bytes32 display_order(std::span<const std::uint8_t, 32> asset)
{
    jade::Bytes32 out{};
    std::reverse_copy(asset.begin(), asset.end(), out.begin());
    return out;
}

// Keeps the byte order, unlike display_order: blinding factors must not be reversed.
jade::Bytes32 copy32(std::span<const std::uint8_t, 32> bytes)
{
    jade::Bytes32 out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

base::Result<std::vector<std::optional<jade::JadeCommitment>>> swap_output_commitments(
    const liquid::Pset& pset, const std::optional<std::vector<std::string>>& blinding_nonces,
    const swap::WalletBlindingKey& own)
{
    std::vector<std::optional<jade::JadeCommitment>> out;
    const auto& outputs = pset.outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& output = outputs[i];
        // `own` may be an empty function; then no output counts as the wallet's and only nonces
        // can open one.
        const auto own_key = own ? own(output.script()) : std::nullopt;
        std::optional<liquid::ct::UnblindedOutput> opened;
        const auto failed = [&](const base::Error& e) {
            return std::unexpected(refused(fmt::format("unblinding output failed: {}, index: {}", e.text(), i)));
        };
        if (own_key) {
            // An own output that is explicit has nothing to open and ends up with an empty slot.
            if (is_blinded(output)) {
                auto result = open_output(output, &*own_key, nullptr);
                if (!result) return failed(result.error());
                opened = std::move(*result);
            }
        } else if (blinding_nonces) {
            // The length is checked only when an output needs its nonce. With 3 outputs and 2
            // nonces, index 2 is refused, unless output 2 is the wallet's own and never gets here.
            if (i >= blinding_nonces->size()) {
                return std::unexpected(refused("blinding_nonces size is less than the tx output len"));
            }
            const auto& nonce = (*blinding_nonces)[i];
            // An empty string means no nonce for this output, which then depends on stated data. A
            // nonce given for an explicit output is an error, since open_output finds no
            // commitments.
            if (!nonce.empty()) {
                auto result = open_output(output, nullptr, &nonce);
                if (!result) return failed(result.error());
                opened = std::move(*result);
            }
        }
        if (!is_blinded(output)) {
            // The empty slot keeps entry i matched to output i.
            out.emplace_back();
            continue;
        }
        // Opening does not look at the blinding key, so an opened output can still fail here; the
        // two commitment checks below only matter for outputs that were not opened.
        const auto blinding_key = output.blinding_pubkey();
        if (!blinding_key) return std::unexpected(refused("no blinding_key in PSET"));
        const auto generator = output.asset_commitment();
        if (!generator) return std::unexpected(refused("can't find asset_generator"));
        const auto value_commitment = output.value_commitment();
        if (!value_commitment) return std::unexpected(refused("can't find value_commitment"));
        jade::JadeCommitment c;
        c.asset_generator = *generator;
        c.value_commitment = *value_commitment;
        c.blinding_key = *blinding_key;
        // Opened values take precedence, so such an output needs no stated value, asset or proofs.
        if (opened) {
            add_opened(c, *opened);
        } else if (auto stated = add_stated(c, output, i); !stated) {
            return std::unexpected(stated.error());
        }
        out.push_back(std::move(c));
    }
    return out;
}

base::Result<std::vector<std::optional<jade::JadeCommitment>>> site_pset_commitments(
    const liquid::Pset& pset, std::span<const std::uint32_t> wallet_inputs,
    const std::function<bool(const liquid::Script&)>& own_script)
{
    // `wallet_inputs` holds indexes into the PSET's inputs. With 2 inputs, index 2 is refused with
    // the same text as an absent UTXO.
    for (const auto i : wallet_inputs) {
        if (i >= pset.inputs().size())
            return std::unexpected(refused(fmt::format("missing witness_utxo for input {}", i)));
        const auto& input = pset.inputs()[i];
        auto utxo = input.witness_utxo();
        // Two layers: the Result carries an error from reading the field, the optional inside it
        // says whether the field is there.
        if (!utxo) return std::unexpected(utxo.error());
        if (!*utxo) return std::unexpected(refused(fmt::format("missing witness_utxo for input {}", i)));
        const auto& txout = **utxo;
        // Both parts must be confidential; an input with just one of them explicit is refused too.
        if (!txout.value.is_commitment() || !txout.asset.is_commitment()) {
            return std::unexpected(refused(fmt::format("the input {} must be blinded", i)));
        }
        // A p2wpkh script needs nothing more, while the two script-hash types need the script
        // behind the hash in the PSET.
        switch (liquid::classify(txout.script_pubkey)) {
        case liquid::ScriptType::p2wpkh:
            break;
        case liquid::ScriptType::p2sh:
            if (!input.redeem_script()) {
                return std::unexpected(
                    refused(fmt::format("unsupported spending script pubkey: {}", script_hex(txout.script_pubkey))));
            }
            break;
        case liquid::ScriptType::p2wsh:
            if (!input.witness_script()) {
                return std::unexpected(
                    refused(fmt::format("previous script pubkey is wsh but witness script is missing in input {}", i)));
            }
            break;
        default:
            return std::unexpected(
                refused(fmt::format("unsupported spending script pubkey: {}", script_hex(txout.script_pubkey))));
        }
    }
    std::vector<std::optional<jade::JadeCommitment>> out;
    const auto& outputs = pset.outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& output = outputs[i];
        const auto script = output.script();
        // An empty script marks the fee output in Elements, so it is never asked about. The check
        // comes before the blinded test and therefore covers explicit own outputs as well.
        if (!script.empty() && own_script && own_script(script)) {
            const auto type = liquid::classify(script);
            // Narrower than for inputs: an own p2wsh output is refused although a p2wsh input is
            // accepted.
            if (type != liquid::ScriptType::p2wpkh && type != liquid::ScriptType::p2sh) {
                return std::unexpected(
                    refused(fmt::format("unsupported output script_pubkey: {}", script_hex(script))));
            }
            if (type == liquid::ScriptType::p2sh) {
                const auto redeem = output.get(liquid::pset_key(liquid::PsetOutputKey::redeem_script));
                if (!redeem) return std::unexpected(refused("no output redeem_script"));
                const liquid::Script redeem_script{*redeem};
                // For p2sh only a nested p2wpkh passes, so an own output wrapping a multisig
                // script is refused.
                if (!is_p2wpkh(redeem_script)) {
                    return std::unexpected(
                        refused(fmt::format("unsupported output redeem_script: {}", script_hex(redeem_script))));
                }
            }
        }
        if (!is_blinded(output)) {
            out.emplace_back();
            continue;
        }
        const auto value = output.amount();
        if (!value) return std::unexpected(refused(fmt::format("no value in output {}", i)));
        const auto asset = output.asset();
        if (!asset) return std::unexpected(refused(fmt::format("no asset_id in output {}", i)));
        const auto value_commitment = output.value_commitment();
        if (!value_commitment) return std::unexpected(refused(fmt::format("no amount_comm in output {}", i)));
        const auto asset_commitment = output.asset_commitment();
        if (!asset_commitment) return std::unexpected(refused(fmt::format("no asset_comm in output {}", i)));
        const auto blinding_key = output.blinding_pubkey();
        if (!blinding_key) return std::unexpected(refused(fmt::format("no blinding_key in output {}", i)));
        jade::JadeCommitment c;
        c.asset_generator = *asset_commitment;
        c.value_commitment = *value_commitment;
        c.blinding_key = *blinding_key;
        // Value and asset were found above, so only a missing proof can still fail here.
        if (auto stated = add_stated(c, output, i); !stated) return std::unexpected(stated.error());
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace corvanta::client::worker
