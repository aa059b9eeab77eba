/*
 * Checks the derivation of blinding keys along its whole path, from mnemonic to seed to master key
 * to the private and public key of one script. The first test pins every stage to fixed values, so
 * the first mismatch shows which stage broke. The second repeats the path from the seed onward
 * with random seeds and scripts and compares it with the shared oracle.
 */
#include "liquid/crypto/slip77.h"

#include <gtest/gtest.h>

#include "liquid/crypto/bip39.h"
#include "tests/liquid/crypto/random_seed.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::to_hex;

// Vector: the "abandon x11 about" seed with an empty passphrase (matches wallycore).
TEST(Slip77, KnownVector)
{
    auto seed = mnemonic_to_seed(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about", "");
    ASSERT_TRUE(seed);
    EXPECT_EQ(to_hex(seed->span()),
              "5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc19a5ac40b389cd370d086206dec8aa6c43daea6690f"
              "20ad3d8d48b2d2ce9e38e4");
    const auto master = MasterBlindingKey::from_seed(seed->span());
    EXPECT_EQ(master.to_hex(), "9c8e4f05c7711a98c838be228bcb84924d4570ca53f35fa1c793e58841d47023");
    const auto script = base::from_hex("00141111111111111111111111111111111111111111").value();
    auto priv = master.blinding_private_key(script);
    ASSERT_TRUE(priv);
    EXPECT_EQ(to_hex(priv->secret().span()), "1d335491b0486e91218111faf1c3f497ff899066b3ecfb53e895f0dc12f05501");
    EXPECT_EQ(master.blinding_public_key(script).value().to_hex(),
              "02033732d6f6c8d0fa9d1977f0392d08f845ba7f73524c1644f2070d3afa7969fe");

    auto parsed = MasterBlindingKey::from_hex(master.to_hex());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, master);
    // The last entry has the full length and fails only on its final two characters, so a length
    // check alone does not catch it.
    for (const char* bad : {"", "9c8e", "9c8e4f05c7711a98c838be228bcb84924d4570ca53f35fa1c793e58841d470zz"}) {
        auto key = MasterBlindingKey::from_hex(bad);
        ASSERT_FALSE(key);
        EXPECT_EQ(key.error().text(), "invalid master blinding key");
    }
}

TEST(Slip77, AgreesWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"Slip77AgreesWithOracle"};
    for (int i = 0; i < 20; ++i) {
        const auto seed = rng.bytes(64);
        const auto master = MasterBlindingKey::from_seed(seed);
        const auto node = oracle.call("slip77_node", {{"seed", to_hex(seed)}}).get<std::string>();
        // The oracle returns a longer node. Its first 64 hex digits, 32 bytes, are skipped and the
        // rest must be the master key, while the call below needs the whole node.
        ASSERT_EQ(node.substr(64), master.to_hex());
        // The length runs from 1 to 40, so the script is never empty.
        const auto script = rng.bytes(1 + rng.below(40));
        EXPECT_EQ(oracle.call("slip77_private", {{"node", node}, {"script", to_hex(script)}}),
                  to_hex(master.blinding_private_key(script).value().secret().span()));
    }
}

}  // namespace
}  // namespace corvanta::liquid
