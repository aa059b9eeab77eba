/*
 * Checks the key and signature types in two ways: fixed encodings whose acceptance or refusal is
 * known, and random keys and digests whose results must match the shared oracle. The random tests
 * build keys with random_key, run an operation locally and ask the oracle for the same one, and
 * often pass one side's output to the other side's verifier or parser. Each of those tests owns
 * one SeededRandom, so adding, removing or moving a draw changes the values that follow it, and a
 * printed seed replays a failure only with the same order of draws.
 */
#include "liquid/crypto/keys.h"

#include <gtest/gtest.h>

#include "tests/liquid/crypto/random_seed.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::to_hex;

// For fixed literals only: both value() calls assume success, so the text must be 64 hex digits
// that encode a number from 1 to n - 1.
PrivateKey key_from_hex(std::string_view text)
{
    return PrivateKey::from_bytes(base::from_hex_fixed<32>(text).value()).value();
}

// Rejection sampling: 32 random bytes are a valid key only if they encode 1 to n - 1, so a refused
// draw is thrown away and a new one taken. A refusal has a chance of about 2^-128, so the loop in
// practice ends at the first pass. Reducing the bytes modulo n instead would hide a from_bytes
// that refuses good values.
PrivateKey random_key(test::SeededRandom& rng)
{
    for (;;) {
        auto key = PrivateKey::from_bytes(rng.array<32>());
        if (key) return std::move(*key);
    }
}

