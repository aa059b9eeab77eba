#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "client/protocol/messages.h"
#include "tests/e2e/ffi/library.h"
#include "tests/support/closed_port.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using protocol::From;
using protocol::To;

constexpr const char* LIQUID_POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* TESTNET_POLICY = "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49";

// Secrets the run hands to the library; none may reach the log file.
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* PIN = "739184";
constexpr const char* PHONE_KEY = "phonekey-5fd0c3a1";
constexpr const char* SALT = "c2FsdC1zZWNyZXQtOTk=";
constexpr const char* ENCRYPTED = "ZW5jcnlwdGVkLWRhdGEtNzc=";
constexpr const char* PIN_IDENTIFIER = "pinid-0b5e2f";
constexpr const char* HMAC = "hmac-9a7c31";
constexpr const char* PUSH_TOKEN = "push-token-4e1d77";
constexpr const char* UI_PAYLOAD = R"({"sign":{"order_id":"1111111111111111111111111111111111111111111111111111111111111111"}})";
constexpr const char* BACKGROUND_PAYLOAD = R"({"tx":{"txid":"bg-marker-3c9d","tx_type":"Recv"}})";

std::string variant_name(const From& from)
{
    return std::visit(
        []<typename Alt>(const Alt&) -> std::string {
            if constexpr (std::same_as<Alt, std::monostate>) {
                return "none";
            } else {
                return std::string{Alt::VARIANT_NAME};
            }
        },
        from.msg);
}

std::string env_policy(const From& from)
{
    const auto* env = std::get_if<From::Msg::EnvSettings>(&from.msg);
    return env ? env->value.policy_asset_id : "";
}

class ClientLifecycle : public testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Every peer the workers below would reach (the local trading server, Electrum, the
        // relay, the PIN server) is a port this process holds closed: whatever else listens
        // on this machine's default ports, their connections fail the same way. The workers
        // outlive a test, so the port lives as long as the process.
        static const ClosedPort nobody;
        for (const char* variable : {"CORVANTA_LOCAL_LIQUID_PORT", "CORVANTA_LOCAL_TESTNET_PORT",
                                     "CORVANTA_LOCAL_ELECTRUM_PORT", "CORVANTA_LOCAL_RELAY_PORT"}) {
            ::setenv(variable, nobody.text().c_str(), 1);
        }
        ::setenv("CORVANTA_PIN_SERVER_URL", nobody.url().c_str(), 1);
        (void)ClientLibrary::log_dir();  // before any death-test child, which inherits it
        recorder::use_recording_port();
    }
    static ClientLibrary& lib() { return ClientLibrary::get(); }
};

