/*
 * Derives the service and user keys of a subaccount, combines them at a pointer into a 2-of-2
 * script and its confidential address, and opens the amounts of outputs sent there. A backend
 * output is accepted by rebuilding the address from its pointer and comparing scripts, after which
 * its secrets come from the caller's known ones, from explicit fields or from the range proof.
 * Transactions take a similar path per end point, but share a map of secrets that grows as outputs
 * are opened. The blinding key depends on the script being opened, so address building and
 * unblinding must feed the same script bytes to blinding_private_key.
 */
#include "amp/keys/scripts.h"

#include <fmt/format.h>

#include <limits>

#include "common/log/log.h"
#include "liquid/crypto/hash.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/address.h"

namespace corvanta::amp {
namespace {

constexpr std::string_view MODULE = "corvanta_amp";

std::string outpoint_text(const liquid::OutPoint& point)
{
    return fmt::format("{}:{}", point.txid.to_display_hex(), point.index);
}

// An explicit output has no blinding factors, so both are left default-made; secrets_open compares
// just asset and value in that case and does not read them.
OutputSecrets explicit_secrets(const liquid::AssetId& asset, std::uint64_t value)
{
    return OutputSecrets{asset, base::Secret<32>{}, base::Secret<32>{}, value};
}

// The limit is tested before adding, because signed overflow is undefined. With b = 10 and a = max
// - 5, a exceeds max - 10 and the result is max. The sign of b picks the test, so the subtraction
// cannot overflow either.
std::int64_t saturating_add(std::int64_t a, std::int64_t b)
{
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

// Amounts above 2^63 - 1 become that maximum. The result is never negative, which lets
// unblind_amp_transaction negate it without overflow.
std::int64_t clamp_to_i64(std::uint64_t v)
{
    return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                                     : static_cast<std::int64_t>(v);
}

}  // namespace

std::array<std::uint32_t, 3> user_path(std::uint32_t subaccount)
{
    // Subaccount 1 gives 0x80000003, 0x80000001, 1. The last step is unhardened, and the pointer
    // is derived below it from the public key alone.
    return {3 | HARDENED, subaccount | HARDENED, 1};
}

AmpUtxo AmpUtxo::clone() const
{
    // Positional initialisation: the order must follow the field declarations in AmpUtxo. The
    // three scripts share a type, so swapping them would still compile.
    return AmpUtxo{outpoint,      txout,         secrets.clone(), witness_script, redeem_script,
                   script_pubkey, pointer,       subaccount,      block_height};
}

std::array<std::uint8_t, 64> gait_path_for_key(const liquid::ExtendedPublicKey& registration_key)
{
    // The chain code comes first, then the compressed key, 32 + 33 = 65 bytes. The order is part
    // of the hashed message, so changing it would give another gait path and with it other service
    // keys.
    base::Bytes data(registration_key.chain_code().begin(), registration_key.chain_code().end());
    const auto pub = registration_key.public_key().compressed();
    data.insert(data.end(), pub.begin(), pub.end());
    return liquid::hmac_sha512(base::as_bytes(gait_path_key()), data);
}

Result<std::array<std::uint8_t, 64>> gait_path_for_signer(const AmpSigner& signer)
{
    // The index is hardened, so this key cannot be derived from a parent public key; the signer
    // has to supply it.
    const std::array<std::uint32_t, 1> path{REGISTRATION_PATH};
    auto key = signer.get_xpub(path);
    if (!key) return fail(key.error());
    return gait_path_for_key(*key);
}

Result<liquid::ExtendedPublicKey> service_xpub_for_subaccount(const ServiceKey& service, AmpNetwork network,
                                                              std::string_view gait_path_hex, std::uint32_t subaccount)
{
    auto bytes = base::from_hex(gait_path_hex);
    if (!bytes) return fail(Error::protocol("invalid gait_path hex"));
    // The loop below reads bytes in pairs, and an even count keeps the index k + 1 in range.
    if (bytes->size() % 2 != 0) return fail(Error::protocol("invalid gait_path size"));
    // Hex "0102ff00" with subaccount 5 gives the path 3, 258, 65280, 5. A pair is at most 65535
    // and so never hardened. A 64-byte gait path makes 32 pairs, hence 34 steps in all.
    std::vector<std::uint32_t> path{3};
    for (std::size_t k = 0; k < bytes->size(); k += 2) {
        path.push_back(static_cast<std::uint32_t>((*bytes)[k]) << 8 | (*bytes)[k + 1]);
    }
    path.push_back(subaccount);
    auto root = service.xpub(network_row(network).key_versions);
    if (!root) return fail(Error::protocol("invalid service key: " + root.error().text()));
    auto derived = root->derive_path(path);
    if (!derived) return fail(Error::protocol("service key derivation failed: " + derived.error().text()));
    return *derived;
}

Result<liquid::ExtendedPublicKey> user_xpub_for_subaccount(const AmpSigner& signer, std::uint32_t subaccount)
{
    const auto path = user_path(subaccount);
    return signer.get_xpub(path);
}

Result<liquid::Script> amp_multisig_script(const liquid::ExtendedPublicKey& user_key,
                                           const liquid::ExtendedPublicKey& service_key, std::uint32_t pointer)
{
    // Both keys are derived at the same pointer from extended public keys, so no private key is
    // needed and the pointer has to be an unhardened index.
    auto service = service_key.derive(pointer);
    if (!service) return fail(Error::protocol(fmt::format("invalid pointer {}: {}", pointer, service.error().text())));
    auto user = user_key.derive(pointer);
    if (!user) return fail(Error::protocol(fmt::format("invalid pointer {}: {}", pointer, user.error().text())));
    const auto s = service->public_key().compressed();
    const auto u = user->public_key().compressed();
    base::Bytes script;
    // 1 + (1 + 33) + (1 + 33) + 1 + 1 = 71 bytes. The byte 33 is itself the opcode that pushes the
    // next 33 bytes.
    script.reserve(71);
    script.push_back(0x52);  // OP_2
    script.push_back(33);
    // The service key goes before the user key. OP_CHECKMULTISIG matches signatures in key order,
    // and swapping the keys would change the script hash and therefore the address.
    script.insert(script.end(), s.begin(), s.end());
    script.push_back(33);
    script.insert(script.end(), u.begin(), u.end());
    script.push_back(0x52);  // OP_2
    script.push_back(liquid::OP_CHECKMULTISIG);
    return liquid::Script{std::move(script)};
}

base::Result<liquid::PrivateKey> blinding_private_key(const base::Secret<32>& master_blinding_key, base::ByteSpan script)
{
    // The HMAC is keyed by the master key and covers the script, so one master key gives a
    // separate blinding key per script. from_secret can still refuse the result, since not all
    // 32-byte values are valid private keys.
    base::Secret<32> key{std::span<const std::uint8_t, 32>{liquid::hmac_sha256(master_blinding_key.span(), script)}};
    return liquid::PrivateKey::from_secret(std::move(key));
}

Result<AmpAddressInfo> amp_address_for_pointer(const AccountKeys& keys, std::uint32_t pointer, std::uint32_t branch)
{
    auto witness_script = amp_multisig_script(keys.user_key, keys.service_key, pointer);
    if (!witness_script) return fail(witness_script.error());
    // The witness script is hashed into a version-0 program, and that program is hashed again into
    // the P2SH output script. The blinding key is made from this outer script, the one that
    // appears in the transaction output, not from the witness script.
    const liquid::Script program = liquid::p2wsh_of(*witness_script);
    liquid::Script script_pubkey = liquid::p2sh_of(program);
    auto blinding = blinding_private_key(keys.master_blinding_key, script_pubkey.span());
    if (!blinding) return fail(Error::protocol(blinding.error().text()));
    auto text = liquid::encode_address(network_row(keys.network).address_params, script_pubkey,
                                       blinding->public_key().compressed());
    if (!text) return fail(Error::protocol(text.error().text()));
    const auto path = user_path(keys.subaccount);
    // The scripts are moved out here, after their last use above. user_xpub is the subaccount key
    // before the pointer step, so it belongs to the first three elements of path. The branch has
    // no effect on the address.
    return AmpAddressInfo{.address = std::move(*text),
                          .witness_script = std::move(*witness_script),
                          .script_pubkey = std::move(script_pubkey),
                          .path = {path[0], path[1], path[2], pointer},
                          .user_xpub = keys.user_key,
                          .pointer = pointer,
                          .branch = branch};
}

base::Result<OutputSecrets> unblind_txout(const liquid::ConfidentialAsset& asset, const liquid::ConfidentialValue& value,
                                          const liquid::ConfidentialNonce& nonce, const liquid::Script& script,
                                          const std::optional<base::Bytes>& range_proof,
                                          const liquid::PrivateKey& blinding_key)
{
    // The nonce field carries the sender's ephemeral public key. Combined with the blinding
    // private key it gives the shared secret that rewinds the range proof, so nonce, proof and
    // value commitment are all required.
    const auto nonce_key = nonce.pubkey();
    if (!nonce_key) return base::fail(base::ErrorCode::invalid_input, "missing nonce");
    if (!range_proof) return base::fail(base::ErrorCode::invalid_input, "missing range proof");
    const auto value_commitment = value.commitment();
    if (!value_commitment) return base::fail(base::ErrorCode::invalid_input, "output value is not confidential");
    const auto asset_bytes = asset.to_bytes();
    // The check makes the fixed 33-byte span below valid. It is about length: in the Elements
    // encoding an explicit asset also takes 33 bytes, while a null one takes a single byte.
    if (asset_bytes.size() != 33) return base::fail(base::ErrorCode::invalid_input, "output asset is null");
    auto opened = liquid::ct::unblind_output(*nonce_key, blinding_key.secret(),
                                             std::span<const std::uint8_t, 33>{asset_bytes.data(), 33}, *value_commitment,
                                             script.span(), *range_proof);
    if (!opened) return std::unexpected(opened.error());
    return OutputSecrets{liquid::AssetId::from_internal(opened->asset_id), std::move(opened->abf), std::move(opened->vbf),
                         opened->value};
}

bool secrets_open(const OutputSecrets& secrets, const liquid::ConfidentialAsset& asset, const liquid::ConfidentialValue& value)
{
    // Explicit fields are dereferenced just after both are known to be explicit. A mix of explicit
    // and committed, or a null field, falls to the next test and gives false.
    if (asset.is_explicit() && value.is_explicit()) {
        return *asset.explicit_id() == secrets.asset && value.amount()->sat() == secrets.value;
    }
    if (!asset.is_commitment() || !value.is_commitment()) return false;
    const std::span<const std::uint8_t, 32> seed{secrets.asset.bytes()};
    // The asset generator comes first because the value commitment is built on it: a wrong asset
    // or asset blinding factor therefore spoils both comparisons. Any failure to recompute counts
    // as not opening.
    auto generator = liquid::ct::generator_generate_blinded(seed, secrets.abf);
    if (!generator) return false;
    auto commitment = liquid::ct::pedersen_commit(secrets.vbf, secrets.value, *generator);
    if (!commitment) return false;
    return asset.commitment() == liquid::ct::generator_serialize(*generator) &&
           value.commitment() == liquid::ct::commitment_serialize(*commitment);
}

std::optional<AmpUtxo> unblind_amp_utxo(const AccountKeys& keys, const Utxo& utxo, const KnownSecrets& known)
{
    const liquid::OutPoint outpoint{utxo.txhash, utxo.pt_idx};
    auto address = amp_address_for_pointer(keys, utxo.pointer);
    if (!address) {
        CORVANTA_LOG(error, MODULE, "unblinding {} failed: {}", outpoint_text(outpoint), address.error().display());
        return std::nullopt;
    }
    // The backend names the pointer; the coins are ours only if the script is the one our
    // keys make for it. Anything else is not spendable by us and must not be offered.
    if (utxo.script != address->script_pubkey) {
        CORVANTA_LOG(error, MODULE, "script mismatch in {}: pointer {} makes another script", outpoint_text(outpoint),
                     utxo.pointer);
        return std::nullopt;
    }
    std::optional<OutputSecrets> secrets;
    if (known) {
        // A known secret is taken when it reproduces this output's own asset and value. A null or
        // non-matching entry is no error; the code goes on as if nothing were known.
        if (const OutputSecrets* hit = known(outpoint); hit && secrets_open(*hit, utxo.asset_tag, utxo.commitment)) {
            secrets = hit->clone();
        }
    }
    if (!secrets) {
        if (utxo.commitment.is_explicit() && utxo.asset_tag.is_explicit()) {
            secrets = explicit_secrets(*utxo.asset_tag.explicit_id(), utxo.commitment.amount()->sat());
        } else if (utxo.commitment.is_commitment() && utxo.asset_tag.is_commitment()) {
            // utxo.script already equals the address script, so this yields the same blinding key
            // that amp_address_for_pointer put into the address.
            auto key = blinding_private_key(keys.master_blinding_key, utxo.script.span());
            auto opened = key ? unblind_txout(utxo.asset_tag, utxo.commitment, utxo.nonce_commitment, utxo.script,
                                              utxo.range_proof, *key)
                              : base::Result<OutputSecrets>{std::unexpected(key.error())};
            if (!opened) {
                CORVANTA_LOG(error, MODULE, "unblinding {} failed: {}", outpoint_text(outpoint), opened.error().text());
                return std::nullopt;
            }
            secrets = std::move(*opened);
        } else {
            CORVANTA_LOG(error, MODULE, "mixed confidential/non-confidential values in {}", outpoint_text(outpoint));
            return std::nullopt;
        }
    }
    AmpUtxo out;
    out.outpoint = outpoint;
    out.txout.asset = utxo.asset_tag;
    out.txout.value = utxo.commitment;
    out.txout.nonce = utxo.nonce_commitment;
    out.txout.script_pubkey = utxo.script;
    if (utxo.surj_proof) out.txout.surjection_proof = *utxo.surj_proof;
    if (utxo.range_proof) out.txout.range_proof = *utxo.range_proof;
    out.secrets = std::move(*secrets);
    // Must run before the next line, which moves the witness script out of address.
    out.redeem_script = liquid::p2wsh_of(address->witness_script);
    out.witness_script = std::move(address->witness_script);
    out.script_pubkey = std::move(address->script_pubkey);
    out.pointer = utxo.pointer;
    out.subaccount = utxo.subaccount;
    out.block_height = utxo.block_height;
    return out;
}

std::vector<AmpUtxo> unblind_amp_utxo_list(const AccountKeys& keys, const std::vector<Utxo>& utxos,
                                           const KnownSecrets& known)
{
    std::vector<AmpUtxo> out;
    out.reserve(utxos.size());
    for (const auto& utxo : utxos) {
        // Outputs that fail are skipped, so the result may be shorter than utxos and positions in
        // the two lists need not match.
        if (auto unblinded = unblind_amp_utxo(keys, utxo, known)) out.push_back(std::move(*unblinded));
    }
    return out;
}

// Builds the cache record by walking the end points once: find the outpoint, find the secrets, add
// to the net amounts, then list the input or output. A failure to unblind does not stop the walk;
// that end point is listed without secrets and left out of the amounts. Newly opened secrets go
// into the caller's map, where a later call can find them when the same output appears as an
// input.
amp_cache::Transaction unblind_amp_transaction(const base::Secret<32>& master_blinding_key,
                                               std::map<liquid::OutPoint, OutputSecrets>& secrets,
                                               const Transaction& tx)
{
    amp_cache::Transaction out;
    out.txid = tx.txhash;
    out.created_at = tx.created_at_ts;
    out.block_height = tx.block_height;
    out.network_fee = tx.fee;
    out.vsize = tx.transaction_vsize;
    for (const auto& ep : tx.eps) {
        std::optional<liquid::OutPoint> outpoint;
        // An output is identified by this transaction and its own index, an input by the output it
        // spends. That makes both sides of a spend use the same key in secrets.
        if (ep.is_output) {
            outpoint = liquid::OutPoint{tx.txhash, ep.pt_idx};
        } else if (ep.prevtxhash && ep.previdx) {
            outpoint = liquid::OutPoint{*ep.prevtxhash, *ep.previdx};
        }
        std::optional<OutputSecrets> found;
        if (ep.is_relevant) {
            // Explicit end points need neither the map nor a key, and are not added to the map. As
            // no outpoint is needed either, a relevant explicit input without one still counts in
            // the amounts, though it is not listed in inputs.
            if (ep.commitment.is_explicit() && ep.asset_tag.is_explicit()) {
                found = explicit_secrets(*ep.asset_tag.explicit_id(), ep.commitment.amount()->sat());
            } else if (outpoint) {
                if (auto hit = secrets.find(*outpoint); hit != secrets.end()) {
                    found = hit->second.clone();
                } else {
                    auto key = blinding_private_key(master_blinding_key, ep.script.span());
                    auto opened = key ? unblind_txout(ep.asset_tag, ep.commitment, ep.nonce_commitment, ep.script,
                                                      ep.range_proof, *key)
                                      : base::Result<OutputSecrets>{std::unexpected(key.error())};
                    if (opened) {
                        secrets.emplace(*outpoint, opened->clone());
                        found = std::move(*opened);
                    } else {
                        CORVANTA_LOG(error, MODULE, "unblinding failed: {}", opened.error().text());
                    }
                }
            }
        }
        if (found) {
            // A first use of an asset starts its amount at zero. Inputs subtract and outputs add:
            // spending 1000 and getting 700 back leaves -300.
            auto& amount = out.amounts[found->asset];
            const std::int64_t change = clamp_to_i64(found->value);
            amount = ep.is_output ? saturating_add(amount, change) : saturating_add(amount, -change);
        }
        if (ep.is_output) {
            // found is moved into the record here or in the branch below, so the amounts have to
            // be updated before this point.
            out.outputs.push_back(amp_cache::TransactionOutput{ep.pt_idx, std::move(found)});
        } else if (outpoint) {
            out.inputs.push_back(amp_cache::TransactionInput{outpoint->txid, outpoint->index, std::move(found)});
        }
    }
    return out;
}

}  // namespace corvanta::amp
