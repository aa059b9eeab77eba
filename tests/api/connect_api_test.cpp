// Wallet-connect relay records.
#include <gtest/gtest.h>

#include "api/connect_api.h"
#include "tests/api/test_support.h"

namespace corvanta::api::connect_api {
namespace {

using test::read_error;
using test::strip_position;

// Whole texts are compared, so these checks fix the member order, the nesting and the absence of
// spaces in what is sent to the relay.
TEST(RelayRequests, ExactTexts)
{
    // A request without members is written as an empty object under its name, not as null or as a
    // bare string.
    EXPECT_EQ(serialize_to(To{ToReq{0, Req{ChallengeReq{}}}}), R"({"Req":{"id":0,"req":{"Challenge":{}}}})");
    LoginReq login;
    // 64 hex digits give the 32 bytes of the key and 128 give the 64 bytes of the signature, the
    // sizes the two types need.
    login.public_key = *XOnlyPublicKey::from_hex(std::string(64, 'a'));
    login.signature = *Signature64::from_hex(std::string(128, 'b'));
    // An install_id that isn't set is written as null; the member is not left out.
    EXPECT_EQ(serialize_to(To{ToReq{0, Req{login}}}),
              R"({"Req":{"id":0,"req":{"Login":{"public_key":")" + std::string(64, 'a') + R"(","signature":")" +
                  std::string(128, 'b') + R"(","install_id":null}}}})");
    // Sixteen bytes, written as plain hex without dashes. The rest of the text was compared in
    // full above, so searching for this member is enough.
    login.install_id = *InstallId::from_hex("000102030405060708090a0b0c0d0e0f");
    EXPECT_NE(serialize_to(To{ToReq{0, Req{login}}}).find(R"("install_id":"000102030405060708090a0b0c0d0e0f")"),
              std::string::npos);
    EXPECT_EQ(serialize_to(To{ToReq{3, Req{UserActionReq{UserAction{AcceptSignRequest{"r", "cHNldA=="}}}}}}),
              R"({"Req":{"id":3,"req":{"UserAction":{"action":{"AcceptSignRequest":{"request_id":"r","pset":"cHNldA=="}}}}}})");
    // The token goes out in clear here, as the relay needs it. Only the diagnostic text hides it,
    // which RelayDiagnostics checks.
    EXPECT_EQ(serialize_to(To{ToReq{0, Req{RegisterFcmReq{SecretText{"push"}}}}}),
              R"({"Req":{"id":0,"req":{"RegisterFcm":{"token":"push"}}}})");
}

