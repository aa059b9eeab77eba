/*
 * Checks extended keys, derivation paths and their text forms against two references: the fixed
 * table of published keys and, for random input, an oracle that is asked the same questions. The
 * table test starts each seed at its master key, derives every listed path from there, and then
 * reads the expected texts back in. The error test spoils one key from that same table in a
 * different way per case and pins the exact message. The random test compares private derivation,
 * public derivation and the oracle, which must all meet at the same key.
 */
#include "liquid/crypto/bip32.h"

#include <gtest/gtest.h>

#include "liquid/crypto/base58.h"
#include "tests/liquid/crypto/random_seed.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::to_hex;

// Copies a secret text into a plain string that EXPECT_EQ and the oracle's JSON arguments can
// take. Public key text needs no such step and is compared directly.
std::string text(const base::SecretBytes& s) { return std::string{s.view()}; }

// The published BIP32 test vectors 1 to 3.
struct Step {
    // Counted from the master key, not from the step before it, because the test derives each step
    // afresh from the seed.
    const char* path;
    const char* xpub;
    const char* xprv;
};
struct Vector {
    const char* seed;
    std::vector<Step> steps;
};
// BadKeyText takes the seed and the second step of the first entry. That entry has to stay first,
// and its second step has to stay below the master: the case that zeroes the depth byte works only
// on a key that has a parent.
const Vector VECTORS[] = {
    {"000102030405060708090a0b0c0d0e0f",
     {
         {"m", "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8",
          "xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi"},
         {"m/0H", "xpub68Gmy5EdvgibQVfPdqkBBCHxA5htiqg55crXYuXoQRKfDBFA1WEjWgP6LHhwBZeNK1VTsfTFUHCdrfp1bgwQ9xv5ski8PX9rL2dZXvgGDnw",
          "xprv9uHRZZhk6KAJC1avXpDAp4MDc3sQKNxDiPvvkX8Br5ngLNv1TxvUxt4cV1rGL5hj6KCesnDYUhd7oWgT11eZG7XnxHrnYeSvkzY7d2bhkJ7"},
         {"m/0H/1", "xpub6ASuArnXKPbfEwhqN6e3mwBcDTgzisQN1wXN9BJcM47sSikHjJf3UFHKkNAWbWMiGj7Wf5uMash7SyYq527Hqck2AxYysAA7xmALppuCkwQ",
          "xprv9wTYmMFdV23N2TdNG573QoEsfRrWKQgWeibmLntzniatZvR9BmLnvSxqu53Kw1UmYPxLgboyZQaXwTCg8MSY3H2EU4pWcQDnRnrVA1xe8fs"},
         {"m/0H/1/2H", "xpub6D4BDPcP2GT577Vvch3R8wDkScZWzQzMMUm3PWbmWvVJrZwQY4VUNgqFJPMM3No2dFDFGTsxxpG5uJh7n7epu4trkrX7x7DogT5Uv6fcLW5",
          "xprv9z4pot5VBttmtdRTWfWQmoH1taj2axGVzFqSb8C9xaxKymcFzXBDptWmT7FwuEzG3ryjH4ktypQSAewRiNMjANTtpgP4mLTj34bhnZX7UiM"},
         {"m/0H/1/2H/2", "xpub6FHa3pjLCk84BayeJxFW2SP4XRrFd1JYnxeLeU8EqN3vDfZmbqBqaGJAyiLjTAwm6ZLRQUMv1ZACTj37sR62cfN7fe5JnJ7dh8zL4fiyLHV",
          "xprvA2JDeKCSNNZky6uBCviVfJSKyQ1mDYahRjijr5idH2WwLsEd4Hsb2Tyh8RfQMuPh7f7RtyzTtdrbdqqsunu5Mm3wDvUAKRHSC34sJ7in334"},
         {"m/0H/1/2H/2/1000000000",
          "xpub6H1LXWLaKsWFhvm6RVpEL9P4KfRZSW7abD2ttkWP3SSQvnyA8FSVqNTEcYFgJS2UaFcxupHiYkro49S8yGasTvXEYBVPamhGW6cFJodrTHy",
          "xprvA41z7zogVVwxVSgdKUHDy1SKmdb533PjDz7J6N6mV6uS3ze1ai8FHa8kmHScGpWmj4WggLyQjgPie1rFSruoUihUZREPSL39UNdE3BBDu76"},
     }},
    {"fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a8784817e7b7875726f6c696663605d5a5754514e4b484542",
     {
         {"m", "xpub661MyMwAqRbcFW31YEwpkMuc5THy2PSt5bDMsktWQcFF8syAmRUapSCGu8ED9W6oDMSgv6Zz8idoc4a6mr8BDzTJY47LJhkJ8UB7WEGuduB",
          "xprv9s21ZrQH143K31xYSDQpPDxsXRTUcvj2iNHm5NUtrGiGG5e2DtALGdso3pGz6ssrdK4PFmM8NSpSBHNqPqm55Qn3LqFtT2emdEXVYsCzC2U"},
         {"m/0", "xpub69H7F5d8KSRgmmdJg2KhpAK8SR3DjMwAdkxj3ZuxV27CprR9LgpeyGmXUbC6wb7ERfvrnKZjXoUmmDznezpbZb7ap6r1D3tgFxHmwMkQTPH",
          "xprv9vHkqa6EV4sPZHYqZznhT2NPtPCjKuDKGY38FBWLvgaDx45zo9WQRUT3dKYnjwih2yJD9mkrocEZXo1ex8G81dwSM1fwqWpWkeS3v86pgKt"},
         {"m/0/2147483647H", "xpub6ASAVgeehLbnwdqV6UKMHVzgqAG8Gr6riv3Fxxpj8ksbH9ebxaEyBLZ85ySDhKiLDBrQSARLq1uNRts8RuJiHjaDMBU4Zn9h8LZNnBC5y4a",
          "xprv9wSp6B7kry3Vj9m1zSnLvN3xH8RdsPP1Mh7fAaR7aRLcQMKTR2vidYEeEg2mUCTAwCd6vnxVrcjfy2kRgVsFawNzmjuHc2YmYRmagcEPdU9"},
         {"m/0/2147483647H/1", "xpub6DF8uhdarytz3FWdA8TvFSvvAh8dP3283MY7p2V4SeE2wyWmG5mg5EwVvmdMVCQcoNJxGoWaU9DCWh89LojfZ537wTfunKau47EL2dhHKon",
          "xprv9zFnWC6h2cLgpmSA46vutJzBcfJ8yaJGg8cX1e5StJh45BBciYTRXSd25UEPVuesF9yog62tGAQtHjXajPPdbRCHuWS6T8XA2ECKADdw4Ef"},
         {"m/0/2147483647H/1/2147483646H/2",
          "xpub6FnCn6nSzZAw5Tw7cgR9bi15UV96gLZhjDstkXXxvCLsUXBGXPdSnLFbdpq8p9HmGsApME5hQTZ3emM2rnY5agb9rXpVGyy3bdW6EEgAtqt",
          "xprvA2nrNbFZABcdryreWet9Ea4LvTJcGsqrMzxHx98MMrotbir7yrKCEXw7nadnHM8Dq38EGfSh6dqA9QWTyefMLEcBYJUuekgW4BYPJcr9E7j"},
     }},
    {"4b381541583be4423346c643850da4b320e46a87ae3d2a4e6da11eba819cd4acba45d239319ac14f863b8d5ab5a0d0c64d2e8a1e7d1457df2e5a3c51c73235be",
     {
         {"m", "xpub661MyMwAqRbcEZVB4dScxMAdx6d4nFc9nvyvH3v4gJL378CSRZiYmhRoP7mBy6gSPSCYk6SzXPTf3ND1cZAceL7SfJ1Z3GC8vBgp2epUt13",
          "xprv9s21ZrQH143K25QhxbucbDDuQ4naNntJRi4KUfWT7xo4EKsHt2QJDu7KXp1A3u7Bi1j8ph3EGsZ9Xvz9dGuVrtHHs7pXeTzjuxBrCmmhgC6"},
         {"m/0H", "xpub68NZiKmJWnxxS6aaHmn81bvJeTESw724CRDs6HbuccFQN9Ku14VQrADWgqbhhTHBaohPX4CjNLf9fq9MYo6oDaPPLPxSb7gwQN3ih19Zm4Y",
          "xprv9uPDJpEQgRQfDcW7BkF7eTya6RPxXeJCqCJGHuCJ4GiRVLzkTXBAJMu2qaMWPrS7AANYqdq6vcBcBUdJCVVFceUvJFjaPdGZ2y9WACViL4L"},
     }},
};

