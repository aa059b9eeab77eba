// The wallet kit against the Electrum double: a real blinded chain built by wallycore.
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <sched.h>

#include "liquid/tx/address.h"
#include "liquid/tx/network.h"
#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"
#include "wallet_kit/wallet.h"

namespace corvanta::wallet_kit {
namespace {

using nlohmann::json;

constexpr const char* MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

class WalletSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        signer.emplace(SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid).value());
        descriptor = signer->descriptor(liquid::DescriptorScript::elwpkh).value();
        dir = std::filesystem::temp_directory_path() /
              ("kit-sync-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        control({{"cmd", "watch"}, {"slip77", signer->master_blinding_key().to_hex()}});
        policy = control({{"cmd", "policy_asset"}}).get<std::string>();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    json control(const json& command)
    {
        return peer.control(command);

    }

    std::string fund(const std::vector<std::tuple<Chain, std::uint32_t, std::uint64_t, std::string>>& outs, bool mine)
    {
        json outputs = json::array();
        for (const auto& [chain, index, value, asset] : outs) {
            auto address = wallet->address(chain, index).value();
            outputs.push_back({{"address", address}, {"value", value}, {"asset", asset.empty() ? policy : asset}});
        }
        return control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", mine}})["txid"].get<std::string>();
    }

    std::unique_ptr<ElectrumClient> connect(std::chrono::milliseconds timeout = std::chrono::seconds(15))
    {
        ElectrumOptions options;
        options.url = make_electrum_url("127.0.0.1:" + std::to_string(peer.port()), false, false).value();
        options.timeout = timeout;
        auto client = ElectrumClient::connect(options);
        EXPECT_TRUE(client) << (client ? "" : client.error().text());
        return client ? std::move(*client) : nullptr;
    }

    /// Scans and applies; true when something changed.
    bool sync(ElectrumClient& client)
    {
        auto update = wallet->full_scan(client);
        EXPECT_TRUE(update) << (update ? "" : update.error().text());
        if (!update || !*update) return false;
        EXPECT_TRUE(wallet->apply_update(**update));
        return true;
    }

    void open_wallet() { wallet = Wallet::open(liquid::Network::liquid, descriptor, dir).value(); }

    test::LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    std::optional<SoftwareSigner> signer;
    std::string descriptor;
    std::string policy;
    std::filesystem::path dir;
    std::unique_ptr<Wallet> wallet;
};

liquid::AssetId asset_of(const std::string& display) { return liquid::AssetId::from_display_hex(display).value(); }

TEST_F(WalletSync, FindsEveryFundedOutputWithAmountsFeesHeightsAndTimes)
{
    open_wallet();
    // Many outputs across both chains, a gap inside the limit, and an issued asset.
    std::vector<std::tuple<Chain, std::uint32_t, std::uint64_t, std::string>> first;
    std::map<std::string, std::uint64_t> expected;
    for (std::uint32_t i = 0; i < 24; ++i) {
        first.emplace_back(i % 3 == 0 ? Chain::internal : Chain::external, i, 1000 + i, "");
        expected[policy] += 1000 + i;
    }
    // The double's wallycore build runs out of memory blinding more than a few outputs
    // at once, so the many outputs come in pairs.
    std::string tx1;
    for (std::size_t k = 0; k < first.size(); k += 2) tx1 = fund({first[k], first[k + 1]}, k + 2 == first.size());
    // The double's wallycore build crashes blinding a second asset, so every output here
    // is L-BTC; issued assets are covered by the unblinding tests of the ct layer.
    auto tx2 = fund({{Chain::external, 30, 5000, ""}, {Chain::external, 31, 70000, ""}}, true);
    expected[policy] += 75000;

    auto client = connect();
    ASSERT_TRUE(client);
    EXPECT_TRUE(sync(*client));
    auto balance = wallet->balance();
    ASSERT_EQ(balance.size(), expected.size());
    for (const auto& [asset, value] : expected) EXPECT_EQ(balance[asset_of(asset)], value) << asset;

    auto txs = wallet->transactions();
    ASSERT_EQ(txs.size(), 13u);
    EXPECT_EQ(txs[0].txid.to_display_hex(), tx2);  // newest first
    EXPECT_TRUE(std::any_of(txs.begin(), txs.end(), [&](const WalletTx& t) { return t.txid.to_display_hex() == tx1; }));
    auto state = control({{"cmd", "state"}});
    for (const auto& tx : txs) {
        auto onchain = control({{"cmd", "tx"}, {"txid", tx.txid.to_display_hex()}});
        ASSERT_TRUE(tx.height);
        EXPECT_EQ(*tx.height, onchain["height"].get<std::uint32_t>());
        EXPECT_EQ(tx.timestamp, 1700000000 + 60 * static_cast<std::int64_t>(*tx.height));
        EXPECT_EQ(tx.fee, 500u);  // the double's funding fee
        EXPECT_TRUE(tx.own_inputs.empty());
    }
    EXPECT_EQ(txs[1].own_outputs.size(), 2u);
    EXPECT_EQ(txs[0].balance.at(asset_of(policy)), 75000);
    EXPECT_EQ(wallet->tip()->height, state["height"].get<std::uint32_t>());

    auto utxos = wallet->utxos();
    ASSERT_EQ(utxos.size(), 26u);
    for (const auto& u : utxos) {
        EXPECT_TRUE(u.secrets.asset_blinded());
        EXPECT_TRUE(u.secrets.value_blinded());
        EXPECT_EQ(wallet->address(u.chain, u.index).value(),
                  wallet->descriptor().address(liquid::Network::liquid, static_cast<std::uint32_t>(u.chain), u.index).value());
    }
    EXPECT_EQ(wallet->next_unused_index(Chain::external), 32u);
    EXPECT_EQ(wallet->next_unused_index(Chain::internal), 22u);

    // Nothing new: no update at all.
    auto again = wallet->full_scan(*client);
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
}

TEST_F(WalletSync, NewTransactionAndBlockShowUpAndMempoolTimeIsFirstSeen)
{
    open_wallet();
    fund({{Chain::external, 0, 10000, ""}}, true);
    auto client = connect();
    ASSERT_TRUE(sync(*client));
    auto tip = wallet->tip()->height;

    auto incoming = fund({{Chain::external, 1, 20000, ""}}, false);
    auto update = wallet->full_scan(*client).value();
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->has_new_transactions);
    ASSERT_TRUE(wallet->apply_update(*update));
    auto pending = wallet->transaction(liquid::Txid::from_display_hex(incoming).value()).value();
    EXPECT_FALSE(pending.height);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_FALSE(sync(*client));  // nothing new
    EXPECT_EQ(wallet->transaction(pending.txid).value().timestamp, pending.timestamp);
    EXPECT_EQ(wallet->balance()[asset_of(policy)], 30000u);

