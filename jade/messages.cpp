/*
 * Turns the library's parameter structs into CBOR items for requests and reads reply items back
 * into plain C++ values. On the way out, a parameter builder makes the params item and
 * request_envelope wraps it with an id and a method name. On the way in, evaluate_reply takes the
 * whole frame and yields its result item, which the caller passes to the read_ function that fits
 * the method. The map readers go through Fields, which looks up entries by key and reports missing
 * or repeated ones. The functions keep no state between calls, and failures come back as error
 * values whose text names the field where one is known.
 */
#include "jade/messages.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "common/types/text_forms.h"
#include "jade/error_texts.h"

namespace corvanta::jade {

using cbor::Item;

namespace {

// Indexed by the numeric value of JadeNetwork, so the order must follow the enumerators: Liquid is
// 3 and gives "liquid". Reordering either side alone would send the device a wrong network name
// without any error.
constexpr std::array<std::string_view, 6> NETWORKS = {"mainnet", "testnet", "localtest",
                                                      "liquid", "testnet-liquid", "localtest-liquid"};
// Same order as JadeVariant; ShWpkh is 2 and gives "sh(wpkh(k))".
constexpr std::array<std::string_view, 6> VARIANTS = {"pkh(k)", "wpkh(k)", "sh(wpkh(k))",
                                                      "wsh(multi(k))", "sh(multi(k))", "sh(wsh(multi(k)))"};
// Used for reading: the index of the matching text becomes the JadeState, so "LOCKED" at index 3
// is JadeState::Locked. STATE_LOG must keep the same order, because log_name indexes it with the
// same value.
constexpr std::array<std::string_view, 5> STATES = {"READY", "TEMP", "UNSAVED", "LOCKED", "UNINIT"};
constexpr std::array<std::string_view, 5> STATE_LOG = {"Ready", "Temp", "Unsaved", "Locked", "Uninit"};
// Same order as StatusNetwork, which read_version_info casts the found index to.
constexpr std::array<std::string_view, 3> STATUS_NETWORKS = {"ALL", "MAIN", "TEST"};

std::unexpected<base::Error> bad(std::string text) { return base::fail(base::ErrorCode::invalid_input, std::move(text)); }

Item bytes(base::ByteSpan b) { return Item{base::Bytes{b.begin(), b.end()}}; }
// Takes every integer as 64-bit unsigned, so narrower fields such as a path step or a sighash byte
// widen here and end up as the same kind of CBOR integer.
Item u64(std::uint64_t v) { return Item{v}; }

}  // namespace

// The value indexes the table directly, so it must be a declared enumerator; a number cast from
// elsewhere has to be range-checked first. The JadeVariant and log_name lookups rely on the same
// rule.
std::string_view to_text(JadeNetwork v) { return NETWORKS[static_cast<std::size_t>(v)]; }
std::string_view to_text(JadeVariant v) { return VARIANTS[static_cast<std::size_t>(v)]; }
std::string_view to_text(JadeTxType v) { return v == JadeTxType::Swap ? "swap" : "send_payment"; }
std::string_view log_name(JadeState v) { return STATE_LOG[static_cast<std::size_t>(v)]; }

// Writes each step as a plain unsigned integer with the hardened bit left in place: the path
// {0x80000054, 1} becomes [2147483732, 1]. An empty path becomes an empty array, not null.
Item path_item(const Path& path)
{
    cbor::Array a;
    a.reserve(path.size());
    for (auto i : path) a.push_back(u64(i));
    return Item{std::move(a)};
}

Item auth_user_params(JadeNetwork network) { return cbor::text_map({{"network", Item{std::string{to_text(network)}}}}); }

Item get_xpub_params(JadeNetwork network, const Path& path)
{
    return cbor::text_map({{"network", Item{std::string{to_text(network)}}}, {"path", path_item(path)}});
}

// Only an unset optional is left out. A subaccount, pointer or branch of 0 is set and therefore
// written, so callers must not use 0 to mean none.
Item to_item(const GetReceiveAddressParams& p)
{
    std::vector<std::pair<std::string, Item>> e;
    e.emplace_back("network", Item{std::string{to_text(p.network)}});
    if (p.variant) e.emplace_back("variant", Item{std::string{to_text(*p.variant)}});
    if (p.path) e.emplace_back("path", path_item(*p.path));
    if (p.subaccount) e.emplace_back("subaccount", u64(*p.subaccount));
    if (p.pointer) e.emplace_back("pointer", u64(*p.pointer));
    if (p.branch) e.emplace_back("branch", u64(*p.branch));
    return cbor::text_map(std::move(e));
}

Item sign_message_params(const Path& path, std::string_view message, const Bytes32& host_commitment)
{
    return cbor::text_map({{"path", path_item(path)},
                           {"message", Item{std::string{message}}},
                           {"ae_host_commitment", bytes(host_commitment)}});
}

// The key is written in both cases, with null when there is no entropy, unlike the optional
// entries of the address request, which disappear.
Item get_signature_params(const std::optional<Bytes32>& host_entropy)
{
    return cbor::text_map({{"ae_host_entropy", host_entropy ? bytes(*host_entropy) : Item::null()}});
}

namespace {

// The two blinding factors and the two proofs are independent of each other here: whichever are
// set are written, and no combination is rejected. Callers decide which set the device gets.
Item commitment_item(const JadeCommitment& c)
{
    std::vector<std::pair<std::string, Item>> e;
    e.emplace_back("asset_id", bytes(c.asset_id));
    e.emplace_back("value", u64(c.value));
    e.emplace_back("asset_generator", bytes(c.asset_generator));
    e.emplace_back("value_commitment", bytes(c.value_commitment));
    e.emplace_back("blinding_key", bytes(c.blinding_key));
    if (c.abf) e.emplace_back("abf", bytes(*c.abf));
    if (c.vbf) e.emplace_back("vbf", bytes(*c.vbf));
    if (c.asset_blind_proof) e.emplace_back("asset_blind_proof", Item{*c.asset_blind_proof});
    if (c.value_blind_proof) e.emplace_back("value_blind_proof", Item{*c.value_blind_proof});
    return cbor::text_map(std::move(e));
}

Item change_item(const JadeChange& c)
{
    std::vector<std::pair<std::string, Item>> e;
    // An unset variant is sent as null while an unset recovery_xpub is dropped, so the two
    // optionals of this record can't be handled alike.
    e.emplace_back("variant", c.variant ? Item{std::string{to_text(*c.variant)}} : Item::null());
    e.emplace_back("path", path_item(c.path));
    if (c.recovery_xpub) e.emplace_back("recovery_xpub", Item{*c.recovery_xpub});
    e.emplace_back("is_change", Item{c.is_change});
    return cbor::text_map(std::move(e));
}

// Keeps the order and any repeated asset ids as given; amounts are not added up here, so the
// caller supplies one entry per asset if that is what it wants.
Item summary_list(const std::vector<JadeAssetSummary>& list)
{
    cbor::Array a;
    for (const auto& s : list) {
        a.push_back(cbor::text_map({{"asset_id", bytes(s.asset_id)}, {"satoshi", u64(s.satoshi)}}));
    }
    return Item{std::move(a)};
}

}  // namespace

// The counts are not cross-checked: num_inputs is sent as given and the list lengths are whatever
// the caller filled in, so they must already agree with the transaction in txn.
Item to_item(const SignLiquidTxParams& p)
{
    cbor::Array commitments;
    // An unset entry becomes null instead of being skipped, because position carries the meaning.
    // {c0, none, c2} gives [map, null, map], so c2 stays at index 2; skipping would shift it to
    // index 1. The change list below works the same way.
    for (const auto& c : p.trusted_commitments) commitments.push_back(c ? commitment_item(*c) : Item::null());
    cbor::Array change;
    for (const auto& c : p.change) change.push_back(c ? change_item(*c) : Item::null());
    cbor::Array assets;
    for (const auto& a : p.asset_info) {
        assets.push_back(cbor::text_map(
            {{"asset_id", Item{a.asset_id}},
             {"contract", a.contract},
             {"issuance_prevout",
              cbor::text_map({{"txid", Item{a.prevout_txid}}, {"vout", u64(a.prevout_vout)}})}}));
    }
    // Starts as null so the additional_info key is present even when the caller has no summary to
    // send.
    Item additional = Item::null();
    if (p.additional_info) {
        const auto& i = *p.additional_info;
        additional = cbor::text_map({{"is_partial", Item{i.is_partial}},
                                     {"tx_type", Item{std::string{to_text(i.tx_type)}}},
                                     {"wallet_input_summary", summary_list(i.wallet_input_summary)},
                                     {"wallet_output_summary", summary_list(i.wallet_output_summary)}});
    }
    return cbor::text_map({{"network", Item{std::string{to_text(p.network)}}},
                           {"use_ae_signatures", Item{p.use_ae_signatures}},
                           {"txn", Item{p.txn}},
                           {"num_inputs", u64(p.num_inputs)},
                           {"trusted_commitments", Item{std::move(commitments)}},
                           {"change", Item{std::move(change)}},
                           {"asset_info", Item{std::move(assets)}},
                           {"additional_info", std::move(additional)}});
}

// Mixes three treatments: sighash is null when unset, the asset and blinding values are left out
// when unset, and value_commitment and the two anti-exfil values are written even when they still
// hold their zero defaults. Those last ones must be filled in before the call.
Item to_item(const TxInputParams& p)
{
    std::vector<std::pair<std::string, Item>> e;
    e.emplace_back("is_witness", Item{p.is_witness});
    e.emplace_back("path", path_item(p.path));
    e.emplace_back("script", Item{p.script});
    e.emplace_back("sighash", p.sighash ? u64(*p.sighash) : Item::null());
    e.emplace_back("ae_host_commitment", bytes(p.ae_host_commitment));
    e.emplace_back("ae_host_entropy", bytes(p.ae_host_entropy));
    if (p.asset_id) e.emplace_back("asset_id", bytes(*p.asset_id));
    if (p.value) e.emplace_back("value", u64(*p.value));
    if (p.abf) e.emplace_back("abf", bytes(*p.abf));
    if (p.vbf) e.emplace_back("vbf", bytes(*p.vbf));
    if (p.asset_generator) e.emplace_back("asset_generator", bytes(*p.asset_generator));
    e.emplace_back("value_commitment", bytes(p.value_commitment));
    return cbor::text_map(std::move(e));
}

Item request_envelope(std::string id, std::string method, Item params)
{
    return cbor::text_map({{"id", Item{std::move(id)}}, {"method", Item{std::move(method)}}, {"params", std::move(params)}});
}

namespace {

// The entries of a record by key: unknown keys skipped, a known key twice is an error,
// null and undefined read as absent.
class Fields {
public:
    // Stores pointers into the item and views of the key and record names instead of copies. The
    // item must therefore outlive the returned Fields, and the names must be string literals or
    // live as long.
    static base::Result<Fields> read(const Item& item, std::string_view record, std::initializer_list<std::string_view> keys)
    {
        const auto* m = item.map();
        if (m == nullptr) return bad(fmt::format("invalid type: expected {} map", record));
        Fields f;
        f.m_record = record;
        for (const auto& [k, v] : *m) {
            const auto* t = k.text();
            // A key that is not text can't match a known name, so it is skipped like an unknown
            // one instead of failing the record.
            if (t == nullptr) continue;
            for (auto key : keys) {
                if (*t != key) continue;
                // Null entries are stored too, so a key that appears first as null and then with a
                // value still counts as a duplicate.
                if (f.m_found.contains(key)) return bad(fmt::format("duplicate field `{}` in {}", key, record));
                f.m_found.emplace(key, &v);
            }
        }
        return f;
    }
    // A present, non-null entry or nothing.
    [[nodiscard]] const Item* get(std::string_view key) const
    {
        auto it = m_found.find(key);
        if (it == m_found.end() || it->second->is_absent()) return nullptr;
        return it->second;
    }
    // The entry as written, null included (for "any" fields).
    base::Result<const Item*> raw(std::string_view key) const
    {
        auto it = m_found.find(key);
        if (it == m_found.end()) return bad(fmt::format("missing field `{}` in {}", key, m_record));
        return it->second;
    }
    // Built on get, so a key that is present but null is reported as missing as well.
    base::Result<const Item*> required(std::string_view key) const
    {
        const auto* v = get(key);
        if (v == nullptr) return bad(fmt::format("missing field `{}` in {}", key, m_record));
        return v;
    }

private:
    // A view of the name given to read, kept for the error texts.
    std::string_view m_record;
    std::map<std::string_view, const Item*> m_found;
};

base::Result<std::string> text_of(const Item& item, std::string_view key)
{
    const auto* t = item.text();
    if (t == nullptr) return bad(fmt::format("invalid type for `{}`: expected text", key));
    return *t;
}

// Returns the position of the text in the table, which callers cast to the enum declared in the
// same order. The match is exact and case-sensitive: "READY" gives 0 in STATES, while "Ready" is
// an unknown variant.
template <std::size_t N>
base::Result<std::size_t> enum_of(const Item& item, std::string_view key, const std::array<std::string_view, N>& names)
{
    auto t = text_of(item, key);
    if (!t) return std::unexpected(t.error());
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == *t) return i;
    }
    return bad(fmt::format("unknown variant `{}` for `{}`", *t, key));
}

}  // namespace

