// The JSON core: number texts, strictness rules, depth limit and diagnostic forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/json/codec.h"
#include "api/json/diag.h"
#include "api/json/writer.h"
#include "api/server_api.h"
#include "tests/api/test_support.h"

namespace corvanta::api {
namespace {

using test::read_error;
using test::strip_position;

TEST(JsonNumbers, WrittenInTheExactForms)
{
    // Pins where the notation changes: 0.00001 is still written out but 1e-6 is not, and
    // 9999999999999998.0 is written out while 1e16 is not. Whole numbers keep a trailing .0, and
    // negative zero keeps its sign.
    const std::pair<double, const char*> cases[] = {
        {0.25, "0.25"},      {-0.0, "-0.0"},        {0.0, "0.0"},        {1.5e-7, "1.5e-7"},
        {1e16, "1e16"},      {7.0, "7.0"},          {1.0, "1.0"},        {0.00001, "0.00001"},
        {1e-6, "1e-6"},      {100.0, "100.0"},      {-2.5, "-2.5"},      {9999999999999998.0, "9999999999999998.0"},
        {1.5e16, "1.5e16"},  {123456.789, "123456.789"}, {0.1, "0.1"},  {1e300, "1e300"},
        {-1e-7, "-1e-7"},    {20000.0, "20000.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(json::format_f64(value), text) << value;
}

TEST(JsonNumbers, NonFiniteWrittenNull)
{
    // JSON has no spelling for NaN or the infinities, so each becomes null and the array stays
    // readable. The sign of an infinity is lost on the way.
    json::Writer w;
    w.begin_array();
    w.f64(std::numeric_limits<double>::quiet_NaN());
    w.f64(std::numeric_limits<double>::infinity());
    w.f64(-std::numeric_limits<double>::infinity());
    w.end_array();
    EXPECT_EQ(w.text(), "[null,null,null]");
}

TEST(JsonNumbers, DiagnosticForms)
{
    // The diagnostic form turns to an exponent earlier at the small end than the JSON form:
    // 0.00001 gives 1e-5 here and 0.00001 there. At the large end both change at 1e16, so the two
    // formatters can't be swapped for one another.
    const std::pair<double, const char*> cases[] = {
        {100.0, "100.0"}, {0.5, "0.5"}, {1e-7, "1e-7"}, {1.5e16, "1.5e16"}, {0.0001, "0.0001"},
        {0.00001, "1e-5"}, {-0.0, "-0.0"}, {1e16, "1e16"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(json::diag_f64(value), text) << value;
}

TEST(JsonStrings, EscapesOnlyWhatJsonRequires)
{
    json::Writer w;
    w.string("a\"b\\c\n\x01 é/");
    EXPECT_EQ(w.text(), "\"a\\\"b\\\\c\\n\\u0001 é/\"");
    std::string decoded;
    EXPECT_TRUE(json::read_text(R"("\u00e9\ud83d\ude00\/\t")", decoded, decoded));
    EXPECT_EQ(decoded, "é😀/\t");
    // Three texts that must not be read as strings: a high surrogate without its partner, a byte
    // that can't occur in UTF-8, and a raw newline between the quotes.
    EXPECT_NE(read_error<std::string>(R"("\ud83d")"), "");
    EXPECT_NE(read_error<std::string>("\"\xff\""), "");
    EXPECT_NE(read_error<std::string>("\"a\nb\""), "");
}

TEST(JsonIntegers, ExactKinds)
{
    // 18446744073709551615 is 2^64 - 1, the largest u64. One more must be refused with its digits
    // intact in the message, neither wrapped to 0 nor rounded through a double.
    EXPECT_EQ(read_error<std::uint64_t>("18446744073709551615"), "");
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("18446744073709551616")),
              "invalid value: integer `18446744073709551616`, expected u64");
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("-1")), "invalid value: integer `-1`, expected u64");
    // A fraction or exponent makes the number a float even when its value is whole, so this is a
    // type error and not a range error. The message shows the float's own form: 1e3 is reported as
    // 1000.0.
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("1.0")), "invalid type: floating point `1.0`, expected u64");
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("1e3")), "invalid type: floating point `1000.0`, expected u64");
    // The first values past 2^32 - 1 and 2^31 - 1. The lowest i32, -2147483648, must still read
    // although its magnitude alone doesn't fit an i32.
    EXPECT_EQ(strip_position(read_error<std::uint32_t>("4294967296")), "invalid value: integer `4294967296`, expected u32");
    EXPECT_EQ(strip_position(read_error<std::int32_t>("2147483648")), "invalid value: integer `2147483648`, expected i32");
    EXPECT_EQ(read_error<std::int32_t>("-2147483648"), "");
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("\"1\"")), "invalid type: string \"1\", expected u64");
    EXPECT_EQ(strip_position(read_error<std::uint64_t>("null")), "invalid type: null, expected u64");
    double d = 0;
    std::string e;
    ASSERT_TRUE(json::read_text("7", d, e));
    EXPECT_EQ(d, 7.0);
    // The two ends of the double range differ: a value too large is an error, while one too small
    // to represent quietly becomes 0.0.
    EXPECT_EQ(strip_position(read_error<double>("1e400")), "number out of range");
    ASSERT_TRUE(json::read_text("1e-400", d, e));
    EXPECT_EQ(d, 0.0);
    // JSON's number grammar forbids a leading zero, a point without digits after it and a leading
    // plus sign, though many C++ number parsers accept some of these.
    EXPECT_NE(read_error<double>("01"), "");
    EXPECT_NE(read_error<double>("1."), "");
    EXPECT_NE(read_error<double>("+1"), "");
}

