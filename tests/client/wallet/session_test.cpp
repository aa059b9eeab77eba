// The single-signature session against the Electrum double: sync, notifications,
// reconnection, broadcast while disconnected, store reuse and reset.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "client/wallet/single_sig.h"
#include "liquid/descriptor/descriptor.h"
#include "tests/support/child_process.h"

namespace corvanta::client::wallet {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// A widely known BIP39 test phrase. Being fixed, it gives the same keys and addresses on each run,
// which lets a test reopen the same wallet.
constexpr const char* MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
// A second asset beside the policy asset, so that balances are checked per asset.
constexpr const char* ISSUED = "0b7ba8d26f9c6d20e3b0a4c6e4f3f1d9e9b8a7c6d5e4f3a2b1c0d9e8f7a6b5c4";

// Update threads may still report for a moment after their session is gone, so the
// record they write to is shared with them.
class Events {
public:
    WalletNotify callback()
    {
        // The lambda holds its own shared_ptr to the record, so a late event still has a live
        // mutex and list to write to after the Events object is gone.
        return [inner = m_inner](WalletEvent event) {
            std::lock_guard lock{inner->mutex};
            inner->events.push_back(event.kind);
            inner->cv.notify_all();
        };
    }
    /// Waits until `kind` arrived at least `count` times in total.
    bool wait(WalletEventKind kind, std::size_t count = 1, std::chrono::milliseconds limit = 30s)
    {
        std::unique_lock lock{m_inner->mutex};
        // The condition is tested before sleeping, so events that came before this call count too.
        // To wait for a new one, take count() first and ask for one more.
        return m_inner->cv.wait_for(lock, limit, [&] { return counted(kind) >= count; });
    }
    std::size_t count(WalletEventKind kind)
    {
        std::lock_guard lock{m_inner->mutex};
        return counted(kind);
    }

private:
    struct Inner {
        std::mutex mutex;
        std::condition_variable cv;
        std::vector<WalletEventKind> events;
    };
    // Takes no lock itself: both callers already hold the mutex, and locking this std::mutex a
    // second time on the same thread is not allowed.
    std::size_t counted(WalletEventKind kind) const
    {
        return static_cast<std::size_t>(std::count(m_inner->events.begin(), m_inner->events.end(), kind));
    }
    std::shared_ptr<Inner> m_inner = std::make_shared<Inner>();
};

/// Threads of this process, as the kernel counts them: a thread leaves the count only once it
/// has ended completely, its thread-local clean-up included.
int thread_count()
{
    std::ifstream status{"/proc/self/status"};
    std::string line;
    while (std::getline(status, line)) {
        // "Threads:" is 8 characters long, and stoi skips the white space that follows it.
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    // If the line can't be read, the count before and after are both 0, and TearDown goes on
    // without waiting.
    return 0;
}

// Polls on the calling thread every 20 ms. The limit is checked between calls, so a condition that
// itself blocks can overrun it.
template <typename F>
bool eventually(F&& condition, std::chrono::milliseconds limit = 30s)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    // One last try after the limit, in case the condition became true during the final sleep.
    return condition();
}

class SessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep tests that run side by side apart. What an earlier process
        // with the same id left behind is removed, so the test starts without a store.
        dir = std::filesystem::temp_directory_path() /
              ("wallet-session-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(peer.port()).c_str(), 1);
        policy = control({{"cmd", "policy_asset"}}).get<std::string>();
        // Taken after the peer is up and before a session is opened, so the difference seen in
        // TearDown comes from the test body.
        threads_before = thread_count();
    }
    void TearDown() override
    {
        // A session's update threads end on their own soon after it. The process must not end
        // under one of them: OpenSSL's exit handler would orphan the random generator the
        // thread still holds, and the leak check would report it.
        (void)eventually([&] { return thread_count() <= threads_before; }, 10s);
        // Comes after the wait, so that update threads have had their chance to finish with the
        // store files. By now the session, a local of the test body, has been destroyed.
        std::filesystem::remove_all(dir);
    }

