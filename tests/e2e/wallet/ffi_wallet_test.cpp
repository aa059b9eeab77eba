// A mnemonic wallet through the C interface against the Electrum double: login, sync,
// balances, transactions and outputs as From events, new blocks and payments, a dropped
// link, a second start on the same store and a corrupt store.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* ISSUED = "5ac9f65c0efcc4775e0baec4ec03abdde22473cd3cf33c0419ca290e0751b225";

class WalletThroughFfi : public testing::Test, public FfiEvents {
protected:
    WalletThroughFfi() : FfiEvents{{.name_pending = true}} {}

    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(peer.port()).c_str(), 1);
        work_dir = fresh_work_dir("wallet-ffi");
        policy = control({{"cmd", "policy_asset"}}).get<std::string>();
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    json control(const json& command)
    {
        return peer.control(command);

    }

    void start_and_login()
    {
        pending.clear();
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        ASSERT_TRUE(answer);
        ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result))
            << std::get<From::Login::Result::ErrorMsg>(answer->result).value;
        const auto& info = std::get<From::Login::Result::Success>(answer->result).value;
        EXPECT_TRUE(info.native_segwit_descriptor.view().starts_with("ct(slip77("));
        EXPECT_NE(info.native_segwit_descriptor.view().find("elwpkh(["), std::string_view::npos);
        EXPECT_NE(info.native_segwit_descriptor.view().find("/84h/1776h/0h]"), std::string_view::npos);
        EXPECT_NE(info.nested_segwit_descriptor.view().find("elsh(wpkh(["), std::string_view::npos);
    }

    std::string recv_address()
    {
        ClientLibrary::get().send(client, To::Msg::GetRecvAddress{.value = REG});
        auto answer = wait_for<From::Msg::RecvAddress>();
        EXPECT_TRUE(answer);
        return answer ? answer->addr.addr : "";
    }

    std::string fund(const std::string& address, std::uint64_t value, const std::string& asset, bool mine)
    {
        json outputs = json::array({{{"address", address}, {"value", value}, {"asset", asset}}});
        return control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", mine}})["txid"].get<std::string>();
    }

    static const protocol::TransItem* find(const std::vector<protocol::TransItem>& items, const std::string& txid)
    {
        for (const auto& item : items) {
            if (item.id == txid) return &item;
        }
        return nullptr;
    }
    static const protocol::TransItem* find(const From::UpdatedTxs& txs, const std::string& txid)
    {
        return find(txs.items, txid);
    }

    LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    std::string policy;
};

