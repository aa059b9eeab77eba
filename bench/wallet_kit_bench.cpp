// Wallet sync against the Electrum double.
//
// BM_FirstSync/<transactions>/<cores>: the first sync of a wallet whose every transaction
// pays it one blinded output (one range-proof rewind each), half on the receive chain and
// half on the change chain, in address order. <cores> 1 confines the syncing thread, and
// with it the unblinding threads it starts, to one core; 0 leaves every core the process
// may use. Counters: outputs unblinded, cores allowed, cores busy on average (process CPU
// time over wall time), unblinding threads, seconds per 1,000 outputs, double_busy (the
// Electrum double's one thread on a core over the sync's wall time: near 1, the double
// and not the client would set the pace), load_1m (the machine's load average when the
// sync started), cpu_ms_per_output (CPU of every thread per output), apply_ms (the
// update's store write after the scan, one thread's work) and, on the
// all-cores run, the speed-up over the one-core run before it, machine_ceiling (the
// speed-up that plain arithmetic, multiply chains, got on as many threads as cores over
// one thread just before the sync) and share_of_ceiling, the one over the other. On a
// shared machine (or virtual cores that share physical ones) that ceiling is what the
// other load leaves, and no sync beats it. work_ceiling and share_of_work_ceiling: the
// same with the sync's own per-output work (outputs of the chain unblinded) in place of
// the arithmetic: vector work that a core's neighbours slow down more than a multiplier.
//
// BM_UnblindOnly/<transactions> and BM_RewindOnly/<transactions>: the wallet's outputs of
// the same chain, downloaded once, unblinded one after another on one core with nothing
// else going on: unblind_output whole (ECDH, field parsing, rewind, asset check), and the
// range-proof rewind alone (nonce, generator and commitment prepared before). With the
// one-core first sync's cpu_ms_per_output they split a sync's cost per output: the
// rewind, the rest of the unblinding, and everything else (scripts, download, parsing,
// the store).
//
// BM_ResyncNothingNew/<transactions>: a synced wallet reopened from its store and scanned
// again with nothing new; counters: Electrum requests and round trips (batched lines) per
// scan, range-proof rewinds and transaction downloads (the last two should be 0).
//
// BM_MemoryAfterSync/<transactions>: the resident memory of a process that syncs the
// wallet from scratch, measured in a fresh child process (this one has run other cases):
// peak_MB is getrusage's peak, steady_MB the resident set once the update is applied and
// released with the wallet still open, reopened_MB the resident set after the wallet is
// closed and opened again from its store, before_MB the resident set before the sync (test
// support and the Electrum client). kept_MB is what the wallet holds after the sync: the
// heap bytes in use (glibc's count) over those before it, free pages the allocator keeps
// not counted; per_tx_kept_B the same per transaction. The Electrum double is a process
// of its own and not counted.
//
// Funding the 10,000-transaction chain takes minutes the first time (the double builds and
// blinds every funding transaction); the funded chains are kept in <build>/bench-cache
// and replayed by later runs. Run only the small cases with --benchmark_filter=/1000/.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/memory.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/parallel.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "liquid/ct/unblind.h"
#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"
#include "wallet_kit/wallet.h"

namespace {

using namespace corvanta;
using nlohmann::json;

std::filesystem::path chain_cache(std::size_t count)
{
    return std::filesystem::path{CORVANTA_BINARY_DIR} / "bench-cache" / ("electrum-liquid-" + std::to_string(count) + ".json");
}

/// A double whose chain holds `count` transactions paying the benchmark wallet.
struct FundedChain {
    test::LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    std::string descriptor;
    std::filesystem::path dir;

