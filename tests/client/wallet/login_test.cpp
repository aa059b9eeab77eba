// Login and logout in the worker: the login id, the settings it keeps or resets, the
// per-wallet flags a logout clears, and no mnemonic in the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "client/debug_json/debug_json.h"
#include "client/settings/files.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/channel.h"
#include "client/worker/ui_requests.h"
#include "client/worker/worker.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "tests/support/oracle.h"
#include "tests/support/closed_port.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;

constexpr const char* FIRST = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* SECOND = "legal winner thank year wave sausage worth useful legal winner thank yellow";

class LogText final : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        std::lock_guard lock{m_mutex};
        m_text += line;
    }
    std::string text()
    {
        std::lock_guard lock{m_mutex};
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

class LoginTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Nobody answers there: the threads only retry.
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", m_nobody.text().c_str(), 1);
        common::log::install(m_log, common::log::Filter::standard());
        m_dir = std::filesystem::temp_directory_path() / ("corvanta_login_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        auto [tx, rx] = make_channel<WorkerMessage>();
        m_receiver = std::move(rx);
        m_state.emplace(env::Env::local_liquid, m_dir, "1.0", UiSender{[this](From&& from) {
                            std::lock_guard lock{m_mutex};
                            m_events.push_back(debug_json::serialize_from_msg_json(from));
                            return PostResult::posted;
                        }},
                        std::move(tx));
        start_worker(*m_state);
    }
    void TearDown() override
    {
        m_state.reset();
        common::log::install(nullptr, {});
        std::filesystem::remove_all(m_dir);
    }

    std::string login(const char* mnemonic)
    {
        To::Login request;
        if (mnemonic != nullptr) request.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{mnemonic}}};
        process_ui_message(*m_state, To::Msg::Login{.value = std::move(request)});
        std::lock_guard lock{m_mutex};
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
            if (it->starts_with(R"({"Login")")) return *it;
        }
        return "";
    }

    records::Settings saved() const { return settings::load_settings(m_state->data_dir); }

    // (First: it outlives the state's threads.)
    test::ClosedPort m_nobody;
    std::shared_ptr<LogText> m_log = std::make_shared<LogText>();
    std::filesystem::path m_dir;
    WorkerReceiver m_receiver;
    std::optional<WorkerState> m_state;
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

TEST_F(LoginTest, RefusesEmptyAndInvalidLogins)
{
    EXPECT_EQ(login(nullptr), R"({"Login":{"result":{"ErrorMsg":"empty login request"}}})");
    EXPECT_NE(login("not a valid mnemonic at all").find("ErrorMsg"), std::string::npos);
    EXPECT_FALSE(m_state->wallet_data);
    EXPECT_FALSE(saved().login_id);
}

TEST_F(LoginTest, LoginIdKeepsOrResetsTheSettings)
{
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    ASSERT_TRUE(m_state->wallet_data);
    const auto first_id = saved().login_id;
    ASSERT_TRUE(first_id);
    EXPECT_EQ(first_id->size(), 64u);

    m_state->settings.multi_sig_registered = 3;
    m_state->settings.next_recv_address_index = 5;
    m_state->settings.single_sig_registered_native = {7, 2};
    save_settings(*m_state);

    // The same wallet again: nothing is reset.
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    EXPECT_EQ(saved().login_id, first_id);
    EXPECT_EQ(saved().multi_sig_registered, 3u);

    // Another wallet: its login id replaces the old one and the wallet's settings go,
    // except the registration counters and the receive index.
    ASSERT_NE(login(SECOND).find("Success"), std::string::npos);
    const auto after = saved();
    ASSERT_TRUE(after.login_id);
    EXPECT_NE(*after.login_id, *first_id);
    EXPECT_EQ(after.multi_sig_registered, 0u);
    EXPECT_EQ(after.next_recv_address_index, 5u);
    EXPECT_EQ(after.single_sig_registered_native, (records::ChainCounts{7, 2}));

    const auto log = m_log->text();
    EXPECT_NE(log.find("new login_id detected: "), std::string::npos);
    EXPECT_EQ(log.find(FIRST), std::string::npos);
    EXPECT_EQ(log.find(SECOND), std::string::npos);
}

TEST_F(LoginTest, LogoutClearsTheWalletAndItsRegistrationFlag)
{
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    m_state->wallet_data->registration_in_flight = true;
    const auto amp = amp_session_of(*m_state);
    ASSERT_TRUE(amp);
    process_ui_message(*m_state, To::Msg::Logout{});
    EXPECT_FALSE(m_state->wallet_data);
    // The AMP session goes with the wallet although a job may still hold it: what it is
    // asked now fails at once, so no job is left waiting on it.
    EXPECT_EQ(amp->unspent_outputs().error().text(), "channel closed");
    EXPECT_FALSE(saved().login_id);
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    EXPECT_FALSE(m_state->wallet_data->registration_in_flight);
}

// The seed's key stretching runs once per login, not for every key a signature needs: the
// master key is kept (in wiping storage) from the login to the logout.
TEST_F(LoginTest, SoftwareKeysAreDerivedAtLoginAndGoWithTheLogout)
{
    auto& oracle = test::Oracle::shared();
    const auto xprv_of = [&](const char* mnemonic) {
        const auto seed = oracle.call("bip39_seed", {{"mnemonic", mnemonic}});
        return oracle.call("bip32_from_seed", {{"seed", seed}, {"testnet", false}})["xprv"].get<std::string>();
    };
    const auto current_xprv = [&]() -> std::string {
        auto key = software_master_key(*m_state);
        if (!key) return std::string{key.error().text()};
        return std::string{key->to_base58().view()};
    };

    EXPECT_EQ(current_xprv(), "xprivs are not set");
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    ASSERT_TRUE(m_state->wallet_data->master_key);
    EXPECT_EQ(current_xprv(), xprv_of(FIRST));
    // Later uses take the key kept at login: the mnemonic is not stretched again.
    m_state->wallet_data->mnemonic = base::SecretBytes{std::string_view{SECOND}};
    EXPECT_EQ(current_xprv(), xprv_of(FIRST));

    ASSERT_NE(login(SECOND).find("Success"), std::string::npos);
    EXPECT_EQ(current_xprv(), xprv_of(SECOND));
    process_ui_message(*m_state, To::Msg::Logout{});
    EXPECT_EQ(current_xprv(), "xprivs are not set");
}

TEST_F(LoginTest, NewElectrumServerRebuildsTheSessionWithTheSameKeys)
{
    ASSERT_NE(login(FIRST).find("Success"), std::string::npos);
    const auto first = m_state->wallet_data->single_sig;
    const auto dirs = first->store_dirs();

    To::NetworkSettings same;
    same.selected = To::NetworkSettings::Selected::Corvanta{};
    process_ui_message(*m_state, To::Msg::NetworkSettings{.value = std::move(same)});
    EXPECT_EQ(m_state->wallet_data->single_sig, first) << "the same server must not rebuild the session";

    To::NetworkSettings custom;
    custom.selected = To::NetworkSettings::Selected::Custom{.value = {.host = "127.0.0.1", .port = 2, .use_tls = false}};
    process_ui_message(*m_state, To::Msg::NetworkSettings{.value = std::move(custom)});
    ASSERT_NE(m_state->wallet_data->single_sig, first);
    EXPECT_EQ(m_state->wallet_data->single_sig->store_dirs(), dirs);
    EXPECT_EQ(m_state->wallet_data->single_sig->native_segwit_descriptor(), first->native_segwit_descriptor());
}

}  // namespace
}  // namespace corvanta::client::worker
