// Payment URIs read by hand, and the address checks that ask the library.

#include <gtest/gtest.h>

#include "app/wallet/payment_uri.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks how a payment URI is split into address, amount, asset and texts, and separately when an
// address is passed to a checker. `parse` supplies the L-BTC id and the standard assets, so most
// cases vary just the text. The parser takes addresses such as "abc" without judging them, so a
// parsed result says nothing about the address being valid. That question belongs to the checks in
// the last test, which receive the checker as a callback.
const std::string ADDRESS = "lq1qqw8re6enadhd82hk9m445kr78e7rlddcu58vypmk9mqa7e989ph30xe8ag7mcqn9rsyu433dcvpas0737sk3sjaqw3484yccj";

// The address type is given by the caller and comes back in the result; each call builds its own
// asset map.
base::Result<BIP21Result> parse(const std::string& text, BIP21AddressTypeEnum type = BIP21AddressTypeEnum::liquidnetwork)
{
    return parseBIP21(text, type, LBTC, standardAssets());
}

TEST(ParseBIP21, ReadsTheFieldsOfAPaymentUri)
{
    const auto result = parse("liquidnetwork:" + ADDRESS + "?amount=0.5&assetid=" + USDT +
                              "&label=Coffee+shop&message=Thanks%20a%20lot%21");
    // The result must be tested before its fields are read, and the error text explains a failed
    // parse.
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->address, ADDRESS);
    EXPECT_EQ(result->amount, *money::Decimal::parse("0.5"));
    EXPECT_EQ(result->assetId, USDT);
    EXPECT_EQ(result->ticker, "USDt");
    EXPECT_EQ(result->label, "Coffee shop");
    EXPECT_EQ(result->message, "Thanks a lot!");
    EXPECT_EQ(result->addressType, BIP21AddressTypeEnum::liquidnetwork);
}

TEST(ParseBIP21, AssetDefaultsAndUnknownAssets)
{
    // A Liquid address under the bitcoin scheme is accepted, so scheme and address are not
    // compared. Without an asset id the result names L-BTC for this type too.
    const auto plain = parse("bitcoin:" + ADDRESS, BIP21AddressTypeEnum::bitcoin);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->assetId, LBTC);
    EXPECT_EQ(plain->ticker, "L-BTC");
    EXPECT_EQ(plain->amount, money::Decimal{});
    EXPECT_EQ(plain->label, "");

    // An asset missing from the map does not refuse the URI; only its ticker is replaced by a
    // placeholder.
    const auto unknown = parse("liquidnetwork:" + ADDRESS + "?assetid=" + assetIdOf('e'));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->ticker, "???");

    const auto beforeSettings = parseBIP21("liquidnetwork:" + ADDRESS, BIP21AddressTypeEnum::liquidnetwork, "",
                                           standardAssets());
    ASSERT_TRUE(beforeSettings);
    EXPECT_EQ(beforeSettings->assetId, "");
    EXPECT_EQ(beforeSettings->ticker, "");
}

TEST(ParseBIP21, AmountsThatAreNotAPositiveFiniteNumberReadAsZero)
{
    struct Case {
        const char* query;
        const char* amount;
    };
    // A bad amount reads as zero while the URI itself stays valid. Keys are case-sensitive, so
    // "Amount" is not found. 1e400 is beyond the range of a double and counts as not finite.
    // Encoded blanks around 1.25 are trimmed, and of two amounts the later one, 2, is used.
    const Case cases[] = {
        {"amount=-1", "0"},         {"amount=abc", "0"},       {"Amount=2", "0"},
        {"amount=NaN", "0"},        {"amount=inf", "0"},       {"amount=Infinity", "0"},
        {"amount=1e400", "0"},      {"amount=%201.25%20", "1.25"}, {"amount=1e-3", "0.001"},
        {"amount=1&amount=2", "2"}, {"amount=.5", "0.5"},      {"amount", "0"},
        {"amount=0.1", "0.1"},
    };
    for (const auto& c : cases) {
        const auto result = parse("liquidnetwork:" + ADDRESS + "?" + c.query);
        ASSERT_TRUE(result) << c.query;
        EXPECT_EQ(result->amount, *money::Decimal::parse(c.amount)) << c.query;
    }
}