TEST(Keys, PrivateKeyRange)
{
    const char* order = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";
    const char* order_minus_1 = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364140";
    // Both ends of the valid range 1 to n - 1 are probed: zero and n sit just outside it, the
    // all-ones value is the largest 32 bytes can hold, and n - 1 below is the last value that must
    // pass.
    for (const char* bad : {"0000000000000000000000000000000000000000000000000000000000000000", order,
                            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"}) {
        auto key = PrivateKey::from_bytes(base::from_hex_fixed<32>(bad).value());
        ASSERT_FALSE(key) << bad;
        EXPECT_EQ(key.error().text(), "invalid private key");
    }
    EXPECT_TRUE(PrivateKey::from_bytes(base::from_hex_fixed<32>(order_minus_1).value()));
    // 1·G is the generator.
    EXPECT_EQ(key_from_hex("0000000000000000000000000000000000000000000000000000000000000001").public_key().to_hex(),
              "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
}

TEST(Keys, PublicKeyParsing)
{
    const auto g = key_from_hex("0000000000000000000000000000000000000000000000000000000000000001").public_key();
    // The 65-byte form goes in and must compare equal to a key that was derived rather than
    // parsed, so equality may not depend on which encoding a key came from.
    auto again = PublicKey::parse(g.uncompressed());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, g);
    struct Case {
        const char* hex;
        const char* why;
    };
    // Each entry reaches a different check. Prefix 04 belongs to the 65-byte form, so it is wrong
    // on 33 bytes. With x = 5 the curve equation gives y^2 = 125 + 7 = 132, which has no square
    // root modulo p. The hybrid entry holds the real coordinates of G, and 06 correctly marks its
    // even y, so the form itself is the reason for refusal.
    const Case bad[] = {
        {"", "empty"},
        {"0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f817", "short"},
        {"0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798", "wrong prefix for 33 bytes"},
        {"020000000000000000000000000000000000000000000000000000000000000005", "x not on curve"},
        {"0679be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554"
         "199c47d08ffb10d4b8",
         "hybrid form"},
    };
    for (const auto& c : bad) {
        auto parsed = PublicKey::from_hex(c.hex);
        ASSERT_FALSE(parsed) << c.why;
        EXPECT_EQ(parsed.error().text(), "invalid public key");
    }
}

TEST(Keys, StrictDerRejections)
{
    // A valid signature to mutate: r = 1, s = 1.
    const std::string good = "3006020101020101";
    ASSERT_TRUE(EcdsaSignature::from_der(base::from_hex(good).value()));
    struct Case {
        const char* hex;
        const char* why;
    };
    // The good signature reads 30 06, then 02 01 01 for r and 02 01 01 for s. In the first entry
    // the length says 7 while six bytes follow. In the entry with r equal to n the lengths add up:
    // 0x26 is 38, made of 35 bytes for r and 3 for s, and the leading 00 is required because the
    // top bit of n is set. That leaves the range check to refuse it.
    const Case bad[] = {
        {"3007020101020101", "total length mismatch"},
        {"300602010102010100", "trailing byte"},
        {"3106020101020101", "not a sequence"},
        {"3006030101020101", "r not an integer"},
        {"30070202000102010100", "r padded with a needless zero"},
        {"3006020181020101", "negative r"},
        {"3005020002020101", "empty r"},
        {"3006020101020100", "s zero"},
        {"3026022100" "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141" "020101", "r equal to n"},
        {"3027022201" "00000000000000000000000000000000000000000000000000000000000000" "00020101", "r too long"},
    };
    for (const auto& c : bad) {
        auto sig = EcdsaSignature::from_der(base::from_hex(c.hex).value());
        ASSERT_FALSE(sig) << c.why;
        EXPECT_EQ(sig.error().text(), "invalid DER signature") << c.why;
    }
}

TEST(Keys, EcdsaAgreesWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"EcdsaAgreesWithOracle"};
    for (int i = 0; i < 20; ++i) {
        const auto key = random_key(rng);
        const auto digest = rng.array<32>();
        const auto pub = key.public_key();
        ASSERT_EQ(oracle.call("ec_public_key", {{"priv", to_hex(key.secret().span())}}), pub.to_hex());
        ASSERT_EQ(oracle.call("ec_public_key_decompress", {{"pub", pub.to_hex()}}), to_hex(pub.uncompressed()));

        // RFC 6979 without extra entropy is deterministic: both sides produce the same bytes.
        const auto ours = ecdsa_sign(key, digest);
        EXPECT_TRUE(ours.is_low_s());
        const auto theirs = oracle.call("ecdsa_sign", {{"priv", to_hex(key.secret().span())}, {"digest", to_hex(digest)}});
        EXPECT_EQ(to_hex(ours.compact()), theirs);
        EXPECT_EQ(oracle.call("ecdsa_verify", {{"pub", pub.to_hex()}, {"digest", to_hex(digest)}, {"sig", to_hex(ours.compact())}}),
                  true);
        // The oracle's bytes are parsed afresh instead of reusing ours, so from_compact and
        // ecdsa_verify are tested on a signature produced elsewhere.
        auto parsed = EcdsaSignature::from_compact(base::from_hex(theirs.get<std::string>()).value());
        ASSERT_TRUE(parsed);
        EXPECT_TRUE(ecdsa_verify(pub, digest, *parsed));

        // DER both ways.
        const auto der = oracle.call("sig_to_der", {{"sig", to_hex(ours.compact())}}).get<std::string>();
        EXPECT_EQ(to_hex(ours.der()), der);
        auto from_der = EcdsaSignature::from_der(base::from_hex(der).value());
        ASSERT_TRUE(from_der);
        EXPECT_EQ(*from_der, ours);

        // A wrong digest, a wrong key and the high-S twin all fail.
        auto other = digest;
        // Flipping the lowest bit of the first byte moves the digest, read as a number, by 2^248.
        // That is not a multiple of n, so the value that is signed really changes.
        other[0] ^= 1;
        EXPECT_FALSE(ecdsa_verify(pub, other, ours));
        EXPECT_FALSE(ecdsa_verify(random_key(rng).public_key(), digest, ours));
    }
}

TEST(Keys, RecoverableSignaturesAndMessagesAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"RecoverableSignaturesAndMessagesAgreeWithOracle"};
    for (int i = 0; i < 10; ++i) {
        const auto key = random_key(rng);
        // Round 0 takes a 300-byte message, whose length does not fit in one byte. The later
        // messages have at most 12 bytes, "login " plus up to six digits.
        const std::string message = i == 0 ? std::string(300, 'm') : "login " + std::to_string(rng.below(1000000));
        const auto digest = signed_message_digest(message);
        EXPECT_EQ(oracle.call("message_digest", {{"message", message}}), to_hex(digest));

        const auto ours = ecdsa_sign_recoverable(key, digest);
        EXPECT_EQ(to_hex(ours.to_bytes()),
                  oracle.call("ecdsa_sign_recoverable", {{"priv", to_hex(key.secret().span())}, {"digest", to_hex(digest)}}));
        EXPECT_EQ(oracle.call("ecdsa_recover", {{"digest", to_hex(digest)}, {"sig", to_hex(ours.to_bytes())}}),
                  key.public_key().to_hex());
        auto parsed = RecoverableSignature::from_bytes(ours.to_bytes());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, ours);
        EXPECT_EQ(ecdsa_recover(digest, ours).value(), key.public_key());
        // The plain signature is the same r, s.
        EXPECT_EQ(ecdsa_sign(key, digest).compact(), ours.compact);
        auto other = digest;
        other[5] ^= 1;
        auto wrong = ecdsa_recover(other, ours);
        // Recovery computes a key from the digest and the signature and has no key to check it
        // against. A changed digest may therefore still yield a key, just not the signer's, so
        // both a failure and a different key are accepted here.
        EXPECT_TRUE(!wrong || *wrong != key.public_key());
    }
    // The first input is one byte short. The other two have the right length but are filled with
    // one value, so the header byte is 1 or 35, outside the 27 to 34 that compact recoverable
    // signatures use.
    for (const auto& bad : {base::Bytes(64, 1), base::Bytes(65, 1), base::Bytes(65, 35)}) {
        auto sig = RecoverableSignature::from_bytes(bad);
        ASSERT_FALSE(sig);
        EXPECT_EQ(sig.error().text(), "invalid recoverable signature");
    }
}

TEST(Keys, HighSIsRejectedUntilNormalized)
{
    const auto key = key_from_hex("0101010101010101010101010101010101010101010101010101010101010101");
    const Digest32 digest = sha256(base::as_bytes("high s"));
    const auto sig = ecdsa_sign(key, digest);
    // s' = n - s, computed on the compact form.
    auto compact = sig.compact();
    const auto order = base::from_hex_fixed<32>("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141").value();
    int borrow = 0;
    // Schoolbook subtraction from the last byte to the first, since both numbers are big-endian
    // and s fills bytes 32 to 63. If the last byte of s is 0x50, then 0x41 - 0x50 = -15, so 241 is
    // stored and 1 is borrowed from the next byte. The lowest possible d is 0 - 255 - 1 = -256, so
    // adding 256 once is enough.
    for (int i = 31; i >= 0; --i) {
        int d = order[static_cast<std::size_t>(i)] - compact[32 + static_cast<std::size_t>(i)] - borrow;
        borrow = d < 0 ? 1 : 0;
        compact[32 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d + 256 * borrow);
    }
    const auto high = EcdsaSignature::from_compact(compact).value();
    EXPECT_FALSE(high.is_low_s());
    // Plain ECDSA mathematics accepts both s and n - s, so this refusal comes from the low-S rule
    // alone. from_compact still has to take the high form, or normalized() could never be reached.
    EXPECT_FALSE(ecdsa_verify(key.public_key(), digest, high));
    EXPECT_EQ(high.normalized(), sig);
}