    explicit FundedChain(std::size_t count)
        : dir{std::filesystem::temp_directory_path() / ("kit-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count))}
    {
        auto signer = wallet_kit::SoftwareSigner::from_mnemonic(
            "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
            liquid::Network::liquid).value();
        descriptor = signer.descriptor(liquid::DescriptorScript::elwpkh).value();
        // Funding blinds every transaction in the double (minutes for 10,000): the chain
        // is kept in the build directory and replayed by later runs.
        const auto cache = chain_cache(count);
        if (std::filesystem::exists(cache)) {
            peer.control({{"cmd", "load"}, {"path", cache.string()}}, std::chrono::minutes(5));
            return;
        }
        auto parsed = liquid::CtDescriptor::parse(descriptor).value();
        for (std::size_t i = 0; i < count; ++i) {
            auto chain = static_cast<std::uint32_t>(i % 2);
            auto address = parsed.address(liquid::Network::liquid, chain, static_cast<std::uint32_t>(i / 2)).value();
            peer.control({{"cmd", "fund"}, {"outputs", json::array({{{"address", address}, {"value", 1000 + i}}})},
                          {"mine", i % 50 == 49}},
                         std::chrono::minutes(5));
        }
        peer.control({{"cmd", "mine"}});
        std::filesystem::create_directories(cache.parent_path());
        peer.control({{"cmd", "save"}, {"path", cache.string()}}, std::chrono::minutes(5));
    }
    ~FundedChain() { std::filesystem::remove_all(dir); }
    FundedChain(const FundedChain&) = delete;
    FundedChain& operator=(const FundedChain&) = delete;

    std::unique_ptr<wallet_kit::ElectrumClient> connect()
    {
        wallet_kit::ElectrumOptions options;
        options.url = wallet_kit::make_electrum_url("127.0.0.1:" + std::to_string(peer.port()), false, false).value();
        options.timeout = std::chrono::minutes(2);
        return wallet_kit::ElectrumClient::connect(options).value();
    }

    std::unique_ptr<wallet_kit::Wallet> open() { return wallet_kit::Wallet::open(liquid::Network::liquid, descriptor, dir).value(); }
};

/// One funded chain at a time: funding is the slow part, and each size is benchmarked in turn.
FundedChain& chain_of(std::size_t count)
{
    static std::size_t current = 0;
    static std::unique_ptr<FundedChain> chain;
    if (!chain || current != count) {
        chain.reset();
        chain = std::make_unique<FundedChain>(count);
        current = count;
    }
    return *chain;
}

/// Confines every thread of this process (the range-proof layer keeps helper threads of
/// its own) to one core, or leaves them all on the cores they had, until destroyed.
class CoreLimit {
public:
    explicit CoreLimit(bool one_core)
    {
        CPU_ZERO(&m_saved);
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        if (!one_core) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        apply(one);
        m_limited = true;
    }
    ~CoreLimit()
    {
        if (m_limited) apply(m_saved);
    }
    CoreLimit(const CoreLimit&) = delete;
    CoreLimit& operator=(const CoreLimit&) = delete;

    static int cores()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        return CPU_COUNT(&set);
    }

private:
    /// Every thread alive now; threads started later inherit their starter's set.
    static void apply(const cpu_set_t& set)
    {
        for (const auto& task : std::filesystem::directory_iterator{"/proc/self/task"}) {
            auto tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
            sched_setaffinity(tid, sizeof set, &set);
        }
    }

    cpu_set_t m_saved;
    bool m_limited = false;
};

/// CPU seconds of every thread of this process so far.
double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Seconds a thread has spent on a core (Linux schedstat; the main thread of a process
/// given its pid): for the Electrum double, whose one thread serves every request.
double thread_cpu_seconds(pid_t pid)
{
    std::ifstream stat{"/proc/" + std::to_string(pid) + "/schedstat"};
    double nanoseconds = 0;
    stat >> nanoseconds;
    return nanoseconds / 1e9;
}

/// About a tenth of a millisecond of arithmetic (multiply chains, as in field arithmetic).
std::uint64_t spin_chunk(std::uint64_t seed)
{
    std::uint64_t a = seed | 1;
    std::uint64_t b = 0x632be59bd9b4e019ULL;
    for (int i = 0; i < 50'000; ++i) {
        a = a * b + (a >> 29);
        b = b * 0x9e3779b97f4a7c15ULL + a;
    }
    return a ^ b;
}

/// Steps of `work` done by `threads` threads together in a fixed time; each thread calls
/// work(n) for its n-th step.
template <class Work>
double steps_done(int threads, const Work& work)
{
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> done{0};
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                std::uint64_t n = 0;
                for (; !stop.load(std::memory_order_relaxed); ++n) work(n);
                done += n;
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    }
    return static_cast<double>(done.load());
}

/// The speed-up `work` gets on as many threads as the process has cores over one thread
/// alone, in the same time (threads that take the next step when free, as the sync's
/// workers take outputs). On a shared machine the other load takes its share, and
/// virtual cores may share physical ones.
template <class Work>
double parallel_speedup(const Work& work)
{
    const double alone = (steps_done(1, work) + steps_done(1, work)) / 2;
    return alone > 0 ? steps_done(CoreLimit::cores(), work) / alone : 0.0;
}

/// The speed-up plain arithmetic (multiply chains) gets: what the machine allows work
/// that waits on nothing but one core's multiplier. Printed beside the sync's own.
double spin_ceiling()
{
    return parallel_speedup([](std::uint64_t n) { benchmark::DoNotOptimize(spin_chunk(n + 1)); });
}

double sync_work_ceiling(FundedChain& f);

/// The load average over the last minute, as the machine reports it.
double load_average()
{
    double load[1] = {0};
    return ::getloadavg(load, 1) == 1 ? load[0] : 0.0;
}

/// Seconds per first sync on one core, by transaction count, for the speed-up counter.
std::map<std::int64_t, double>& one_core_seconds()
{
    static std::map<std::int64_t, double> seconds;
    return seconds;
}

void BM_FirstSync(benchmark::State& state)
{
    const auto count = state.range(0);
    const bool one_core = state.range(1) == 1;
    auto& f = chain_of(static_cast<std::size_t>(count));
    CoreLimit limit{one_core};
    std::uint64_t outputs = 0;
    std::uint64_t threads = 0;
    double seconds = 0;
    double cpu_seconds = 0;
    double double_seconds = 0;
    double ceiling = 0;
    double spin = 0;
    double load = 0;
    double apply_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!one_core) {
            ceiling += sync_work_ceiling(f);
            spin += spin_ceiling();
        }
        std::filesystem::remove_all(f.dir);
        auto wallet = f.open();
        auto client = f.connect();
        load += load_average();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const auto cpu_start = process_cpu_seconds();
        const auto double_start = thread_cpu_seconds(f.peer.process().pid());
        auto update = wallet->full_scan(*client);
        const auto scanned = std::chrono::steady_clock::now();
        if (!update || !*update || !wallet->apply_update(**update)) {
            const std::string why = update ? "sync found or stored nothing" : update.error().text();
            state.SkipWithError(why.c_str());
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        apply_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - scanned).count();
        cpu_seconds += process_cpu_seconds() - cpu_start;
        double_seconds += thread_cpu_seconds(f.peer.process().pid()) - double_start;
        outputs = wallet->stats().unblinds;
        threads = wallet->stats().unblind_threads;
        // Closing is not syncing: the store finishes copying its log into the file then.
        state.PauseTiming();
        update->reset();
        wallet.reset();
        client.reset();
        state.ResumeTiming();
    }
    if (state.iterations() == 0) return;
    const double per_sync = seconds / static_cast<double>(state.iterations());
    state.counters["outputs"] = static_cast<double>(outputs);
    state.counters["cores"] = CoreLimit::cores();
    // Busy cores on average: the process's CPU time over the wall time (the double's is not counted).
    state.counters["cores_busy"] = seconds > 0 ? cpu_seconds / seconds : 0.0;
    state.counters["unblind_threads"] = static_cast<double>(threads);
    state.counters["s_per_1000_outputs"] = outputs ? per_sync * 1000.0 / static_cast<double>(outputs) : 0.0;
    // CPU per output, every thread of the process counted: beside BM_RewindOnly's figure on one core.
    state.counters["cpu_ms_per_output"] =
        outputs ? cpu_seconds * 1000.0 / static_cast<double>(outputs * state.iterations()) : 0.0;
    // The double's one thread busy over the sync's wall time: near 1, the double limits it.
    state.counters["double_busy"] = seconds > 0 ? double_seconds / seconds : 0.0;
    state.counters["load_1m"] = load / static_cast<double>(state.iterations());
    // The update's store write after the scan: the part of the sync on one thread.
    state.counters["apply_ms"] = apply_seconds * 1000.0 / static_cast<double>(state.iterations());
    if (!one_core) {
        state.counters["work_ceiling"] = ceiling / static_cast<double>(state.iterations());
        state.counters["machine_ceiling"] = spin / static_cast<double>(state.iterations());
    }
    if (one_core) {
        one_core_seconds()[count] = per_sync;
    } else if (auto it = one_core_seconds().find(count); it != one_core_seconds().end() && per_sync > 0) {
        state.counters["speedup_over_1_core"] = it->second / per_sync;
        // The share of what the machine allowed: 1 would be plain arithmetic's speed-up.
        if (ceiling > 0)
            state.counters["share_of_work_ceiling"] =
                it->second / per_sync / (ceiling / static_cast<double>(state.iterations()));
        if (spin > 0)
            state.counters["share_of_ceiling"] =
                it->second / per_sync / (spin / static_cast<double>(state.iterations()));
    }
}

