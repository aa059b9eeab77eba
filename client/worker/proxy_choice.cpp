/*
 * Turns a proxy setting into the proxy in force and renews what depends on it, stopping early when
 * the choice is invalid or unchanged.
 */
#include "client/worker/proxy_choice.h"

#include "client/session/session.h"
#include "client/worker/registry_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/wallet_connect_wiring.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"

namespace corvanta::client::worker {

void apply_proxy_choice(WorkerState& state, const std::optional<protocol::To::ProxySettings::Proxy>& settings)
{
    auto chosen = session::choose_proxy(settings);
    if (!chosen) {
        show_message(state, chosen.error().text());
        return;
    }
    if (*chosen == state.proxy) return;
    // The session writes the "new proxy" line.
    process_proxy_settings(state, *chosen);
    // The session and the registry refresh read `state.proxy`, so both come after
    // process_proxy_settings.
    if (auto* session = server_session(state)) session->set_proxy(state.proxy);
    restart_wallet_connect_relay(state);
    spawn_worker_registry_refresh(state);
}

}  // namespace corvanta::client::worker
