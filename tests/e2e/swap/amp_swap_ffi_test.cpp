// AMP assets in the market through the C interface, against the trading-server double's
// swap desk, the Green backend double and the Electrum double: an instant swap and an order
// taken from the book that sell an AMP asset spend the AMP account's outputs, have the backend
// co-sign them and keep the change in the account; an AMP asset bought (by a swap or an order)
// lands on the address the server resolved for the account's AMP ID, and only an address of
// the account's own is taken.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <thread>

#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/outside_address.h"
#include "tests/e2e/ffi/trading_doubles.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

using nlohmann::json;

// The security token the trading-server double lists as an AMP asset (precision 0).
constexpr const char* SECURITY = "b72847a63af6026409c5a7c197e72a04c12f039a83851d985e99c2794d6e55cf";

class AmpSwapThroughFfi : public TradingDoublesFixture {
protected:
    AmpSwapThroughFfi() : TradingDoublesFixture{"amp-swap-ffi", EventWaits{.limit = 60s, .name_pending = true}} {}

    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_GREEN_PORT", std::to_string(green.port()).c_str(), 1);
        TradingDoublesFixture::SetUp();
    }
    void TearDown() override
    {
        ::unsetenv("CORVANTA_LOCAL_GREEN_PORT");
        green.process().kill();
        TradingDoublesFixture::TearDown();
    }

    /// Logs in; the market session is open and the AMP account registered (its AMP ID).
    std::string start_and_register_amp()
    {
        EXPECT_TRUE(start_and_log_in(work_dir));
        EXPECT_TRUE(market_opens());
        auto registered = wait_for<From::Msg::RegisterAmp>();
        if (!registered) return {};
        const auto* id = std::get_if<From::RegisterAmp::Result::AmpId>(&registered->result);
        return id ? id->value : std::string{};
    }

    /// Logged in with `value` of the security in the AMP account and the desk funded: the
    /// AMP account's address that received it, or empty.
    std::string with_security_in_the_amp_account(std::int64_t value)
    {
        if (start_and_register_amp().empty()) return {};
        const auto amp_address = recv_address(AMP);
        if (amp_address.empty()) return {};
        electrum.control({{"cmd", "fund"},
                          {"outputs", {{{"address", amp_address}, {"value", value}, {"asset", SECURITY}}}},
                          {"mine", true}});
        if (!amp_balance_becomes(value)) return {};
        fund_desk(SECURITY, 10'000);
        return amp_address;
    }

    bool amp_balance_becomes(std::int64_t expected)
    {
        return wait_for<From::Msg::BalanceUpdate>([&](const From::BalanceUpdate& u) {
                   return u.account == AMP && as_map(u.balances)[SECURITY] == expected;
               }).has_value();
    }

    /// An instant swap on the security / L-BTC market, the amount in the security.
    std::optional<Value<From::Msg::Quote>> quote_for(std::int32_t trade_dir, std::uint64_t amount, std::int64_t sub_id)
    {
        start_quotes(BASE, amount, trade_dir, sub_id, {SECURITY, POLICY});
        return quote_of_subscription(sub_id);
    }

    /// Accepts a firm quote; the swap's txid once the client broadcast it (then mined), or empty.
    std::string accept_and_mine(const From::Quote& quote)
    {
        const auto* firm = std::get_if<From::Quote::Result::Success>(&quote.result);
        if (firm == nullptr) {
            ADD_FAILURE() << "not a firm quote";
            return {};
        }
        auto answer = accept_quote(firm->value.quote_id);
        if (!answer) return {};
        if (const auto* error = std::get_if<From::AcceptQuote::Result::Error>(&answer->result)) {
            ADD_FAILURE() << "accept refused: " << error->value;
            return {};
        }
        const auto txid = std::get<From::AcceptQuote::Result::Success>(answer->result).value.txid;
        if (!broadcast_reaches(electrum, txid)) {
            ADD_FAILURE() << "not broadcast: " << txid << " / " << electrum.control({{"cmd", "state"}}).dump()
                          << " / " << trading.control({{"cmd", "swap_done"}}).dump();
            return {};
        }
        electrum.control({{"cmd", "mine"}});
        return txid;
    }

    /// Submits an online order buying 10 of the security at 500 sat.
    std::optional<Value<From::Msg::OrderSubmit>> submit_buy_order()
    {
        return submit_order({SECURITY, POLICY}, 10, 500.0, BUY);
    }

    std::size_t backend_signs()
    {
        std::size_t signs = 0;
        const json state = green.control({{"cmd", "state"}});
        for (const auto& call : state["calls"]) {
            signs += call["procedure"] == "com.greenaddress.vault.sign_raw_tx" ? 1 : 0;
        }
        return signs;
    }

    LocalPeer green{"green.mjs", {"--electrum", std::to_string(electrum.port())}};
};