/// The confidential outputs paying the benchmark wallet, with what unblinding each takes.
struct OwnOutput {
    std::array<std::uint8_t, 33> nonce{};
    std::array<std::uint8_t, 33> asset{};
    std::array<std::uint8_t, 33> value{};
    liquid::Script script;
    base::Bytes range_proof;
    base::Secret<32> blinding_key;
};

std::vector<OwnOutput> own_outputs(FundedChain& f)
{
    std::filesystem::remove_all(f.dir);
    auto wallet = f.open();
    auto client = f.connect();
    auto update = wallet->full_scan(*client);
    if (!update || !*update || !wallet->apply_update(**update)) return {};
    std::vector<liquid::Txid> txids;
    for (const auto& tx : wallet->transactions()) txids.push_back(tx.txid);
    auto fetched = client->fetch_transactions(txids);
    if (!fetched) return {};
    std::set<liquid::OutPoint> ours;
    for (const auto& out : wallet->txos()) ours.insert(out.outpoint);
    std::vector<OwnOutput> outputs;
    for (std::size_t t = 0; t < txids.size(); ++t) {
        const auto& tx = *(*fetched)[t].tx;
        for (std::uint32_t vout = 0; vout < tx.outputs.size(); ++vout) {
            const auto& out = tx.outputs[vout];
            if (!ours.contains(liquid::OutPoint{txids[t], vout})) continue;
            auto nonce = out.nonce.pubkey();
            auto value = out.value.commitment();
            auto asset = out.asset.to_bytes();
            auto key = wallet->descriptor().master_blinding_key().blinding_private_key(out.script_pubkey.span());
            if (!nonce || !value || asset.size() != 33 || !key) continue;
            OwnOutput own{*nonce, {}, *value, out.script_pubkey, out.range_proof, key->secret().clone()};
            std::copy(asset.begin(), asset.end(), own.asset.begin());
            outputs.push_back(std::move(own));
        }
    }
    return outputs;
}

