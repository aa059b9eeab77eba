/*
 * Turns payjoin requests into JSON and JSON bodies into typed records. A reader runs inside
 * guarded, which parses the body and turns exceptions into error results; tagged picks the record
 * kind where there is one, and Fields then pulls out the values in turn. The order of those pulls
 * is part of the format, because a record may also arrive as an array without names.
 */
#include "common/payjoin/wire.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace corvanta::common::payjoin {
namespace {

using nlohmann::json;

// Field-by-field reader of one record: an object (by name) or an array (by position).
class Fields {
public:
    // Keeps a reference to the JSON value and a view of the name, so both must outlive the reader.
    // Scalars and null are refused here, which lets get assume an object or an array.
    Fields(const json& value, std::string_view record) : m_value{value}, m_record{record}
    {
        if (!value.is_object() && !value.is_array())
            throw std::invalid_argument(fmt::format("invalid type: expected struct {}", record));
    }
    const json& get(const char* name)
    {
        // The position advances in the object form too, but only arrays use it. In an array Utxo
        // the first call, for txid, reads element 0 and the second, for vout, reads element 1, so
        // reordering calls would break that form.
        const std::size_t position = m_next++;
        if (m_value.is_object()) {
            auto it = m_value.find(name);
            if (it == m_value.end()) throw std::invalid_argument(fmt::format("missing field `{}`", name));
            return *it;
        }
        // An array that is too short fails at the first field it lacks; elements beyond the last
        // field read are not looked at.
        if (position >= m_value.size())
            throw std::invalid_argument(fmt::format("invalid length {}, expected struct {}", m_value.size(), m_record));
        return m_value[position];
    }
    std::string text(const char* name)
    {
        const auto& v = get(name);
        if (!v.is_string()) throw std::invalid_argument(fmt::format("invalid type for `{}`: expected a string", name));
        return v.get<std::string>();
    }
    template <typename T>
    T integer(const char* name)
    {
        const auto& v = get(name);
        // A number written with a fraction, such as 1.0, is a floating-point value to the JSON
        // library and is refused even though it is whole.
        if (!v.is_number_integer()) throw std::invalid_argument(fmt::format("invalid type for `{}`: expected an integer", name));
        if constexpr (std::is_unsigned_v<T>) {
            // The sign is tested before the unsigned read, which would turn -1 into
            // 18446744073709551615. The range test then follows: 4294967296 is refused for a
            // 32-bit field such as vout.
            if (!v.is_number_unsigned() && v.get<std::int64_t>() < 0)
                throw std::invalid_argument(fmt::format("invalid value for `{}`: negative", name));
            const auto u = v.get<std::uint64_t>();
            if (u > std::numeric_limits<T>::max()) throw std::invalid_argument(fmt::format("invalid value for `{}`: too large", name));
            return static_cast<T>(u);
        } else {
            // Values from 9223372036854775808 up are held as unsigned and would turn negative when
            // read as a signed 64-bit number, so they are refused first.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw std::invalid_argument(fmt::format("invalid value for `{}`: too large", name));
            return static_cast<T>(v.get<std::int64_t>());
        }
    }
    double number(const char* name)
    {
        const auto& v = get(name);
        // Whole numbers pass as well, so a price written as 2 reads as 2.0.
        if (!v.is_number()) throw std::invalid_argument(fmt::format("invalid type for `{}`: expected a number", name));
        return v.get<double>();
    }
    const json& list(const char* name)
    {
        const auto& v = get(name);
        if (!v.is_array()) throw std::invalid_argument(fmt::format("invalid type for `{}`: expected a sequence", name));
        return v;
    }

private:
    const json& m_value;
    std::string_view m_record;
    std::size_t m_next = 0;
};

Utxo read_utxo(const json& v)
{
    // The calls below follow the member order of Utxo, which is also the order of the array form.
    Fields f{v, "Utxo"};
    Utxo u;
    u.txid = f.text("txid");
    u.vout = f.integer<std::uint32_t>("vout");
    u.script_pub_key = f.text("script_pub_key");
    u.asset_id = f.text("asset_id");
    u.value = f.integer<std::uint64_t>("value");
    u.asset_bf = f.text("asset_bf");
    u.value_bf = f.text("value_bf");
    u.asset_commitment = f.text("asset_commitment");
    u.value_commitment = f.text("value_commitment");
    return u;
}

// The single key of an externally tagged enumeration and its value.
std::pair<std::string, const json*> tagged(const json& doc)
{
    if (!doc.is_object() || doc.size() != 1) throw std::invalid_argument("expected an object with exactly one key");
    // The pointer refers into `doc` and is valid only while that document lives.
    return {doc.begin().key(), &doc.begin().value()};
}

template <typename T, typename F>
base::Result<T> guarded(std::string_view body, F read)
{
    try {
        // The parsed document is a temporary that lives until `read` returns, so `read` must
        // return copies and no references into it. Parse errors and the readers' own exceptions
        // both end in the handler below.
        return read(json::parse(body));
    } catch (const std::exception& e) {
        return base::fail(base::ErrorCode::invalid_input, e.what());
    }
}

// Goes through the JSON writer to get the quotes and escapes, so a"b comes out as "a\"b".
std::string quoted(const std::string& s) { return json(s).dump(); }

}  // namespace

