// Range proofs for a Liquid output (52 bits, minimum 1): sign, verify and rewind, next
// to wallycore's WASM build timed in the same run (node, tests/oracle/ops/ct_rangeproof.mjs).
// wallycore exposes no bare range-proof verify; its unblind (verify + rewind) is the
// reference for both our verify and our rewind. The machine is shared, so the ratios
// use wallycore's best batch and the median of our repetitions.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

#include "bench/ct_cases.h"
#include "bench/oracle.h"
#include "liquid/ct/rangeproof.h"

namespace {

using namespace corvanta;
using namespace corvanta::liquid::ct;

void BM_RangeProofSign52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    for (auto _ : state) {
        auto proof = rangeproof_sign(LIQUID_OUTPUT_PARAMS, o.value, o.commitment, o.generator, o.vbf, o.nonce, o.message,
                                     o.script);
        benchmark::DoNotOptimize(proof);
    }
}
BENCHMARK(BM_RangeProofSign52)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RangeProofVerify52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    for (auto _ : state) {
        auto range = rangeproof_verify_var(o.proof, o.commitment, o.generator, o.script);
        benchmark::DoNotOptimize(range);
    }
}
BENCHMARK(BM_RangeProofVerify52)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RangeProofRewind52(benchmark::State& state)
{
    auto& o = bench::rangeproof_output();
    for (auto _ : state) {
        auto rewound = rangeproof_rewind(o.proof, o.commitment, o.generator, o.script, o.nonce, 64);
        benchmark::DoNotOptimize(rewound);
    }
}
BENCHMARK(BM_RangeProofRewind52)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Milliseconds per operation, by the op's names less their "_ms".
    bench::Timings oracle;
    for (const auto& [name, ms] : bench::oracle_timings("ct_rangeproof", "rp_bench({ iterations: 10, batches: 5 })")) {
        oracle[name.substr(0, name.rfind("_ms"))] = ms;
    }
    for (const auto& [name, ms] : oracle) {
        benchmark::RegisterBenchmark(("Oracle_wallycore_wasm_" + name + "52").c_str(),
                                     [ms = ms](benchmark::State& state) {
                                         for (auto _ : state) state.SetIterationTime(ms / 1000.0);
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    bench::TimeKeeper reporter{benchmark::kMillisecond};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (oracle.empty()) {
        std::cout << "wallycore timings unavailable (node or tests/node_modules missing)\n";
        return 0;
    }
    auto ratio = [&](const char* ours, const char* theirs) {
        const auto a = reporter.times.find(ours);
        const auto b = oracle.find(theirs);
        if (a == reporter.times.end() || b == oracle.end() || a->second <= 0) return;
        std::cout << ours << " vs wallycore " << theirs << ": " << b->second / a->second << "x faster\n";
    };
    ratio("BM_RangeProofSign52", "sign");
    ratio("BM_RangeProofVerify52", "unblind");
    ratio("BM_RangeProofRewind52", "unblind");
    benchmark::Shutdown();
    return 0;
}
