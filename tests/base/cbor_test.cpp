// The one CBOR codec: what it writes reads back, including the well-formed heads that
// libcbor's decoder refuses by itself.
#include <gtest/gtest.h>

#include <cmath>

#include "base/cbor/cbor.h"

namespace corvanta::cbor {
namespace {

TEST(Cbor, EveryHeadItWritesReadsBack)
{
    // Tag 65536 is the first that needs a four-byte argument, while the other tags fit the head
    // byte. Simple values up to 19 fit it too; 32 and 255 take a second byte. 3 x 2^-24 is
    // subnormal in half precision.
    const Item items[] = {
        Item{Tagged{0, {Item{"t"}}}},
        Item{Tagged{6, {Item{Map{}}}}},
        Item{Tagged{12, {Item{Map{}}}}},
        Item{Tagged{20, {Item{std::uint64_t{1}}}}},
        Item{Tagged{21, {Item::null()}}},
        Item{Tagged{65536, {Item{true}}}},
        Item{Simple{0}},
        Item{Simple{16}},
        Item{Simple{19}},
        Item{Simple{32}},
        Item{Simple{255}},
        Item::undefined(),
        Item{std::ldexp(3.0, -24)},
        Item{-0.0},
    };
    for (const auto& item : items) {
        const auto bytes = encode(item);
        auto back = decode_all(bytes);
        ASSERT_TRUE(back) << dump(item) << ": " << back.error().text();
        EXPECT_EQ(*back, item) << dump(item);
        // Encoding again catches what a comparison of values can miss: -0.0 == 0.0 holds for
        // doubles, but their bytes differ.
        EXPECT_EQ(encode(*back), bytes) << dump(item);
    }
    // Tag 12 is 0xc0 + 12 = cc, followed by the empty map a0; simple 16 is 0xe0 + 16 = f0.
    EXPECT_EQ(base::to_hex(encode(Item{Tagged{12, {Item{Map{}}}}})), "cca0");
    EXPECT_EQ(base::to_hex(encode(Item{Simple{16}})), "f0");
    EXPECT_EQ(base::to_hex(encode(Item{Simple{32}})), "f820");
}

TEST(Cbor, TwoByteSimpleValuesBelow32AreMalformedAndAShortOneWaits)
{
    // f8 10 spells simple value 16 in two bytes, which only values from 32 may use. A lone f8
    // lacks its value byte and a lone cc its tagged item, so more input could still complete them.
    EXPECT_TRUE(std::holds_alternative<Malformed>(decode_front(*base::from_hex("f810"))));
    EXPECT_TRUE(std::holds_alternative<Incomplete>(decode_front(*base::from_hex("f8"))));
    EXPECT_TRUE(std::holds_alternative<Incomplete>(decode_front(*base::from_hex("cc"))));
    // Low bits 28 to 30 are reserved in every major type; 31 means indefinite length, which
    // integers (1f, 3f) and tags (df) cannot have. No further byte could mend these, so the answer
    // is not Incomplete.
    for (const char* reserved : {"1c", "3d", "5e", "7c", "9d", "be", "dc", "fc", "1f", "3f", "df"}) {
        EXPECT_TRUE(std::holds_alternative<Malformed>(decode_front(*base::from_hex(reserved)))) << reserved;
    }
}

}  // namespace
}  // namespace corvanta::cbor
