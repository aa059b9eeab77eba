// Sign requests end to end: the relay double builds PSETs with wallycore that spend coins of
// two accounts, the worker's side shows their net amounts, signs what was counted, and the
// double verifies the signatures with wallycore.

#include <gtest/gtest.h>

#include "client/wallet_connect/key_signer.h"
#include "client/wallet_connect/pset_sign_requests.h"
#include "common/ws_client/ws_client.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/script.h"
#include "tests/common/ws_client/relay_double.h"

namespace corvanta::client::wallet_connect {
namespace {

using nlohmann::json;
namespace wc = common::wallet_connect;
using protocol::From;

// Gives a distinct, repeatable key per number. The fixed first byte keeps the value above zero and
// below the curve order, so the result can be dereferenced without a check.
liquid::PrivateKey key_of(std::uint8_t n)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes[0] = 0x11;
    bytes[31] = n;
    return *liquid::PrivateKey::from_bytes(bytes);
}

liquid::Script script_of(const liquid::PrivateKey& key)
{
    // Version 0 and a push of 20 bytes, followed by the hash160 of the compressed public key: a
    // P2WPKH output script.
    base::Bytes bytes{0x00, 0x14};
    const auto hash = liquid::hash160(key.public_key().compressed());
    bytes.insert(bytes.end(), hash.begin(), hash.end());
    return liquid::Script{std::move(bytes)};
}

liquid::Txid txid(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return liquid::Txid{bytes};
}

const std::string LBTC_HEX = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

/// One account: one key, one script, coins at the given outpoints.
struct KeyAccount final : AccountView {
    std::uint8_t key_number;
    std::map<liquid::OutPoint, OwnedCoin> coins;
    explicit KeyAccount(std::uint8_t n) : key_number{n} {}
    std::optional<OwnedCoin> coin(const liquid::OutPoint& outpoint) const override
    {
        auto it = coins.find(outpoint);
        return it == coins.end() ? std::nullopt : std::optional<OwnedCoin>{it->second};
    }
    std::optional<base::Secret<32>> blinding_key(const liquid::Script& script) const override
    {
        // Answers for this account's own script alone, so the blinding key shows which of the two
        // accounts a script belongs to.
        if (script.bytes() != script_of(key_of(key_number)).bytes()) return std::nullopt;
        std::array<std::uint8_t, 32> key{};
        key[31] = key_number;
        return base::Secret<32>{key};
    }
};

class RelaySign : public ::testing::Test {
protected:
    RelaySign()
    {
        // The two coins sit at different output indexes, 0 and 1, so a lookup by txid alone would
        // not be enough.
        first.coins[{txid(1), 0}] = {LBTC, 50'000};
        second.coins[{txid(2), 1}] = {LBTC, 70'000};
    }

    json coin_input(const KeyAccount& account, const liquid::OutPoint& outpoint, std::optional<int> sighash = {})
    {
        // at() throws if the account does not hold this outpoint, which exposes a mistake in the
        // test data early.
        const auto& coin = account.coins.at(outpoint);
        const auto key = key_of(account.key_number);
        json input = {{"txid", outpoint.txid.to_display_hex()},
                      {"vout", outpoint.index},
                      {"value", coin.value},
                      {"asset", LBTC_HEX},
                      {"script", script_of(key).to_hex()},
                      {"pubkey", base::to_hex(key.public_key().compressed())}};
        // Left out unless a test asks for it, so ordinary requests declare no signature type.
        if (sighash) input["sighash"] = *sighash;
        return input;
    }

    /// Spends both accounts' coins and one of the site's; pays the site and returns change.
    json build(std::string_view id, std::optional<int> first_sighash = {})
    {
        // Inputs and outputs must balance: 50'000 + 70'000 + 5'000 = 125'000 and 105'000 + 19'700
        // + 300 = 125'000. The third input belongs to neither account.
        const json inputs = json::array(
            {coin_input(first, {txid(1), 0}, first_sighash), coin_input(second, {txid(2), 1}),
             {{"txid", txid(9).to_display_hex()}, {"vout", 0}, {"value", 5'000}, {"asset", LBTC_HEX},
              {"script", "0014" + std::string(40, '9')}}});
        // The change goes back to the second account's script. The output with an empty script is
        // the fee, as Elements marks it.
        const json outputs = json::array({{{"script", "0014" + std::string(40, '7')}, {"value", 105'000}, {"asset", LBTC_HEX}},
                                          {{"script", script_of(key_of(2)).to_hex()}, {"value", 19'700}, {"asset", LBTC_HEX}},
                                          {{"script", ""}, {"value", 300}, {"asset", LBTC_HEX}}});
        return relay.control({{"cmd", "build_sign_request"},
                              {"request_id", id},
                              {"domain", "shop.example"},
                              {"ttl", 60'000},
                              {"inputs", inputs},
                              {"outputs", outputs}});
    }

    /// Runs relay events until a UI message or a shown text satisfies `pred`.
    template <class Pred>
    bool until(Pred pred)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // The position is kept between calls, so each entry is looked at once and a later call
            // continues after the last match. After a match the entry is log[seen - 1].
            for (; seen < log.size(); ++seen) {
                if (pred(log[seen])) {
                    ++seen;
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            // Waits no longer than what remains of the ten seconds, which are shared by all events
            // of this call.
            auto event = events.pop(left);
            if (!event) return false;
            // Events are processed here, on the test's thread; the entries they add to the log are
            // examined in the next round.
            side.process({wc::input::Transport{std::move(*event)}});
        }
    }

    static bool is_session_list(const std::variant<From, std::string>& entry)
    {
        auto* from = std::get_if<From>(&entry);
        return from && std::holds_alternative<From::Msg::SessionList>(from->msg);
    }

    test::RelayDouble relay;
    test::IoThread io;
    test::EventQueue events;
    // Both accounts and the log are declared ahead of the signer, requests and side that refer to
    // them, so they are built first and destroyed last.
    KeyAccount first{1};
    KeyAccount second{2};
    std::vector<std::variant<From, std::string>> log;
    std::size_t seen = 0;
    // Empty until SetUp starts the client. The side's relay port dereferences it, so no command
    // may be sent before that.
    std::optional<common::ws_client::WsClient> client;
    // Finds the account that holds the outpoint and returns its key with the coin's value, which a
    // segwit signature commits to. An outpoint of neither account gives no key, as with the site's
    // own input.
    KeyInputSigner signer{[this](const liquid::OutPoint& outpoint) -> std::optional<CoinKey> {
        for (const auto* account : {&first, &second}) {
            if (auto coin = account->coin(outpoint)) {
                return CoinKey{key_of(account->key_number), liquid::ConfidentialValue::from_amount(liquid::Amount{coin->value})};
            }
        }
        return std::nullopt;
    }};
    PsetSignRequests requests{liquid::Network::liquid, LBTC, [this] { return std::vector<const AccountView*>{&first, &second}; },
                              signer, nullptr};
    WalletConnectSide side{wc::WalletConnectState{"ct(desc)", api::InstallId{}, key_of(7)},
                           Ports{.send_ui = [this](From from) { log.emplace_back(std::move(from)); },
                                 .send_relay = [this](common::ws_client::Command c) { common::ws_client::send(*client, std::move(c)); },
                                 .show_message = [this](std::string text) { log.emplace_back(std::move(text)); }},
                           requests};

    void SetUp() override
    {
        client.emplace(common::ws_client::start(
            relay.url(), io.io().get_executor(), make_event_callback([this](wc::WalletConnectInput input) {
                // The callback does no more than queue the event; until() takes it out and runs
                // the side with it.
                events.push(std::get<wc::input::Transport>(std::move(input.value)).event);
            })));
        // Consumes the session list, so a test begins with the relay connected and that message
        // already passed over in the log.
        ASSERT_TRUE(until(is_session_list));
    }

    static inline const liquid::AssetId LBTC = *liquid::AssetId::from_display_hex(LBTC_HEX);
};

TEST_F(RelaySign, ShownNetAmountsAreSignedAndVerifiedByTheSite)
{
    build("S1");
    ASSERT_TRUE(until([](const auto& entry) {
        auto* from = std::get_if<From>(&entry);
        return from && std::holds_alternative<From::Msg::SignerRequest>(from->msg);
    }));
    // A reference into the log vector. Later calls may append to the log and move its elements, so
    // it is used up before signer_response.
    const auto& shown = std::get<From::Msg::SignerRequest>(std::get<From>(log[seen - 1]).msg).value;
    EXPECT_EQ(shown.req_id, "S1");
    EXPECT_EQ(shown.origin, "shop.example");
    const auto& sign = std::get<From::SignerRequest::Msg::Sign>(shown.msg).value;
    ASSERT_EQ(sign.balances.size(), 1u);
    EXPECT_EQ(sign.balances[0].asset_id, LBTC_HEX);
    // 19'700 - 120'000 = -100'300. That equals the 105'000 payment plus the 300 fee, less the
    // 5'000 the site put in.
    EXPECT_EQ(sign.balances[0].amount, 19'700 - 50'000 - 70'000) << "both accounts' coins are counted";
    EXPECT_EQ(sign.network_fee, 300u);
    // Change to an account's own script and the fee are not recipients, which leaves the one
    // payment to the site.
    ASSERT_EQ(sign.recipients.size(), 1u);
    EXPECT_EQ(sign.recipients[0].amount, 105'000);

    side.signer_response("S1", true);
    // The double checks the signatures after the answer reaches it, so its list of results is
    // polled until it has an entry.
    ASSERT_TRUE(relay.wait_state([&](const json&) { return !relay.control({{"cmd", "verified"}}).empty(); }));
    const auto verified = relay.control({{"cmd", "verified"}});
    EXPECT_TRUE(verified[0]["ok"].get<bool>()) << verified[0]["detail"];
    // The relay withdraws the answered request.
    EXPECT_TRUE(until([](const auto& entry) {
        auto* from = std::get_if<From>(&entry);
        return from && std::holds_alternative<From::Msg::SignerCancel>(from->msg);
    }));
}

TEST_F(RelaySign, RejectedRequestIsCancelledAtTheSite)
{
    build("S2");
    // Any message to the interface will do here, because the session list was already consumed in
    // SetUp.
    ASSERT_TRUE(until([](const auto& entry) { return std::holds_alternative<From>(entry); }));
    side.signer_response("S2", false);
    ASSERT_TRUE(relay.wait_state([&](const json&) { return relay.actions("CancelSignRequest").size() == 1; }));
    EXPECT_TRUE(relay.actions("AcceptSignRequest").empty());
}

TEST_F(RelaySign, PsetThatCouldTakeMoreThanItShowsIsRefused)
{
    // SIGHASH_NONE on the wallet's input would let the site rewrite the outputs after signing.
    build("S3", 2);
    // A refusal arrives as shown text, a string in the log, and not as a From message.
    ASSERT_TRUE(until([](const auto& entry) { return std::holds_alternative<std::string>(entry); }));
    EXPECT_EQ(std::get<std::string>(log[seen - 1]),
              "invalid sign request from shop.example: input 0 declares unsupported sighash type 2");
    // The whole log is searched, including entries that until() has already passed, to show that
    // the user was not asked to sign.
    for (const auto& entry : log) {
        if (auto* from = std::get_if<From>(&entry)) {
            EXPECT_FALSE(std::holds_alternative<From::Msg::SignerRequest>(from->msg));
        }
    }
    // Even a stray acceptance signs nothing.
    side.signer_response("S3", true);
    // Read at once from the end of the log, without running relay events: signer_response reports
    // the failure before it returns.
    EXPECT_EQ(std::get<std::string>(log.back()), "PSET sign failed: input 0 declares unsupported sighash type 2");
    EXPECT_TRUE(relay.actions("AcceptSignRequest").empty());
}

}  // namespace
}  // namespace corvanta::client::wallet_connect