TEST_F(AmpSwapThroughFfi, SellingAnAmpAssetSpendsTheAmpAccountCoSignedByTheBackend)
{
    // Someone buying 150 of the security at 500 sat, taken after the instant swap.
    const json book = json::array({{{"order_id", 7}, {"asset_pair", {{"base", SECURITY}, {"quote", POLICY}}},
                                    {"trade_dir", "Buy"}, {"amount", 150}, {"price", 500.0}, {"online", true}}});
    trading.control({{"cmd", "market_book"}, {"orders", book}});
    const auto amp_address = with_security_in_the_amp_account(1500);
    ASSERT_FALSE(amp_address.empty());

    // 1000 sold, the desk's fee of 300 taken in the security: 700 traded at 500 sat.
    auto quote = quote_for(SELL, 1000, 1);
    ASSERT_TRUE(quote);
    const auto starts = market_requests("start_quotes");
    ASSERT_EQ(starts.size(), 1U);
    // The AMP account's output is offered as the 2-of-2 it is; the change goes back to the account.
    ASSERT_EQ(starts[0]["utxos"].size(), 1U);
    EXPECT_EQ(starts[0]["utxos"][0]["asset"], SECURITY);
    EXPECT_EQ(starts[0]["utxos"][0]["redeem_script"].get<std::string>().size(), 68U);
    EXPECT_NE(starts[0]["change_address"], amp_address);
    const auto handed = green.control({{"cmd", "user"}})["subaccounts"][0]["handed"];
    EXPECT_GE(handed.size(), 2U);
    EXPECT_TRUE(market_requests("resolve_gaid").empty());  // L-BTC is received on the regular account

    const auto txid = accept_and_mine(*quote);
    ASSERT_FALSE(txid.empty());
    EXPECT_EQ(backend_signs(), 1U);
    // The desk and the Electrum double each checked both signatures of the 2-of-2 input with
    // wallycore; what was mined carries the service's real signature, not the placeholder.
    auto tx = liquid::Transaction::from_hex(electrum.control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>());
    ASSERT_TRUE(tx);
    std::size_t cosigned = 0;
    for (const auto& input : tx->inputs) {
        if (input.witness.size() != 4) continue;
        ++cosigned;
        const auto& service = input.witness[1];
        EXPECT_FALSE(std::count(service.begin(), service.end(), 0x7f) >= 32) << "placeholder left in the service's slot";
    }
    EXPECT_EQ(cosigned, 1U);
    ASSERT_TRUE(balances_become({{POLICY, 350'000}}));
    ASSERT_TRUE(amp_balance_becomes(500));

    // The order from the book: 150 traded plus the fee of 300 from the 500 left, 50 back as change.
    send(To::Msg::StartOrder{.value = {.order_id = 7}});
    auto order = wait_for<From::Msg::StartOrder>();
    ASSERT_TRUE(order);
    ASSERT_TRUE(std::holds_alternative<From::StartOrder::Result::Success>(order->result));
    auto order_quote = wait_for<From::Msg::Quote>([](const auto& q) { return q.order_id == 7U; });
    ASSERT_TRUE(order_quote);
    const auto taken = accept_and_mine(*order_quote);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(backend_signs(), 2U);
    EXPECT_TRUE(balances_become({{POLICY, 425'000}}));
    EXPECT_TRUE(amp_balance_becomes(50));
}

TEST_F(AmpSwapThroughFfi, AnOnlineSellOrderOfAnAmpAssetIsFilledFromTheAmpAccount)
{
    ASSERT_FALSE(with_security_in_the_amp_account(1500).empty());

    // 1000 of the security for sale at 500 sat each.
    auto submitted = submit_order({SECURITY, POLICY}, 1000, 0.000005, SELL);
    ASSERT_TRUE(submitted);
    const auto* ok = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&submitted->result);
    ASSERT_NE(ok, nullptr) << std::get<From::OrderSubmit::Result::Error>(submitted->result).value;
    const auto order_id = ok->value.order_id.id;
    // Its change stays in the AMP account (a 2-of-2 P2SH address, not the regular wallet's).
    const auto adds = market_requests("add_order");
    ASSERT_EQ(adds.size(), 1U);
    const auto change = liquid::parse_address(adds[0]["change_address"].get<std::string>(), liquid::Network::liquid);
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->script_pubkey.bytes().size() == 23 && change->script_pubkey.bytes()[0] == 0xa9);

    // The AMP account's coin is handed to the server, as the 2-of-2 it is, so the order can
    // be filled. Until the server's "utxo_added" comes back, a second pass may offer the same
    // coin again: what counts is each outpoint once.
    std::vector<json> handed;
    for (auto limit = std::chrono::steady_clock::now() + 20s;
         handed.empty() && std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(100ms)) {
        std::set<std::pair<std::string, int>> seen;
        for (const auto& request : market_requests("add_utxos")) {
            for (const auto& u : request["utxos"]) {
                if (u["asset"] == SECURITY && seen.emplace(u["txid"].get<std::string>(), u["vout"].get<int>()).second) {
                    handed.push_back(u);
                }
            }
        }
    }
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0]["value"], 1500);
    EXPECT_EQ(handed[0]["redeem_script"].get<std::string>().size(), 68U);

    // The fill spends it: the user's signature from the wallet, the service's from the
    // backend; the desk checks both before it completes the swap.
    trading.control({{"cmd", "maker_fill"},
                     {"order_id", order_id},
                     {"base_amount", 1000},
                     {"quote_amount", 500'000},
                     {"price", 0.000005}});
    const json signed_txids = maker_signed_txids();
    ASSERT_EQ(signed_txids.size(), 1U);
    EXPECT_EQ(backend_signs(), 1U);
    const auto txid = signed_txids[0].get<std::string>();
    ASSERT_TRUE(broadcast_reaches(electrum, txid)) << txid;
    electrum.control({{"cmd", "mine"}});
    EXPECT_TRUE(balances_become({{POLICY, 500'000}}));
    EXPECT_TRUE(amp_balance_becomes(500));
}

TEST_F(AmpSwapThroughFfi, AmpAssetBoughtLandsOnTheAddressResolvedForTheAmpId)
{
    const auto gaid = start_and_register_amp();
    ASSERT_FALSE(gaid.empty());
    const auto regular = recv_address(REG);
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", regular}, {"value", 1'000'000}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{POLICY, 1'000'000}}));
    fund_desk(SECURITY, 10'000);

    // The server knows no account for the ID: the asset's domain agent registers it.
    auto unregistered = quote_for(BUY, 100, 1);
    ASSERT_TRUE(unregistered);
    const auto* agent = std::get_if<From::Quote::Result::UnregisteredGaid>(&unregistered->result);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->value.domain_agent, "agent.example");
    const auto resolves = market_requests("resolve_gaid");
    ASSERT_EQ(resolves.size(), 1U);
    EXPECT_EQ(resolves[0], json({{"asset_id", SECURITY}, {"gaid", gaid}}));
    EXPECT_TRUE(market_requests("start_quotes").empty());
    auto unregistered_order = submit_buy_order();
    ASSERT_TRUE(unregistered_order);
    const auto* order_agent = std::get_if<From::OrderSubmit::Result::UnregisteredGaid>(&unregistered_order->result);
    ASSERT_NE(order_agent, nullptr);
    EXPECT_EQ(order_agent->value.domain_agent, "agent.example");
    EXPECT_TRUE(market_requests("add_order").empty());

    // Addresses that are not the AMP account's are never used: the regular one, and the
    // account's own script under a blinding key the wallet does not hold.
    const auto amp_address = recv_address(AMP);
    ASSERT_FALSE(amp_address.empty());
    auto own = liquid::parse_address(amp_address, liquid::Network::liquid);
    ASSERT_TRUE(own);
    std::array<std::uint8_t, 32> other_key{};
    other_key.fill(0x42);
    const auto other_blinding = liquid::PrivateKey::from_bytes(other_key)->public_key().compressed();
    const auto reblinded = liquid::encode_address(liquid::Network::liquid, own->script_pubkey, other_blinding);
    ASSERT_TRUE(reblinded);
    std::int64_t sub_id = 2;
    for (const auto& foreign_address : {regular, *reblinded}) {
        trading.control({{"cmd", "gaid_address"}, {"gaid", gaid}, {"address", foreign_address}});
        auto foreign = quote_for(BUY, 100, ++sub_id);
        ASSERT_TRUE(foreign);
        const auto* refused = std::get_if<From::Quote::Result::Error>(&foreign->result);
        ASSERT_NE(refused, nullptr) << foreign_address;
        EXPECT_EQ(refused->value, "can't find own AMP address " + foreign_address + ", max_pointer: 10000");
    }
    EXPECT_TRUE(market_requests("start_quotes").empty());

    // The account's own address: the swap pays it, and the security shows in the AMP account.
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid}, {"address", amp_address}});
    auto quote = quote_for(BUY, 100, ++sub_id);
    ASSERT_TRUE(quote);
    const auto starts = market_requests("start_quotes");
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0]["receive_address"], amp_address);
    const auto txid = accept_and_mine(*quote);
    ASSERT_FALSE(txid.empty());
    EXPECT_TRUE(amp_balance_becomes(100));
    EXPECT_EQ(backend_signs(), 0U);  // nothing of the AMP account was spent

    // An order that buys the security receives it on the resolved address too.
    auto order = submit_buy_order();
    ASSERT_TRUE(order);
    const auto* submitted = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&order->result);
    ASSERT_NE(submitted, nullptr) << std::get<From::OrderSubmit::Result::Error>(order->result).value;
    const auto adds = market_requests("add_order");
    ASSERT_EQ(adds.size(), 1U);
    EXPECT_EQ(adds[0]["receive_address"], amp_address);
}

TEST_F(AmpSwapThroughFfi, TwoStepOrdersNeverSpendTheAmpAccount)
{
    const auto gaid = start_and_register_amp();
    ASSERT_FALSE(gaid.empty());
    const auto amp_address = recv_address(AMP);
    ASSERT_FALSE(amp_address.empty());
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid}, {"address", amp_address}});
    // The AMP account holds the security and L-BTC; the regular wallet holds nothing.
    electrum.control({{"cmd", "fund"},
                      {"outputs",
                       {{{"address", amp_address}, {"value", 1500}, {"asset", SECURITY}},
                        {{"address", recv_address(AMP)}, {"value", 300'000}, {"asset", POLICY}}}},
                      {"mine", true}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>([](const From::BalanceUpdate& u) {
        auto balances = as_map(u.balances);
        return u.account == AMP && balances[SECURITY] == 1500 && balances[POLICY] == 300'000;
    }));

    struct Case {
        const char* name;
        std::int32_t trade_dir;
        std::string error;
    };
    const std::vector<Case> cases{
        {"selling the AMP asset", SELL, "two-step orders can't give away an AMP asset"},
        {"paying with the AMP account's L-BTC", BUY, "insufficient funds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        To::OrderSubmit order;
        order.asset_pair = protocol::AssetPair{SECURITY, POLICY};
        order.base_amount = 10;  // 5,000 sat of L-BTC
        order.price = 0.000005;
        order.trade_dir = c.trade_dir;
        order.ttl_seconds = 600;
        order.two_step = true;
        send(To::Msg::OrderSubmit{.value = order});
        auto submitted = wait_for<From::Msg::OrderSubmit>();
        ASSERT_TRUE(submitted);
        const auto* error = std::get_if<From::OrderSubmit::Result::Error>(&submitted->result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->value, c.error);
    }
    EXPECT_TRUE(market_requests("add_offline").empty());
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["broadcasts"].size(), 0U);
    EXPECT_EQ(backend_signs(), 0U);
}

TEST_F(AmpSwapThroughFfi, AmpOutputsRegisterTheirAddressesAndTheirPointerIsKeptOnceSpent)
{
    const auto gaid = start_and_register_amp();
    ASSERT_FALSE(gaid.empty());
    const auto unconfidential = [](const std::string& text) {
        const auto address = liquid::parse_address(text, liquid::Network::liquid);
        EXPECT_TRUE(address) << text;
        return address
            ? liquid::encode_address(liquid::Network::liquid, address->script_pubkey, std::nullopt).value_or("")
            : std::string{};
    };
    const auto registered = [&](const std::string& address) {
        for (const auto& r : trading.control({{"cmd", "requests"}})) {
            if (r["method"] != "RegisterAddresses") continue;
            for (const auto& a : r["params"]["addresses"]) {
                if (a == address) return true;
            }
        }
        return false;
    };
    // An address past the first hundred pointers, which the login registered.
    std::string far;
    for (int k = 0; k < 130; ++k) far = recv_address(AMP);
    ASSERT_FALSE(far.empty());
    const auto far_plain = unconfidential(far);
    ASSERT_FALSE(registered(far_plain));

    // Its payment, not yet mined, reaches only the AMP account: that load registers it.
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", far}, {"value", 300'000}, {"asset", POLICY}}}}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>(
        [](const From::BalanceUpdate& u) { return u.account == AMP && as_map(u.balances)[POLICY] == 300'000; }));
    for (auto limit = std::chrono::steady_clock::now() + 20s;
         !registered(far_plain) && std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(100ms)) {}
    EXPECT_TRUE(registered(far_plain));

    // Spent, the output's pointer still bounds where the account's own addresses are looked
    // for: the search past it reaches 10,000 beyond the pointer, not 10,000 from 0.
    const auto [outside, outside_blinding] = outside_address();
    electrum.control({{"cmd", "watch"}, {"blinding_keys", {outside_blinding}}});
    To::Msg::CreateTx pay;
    pay.value.addressees = {{outside, 100'000, POLICY}};
    send(To::Msg::Variant{std::move(pay)});
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* ok = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_NE(ok, nullptr) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    send(To::Msg::SendTx{.value = {.id = ok->value.id}});
    ASSERT_TRUE(wait_for<From::Msg::SendResult>());
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>(
        [](const From::BalanceUpdate& u) { return u.account == AMP && as_map(u.balances)[POLICY] == 0; }));
    const auto foreign = recv_address(REG);
    trading.control({{"cmd", "gaid_address"}, {"gaid", gaid}, {"address", foreign}});
    fund_desk(SECURITY, 10'000);
    auto quote = quote_for(BUY, 100, 1);
    ASSERT_TRUE(quote);
    const auto* refused = std::get_if<From::Quote::Result::Error>(&quote->result);
    ASSERT_NE(refused, nullptr);
    const auto pointer_text = refused->value.substr(refused->value.rfind(' ') + 1);
    EXPECT_TRUE(refused->value.starts_with("can't find own AMP address " + foreign + ", max_pointer: "))
        << refused->value;
    EXPECT_GE(std::stoul(pointer_text), 10'130U) << refused->value;
}

}  // namespace
}  // namespace corvanta::test
