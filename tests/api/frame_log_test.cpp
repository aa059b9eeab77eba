// The log form of a frame that failed to read: its text, with every credential and secret key
// masked whatever shape the broken frame has, and bounded.
#include <gtest/gtest.h>

#include <string>

#include "api/frame_log.h"

namespace corvanta::api {
namespace {

using server_api::frame_for_log;

TEST(FrameForLog, MasksWhatCanCarryASecretAndKeepsTheRest)
{
    // A masked string keeps its quotes, while a masked number, boolean or bare word gets none:
    // "token":123456 becomes "token":<redacted>. An object under a secret name keeps its
    // punctuation and inner names and loses only its values, as in the push_token row. The array
    // form carries no member name to match, so there the enclosing LoginClient or register has to
    // be enough for the mask.
    const struct {
        const char* what;
        std::string frame;
        std::string logged;
    } cases[] = {
        {"plain frame unchanged", R"({"Response":[{"Int":3},{"Ok":"Ping"}]})",
         R"({"Response":[{"Int":3},{"Ok":"Ping"}]})"},
        {"error text kept", R"({"Response":[null,{"Err":{"code":"X","message":"no such order"}}] })",
         R"({"Response":[null,{"Err":{"code":"X","message":"no such order"}}] })"},
        {"cookie member", R"({"Ok":{"LoginClient":{"cookie":"s3cr3t"}},"n":1})",
         R"({"Ok":{"LoginClient":{"cookie":"<redacted>"}},"n":1})"},
        {"cookie in the array form", R"({"Ok":{"LoginClient":["s3cr3t"]}})",
         R"({"Ok":{"LoginClient":["<redacted>"]}})"},
        {"cookie member outside its method", R"({"x":{"cookie":"s3cr3t","y":"shown"}})",
         R"({"x":{"cookie":"<redacted>","y":"shown"}})"},
        {"device key", R"({"Ok":{"RegisterDevice":{"device_key":"s3cr3t"}}})",
         R"({"Ok":{"RegisterDevice":{"device_key":"<redacted>"}}})"},
        {"market token, array form", R"({"Ok":{"Market":{"register":["s3cr3t"]}}})",
         R"({"Ok":{"Market":{"register":["<redacted>"]}}})"},
        {"quote keys", R"({"Market":{"get_quote":{"pset":"p","ttl":5,"receive_ephemeral_sk":"s3cr3t"}}})",
         R"({"Market":{"get_quote":{"pset":"<redacted>","ttl":<redacted>,"receive_ephemeral_sk":"<redacted>"}}})"},
        {"any key ending in _sk", R"({"a":{"change_ephemeral_sk":"s3cr3t","b":"c"}})",
         R"({"a":{"change_ephemeral_sk":"<redacted>","b":"c"}})"},
        {"secret of the wrong kind", R"({"token":123456,"api_key":true,"push_token":{"v":[1,"s3cr3t"]}})",
         R"({"token":<redacted>,"api_key":<redacted>,"push_token":{"v":[<redacted>,"<redacted>"]}})"},
        {"name written with escapes", R"({"co\u006fkie":"s3cr3t"})", R"({"co\u006fkie":"<redacted>"})"},
        {"escaped quote inside a secret", R"({"cookie":"s3\"cr3t","m":"x"})", R"({"cookie":"<redacted>","m":"x"})"},
        {"frame cut inside the secret", R"({"Ok":{"LoginClient":{"cookie":"s3cr3)",
         R"({"Ok":{"LoginClient":{"cookie":"<redacted>")"},
        {"frame cut after a backslash", R"({"cookie":"s3cr3t\)", R"({"cookie":"<redacted>")"},
        {"bare word after a secret name", R"({"cookie":s3cr3t})", R"({"cookie":<redacted>})"},
        {"unbalanced closers", R"(]]{"cookie":"s3cr3t"}})", R"(]]{"cookie":"<redacted>"}})"},
        {"not JSON", "not json at all", "not json at all"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        const auto logged = frame_for_log(c.frame);
        EXPECT_EQ(logged, c.logged) << c.what;
        // Independent of the expected texts: the planted secret starts with s3 in its whole,
        // escaped and cut spellings alike, so searching for two characters also catches a leaked
        // fragment. A new row should keep that prefix in its secret and out of everything else.
        EXPECT_EQ(logged.find("s3"), std::string::npos) << c.what;
    }
}

TEST(FrameForLog, LongFramesAreCutOnACharacterBoundary)
{
    // The opening text takes 41 bytes, so a limit of 100 keeps 59 of the 3000 letters. The note
    // then gives the full size, 41 + 3000 + 4 = 3045 bytes.
    const std::string body = R"({"Notification":{"LocalMessage":{"text":")" + std::string(3000, 'a') + "\"}}}";
    const auto logged = frame_for_log(body, 100);
    EXPECT_EQ(logged, body.substr(0, 100) + "... (" + std::to_string(body.size()) + " bytes in all)");

    // A two-byte character straddling the cut is left out whole.
    const std::string accents = "\"" + std::string(98, 'a') + "\xc3\xa9\xc3\xa9\"";
    // The quote and 98 letters fill 99 bytes, so the first accented character would occupy bytes
    // 100 and 101. Cutting at 100 would leave half of it and make the log line invalid UTF-8; the
    // result stops at 99 bytes instead.
    EXPECT_EQ(frame_for_log(accents, 100),
              "\"" + std::string(98, 'a') + "... (" + std::to_string(accents.size()) + " bytes in all)");
    // Exactly at the limit: whole, without the note.
    EXPECT_EQ(frame_for_log(std::string(100, '1'), 100), std::string(100, '1'));
    // The limit counts the masked text, so a mark near the end cannot push past it unnoticed.
    const std::string secret_at_end = std::string(90, ' ') + R"({"cookie":"s3cr3t"})";
    // The frame is 90 + 19 = 109 bytes, and 113 once the mark replaces the secret. The first 100
    // bytes of the masked text end right after the colon that follows the cookie name.
    const auto cut = frame_for_log(secret_at_end, 100);
    EXPECT_EQ(cut.find("s3"), std::string::npos);
    // The size in the note is that of the frame as received, 109, and not the 113 of its masked
    // text.
    EXPECT_TRUE(cut.ends_with("... (" + std::to_string(secret_at_end.size()) + " bytes in all)")) << cut;
}

}  // namespace
}  // namespace corvanta::api
