/*
 * For each listed input, fetches the coin's key through the lookup, hashes the transaction for
 * that input and stores the signature in the PSET under the public key. It stops at the first
 * error, leaving earlier signatures in place, so a caller should discard the PSET on failure.
 */
#include "client/wallet_connect/key_signer.h"

#include <fmt/format.h>

#include "liquid/crypto/hash.h"
#include "liquid/tx/script.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/sign.h"

namespace corvanta::client::wallet_connect {

base::Result<void> KeyInputSigner::sign_inputs(liquid::Pset& pset, std::span<const std::uint32_t> inputs)
{
    // Built once for all inputs: partial signatures are not part of the transaction, so adding
    // them leaves the later sighashes unchanged.
    auto tx = pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    for (const auto index : inputs) {
        if (index >= pset.inputs().size()) return base::fail(base::ErrorCode::invalid_input, "input index out of range");
        auto coin = m_lookup(pset.inputs()[index].prevout());
        if (!coin) return base::fail(base::ErrorCode::invalid_input, fmt::format("no key for input {}", index));
        const auto pub = coin->key.public_key().compressed();
        const auto code = liquid::p2wpkh_script_code(liquid::hash160(pub));
        auto sighash = liquid::segwit_v0_sighash(*tx, index, code, coin->spent_value, liquid::SighashType::all());
        if (!sighash) return std::unexpected(sighash.error());
        auto signature = liquid::sign_sighash(coin->key, *sighash, liquid::SighashType::all());
        pset.inputs()[index].set(liquid::pset_key(liquid::PsetInputKey::partial_sig, pub), std::move(signature));
    }
    return {};
}

}  // namespace corvanta::client::wallet_connect