// Checks only that the id is present and is text; comparing it with the request's id has to happen
// before this call. An error entry is looked at before the result, so a frame holding both fails,
// while an error of null counts as no error.
base::Result<Item> evaluate_reply(const Item& frame)
{
    auto f = Fields::read(frame, "JadeReply", {"id", "result", "error"});
    if (!f) return std::unexpected(f.error());
    auto id = f->required("id");
    if (!id) return std::unexpected(id.error());
    if (auto t = text_of(**id, "id"); !t) return std::unexpected(t.error());
    if (const auto* error = f->get("error")) {
        auto e = Fields::read(*error, "JadeErrorInfo", {"code", "message"});
        if (!e) return std::unexpected(e.error());
        auto code = e->required("code");
        if (!code) return std::unexpected(code.error());
        const auto* u = std::get_if<std::uint64_t>(&(*code)->data);
        const auto* n = std::get_if<cbor::Negative>(&(*code)->data);
        // Accepts exactly the int32 range. A CBOR negative integer stores n for the value -1 - n,
        // so the same limit serves both signs: 0x7fffffff is 2147483647 when unsigned and
        // -2147483648 when negative. The code is only validated; the returned error carries the
        // message alone.
        if ((u == nullptr || *u > 0x7fffffff) && (n == nullptr || n->n > 0x7fffffff)) {
            return bad("invalid type for `code`: expected int32");
        }
        auto message = e->required("message");
        if (!message) return std::unexpected(message.error());
        auto text = text_of(**message, "message");
        if (!text) return std::unexpected(text.error());
        return base::fail(base::ErrorCode::io, std::string{error_texts::DEVICE_ERROR} + *text);
    }
    // A result of false is a present value and is passed on, so a device answering no is distinct
    // from an empty reply.
    const auto* result = f->get("result");
    if (result == nullptr) return base::fail(base::ErrorCode::io, "empty resp");
    return *result;
}

