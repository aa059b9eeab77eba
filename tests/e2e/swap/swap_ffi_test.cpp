// Swaps through the C interface against the trading-server double's swap desk and the
// Electrum double, which checks every broadcast as a node would: instant swaps L-BTC to
// USDt and back (quote stream with the UI's sub-ids, accept, signatures, broadcast asked
// by the server, mined, balances), the desk's cheating PSETs refused with no signature
// sent, quotes that cannot be taken and a start tried again, an order taken from the
// book, and an online order filled as maker (a cheating fill refused first, and no
// transaction relayed that the wallet did not sign as a swap).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <thread>

#include "client/wallet/helpers.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/trading_doubles.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

using nlohmann::json;

// An asset the wallet never holds, for the desk that pays in the wrong one.
constexpr const char* OTHER = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";

class SwapThroughFfi : public TradingDoublesFixture {
protected:
    SwapThroughFfi() : TradingDoublesFixture{"swap-ffi"} {}

    /// Logs in and waits until the market session is open and the wallet holds `funds`.
    void start_with_funds(const json& funds, const std::map<std::string, std::int64_t>& expected)
    {
        ASSERT_TRUE(start_and_log_in(work_dir));
        ASSERT_TRUE(market_opens());
        ASSERT_TRUE(wait_for<From::Msg::OwnOrders>());

        const auto address = recv_address();
        ASSERT_FALSE(address.empty());
        json outputs = json::array();
        for (const auto& f : funds)
            outputs.push_back({{"address", address}, {"value", f["value"]}, {"asset", f["asset"]}});
        electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
        ASSERT_TRUE(balances_become(expected));
    }

    /// Someone buying 5000 sat of L-BTC at 30000.5 USDt as order 7 in the book; the wallet
    /// holds 0.01 L-BTC and the desk is funded.
    void start_with_an_order_in_the_book()
    {
        const json book = json::array({{{"order_id", 7},
                                        {"asset_pair", {{"base", POLICY}, {"quote", USDT}}},
                                        {"trade_dir", "Buy"},
                                        {"amount", 5000},
                                        {"price", 30000.5},
                                        {"online", true}}});
        trading.control({{"cmd", "market_book"}, {"orders", book}});
        start_with_funds(json::array({{{"asset", POLICY}, {"value", 1'000'000}}}), {{POLICY, 1'000'000}});
        if (HasFatalFailure()) return;
        fund_desk();
    }

    /// The next quote of subscription `sub_id` that can be accepted.
    std::optional<From::Quote::Success> quote_of(std::int64_t sub_id)
    {
        auto quote = quote_of_subscription(sub_id);
        if (!quote) return std::nullopt;
        if (const auto* error = std::get_if<From::Quote::Result::Error>(&quote->result)) {
            ADD_FAILURE() << "quote refused: " << error->value;
            return std::nullopt;
        }
        const auto* success = std::get_if<From::Quote::Result::Success>(&quote->result);
        if (!success) {
            ADD_FAILURE() << "not a firm quote";
            return std::nullopt;
        }
        return success->value;
    }

    /// Accepts a quote; the txid or the refusal's text.
    std::variant<std::string, std::string> accept(std::uint64_t quote_id)
    {
        auto answer = accept_quote(quote_id);
        if (!answer) return std::variant<std::string, std::string>{std::in_place_index<1>, "no answer"};
        if (const auto* ok = std::get_if<From::AcceptQuote::Result::Success>(&answer->result)) {
            return std::variant<std::string, std::string>{std::in_place_index<0>, ok->value.txid};
        }
        return std::variant<std::string, std::string>{std::in_place_index<1>,
                                                      std::get<From::AcceptQuote::Result::Error>(answer->result).value};
    }

    /// Waits until the client has broadcast `txid` (the server asked it to), then mines it.
    void mined(const std::string& txid)
    {
        ASSERT_TRUE(broadcast_reaches(electrum, txid))
            << "not broadcast: " << txid << " / " << electrum.control({{"cmd", "state"}}).dump();
        electrum.control({{"cmd", "mine"}});
    }
};

