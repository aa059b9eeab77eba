/*
 * Checks the hex codec both ways: bytes to lower-case text and back, then the inputs the decoder
 * must refuse and the error each one gives.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

namespace corvanta::base {
namespace {

TEST(Hex, RoundTripsEveryByteValue)
{
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const auto text = to_hex(all);
    EXPECT_EQ(text.substr(0, 8), "00010203");
    EXPECT_EQ(text.substr(text.size() - 4), "feff");
    EXPECT_EQ(from_hex(text).value(), all);
}

TEST(Hex, AcceptsUpperCaseAndRefusesMalformed)
{
    EXPECT_EQ(from_hex("ABcd").value(), (Bytes{0xab, 0xcd}));
    struct Case {
        const char* text;
        const char* error;
    };
    // The characters of abc are all valid digits, so only its length can be at fault; 0g has its
    // bad digit in the second half of the pair.
    for (const Case& c : {Case{"abc", "invalid hex string: odd length"}, Case{"zz", "invalid hex string: bad character"},
                          Case{"0g", "invalid hex string: bad character"}}) {
        const auto r = from_hex(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().text(), c.error);
        EXPECT_EQ(r.error().code(), ErrorCode::invalid_input);
    }
    // Three bytes do not fit a two-byte array: the fixed form refuses the wrong length instead of
    // cutting the input.
    EXPECT_FALSE(from_hex_fixed<2>("aabbcc"));
    EXPECT_EQ((from_hex_fixed<2>("aabb").value()), (std::array<std::uint8_t, 2>{0xaa, 0xbb}));
}

}  // namespace
}  // namespace corvanta::base
