// The payjoin client against the payjoin service double, with the Electrum double as
// the chain: the service's L-BTC pays the network fee, the wallet pays the service in
// another asset, and the finished transaction passes the chain double's node checks.
#include "common/payjoin/payjoin.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <source_location>
#include <thread>

#include "common/payjoin/http.h"
#include "common/types/text_forms.h"
#include "liquid/tx/sign.h"
#include "tests/common/pset_blind/chain_double.h"
#include "tests/support/child_process.h"

namespace corvanta::common::payjoin {
namespace {

using test::TestKey;
using test::TestUtxo;
using nlohmann::json;

// All bytes are equal, so the id reads the same in display order and in internal order.
const std::string TOKEN = "2222222222222222222222222222222222222222222222222222222222222222";

// Polls a local port until something accepts a connection, for about 5 seconds at most (100 tries,
// 50 ms apart). Each try opens a new socket, since one whose connect failed cannot be relied on
// for another attempt.
bool wait_listening(int port)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (ok) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class PayjoinTest : public ::testing::Test {
protected:
    // Gives the service two L-BTC outputs, 30,000 and 20,000, and the wallet 20,000 and 5,000 of
    // the token but no L-BTC, so the network fee can only come from the service. The keys must
    // exist before chain.fund uses them. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) keys.push_back(TestKey::make());  // 0,1 wallet; 2 receiver
        lbtc = chain.policy_asset();
        token = liquid::AssetId::from_display_hex(TOKEN).value();
        const auto where = service_control({{"cmd", "address"}});
        // Kept for expect_accepted, which hands it to the chain double together with the wallet's
        // and the receiver's blinding keys.
        service_blinding = where["blinding_key"].get<std::string>();
        const auto funding = chain.fund_raw(json::array({{{"address", where["address"]}, {"value", 30'000}},
                                                         {{"address", where["address"]}, {"value", 20'000}}}));
        // The service has to be told about the funding transaction; a count of 2 confirms that it
        // took both outputs as its own.
        ASSERT_EQ(service_control({{"cmd", "add_utxos"}, {"tx", funding}})["count"], 2);
        wallet = chain.fund(keys, {{0, 20'000}, {1, 5'000}}, TOKEN);
        ASSERT_EQ(wallet.size(), 2u);
    }

    // The default argument is evaluated at the call site, so where names the line of the test that
    // sent the command, not this helper.
    json service_control(const json& command, std::source_location where = std::source_location::current())
    {
        return service.control(command, std::chrono::seconds(60), where);
    }

    // Builds a fresh, valid request that a test can then spoil in one place: all wallet outputs
    // offered, 8,000 of the token to the receiver, and the fee paid in the token. Port 0 selects
    // the running service double.
    CreatePayjoin args(int port = 0)
    {
        CreatePayjoin a;
        a.base_url = "http://127.0.0.1:" + std::to_string(port ? port : service.port());
        a.user_agent = "CorvantaApp";
        // The blinding factors are cloned because the wallet keeps its own copies for later calls
        // of args().
        for (const auto& u : wallet)
            a.client_utxos.push_back(ClientUtxo{u.txid, u.vout, u.txout.script_pubkey, u.secrets.asset_id, u.secrets.value,
                                                u.secrets.asset_bf.clone(), u.secrets.value_bf.clone(),
                                                utxo_select::WalletType::Native});
        a.recipients.push_back({keys[2].address, token, 8'000});
        a.fee_asset = token;
        a.network = liquid::Network::liquid;
        return a;
    }

    ChangeAddressFn change() { return [this]() -> base::Result<liquid::Address> { return keys[0].address; }; }

    std::size_t request_count() { return service_control({{"cmd", "state"}})["requests"].size(); }

    // Finishes the transaction as the caller of create_payjoin would. Inputs are matched by txid
    // and output index, not by position; the service's input matches no wallet entry and keeps the
    // witness it came with.
    liquid::Transaction sign_wallet_inputs(const liquid::Pset& pset)
    {
        auto tx = pset.to_transaction().value();
        for (std::size_t i = 0; i < tx.inputs.size(); ++i)
            for (const auto& u : wallet)
                if (u.txid == tx.inputs[i].prevout.txid && u.vout == tx.inputs[i].prevout.index) {
                    // A segwit signature also covers the value of the spent output, here a
                    // commitment, so it is taken from the wallet's record of that output.
                    EXPECT_TRUE(liquid::sign_p2wpkh_input(tx, i, keys[u.key].spend, u.txout.value));
                }
        return tx;
    }

    // The double asks 0.1 per plain virtual byte, where Liquid nodes take the discounted
    // size; its fee check comes after every other check (inputs, signatures, openings,
    // balance), so that refusal alone still means the transaction passed all of them.
    void expect_accepted(const liquid::Transaction& tx, std::uint64_t network_fee)
    {
        // With the blinding keys of the wallet's change address, the receiver and the service, the
        // double can open the outputs that belong to them.
        chain.watch_hex({base::to_hex(keys[0].blinding.secret().span()), base::to_hex(keys[2].blinding.secret().span()),
                         service_blinding});
        const auto reply = chain.broadcast(tx.to_hex().value());
        std::printf("broadcast: %s (vsize %zu, discount_vsize %zu, fee %llu)\n", reply.dump().c_str(), tx.vsize(),
                    tx.discount_vsize(), static_cast<unsigned long long>(network_fee));
        // The fee must reach 0.1 per discounted virtual byte: a fee of 30 is enough for a size of
        // up to 300.
        EXPECT_GE(network_fee * 10, tx.discount_vsize());
        if (reply.contains("result")) {
            EXPECT_EQ(reply["result"], tx.txid().to_display_hex());
            return;
        }
        const auto message = reply["error"]["message"].get<std::string>();
        // The message must quote our own fee, so a refusal for another reason or about another
        // amount still fails the test.
        EXPECT_NE(message.find("min relay fee not met, " + std::to_string(network_fee) + " < "), std::string::npos)
            << message;
    }

    test::ChainDouble chain;
    // The fixture is built anew for each test, so fault modes, prices and recorded requests do not
    // leak from one test into the next.
    test::LocalPeer service{"payjoin.mjs", {"--network", "liquid"}};
    std::vector<TestKey> keys;
    std::vector<TestUtxo> wallet;
    std::string service_blinding;
    liquid::AssetId lbtc, token;
};

TEST_F(PayjoinTest, RoundTripPaysTheFeeInTheTokenAndPassesTheChain)
{
    // With these terms a network fee of 100 would cost the wallet 2 * 100 + 50 = 250 of the token.
    service_control({{"cmd", "config"}, {"price", 2.0}, {"fixed_fee", 50}});
    int change_calls = 0;
    auto created = create_payjoin(args(), [&]() -> base::Result<liquid::Address> {
        ++change_calls;
        return keys[0].address;
    });
    ASSERT_TRUE(created) << created.error().text();
    EXPECT_EQ(created->server_fee, created->network_fee * 2 + 50);
    EXPECT_EQ(change_calls, 1);  // token change only; the wallet spends no L-BTC
    const auto& pset = created->pset;
    EXPECT_EQ(created->blinding_nonces.size(), pset.outputs().size());
    // 1 service input's secrets + 5 blinded outputs (recipient, change, fee, service change).
    EXPECT_EQ(created->secrets.size(), 1u + 4u);
    EXPECT_EQ(created->secrets[0].asset_id, lbtc);

    // Only the service's input is signed; the wallet's wait for the caller.
    std::size_t signed_inputs = 0;
    // The outer value() unwraps the result of reading the field; has_value() then tells whether a
    // witness is present.
    for (const auto& in : pset.inputs()) signed_inputs += in.final_scriptwitness().value().has_value() ? 1 : 0;
    EXPECT_EQ(signed_inputs, 1u);

    const auto tx = sign_wallet_inputs(pset);
    // The fee output of the finished transaction must agree with the fee that was reported to the
    // caller and used for the price.
    EXPECT_EQ(tx.fee(lbtc).value().sat(), created->network_fee);
    expect_accepted(tx, created->network_fee);

    // What the service saw: a null api key, our user agent, and no input proofs.
    const auto requests = service_control({{"cmd", "state"}})["requests"];
    // One order takes two requests, start and then sign, and the indexes below rely on that order.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0]["start"]["api_key"].is_null());
    EXPECT_EQ(requests[0]["start"]["user_agent"], "CorvantaApp");
    EXPECT_EQ(requests[0]["start"]["asset_id"], TOKEN);
    const auto sent = liquid::Pset::parse(types::base64_decode(requests[1]["sign"]["pset"].get<std::string>()).value()).value();
    using K = liquid::PsetElementsInputKey;
    // These fields state the amount and asset of a confidential input in the clear, along with
    // their proofs, so the PSET sent out must carry none of them.
    for (const auto& in : sent.inputs())
        for (auto k : {K::explicit_value, K::value_proof, K::explicit_asset, K::asset_proof})
            EXPECT_FALSE(in.has(liquid::pset_key(k)));
}

TEST_F(PayjoinTest, DeductedFeeComesOutOfTheRecipient)
{
    auto a = args();
    // An index into recipients: the first one bears the fee instead of the wallet's change.
    a.deduct_fee = 0;
    auto created = create_payjoin(a, change());
    ASSERT_TRUE(created) << created.error().text();
    const auto tx = sign_wallet_inputs(created->pset);
    bool found = false;
    for (const auto& o : tx.outputs) {
        // The receiver's output is found by its script, so the test does not depend on the order
        // of the outputs.
        if (o.script_pubkey != keys[2].address.script_pubkey) continue;
        auto opened = liquid::ct::unblind_output(*o.nonce.pubkey(), keys[2].blinding.secret(), *o.asset.commitment(),
                                                 *o.value.commitment(), o.script_pubkey.span(), o.range_proof);
        ASSERT_TRUE(opened);
        // The amount is read from the blinded output with the receiver's key, as the receiver
        // would see it: a server fee of 250 would leave 7,750.
        EXPECT_EQ(opened->value, 8'000 - created->server_fee);
        found = true;
    }
    // Without this the test would also pass if no output paid the receiver.
    EXPECT_TRUE(found);
    expect_accepted(tx, created->network_fee);
}

TEST_F(PayjoinTest, ServiceFaultsAreRefused)
{
    struct Case {
        const char* mode;
        std::string text;  ///< expected prefix
    };
    // The modes follow the course of an order: HTTP errors, a reply of the wrong kind, bad data in
    // the start reply, then a returned PSET that was altered or wrongly signed. The "(2 vs 1)"
    // shows that an order here has two inputs, one from the wallet and one from the service.
    const std::vector<Case> cases{
        {"http400", "unexpected server error: service refuses the order"},
        {"http503", "unexpected HTTP status: 503: service unavailable"},
        {"start_to_sign", R"(unexpected response Sign(SignResponse { pset: "" }))"},
        {"sign_to_start", "unexpected response Start(StartResponse { order_id: "},
        {"unconfidential_fee_address", "Condition failed: `server_fee_address.is_blinded()`"},
        {"no_utxos", "Condition failed: `!server_utxos.is_empty()`"},
        {"foreign_utxo", "payjoin service UTXO commitments do not match its secrets"},
        {"tamper", "payjoin service changed the transaction"},
        {"drop_input", "Condition failed: `dst.inputs().len() == src.inputs().len()` (2 vs 1)"},
        {"bad_sig", "payjoin service signature does not verify for input "},
        {"no_sign", "payjoin service did not sign its input "},
    };
    for (const auto& c : cases) {
        service_control({{"cmd", "fault"}, {"mode", c.mode}});
        // Nothing is broadcast in this test, so the same wallet outputs can be offered again in
        // each round.
        auto created = create_payjoin(args(), change());
        ASSERT_FALSE(created) << c.mode;
        // Just the start is compared, because some messages go on with an order id or an input
        // number.
        EXPECT_TRUE(created.error().text().starts_with(c.text)) << c.mode << ": " << created.error().text();
    }

    // Witnesses the service puts on the wallet's inputs are not taken.
    service_control({{"cmd", "fault"}, {"mode", "sign_wallet_input"}});
    auto created = create_payjoin(args(), change());
    ASSERT_TRUE(created) << created.error().text();
    std::size_t signed_inputs = 0;
    for (const auto& in : created->pset.inputs()) signed_inputs += in.final_scriptwitness().value().has_value() ? 1 : 0;
    // The call succeeds, but a count of 2 would mean that the foreign witness had been copied.
    EXPECT_EQ(signed_inputs, 1u);
}

TEST_F(PayjoinTest, ArgumentsAreCheckedBeforeAnyRequest)
{
    // SetUp has already talked to the service, so the check compares with this count and not with
    // zero.
    const auto before = request_count();
    auto a = args();
    a.client_utxos.clear();
    a.recipients[0].amount = 0;  // the UTXO check still comes first
    // Two arguments are wrong at once, and the message shows which check runs first.
    EXPECT_EQ(create_payjoin(a, change()).error().text(), "Condition failed: `!client_utxos.is_empty()`");
    a = args();
    // The address is otherwise good but has lost its blinding key, so an output to it could not be
    // blinded.
    a.recipients[0].address = keys[2].address.unconfidential();
    EXPECT_TRUE(create_payjoin(a, change()).error().text().starts_with("Condition failed: `recipients"));
    a = args();
    a.recipients[0].amount = 0;
    EXPECT_TRUE(create_payjoin(a, change()).error().text().starts_with("Condition failed: `recipients"));
    // None of the three refusals above may have reached the service.
    EXPECT_EQ(request_count(), before);

    // An L-BTC recipient would be paid by the service's input: refused by the selection.
    a = args();
    a.recipients.push_back({keys[2].address, lbtc, 1'000});
    EXPECT_EQ(create_payjoin(a, change()).error().text(),
              "invalid args: recipients in the policy asset are not supported with payjoin");

    // A change address that cannot be had ends the call with its error.
    auto failed = create_payjoin(args(), []() -> base::Result<liquid::Address> {
        return base::fail(base::ErrorCode::not_found, "no wallet_data");
    });
    // The text comes through unchanged, without a prefix from the payjoin code.
    EXPECT_EQ(failed.error().text(), "no wallet_data");
}

TEST_F(PayjoinTest, TrafficGoesThroughTheUsersProxy)
{
    // A proxy that is set but not there: the request fails instead of going direct.
    auto a = args();
    a.proxy = types::parse_proxy_address("127.0.0.1:" + std::to_string(test::free_port())).value();
    // The service is up and would answer a direct connection, so success here would mean that the
    // proxy setting had been ignored.
    auto refused = create_payjoin(a, change());
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().text().starts_with("unexpected HTTP transport error: ")) << refused.error().text();

    const int port = test::free_port();
    test::ChildProcess proxy{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(port)}};
    // The proxy needs a moment to start listening. Without the wait, the request could fail just
    // as it did with the missing proxy.
    ASSERT_TRUE(wait_listening(port));
    a.proxy = types::parse_proxy_address("127.0.0.1:" + std::to_string(port)).value();
    // With the socks5h scheme curl leaves the resolving of host names to the proxy, so no lookup
    // is made locally.
    EXPECT_EQ(curl_proxy_url(*a.proxy), "socks5h://127.0.0.1:" + std::to_string(port));
    auto created = create_payjoin(a, change());
    ASSERT_TRUE(created) << created.error().text();

    // The same kind of error without a proxy: nothing listens on this port, so the connection is
    // refused.
    auto unreachable = post_json("http://127.0.0.1:" + std::to_string(test::free_port()) + "/payjoin", "{}", HttpOptions{});
    ASSERT_FALSE(unreachable);
    EXPECT_TRUE(unreachable.error().text().starts_with("unexpected HTTP transport error: "));
}

}  // namespace
}  // namespace corvanta::common::payjoin