TEST_F(SwapThroughFfi, InstantSwapsBothWaysAndCheatsRefused)
{
    start_with_funds(json::array({{{"asset", POLICY}, {"value", 1'000'000}}, {{"asset", USDT}, {"value", 10'000'000}}}),
                     {{POLICY, 1'000'000}, {USDT, 10'000'000}});
    if (HasFatalFailure()) return;

    // A wallet output that is not offered when selling L-BTC: the USDt one.
    send(To::Msg::LoadUtxos{.value = REG});
    auto utxos = wait_for<From::Msg::LoadUtxos>();
    ASSERT_TRUE(utxos);
    json unoffered;
    for (const auto& u : utxos->utxos) {
        if (u.asset_id == USDT) {
            unoffered = {{"txid", u.txid}, {"vout", u.vout}, {"asset", u.asset_id}, {"value", u.amount},
                         {"asset_bf", std::string(64, '1')}, {"value_bf", std::string(64, '2')}, {"redeem_script", nullptr}};
        }
    }
    ASSERT_FALSE(unoffered.is_null());

    // Each bent swap is refused with its reason and not one signature leaves the client.
    struct Case {
        const char* cheat;
        std::string error;
    };
    const std::string mismatch = "Condition failed: `actual_swap_amounts == expected_swap_amount`";
    const std::vector<Case> cases = {
        {"extra_input",
         "PSET spends a wallet output that was not offered: " + unoffered["txid"].get<std::string>() + ":" +
             std::to_string(unoffered["vout"].get<int>())},
        {"lower_receive", mismatch},
        {"extra_fee", mismatch},
        {"wrong_asset", mismatch},
        {"foreign_change", mismatch},
        {"wrong_nonce", "swap amount error"},
        {"lie_abf", "swap amount error"},
        {"no_receive", "swap amount error"},
    };
    std::int64_t sub_id = 100;
    for (const auto& c : cases) {
        trading.control({{"cmd", "swap_cheat"}, {"cheat", c.cheat}, {"other_asset", OTHER}, {"extra_input", unoffered}});
        start_quotes(BASE, 100'000, SELL, ++sub_id);
        auto quote = quote_of(sub_id);
        ASSERT_TRUE(quote) << c.cheat;
        auto result = accept(quote->quote_id);
        ASSERT_EQ(result.index(), 1u) << c.cheat;
        EXPECT_EQ(std::get<1>(result), c.error) << c.cheat;
    }
    EXPECT_TRUE(market_requests("taker_sign").empty());
    EXPECT_TRUE(trading.control({{"cmd", "swap_signed"}}).empty());
    trading.control({{"cmd", "swap_cheat"}, {"cheat", nullptr}});

    fund_desk();

    // L-BTC to USDt: a first subscription is replaced by a second; the UI tells them apart
    // by their sub-ids, and only the second's quote is taken.
    start_quotes(BASE, 100'000, SELL, 1);
    auto first = quote_of(1);
    ASSERT_TRUE(first);
    start_quotes(BASE, 100'000, SELL, 2);
    auto quote = quote_of(2);
    ASSERT_TRUE(quote);
    EXPECT_NE(quote->quote_id, first->quote_id);
    // 100000 sat sold, the fee of 300 in L-BTC: 99700 traded at 500.
    EXPECT_EQ(quote->send_amount, 100'000u);
    EXPECT_EQ(quote->recv_amount, 49'850'000u);
    EXPECT_EQ(quote->base_amount, 99'700u);
    EXPECT_EQ(quote->server_fee, 200u);
    EXPECT_EQ(quote->fixed_fee, 100u);
    EXPECT_EQ(quote->ttl_milliseconds, 30'000u);
    EXPECT_NEAR(quote->price_taker, 49'850'000.0 / 99'900.0, 1e-9);
    EXPECT_GE(market_requests("stop_quotes").size(), 2u);
    auto sold = accept(quote->quote_id);
    ASSERT_EQ(sold.index(), 0u) << std::get<1>(sold);
    EXPECT_EQ(market_requests("taker_sign").size(), 1u);
    // An accepted quote cannot be taken twice.
    auto again = accept(quote->quote_id);
    ASSERT_EQ(again.index(), 1u);
    EXPECT_EQ(std::get<1>(again), "Quote expired");
    mined(std::get<0>(sold));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(balances_become({{POLICY, 900'000}, {USDT, 59'850'000}}));

    // USDt back to L-BTC, the amount entered in USDt; the received USDt is spent too.
    start_quotes(QUOTE, 20'000'000, SELL, 3);
    quote = quote_of(3);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->send_amount, 20'000'000u);
    EXPECT_EQ(quote->recv_amount, 39'700u);
    auto bought = accept(quote->quote_id);
    ASSERT_EQ(bought.index(), 0u) << std::get<1>(bought);
    mined(std::get<0>(bought));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(balances_become({{POLICY, 939'700}, {USDT, 39'850'000}}));
    const auto done = trading.control({{"cmd", "swap_done"}});
    EXPECT_EQ(done["broadcasts"].size(), 2u);
}

TEST_F(SwapThroughFfi, QuotesThatCannotBeTakenAndARetriedStart)
{
    start_with_funds(json::array({{{"asset", POLICY}, {"value", 1'000'000}}}), {{POLICY, 1'000'000}});
    if (HasFatalFailure()) return;
    // The desk quotes the entered 100000 sat plus its fee: the UI is told the most it may send.
    trading.control({{"cmd", "swap_cheat"}, {"cheat", "ignore_fee"}});
    start_quotes(BASE, 100'000, SELL, 7);
    auto over = quote_of_subscription(7);
    ASSERT_TRUE(over);
    const auto* error = std::get_if<From::Quote::Result::Error>(&over->result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->value, "Max: 0.001003");
    EXPECT_EQ(over->amount, 100'000u);
    trading.control({{"cmd", "swap_cheat"}, {"cheat", nullptr}});

    // No amount yet: the market's minimum L-BTC amount is quoted for an indicative price,
    // and nothing of the wallet is offered.
    start_quotes(QUOTE, 0, BUY, 8);
    auto indicative = quote_of_subscription(8);
    ASSERT_TRUE(indicative);
    EXPECT_EQ(indicative->amount, 1'000u);
    EXPECT_EQ(indicative->asset_type, BASE);
    EXPECT_EQ(indicative->trade_dir, SELL);
    const auto starts = market_requests("start_quotes");
    ASSERT_FALSE(starts.empty());
    EXPECT_TRUE(starts.back()["utxos"].empty());
    EXPECT_EQ(starts.back()["amount"], 1'000);

    // Quotes the wallet cannot pay: reported with what is available; with no amount entered
    // only the indicative price is shown.
    trading.control({{"cmd", "swap_cheat"}, {"cheat", "low_balance"}});
    start_quotes(BASE, 100'000, SELL, 10);
    auto low = quote_of_subscription(10);
    ASSERT_TRUE(low);
    const auto* short_of = std::get_if<From::Quote::Result::LowBalance>(&low->result);
    ASSERT_NE(short_of, nullptr);
    EXPECT_EQ(short_of->value.available, 1000u);
    EXPECT_EQ(short_of->value.send_amount, 100'000u);
    EXPECT_EQ(short_of->value.recv_amount, 49'850'000u);
    start_quotes(QUOTE, 0, BUY, 11);
    auto price_only = quote_of_subscription(11);
    ASSERT_TRUE(price_only);
    const auto* ind = std::get_if<From::Quote::Result::IndPrice>(&price_only->result);
    ASSERT_NE(ind, nullptr);
    // 700 sat traded for 350000 USDt-sat after the fee: (350000) / (700 + 200).
    EXPECT_NEAR(ind->value.price_taker, 350'000.0 / 900.0, 1e-9);
    trading.control({{"cmd", "swap_cheat"}, {"cheat", nullptr}});

    // A server that does not know the offered outputs yet: the start is reported as failed and
    // tried again a second later, with the same sub-id, until the server takes it.
    trading.control({{"cmd", "error"}, {"method", "Market"}, {"code", "UnknownUtxo"}, {"message", "unknown utxo"}});
    start_quotes(BASE, 100'000, SELL, 9);
    auto refused = quote_of_subscription(9);
    ASSERT_TRUE(refused);
    const auto* refusal = std::get_if<From::Quote::Result::Error>(&refused->result);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->value, "Unknown UTXO, wait for wallet sync");
    trading.control({{"cmd", "error"}, {"method", "Market"}});
    auto retried = quote_of_subscription(9, 10s);
    ASSERT_TRUE(retried);
    EXPECT_TRUE(std::holds_alternative<From::Quote::Result::Success>(retried->result));

    // Accepting an unknown quote sends nothing.
    auto unknown = accept(987'654);
    ASSERT_EQ(unknown.index(), 1u);
    EXPECT_EQ(std::get<1>(unknown), "Quote expired");
    EXPECT_TRUE(market_requests("get_quote").empty());
}

TEST_F(SwapThroughFfi, OrderFromTheBookTakenThroughItsQuote)
{
    start_with_an_order_in_the_book();
    if (HasFatalFailure()) return;

    send(To::Msg::StartOrder{.value = {.order_id = 7}});
    auto order = wait_for<From::Msg::StartOrder>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->order_id, 7u);
    const auto* taken = std::get_if<From::StartOrder::Result::Success>(&order->result);
    ASSERT_NE(taken, nullptr) << std::get<From::StartOrder::Result::Error>(order->result).value;
    EXPECT_EQ(taken->value.amount, 5000u);
    EXPECT_EQ(taken->value.trade_dir, BUY);
    EXPECT_EQ(taken->value.price, 30000.5);
    EXPECT_EQ(taken->value.fee_asset, BASE);
    EXPECT_FALSE(taken->value.two_step);

    // The quotes follow for that order only, on the other side, without a sub-id.
    auto quote = wait_for<From::Msg::Quote>([](const auto& q) { return q.order_id == 7u; });
    ASSERT_TRUE(quote);
    EXPECT_FALSE(quote->client_sub_id.has_value());
    EXPECT_EQ(quote->trade_dir, SELL);
    EXPECT_EQ(quote->asset_type, BASE);
    const auto* firm = std::get_if<From::Quote::Result::Success>(&quote->result);
    ASSERT_NE(firm, nullptr);
    EXPECT_EQ(firm->value.base_amount, 5000u);
    EXPECT_EQ(firm->value.send_amount, 5300u);
    EXPECT_EQ(firm->value.recv_amount, 2'500'000u);
    const auto starts = market_requests("start_quotes");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["order_id"], 7);
    EXPECT_EQ(starts.back()["instant_swap"], false);

    auto sold = accept(firm->value.quote_id);
    ASSERT_EQ(sold.index(), 0u) << std::get<1>(sold);
    mined(std::get<0>(sold));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(balances_become({{POLICY, 994'700}, {USDT, 2'500'000}}));
}

// The worker never waits on the server: while the double keeps its market answers back, other
// requests are answered; once it lets them go, each waiting request ends as it would have.
TEST_F(SwapThroughFfi, HeldMarketAnswersHoldUpNoOtherRequest)
{
    start_with_an_order_in_the_book();
    if (HasFatalFailure()) return;

    const auto answered_meanwhile = [&] {
        send(To::Msg::GetRecvAddress{.value = REG});
        send(To::Msg::LoadUtxos{.value = REG});
        return wait_for<From::Msg::RecvAddress>({}, 10s).has_value() && wait_for<From::Msg::LoadUtxos>({}, 10s).has_value();
    };
    const auto release = [&] { trading.control({{"cmd", "release"}, {"method", "Market"}}); };

    // A quote start waiting for its answer, then replaced by a second start: only the second's
    // quotes come.
    trading.control({{"cmd", "hold"}, {"method", "Market"}});
    start_quotes(BASE, 100'000, SELL, 31);
    ASSERT_TRUE(answered_meanwhile());
    start_quotes(BASE, 100'000, SELL, 32);
    ASSERT_TRUE(answered_meanwhile());
    EXPECT_FALSE(take<From::Msg::Quote>());
    release();
    auto quote = quote_of(32);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->send_amount, 100'000u);
    EXPECT_EQ(quote->recv_amount, 49'850'000u);
    EXPECT_FALSE(take<From::Msg::Quote>([](const auto& q) { return q.client_sub_id == 31; }));

    // Accepting: the swap is fetched, checked, signed and sent while other requests go on.
    trading.control({{"cmd", "hold"}, {"method", "Market"}});
    send(To::Msg::AcceptQuote{.value = {.quote_id = quote->quote_id}});
    ASSERT_TRUE(answered_meanwhile());
    EXPECT_FALSE(take<From::Msg::AcceptQuote>());
    release();
    auto accepted = wait_for<From::Msg::AcceptQuote>([&](const auto& a) { return a.quote_id == quote->quote_id; });
    ASSERT_TRUE(accepted);
    const auto* ok = std::get_if<From::AcceptQuote::Result::Success>(&accepted->result);
    ASSERT_NE(ok, nullptr) << std::get<From::AcceptQuote::Result::Error>(accepted->result).value;
    EXPECT_EQ(market_requests("taker_sign").size(), 1u);
    mined(ok->value.txid);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(balances_become({{POLICY, 900'000}, {USDT, 49'850'000}}));

    // An order from the book: its details, then its quotes.
    trading.control({{"cmd", "hold"}, {"method", "Market"}});
    send(To::Msg::StartOrder{.value = {.order_id = 7}});
    ASSERT_TRUE(answered_meanwhile());
    EXPECT_FALSE(take<From::Msg::StartOrder>());
    release();
    auto order = wait_for<From::Msg::StartOrder>();
    ASSERT_TRUE(order);
    const auto* taken = std::get_if<From::StartOrder::Result::Success>(&order->result);
    ASSERT_NE(taken, nullptr) << std::get<From::StartOrder::Result::Error>(order->result).value;
    EXPECT_EQ(taken->value.amount, 5000u);
    auto order_quote = wait_for<From::Msg::Quote>([](const auto& q) { return q.order_id == 7u; });
    ASSERT_TRUE(order_quote);
    EXPECT_TRUE(std::holds_alternative<From::Quote::Result::Success>(order_quote->result));
}

TEST_F(SwapThroughFfi, OnlineOrderFilledAsMaker)
{
    start_with_funds(json::array({{{"asset", POLICY}, {"value", 1'000'000}}}), {{POLICY, 1'000'000}});
    if (HasFatalFailure()) return;
    fund_desk();

    auto submitted = submit_order({POLICY, USDT}, 200'000, 500.0, SELL);
    ASSERT_TRUE(submitted);
    const auto* ok = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&submitted->result);
    ASSERT_NE(ok, nullptr) << std::get<From::OrderSubmit::Result::Error>(submitted->result).value;
    const auto order_id = ok->value.order_id.id;
    for (auto limit = std::chrono::steady_clock::now() + 20s;
         market_requests("add_utxos").empty() && std::chrono::steady_clock::now() < limit;) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(market_requests("add_utxos").empty());

    // A fill that takes more L-BTC than it trades is not signed.
    const json fill = {{"cmd", "maker_fill"}, {"order_id", order_id}, {"base_amount", 100'000},
                       {"quote_amount", 50'000'000}, {"price", 500.0}};
    json cheat = fill;
    cheat["cheat"] = "maker_take_more";
    trading.control(cheat);
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(market_requests("maker_sign").empty());

    // The honest fill: signed, broadcast by the client when the server asks, mined.
    trading.control(fill);
    const json signed_txids = maker_signed_txids();
    ASSERT_EQ(signed_txids.size(), 1u);
    EXPECT_EQ(market_requests("maker_sign").size(), 1u);
    mined(signed_txids[0].get<std::string>());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(balances_become({{POLICY, 900'000}, {USDT, 50'000'000}}));

    // The server cannot have the wallet relay a transaction it did not sign as a swap.
    const auto foreign = electrum.control({{"cmd", "fund"}, {"outputs", json::array({{{"address", trading.control({{"cmd", "swap_fund_address"}})},
                                                                                     {"value", 1000}}})}});
    const json foreign_hex = electrum.control({{"cmd", "tx"}, {"txid", foreign["txid"]}})["hex"];
    const auto attempts = electrum.control({{"cmd", "state"}})["broadcasts"].size();
    trading.control({{"cmd", "notify"}, {"notification", {{"Market", {{"tx_broadcast", {{"tx", foreign_hex}}}}}}}});
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["broadcasts"].size(), attempts);
}

}  // namespace
}  // namespace corvanta::test
