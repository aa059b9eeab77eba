// The relay client's state machine: inputs in, effects out. Relay frames are written by hand
// here as the relay sends them; what the client sends is read back as JSON.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>

#include "common/wallet_connect/state.h"
#include "common/log/log.h"
#include "common/wallet_key/wallet_key.h"

namespace corvanta::common::wallet_connect {
namespace {

using nlohmann::json;
namespace ev = ws_client::event;

// The marker inside the xpub is what the debug-form test searches for, so it must stay in this
// text. The state hands the whole descriptor to the relay when a login request is accepted.
constexpr std::string_view DESCRIPTOR = "ct(slip77(0000),elwpkh([deadbeef/84h/1776h/0h]xpubSECRETDESCRIPTOR/<0;1>/*))";
// Sign requests carry this text by default, and an acceptance must repeat it exactly to be sent.
constexpr std::string_view PSET = "cHNldP8BAgQCAAAAAQQBAQEFAQIB+wQCAAAAAA==";

// The last byte makes the key the big-endian number 7. Each call returns the same key, so the
// login test can compare the public key it reads from the request with a fresh test_key().
liquid::PrivateKey test_key()
{
    std::array<std::uint8_t, 32> bytes{};
    bytes[31] = 7;
    return *liquid::PrivateKey::from_bytes(bytes);
}

WalletConnectState new_state()
{
    // The 13 bytes not listed are zero, so the Login request must show 010203 followed by 26
    // zeros.
    api::InstallId install_id{std::array<std::uint8_t, 16>{1, 2, 3}};
    return WalletConnectState{std::string{DESCRIPTOR}, install_id, test_key()};
}

/// Drives the state and keeps every effect for inspection.
struct Driver {
    // Lives as long as the driver and so survives Disconnected events, which is what the reconnect
    // tests rely on.
    WalletConnectState state = new_state();

    // Every input of a driver passes through here. Effects are only returned, not carried out, so
    // a test plays the relay and must feed in each answer itself.
    std::vector<WalletConnectEffect> feed(WalletConnectInput in) { return handle_wallet_connect_request(state, std::move(in)); }
    std::vector<WalletConnectEffect> event(ws_client::Event e) { return feed({input::Transport{std::move(e)}}); }
    // Takes JSON, so the frame is well-formed text. Tests of broken frames go through event() with
    // a raw string instead.
    std::vector<WalletConnectEffect> recv(const json& frame) { return event(ev::Recv{frame.dump()}); }

    /// Connects and logs in; returns the effects of the Login answer.
    std::vector<WalletConnectEffect> login(const json& sessions = json::array(),
                                           const json& sign_requests = json::array())
    {
        // Needs a state that is not connected: a new driver, or one that has been fed
        // Disconnected. Connecting yields an acknowledgement and then the Challenge request, which
        // is why the last request is read.
        auto on_connect = event(ev::Connected{});
        // Ids are read back from what was sent, since the relay's answers are matched by id and
        // each login uses new ones.
        const auto challenge_id = sent(on_connect).back()["Req"]["id"].get<int>();
        auto on_challenge = recv({{"Resp", {{"id", challenge_id}, {"resp", {{"Challenge", {{"challenge", "c1"}}}}}}}});
        const auto login_id = sent(on_challenge).back()["Req"]["id"].get<int>();
        // Only the effects of this last answer are returned; pending actions and a stored push
        // token go out here, not in the earlier steps.
        return recv({{"Resp",
                      {{"id", login_id},
                       {"resp", {{"Login", {{"sessions", sessions}, {"sign_requests", sign_requests}}}}}}}});
    }

