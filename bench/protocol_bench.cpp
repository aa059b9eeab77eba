// Throughput of the app-protocol codec on its largest messages: the full history
// event (10,000 transaction items) and a payment request with many recipients.
#include <benchmark/benchmark.h>

#include <string>

#include "client/protocol/codec.h"
#include "client/protocol/message_codec.h"

namespace {

using namespace corvanta::client::protocol;

// Measures the codec in each direction on messages built in memory. history_event fills a From
// that is encoded repeatedly into one buffer, while large_request encodes a To once and its bytes
// are decoded repeatedly. Building the input stays outside both timed loops. Throughput is the
// size of one message times the iterations, which holds because the input never changes during a
// run.
const std::string ASSET = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

From history_event(int items)
{
    From::LoadTransactions history;
    history.txs.reserve(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) {
        TransItem item;
        // Seven digits replace the first seven characters of ASSET, giving a distinct id that
        // still has 64 characters: 7 + 57.
        item.id = std::to_string(1000000 + i) + ASSET.substr(7);
        item.created_at = 1717230000000 + i;
        // One item in ten carries confirmations, so both the set and the unset optional field are
        // encoded.
        if (i % 10 == 0) item.confs = Confs{.count = 1, .total = 2};
        Tx tx;
        tx.txid = item.id;
        tx.network_fee = 26;
        tx.vsize = 1250;
        tx.memo = i % 3 == 0 ? "rent" : "";
        tx.balances.push_back(Balance{.asset_id = ASSET, .amount = -100000 - i});
        tx.balances_all.push_back(Balance{.asset_id = ASSET, .amount = -250000});
        // The two entries add up to the amount in balances less the network fee: for i = 0,
        // -250000 + 149974 = -100026, which is -100000 - 26.
        tx.balances_all.push_back(Balance{.asset_id = ASSET, .amount = 149974 - i});
        item.item = TransItem::Item::Tx{std::move(tx)};
        history.txs.push_back(std::move(item));
    }
    From from;
    from.msg = From::Msg::LoadTransactions{std::move(history)};
    return from;
}

void encode_history(benchmark::State& state)
{
    const From from = history_event(10000);
    corvanta::base::Bytes out;
    for (auto _ : state) {
        // Without this the buffer could carry earlier messages, and out.size() is read after the
        // loop as the size of one.
        out.clear();
        if (!encode_from_message(from, out)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["message_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(encode_history)->Unit(benchmark::kMillisecond);

corvanta::base::Bytes large_request(int recipients)
{
    CreateTx tx;
    for (int i = 0; i < recipients; ++i) {
        // The index is appended to the address, so the recipients' strings differ and vary
        // slightly in length.
        tx.addressees.push_back(AddressAmount{
            .address = "lq1qqv0pgcf5p6ljnay0umxkrfnlhf2q9ynsvhhw6k3uqwmwcqwge7gauvn0wl5r0lhq5mhr2cr" +
                       std::to_string(i),
            .amount = 1000 + i,
            .asset_id = ASSET});
        // The txid is the same throughout; the output index alone keeps the outpoints distinct.
        tx.utxos.push_back(OutPoint{.txid = ASSET, .vout = static_cast<std::uint32_t>(i)});
    }
    tx.fee_asset_id = ASSET;
    To to;
    to.msg = To::Msg::CreateTx{std::move(tx)};
    return encode_message(to);
}

void decode_large_request(benchmark::State& state)
{
    const auto bytes = large_request(10000);
    for (auto _ : state) {
        auto to = decode_to_message(bytes);
        if (!to) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(to);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["message_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(decode_large_request)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
