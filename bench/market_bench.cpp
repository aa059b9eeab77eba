// The market session's two heavy paths to encoded From messages: a 10,000-order book snapshot
// (the "subscribe" answer as the server's JSON frame, read, converted and encoded as one
// PublicOrders), and a burst of 10,000 market notifications (order-book events on the proof
// chain, public order changes, chart updates).
#include <benchmark/benchmark.h>

#include "client/market/session_link.h"
#include "client/protocol/codec.h"
#include "tests/client/market/fake_market.h"

namespace {

using namespace corvanta;
using namespace corvanta::client::market;
using namespace corvanta::client::market::test;

// Drives a MarketSession between a fake server and a host that encodes what the session sends to
// the UI, so the timings cover the path up to encoded bytes. The burst benchmark passes prepared
// notifications straight to on_notification. The snapshot benchmark subscribes through a link that
// parses a JSON frame and answers through the callback. Server and host are declared before the
// session that is given them, so they outlive it. One session serves all iterations of a run, and
// the host's byte total grows across them.
class EncodingHost : public FakeHost {
public:
    std::size_t bytes = 0;
    base::Bytes buffer;
    // Clearing first makes buffer.size() the size of this message alone. A message that fails to
    // encode adds nothing to the total.
    void send_ui(client::protocol::From from) override
    {
        buffer.clear();
        if (client::protocol::encode_from_message(from, buffer)) bytes += buffer.size();
    }
};

// Interleaves five kinds of notification, 2,000 of each. The result depends only on the index, so
// every run replays the same sequence.
std::vector<mapi::Notification> burst()
{
    std::vector<mapi::Notification> out;
    out.reserve(10000);
    for (std::uint64_t i = 0; i < 10000; ++i) {
        // Prices cycle through 100 values from 1.0 to 1 + 99/128 = 1.7734375. Steps of 1/128 are
        // exact in binary, so no rounding enters here.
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
        // Removes the order that the preceding notification created: i = 7 creates order 7 and i =
        // 8 removes it, so created orders do not pile up over a burst.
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
    // The edit and swap events in the burst name order 1, so it is entered among the active orders
    // here, before the keys are moved into the session.
    keys.event_proofs.active_orders.emplace(api::OrdId{1}, common::event_proofs::Order{});
    // Each burst holds 2,000 swaps of 1 unit; the largest 64-bit amount dwarfs their sum however
    // many iterations run.
    keys.event_proofs.active_orders.at(api::OrdId{1}).base_amount = UINT64_MAX;
    session.set_keys(std::move(keys));
    // Uses the same pair as the chart updates in the burst, and comes before the first of them.
    session.subscribe_charts(pair());
    for (auto _ : state) {
        for (const auto& n : events) session.on_notification(n);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
    state.counters["from_bytes_per_burst"] = static_cast<double>(host.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MarketBurst10k)->Unit(benchmark::kMillisecond);

/// The server's answer to "subscribe" as it arrives: one text frame of `count` public orders.
std::string snapshot_frame(std::size_t count)
{
    const auto base = pair().base.to_display_hex();
    const auto quote = pair().quote.to_display_hex();
    std::string orders;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) orders += ',';
        // Fields vary with the index so that the orders differ. Order 3, for example, is a Buy of
        // 1003 at 30001.500000 with online false; prices repeat after 977 orders and peak at
        // 30488.
        orders += R"({"order_id":)" + std::to_string(i) + R"(,"asset_pair":{"base":")" + base + R"(","quote":")" + quote +
                  R"("},"trade_dir":")" + (i % 2 ? "Buy" : "Sell") + R"(","amount":)" + std::to_string(1000 + i) +
                  R"(,"price":)" + std::to_string(30000.0 + static_cast<double>(i % 977) * 0.5) + R"(,"online":)" +
                  (i % 3 ? "true" : "false") + "}";
    }
    return R"({"Response":[{"Int":1},{"Ok":{"Market":{"subscribe":{"orders":[)" + orders + R"(],"timestamp":5}}}}]})";
}

/// Answers "subscribe" by reading the recorded frame, as the session's link does.
class SnapshotLink : public FakeMarket {
public:
    std::string frame;
    bool failed = false;
    // Intercepts only the subscribe request; others go to the base class. The callback runs before
    // this returns, so parsing and conversion fall inside the timed subscribe_market call.
    void send_with_callback(mapi::Request request, MarketCallback callback) override
    {
        if (!std::holds_alternative<mapi::SubscribeRequest>(request.value)) return FakeMarket::send_with_callback(std::move(request), std::move(callback));
        auto message = api::server_api::parse_response_message(frame);
        // The session still gets an answer when parsing fails, and the flag lets the benchmark
        // report an error after the loop instead of passing off the failure path as a result.
        if (!message) {
            failed = true;
            return callback(std::unexpected(MarketError{common::types::RequestError::unexpected_response(), std::nullopt}));
        }
        // std::get throws if the message is of another kind; snapshot_frame builds a Response. The
        // message is local, so its result can be moved out.
        auto& response = std::get<api::server_api::ResponseFrame>(message->value);
        callback(to_market_result(std::move(response.result)));
    }
};

void BM_BookSnapshot10k(benchmark::State& state)
{
    SnapshotLink server;
    server.frame = snapshot_frame(10000);
    EncodingHost host;
    MarketSession session{server, host, MarketConfig{"prod", PREFIX, std::chrono::seconds{40}}};
    for (auto _ : state) session.subscribe_market(pair());
    if (server.failed) state.SkipWithError("the snapshot frame does not read");
    // The 10000 must match the count given to snapshot_frame, or the items per second will be
    // wrong.
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["frame_bytes"] = static_cast<double>(server.frame.size());
    state.counters["from_bytes_per_snapshot"] = static_cast<double>(host.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BookSnapshot10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
