// The wallet's side of what the trading server starts, through the C interface against the
// trading-server and Electrum doubles: peg-in payouts to every receive address the wallet
// handed out are found, a server message and an accepted swap make the wallet look at the
// chain at once (also with polling off), and nothing the library writes below the work
// directory can be read by another user after a login, a sync, a payment and a swap.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/trading_doubles.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ServerFlowsThroughFfi : public TradingDoublesFixture {
protected:
    ServerFlowsThroughFfi() : TradingDoublesFixture{"server-flows-ffi"} {}

    void SetUp() override
    {
        m_old_mask = ::umask(022);
        TradingDoublesFixture::SetUp();
    }
    void TearDown() override
    {
        TradingDoublesFixture::TearDown();
        ::umask(m_old_mask);
    }

    /// Logs in and waits until the market session is open and the wallet's first sync is done.
    void start()
    {
        ASSERT_TRUE(start_and_log_in(work_dir));
        ASSERT_TRUE(arrives<From::Msg::SyncComplete>());
        ASSERT_TRUE(market_opens());
    }

    /// Starts (as above) with `value` L-BTC paid to the wallet's `funded_address` and shown in its balance.
    void start_funded(std::int64_t value)
    {
        start();
        if (HasFatalFailure()) return;
        funded_value = value;
        funded_address = recv_address();
        fund(funded_address, value);
        ASSERT_TRUE(balances_become({{POLICY, value}}));
    }

    /// Turns polling off, then pays the wallet `value` more: the balance start_funded() saw
    /// stays as it is by itself.
    void paid_while_not_polling(std::int64_t value)
    {
        polling_off();
        fund(funded_address, value);
        const auto before = funded_value;
        EXPECT_FALSE(wait_for<From::Msg::BalanceUpdate>(
            [before](const auto& u) { return as_map(u.balances)[POLICY] != before; }, 3s, false))
            << "the wallet still polls";
    }

    std::string fund(const std::string& address, std::int64_t value, const std::string& asset = POLICY)
    {
        const json outputs = json::array({{{"address", address}, {"value", value}, {"asset", asset}}});
        return electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"].get<std::string>();
    }

    /// Turns the wallet's polling off, and lets the scan that the change itself starts finish;
    /// the events so far are dropped.
    void polling_off()
    {
        send(To::Msg::AppState{.value = {.active = false}});
        collect(2s);
        pending.clear();
    }

    /// Sells `amount` L-BTC for USDt through an instant swap; the txid, or empty after a failure.
    std::string sell(std::uint64_t amount, std::int64_t sub_id)
    {
        auto quote = sell_quote(amount, sub_id);
        if (!quote) return {};
        const auto* success = std::get_if<From::Quote::Result::Success>(&quote->result);
        if (!success) {
            ADD_FAILURE() << "no firm quote";
            return {};
        }
        auto answer = accept_quote(success->value.quote_id);
        if (!answer) return {};
        const auto* done = std::get_if<From::AcceptQuote::Result::Success>(&answer->result);
        if (!done) {
            ADD_FAILURE() << "swap refused: " << std::get<From::AcceptQuote::Result::Error>(answer->result).value;
            return {};
        }
        return done->value.txid;
    }

    /// The receive address start_funded() paid, and how much.
    std::string funded_address;
    std::int64_t funded_value = 0;
    mode_t m_old_mask = 022;
};