/// Runs `one(i)` for each of `count` outputs in turn, on one core and with every proof
/// kept to this thread, once per iteration; reports the outputs and the CPU per output.
/// `one` answers with an error text, which ends the case, or none.
template <class One>
void each_output_on_one_core(benchmark::State& state, std::size_t count, const One& one)
{
    CoreLimit limit{true};
    const liquid::ct::SerialScope serial;
    double cpu_seconds = 0;
    for (auto _ : state) {
        const auto cpu_start = process_cpu_seconds();
        for (std::size_t i = 0; i < count; ++i) {
            if (auto why = one(i)) {
                state.SkipWithError(why->c_str());
                return;
            }
        }
        cpu_seconds += process_cpu_seconds() - cpu_start;
    }
    state.counters["outputs"] = static_cast<double>(count);
    state.counters["cpu_ms_per_output"] =
        cpu_seconds * 1000.0 / static_cast<double>(count * static_cast<std::size_t>(state.iterations()));
}

/// The speed-up the machine allows the sync's own work at this moment: outputs of the
/// chain unblinded (unblind_output whole, each proof kept to its thread, as the sync's
/// workers do) by as many threads as cores against one thread alone. The range proofs run
/// in vector lanes, whose units and caches the cores' neighbours share as they do not
/// share a multiplier: plain arithmetic's speed-up (machine_ceiling) can stand well above
/// what any sync of these outputs could reach, and would not measure the sync's work.
double sync_work_ceiling(FundedChain& f)
{
    static std::vector<OwnOutput> outputs;
    if (outputs.empty()) {
        outputs = own_outputs(f);
        if (outputs.size() > 64) outputs.resize(64);
        if (outputs.empty()) return 0.0;
    }
    return parallel_speedup([](std::uint64_t n) {
        const liquid::ct::SerialScope serial;
        const auto& out = outputs[n % outputs.size()];
        auto opened = liquid::ct::unblind_output(out.nonce, out.blinding_key, out.asset, out.value, out.script.span(),
                                                 out.range_proof);
        benchmark::DoNotOptimize(opened);
    });
}

