#pragma once
// wallycore's side of the benches that time an operation next to it: its timings from the
// oracle's node ops (tests/oracle/ops/), and a reporter that keeps our times for the
// ratios printed after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace corvanta::bench {

/// Figures by name.
using Timings = std::map<std::string, double>;

/// Runs `call` of the ops of tests/oracle/ops/<ops>.mjs under node and reads the object it
/// returns, a number by name (in the unit the op states). Empty when node, the oracle's
/// packages or the op fail. Blocks until node exits.
inline Timings oracle_timings(const std::string& ops, const std::string& call)
{
    const std::string script = std::string{CORVANTA_SOURCE_DIR} + "/tests/oracle/ops/" + ops + ".mjs";
    const std::string command = "node --input-type=module -e \"import { ops } from '" + script +
        "'; for (const [k, v] of Object.entries(ops." + call + ")) console.log(k, v);\" 2>/dev/null";
    Timings out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char name[64];
        double value = 0;
        while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) out[name] = value;
        pclose(pipe);
    }
    return out;
}

/// The console reporter that also keeps each benchmark's time by its function's name, in
/// `unit`: the median of its repetitions when it has several, else its one run's.
class TimeKeeper : public benchmark::ConsoleReporter {
public:
    explicit TimeKeeper(benchmark::TimeUnit unit) : m_unit{unit} {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(m_unit) / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Timings times;

private:
    benchmark::TimeUnit m_unit;
};

}  // namespace corvanta::bench
