#include "liquid/ct/explicit_proof.h"

#include <algorithm>

#include "liquid/ct/generator.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/surjection.h"

namespace corvanta::liquid::ct {

using base::ErrorCode;
using base::fail;

base::Result<base::Bytes> explicit_value_proof_create(std::uint64_t value, const Ge& commitment, const Ge& generator,
                                                      const base::Secret<32>& vbf, const base::Secret<32>& nonce)
{
    return rangeproof_sign(RangeProofParams{.min_value = value, .exp = -1, .min_bits = 0}, value, commitment,
                           generator, vbf, nonce, {}, {});
}

base::Result<void> explicit_value_proof_verify_var(base::ByteSpan proof, std::uint64_t value, const Ge& commitment,
                                                   const Ge& generator)
{
    auto range = rangeproof_verify_var(proof, commitment, generator, {});
    if (!range) return std::unexpected(range.error());
    if (range->min_value != value || range->max_value != value) {
        return fail(ErrorCode::invalid_input, "explicit value proof is for another amount");
    }
    return {};
}

base::Result<base::Bytes> blind_asset_proof_create(std::span<const std::uint8_t, 32> asset_id,
                                                   const base::Secret<32>& abf, const Ge& asset_commitment)
{
    auto unblinded = generator_generate(asset_id);
    if (!unblinded) return std::unexpected(unblinded.error());
    AssetTag tag{};
    std::copy(asset_id.begin(), asset_id.end(), tag.begin());
    const std::array<std::uint8_t, 32> seed{};
    auto selection = surjection_proof_initialize(std::span<const AssetTag>{&tag, 1}, 1, tag, 1, seed);
    if (!selection) return std::unexpected(selection.error());
    const base::Secret<32> zero;
    auto proof = surjection_proof_generate(*selection, std::span<const Ge>{&*unblinded, 1}, asset_commitment, zero, abf);
    if (!proof) return std::unexpected(proof.error());
    return surjection_proof_serialize(*proof);
}

base::Result<void> blind_asset_proof_verify_var(base::ByteSpan proof, std::span<const std::uint8_t, 32> asset_id,
                                                const Ge& asset_commitment)
{
    auto parsed = surjection_proof_parse(proof);
    if (!parsed) return std::unexpected(parsed.error());
    if (parsed->n_inputs != 1) return fail(ErrorCode::invalid_input, "blind asset proof must have exactly one input");
    auto unblinded = generator_generate(asset_id);
    if (!unblinded) return std::unexpected(unblinded.error());
    return surjection_proof_verify_var(*parsed, std::span<const Ge>{&*unblinded, 1}, asset_commitment);
}

}  // namespace corvanta::liquid::ct
