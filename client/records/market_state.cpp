#include "client/records/market_state.h"

namespace corvanta::api::json {

bool Codec<client::records::HashBytes>::read(Reader& r, client::records::HashBytes& v)
{
    std::vector<std::uint8_t> bytes;
    if (!Codec<std::vector<std::uint8_t>>::read(r, bytes)) return false;
    if (bytes.size() != 32) {
        return r.fail("invalid length " + std::to_string(bytes.size()) + ", expected an array of 32 bytes");
    }
    std::copy(bytes.begin(), bytes.end(), v.bytes.begin());
    return true;
}

void Codec<client::records::HashBytes>::write(Writer& w, const client::records::HashBytes& v)
{
    w.begin_array();
    for (auto b : v.bytes) w.u64(b);
    w.end_array();
}

void Codec<client::records::HashBytes>::diag(std::string& out, const client::records::HashBytes& v)
{
    out += base::to_hex(v.bytes);
}

}  // namespace corvanta::api::json

namespace corvanta::client::records {

base::Result<EventProofs> event_proofs_from_value(const api::json::Value& value)
{
    // Value mode: the stored value knows its length, so over-long arrays say so.
    EventProofs proofs;
    std::string error;
    if (!api::json::read_text(api::json::to_text(value), proofs, error, api::json::Mode::value)) {
        return base::fail(base::ErrorCode::invalid_input, std::move(error));
    }
    return proofs;
}

api::json::Value event_proofs_to_value(const EventProofs& proofs)
{
    api::json::Value v;
    std::string error;
    // Our own compact text always parses back.
    (void)api::json::parse_value(api::json::write_text(proofs), v, error);
    return v;
}

}  // namespace corvanta::client::records
