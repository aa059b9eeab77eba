/*
 * Registers the wallet's addresses with the server in a loop driven by the server's answers.
 * register_addresses checks that sending is possible, gathers the registered counters and last
 * indexes, asks for the next batch, derives its addresses and sends them. on_registered stores the
 * new counter, saves the settings and calls register_addresses again, until no batch is left.
 * `registration_in_flight` keeps this to one request at a time.
 */
#include "client/worker/registration_wiring.h"

#include "client/wallet/registration.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {
namespace {

namespace sa = api::server_api;
using wallet::RegistrationKind;

void on_registered(WorkerState& state, wallet::RegistrationBatch batch, const session::ResponseResult& outcome)
{
    // The wallet may have been unloaded while the request was out; the answer is then dropped and
    // no counter moves.
    if (!state.wallet_data) return;
    // Cleared before the error check, because a flag left set would block every later call of
    // register_addresses.
    state.wallet_data->registration_in_flight = false;
    if (const auto* error = std::get_if<sa::Error>(&outcome.value)) {
        CORVANTA_LOG(error, MODULE, "addresses registration failed: {}", sa::to_text(*error));
        return;
    }
    CORVANTA_LOG(debug, MODULE, "address registration succeed");
    if (batch.kind == RegistrationKind::amp) {
        state.settings.multi_sig_registered = batch.end;
    } else {
        auto& counts = batch.kind == RegistrationKind::nested ? state.settings.single_sig_registered
                                                              : state.settings.single_sig_registered_native;
        // The counters are kept per chain, 1 being the internal one: a batch of chain 1 with end
        // 40 stores 40 in counts[1].
        counts.counts[batch.chain] = batch.end;
    }
    save_settings(state);
    register_addresses(state);
}

}  // namespace

void register_addresses(WorkerState& state)
{
    if (!state.wallet_data || !state.wallet_data->single_sig || state.wallet_data->registration_in_flight) return;
    auto* session = server_session(state);
    if (session == nullptr || !session->connected() || !state.settings.device_key) return;
    auto& data = *state.wallet_data;
    wallet::RegistrationState counters;
    counters.nested_registered = state.settings.single_sig_registered.counts;
    counters.nested_last_index = data.nested_last_index;
    counters.native_registered = state.settings.single_sig_registered_native.counts;
    counters.native_last_index = data.native_last_index;
    // Otherwise the AMP counters keep their defaults and the account's real indexes stay out of
    // the choice.
    if (state.amp_connected && state.settings.reg_info) {
        counters.amp_registered = state.settings.multi_sig_registered;
        counters.amp_last_index = data.amp_last_index;
    }
    const auto batch = wallet::next_registration_batch(counters);
    if (!batch) {
        CORVANTA_LOG(debug, MODULE, "no need to register new addresses");
        return;
    }
    if (batch->kind == RegistrationKind::amp) {
        auto addresses = amp_registration_addresses(state, batch->first, batch->end);
        if (!addresses) {
            CORVANTA_LOG(error, MODULE, "addresses registration failed: {}", addresses.error().text());
            return;
        }
        CORVANTA_LOG(debug, MODULE, "register multi-sig addresses, first: {}, last: {}, count: {}...", batch->first,
                     batch->end, addresses->size());
        // Set only after the addresses were derived, since the error return above must leave it
        // clear, and before the send, so that the answer is what clears it.
        data.registration_in_flight = true;
        session->send_request_with_callback(
            sa::Request{sa::RegisterAddressesRequest{state.settings.device_key->clone(), std::move(*addresses)}},
            [&state, b = *batch](session::ResponseResult outcome) { on_registered(state, b, outcome); });
        return;
    }
    const bool nested = batch->kind == RegistrationKind::nested;
    auto addresses = data.single_sig->unconfidential_addresses(
        nested ? wallet::AccountType::nested_segwit : wallet::AccountType::native_segwit, batch->chain, batch->first,
        batch->end);
    if (!addresses) {
        CORVANTA_LOG(error, MODULE, "addresses registration failed: {}", addresses.error().text());
        return;
    }
    CORVANTA_LOG(debug, MODULE, "register {} addresses, is_internal: {}, first: {}, last: {}, count: {}...",
                 nested ? "nested" : "native", batch->chain == 1, batch->first, batch->end, addresses->size());
    data.registration_in_flight = true;
    // The callback copies the batch, because the local one is gone when the answer arrives, but
    // refers to `state`, which must still be alive then.
    session->send_request_with_callback(
        sa::Request{sa::RegisterAddressesRequest{state.settings.device_key->clone(), std::move(*addresses)}},
        [&state, b = *batch](session::ResponseResult outcome) { on_registered(state, b, outcome); });
}

}  // namespace corvanta::client::worker