    control({{"cmd", "mine"}});
    update = wallet->full_scan(*client).value();
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->has_new_transactions);
    ASSERT_TRUE(wallet->apply_update(*update));
    EXPECT_EQ(wallet->tip()->height, tip + 1);
    auto confirmed = wallet->transaction(pending.txid).value();
    EXPECT_EQ(confirmed.height, tip + 1);
    EXPECT_EQ(confirmed.timestamp, 1700000000 + 60 * static_cast<std::int64_t>(tip + 1));
}

TEST_F(WalletSync, SurvivesADroppedConnectionAndTimesOutOnAStall)
{
    open_wallet();
    fund({{Chain::external, 0, 10000, ""}}, true);
    auto client = connect(std::chrono::seconds(2));
    control({{"cmd", "fault"}, {"mode", "drop"}});
    control({{"cmd", "fault"}, {"mode", "none"}});
    // The dropped link is noticed by the first request and re-opened by the next.
    auto first = wallet->full_scan(*client);
    if (!first) {
        ASSERT_TRUE(sync(*client));
    } else {
        ASSERT_TRUE(*first);
        ASSERT_TRUE(wallet->apply_update(**first));
    }
    EXPECT_EQ(wallet->balance()[asset_of(policy)], 10000u);

    control({{"cmd", "fault"}, {"mode", "stall"}});
    auto start = std::chrono::steady_clock::now();
    auto stalled = wallet->full_scan(*client);
    ASSERT_FALSE(stalled);
    EXPECT_NE(stalled.error().text().find("timed out"), std::string::npos) << stalled.error().text();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Queries answer while the server stalls.
    EXPECT_EQ(wallet->utxos().size(), 1u);

    // A broadcast with the server refusing connections answers with an error in time.
    control({{"cmd", "fault"}, {"mode", "refuse"}});
    liquid::Transaction tx;
    auto sent = Wallet::broadcast(*client, tx);
    EXPECT_FALSE(sent);
}

