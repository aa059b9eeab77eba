// Confidential-transaction primitives (generators, commitments, point multiplication,
// surjection proofs over 3 inputs) next to wallycore's WASM build timed in the same run
// (node, tests/oracle/ops/ct.mjs op ct_bench). The ratio lines at the end are
// wallycore time / our time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "bench/ct_cases.h"
#include "bench/oracle.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/lanes.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/surjection.h"

namespace {

using namespace corvanta;
using namespace corvanta::liquid::ct;

using bench::fixed;
using bench::secret;

// ABF and VBF are reused throughout as blinders, as plain scalars through scalar_of, and ABF also
// as the base of the ECDH keys. Each string must spell exactly 32 bytes, because fixed
// dereferences the parsed result without checking it.
const AssetTag ASSET = fixed<32>("6d521c38ec1ea15734ae22b7c46064412829c0d0579f0a713d1c04ede979026f");
const char* ABF = "431b36f2b16be7471a7cce44b22a6d9d4be6faf0a6f4e5f068a6124b951826a9";
const char* VBF = "7f608440814644a4c04db62cde78a43ad4e5015350e68d72012c8a0de98eba4f";

struct Surjection3 {
    std::vector<AssetTag> tags = {ASSET, fixed<32>("a84293955a8d9ac4be813ad0c29cc395868afed36e635323ba258c055c31533b"),
                                  fixed<32>("8e3dd2ea9ff3da70862a52621f7c1dc81c2b184cb886a324a3f430ec11efd3f2")};
    std::vector<Ge> gens;
    // Has to match abfs[0]: input 0 is the one carrying ASSET, the output's asset, so the proof
    // must be given that input's blinder.
    base::Secret<32> in_abf = secret(VBF);
    base::Secret<32> out_abf = secret(ABF);
    Ge out;
    SurjectionSelection selection;
    SurjectionProof proof;

    Surjection3()
    {
        const char* abfs[3] = {VBF, ABF, VBF};
        for (std::size_t i = 0; i < 3; ++i) gens.push_back(*generator_generate_blinded(tags[i], secret(abfs[i])));
        out = *generator_generate_blinded(ASSET, out_abf);
        // Asking for 3 of 3 tags puts every input in the ring. The constant last argument keeps
        // the case the same from run to run.
        selection = *surjection_proof_initialize(tags, 3, ASSET, SURJECTION_MAX_ITERATIONS,
                                                 fixed<32>("accf43ef3b5c2d16662c3b361a60932c9451bdc1c34c804195be2f00382a626d"));
        proof = *surjection_proof_generate(selection, gens, out, in_abf, out_abf);
    }
};

Surjection3& surjection3()
{
    // Built on the first call, which both benches make before their timing loop, so neither setup
    // nor the first proof is counted.
    static Surjection3 s;
    return s;
}

void BM_Generator(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(generator_generate(ASSET));
}
BENCHMARK(BM_Generator)->Unit(benchmark::kMicrosecond);

void BM_GeneratorBlinded(benchmark::State& state)
{
    const auto abf = secret(ABF);
    for (auto _ : state) benchmark::DoNotOptimize(generator_generate_blinded(ASSET, abf));
}
BENCHMARK(BM_GeneratorBlinded)->Unit(benchmark::kMicrosecond);

void BM_Commitment(benchmark::State& state)
{
    const auto vbf = secret(VBF);
    // Blinding the generator here leaves only the commitment itself in the timed loop.
    const Ge gen = *generator_generate_blinded(ASSET, secret(ABF));
    for (auto _ : state) benchmark::DoNotOptimize(pedersen_commit(vbf, 123456789, gen));
}
BENCHMARK(BM_Commitment)->Unit(benchmark::kMicrosecond);

// ABF and VBF, the values passed here, start with 43 and 7f and so lie below the secp256k1 group
// order; no reduction changes them.
Scalar scalar_of(const char* hex)
{
    Scalar s;
    (void)scalar_set_b32(s, fixed<32>(hex));
    return s;
}

void BM_MultiplyG(benchmark::State& state)
{
    const Scalar k = scalar_of(ABF);
    // The time includes the field inversion that makes the result affine and its 33-byte encoding,
    // not just the multiplication.
    for (auto _ : state) benchmark::DoNotOptimize(ge_serialize_compressed(ge_from_gej(ecmult_gen(k))));
}
BENCHMARK(BM_MultiplyG)->Unit(benchmark::kMicrosecond);

void BM_MultiplyPointConst(benchmark::State& state)
{
    const Scalar k = scalar_of(ABF);
    const Ge p = ge_from_gej(ecmult_gen(scalar_of(VBF)));
    for (auto _ : state) benchmark::DoNotOptimize(ge_serialize_compressed(ge_from_gej(ecmult_const(p, k))));
}
BENCHMARK(BM_MultiplyPointConst)->Unit(benchmark::kMicrosecond);

void BM_MultiplyPointVar(benchmark::State& state)
{
    const Scalar k = scalar_of(ABF);
    const Gej p = ecmult_gen(scalar_of(VBF));
    // The third argument is the factor of G, left at its default so that only k*P is computed. The
    // result stays in Jacobian form, so this time lacks the inversion and encoding that
    // BM_MultiplyPointConst includes.
    for (auto _ : state) benchmark::DoNotOptimize(ecmult_var(p, k, Scalar{}));
}
BENCHMARK(BM_MultiplyPointVar)->Unit(benchmark::kMicrosecond);

// An output's rewind nonce from its ephemeral key and the blinding key (libsecp256k1's
// ECDH), and eight of them at once as a sync's worker derives them (the vector lanes
// where the processor has them; time per nonce).
struct EcdhCase {
    std::vector<std::array<std::uint8_t, 33>> pubs;
    std::vector<base::Secret<32>> keys;
    std::vector<EcdhRequest> requests;

