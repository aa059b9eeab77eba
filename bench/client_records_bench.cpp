// Saving the settings record with 10,000 stored transaction secrets (written on every change).
#include <benchmark/benchmark.h>

#include "client/records/settings.h"

namespace {

// Each of the 10,000 transactions gets its own key in `tx_secrets` with a single output's secrets
// under it, so the record grows by keys and not by long lists.
corvanta::client::records::Settings big_settings()
{
    using namespace corvanta;
    client::records::Settings s;
    for (std::uint32_t i = 0; i < 10000; ++i) {
        std::array<std::uint8_t, 32> id{};
        // Spreads `i` over the first four bytes, lowest byte first, which makes every id
        // different: 300 becomes 0x2c, 0x01, 0, 0.
        for (std::size_t k = 0; k < 4; ++k) id[k] = static_cast<std::uint8_t>(i >> (8 * k));
        id[31] = 0x5a;
        client::records::TxOutSecrets secrets;
        secrets.asset = api::AssetId{id};
        base::Secret<32> bf;
        bf.data()[0] = static_cast<std::uint8_t>(i);
        // The clone has to come before the next statement, which moves `bf` away.
        secrets.asset_bf = api::BlindingFactor{bf.clone()};
        secrets.value_bf = api::BlindingFactor{std::move(bf)};
        secrets.value = 1000 + i;
        s.tx_secrets[api::Txid{id}].push_back(std::move(secrets));
    }
    return s;
}

void BM_WriteSettings10kSecrets(benchmark::State& state)
{
    const auto s = big_settings();
    std::size_t bytes = 0;
    // Every pass writes the same settings, so the size of the last text stands for all of them in
    // the byte rate below.
    for (auto _ : state) {
        auto text = corvanta::client::records::write_settings(s);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSettings10kSecrets)->Unit(benchmark::kMillisecond);

void BM_ReadSettings10kSecrets(benchmark::State& state)
{
    // The input comes from the writer itself, and producing it stays outside the timed loop.
    const auto text = corvanta::client::records::write_settings(big_settings());
    for (auto _ : state) {
        auto s = corvanta::client::records::read_settings(text);
        if (!s) state.SkipWithError(s.error().text().c_str());
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSettings10kSecrets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
