#pragma once
// The one SOCKS5 proxy of a client. Every connection the library makes (trading server,
// Electrum, wallet-connect relay, PIN server, payjoin service, asset registry) goes through the
// proxy in force (`WorkerState::proxy`), so that a proxy the user asked for is never bypassed.
//
//   apply_proxy_choice(state, std::nullopt);      // at start: SOCKS_SERVER or none
//   apply_proxy_choice(state, m.value.proxy);     // To.ProxySettings
//
// Owner: the worker thread. Blocking while a host name is resolved. Variable time.

#include <optional>

#include "client/protocol/messages.h"

namespace corvanta::client::worker {

struct WorkerState;

/// Decides the proxy (the UI's, else SOCKS_SERVER, else none) and puts it in force: the server
/// link, the wallet session's Electrum connection and the relay connection are made again
/// through it and the asset registry is refreshed through it. A choice that does not read is
/// shown to the user and leaves the proxy in force; an unchanged proxy changes nothing.
void apply_proxy_choice(WorkerState& state, const std::optional<protocol::To::ProxySettings::Proxy>& settings);

}  // namespace corvanta::client::worker
