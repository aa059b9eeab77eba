// Per-core speed of the confidential-transaction layer, in one run on one core.
//
// 1. Our secp256k1 arithmetic next to Debian's libsecp256k1 (public API only), on what
//    both can do:
//    - a*P + b*G: an ECDSA verification (scalar inverse, two scalar products, the double
//      multiplication, the x comparison); ours is built from liquid/ct's primitives.
//    - fixed-base multiplication: a public key from a secret key (k*G, constant time,
//      made affine with a constant-time inversion).
//    - inversion: combining a single public key (a complete addition to infinity and a
//      constant-time field inversion to make the sum affine).
//    The ratio printed is our time over theirs (1.00 = as fast, below 1 = faster).
// 2. Range proofs of a Liquid output (52 bits): sign, verify and rewind, next to the
//    same bench built from an earlier commit ("today's build"; see
//    scripts/bench_baseline.sh), run as a child process on the same core. The ratio is
//    its time over ours (the speed-up).
// 3. Surjection proofs: generate and verify with 3 and 10 inputs, every input in the
//    ring, and 10 inputs with the 3-member ring wallets use.
//
// The whole process is pinned to one core before anything else runs (the core it
// started on, or the one `taskset -c N` gives it), so the range-proof layer starts no
// helper threads. The machine may be shared, and other work only ever slows a run down:
// the comparisons run in rounds (libsecp256k1 and ours, or the earlier build and ours,
// one after the other in every round). Every time printed is the fastest repetition of
// its case over all rounds, and every ratio the median over the rounds of the ratio of
// the two sides' fastest repetitions in that round (timed close together, so a round
// that the load slows down slows both). A repetition is a fixed, short batch (about a millisecond,
// or one range proof), and its time is the CPU time of the whole process (every
// thread): on a busy core the wall time of a batch includes whatever else ran there,
// and the earlier build's helper threads, which share the one core, would be charged
// for the time they wait for it. The summary prints the load average the run saw.
//
// Options besides Google Benchmark's: --baseline=<this bench, or ct_rangeproof_bench,
// built from an earlier commit> (default: <build>/bench-baseline/bin/ct_speed_bench,
// where scripts/bench_baseline.sh puts it), --no-baseline, --rounds=<n> (default 10),
// --no-lanes (our side on the portable arithmetic only, as on a processor without
// AVX-512 IFMA; ignored by a build that has no vector lanes).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <secp256k1.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "bench/ct_cases.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/group.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/surjection.h"
#if __has_include("liquid/ct/lanes.h")
#include "liquid/ct/lanes.h"
#define CORVANTA_HAVE_LANES 1
#endif

// Built by an earlier tree's bench rules (scripts/bench_baseline.sh) the build directory
// is unknown; that copy is only ever run with --no-baseline.
#ifndef CORVANTA_BINARY_DIR
#define CORVANTA_BINARY_DIR "."
#endif

namespace {

using namespace corvanta;
using namespace corvanta::liquid::ct;

constexpr int REPETITIONS = 20;

using bench::fixed;
using bench::secret;

const char* KEY = "431b36f2b16be7471a7cce44b22a6d9d4be6faf0a6f4e5f068a6124b951826a9";
const char* MSG = "7f608440814644a4c04db62cde78a43ad4e5015350e68d72012c8a0de98eba4f";

secp256k1_context* libsecp()
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

// ---- 1. arithmetic against libsecp256k1 ------------------------------------------------

struct EcdsaCase {
    std::array<std::uint8_t, 32> key = fixed<32>(KEY);
    std::array<std::uint8_t, 32> msg = fixed<32>(MSG);
    secp256k1_pubkey their_pub{};
    secp256k1_ecdsa_signature their_sig{};
    Gej our_pub;
    Scalar r;
    Scalar s;
    Scalar z;