base::Result<bool> read_bool(const Item& result)
{
    auto b = result.boolean();
    if (!b) return bad("invalid type: expected bool");
    return *b;
}

base::Result<std::string> read_text(const Item& result) { return text_of(result, "result"); }

// Accepts both encodings of bytes: the array [1, 255] gives two bytes, and a single element of
// 256, or a negative or non-integer one, fails the whole read. An empty array gives empty bytes
// without an error, so length checks belong to the caller.
base::Result<base::Bytes> read_bytes(const Item& result)
{
    if (const auto* b = std::get_if<base::Bytes>(&result.data)) return *b;
    if (const auto* a = result.array()) {
        base::Bytes out;
        out.reserve(a->size());
        for (const auto& e : *a) {
            const auto* u = std::get_if<std::uint64_t>(&e.data);
            if (u == nullptr || *u > 255) return bad("invalid type: expected bytes");
            out.push_back(static_cast<std::uint8_t>(*u));
        }
        return out;
    }
    return bad("invalid type: expected bytes");
}

// Unlike read_bytes, an integer array is refused here. The signature's length is not examined, so
// callers must check it before using the bytes.
base::Result<base::Bytes> read_signature(const Item& result)
{
    if (const auto* b = std::get_if<base::Bytes>(&result.data)) return *b;
    if (const auto* t = result.text()) {
        auto decoded = common::types::base64_decode(*t);
        if (!decoded) return bad("unexpected response: invalid base64 signature");
        return *decoded;
    }
    return base::fail(base::ErrorCode::invalid_input, "unexpected response");
}

