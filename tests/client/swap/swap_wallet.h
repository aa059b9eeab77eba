/*
 * Turns the coins of a World into the wallet records and key lookup that signing takes, and looks
 * for signatures in a PSET. Records and keys are matched by outpoint, so a test can erase or alter
 * records without disturbing the lookup.
 */
#pragma once
// The wallet side of the swap tests: the World's coins as wallet records and their keys.

#include <vector>

#include "client/swap/sign.h"
#include "tests/common/swap_amount/swap_world.h"

namespace corvanta::test::swap {

inline std::vector<client::swap::WalletOutput> wallet_outputs(const World& w)
{
    std::vector<client::swap::WalletOutput> out;
    for (const auto& c : w.coins) {
        client::swap::WalletOutput o;
        o.outpoint = c.outpoint;
        o.type = c.nested ? client::swap::WalletType::nested : client::swap::WalletType::native;
        o.script_pubkey = c.script;
        o.value_field = c.value_field;
        o.asset = c.asset;
        o.value = liquid::Amount{c.value};
        out.push_back(std::move(o));
    }
    return out;
}

// The returned function keeps a reference to w, so the World must outlive it.
inline client::swap::SigningKey signing_keys(const World& w)
{
    return [&w](const client::swap::WalletOutput& o) -> base::Result<liquid::PrivateKey> {
        for (std::size_t i = 0; i < w.coins.size(); ++i) {
            if (w.coins[i].outpoint == o.outpoint) return w.coin_key(i);
        }
        return base::fail(base::ErrorCode::invalid_input, "no key");
    };
}

inline bool any_signature(const liquid::Pset& pset)
{
    for (const auto& in : pset.inputs()) {
        auto w = in.final_scriptwitness();
        // A witness that cannot be read counts as a signature too, so a broken field is not taken
        // for an unsigned input.
        if (!w || *w || in.final_scriptsig() || !in.partial_sigs().empty()) return true;
    }
    return false;
}

}  // namespace corvanta::test::swap