    EcdsaCase()
    {
        if (secp256k1_ec_pubkey_create(libsecp(), &their_pub, key.data()) != 1 ||
            secp256k1_ecdsa_sign(libsecp(), &their_sig, msg.data(), key.data(), nullptr, nullptr) != 1) {
            std::abort();
        }
        std::array<std::uint8_t, 64> compact{};
        secp256k1_ecdsa_signature_serialize_compact(libsecp(), compact.data(), &their_sig);
        (void)scalar_set_b32(r, std::span<const std::uint8_t, 32>{compact.data(), 32});
        (void)scalar_set_b32(s, std::span<const std::uint8_t, 32>{compact.data() + 32, 32});
        (void)scalar_set_b32(z, msg);
        std::array<std::uint8_t, 33> encoded{};
        std::size_t length = encoded.size();
        secp256k1_ec_pubkey_serialize(libsecp(), encoded.data(), &length, &their_pub, SECP256K1_EC_COMPRESSED);
        Ge pub;
        (void)ge_parse_compressed_var(pub, encoded);
        our_pub = gej_from_ge(pub);
    }
};

EcdsaCase& ecdsa_case()
{
    static EcdsaCase c;
    return c;
}

// ECDSA verification from liquid/ct's public-data primitives: R = (z/s)*G + (r/s)*P,
// valid when R's x is r modulo n.
bool our_ecdsa_verify(const Scalar& r, const Scalar& s, const Scalar& z, const Gej& pub)
{
    if (scalar_is_zero(r) || scalar_is_zero(s)) return false;
    const Scalar w = scalar_inverse_var(s);
    const Gej point = ecmult_var(pub, scalar_mul(r, w), scalar_mul(z, w));
    if (gej_is_infinity(point)) return false;
    // x(R) = X/Z^2; compare r*Z^2 with X (and (r + n)*Z^2 when r + n < p) without an
    // inversion.
    const auto r_bytes = scalar_to_bytes(r);
    Fe xr;
    (void)fe_set_b32(xr, r_bytes);
    const Fe zz = fe_sqr(point.z);
    if (fe_equal_var(fe_mul(xr, zz), point.x)) return true;
    // p - n is about 2^128; r + n < p only for r below it.
    static const Fe p_minus_n = [] {
        Fe f;
        (void)fe_set_b32(f, fixed<32>("000000000000000000000000000000014551231950b75fc4402da1722fc9baee"));
        return f;
    }();
    if (fe_cmp_var(xr, p_minus_n) >= 0) return false;
    static const Fe n_fe = [] {
        Fe f;
        (void)fe_set_b32(f, fixed<32>("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141"));
        return f;
    }();
    fe_add(xr, n_fe);
    return fe_equal_var(fe_mul(xr, zz), point.x);
}

void BM_Libsecp_EcdsaVerify(benchmark::State& state)
{
    auto& c = ecdsa_case();
    if (secp256k1_ecdsa_verify(libsecp(), &c.their_sig, c.msg.data(), &c.their_pub) != 1) {
        state.SkipWithError("libsecp256k1 rejects its own signature");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(secp256k1_ecdsa_verify(libsecp(), &c.their_sig, c.msg.data(), &c.their_pub));
}

void BM_Ours_EcdsaVerify(benchmark::State& state)
{
    auto& c = ecdsa_case();
    Scalar other_z = scalar_add(c.z, scalar_from_u64(1));
    if (!our_ecdsa_verify(c.r, c.s, c.z, c.our_pub) || our_ecdsa_verify(c.r, c.s, other_z, c.our_pub)) {
        state.SkipWithError("our verification disagrees with libsecp256k1");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(our_ecdsa_verify(c.r, c.s, c.z, c.our_pub));
}

// The bare double multiplication, for reference (no ratio).
void BM_Ours_DoubleMultiply(benchmark::State& state)
{
    auto& c = ecdsa_case();
    for (auto _ : state) benchmark::DoNotOptimize(ecmult_var(c.our_pub, c.r, c.s));
}

void BM_Libsecp_PubkeyCreate(benchmark::State& state)
{
    auto key = fixed<32>(KEY);
    secp256k1_pubkey pub;
    for (auto _ : state) {
        benchmark::DoNotOptimize(secp256k1_ec_pubkey_create(libsecp(), &pub, key.data()));
        key[31] ^= 1;
    }
}

void BM_Ours_PubkeyCreate(benchmark::State& state)
{
    auto key = fixed<32>(KEY);
    for (auto _ : state) {
        Scalar k;
        const bool valid = scalar_set_b32_checked(k, key);
        const Ge pub = ge_from_gej(ecmult_gen(k));
        benchmark::DoNotOptimize(valid);
        benchmark::DoNotOptimize(pub);
        key[31] ^= 1;
    }
}

void BM_Libsecp_Inversion(benchmark::State& state)
{
    auto& c = ecdsa_case();
    const secp256k1_pubkey* keys[1] = {&c.their_pub};
    secp256k1_pubkey sum;
    for (auto _ : state) benchmark::DoNotOptimize(secp256k1_ec_pubkey_combine(libsecp(), &sum, keys, 1));
}

void BM_Ours_Inversion(benchmark::State& state)
{
    auto& c = ecdsa_case();
    const Ge pub = ge_from_gej_var(c.our_pub);
    for (auto _ : state) {
        const Ge sum = ge_from_gej(gej_add_ge(gej_infinity(), pub));
        benchmark::DoNotOptimize(sum);
    }
}

// The field inversions alone, for reference (no ratio).
void BM_Ours_FieldInverse(benchmark::State& state)
{
    Fe a = ecdsa_case().our_pub.x;
    for (auto _ : state) {
        a = fe_inv(a);
        benchmark::DoNotOptimize(a);
    }
}

void BM_Ours_FieldInverseVar(benchmark::State& state)
{
    Fe a = ecdsa_case().our_pub.x;
    for (auto _ : state) {
        a = fe_inv_var(a);
        benchmark::DoNotOptimize(a);
    }
}

// ---- 2. range proofs ----------------------------------------------------------------------
// Of bench/ct_cases.h's output, the one ct_rangeproof_bench proves too.

void BM_RangeProofSign52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    for (auto _ : state) {
        auto proof = rangeproof_sign(LIQUID_OUTPUT_PARAMS, o.value, o.commitment, o.generator, o.vbf, o.nonce, o.message,
                                     o.script);
        benchmark::DoNotOptimize(proof);
    }
}

void BM_RangeProofVerify52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    if (!rangeproof_verify_var(o.proof, o.commitment, o.generator, o.script)) {
        state.SkipWithError("proof does not verify");
        return;
    }
    for (auto _ : state) {
        auto range = rangeproof_verify_var(o.proof, o.commitment, o.generator, o.script);
        benchmark::DoNotOptimize(range);
    }
}

void BM_RangeProofRewind52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    auto check = rangeproof_rewind(o.proof, o.commitment, o.generator, o.script, o.nonce, 64);
    if (!check || check->value != o.value) {
        state.SkipWithError("proof does not rewind");
        return;
    }
    for (auto _ : state) {
        auto rewound = rangeproof_rewind(o.proof, o.commitment, o.generator, o.script, o.nonce, 64);
        benchmark::DoNotOptimize(rewound);
    }
}

