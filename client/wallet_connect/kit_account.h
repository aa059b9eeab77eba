#pragma once
// An account view over a wallet of the kit: its unspent coins and the scripts of both chains
// up to a gap past the last used index, with their blinding keys from the descriptor.

#include <map>
#include <vector>

#include "client/wallet_connect/sign_check.h"
#include "wallet_kit/wallet.h"

namespace corvanta::client::wallet_connect {

/// Scripts this far past the last used index still count as the wallet's (a site may pay
/// to an address it was handed but that has not been used yet).
inline constexpr std::uint32_t SCRIPT_GAP = 20;

class KitAccountView final : public AccountView {
public:
    /// Snapshots the wallet's unspent coins and derives its scripts. Owner: the worker, for
    /// one check. Variable time.
    explicit KitAccountView(const wallet_kit::Wallet& wallet, std::uint32_t gap = SCRIPT_GAP);

    [[nodiscard]] std::optional<OwnedCoin> coin(const liquid::OutPoint& outpoint) const override;
    [[nodiscard]] std::optional<base::Secret<32>> blinding_key(const liquid::Script& script) const override;

private:
    const wallet_kit::Wallet& m_wallet;
    std::map<liquid::OutPoint, OwnedCoin> m_coins;
    std::vector<base::Bytes> m_scripts;
};

}  // namespace corvanta::client::wallet_connect