TEST(Bip32, PublishedVectors)
{
    for (const auto& v : VECTORS) {
        const auto seed = base::from_hex(v.seed).value();
        auto master = ExtendedPrivateKey::from_seed(seed, Bip32Network::mainnet);
        ASSERT_TRUE(master);
        // An ASSERT that fails here leaves the whole test, so later steps and later seeds go
        // unchecked until it is mended.
        for (const auto& step : v.steps) {
            const auto path = parse_bip32_path(step.path).value();
            auto key = master->derive_path(path);
            ASSERT_TRUE(key) << step.path;
            EXPECT_EQ(text(key->to_base58()), step.xprv) << step.path;
            EXPECT_EQ(key->neuter().to_base58(), step.xpub) << step.path;

            // Text round trips, and public derivation of the normal tail agrees.
            auto xprv = ExtendedPrivateKey::from_base58(step.xprv);
            ASSERT_TRUE(xprv);
            EXPECT_EQ(text(xprv->to_base58()), step.xprv);
            auto xpub = ExtendedPublicKey::from_base58(step.xpub);
            ASSERT_TRUE(xpub);
            EXPECT_EQ(*xpub, key->neuter());
            // A public key can derive only normal children, so steps that end in a hardened index
            // are left out. The empty check has to come first, as back() on the empty path of "m"
            // would be undefined.
            if (!path.empty() && !(path.back() & BIP32_HARDENED)) {
                // Drops the last index to get the parent. For "m/0H/1" the parent is m/0H, and
                // deriving 1 from its public half must give the xpub listed for the full path. For
                // "m/0" the remaining path is empty and the parent is the master itself.
                auto parent = master->derive_path(std::span{path}.first(path.size() - 1));
                ASSERT_TRUE(parent);
                auto by_public = parent->neuter().derive(path.back());
                ASSERT_TRUE(by_public);
                EXPECT_EQ(by_public->to_base58(), step.xpub);
                EXPECT_EQ(by_public->parent_fingerprint(), parent->fingerprint());
            }
        }
    }
}