void BM_UnblindOnly(benchmark::State& state)
{
    const auto outputs = own_outputs(chain_of(static_cast<std::size_t>(state.range(0))));
    if (outputs.empty()) {
        state.SkipWithError("no outputs to unblind");
        return;
    }
    each_output_on_one_core(state, outputs.size(), [&](std::size_t i) -> std::optional<std::string> {
        const auto& out = outputs[i];
        auto opened = liquid::ct::unblind_output(out.nonce, out.blinding_key, out.asset, out.value, out.script.span(),
                                                 out.range_proof);
        if (!opened) return opened.error().text();
        benchmark::DoNotOptimize(opened->value);
        return std::nullopt;
    });
}

void BM_RewindOnly(benchmark::State& state)
{
    const auto outputs = own_outputs(chain_of(static_cast<std::size_t>(state.range(0))));
    struct Prepared {
        base::Secret<32> nonce;
        liquid::ct::Ge generator;
        liquid::ct::Ge commitment;
    };
    std::vector<Prepared> prepared;
    for (const auto& out : outputs) {
        auto nonce = liquid::ct::ecdh_nonce(out.nonce, out.blinding_key);
        auto generator = liquid::ct::generator_parse(out.asset);
        auto commitment = liquid::ct::commitment_parse(out.value);
        if (!nonce || !generator || !commitment) break;
        prepared.push_back(Prepared{std::move(*nonce), *generator, *commitment});
    }
    if (prepared.empty() || prepared.size() != outputs.size()) {
        state.SkipWithError("no outputs to rewind");
        return;
    }
    each_output_on_one_core(state, outputs.size(), [&](std::size_t i) -> std::optional<std::string> {
        auto rewound =
            liquid::ct::rangeproof_rewind(outputs[i].range_proof, prepared[i].commitment, prepared[i].generator,
                                          outputs[i].script.span(), prepared[i].nonce, 64);
        if (!rewound) return rewound.error().text();
        benchmark::DoNotOptimize(rewound->value);
        return std::nullopt;
    });
}

