// Reading market traffic: one subscribe answer with 10,000 public orders, and a burst of 10,000
// public-order notifications (one frame each).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "api/server_api.h"

namespace {

const std::string ASSET_A = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string ASSET_B = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

// One order as JSON text. For i = 0 it is order 1000, a Sell of 100000 at 95000.500000; odd i give
// a Buy. Ids, amounts and prices differ from order to order.
std::string public_order(int i)
{
    return R"({"order_id":)" + std::to_string(1000 + i) + R"(,"asset_pair":{"base":")" + ASSET_A + R"(","quote":")" +
           ASSET_B + R"("},"trade_dir":")" + (i % 2 ? "Buy" : "Sell") + R"(","amount":)" + std::to_string(100000 + i) +
           R"(,"price":)" + std::to_string(95000.5 + i) + R"(,"online":true})";
}

void BM_SubscribeResponse10k(benchmark::State& state)
{
    // The text is put together before the loop, so only parsing is timed. The comma goes before
    // each order but the first, which keeps the array valid JSON.
    std::string text = R"({"Response":[{"Int":1},{"Ok":{"Market":{"subscribe":{"orders":[)";
    for (int i = 0; i < 10000; ++i) text += (i ? "," : "") + public_order(i);
    text += R"(],"timestamp":1700000000000}}}}]})";
    for (auto _ : state) {
        auto msg = corvanta::api::server_api::parse_response_message(text);
        if (!msg) state.SkipWithError(msg.error().text().c_str());
        // Keeps the compiler from dropping a parse whose result is not used.
        benchmark::DoNotOptimize(msg);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SubscribeResponse10k)->Unit(benchmark::kMillisecond);

// One iteration parses all 10,000 frames, so the reported time is for the burst and not for one
// notification.
void BM_NotificationBurst10k(benchmark::State& state)
{
    std::vector<std::string> frames;
    std::size_t bytes = 0;
    for (int i = 0; i < 10000; ++i) {
        frames.push_back(R"({"Notification":{"Market":{"public_order_created":{"order":)" + public_order(i) + "}}}}");
        bytes += frames.back().size();
    }
    for (auto _ : state) {
        for (const auto& f : frames) {
            auto msg = corvanta::api::server_api::parse_response_message(f);
            if (!msg) state.SkipWithError(msg.error().text().c_str());
            benchmark::DoNotOptimize(msg);
        }
    }
    // Iterations times the bytes of one burst, which lets the report show throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_NotificationBurst10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
