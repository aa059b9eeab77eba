// The account view over a kit wallet: its scripts up to the gap count as the wallet's, with the
// descriptor's blinding keys; scripts past the gap and foreign ones do not.

#include <gtest/gtest.h>

#include <filesystem>

#include "client/wallet_connect/kit_account.h"
#include "wallet_kit/signer.h"

namespace corvanta::client::wallet_connect {
namespace {

constexpr std::string_view MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

TEST(KitAccountView, ScriptsUpToTheGapAreTheWalletsWithTheirBlindingKeys)
{
    auto signer = wallet_kit::SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid);
    ASSERT_TRUE(signer.has_value());
    auto text = signer->descriptor(liquid::DescriptorScript::elwpkh);
    ASSERT_TRUE(text.has_value());
    // The process id keeps parallel runs apart, and a leftover directory is removed so that the
    // wallet starts unsynced.
    const auto dir = std::filesystem::temp_directory_path() / ("wc-kit-account-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto wallet = wallet_kit::Wallet::open(liquid::Network::liquid, *text, dir);
    ASSERT_TRUE(wallet.has_value()) << wallet.error().text();
    {
        // The view refers to the wallet, so this scope ends it before the wallet is released
        // below.
        KitAccountView view{**wallet, 5u};
        const auto& descriptor = (*wallet)->descriptor();
        struct Case {
            std::uint32_t branch;
            std::uint32_t index;
            bool mine;
        };
        // A gap of 5 covers indexes 0 to 4 on each branch: 0/4 is the last one accepted and 0/5
        // the first one refused.
        for (const auto& c : {Case{0, 0, true}, Case{0, 4, true}, Case{1, 2, true}, Case{0, 5, false}, Case{1, 9, false}}) {
            SCOPED_TRACE(testing::Message() << c.branch << "/" << c.index);
            auto script = descriptor.script_pubkey(c.branch, c.index);
            ASSERT_TRUE(script.has_value());
            auto key = view.blinding_key(*script);
            ASSERT_EQ(key.has_value(), c.mine);
            if (key) {
                // The expected key is derived directly from the descriptor's master blinding key
                // and this script, independently of the view.
                auto expected = descriptor.master_blinding_key().blinding_private_key(script->span());
                ASSERT_TRUE(expected.has_value());
                EXPECT_TRUE(*key == expected->secret());
            }
        }
        // A foreign script, and a cut-off one: it announces 20 bytes but carries two. The view has
        // to answer with no key.
        EXPECT_FALSE(view.blinding_key(liquid::Script{base::Bytes{0x00, 0x14, 1, 2}}).has_value());
        EXPECT_FALSE(view.coin(liquid::OutPoint{}).has_value()) << "an unsynced wallet has no coins";
    }
    // The wallet is released first, so that its directory is no longer in use when it is deleted.
    wallet->reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvanta::client::wallet_connect
