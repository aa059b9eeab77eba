#pragma once
// Records of the wallet kit shared by the store, the scan and the queries.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/secret.h"
#include "liquid/tx/script.h"
#include "liquid/tx/types.h"

namespace corvanta::wallet_kit {

/// External (receive) and internal (change) address chains.
enum class Chain : std::uint32_t { external = 0, internal = 1 };

/// The opening of one output: asset, value and both blinding factors (zero for an
/// explicit field). The factors are secrets.
struct TxOutSecrets {
    liquid::AssetId asset;
    base::Secret<32> abf;
    base::Secret<32> vbf;
    std::uint64_t value = 0;

    [[nodiscard]] TxOutSecrets clone() const { return TxOutSecrets{asset, abf.clone(), vbf.clone(), value}; }
    [[nodiscard]] bool asset_blinded() const;
    [[nodiscard]] bool value_blinded() const;
};

/// Where a transaction stands: its confirming height (none in the mempool) and the
/// time the wallet first saw it, in seconds since the epoch.
struct TxState {
    std::optional<std::uint32_t> height;
    std::int64_t first_seen = 0;
    friend bool operator==(const TxState&, const TxState&) = default;
};

/// What the kit keeps of a block header: its hash and time.
struct HeaderInfo {
    liquid::BlockHash hash;
    std::uint32_t time = 0;
    friend bool operator==(const HeaderInfo&, const HeaderInfo&) = default;
};

/// The chain tip as last seen.
struct Tip {
    std::uint32_t height = 0;
    liquid::BlockHash hash;
    std::uint32_t time = 0;
    friend bool operator==(const Tip&, const Tip&) = default;
};

/// Result of unblinding one of the wallet's outputs: the secrets, or none when the
/// output does not open with the wallet's key (someone else's blinding; never spendable
/// by us and never tried again).
struct UnblindRecord {
    liquid::OutPoint outpoint;
    std::optional<TxOutSecrets> secrets;
    /// The secrets as the store keeps them (Store::seal), when sealed already where they
    /// were unblinded; empty: the store seals them as it writes them.
    base::Bytes sealed = {};
};

/// Highest used index per chain; none when no address of the chain has history.
using LastUsed = std::array<std::optional<std::uint32_t>, 2>;

}  // namespace corvanta::wallet_kit