TEST(JsonText, TrailingCharactersAndPosition)
{
    // Columns count from 1, so the x after "1 " is at column 3. Whitespace after the value, line
    // breaks included, is not a trailing character.
    EXPECT_EQ(read_error<std::uint64_t>("1 x"), "trailing characters at line 1 column 3");
    EXPECT_EQ(read_error<std::uint64_t>(" 1 \n\t"), "");
    EXPECT_EQ(read_error<std::uint64_t>("1 2"), "trailing characters at line 1 column 3");
    EXPECT_EQ(read_error<server_api::Error>("{\n\"code\":\"ServerError\"}"), "missing field `message` at line 2 column 21");
}

// Wraps the inner text in that many arrays: nested(2) is [[1]], and 0 gives the inner text alone.
// The depth must not be negative, since the cast would turn it into a huge length.
std::string nested(int depth, std::string_view inner = "1")
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string{inner} +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDepth, LimitCountsReadLevelsFromTheFrame)
{
    // A read value: the asset's contract is any JSON value and counts toward the limit, with the
    // record itself as level 1.
    const auto asset = [](int contract_depth) {
        return R"({"asset_id":")" + test::ASSET_A + R"(","name":"n","ticker":"T","precision":8,"contract":)" +
               nested(contract_depth) + "}";
    };
    // Both sides of the limit of 127 levels: the record plus 126 arrays make 127 and read, the
    // record plus 127 make 128 and do not.
    EXPECT_EQ(read_error<server_api::Asset>(asset(126)), "");
    EXPECT_EQ(strip_position(read_error<server_api::Asset>(asset(127))), "recursion limit exceeded");

    json::Value v;
    std::string e;
    // Without a record around it the value may use all 127 levels itself. Objects count the same
    // way as arrays, which the loop below checks with 128 of them.
    EXPECT_TRUE(json::parse_value(nested(127), v, e)) << e;
    EXPECT_FALSE(json::parse_value(nested(128), v, e));
    EXPECT_EQ(strip_position(e), "recursion limit exceeded");
    std::string objects;
    for (int i = 0; i < 128; ++i) objects += "{\"a\":";
    objects += "1" + std::string(128, '}');
    EXPECT_FALSE(json::parse_value(objects, v, e));
    EXPECT_EQ(strip_position(e), "recursion limit exceeded");
}

TEST(JsonDepth, SkippedMembersCountTowardTheLimit)
{
    // An unknown member is skipped, yet its levels count like read ones: the record is level 1,
    // so 126 levels inside the member read and 127 do not, whether the member is known or not.
    // A value far deeper still fails cleanly (walked without recursion), and a broken deep
    // value is refused too.
    const auto error_with_extra = [](const std::string& extra) {
        // The extra text is spliced in as it stands, so a case may end the member and start
        // another, as the row with a second member named "more" does.
        return R"({"code":"ServerError","message":"x","extra":)" + extra + "}";
    };
    std::string objects_126;
    for (int i = 0; i < 126; ++i) objects_126 += "{\"a\":";
    objects_126 += "1" + std::string(126, '}');
    // The row with members in a row opens 120 and then 126 levels; it reads only if the depth goes
    // back down after each skipped value. In the unclosed row, 150 characters keep 100 opening
    // brackets, the 1 and 49 closers, so the record's brace arrives with 51 arrays still open. At
    // that depth the syntax error is the one reported, not the limit.
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"arrays 126 deep", error_with_extra(nested(126)), ""},
        {"objects 126 deep", error_with_extra(objects_126), ""},
        {"arrays 127 deep", error_with_extra(nested(127)), "recursion limit exceeded"},
        {"objects 127 deep", error_with_extra("{\"b\":" + objects_126 + "}"), "recursion limit exceeded"},
        {"arrays 100000 deep", error_with_extra(nested(100000)), "recursion limit exceeded"},
        {"unknown member before the known ones",
         R"({"extra":)" + nested(127) + R"(,"code":"ServerError","message":"x"})", "recursion limit exceeded"},
        {"many shallow members in a row", error_with_extra(nested(120) + R"(,"more":)" + nested(126)), ""},
        {"unclosed", error_with_extra(nested(100).substr(0, 150)), "expected `,` or `]`"},
    };
    for (const auto& c : cases) EXPECT_EQ(strip_position(read_error<server_api::Error>(c.text)), c.error) << c.what;

    // The same rule inside a whole frame: an unknown member of the error record nested in the
    // response envelope (levels 1-4 are the envelope, its pair, the result and the record).
    const auto frame = [](int depth) {
        return R"({"Response":[{"Int":1},{"Err":{"code":"ServerError","message":"x","extra":)" + nested(depth) + "}}]}";
    };
    // The envelope's 4 levels and 123 arrays make exactly 127; one more array is refused.
    EXPECT_TRUE(server_api::parse_response_message(frame(123)).has_value());
    EXPECT_FALSE(server_api::parse_response_message(frame(124)).has_value());
}

