#include "client/records/settings.h"

#include <openssl/crypto.h>

namespace corvanta::api::json {

bool Codec<client::records::ExtendedPubKey>::read(Reader& r, client::records::ExtendedPubKey& v)
{
    return read_parsed(r, v, "an extended public key",
                       [](std::string_view t) { return client::records::ExtendedPubKey::parse(t); });
}

bool Codec<client::records::MasterBlindingKey>::read(Reader& r, client::records::MasterBlindingKey& v)
{
    if (r.failed()) return false;
    if (r.peek() != '"') return r.fail_invalid_type("a 32-byte key");
    std::string_view text;
    if (!r.read_string(text)) return false;
    auto bytes = base::from_hex_fixed<32>(text);
    if (!bytes) return r.fail("invalid value: key text, expected 64 hex digits");
    std::copy(bytes->begin(), bytes->end(), v.key.data());
    OPENSSL_cleanse(bytes->data(), bytes->size());
    return true;
}

void Codec<client::records::MasterBlindingKey>::write(Writer& w, const client::records::MasterBlindingKey& v)
{
    auto text = base::to_hex(v.key.span());
    w.string(text);
    OPENSSL_cleanse(text.data(), text.size());
}

bool Codec<client::records::ChainCounts>::read(Reader& r, client::records::ChainCounts& v)
{
    std::vector<std::uint32_t> counts;
    if (!Codec<std::vector<std::uint32_t>>::read(r, counts)) return false;
    if (counts.size() != 2) return r.fail("invalid length " + std::to_string(counts.size()) + ", expected an array of 2 integers");
    v.counts = {counts[0], counts[1]};
    return true;
}

void Codec<client::records::ChainCounts>::write(Writer& w, const client::records::ChainCounts& v)
{
    w.begin_array();
    w.u64(v.counts[0]);
    w.u64(v.counts[1]);
    w.end_array();
}

void Codec<client::records::ChainCounts>::diag(std::string& out, const client::records::ChainCounts& v)
{
    out += "[" + std::to_string(v.counts[0]) + ", " + std::to_string(v.counts[1]) + "]";
}

}  // namespace corvanta::api::json

namespace corvanta::client::records {

base::Result<ExtendedPubKey> ExtendedPubKey::parse(std::string_view text)
{
    auto payload = api::base58check_decode(text);
    if (!payload) return std::unexpected(payload.error());
    if (payload->size() != 78) return base::fail(base::ErrorCode::invalid_input, "invalid extended key length");
    return ExtendedPubKey{std::string{text}};
}

std::string write_settings(const Settings& settings)
{
    // Sized for the common case of many stored secrets (~230 bytes each) to avoid regrowth.
    std::size_t reserve = 512;
    for (const auto& [txid, list] : settings.tx_secrets) reserve += 70 + list.size() * 240;
    for (const auto& [txid, memo] : settings.tx_memos) reserve += 70 + memo.size();
    return api::json::write_text(settings, reserve);
}

base::Result<Settings> read_settings(std::string_view text)
{
    Settings s;
    std::string error;
    if (!api::json::read_text(text, s, error)) return base::fail(base::ErrorCode::invalid_input, std::move(error));
    return s;
}

namespace {

// Reads each member of a record object on its own, so one bad member leaves the others intact.
template <class T>
void read_members_lenient(std::string_view text, T& out, std::vector<std::string>& errors, bool& usable)
{
    static constexpr auto fs = T::fields();
    constexpr std::size_t n = std::tuple_size_v<decltype(fs)>;
    api::json::Reader r{text};
    if (r.peek() != '{') {
        // The array form (never written by us) has no member names to recover by: read it whole.
        std::string error;
        if (!api::json::read_text(text, out, error)) {
            out = T{};
            errors.push_back(error);
            usable = false;
        }
        return;
    }
    T result{};
    std::uint64_t seen = 0;
    if (!r.begin_object()) return;
    api::json::Cursor cur;
    bool done = false;
    std::string_view key;
    while (r.next_key(cur, key, done) && !done) {
        const std::string name{key};
        std::string_view raw;
        if (!r.capture_value(raw)) break;
        int idx = -1;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((idx < 0 && std::get<I>(fs).name == name ? (idx = static_cast<int>(I), 0) : 0), ...);
        }(std::make_index_sequence<n>{});
        if (idx < 0) continue;
        const auto bit = std::uint64_t{1} << idx;
        if (seen & bit) {
            errors.push_back("duplicate field `" + name + "`");
            continue;
        }
        seen |= bit;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    if (I != static_cast<std::size_t>(idx)) return;
                    auto& member = result.*(std::get<I>(fs).ptr);
                    std::remove_cvref_t<decltype(member)> value{};
                    std::string error;
                    if (api::json::read_text(raw, value, error)) {
                        member = std::move(value);
                    } else {
                        errors.push_back(name + ": " + error);
                    }
                }(),
                ...);
        }(std::make_index_sequence<n>{});
    }
    if (!r.failed()) (void)r.finish();
    if (r.failed()) {
        // The text is not JSON (or has text after it): nothing in it can be trusted.
        errors.push_back(r.error());
        usable = false;
        out = T{};
        return;
    }
    out = std::move(result);
}

}  // namespace

LenientSettings read_settings_lenient(std::string_view text)
{
    LenientSettings result;
    read_members_lenient(text, result.settings, result.errors, result.usable);
    return result;
}

}  // namespace corvanta::client::records