// ---- 3. surjection proofs -----------------------------------------------------------------

struct Surjection {
    std::vector<AssetTag> tags;
    std::vector<Ge> gens;
    base::Secret<32> in_abf;
    base::Secret<32> out_abf = secret(KEY);
    Ge out;
    SurjectionSelection selection;
    SurjectionProof proof;

    Surjection(std::size_t inputs, std::size_t ring)
    {
        // Input k holds asset k under blinder k; the output re-blinds input 0's asset.
        for (std::size_t k = 0; k < inputs; ++k) {
            AssetTag tag{};
            tag[0] = static_cast<std::uint8_t>(k + 1);
            tag[31] = 0x5a;
            std::array<std::uint8_t, 32> abf = fixed<32>(MSG);
            abf[31] = static_cast<std::uint8_t>(abf[31] ^ k);
            tags.push_back(tag);
            gens.push_back(*generator_generate_blinded(tag, base::Secret<32>{std::span<const std::uint8_t, 32>{abf}}));
            if (k == 0) in_abf = base::Secret<32>{std::span<const std::uint8_t, 32>{abf}};
        }
        out = *generator_generate_blinded(tags[0], out_abf);
        selection = *surjection_proof_initialize(tags, ring, tags[0], SURJECTION_MAX_ITERATIONS,
                                                 fixed<32>("accf43ef3b5c2d16662c3b361a60932c9451bdc1c34c804195be2f00382a626d"));
        proof = *surjection_proof_generate(selection, gens, out, in_abf, out_abf);
    }
};

Surjection& surjection(std::size_t inputs, std::size_t ring)
{
    static std::map<std::pair<std::size_t, std::size_t>, std::unique_ptr<Surjection>> cases;
    auto& slot = cases[{inputs, ring}];
    if (!slot) slot = std::make_unique<Surjection>(inputs, ring);
    return *slot;
}

void BM_SurjectionGenerate(benchmark::State& state)
{
    auto& s = surjection(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(surjection_proof_generate(s.selection, s.gens, s.out, s.in_abf, s.out_abf));
    }
}

