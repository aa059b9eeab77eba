#pragma once
// The maker's side of a swap: the server's PSET is checked against what the filled
// orders trade before the wallet's inputs are signed, and the server's broadcast
// requests are relayed only for transactions this wallet signed.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "base/error.h"
#include "base/secret.h"
#include "client/swap/sign.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/transaction.h"

namespace corvanta::client::swap {

/// The blinding private key of one of the wallet's output scripts; none for a script
/// that is not the wallet's.
using WalletBlindingKey = std::function<std::optional<base::Secret<32>>(const liquid::Script&)>;

/// What the filled orders allow: at most `give_total` of `give_asset` may leave the
/// wallet, at least `get_total` of `get_asset` must arrive.
struct MakerLimits {
    liquid::AssetId give_asset;
    liquid::Amount give_total;
    liquid::AssetId get_asset;
    liquid::Amount get_total;
};

/// Counts every PSET input that spends a wallet output, with the asset and value of the
/// wallet's own record, and every output that pays a wallet script, opened by rewinding
/// its range proof with the wallet's blinding key and checking the commitments (the
/// PSET's unproven explicit amount fields are never read for a blinded output). Net per
/// asset: no more than give_total of give_asset leaves, at least get_total of get_asset
/// arrives, nothing of any other asset leaves.
/// Errors (invalid_input): "maker swap output {n} to the wallet does not unblind: {why}",
/// "maker swap takes {net} of {asset}, the fills give {total}", "maker swap pays {net}
/// of {asset}, the fills get {total}", "maker swap takes {net} of {asset}, which the
/// fills do not trade", "maker swap amounts overflow".
/// Timing: one range-proof rewind per output to the wallet.
[[nodiscard]] base::Result<void> check_maker_pset(const liquid::Pset& pset, std::span<const WalletOutput> wallet,
                                                  const WalletBlindingKey& blinding_key, const MakerLimits& limits);

class SignedSwaps;

/// check_maker_pset, then every wallet input signed (all of them were counted), and the
/// swap remembered in `signed_swaps` so that the server may ask for its broadcast.
[[nodiscard]] base::Result<liquid::Pset> check_and_sign_maker_swap(const liquid::Pset& pset,
                                                                   std::span<const WalletOutput> wallet,
                                                                   const WalletBlindingKey& blinding_key,
                                                                   const MakerLimits& limits, const SigningKey& key,
                                                                   SignedSwaps& signed_swaps);

/// The transactions this wallet signed a swap for, so that a server's "tx_broadcast"
/// is relayed only for one of them. Worker thread only.
class SignedSwaps {
public:
    /// Remembers the swap transaction of a PSET we signed. Transactions are matched with
    /// their scriptSigs and witnesses left out, which the parties add when finalising.
    void remember(const liquid::Pset& signed_pset);
    /// The transaction to relay, or "tx broadcast refused: not a swap this wallet
    /// signed" / the parse error.
    [[nodiscard]] base::Result<liquid::Transaction> check_broadcast(std::string_view tx_hex) const;

private:
    std::set<liquid::Txid> m_txids;
};

}  // namespace corvanta::client::swap
