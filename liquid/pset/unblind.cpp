/*
 * Gathers the four blinding fields of a PSET output and passes them, with its script, to
 * ct::unblind_output.
 */
#include "liquid/pset/unblind.h"

namespace corvanta::liquid {

std::optional<base::Result<ct::UnblindedOutput>> unblind_pset_output(const PsetOutput& out, const base::Secret<32>& key)
{
    const auto asset_commitment = out.asset_commitment();
    const auto value_commitment = out.value_commitment();
    const auto ecdh = out.ecdh_pubkey();
    const auto range_proof = out.value_rangeproof();
    // All four are checked before the dereferences below, so an incomplete output never reaches
    // the opening step.
    if (!asset_commitment || !value_commitment || !ecdh || !range_proof) return std::nullopt;
    const auto script = out.script();
    return ct::unblind_output(*ecdh, key, *asset_commitment, *value_commitment, script.span(), *range_proof);
}

}  // namespace corvanta::liquid
