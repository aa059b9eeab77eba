#include "client/worker/amp_swaps.h"

#include <vector>

#include "client/swap/market_records.h"
#include "client/wallet/helpers.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/worker_state.h"
#include "liquid/ct/nonce.h"

namespace corvanta::client::worker {

base::Result<std::string> cosign_amp_inputs(const WorkerState& state, const swap::StoredQuote& quote,
                                            const api::market_api::GetQuoteResponse& offer, std::string signed_text)
{
    auto pset = wallet::decode_pset(signed_text);
    if (!pset) return std::unexpected(pset.error());
    if (!spends_amp_outputs(state, *pset)) return signed_text;
    auto keys = swap::swap_offer(offer);
    if (!keys) return std::unexpected(keys.error());
    const auto nonce_for = [](const liquid::Address& address, const base::Secret<32>* ephemeral) -> std::string {
        if (ephemeral == nullptr || !address.blinding_pubkey) return {};
        auto nonce = liquid::ct::ecdh_nonce(*address.blinding_pubkey, *ephemeral);
        return nonce ? base::to_hex(nonce->span()) : std::string{};
    };
    const auto& terms = *quote.terms;
    const base::Secret<32>* change_key = keys->change_ephemeral_sk ? &*keys->change_ephemeral_sk : nullptr;
    std::vector<std::string> nonces;
    for (const auto& output : pset->outputs()) {
        const auto script = output.script();
        if (script == terms.receive_address.script_pubkey) {
            nonces.push_back(nonce_for(terms.receive_address, &keys->receive_ephemeral_sk));
        } else if (script == terms.change_address.script_pubkey) {
            nonces.push_back(nonce_for(terms.change_address, change_key));
        } else {
            nonces.emplace_back();
        }
    }
    auto cosigned = sign_amp_inputs(state, std::move(*pset), nonces);
    if (!cosigned) return std::unexpected(cosigned.error());
    return wallet::encode_pset(*cosigned);
}

}  // namespace corvanta::client::worker
