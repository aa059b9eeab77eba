#include "client/market/stored_proofs.h"

namespace corvanta::client::market {

namespace ep = common::event_proofs;

namespace {
// The two order types list the same members in the same order; keep them in step here.
records::Order to_record(const ep::Order& o)
{
    return records::Order{o.asset_pair, o.base_amount, o.price, o.price_tracking, o.min_price, o.max_price, o.trade_dir,
                          o.ttl, o.receive_address, o.change_address, o.private_, o.client_order_id, o.created_at};
}
ep::Order from_record(const records::Order& o)
{
    return ep::Order{o.asset_pair, o.base_amount, o.price, o.price_tracking, o.min_price, o.max_price, o.trade_dir,
                     o.ttl, o.receive_address, o.change_address, o.private_, o.client_order_id, o.created_at};
}
}  // namespace

records::EventProofs to_record(const ep::EventProofs& proofs)
{
    records::EventProofs out;
    out.last_hash.bytes = proofs.last_hash;
    for (const auto& o : proofs.pending_orders) out.pending_orders.push_back(to_record(o));
    for (const auto& [id, o] : proofs.active_orders) out.active_orders.emplace(id.value, to_record(o));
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
    for (const auto& o : stored.pending_orders) out.pending_orders.push_back(from_record(o));
    for (const auto& [id, o] : stored.active_orders) out.active_orders.emplace(api::OrdId{id}, from_record(o));
    return out;
}

}  // namespace corvanta::client::market
