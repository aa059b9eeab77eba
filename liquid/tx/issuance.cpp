/*
 * Derives issuance ids by hashing two-leaf trees. An outpoint and contract hash give the entropy,
 * and the entropy paired with a small constant leaf gives the asset or token id. issued_assets()
 * runs these steps for one transaction input.
 */
#include "liquid/tx/issuance.h"

#include <vector>

#include "liquid/crypto/hash.h"
#include "liquid/tx/encoding.h"

namespace corvanta::liquid {

namespace {

Hash256 node(const Hash256& left, const Hash256& right)
{
    std::array<std::uint8_t, 64> block{};
    std::copy(left.bytes().begin(), left.bytes().end(), block.begin());
    std::copy(right.bytes().begin(), right.bytes().end(), block.begin() + 32);
    return Hash256{sha256_midstate(block)};
}

}  // namespace

// A single leaf is returned unhashed. Five leaves shrink to 3, 2 and then 1 node, the fifth moving
// up twice before it is combined.
Hash256 fast_merkle_root(std::span<const Hash256> leaves)
{
    if (leaves.empty()) return Hash256{};
    std::vector<Hash256> level(leaves.begin(), leaves.end());
    while (level.size() > 1) {
        std::vector<Hash256> next;
        next.reserve((level.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) next.push_back(node(level[i], level[i + 1]));
        if (level.size() % 2 == 1) next.push_back(level.back());
        level = std::move(next);
    }
    return level.front();
}

Hash256 issuance_entropy(const OutPoint& outpoint, const Hash256& contract_hash)
{
    ByteWriter w;
    w.bytes(outpoint.txid.span());
    w.u32_le(outpoint.index);
    const std::array<Hash256, 2> leaves{Hash256{sha256d(w.data())}, contract_hash};
    return fast_merkle_root(leaves);
}

AssetId issued_asset_id(const Hash256& entropy)
{
    const std::array<Hash256, 2> leaves{entropy, Hash256{}};
    return AssetId{fast_merkle_root(leaves).bytes()};
}

AssetId reissuance_token_id(const Hash256& entropy, bool amount_blinded)
{
    // The first byte of this leaf is 1 or 2 where issued_asset_id() uses an all-zero leaf, which
    // keeps the asset and token ids of one entropy apart.
    Hash256::Array t{};
    t[0] = amount_blinded ? 2 : 1;
    const std::array<Hash256, 2> leaves{entropy, Hash256{t}};
    return AssetId{fast_merkle_root(leaves).bytes()};
}

base::Result<IssuedAssets> issued_assets(const TxIn& input)
{
    if (!input.issuance) return base::fail(base::ErrorCode::invalid_input, "input has no issuance");
    const auto& issuance = *input.issuance;
    IssuedAssets out;
    // asset_entropy has two meanings: a reissuance carries the finished entropy, a new issuance
    // carries the contract hash, from which the entropy must be computed before either id.
    if (issuance.is_reissuance()) {
        out.entropy = Hash256{issuance.asset_entropy};
    } else {
        out.entropy = issuance_entropy(input.prevout, Hash256{issuance.asset_entropy});
        out.token = reissuance_token_id(out.entropy, issuance.amount.is_commitment());
    }
    out.asset = issued_asset_id(out.entropy);
    return out;
}

}  // namespace corvanta::liquid