void BM_SurjectionVerify(benchmark::State& state)
{
    auto& s = surjection(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    if (!surjection_proof_verify_var(s.proof, s.gens, s.out)) {
        state.SkipWithError("proof does not verify");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(surjection_proof_verify_var(s.proof, s.gens, s.out));
}

// ---- running and reporting ----------------------------------------------------------------

void register_all()
{
    // `iterations` makes a repetition take about a millisecond (one proof for the range
    // proofs).
    auto add = [](const char* name, void (*fn)(benchmark::State&), benchmark::TimeUnit unit,
                  benchmark::IterationCount iterations) {
        return benchmark::RegisterBenchmark(name, fn)
            ->Unit(unit)
            ->MeasureProcessCPUTime()
            ->Iterations(iterations)
            ->Repetitions(REPETITIONS)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min",
                                [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    };
    add("BM_Libsecp_EcdsaVerify", BM_Libsecp_EcdsaVerify, benchmark::kMicrosecond, 25);
    add("BM_Ours_EcdsaVerify", BM_Ours_EcdsaVerify, benchmark::kMicrosecond, 25);
    add("BM_Ours_DoubleMultiply", BM_Ours_DoubleMultiply, benchmark::kMicrosecond, 25);
    add("BM_Libsecp_PubkeyCreate", BM_Libsecp_PubkeyCreate, benchmark::kMicrosecond, 50);
    add("BM_Ours_PubkeyCreate", BM_Ours_PubkeyCreate, benchmark::kMicrosecond, 50);
    add("BM_Libsecp_Inversion", BM_Libsecp_Inversion, benchmark::kMicrosecond, 500);
    add("BM_Ours_Inversion", BM_Ours_Inversion, benchmark::kMicrosecond, 500);
    add("BM_Ours_FieldInverse", BM_Ours_FieldInverse, benchmark::kMicrosecond, 500);
    add("BM_Ours_FieldInverseVar", BM_Ours_FieldInverseVar, benchmark::kMicrosecond, 1000);
    add("BM_RangeProofSign52", BM_RangeProofSign52, benchmark::kMillisecond, 1);
    add("BM_RangeProofVerify52", BM_RangeProofVerify52, benchmark::kMillisecond, 1);
    add("BM_RangeProofRewind52", BM_RangeProofRewind52, benchmark::kMillisecond, 1);
    for (const auto& [inputs, ring] : {std::pair{3, 3}, std::pair{10, 10}, std::pair{10, 3}}) {
        add("BM_SurjectionGenerate", BM_SurjectionGenerate, benchmark::kMicrosecond, inputs == ring ? 10 / ring : 3)
            ->Args({inputs, ring})
            ->ArgNames({"inputs", "ring"});
        add("BM_SurjectionVerify", BM_SurjectionVerify, benchmark::kMicrosecond, 5)
            ->Args({inputs, ring})
            ->ArgNames({"inputs", "ring"});
    }
}

double to_us(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return 1e-3;
    case benchmark::kMicrosecond: return 1.0;
    case benchmark::kMillisecond: return 1e3;
    case benchmark::kSecond: return 1e6;
    }
    return 1.0;
}

/// The case's name without the iteration and repetition suffixes.
std::string case_name(std::string name)
{
    for (const char* suffix : {"/iterations:", "/repeats:"}) {
        if (const auto at = name.find(suffix); at != std::string::npos) name.resize(at);
    }
    return name;
}

/// Keeps the fastest repetition (CPU time) of every case in every round, in microseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "min") continue;
            m_us[case_name(run.run_name.str())].push_back(run.GetAdjustedCPUTime() * to_us(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    /// The fastest over all rounds; 0 when the case did not run.
    [[nodiscard]] double best_us(const std::string& name) const
    {
        const auto it = m_us.find(name);
        return it == m_us.end() ? 0.0 : *std::min_element(it->second.begin(), it->second.end());
    }
    /// Every round's fastest, in the order of the rounds (empty when the case did not run).
    [[nodiscard]] std::vector<double> rounds_us(const std::string& name) const
    {
        const auto it = m_us.find(name);
        return it == m_us.end() ? std::vector<double>{} : it->second;
    }

private:
    std::map<std::string, std::vector<double>> m_us;
};

/// Pins the process to one core (the one it runs on) unless it already has just one.
int pin_to_one_core()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    if (CPU_COUNT(&set) > 1) {
        int cpu = sched_getcpu();
        if (cpu < 0 || !CPU_ISSET(cpu, &set)) {
            for (cpu = 0; cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &set); ++cpu) {
            }
        }
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) return cpu;
    }
    return -1;
}