TEST_F(WalletSync, SecondStartReusesTheStore)
{
    open_wallet();
    std::vector<std::tuple<Chain, std::uint32_t, std::uint64_t, std::string>> outs;
    for (std::uint32_t i = 0; i < 8; ++i) outs.emplace_back(Chain::external, i, 2000 + i, "");
    for (std::size_t k = 0; k < outs.size(); k += 2) fund({outs[k], outs[k + 1]}, true);
    fund({{Chain::internal, 2, 3000, ""}}, false);
    {
        auto client = connect();
        ASSERT_TRUE(sync(*client));
        EXPECT_EQ(wallet->stats().unblinds, 9u);
        EXPECT_EQ(wallet->stats().downloaded_txs, 5u);
    }
    auto before = wallet->transactions();
    auto first_seen = before[0].timestamp;
    wallet.reset();

    open_wallet();
    auto after_load = wallet->transactions();
    ASSERT_EQ(after_load.size(), before.size());
    EXPECT_EQ(after_load[0].timestamp, first_seen);
    std::map<liquid::AssetId, std::uint64_t> funded;
    for (const auto& t : before)
        for (const auto& o : t.own_outputs) funded[o.secrets.asset] += o.secrets.value;
    EXPECT_EQ(wallet->balance(), funded);
    auto client = connect();
    auto baseline = client->request_count();
    auto trips = client->round_trip_count();
    auto update = wallet->full_scan(*client);
    ASSERT_TRUE(update);
    EXPECT_FALSE(*update);
    EXPECT_EQ(wallet->stats().unblinds, 0u);
    EXPECT_EQ(wallet->stats().downloaded_txs, 0u);
    // The tip plus one history per address up to the gap limit on each chain.
    EXPECT_EQ(client->request_count() - baseline, 1u + (8 + 20) + (3 + 20));
    // The known used range and its gap go out as one batch per chain.
    EXPECT_EQ(client->round_trip_count() - trips, 3u);
}

// A scan writes the new transactions into the store while it unblinds; until its update is
// applied they are not the wallet's. A scan whose update is dropped (the program ended
// first) leaves a wallet that lists nothing, and the next sync finds everything again.
TEST_F(WalletSync, AScanNeverAppliedLeavesTheWalletAsItWas)
{
    open_wallet();
    for (std::uint32_t i = 0; i < 4; ++i) fund({{Chain::external, i, 5000 + i, ""}}, true);
    {
        auto client = connect();
        auto dropped = wallet->full_scan(*client);
        ASSERT_TRUE(dropped && *dropped);
        EXPECT_EQ((*dropped)->stored_raw_txs.size(), 4u);
    }
    wallet.reset();

    open_wallet();
    EXPECT_TRUE(wallet->transactions().empty());
    EXPECT_TRUE(wallet->balance().empty());
    {
        auto client = connect();
        ASSERT_TRUE(sync(*client));
        EXPECT_EQ(wallet->stats().unblinds, 4u);
    }
    const auto balance = wallet->balance();
    EXPECT_EQ(balance.at(asset_of(policy)), 5000u + 5001 + 5002 + 5003);
    wallet.reset();

    open_wallet();
    EXPECT_EQ(wallet->transactions().size(), 4u);
    EXPECT_EQ(wallet->balance(), balance);
}

// The workers read and check each served transaction; one that does not hash to its id
// ends the scan, and none of the scan's transactions is stored as a row to trust later.
TEST_F(WalletSync, AServedTransactionThatIsNotItsIdFailsTheScanAndIsNotStored)
{
    open_wallet();
    for (std::uint32_t i = 0; i < 3; ++i) fund({{Chain::external, i, 7000 + i, ""}}, true);
    auto client = connect();
    control({{"cmd", "fault"}, {"mode", "tamper_tx"}});
    auto tampered = wallet->full_scan(*client);
    ASSERT_FALSE(tampered);
    EXPECT_NE(tampered.error().text().find("does not match its id"), std::string::npos) << tampered.error().text();
    control({{"cmd", "fault"}, {"mode", "none"}});
    wallet.reset();

    open_wallet();
    EXPECT_TRUE(wallet->transactions().empty());
    ASSERT_TRUE(sync(*client));
    EXPECT_EQ(wallet->stats().downloaded_txs, 3u);  // nothing came from the store
    EXPECT_EQ(wallet->balance().at(asset_of(policy)), 7000u + 7001 + 7002);
}

