#include "liquid/crypto/hash.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::as_bytes;
using base::to_hex;

// Published vectors: FIPS 180-2 "abc", the RIPEMD-160 paper, RFC 4231 case 2, BIP340's tag use.
TEST(Hash, KnownVectors)
{
    EXPECT_EQ(to_hex(sha256(as_bytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(to_hex(ripemd160(as_bytes("abc"))), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
    EXPECT_EQ(to_hex(hmac_sha256(as_bytes("Jefe"), as_bytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(to_hex(hmac_sha512(as_bytes("Jefe"), as_bytes("what do ya want for nothing?"))).substr(0, 32),
              "164b7a7bfcf819e2e395fbe73b56e0a3");
    EXPECT_EQ(to_hex(sha512(as_bytes(""))).substr(0, 16), "cf83e1357eefb8bd");
}

TEST(Hash, StreamingMatchesOneShot)
{
    const std::string text(1000, 'q');
    Sha256 h;
    h.write(as_bytes(std::string_view{text}.substr(0, 333))).write(as_bytes(std::string_view{text}.substr(333)));
    EXPECT_EQ(h.finalize(), sha256(as_bytes(text)));
    const auto tag = sha256(as_bytes("TapLeaf"));
    std::string preimage(reinterpret_cast<const char*>(tag.data()), tag.size());
    preimage += preimage;
    preimage += 'x';
    EXPECT_EQ(tagged_hash("TapLeaf", as_bytes("x")), sha256(as_bytes(preimage)));
}

TEST(Hash, MidstateOfZeroBlockIsStable)
{
    // The compression of an all-zero block from the standard IV; this value is the
    // midstate every fast-merkle-root implementation produces for 64 zero bytes.
    std::array<std::uint8_t, 64> zero{};
    EXPECT_EQ(to_hex(sha256_midstate(zero)), "da5698be17b9b46962335799779fbeca8ce5d491c0d26243bafef9ea1837a9d8");
}

TEST(Hash, AgreesWithOracle)
{
    auto& oracle = test::Oracle::shared();
    for (const std::string& input : {std::string{}, std::string{"abc"}, std::string(777, 'z')}) {
        EXPECT_EQ(oracle.call("sha256d", {{"data", to_hex(as_bytes(input))}}), to_hex(sha256d(as_bytes(input))));
    }
    // Lengths around the 64-byte block and its padding (55/56), and HMAC keys shorter than,
    // as long as and longer than the block (a longer key is hashed first); wally takes no
    // empty key or message.
    std::string key_bytes(131, '\0');
    for (std::size_t i = 0; i < key_bytes.size(); ++i) key_bytes[i] = static_cast<char>(0xA0 + i);
    for (const std::size_t length : {0, 1, 55, 56, 63, 64, 65, 119, 128, 1000}) {
        std::string data(length, '\0');
        for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<char>(i * 7 + 3);
        const auto bytes = as_bytes(data);
        const auto expected = oracle.call("sha256", {{"data", to_hex(bytes)}});
        EXPECT_EQ(expected, to_hex(sha256(bytes))) << length;
        Sha256 pieces;
        pieces.write(bytes.first(length / 3)).write(bytes.subspan(length / 3));
        EXPECT_EQ(expected, to_hex(pieces.finalize())) << length;
        for (const std::size_t key_length : {1, 20, 32, 63, 64, 65, 131}) {
            if (length == 0) break;  // the oracle takes no empty message
            const auto key = as_bytes(key_bytes).first(key_length);
            EXPECT_EQ(oracle.call("hmac_sha256", {{"key", to_hex(key)}, {"data", to_hex(bytes)}}),
                      to_hex(hmac_sha256(key, bytes)))
                << length << " " << key_length;
        }
    }
    const auto seed = pbkdf2_hmac_sha512(
        as_bytes("abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"),
        as_bytes("mnemonicTREZOR"), 2048);
    EXPECT_EQ(oracle.call("bip39_seed",
                          {{"mnemonic", "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
                                        "abandon abandon about"},
                           {"passphrase", "TREZOR"}}),
              to_hex(seed.span()));
}

}  // namespace
}  // namespace corvanta::liquid