TEST(ParseBIP21, QueryRulesPlusIsABlankAndTheLastDuplicateCounts)
{
    // The first `message` has no value and the second replaces it. The bytes C3 A9 are decoded
    // together as one UTF-8 character.
    const auto result = parse("liquidnetwork:" + ADDRESS + "?label=a+b%2Bc&label=second+one&message&message=m%C3%A9");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->label, "second one");
    EXPECT_EQ(result->message, "mé");
    // A plus sign has to become a blank before percent escapes are decoded, otherwise the plus
    // from %2B would turn into a blank as well. The empty part between the two ampersands is
    // skipped, while "c" without a value is kept.
    const auto encoded = parseQuery("a=1+2&b=%2B&&c");
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded, (std::vector<std::pair<std::string, std::string>>{{"a", "1 2"}, {"b", "+"}, {"c", ""}}));
}

TEST(ParseBIP21, TextsThatAreNotUrisAreRefused)
{
    const char* bad[] = {
        "liquidnetwork:addr?label=%ZZ",    // bad escape
        "liquidnetwork:addr?label=%C3",    // cut UTF-8
        "liquidnetwork:addr?label=%FF",    // not UTF-8
        "liquidnetwork:ad dr",             // a blank
        "liquidnetwork:addr?label=a b",    // a blank in the query
        "1bad:addr",                       // scheme must start with a letter
        "liquidnetwork:addr%2",            // short escape
        "liquidnetwork:addr\"",            // a character no URI has
    };
    for (const char* text : bad) {
        const auto result = parse(text);
        // The parse must have failed before `error()` is read. Whatever the reason, the same text
        // is reported.
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.error().text(), "Invalid BIP21 address");
    }
}

TEST(ParseBIP21, TextFormAndAddressTypeNames)
{
    const auto result = parse("liquidnetwork:abc?amount=1.5&label=l&message=m");
    ASSERT_TRUE(result);
    EXPECT_EQ(toText(*result), "ParseBIP21Result(amount: 1.5, label: l, message: m, assetId: " + LBTC +
                                   ", ticker: L-BTC, address: abc, addressType: BIP21AddressTypeEnum.liquidnetwork)");
    EXPECT_EQ(bip21AddressTypeFromString("liquidnetwork"), BIP21AddressTypeEnum::liquidnetwork);
    // Type names are matched exactly, so the capital letter makes this one unknown.
    EXPECT_EQ(bip21AddressTypeFromString("Bitcoin"), std::nullopt);
    EXPECT_EQ(asString(BIP21AddressTypeEnum::other), "other");
}

TEST(AddressChecks, TheLibraryIsAskedOnlyWithAnAddressAndARunningClient)
{
    int calls = 0;
    // Counts its calls through a reference, which lets the test show that the checker was not
    // reached at all, not merely that the answer was false.
    const AddressChecker check = [&](std::string_view address, AddrType type) {
        ++calls;
        return address == "good" && type == AddrType::elements;
    };
    EXPECT_FALSE(isAddrTypeValid("", AddrType::elements, true, check));
    EXPECT_FALSE(isAddrTypeValid("good", AddrType::elements, false, check));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(isAddrTypeValid("good", AddrType::elements, true, check));
    EXPECT_FALSE(isAddrTypeValid("good", AddrType::bitcoin, true, check));
    // No address means no error text, so an unfilled field is not marked as wrong.
    EXPECT_EQ(commonAddrErrorStr("", true, check), "");
    // The checker accepts "good" as an elements address but not as a bitcoin one, so passing one
    // of the two types is enough here.
    EXPECT_EQ(commonAddrErrorStr("good", true, check), "");
    EXPECT_EQ(commonAddrErrorStr("bad", true, check), "Invalid address");
}

}  // namespace
}  // namespace corvanta::app::wallet