// Each output's secrets are sealed on the worker that unblinds it; the store keeps those
// sealed bytes, and they open to the same secrets when the wallet is opened again.
TEST_F(WalletSync, SecretsSealedWhereUnblindedOpenAgainFromTheStore)
{
    open_wallet();
    for (std::uint32_t i = 0; i < 6; i += 2)
        fund({{Chain::external, i, 3000 + i, ""}, {Chain::internal, i, 4000 + i, ""}}, true);
    auto client = connect();
    auto update = wallet->full_scan(*client);
    ASSERT_TRUE(update && *update);
    std::map<liquid::OutPoint, TxOutSecrets> unblinded;
    for (const auto& record : (*update)->new_unblinded) {
        ASSERT_TRUE(record.secrets);
        EXPECT_FALSE(record.sealed.empty());
        unblinded.emplace(record.outpoint, record.secrets->clone());
    }
    EXPECT_EQ(unblinded.size(), 6u);
    ASSERT_TRUE(wallet->apply_update(**update));
    wallet.reset();

    open_wallet();
    const auto utxos = wallet->utxos();
    ASSERT_EQ(utxos.size(), unblinded.size());
    for (const auto& out : utxos) {
        const auto it = unblinded.find(out.outpoint);
        ASSERT_NE(it, unblinded.end());
        EXPECT_EQ(out.secrets.value, it->second.value);
        EXPECT_EQ(out.secrets.asset, it->second.asset);
        EXPECT_TRUE(out.secrets.abf == it->second.abf);
        EXPECT_TRUE(out.secrets.vbf == it->second.vbf);
    }
}

TEST_F(WalletSync, CorruptStoreIsResetOnce)
{
    open_wallet();
    fund({{Chain::external, 0, 10000, ""}}, true);
    {
        auto client = connect();
        ASSERT_TRUE(sync(*client));
    }
    wallet.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ofstream file{entry.path(), std::ios::binary | std::ios::trunc};
        file << std::string(16384, '\xff');
    }
    EXPECT_FALSE(Wallet::open(liquid::Network::liquid, descriptor, dir));
    int resets = 0;
    wallet = Wallet::open_or_reset(liquid::Network::liquid, descriptor, dir, [&](const base::Error&) { ++resets; }).value();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(wallet->transactions().empty());
    auto client = connect();
    ASSERT_TRUE(sync(*client));
    EXPECT_EQ(wallet->balance()[asset_of(policy)], 10000u);
}

TEST_F(WalletSync, SpendSignedByTheKitIsAcceptedByTheNode)
{
    open_wallet();
    fund({{Chain::external, 0, 100000, ""}, {Chain::internal, 0, 50000, ""}}, true);
    auto client = connect();
    ASSERT_TRUE(sync(*client));
    auto utxos = wallet->utxos();
    ASSERT_EQ(utxos.size(), 2u);

    // Both inputs to one explicit output of a foreign address and an explicit fee.
    liquid::Transaction tx;
    std::uint64_t total = 0;
    for (const auto& u : utxos) {
        liquid::TxIn in;
        in.prevout = u.outpoint;
        in.sequence = 0xfffffffd;
        tx.inputs.push_back(in);
        total += u.secrets.value;
    }
    const std::uint64_t fee = 1000;
    auto policy_id = asset_of(policy);
    std::array<std::uint8_t, 20> foreign{};
    foreign.fill(0x42);
    liquid::TxOut pay;
    pay.asset = liquid::ConfidentialAsset::from_id(policy_id);
    pay.value = liquid::ConfidentialValue::from_amount(liquid::Amount{total - fee});
    pay.script_pubkey = liquid::p2wpkh_script(foreign);
    liquid::TxOut fee_out;
    fee_out.asset = liquid::ConfidentialAsset::from_id(policy_id);
    fee_out.value = liquid::ConfidentialValue::from_amount(liquid::Amount{fee});
    tx.outputs = {pay, fee_out};

    EXPECT_EQ(signer->sign_transaction(tx, *wallet).value(), 2u);
    auto txid = Wallet::broadcast(*client, tx);
    ASSERT_TRUE(txid) << txid.error().text();
    EXPECT_EQ(*txid, tx.txid());

    ASSERT_TRUE(sync(*client));
    EXPECT_TRUE(wallet->utxos().empty());
    auto spend = wallet->transaction(*txid).value();
    EXPECT_EQ(spend.own_inputs.size(), 2u);
    EXPECT_EQ(spend.fee, fee);
    EXPECT_EQ(spend.balance.at(policy_id), -static_cast<std::int64_t>(total));

    // The signer refuses another key's wallet; PSETs are not wired in yet.
    auto other = SoftwareSigner::from_mnemonic(
        "legal winner thank year wave sausage worth useful legal winner thank yellow", liquid::Network::liquid).value();
    EXPECT_FALSE(other.sign_transaction(tx, *wallet));
    EXPECT_FALSE(signer->sign_pset({}, *wallet));
}

