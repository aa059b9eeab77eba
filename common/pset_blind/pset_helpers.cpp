/*
 * Small helpers for the steps after blinding: they strip the input proofs that blind_pset added,
 * carry final signatures over into the PSET and build the two single-key scripts.
 */
#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/script.h"

namespace corvanta::common {

void remove_input_proofs(liquid::Pset& pset)
{
    using K = liquid::PsetElementsInputKey;
    for (auto& input : pset.inputs())
        for (auto key : {K::explicit_value, K::value_proof, K::explicit_asset, K::asset_proof})
            input.erase(liquid::pset_key(key));
}

void copy_input_signatures(const std::vector<liquid::TxIn>& signed_inputs, liquid::Pset& pset)
{
    // Inputs are paired by position alone, with no comparison of outpoints, so both sides must
    // list them in the same order. Surplus entries on either side stay untouched.
    const std::size_t n = std::min(signed_inputs.size(), pset.inputs().size());
    for (std::size_t i = 0; i < n; ++i) {
        pset.inputs()[i].set_final_scriptsig(signed_inputs[i].script_sig);
        pset.inputs()[i].set_final_scriptwitness(signed_inputs[i].witness);
    }
}

liquid::Script p2pkh_script(const liquid::PublicKey& key)
{
    const auto bytes = key.compressed();
    return liquid::p2pkh_of_pubkey(bytes);
}

liquid::Script p2wpkh_script(const liquid::PublicKey& key)
{
    const auto bytes = key.compressed();
    return liquid::p2wpkh_of_pubkey(bytes);
}

}  // namespace corvanta::common
