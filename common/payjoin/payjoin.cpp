/*
 * Pays a transaction's network fee in another asset through a two-request exchange with a payjoin
 * service. create_payjoin checks the arguments, sends the start request, rebuilds the offered
 * outputs from their secrets, lets the coin selection choose among both sides' outputs, and builds
 * the blinded PSET. It then sends a copy for signing and hands the answer to
 * merge_service_signatures, which takes over signature data and nothing else. The lists of service
 * outpoints, spent outputs and secrets are filled together and must keep one order. A failing step
 * ends the run with an error.
 */
#include "common/payjoin/payjoin.h"

#include <fmt/format.h>

#include "common/payjoin/http.h"
#include "common/payjoin/wire.h"
#include "common/types/text_forms.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"
#include "liquid/tx/sign.h"

namespace corvanta::common::payjoin {
namespace {

using base::ErrorCode;

// Conditions refused in this code carry invalid_input, while the bad HTTP statuses in exchange
// carry network.
std::unexpected<base::Error> failure(std::string text) { return base::fail(ErrorCode::invalid_input, std::move(text)); }

bool is_zero(const base::Secret<32>& s)
{
    // ORs all 32 bytes together without an early exit, so the time taken does not depend on where
    // the first non-zero byte sits.
    std::uint8_t acc = 0;
    for (auto b : s.span()) acc |= b;
    return acc == 0;
}

// The service's answer to one request, with its HTTP failures as their texts.
base::Result<Response> exchange(const CreatePayjoin& args, const Request& request)
{
    HttpOptions options;
    // The user's proxy has to be passed on here for both the start and the sign request, as each
    // goes through this function; without it libcurl would not be told of the proxy.
    options.proxy = args.proxy;
    auto reply = post_json(args.base_url + "/payjoin", write_request(request), options);
    if (!reply) return std::unexpected(reply.error());
    // Any status below 400 is read as a response record, so a redirect's body has to parse as one
    // or the call fails with the JSON reader's text.
    if (reply->status < 400) return read_response(reply->body);
    // A 400 carries a JSON error record and other failures are quoted raw. For example, 400 with
    // {"error":"no funds"} gives "unexpected server error: no funds", while 503 with the body busy
    // gives "unexpected HTTP status: 503: busy".
    if (reply->status == 400) {
        auto text = read_error(reply->body);
        if (!text) return std::unexpected(text.error());
        return base::fail(ErrorCode::network, "unexpected server error: " + *text);
    }
    return base::fail(ErrorCode::network, fmt::format("unexpected HTTP status: {}: {}", reply->status, reply->body));
}

// 32-byte values travel in display (reversed) order, as transaction ids and assets do.
base::Result<base::Secret<32>> read_blinder(const std::string& text)
{
    auto bytes = base::from_hex_fixed<32>(text);
    if (!bytes) return std::unexpected(bytes.error());
    std::array<std::uint8_t, 32> reversed{};
    // The first byte of the text lands at index 31 and the last at index 0.
    for (std::size_t i = 0; i < 32; ++i) reversed[i] = (*bytes)[31 - i];
    base::Secret<32> out{reversed};
    reversed.fill(0);
    bytes->fill(0);
    return out;
}

/// A spent output rebuilt from its secrets: explicit when either blinder is zero.
base::Result<ConstructPsetInput> make_input(const liquid::Txid& txid, std::uint32_t vout, const liquid::Script& script,
                                            const liquid::AssetId& asset, std::uint64_t value,
                                            const base::Secret<32>& abf, const base::Secret<32>& vbf)
{
    ConstructPsetInput in;
    in.txid = txid;
    in.vout = vout;
    in.txout.script_pubkey = script;
    in.secrets.asset_id = asset;
    in.secrets.value = value;
    // Explicit outputs carry the asset and amount in the clear, so no curve work is needed and the
    // function returns before any commitment is made.
    if (is_zero(abf) || is_zero(vbf)) {
        in.txout.asset = liquid::ConfidentialAsset::from_id(asset);
        in.txout.value = liquid::ConfidentialValue::from_amount(liquid::Amount{value});
        return in;
    }
    // The order matters: the value commitment is made under the blinded asset generator, so the
    // generator must exist first, and a different asset blinder changes both commitments.
    auto generator = liquid::ct::generator_generate_blinded(std::span<const std::uint8_t, 32>{asset.bytes()}, abf);
    if (!generator) return std::unexpected(generator.error());
    auto commitment = liquid::ct::pedersen_commit(vbf, value, *generator);
    if (!commitment) return std::unexpected(commitment.error());
    auto asset_field = liquid::ConfidentialAsset::from_commitment(liquid::ct::generator_serialize(*generator));
    auto value_field = liquid::ConfidentialValue::from_commitment(liquid::ct::commitment_serialize(*commitment));
    if (!asset_field || !value_field) return failure("invalid commitment");
    in.txout.asset = *asset_field;
    in.txout.value = *value_field;
    // The blinders are cloned because the caller keeps its own; the input needs them later,
    // together with the asset and value set above.
    in.secrets.asset_bf = abf.clone();
    in.secrets.value_bf = vbf.clone();
    return in;
}

// One service output in two shapes: the short record the coin selection works on and the full
// input the PSET is built from. Keeping them together lets a selected entry lead back to its
// script, commitments and blinders.
struct ServiceUtxo {
    utxo_select::Utxo selection;
    ConstructPsetInput input;
};

base::Result<ServiceUtxo> read_service_utxo(const Utxo& u)
{
    // Texts are converted one at a time and the first bad one ends the read, so make_input sees
    // only parsed values. Ids and blinders arrive in display order, the script as plain hex.
    auto txid = liquid::Txid::from_display_hex(u.txid);
    if (!txid) return std::unexpected(txid.error());
    auto asset = liquid::AssetId::from_display_hex(u.asset_id);
    if (!asset) return std::unexpected(asset.error());
    auto script = liquid::Script::from_hex(u.script_pub_key);
    if (!script) return std::unexpected(script.error());
    auto abf = read_blinder(u.asset_bf);
    if (!abf) return std::unexpected(abf.error());
    auto vbf = read_blinder(u.value_bf);
    if (!vbf) return std::unexpected(vbf.error());
    auto asset_commitment = base::from_hex_fixed<33>(u.asset_commitment);
    if (!asset_commitment) return std::unexpected(asset_commitment.error());
    auto value_commitment = base::from_hex_fixed<33>(u.value_commitment);
    if (!value_commitment) return std::unexpected(value_commitment.error());
    auto input = make_input(*txid, u.vout, *script, *asset, u.value, *abf, *vbf);
    if (!input) return std::unexpected(input.error());
    // The commitments are recomputed from the secrets; ones that differ from what the
    // service announced mean its secrets do not open its output.
    if (input->txout.value.is_commitment() && (*input->txout.asset.commitment() != *asset_commitment ||
                                               *input->txout.value.commitment() != *value_commitment))
        return failure("payjoin service UTXO commitments do not match its secrets");
    return ServiceUtxo{utxo_select::Utxo{utxo_select::WalletType::Native, *asset, u.value, *txid, u.vout},
                       std::move(*input)};
}

/// The transaction without any signature data, for comparing two copies of it.
base::Result<base::Bytes> unsigned_form(const liquid::Pset& pset)
{
    auto tx = pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    // One copy may hold signatures the other lacks, so scriptSigs and witnesses are emptied on
    // both sides. What is left to compare byte for byte includes the outpoints, sequences, outputs
    // and lock time.
    for (auto& in : tx->inputs) {
        in.script_sig = liquid::Script{};
        in.witness.clear();
    }
    for (auto& out : tx->outputs) {
        // Range and surjection proofs are witness data in an Elements transaction, so they are no
        // part of what the comparison has to match.
        out.range_proof.clear();
        out.surjection_proof.clear();
    }
    return tx->serialize_without_witness();
}

// True when the witness is a valid single-key signature with SIGHASH_ALL over `tx`
// for a P2WPKH or nested P2WPKH output; nullopt for script forms we cannot check.
std::optional<bool> signature_valid(const liquid::Transaction& tx, std::size_t index, const liquid::TxOut& spent)
{
    const auto& in = tx.inputs[index];
    const auto& script = spent.script_pubkey.bytes();
    // P2WPKH is 22 bytes: version 0, a push of 20 and the 20-byte key hash. The nested form is 23
    // bytes: HASH160, a push of 20, the script hash and EQUAL.
    const bool native = script.size() == 22 && script[0] == 0x00 && script[1] == 0x14;
    const bool nested = script.size() == 23 && script[0] == 0xa9 && script[1] == 0x14 && script[22] == 0x87;
    if (!native && !nested) return std::nullopt;
    // From here on the script form is known, so a malformed witness is false rather than nullopt.
    // It must hold exactly a signature and a 33-byte compressed key.
    if (in.witness.size() != 2 || in.witness[0].empty() || in.witness[1].size() != 33) return false;
    if (in.witness[0].back() != 0x01) return false;  // anything but SIGHASH_ALL would detach the signature
    const auto& pub = in.witness[1];
    // The key in the witness must hash to the script being spent, otherwise a good signature by an
    // unrelated key would pass. Native inputs must also leave scriptSig empty.
    if (native && (liquid::p2wpkh_of_pubkey(pub) != spent.script_pubkey || !in.script_sig.empty())) return false;
    if (nested) {
        if (liquid::p2sh_p2wpkh_of_pubkey(pub) != spent.script_pubkey) return false;
        // A nested input's scriptSig has one accepted form, a single push of the 22-byte witness
        // program. It is compared whole because the signature does not cover it.
        base::Bytes expected;
        liquid::append_push(expected, liquid::p2wpkh_of_pubkey(pub).bytes());
        if (in.script_sig.bytes() != expected) return false;
    }
    // The spent value goes in because the segwit signature hash commits to it; for a blinded
    // output that is the commitment, not the amount.
    return liquid::verify_p2wpkh_input(tx, index, spent.value);
}

}  // namespace

// Works on a transaction extracted from `dst` and writes to `dst` only in the last loop, so a
// refusal leaves it unchanged. `service_spent` must have an entry for each of `service_inputs`, as
// both are indexed by the same k.
base::Result<void> merge_service_signatures(liquid::Pset& dst, const liquid::Pset& src,
                                            const std::vector<liquid::OutPoint>& service_inputs,
                                            const std::vector<liquid::TxOut>& service_spent)
{
    if (dst.inputs().size() != src.inputs().size())
        return failure(fmt::format("Condition failed: `dst.inputs().len() == src.inputs().len()` ({} vs {})",
                                   dst.inputs().size(), src.inputs().size()));
    if (dst.outputs().size() != src.outputs().size())
        return failure(fmt::format("Condition failed: `dst.outputs().len() == src.outputs().len()` ({} vs {})",
                                   dst.outputs().size(), src.outputs().size()));
    // Both PSETs are reduced to the same bare form. Once these bytes agree, input i of `src` is
    // input i of `dst`, which the lookups below rely on.
    auto ours = unsigned_form(dst);
    if (!ours) return std::unexpected(ours.error());
    auto theirs = unsigned_form(src);
    if (!theirs) return std::unexpected(theirs.error());
    if (*ours != *theirs) return failure("payjoin service changed the transaction");

    auto tx = dst.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    std::vector<std::size_t> positions;
    // Inputs are found by outpoint, not by assumed position. If the first service input sits at
    // index 2, positions[0] becomes 2 and service_spent[0] is later used to check input 2.
    for (std::size_t k = 0; k < service_inputs.size(); ++k) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < dst.inputs().size(); ++i)
            if (dst.inputs()[i].prevout() == service_inputs[k]) found = i;
        if (!found) return failure("payjoin service input is missing");
        const auto& signed_input = src.inputs()[*found];
        auto witness = signed_input.final_scriptwitness();
        if (!witness) return std::unexpected(witness.error());
        if (!*witness) return failure(fmt::format("payjoin service did not sign its input {}", *found));
        tx->inputs[*found].witness = **witness;
        // A native segwit input has no final scriptSig, so a missing one is taken as empty and not
        // as an error.
        tx->inputs[*found].script_sig = signed_input.final_scriptsig().value_or(liquid::Script{});
        positions.push_back(*found);
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        // The check runs against the transaction from `dst`, so the signature has to cover our own
        // copy. A nullopt result, for a script form that cannot be checked, is let through; only a
        // definite false is refused.
        const auto valid = signature_valid(*tx, positions[k], service_spent[k]);
        if (valid && !*valid)
            return failure(fmt::format("payjoin service signature does not verify for input {}", positions[k]));
    }
    for (auto i : positions) {
        dst.inputs()[i].set_final_scriptsig(tx->inputs[i].script_sig);
        dst.inputs()[i].set_final_scriptwitness(tx->inputs[i].witness);
    }
    return {};
}

