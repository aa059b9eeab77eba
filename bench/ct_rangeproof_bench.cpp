// Range proofs for a Liquid output (52 bits, minimum 1): sign, verify and rewind, next
// to wallycore's WASM build timed in the same run (node, tests/oracle/ops/ct_rangeproof.mjs).
// wallycore exposes no bare range-proof verify; its unblind (verify + rewind) is the
// reference for both our verify and our rewind. The machine is shared, so the ratios
// use wallycore's best batch and the median of our repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "bench/ct_cases.h"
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

// Runs wallycore's timing op once; milliseconds per operation by name.
std::map<std::string, double> oracle_timings()
{
    const std::string script = std::string{CORVANTA_SOURCE_DIR} + "/tests/oracle/ops/ct_rangeproof.mjs";
    const std::string command = "node --input-type=module -e \"import { ops } from '" + script +
                                "'; const t = ops.rp_bench({ iterations: 10, batches: 5 }); console.log(t.sign_ms, t.unblind_ms);\"";
    std::map<std::string, double> out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        double sign_ms = 0;
        double unblind_ms = 0;
        if (std::fscanf(pipe, "%lf %lf", &sign_ms, &unblind_ms) == 2) {
            out["sign"] = sign_ms;
            out["unblind"] = unblind_ms;
        }
        pclose(pipe);
    }
    return out;
}

// Collects our mean times so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1) {
                m_ms[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_ms;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto oracle = oracle_timings();
    for (const auto& [name, ms] : oracle) {
        benchmark::RegisterBenchmark(("Oracle_wallycore_wasm_" + name + "52").c_str(),
                                     [ms = ms](benchmark::State& state) {
                                         for (auto _ : state) state.SetIterationTime(ms / 1000.0);
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (oracle.empty()) {
        std::cout << "wallycore timings unavailable (node or tests/node_modules missing)\n";
        return 0;
    }
    auto ratio = [&](const char* ours, const char* theirs) {
        const auto a = reporter.m_ms.find(ours);
        const auto b = oracle.find(theirs);
        if (a == reporter.m_ms.end() || b == oracle.end() || a->second <= 0) return;
        std::cout << ours << " vs wallycore " << theirs << ": " << b->second / a->second << "x faster\n";
    };
    ratio("BM_RangeProofSign52", "sign");
    ratio("BM_RangeProofVerify52", "unblind");
    ratio("BM_RangeProofRewind52", "unblind");
    benchmark::Shutdown();
    return 0;
}
