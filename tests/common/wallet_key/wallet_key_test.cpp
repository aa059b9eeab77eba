#include "common/wallet_key/wallet_key.h"

#include <gtest/gtest.h>

namespace corvanta::common::wallet_key {
namespace {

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
    EXPECT_FALSE(liquid::schnorr_verify(key.x_only_public_key(), login_digest("challenge-124"), sig));
    EXPECT_FALSE(liquid::schnorr_verify(other.x_only_public_key(), login_digest("challenge-123"), sig));
    // Fresh auxiliary randomness: two signatures of the same text differ.
    EXPECT_NE(login_signature(key, "challenge-123").value(), sig);
}

TEST(WalletKeyDeathTest, BitcoinNetworkIsAProgrammingError)
{
    EXPECT_DEATH((void)derive(material(1), liquid::Network::bitcoin), "wallet key asked for a Bitcoin network");
}

}  // namespace
}  // namespace corvanta::common::wallet_key