    /// The requests among the effects, as JSON.
    static std::vector<json> sent(const std::vector<WalletConnectEffect>& effects)
    {
        // Effects other than a Send command are skipped, so index 0 here is the first request and
        // not the first effect. Text that is not JSON makes json::parse throw and fails the test.
        std::vector<json> out;
        for (const auto& e : effects) {
            if (auto* t = std::get_if<effect::Transport>(&e.value)) {
                if (auto* s = std::get_if<ws_client::command::Send>(&t->command)) out.push_back(json::parse(s->data));
            }
        }
        return out;
    }
};

// The pset argument lets a test offer a known id again with another PSET.
json sign_request(std::string_view id, std::string_view pset = PSET)
{
    return {{"request_id", id}, {"domain", "shop.example"}, {"pset", pset}, {"ttl", 60000}};
}

json user_action_resp(int id) { return {{"Resp", {{"id", id}, {"resp", {{"UserAction", json::object()}}}}}}; }
// The frame does not say what was refused. The id alone decides whether it counts against a
// challenge, a login or a pending action.
json error_frame(int id, std::string_view message)
{
    return {{"Error", {{"id", id}, {"err", {{"code", "InvalidRequest"}, {"message", message}}}}}};
}
// Notifications carry no id, as they answer no request; the single key under "notif" is the kind.
json notif(std::string_view kind, json body) { return {{"Notif", {{"notif", {{kind, std::move(body)}}}}}}; }

// A request is an object with one key, its kind: {"Login": {...}} gives "Login".
std::string kind_of(const json& request) { return request["Req"]["req"].begin().key(); }

TEST(WalletConnectState, LoginProvesTheKeyAndEveryRequestHasItsOwnId)
{
    Driver d;
    // A token given before the login goes out right after the session list.
    EXPECT_TRUE(d.feed({input::RegisterFcmToken{api::SecretText{"push-token-123"}}}).empty());
    auto connected = d.event(ev::Connected{});
    // The acknowledgement comes first and the Challenge second. The push token stays back,
    // although it was given earlier.
    ASSERT_EQ(connected.size(), 2u);
    EXPECT_EQ(connected[0], (WalletConnectEffect{effect::Transport{ws_client::command::ConnectAck{}, ""}}));
    const auto challenge = Driver::sent(connected).at(0);
    EXPECT_EQ(kind_of(challenge), "Challenge");

    auto on_challenge = d.recv({{"Resp", {{"id", challenge["Req"]["id"]}, {"resp", {{"Challenge", {{"challenge", "nonce"}}}}}}}});
    const auto login = Driver::sent(on_challenge).at(0);
    ASSERT_EQ(kind_of(login), "Login");
    const auto& req = login["Req"]["req"]["Login"];
    EXPECT_EQ(req["install_id"], "01020300000000000000000000000000");
    auto pub = liquid::XOnlyPublicKey::parse(*base::from_hex(req["public_key"].get<std::string>()));
    ASSERT_TRUE(pub.has_value());
    auto sig = base::from_hex_fixed<64>(req["signature"].get<std::string>());
    ASSERT_TRUE(sig.has_value());
    // The signature is checked against the key sent beside it, which any matching pair would
    // satisfy. The comparison with test_key() below ties it to the state's own key.
    EXPECT_TRUE(liquid::schnorr_verify(*pub, wallet_key::login_digest("nonce"), *sig));
    EXPECT_EQ(*pub, test_key().x_only_public_key());

    auto on_login = d.recv({{"Resp",
                             {{"id", login["Req"]["id"]},
                              {"resp",
                               {{"Login",
                                 {{"sessions", {{{"session_id", "s1"}, {"domain", "a.example"}, {"is_local", false}}}},
                                  {"sign_requests", {sign_request("q1")}}}}}}}}});
    // The order is fixed: the sign request to show, the session list, then the waiting token.
    ASSERT_EQ(on_login.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<effect::AddSignRequest>(on_login[0].value));
    ASSERT_TRUE(std::holds_alternative<effect::SessionList>(on_login[1].value));
    EXPECT_EQ(std::get<effect::SessionList>(on_login[1].value).sessions.at(0).session_id, "s1");
    const auto fcm = Driver::sent(on_login).at(0);
    EXPECT_EQ(kind_of(fcm), "RegisterFcm");
    EXPECT_EQ(fcm["Req"]["req"]["RegisterFcm"]["token"], "push-token-123");
    EXPECT_TRUE(d.state.logged_in());

    auto action = Driver::sent(d.feed({input::StopSession{"s1"}})).at(0);
    // A set drops duplicates, so four entries mean four different ids. Zero would pass that test,
    // hence the separate check.
    const std::set<int> ids{challenge["Req"]["id"].get<int>(), login["Req"]["id"].get<int>(),
                            fcm["Req"]["id"].get<int>(), action["Req"]["id"].get<int>()};
    EXPECT_EQ(ids.size(), 4u) << "request ids must not repeat";
    EXPECT_EQ(ids.count(0), 0u);
}

TEST(WalletConnectState, RefusedLoginIsReportedAndRetriedThenWaitsForTheNextConnection)
{
    Driver d;
    auto connected = d.event(ev::Connected{});
    int challenge_id = Driver::sent(connected).at(0)["Req"]["id"];
    // Each refusal before the last allowed one reports retrying and sends a new Challenge; the
    // last reports false and sends nothing, so the state stays logged out until it reconnects.
    for (int attempt = 1; attempt <= MAX_LOGIN_ATTEMPTS; ++attempt) {
        SCOPED_TRACE(attempt);
        auto on_challenge = d.recv({{"Resp", {{"id", challenge_id}, {"resp", {{"Challenge", {{"challenge", "x"}}}}}}}});
        const int login_id = Driver::sent(on_challenge).at(0)["Req"]["id"];
        auto refused = d.recv(error_frame(login_id, "bad signature"));
        ASSERT_FALSE(refused.empty());
        // The report comes before the new Challenge in the effects; std::get throws if another
        // kind stands first.
        const auto& report = std::get<effect::LoginRefused>(refused[0].value);
        EXPECT_EQ(report.message, "bad signature");
        const bool retrying = attempt < MAX_LOGIN_ATTEMPTS;
        EXPECT_EQ(report.retrying, retrying);
        auto again = Driver::sent(refused);
        ASSERT_EQ(again.size(), retrying ? 1u : 0u);
        if (retrying) {
            EXPECT_EQ(kind_of(again[0]), "Challenge");
            EXPECT_NE(again[0]["Req"]["id"].get<int>(), challenge_id);
            // A retry starts over from a new challenge instead of repeating the Login, so the next
            // round has to answer the new id.
            challenge_id = again[0]["Req"]["id"];
        }
    }
    EXPECT_FALSE(d.state.logged_in());
    // A refused challenge counts too, and a new connection starts the count afresh.
    d.event(ev::Disconnected{});
    const int fresh = Driver::sent(d.event(ev::Connected{})).at(0)["Req"]["id"];
    auto refused = d.recv(error_frame(fresh, "busy"));
    // The loop used up all attempts, so retrying can be true here only if the new connection reset
    // the count.
    EXPECT_TRUE(std::get<effect::LoginRefused>(refused.at(0).value).retrying);
}

TEST(WalletConnectState, PendingActionsGoOutOnceAtLoginAndAgainOnlyAfterAReconnect)
{
    Driver d;
    // Answered while offline: nothing goes out yet.
    EXPECT_TRUE(Driver::sent(d.feed({input::LoginAccepted{"L1"}})).empty());
    auto on_login = d.login();
    auto sent = Driver::sent(on_login);
    // The login sends exactly the one queued answer, with nothing else beside it.
    ASSERT_EQ(sent.size(), 1u);
    const auto& action = sent[0]["Req"]["req"]["UserAction"]["action"]["AcceptLoginRequest"];
    EXPECT_EQ(action["request_id"], "L1");
    // The input named only the request; the descriptor is added by the state from what it was
    // built with.
    EXPECT_EQ(action["descriptor"], DESCRIPTOR);
    const int action_id = sent[0]["Req"]["id"];

    // Lost before the relay acknowledged it: sent again, with the same id, after the next login.
    d.event(ev::Disconnected{});
    auto again = Driver::sent(d.login());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["Req"]["id"], action_id);