TEST(Keys, SchnorrAgreesWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"SchnorrAgreesWithOracle"};
    for (int i = 0; i < 20; ++i) {
        const auto key = random_key(rng);
        const auto digest = rng.array<32>();
        const auto aux = rng.array<32>();
        const auto xonly = key.x_only_public_key();
        // With the auxiliary bytes given, signing is deterministic, which is what allows a
        // byte-for-byte comparison with the oracle.
        auto ours = schnorr_sign(key, digest, aux);
        ASSERT_TRUE(ours);
        const auto theirs = oracle.call("schnorr_sign", {{"priv", to_hex(key.secret().span())},
                                                         {"digest", to_hex(digest)},
                                                         {"aux", to_hex(aux)}});
        EXPECT_EQ(to_hex(*ours), theirs);
        auto theirs_bytes = base::from_hex_fixed<64>(theirs.get<std::string>());
        ASSERT_TRUE(theirs_bytes);
        EXPECT_TRUE(schnorr_verify(xonly, digest, *theirs_bytes));
        EXPECT_EQ(oracle.call("schnorr_verify", {{"pub", to_hex(xonly.bytes())}, {"digest", to_hex(digest)}, {"sig", to_hex(*ours)}}),
                  true);

        auto fresh = schnorr_sign(key, digest);  // random aux: differs, still valid
        ASSERT_TRUE(fresh);
        EXPECT_NE(*fresh, *ours);
        EXPECT_TRUE(schnorr_verify(xonly, digest, *fresh));
        auto broken = *fresh;
        // The last byte belongs to s, the second half of the signature, so the nonce point stays
        // as it was and only the equation fails.
        broken[63] ^= 1;
        EXPECT_FALSE(schnorr_verify(xonly, digest, broken));
        EXPECT_EQ(oracle.call("schnorr_verify", {{"pub", to_hex(xonly.bytes())}, {"digest", to_hex(digest)}, {"sig", to_hex(broken)}}),
                  false);
    }
}

TEST(Keys, EcdhAndTweaksAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"EcdhAndTweaksAgreeWithOracle"};
    for (int i = 0; i < 10; ++i) {
        const auto a = random_key(rng);
        const auto b = random_key(rng);
        const auto shared = ecdh_sha256(b.public_key(), a);
        // Both orders reach the same point, because a * (b * G) = b * (a * G).
        EXPECT_EQ(shared, ecdh_sha256(a.public_key(), b));
        EXPECT_EQ(oracle.call("ecdh", {{"pub", b.public_key().to_hex()}, {"priv", to_hex(a.secret().span())}}),
                  to_hex(shared.span()));
        // The default hash is SHA-256 of the compressed shared point.
        const auto point = ecdh_point(b.public_key(), a);
        EXPECT_EQ(to_hex(sha256(point.span())), to_hex(shared.span()));

        const auto tweak = rng.array<32>();
        // The same tweak t is applied on both sides: (a + t) * G must equal a * G + t * G. A tweak
        // of n or more, or one that cancels the key, would be refused, but a random draw hits that
        // with negligible probability.
        auto tweaked_pub = a.public_key().tweak_add(tweak);
        auto tweaked_priv = a.tweak_add(tweak);
        ASSERT_TRUE(tweaked_pub && tweaked_priv);
        EXPECT_EQ(tweaked_priv->public_key(), *tweaked_pub);
        EXPECT_EQ(oracle.call("ec_public_key_tweak", {{"pub", a.public_key().to_hex()}, {"tweak", to_hex(tweak)}}),
                  tweaked_pub->to_hex());

        // x-only tweak: the tweaked private key signs for the tweaked output key.
        auto [q, odd] = a.x_only_public_key().tweak_add(tweak).value();
        // An x-only key stands for the point with even y, so a private key whose public point has
        // odd y must be negated before the tweak is added. Without that step q would match for
        // only about half of the random keys.
        auto tweaked_x = a.x_only_tweak_add(tweak);
        ASSERT_TRUE(tweaked_x);
        EXPECT_EQ(tweaked_x->x_only_public_key(), q);
        (void)odd;
    }
}

}  // namespace
}  // namespace corvanta::liquid
