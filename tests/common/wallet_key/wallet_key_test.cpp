/*
 * Checks how wallet keys are derived from 32 bytes of material and a network, and how they sign
 * the relay's login challenge. Signatures are verified both with the project's own Schnorr code
 * and with an outside oracle, so a mistake shared by signing and verifying would still show.
 */
#include "common/wallet_key/wallet_key.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "tests/support/oracle.h"

namespace corvanta::common::wallet_key {
namespace {

// Equal fill bytes give equal material, so a test picks a different wallet by changing one number.
std::array<std::uint8_t, 32> material(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> out{};
    out.fill(fill);
    return out;
}

TEST(WalletKey, DeterministicPerNetworkAndDistinctAcrossNetworks)
{
    const auto m = material(7);
    const auto liquid_a = derive(m, liquid::Network::liquid).public_key().to_hex();
    // Derives a second time rather than reusing a key, so hidden randomness in derive would show
    // as a mismatch.
    EXPECT_EQ(derive(m, liquid::Network::liquid).public_key().to_hex(), liquid_a);
    EXPECT_NE(derive(m, liquid::Network::liquid_testnet).public_key().to_hex(), liquid_a);
    EXPECT_NE(derive(m, liquid::Network::elements_regtest).public_key().to_hex(), liquid_a);
    EXPECT_NE(derive(material(8), liquid::Network::liquid).public_key().to_hex(), liquid_a);
}

TEST(WalletKey, LoginSignatureVerifiesOnlyForItsNonceAndKey)
{
    const auto key = derive(material(1), liquid::Network::liquid);
    const auto other = derive(material(2), liquid::Network::liquid);
    const auto sig = login_signature(key, "challenge-123").value();
    EXPECT_TRUE(liquid::schnorr_verify(key.x_only_public_key(), login_digest("challenge-123"), sig));
    // Each negative check changes one thing: here the last digit of the challenge, below the key.
    EXPECT_FALSE(liquid::schnorr_verify(key.x_only_public_key(), login_digest("challenge-124"), sig));
    EXPECT_FALSE(liquid::schnorr_verify(other.x_only_public_key(), login_digest("challenge-123"), sig));
    // Fresh auxiliary randomness: two signatures of the same text differ.
    EXPECT_NE(login_signature(key, "challenge-123").value(), sig);
}

TEST(WalletKey, LoginSignatureVerifiesInWallycoreOverTheLoginTextsSha256)
{
    // What the relay server checks: a BIP340 signature over SHA-256 of the 23-byte prefix and
    // the challenge, under the x-only key.
    auto& oracle = test::Oracle::shared();
    const auto key = derive(material(3), liquid::Network::liquid);
    const std::string challenge = "5f1c9a2e-challenge";
    const auto sig = login_signature(key, challenge).value();
    const auto text = std::string{LOGIN_PREFIX} + challenge;
    // The oracle hashes the prefix and challenge itself, so its verdict does not depend on
    // login_digest, which is compared with this digest at the end.
    const auto digest = oracle.call("sha256", {{"data", base::to_hex(base::as_bytes(text))}}).get<std::string>();
    // Held in a named variable because the span on the next line only points at these bytes.
    const auto xonly = key.x_only_public_key().bytes();
    const auto pub = base::to_hex(base::ByteSpan{xonly.data(), xonly.size()});
    const auto sig_hex = base::to_hex(base::ByteSpan{sig.data(), sig.size()});
    EXPECT_TRUE(oracle.call("schnorr_verify", {{"pub", pub}, {"digest", digest}, {"sig", sig_hex}}).get<bool>());
    EXPECT_EQ(base::to_hex(login_digest(challenge)), digest);
}

TEST(WalletKeyDeathTest, BitcoinNetworkIsAProgrammingError)
{
    // The call runs in a child process that must die with this message; in the parent the test
    // goes on.
    EXPECT_DEATH((void)derive(material(1), liquid::Network::bitcoin), "wallet key asked for a Bitcoin network");
}

}  // namespace
}  // namespace corvanta::common::wallet_key
