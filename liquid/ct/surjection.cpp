/*
 * Converts surjection proofs to and from bytes, picks the ring of inputs, signs over it and
 * verifies the result. Selection yields a skeleton holding the input count and bitmap; signing
 * copies that skeleton and fills in e0 and the s values. Signer and verifier go through the same
 * helpers for ring order, ring keys and message, so a change to one of those helpers changes both
 * sides together and stops earlier proofs from verifying. The s values are stored in ring order,
 * which is increasing input index, not the order in which inputs were drawn.
 */
#include "liquid/ct/surjection.h"

#include <algorithm>
#include <cstring>

#include "liquid/crypto/hash.h"
#include "liquid/ct/borromean.h"
#include "liquid/ct/declassify.h"

namespace corvanta::liquid::ct {
namespace {

using base::ErrorCode;
using base::fail;

// Bits are numbered from the low end of each byte: k = 10 reads bit 2 of used[1]. k must stay
// below 256, the capacity of the 32-byte bitmap.
bool bit_set(const SurjectionProof& p, std::size_t k) { return (p.used[k / 8] >> (k % 8)) & 1; }

// The ring indices in increasing order.
std::vector<std::size_t> ring_indices(const SurjectionProof& p)
{
    std::vector<std::size_t> out;
    // The position in this list ties a ring member to its s value. With n_inputs = 10 and bitmap
    // bytes 0x05, 0x02 the ring is {0, 2, 9}, so s[2] belongs to input 9. Bits at or above
    // n_inputs are ignored here.
    for (std::size_t k = 0; k < p.n_inputs; ++k) {
        if (bit_set(p, k)) out.push_back(k);
    }
    return out;
}

// Must pass before proof_message runs, because the point at infinity has no 33-byte compressed
// encoding to hash.
bool all_finite(std::span<const Ge> inputs, const Ge& output)
{
    if (output.infinity) return false;
    for (const Ge& in : inputs) {
        if (in.infinity) return false;
    }
    return true;
}

// SHA256 of every input generator then the output, SEC (parity) encoded.
Digest32 proof_message(std::span<const Ge> inputs, const Ge& output)
{
    Sha256 h;
    // The hash takes in all inputs, not just the ring members, so replacing or reordering an input
    // outside the ring also changes the message and invalidates the signature.
    for (const Ge& in : inputs) h.write(ge_serialize_compressed(in));
    h.write(ge_serialize_compressed(output));
    return h.finalize();
}

// Ring members OUT - IN_k. Public data.
std::vector<Ge> ring_keys(const std::vector<std::size_t>& ring, std::span<const Ge> inputs, const Ge& output)
{
    std::vector<Gej> jac;
    jac.reserve(ring.size());
    // An input equal to the output gives the point at infinity here. The signer rules that out
    // before calling, while the verifier tests the returned keys.
    for (std::size_t k : ring) jac.push_back(gej_add_ge_var(gej_from_ge(output), ge_neg(inputs[k])));
    std::vector<Ge> keys(ring.size());
    // The sums stay in Jacobian form until this point so that one batch conversion makes them all
    // affine, instead of one field inversion per key.
    ge_set_all_gej_var(keys, jac);
    return keys;
}

// Index generator of the selection: raw seed bytes first, then SHA-256 chained states;
// byte 31 of every state is never used.
class IndexStream {
public:
    explicit IndexStream(std::span<const std::uint8_t, 32> seed) { std::copy(seed.begin(), seed.end(), m_state.begin()); }