/// Runs an earlier build's range-proof benches on this (pinned) core; the fastest
/// repetition of each case in microseconds, by case name (the median where that build
/// reports aggregates only).
std::map<std::string, double> baseline_timings(const std::string& binary)
{
    std::map<std::string, double> out;
    const std::string json_path = (std::filesystem::temp_directory_path() /
                                   ("ct-speed-baseline-" + std::to_string(::getpid()) + ".json")).string();
    // No node on the path: an earlier ct_rangeproof_bench then skips its wallycore reference.
    const std::string command = "PATH=/nonexistent '" + binary + "' --no-baseline --benchmark_filter=BM_RangeProof" +
                                " --benchmark_repetitions=" + std::to_string(REPETITIONS) +
                                " --benchmark_out_format=json --benchmark_out='" + json_path + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in{json_path};
    if (status != 0 || !in) {
        std::filesystem::remove(json_path);
        return out;
    }
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::filesystem::remove(json_path);
    if (doc.is_discarded() || !doc.contains("benchmarks")) return out;
    std::map<std::string, std::vector<double>> runs;
    for (const auto& b : doc["benchmarks"]) {
        const std::string unit = b.value("time_unit", "ns");
        const double scale = unit == "ms" ? 1e3 : unit == "us" ? 1.0 : unit == "s" ? 1e6 : 1e-3;
        const std::string name = case_name(b.value("run_name", b.value("name", "")));
        const double us = b.value("cpu_time", 0.0) * scale;
        const std::string aggregate = b.value("aggregate_name", "");
        if (b.value("run_type", "") == "iteration" || aggregate == "min") {
            runs[name].push_back(us);
        } else if (aggregate == "median" && !runs.contains(name)) {
            out[name] = us;  // a bench that reports no fastest run
        }
    }
    for (const auto& [name, values] : runs) out[name] = *std::min_element(values.begin(), values.end());
    return out;
}

