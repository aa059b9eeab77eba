// Payments through the C interface against the Electrum double, which checks every
// broadcast as a node would (signatures, openings, balance, fee by discounted vsize)
// and mines it: L-BTC, an issued asset, several recipients, a deducted fee, the whole
// balance, and the refusals that must broadcast nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

#include "client/env/env.h"
#include "client/wallet/helpers.h"
#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/common/ws/trading_double.h"
#include "tests/support/child_process.h"
#include "tests/support/closed_port.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The second asset of these tests, in display hex. The payjoin fixture also falls back on it when
// the network data names no stablecoin.
constexpr const char* ISSUED = "5ac9f65c0efcc4775e0baec4ec03abdde22473cd3cf33c0419ca290e0751b225";

// A fixed key whose 32 bytes all equal fill, so addresses are the same on each run. The result of
// from_bytes is dereferenced unchecked, so fill has to give a valid secp256k1 key: 0 does not, and
// neither does 0xff, which lies above the curve order.
liquid::PrivateKey key_of(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}

/// A confidential P2WPKH address of someone else, and its blinding private key as hex.
std::pair<std::string, std::string> external_address(liquid::Network network, std::uint8_t fill)
{
    // One fill yields two keys: 0x21 blinds and 0x22 receives. The fills in use (0x21, 0x31, 0x41)
    // are far enough apart that no two addresses share a key.
    const auto blinding = key_of(fill);
    const auto script = common::p2wpkh_script(key_of(static_cast<std::uint8_t>(fill + 1)).public_key());
    liquid::Address address{network, script, blinding.public_key().compressed()};
    // The same bytes key_of(fill) was built from, so the hex returned is the private half of the
    // blinding key inside the address.
    std::array<std::uint8_t, 32> secret{};
    secret.fill(fill);
    return {*liquid::encode_address(address), base::to_hex(secret)};
}