// Peg-ins that are asked for and never paid must not push the receive addresses past the
// wallet's scan gap: a later peg-in's payout would never be found.
TEST_F(ServerFlowsThroughFfi, PegInPayoutsAreFoundHoweverManyPegInsWereAskedFor)
{
    start();
    if (HasFatalFailure()) return;
    struct Peg {
        std::string order_id;
        std::string recv_addr;
    };
    std::vector<Peg> pegs;
    for (auto until = std::chrono::steady_clock::now() + 60s; pegs.size() < 25 && std::chrono::steady_clock::now() < until;) {
        send(To::Msg::PegInRequest{});
        // Until the device is registered with the server the request is refused: ask again.
        collect(100ms);
        if (auto wait = take<From::Msg::PeginWaitTx>()) {
            pegs.push_back({wait->order_id, wait->recv_addr});
        } else if (take<From::Msg::SwapFailed>()) {
            std::this_thread::sleep_for(200ms);
        } else if (auto late = wait_for<From::Msg::PeginWaitTx>({}, 10s)) {
            pegs.push_back({late->order_id, late->recv_addr});
        }
    }
    ASSERT_EQ(pegs.size(), 25u);
    std::set<std::string> distinct;
    for (const auto& p : pegs) distinct.insert(p.recv_addr);
    EXPECT_EQ(distinct.size(), 20u) << "the addresses past the gap are the gap's last one";

    // The newest peg-in is paid out first.
    std::int64_t total = 0;
    for (std::size_t n = pegs.size(); n-- > 0;) {
        const std::int64_t payout = 100'000 + static_cast<std::int64_t>(n);
        const auto txid = fund(pegs[n].recv_addr, payout);
        total += payout;
        trading.control({{"cmd", "peg_confirm"}, {"order_id", pegs[n].order_id}, {"confs", 2}, {"total", 2},
                         {"payout", payout}, {"payout_txid", txid}});
        if (n == pegs.size() - 1) {
            ASSERT_TRUE(balances_become({{POLICY, total}})) << "the newest payout is not found";
        }
    }
    ASSERT_TRUE(balances_become({{POLICY, total}}));
}

TEST_F(ServerFlowsThroughFfi, ServerMessageMakesTheWalletScanAtOnce)
{
    start_funded(40'000);
    if (HasFatalFailure()) return;

    paid_while_not_polling(2'000);
    const json message = {{"title", "Payment"}, {"body", "sent"}, {"details", "Other"}};
    trading.control({{"cmd", "notify"}, {"notification", {{"LocalMessage", message}}}});
    ASSERT_TRUE(arrives<From::Msg::LocalMessage>());
    EXPECT_TRUE(balances_become({{POLICY, 42'000}}));
}

TEST_F(ServerFlowsThroughFfi, AcceptedSwapMakesTheWalletScanAtOnce)
{
    start_funded(1'000'000);
    if (HasFatalFailure()) return;

    paid_while_not_polling(3'000);
    ASSERT_FALSE(sell(100'000, 1).empty());
    // The swap's own transaction is the server's to broadcast (here it is made up and never
    // is); the payment that came meanwhile shows at once.
    EXPECT_TRUE(balances_become({{POLICY, 1'003'000}}));
}

TEST_F(ServerFlowsThroughFfi, NothingBelowTheWorkDirectoryIsOpenToOthers)
{
    start_funded(1'000'000);
    if (HasFatalFailure()) return;

    // A payment to the wallet's own next address.
    To::Msg::CreateTx request;
    request.value.addressees.push_back({recv_address(), 10'000, POLICY});
    send(std::move(request));
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* made = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_NE(made, nullptr) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    send(To::Msg::SendTx{.value = {.id = made->value.id}});
    auto sent = wait_for<From::Msg::SendResult>();
    ASSERT_TRUE(sent);
    ASSERT_TRUE(std::holds_alternative<From::SendResult::Result::TxItem>(sent->result));
    electrum.control({{"cmd", "mine"}});

    // A real swap, broadcast by the wallet when the server asks.
    fund_desk();
    const auto swap = sell(100'000, 2);
    ASSERT_FALSE(swap.empty());
    ASSERT_TRUE(broadcast_reaches(electrum, swap)) << electrum.control({{"cmd", "state"}}).dump();
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(wait_for<From::Msg::BalanceUpdate>([](const auto& u) { return as_map(u.balances).contains(USDT); }));

    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(work_dir)) {
        struct stat st {};
        // The library still writes as it runs: a file replaced between the listing and
        // this look (a settings file's temporary copy) is open to nobody.
        if (::lstat(entry.path().c_str(), &st) != 0) {
            ASSERT_EQ(errno, ENOENT) << entry.path();
            continue;
        }
        EXPECT_EQ(st.st_mode & 077, 0u) << entry.path() << " is open to others: " << std::oct << (st.st_mode & 0777);
        if (entry.path().filename() == "wallet.sqlite-wal") ++files;
    }
    EXPECT_EQ(files, 2u) << "both wallet stores are open, with their write-ahead logs";
}

}  // namespace
}  // namespace corvanta::test
