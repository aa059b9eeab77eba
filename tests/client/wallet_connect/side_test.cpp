// The worker's side: effects become From messages and relay commands, in order; sign requests
// are checked before the UI sees them; signer responses reach the relay.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/wallet_connect/wallet_connect_side.h"

namespace corvanta::client::wallet_connect {
namespace {

using nlohmann::json;
namespace wc = common::wallet_connect;
namespace ev = common::ws_client::event;
using protocol::From;

// Key fixture built from a fixed 32-byte array that is zero except for 5 in its last byte. The
// result of from_bytes is dereferenced unchecked, so the bytes must stay an acceptable private
// key; being constant, they give each harness the same identity.
liquid::PrivateKey test_key()
{
    std::array<std::uint8_t, 32> bytes{};
    bytes[31] = 5;
    return *liquid::PrivateKey::from_bytes(bytes);
}

/// A scripted wallet: inspect and sign answer as told and count their calls.
struct FakeSignRequests final : SignRequests {
    std::optional<std::string> inspect_error;
    std::optional<std::string> sign_error;
    int inspected = 0;
    int signed_count = 0;
    base::Result<From::SignerRequest::Sign> inspect(const api::connect_api::SignRequest&) override
    {
        // Counted before the scripted error is looked at, so a failed check counts as an
        // inspection too.
        ++inspected;
        if (inspect_error) return base::fail(base::ErrorCode::invalid_input, *inspect_error);
        From::SignerRequest::Sign sign;
        // These two numbers come back in the table test below: -1500 as the shown balance and 30
        // as the shown network fee.
        sign.balances.push_back({.asset_id = "aa", .amount = -1500});
        sign.network_fee = 30;
        return sign;
    }
    base::Result<std::string> sign(const api::connect_api::SignRequest& request) override
    {
        // Counted before the scripted failure, which is why the "signing fails" case still expects
        // a count of 1.
        ++signed_count;
        if (sign_error) return base::fail(base::ErrorCode::invalid_input, *sign_error);
        // The prefix makes the wallet's output differ from its input, so a test can tell that the
        // relay got the signed text and not an echo of the request.
        return "signed:" + request.pset;
    }
};

/// Records every port call, in order, as "ui:<variant>", "relay:<kind>" or "msg:<text>".
struct Harness {
    // Members are initialised in declaration order. The fake and the three recording vectors must
    // stay above side, which takes sign_requests in its constructor and whose callbacks write to
    // the vectors.
    FakeSignRequests sign_requests;
    std::vector<std::string> calls;
    std::vector<From> ui;
    std::vector<json> relay;
    // The port lambdas capture this, so a Harness has to stay where it was built; a copied or
    // moved one would go on recording into the old object.
    WalletConnectSide side{wc::WalletConnectState{"ct(desc)", api::InstallId{}, test_key()},
                           Ports{.send_ui =
                                     [this](From from) {
                                         calls.push_back("ui:" + std::string{std::visit(
                                                                     [](const auto& m) -> std::string_view {
                                                                         // An alternative without a VARIANT_NAME is logged as
                                                                         // "ui:none" instead of failing to compile.
                                                                         if constexpr (requires { m.VARIANT_NAME; }) {
                                                                             return m.VARIANT_NAME;
                                                                         } else {
                                                                             return "none";
                                                                         }
                                                                     },
                                                                     from.msg)});
                                         // The move comes last because the visit above still reads
                                         // from.msg.
                                         ui.push_back(std::move(from));
                                     },
                                 .send_relay =
                                     [this](common::ws_client::Command command) {
                                         if (auto* send = std::get_if<common::ws_client::command::Send>(&command)) {
                                             // Just the Send payloads are kept as JSON. A
                                             // ConnectAck shows up in calls but not in relay, so
                                             // the indexes of the two vectors do not line up.
                                             relay.push_back(json::parse(send->data));
                                             // The kind is the first key of the inner object:
                                             // {"Req":{"id":1,"req":{"Challenge":{}}}} is logged
                                             // as "relay:Challenge". The frame must be stored
                                             // first, since its key is read through relay.back().
                                             calls.push_back("relay:" + relay.back()["Req"]["req"].begin().key());
                                         } else {
                                             // Whatever is not a Send lands here, so a new kind of
                                             // command would also be logged as ConnectAck.
                                             calls.push_back("relay:ConnectAck");
                                         }
                                     },
                                 .show_message = [this](std::string text) { calls.push_back("msg:" + text); }},
                           sign_requests};

