// Constant-time check of the secret-handling arithmetic, run under Valgrind memcheck:
// secret inputs are marked undefined, so any branch or memory index that depends on
// them is reported as a use of uninitialised data and the run fails. Outputs are
// marked defined again (declassified) before they are looked at.

#include <valgrind/memcheck.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "liquid/ct/generator.h"
#include "liquid/ct/group.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/surjection.h"

namespace {

using namespace corvanta::liquid::ct;

template <typename T>
void secret(T& value)
{
    VALGRIND_MAKE_MEM_UNDEFINED(&value, sizeof value);
}

template <typename T>
void declassify(T& value)
{
    VALGRIND_MAKE_MEM_DEFINED(&value, sizeof value);
}

template <typename T>
void declassify(std::vector<T>& values)
{
    VALGRIND_MAKE_MEM_DEFINED(values.data(), values.size() * sizeof(T));
}

void declassify(SurjectionProof& proof)
{
    VALGRIND_MAKE_MEM_DEFINED(&proof, sizeof proof);
    declassify(proof.s);
}

template <typename T>
void declassify(corvanta::base::Result<T>& result)
{
    VALGRIND_MAKE_MEM_DEFINED(&result, sizeof result);
    if (result) declassify(*result);
}


std::array<std::uint8_t, 32> bytes_of(std::uint8_t seed)
{
    std::array<std::uint8_t, 32> b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
    return b;
}

}  // namespace

int main()
{
    for (std::uint8_t round = 0; round < 3; ++round) {
        auto kb = bytes_of(round);
        auto tb = bytes_of(static_cast<std::uint8_t>(round + 100));
        const Ge p = ge_from_gej(ecmult_gen(scalar_from_u64(12345 + round)));  // public point
        secret(kb);
        secret(tb);

        // Scalars.
        Scalar k;
        bool overflow = scalar_set_b32(k, kb);
        Scalar k2;
        bool valid = scalar_set_b32_checked(k2, tb);
        Scalar s = scalar_add(scalar_mul(k, k2), scalar_negate(k));
        Scalar inv = scalar_inverse(s);
        scalar_cmov(s, inv, scalar_get_bits(k, 5, 1) != 0);
        std::array<std::uint8_t, 32> out = scalar_to_bytes(s);

        // Field.
        Fe t;
        bool in_range = fe_set_b32(t, tb);
        Fe u = fe_mul(fe_sqr(t), fe_inv(t));
        Fe root;
        bool square = fe_sqrt(root, u);
        fe_normalize(u);
        bool odd = fe_is_odd(u);
        bool equal = fe_equal(u, t);

        // Points.
        Gej a = ecmult_gen(k);
        Gej b = ecmult_const(p, k2);
        Gej c = gej_add_ge(a, ge_from_gej(b));
        c = gej_add_ge(c, ge_from_gej(c));  // the doubling case
        Ge map = svdw_map(t);
        Gej d = gej_add_ge(gej_double(c), map);
        Ge result = ge_from_gej(d);

        declassify(overflow);
        declassify(valid);
        declassify(out);
        declassify(in_range);
        declassify(square);
        declassify(odd);
        declassify(equal);
        declassify(result);
        std::printf("round %d: %d%d%d%d%d%d %02x %d\n", round, overflow, valid, in_range, square, odd, equal, out[0],
                    result.infinity);

        // Asset generator and value commitment from a secret asset, blinders and value.
        auto asset = bytes_of(static_cast<std::uint8_t>(round + 50));
        corvanta::base::Secret<32> abf{std::span<const std::uint8_t, 32>{bytes_of(static_cast<std::uint8_t>(round + 60))}};
        corvanta::base::Secret<32> vbf{std::span<const std::uint8_t, 32>{bytes_of(static_cast<std::uint8_t>(round + 70))}};
        std::uint64_t value = 1000 + round;
        secret(asset);
        VALGRIND_MAKE_MEM_UNDEFINED(abf.data(), 32);
        VALGRIND_MAKE_MEM_UNDEFINED(vbf.data(), 32);
        secret(value);
        auto gen = generator_generate_blinded(asset, abf);
        declassify(gen);
        if (!gen) return 1;
        // The receiver's check of recovered secrets against the output's public generator.
        auto same = generator_blinded_equals(asset, abf, *gen);
        declassify(same);
        if (!same || !*same) return 1;
        auto commit = pedersen_commit(vbf, value, *gen);
        declassify(commit);
        if (!commit) return 1;

        // Rewind nonces of several outputs from a secret blinding key (Valgrind hides the
        // vector lanes: this is the path of processors without them).
        {
            const auto pub = ge_serialize_compressed(p);
            corvanta::base::Secret<32> key{
                std::span<const std::uint8_t, 32>{bytes_of(static_cast<std::uint8_t>(round + 40))}};
            VALGRIND_MAKE_MEM_UNDEFINED(key.data(), 32);
            const std::vector<EcdhRequest> requests(3, EcdhRequest{pub, key});
            auto nonces = ecdh_nonces(requests);
            for (auto& nonce : nonces) {
                declassify(nonce);
                if (!nonce) return 1;
            }
        }

        // Final blinder over secret values and blinders.
        std::vector<std::uint64_t> values = {value, value / 2, value - value / 2};
        std::vector<corvanta::base::Secret<32>> abfs;
        std::vector<corvanta::base::Secret<32>> vbfs;
        for (std::uint8_t i = 0; i < 3; ++i) {
            abfs.emplace_back(std::span<const std::uint8_t, 32>{bytes_of(static_cast<std::uint8_t>(round * 3 + i + 80))});
            VALGRIND_MAKE_MEM_UNDEFINED(abfs.back().data(), 32);
            if (i < 2) {
                vbfs.emplace_back(std::span<const std::uint8_t, 32>{bytes_of(static_cast<std::uint8_t>(round * 3 + i + 90))});
                VALGRIND_MAKE_MEM_UNDEFINED(vbfs.back().data(), 32);
            }
        }
        auto last = blind_generator_blind_sum(values, abfs, vbfs, 1);
        declassify(last);
        if (!last) return 1;

        // Surjection proof with secret blinders (the ring and the real input are public
        // once selection has run).
        const std::array<std::uint8_t, 32> other = bytes_of(static_cast<std::uint8_t>(round + 200));
        std::vector<AssetTag> tags = {other, bytes_of(static_cast<std::uint8_t>(round + 50)), other};
        std::vector<Ge> gens;
        for (const auto& tag : tags) gens.push_back(*generator_generate_blinded(tag, abfs[0]));
        declassify(gens);
        std::array<std::uint8_t, 32> seed{};
        auto selection = surjection_proof_initialize(tags, 3, tags[1], 100, seed);
        if (!selection) return 1;
        auto proof = surjection_proof_generate(*selection, gens, *gen, abfs[0], abf);
        declassify(proof);
        if (!proof) return 1;
        const auto proof_bytes = surjection_proof_serialize(*proof);
        const bool verified = surjection_proof_verify_var(*proof, gens, *gen).has_value();
        std::printf("round %d: commitment %02x proof %zu bytes %s\n", round, commitment_serialize(*commit)[1],
                    proof_bytes.size(), verified ? "verifies" : "FAILS");
        if (!verified) return 1;
    }
    return 0;
}
