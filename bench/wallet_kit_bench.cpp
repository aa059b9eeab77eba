// Wallet sync against the Electrum double: the first sync of a wallet with many
// transactions (one blinded output of ours each, so each needs one range-proof rewind),
// and a re-sync that finds nothing new. Set KIT_BENCH_TXS to change the count.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"
#include "wallet_kit/wallet.h"

namespace {

using namespace corvanta;
using nlohmann::json;

struct Fixture {
    test::LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    std::string descriptor;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kit-bench-" + std::to_string(::getpid()));
    std::size_t tx_count = 1000;

    json control(const json& c)
    {
        peer.process().write_line(c.dump());
        return json::parse(peer.process().read_line(std::chrono::minutes(5)).value_or("{}"));
    }

    Fixture()
    {
        if (const char* n = std::getenv("KIT_BENCH_TXS")) tx_count = std::strtoul(n, nullptr, 10);
        auto signer = wallet_kit::SoftwareSigner::from_mnemonic(
            "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
            liquid::Network::liquid).value();
        descriptor = signer.descriptor(liquid::DescriptorScript::elwpkh).value();
        auto parsed = liquid::CtDescriptor::parse(descriptor).value();
        // Half the transactions pay the receive chain, half the change chain, in address order.
        for (std::size_t i = 0; i < tx_count; ++i) {
            auto chain = static_cast<std::uint32_t>(i % 2);
            auto address = parsed.address(liquid::Network::liquid, chain, static_cast<std::uint32_t>(i / 2)).value();
            control({{"cmd", "fund"}, {"outputs", json::array({{{"address", address}, {"value", 1000 + i}}})},
                     {"mine", i % 50 == 49}});
        }
        control({{"cmd", "mine"}});
    }
    ~Fixture() { std::filesystem::remove_all(dir); }

    std::unique_ptr<wallet_kit::ElectrumClient> connect()
    {
        wallet_kit::ElectrumOptions options;
        options.url = wallet_kit::make_electrum_url("127.0.0.1:" + std::to_string(peer.port()), false, false).value();
        return wallet_kit::ElectrumClient::connect(options).value();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_FirstSync(benchmark::State& state)
{
    auto& f = fixture();
    std::uint64_t outputs = 0;
    std::uint64_t threads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(f.dir);
        auto wallet = wallet_kit::Wallet::open(liquid::Network::liquid, f.descriptor, f.dir).value();
        auto client = f.connect();
        state.ResumeTiming();
        auto update = wallet->full_scan(*client).value();
        if (!update || !wallet->apply_update(*update)) state.SkipWithError("sync failed");
        outputs = wallet->stats().unblinds;
        threads = wallet->stats().unblind_threads;
    }
    state.counters["outputs"] = static_cast<double>(outputs);
    state.counters["unblind_threads"] = static_cast<double>(threads);
    state.counters["s_per_1000_outputs"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(outputs) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ResyncNothingNew(benchmark::State& state)
{
    auto& f = fixture();
    std::filesystem::remove_all(f.dir);
    auto wallet = wallet_kit::Wallet::open(liquid::Network::liquid, f.descriptor, f.dir).value();
    auto client = f.connect();
    if (auto u = wallet->full_scan(*client).value(); u) (void)wallet->apply_update(*u);
    for (auto _ : state) {
        auto update = wallet->full_scan(*client).value();
        if (update) state.SkipWithError("unexpected update");
    }
}
BENCHMARK(BM_ResyncNothingNew)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
