/*
 * Runs the worker's message loop with a recorder in the UI's place and checks the events posted,
 * the lines logged and the state left behind. Some tests start worker_main_loop on its own thread
 * and talk to it through the channel. Others build a WorkerState on the test thread, queue
 * messages and call run_worker_loop, which returns at a Quit or once the UI refuses an event; a
 * few call a handler directly. Queueing everything before the loop starts makes the order of
 * events fixed, so whole event lists can be compared as JSON text.
 */
#include "client/worker/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "client/debug_json/debug_json.h"
#include "client/worker/jobs.h"
#include "client/worker/ui_requests.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {
namespace {

using namespace std::chrono_literals;
using protocol::From;
using protocol::To;

// Records every event the worker posts, as its JSON debug form.
class Recorder {
public:
    // The returned function captures this, so the recorder has to outlive the worker that posts to
    // it. The event is stored before result is returned, so an event whose post is reported as
    // refused is in the list as well.
    EventSink sink(PostResult result = PostResult::posted)
    {
        return [this, result](From&& from) {
            const std::lock_guard lock{m_mutex};
            m_events.push_back(debug_json::serialize_from_msg_json(from));
            m_ready.notify_all();
            return result;
        };
    }
    // Gives up after 10 s and returns what is there, even if that is fewer than count events, so
    // callers check size or content themselves. The condition is tested before the first sleep, so
    // events that came earlier count too. The result is a copy, since the worker may go on adding
    // events.
    std::vector<std::string> wait_for(std::size_t count)
    {
        std::unique_lock lock{m_mutex};
        m_ready.wait_for(lock, 10s, [&] { return m_events.size() >= count; });
        return m_events;
    }
    // Does not wait, which suits tests whose loop ran on the test thread and has returned.
    std::vector<std::string> events()
    {
        const std::lock_guard lock{m_mutex};
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::string> m_events;
};

// Collects the log of a test. Lines come from the loop, from job threads and from helper threads
// while a test polls for a certain line, so writing and reading both lock, and readers get a copy.
class LogCapture final : public common::log::Sink {
public:
    LogCapture() = default;
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_text += line;
    }
    std::string text()
    {
        const std::lock_guard lock{m_mutex};
        return m_text;
    }
    std::size_t count(std::string_view needle)
    {
        // text() takes the lock itself; locking here as well would lock the same std::mutex twice
        // on one thread.
        const std::string all = text();
        std::size_t n = 0;
        // Goes on one character after each hit, so overlapping hits count as well: "aa" is found
        // twice in "aaa".
        for (auto pos = all.find(needle); pos != std::string::npos; pos = all.find(needle, pos + 1)) ++n;
        return n;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

// Overrides nothing: a session for tests that only need a wallet to be present.
struct DummySession final : WalletSession {};

// Fills reg and leaves amp empty, which is enough for the loop to handle REG notifications and
// callbacks instead of dropping them.
WalletData wallet_with_session(std::shared_ptr<WalletSession> session = std::make_shared<DummySession>())
{
    WalletData data;
    data.reg = std::move(session);
    return data;
}

// Gives each test a fresh log capture and a work directory named after the process id, so that
// test processes running side by side do not share files. m_sender and m_receiver are filled by
// make_state; tests that start worker_main_loop make a channel of their own.
class WorkerTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_log = std::make_shared<LogCapture>();
        common::log::install(m_log, common::log::Filter::standard());
        m_dir = std::filesystem::temp_directory_path() / ("corvanta_worker_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // The installed sink is process-wide, so without this it would go on receiving lines after
        // the test has ended.
        common::log::install(nullptr, {});
        std::filesystem::remove_all(m_dir);
    }

    // A state on the test thread, for loop tests that arm timers or log a wallet in.
    WorkerState make_state(EventSink sink)
    {
        // The test keeps a copy of the sender and the state gets the other, so both feed one
        // channel. The receiver stays with the test, which passes it to run_worker_loop. Each call
        // replaces both ends, so whatever an earlier state left in its queue is gone.
        auto [tx, rx] = make_channel<WorkerMessage>();
        m_sender = tx;
        m_receiver = std::move(rx);
        return WorkerState{env::Env::local_liquid, m_dir, "1.0", UiSender{std::move(sink)}, std::move(tx)};
    }

    static message::Ui ui(To::Msg::Variant msg) { return message::Ui{std::move(msg)}; }

    std::shared_ptr<LogCapture> m_log;
    std::filesystem::path m_dir;
    WorkerSender m_sender;
    WorkerReceiver m_receiver;
};

// Takes the worker from start to join in two environments. The events have to be EnvSettings, then
// nothing but NewAsset, then the answer to LoadTransactions, although that request may be queued
// before the worker has posted anything.
TEST_F(WorkerTest, FirstEventIsEnvSettingsAndQuitEndsTheThread)
{
    const struct {
        env::Env env;
        const char* policy;
    } cases[] = {{env::Env::prod, "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"},
                 {env::Env::local_testnet, "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49"}};
    for (const auto& c : cases) {
        Recorder recorder;
        auto [tx, rx] = make_channel<WorkerMessage>();
        std::thread thread{worker_main_loop, c.env, tx, std::move(rx), recorder.sink(), m_dir, "1.0"};
        ASSERT_TRUE(tx.send(ui(To::Msg::LoadTransactions{})));
        // The start-up asset list (cached or built in) arrives between the two.
        auto events = recorder.wait_for(2);
        while (events.size() < 64 && events.back().starts_with(R"({"NewAsset")")) events = recorder.wait_for(events.size() + 1);
        // EnvSettings, at least one asset and the answer. Stopping here on fewer keeps the checks
        // of the first and last event meaningful.
        ASSERT_GE(events.size(), 3U);
        // Leaves out the first and the last event, which are compared in full below: with three
        // events only index 1 is looked at.
        for (std::size_t i = 1; i + 1 < events.size(); ++i) EXPECT_TRUE(events[i].starts_with(R"({"NewAsset")")) << events[i];
        EXPECT_EQ(events[0], std::string{R"({"EnvSettings":{"policy_asset_id":")"} + c.policy +
                                 R"(","usdt_asset_id":")" + std::string{env::network_data(c.env).usdt_asset_id} +
                                 R"(","eurx_asset_id":")" + std::string{env::network_data(c.env).eurx_asset_id} + "\"}}");
        EXPECT_EQ(events.back(), R"({"LoadTransactions":{"txs":[],"error_msg":null}})");
        ASSERT_TRUE(tx.send(message::Quit{}));
        thread.join();
        // The receiver was moved into the thread and is destroyed with it, so this can be checked
        // only after join(). A send from then on reports failure instead of queueing a message
        // that nobody takes.
        EXPECT_FALSE(tx.has_receiver());
        EXPECT_FALSE(tx.send(message::Quit{}));
        EXPECT_TRUE(std::filesystem::is_directory(m_dir / env::env_data(c.env).name));
    }
    // One line for each of the two environments; the Quit sent after each join was refused and
    // adds none.
    EXPECT_EQ(m_log->count("WARN corvanta_client::worker quit message received, exit"), 2U);
    EXPECT_EQ(m_log->count("DEBUG corvanta_client::worker from ui: {\"LoadTransactions\":{}}"), 2U);
}

// The ids are sorted on both sides before they are compared, so the order in which assets are
// announced is left open, while a missing, extra or repeated one fails.
TEST_F(WorkerTest, TheStartUpAssetListIsTheOneOfTheNetworkTheLocalEnvironmentImitates)
{
    // No assets cache yet: the built-in list. The local regtest network imitates neither
    // public network, and its assets are not theirs.
    const struct {
        env::Env env;
        std::vector<std::string> assets;
    } cases[] = {
        {env::Env::local_liquid,
         {"6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d",
          "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2",
          "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec",
          "02f22f8d9c76ab41661a2729e4752e2c5d1a263012141b86ea98af5472df5189"}},
        {env::Env::local_testnet,
         {"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49",
          "b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73",
          "58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980",
          "a5de979bc31dc731fa94b3661ae19c1e20cd067642c69798cad9011094a26f60"}},
        {env::Env::local_regtest, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(env::env_data(c.env).name);
        Recorder recorder;
        auto [tx, rx] = make_channel<WorkerMessage>();
        std::thread thread{worker_main_loop, c.env, tx, std::move(rx), recorder.sink(), m_dir, "1.0"};
        ASSERT_TRUE(tx.send(ui(To::Msg::LoadTransactions{})));
        // For local_regtest these two events are all there is, EnvSettings and the answer, and the
        // loop below is not entered. In the other environments assets come in between, and it goes
        // on until the answer is the last event.
        auto events = recorder.wait_for(2);
        while (events.size() < 64 && !events.back().starts_with(R"({"LoadTransactions")")) {
            events = recorder.wait_for(events.size() + 1);
        }
        std::vector<std::string> named;
        for (const auto& e : events) {
            if (!e.starts_with(R"({"NewAsset")")) continue;
            const auto at = e.find(R"("asset_id":")");
            ASSERT_NE(at, std::string::npos) << e;
            // at is the position of the quote that opens the key. The searched text, from that
            // quote to the one that opens the value, is 12 characters long, so at + 12 is the
            // first digit of the id, and an id has 64.
            named.push_back(e.substr(at + 12, 64));
        }
        std::sort(named.begin(), named.end());
        auto expected = c.assets;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(named, expected);
        ASSERT_TRUE(tx.send(message::Quit{}));
        thread.join();
    }
}

// Requests whose serving layers come later answer as without a wallet or a connection.
TEST_F(WorkerTest, RequestsAnswerAsWithoutWalletOrConnection)
{
    // In the expected Quote answer asset_type 9 has become 1, while trade_dir 2, the amount and
    // client_sub_id come back as sent. No order id is set, so order_id is null.
    To::StartQuotes quotes;
    quotes.asset_pair = {.base = "b", .quote = "q"};
    quotes.asset_type = 9;  // unknown numbers act as BASE / SELL
    quotes.amount = 5;
    quotes.trade_dir = 2;
    quotes.client_sub_id = 7;
    using Make = std::function<To::Msg::Variant()>;
    // A row holds a function that makes the request rather than the request itself, because it is
    // needed twice: once to be moved into the channel and once to name the row when a check fails.
    // An empty answer list means that the request must post nothing at all.
    const struct {
        Make request;
        std::vector<std::string> answers;
    } cases[] = {
        {[&] { return To::Msg::Variant{To::Msg::Login{}}; }, {R"({"Login":{"result":{"ErrorMsg":"empty login request"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::Logout{}}; }, {R"({"Logout":{}})"}},
        {[&] { return To::Msg::Variant{To::Msg::AppLink{.value = {.url = "https://x/login/"}}}; }, {R"({"ShowMessage":{"text":"Create or import a new wallet"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::GetRecvAddress{.value = 1}}; }, {R"({"ShowMessage":{"text":"no wallet_data"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::CreateTx{}}; }, {R"({"CreateTxResult":{"result":{"ErrorMsg":"no wallet_data"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::SendTx{}}; }, {R"({"SendResult":{"result":{"ErrorMsg":"wallet not found"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::LoadUtxos{.value = 2}}; }, {R"({"LoadUtxos":{"account":2,"utxos":[],"error_msg":"wallet not found"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::LoadAddresses{.value = 1}}; },
         {R"({"LoadAddresses":{"account":1,"addresses":[],"error_msg":"no wallet_data"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::PegInRequest{}}; }, {R"({"SwapFailed":"not connected"})"}},
        {[&] { return To::Msg::Variant{To::Msg::PegOutAmount{}}; }, {R"({"PegOutAmount":{"result":{"ErrorMsg":"not connected"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::PegEdit{}}; }, {R"({"PegEdit":{"success":false,"error_msg":"Not connected"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::JadeUnlock{}}; }, {R"({"JadeUnlock":{"success":false,"error_msg":"no wallet_data"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::OrderCancel{}}; }, {R"({"OrderCancel":{"success":false,"error_msg":"Disconnected"}})"}},
        {[&] { return To::Msg::Variant{To::Msg::StartQuotes{.value = quotes}}; },
         {R"({"Quote":{"asset_pair":{"base":"b","quote":"q"},"asset_type":1,"amount":5,"trade_dir":2,"order_id":null,)"
          R"("client_sub_id":7,"result":{"Error":"no wallet_data"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::AcceptQuote{.value = {.quote_id = 3}}}; }, {R"({"AcceptQuote":{"quote_id":3,"result":{"Error":"no wallet_data"}}})"}},
        {[&] { return To::Msg::Variant{To::Msg::SignerResponse{}}; }, {}},
        {[&] { return To::Msg::Variant{To::Msg::PushMessage{.value = "{}"}}; }, {}},
        {[&] { return To::Msg::Variant{To::Msg::ActivePage{.value = 2}}; }, {}},
    };
    // Each row gets its own state, so nothing one request leaves behind can change the next
    // answer. With the Quit queued behind the request, the loop has returned before the events are
    // read, and no waiting is needed.
    for (const auto& c : cases) {
        Recorder recorder;
        WorkerState state = make_state(recorder.sink());
        ASSERT_TRUE(m_sender.send(ui(c.request())));
        ASSERT_TRUE(m_sender.send(message::Quit{}));
        run_worker_loop(state, m_receiver);
        EXPECT_EQ(recorder.events(), c.answers) << debug_json::serialize_to_msg_json(To{.msg = c.request()});
    }
}

// A number out of range ends the process instead of being answered. LoadUtxos and ActivePage both
// take 2 in the table above, and 3 is refused. EXPECT_DEATH runs its statement in a child process,
// so state is unchanged for the second check.
TEST_F(WorkerTest, MisusedRequestNumbersStop)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    EXPECT_DEATH(process_ui_message(state, To::Msg::LoadUtxos{.value = 3}), "panic: must be valid");
    EXPECT_DEATH(process_ui_message(state, To::Msg::ActivePage{.value = 3}), "panic: must be valid");
}

// The UI forwards txids from notification payloads: one that does not read is refused, the
// process goes on, and nothing is stored or shown in its place.
TEST_F(WorkerTest, TxidsThatDoNotReadAreAnsweredWithAnError)
{
    // Right length, wrong letters. The other way to fail is built from valid, which reads as it is
    // and no longer does with a 65th digit.
    const std::string not_hex(64, 'g');
    const std::string valid(64, 'a');
    using Make = std::function<To::Msg::Variant()>;
    // The wallet column shows which check comes first. Memos and blinded values refuse the txid
    // with or without a wallet, so they read it before they look for one. ShowTransaction names
    // the bad txid when there is a wallet and posts nothing when there is none.
    const struct {
        const char* name;
        bool wallet;
        Make request;
        std::vector<std::string> answers;
    } cases[] = {
        {"memo, short id",
         true,
         [] { return To::Msg::Variant{To::Msg::SetMemo{.value = {.account = 1, .txid = "abc", .memo = "m"}}}; },
         {R"({"ShowMessage":{"text":"invalid txid: abc"}})"}},
        {"memo, no wallet",
         false,
         [&] { return To::Msg::Variant{To::Msg::SetMemo{.value = {.account = 1, .txid = not_hex, .memo = "m"}}}; },
         {R"({"ShowMessage":{"text":"invalid txid: )" + not_hex + R"("}})"}},
        {"blinded values",
         true,
         [] { return To::Msg::Variant{To::Msg::BlindedValues{.value = {.txid = "0x12"}}}; },
         {R"({"BlindedValues":{"txid":"0x12","result":{"ErrorMsg":"invalid txid: 0x12"}}})"}},
        {"blinded values, no wallet",
         false,
         [&] { return To::Msg::Variant{To::Msg::BlindedValues{.value = {.txid = valid + "a"}}}; },
         {R"({"BlindedValues":{"txid":")" + valid + R"(a","result":{"ErrorMsg":"invalid txid: )" + valid + R"(a"}}})"}},
        {"shown transaction",
         true,
         [] { return To::Msg::Variant{To::Msg::ShowTransaction{.value = {.txid = ""}}}; },
         {R"({"ShowMessage":{"text":"invalid txid: "}})"}},
        {"shown transaction, no wallet",
         false,
         [&] { return To::Msg::Variant{To::Msg::ShowTransaction{.value = {.txid = not_hex}}}; },
         {}},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        WorkerState state = make_state(recorder.sink());
        if (c.wallet) state.wallet_data = wallet_with_session();
        process_ui_message(state, c.request());
        EXPECT_EQ(recorder.events(), c.answers) << c.name;
        // Checked for every row, though only the memo rows could store something: a refused txid
        // must not become a key in the settings.
        EXPECT_TRUE(state.settings.tx_memos.empty()) << c.name;
    }
    // A memo for a txid that reads is kept as before.
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    // Needs no wallet and posts nothing. It also shows that the empty tx_memos in the rows above
    // comes from the refusal, not from memos never being stored.
    process_ui_message(state, To::Msg::SetMemo{.value = {.account = 1, .txid = valid, .memo = "rent"}});
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_EQ(state.settings.tx_memos.size(), 1U);
}

// A data directory that cannot be made would have every later save fail unseen: the worker
// stops at its start, with the reason in the log.
TEST_F(WorkerTest, DataDirectoryThatCannotBeMadeStopsWithTheReasonInTheLog)
{
    // A plain file in the path makes creating a directory beneath it fail for any user; taking
    // away write permission would not stop a test run as root.
    const auto blocked = m_dir / "blocked";
    std::ofstream{blocked} << "a file where the work directory should be";
    const auto log_dir = m_dir / "log";
    std::filesystem::create_directories(log_dir);
    // The statement runs in a child process, so lines it captured in memory would be lost to this
    // one; the log file is what both can see. The log files and the panic handler are set up
    // before the loop starts, because the panic comes during start-up. The pattern is matched
    // against the child's error output, and the file is read afterwards.
    EXPECT_DEATH(
        {
            common::log::open_log_files(log_dir, "corvanta");
            common::panic_handler::install();
            Recorder recorder;
            auto channel = make_channel<WorkerMessage>();
            worker_main_loop(env::Env::local_liquid, channel.first, std::move(channel.second), recorder.sink(), blocked,
                             "1.0");
        },
        "panic: can't create data path: .*blocked/");
    std::ifstream in{log_dir / "corvanta.log"};
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("ERROR corvanta_common::panic_handler panic: can't create data path: " + blocked.string()),
              std::string::npos)
        << log.str();
}

// The timer is a second overdue before the loop starts, yet waiting messages are taken first, and
// the second of them is the Quit. What remains is one event, the answer to LoadTransactions, and
// the timer still in its queue.
TEST_F(WorkerTest, QueuedMessageGoesBeforeOverdueTimerAndQuitSkipsTimers)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    state.timers.add_at(TimerQueue::Clock::now() - 1s, TimerKind::send_ack);
    ASSERT_TRUE(m_sender.send(ui(To::Msg::LoadTransactions{})));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(recorder.events().size(), 1U);
    EXPECT_EQ(state.timers.size(), 1U);
    EXPECT_EQ(m_log->count("process timer event"), 0U);
}

// Two timers with an equal due time must not replace each other, and they fire in the order in
// which they were added. The third, 10 ms later, marks the end.
TEST_F(WorkerTest, TimersDueAtTheSameInstantAllFire)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    const auto due = TimerQueue::Clock::now() + 30ms;
    state.timers.add_at(due, TimerKind::sync_utxos);
    state.timers.add_at(due, TimerKind::retry_start_quote);
    state.timers.add_at(due + 10ms, TimerKind::clean_quotes);
    // The Quit cannot be queued beforehand here: messages go before timers, so it would end the
    // loop before any timer fired. This thread sends it once the last timer has left its line in
    // the log.
    std::thread quitter{[&] {
        while (m_log->count("process timer event: CleanQuotes") == 0) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(m_sender.send(message::Quit{}));
    }};
    run_worker_loop(state, m_receiver);
    quitter.join();
    const std::string log = m_log->text();
    const auto sync = log.find("process timer event: SyncUtxos");
    const auto retry = log.find("process timer event: RetryStartQuote");
    // Needs no check for npos: the Quit is sent only after this line was seen, so it is there once
    // the loop has returned.
    const auto clean = log.find("process timer event: CleanQuotes");
    ASSERT_NE(sync, std::string::npos);
    ASSERT_NE(retry, std::string::npos);
    EXPECT_LT(sync, retry);
    EXPECT_LT(retry, clean);
}

// The recorder stores each event but answers port_closed. The handler in progress still finishes
// and posts its second event, and the loop ends before it takes another message. No Quit is
// queued, so the loop has to return because of the refusal alone.
TEST_F(WorkerTest, RefusedPostEndsTheWorkerAfterTheMessageInHand)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink(PostResult::port_closed));
    state.wallet_data = wallet_with_session();
    ASSERT_TRUE(m_sender.send(message::WalletNotification{Account::REG, notification::SyncComplete{}}));
    ASSERT_TRUE(m_sender.send(ui(To::Msg::LoadTransactions{})));
    run_worker_loop(state, m_receiver);
    // Both events of the notification were offered; the next message was never taken.
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{R"({"WalletLoaded":{}})", R"({"SyncComplete":{}})"}));
    // The newline at the end of the needle keeps this apart from the longer line for a missing
    // post function, which goes on with a reason after "failed".
    EXPECT_EQ(m_log->count("WARN corvanta_client::worker posting event to ui failed\n"), 2U);
    EXPECT_EQ(m_log->count("WARN corvanta_client::worker ui stopped, exit"), 1U);
    EXPECT_TRUE(m_receiver.try_recv());
}

// The counterpart of the refused post: here the event is lost but the loop goes on, handles the
// second request and ends only at the Quit. Two requests with one answer each make two events and
// two log lines.
TEST_F(WorkerTest, MissingPostFunctionDropsEventsAndGoesOn)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink(PostResult::no_post_function));
    ASSERT_TRUE(m_sender.send(ui(To::Msg::LoadTransactions{})));
    ASSERT_TRUE(m_sender.send(ui(To::Msg::CreateTx{})));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(recorder.events().size(), 2U);
    EXPECT_EQ(m_log->count("posting event to ui failed: no post function stored"), 2U);
    EXPECT_EQ(m_log->count("quit message received, exit"), 1U);
}

// Runs the loop twice on one state and one channel, first without a wallet and then with one; a
// Quit ends a run but leaves the channel usable.
TEST_F(WorkerTest, WalletNotificationsAndCallbacks)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    int ran = 0;
    // No wallet: callbacks and notifications are dropped with a debug line.
    ASSERT_TRUE(m_sender.send(message::AccountCallback{Account::REG, [&](WorkerState&) { ++ran; }}));
    ASSERT_TRUE(m_sender.send(message::WalletNotification{Account::AMP_, notification::NewTx{}}));
    // This callback would log a wallet in if it ran. That wallet_data is still empty afterwards
    // shows that the wallet is looked for before the callback is called.
    ASSERT_TRUE(m_sender.send(message::AccountCallback{Account::REG, [&](WorkerState& s) {
                                                           s.wallet_data = wallet_with_session();
                                                       }}));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(state.wallet_data);
    // The two callbacks. The dropped notification has a line of its own that names the account.
    EXPECT_EQ(m_log->count("ignore wallet event: wallet not found"), 2U);
    EXPECT_EQ(m_log->count("ignore notification from a deleted wallet, account: Amp"), 1U);

    state.wallet_data = wallet_with_session();
    // SyncComplete is sent twice, but WalletLoaded and SyncComplete are expected in the events
    // only once: the second is logged and posts nothing, so the UI is told of the first sync
    // alone.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_sender.send(message::WalletNotification{Account::REG, notification::SyncComplete{}}));
    }
    ASSERT_TRUE(m_sender.send(message::WalletNotification{Account::REG, notification::NewBlock{}}));
    ASSERT_TRUE(m_sender.send(message::WalletNotification{Account::REG, notification::AmpFailed{"boom"}}));
    ASSERT_TRUE(m_sender.send(message::AccountCallback{Account::REG, [&](WorkerState&) { ++ran; }}));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(recorder.events(),
              (std::vector<std::string>{R"({"WalletLoaded":{}})", R"({"SyncComplete":{}})", R"({"NewBlock":{}})",
                                        R"({"ShowMessage":{"text":"AMP connection failed: boom"}})"}));
    EXPECT_EQ(m_log->count("sync_complete, account_id: Reg"), 2U);
    EXPECT_EQ(m_log->count("WARN corvanta_client::worker AMP failed: boom"), 1U);
}

// One callback sleeps for 150 ms and the other does nothing. Exactly one line means that the slow
// one is reported and the quick one is not.
TEST_F(WorkerTest, SlowHandlersAreReported)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    state.wallet_data = wallet_with_session();
    ASSERT_TRUE(m_sender.send(message::AccountCallback{Account::REG, [](WorkerState&) { std::this_thread::sleep_for(150ms); }}));
    ASSERT_TRUE(m_sender.send(message::AccountCallback{Account::REG, [](WorkerState&) {}}));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(m_log->count("WARN corvanta_client::worker processing time: "), 1U);
}

// Goes through the loop with a payload that is valid JSON but names no known kind. The waiter must
// still get a value, which rules out both a timeout and a reply that was dropped without an
// answer.
TEST_F(WorkerTest, PushPayloadReleasesTheCallerWithAValue)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    auto [reply, waiter] = make_oneshot<PushHandled>();
    ASSERT_TRUE(m_sender.send(message::Push{"{\"bogus\":1}", std::move(reply)}));
    ASSERT_TRUE(m_sender.send(message::Quit{}));
    run_worker_loop(state, m_receiver);
    EXPECT_EQ(waiter.recv_for(1s).first, RecvStatus::value);
    EXPECT_EQ(m_log->count("parsing FCM message failed: "), 1U);
}

// A session job does its work away from the loop and sends the result back through the channel.
// record is then run by the loop, on the test thread, so handled needs no lock.
TEST_F(WorkerTest, JobsPostResultsBackAndToleratesGoneRequesters)
{
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    auto session = std::make_shared<DummySession>();
    state.wallet_data = wallet_with_session(session);
    std::vector<int> handled;
    for (int i = 1; i <= 2; ++i) {
        const auto record = [&handled](WorkerState&, Account account, int result) {
            EXPECT_EQ(account, Account::REG);
            handled.push_back(result);
        };
        // The work captures i by value, because the job may run after this round of the loop has
        // ended. It returns 10 for the first job and 20 for the second.
        spawn_session_job(
            state.jobs, session, state.wallet_callback_sender, Account::REG, [i](WalletSession&) { return i * 10; },
            record);
    }
    std::thread quitter{[&] {
        // Results arrive as messages, so a Quit queued at once could be taken before them and end
        // the loop with handled still empty. The pause gives both jobs time to answer.
        std::this_thread::sleep_for(200ms);
        ASSERT_TRUE(m_sender.send(message::Quit{}));
    }};
    run_worker_loop(state, m_receiver);
    quitter.join();
    // The jobs may finish in either order, so only the set of results is compared.
    std::sort(handled.begin(), handled.end());
    EXPECT_EQ(handled, (std::vector<int>{10, 20}));

    // The requester of a whole list went away: the job drops its answer and the process lives on.
    auto [reply, waiter] = make_oneshot<int>();
    { auto gone = std::move(waiter); }
    // Set by the job and read by the test, possibly on different threads, hence atomic.
    std::atomic<bool> done{false};
    const auto note_done = [&done](WalletSession&) {
        done = true;
        return 1;
    };
    spawn_list_job(state.jobs, session, note_done, std::move(reply));
    // Polls at most 200 times with 5 ms between, about a second, so a line that never comes fails
    // the checks below instead of hanging the test. The job drops its answer only after the work
    // has run, so done is set once the line is there.
    for (int i = 0; i < 200 && m_log->count("transaction list requester has gone") == 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(m_log->count("DEBUG corvanta_client::worker transaction list requester has gone, answer dropped"), 1U);
}

TEST_F(WorkerTest, AnEarlierOutputsLoadAnsweringLateDoesNotReplaceANewerOne)
{
    // The first load is held until the second has been applied; its late answer is dropped.
    struct HeldFirstLoad final : WalletSession {
        // Each call takes the next number n and returns a single output with the value n, so the
        // value that ends up applied tells which load it came from. The first call waits until
        // released is set, for 10 s at most. Waiting gives up the mutex, which lets the second
        // call enter and finish meanwhile.
        base::Result<wallet::UtxoMap> unspent_outputs() const override
        {
            std::unique_lock lock{mutex};
            const std::uint64_t n = ++calls;
            changed.notify_all();
            if (n == 1) changed.wait_for(lock, 10s, [&] { return released; });
            wallet::WalletUtxo utxo;
            utxo.secrets.value = n;
            wallet::UtxoMap map;
            // std::move is only a cast, so secrets.asset is still intact when it is read as the
            // key; the output is moved from inside push_back.
            map[utxo.secrets.asset].push_back(std::move(utxo));
            return map;
        }
        // mutable because unspent_outputs is const yet has to count and wait. The test and the
        // jobs share these fields, and each access goes through the mutex.
        mutable std::mutex mutex;
        mutable std::condition_variable changed;
        mutable std::uint64_t calls = 0;
        mutable bool released = false;
    };
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    auto session = std::make_shared<HeldFirstLoad>();
    state.wallet_data = wallet_with_session(session);
    sync_wallet(state, Account::REG);
    {
        // Makes sure that the first load has taken number 1 before the second is started.
        // Otherwise the two jobs could reach the session in either order, and the one held back
        // might be the newer.
        std::unique_lock lock{session->mutex};
        ASSERT_TRUE(session->changed.wait_for(lock, 10s, [&] { return session->calls == 1; }));
    }
    sync_wallet(state, Account::REG);
    // The loop occupies the test thread, since only it can apply results, so this thread steers
    // the order: wait for the second load's event, release the first load, wait for the line that
    // its answer was dropped, then send the Quit. An earlier Quit would end the loop with the late
    // answer still in the queue.
    std::thread driver{[&] {
        (void)recorder.wait_for(1);  // the second load's balances
        {
            const std::lock_guard lock{session->mutex};
            session->released = true;
        }
        session->changed.notify_all();
        // At most 200 rounds of 10 ms, about two seconds; after that the Quit goes out anyway, and
        // a missing line fails the count at the end.
        for (int i = 0; i < 200 && m_log->count("dropping the outputs of an earlier load") == 0; ++i) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(m_sender.send(message::Quit{}));
    }};
    run_worker_loop(state, m_receiver);
    driver.join();
    ASSERT_TRUE(state.wallet_data);
    // One asset with one output of value 2: the late answer neither replaced the newer outputs nor
    // was added to them.
    const auto& applied = state.wallet_data->utxos[Account::REG];
    ASSERT_EQ(applied.size(), 1U);
    ASSERT_EQ(applied.begin()->second.size(), 1U);
    EXPECT_EQ(applied.begin()->second.front().secrets.value, 2U);
    // The balances of the second load only; a dropped answer posts nothing.
    EXPECT_EQ(recorder.events().size(), 1U);
    EXPECT_EQ(m_log->count("dropping the outputs of an earlier load, account_id: Reg"), 1U);
}

// Uses two sessions that can succeed only together, so the test proves that the loads overlap
// without measuring any time.
TEST_F(WorkerTest, TheWholeHistoryAsksBothAccountsAtOnce)
{
    // Each account's load waits until the other has been asked too: asked one after the
    // other, the first would give up.
    struct Meeting {
        // Shared by both sessions through a shared_ptr; asked counts the loads that have begun and
        // is changed under the mutex.
        std::mutex mutex;
        std::condition_variable changed;
        int asked = 0;
    };
    struct MeetingLoad final : WalletSession {
        explicit MeetingLoad(std::shared_ptr<Meeting> m) : meeting{std::move(m)} {}
        base::Result<wallet::WalletTxList> load_transactions(std::optional<wallet::TxFilter> filter) const override
        {
            // No filter may be passed, since the whole history is wanted.
            EXPECT_FALSE(filter);
            std::unique_lock lock{meeting->mutex};
            ++meeting->asked;
            meeting->changed.notify_all();
            // The first load sleeps here and gives up the mutex, so the second can enter, raise
            // asked to 2 and wake it; the second finds the condition met and does not sleep. A
            // load left alone fails after 5 s instead of blocking for good.
            if (!meeting->changed.wait_for(lock, 5s, [&] { return meeting->asked == 2; })) {
                return base::fail(base::ErrorCode::internal, "asked alone");
            }
            return wallet::WalletTxList{};
        }
        std::shared_ptr<Meeting> meeting;
    };
    Recorder recorder;
    WorkerState state = make_state(recorder.sink());
    auto meeting = std::make_shared<Meeting>();
    state.wallet_data = wallet_with_session(std::make_shared<MeetingLoad>(meeting));
    // The second account needs a session of its own with the same Meeting; with amp empty there
    // would be nobody to meet.
    state.wallet_data->amp = std::make_shared<MeetingLoad>(meeting);
    // Called directly, without the loop. The events are read right afterwards with no waiting, so
    // the handler has to return only when both loads have answered and their lists are merged into
    // one event.
    process_load_transactions(state);
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{R"({"LoadTransactions":{"txs":[],"error_msg":null}})"}));
    // Each account was asked exactly once.
    EXPECT_EQ(meeting->asked, 2);
}

}  // namespace
}  // namespace corvanta::client::worker
