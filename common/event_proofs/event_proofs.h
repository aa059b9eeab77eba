#pragma once
// The order-book event log of one market account, kept as a hash chain. Every event extends
// a running 32-byte hash; every event the client causes is signed over the chain's new hash
// with the market key, so a signature commits to the whole history the client has seen and a
// client event coming back from the server is accepted only when its signature verifies
// against that history. The state also tracks the client's orders as the log describes them.
//
// Plain data, no threads: the owner (the market session on the worker thread) calls it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/market_api.h"
#include "base/error.h"
#include "common/event_proofs/order.h"
#include "liquid/crypto/keys.h"

namespace corvanta::common::event_proofs {

/// Log target of this module.
inline constexpr std::string_view LOG_MODULE = "corvanta_common::event_proofs";

/// Which party caused an event.
enum class Side { client, server };

/// The chain state. Owner: the market session (worker thread).
struct EventProofs {
    liquid::Digest32 last_hash{};
    /// Orders added by the client that the server has not confirmed yet; at most one.
    std::vector<Order> pending_orders;
    std::map<api::OrdId, Order> active_orders;
    /// The client's market public key; client signatures are checked against it.
    liquid::PublicKey public_key;
    /// Events applied since creation.
    std::uint64_t count = 0;
};

/// A fresh state: last_hash = SHA-256 of the environment's name text ("prod", "testnet",
/// "local_liquid", "local_testnet", "local_regtest"), no orders, count 0. Variable time.
[[nodiscard]] EventProofs make(std::string_view env_name, const liquid::PublicKey& public_key);

/// SHA-256(last_hash || SHA-256(event hash text)) where the text is the event's compact JSON
/// wrapped by side ({"Client":{"event":...}} / {"Server":{"event":...}}). State unchanged.
/// Variable time (public data).
[[nodiscard]] liquid::Digest32 event_hash(const EventProofs& state, const api::market_api::ClientEvent& event);
[[nodiscard]] liquid::Digest32 event_hash(const EventProofs& state, const api::market_api::ServerEvent& event);

/// Signs the chain's next hash for `event` with ECDSA (RFC 6979, low S); the result is the
/// DER signature as lower-case hex. The state is not changed: the event joins the chain when
/// the server reports it back. Constant time in: key.
[[nodiscard]] std::string sign_client_event(const EventProofs& state, const api::market_api::ClientEvent& event,
                                            const liquid::PrivateKey& key);

/// Applies one event from the server's log. Errors (invalid_input), state untouched on error:
///  - Server OrderCreated: "can't find pending order <id>" (nothing pending),
///    "Condition failed: `!self.active_orders.contains_key(order_id)`" (id already active;
///    the pending order is kept, so a corrected event can still confirm it);
///  - Server OrderEdited / OrderRemoved: "can't find order <id>";
///  - Server NewSwap: an unknown order is ignored; the amount never goes below 0;
///  - Client: "invalid signature: <detail>" (not hex DER), "signature verification failed:
///    <detail>" (not made over this chain's next hash by `public_key`, e.g. a stale signature),
///    AddOrder "Condition failed: `self.pending_orders.is_empty()`", EditOrder "can't find order <id>".
/// Variable time (public data).
[[nodiscard]] base::Result<void> add_event(EventProofs& state, const api::market_api::EventWithSignature& event);

}  // namespace corvanta::common::event_proofs
