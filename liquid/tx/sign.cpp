/*
 * Signs and checks inputs that pay to a key hash under segwit v0. Both signing entry points share
 * one helper, which computes the sighash, signs it and fills the input's witness and scriptSig.
 * Verification reads the same two witness items back and recomputes the sighash from them.
 */
#include "liquid/tx/sign.h"

#include "liquid/crypto/hash.h"
#include "liquid/tx/script.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

// Every failure returns before the input is touched, so a failed call leaves the transaction as it
// was.
Result<void> sign_segwit_keyhash(Transaction& tx, std::size_t input_index, const PrivateKey& key,
                                 const ConfidentialValue& spent_value, SighashType type, bool nested)
{
    if (input_index >= tx.inputs.size()) return fail(ErrorCode::invalid_input, "input index out of range");
    if (!type.is_defined()) return fail(ErrorCode::invalid_input, "undefined signature hash type");
    const auto pubkey = key.public_key().compressed();
    const auto script_code = p2wpkh_script_code(hash160(pubkey));
    auto sighash = segwit_v0_sighash(tx, input_index, script_code, spent_value, type);
    if (!sighash) return std::unexpected(sighash.error());
    auto& in = tx.inputs[input_index];
    // The order is fixed: signature, then the 33-byte key whose hash the output holds.
    in.witness = {sign_sighash(key, *sighash, type), base::Bytes(pubkey.begin(), pubkey.end())};
    base::Bytes script_sig;
    if (nested) append_push(script_sig, p2wpkh_of_pubkey(pubkey).span());
    // Any earlier scriptSig is replaced. A native input must have an empty one; a nested input
    // gets a single push of the 22-byte redeem script, 23 bytes in all. The sighash does not cover
    // this field, so it can be set after signing.
    in.script_sig = Script{std::move(script_sig)};
    return {};
}

}  // namespace

// The type byte follows the DER signature and must be the type used for the sighash, since the
// verifier reads it from there.
base::Bytes sign_sighash(const PrivateKey& key, const Hash256& sighash, SighashType type)
{
    auto der = ecdsa_sign(key, sighash.bytes()).der();
    der.push_back(static_cast<std::uint8_t>(type.value()));
    return der;
}

Result<void> sign_p2wpkh_input(Transaction& tx, std::size_t input_index, const PrivateKey& key,
                               const ConfidentialValue& spent_value, SighashType type)
{
    return sign_segwit_keyhash(tx, input_index, key, spent_value, type, false);
}

Result<void> sign_p2sh_p2wpkh_input(Transaction& tx, std::size_t input_index, const PrivateKey& key,
                                    const ConfidentialValue& spent_value, SighashType type)
{
    return sign_segwit_keyhash(tx, input_index, key, spent_value, type, true);
}

bool verify_p2wpkh_input(const Transaction& tx, std::size_t input_index, const ConfidentialValue& spent_value)
{
    if (input_index >= tx.inputs.size()) return false;
    const auto& witness = tx.inputs[input_index].witness;
    if (witness.size() != 2 || witness[0].empty() || witness[1].size() != 33) return false;
    auto pubkey = PublicKey::parse(witness[1]);
    if (!pubkey) return false;
    // The last byte is the hash type and the rest is DER; the emptiness check above makes back()
    // valid.
    const SighashType type{witness[0].back()};
    auto sig = EcdsaSignature::from_der(base::ByteSpan{witness[0]}.first(witness[0].size() - 1));
    if (!sig) return false;
    auto sighash =
        segwit_v0_sighash(tx, input_index, p2wpkh_script_code(hash160(witness[1])), spent_value, type);
    return sighash && ecdsa_verify(*pubkey, sighash->bytes(), *sig);
}

}  // namespace corvanta::liquid
