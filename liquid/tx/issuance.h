#pragma once
// Asset issuance: Elements' "fast merkle root", issuance entropy, asset ids and
// reissuance token ids.

#include <optional>
#include <span>

#include "liquid/tx/transaction.h"
#include "liquid/tx/types.h"

namespace corvanta::liquid {

/// Fast merkle root of 32-byte leaves: pairs are combined with the bare SHA-256
/// compression function (no padding); an odd node at the end of a level moves up
/// unchanged. No leaves give 32 zero bytes. Variable time.
[[nodiscard]] Hash256 fast_merkle_root(std::span<const Hash256> leaves);

/// Entropy of a new issuance: FMR([SHA256d(txid ‖ LE32(index)), contract_hash]). The
/// outpoint is the issuing input's (plain index); `contract_hash` is in internal order
/// (the raw SHA-256 digest of the contract, or zero). Variable time.
[[nodiscard]] Hash256 issuance_entropy(const OutPoint& outpoint, const Hash256& contract_hash);
/// Asset id of an issuance: FMR([entropy, 0]). Variable time.
[[nodiscard]] AssetId issued_asset_id(const Hash256& entropy);
/// Reissuance token id: FMR([entropy, T]) with T = 2 when the issued amount is blinded
/// (a commitment), 1 otherwise. Variable time.
[[nodiscard]] AssetId reissuance_token_id(const Hash256& entropy, bool amount_blinded);

/// What an input's issuance record creates: the asset and, for a new issuance, its
/// reissuance token (none for a reissuance).
struct IssuedAssets {
    Hash256 entropy;
    AssetId asset;
    std::optional<AssetId> token;
};
/// The ids an issuing input creates. Errors: the input has no issuance record.
/// Variable time.
[[nodiscard]] base::Result<IssuedAssets> issued_assets(const TxIn& input);

}  // namespace corvanta::liquid