    json control(const json& command)
    {
        return peer.control(command);

    }

    // Opens a session on this test's directory, so a second call in the same test finds the store
    // of the first. The environment is local_liquid, which takes the port set in SetUp.
    std::shared_ptr<SingleSigSession> open(Events& events)
    {
        SingleSigParams params;
        params.data_dir = dir;
        params.env = env::Env::local_liquid;
        // Short intervals, so that scans and reconnections fall well inside the waits of the
        // tests.
        params.timings = UpdateTimings{50ms, 200ms, 2000ms, 50ms, 200ms, 2000ms};
        auto session = SingleSigSession::create(std::move(params), base::SecretBytes{std::string_view{MNEMONIC}},
                                                events.callback());
        // ASSERT_TRUE can't be used in a function that returns a value. The failure is recorded
        // here with its text, and the caller stops on the null pointer.
        EXPECT_TRUE(session) << (session ? "" : session.error().text());
        return session ? *session : nullptr;
    }

    // Pays one output to the address and returns the transaction id in display hex. With mine set
    // the payment is put in a block, otherwise it stays unconfirmed.
    std::string fund(const std::string& address, std::uint64_t value, const std::string& asset, bool mine)
    {
        json outputs = json::array({{{"address", address}, {"value", value}, {"asset", asset}}});
        return control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", mine}})["txid"].get<std::string>();
    }

    // Sums the unspent outputs per asset, keyed by display hex. A failed read gives an empty map,
    // so polling callers just try again; indexing the returned map by an absent asset yields 0.
    static std::map<std::string, std::uint64_t> balances(const SingleSigSession& session)
    {
        std::map<std::string, std::uint64_t> out;
        auto utxos = session.unspent_outputs();
        if (!utxos) return out;
        for (const auto& [asset, list] : *utxos) {
            for (const auto& u : list) out[asset.to_display_hex()] += u.secrets.value;
        }
        return out;
    }

    // Constructed with the fixture, before SetUp asks for its port.
    test::LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    std::filesystem::path dir;
    std::string policy;
    int threads_before = 0;
};

