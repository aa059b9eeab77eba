// A Jade wallet through the C interface against the Jade double (which unlocks through
// the PIN-server double and signs with anti-exfil) and the Electrum double (which checks
// every broadcast as a node would): the port list, login with a jade_id, unlock, sync,
// the address check on the device, payments signed on the device, and the refusals.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "liquid/tx/address.h"
#include "tests/client_ffi/ffi_events.h"
#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Status = From::JadeStatus::Status;

// GoogleTest builds a new fixture for each test, so the three doubles, the work directory and the
// client start afresh, and no device state, fault or broadcast carries over. The helpers turn
// request and answer into one call and report failure as text, which lets a test compare against
// the exact message.
class JadeThroughFfi : public testing::Test, public FfiEvents {
protected:
    // The doubles are already running here because they are members; their ports and the PIN
    // server's key go into the environment before the client starts.
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_URL", pin_url.c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pin_key.c_str(), 1);
        ::setenv("CORVANTA_JADE_TCP", ("127.0.0.1:" + std::to_string(jade.port())).c_str(), 1);
        work_dir = fresh_work_dir("jade-ffi");
        // The policy asset id is asked of the Electrum double, so funding, payments and balance
        // checks all use the id that double works with.
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        show_wallet_to(electrum);
        // Events recorded before this client starts are thrown away, so that a wait cannot be met
        // by an earlier test's event.
        recorder::drain();
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    }
    void TearDown() override
    {
        // Logout is sent and given up to 10 seconds before the work directory is deleted. Its
        // outcome is ignored, as the test's verdict does not depend on it.
        send(To::Msg::Logout{});
        (void)wait_for<From::Msg::Logout>({}, 10s, false);
        ::unsetenv("CORVANTA_JADE_TCP");
        fs::remove_all(work_dir);
    }

    std::optional<Value<From::Msg::Login>> log_in_with(const std::string& id)
    {
        To::Login login;
        login.wallet = To::Login::Wallet::JadeId{.value = id};
        send(To::Msg::Login{.value = std::move(login)});
        return wait_for<From::Msg::Login>();
    }
    // Both ways of not getting an error return a text of their own, so a comparison with the
    // expected message fails and prints what happened instead.
    std::string login_error(const std::string& id)
    {
        auto answer = log_in_with(id);
        if (!answer) return "no answer";
        const auto* error = std::get_if<From::Login::Result::ErrorMsg>(&answer->result);
        return error ? error->value : "logged in";
    }
    // Returns void because the ASSERT macros need it; a failed one leaves this helper only, not
    // the test that called it.
    void log_in_jade()
    {
        auto answer = log_in_with(jade_id);
        ASSERT_TRUE(answer);
        const auto* ok = std::get_if<From::Login::Result::Success>(&answer->result);
        // The streamed error text is evaluated only when the assertion fails, that is, when the
        // result does not hold Success.
        ASSERT_TRUE(ok) << std::get<From::Login::Result::ErrorMsg>(answer->result).value;
        // The device's keys make the same wallet as its mnemonic would.
        const auto signer = wallet_kit::SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid);
        EXPECT_EQ(std::string{ok->value.native_segwit_descriptor.view()}, *signer->descriptor(liquid::DescriptorScript::elwpkh));
        EXPECT_EQ(std::string{ok->value.nested_segwit_descriptor.view()},
                  *signer->descriptor(liquid::DescriptorScript::elsh_wpkh));
        ASSERT_TRUE(wait_for<From::Msg::WalletLoaded>(nullptr, 10s));
    }
    std::vector<Status> statuses()
    {
        // Gathers events for 300 ms, then takes the statuses out in order of arrival. Taking
        // consumes them, so each call returns only what came since the previous one, and a caller
        // can compare the whole sequence.
        collect(300ms);
        std::vector<Status> out;
        while (auto s = take<From::Msg::JadeStatus>()) out.push_back(static_cast<Status>(s->status));
        return out;
    }
    std::string recv_address()
    {
        send(To::Msg::GetRecvAddress{.value = REG});
        auto answer = wait_for<From::Msg::RecvAddress>();
        return answer ? answer->addr.addr : "";
    }
    // An empty optional means success. A refusal without a message becomes "no text", so it cannot
    // pass for success.
    std::optional<std::string> verify(const std::string& address)
    {
        send(To::Msg::JadeVerifyAddress{.value = {.addr = address}});
        auto answer = wait_for<From::Msg::JadeVerifyAddress>();
        if (!answer) return "no answer";
        if (answer->success) return std::nullopt;
        return answer->error_msg.value_or("no text");
    }
    std::optional<std::string> unlock()
    {
        send(To::Msg::JadeUnlock{});
        auto answer = wait_for<From::Msg::JadeUnlock>();
        if (!answer) return "no answer";
        if (answer->success) return std::nullopt;
        return answer->error_msg.value_or("no text");
    }
    /// Creates and sends a payment; the txid or the error.
    std::variant<std::string, std::string> pay(const std::string& address, std::int64_t amount)
    {
        To::Msg::CreateTx request;
        request.value.addressees = {protocol::AddressAmount{.address = address, .amount = amount, .asset_id = policy}};
        send(std::move(request));
        auto created = wait_for<From::Msg::CreateTxResult>();
        // Both alternatives are std::string, so only the index tells them apart: 0 is a txid, 1 an
        // error. Construction has to name the index, since the type alone would be ambiguous.
        if (!created) return std::variant<std::string, std::string>{std::in_place_index<1>, "no answer"};
        if (auto* e = std::get_if<From::CreateTxResult::Result::ErrorMsg>(&created->result)) {
            return std::variant<std::string, std::string>{std::in_place_index<1>, e->value};
        }
        // Creating does not send: the id from the first answer names the transaction in SendTx,
        // and it is also what a successful call returns.
        const auto id = std::get<From::CreateTxResult::Result::CreatedTx>(created->result).value.id;
        send(To::Msg::SendTx{.value = {.id = id}});
        auto sent = wait_for<From::Msg::SendResult>();
        if (!sent) return std::variant<std::string, std::string>{std::in_place_index<1>, "no answer"};
        if (auto* e = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result)) {
            return std::variant<std::string, std::string>{std::in_place_index<1>, e->value};
        }
        return std::variant<std::string, std::string>{std::in_place_index<0>, id};
    }
    std::size_t broadcast_count() { return electrum.control({{"cmd", "state"}})["broadcasts"].size(); }

    // Declaration order matters from here on: members are initialised top to bottom, and the Jade
    // double takes the PIN server's URL and key as arguments.
    LocalPeer pin{"pin_server.mjs"};
    std::string pin_url = "http://127.0.0.1:" + std::to_string(pin.port());
    std::string pin_key = pin.control({{"cmd", "pubkey"}}).get<std::string>();
    LocalPeer jade{"jade.mjs", {"--pin-server", pin_url, "--pin-server-key", pin_key, "--mnemonic", MNEMONIC}};
    // The same host and port as in CORVANTA_JADE_TCP, with "tcp:" in front.
    std::string jade_id = "tcp:127.0.0.1:" + std::to_string(jade.port());
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    std::string policy;
};

