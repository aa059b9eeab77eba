#include "client/swap/sign.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "liquid/crypto/hash.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/sign.h"

namespace corvanta::client::swap {
namespace {

base::Error refused(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

/// The service's signature slot of an AMP input: DER-shaped, so size estimates and the
/// service's own finalisation see a well-formed witness.
base::Bytes amp_placeholder()
{
    base::Bytes sig{0x30, 0x44, 0x02, 0x20};
    sig.insert(sig.end(), 32, 0x7f);
    sig.insert(sig.end(), {0x02, 0x20});
    sig.insert(sig.end(), 32, 0x7f);
    sig.push_back(0x01);
    return sig;
}

base::Bytes redeem_push(base::ByteSpan program)
{
    base::Bytes redeem{0x00};
    liquid::append_push(redeem, program);
    base::Bytes script_sig;
    liquid::append_push(script_sig, redeem);
    return script_sig;
}

struct Finalised {
    std::size_t index = 0;
    std::vector<base::Bytes> witness;
    std::optional<liquid::Script> script_sig;
};

base::Result<Finalised> sign_one(const liquid::Transaction& tx, std::size_t index, const WalletOutput& out,
                                 const liquid::PrivateKey& key)
{
    const auto pub = key.public_key().compressed();
    const auto key_hash = liquid::hash160(pub);
    Finalised done{index, {}, std::nullopt};
    if (out.type == WalletType::amp) {
        if (!out.witness_script) return std::unexpected(refused("AMP output without witness script"));
        // The user's key sits second in the 2-of-2 script; any other key signs for coins we do not hold.
        const auto& script = out.witness_script->bytes();
        if (script.size() != 71 || !std::equal(pub.begin(), pub.end(), script.begin() + 36)) {
            return std::unexpected(refused("signing key does not match the wallet output"));
        }
        auto sighash = liquid::segwit_v0_sighash(tx, index, *out.witness_script, out.value_field,
                                                 liquid::SighashType::all());
        if (!sighash) return std::unexpected(sighash.error());
        done.witness = {base::Bytes{}, amp_placeholder(),
                        liquid::sign_sighash(key, *sighash, liquid::SighashType::all()),
                        out.witness_script->bytes()};
        const auto script_hash = liquid::sha256(out.witness_script->span());
        done.script_sig = liquid::Script{redeem_push(script_hash)};
        return done;
    }
    // A key that does not pay the recorded script would sign for an output we do not
    // hold; refuse instead of producing a useless or misdirected signature.
    const liquid::Script expected = out.type == WalletType::native ? liquid::p2wpkh_of_pubkey(pub)
                                                                   : liquid::p2sh_p2wpkh_of_pubkey(pub);
    if (expected != out.script_pubkey) return std::unexpected(refused("signing key does not match the wallet output"));
    auto sighash = liquid::segwit_v0_sighash(tx, index, liquid::p2wpkh_script_code(key_hash), out.value_field,
                                             liquid::SighashType::all());
    if (!sighash) return std::unexpected(sighash.error());
    done.witness = {liquid::sign_sighash(key, *sighash, liquid::SighashType::all()), base::Bytes(pub.begin(), pub.end())};
    if (out.type == WalletType::nested) done.script_sig = liquid::Script{redeem_push(key_hash)};
    return done;
}

}  // namespace

std::string outpoint_text(const liquid::OutPoint& outpoint)
{
    return fmt::format("{}:{}", outpoint.txid.to_display_hex(), outpoint.index);
}

base::Result<std::size_t> sign_wallet_inputs(liquid::Pset& pset, std::span<const WalletOutput> wallet,
                                             const SigningKey& key,
                                             std::optional<std::span<const liquid::OutPoint>> offered)
{
    std::vector<std::pair<std::size_t, const WalletOutput*>> own;
    for (std::size_t i = 0; i < pset.inputs().size(); ++i) {
        const auto prevout = pset.inputs()[i].prevout();
        const auto found = std::find_if(wallet.begin(), wallet.end(),
                                        [&](const WalletOutput& w) { return w.outpoint == prevout; });
        const bool was_offered = offered && std::find(offered->begin(), offered->end(), prevout) != offered->end();
        if (found == wallet.end()) {
            // An offered output that left the wallet since (spent by a send or an earlier swap):
            // this swap can never be valid, and signatures for the rest would only serve the
            // server elsewhere.
            if (was_offered) {
                return std::unexpected(
                    refused("PSET spends an offered output the wallet no longer holds: " + outpoint_text(prevout)));
            }
            continue;
        }
        if (offered && std::find(offered->begin(), offered->end(), prevout) == offered->end()) {
            return std::unexpected(refused("PSET spends a wallet output that was not offered: " + outpoint_text(prevout)));
        }
        own.emplace_back(i, &*found);
    }
    if (own.empty()) return std::size_t{0};

    auto tx = pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    // Everything is signed before the PSET is touched: an error leaves it as it was.
    std::vector<Finalised> signed_inputs;
    signed_inputs.reserve(own.size());
    if (key.device_signer()) {
        std::vector<DeviceInput> inputs;
        for (const auto& [index, out] : own) inputs.push_back(DeviceInput{index, out});
        auto done = key.device_signer()(pset, *tx, inputs);
        if (!done) return std::unexpected(done.error());
        if (done->size() != inputs.size()) return std::unexpected(refused("the device did not sign every wallet input"));
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            signed_inputs.push_back(Finalised{inputs[i].index, std::move((*done)[i].witness), std::move((*done)[i].script_sig)});
        }
    } else {
        for (const auto& [index, out] : own) {
            auto k = key.lookup()(*out);
            if (!k) return std::unexpected(k.error());
            auto done = sign_one(*tx, index, *out, *k);
            if (!done) return std::unexpected(done.error());
            signed_inputs.push_back(std::move(*done));
        }
    }
    for (auto& done : signed_inputs) {
        auto& input = pset.inputs()[done.index];
        input.set_final_scriptwitness(done.witness);
        if (done.script_sig) input.set_final_scriptsig(*done.script_sig);
    }
    return signed_inputs.size();
}

}  // namespace corvanta::client::swap