TEST_F(ClientLifecycle, StartRequestsEventsAndRestart)
{
    auto& library = lib();
    // A start without a post function: events are dropped, the worker goes on.
    recorder::use_no_post_function();
    const std::uint64_t silent = library.start(4);
    ASSERT_NE(silent, 0U);
    const auto count = [](std::string_view needle) {
        const std::string log = read_log();
        std::size_t n = 0;
        for (auto pos = log.find(needle); pos != std::string::npos; pos = log.find(needle, pos + 1)) ++n;
        return n;
    };
    const auto answers_before = count("to ui: {\"LoadTransactions\"");
    library.send(silent, To::Msg::LoadTransactions{});
    // Death-test children re-run this body and append to the same log: count from here.
    const auto dropped_before = count("posting event to ui failed: no post function stored");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (count("posting event to ui failed: no post function stored") < dropped_before + 2 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    // EnvSettings, the start-up asset list and the answer: at least two.
    ASSERT_GE(count("posting event to ui failed: no post function stored"), dropped_before + 2);
    // The answer is the silent worker's last event. Once its drop is logged after it, none of
    // that worker's events can reach the recording port below, however slow the machine.
    const auto answer_dropped = [&] {
        const std::string log = read_log();
        if (count("to ui: {\"LoadTransactions\"") <= answers_before) return false;
        const auto answer = log.rfind("to ui: {\"LoadTransactions\"");
        return log.find("posting event to ui failed: no post function stored", answer) != std::string::npos;
    };
    while (!answer_dropped() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(answer_dropped());

    // From here on the recording port receives events.
    recorder::use_recording_port();
    const std::uint64_t first = library.start(4);
    ASSERT_NE(first, 0U);
    ASSERT_NE(first, silent);
    // EnvSettings first; the start-up asset list may follow at once.
    auto events = recorder::drain(1);
    ASSERT_GE(events.size(), 1U);
    EXPECT_EQ(env_policy(events[0]), LIQUID_POLICY);
    const auto ports = recorder::take_ports();
    EXPECT_EQ(ports, std::vector<std::int64_t>(events.size(), 4242));

    To::Login login;
    login.phone_key = PHONE_KEY;
    login.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{MNEMONIC}}};
    library.send(first, To::Msg::Login{.value = std::move(login)});
    // The login builds a wallet; logging out again leaves the requests below without one.
    library.send(first, To::Msg::Logout{});
    library.send(first, To::Msg::EncryptPin{.value = {.pin = base::SecretBytes{std::string_view{PIN}},
                                                      .mnemonic = base::SecretBytes{std::string_view{MNEMONIC}}}});
    library.send(first, To::Msg::DecryptPin{.value = {.pin = base::SecretBytes{std::string_view{PIN}},
                                                      .salt = SALT,
                                                      .encrypted_data = ENCRYPTED,
                                                      .pin_identifier = PIN_IDENTIFIER,
                                                      .hmac = HMAC}});
    library.send(first, To::Msg::UpdatePushToken{.value = {.token = base::SecretBytes{std::string_view{PUSH_TOKEN}}}});
    library.send(first, To::Msg::PushMessage{.value = UI_PAYLOAD});
    library.send(first, To::Msg::LoadUtxos{.value = 1});

    // The wallet's own events (SessionList, WalletLoaded, a first sync) may come in between.
    std::vector<std::string> names;
    for (auto until = std::chrono::steady_clock::now() + 10s;
         (names.empty() || names.back() != "LoadUtxos") && std::chrono::steady_clock::now() < until;) {
        for (const auto& e : recorder::drain(1)) {
            const auto name = variant_name(e);
            if (name == "Login" || name == "EncryptPin" || name == "DecryptPin" || name == "LoadUtxos") names.push_back(name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Login", "EncryptPin", "DecryptPin", "LoadUtxos"}));

    // The background path waits for the worker, which answers as soon as it has handled
    // the payload: far below the 25-second limit.
    const auto started = std::chrono::steady_clock::now();
    library.process_background(BACKGROUND_PAYLOAD);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    // Restart: the old worker is asked to quit and stops; the new one reports its network.
    const std::uint64_t second = library.start(6);
    ASSERT_NE(second, first);
    events = recorder::drain(1);
    ASSERT_GE(events.size(), 1U);
    EXPECT_EQ(env_policy(events[0]), TESTNET_POLICY);
    std::this_thread::sleep_for(100ms);
    for (auto& e : recorder::drain()) events.push_back(std::move(e));
    for (std::size_t i = 1; i < events.size(); ++i) EXPECT_EQ(variant_name(events[i]), "NewAsset");

    // The old handle stays readable memory; using it is a programming error.
    EXPECT_DEATH(library.send(first, To::Msg::LoadTransactions{}), "sending to message failed: ");

    const std::string log = read_log();
    for (const char* line : {"INFO corvanta_client::ffi started: ", "try to stop a previous worker thread...",
                             "the previous worker thread has been stopped", "WARN corvanta_client::worker quit message received, exit",
                             "DEBUG corvanta_client::ffi receive port: 4242",
                             "INFO corvanta_client::ffi background message received, client: ",
                             "INFO corvanta_client::ffi background message processing done (0 seconds)",
                             "DEBUG corvanta_client::worker from ui: {\"Login\":{\"phone_key\":\"<17 bytes>\",\"wallet\":{\"Mnemonic\":\"<75 bytes>\"}}}",
                             "from ui: {\"UpdatePushToken\":{\"token\":\"<17 bytes>\"}}",
                             "to ui: {\"LoadUtxos\":{\"account\":1,\"utxos\":[],\"error_msg\":\"wallet not found\"}}",
                             "posting event to ui failed: no post function stored"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(log.find("wait timeout"), std::string::npos);

    utsname names_of_system{};
    ASSERT_EQ(::uname(&names_of_system), 0);
    std::string os = names_of_system.sysname;
    for (char& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(log.find(" (" + os + "/" + names_of_system.machine + ")\n"), std::string::npos) << log.substr(0, 300);

    // Nothing the run handed over in confidence is in the log.
    const std::string words_only = std::string{MNEMONIC}.substr(0, 24);
    for (const std::string& secret : {std::string{MNEMONIC}, words_only, std::string{PIN}, std::string{PHONE_KEY},
                                     std::string{SALT}, std::string{ENCRYPTED}, std::string{PIN_IDENTIFIER},
                                     std::string{HMAC}, std::string{PUSH_TOKEN}, std::string{UI_PAYLOAD},
                                     std::string{"1111111111111111"}, std::string{BACKGROUND_PAYLOAD},
                                     std::string{"bg-marker-3c9d"}}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "secret in log: " << secret;
    }
}

TEST_F(ClientLifecycle, RefusedPostsDropEventsAndStopTheWorker)
{
    auto& library = lib();
    recorder::set_accepting(false);
    const std::uint64_t client = library.start(6);
    // The refused EnvSettings marks the UI as gone; the worker ends after the next message.
    library.send(client, To::Msg::LoadTransactions{});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (read_log().find("ui stopped, exit") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    recorder::set_accepting(true);
    EXPECT_NE(read_log().find("WARN corvanta_client::worker ui stopped, exit"), std::string::npos);
    EXPECT_TRUE(recorder::drain().empty());
}

TEST_F(ClientLifecycle, MisuseStops)
{
    auto& library = lib();
    for (const std::int32_t code : {1, 2, 3, 7, -1}) {
        EXPECT_DEATH(library.start(code), "panic: unknown env") << code;
    }
    const std::uint8_t byte = 0xff;
    EXPECT_DEATH(library.send_request(0, &byte, 1), "panic: assertion failed: client != 0");
    EXPECT_DEATH(
        {
            const auto client = library.start(4);
            library.send_request(client, nullptr, 5);
        },
        "panic: assertion failed: !data.is_null\\(\\)");
    EXPECT_DEATH(
        {
            const auto client = library.start(4);
            library.send_request(client, &byte, 0);
        },
        "panic: empty message");
    EXPECT_DEATH(
        {
            const auto client = library.start(4);
            library.send_request(client, &byte, 1);
        },
        "panic: message decode failed: ");
    for (int which = 0; which < 3; ++which) {
        EXPECT_DEATH(
            {
                if (which == 0) (void)library.msg_ptr(0);
                if (which == 1) (void)library.msg_len(0);
                if (which == 2) library.msg_free(0);
            },
            "panic: assertion failed: msg != 0");
    }
    EXPECT_DEATH((void)library.check_addr(0, "x", 1), "panic: assertion failed: client != 0");
    EXPECT_DEATH((void)library.check_addr(library.start(4), nullptr, 1), "panic: assertion failed: !addr.is_null\\(\\)");
    EXPECT_DEATH((void)library.check_addr(library.start(4), "x", 3), "panic: unexpected type");
    EXPECT_DEATH((void)library.check_addr(library.start(4), "ab\xff", 1), "panic: invalid c-str: ");
    EXPECT_DEATH(library.process_background("\xc3("), "panic: invalid c-str: ");

    // Stops after a start also reach the log (the children log into this process's file).
    const std::string log = read_log();
    for (const char* line : {"ERROR corvanta_common::panic_handler panic: empty message at client/ffi/lifecycle.cpp:",
                             "ERROR corvanta_common::panic_handler panic: unexpected type at client/ffi/checks.cpp:",
                             "ERROR corvanta_common::panic_handler panic: message decode failed: "}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

// What the first start of a process does with the log file, each in a fresh process.
// Death-test children re-run the test body around the statement, so nothing here may
// throw: every file call takes an error code.
std::uintmax_t size_of(const fs::path& path)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

void fresh_dir(const fs::path& dir, std::optional<std::uintmax_t> log_size)
{
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    if (log_size) {
        { std::ofstream{dir / "corvanta.log"}; }
        fs::resize_file(dir / "corvanta.log", *log_size, ec);
    }
}

TEST_F(ClientLifecycle, FirstStartSetsTheLogAside)
{
    auto& library = lib();
    // Not named after the pid: death-test children re-run this body and must find the same place.
    const fs::path dir = ClientLibrary::log_dir() / "rotation";
    const struct {
        std::uintmax_t size;
        bool rotated;
    } cases[] = {{52'428'800, false}, {52'428'801, true}};
    for (const auto& c : cases) {
        fresh_dir(dir, c.size);
        EXPECT_EXIT(
            {
                (void)library.start(4, dir);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(size_of(dir / "corvanta_prev.log"), c.rotated ? c.size : 0U) << c.size;
        if (c.rotated) {
            EXPECT_GT(size_of(dir / "corvanta.log"), 0U);
            EXPECT_LT(size_of(dir / "corvanta.log"), 100'000U);
        } else {
            EXPECT_GT(size_of(dir / "corvanta.log"), c.size);
        }
    }

    // A later start in the same process never sets the log aside.
    fresh_dir(dir, std::nullopt);
    EXPECT_EXIT(
        {
            (void)library.start(4, dir);
            std::error_code ec;
            fs::resize_file(dir / "corvanta.log", 52'428'801, ec);
            (void)library.start(6, dir);
            std::_Exit(fs::exists(dir / "corvanta_prev.log", ec) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");

    // A directory in the log file's place is a broken install.
    fresh_dir(dir, std::nullopt);
    std::error_code ec;
    fs::create_directories(dir / "corvanta.log", ec);
    EXPECT_DEATH((void)library.start(4, dir), "log file path is a directory");
    fs::remove_all(dir, ec);
}

// The exit waits for a busy worker for a bounded time only (a first trust-store read takes
// seconds under the sanitizers, more on a busy machine): a worker past that bound goes on
// using OpenSSL while the process ends, so the exit must not tear OpenSSL down under it. The
// handler below stands for such a worker: registered before the start, it runs after every
// exit handler the start adds.
TEST_F(ClientLifecycle, TheExitLeavesOpenSslToAWorkerThatOutlivesIt)
{
    auto& library = lib();
    const fs::path dir = ClientLibrary::log_dir() / "exit";
    fresh_dir(dir, std::nullopt);
    EXPECT_EXIT(
        {
            std::atexit(+[] {
                const bool usable = OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr) == 1 &&
                    EVP_get_digestbyname("SHA256") != nullptr;
                std::_Exit(usable ? 0 : 3);
            });
            (void)library.start(4, dir);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace corvanta::test