// All five fields are required and the first one that fails ends the read, so no partly filled
// record is returned. Additional fields in the reply are ignored.
base::Result<JadeVersionInfo> read_version_info(const Item& result)
{
    auto f = Fields::read(result, "JadeVersionInfo",
                          {"JADE_VERSION", "JADE_STATE", "JADE_NETWORKS", "JADE_HAS_PIN", "EFUSEMAC"});
    if (!f) return std::unexpected(f.error());
    JadeVersionInfo info;
    auto version = f->required("JADE_VERSION");
    if (!version) return std::unexpected(version.error());
    auto v = text_of(**version, "JADE_VERSION");
    if (!v) return std::unexpected(v.error());
    info.jade_version = *v;
    auto state = f->required("JADE_STATE");
    if (!state) return std::unexpected(state.error());
    auto s = enum_of(**state, "JADE_STATE", STATES);
    if (!s) return std::unexpected(s.error());
    // The cast is valid because enum_of returns an index below the table size and STATES lists
    // every JadeState in declaration order. A new state needs an entry in the enum, in STATES and
    // in STATE_LOG.
    info.jade_state = static_cast<JadeState>(*s);
    auto networks = f->required("JADE_NETWORKS");
    if (!networks) return std::unexpected(networks.error());
    auto n = enum_of(**networks, "JADE_NETWORKS", STATUS_NETWORKS);
    if (!n) return std::unexpected(n.error());
    info.jade_networks = static_cast<StatusNetwork>(*n);
    auto has_pin = f->required("JADE_HAS_PIN");
    if (!has_pin) return std::unexpected(has_pin.error());
    auto hp = (*has_pin)->boolean();
    if (!hp) return bad("invalid type for `JADE_HAS_PIN`: expected bool");
    info.jade_has_pin = *hp;
    auto mac = f->required("EFUSEMAC");
    if (!mac) return std::unexpected(mac.error());
    auto m = text_of(**mac, "EFUSEMAC");
    if (!m) return std::unexpected(m.error());
    info.efusemac = *m;
    return info;
}