TEST(Bip32, Paths)
{
    struct Case {
        const char* text;
        Bip32Path path;
    };
    // A hardened index is the number with the top bit set, so 0' is BIP32_HARDENED alone and
    // 2147483647h is 0x7fffffff with that bit added, 0xffffffff. The markers ', h and H mean the
    // same, and the leading "m/" may be left out. The formatting checks below pick the third entry
    // by position.
    const Case good[] = {
        {"", {}},
        {"m", {}},
        {"m/84'/1776'/0'", {84 | BIP32_HARDENED, 1776 | BIP32_HARDENED, BIP32_HARDENED}},
        {"84h/1776h/0h", {84 | BIP32_HARDENED, 1776 | BIP32_HARDENED, BIP32_HARDENED}},
        {"m/0H/1/2147483647h", {BIP32_HARDENED, 1, 0xffffffffu}},
        {"0/1", {0, 1}},
    };
    auto& oracle = test::Oracle::shared();
    for (const auto& c : good) {
        auto parsed = parse_bip32_path(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.path) << c.text;
        // The two spellings of the empty path are checked against the table only.
        if (!c.path.empty()) {
            EXPECT_EQ(oracle.call("bip32_path", {{"path", c.text}}), nlohmann::json(c.path)) << c.text;
        }
    }
    // Formatting writes no "m/" and uses h unless told otherwise, so a path read with apostrophes
    // comes back in another spelling.
    EXPECT_EQ(format_bip32_path(good[2].path), "84h/1776h/0h");
    EXPECT_EQ(format_bip32_path(good[2].path, '\''), "84'/1776'/0'");
    // 2147483648 is 2^31, the first number that would run into the hardened bit, and 4294967296 is
    // 2^32, which would wrap to 0 in 32 bits. The others cover empty parts, signs, blanks,
    // trailing letters, a doubled marker and a wrong root letter.
    for (const char* bad : {"m/", "/0", "0//1", "0/", "m/2147483648", "m/-1", "m/+1", "m/1x", "m/0hh", "n/0", "m/ 1",
                            "4294967296"}) {
        auto parsed = parse_bip32_path(bad);
        ASSERT_FALSE(parsed) << bad;
        EXPECT_EQ(parsed.error().text(), std::string{"invalid derivation path: "} + bad);
    }
}

