/*
 * Checks how text from an Electrum server is turned into values, and which text is refused. A line
 * goes through parse_reply_line, which yields replies or a notification; a reply's result can then
 * go on to read_hex or read_history. Two tests also run their lines through
 * parse_reply_line_general and demand equal answers, so a difference between the two readers shows
 * up as a failure. The remaining tests hold script_hash and make_electrum_url to fixed inputs and
 * outputs. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "wallet_kit/electrum_client.h"
#include "wallet_kit/electrum_reply.h"

namespace corvanta::wallet_kit {
namespace {

TEST(ElectrumReply, ReadsSingleBatchAndNotificationLines)
{
    auto single = parse_reply_line(R"({"jsonrpc":"2.0","id":7,"result":[1,2]})");
    ASSERT_TRUE(single);
    ASSERT_EQ(single->replies.size(), 1u);
    EXPECT_EQ(single->replies[0].id, 7u);
    EXPECT_EQ(single->replies[0].result.size(), 2u);

    // This batch gives one reply per element, in the order of the line. A null result still counts
    // as success, so the first reply has no error; from the second's error object, the message
    // text is what the error field holds.
    auto batch = parse_reply_line(R"([{"id":1,"result":null},{"id":2,"error":{"code":1,"message":"nope"}}])");
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->replies.size(), 2u);
    EXPECT_FALSE(batch->replies[0].error);
    EXPECT_EQ(batch->replies[1].error.value(), "nope");

    // A notification has a method and no id, so there is no request to match it with: the flag is
    // set and the list of replies stays empty.
    auto note = parse_reply_line(R"({"jsonrpc":"2.0","method":"blockchain.headers.subscribe","params":[{}]})");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->notification);
    EXPECT_TRUE(note->replies.empty());
}

TEST(ElectrumReply, RefusesMalformedLines)
{
    // An id must be present and be a non-negative integer, and a reply with neither result nor
    // error is no answer. A batch stands or falls as a whole: the 3 in the last line also costs
    // the valid reply before it.
    for (const char* line : {"", "{", "[1]", R"({"result":1})", R"({"id":-1,"result":1})", R"({"id":"x","result":1})",
                             R"({"id":1})", "null", R"([{"id":1,"result":1},3])"}) {
        EXPECT_FALSE(parse_reply_line(line)) << line;
    }
}

// Plain successful replies are read without the general JSON parser; every line must get
// the answer the general parser gives, whichever reader takes it.
TEST(ElectrumReply, PlainRepliesReadAsTheGeneralParserReadsThem)
{
    const std::string hex(4000, 'a');
    const char* lines[] = {
        // Taken directly.
        R"([{"jsonrpc":"2.0","id":1,"result":"00ff"},{"jsonrpc":"2.0","id":2,"result":"abcd"}])",
        R"({"jsonrpc":"2.0","id":7,"result":"0102"})",
        " \t[ { \"id\" : 3 , \"result\" : null , \"jsonrpc\" : \"2.0\" } ]\r\n",
        R"([{"result":"","id":0},{"id":18446744073709551615,"result":12,"error":null}])",
        // Left to the general parser: it may accept or refuse them.
        "[]",
        "{}",
        "",
        "[",
        "[{\"id\":1,\"result\":\"a\"},]",
        R"([{"id":1,"result":"a"}] x)",
        R"({"id":1,"result":"a\"b"})",
        R"({"id":1,"result":"a\u0041"})",
        "{\"id\":1,\"result\":\"caf\xc3\xa9\"}",
        "{\"id\":1,\"result\":\"\xff\"}",
        "{\"id\":1,\"result\":\"a\tb\"}",
        R"({"id":1,"result":true})",
        R"({"id":1,"result":[1,2]})",
        R"({"id":1,"result":{"height":1}})",
        R"({"id":1,"result":-5})",
        R"({"id":1,"result":1.5})",
        R"({"id":1,"result":1e3})",
        R"({"id":01,"result":1})",
        R"({"id":-1,"result":1})",
        R"({"id":1.0,"result":1})",
        R"({"id":18446744073709551616,"result":1})",
        R"({"id":"1","result":1})",
        R"({"id":1,"id":2,"result":1})",
        R"({"id":1,"result":1,"result":2})",
        R"({"id":1,"result":1,"extra":0})",
        R"({"id":1,"error":{"code":1,"message":"no"}})",
        R"({"id":1,"error":"no","result":null})",
        R"({"id":1,"error":null})",
        R"({"id":1})",
        R"({"result":1})",
        R"({"jsonrpc":2,"id":1,"result":1})",
        R"({"method":"blockchain.headers.subscribe","params":[{}]})",
        R"([{"id":1,"result":1},3])",
        "null",
        R"({"id":1,"result":nul})",
        R"({"id":1 "result":1})",
        R"({"id":1,"result":"abc)",
        "\xef\xbb\xbf{\"id\":1,\"result\":\"a\"}",
    };
    // Held as strings rather than char pointers, because a pointer's text ends at its first zero
    // byte and the next two cases contain one.
    std::vector<std::string> cases{std::begin(lines), std::end(lines)};
    // The length is given by hand so that the zero byte counts: 21 characters of JSON and the zero
    // make 22. Here it follows the object; in the next case it sits inside the string value.
    cases.push_back(std::string("{\"id\":1,\"result\":\"a\"}\0", 22));
    cases.push_back(std::string("{\"id\":1,\"result\":\"a\0b\"}", 23));
    // Must stay the last case added: the check after the loop takes this line from cases.back().
    cases.push_back(R"([{"jsonrpc":"2.0","id":5,"result":")" + hex + R"("},{"jsonrpc":"2.0","id":6,"result":")" + hex +
                    "\"}]");
    for (const auto& line : cases) {
        auto fast = parse_reply_line(line);
        auto general = parse_reply_line_general(line);
        // An ASSERT, because the lines below read both optionals and may do so only once they
        // agree on being filled.
        ASSERT_EQ(fast.has_value(), general.has_value()) << line;
        if (!fast) continue;
        EXPECT_EQ(fast->notification, general->notification) << line;
        ASSERT_EQ(fast->replies.size(), general->replies.size()) << line;
        for (std::size_t i = 0; i < fast->replies.size(); ++i) {
            EXPECT_EQ(fast->replies[i].id, general->replies[i].id) << line;
            EXPECT_EQ(fast->replies[i].result, general->replies[i].result) << line;
            EXPECT_EQ(fast->replies[i].error, general->replies[i].error) << line;
        }
    }
    // The large results come through whole.
    auto big = parse_reply_line(cases.back()).value();
    ASSERT_EQ(big.replies.size(), 2u);
    EXPECT_EQ(big.replies[1].id, 6u);
    // Compared with the input itself, since mere agreement would also hold if both readers cut the
    // text short.
    EXPECT_EQ(big.replies[1].result.get<std::string>(), hex);
}

TEST(ElectrumReply, HexResultsDecodeEitherCaseAndRefuseAnythingElse)
{
    // An empty text is a valid result of zero bytes, which differs from nullopt, a refusal. The
    // bad digit comes once in the low and once in the high half of a byte.
    const std::pair<nlohmann::json, std::optional<base::Bytes>> cases[] = {
        {"", base::Bytes{}},
        {"00ff7f80", base::Bytes{0x00, 0xff, 0x7f, 0x80}},
        {"ABcdEf09", base::Bytes{0xab, 0xcd, 0xef, 0x09}},
        {"abc", std::nullopt},            // odd length
        {"0g", std::nullopt},             // not a digit
        {"g0", std::nullopt},
        {"0 ", std::nullopt},
        {"\xff\xfe", std::nullopt},       // high bytes
        {std::string("0\0", 2), std::nullopt},
        {17, std::nullopt},               // not a text
        {nullptr, std::nullopt},
    };
    for (const auto& [input, expected] : cases) {
        auto bytes = read_hex(input);
        ASSERT_EQ(bytes.has_value(), expected.has_value()) << input.dump();
        if (expected) {
            EXPECT_EQ(*bytes, *expected) << input.dump();
        }
    }
}

// The readers take 16 or eight characters at a time and the rest one by one: every
// character value at every position of a vector, a word and the tail must get the
// one-by-one answer.
TEST(ElectrumReply, EveryCharacterAtEveryPositionIsJudgedAlike)
{
    // The reference answer: a digit's value from 0 to 15, or -1. It expects 0 to 255, so
    // characters of a string are cast to unsigned char first; a plain char may be negative.
    const auto nibble = [](int c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const std::string digits = "0123456789abcdefABCDEF";
    // All sizes are even, so a refusal can't come from an odd length. 2 is tail alone, 8 one word,
    // 18 a vector and a tail, 24 a vector and a word; the larger ones repeat vectors.
    for (std::size_t size : {2u, 8u, 18u, 24u, 32u, 40u, 66u, 96u}) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int c = 0; c < 256; ++c) {
                std::string text(size, '0');
                // Steps of 7 through 22 digits visit every digit before repeating, as 7 and 22
                // share no factor. With at = 0 the text starts 0, 7, e, F, 6; another position
                // shifts the pattern.
                for (std::size_t k = 0; k < size; ++k) text[k] = digits[(k * 7 + at) % digits.size()];
                text[at] = static_cast<char>(c);
                auto bytes = read_hex(nlohmann::json(text));
                // All other characters are valid digits, so the one put in decides alone.
                const bool hex = nibble(c) >= 0;
                ASSERT_EQ(bytes.has_value(), hex) << "size " << size << " at " << at << " char " << c;
                if (hex) {
                    base::Bytes expected(size / 2);
                    for (std::size_t k = 0; k < expected.size(); ++k)
                        expected[k] = static_cast<std::uint8_t>(nibble(static_cast<unsigned char>(text[2 * k])) * 16 +
                                                                nibble(static_cast<unsigned char>(text[2 * k + 1])));
                    ASSERT_EQ(*bytes, expected) << "size " << size << " at " << at << " char " << c;
                }
                // As a reply's result: read directly when plain, else by the general parser,
                // with the same answer either way.
                const std::string line = R"({"id":1,"result":")" + text + "\"}";
                auto fast = parse_reply_line(line);
                auto general = parse_reply_line_general(line);
                // No fixed answer is expected here, because some characters change the JSON around
                // them: a quote ends the string early, and a backslash forms a legal escape before
                // b or f but not before a digit such as 7.
                ASSERT_EQ(fast.has_value(), general.has_value()) << "at " << at << " char " << c;
                if (fast) {
                    ASSERT_EQ(fast->replies.size(), 1u);
                    EXPECT_EQ(fast->replies[0].result, general->replies[0].result) << "at " << at << " char " << c;
                }
            }
        }
    }
}

TEST(ElectrumReply, ReadsHistoriesWithMempoolHeights)
{
    const std::string a(64, 'a');
    // In the Electrum protocol, height 0 means unconfirmed and -1 unconfirmed with an unconfirmed
    // parent. Both are read as no height.
    auto items = read_history(nlohmann::json::parse(
        R"([{"tx_hash":")" + a + R"(","height":5},{"tx_hash":")" + a + R"(","height":0},{"tx_hash":")" + a +
        R"(","height":-1}])"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].height, 5u);
    EXPECT_FALSE((*items)[1].height);
    EXPECT_FALSE((*items)[2].height);
    EXPECT_EQ((*items)[0].txid.to_display_hex(), a);

    // One bad item refuses the history. The hash must be 64 hex digits, -2 is below the lowest
    // height with a meaning, and 4294967296 is 2^32, the first value too large for 32 bits.
    for (const char* bad : {R"({})", R"([1])", R"([{"tx_hash":"zz","height":1}])",
                            R"([{"tx_hash":"aa","height":1}])", R"([{"height":1}])",
                            R"([{"tx_hash":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","height":-2}])",
                            R"([{"tx_hash":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","height":4294967296}])"}) {
        EXPECT_FALSE(read_history(nlohmann::json::parse(bad))) << bad;
    }
}

TEST(ElectrumReply, ScriptHashIsReversedSha256)
{
    // The Electrum protocol's documented example: P2PKH of 1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa.
    auto script = base::from_hex("76a91462e907b15cbf27d5425399ebf6f0fb50ebb88f1888ac").value();
    // The text starts with the digest's last byte, 8b, and ends with its first, 61.
    EXPECT_EQ(script_hash(script), "8b01df4e368ea28f8dc0423bcf7a4923e3a12d307c875e47a0cfbf90b5c39161");
}

TEST(ElectrumUrl, AcceptsHostPortAndRefusesSchemes)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        std::uint16_t port;
    };
    // Ports run from 1 to 65535, so 0 and 65536 are refused. An IPv6 host needs brackets, which
    // are dropped from the host; without them, in ::1:5, the colon before the port can't be told
    // from the others.
    for (const auto& c : {Case{"electrum.example:50002", true, "electrum.example", 50002},
                          Case{"127.0.0.1:1", true, "127.0.0.1", 1}, Case{"[::1]:50001", true, "::1", 50001},
                          Case{"ssl://electrum.example:50002", false, "", 0},
                          Case{"tcp://electrum.example:50001", false, "", 0}, Case{"host", false, "", 0},
                          Case{"host:0", false, "", 0}, Case{"host:65536", false, "", 0}, Case{"::1:5", false, "", 0},
                          Case{":5", false, "", 0}, Case{"a b:5", false, "", 0}}) {
        // Whether to use TLS is an argument of its own, not part of the text.
        auto url = make_electrum_url(c.text, true, true);
        ASSERT_EQ(url.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_TRUE(url->validate_domain);
    }
    EXPECT_FALSE(make_electrum_url("h:1", false, true)->validate_domain);  // plain text is never validated
}

}  // namespace
}  // namespace corvanta::wallet_kit
