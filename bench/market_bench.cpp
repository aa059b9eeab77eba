// A burst of 10,000 market notifications through the market session to encoded From messages:
// order-book events on the proof chain, public order changes, chart updates and prices.
#include <benchmark/benchmark.h>

#include "client/protocol/codec.h"
#include "tests/client_market/fake_market.h"

namespace {

using namespace corvanta;
using namespace corvanta::client::market;
using namespace corvanta::client::market::test;

class EncodingHost : public FakeHost {
public:
    std::size_t bytes = 0;
    base::Bytes buffer;
    void send_ui(client::protocol::From from) override
    {
        buffer.clear();
        if (client::protocol::encode_from_message(from, buffer)) bytes += buffer.size();
    }
};

std::vector<mapi::Notification> burst()
{
    std::vector<mapi::Notification> out;
    out.reserve(10000);
    for (std::uint64_t i = 0; i < 10000; ++i) {
        const auto price = api::NormalFloat::must(1.0 + static_cast<double>(i % 100) / 128.0);
        switch (i % 5) {
        case 0: out.push_back({mapi::NewEventNotif{{mapi::ServerEventWithSignature{{mapi::OrderEditedEvent{api::OrdId{1}, api::TimestampMs{i}}}}}}}); break;
        case 1: {
            mapi::NewSwapEvent swap;
            swap.order_id = api::OrdId{1};
            swap.base_amount = 1;
            swap.price = price;
            out.push_back({mapi::NewEventNotif{{mapi::ServerEventWithSignature{{swap}}}}});
            break;
        }
        case 2: out.push_back({mapi::PublicOrderCreatedNotif{{api::OrdId{i}, pair(), api::TradeDir::Sell, i, price, true}}}); break;
        case 3: out.push_back({mapi::PublicOrderRemovedNotif{pair(), api::OrdId{i - 1}}}); break;
        case 4: out.push_back({mapi::ChartUpdateNotif{pair(), {"2026-01-01T00:00:00Z", 1, 2, 3, 0.5, 10}}}); break;
        }
    }
    return out;
}

void BM_MarketBurst10k(benchmark::State& state)
{
    const auto events = burst();
    FakeMarket server;
    EncodingHost host;
    MarketSession session{server, host, MarketConfig{"prod", PREFIX, std::chrono::seconds{40}}};
    auto keys = software_keys();
    keys.event_proofs.active_orders.emplace(api::OrdId{1}, common::event_proofs::Order{});
    keys.event_proofs.active_orders.at(api::OrdId{1}).base_amount = UINT64_MAX;
    session.set_keys(std::move(keys));
    session.subscribe_charts(pair());
    for (auto _ : state) {
        for (const auto& n : events) session.on_notification(n);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
    state.counters["from_bytes_per_burst"] = static_cast<double>(host.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MarketBurst10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