    // Feeds a frame in as serialised text, the form a transport delivers, so the side's own
    // parsing is part of what is tested.
    void recv(const json& frame) { side.process({wc::input::Transport{ev::Recv{frame.dump()}}}); }

    // Plays the whole handshake: connect, answer the Challenge request, answer the Login request.
    // Each answer must carry the id of the request it belongs to, so the ids are read from the
    // recorded frames and not assumed. The records are wiped at the end, so a test that calls this
    // sees just what happens after login.
    void login()
    {
        side.process({wc::input::Transport{ev::Connected{}}});
        const int challenge = relay.back()["Req"]["id"];
        recv({{"Resp", {{"id", challenge}, {"resp", {{"Challenge", {{"challenge", "c"}}}}}}}});
        const int login_id = relay.back()["Req"]["id"];
        // Both lists are empty, so the login leaves no session and no pending sign request behind.
        recv({{"Resp", {{"id", login_id}, {"resp", {{"Login", {{"sessions", json::array()}, {"sign_requests", json::array()}}}}}}}});
        calls.clear();
        ui.clear();
        relay.clear();
    }

    // Announces a sign request the way the relay does. The fake wallet never parses the pset text,
    // so it need not be a real PSET; the domain and the ttl of 9000 are checked again further
    // down.
    void announce_sign(std::string_view id)
    {
        recv({{"Notif",
               {{"notif",
                 {{"SignRequestCreated",
                   {{"request", {{"request_id", id}, {"domain", "shop.example"}, {"pset", "cHNldA=="}, {"ttl", 9000}}}}}}}}}});
    }
};

TEST(WalletConnectSide, ConnectAndLoginGoToTheRelayAndTheSessionListToTheUi)
{
    Harness h;
    // This connect is checked on its own. login() then sends Connected a second time with no
    // Disconnected between, so the side has to issue a new challenge for login() to answer.
    h.side.process({wc::input::Transport{ev::Connected{}}});
    EXPECT_EQ(h.calls, (std::vector<std::string>{"relay:ConnectAck", "relay:Challenge"}));
    h.login();
    h.recv({{"Notif", {{"notif", {{"SessionCreated", {{"session", {{"session_id", "s"}, {"domain", "d"}, {"is_local", true}}}}}}}}}});
    h.recv({{"Notif", {{"notif", {{"SessionRemoved", {{"session_id", "s"}}}}}}}});
    // login() cleared the records, so these two entries are the complete effect of the two
    // notifications.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"ui:SessionAdded", "ui:SessionRemoved"}));
    EXPECT_TRUE(std::get<From::Msg::SessionAdded>(h.ui[0].msg).value.session.is_local);
}

TEST(WalletConnectSide, LoginRequestIsShownAndTheAnswerGoesBack)
{
    Harness h;
    h.login();
    h.recv({{"Notif", {{"notif", {{"LoginRequestCreated", {{"request", {{"request_id", "L1"}, {"domain", "a.example"}, {"ttl", 4000}}}}}}}}}});
    ASSERT_EQ(h.calls, (std::vector<std::string>{"ui:SignerRequest"}));
    const auto& shown = std::get<From::Msg::SignerRequest>(h.ui[0].msg).value;
    EXPECT_EQ(shown.req_id, "L1");
    EXPECT_EQ(shown.origin, "a.example");
    EXPECT_EQ(shown.ttl_milliseconds, 4000u);
    EXPECT_TRUE(std::holds_alternative<From::SignerRequest::Msg::Connect>(shown.msg));
    // Accepting sends the descriptor given to WalletConnectState in the harness, "ct(desc)", back
    // under AcceptLoginRequest.
    h.side.signer_response("L1", true);
    ASSERT_EQ(h.relay.size(), 1u);
    EXPECT_EQ(h.relay[0]["Req"]["req"]["UserAction"]["action"]["AcceptLoginRequest"]["descriptor"], "ct(desc)");
    // The relay's removal notice produces a SignerCancel even though the request has already been
    // answered here.
    h.recv({{"Notif", {{"notif", {{"LoginRequestRemoved", {{"request_id", "L1"}}}}}}}});
    EXPECT_EQ(h.calls.back(), "ui:SignerCancel");
}

// Each case runs a fresh harness through announce and answer, then compares the complete ordered
// log since login. The order matters as much as the content: the UI entry or the error message
// must come before the relay action.
TEST(WalletConnectSide, SignRequestsAreCheckedThenSignedOrRejected)
{
    struct Case {
        const char* name;
        std::optional<std::string> inspect_error;
        std::optional<std::string> sign_error;
        bool accept;
        std::vector<std::string> calls;
        int signed_count;
    };
    const Case cases[] = {
        {"accepted", {}, {}, true, {"ui:SignerRequest", "relay:UserAction"}, 1},
        {"rejected without reading the PSET", {}, {}, false, {"ui:SignerRequest", "relay:UserAction"}, 0},
        {"unreadable", "bad base64", {}, true, {"msg:invalid sign request from shop.example: bad base64", "relay:UserAction"}, 1},
        {"signing fails", {}, "no key", true, {"ui:SignerRequest", "msg:PSET sign failed: no key"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Both errors must be in place before announce_sign, because inspect runs as soon as the
        // announcement is processed and not when the user answers.
        h.sign_requests.inspect_error = c.inspect_error;
        h.sign_requests.sign_error = c.sign_error;
        h.login();
        h.announce_sign("S1");
        h.side.signer_response("S1", c.accept);
        EXPECT_EQ(h.calls, c.calls);
        EXPECT_EQ(h.sign_requests.signed_count, c.signed_count);
        // When signing fails nothing is sent, and login() has emptied relay, so calling back() on
        // it in that case would be undefined.
        if (c.calls.back() == "relay:UserAction") {
            const auto& action = h.relay.back()["Req"]["req"]["UserAction"]["action"];
            if (c.accept) {
                EXPECT_EQ(action["AcceptSignRequest"]["pset"], "signed:cHNldA==");
            } else {
                EXPECT_TRUE(action.contains("CancelSignRequest"));
            }
        }
    }
    // The sign message carries what the wallet made of the PSET.
    Harness h;
    h.login();
    h.announce_sign("S1");
    // Uses at(0), so a missing UI message throws and fails the test instead of reading past the
    // end.
    const auto& shown = std::get<From::Msg::SignerRequest>(h.ui.at(0).msg).value;
    const auto& sign = std::get<From::SignerRequest::Msg::Sign>(shown.msg).value;
    EXPECT_EQ(sign.balances.at(0).amount, -1500);
    EXPECT_EQ(sign.network_fee, 30u);
    EXPECT_EQ(shown.ttl_milliseconds, 9000u);
    // A repeated announcement is neither checked nor shown again.
    h.announce_sign("S1");
    EXPECT_EQ(h.sign_requests.inspected, 1);
}

TEST(WalletConnectSide, UnknownIdsChangeNothingAndMobileAnswersStepBackAfterTheRelay)
{
    Harness h;
    h.login();
    // No request with this id was announced, so neither the relay nor the UI hears of the answer.
    h.side.signer_response("nope", true);
    EXPECT_TRUE(h.calls.empty());
    // The link names request S1 before the relay has announced it, so the side must remember the
    // link until the request arrives and is answered. The SignerReturn then follows the relay
    // action, and it does so for a rejection too.
    h.side.process({wc::input::AppLink{wc::AppLink{wc::LinkType::Sign, "S1", true}}});
    h.announce_sign("S1");
    h.side.signer_response("S1", false);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"ui:SignerRequest", "relay:UserAction", "ui:SignerReturn"}));
}

TEST(WalletConnectSide, RelayRefusalsReachTheUser)
{
    Harness h;
    h.login();
    h.side.stop_session("s1");
    // The Error frame identifies the request by id alone. The "s1" in the final message therefore
    // has to come from what the side remembered about its own request, not from the relay's reply.
    const int id = h.relay.back()["Req"]["id"];
    h.recv({{"Error", {{"id", id}, {"err", {{"code", "Server"}, {"message", "no such session"}}}}}});
    EXPECT_EQ(h.calls.back(), "msg:wallet-connect request s1 failed: no such session");
}

// The callback does no processing of its own: each event is wrapped as a Transport input and
// handed to the given function, in call order. A disconnect goes the same way as received text.
TEST(WalletConnectSide, EventCallbackQueuesTransportInputs)
{
    std::vector<wc::WalletConnectInput> queued;
    auto callback = make_event_callback([&](wc::WalletConnectInput input) { queued.push_back(std::move(input)); });
    callback(ev::Recv{"x"});
    callback(ev::Disconnected{});
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(std::get<ev::Recv>(std::get<wc::input::Transport>(queued[0].value).event).text, "x");
}

}  // namespace
}  // namespace corvanta::client::wallet_connect