TEST_F(SessionTest, SyncsFundsWithHeightsFeesAndTimesAndFollowsTheChain)
{
    Events events;
    auto session = open(events);
    ASSERT_TRUE(session);
    ASSERT_TRUE(events.wait(WalletEventKind::sync_complete));
    // The first sync is reported once, not once per scanned account.
    EXPECT_EQ(events.count(WalletEventKind::sync_complete), 1u);

    const auto a0 = session->get_address(false, 0).value();
    const auto a1 = session->get_address(false, 1).value();
    // This is 84'/1776'/0'/0/0, where the high bit marks the three hardened steps.
    EXPECT_EQ(a0.path, (std::vector<std::uint32_t>{84 | 0x80000000u, 1776 | 0x80000000u, 0x80000000u, 0, 0}));
    // Registration addresses are the unconfidential forms of the wallet's own addresses.
    const auto plain = session->unconfidential_addresses(AccountType::native_segwit, 0, 0, 2).value();
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0], a0.unconfidential_address);
    EXPECT_EQ(plain[1], a1.unconfidential_address);
    // The end index is excluded: 5 to 8 covers 5, 6 and 7.
    EXPECT_EQ(session->unconfidential_addresses(AccountType::nested_segwit, 1, 5, 8).value().size(), 3u);
    const auto tx1 = fund(a0.address, 150'000, policy, true);
    const auto tx2 = fund(a1.address, 4'200, ISSUED, true);
    const std::map<std::string, std::uint64_t> expected{{policy, 150'000}, {ISSUED, 4'200}};
    // Read after both payments were mined, so this is the height the wallet has to reach.
    const auto height = control({{"cmd", "state"}})["height"].get<std::uint32_t>();
    ASSERT_TRUE(eventually([&] {
        // Balances and tip are awaited together, because the checks below rely on both.
        return balances(*session) == expected && session->load_transactions(std::nullopt)->tip_height == height;
    })) << "balances never matched";
    // Indexes 0 and 1 have been paid, so the next address offered is 2.
    EXPECT_EQ(session->get_address(false, std::nullopt)->index, 2u);

    auto list = session->load_transactions(std::nullopt).value();
    ASSERT_EQ(list.txs.size(), 2u);
    EXPECT_EQ(list.tip_height, height);
    for (const auto& tx : list.txs) {
        const auto onchain = control({{"cmd", "tx"}, {"txid", tx.txid.to_display_hex()}});
        EXPECT_EQ(tx.block_height, onchain["height"].get<std::uint32_t>());
        // The expected time is derived from the height: block 10 would give 1'700'000'000 + 600
        // seconds, then times 1000 for milliseconds.
        EXPECT_EQ(tx.created_at_ms, (1'700'000'000 + 60 * static_cast<std::int64_t>(tx.block_height)) * 1000);
        EXPECT_EQ(tx.network_fee, 500u);
        // The payment spends none of the wallet's coins, so inputs is empty, and outputs lists
        // just the one that pays the wallet.
        EXPECT_TRUE(tx.inputs.empty());
        ASSERT_EQ(tx.outputs.size(), 1u);
    }
    EXPECT_EQ(list.txs[0].txid.to_display_hex(), tx2);  // newest first
    EXPECT_EQ(list.txs[1].txid.to_display_hex(), tx1);

    // A new block and an unconfirmed payment arrive without a restart.
    const auto blocks = events.count(WalletEventKind::new_block);
    control({{"cmd", "mine"}});
    ASSERT_TRUE(events.wait(WalletEventKind::new_block, blocks + 1));
    const auto txs_before = events.count(WalletEventKind::new_transaction);
    const auto tx3 = fund(a0.address, 777, policy, false);
    ASSERT_TRUE(events.wait(WalletEventKind::new_transaction, txs_before + 1));
    list = session->load_transactions(TxFilter{}).value();
    ASSERT_FALSE(list.txs.empty());
    EXPECT_EQ(list.txs[0].txid.to_display_hex(), tx3);
    // Height 0 marks the payment as unconfirmed, yet it is listed ahead of the mined ones.
    EXPECT_EQ(list.txs[0].block_height, 0u);
    // The recent filter keeps the tip block and the one before it: tx2 (now one below
    // the tip) stays, tx1 (two below) goes.
    ASSERT_EQ(list.txs.size(), 2u);
    EXPECT_EQ(list.txs[1].txid.to_display_hex(), tx2);
}

TEST_F(SessionTest, SurvivesDroppedConnectionsAndAnswersBroadcastsWhileDown)
{
    Events events;
    auto session = open(events);
    ASSERT_TRUE(session);
    ASSERT_TRUE(events.wait(WalletEventKind::sync_complete));
    const auto address = session->get_address(false, 0).value().address;
    const auto funded = fund(address, 1'000, policy, true);
    ASSERT_TRUE(eventually([&] { return balances(*session)[policy] == 1'000; }));

    // The first command cuts the link and the second lets connections through again, so the
    // session has to come back by itself to see the next payment.
    control({{"cmd", "fault"}, {"mode", "drop"}});
    control({{"cmd", "fault"}, {"mode", "none"}});
    fund(address, 2'000, policy, true);
    ASSERT_TRUE(eventually([&] { return balances(*session)[policy] == 3'000; })) << "no reconnection after a drop";

    // While every connection is refused a broadcast is answered at once, not after the link returns.
    control({{"cmd", "fault"}, {"mode", "refuse"}});
    // A transaction that is already mined will do, as the answer expected here comes from the
    // session and not from the server.
    const auto hex = control({{"cmd", "tx"}, {"txid", funded}})["hex"].get<std::string>();
    base::Result<liquid::Txid> sent = liquid::Txid{};
    // The refusal takes effect with some delay, so other results are passed over until the session
    // knows that it is disconnected.
    ASSERT_TRUE(eventually([&] {
        sent = session->broadcast_tx(hex, 5s);
        return !sent && sent.error().text() == "not connected to the Electrum server";
    }));
    const auto start = std::chrono::steady_clock::now();
    sent = session->broadcast_tx(hex, 5s);
    EXPECT_FALSE(sent);
    // The bound lies below the 5 s timeout passed in, so an answer that came only from the timeout
    // running out would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    control({{"cmd", "fault"}, {"mode", "none"}});
}

TEST_F(SessionTest, PollingOffScansOnlyAfterACommand)
{
    Events events;
    auto session = open(events);
    ASSERT_TRUE(session);
    ASSERT_TRUE(events.wait(WalletEventKind::sync_complete));
    session->set_active(false);
    std::this_thread::sleep_for(300ms);  // a scan already running finishes
    // Taken after the pause, so that events of a scan still running at the switch are not mistaken
    // for new ones.
    const auto before = events.count(WalletEventKind::new_transaction);
    fund(session->get_address(false, 0)->address, 3'000, policy, true);
    EXPECT_FALSE(events.wait(WalletEventKind::new_transaction, before + 1, 1500ms)) << "scanned with polling off";
    session->fast_sync();  // any command wakes the thread for one scan
    EXPECT_TRUE(events.wait(WalletEventKind::new_transaction, before + 1));
    session->set_active(true);
}

TEST_F(SessionTest, SyncNowScansEveryWalletWithPollingOff)
{
    Events events;
    auto session = open(events);
    ASSERT_TRUE(session);
    ASSERT_TRUE(events.wait(WalletEventKind::sync_complete));
    session->set_active(false);
    std::this_thread::sleep_for(300ms);  // a scan already running finishes
    // get_address(false, ...) gives native segwit addresses, so the nested one is derived from the
    // session's own descriptor.
    auto nested = liquid::CtDescriptor::parse(session->nested_segwit_descriptor().view());
    ASSERT_TRUE(nested);
    fund(nested->address(liquid::Network::liquid, 0, 0).value(), 4'000, policy, true);
    fund(session->get_address(false, 0)->address, 5'000, policy, true);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(balances(*session).empty()) << "scanned with polling off";
    session->sync_now();
    // 4'000 nested plus 5'000 native: the sum is reached only if both wallets were scanned.
    EXPECT_TRUE(eventually([&] { return balances(*session)[policy] == 9'000; }));
    session->set_active(true);
}

TEST_F(SessionTest, CurrentStoreCompletesSyncAndCorruptStoreIsRebuilt)
{
    std::string address;
    {
        // The scope ends the first session, so that the second can open the same store.
        Events events;
        auto session = open(events);
        ASSERT_TRUE(session);
        address = session->get_address(false, 3).value().address;
        fund(address, 9'000, policy, true);
        ASSERT_TRUE(eventually([&] { return balances(*session)[policy] == 9'000; }));
    }
    std::this_thread::sleep_for(300ms);  // the old threads notice the dropped wallets
    {
        // Nothing changed on the chain: the first scan finds nothing new and still counts.
        Events events;
        auto session = open(events);
        ASSERT_TRUE(session);
        // Read straight after opening, before waiting for a sync, so the amount is expected from
        // the store on disk.
        EXPECT_EQ(balances(*session)[policy], 9'000u) << "the store was not reused";
        EXPECT_TRUE(events.wait(WalletEventKind::sync_complete));
        for (const auto& store : session->store_dirs()) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(store)) {
                // Truncates each file and leaves bytes that are no valid store. The directories
                // stay, so the next open finds a store it can't read.
                if (entry.is_regular_file()) std::ofstream{entry.path(), std::ios::binary | std::ios::trunc} << "garbage";
            }
        }
    }
    std::this_thread::sleep_for(300ms);
    Events events;
    auto session = open(events);
    ASSERT_TRUE(session) << "a corrupt store must be replaced by an empty one";
    ASSERT_TRUE(events.wait(WalletEventKind::sync_complete));
    // With the stored data gone, the balance can return only through a new scan of the chain.
    EXPECT_TRUE(eventually([&] { return balances(*session)[policy] == 9'000; }));
}

}  // namespace
}  // namespace corvanta::client::wallet
