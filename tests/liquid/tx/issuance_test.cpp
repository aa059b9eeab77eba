/*
 * Checks how asset ids and reissuance token ids are derived from the input that issues them,
 * against fixed vectors, an external oracle and an example transaction. Apart from the merkle root
 * test, the data path is the same: a prevout and a contract hash go into issuance_entropy, and
 * both ids are then computed from that entropy. A mistake in the entropy therefore reaches both
 * ids. Byte order needs care, since some vector fields are in internal order and others in the
 * reversed display order.
 */
#include "liquid/tx/issuance.h"

#include <gtest/gtest.h>

#include <random>

#include "liquid/crypto/hash.h"
#include "liquid/tx/network.h"
#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

std::vector<Hash256> leaves_of(const nlohmann::json& list)
{
    std::vector<Hash256> leaves;
    for (const std::string h : list) leaves.push_back(*Hash256::from_internal_hex(h));
    return leaves;
}

TEST(Issuance, FastMerkleRootVectors)
{
    const auto& v = test::tx_vectors()["fast_merkle_root"];
    EXPECT_EQ(fast_merkle_root(leaves_of(v[1]["leaves"])).to_internal_hex(), v[1]["root"]);
    for (const auto& c : v[2]["cases"]) EXPECT_EQ(fast_merkle_root(leaves_of(c["leaves"])).to_internal_hex(), c["root"]);
    // The edge cases: no leaves give the zero hash, and a single leaf is returned unchanged, with
    // no hashing round applied.
    EXPECT_TRUE(fast_merkle_root({}).is_zero());
    const auto one = Hash256{sha256(base::as_bytes("x"))};
    EXPECT_EQ(fast_merkle_root(std::span{&one, 1}), one);
}

TEST(Issuance, ContractVector)
{
    const auto& v = test::tx_vectors()["issuance"][0];
    const std::string contract = v["contract"];
    // The contract is hashed once with SHA-256 over its exact text, so changing a single character
    // gives another asset.
    const Hash256 contract_hash{sha256(base::as_bytes(contract))};
    EXPECT_EQ(contract_hash.to_internal_hex(), v["contract_sha256_digest"]);
    EXPECT_EQ(contract_hash.to_display_hex(), v["contract_hash_display"]);
    const OutPoint prevout{*Txid::from_display_hex(std::string{v["prevout_txid_display"]}), v["prevout_vout"]};
    const auto entropy = issuance_entropy(prevout, contract_hash);
    EXPECT_EQ(entropy.to_display_hex(), v["entropy_display"]);
    EXPECT_EQ(issued_asset_id(entropy).to_display_hex(), v["asset_id_display"]);
    // The flag tells whether the issuance amount is blinded, which gives two different token ids
    // for one entropy.
    EXPECT_EQ(reissuance_token_id(entropy, true).to_display_hex(), v["reissuance_token_blinded_issuance_display"]);
    EXPECT_EQ(reissuance_token_id(entropy, false).to_display_hex(), v["reissuance_token_unblinded_issuance_display"]);
}

TEST(Issuance, PolicyAssetsDeriveFromTheirCommitments)
{
    for (const auto& v : test::tx_vectors()["policy_assets"]) {
        // The commitment stands in for the prevout txid, with index 0, and the parent genesis hash
        // for the contract hash. The latter stays zero where the vector has null.
        const OutPoint prevout{*Txid::from_internal_hex(std::string{v["commit_internal"]}), 0};
        Hash256 parent{};
        if (!v["parent_genesis_display"].is_null()) parent = *Hash256::from_display_hex(std::string{v["parent_genesis_display"]});
        const auto entropy = issuance_entropy(prevout, parent);
        EXPECT_EQ(entropy.to_display_hex(), v["entropy_display"]);
        EXPECT_EQ(issued_asset_id(entropy).to_display_hex(), v["policy_asset_display"]);
    }
}

TEST(Issuance, AgreesWithOracle)
{
    std::mt19937_64 rng{test::test_seed("Issuance.AgreesWithOracle")};
    auto& oracle = test::Oracle::shared();
    for (int k = 0; k < 10; ++k) {
        Hash256::Array txid{}, contract{};
        for (auto& b : txid) b = static_cast<std::uint8_t>(rng());
        for (auto& b : contract) b = static_cast<std::uint8_t>(rng());
        if (k == 0) contract = {};
        const OutPoint prevout{Txid{txid}, static_cast<std::uint32_t>(rng() % 1000)};
        // The txid goes out in display order, but the contract hash in the order of its array.
        const auto theirs = oracle.call("issuance", {{"txid", prevout.txid.to_display_hex()},
                                                     {"vout", prevout.index},
                                                     {"contract_hash", base::to_hex(contract)}});
        const auto entropy = issuance_entropy(prevout, Hash256{contract});
        EXPECT_EQ(entropy.to_internal_hex(), theirs["entropy"]);
        EXPECT_EQ(issued_asset_id(entropy).to_internal_hex(), theirs["asset"]);
        EXPECT_EQ(reissuance_token_id(entropy, false).to_internal_hex(), theirs["token_explicit"]);
        EXPECT_EQ(reissuance_token_id(entropy, true).to_internal_hex(), theirs["token_blinded"]);
    }
}

}  // namespace
}  // namespace corvanta::liquid

namespace corvanta::liquid {
namespace {

// The issuance input of the format example: the ids follow from its own record.
TEST(Issuance, IdsOfAnIssuingInput)
{
    const auto tx = *Transaction::from_hex(test::tx_vector_hex("txformat_example_2"));
    for (const auto& in : tx.inputs) {
        auto ids = issued_assets(in);
        ASSERT_EQ(ids.has_value(), in.issuance.has_value());
        if (!ids) continue;
        ASSERT_FALSE(in.issuance->is_reissuance());
        // In a first issuance asset_entropy holds the contract hash, so it can be fed to
        // issuance_entropy. In a reissuance it holds the finished entropy, hence the assertion
        // above.
        const auto expected = issuance_entropy(in.prevout, Hash256{in.issuance->asset_entropy});
        EXPECT_EQ(ids->entropy, expected);
        EXPECT_EQ(ids->asset, issued_asset_id(expected));
        EXPECT_EQ(ids->token, reissuance_token_id(expected, in.issuance->amount.is_commitment()));
        // The asset appears among the outputs of the issuing transaction.
        EXPECT_TRUE(std::ranges::any_of(tx.outputs, [&](const TxOut& o) { return o.asset.explicit_id() == ids->asset || o.asset.is_commitment(); }));
    }
}

}  // namespace
}  // namespace corvanta::liquid