TEST(JsonValue, KeptAsReadAndWrittenBack)
{
    // Member order, -0.0, 1e5 and the 23-digit number all have to come back character for
    // character. The last one fits neither a u64 nor a double exactly, so a value that converted
    // its numbers on reading would fail here.
    const char* texts[] = {R"({"b":1,"a":[true,null,"x",-0.0,1e5,{"c":{}}]})", "[]", "\"s\"", "12345678901234567890123"};
    for (const char* text : texts) {
        json::Value v;
        std::string e;
        ASSERT_TRUE(json::parse_value(text, v, e)) << e;
        EXPECT_EQ(json::to_text(v), text);
    }
}

TEST(RecordRules, ObjectAndArrayForms)
{
    using server_api::Error;
    // Despite its name this returns the error text, which is empty when the record was accepted.
    const auto ok = [](std::string_view text) { return read_error<Error>(text); };
    // Array elements fill the members in declaration order. Reading takes both forms, but writing
    // gives the object form, as the next check shows.
    EXPECT_EQ(ok(R"(["InvalidParams","x"])"), "");
    EXPECT_EQ(test::reread<Error>(R"(["InvalidParams","x"])"), R"({"code":"InvalidParams","message":"x"})");
    // Too few elements are reported with the number found, whereas a surplus element is reported
    // as trailing characters.
    EXPECT_EQ(strip_position(ok(R"(["InvalidParams"])")), "invalid length 1, expected struct Error with 2 elements");
    EXPECT_EQ(strip_position(ok(R"([])")), "invalid length 0, expected struct Error with 2 elements");
    EXPECT_EQ(strip_position(ok(R"(["InvalidParams","x",3])")), "trailing characters");
    EXPECT_EQ(ok(R"({"code":"ServerError","message":"x","extra":{"a":[1,2]}})"), "");
    EXPECT_EQ(strip_position(ok(R"({"code":"ServerError"})")), "missing field `message`");
    // A repeated known member is an error even when both values agree, so neither the first nor
    // the last silently wins.
    EXPECT_EQ(strip_position(ok(R"({"code":"ServerError","code":"ServerError","message":"x"})")),
              "duplicate field `code`");
    // A null for a required member counts as present with the wrong type; "missing field" is kept
    // for members that are absent.
    EXPECT_EQ(strip_position(ok(R"({"code":"ServerError","message":null})")), "invalid type: null, expected a string");
    EXPECT_EQ(strip_position(ok("5")), "invalid type: integer `5`, expected struct Error");
    // A variant without content may be written as a bare string or as an object holding null. A
    // code that isn't known, such as Throttled, does not make the record fail.
    EXPECT_EQ(ok(R"({"code":{"ServerError":null},"message":"x"})"), "");
    EXPECT_EQ(strip_position(ok(R"({"code":"Throttled","message":"x"})")), "");
    // Missing members are reported in declaration order, after the whole object was read.
    EXPECT_EQ(strip_position(ok(R"({"x":1})")), "missing field `code`");
}

TEST(RecordRules, UnknownVariantTexts)
{
    // Variant names are case-sensitive. The message lists two choices with "or" and three or more
    // after "one of".
    EXPECT_EQ(strip_position(read_error<TradeDir>(R"("sell")")), "unknown variant `sell`, expected `Sell` or `Buy`");
    EXPECT_EQ(strip_position(read_error<MarketType>(R"("amp")")),
              "unknown variant `amp`, expected one of `Stablecoin`, `Amp`, `Token`");
    EXPECT_EQ(read_error<MarketType>(R"({"Amp":null})"), "");
    // The object form of a variant without content takes null and nothing else.
    EXPECT_EQ(strip_position(read_error<TradeDir>(R"({"Sell":1})")), "invalid type: integer `1`, expected unit");
    EXPECT_NE(read_error<TradeDir>("[\"Sell\"]"), "");
    EXPECT_NE(read_error<TradeDir>("1"), "");
}

}  // namespace
}  // namespace corvanta::api
