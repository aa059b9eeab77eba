#include "client/market/stored_proofs.h"

namespace corvanta::client::market {

namespace ep = common::event_proofs;

records::EventProofs to_record(const ep::EventProofs& proofs)
{
    records::EventProofs out;
    out.last_hash.bytes = proofs.last_hash;
    out.pending_orders = proofs.pending_orders;
    for (const auto& [id, o] : proofs.active_orders) out.active_orders.emplace(id.value, o);
    out.public_key = *api::PublicKey::from_bytes(proofs.public_key.compressed());
    out.count = proofs.count;
    return out;
}

base::Result<ep::EventProofs> from_record(const records::EventProofs& stored)
{
    auto key = liquid::PublicKey::from_hex(stored.public_key.to_hex());
    if (!key) return std::unexpected(key.error());
    ep::EventProofs out{.last_hash = stored.last_hash.bytes, .pending_orders = {}, .active_orders = {},
                        .public_key = *key, .count = stored.count};
    out.pending_orders = stored.pending_orders;
    for (const auto& [id, o] : stored.active_orders) out.active_orders.emplace(api::OrdId{id}, o);
    return out;
}

}  // namespace corvanta::client::market