TEST_F(WalletSync, UnblindingStaysWithinTheCoresTheProcessMayUse)
{
    open_wallet();
    std::vector<std::tuple<Chain, std::uint32_t, std::uint64_t, std::string>> outs;
    for (std::uint32_t i = 0; i < 16; ++i) outs.emplace_back(Chain::external, i, 1000 + i, "");
    for (std::size_t k = 0; k < outs.size(); k += 2) fund({outs[k], outs[k + 1]}, k + 2 == outs.size());

    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const auto cores = static_cast<std::uint64_t>(CPU_COUNT(&all));
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    // Confined to one core, more threads would only take turns on it.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    auto client = connect();
    auto confined = wallet->full_scan(*client);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    ASSERT_TRUE(confined && *confined);
    EXPECT_EQ(wallet->stats().unblinds, 16u);
    EXPECT_EQ(wallet->stats().unblind_threads, 1u);

    // Free again: a worker per output, up to the cores at hand.
    auto free = wallet->full_scan(*client);
    ASSERT_TRUE(free && *free);
    EXPECT_EQ(wallet->stats().unblind_threads, std::min<std::uint64_t>(cores, 16));
    EXPECT_EQ((*free)->new_unblinded.size(), (*confined)->new_unblinded.size());
}

TEST_F(WalletSync, OutputsToAddressesTheScanReachesLaterAreUnblindedToo)
{
    open_wallet();
    // A new wallet knows the scripts of indexes 0..19. With a gap limit of 5 the first
    // batch of histories covers 0..4, so the transaction paying 0 and 60 is asked for
    // with the second batch's histories (5..14) and arrives before the fourth batch
    // (35..74) is derived: its first output is unblinded, the other waits; 4, 8, ..., 56
    // carry the scan on to 60.
    auto both = fund({{Chain::external, 0, 1000, ""}, {Chain::external, 60, 60000, ""}}, false);
    std::map<std::uint32_t, std::uint64_t> expected{{0, 1000}, {60, 60000}};
    for (std::uint32_t i = 4; i <= 52; i += 8) {
        fund({{Chain::external, i, i * 1000, ""}, {Chain::external, i + 4, (i + 4) * 1000, ""}}, i == 52);
        expected[i] = i * 1000;
        expected[i + 4] = (i + 4) * 1000;
    }
    auto client = connect();
    ASSERT_TRUE(client);
    auto update = wallet->full_scan(*client, 5);
    ASSERT_TRUE(update && *update);
    ASSERT_TRUE(wallet->apply_update(**update));
    std::map<std::uint32_t, std::uint64_t> by_index;
    for (const auto& out : wallet->utxos()) by_index[out.index] = out.secrets.value;
    EXPECT_EQ(by_index, expected);
    EXPECT_EQ(wallet->stats().unblinds, expected.size());
    // The wallet keeps no proofs once a transaction's known outputs are unblinded, so the
    // transaction paying 60 is fetched once more for that output.
    EXPECT_EQ(wallet->stats().downloaded_txs, 9u);
    EXPECT_EQ(wallet->next_unused_index(Chain::external), 61u);
    EXPECT_EQ(std::count_if((*update)->new_unblinded.begin(), (*update)->new_unblinded.end(),
                            [&](const UnblindRecord& r) { return r.outpoint.txid.to_display_hex() == both && r.secrets; }),
              2);
}