    // The acknowledgement yields no effect. It only clears the pending entry, and the third login
    // then has nothing to send.
    EXPECT_TRUE(d.recv(user_action_resp(action_id)).empty());
    EXPECT_TRUE(d.state.pending_action_ids().empty());
    d.event(ev::Disconnected{});
    EXPECT_TRUE(Driver::sent(d.login()).empty());
}

TEST(WalletConnectState, ActionRefusedByTheRelayIsDroppedAndReported)
{
    Driver d;
    d.login();
    // A rejection goes out although S1 was never shown to this state, whereas an acceptance needs
    // a known request.
    const int id = Driver::sent(d.feed({input::SignRejected{"S1"}})).at(0)["Req"]["id"];
    auto refused = d.recv(error_frame(id, "unknown request"));
    ASSERT_EQ(refused.size(), 1u);
    // The report carries the request's own id, S1, and not the numeric id of the refused message.
    EXPECT_EQ(refused[0], (WalletConnectEffect{effect::ActionFailed{"S1", "unknown request"}}));
    d.event(ev::Disconnected{});
    EXPECT_TRUE(Driver::sent(d.login()).empty()) << "a refused action is never sent again";
}

TEST(WalletConnectState, RemovedRequestsTakeTheirPendingAnswersWithThem)
{
    // One kind of answer, and the notification that withdraws the request or session it refers to.
    // Both must use the same id, or nothing would be dropped.
    struct Case {
        const char* name;
        std::function<WalletConnectInput()> answer;
        json removal;
    };
    const Case cases[] = {
        {"sign", [] { return WalletConnectInput{input::SignRejected{"S1"}}; }, notif("SignRequestRemoved", {{"request_id", "S1"}})},
        {"login", [] { return WalletConnectInput{input::LoginRejected{"L1"}}; }, notif("LoginRequestRemoved", {{"request_id", "L1"}})},
        {"session", [] { return WalletConnectInput{input::StopSession{"X1"}}; }, notif("SessionRemoved", {{"session_id", "X1"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.feed(c.answer());  // offline: pending
        d.event(ev::Connected{});
        // The state is connected but not logged in at this point, so the answer is still unsent,
        // and the removal has to be handled before the login completes.
        d.recv(c.removal);
        EXPECT_TRUE(d.state.pending_action_ids().empty());
    }
    // A sign request gone from the relay's login answer drops its answer too.
    Driver d;
    d.login(json::array(), json::array({sign_request("S1")}));
    d.event(ev::Disconnected{});
    // Answered offline after being shown. The next login lists no sign requests, which counts as a
    // withdrawal: the state reports the removal and discards the answer before pending actions go
    // out.
    d.feed({input::SignRejected{"S1"}});
    auto on_login = d.login();
    EXPECT_TRUE(Driver::sent(on_login).empty());
    EXPECT_EQ(on_login.at(0), (WalletConnectEffect{effect::RemoveSignRequest{"S1"}}));
}

TEST(WalletConnectState, SignRequestsAreShownOnceAndAcceptanceIsBoundToTheShownPset)
{
    Driver d;
    auto first = d.login(json::array(), json::array({sign_request("S1")}));
    // The shown request and the session list, which is sent even when it is empty.
    ASSERT_EQ(first.size(), 2u);
    // Already shown: neither a repeated notification nor the next login shows it again or swaps its PSET.
    EXPECT_TRUE(d.recv(notif("SignRequestCreated", {{"request", sign_request("S1", "cHNldP8AAAA=")}})).empty());
    ASSERT_NE(find_sign_request(d.state, "S1"), nullptr);
    // The first PSET stays although the notification offered another under the same id, so what
    // the user saw is what an acceptance is compared with.
    EXPECT_EQ(find_sign_request(d.state, "S1")->pset, PSET);
    d.event(ev::Disconnected{});
    auto relogin = d.login(json::array(), json::array({sign_request("S1")}));
    ASSERT_EQ(relogin.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<effect::SessionList>(relogin[0].value));

    // The second field is the PSET the user was shown, the third the signed result. The second
    // differs from the stored one, so nothing is sent and the failure is reported.
    auto wrong = d.feed({input::SignAccepted{"S1", "cHNldP8AAAA=", "signed"}});
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<effect::ActionFailed>(wrong[0].value));
    // An unknown id is refused in the same way. The empty pending list below shows that neither
    // refusal was queued for a later login.
    EXPECT_TRUE(d.feed({input::SignAccepted{"S9", std::string{PSET}, "signed"}}).size() == 1u);
    EXPECT_TRUE(d.state.pending_action_ids().empty());

    auto right = Driver::sent(d.feed({input::SignAccepted{"S1", std::string{PSET}, "signed-pset"}}));
    ASSERT_EQ(right.size(), 1u);
    // The relay gets the signed PSET; the shown one serves only for the comparison.
    EXPECT_EQ(right[0]["Req"]["req"]["UserAction"]["action"]["AcceptSignRequest"]["pset"], "signed-pset");
}

TEST(WalletConnectState, NotificationsBecomeEffects)
{
    Driver d;
    d.login();
    const json login_request = {{"request_id", "L1"}, {"domain", "a.example"}, {"ttl", 5000}};
    auto added = d.recv(notif("LoginRequestCreated", {{"request", login_request}}));
    ASSERT_EQ(added.size(), 1u);
    // The relay's ttl is a plain number read as milliseconds.
    EXPECT_EQ(std::get<effect::AddLoginRequest>(added[0].value).request.ttl.millis(), 5000u);
    EXPECT_NE(find_login_request(d.state, "L1"), nullptr);
    EXPECT_EQ(d.recv(notif("LoginRequestRemoved", {{"request_id", "L1"}})).at(0),
              (WalletConnectEffect{effect::RemoveLoginRequest{"L1"}}));
    EXPECT_EQ(find_login_request(d.state, "L1"), nullptr);
    // Withdrawals of unknown requests are passed on all the same.
    EXPECT_EQ(d.recv(notif("SignRequestRemoved", {{"request_id", "nope"}})).size(), 1u);
    auto created = d.recv(notif("SessionCreated", {{"session", {{"session_id", "s"}, {"domain", "d"}, {"is_local", true}}}}));
    EXPECT_TRUE(std::get<effect::SessionCreated>(created.at(0).value).session.is_local);
    // Unreadable frames change nothing.
    EXPECT_TRUE(d.event(ev::Recv{"{\"Resp\":"}).empty());
    // Valid JSON, but null stands where a string id is needed, so the frame is dropped whole, with
    // no withdrawal passed on.
    EXPECT_TRUE(d.recv(notif("SignRequestRemoved", {{"request_id", nullptr}})).empty());
}

TEST(WalletConnectState, MobileLinksStepBackOnceAfterTheAnswer)
{
    Driver d;
    d.login();
    auto linked = Driver::sent(d.feed({input::AppLink{AppLink{LinkType::Login, "L1", true}}}));
    ASSERT_EQ(linked.size(), 1u);
    // Following a login link sends its own action at once; a sign link sends none, as the next
    // check shows.
    EXPECT_EQ(linked[0]["Req"]["req"]["UserAction"]["action"]["LinkLoginRequest"]["request_id"], "L1");
    EXPECT_TRUE(d.feed({input::AppLink{AppLink{LinkType::Sign, "S1", false}}}).empty());
    auto answer = d.feed({input::LoginAccepted{"L1"}});
    // The answer must come before the step back to the other app. The mark left by the mobile link
    // is used up here, so the same answer given again below is sent without minimising.
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<effect::Transport>(answer[0].value));
    EXPECT_EQ(answer[1], (WalletConnectEffect{effect::MinimizeMobileApp{}}));
    auto again = d.feed({input::LoginAccepted{"L1"}});
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<effect::Transport>(again[0].value));
}

TEST(WalletConnectState, DebugFormsKeepDescriptorsPsetsAndTokensOut)
{
    Driver d;
    // Token and answer are queued before the login so that its effects carry both the token and
    // the descriptor, and the printed lines have something to hide.
    d.feed({input::RegisterFcmToken{api::SecretText{"push-token-123"}}});
    d.feed({input::LoginAccepted{"L1"}});
    std::vector<std::string> lines;
    for (const auto& e : d.login(json::array(), json::array({sign_request("S1")}))) lines.push_back(debug_form(e));
    for (const auto& e : d.feed({input::SignAccepted{"S1", std::string{PSET}, "c2lnbmVkUFNFVA=="}})) {
        lines.push_back(debug_form(e));
    }
    lines.push_back(debug_form(WalletConnectInput{input::SignAccepted{"S1", std::string{PSET}, "c2lnbmVkUFNFVA=="}}));
    lines.push_back(debug_form(WalletConnectInput{input::RegisterFcmToken{api::SecretText{"push-token-123"}}}));
    lines.push_back(debug_form(WalletConnectInput{input::Transport{ev::Recv{std::string{PSET}}}}));
    // Three lines come from the inputs just above, so six or more means effects were printed as
    // well and the loop is not checking an almost empty list.
    ASSERT_GE(lines.size(), 6u);
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("SECRETDESCRIPTOR"), std::string::npos);
        EXPECT_EQ(line.find(PSET), std::string::npos);
        // The search text leaves out the padding, as the token's leaves out its digits, so a
        // shortened print is caught too.
        EXPECT_EQ(line.find("c2lnbmVkUFNFVA"), std::string::npos);
        EXPECT_EQ(line.find("push-token"), std::string::npos);
    }
}

