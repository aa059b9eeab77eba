#pragma once
// The market session's records kept in the settings file: the event-proof state and its orders
// (the orders in the event log's own form).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/shared.h"
#include "base/error.h"
#include "common/event_proofs/order.h"

namespace corvanta::client::records {

#define CV_F CORVANTA_FIELD

/// The 32-byte last hash, stored as an array of 32 numbers (not hex).
struct HashBytes {
    std::array<std::uint8_t, 32> bytes{};
    friend bool operator==(const HashBytes&, const HashBytes&) = default;
};

/// The event-proof state as stored: the chain's last hash, pending orders in queue order,
/// active orders by their numeric key, the server's public key and the event counter.
struct EventProofs {
    HashBytes last_hash;
    std::vector<common::event_proofs::Order> pending_orders;
    std::map<std::uint64_t, common::event_proofs::Order> active_orders;
    api::PublicKey public_key;
    std::uint64_t count = 0;
    CORVANTA_RECORD(EventProofs, "EventProofs", CV_F(last_hash), CV_F(pending_orders), CV_F(active_orders),
                    CV_F(public_key), CV_F(count))
};

#undef CV_F

/// Reads the stored (uninterpreted) value back into the state. Errors (invalid_input) carry the
/// reader's text, e.g. "invalid length 31, expected an array of 32 bytes". Only this conversion
/// fails on a bad value; the settings record that holds it still reads.
[[nodiscard]] base::Result<EventProofs> event_proofs_from_value(const api::json::Value& value);
/// The value to store in the settings record.
[[nodiscard]] api::json::Value event_proofs_to_value(const EventProofs& proofs);

}  // namespace corvanta::client::records

namespace corvanta::api::json {
template <>
struct Codec<client::records::HashBytes> {
    static bool read(Reader& r, client::records::HashBytes& v);
    static void write(Writer& w, const client::records::HashBytes& v);
    static void diag(std::string& out, const client::records::HashBytes& v);
};
}  // namespace corvanta::api::json
