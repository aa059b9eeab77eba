/*
 * Replays a market account's events into a running hash, a set of orders and a counter. add_event
 * computes the next hash from the current one, checks the signature if the client caused the
 * event, applies the event to the orders, and stores the new hash and count last.
 * sign_client_event signs that same next hash, so its signature stops verifying once another event
 * has entered the chain first. An order starts as pending through a client AddOrder, becomes
 * active under its server id through OrderCreated, and leaves through OrderRemoved.
 */
#include "common/event_proofs/event_proofs.h"

#include <variant>

#include "common/log/log.h"
#include "liquid/crypto/hash.h"

namespace corvanta::common::event_proofs {

namespace mapi = api::market_api;

namespace {

// Hashing the text first gives the joined input a fixed size: the old hash in bytes 0..31 and the
// text's digest in bytes 32..63. The result depends on the order of events as well as their
// content.
liquid::Digest32 chain(const liquid::Digest32& last_hash, const std::string& text)
{
    const auto h = liquid::sha256(base::as_bytes(text));
    std::array<std::uint8_t, 64> joined{};
    std::copy(last_hash.begin(), last_hash.end(), joined.begin());
    std::copy(h.begin(), h.end(), joined.begin() + 32);
    return liquid::sha256(joined);
}

Order order_from(const mapi::AddOrderEvent& e)
{
    // Designated initializers must follow the declaration order of Order. The zero creation time
    // stands until OrderCreated supplies the server's.
    return Order{.asset_pair = e.asset_pair,
                 .base_amount = e.base_amount,
                 .price = e.price,
                 .price_tracking = e.price_tracking,
                 .min_price = e.min_price,
                 .max_price = e.max_price,
                 .trade_dir = e.trade_dir,
                 .ttl = e.ttl,
                 .receive_address = e.receive_address,
                 .change_address = e.change_address,
                 .private_ = e.private_,
                 .client_order_id = e.client_order_id,
                 .created_at = api::TimestampMs{0}};
}

std::unexpected<base::Error> missing_order(api::OrdId id)
{
    return base::fail(base::ErrorCode::invalid_input, "can't find order " + std::to_string(id.value));
}

// Checks everything first and changes the orders only once the event is known to apply, so
// a refused event leaves the state exactly as it was.
base::Result<void> apply_server(EventProofs& state, const mapi::ServerEvent& event)
{
    return std::visit(
        [&](const auto& e) -> base::Result<void> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, mapi::OrderCreatedEvent>) {
                // Both refusals come before the move below, since a pending order that has been
                // moved out could not be confirmed by a later event.
                if (state.pending_orders.empty())
                    return base::fail(base::ErrorCode::invalid_input,
                                      "can't find pending order " + std::to_string(e.order_id.value));
                if (state.active_orders.contains(e.order_id))
                    return base::fail(base::ErrorCode::invalid_input,
                                      "Condition failed: `!self.active_orders.contains_key(order_id)`");
                Order order = std::move(state.pending_orders.front());
                state.pending_orders.erase(state.pending_orders.begin());
                order.created_at = e.created_at;
                state.active_orders.emplace(e.order_id, std::move(order));
            } else if constexpr (std::is_same_v<E, mapi::OrderEditedEvent>) {
                auto it = state.active_orders.find(e.order_id);
                if (it == state.active_orders.end()) return missing_order(e.order_id);
                // The edit time replaces the creation time, so created_at then holds the time of
                // the latest confirmed edit. The edited values themselves come from the client's
                // EditOrder event.
                it->second.created_at = e.updated_at;
            } else if constexpr (std::is_same_v<E, mapi::OrderRemovedEvent>) {
                auto it = state.active_orders.find(e.order_id);
                if (it == state.active_orders.end()) return missing_order(e.order_id);
                state.active_orders.erase(it);
            } else {
                // A new kind of server event fails to compile here until it gets a branch of its
                // own.
                static_assert(std::is_same_v<E, mapi::NewSwapEvent>);
                auto it = state.active_orders.find(e.order_id);
                if (it != state.active_orders.end()) {
                    auto& amount = it->second.base_amount;
                    // Amounts are unsigned, so the comparison must precede the subtraction: 100
                    // less a swap of 30 leaves 70, while a swap of 150 leaves 0 instead of
                    // wrapping. An order at 0 stays active until OrderRemoved arrives.
                    amount = e.base_amount >= amount ? 0 : amount - e.base_amount;
                }
            }
            return {};
        },
        event.value);
}