// Walks three nested maps: the result holds http_request, which holds params and on-reply, and
// params holds the request itself. The Fields objects point into result, but everything placed in
// the returned record is copied, so it stays valid after the reply is gone.
base::Result<HttpRequest> read_http_request_result(const Item& result)
{
    auto outer = Fields::read(result, "HttpRequestResult", {"http_request"});
    if (!outer) return std::unexpected(outer.error());
    auto request = outer->required("http_request");
    if (!request) return std::unexpected(request.error());
    auto f = Fields::read(**request, "HttpRequest", {"params", "on-reply"});
    if (!f) return std::unexpected(f.error());
    auto params = f->required("params");
    if (!params) return std::unexpected(params.error());
    auto on_reply = f->required("on-reply");
    if (!on_reply) return std::unexpected(on_reply.error());
    HttpRequest out;
    auto method_name = text_of(**on_reply, "on-reply");
    if (!method_name) return std::unexpected(method_name.error());
    out.on_reply = *method_name;
    auto p = Fields::read(**params, "HttpRequestParams", {"urls", "method", "accept", "data"});
    if (!p) return std::unexpected(p.error());
    auto urls = p->required("urls");
    if (!urls) return std::unexpected(urls.error());
    const auto* list = (*urls)->array();
    if (list == nullptr) return bad("invalid type for `urls`: expected array");
    // An empty list passes and leaves urls empty, so a caller must check before taking the first
    // one. A single non-text element fails the whole read.
    for (const auto& u : *list) {
        auto t = text_of(u, "urls");
        if (!t) return std::unexpected(t.error());
        out.params.urls.push_back(*t);
    }
    auto method = p->required("method");
    if (!method) return std::unexpected(method.error());
    auto mt = text_of(**method, "method");
    if (!mt) return std::unexpected(mt.error());
    out.params.method = *mt;
    auto accept = p->required("accept");
    if (!accept) return std::unexpected(accept.error());
    auto at = text_of(**accept, "accept");
    if (!at) return std::unexpected(at.error());
    out.params.accept = *at;
    // Uses raw because data may be of any type, null included: null is carried through as a value,
    // and only a missing key is an error.
    auto data = p->raw("data");
    if (!data) return std::unexpected(data.error());
    out.params.data = **data;
    return out;
}

}  // namespace corvanta::jade
