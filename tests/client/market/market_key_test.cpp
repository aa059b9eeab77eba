// The market key and the stored form of the event log.
#include <gtest/gtest.h>

#include "client/market/market_key.h"
#include "client/market/stored_proofs.h"
#include "tests/client/market/fake_market.h"
#include "tests/support/oracle.h"

namespace corvanta::client::market::test {
namespace {

// Derives the key on both networks, from a seed of 7s for mainnet and of 9s for testnet, and
// compares its public half with an independent derivation of the same seed.
TEST(MarketKey, UnhardenedChildOfTheMasterAsWallycoreDerivesIt)
{
    auto& oracle = corvanta::test::Oracle::shared();
    for (const bool mainnet : {true, false}) {
        std::array<std::uint8_t, 32> seed{};
        seed.fill(mainnet ? 7 : 9);
        auto master = liquid::ExtendedPrivateKey::from_seed(seed, mainnet ? liquid::Bip32Network::mainnet : liquid::Bip32Network::testnet);
        ASSERT_TRUE(master);
        const auto key = derive_market_key(*master);
        ASSERT_TRUE(key);
        const auto xprv = oracle.call("bip32_from_seed", {{"seed", base::to_hex(seed)}, {"testnet", !mainnet}})["xprv"];
        // The server and a Jade know the account by m/82604462, never by the hardened child.
        const auto normal = oracle.call("bip32_derive", {{"key", xprv}, {"path", "m/82604462"}});
        EXPECT_EQ(key->public_key().to_hex(), normal["pub"].get<std::string>());
        // With a trailing apostrophe the same index is a different child. If derive_market_key
        // hardened the index, both the equality above and the inequality below would fail.
        const auto hardened = oracle.call("bip32_derive", {{"key", xprv}, {"path", "m/82604462'"}});
        EXPECT_NE(key->public_key().to_hex(), hardened["pub"].get<std::string>());
    }
}

TEST(MarketKey, LoginSignatureVerifiesAsABitcoinSignedMessage)
{
    const auto key = market_key();
    const auto text = market_login_message(PREFIX, "c0ffee");
    EXPECT_EQ(text, PREFIX + "c0ffee");
    // The signature comes back as DER while the oracle verifies the compact form, hence the
    // conversion below. The digest is computed by the oracle from the plain text, so a wrong
    // message framing in sign_login_message fails here just as a wrong key would.
    const auto der = sign_login_message(key, text);
    auto& oracle = corvanta::test::Oracle::shared();
    const auto digest = oracle.call("message_digest", {{"message", text}}).get<std::string>();
    const auto compact = oracle.call("sig_from_der", {{"der", der}}).get<std::string>();
    EXPECT_TRUE(oracle.call("ecdsa_verify", {{"pub", key.public_key().to_hex()}, {"digest", digest}, {"sig", compact}}).get<bool>());
}

TEST(StoredProofs, RoundTripThroughTheSettingsValue)
{
    auto keys = software_keys();
    auto& proofs = keys.event_proofs;
    common::event_proofs::Order order;
    order.asset_pair = pair();
    order.base_amount = 42;
    order.price = api::NormalFloat::must(0.5);
    order.receive_address = addr();
    order.change_address = addr();
    order.client_order_id = "c";
    proofs.pending_orders.push_back(order);
    // The pending list already holds a copy without this timestamp, so the two collections carry
    // different orders and a mix-up between them would show.
    order.created_at = api::TimestampMs{9};
    proofs.active_orders.emplace(api::OrdId{77}, order);
    // Set by hand and unrelated to the two orders above: the count has to survive as a stored
    // number, not be recomputed from the collections.
    proofs.count = 3;

    const auto value = records::event_proofs_to_value(to_record(proofs));
    auto stored = records::event_proofs_from_value(value);
    ASSERT_TRUE(stored) << stored.error().text();
    // Loading takes two steps that can fail separately: settings value to record, then record to
    // live proofs.
    auto back = from_record(*stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->last_hash, proofs.last_hash);
    EXPECT_EQ(back->pending_orders, proofs.pending_orders);
    EXPECT_EQ(back->active_orders, proofs.active_orders);
    EXPECT_EQ(back->public_key, proofs.public_key);
    EXPECT_EQ(back->count, 3u);
}

}  // namespace
}  // namespace corvanta::client::market::test