// Used addresses just inside the gap limit of each other carry the scan hundreds of
// indexes along both chains: its batches grow to hundreds of scripts, derived on several
// threads and ahead of the scan. Every output is found at its own index.
TEST_F(WalletSync, OutputsFarAlongBothChainsAreFoundAtTheirIndexes)
{
    open_wallet();
    std::map<std::pair<Chain, std::uint32_t>, std::uint64_t> expected;
    for (std::uint32_t k = 0; k <= 16; ++k) {
        const std::uint32_t receive = 19 * k;
        const std::uint32_t change = 12 * k + 5;
        fund({{Chain::external, receive, 1000 + k, ""}, {Chain::internal, change, 2000 + k, ""}}, k == 16);
        expected[{Chain::external, receive}] = 1000 + k;
        expected[{Chain::internal, change}] = 2000 + k;
    }
    auto client = connect();
    ASSERT_TRUE(client);
    ASSERT_TRUE(sync(*client));
    std::map<std::pair<Chain, std::uint32_t>, std::uint64_t> found;
    for (const auto& out : wallet->utxos()) {
        found[{out.chain, out.index}] = out.secrets.value;
        EXPECT_EQ(out.script_pubkey,
                  wallet->descriptor().script_pubkey(static_cast<std::uint32_t>(out.chain), out.index).value());
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(wallet->next_unused_index(Chain::external), 19u * 16 + 1);
    EXPECT_EQ(wallet->next_unused_index(Chain::internal), 12u * 16 + 6);

    // Opened again, the wallet places every stored output and finds nothing new.
    wallet.reset();
    open_wallet();
    EXPECT_EQ(wallet->utxos().size(), expected.size());
    auto again = wallet->full_scan(*client);
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
    EXPECT_EQ(wallet->stats().downloaded_txs, 0u);
}

// The double assembles transaction answers from the stored hex instead of serialising
// them: the bytes on the wire stay those of the JSON answer, byte for byte, in a batch
// beside other answers, for any request id, for an unknown transaction, and under the
// tampering fault.
TEST_F(WalletSync, TransactionAnswersOnTheWireAreTheJsonAnswersByteForByte)
{
    open_wallet();
    const auto txid = fund({{Chain::external, 0, 5000, ""}}, true);
    const auto hex = control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>();
    const std::string unknown(64, '0');
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket{io};
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<boost::asio::ip::port_type>(peer.port())});
    boost::asio::streambuf received;
    auto exchange = [&](const std::string& line) {
        boost::asio::write(socket, boost::asio::buffer(line + "\n"));
        boost::asio::read_until(socket, received, '\n');
        std::string answer;
        std::getline(std::istream{&received}, answer);
        return answer;
    };
    const std::string get = R"("method":"blockchain.transaction.get","params":[")";
    const std::string absent =
        R"({"jsonrpc":"2.0","id":4,"error":{"code":2,"message":"No such mempool or blockchain transaction"}})";
    const std::string tampered = (hex.starts_with("03") ? "04" : "03") + hex.substr(2);
    struct Case {
        const char* what;
        std::string request;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"one request", "{\"id\":1," + get + txid + "\"]}", R"({"jsonrpc":"2.0","id":1,"result":")" + hex + "\"}"},
        {"a batch with an unknown transaction, a string id, no id and another method",
         "[{\"id\":3," + get + txid + "\",true]},{\"id\":4," + get + unknown + "\"]},{\"id\":\"a\\\"b\"," + get + txid +
             "\"]},{" + get + txid + R"("]},{"id":5,"method":"server.ping","params":[]}])",
         "[{\"jsonrpc\":\"2.0\",\"id\":3,\"result\":\"" + hex + "\"}," + absent +
             ",{\"jsonrpc\":\"2.0\",\"id\":\"a\\\"b\",\"result\":\"" + hex + R"("},{"jsonrpc":"2.0","result":")" + hex +
             R"("},{"jsonrpc":"2.0","id":5,"result":null}])"},
        {"an empty batch", "[]", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(exchange(c.request), c.answer) << c.what;
    control({{"cmd", "fault"}, {"mode", "tamper_tx"}});
    EXPECT_EQ(exchange("[{\"id\":6," + get + txid + "\"]}]"),
              R"([{"jsonrpc":"2.0","id":6,"result":")" + tampered + "\"}]");
    control({{"cmd", "fault"}, {"mode", "none"}});
}

TEST(WalletDescriptor, AccountDescriptorsHaveTheStandardShape)
{
    auto signer = SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid).value();
    auto native = signer.descriptor(liquid::DescriptorScript::elwpkh).value();
    auto nested = signer.descriptor(liquid::DescriptorScript::elsh_wpkh).value();
    EXPECT_EQ(native.rfind("ct(slip77(" + signer.master_blinding_key().to_hex() + "),elwpkh([73c5da0a/84h/1776h/0h]xpub", 0), 0u);
    EXPECT_NE(nested.find(",elsh(wpkh([73c5da0a/49h/1776h/0h]xpub"), std::string::npos);
    EXPECT_NE(native.find("/<0;1>/*))#"), std::string::npos);
    auto testnet = SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid_testnet).value();
    EXPECT_NE(testnet.descriptor(liquid::DescriptorScript::elwpkh).value().find("/84h/1h/0h]tpub"), std::string::npos);
    EXPECT_TRUE(liquid::CtDescriptor::parse(native));
}

}  // namespace
}  // namespace corvanta::wallet_kit