/// The median over the rounds of top[k] / bottom[k], over the rounds in which both sides
/// ran (0 if none).
double median_ratio(const std::vector<double>& top, const std::vector<double>& bottom, std::size_t rounds)
{
    std::vector<double> ratios;
    for (std::size_t k = 0; k < std::min({rounds, top.size(), bottom.size()}); ++k) {
        if (top[k] > 0 && bottom[k] > 0) ratios.push_back(top[k] / bottom[k]);
    }
    if (ratios.empty()) return 0.0;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t mid = ratios.size() / 2;
    return ratios.size() % 2 == 1 ? ratios[mid] : (ratios[mid - 1] + ratios[mid]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string baseline = std::string{CORVANTA_BINARY_DIR} + "/bench-baseline/bin/ct_speed_bench";
    int rounds = 10;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--baseline=", 11) == 0) {
            baseline = argv[i] + 11;
        } else if (std::strcmp(argv[i], "--no-baseline") == 0) {
            baseline.clear();
        } else if (std::strcmp(argv[i], "--no-lanes") == 0) {
#ifdef CORVANTA_HAVE_LANES
            set_wide_lanes(false);
#endif
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + 9));
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    // A filter on the command line (as an earlier build run by a later one gets) runs
    // just that, once.
    bool filtered = false;
    for (int i = 1; i < count; ++i) filtered |= std::strncmp(args[static_cast<std::size_t>(i)], "--benchmark_filter", 18) == 0;
    args.push_back(nullptr);

    const int cpu = pin_to_one_core();  // before anything in liquid/ct starts
    std::printf("pinned to core %d\n", cpu);
    benchmark::Initialize(&count, args.data());
    register_all();
    MedianReporter reporter;
    if (filtered) {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }
    // The load the comparisons ran under, printed with them: a busy machine slows both
    // sides (caches, memory), if less than it stretches their wall times.
    double load_start[1] = {0};
    (void)getloadavg(load_start, 1);
    const bool have_baseline = !baseline.empty() && std::filesystem::exists(baseline);
    // The earlier build's fastest per round, by case.
    std::map<std::string, std::vector<double>> before;
    for (int round = 0; round < rounds; ++round) {
        benchmark::RunSpecifiedBenchmarks(&reporter, "BM_Libsecp|BM_Ours");
        if (have_baseline) {
            std::printf("timing today's build (round %d of %d): %s\n", round + 1, rounds, baseline.c_str());
            std::fflush(stdout);
            for (const auto& [name, us] : baseline_timings(baseline)) {
                auto& values = before[name];
                values.resize(static_cast<std::size_t>(round), 0.0);  // 0 for a round it missed
                values.push_back(us);
            }
        }
        benchmark::RunSpecifiedBenchmarks(&reporter, "BM_RangeProof");
    }
    benchmark::RunSpecifiedBenchmarks(&reporter, "BM_Surjection");
    auto find = [&](const std::string& name) { return reporter.best_us(name); };

    double load_end[1] = {0};
    (void)getloadavg(load_end, 1);
    std::printf(
        "\nOne core, CPU time; fastest of %d repetitions in each of %d rounds; ratios: the median of the rounds' "
        "ratios;\nload average %.1f at the start, %.1f at the end, %ld cores.\n\n",
        REPETITIONS, rounds, load_start[0], load_end[0], sysconf(_SC_NPROCESSORS_ONLN));
    const auto round_count = static_cast<std::size_t>(rounds);
    std::printf("%-34s %12s %14s %12s\n", "against libsecp256k1 0.2", "ours (us)", "libsecp (us)", "ours/theirs");
    const std::tuple<const char*, const char*, const char*> pairs[] = {
        {"a*P + b*G (ECDSA verify)", "BM_Ours_EcdsaVerify", "BM_Libsecp_EcdsaVerify"},
        {"fixed-base k*G (pubkey create)", "BM_Ours_PubkeyCreate", "BM_Libsecp_PubkeyCreate"},
        {"inversion (combine one key)", "BM_Ours_Inversion", "BM_Libsecp_Inversion"},
    };
    for (const auto& [label, ours, theirs] : pairs) {
        const double a = find(ours);
        const double b = find(theirs);
        if (a <= 0 || b <= 0) continue;
        const double ratio = median_ratio(reporter.rounds_us(ours), reporter.rounds_us(theirs), round_count);
        std::printf("%-34s %12.2f %14.2f %11.2fx\n", label, a, b, ratio);
    }
    std::printf("%-34s %12.2f\n", "(bare a*P + b*G)", find("BM_Ours_DoubleMultiply"));
    std::printf("%-34s %12.2f\n", "(field inverse, constant time)", find("BM_Ours_FieldInverse"));
    std::printf("%-34s %12.2f\n", "(field inverse, variable time)", find("BM_Ours_FieldInverseVar"));

    std::printf("\n%-34s %12s %14s %12s\n", "range proofs, 52 bits", "ours (ms)", "before (ms)", "speed-up");
    for (const char* name : {"BM_RangeProofSign52", "BM_RangeProofVerify52", "BM_RangeProofRewind52"}) {
        const double a = find(name);
        const auto b = before.find(name);
        if (b == before.end() || a <= 0) {
            std::printf("%-34s %12.3f %14s %12s\n", name + 3, a / 1e3, "-", "-");
        } else {
            double fastest = 0;
            for (const double us : b->second) {
                if (us > 0 && (fastest == 0 || us < fastest)) fastest = us;
            }
            std::printf("%-34s %12.3f %14.3f %11.2fx\n", name + 3, a / 1e3, fastest / 1e3,
                        median_ratio(b->second, reporter.rounds_us(name), round_count));
        }
    }
    if (before.empty()) {
        std::printf("(no earlier build timed: run scripts/bench_baseline.sh, or pass --baseline=<bench>)\n");
    }

    std::printf("\n%-34s %12s %14s\n", "surjection proofs", "generate (us)", "verify (us)");
    for (const auto& [inputs, ring] : {std::pair{3, 3}, std::pair{10, 10}, std::pair{10, 3}}) {
        const std::string suffix = "/inputs:" + std::to_string(inputs) + "/ring:" + std::to_string(ring);
        char label[64];
        std::snprintf(label, sizeof label, "%d inputs, ring of %d", inputs, ring);
        std::printf("%-34s %12.1f %14.1f\n", label, find("BM_SurjectionGenerate" + suffix),
                    find("BM_SurjectionVerify" + suffix));
    }
    benchmark::Shutdown();
    return 0;
}
