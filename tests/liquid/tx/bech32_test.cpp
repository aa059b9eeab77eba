/*
 * Runs one segwit text coder over published and stored strings, with the blech32 pair of encodings
 * and with the bech32 pair. bech32_decode is given the encodings it may accept and reports which
 * one matched, so the tests can check the variant as well as the verdict. convert_bits, which
 * regroups bytes into five-bit values and back, is tested on its own for padding.
 */
#include "liquid/tx/bech32.h"

#include <gtest/gtest.h>

#include "tests/liquid/tx/test_util.h"

namespace corvanta::liquid {
namespace {

std::string lower(std::string s)
{
    // The cast matters: std::tolower is undefined for a negative value other than EOF, which a
    // plain char may hold.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

constexpr std::array BLECH = {Bech32Encoding::blech32, Bech32Encoding::blech32m};
constexpr std::array BECH = {Bech32Encoding::bech32, Bech32Encoding::bech32m};

TEST(Blech32, ElementsValidStringsRoundTrip)
{
    const auto& v = test::tx_vectors()["blech32"];
    for (const auto& [key, expected] : {std::pair{"valid_blech32", Bech32Encoding::blech32},
                                        std::pair{"valid_blech32m", Bech32Encoding::blech32m}}) {
        for (const std::string text : v[key]) {
            auto decoded = bech32_decode(text, BLECH);
            ASSERT_TRUE(decoded) << text << ": " << decoded.error().text();
            EXPECT_EQ(decoded->encoding, expected) << text;
            // The encoder writes lower case, so an upper-case vector is compared in lower case.
            EXPECT_EQ(bech32_encode(decoded->encoding, decoded->hrp, decoded->data), lower(text));
        }
    }
}

TEST(Blech32, ElementsInvalidStringsFail)
{
    for (const std::string hex : test::tx_vectors()["blech32"]["invalid_hex_encoded"]) {
        // The strings are kept as hex since they may hold bytes that JSON text cannot carry.
        const auto raw = test::unhex(hex);
        const std::string text(raw.begin(), raw.end());
        EXPECT_FALSE(bech32_decode(text, BLECH)) << hex;
    }
}

TEST(Blech32, ChecksumVector)
{
    const auto& v = test::tx_vectors()["blech32"]["checksum_vector"];
    std::vector<std::uint8_t> data = v["data_bytes"];
    auto five = convert_bits(data, 8, 5, true);
    ASSERT_TRUE(five);
    const auto text = bech32_encode(Bech32Encoding::blech32, std::string{v["hrp"]}, *five);
    std::vector<std::uint8_t> expected = v["checksum_5bit"];
    constexpr std::string_view CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
    const auto tail = text.substr(text.size() - 12);
    // The last 12 characters are the checksum, and a character's place in the alphabet is its
    // five-bit value: q is 0, p is 1, z is 2.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(CHARSET.find(tail[i]), expected[i]);
}

// BIP-173 / BIP-350 published strings: the same coder with the short parameters.
TEST(Bech32, PublishedVectors)
{
    struct Case {
        const char* text;
        bool valid;
        Bech32Encoding encoding;
    };
    const Case cases[] = {
        {"A12UEL5L", true, Bech32Encoding::bech32},
        {"abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw", true, Bech32Encoding::bech32},
        {"split1checkupstagehandshakeupstreamerranterredcaperred2y9e3w", true, Bech32Encoding::bech32},
        {"A1LQFN3A", true, Bech32Encoding::bech32m},
        {"abcdef1l7aum6echk45nj3s0wdvt2fg8x9yrzpqzd3ryx", true, Bech32Encoding::bech32m},
        {"A1G7SGD8", false, Bech32Encoding::bech32},  // checksum from an upper-case hrp
        {"a12UEL5L", false, Bech32Encoding::bech32},  // mixed case
        {"1qzzfhee", false, Bech32Encoding::bech32},  // empty hrp
        {"pzry9x0s0muk", false, Bech32Encoding::bech32},  // no separator
        {"an84characterslonghumanreadablepartthatcontainsthenumber1andtheexcludedcharactersbio1569pvx", false,
         Bech32Encoding::bech32},  // too long for bech32
    };
    for (const auto& c : cases) {
        auto decoded = bech32_decode(c.text, BECH);
        EXPECT_EQ(decoded.has_value(), c.valid) << c.text;
        // For the refused strings the encoding in the table is only a filler and is not compared.
        if (decoded) {
            EXPECT_EQ(decoded->encoding, c.encoding) << c.text;
        }
    }
}

TEST(Bech32, ConvertBitsRefusesBadPadding)
{
    const std::vector<std::uint8_t> nonzero_pad{0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f};
    // 11 groups are 55 bits: 6 bytes and 7 bits left over, all ones. Without padding allowed,
    // leftover bits have to be zero and fewer than five.
    EXPECT_FALSE(convert_bits(nonzero_pad, 5, 8, false));
    const std::vector<std::uint8_t> too_much_pad{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // 50 bits: 6 bytes + 2 bits ok
    EXPECT_TRUE(convert_bits(too_much_pad, 5, 8, false));
    const std::vector<std::uint8_t> whole_group_pad{0, 0, 0, 0, 0, 0, 0, 0, 0};  // 45 bits: 5 leftover bits
    EXPECT_FALSE(convert_bits(whole_group_pad, 5, 8, false));
    // A five-bit value ends at 31, so 32 is out of range.
    EXPECT_FALSE(convert_bits(std::vector<std::uint8_t>{32}, 5, 8, false));
}

}  // namespace
}  // namespace corvanta::liquid
