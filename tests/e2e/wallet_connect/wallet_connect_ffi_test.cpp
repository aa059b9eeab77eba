// Wallet-connect through the C interface: the built libcorvanta_client.so against the relay
// double (a web application behind the trading server's relay, which builds its PSETs and
// checks the wallet's signatures with wallycore) and the Electrum double for the wallet.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/keys.h"
#include "liquid/crypto/slip77.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"
#include "tests/support/closed_port.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// BIP32 marks a hardened step by setting the top bit of the index, so 84' is 84 | 0x80000000 =
// 0x80000054 and 0' is HARDENED alone.
constexpr std::uint32_t HARDENED = 0x80000000;

/// The wallet's first receive key (84'/1776'/0'/0/0), derived here on its own.
liquid::PublicKey first_receive_key()
{
    // The phrase has no passphrase, hence the empty second argument. A different one would give
    // another seed, and then every script and key the tests expect of the wallet would be wrong.
    auto seed = liquid::mnemonic_to_seed(MNEMONIC, "");
    auto master = liquid::ExtendedPrivateKey::from_seed(seed->span(), liquid::Bip32Network::mainnet);
    // Purpose 84', coin type 1776' and account 0' are hardened; the last two steps, 0 for the
    // receive chain and 0 for the first index, are not.
    const std::array<std::uint32_t, 5> path{84 | HARDENED, 1776 | HARDENED, HARDENED, 0, 0};
    return master->derive_path(path)->private_key().public_key();
}

// A fixed private key whose 32 bytes all equal `fill`, for parties other than the wallet. The fill
// must give a valid secp256k1 scalar: 0x00 (zero) and 0xff (above the curve order) do not, and the
// result is dereferenced without a check. The tests use 0x42 for the outside spending key, and
// 0x43 and 0x44 for blinding keys.
liquid::PrivateKey key_of(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}

// The relay double takes scripts as hex. An output with an empty script, written "" in the tests,
// is the transaction's explicit fee.
std::string script_hex(const liquid::Script& script) { return base::to_hex(script.bytes()); }

// Runs the client between two doubles. SetUp points the client at their ports, start_and_login
// brings it up to a logged-in relay connection, and fund_wallet gives it one coin to spend. A test
// then has the relay send a request, watches the events the client raises through wait_for or
// arrives, answers with send, and checks through relay.control what reached the other side. The
// wallet's keys and scripts are derived here from the same mnemonic, so expected values do not
// come from the client under test.
class WalletConnectThroughFfi : public testing::Test, public FfiEvents {
protected:
    // Waits last up to 30 seconds unless a call gives its own limit. Several tests wait for an
    // event that must not come and expect an empty result, so they pass a short limit to keep the
    // run quick.
    WalletConnectThroughFfi() : FfiEvents{{.limit = 30s, .poll = 100ms, .required = false}} {}