// Copies each line into a string, because the view it is given need not outlive the call.
struct CapturingSink final : log::Sink {
    std::vector<std::string> lines;
    void write_line(std::string_view line) override { lines.emplace_back(line); }
};

TEST(WalletConnectState, UnreadableFramesAreLoggedWithoutTheirContents)
{
    // The test keeps its own reference, so the lines can still be read after the sink is replaced
    // below.
    auto sink = std::make_shared<CapturingSink>();
    log::install(sink, log::Filter{});
    Driver d;
    d.login();
    // Each frame fails in a different way: a text id, a negative ttl, an unknown kind, a long
    // unknown kind, and no JSON at all. The marker sits in a value, in a key or is the whole
    // frame, the places an error message might quote.
    const std::string frames[] = {
        R"({"Resp":{"id":"cHNldP8SECRETPSET","resp":{}}})",
        R"({"Notif":{"notif":{"SignRequestCreated":{"request":{"request_id":"r","domain":"d","pset":"cHNldP8SECRETPSET","ttl":-1}}}}})",
        R"({"Notif":{"notif":{"Unknown":"cHNldP8SECRETPSET"}}})",
        R"({"Notif":{"notif":{"cHNldP8SECRETPSETcHNldP8SECRETPSETcHNldP8SECRETPSET":{}}}})",
        R"(cHNldP8SECRETPSET)",
    };
    for (const auto& frame : frames) EXPECT_TRUE(d.event(ev::Recv{frame}).empty());
    // Detaches the sink before its lines are read, and keeps later tests from writing to it.
    log::install(nullptr, log::Filter{});
    int invalid = 0;
    for (const auto& line : sink->lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("SECRETPSET"), std::string::npos);
        if (line.find("invalid server response: ") != std::string::npos) ++invalid;
    }
    // One line for each frame. Without this count, the marker checks would also pass if nothing
    // had been logged.
    EXPECT_EQ(invalid, 5);
}

}  // namespace
}  // namespace corvanta::common::wallet_connect