    std::size_t next(std::size_t n)
    {
        // Bytes at or above the largest multiple of n are dropped, so that c % n has no bias
        // towards low indices. For n = 3 the limit is 255, so only byte 255 is redrawn; for n =
        // 256 every byte is accepted. n must lie in 1..256: zero would divide by zero, and a
        // larger n makes the limit 0 and the loop endless.
        const std::size_t limit = (256 / n) * n;
        for (;;) {
            // A state supplies bytes 0..30, and reaching position 31 replaces it by its own hash.
            // Changing this bound would alter which inputs a given seed selects.
            if (m_pos + 1 >= 32) {
                m_state = sha256(m_state);
                m_pos = 0;
            }
            const std::size_t c = m_state[m_pos++];
            if (c < limit) return c % n;
        }
    }

private:
    Digest32 m_state{};
    std::size_t m_pos = 0;
};

}  // namespace

std::size_t surjection_proof_used_count(const SurjectionProof& proof)
{
    std::size_t count = 0;
    // Counts over all 32 bytes, so it equals the ring size only while the bits from n_inputs
    // upwards are zero, a condition parsing enforces.
    for (std::uint8_t b : proof.used) count += static_cast<std::size_t>(__builtin_popcount(b));
    return count;
}

std::size_t surjection_proof_size(const SurjectionProof& proof)
{
    return 2 + (proof.n_inputs + 7) / 8 + 32 * (1 + surjection_proof_used_count(proof));
}

base::Result<SurjectionProof> surjection_proof_parse(base::ByteSpan bytes)
{
    if (bytes.size() < 2) return fail(ErrorCode::invalid_input, "surjection proof: shorter than its input count");
    SurjectionProof p;
    p.n_inputs = static_cast<std::size_t>(bytes[0]) | (static_cast<std::size_t>(bytes[1]) << 8);
    // 256 inputs fill the 32-byte bitmap exactly, so this check has to come before the copy into
    // p.used.
    if (p.n_inputs > SURJECTION_MAX_INPUTS) {
        return fail(ErrorCode::invalid_input, "surjection proof: more than 256 inputs");
    }
    const std::size_t bitmap_len = (p.n_inputs + 7) / 8;
    if (bytes.size() < 2 + bitmap_len) return fail(ErrorCode::invalid_input, "surjection proof: truncated bitmap");
    std::copy_n(bytes.begin() + 2, bitmap_len, p.used.begin());
    // With 10 inputs the bitmap has 2 bytes and the second may use only bits 0 and 1, so it is
    // shifted right by 2 and must leave zero. The modulo test comes first and also keeps an input
    // count of zero from indexing before the array.
    if (p.n_inputs % 8 != 0 && (p.used[bitmap_len - 1] >> (p.n_inputs % 8)) != 0) {
        return fail(ErrorCode::invalid_input, "surjection proof: bitmap padding bits set");
    }
    const std::size_t used = surjection_proof_used_count(p);
    // An exact match rejects trailing bytes as well as truncation, and lets the copies below run
    // without further bounds checks. Three inputs, all used, need 2 + 1 + 32 * 4 = 131 bytes.
    if (bytes.size() != 2 + bitmap_len + 32 * (1 + used)) {
        return fail(ErrorCode::invalid_input, "surjection proof: length does not match its bitmap");
    }
    std::size_t at = 2 + bitmap_len;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 32, p.e0.begin());
    at += 32;
    p.s.resize(used);
    for (auto& s : p.s) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 32, s.begin());
        at += 32;
    }
    return p;
}

base::Bytes surjection_proof_serialize(const SurjectionProof& proof)
{
    base::Bytes out;
    out.reserve(surjection_proof_size(proof));
    out.push_back(static_cast<std::uint8_t>(proof.n_inputs & 0xff));
    out.push_back(static_cast<std::uint8_t>(proof.n_inputs >> 8));
    // Only the bytes covering n_inputs are written, not the whole fixed array: 10 inputs give 2
    // bitmap bytes.
    out.insert(out.end(), proof.used.begin(), proof.used.begin() + static_cast<std::ptrdiff_t>((proof.n_inputs + 7) / 8));
    out.insert(out.end(), proof.e0.begin(), proof.e0.end());
    for (const auto& s : proof.s) out.insert(out.end(), s.begin(), s.end());
    return out;
}