TEST_F(WalletThroughFfi, MnemonicWalletSyncsFollowsTheChainAndSurvivesRestartsAndCorruption)
{
    start_and_login();
    ASSERT_TRUE(wait_for<From::Msg::WalletLoaded>(nullptr, 5s));

    const std::string a0 = recv_address();
    const std::string a1 = recv_address();
    ASSERT_NE(a0, a1);
    const auto tx1 = fund(a0, 250'000, policy, true);
    const auto tx2 = fund(a1, 12'345, ISSUED, true);
    ASSERT_TRUE(balances_become({{policy, 250'000}, {ISSUED, 12'345}}));

    auto txs = wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& t) { return find(t, tx1) && find(t, tx2); });
    ASSERT_TRUE(txs);
    ASSERT_EQ(txs->items.size(), 2u);
    EXPECT_EQ(txs->items[0].id, tx2);  // newest first
    const auto tip = control({{"cmd", "state"}})["height"].get<std::uint32_t>();
    for (const auto& item : txs->items) {
        const auto height = control({{"cmd", "tx"}, {"txid", item.id}})["height"].get<std::uint32_t>();
        EXPECT_EQ(item.created_at, (1'700'000'000 + 60 * static_cast<std::int64_t>(height)) * 1000);
        const auto& tx = std::get<protocol::TransItem::Item::Tx>(item.item).value;
        EXPECT_EQ(tx.network_fee, 500);
        EXPECT_GT(tx.vsize, 0);
        ASSERT_EQ(tx.balances.size(), 1u);
        if (height == tip) {
            ASSERT_TRUE(item.confs);
            EXPECT_EQ(item.confs->count, 1u);
            EXPECT_EQ(item.confs->total, 2u);
        } else {
            EXPECT_FALSE(item.confs);
        }
    }
    EXPECT_EQ(std::get<protocol::TransItem::Item::Tx>(find(*txs, tx2)->item).value.balances[0],
              (protocol::Balance{ISSUED, 12'345}));

    ClientLibrary::get().send(client, To::Msg::LoadUtxos{.value = REG});
    auto utxos = wait_for<From::Msg::LoadUtxos>();
    ASSERT_TRUE(utxos);
    ASSERT_FALSE(utxos->error_msg) << *utxos->error_msg;
    ASSERT_EQ(utxos->utxos.size(), 2u);
    std::map<std::string, std::pair<std::uint64_t, std::string>> by_tx;
    for (const auto& u : utxos->utxos) {
        by_tx[u.txid] = {u.amount, u.address};
        EXPECT_TRUE(u.is_confidential);
        EXPECT_FALSE(u.is_internal);
    }
    EXPECT_EQ(by_tx[tx1], (std::pair<std::uint64_t, std::string>{250'000, a0}));
    EXPECT_EQ(by_tx[tx2], (std::pair<std::uint64_t, std::string>{12'345, a1}));

    // The unblinding data of a received output: value, asset and both factors.
    ClientLibrary::get().send(client, To::Msg::BlindedValues{.value = {.txid = tx2}});
    auto blinded = wait_for<From::Msg::BlindedValues>();
    ASSERT_TRUE(blinded);
    EXPECT_EQ(blinded->txid, tx2);
    const auto& text = std::get<From::BlindedValues::Result::BlindedValues>(blinded->result).value;
    ASSERT_EQ(text.size(), std::string{"12345,"}.size() + 3 * 64 + 2);
    EXPECT_TRUE(text.starts_with(std::string{"12345,"} + ISSUED + ","));

    // A new block confirms the tip transaction further, without a restart.
    control({{"cmd", "mine"}});
    ASSERT_TRUE(wait_for<From::Msg::NewBlock>());
    // The updates carry the last two blocks only (the UI lists them as the recent ones): tx1,
    // three deep now, drops out of them once both of the wallet's chains have seen the block.
    ASSERT_TRUE(wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& t) {
        const auto* item = find(t, tx2);
        return item && !item->confs && !find(t, tx1);
    }));

    // An incoming payment in the mempool.
    const auto tx3 = fund(a0, 1'111, policy, false);
    ASSERT_TRUE(wait_for<From::Msg::NewTx>());
    auto unconfirmed = wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& t) { return find(t, tx3) != nullptr; });
    ASSERT_TRUE(unconfirmed);
    EXPECT_EQ(unconfirmed->items[0].id, tx3);
    ASSERT_TRUE(unconfirmed->items[0].confs);
    EXPECT_EQ(unconfirmed->items[0].confs->count, 0u);
    ASSERT_TRUE(balances_become({{policy, 251'111}, {ISSUED, 12'345}}));

    // The double drops every connection; the wallet reconnects and sees the next payment.
    control({{"cmd", "fault"}, {"mode", "drop"}});
    control({{"cmd", "fault"}, {"mode", "none"}});
    fund(a1, 5'000, policy, true);
    ASSERT_TRUE(balances_become({{policy, 256'111}, {ISSUED, 12'345}})) << "no reconnection after the drop";

    // A memo and the receive index outlive the client.
    ClientLibrary::get().send(client, To::Msg::SetMemo{.value = {.account = REG, .txid = tx1, .memo = "rent"}});
    {
        std::ifstream file{work_dir / "local_liquid" / "settings.json"};
        const auto settings = json::parse(file, nullptr, false);
        ASSERT_FALSE(settings.is_discarded());
        EXPECT_EQ(settings["next_recv_address_index"], 2);
        EXPECT_TRUE(settings["login_id"].is_string());
    }

    // A second start on the same work directory reuses the stores.
    const fs::path stores = work_dir / "local_liquid" / "wallets";
    std::vector<fs::path> before;
    for (const auto& entry : fs::directory_iterator(stores)) before.push_back(entry.path());
    ASSERT_EQ(before.size(), 2u);
    start_and_login();
    ASSERT_TRUE(balances_become({{policy, 256'111}, {ISSUED, 12'345}}));
    ASSERT_TRUE(wait_for<From::Msg::SyncComplete>());
    // (tx1 lies deeper than the recent blocks the updates carry: the whole history has it.)
    ClientLibrary::get().send(client, To::Msg::LoadTransactions{});
    auto history = wait_for<From::Msg::LoadTransactions>();
    ASSERT_TRUE(history);
    const auto* rent = find(history->txs, tx1);
    ASSERT_TRUE(rent);
    EXPECT_EQ(std::get<protocol::TransItem::Item::Tx>(rent->item).value.memo, "rent");
    std::vector<fs::path> after;
    for (const auto& entry : fs::directory_iterator(stores)) after.push_back(entry.path());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);

    // Corrupt stores: one retry from an empty directory, and the wallet syncs again.
    ClientLibrary::get().send(client, To::Msg::Logout{});
    ASSERT_TRUE(wait_for<From::Msg::Logout>());
    // A sync job that was running at the logout keeps its stores open until it ends (SQLite
    // then removes their -wal and -shm files). Their shared memory is mapped: cut short under
    // an open store, reading it is a bus error, which no user's disk would do to the program.
    // So the stores are spoilt once closed, as a crash or a bad disk would leave them.
    const auto open_side_files = [&] {
        for (const auto& entry : fs::recursive_directory_iterator(stores)) {
            const auto name = entry.path().filename().string();
            if (name.ends_with("-wal") || name.ends_with("-shm")) return true;
        }
        return false;
    };
    for (int i = 0; i < 300 && open_side_files(); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_FALSE(open_side_files()) << "the stores stayed open after the logout";
    for (const auto& entry : fs::recursive_directory_iterator(stores)) {
        if (entry.is_regular_file()) std::ofstream{entry.path(), std::ios::binary | std::ios::trunc} << "not a store";
    }
    start_and_login();
    ASSERT_TRUE(balances_become({{policy, 256'111}, {ISSUED, 12'345}}));
    ASSERT_TRUE(wait_for<From::Msg::SyncComplete>());
    ClientLibrary::get().send(client, To::Msg::LoadTransactions{});
    auto rebuilt = wait_for<From::Msg::LoadTransactions>();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->txs.size(), 4U);
    std::ifstream log_file{work_dir / "corvanta.log", std::ios::binary};
    const std::string log{std::istreambuf_iterator<char>{log_file}, {}};
    EXPECT_NE(log.find("loading wallet failed"), std::string::npos);
    EXPECT_EQ(log.find(MNEMONIC), std::string::npos);
    EXPECT_EQ(log.find("slip77("), std::string::npos) << "a descriptor (with its master blinding key) reached the log";
}

}  // namespace
}  // namespace corvanta::test