    // Must run before start_and_login, so that the client starts with the doubles' ports in its
    // environment. GoogleTest builds a new fixture for each test, so the doubles and their ports
    // are new as well, and the final 1 of setenv lets them replace the values of the test before.
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_RELAY_PORT", std::to_string(relay.port()).c_str(), 1);
        // Under the process's log directory, which goes at exit: the log of the first start stays readable.
        work_dir = ClientLibrary::log_dir() / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(work_dir);
        // The asset id is asked of the Electrum double rather than written here; funding, request
        // outputs and balance checks all use this one value.
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        wallet_key_hex = base::to_hex(first_receive_key().compressed());
        // Has to be set before wallet_blinding_pub is called, because the blinding key is derived
        // from this script.
        wallet_script = common::p2wpkh_script(first_receive_key());
        outside_script = common::p2wpkh_script(key_of(0x42).public_key());
        // Encoded without a blinding key. The sign tests expect this plain form for a recipient
        // whose output names no blinding key.
        outside_address = *liquid::encode_address(liquid::Network::liquid, outside_script, std::nullopt);
        recorder::drain();
    }

    /// The lines of every log of this process written by the relay connection or wallet-connect.
    static std::vector<std::string> relay_log_lines()
    {
        // Walks the whole log directory, not just this test's work directory, so with several
        // tests in one process the lines of earlier ones are included. Only files named exactly
        // corvanta.log are read, and a line counts if it mentions either component anywhere.
        std::vector<std::string> lines;
        for (const auto& entry : fs::recursive_directory_iterator{ClientLibrary::log_dir()}) {
            if (entry.path().filename() != "corvanta.log") continue;
            std::ifstream in{entry.path()};
            for (std::string line; std::getline(in, line);) {
                if (line.find("wallet_connect") != std::string::npos || line.find("ws_client") != std::string::npos) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    // Matches on a part of the text but returns the whole message, so a caller can wait for a
    // common beginning and then compare the details.
    std::optional<std::string> wait_message(const std::string& part, std::chrono::milliseconds limit = 30s)
    {
        auto shown = wait_for<From::Msg::ShowMessage>(
            [&](const From::ShowMessage& m) { return m.text.find(part) != std::string::npos; }, limit);
        if (!shown) return std::nullopt;
        return shown->text;
    }

    // Polls the relay double's state about every 50 ms until `pred` accepts it. The time is
    // checked before each query, so a change that happens during the last sleep is not seen, and a
    // limit of zero returns false without asking.
    bool relay_state(const std::function<bool(const json&)>& pred, std::chrono::milliseconds limit = 30s)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (pred(relay.control({{"cmd", "state"}}))) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// The UserAction requests of `kind` the relay received: {id, action}.
    std::vector<json> actions(const std::string& kind)
    {
        // A snapshot that does not wait: call it after an event or a relay_state that proves the
        // request has arrived. The result keeps the order in which the relay lists its requests.
        // For a refused "sign-2", actions("CancelSignRequest") gives one entry whose action holds
        // request_id "sign-2".
        std::vector<json> out;
        // Kept in a local because the loop below iterates over an array inside it, which has to
        // stay alive until the loop ends.
        const auto state = relay.control({{"cmd", "state"}});
        for (const auto& r : state["requests"]) {
            if (!r["req"].contains("UserAction")) continue;
            const auto& action = r["req"]["UserAction"]["action"];
            if (action.contains(kind)) out.push_back(json{{"id", r["id"]}, {"action", action[kind]}});
        }
        return out;
    }

    void start_and_login()
    {
        // Uses the environment and work directory prepared by SetUp. The ASSERT macros return from
        // the enclosing function on failure, which is why this method is void.
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        ASSERT_TRUE(answer);
        auto* success = std::get_if<From::Login::Result::Success>(&answer->result);
        ASSERT_TRUE(success);
        // Copied out of the answer because later checks need it: the site must receive exactly
        // this text, and the log must not contain it.
        descriptor = std::string{success->value.native_segwit_descriptor.view()};
        ClientLibrary::get().send(client, To::Msg::AppState{.value = {.active = true}});
        // Returning only once the relay counts a logged-in client means that requests a test
        // builds next find the wallet connected. On failure the relay's state is printed.
        ASSERT_TRUE(relay_state([](const json& s) { return s["logged_in"] == 1; })) << relay.control({{"cmd", "state"}}).dump();
    }

    /// Funds the wallet's first address with `value` L-BTC and an outside confidential address
    /// with a little; returns the funding transaction's hex and the two output indexes.
    struct Funding {
        // The full transaction goes along as prev_tx with every wallet input, and the fake-change
        // case also takes an output's commitments from it.
        std::string tx_hex;
        std::string txid;
        // Both indexes are found by script after funding, since the position of the outputs is not
        // assumed.
        std::uint32_t wallet_vout = 0;
        std::uint32_t outside_vout = 0;
    };
    Funding fund_wallet(std::uint64_t value)
    {
        // Confidential address: the output's amount and asset are blinded to the wallet's own key,
        // so the wallet has to unblind the coin before its balance can show it.
        const auto wallet_address =
            liquid::encode_address(liquid::Address{liquid::Network::liquid, wallet_script, wallet_blinding_pub()});
        // This output belongs to keys the wallet does not have. Its commitments therefore serve as
        // ones the wallet cannot open.
        const auto blinded_outside =
            liquid::encode_address(liquid::Address{liquid::Network::liquid, outside_script, key_of(0x43).public_key().compressed()});
        Funding funding;
        funding.txid = electrum.control({{"cmd", "fund"},
                                         {"outputs", {{{"address", *wallet_address}, {"value", value}, {"asset", policy}},
                                                      {{"address", *blinded_outside}, {"value", 5'000}, {"asset", policy}}}},
                                         {"mine", true}})["txid"];
        funding.tx_hex = electrum.control({{"cmd", "tx"}, {"txid", funding.txid}})["hex"];
        // If the hex does not parse, the EXPECT records the failure, the `tx &&` in the loop
        // condition skips the search and both indexes stay 0.
        auto tx = liquid::Transaction::from_hex(funding.tx_hex);
        EXPECT_TRUE(tx);
        for (std::uint32_t i = 0; tx && i < tx->outputs.size(); ++i) {
            if (tx->outputs[i].script_pubkey.bytes() == wallet_script.bytes()) funding.wallet_vout = i;
            if (tx->outputs[i].script_pubkey.bytes() == outside_script.bytes()) funding.outside_vout = i;
        }
        return funding;
    }

    // SLIP-77 derivation: one master blinding key from the seed, then a separate private key for
    // each script. It reads wallet_script, so SetUp must have filled that in.
    std::array<std::uint8_t, 33> wallet_blinding_pub()
    {
        auto seed = liquid::mnemonic_to_seed(MNEMONIC, "");
        auto master = liquid::MasterBlindingKey::from_seed(seed->span());
        return master.blinding_private_key(wallet_script.span())->public_key().compressed();
    }

    /// Waits until the wallet has synced the funding (its balance shows it).
    bool wallet_holds(std::int64_t amount)
    {
        // The amount must match exactly, for the policy asset in the REG account. After
        // fund_wallet(1'000'000) the wallet shows 1,000,000 and not 1,005,000, because the other
        // 5,000 went to the outside address. Sign requests built before this point could refer to
        // a coin the wallet does not know yet.
        return arrives<From::Msg::BalanceUpdate>(
            [&](const From::BalanceUpdate& u) {
                for (const auto& b : u.balances) {
                    if (u.account == REG && b.asset_id == policy && b.amount == amount) return true;
                }
                return false;
            },
            60s);
    }

    // Describes the funded coin as an input for the relay's PSET builder, with the previous
    // transaction and the wallet's public key for it.
    json wallet_input(const Funding& funding, std::optional<int> sighash = std::nullopt)
    {
        json input = {{"txid", funding.txid},   {"vout", funding.wallet_vout}, {"value", 0},
                      {"asset", policy},        {"script", script_hex(wallet_script)},
                      {"pubkey", wallet_key_hex}, {"prev_tx", funding.tx_hex}};
        // Without a value the field is left out altogether, so the PSET is built with no sighash
        // type asked for by the test.
        if (sighash) input["sighash"] = *sighash;
        return input;
    }

    // The relay double builds the PSET, sends it to the wallet as a sign request and replies with
    // what it built, including "pset". The ttl of 120,000 ms is the one the client must report in
    // its SignerRequest.
    json build_sign_request(const std::string& id, const std::string& domain, json inputs, json outputs)
    {
        return relay.control({{"cmd", "build_sign_request"},
                              {"request_id", id},
                              {"domain", domain},
                              {"ttl", 120'000},
                              {"inputs", std::move(inputs)},
                              {"outputs", std::move(outputs)}});
    }

    // Matching by id keeps a request from an earlier step from being taken for the one a test is
    // waiting for.
    std::optional<From::SignerRequest> wait_request(const std::string& id, std::chrono::milliseconds limit = 30s)
    {
        return wait_for<From::Msg::SignerRequest>([&](const From::SignerRequest& r) { return r.req_id == id; }, limit);
    }

    // Members are constructed before SetUp runs, so both doubles can already be asked for their
    // ports there.
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer relay{"relay.mjs"};
    fs::path work_dir;
    std::string policy;
    std::string descriptor;
    // Public key of the first receive address; wallet_script is the p2wpkh script of this same
    // key.
    std::string wallet_key_hex;
    liquid::Script wallet_script;
    liquid::Script outside_script;
    std::string outside_address;
};

// Follows one login link through its whole life: offered, accepted, turned into a session, listed
// again after a reconnect, stopped. It ends with the logged-out state, where links and answers
// must go nowhere.
TEST_F(WalletConnectThroughFfi, LoginLinkIsAnsweredAndTheSessionListFollows)
{
    // The first relay login is refused: the client asks for a new challenge by itself.
    relay.control({{"cmd", "refuse_login"}, {"count", 1}});
    // Passes only if the client retries, since the relay refuses the first login and
    // start_and_login waits until one is counted.
    start_and_login();
    // Waits a full second for a message that must not appear, so each run spends that second here.
    EXPECT_FALSE(wait_message("wallet-connect login failed", 1s)) << "a retried login is not the user's concern";
    ASSERT_TRUE(arrives<From::Msg::SessionList>([](const auto& l) { return l.sessions.empty(); }, 10s));

    // The link must be registered with the relay before the app opens it. The domain and ttl given
    // here are what the user's request has to show.
    relay.control({{"cmd", "expect_link"}, {"request_id", "r-login"}, {"domain", "dex.example"}, {"ttl", 60'000}});
    // Opened by an app on the same phone: once answered, the wallet steps back to it.
    send(To::Msg::AppLink{.value = {.url = "pendrel://login/?request_id=r-login&mobile=true"}});
    auto shown = wait_for<From::Msg::SignerRequest>([](const auto& r) { return r.req_id == "r-login"; });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->origin, "dex.example");
    EXPECT_EQ(shown->ttl_milliseconds, 60'000);
    EXPECT_TRUE(std::holds_alternative<From::SignerRequest::Msg::Connect>(shown->msg));

    // Accepting has four visible effects, checked below: the wallet steps back to the calling app,
    // a session is added, the open request is withdrawn with SignerCancel, and the relay gets one
    // AcceptLoginRequest.
    send(To::Msg::SignerResponse{.value = {.req_id = "r-login", .accept = true}});
    EXPECT_TRUE(wait_for<From::Msg::SignerReturn>(nullptr, 10s));
    auto added = wait_for<From::Msg::SessionAdded>();
    ASSERT_TRUE(added);
    // The relay double's session id for this link is the request id with "s-" in front: r-login
    // becomes s-r-login.
    EXPECT_EQ(added->session.session_id, "s-r-login");
    EXPECT_EQ(added->session.domain, "dex.example");
    EXPECT_TRUE(arrives<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "r-login"; }, 10s));
    const auto accepted = actions("AcceptLoginRequest");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]["action"]["descriptor"], descriptor) << "the site gets the wallet's descriptor";

    // Links that do not read, and a link the relay does not know, reach the user as messages.
    send(To::Msg::AppLink{.value = {.url = "https://corvanta.app/login?request_id=x"}});
    EXPECT_TRUE(wait_message("unsupported URL: https://corvanta.app/login?request_id=x: https://corvanta.app/login?request_id=x"));
    send(To::Msg::AppLink{.value = {.url = "pendrel://login/?request_id=r-unknown"}});
    EXPECT_TRUE(wait_message("wallet-connect request r-unknown failed: unknown login link"));

    // After a reconnect the relay's login answer brings the session list.
    relay.control({{"cmd", "drop"}});
    // Asks for a list with entries, because the list sent after the first login was empty and
    // would otherwise match too.
    auto list = wait_for<From::Msg::SessionList>([](const auto& l) { return !l.sessions.empty(); });
    ASSERT_TRUE(list);
    ASSERT_EQ(list->sessions.size(), 1u);
    EXPECT_EQ(list->sessions[0].session_id, "s-r-login");

    send(To::Msg::StopSession{.value = {.session_id = "s-r-login"}});
    auto removed = wait_for<From::Msg::SessionRemoved>();
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->session_id, "s-r-login");

    // After logout nothing of it reaches the relay.
    send(To::Msg::Logout{});
    // Both the client's Logout event and the closed relay connection are awaited before the
    // request list is cleared. A request still on its way could otherwise land in the cleared list
    // and fail the last check.
    ASSERT_TRUE(wait_for<From::Msg::Logout>());
    ASSERT_TRUE(relay_state([](const json& s) { return s["clients"] == 0; }));
    relay.control({{"cmd", "clear"}});
    send(To::Msg::SignerResponse{.value = {.req_id = "r-login", .accept = false}});
    send(To::Msg::AppLink{.value = {.url = "pendrel://login/?request_id=r-login"}});
    // The link is answered locally with a message. Waiting for it gives the client time to act on
    // both inputs before the relay's list is checked for being empty.
    EXPECT_TRUE(wait_message("Create or import a new wallet"));
    EXPECT_TRUE(relay.control({{"cmd", "state"}})["requests"].empty());
}

// One coin serves both requests, since the double only verifies the signed transaction and the
// test never mines it. First an accepted request is checked in amounts and signature, then a
// refused one, then an unknown id, and at the end the log.
TEST_F(WalletConnectThroughFfi, SignRequestsShowNetAmountsAndAreSignedOrRejected)
{
    start_and_login();
    // A distinctive text, so that finding it in a log line can only mean the token was written
    // there.
    const std::string push_token = "push-token-0123456789abcdef";
    send(To::Msg::UpdatePushToken{.value = {.token = base::SecretBytes{push_token}}});
    const auto funding = fund_wallet(1'000'000);
    ASSERT_TRUE(wallet_holds(1'000'000));

    // Pays 300,000 outside, 699,000 back to the wallet, 1,000 fee: the wallet loses 301,000.
    const json outputs = {{{"script", script_hex(outside_script)}, {"value", 300'000}, {"asset", policy}},
                          {{"script", script_hex(wallet_script)}, {"value", 699'000}, {"asset", policy}},
                          {{"script", ""}, {"value", 1'000}, {"asset", policy}}};
    // The unsigned PSET is kept for the log check at the end.
    const auto pset = build_sign_request("sign-1", "dex.example", {wallet_input(funding)}, outputs)["pset"].get<std::string>();
    auto shown = wait_request("sign-1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->origin, "dex.example");
    EXPECT_EQ(shown->ttl_milliseconds, 120'000);
    auto* sign = std::get_if<From::SignerRequest::Msg::Sign>(&shown->msg);
    ASSERT_TRUE(sign);
    // Input and outputs are all in the policy asset, so there is a single net entry: 699,000
    // received minus 1,000,000 spent is -301,000.
    ASSERT_EQ(sign->value.balances.size(), 1u);
    EXPECT_EQ(sign->value.balances[0].asset_id, policy);
    EXPECT_EQ(sign->value.balances[0].amount, -301'000);
    // Only the outside output is a recipient. The change returns to the wallet, and the fee is
    // reported on its own as network_fee.
    ASSERT_EQ(sign->value.recipients.size(), 1u);
    EXPECT_EQ(sign->value.recipients[0].address, outside_address);
    EXPECT_EQ(sign->value.recipients[0].amount, 300'000);
    EXPECT_EQ(sign->value.recipients[0].asset_id, policy);
    EXPECT_EQ(sign->value.network_fee, 1'000);

    send(To::Msg::SignerResponse{.value = {.req_id = "sign-1", .accept = true}});
    ASSERT_TRUE(arrives<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "sign-1"; }, 30s));
    // The relay double's verdicts on the signatures it received; the detail is printed if one does
    // not hold.
    const auto verified = relay.control({{"cmd", "verified"}});
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0]["request_id"], "sign-1");
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];

    // Rejected: the relay hears the refusal, no signature goes out.
    build_sign_request("sign-2", "dex.example", {wallet_input(funding)}, outputs);
    ASSERT_TRUE(wait_request("sign-2"));
    send(To::Msg::SignerResponse{.value = {.req_id = "sign-2", .accept = false}});
    ASSERT_TRUE(arrives<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "sign-2"; }, 30s));
    const auto cancelled = actions("CancelSignRequest");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0]["action"]["request_id"], "sign-2");
    // Still the single acceptance of sign-1, so refusing sign-2 sent no signed PSET.
    EXPECT_EQ(actions("AcceptSignRequest").size(), 1u);

    // A request id the wallet never saw changes nothing.
    send(To::Msg::SignerResponse{.value = {.req_id = "sign-none", .accept = true}});
    EXPECT_EQ(actions("AcceptSignRequest").size(), 1u);

    // The push token reached the relay, and the relay's log lines hold neither it, nor the
    // PSETs (the site's or the signed one), nor the descriptor.
    ASSERT_TRUE(relay_state([&](const json& s) {
        for (const auto& r : s["requests"]) {
            if (r["req"].contains("RegisterFcm") && r["req"]["RegisterFcm"]["token"] == push_token) return true;
        }
        return false;
    }));
    // Entry 0 is the acceptance of sign-1, the only one in this test.
    const auto signed_pset = actions("AcceptSignRequest")[0]["action"]["pset"].get<std::string>();
    const auto lines = relay_log_lines();
    // Without any relay lines the loop below would pass without checking anything.
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // Only the first 40 characters of the long values are searched for, so a line that logs a
        // shortened value is caught as well.
        for (const auto& secret : {push_token, pset.substr(0, 40), signed_pset.substr(0, 40), descriptor.substr(0, 40)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

// Every case is a request the wallet must refuse by itself. Each goes through the same steps: a
// message names the reason, no request is offered, and an acceptance sent anyway ends in an error
// rather than a signature.
TEST_F(WalletConnectThroughFfi, PsetsThatTakeMoreThanTheyShowAreRefused)
{
    start_and_login();
    const auto funding = fund_wallet(1'000'000);
    ASSERT_TRUE(wallet_holds(1'000'000));
    // `message` is the expected beginning of the text, not all of it.
    struct Case {
        std::string id;
        json input;
        json outputs;
        std::string message;
    };
    // The sighash types are Bitcoin's: 2 is NONE, and 0x83 is SINGLE (3) with ANYONECANPAY (0x80),
    // shown in the message as decimal 131. In every case the outputs add up to the coin's
    // 1,000,000, so the amounts themselves give no cause for refusal.
    const std::vector<Case> cases = {
        // SIGHASH_NONE would let the site rewrite every output after the user agreed.
        {"sighash-none",
         wallet_input(funding, 2),
         {{{"script", script_hex(outside_script)}, {"value", 999'000}, {"asset", policy}},
          {{"script", ""}, {"value", 1'000}, {"asset", policy}}},
         "invalid sign request from evil.example: input 0 declares unsupported sighash type 2"},
        {"sighash-single-acp",
         wallet_input(funding, 0x83),
         {{{"script", script_hex(outside_script)}, {"value", 999'000}, {"asset", policy}},
          {{"script", ""}, {"value", 1'000}, {"asset", policy}}},
         "invalid sign request from evil.example: input 0 declares unsupported sighash type 131"},
        // "Change" to the wallet whose explicit amount says 990,000 while its commitments are
        // another output's: the wallet's key does not open it, so it is not the wallet's money.
        {"fake-change",
         wallet_input(funding),
         {{{"script", script_hex(wallet_script)},
           {"value", 990'000},
           {"asset", policy},
           {"commitments_from", {{"tx", funding.tx_hex}, {"vout", funding.outside_vout}}}},
          {{"script", script_hex(outside_script)}, {"value", 9'000}, {"asset", policy}},
          {{"script", ""}, {"value", 1'000}, {"asset", policy}}},
         "invalid sign request from evil.example: output 0 of the wallet cannot be unblinded"},
    };
    for (const auto& c : cases) {
        build_sign_request(c.id, "evil.example", {c.input}, c.outputs);
        // Waits for the part common to all cases and compares the rest afterwards, so a wrong
        // reason is printed instead of ending in a timeout.
        auto message = wait_message("invalid sign request from evil.example");
        ASSERT_TRUE(message) << c.id;
        // rfind with position 0 can only match at the start of the text, so this is a test for a
        // prefix.
        EXPECT_EQ(message->rfind(c.message, 0), 0u) << c.id << ": " << *message;
        EXPECT_FALSE(wait_request(c.id, 500ms)) << c.id << " must not be offered to the user";
        // An answer for it anyway (a stale UI) is not signed.
        send(To::Msg::SignerResponse{.value = {.req_id = c.id, .accept = true}});
        // Must be consumed within the same round, so that it is tied to this case's answer and not
        // to the next one's.
        auto failed = wait_message("PSET sign failed");
        ASSERT_TRUE(failed) << c.id;
    }

    // A PSET that is not even base64.
    relay.control({{"cmd", "sign_request"},
                   {"request", {{"request_id", "not-base64"}, {"domain", "evil.example"}, {"pset", "%%%"}, {"ttl", 1'000}}}});
    auto message = wait_message("invalid sign request from evil.example: ");
    ASSERT_TRUE(message);
    EXPECT_FALSE(wait_request("not-base64", 500ms));

    // Covers all the cases at once: no acceptance left the wallet and the relay had no signature
    // to verify.
    EXPECT_TRUE(actions("AcceptSignRequest").empty());
    EXPECT_TRUE(relay.control({{"cmd", "verified"}}).empty());
}

// Three kinds of output that are hard to show: a hidden amount is listed by address alone, money
// sent to a script with no address is refused, and an output of zero to such a script is let
// through.
TEST_F(WalletConnectThroughFfi, EveryDestinationIsShownOrTheRequestIsRefused)
{
    start_and_login();
    const auto funding = fund_wallet(1'000'000);
    ASSERT_TRUE(wallet_holds(1'000'000));
    // Blinded to someone else and stripped of its value and asset: the wallet cannot read what
    // it pays, but the user still sees where it goes.
    const auto blinding = key_of(0x44).public_key().compressed();
    // The expected text is the confidential address, made of the script and the blinding key,
    // since that is the destination the user must see.
    const auto hidden_address = liquid::encode_address(liquid::Network::liquid, outside_script, blinding);
    ASSERT_TRUE(hidden_address);
    // The value is needed to build the commitments; "omit" then removes the explicit value and
    // asset from the PSET.
    const json hidden = {{"script", script_hex(outside_script)},
                         {"value", 300'000},
                         {"asset", policy},
                         {"blinding_pub", base::to_hex(blinding)},
                         {"omit", {"value", "asset"}}};
    build_sign_request("hidden", "dex.example", {wallet_input(funding)},
                       {hidden,
                        {{"script", script_hex(wallet_script)}, {"value", 699'000}, {"asset", policy}},
                        {{"script", ""}, {"value", 1'000}, {"asset", policy}}});
    auto shown = wait_request("hidden");
    ASSERT_TRUE(shown);
    auto* sign = std::get_if<From::SignerRequest::Msg::Sign>(&shown->msg);
    ASSERT_TRUE(sign);
    // The hidden output moves from the recipients, which carry an amount, to the list of addresses
    // with an unknown amount.
    EXPECT_TRUE(sign->value.recipients.empty());
    EXPECT_EQ(sign->value.unknown_amount_recipients, std::vector<std::string>{*hidden_address});
    ASSERT_EQ(sign->value.balances.size(), 1u);
    // The net amount does not need the hidden output: the wallet reads its own input and its own
    // change, and 699,000 - 1,000,000 = -301,000.
    EXPECT_EQ(sign->value.balances[0].amount, -301'000);

    // A script without an address that takes money can be shown nowhere: refused.
    build_sign_request("no-address", "dex.example", {wallet_input(funding)},
                       {{{"script", "6a04deadbeef"}, {"value", 300'000}, {"asset", policy}},
                        {{"script", script_hex(wallet_script)}, {"value", 699'000}, {"asset", policy}},
                        {{"script", ""}, {"value", 1'000}, {"asset", policy}}});
    EXPECT_TRUE(
        wait_message("invalid sign request from dex.example: output 0 pays a script without an address: 6a04deadbeef"));
    // The refusal must also keep the request from being offered, so half a second is spent making
    // sure none comes.
    EXPECT_FALSE(wait_request("no-address", 500ms));
    // One that carries nothing (a data output) hides no payment.
    build_sign_request("data", "dex.example", {wallet_input(funding)},
                       {{{"script", "6a04deadbeef"}, {"value", 0}, {"asset", policy}},
                        {{"script", script_hex(outside_script)}, {"value", 299'000}, {"asset", policy}},
                        {{"script", ""}, {"value", 1'000}, {"asset", policy}},
                        {{"script", script_hex(wallet_script)}, {"value", 700'000}, {"asset", policy}}});
    auto data = wait_request("data");
    ASSERT_TRUE(data);
    auto* data_sign = std::get_if<From::SignerRequest::Msg::Sign>(&data->msg);
    ASSERT_TRUE(data_sign);
    // Neither the data output, nor the fee in third place, nor the change at the end is counted.
    // The fee is not the last output here, so it has to be recognised by its empty script and not
    // by its position.
    ASSERT_EQ(data_sign->value.recipients.size(), 1u);
    EXPECT_EQ(data_sign->value.recipients[0].address, outside_address);
    EXPECT_TRUE(data_sign->value.unknown_amount_recipients.empty());
}

// Simulates a lost acknowledgement. The answer must survive the dropped connection, go out again
// unchanged, and stop being sent once the relay has confirmed it.
TEST_F(WalletConnectThroughFfi, PendingAnswersAreResentOnceAfterAReconnect)
{
    start_and_login();
    const auto funding = fund_wallet(1'000'000);
    ASSERT_TRUE(wallet_holds(1'000'000));
    // The whole coin is spent with no change: 999,000 + 1,000 = 1,000,000.
    const json outputs = {{{"script", script_hex(outside_script)}, {"value", 999'000}, {"asset", policy}},
                          {{"script", ""}, {"value", 1'000}, {"asset", policy}}};
    build_sign_request("sign-r", "dex.example", {wallet_input(funding)}, outputs);
    ASSERT_TRUE(wait_request("sign-r"));

    // The relay takes the answer but never acknowledges it, then the line drops.
    relay.control({{"cmd", "ignore_actions"}, {"on", true}});
    send(To::Msg::SignerResponse{.value = {.req_id = "sign-r", .accept = true}});
    // The relay must have the first answer before the line drops. Otherwise the answer might go
    // out for the first time after the reconnect, and nothing would have been resent.
    ASSERT_TRUE(relay_state([](const json& s) {
        for (const auto& r : s["requests"]) {
            if (r["req"].contains("UserAction") && r["req"]["UserAction"]["action"].contains("AcceptSignRequest")) return true;
        }
        return false;
    }));
    // Switched off before the drop, so that the answer sent after the reconnect is acknowledged.
    relay.control({{"cmd", "ignore_actions"}, {"on", false}});
    relay.control({{"cmd", "drop"}});

    // Resent after the next relay login, under the same id; the request that the relay lists
    // again is not offered to the user a second time.
    ASSERT_TRUE(arrives<From::Msg::SignerCancel>([](const auto& c) { return c.req_id == "sign-r"; }, 40s));
    auto accepted = actions("AcceptSignRequest");
    // One copy from before the drop, which the relay ignored, and one from after it.
    ASSERT_EQ(accepted.size(), 2u);
    // The same id and an identical action, signed PSET included, let the relay recognise the
    // second copy as the same answer.
    EXPECT_EQ(accepted[0]["id"], accepted[1]["id"]);
    EXPECT_EQ(accepted[0]["action"], accepted[1]["action"]);
    EXPECT_FALSE(wait_request("sign-r", 500ms));
    const auto verified = relay.control({{"cmd", "verified"}});
    // Two copies arrived but only one was verified, because the first was taken in while actions
    // were being ignored.
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];

    // Acknowledged now: another reconnect sends nothing again.
    const auto connections = relay.control({{"cmd", "state"}})["connections"].get<int>();
    relay.control({{"cmd", "drop"}});
    // The higher connection count is needed beside logged_in, which could still be 1 from the old
    // connection just after the drop.
    ASSERT_TRUE(relay_state([&](const json& s) { return s["connections"].get<int>() > connections && s["logged_in"] == 1; }, 40s));
    EXPECT_EQ(actions("AcceptSignRequest").size(), 2u);
}

// The relay's count of connections is the measure throughout: it must stay the same while the
// proxy setting is unchanged or leads nowhere, and a login must follow once the proxy is removed.
TEST_F(WalletConnectThroughFfi, RelayConnectionFollowsTheUsersProxy)
{
    start_and_login();
    // A proxy where nothing listens: the relay connection must not go around it.
    const auto connections = relay.control({{"cmd", "state"}})["connections"].get<int>();
    // Telling it no proxy again changes nothing: the logged-in connection stays.
    send(To::Msg::ProxySettings{.value = {.proxy = std::nullopt}});
    // There is no event to wait for when nothing should happen, so the test gives a needless
    // reconnect half a second to show itself.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(relay.control({{"cmd", "state"}})["connections"].get<int>(), connections);
    const ClosedPort nobody;
    send(To::Msg::ProxySettings{
        .value = {.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = nobody.port()}}});
    // The direct connection made before the change must be closed too, not just avoided for later
    // attempts.
    ASSERT_TRUE(relay_state([](const json& s) { return s["clients"] == 0; }));
    // Leaves time for reconnect attempts. One that went around the proxy would raise the count
    // compared below.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(relay.control({{"cmd", "state"}})["connections"].get<int>(), connections);

    // Without the proxy it comes back and logs in again.
    send(To::Msg::ProxySettings{.value = {.proxy = std::nullopt}});
    EXPECT_TRUE(relay_state([](const json& s) { return s["logged_in"] == 1; }));
}

}  // namespace
}  // namespace corvanta::test