void BM_ResyncNothingNew(benchmark::State& state)
{
    auto& f = chain_of(static_cast<std::size_t>(state.range(0)));
    std::filesystem::remove_all(f.dir);
    {
        auto wallet = f.open();
        auto client = f.connect();
        auto update = wallet->full_scan(*client);
        if (!update || !*update || !wallet->apply_update(**update)) {
            state.SkipWithError("first sync failed");
            return;
        }
    }
    // A new start: everything comes from the store, nothing from the server but histories.
    auto wallet = f.open();
    auto client = f.connect();
    const auto requests_before = client->request_count();
    const auto trips_before = client->round_trip_count();
    for (auto _ : state) {
        auto update = wallet->full_scan(*client);
        if (!update || *update) {
            const std::string why = update ? "unexpected update" : update.error().text();
            state.SkipWithError(why.c_str());
            break;
        }
    }
    if (state.iterations() == 0) return;
    const auto scans = static_cast<double>(state.iterations());
    state.counters["requests_per_scan"] = static_cast<double>(client->request_count() - requests_before) / scans;
    state.counters["round_trips_per_scan"] = static_cast<double>(client->round_trip_count() - trips_before) / scans;
    state.counters["unblinds"] = static_cast<double>(wallet->stats().unblinds);
    state.counters["downloaded_txs"] = static_cast<double>(wallet->stats().downloaded_txs);
}
using bench::heap_in_use;
using bench::peak_bytes;
using bench::resident_bytes;

/// The child's side of BM_MemoryAfterSync: syncs a new wallet with `count` transactions and
/// prints one JSON line of figures.
int memory_probe(std::size_t count)
{
    FundedChain chain{count};
    std::filesystem::remove_all(chain.dir);
    auto wallet = chain.open();
    auto client = chain.connect();
    const std::size_t before = resident_bytes();
    const std::size_t heap_before = heap_in_use();
    {
        auto update = wallet->full_scan(*client);
        if (!update || !*update || !wallet->apply_update(**update)) {
            std::printf("{\"error\": \"sync failed\"}\n");
            return 1;
        }
    }
    const std::size_t steady = resident_bytes();
    const std::size_t peak = peak_bytes();
    const std::size_t heap_after = heap_in_use();
    const std::size_t transactions = wallet->transactions().size();
    const std::uint64_t unblinds = wallet->stats().unblinds;
    // The same wallet opened again from its store, as at the next start.
    wallet.reset();
    wallet = chain.open();
    const std::size_t reopened = resident_bytes();
    std::printf("%s\n", json{{"before", before}, {"steady", steady}, {"peak", peak}, {"reopened", reopened},
                              {"kept", heap_after > heap_before ? heap_after - heap_before : 0},
                              {"transactions", transactions}, {"unblinds", unblinds}}
                              .dump()
                              .c_str());
    return 0;
}

void BM_MemoryAfterSync(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    if (!std::filesystem::exists(chain_cache(count))) chain_of(count);  // funds and keeps the chain
    json figures;
    for (auto _ : state) {
        const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "' --memory-probe=" + std::to_string(count);
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char line[512] = {};
            if (std::fgets(line, sizeof line, pipe) != nullptr) figures = json::parse(line, nullptr, false);
            pclose(pipe);
        }
    }
    if (!figures.is_object() || !figures.contains("peak")) {
        state.SkipWithError("the memory probe did not report");
        return;
    }
    const auto mb = [&](const char* key) { return figures[key].get<double>() / (1024.0 * 1024.0); };
    state.counters["peak_MB"] = mb("peak");
    state.counters["steady_MB"] = mb("steady");
    state.counters["before_MB"] = mb("before");
    state.counters["reopened_MB"] = mb("reopened");
    state.counters["kept_MB"] = mb("kept");
    state.counters["transactions"] = figures["transactions"].get<double>();
    if (figures["transactions"].get<double>() > 0)
        state.counters["per_tx_kept_B"] = figures["kept"].get<double>() / figures["transactions"].get<double>();
}

// Registered size by size, so each funded chain is built once: the one-core run first,
// so the all-cores run can report its speed-up.
BENCHMARK(BM_FirstSync)->Args({1000, 1})->Args({1000, 0})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnblindOnly)->Arg(1000)->Iterations(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RewindOnly)->Arg(1000)->Iterations(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ResyncNothingNew)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryAfterSync)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstSync)->Args({10000, 1})->Args({10000, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResyncNothingNew)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryAfterSync)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--memory-probe=", 15) == 0) return memory_probe(std::stoul(argv[i] + 15));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
