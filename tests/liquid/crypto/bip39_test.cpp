/*
 * Checks the conversions between entropy, mnemonic words and seed, first against a table of
 * published vectors and then against an oracle with random input. Malformed mnemonics, passphrases
 * and lengths are each tied to an exact error text. The last test also swaps a word in good
 * mnemonics and requires both sides to give the same verdict on the result.
 */
#include "liquid/crypto/bip39.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/liquid/crypto/random_seed.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::to_hex;

std::string text(const base::SecretBytes& s) { return std::string{s.view()}; }

// Published BIP39 vectors (the reference implementation's vectors.json, passphrase "TREZOR").
struct Vector {
    // Lower-case hex, since it is compared as text with the output of to_hex(). The same holds for
    // the seed.
    const char* entropy;
    const char* mnemonic;
    const char* seed;
};
// The table covers 16 and 32 bytes only; the sizes between them appear in the random test. Each
// word carries 11 bits, so 12 words hold 128 bits of entropy and 4 of checksum. With all entropy
// bits set, eleven words are zoo (2047) and the last is wrong (2037, binary 11111110101): seven
// ones left from the entropy, then the checksum 0101.
const Vector VECTORS[] = {
    {"00000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
     "c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e53495531f09a6987599d18264c1e1c92f2cf141630c7a3c4ab7c8"
     "1b2f001698e7463b04"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank yellow",
     "2e8905819b8723fe2c1d161860e5ee1830318dbf49a83bd451cfb8440c28bd6fa457fe1296106559a3c80937a1c1069be3a3a5bd381ee6"
     "260e8d9739fce1f607"},
    {"80808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage above",
     "d71de856f81a8acc65e6fc851a38d4d7ec216fd0796d0a6827a3ad6ed5511a30fa280f12eb2e47ed2ac03b5c462a0358d18d69fe4f985e"
     "c81778c1b370b652a8"},
    {"ffffffffffffffffffffffffffffffff", "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong",
     "ac27495480225222079d7be181583751e86f571027b0497b5b5d11218e0a8a13332572917f0f8e5a589620c6f15b11c61dee327651a14c"
     "34e18231052e48c069"},
    {"9e885d952ad362caeb4efe34a8e91bd2",
     "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic",
     "274ddc525802f7c828d8ef7ddbcdc5304e87ac3535913611fbbfa986d0c9e5476c91689f9c8a54fd55bd38606aa6a8595ad213d4c9c9f9"
     "aca3fb217069a41028"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon art",
     "bda85446c68413707090a52022edd26a1c9462295029f2e60cd7c4f2bbd3097170af7a4d73245cafa9c3cca8d561a7c3de6f5d4a10be8e"
     "d2a5e608d68f92fcc8"},
    {"f585c11aec520db57dd353c69554b21a89b20fb0650966fa0a9d6f74fd989d8f",
     "void come effort suffer camp survey warrior heavy shoot primary clutch crush open amazing screen patrol group "
     "space point ten exist slush involve unfold",
     "01f5bced59dec48e362f2c45b5de68b9fd6c92c6634f44d6d40aab69056506f0e35524a518034ddc1192e1dacd32c1ed3eaa3c3b131c88"
     "ed8e7e54c49a5d0998"},
};

TEST(Bip39, PublishedVectors)
{
    const auto words = bip39_english_words();
    EXPECT_EQ(words.front(), "abandon");
    EXPECT_EQ(words.back(), "zoo");
    // Each conversion starts from the table and not from the result before it, so a fault in one
    // direction cannot be cancelled out by the other.
    for (const auto& v : VECTORS) {
        const auto entropy = base::from_hex(v.entropy).value();
        auto mnemonic = mnemonic_from_entropy(entropy);
        ASSERT_TRUE(mnemonic);
        EXPECT_EQ(text(*mnemonic), v.mnemonic);
        auto back = mnemonic_to_entropy(v.mnemonic);
        ASSERT_TRUE(back) << back.error().text();
        EXPECT_EQ(to_hex(back->span()), v.entropy);
        // The listed seeds hold for this passphrase only.
        auto seed = mnemonic_to_seed(v.mnemonic, "TREZOR");
        ASSERT_TRUE(seed);
        EXPECT_EQ(to_hex(seed->span()), v.seed);
    }
}

TEST(Bip39, WordListMatchesOracle)
{
    auto& oracle = test::Oracle::shared();
    const auto words = bip39_english_words();
    // Samples both ends of the list, their neighbours and two places inside it. 2047 is the
    // highest index that 11 bits can express.
    for (int i : {0, 1, 777, 1024, 2046, 2047}) {
        EXPECT_EQ(oracle.call("bip39_word", {{"index", i}}), std::string{words[static_cast<std::size_t>(i)]});
    }
}