base::Result<CreatedPayjoin> create_payjoin(const CreatePayjoin& args, const ChangeAddressFn& get_change_address)
{
    // The argument conditions come before the first request, so a bad call fails without
    // contacting the service.
    if (args.client_utxos.empty()) return failure("Condition failed: `!client_utxos.is_empty()`");
    for (const auto& r : args.recipients) {
        const auto* address = std::get_if<liquid::Address>(&r.address);
        if (!address || !address->is_confidential())
            return failure("Condition failed: `recipients.iter().all(|r| r.address.is_blinded())`");
    }
    for (const auto& r : args.recipients)
        if (r.amount == 0) return failure("Condition failed: `recipients.iter().all(|r| r.amount > 0)`");
    const auto policy = liquid::policy_asset(args.network);
    if (!policy) return failure("network has no policy asset");

    auto started = exchange(args, StartRequest{args.fee_asset.to_display_hex(), args.user_agent});
    if (!started) return std::unexpected(started.error());
    const auto* start = std::get_if<StartResponse>(&*started);
    // A well-formed answer of the wrong kind, such as a sign record here, parses without error and
    // has to be caught by its variant.
    if (!start) return failure("unexpected response " + debug_form(*started));

    auto fee_address = liquid::parse_address(start->fee_address, args.network);
    if (!fee_address) return std::unexpected(fee_address.error());
    if (!fee_address->is_confidential()) return failure("Condition failed: `server_fee_address.is_blinded()`");
    auto change_address = liquid::parse_address(start->change_address, args.network);
    if (!change_address) return std::unexpected(change_address.error());
    if (!change_address->is_confidential()) return failure("Condition failed: `server_change_address.is_blinded()`");
    if (start->utxos.empty()) return failure("Condition failed: `!server_utxos.is_empty()`");

    std::vector<ServiceUtxo> service;
    for (const auto& u : start->utxos) {
        auto s = read_service_utxo(u);
        if (!s) return std::unexpected(s.error());
        service.push_back(std::move(*s));
    }

    // The selection sees both sides' outputs as plain asset and value records, with the price and
    // fixed fee the service quoted for this order.
    utxo_select::payjoin::Args sel;
    sel.policy_asset = *policy;
    sel.fee_asset = args.fee_asset;
    for (const auto& u : args.client_utxos)
        sel.utxos.push_back(utxo_select::Utxo{u.wallet, u.asset_id, u.value, u.txid, u.vout});
    sel.recipients = args.recipients;
    for (const auto& s : service) sel.server_utxos.push_back(s.selection);
    sel.price = start->price;
    sel.fixed_fee = start->fixed_fee;
    sel.deduct_fee = args.deduct_fee;
    sel.use_all_utxos = args.use_all_utxos;
    auto selected = utxo_select::select_payjoin_utxos(sel);
    if (!selected) return std::unexpected(selected.error().to_error());

    ConstructPsetArgs construct;
    construct.policy_asset = *policy;
    construct.network_fee = selected->network_fee;
    // Selected entries are matched back by asset and value, and the flags stop one output from
    // being used twice. With two outputs of 5000 in the same asset, the first selected 5000 takes
    // index 0 and the second takes index 1.
    std::vector<bool> client_taken(args.client_utxos.size(), false);
    for (const auto& in : selected->inputs) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < args.client_utxos.size() && !found; ++i)
            if (!client_taken[i] && args.client_utxos[i].asset_id == in.asset_id && args.client_utxos[i].value == in.value)
                found = i;
        if (!found) return failure("UTXO must exist");
        client_taken[*found] = true;
        const auto& u = args.client_utxos[*found];
        auto input = make_input(u.txid, u.vout, u.script_pub_key, u.asset_id, u.value, u.asset_bf, u.value_bf);
        if (!input) return std::unexpected(input.error());
        construct.inputs.push_back(std::move(*input));
    }
    // The service's outputs are matched in the same way. The three lists below grow by one entry
    // per selected input, which gives the merge its common index and puts the result's secrets in
    // selection order.
    std::vector<bool> service_taken(service.size(), false);
    std::vector<liquid::OutPoint> service_outpoints;
    std::vector<liquid::TxOut> service_spent;
    std::vector<TxOutSecrets> service_secrets;
    for (const auto& in : selected->server_inputs) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < service.size() && !found; ++i)
            if (!service_taken[i] && service[i].selection.asset_id == in.asset_id && service[i].selection.value == in.value)
                found = i;
        if (!found) return failure("UTXO must exist");
        service_taken[*found] = true;
        const auto& input = service[*found].input;
        service_outpoints.push_back(liquid::OutPoint{input.txid, input.vout});
        service_spent.push_back(input.txout);
        service_secrets.push_back(input.secrets.clone());
        construct.inputs.push_back(ConstructPsetInput{input.txout, input.txid, input.vout, input.secrets.clone()});
    }

    // std::get throws if a recipient does not hold an Address; the check at the top has ruled that
    // out for the recipients given to the selection.
    for (const auto& r : selected->updated_recipients)
        construct.outputs.push_back({std::get<liquid::Address>(r.address), r.asset_id, r.amount});
    for (const auto& c : selected->change) {
        // The callback runs once for each change output, so two change assets ask the wallet for
        // two addresses.
        auto address = get_change_address();
        if (!address) return std::unexpected(address.error());
        construct.outputs.push_back({*address, c.asset_id, c.value});
    }
    construct.outputs.push_back({*fee_address, args.fee_asset, selected->server_fee});
    // The service's fee output is added every time, its change output only when the selection left
    // some.
    if (selected->server_change)
        construct.outputs.push_back({*change_address, selected->server_change->asset_id, selected->server_change->value});

    auto built = construct_pset(construct);
    if (!built) return std::unexpected(built.error());

    // Proofs are stripped from a copy. The PSET in `built` stays complete, and it is the one that
    // receives the signatures and goes to the caller.
    auto for_service = built->pset;
    remove_input_proofs(for_service);
    auto signed_reply =
        exchange(args, SignRequest{start->order_id, types::base64_encode(for_service.serialize())});
    if (!signed_reply) return std::unexpected(signed_reply.error());
    const auto* sign = std::get_if<SignResponse>(&*signed_reply);
    if (!sign) return failure("unexpected response " + debug_form(*signed_reply));
    auto decoded = types::base64_decode(sign->pset);
    if (!decoded) return std::unexpected(decoded.error());
    auto returned = liquid::Pset::parse(*decoded);
    if (!returned) return std::unexpected(returned.error());
    // The returned PSET is only a source of signatures; it is dropped after the merge and never
    // becomes the result.
    if (auto merged = merge_service_signatures(built->pset, *returned, service_outpoints, service_spent); !merged)
        return std::unexpected(merged.error());

    CreatedPayjoin result;
    result.pset = std::move(built->pset);
    result.blinding_nonces = pset_blind::blinding_nonces(built->blinding);
    result.secrets = std::move(service_secrets);
    // Output secrets go after the service's input secrets, the order CreatedPayjoin promises. Only
    // the PSET was moved out of `built`, so its blinding data can still be read here.
    for (auto& s : pset_blind::output_secrets(built->blinding)) result.secrets.push_back(std::move(s));
    result.server_fee = selected->server_fee;
    result.network_fee = selected->network_fee;
    return result;
}

}  // namespace corvanta::common::payjoin