base::Result<SurjectionSelection> surjection_proof_initialize(std::span<const AssetTag> input_tags, std::size_t n_use,
                                                              const AssetTag& output_tag, std::size_t max_iterations,
                                                              std::span<const std::uint8_t, 32> seed)
{
    const std::size_t n = input_tags.size();
    if (n == 0 || n > SURJECTION_MAX_INPUTS) {
        return fail(ErrorCode::invalid_input, "surjection proof: between 1 and 256 inputs are needed");
    }
    if (n_use == 0 || n_use > n) {
        return fail(ErrorCode::invalid_input, "surjection proof: ring size must be between 1 and the input count");
    }
    // One stream serves all attempts and is never rewound, so a retry draws fresh indices instead
    // of repeating the failed choice.
    IndexStream stream{seed};
    SurjectionSelection sel;
    sel.proof.n_inputs = n;
    for (std::size_t attempt = 1; attempt <= max_iterations; ++attempt) {
        sel.proof.used.fill(0);
        bool found = false;
        for (std::size_t u = 0; u < n_use; ++u) {
            std::size_t idx = 0;
            // Redraws until the index is not yet in the ring. This can end because n_use is at
            // most n, which leaves at least one free index at each step.
            for (;;) {
                idx = stream.next(n);
                // The match is recorded before the duplicate test. That is still consistent,
                // because a duplicate is already in the ring, so input_index names a ring member
                // either way.
                if (input_tags[idx] == output_tag) {
                    sel.input_index = idx;
                    found = true;
                }
                if (!bit_set(sel.proof, idx)) break;
            }
            sel.proof.used[idx / 8] = static_cast<std::uint8_t>(sel.proof.used[idx / 8] | (1u << (idx % 8)));
        }
        if (found) {
            sel.attempts = attempt;
            return sel;
        }
    }
    // Also the result when max_iterations is 0, since the loop body then never runs.
    return fail(ErrorCode::not_found, "no input matches the output asset");
}

base::Result<SurjectionProof> surjection_proof_generate(const SurjectionSelection& selection,
                                                        std::span<const Ge> input_generators,
                                                        const Ge& output_generator, const base::Secret<32>& input_blind,
                                                        const base::Secret<32>& output_blind)
{
    const SurjectionProof& skeleton = selection.proof;
    if (input_generators.size() != skeleton.n_inputs || skeleton.n_inputs > SURJECTION_MAX_INPUTS) {
        return fail(ErrorCode::invalid_input, "surjection proof: input generator count does not match the selection");
    }
    // Signing needs the real input among the ring members; otherwise the position computed below
    // would point at some other member, whose key does not fit the blinding difference.
    if (selection.input_index >= skeleton.n_inputs || !bit_set(skeleton, selection.input_index)) {
        return fail(ErrorCode::invalid_input, "surjection proof: the real input is not in the ring");
    }
    const std::vector<std::size_t> ring = ring_indices(skeleton);
    if (ring.empty()) return fail(ErrorCode::invalid_input, "surjection proof: empty ring");
    if (!all_finite(input_generators, output_generator)) {
        return fail(ErrorCode::invalid_input, "surjection proof: generator at infinity");
    }
    // Tests all inputs, including those outside the ring, so it is stricter than the verifier,
    // which looks at ring members only.
    for (const Ge& in : input_generators) {
        if (gej_equal_ge_var(gej_from_ge(in), output_generator)) {
            return fail(ErrorCode::invalid_input, "output asset commitment equals an input asset commitment");
        }
    }

    Scalar in_blind;
    Scalar out_blind;
    // Both blinds are parsed and both flags combined before any branch, so the control flow up to
    // that point does not depend on which one was out of range.
    const bool ok_in = scalar_set_b32_checked(in_blind, input_blind.span());
    const bool ok_out = scalar_set_b32_checked(out_blind, output_blind.span());
    // When both commitments carry the same asset point A, OUT - IN = (A + out*G) - (A + in*G) =
    // (out - in)*G. The difference of the blinds is therefore the private key of the real ring
    // member; blinds 9 and 4 give key 5.
    Scalar key = scalar_add(out_blind, scalar_negate(in_blind));
    scalar_clear(in_blind);
    scalar_clear(out_blind);
    bool blinds_valid = ok_in && ok_out;
    declassify(&blinds_valid, sizeof blinds_valid);
    if (!blinds_valid) {
        scalar_clear(key);
        return fail(ErrorCode::invalid_input, "asset blinding factor out of range");
    }

    // The real position is the rank of input_index among the ring members; the ring is
    // public, the position is not, so it is counted without branches.
    std::size_t position = 0;
    // For ring {2, 7, 9} and input_index 7 only 2 is smaller, so the position is 1.
    for (std::size_t k : ring) position += static_cast<std::size_t>(k < selection.input_index);

    // Deterministic scalars: h_0 = SHA256(LE32(0) || key), then each hash overwrites the
    // first 32 bytes of the running buffer and the counter overwrites bytes 0..3.
    std::array<std::uint8_t, 36> buffer{};
    // The key starts at byte 4, after the counter. Once a digest has been copied over bytes 0..31,
    // the last four key bytes remain in 32..35, so the hash for q = 1 covers LE32(1), bytes 4..31
    // of the first digest and those four bytes.
    scalar_get_b32(std::span<std::uint8_t, 32>{buffer.data() + 4, 32}, key);
    std::vector<Scalar> s(ring.size());
    Scalar nonce;
    bool ok = true;
    for (std::size_t q = 0; q < ring.size(); ++q) {
        buffer[0] = static_cast<std::uint8_t>(q);
        buffer[1] = static_cast<std::uint8_t>(q >> 8);
        buffer[2] = static_cast<std::uint8_t>(q >> 16);
        buffer[3] = static_cast<std::uint8_t>(q >> 24);
        Digest32 h = sha256(buffer);
        Scalar value;
        // scalar_set_b32 returns true for a value outside the scalar range. The failure is
        // gathered in ok and the loop goes on, so it does not stop at a value-dependent round.
        ok &= !scalar_set_b32(value, h);
        std::copy(h.begin(), h.end(), buffer.begin());
        const bool secret_here = q == position;
        // The conditional move runs in every round, and s[q] is stored in every round too, so the
        // real position shows in neither branches nor memory accesses.
        scalar_cmov(nonce, value, secret_here);
        s[q] = value;
        scalar_clear(value);
        std::fill(h.begin(), h.end(), std::uint8_t{0});
    }
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});

    const std::vector<Ge> keys = ring_keys(ring, input_generators, output_generator);
    const Digest32 message = proof_message(input_generators, output_generator);
    const std::size_t sizes[1] = {ring.size()};
    const std::size_t positions[1] = {position};
    std::array<std::uint8_t, 32> e0{};
    ok &= borromean_sign(e0, s, keys, std::span<const Scalar>{&nonce, 1}, std::span<const Scalar>{&key, 1}, positions,
                         sizes, message);
    scalar_clear(nonce);
    scalar_clear(key);
    // ok is branched on only after this call, because until then it depends on values derived from
    // the key.
    declassify(&ok, sizeof ok);
    declassify(s.data(), s.size() * sizeof(Scalar));  // published (the nonce's slot was replaced)
    declassify(e0.data(), e0.size());
    if (!ok) {
        for (auto& v : s) scalar_clear(v);
        return fail(ErrorCode::crypto, "surjection proof: signing failed");
    }
    SurjectionProof proof = skeleton;
    proof.e0 = e0;
    proof.s.resize(ring.size());
    for (std::size_t q = 0; q < ring.size(); ++q) scalar_get_b32(proof.s[q], s[q]);
    return proof;
}