base::Result<void> apply_client(EventProofs& state, const mapi::ClientEvent& event)
{
    return std::visit(
        [&](const auto& e) -> base::Result<void> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, mapi::AddOrderEvent>) {
                // OrderCreated confirms the front entry without comparing its content, so with two
                // pending orders an id could be attached to the wrong one.
                if (!state.pending_orders.empty())
                    return base::fail(base::ErrorCode::invalid_input,
                                      "Condition failed: `self.pending_orders.is_empty()`");
                state.pending_orders.push_back(order_from(e));
            } else if constexpr (std::is_same_v<E, mapi::EditOrderEvent>) {
                auto it = state.active_orders.find(e.order_id);
                if (it == state.active_orders.end()) return missing_order(e.order_id);
                Order& order = it->second;
                // An absent field keeps the stored value, so an edit can replace an optional price
                // or limit but cannot clear it.
                if (e.base_amount) order.base_amount = *e.base_amount;
                if (e.price) order.price = e.price;
                if (e.price_tracking) order.price_tracking = e.price_tracking;
                if (e.min_price) order.min_price = e.min_price;
                if (e.max_price) order.max_price = e.max_price;
                if (e.receive_address) order.receive_address = *e.receive_address;
                if (e.change_address) order.change_address = *e.change_address;
            } else {
                // An acknowledgement changes no order, yet add_event still advances the hash and
                // the count for it.
                static_assert(std::is_same_v<E, mapi::AckEvent>);
            }
            return {};
        },
        event.value);
}

}  // namespace

EventProofs make(std::string_view env_name, const liquid::PublicKey& public_key)
{
    // Seeding with the environment name gives each environment its own chain, so a signature made
    // in one does not verify in another, even for the same key and event.
    return EventProofs{.last_hash = liquid::sha256(base::as_bytes(env_name)),
                       .pending_orders = {},
                       .active_orders = {},
                       .public_key = public_key,
                       .count = 0};
}

liquid::Digest32 event_hash(const EventProofs& state, const mapi::ClientEvent& event)
{
    return chain(state.last_hash, mapi::event_hash_text(event));
}

liquid::Digest32 event_hash(const EventProofs& state, const mapi::ServerEvent& event)
{
    return chain(state.last_hash, mapi::event_hash_text(event));
}

std::string sign_client_event(const EventProofs& state, const mapi::ClientEvent& event, const liquid::PrivateKey& key)
{
    // The event is not applied here, so signing two events in a row ties both to the same
    // last_hash, and once one is added the other no longer verifies.
    const auto hash = event_hash(state, event);
    CORVANTA_LOG(debug, LOG_MODULE, "sign_client_event, last_hash: {}, count: {}, event: {}",
                 base::to_hex(state.last_hash), state.count, mapi::event_hash_text(event));
    return base::to_hex(liquid::ecdsa_sign(key, hash).der());
}

base::Result<void> add_event(EventProofs& state, const mapi::EventWithSignature& event)
{
    if (const auto* server = std::get_if<mapi::ServerEventWithSignature>(&event.value)) {
        const auto hash = event_hash(state, server->event);
        // The hash and count move only after the event applied. A refused event leaves the chain
        // where it was, and the next one is hashed against the same last_hash.
        if (auto applied = apply_server(state, server->event); !applied) return applied;
        state.last_hash = hash;
        state.count += 1;
        return {};
    }
    const auto& client = std::get<mapi::ClientEventWithSignature>(event.value);
    const auto hash = event_hash(state, client.event);
    auto der = base::from_hex(client.signature);
    if (!der) return base::fail(base::ErrorCode::invalid_input, "invalid signature: " + der.error().text());
    auto signature = liquid::EcdsaSignature::from_der(*der);
    if (!signature) return base::fail(base::ErrorCode::invalid_input, "invalid signature: " + signature.error().text());
    // Verification comes before apply_client, so a client event with a bad signature never reaches
    // the orders. The hash is computed locally from the event's text, so any change to that text
    // also fails here.
    if (!liquid::ecdsa_verify(state.public_key, hash, *signature))
        return base::fail(base::ErrorCode::invalid_input,
                          "signature verification failed: signature failed verification");
    if (auto applied = apply_client(state, client.event); !applied) return applied;
    state.last_hash = hash;
    state.count += 1;
    return {};
}

}  // namespace corvanta::common::event_proofs