TEST(Bip39, Errors)
{
    const std::string valid = "legal winner thank year wave sausage worth useful legal winner thank yellow";
    struct Case {
        std::string mnemonic;
        const char* error;
    };
    // Word positions count from 1, and matching is case-sensitive. Empty text is a count error,
    // while a stray blank around twelve good words is a spacing error. In the first checksum case
    // year (2039) replaces yellow (2040): the seven entropy bits in that word stay the same and
    // only the checksum changes, from 1000 to 0111.
    const Case cases[] = {
        {"", "invalid mnemonic word count: 0 (expected 12, 15, 18, 21 or 24)"},
        {"legal winner thank", "invalid mnemonic word count: 3 (expected 12, 15, 18, 21 or 24)"},
        {valid + " yellow", "invalid mnemonic word count: 13 (expected 12, 15, 18, 21 or 24)"},
        {" " + valid, "mnemonic words must be separated by single spaces"},
        {valid + " ", "mnemonic words must be separated by single spaces"},
        {"legal  winner thank year wave sausage worth useful legal winner thank yellow",
         "mnemonic words must be separated by single spaces"},
        {"legal winner thank year wave sausage worth useful legal winner thank yelow",
         "unknown mnemonic word at position 12"},
        {"Legal winner thank year wave sausage worth useful legal winner thank yellow",
         "unknown mnemonic word at position 1"},
        {"legal winner thank year wave sausage worth useful legal winnerx thank yellow",
         "unknown mnemonic word at position 10"},
        {"legal winner thank year wave sausage worth useful legal winner thank year", "invalid mnemonic checksum"},
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
         "invalid mnemonic checksum"},
    };
    for (const auto& c : cases) {
        auto entropy = mnemonic_to_entropy(c.mnemonic);
        ASSERT_FALSE(entropy) << c.mnemonic;
        EXPECT_EQ(entropy.error().text(), c.error) << c.mnemonic;
        EXPECT_EQ(entropy.error().code(), base::ErrorCode::invalid_input);
        // The seed function must refuse the same texts with the same messages, although the BIP39
        // key stretching itself would accept any string.
        auto seed = mnemonic_to_seed(c.mnemonic, "");
        ASSERT_FALSE(seed);
        EXPECT_EQ(seed.error().text(), c.error);
    }
    // The two escaped bytes are one non-ASCII letter in UTF-8. The escape ends at the s because s
    // is no hex digit; a digit or a letter from a to f there would be read as part of it.
    auto non_ascii = mnemonic_to_seed(valid, "p\xc3\xa4ss");
    ASSERT_FALSE(non_ascii);
    EXPECT_EQ(non_ascii.error().text(), "mnemonic passphrase must be ASCII");
    // 12 and 36 are multiples of four just outside the range, and 17 lies inside the range but is
    // no multiple of four.
    for (std::size_t size : {0u, 12u, 17u, 36u}) {
        auto m = mnemonic_from_entropy(base::Bytes(size, 1));
        ASSERT_FALSE(m);
        EXPECT_EQ(m.error().text(), "invalid entropy length: expected 16, 20, 24, 28 or 32 bytes");
    }
    // 18 words are a valid length when reading a mnemonic, yet the generator refuses to make one.
    EXPECT_FALSE(generate_mnemonic(18));
}

TEST(Bip39, GeneratedMnemonicsAreValidAndDistinct)
{
    auto& oracle = test::Oracle::shared();
    for (std::size_t count : {12u, 24u}) {
        auto a = generate_mnemonic(count);
        auto b = generate_mnemonic(count);
        ASSERT_TRUE(a && b);
        // Even at 12 words, two equal results from 128 random bits are too unlikely to happen by
        // chance.
        EXPECT_NE(*a, *b);
        std::size_t blanks = 0;
        // Each comparison adds 0 or 1, so this counts the blanks: 11 for 12 words, 23 for 24.
        for (char c : a->view()) blanks += c == ' ';
        EXPECT_EQ(blanks, count - 1);
        EXPECT_TRUE(mnemonic_to_entropy(a->view()));
        EXPECT_EQ(oracle.call("bip39_valid", {{"mnemonic", text(*a)}}), true);
    }
}

TEST(Bip39, RandomEntropyAndCorruptionsAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"RandomEntropyAndCorruptionsAgreeWithOracle"};
    const auto words = bip39_english_words();
    for (int i = 0; i < 25; ++i) {
        // Gives 16, 20, 24, 28 or 32 bytes, which become 12, 15, 18, 21 or 24 words.
        const std::size_t size = 16 + 4 * rng.below(5);
        const auto entropy = rng.bytes(size);
        auto mnemonic = mnemonic_from_entropy(entropy);
        ASSERT_TRUE(mnemonic);
        const std::string ours = text(*mnemonic);
        ASSERT_EQ(oracle.call("bip39_from_entropy", {{"entropy", to_hex(entropy)}}), ours);
        EXPECT_EQ(oracle.call("bip39_to_entropy", {{"mnemonic", ours}}), to_hex(entropy));
        // Odd rounds test the empty passphrase, even rounds one that differs each time, such as
        // "pass 4". Both are plain ASCII, as the seed function demands.
        const std::string passphrase = i % 2 ? "" : "pass " + std::to_string(i);
        EXPECT_EQ(oracle.call("bip39_seed", {{"mnemonic", ours}, {"passphrase", passphrase}}),
                  to_hex(mnemonic_to_seed(ours, passphrase).value().span()));

        // Replace one word by a random one: valid only when the checksum still holds
        // (about 1 in 2^(words/3)); both sides must agree either way.
        std::vector<std::string> split;
        std::size_t start = 0;
        // Each pass cuts the word before the next blank and moves start past that blank. The last
        // word has no blank after it, so it is added once the loop ends.
        for (std::size_t at; (at = ours.find(' ', start)) != std::string::npos; start = at + 1) {
            split.push_back(ours.substr(start, at - start));
        }
        split.push_back(ours.substr(start));
        // The draw covers the whole list and can hit the word already there, in which case the
        // mnemonic simply stays valid.
        split[rng.below(static_cast<std::uint32_t>(split.size()))] = std::string{words[rng.below(2048)]};
        std::string corrupted;
        // Puts a blank before every word but the first, since extra blanks would be rejected for
        // spacing before the checksum mattered.
        for (const auto& w : split) corrupted += (corrupted.empty() ? "" : " ") + w;
        const bool valid = mnemonic_to_entropy(corrupted).has_value();
        EXPECT_EQ(oracle.call("bip39_valid", {{"mnemonic", corrupted}}), valid) << corrupted;
    }
}

}  // namespace
}  // namespace corvanta::liquid