    EcdhCase()
    {
        for (std::uint64_t i = 0; i < 8; ++i) {
            // The points are 1000003*G, 2000006*G and so on up to 8000024*G, so the eight requests
            // all differ.
            pubs.push_back(ge_serialize_compressed(ge_from_gej(ecmult_gen(scalar_from_u64(1000003 * (i + 1))))));
            keys.push_back(secret(ABF));
            // Varies the last byte of ABF, a9: i = 0 leaves it, i = 1 gives a8, i = 7 gives ae.
            keys.back().data()[31] ^= static_cast<std::uint8_t>(i);
        }
        // A second loop, because pubs and keys may reallocate while they grow; from here on their
        // elements stay where they are.
        for (std::size_t i = 0; i < 8; ++i) requests.push_back(EcdhRequest{pubs[i], keys[i]});
    }
};

void BM_EcdhNonce(benchmark::State& state)
{
    const EcdhCase c;
    for (auto _ : state) benchmark::DoNotOptimize(ecdh_nonce(c.pubs[0], c.keys[0]));
}
BENCHMARK(BM_EcdhNonce)->Unit(benchmark::kMicrosecond);

void BM_EcdhNonceOfEight(benchmark::State& state)
{
    const EcdhCase c;
    // One iteration derives all eight nonces, so the reported time is for the batch; main divides
    // it by 8.
    for (auto _ : state) benchmark::DoNotOptimize(ecdh_nonces(c.requests));
    state.SetLabel(wide_lanes_enabled() ? "lanes" : "portable");
}
BENCHMARK(BM_EcdhNonceOfEight)->Unit(benchmark::kMicrosecond);

// s*G + e*P, the step of every ring-signature verification.
void BM_DoubleMultiplyVar(benchmark::State& state)
{
    const Scalar k = scalar_of(ABF);
    const Scalar s = scalar_of(VBF);
    const Gej p = ecmult_gen(scalar_of(VBF));
    for (auto _ : state) benchmark::DoNotOptimize(ecmult_var(p, k, s));
}
BENCHMARK(BM_DoubleMultiplyVar)->Unit(benchmark::kMicrosecond);

void BM_SurjectionGenerate3(benchmark::State& state)
{
    auto& s = surjection3();
    for (auto _ : state) {
        // Reuses the stored selection, so choosing the ring is not part of the measured time.
        benchmark::DoNotOptimize(surjection_proof_generate(s.selection, s.gens, s.out, s.in_abf, s.out_abf));
    }
}
BENCHMARK(BM_SurjectionGenerate3)->Unit(benchmark::kMicrosecond);

void BM_SurjectionVerify3(benchmark::State& state)
{
    auto& s = surjection3();
    for (auto _ : state) benchmark::DoNotOptimize(surjection_proof_verify_var(s.proof, s.gens, s.out));
}
BENCHMARK(BM_SurjectionVerify3)->Unit(benchmark::kMicrosecond);

// A 1-input proof, the only kind wallycore's JS API can verify.
void BM_SurjectionVerify1(benchmark::State& state)
{
    const std::vector<AssetTag> tags = {ASSET};
    // The input generator is unblinded, which is why a default-constructed Secret is passed as its
    // blinder below. With a single tag equal to ASSET, one iteration is enough to select it.
    const std::vector<Ge> gens = {*generator_generate(ASSET)};
    const auto abf = secret(ABF);
    const Ge out = *generator_generate_blinded(ASSET, abf);
    const auto sel = *surjection_proof_initialize(tags, 1, ASSET, 1, std::array<std::uint8_t, 32>{});
    const auto proof = *surjection_proof_generate(sel, gens, out, base::Secret<32>{}, abf);
    for (auto _ : state) benchmark::DoNotOptimize(surjection_proof_verify_var(proof, gens, out));
}
BENCHMARK(BM_SurjectionVerify1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto oracle = bench::oracle_timings("ct", "ct_bench({ iterations: 200 })");  // microseconds
    // Uses the same unit as the oracle's timings, so the ratios below need no conversion.
    bench::TimeKeeper reporter{benchmark::kMicrosecond};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Our own results have already been reported by now; without node only the comparison is
    // dropped, and the exit status is still 0.
    if (oracle.empty()) {
        std::cout << "wallycore timings unavailable (node or tests/node_modules missing)\n";
        return 0;
    }
    // The left name must match a registered benchmark and the right one a key of the oracle's
    // timings; a mismatch silently loses its row.
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_Generator", "generator"},
        {"BM_GeneratorBlinded", "generator_blinded"},
        {"BM_Commitment", "commitment"},
        {"BM_MultiplyG", "multiply_g"},
        {"BM_MultiplyPointConst", "multiply_point"},
        {"BM_EcdhNonce", "ecdh_nonce"},
        {"BM_SurjectionGenerate3", "surjection_generate3"},
        {"BM_SurjectionVerify1", "surjection_verify1"},
    };
    std::printf("\n%-26s %12s %14s %8s\n", "operation", "ours (us)", "wallycore (us)", "ratio");
    for (const auto& [ours, theirs] : pairs) {
        const auto a = reporter.times.find(ours);
        const auto b = oracle.find(theirs);
        // Skips cases that a benchmark filter left out, and keeps a zero time out of the division.
        if (a == reporter.times.end() || b == oracle.end() || a->second <= 0) continue;
        std::printf("%-26s %12.1f %14.1f %7.1fx\n", ours, a->second, b->second, b->second / a->second);
    }
    // Indexing inserts a missing entry, so this row shows 0.0 when the case was filtered out.
    std::printf("%-26s %12.1f %14s %8s\n", "BM_SurjectionVerify3", reporter.times["BM_SurjectionVerify3"],
                "(no JS API)", "-");
    const auto eight = reporter.times.find("BM_EcdhNonceOfEight");
    const auto nonce = oracle.find("ecdh_nonce");
    if (eight != reporter.times.end() && nonce != oracle.end() && eight->second > 0) {
        // Compares per nonce: if the batch takes 120 us and wallycore 90 us for one nonce, this
        // prints 15.0, 90.0 and 90 * 8 / 120 = 6.0x.
        std::printf("%-26s %12.1f %14.1f %7.1fx\n", "BM_EcdhNonceOfEight / 8", eight->second / 8, nonce->second,
                    nonce->second * 8 / eight->second);
    }
    benchmark::Shutdown();
    return 0;
}