TEST(RelayFrames, Reads)
{
    // Beyond the plain frames, this shows what the reader tolerates: members in another order, a
    // negative id, an empty challenge and, in SignRequestCreated, the unknown member "x". The last
    // entry is used again by its index 7 below, so new frames belong after it.
    const char* good[] = {
        R"({"Resp":{"id":3,"resp":{"UserAction":{}}}})",
        R"({"Resp":{"resp":{"UserAction":{}},"id":4}})",
        R"({"Resp":{"id":-1,"resp":{"Challenge":{"challenge":""}}}})",
        R"({"Resp":{"id":3,"resp":{"Login":{"sessions":[],"sign_requests":[]}}}})",
        R"({"Notif":{"notif":{"SessionRemoved":{"session_id":"s1"}}}})",
        R"({"Notif":{"notif":{"SignRequestRemoved":{"request_id":"r"}}}})",
        R"({"Notif":{"notif":{"SignRequestCreated":{"request":{"request_id":"r","domain":"d","pset":"p","ttl":60000,"x":1}}}}})",
        R"({"Error":{"id":2,"err":{"code":"Server","message":"m"}}})",
    };
    for (const char* g : good) EXPECT_TRUE(parse_from(g)) << g;
    // Builds an Error frame around the given code and returns the enumerator it was read as.
    const auto codes = [](const char* code) {
        auto f = parse_from(std::string{R"({"Error":{"id":2,"err":{"code":")"} + code + R"(","message":"m"}}})");
        return std::get<FromError>(f->value).err.code;
    };
    EXPECT_EQ(codes("Server"), ErrorCode::Server);
    EXPECT_EQ(codes("InvalidRequest"), ErrorCode::InvalidRequest);
    EXPECT_EQ(codes("Unknown"), ErrorCode::Unknown);
    // A code that isn't known becomes Unknown and the frame still reads. This differs from an
    // unknown notification name, which refuses the whole frame in the next test.
    EXPECT_EQ(codes("Throttled"), ErrorCode::Unknown);
    EXPECT_EQ(json::diag_text(std::get<FromError>(parse_from(good[7])->value).err),
              "Error { code: Server, message: \"m\" }");
}

TEST(RelayFrames, Refusals)
{
    // Each frame is paired with the start of its error text. The id 2147483648 is one more than
    // the largest signed 32-bit value, while ttl is unsigned and so refuses both -1 and 1.5.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"Resp":{"id":2147483648,"resp":{"Challenge":{"challenge":""}}}})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"Resp":{"id":1,"resp":"UserAction"}})", "invalid type: unit variant, expected newtype variant"},
        {R"({"Notif":{"notif":{"SignRequestRemoved":{"request_id":null}}}})", "invalid type: null, expected a string"},
        {R"({"Resp":{"id":3,"resp":{"Login":{"sessions":[]}}}})", "missing field `sign_requests`"},
        {R"({"Notif":{"notif":{"Unheard":{}}}})", "unknown variant `Unheard`, expected one of `SessionCreated`"},
        {R"({"Notif":{"notif":{"SignRequestCreated":{"request":{"request_id":"r","domain":"d","pset":"p","ttl":-1}}}}})",
         "invalid value: integer `-1`, expected u64"},
        {R"({"Notif":{"notif":{"SignRequestCreated":{"request":{"request_id":"r","domain":"d","pset":"p","ttl":1.5}}}}})",
         "invalid type: floating point `1.5`, expected u64"},
    };
    for (const auto& [text, prefix] : bad) {
        auto f = parse_from(text);
        ASSERT_FALSE(f) << text;
        // Only the beginning is compared, so the table can cut a text short, as it does with the
        // list of known variants after SessionCreated.
        EXPECT_TRUE(f.error().text().starts_with(prefix)) << text << " -> " << f.error().text();
    }
}

TEST(RelayDiagnostics, CredentialsRedacted)
{
    // The field name stays visible and only the value is replaced, so a log still shows which
    // request was made without giving the token away.
    const auto fcm = json::diag_text(To{ToReq{0, Req{RegisterFcmReq{SecretText{"push-token"}}}}});
    EXPECT_EQ(fcm, "Req { id: 0, req: RegisterFcm(RegisterFcmReq { token: <redacted> }) }");
    // Redaction works by field: the request_id of the same record is printed, while the
    // descriptor, which holds a blinding key expression, is not.
    const auto accept = json::diag_text(UserAction{AcceptLoginRequest{"r", "ct(slip77(abc),elwpkh(xpub))"}});
    EXPECT_EQ(accept, "AcceptLoginRequest { request_id: \"r\", descriptor: <redacted> }");
}

TEST(RelayRoundTrip, WriteReadWrite)
{
    // From is only read by the client, but the writer is the same mechanism: a read frame writes
    // back to its compact declaration-order form, and that form reads to the same value.
    const char* text = R"({"Resp":{"resp":{"Login":{"sign_requests":[{"ttl":5,"pset":"p","domain":"d","request_id":"r"}],"sessions":[{"session_id":"s","domain":"d","is_local":true}]}},"id":9}})";
    // The input has its members reversed at each level, for instance id after resp and ttl first,
    // so the expected text can only come from the writer's own order.
    const auto once = test::reread<From>(text);
    EXPECT_EQ(once,
              R"({"Resp":{"id":9,"resp":{"Login":{"sessions":[{"session_id":"s","domain":"d","is_local":true}],"sign_requests":[{"request_id":"r","domain":"d","pset":"p","ttl":5}]}}}})");
    // The second pass must change nothing: the written form is a fixed point of reading and
    // writing.
    EXPECT_EQ(test::reread<From>(once), once);
}

}  // namespace
}  // namespace corvanta::api::connect_api