base::Result<void> surjection_proof_verify_var(const SurjectionProof& proof, std::span<const Ge> input_generators,
                                               const Ge& output_generator)
{
    const std::vector<std::size_t> ring = ring_indices(proof);
    if (ring.empty()) return fail(ErrorCode::invalid_input, "surjection proof: empty ring");
    // Both vectors are indexed by q below, so their lengths must agree. A proof that was filled in
    // by hand rather than parsed need not meet this.
    if (ring.size() != proof.s.size()) return fail(ErrorCode::invalid_input, "surjection proof: malformed");
    if (proof.n_inputs != input_generators.size()) {
        return fail(ErrorCode::invalid_input, "surjection proof: input count does not match the transaction");
    }
    if (!all_finite(input_generators, output_generator)) {
        return fail(ErrorCode::invalid_input, "surjection proof: generator at infinity");
    }
    std::vector<Scalar> s(ring.size());
    for (std::size_t q = 0; q < ring.size(); ++q) {
        // Refusing out-of-range values leaves a single accepted 32-byte encoding for each scalar.
        if (scalar_set_b32(s[q], proof.s[q])) {
            return fail(ErrorCode::invalid_input, "surjection proof: scalar out of range");
        }
    }
    const std::vector<Ge> keys = ring_keys(ring, input_generators, output_generator);
    // The check has to follow ring_keys, since infinity appears only once the subtraction is done;
    // finite inputs alone do not exclude it.
    for (const Ge& k : keys) {
        if (k.infinity) {
            return fail(ErrorCode::invalid_input, "surjection proof: output asset commitment equals a ring input");
        }
    }
    const Digest32 message = proof_message(input_generators, output_generator);
    const std::size_t sizes[1] = {ring.size()};
    if (!borromean_verify_var(proof.e0, s, keys, sizes, message)) {
        return fail(ErrorCode::invalid_input, "surjection proof does not verify");
    }
    return {};
}

}  // namespace corvanta::liquid::ct
