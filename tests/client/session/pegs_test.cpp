// Peg-out amounts, peg items and lookup answers as tables; then a peg followed from the request
// to its confirmation against the trading-server double.

#include "client/pegs/tracking.h"

#include "client/pegs/lookups.h"

#include <algorithm>
#include <cmath>

#include "session_fixture.h"

namespace corvanta::client::pegs {
namespace {

using namespace session::testing;

// Each row calls peg_out_amounts once and expects either a pair of amounts or the exact error
// text, so a change of wording fails here just as a change of arithmetic does. The checks after
// the loop pin the rounding helper and the text of the minimum.
TEST(PegOutAmounts, TableOfCases)
{
    struct Case {
        const char* name;
        PegOutAmountReq req;
        std::optional<PegOutAmounts> expected;
        const char* error;
    };
    // In the first row, sending 1'000'000 keeps 99.9 percent, 999'000, and loses 200 vB at 2.0
    // sat/vB, 400, leaving 998'600. The second row runs it backwards: (998'600 + 400) / 0.999 is
    // 1'000'000. The minimum has a tolerance of 500, so 99'500 passes against 100'000 and 99'499
    // does not. A result of exactly zero is refused with the text for a negative one: 100'000 less
    // 500.0 x 200 is 0. The zero amount also misses its minimum, so its error shows that the
    // amount is checked first.
    const Case cases[] = {
        {"send entered", {1'000'000, 2.0, 100'000, 0.1, 200, true}, PegOutAmounts{1'000'000, 998'600}, ""},
        {"receive entered", {998'600, 2.0, 100'000, 0.1, 200, false}, PegOutAmounts{1'000'000, 998'600}, ""},
        {"500 below the minimum passes", {99'500, 0.0, 100'000, 0.0, 200, true}, PegOutAmounts{99'500, 99'500}, ""},
        {"501 below the minimum fails", {99'499, 0.0, 100'000, 0.0, 200, true}, std::nullopt, "Min 0.001"},
        {"fee wipes out the amount", {100'000, 500.0, 100'000, 0.0, 200, true}, std::nullopt, "Amount to receive is negative"},
        {"exactly zero received", {100'000, 1.0, 100'000, 0.0, 100'000, true}, std::nullopt, "Amount to receive is negative"},
        {"zero amount", {0, 2.0, 100'000, 0.1, 200, true}, std::nullopt, "Condition failed: `req.amount > 0`"},
        {"negative amount", {-5, 2.0, 0, 0.1, 200, false}, std::nullopt, "Condition failed: `req.amount > 0`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = peg_out_amounts(c.req);
        if (c.expected) {
            // The assertion guards the dereference below. It leaves the whole test, so the rows
            // after a failing one are not run.
            ASSERT_TRUE(result) << result.error().text();
            EXPECT_EQ(*result, *c.expected);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().text(), c.error);
        }
    }
    // The text is in whole coins of 100'000'000 units with the trailing zeros cut, which is why
    // one coin reads "Min 1" and has no decimal point.
    EXPECT_EQ(min_amount_text(123'456'789), "Min 1.23456789");
    EXPECT_EQ(min_amount_text(100'000'000), "Min 1");
    // NaN becomes 0, halves round away from zero (-2.5 gives -3), and a value beyond the 64-bit
    // range stops at the limit. A plain cast of NaN or 1e300 to an integer would be undefined
    // behaviour.
    EXPECT_EQ(round_to_i64(std::nan("")), 0);
    EXPECT_EQ(round_to_i64(-2.5), -3);
    EXPECT_EQ(round_to_i64(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(PegItems, NetworkFeeAndItemForms)
{
    // 201 x 2.5 is 502.5, which becomes 503. The peg followed further down shows the same figure.
    EXPECT_EQ(bitcoin_network_fee(201, 2.5), 503u);
    // The fee is unsigned, so a negative or NaN rate has to end as 0 and not as a huge wrapped
    // number. A rate too large for the type stops at its maximum.
    EXPECT_EQ(bitcoin_network_fee(201, -1.0), 0u);
    EXPECT_EQ(bitcoin_network_fee(201, std::nan("")), 0u);
    EXPECT_EQ(bitcoin_network_fee(1, 1e30), std::numeric_limits<std::uint64_t>::max());

    api::server_api::PegStatus status;
    status.peg_in = true;
    status.addr = "bc1qsend";
    status.addr_recv = "lq1recv";
    api::server_api::TxStatus tx;
    tx.tx_hash = api::Txid::from_display_hex(std::string(64, 'a')).value();
    tx.vout = 3;
    tx.amount = 5000;
    tx.created_at = 42;
    // Detected confirmations are set while total_confs stays empty. The item then shows no
    // confirmation count at all, because a count needs both numbers.
    tx.detected_confs = 1;
    auto item = peg_tx_item(status, tx);
    // The item id joins the transaction hash and the output number, so two deposits in one
    // transaction get different ids.
    EXPECT_EQ(item.id, std::string(64, 'a') + "/3");
    EXPECT_FALSE(item.confs);
    const auto& peg = std::get<protocol::TransItem::Item::Peg>(item.item).value;
    // Without a payout the received amount is 0 and the payout transaction id stays empty; both
    // are filled once the server reports them, as checked below.
    EXPECT_EQ(peg.amount_recv, 0);
    EXPECT_FALSE(peg.txid_recv);
    tx.total_confs = 2;
    tx.payout = 4900;
    tx.payout_txid = api::Txid::from_display_hex(std::string(64, 'b')).value();
    item = peg_tx_item(status, tx);
    EXPECT_EQ(item.confs, (protocol::Confs{1, 2}));
    EXPECT_EQ(std::get<protocol::TransItem::Item::Peg>(item.item).value.txid_recv, std::string(64, 'b'));
}

TEST(PegLookups, AnswersOfTheWrongKindAreNeverSuccess)
{
    namespace sa = api::server_api;
    // Alternative 0 of the result holds a response and alternative 1 an error. The response is
    // picked by using the Method value as the variant index, so the order of the Response
    // alternatives has to follow the Method enum.
    auto ok = [](sa::Response::Variant v) { return sa::ResponseResult{sa::ResponseResult::Variant{std::in_place_index<0>, sa::Response{std::move(v)}}}; };
    const auto peg_edit = ok(sa::Response::Variant{std::in_place_index<static_cast<std::size_t>(sa::Method::PegEdit)>});
    const auto ping = ok(sa::Response::Variant{std::in_place_index<static_cast<std::size_t>(sa::Method::Ping)>});
    const sa::ResponseResult error{sa::ResponseResult::Variant{std::in_place_index<1>, sa::Error{sa::ErrorCode::ServerError, "x"}}};

    // std::get throws when the message is of another kind, so this also checks that
    // peg_edit_result answers with a PegEdit message for a success, a wrong answer and an error
    // alike.
    auto edit = [](const sa::ResponseResult& r) { return std::get<protocol::From::Msg::PegEdit>(peg_edit_result(r).msg).value; };
    EXPECT_EQ(edit(peg_edit), (protocol::GenericResponse{true, std::nullopt}));
    EXPECT_EQ(edit(ping), (protocol::GenericResponse{false, "Unexpected response"}));
    EXPECT_EQ(edit(error), (protocol::GenericResponse{false, "ServerError: x"}));

    auto gaid = std::get<protocol::From::Msg::GaidStatus>(gaid_status_result("GA1", "abc", ping).msg).value;
    EXPECT_EQ(gaid.error, "Unexpected response");
    // The identifier from the request is carried over even when the answer is unusable.
    EXPECT_EQ(gaid.gaid, "GA1");
    EXPECT_FALSE(conversion_rates_result(ping));
    EXPECT_FALSE(portfolio_prices_result(error));

    // The request has to repeat the quote's figures. The error text names the condition that
    // failed and then both values, the request's first: 998700 against 998600.
    const PegOutQuote quote{1'000'000, 998'600, true, 2.0};
    EXPECT_TRUE(check_against_quote({1'000'000, 998'600, true, 2.0, "addr"}, quote));
    const auto mismatch = check_against_quote({1'000'000, 998'700, true, 2.0, "addr"}, quote);
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(mismatch.error().text(), "Condition failed: `req.recv_amount == quote.recv_amount` (998700 != 998600)");
}

TEST(PegLookups, AssetDetailsCarryTheIssuanceFiguresWhenKnown)
{
    namespace sa = api::server_api;
    using Stats = protocol::From::AssetDetails::Stats;
    sa::AssetDetailsResponse details;
    details.asset_id = api::AssetId::from_display_hex(std::string(64, 'e')).value();
    // Each row gives the server's figures and what the UI message must hold. Absent statistics
    // stay absent instead of turning into zeros, while a missing third figure inside present
    // statistics becomes 0. A negative first figure such as -5 passes through unchanged.
    const struct {
        std::optional<sa::AssetStats> chain;
        std::optional<std::string> chart;
        std::optional<Stats> stats;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {sa::AssetStats{1000, 10, std::nullopt, true}, "https://chart", Stats{1000, 10, 0, true}},
        {sa::AssetStats{-5, 0, 7, false}, std::nullopt, Stats{-5, 0, 7, false}},
    };
    for (const auto& c : cases) {
        details.chain_stats = c.chain;
        details.chart_url = c.chart;
        const auto ui = std::get<protocol::From::Msg::AssetDetails>(asset_details_result(details).msg).value;
        EXPECT_EQ(ui.asset_id, std::string(64, 'e'));
        EXPECT_EQ(ui.stats, c.stats);
        EXPECT_EQ(ui.chart_url, c.chart);
    }
}

// One long scenario in which the steps depend on each other: the order id of the peg-in is used
// again for the edit, and the quote made for the peg-out is used by the requests after it. Moving
// or removing a step changes what the later counts expect.
TEST_F(Session, FollowsAPegFromRequestToConfirmation)
{
    test::TradingDouble server;
    start(server.port());
    // The tracker is given *session, and that optional is empty until start() has run.
    PegTracker tracker{*session, host};
    // Peg notices reach the host through the session. This hook passes them on to the tracker;
    // without it the confirmations would end in host.peg_statuses and the waits below would time
    // out.
    host.peg_status_hook = [&](const auto& status) { tracker.on_peg_status(status); };

    // Disconnected: refused before anything is sent.
    tracker.peg_in_request(PegWallet{});
    // The default wallet has none of its callbacks assigned, and the refusal comes without them.
    ASSERT_EQ(host.all<From::Msg::SwapFailed>().size(), 1u);
    EXPECT_EQ(host.all<From::Msg::SwapFailed>()[0].value, "not connected");

    session->send_ws_connect();
    ASSERT_TRUE(connected_times(1));
    PegWallet wallet;
    wallet.new_receive_address = [] { return base::Result<std::string>{"lq1receive"}; };
    // Records what the wallet is asked to pay, so the test can tell a refused peg-out from one
    // that was paid.
    std::vector<std::pair<std::string, std::int64_t>> payments;
    wallet.pay = [&](const std::string& address, std::int64_t amount) {
        payments.emplace_back(address, amount);
        return base::Result<std::string>{"txid"};
    };
    tracker.peg_in_request(wallet);
    // The messages are read without pumping events, so peg_in_request must have its answer from
    // the server by the time it returns.
    const auto waits = host.all<From::Msg::PeginWaitTx>();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].value.recv_addr, "lq1receive");
    EXPECT_EQ(waits[0].value.peg_addr, "bc1qpegaddress");
    ASSERT_TRUE(host.stored.pegs);
    ASSERT_EQ(host.stored.pegs->size(), 1u);
    // Set by the request and cleared by the time the confirmed deposit has been handled, see the
    // check after the updates.
    EXPECT_TRUE(tracker.waiting_for_peg_in());

    // The server reports the deposit, then its confirmation.
    const auto order = waits[0].value.order_id;
    server.control({{"cmd", "peg_confirm"}, {"order_id", order}, {"confs", 1}, {"total", 2}});
    // The first notice, at 1 of 2 confirmations, is enough for the success message. The count is
    // checked again after the second notice, so a further confirmation must not announce the same
    // deposit twice.
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::SwapSucceed>().size() == 1; }));
    server.control({{"cmd", "peg_confirm"}, {"order_id", order}, {"confs", 2}, {"total", 2}, {"payout", 990'000}});
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::UpdatedPegs>().size() >= 3; }));
    const auto updates = host.all<From::Msg::UpdatedPegs>();
    // Earlier updates describe earlier states of the peg, so the assertions look at the latest
    // one.
    const auto& last = updates.back().value;
    EXPECT_EQ(last.order_id, order);
    ASSERT_EQ(last.items.size(), 1u);
    EXPECT_EQ(last.items[0].confs, (protocol::Confs{2, 2}));
    EXPECT_EQ(std::get<protocol::TransItem::Item::Peg>(last.items[0].item).value.amount_recv, 990'000);
    EXPECT_EQ(last.fee_rate, 2.5);
    // The peg's fee rate of 2.5 times the server's 201 vB is 502.5, rounded to 503.
    EXPECT_EQ(last.bitcoin_network_fee, 503u);
    EXPECT_EQ(host.all<From::Msg::SwapSucceed>().size(), 1u);
    EXPECT_FALSE(tracker.waiting_for_peg_in());

    // Peg-out: a request must match the quote it was based on. The entered amount to send
    // pays the Liquid fee (40 here) too.
    std::int64_t balance = 1'000'000;
    // With deduct the fee comes out of the amount, so the amount alone has to fit the balance;
    // without it the amount plus 40 has to fit. At a balance of 1'000'000 both 1'000'000 with
    // deduct and 999'960 without it just pass. The balance is captured by reference, so changing
    // it below changes the answer.
    wallet.payment_fee = [&](std::int64_t amount, bool deduct) -> base::Result<std::int64_t> {
        if (amount + (deduct ? 0 : 40) > balance) return base::fail(base::ErrorCode::invalid_input, "insufficient funds");
        return 40;
    };
    tracker.peg_out_request({999'960, 998'558, true, 2.0, "bc1qout"}, wallet);
    // The figures are right, but no quote has been made yet, and a request without one is refused.
    EXPECT_EQ(host.all<From::Msg::SwapFailed>().back().value, "peg_out_server_amounts is None");
    tracker.peg_out_amount({1'000'000, true, 2.0}, wallet);
    ASSERT_TRUE(tracker.last_quote());
    // The entered 1'000'000 less the fee of 40 leaves 999'960 to send to the peg address.
    EXPECT_EQ(tracker.last_quote()->send_amount, 999'960);
    EXPECT_EQ(tracker.last_quote()->recv_amount, 998'558);  // round(999960 x 0.999) - vsize 201 at 2.0 sat/vB
    tracker.peg_out_request({999'960, 999'999, true, 2.0, "bc1qout"}, wallet);
    EXPECT_EQ(host.all<From::Msg::SwapFailed>().back().value,
              "Condition failed: `req.recv_amount == quote.recv_amount` (999999 != 998558)");
    // None of the refusals so far may have reached the wallet's payment.
    EXPECT_TRUE(payments.empty());
    // Funds spent elsewhere since the quote: refused before the server makes an order.
    const auto orders = [&] { return std::ranges::count(server.methods(), std::string{"Peg"}); };
    const auto orders_before = orders();
    // 999'960 plus 40 needs 1'000'000, one more than the balance now holds.
    balance = 999'999;
    tracker.peg_out_request({999'960, 998'558, true, 2.0, "bc1qout"}, wallet);
    EXPECT_EQ(host.all<From::Msg::SwapFailed>().back().value, "insufficient funds");
    // The count of Peg requests at the server and the number of stored pegs are both unchanged, so
    // the fee check comes before the order.
    EXPECT_EQ(orders(), orders_before);
    EXPECT_EQ(host.stored.pegs->size(), 1u);
    balance = 1'000'000;
    // The quote is still the one made above: neither the mismatch nor the lack of funds discarded
    // it, so the same request now goes through.
    tracker.peg_out_request({999'960, 998'558, true, 2.0, "bc1qout"}, wallet);
    ASSERT_EQ(payments.size(), 1u);
    // The payment goes to the address the server gave for the order, not to the user's own
    // address, and without the fee of 40.
    EXPECT_EQ(payments[0], (std::pair<std::string, std::int64_t>{"lq1pegaddress", 999'960}));
    EXPECT_EQ(orders(), orders_before + 1);
    EXPECT_EQ(host.stored.pegs->size(), 2u);
    // An amount the wallet cannot send at all gets no quote.
    tracker.peg_out_amount({1'000'001, true, 2.0}, wallet);
    // The pay callback leaves the balance alone, so it is still 1'000'000 and the entered
    // 1'000'001 is one too many.
    const auto quotes = host.all<From::Msg::PegOutAmount>();
    const auto* refused = std::get_if<From::PegOutAmount::Result::ErrorMsg>(&quotes.back().value.result);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->value, "insufficient funds");

    // A peg edit is success only when the server answers PegEdit.
    peg_edit(*session, host, {order, 3.0});
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::PegEdit>().size() == 1; }));
    EXPECT_TRUE(host.all<From::Msg::PegEdit>()[0].value.success);
    // Makes the server answer a PegEdit with a Ping response, which must not count as success
    // although it is no error either.
    server.control({{"cmd", "answer"}, {"method", "PegEdit"}, {"response", {{"Ping", nullptr}}}});
    peg_edit(*session, host, {order, 3.0});
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::PegEdit>().size() == 2; }));
    EXPECT_EQ(host.all<From::Msg::PegEdit>()[1].value, (protocol::GenericResponse{false, "Unexpected response"}));

    // The lookups answer through their callbacks.
    portfolio_prices(*session, host);
    conversion_rates(*session, host);
    const std::string security(64, 'd');
    gaid_status(*session, host, {"GA123", security});
    // Waiting for the last of the three requests is enough, provided the answers come in the order
    // of the requests; the two messages read next rely on that.
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::GaidStatus>().size() == 1; }));
    ASSERT_EQ(host.all<From::Msg::PortfolioPrices>().size(), 1u);
    EXPECT_EQ(host.all<From::Msg::PortfolioPrices>()[0].value.prices_usd.size(), 1u);
    EXPECT_EQ(host.all<From::Msg::ConversionRates>()[0].value.usd_conversion_rates.at("EUR"), 0.9);
    // The answer's error member is the text; none once registered; an error record's
    // text form otherwise.
    EXPECT_EQ(host.all<From::Msg::GaidStatus>()[0].value.error, "GAID GA123 is not registered for asset " + security);
    // The double now treats the pair as registered, so the same question gets an answer without an
    // error.
    server.control({{"cmd", "gaid_registered"}, {"gaid", "GA123"}, {"asset_id", security}, {"registered", true}});
    gaid_status(*session, host, {"GA123", security});
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::GaidStatus>().size() == 2; }));
    EXPECT_FALSE(host.all<From::Msg::GaidStatus>()[1].value.error.has_value());
    server.control({{"cmd", "error"}, {"method", "GaidStatus"}, {"code", "ServerError"}, {"message", "try later"}});
    gaid_status(*session, host, {"GA123", security});
    ASSERT_TRUE(pump_until([&] { return host.all<From::Msg::GaidStatus>().size() == 3; }));
    // An error record gives its code, a colon and its message. The identifiers of the request are
    // kept here too, as the next checks show.
    EXPECT_EQ(host.all<From::Msg::GaidStatus>()[2].value.error, "ServerError: try later");
    EXPECT_EQ(host.all<From::Msg::GaidStatus>()[2].value.gaid, "GA123");
    EXPECT_EQ(host.all<From::Msg::GaidStatus>()[2].value.asset_id, security);
}

}  // namespace
}  // namespace corvanta::client::pegs
