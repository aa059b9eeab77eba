/*
 * Connects swaps of AMP assets with the AMP account: where such an asset is received, and how the
 * account's inputs get the backend's signature. For receiving, resolve_amp_receive asks the
 * trading server about the account's ID, and on_gaid_resolved turns the later answer into an
 * address, a domain agent or an error. For spending, cosign_amp_inputs works out one blinding
 * nonce per output and passes them with the PSET to amp_cosign.
 */
#include "client/worker/amp_swaps.h"

#include <vector>

#include <fmt/format.h>

#include "client/swap/market_records.h"
#include "client/wallet/helpers.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "liquid/ct/nonce.h"

namespace corvanta::client::worker {
namespace {

constexpr std::string_view LOG = market::LOG_MODULE;
constexpr auto REQUEST_TIMEOUT = std::chrono::seconds{40};
namespace mapi = api::market_api;

// The server's answer for the AMP account's ID: an address taken only when it is one of the
// account's own, or the asset's domain agent for an unregistered ID.
market::AmpReceive on_gaid_resolved(const WorkerState& state, const api::AssetId& asset, market::MarketResult answer)
{
    // Each path below fills exactly one of address, domain_agent and error.
    market::AmpReceive found;
    if (!answer) {
        if (answer.error().error.kind() != common::types::RequestError::Kind::UnregisteredGaid) {
            found.error = answer.error().display();
            return found;
        }
        CORVANTA_LOG(debug, LOG, "unregistered GAID: {}", answer.error().display());
        const api::server_api::Asset* record = nullptr;
        if (const auto* assets = server_assets(state)) {
            const auto& all = assets->all();
            if (const auto f = all.find(asset); f != all.end()) record = &f->second;
        }
        // A null record means either that no asset list is loaded or that the list lacks this
        // asset; both give the same error.
        if (record == nullptr) {
            found.error = fmt::format("can't find asset {}", asset.to_display_hex());
        } else if (!record->domain_agent || record->domain_agent->empty()) {
            found.error = fmt::format("domain_agent is empty for asset {}", asset.to_display_hex());
        } else {
            found.domain_agent = *record->domain_agent;
        }
        return found;
    }
    const auto* resolved = std::get_if<mapi::ResolveGaidResponse>(&answer->value);
    if (!resolved) {
        found.error = "Unexpected response";
        return found;
    }
    // The server's address is not taken on its word: it must be rederivable from the account's own
    // keys. The derived result serves just as that check, and the parsed address from the answer
    // is what is returned.
    auto own = amp_own_address(state, resolved->address.text());
    if (!own) {
        found.error = std::string{own.error().text()};
        return found;
    }
    found.address = resolved->address;
    return found;
}

}  // namespace

bool is_amp_asset(const WorkerState& state, const api::AssetId& id)
{
    // Also false while there is no asset list, so false does not prove that the asset is an
    // ordinary one.
    const auto* assets = server_assets(state);
    return assets && assets->amp_assets().contains(id);
}

void resolve_amp_receive(WorkerState& state, market::SessionMarketLink& link, const api::AssetId& asset,
                         std::function<void(market::AmpReceive)> done)
{
    // Holds done by reference, so it may be used only before done is moved into the callback
    // below. On these early failures done runs before this function returns.
    const auto fail = [&](std::string text) { done(market::AmpReceive{std::nullopt, std::nullopt, std::move(text)}); };
    if (!state.wallet_data) return fail("no wallet_data");
    if (!state.wallet_data->amp_id) return fail("no gaid");
    // The answer comes on the worker thread while the link's market session lives, and the
    // state outlives every market session.
    link.send_with_timeout(mapi::Request{mapi::ResolveGaidRequest{asset, *state.wallet_data->amp_id}}, REQUEST_TIMEOUT,
                           [&state, asset, done = std::move(done)](market::MarketResult answer) {
        done(on_gaid_resolved(state, asset, std::move(answer)));
    });
}

base::Result<std::string> cosign_amp_inputs(const WorkerState& state, const swap::StoredQuote& quote,
                                            const api::market_api::GetQuoteResponse& offer, std::string signed_text)
{
    auto pset = wallet::decode_pset(signed_text);
    if (!pset) return std::unexpected(pset.error());
    // The text goes back untouched, without being encoded again, and the offer's keys are not even
    // read.
    if (!spends_amp_outputs(state, *pset)) return signed_text;
    auto keys = swap::swap_offer(offer);
    if (!keys) return std::unexpected(keys.error());
    // The ECDH of an output's blinding key with its ephemeral key gives the shared nonce for that
    // output, written as hex. A missing key, an address without a blinding key or a failed ECDH
    // gives an empty string rather than an error.
    const auto nonce_for = [](const liquid::Address& address, const base::Secret<32>* ephemeral) -> std::string {
        if (ephemeral == nullptr || !address.blinding_pubkey) return {};
        auto nonce = liquid::ct::ecdh_nonce(*address.blinding_pubkey, *ephemeral);
        return nonce ? base::to_hex(nonce->span()) : std::string{};
    };
    // Precondition: the quote must carry its terms, as they are dereferenced without a test.
    const auto& terms = *quote.terms;
    const base::Secret<32>* change_key = keys->change_ephemeral_sk ? &*keys->change_ephemeral_sk : nullptr;
    std::vector<std::string> nonces;
    // Nonces are matched to outputs by position, so each output adds exactly one entry, even an
    // empty one. Outputs paying receive, a stranger and change give {hex, "", hex}; skipping the
    // middle one would hand the change nonce to the wrong output.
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
    auto cosigned = amp_cosign(state, std::move(*pset), nonces);
    if (!cosigned) return std::unexpected(cosigned.error());
    return wallet::encode_pset(*cosigned);
}

}  // namespace corvanta::client::worker