std::string write_request(const Request& request)
{
    json out;
    if (std::holds_alternative<AcceptedAssetsRequest>(request)) {
        // An explicit empty object is needed: a default json value would be written as null.
        out["accepted_assets"] = json::object();
    } else if (const auto* start = std::get_if<StartRequest>(&request)) {
        // A braced list of pairs that start with a string becomes a JSON object, and nullptr
        // becomes null, so the api_key field is present but empty.
        out["start"] = json{{"asset_id", start->asset_id}, {"user_agent", start->user_agent}, {"api_key", nullptr}};
    } else {
        const auto& sign = std::get<SignRequest>(request);
        out["sign"] = json{{"order_id", sign.order_id}, {"pset", sign.pset}};
    }
    return out.dump();
}

base::Result<Response> read_response(std::string_view body)
{
    return guarded<Response>(body, [](const json& doc) -> Response {
        auto [kind, value] = tagged(doc);
        if (kind == "accepted_assets") {
            Fields f{*value, "AcceptedAssetsResponse"};
            AcceptedAssetsResponse r;
            // Each list element gets a Fields of its own, so positions start again at 0 for every
            // nested record.
            for (const auto& a : f.list("accepted_asset")) {
                Fields af{a, "AcceptedAsset"};
                r.accepted_asset.push_back(AcceptedAsset{af.text("asset_id")});
            }
            return r;
        }
        if (kind == "start") {
            Fields f{*value, "StartResponse"};
            StartResponse r;
            r.order_id = f.text("order_id");
            r.expires_at = f.integer<std::int64_t>("expires_at");
            r.price = f.number("price");
            r.fixed_fee = f.integer<std::uint64_t>("fixed_fee");
            r.fee_address = f.text("fee_address");
            r.change_address = f.text("change_address");
            for (const auto& u : f.list("utxos")) r.utxos.push_back(read_utxo(u));
            return r;
        }
        if (kind == "sign") {
            Fields f{*value, "SignResponse"};
            return SignResponse{f.text("pset")};
        }
        // Thrown inside guarded, so the caller receives it as an invalid_input error with this
        // text.
        throw std::invalid_argument(fmt::format("unknown variant `{}`, expected one of `accepted_assets`, `start`, `sign`", kind));
    });
}

base::Result<Request> read_request(std::string_view body)
{
    return guarded<Request>(body, [](const json& doc) -> Request {
        auto [kind, value] = tagged(doc);
        // The value under this key is not examined, as the request has no fields.
        if (kind == "accepted_assets") return AcceptedAssetsRequest{};
        if (kind == "start") {
            // Only two fields are read; an api_key is skipped as an unknown key in an object, or
            // as an unread third element in an array.
            Fields f{*value, "StartRequest"};
            StartRequest r;
            r.asset_id = f.text("asset_id");
            r.user_agent = f.text("user_agent");
            return r;
        }
        if (kind == "sign") {
            Fields f{*value, "SignRequest"};
            SignRequest r;
            r.order_id = f.text("order_id");
            r.pset = f.text("pset");
            return r;
        }
        throw std::invalid_argument(fmt::format("unknown variant `{}`", kind));
    });
}

base::Result<std::string> read_error(std::string_view body)
{
    return guarded<std::string>(body, [](const json& doc) {
        // An error body has no outer tag, so the document itself is the record; ["text"] is read
        // like {"error": "text"}.
        Fields f{doc, "Error"};
        return f.text("error");
    });
}

std::string debug_form(const Response& response)
{
    if (const auto* a = std::get_if<AcceptedAssetsResponse>(&response)) {
        std::string list;
        for (const auto& x : a->accepted_asset)
            list += (list.empty() ? "" : ", ") + fmt::format("AcceptedAsset {{ asset_id: {} }}", quoted(x.asset_id));
        return fmt::format("AcceptedAssets(AcceptedAssetsResponse {{ accepted_asset: [{}] }})", list);
    }
    if (const auto* s = std::get_if<StartResponse>(&response)) {
        // The outputs appear as a count only, so their blinding factors stay out of the error
        // texts built from this form.
        return fmt::format("Start(StartResponse {{ order_id: {}, expires_at: {}, price: {}, fixed_fee: {}, fee_address: {}, "
                           "change_address: {}, utxos: [{} items] }})",
                           quoted(s->order_id), s->expires_at, s->price, s->fixed_fee, quoted(s->fee_address),
                           quoted(s->change_address), s->utxos.size());
    }
    // The two other alternatives have returned by now, so std::get finds a SignResponse.
    return fmt::format("Sign(SignResponse {{ pset: {} }})", quoted(std::get<SignResponse>(response).pset));
}

}  // namespace corvanta::common::payjoin