TEST_F(JadeThroughFfi, RescanListsTheTcpJade)
{
    send(To::Msg::JadeRescan{});
    auto ports = wait_for<From::Msg::JadePorts>();
    ASSERT_TRUE(ports);
    // Searches the list instead of checking its size, so other ports on the machine do not disturb
    // the test.
    const auto found = std::find_if(ports->ports.begin(), ports->ports.end(), [&](const auto& p) { return p.jade_id == jade_id; });
    EXPECT_NE(found, ports->ports.end());
}

TEST_F(JadeThroughFfi, LoginUnlockSyncAddressCheckAndPaymentSignedOnTheDevice)
{
    log_in_jade();
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::AUTH_USER, Status::IDLE}));
    EXPECT_EQ(unlock(), std::nullopt);

    const auto address = recv_address();
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address}, {"value", 1'000'000}, {"asset", policy}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{policy, 1'000'000}}));

    EXPECT_EQ(verify(address), std::nullopt);
    (void)jade.control({{"cmd", "requests"}, {"clear", true}});
    // Asking for a second address makes the first one no longer the latest, which is why the same
    // check that passed above is now refused.
    const auto other = recv_address();
    EXPECT_EQ(verify(address), "Condition failed: `latest_address.address.to_string() == msg.addr`");
    EXPECT_TRUE(jade.control({{"cmd", "requests"}, {"clear", true}}).empty());  // refused before the device
    // Uses the latest address, so the request passes the client's own check and the refusal comes
    // from comparing the device's answer.
    jade.control({{"cmd", "fault"}, {"mode", "other_address"}, {"method", "get_receive_address"}});
    EXPECT_EQ(verify(other), "unexpected jade address");
    (void)statuses();

    // A payment to someone else, signed on the device and checked by the Electrum double.
    const auto to = recv_address();  // any valid address; the double checks the signatures
    auto paid = pay(to, 100'000);
    ASSERT_EQ(paid.index(), 0u) << std::get<1>(paid);
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::SIGN_TX, Status::IDLE}));
    // Counts the payment alone; the funding transaction is not among the broadcasts.
    EXPECT_EQ(broadcast_count(), 1u);

    // A device whose signature does not match its nonce commitment gets nothing broadcast.
    electrum.control({{"cmd", "mine"}});
    jade.control({{"cmd", "fault"}, {"mode", "bad_ae"}, {"method", "tx_input"}, {"count", 10}});
    auto refused = pay(to, 50'000);
    ASSERT_EQ(refused.index(), 1u);
    EXPECT_EQ(std::get<1>(refused), "input 0: signature does not match its commitment");
    // Still 1: the refused payment added nothing to the first one.
    EXPECT_EQ(broadcast_count(), 1u);
}

TEST_F(JadeThroughFfi, UnlockFailures)
{
    jade.control({{"cmd", "state"}, {"state", "UNINIT"}});
    EXPECT_EQ(login_error(jade_id), "please initialize Jade first");
    jade.control({{"cmd", "state"}, {"state", "LOCKED"}});
    log_in_jade();
    // Login has already been through the unlock, so the device is locked again to make the next
    // unlock ask for the PIN.
    jade.control({{"cmd", "lock"}});
    jade.control({{"cmd", "pin"}, {"pin", "999999"}});
    EXPECT_EQ(unlock(), "unlock failed");
    jade.control({{"cmd", "pin"}, {"pin", "123456"}});
    // The wrong PIN does not end the session: the same client unlocks at the next try.
    EXPECT_EQ(unlock(), std::nullopt);
}

TEST_F(JadeThroughFfi, DevicesThatCannotBeReached)
{
    EXPECT_EQ(login_error("0x10c4-0xea60-NOSUCHJADE"), "jade device not found");
    EXPECT_EQ(login_error("ble:Jade 1"), "can't find transport for ble:Jade 1");
    // The port is valid but the host is a name; only a numeric IPv4 address is accepted after
    // "tcp:".
    EXPECT_EQ(login_error("tcp:example.com:80"), "invalid IPv4 socket address syntax");
}

}  // namespace
}  // namespace corvanta::test