TEST(Bip32, BadKeyText)
{
    const std::string xpub = VECTORS[0].steps[1].xpub;
    const std::string xprv = VECTORS[0].steps[1].xprv;
    std::string flipped = xpub;
    // Chooses b when the letter is already a, so the text is sure to change. Both letters belong
    // to the Base58 alphabet, which leaves the checksum as the thing that fails.
    flipped[20] = flipped[20] == 'a' ? 'b' : 'a';
    // Changes one payload byte and encodes again with a fresh checksum, so the text gets past the
    // checksum and fails on the changed field itself.
    auto tweaked_payload = [&](std::size_t at, std::uint8_t value) {
        auto bytes = base58check_decode(xpub).value();
        bytes[at] = value;
        return base58check_encode(bytes);
    };
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {flipped, "invalid extended key: bad checksum"},
        {"xpub0OIl", "invalid extended key: not base58"},
        {base58check_encode(base::Bytes(77, 1)), "invalid extended key: wrong length"},
        {std::string(5000, 'x'), "invalid extended key: wrong length"},
        {tweaked_payload(0, 0x05), "invalid extended key: unknown version"},
        {xprv, "invalid extended key: expected a public key"},
        {tweaked_payload(45, 0x05), "invalid extended key: invalid public key"},
        {tweaked_payload(4, 0), "invalid extended key: master key with a parent"},
    };
    for (const auto& c : cases) {
        auto parsed = ExtendedPublicKey::from_base58(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error().text(), c.error) << c.text;
    }
    // The mirror of the xprv case above: an intact key of the other kind is refused with a message
    // of its own.
    auto priv_from_pub = ExtendedPrivateKey::from_base58(xpub);
    ASSERT_FALSE(priv_from_pub);
    EXPECT_EQ(priv_from_pub.error().text(), "invalid extended key: expected a private key");

    auto master = ExtendedPrivateKey::from_seed(base::from_hex(VECTORS[0].seed).value(), Bip32Network::mainnet).value();
    // BIP32_HARDENED alone is the lowest hardened index, 0'. Its derivation hashes the parent's
    // private key, which the public half lacks.
    auto hardened = master.neuter().derive(BIP32_HARDENED);
    ASSERT_FALSE(hardened);
    EXPECT_EQ(hardened.error().text(), "cannot derive a hardened child from a public key");
    // BIP32 seeds have at least 16 bytes, so 15 is just under the limit.
    EXPECT_FALSE(ExtendedPrivateKey::from_seed(base::Bytes(15, 1), Bip32Network::mainnet));
}

TEST(Bip32, RandomPathsAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"RandomPathsAgreeWithOracle"};
    for (int i = 0; i < 20; ++i) {
        const auto seed = rng.bytes(16u << rng.below(3));  // the oracle takes 16, 32 or 64 bytes
        // Odd rounds use testnet, which gives ten rounds to each network.
        const bool testnet = i % 2 == 1;
        auto master = ExtendedPrivateKey::from_seed(seed, testnet ? Bip32Network::testnet : Bip32Network::mainnet);
        ASSERT_TRUE(master);
        const auto theirs_master = oracle.call("bip32_from_seed", {{"seed", to_hex(seed)}, {"testnet", testnet}});
        // Asserted, not just expected, because the oracle is later handed this master's text and
        // every further comparison in the round rests on it.
        ASSERT_EQ(theirs_master["xprv"], text(master->to_base58()));
        EXPECT_EQ(text(master->to_base58()).substr(0, 4), testnet ? "tprv" : "xprv");

        Bip32Path path;
        const auto depth = 1 + rng.below(5);
        for (std::uint32_t d = 0; d < depth; ++d) {
            // About half the indexes come from the full normal range, up to 2^31 - 1. The rest are
            // below 100, and about half of those are hardened, so one path can mix both kinds.
            path.push_back(rng.below(2) ? rng.below(1u << 31) : (rng.below(100) | (rng.below(2) ? BIP32_HARDENED : 0)));
        }
        // The formatter leaves out the root, so "m/" is added for the oracle.
        const std::string path_text = "m/" + format_bip32_path(path, '\'');
        auto child = master->derive_path(path);
        ASSERT_TRUE(child);
        const auto theirs = oracle.call("bip32_derive", {{"key", text(master->to_base58())}, {"path", path_text}});
        EXPECT_EQ(theirs["xprv"], text(child->to_base58())) << path_text;
        EXPECT_EQ(theirs["xpub"], child->neuter().to_base58()) << path_text;
        EXPECT_EQ(theirs["fingerprint"], to_hex(child->fingerprint())) << path_text;

        // Public derivation of a normal path from an account-like xpub, both directions.
        auto account = master->derive_path(Bip32Path{84 | BIP32_HARDENED, 1776 | BIP32_HARDENED, BIP32_HARDENED}).value();
        // Both indexes stay far below the hardened bit, as they must for the derivation from the
        // neutered account to succeed.
        const Bip32Path tail{rng.below(2), rng.below(1000)};
        auto ours = account.neuter().derive_path(tail);
        ASSERT_TRUE(ours);
        const auto by_oracle = oracle.call("bip32_derive", {{"key", account.neuter().to_base58()},
                                                            {"path", "m/" + format_bip32_path(tail)}});
        EXPECT_EQ(by_oracle["xpub"], ours->to_base58());
        // Comparing the parsed objects as well as the text shows that the oracle's xpub reads back
        // as the very key derived here.
        auto reparsed = ExtendedPublicKey::from_base58(by_oracle["xpub"].get<std::string>());
        ASSERT_TRUE(reparsed);
        EXPECT_EQ(*reparsed, *ours);
        // Closes the loop: deriving privately and then taking the public key must match deriving
        // from the public key alone.
        EXPECT_EQ(ours->public_key(), account.derive_path(tail).value().public_key());
    }
}

}  // namespace
}  // namespace corvanta::liquid
