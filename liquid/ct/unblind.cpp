/*
 * Builds confidential outputs and opens them again. The sender's path makes the asset generator,
 * then a value commitment over it, then a range proof that hides the asset id and asset blinding
 * factor in its message. The receiver's path runs back: it derives a nonce, rewinds the proof and
 * checks that the recovered asset data rebuilds the generator. Single and batch unblinding both
 * end in the same nonce-based function, so the acceptance rules live in one place.
 */
#include "liquid/ct/unblind.h"

#include <cstring>

#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"

namespace corvanta::liquid::ct {
namespace {

using base::ErrorCode;
using base::fail;

constexpr std::size_t MESSAGE_SIZE = 64;  // asset id || asset blinding factor

// Gives the point the value commitment was built on. An explicit asset, prefix 0x01, has its
// generator computed from the id with no blinding term; any other prefix is left to
// generator_parse to accept or refuse.
base::Result<Ge> output_generator(std::span<const std::uint8_t, 33> asset_field)
{
    if (asset_field[0] == 0x01) {
        auto generator = generator_generate(asset_field.subspan<1, 32>());
        if (!generator) return std::unexpected(generator.error().context("output asset: "));
        return *generator;
    }
    auto generator = generator_parse(asset_field);
    if (!generator) return std::unexpected(generator.error().context("output asset: "));
    return *generator;
}

}  // namespace

base::Result<BlindedOutput> blind_output(std::span<const std::uint8_t, 32> asset_id, const base::Secret<32>& abf,
                                         const base::Secret<32>& vbf, std::uint64_t value,
                                         const base::Secret<32>& nonce, base::ByteSpan script)
{
    // The order is fixed by the data: the value commitment is computed over this generator, and
    // the range proof takes both.
    auto generator = generator_generate_blinded(asset_id, abf);
    if (!generator) return std::unexpected(generator.error());
    auto commitment = pedersen_commit(vbf, value, *generator);
    if (!commitment) return std::unexpected(commitment.error());
    base::SecretBytes message{MESSAGE_SIZE};
    // The id fills bytes 0..31 and the blinding factor bytes 32..63. Unblinding reads the same
    // offsets, so the two layouts must change together.
    std::memcpy(message.data(), asset_id.data(), 32);
    std::memcpy(message.data() + 32, abf.data(), 32);
    auto proof = rangeproof_sign(liquid_output_params(script), value, *commitment, *generator, vbf, nonce,
                                 message.span(), script);
    if (!proof) return std::unexpected(proof.error());
    return BlindedOutput{generator_serialize(*generator), commitment_serialize(*commitment), std::move(*proof)};
}

base::Result<UnblindedOutput> unblind_output_with_nonce(const base::Secret<32>& nonce,
                                                        std::span<const std::uint8_t, 33> asset_field,
                                                        std::span<const std::uint8_t, 33> value_field,
                                                        base::ByteSpan extra_commit, base::ByteSpan range_proof)
{
    auto generator = output_generator(asset_field);
    if (!generator) return std::unexpected(generator.error());
    // Tested ahead of the parse so that an explicit amount gets its own error text instead of a
    // parse failure.
    if (value_field[0] == 0x01) return fail(ErrorCode::invalid_input, "output value is not confidential");
    auto commitment = commitment_parse(value_field);
    if (!commitment) return std::unexpected(commitment.error().context("output value: "));

    // The rewind itself checks value and vbf against the commitment over this generator.
    auto rewound = rangeproof_rewind(range_proof, *commitment, *generator, extra_commit, nonce, MESSAGE_SIZE);
    if (!rewound) return std::unexpected(rewound.error());
    // The two copies below read 64 bytes, so a shorter message must stop here.
    if (rewound->message.size() < MESSAGE_SIZE) {
        return fail(ErrorCode::invalid_input, "range proof message too short for asset and blinding factor");
    }

    UnblindedOutput out;
    std::memcpy(out.asset_id.data(), rewound->message.data(), 32);
    std::memcpy(out.abf.data(), rewound->message.data() + 32, 32);
    // The message is data picked by whoever made the proof, so the id and blinding factor count
    // only once they rebuild this generator. With an explicit asset the generator has no blinding
    // term, so the right id passes only with a zero blinding factor.
    auto same = generator_blinded_equals(out.asset_id, out.abf, *generator);
    // Two failures are kept apart: an error means the comparison could not be made, while a false
    // result below means it was made and the points differ.
    if (!same) return std::unexpected(same.error().context("unblinded asset: "));
    if (!*same) {
        return fail(ErrorCode::invalid_input, "asset commitment does not match the unblinded asset");
    }
    // extra_commit serves as the script here. A zero value is accepted only if that script is
    // unspendable.
    if (rewound->value == 0 && !script_is_unspendable(extra_commit)) {
        return fail(ErrorCode::invalid_input, "zero amount on a spendable output");
    }
    // Filled in last, after all checks, so no path returns a value that failed one of them.
    out.vbf = std::move(rewound->blind);
    out.value = rewound->value;
    return out;
}

base::Result<UnblindedOutput> unblind_output(std::span<const std::uint8_t, 33> nonce_field,
                                             const base::Secret<32>& blinding_key,
                                             std::span<const std::uint8_t, 33> asset_field,
                                             std::span<const std::uint8_t, 33> value_field, base::ByteSpan script,
                                             base::ByteSpan range_proof)
{
    auto nonce = ecdh_nonce(nonce_field, blinding_key);
    if (!nonce) return std::unexpected(nonce.error().context("output nonce: "));
    return unblind_output_with_nonce(*nonce, asset_field, value_field, script, range_proof);
}

std::vector<base::Result<UnblindedOutput>> unblind_outputs(std::span<const OutputToUnblind> outputs)
{
    std::vector<EcdhRequest> requests;
    requests.reserve(outputs.size());
    // Requests are added in output order, because nonces[i] is paired with outputs[i] below.
    for (const auto& out : outputs) requests.push_back(EcdhRequest{out.nonce_field, out.blinding_key});
    auto nonces = ecdh_nonces(requests);
    std::vector<base::Result<UnblindedOutput>> results;
    results.reserve(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& out = outputs[i];
        // A nonce failure takes up its own slot and the loop goes on. results therefore has one
        // entry per output, in the same order, and one bad output does not affect the others.
        if (!nonces[i]) {
            results.push_back(std::unexpected(nonces[i].error().context("output nonce: ")));
            continue;
        }
        results.push_back(
            unblind_output_with_nonce(*nonces[i], out.asset_field, out.value_field, out.script, out.range_proof));
    }
    return results;
}

}  // namespace corvanta::liquid::ct
