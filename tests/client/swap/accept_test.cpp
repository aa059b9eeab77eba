// Accepting a quote end to end against stand-ins for the two server requests.
#include <gtest/gtest.h>

#include "client/swap/accept.h"
#include "client/swap/market_records.h"
#include "tests/client/swap/swap_wallet.h"

namespace corvanta::test::swap {
namespace {

using client::swap::FeeAsset;
using client::swap::StoredQuote;
using client::swap::TakerTerms;

// Plays the server for accept_quote. Each quote request gets a copy of `answer` and raises the
// counter, and each signing request leaves its PSET in `signed_psets`, so a test can tell how far
// an accept got. The quote id is ignored by both requests.
struct Server {
    api::market_api::GetQuoteResponse answer;
    int get_quote_calls = 0;
    std::vector<std::string> signed_psets;

    // Both lambdas capture `this`, so the Server must outlive the returned requests. The txid is
    // captured by value and may be a temporary.
    client::swap::AcceptRequests requests(const std::string& txid)
    {
        return {[this](std::uint64_t) -> base::Result<api::market_api::GetQuoteResponse> {
                    ++get_quote_calls;
                    // The answer is rebuilt field by field because its secret keys are duplicated
                    // through clone(), and `answer` must stay whole for a further call. A field
                    // added to the response has to be copied here too, or the client will see its
                    // default.
                    api::market_api::GetQuoteResponse copy;
                    copy.pset = answer.pset;
                    copy.ttl = answer.ttl;
                    copy.receive_ephemeral_sk = answer.receive_ephemeral_sk.clone();
                    if (answer.change_ephemeral_sk) copy.change_ephemeral_sk = answer.change_ephemeral_sk->clone();
                    return copy;
                },
                [this, txid](std::uint64_t, const std::string& pset) -> base::Result<api::market_api::TakerSignResponse> {
                    // The PSET is recorded before the reply is made, so an empty list proves that
                    // the signing request did not run.
                    signed_psets.push_back(pset);
                    return api::market_api::TakerSignResponse{api::Txid::from_display_hex(txid).value()};
                }};
    }
};

/// 3 x 60000 L-BTC offered; 100000 + 300 fees sent for 50 USDt; the receive output's
/// value is `recv`.
std::pair<Built, StoredQuote> offer(World& w, std::uint64_t recv)
{
    // The wallet puts in 3 x 60000 = 180000 L-BTC and the server one input of 60000000 USDt.
    json inputs = json::array({w.coin_input(0), w.coin_input(1), w.coin_input(2),
                               {{"asset", w.usdt.to_display_hex()}, {"value", 60'000'000}}});
    // Each asset balances whatever `recv` is: 79700 + 100250 + 50 = 180000 L-BTC, and the server
    // takes back the USDt that `recv` leaves. `recv` must not exceed 60000000, because the
    // unsigned subtraction would wrap.
    json outputs = json::array({w.to_client(w.receive, w.usdt, recv, w.receive_eph),
                                w.to_client(w.change, w.lbtc, 79'700, w.change_eph), w.to_server(w.lbtc, 100'250),
                                w.to_server(w.usdt, 60'000'000 - recv), w.fee(50)});
    auto built = build(w, inputs, outputs);
    auto terms = std::make_shared<TakerTerms>();
    terms->send_asset = w.lbtc;
    terms->recv_asset = w.usdt;
    terms->fee_asset = FeeAsset::base;
    terms->utxos = w.offered(3);
    terms->receive_address = w.receive;
    terms->change_address = w.change;
    // The quote stays at 50000000 USDt whatever `recv` is, so another `recv` makes a PSET that
    // disagrees with it. On the sending side 100000 + 200 + 100 = 100300, which is what the wallet
    // gives up: 180000 in less 79700 change.
    StoredQuote quote{100'000, 50'000'000, 200, 100, terms, std::chrono::steady_clock::now() + std::chrono::seconds(30)};
    return {std::move(built), std::move(quote)};
}

TEST(AcceptQuote, SignsOnceRemembersTheSwapAndRefusesASecondAccept)
{
    World w{3};
    auto [built, quote] = offer(w, 50'000'000);
    // The server will answer with the txid of the transaction inside the PSET, so the result can
    // be compared with a value worked out independently of accept_quote.
    const std::string txid = built.pset.to_transaction().value().txid().to_display_hex();
    Server server;
    server.answer.pset = client::swap::pset_text(built.pset);
    server.answer.receive_ephemeral_sk = api::SecretKey::from_hex(w.receive_eph).value();
    server.answer.change_ephemeral_sk = api::SecretKey::from_hex(w.change_eph).value();

    client::swap::QuoteBook book;
    client::swap::SignedSwaps signed_swaps;
    book.store(11, std::move(quote));
    const auto wallet = wallet_outputs(w);
    // One `now` serves both accepts. The second refusal therefore cannot come from the 30 seconds
    // running out, only from the first accept having used the quote up.
    const auto now = std::chrono::steady_clock::now();
    auto result = client::swap::accept_quote(book, signed_swaps, 11, now, wallet, signing_keys(w), server.requests(txid));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->to_display_hex(), txid);
    ASSERT_EQ(server.signed_psets.size(), 1u);

    // The server may now ask for the swap's broadcast, and only for it.
    const json extracted = Oracle::shared().call("pset_extract", {{"pset", built.raw["pset"]}});
    // Accepting must have recorded the swap in `signed_swaps`, since the test itself adds nothing
    // to it.
    EXPECT_TRUE(signed_swaps.check_broadcast(extracted.get<std::string>()));

    auto again = client::swap::accept_quote(book, signed_swaps, 11, now, wallet, signing_keys(w), server.requests(txid));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().text(), "Quote expired");
    // The count stays at one, so the second accept was refused before the server was asked for
    // anything.
    EXPECT_EQ(server.get_quote_calls, 1);
}

TEST(AcceptQuote, ARefusedPsetIsNeverSentBack)
{
    World w{3};
    // The receive output is 1000 below the quoted 50000000 and the server's own output grows by
    // the same 1000. The PSET still balances, so the refusal has to come from comparing it with
    // the quote.
    auto [built, quote] = offer(w, 49'999'000);
    Server server;
    server.answer.pset = client::swap::pset_text(built.pset);
    server.answer.receive_ephemeral_sk = api::SecretKey::from_hex(w.receive_eph).value();
    server.answer.change_ephemeral_sk = api::SecretKey::from_hex(w.change_eph).value();
    client::swap::QuoteBook book;
    client::swap::SignedSwaps signed_swaps;
    book.store(12, std::move(quote));
    const auto wallet = wallet_outputs(w);
    auto result = client::swap::accept_quote(book, signed_swaps, 12, std::chrono::steady_clock::now(), wallet,
                                             signing_keys(w), server.requests(std::string(64, '0')));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().text(), "Condition failed: `actual_swap_amounts == expected_swap_amount`");
    // The error alone would not show that the PSET was held back; the empty list does.
    EXPECT_TRUE(server.signed_psets.empty());
}

}  // namespace
}  // namespace corvanta::test::swap