// Fixture with a wallet on one side and the Electrum double on the other. Tests act on the library
// through messages and events, and on the double through control(), which funds addresses, mines
// and hands back what was broadcast. SetUp does not start the client: each test does, so that a
// test can send settings between start and login.
class SendThroughFfi : public testing::Test, public FfiEvents {
protected:
    // The port has to be in the environment before a test starts the client. The policy asset and
    // the blinding keys are exchanged here too, ahead of the first funding.
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(peer.port()).c_str(), 1);
        work_dir = fresh_work_dir("send-ffi");
        policy = control({{"cmd", "policy_asset"}}).get<std::string>();
        const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
        ASSERT_TRUE(master);
        std::tie(ext1, ext1_key) = external_address(liquid::Network::liquid, 0x21);
        std::tie(ext2, ext2_key) = external_address(liquid::Network::liquid, 0x31);
        // The double needs the blinding keys of the wallet and of both recipients to open the
        // confidential outputs it checks. A payment to an address whose key is not given here
        // could not be verified the same way.
        control({{"cmd", "watch"}, {"slip77", master->to_hex()}, {"blinding_keys", {ext1_key, ext2_key}}});
        // Drops events recorded so far, so that the waits of a test do not match something older.
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    // One JSON line out, one line back: dump() without indentation puts no line break in the
    // command, and each command must have its reply read before the next is written. A missing
    // line is parsed as an empty object, so it is reported as a test failure and not as a parse
    // error. The result is the reply's "ok" member, or a null value when there is none.
    json control(const json& command)
    {
        peer.process().write_line(command.dump());
        auto line = peer.process().read_line();
        EXPECT_TRUE(line);
        auto reply = json::parse(line.value_or("{}"));
        EXPECT_FALSE(reply.contains("error")) << reply.dump();
        return reply.value("ok", json{});
    }

    // Login and wallet loading are answered separately: a successful login is followed by
    // WalletLoaded, and the tests ask for addresses and balances only after that one.
    void start_and_login()
    {
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        ASSERT_TRUE(answer);
        ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));
        ASSERT_TRUE(wait_for<From::Msg::WalletLoaded>(nullptr, 10s));
    }

    // Asks for a receive address of the regular account. Without an answer the test is marked
    // failed and the address is empty.
    std::string recv_address()
    {
        ClientLibrary::get().send(client, To::Msg::GetRecvAddress{.value = REG});
        auto answer = wait_for<From::Msg::RecvAddress>();
        EXPECT_TRUE(answer);
        return answer ? answer->addr.addr : "";
    }

    std::map<std::string, std::int64_t> balances_after_sync()
    {
        std::map<std::string, std::int64_t> last;
        // The last update that arrives after the mempool settles.
        while (auto update = wait_for<From::Msg::BalanceUpdate>([](const auto& u) { return u.account == REG; }, 3s)) {
            last = as_map(update->balances);
        }
        return last;
    }

    // Folds three outcomes into two: the created transaction, or a text that is either the
    // library's error or "no answer" on a timeout. Holding a string is therefore no proof of a
    // refusal; a caller that expects one must also compare the text.
    std::variant<protocol::CreatedTx, std::string> create(To::Msg::CreateTx request)
    {
        ClientLibrary::get().send(client, To::Msg::Variant{std::move(request)});
        auto answer = wait_for<From::Msg::CreateTxResult>();
        if (!answer) return std::string{"no answer"};
        if (auto* created = std::get_if<From::CreateTxResult::Result::CreatedTx>(&answer->result)) return created->value;
        return std::get<From::CreateTxResult::Result::ErrorMsg>(answer->result).value;
    }

    /// Creates, sends, checks the estimate against the broadcast and mines it.
    protocol::CreatedTx create_and_send(const std::vector<protocol::AddressAmount>& addressees,
                                        std::optional<std::uint32_t> deduct = std::nullopt)
    {
        To::Msg::CreateTx request;
        request.value.addressees = addressees;
        // An index into addressees, counted from 0. Left empty, the fee comes on top of the
        // amounts.
        request.value.deduct_fee_output = deduct;
        auto result = create(std::move(request));
        if (auto* error = std::get_if<std::string>(&result)) {
            ADD_FAILURE() << "create failed: " << *error;
            return {};
        }
        auto created = std::get<protocol::CreatedTx>(result);
        // Only the id travels: the library keeps the created transaction between the two messages
        // and looks it up here.
        ClientLibrary::get().send(client, To::Msg::SendTx{.value = {.id = created.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        EXPECT_TRUE(sent);
        if (!sent) return created;
        if (auto* error = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
            // The double's state is added because its broadcast entries can carry the reason for a
            // rejection.
            ADD_FAILURE() << "send failed: " << error->value << " / " << control({{"cmd", "state"}}).dump();
            return created;
        }
        // The id announced at creation must be the final txid, since the raw transaction is
        // fetched by it below.
        EXPECT_EQ(std::get<From::SendResult::Result::TxItem>(sent->result).value.id, created.id);

        // From here on the promised figures are held against the transaction the double really
        // received, not against the library's own account of it.
        auto tx = liquid::Transaction::from_hex(control({{"cmd", "tx"}, {"txid", created.id}})["hex"].get<std::string>());
        EXPECT_TRUE(tx);
        if (tx) {
            EXPECT_EQ(created.input_count, static_cast<std::int32_t>(tx->inputs.size()));
            // A Liquid fee is an output of its own, so it counts here along with recipients and
            // change.
            EXPECT_EQ(created.output_count, static_cast<std::int32_t>(tx->outputs.size()));
            EXPECT_EQ(created.network_fee, static_cast<std::int64_t>(tx->fee(*liquid::AssetId::from_display_hex(policy))->sat()));
            // A DER signature's r and s may each come out a byte short of the estimate's:
            // each input may differ by up to two bytes (half a virtual byte).
            EXPECT_LE(std::abs(created.size - static_cast<std::int64_t>(tx->size())), 2 * created.input_count) << "size";
            // Witness bytes weigh a quarter, so two bytes on one input make half a virtual byte,
            // which rounding up can turn into one. Hence a tolerance of one per input here,
            // against two in the raw size.
            EXPECT_LE(std::abs(created.vsize - static_cast<std::int64_t>(tx->vsize())), created.input_count) << "vsize";
            EXPECT_LE(std::abs(created.discount_vsize - static_cast<std::int64_t>(tx->discount_vsize())), created.input_count) << "discount_vsize";
            // The rate shown to the user is per discounted virtual byte, not per plain one.
            EXPECT_DOUBLE_EQ(created.fee_per_byte, static_cast<double>(created.network_fee) / static_cast<double>(created.discount_vsize));
            // A floor of 0.1 satoshi per discounted virtual byte, written without fractions: 1'500
            // of them need a fee of at least 150.
            EXPECT_GE(created.network_fee * 10, created.discount_vsize);
        }
        // Confirms the payment before the next step of a test builds on its change. The early
        // returns above skip this.
        control({{"cmd", "mine"}});
        return created;
    }

    // Counts entries of the double's list, which can include rejected broadcasts, so an unchanged
    // count means that nothing was even attempted.
    std::size_t broadcast_count() { return control({{"cmd", "state"}})["broadcasts"].size(); }

    LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    // Display hex of the asset network fees are paid in, as the double reports it.
    std::string policy;
    std::string ext1, ext1_key, ext2, ext2_key;
};

// Four payments in a row from one funding. Each spends what the previous one left, so lbtc carries
// the expected balance along and a wrong fee shows up at the next balance check.
TEST_F(SendThroughFfi, PaymentsAreBroadcastVerifiedAndShowUpInTheWallet)
{
    start_and_login();
    const std::string a0 = recv_address();
    control({{"cmd", "fund"}, {"outputs", {{{"address", a0}, {"value", 1'000'000}, {"asset", policy}},
                                           {{"address", a0}, {"value", 50'000}, {"asset", ISSUED}}}},
             {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 1'000'000}, {ISSUED, 50'000}}));

    // L-BTC to an external confidential address.
    auto tx1 = create_and_send({{.address = ext1, .amount = 100'000, .asset_id = policy}});
    EXPECT_EQ(tx1.addressees[0].amount, 100'000);
    // This fee is paid in L-BTC from the wallet's own coins, so no server takes part or charges.
    EXPECT_FALSE(tx1.server_fee);
    std::int64_t lbtc = 1'000'000 - 100'000 - tx1.network_fee;
    ASSERT_TRUE(balances_become({{policy, lbtc}, {ISSUED, 50'000}}));

    // An issued asset and L-BTC to two recipients at once.
    auto tx2 = create_and_send({{.address = ext1, .amount = 20'000, .asset_id = ISSUED},
                                {.address = ext2, .amount = 30'000, .asset_id = policy}});
    // The issued asset drops from 50'000 to 30'000 by the amount alone; the fee for both
    // recipients comes out of L-BTC.
    lbtc -= 30'000 + tx2.network_fee;
    ASSERT_TRUE(balances_become({{policy, lbtc}, {ISSUED, 30'000}}));

    // The fee out of the amount: the recipient gets the rest, the result says how much.
    auto tx3 = create_and_send({{.address = ext2, .amount = 10'000, .asset_id = policy}}, 0);
    EXPECT_EQ(tx3.addressees[0].amount, 10'000 - tx3.network_fee);
    // The request echoed in the result carries the reduced amount too, not the 10'000 that was
    // asked for.
    EXPECT_EQ(tx3.req.addressees[0].amount, 10'000 - tx3.network_fee);
    // The fee is not subtracted again: recipient and fee together make up exactly 10'000.
    lbtc -= 10'000;
    ASSERT_TRUE(balances_become({{policy, lbtc}, {ISSUED, 30'000}}));

    // The whole L-BTC balance, fee deducted: nothing of it stays.
    auto tx4 = create_and_send({{.address = ext1, .amount = lbtc, .asset_id = policy}}, 0);
    EXPECT_EQ(tx4.addressees[0].amount, lbtc - tx4.network_fee);
    // L-BTC is missing from the expected map because no change is left, while the issued asset
    // stays untouched.
    ASSERT_TRUE(balances_become({{ISSUED, 30'000}}));

    // Every broadcast passed the double's node checks.
    const auto double_state = control({{"cmd", "state"}});
    for (const auto& entry : double_state["broadcasts"]) EXPECT_FALSE(entry.contains("error")) << entry.dump();

    // The history lists the sends.
    ClientLibrary::get().send(client, To::Msg::LoadTransactions{});
    auto txs = wait_for<From::Msg::LoadTransactions>();
    ASSERT_TRUE(txs);
    // The funding and the four sends.
    EXPECT_EQ(txs->txs.size(), 5u);
}

// A proxy named after login takes the wallet's Electrum connection with it: once the first
// proxy is gone, only the new one can bring the next payment in.
TEST_F(SendThroughFfi, TheWalletFollowsAProxyChange)
{
    auto use_proxy = [&](std::uint16_t port) {
        To::ProxySettings settings;
        settings.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = port};
        ClientLibrary::get().send(client, To::Msg::ProxySettings{.value = std::move(settings)});
    };
    // Held in an optional so that it can be shut down in the middle of the test.
    std::optional<Socks5Proxy> first{std::in_place};
    // The steps of start_and_login() are spelled out because the proxy has to be named between
    // start and login.
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    use_proxy(first->port());
    auto answer = log_in();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));
    ASSERT_TRUE(wait_for<From::Msg::WalletLoaded>(nullptr, 10s));

    control({{"cmd", "fund"}, {"outputs", {{{"address", recv_address()}, {"value", 100'000}, {"asset", policy}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 100'000}}));

    first.reset();
    Socks5Proxy second;
    use_proxy(second.port());
    control({{"cmd", "fund"}, {"outputs", {{{"address", recv_address()}, {"value", 50'000}, {"asset", policy}}}}, {"mine", true}});
    // The first 100'000 plus the 50'000 paid after the switch.
    EXPECT_TRUE(balances_become({{policy, 150'000}}));
}

// Walks through requests that must fail at creation, then a send with an unknown id, and compares
// the broadcast count at the end with the one taken after funding.
TEST_F(SendThroughFfi, RefusedRequestsBroadcastNothing)
{
    start_and_login();
    const std::string a0 = recv_address();
    json outputs = json::array();
    // 257 coins are one more than the input limit tested below. At 1'000 each they make 257'000,
    // enough for each small request here but not for the 300'000 one.
    for (int i = 0; i < 257; ++i) outputs.push_back({{"address", a0}, {"value", 1'000}, {"asset", policy}});
    control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 257'000}}));
    const auto before = broadcast_count();

    // Well formed, but encoded for testnet, so it gets past parsing and fails on the network
    // alone. Its blinding key is dropped, as nothing is ever sent there.
    const auto other_network = external_address(liquid::Network::liquid_testnet, 0x41).first;
    struct Case {
        std::string name;
        std::vector<protocol::AddressAmount> addressees;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"insufficient funds", {{ext1, 300'000, policy}}, "insufficient funds"},
        {"invalid address", {{"not-an-address", 1'000, policy}}, "invalid address"},
        {"other network", {{other_network, 1'000, policy}}, "The address " + other_network + " is from a different network"},
        {"zero amount", {{ext1, 0, policy}}, "recipient amount is 0"},
        {"no recipients", {}, "Condition failed: `!recipients.is_empty()`"},
    };
    for (const auto& c : cases) {
        To::Msg::CreateTx request;
        request.value.addressees = c.addressees;
        auto result = create(std::move(request));
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        // A substring is enough, as the library may wrap the message in more text. This comparison
        // also catches the "no answer" of a timeout, which passes the type check above.
        EXPECT_NE(std::get<std::string>(result).find(c.error), std::string::npos) << c.name << ": " << std::get<std::string>(result);
    }

    // All 257 outputs chosen by the user: more inputs than a blinded transaction may have.
    ClientLibrary::get().send(client, To::Msg::LoadUtxos{.value = REG});
    auto utxos = wait_for<From::Msg::LoadUtxos>();
    ASSERT_TRUE(utxos);
    // All coins are still unspent after the refusals above.
    ASSERT_EQ(utxos->utxos.size(), 257u);
    To::Msg::CreateTx request;
    // A single coin would cover the amount, so the number of chosen inputs is the reason for the
    // refusal.
    request.value.addressees = {{ext1, 1'000, policy}};
    for (const auto& u : utxos->utxos) request.value.utxos.push_back({.txid = u.txid, .vout = u.vout});
    auto many = create(std::move(request));
    ASSERT_TRUE(std::holds_alternative<std::string>(many));
    EXPECT_EQ(std::get<std::string>(many), "too many tx inputs: 257, must be no more than 256");

    // The same outpoint twice, and an id that was never created.
    To::Msg::CreateTx twice;
    twice.value.addressees = {{ext1, 1'000, policy}};
    // Two entries but one distinct outpoint, so the two lengths in the condition differ, 1 against
    // 2.
    twice.value.utxos = {{utxos->utxos[0].txid, utxos->utxos[0].vout}, {utxos->utxos[0].txid, utxos->utxos[0].vout}};
    EXPECT_EQ(std::get<std::string>(create(std::move(twice))), "Condition failed: `selected_outpoints.len() == selected.len()`");
    ClientLibrary::get().send(client, To::Msg::SendTx{.value = {.id = std::string(64, '0')}});
    auto sent = wait_for<From::Msg::SendResult>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::get<From::SendResult::Result::ErrorMsg>(sent->result).value, "can't find created tx");

    EXPECT_EQ(broadcast_count(), before);
}

/// The payjoin service double stands in for the trading server's HTTP side.
class PayjoinThroughFfi : public SendThroughFfi {
protected:
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(service.port()).c_str(), 1);
        // Has to run before the rest, which funds the service with the policy asset learned there.
        SendThroughFfi::SetUp();
        usdt = std::string{client::env::network_data(client::env::Network::liquid).usdt_asset_id};
        if (usdt.empty()) usdt = ISSUED;
        const auto where = service_control({{"cmd", "address"}});
        // The service brings its own coins into the transaction, so the double must be able to
        // open its outputs as well.
        control({{"cmd", "watch"}, {"blinding_keys", {where["blinding_key"].get<std::string>()}}});
        // L-BTC for the network fee, which the wallet in this test does not own.
        const auto funding = control({{"cmd", "fund"},
                                      {"outputs", {{{"address", where["address"]}, {"value", 30'000}, {"asset", policy}},
                                                   {{"address", where["address"]}, {"value", 20'000}, {"asset", policy}}}},
                                      {"mine", true}})["txid"].get<std::string>();
        const auto hex = control({{"cmd", "tx"}, {"txid", funding}})["hex"].get<std::string>();
        // The service learns of its coins from the raw funding transaction; a count of 2 shows
        // that it recognised both.
        ASSERT_EQ(service_control({{"cmd", "add_utxos"}, {"tx", hex}})["count"], 2);
    }
    void TearDown() override
    {
        SendThroughFfi::TearDown();
        ::unsetenv("CORVANTA_LOCAL_LIQUID_PORT");
    }

    // The same line protocol as control(), but with the payjoin service: each double has its own
    // conversation and its own state.
    json service_control(const json& command)
    {
        service.process().write_line(command.dump());
        auto line = service.process().read_line();
        EXPECT_TRUE(line);
        auto reply = json::parse(line.value_or("{}"));
        EXPECT_FALSE(reply.contains("error")) << reply.dump();
        return reply.value("ok", json{});
    }

    LocalPeer service{"payjoin.mjs", {"--network", "liquid"}};
    std::string usdt;
};

// The wallet holds only the stablecoin. The service puts in the L-BTC for the network fee and is
// repaid by a server fee in the stablecoin.
TEST_F(PayjoinThroughFfi, TheFeeIsPaidInTheStablecoinWithoutAnyLbtc)
{
    start_and_login();
    const std::string a0 = recv_address();
    control({{"cmd", "fund"}, {"outputs", {{{"address", a0}, {"value", 100'000}, {"asset", usdt}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{usdt, 100'000}}));

    struct Case {
        std::string name;
        std::vector<protocol::AddressAmount> addressees;
        std::optional<std::uint32_t> deduct;
        std::string error;
    };
    // Three recipients have indexes 0 to 2, so 3 is the first one past the end. In the second case
    // the index is valid, but that output pays L-BTC while the fee is due in the stablecoin.
    const std::vector<Case> refused = {
        {"index past the list", {{ext1, 1'000, usdt}, {ext2, 1'000, usdt}, {ext1, 1'000, usdt}}, 3, "no output with index 3"},
        {"deduct from another asset", {{ext1, 1'000, policy}}, 0, "can't deduct fee from the specified output"},
    };
    for (const auto& c : refused) {
        To::Msg::CreateTx request;
        request.value.addressees = c.addressees;
        // Naming a fee asset other than L-BTC is what sends the request through the payjoin
        // service.
        request.value.fee_asset_id = usdt;
        request.value.deduct_fee_output = c.deduct;
        auto result = create(std::move(request));
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        EXPECT_EQ(std::get<std::string>(result), c.error) << c.name;
    }

    std::int64_t balance = 100'000;
    // First with the fee on top, then with the fee deducted. The first pass only checks the offer
    // and leaves the balance at 100'000.
    for (const bool deduct : {false, true}) {
        To::Msg::CreateTx request;
        request.value.addressees = {{ext1, 10'000, usdt}};
        request.value.fee_asset_id = usdt;
        if (deduct) request.value.deduct_fee_output = 0;
        auto result = create(std::move(request));
        // The streamed text is evaluated only when the assertion fails, that is, when the variant
        // does hold a string.
        ASSERT_TRUE(std::holds_alternative<protocol::CreatedTx>(result)) << std::get<std::string>(result);
        const auto created = std::get<protocol::CreatedTx>(result);
        ASSERT_TRUE(created.server_fee);
        EXPECT_GT(*created.server_fee, 0);
        // With a server fee of 300, for example, the recipient gets 9'700 when it is deducted and
        // the full 10'000 otherwise.
        EXPECT_EQ(created.addressees[0].amount, deduct ? 10'000 - *created.server_fee : 10'000);
        EXPECT_GT(created.network_fee, 0);
        // The double never forgets an output it spent: only one payjoin goes on chain.
        if (!deduct) continue;

        ClientLibrary::get().send(client, To::Msg::SendTx{.value = {.id = created.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        ASSERT_TRUE(sent);
        ASSERT_TRUE(std::holds_alternative<From::SendResult::Result::TxItem>(sent->result))
            << std::get<From::SendResult::Result::ErrorMsg>(sent->result).value << control({{"cmd", "state"}}).dump();
        auto tx = liquid::Transaction::from_hex(control({{"cmd", "tx"}, {"txid", created.id}})["hex"].get<std::string>());
        ASSERT_TRUE(tx);
        // Two fees exist side by side: this one is the L-BTC fee in the transaction, while
        // server_fee is in the stablecoin.
        EXPECT_EQ(created.network_fee, static_cast<std::int64_t>(tx->fee(*liquid::AssetId::from_display_hex(policy))->sat()));
        EXPECT_LE(std::abs(created.discount_vsize - static_cast<std::int64_t>(tx->discount_vsize())), created.input_count);
        control({{"cmd", "mine"}});
        // The server fee is inside the 10'000 here, so 90'000 stays.
        balance -= deduct ? 10'000 : 10'000 + *created.server_fee;
        ASSERT_TRUE(balances_become({{usdt, balance}}));
    }

    // With a proxy set, the payjoin request goes through it and never directly: a proxy
    // that does not answer fails the request, and the service sees nothing.
    const auto requests_before = service_control({{"cmd", "state"}})["requests"].size();
    To::ProxySettings proxy;
    const ClosedPort nobody;
    proxy.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = nobody.port()};
    ClientLibrary::get().send(client, To::Msg::ProxySettings{.value = std::move(proxy)});
    To::Msg::CreateTx request;
    // Far below the remaining 90'000, so a lack of funds cannot be the cause of the error.
    request.value.addressees = {{ext1, 1'000, usdt}};
    request.value.fee_asset_id = usdt;
    auto result = create(std::move(request));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // Only the start is compared, as the rest of the text depends on how the connection failed.
    EXPECT_TRUE(std::get<std::string>(result).starts_with("unexpected HTTP transport error")) << std::get<std::string>(result);
    // The double's own request count is the proof that there was no direct attempt; the error text
    // alone would not show it.
    EXPECT_EQ(service_control({{"cmd", "state"}})["requests"].size(), requests_before);
}

}  // namespace
}  // namespace corvanta::test
