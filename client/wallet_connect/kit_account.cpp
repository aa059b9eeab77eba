/*
 * Copies the wallet's coins and derives its scripts once at construction, then answers lookups
 * from those copies. Blinding keys still come from the wallet's descriptor, so the wallet must
 * outlive the view.
 */
#include "client/wallet_connect/kit_account.h"

#include <algorithm>

namespace corvanta::client::wallet_connect {

KitAccountView::KitAccountView(const wallet_kit::Wallet& wallet, std::uint32_t gap) : m_wallet{wallet}
{
    for (const auto& utxo : wallet.utxos()) m_coins[utxo.outpoint] = OwnedCoin{utxo.secrets.asset, utxo.secrets.value};
    const auto& descriptor = wallet.descriptor();
    for (const auto chain : {wallet_kit::Chain::external, wallet_kit::Chain::internal}) {
        const auto branch = static_cast<std::uint32_t>(chain);
        if (branch >= descriptor.branch_count()) continue;
        // `end` is exclusive: with next unused index 5 and gap 20, indexes 0 to 24 are derived.
        const auto end = wallet.next_unused_index(chain) + gap;
        for (std::uint32_t index = 0; index < end; ++index) {
            if (auto script = descriptor.script_pubkey(branch, index)) m_scripts.push_back(script->bytes());
        }
    }
}

std::optional<OwnedCoin> KitAccountView::coin(const liquid::OutPoint& outpoint) const
{
    auto it = m_coins.find(outpoint);
    return it == m_coins.end() ? std::nullopt : std::optional<OwnedCoin>{it->second};
}

std::optional<base::Secret<32>> KitAccountView::blinding_key(const liquid::Script& script) const
{
    // This test decides ownership. The blinding key is derived from the script itself, so without
    // it a foreign script could get a key and pass for the wallet's.
    if (std::find(m_scripts.begin(), m_scripts.end(), script.bytes()) == m_scripts.end()) return std::nullopt;
    auto key = m_wallet.descriptor().master_blinding_key().blinding_private_key(script.span());
    if (!key) return std::nullopt;
    return key->secret().clone();
}

}  // namespace corvanta::client::wallet_connect
