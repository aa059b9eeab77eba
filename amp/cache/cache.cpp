/*
 * Encodes the AMP cache as CBOR, decodes it again, finds where a history fetch must resume, merges
 * fetched pages and ties the cache to its encrypted file. Writing appends to one growing buffer
 * through the put functions. Reading decodes the whole input into an item tree first, then
 * read_record walks each map and hands known fields to a setter by index. Both directions share
 * field names and value types, so a change on one side needs the same change on the other. A
 * failed read returns an error, not a partly filled cache.
 */
#include "amp/cache/cache.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <span>

#include "base/cbor/cbor.h"

namespace corvanta::amp {
namespace {

using cbor::Item;

base::Error bad(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

template <typename T>
using R = base::Result<T>;

// --- writing ----------------------------------------------------------------------------

void put_id(base::Bytes& out, base::ByteSpan bytes32) { cbor::write_bytes(out, bytes32); }

void put_secrets(base::Bytes& out, const OutputSecrets& s)
{
    // The count goes out before the entries, so it must equal the number of key/value pairs
    // written below. Adding a field means raising it and extending SECRETS_FIELDS, since the
    // reader treats each name there as required.
    cbor::write_map(out, 4);
    cbor::write_text(out, "asset");
    put_id(out, s.asset.span());
    cbor::write_text(out, "asset_bf");
    cbor::write_bytes(out, s.abf.span());
    cbor::write_text(out, "value");
    cbor::write_uint(out, s.value);
    cbor::write_text(out, "value_bf");
    cbor::write_bytes(out, s.vbf.span());
}

// Absence is written as an explicit null, so the enclosing map has the same number of pairs
// whether or not the secrets are known.
void put_optional_secrets(base::Bytes& out, const std::optional<OutputSecrets>& s)
{
    if (s) return put_secrets(out, *s);
    cbor::write_null(out);
}

void put_tx(base::Bytes& out, const amp_cache::Transaction& tx)
{
    cbor::write_map(out, 8);
    cbor::write_text(out, "txid");
    put_id(out, tx.txid.span());
    cbor::write_text(out, "created_at");
    cbor::write_uint(out, tx.created_at);
    cbor::write_text(out, "block_height");
    cbor::write_uint(out, tx.block_height);
    cbor::write_text(out, "amounts");
    // The keys of this inner map are raw 32-byte ids, not text, which is why get_tx reads it with
    // its own loop and not through read_record.
    cbor::write_map(out, tx.amounts.size());
    for (const auto& [asset, amount] : tx.amounts) {
        put_id(out, asset.span());
        // Amounts are net changes and may be negative, so they need the signed writer; fee, height
        // and size use the unsigned one.
        cbor::write_int(out, amount);
    }
    cbor::write_text(out, "network_fee");
    cbor::write_uint(out, tx.network_fee);
    cbor::write_text(out, "inputs");
    cbor::write_array(out, tx.inputs.size());
    for (const auto& in : tx.inputs) {
        cbor::write_map(out, 3);
        cbor::write_text(out, "prevtxid");
        put_id(out, in.prevtxid.span());
        cbor::write_text(out, "previdx");
        cbor::write_uint(out, in.previdx);
        cbor::write_text(out, "unblinded");
        put_optional_secrets(out, in.unblinded);
    }
    cbor::write_text(out, "outputs");
    cbor::write_array(out, tx.outputs.size());
    for (const auto& o : tx.outputs) {
        cbor::write_map(out, 2);
        cbor::write_text(out, "pt_idx");
        cbor::write_uint(out, o.pt_idx);
        cbor::write_text(out, "unblinded");
        put_optional_secrets(out, o.unblinded);
    }
    cbor::write_text(out, "vsize");
    cbor::write_uint(out, tx.vsize);
}

// --- reading ----------------------------------------------------------------------------

/// Hands each known field of a map record to `set` (its index); checks the rules on keys.
template <typename Setter>
base::Result<void> read_record(const Item& item, std::string_view record, std::span<const std::string_view> names,
                               std::uint32_t optional_mask, Setter&& set)
{
    // A wrong item type shows up as a null pointer from the accessor, which is the test used
    // throughout the reading code.
    const auto* map = item.map();
    if (map == nullptr) return std::unexpected(bad(fmt::format("{}: expected a map", record)));
    // Tracks fields by their position in `names`, both to refuse a repeated one and to find the
    // missing ones after the loop.
    std::vector<bool> seen(names.size(), false);
    for (const auto& [key, value] : *map) {
        const auto* name = key.text();
        if (name == nullptr) return std::unexpected(bad(fmt::format("{}: a key is not text", record)));
        std::optional<std::size_t> index;
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (*name == names[k]) index = k;
        }
        // An unknown key is passed over without looking at its value, and repeats of it are not
        // noticed. It must still be text, as checked above.
        if (!index) continue;
        if (seen[*index]) return std::unexpected(bad(fmt::format("{}: duplicate field `{}`", record, names[*index])));
        seen[*index] = true;
        // The setter's error ends the read at once, and the caller then discards the object it was
        // filling.
        if (auto ok = set(*index, value); !ok) return ok;
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Bit k of the mask excuses the field at index k. For an input the mask is 1 << 2 = 4, so
        // a missing "unblinded" (index 2) passes and keeps its default, while a missing "prevtxid"
        // (index 0) fails. With a 32-bit mask, a table can hold at most 32 names.
        if (!seen[k] && (optional_mask & (1U << k)) == 0) {
            return std::unexpected(bad(fmt::format("{}: missing field `{}`", record, names[k])));
        }
    }
    return {};
}

R<std::uint64_t> get_u64(const Item& item)
{
    const auto* n = item.uint();
    if (n == nullptr) return std::unexpected(bad("expected an unsigned integer"));
    return *n;
}

R<std::uint32_t> get_u32(const Item& item)
{
    auto n = get_u64(item);
    if (!n) return std::unexpected(n.error());
    // The range is checked before the cast, which would otherwise silently keep only the low 32
    // bits: 4294967296 would turn into 0.
    if (*n > std::numeric_limits<std::uint32_t>::max()) return std::unexpected(bad("integer out of range for u32"));
    return static_cast<std::uint32_t>(*n);
}

R<std::int64_t> get_i64(const Item& item)
{
    // The same bound serves both signs. A negative item holds n for the value -1 - n, so n = 4
    // gives -5, and the largest accepted n, 2^63 - 1, gives exactly the lowest i64 without
    // overflow.
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (const auto* n = item.uint(); n != nullptr && *n <= max) return static_cast<std::int64_t>(*n);
    if (const auto* n = item.negative(); n != nullptr && n->n <= max) return -1 - static_cast<std::int64_t>(n->n);
    return std::unexpected(bad("expected an integer in the i64 range"));
}

R<std::array<std::uint8_t, 32>> get_bytes32(const Item& item)
{
    const auto* bytes = item.bytes();
    // The length must match exactly; shorter or longer strings are refused, not padded or cut, so
    // the copy below fills the array completely.
    if (bytes == nullptr || bytes->size() != 32) return std::unexpected(bad("expected 32 bytes"));
    std::array<std::uint8_t, 32> out{};
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return out;
}

// Builds an id from the same internal byte order that put_id writes, with no reversal on either
// side.
template <typename Id>
R<Id> get_id(const Item& item)
{
    auto bytes = get_bytes32(item);
    if (!bytes) return std::unexpected(bytes.error());
    return Id::from_internal(*bytes);
}

R<base::Secret<32>> get_secret(const Item& item)
{
    auto bytes = get_bytes32(item);
    if (!bytes) return std::unexpected(bytes.error());
    base::Secret<32> out{std::span<const std::uint8_t, 32>{*bytes}};
    std::fill(bytes->begin(), bytes->end(), std::uint8_t{0});
    return out;
}

// Runs one getter and stores its result, so that each setter case fits on a line. On failure `out`
// keeps its previous value and the getter's error is passed on.
template <typename T, typename Getter>
base::Result<void> assign(T& out, const Item& item, Getter get)
{
    auto v = get(item);
    if (!v) return std::unexpected(v.error());
    out = std::move(*v);
    return {};
}

// A name's position in these tables is the case number the setters switch on, and the last name
// usually falls to the `default` branch or final return. Reordering a table without its setter
// would store values in the wrong fields. The position has no bearing on the order of keys in the
// input.
constexpr std::array<std::string_view, 4> SECRETS_FIELDS{"asset", "asset_bf", "value", "value_bf"};
constexpr std::array<std::string_view, 2> OUTPOINT_FIELDS{"txid", "vout"};
constexpr std::array<std::string_view, 8> TX_FIELDS{"txid",        "created_at", "block_height", "amounts",
                                                     "network_fee", "inputs",     "outputs",      "vsize"};
constexpr std::array<std::string_view, 3> INPUT_FIELDS{"prevtxid", "previdx", "unblinded"};
constexpr std::array<std::string_view, 2> OUTPUT_FIELDS{"pt_idx", "unblinded"};
constexpr std::array<std::string_view, 3> CACHE_FIELDS{"txs", "secrets", "assets"};

R<OutputSecrets> get_secrets(const Item& item)
{
    OutputSecrets s;
    // Mask 0 makes all four fields mandatory: a set of secrets is read completely or not at all.
    auto ok = read_record(item, "secrets", SECRETS_FIELDS, 0, [&](std::size_t k, const Item& v) -> base::Result<void> {
        switch (k) {
        case 0: return assign(s.asset, v, get_id<liquid::AssetId>);
        case 1: return assign(s.abf, v, get_secret);
        case 2: return assign(s.value, v, get_u64);
        default: return assign(s.vbf, v, get_secret);
        }
    });
    if (!ok) return std::unexpected(ok.error());
    return s;
}

R<std::optional<OutputSecrets>> get_optional_secrets(const Item& item)
{
    // This is a success holding an empty optional, which the caller can tell apart from an error.
    // A null and a missing "unblinded" therefore end in the same state.
    if (item.is_null()) return std::optional<OutputSecrets>{};
    auto s = get_secrets(item);
    if (!s) return std::unexpected(s.error());
    return std::optional<OutputSecrets>{std::move(*s)};
}

// Reads a map key of the "secrets" section, which is itself a two-field map.
R<liquid::OutPoint> get_outpoint(const Item& item)
{
    liquid::OutPoint p;
    auto ok = read_record(item, "outpoint", OUTPOINT_FIELDS, 0, [&](std::size_t k, const Item& v) -> base::Result<void> {
        if (k == 0) return assign(p.txid, v, get_id<liquid::Txid>);
        return assign(p.index, v, get_u32);
    });
    if (!ok) return std::unexpected(ok.error());
    return p;
}

R<amp_cache::Transaction> get_tx(const Item& item)
{
    amp_cache::Transaction tx;
    auto ok = read_record(item, "transaction", TX_FIELDS, 0, [&](std::size_t k, const Item& v) -> base::Result<void> {
        switch (k) {
        case 0: return assign(tx.txid, v, get_id<liquid::Txid>);
        case 1: return assign(tx.created_at, v, get_u64);
        case 2: return assign(tx.block_height, v, get_u32);
        case 3: {
            // The type is tested before iterating because map() returns null for any other kind of
            // item. The array cases below do the same.
            if (v.map() == nullptr) return std::unexpected(bad("amounts: expected a map"));
            for (const auto& [key, value] : *v.map()) {
                auto asset = get_id<liquid::AssetId>(key);
                if (!asset) return std::unexpected(asset.error());
                auto amount = get_i64(value);
                if (!amount) return std::unexpected(amount.error());
                // emplace leaves an existing entry alone and reports false, so a repeated asset is
                // an error and its amounts are neither summed nor overwritten.
                if (!tx.amounts.emplace(*asset, *amount).second) return std::unexpected(bad("amounts: duplicate asset"));
            }
            return {};
        }
        case 4: return assign(tx.network_fee, v, get_u64);
        case 5:
            if (v.array() == nullptr) return std::unexpected(bad("inputs: expected an array"));
            for (const auto& entry : *v.array()) {
                amp_cache::TransactionInput in;
                // `in` is appended only after its whole record has been read. The nested setter
                // has its own index j, counted in INPUT_FIELDS, separate from the outer k.
                auto read = read_record(entry, "input", INPUT_FIELDS, 1U << 2,
                                        [&](std::size_t j, const Item& w) -> base::Result<void> {
                                            switch (j) {
                                            case 0: return assign(in.prevtxid, w, get_id<liquid::Txid>);
                                            case 1: return assign(in.previdx, w, get_u32);
                                            default: return assign(in.unblinded, w, get_optional_secrets);
                                            }
                                        });
                if (!read) return read;
                tx.inputs.push_back(std::move(in));
            }
            return {};
        case 6:
            if (v.array() == nullptr) return std::unexpected(bad("outputs: expected an array"));
            for (const auto& entry : *v.array()) {
                amp_cache::TransactionOutput out;
                auto read = read_record(entry, "output", OUTPUT_FIELDS, 1U << 1,
                                        [&](std::size_t j, const Item& w) -> base::Result<void> {
                                            if (j == 0) return assign(out.pt_idx, w, get_u32);
                                            return assign(out.unblinded, w, get_optional_secrets);
                                        });
                if (!read) return read;
                tx.outputs.push_back(std::move(out));
            }
            return {};
        // Only index 7, "vsize", gets here, since read_record passes no index beyond the table.
        default: return assign(tx.vsize, v, get_u64);
        }
    });
    if (!ok) return std::unexpected(ok.error());
    return tx;
}

std::optional<OutputSecrets> clone_optional(const std::optional<OutputSecrets>& s)
{
    if (!s) return std::nullopt;
    return s->clone();
}

}  // namespace

namespace amp_cache {
TransactionInput TransactionInput::clone() const { return {prevtxid, previdx, clone_optional(unblinded)}; }
TransactionOutput TransactionOutput::clone() const { return {pt_idx, clone_optional(unblinded)}; }
Transaction Transaction::clone() const
{
    // The initializers are positional, so they must follow the member order of Transaction. Inputs
    // and outputs start empty because their entries hold secrets, which are duplicated through
    // clone() in the loops below.
    Transaction t{txid, created_at, block_height, amounts, network_fee, {}, {}, vsize};
    for (const auto& in : inputs) t.inputs.push_back(in.clone());
    for (const auto& out : outputs) t.outputs.push_back(out.clone());
    return t;
}
}  // namespace amp_cache

// std::map and std::set iterate in ascending key order, so the order of insertion does not affect
// the bytes. That matters to save(), which should write only when the encoding has changed.
base::Bytes serialize_amp_cache(const AmpCache& cache)
{
    base::Bytes out;
    cbor::write_map(out, 3);
    cbor::write_text(out, "txs");
    cbor::write_array(out, cache.txs.size());
    for (const auto& tx : cache.txs) put_tx(out, tx);
    cbor::write_text(out, "secrets");
    cbor::write_map(out, cache.secrets.size());
    for (const auto& [point, secrets] : cache.secrets) {
        // Each key here is a full outpoint map, followed directly by its secrets as the value.
        // These two header entries belong to the key, not to the outer map.
        cbor::write_map(out, 2);
        cbor::write_text(out, "txid");
        put_id(out, point.txid.span());
        cbor::write_text(out, "vout");
        cbor::write_uint(out, point.index);
        put_secrets(out, secrets);
    }
    cbor::write_text(out, "assets");
    cbor::write_array(out, cache.assets.size());
    for (const auto& asset : cache.assets) put_id(out, asset.span());
    return out;
}

base::Result<AmpCache> deserialize_amp_cache(base::ByteSpan data)
{
    auto root = cbor::decode_all(data);
    if (!root) return std::unexpected(root.error());
    AmpCache cache;
    auto ok = read_record(*root, "cache", CACHE_FIELDS, 0, [&](std::size_t k, const Item& v) -> base::Result<void> {
        switch (k) {
        case 0:
            if (v.array() == nullptr) return std::unexpected(bad("txs: expected an array"));
            for (const auto& entry : *v.array()) {
                auto tx = get_tx(entry);
                if (!tx) return std::unexpected(tx.error());
                cache.txs.push_back(std::move(*tx));
            }
            return {};
        case 1:
            if (v.map() == nullptr) return std::unexpected(bad("secrets: expected a map"));
            for (const auto& [key, value] : *v.map()) {
                auto point = get_outpoint(key);
                if (!point) return std::unexpected(point.error());
                auto secrets = get_secrets(value);
                if (!secrets) return std::unexpected(secrets.error());
                // Two entries for one outpoint would leave it open which blinding factors apply,
                // so the whole cache is refused.
                if (!cache.secrets.emplace(*point, std::move(*secrets)).second) {
                    return std::unexpected(bad("secrets: duplicate outpoint"));
                }
            }
            return {};
        default:
            if (v.array() == nullptr) return std::unexpected(bad("assets: expected an array"));
            for (const auto& entry : *v.array()) {
                auto asset = get_id<liquid::AssetId>(entry);
                if (!asset) return std::unexpected(asset.error());
                // Unlike a repeated outpoint, a repeated asset is harmless and simply collapses in
                // the set.
                cache.assets.insert(*asset);
            }
            return {};
        }
    });
    if (!ok) return std::unexpected(ok.error());
    return cache;
}

std::uint64_t amp_cache_resync_key(const AmpCache& cache)
{
    // Zero doubles as "no confirmed entry seen yet", matching the height of unconfirmed
    // transactions.
    std::uint32_t newest_confirmed = 0;
    // With heights 90, 100, 100, 0 from oldest to newest, the 0 is passed over, 100 becomes the
    // reference, the next 100 is not lower, and the entry at 90 supplies the result. An
    // unconfirmed entry older than a confirmed one also stops the walk, because 0 is below any
    // confirmed height, so it gets fetched again.
    for (auto it = cache.txs.rbegin(); it != cache.txs.rend(); ++it) {
        if (newest_confirmed == 0) {
            newest_confirmed = it->block_height;
        } else if (it->block_height < newest_confirmed) {
            return it->created_at;
        }
    }
    return 0;
}

void amp_cache_merge_txs(AmpCache& cache, std::vector<amp_cache::Transaction> page)
{
    // An empty page changes nothing; front() below needs at least one entry.
    if (page.empty()) return;
    // The page must be in ascending time order, so that its first entry marks the cut. With cached
    // times 10, 20, 30 and a page starting at 20, the entries 20 and 30 are dropped and the page
    // is appended after 10. Secrets and assets already collected stay.
    const std::uint64_t from = page.front().created_at;
    while (!cache.txs.empty() && cache.txs.back().created_at >= from) cache.txs.pop_back();
    for (auto& tx : page) {
        // Assets are gathered before the transaction is moved into the cache, as `tx` must not be
        // read afterwards.
        for (const auto& [asset, amount] : tx.amounts) cache.assets.insert(asset);
        cache.txs.push_back(std::move(tx));
    }
}

AmpCacheFile AmpCacheFile::load(std::filesystem::path path, base::Secret<32> key,
                                const std::function<void(const std::string&)>& warn)
{
    AmpCacheFile file{std::move(path), common::cipher::Cipher{std::move(key)}};
    // Uses the members, since `path` and `key` were moved into the object on the line above.
    auto loaded = common::file_cache::load_plaintext(file.m_path, file.m_cipher, warn);
    if (!loaded.plaintext) return file;
    auto cache = deserialize_amp_cache(loaded.plaintext->span());
    if (!cache) {
        if (warn) warn("loading cache failed: CBOR error: " + cache.error().text());
        return file;
    }
    file.value = std::move(*cache);
    // The hash is stored only once decoding has succeeded, so contents that could not be read are
    // not recorded as the last known state.
    file.m_last_hash = loaded.hash;
    return file;
}

base::Result<std::size_t> AmpCacheFile::save()
{
    base::Bytes encoded = serialize_amp_cache(value);
    const std::size_t size = encoded.size();
    auto saved = common::file_cache::save_document(m_path, m_cipher, encoded, m_last_hash);
    // The encoding holds blinding factors in the clear, so the buffer is wiped before the result
    // is examined, on success and failure alike.
    OPENSSL_cleanse(encoded.data(), encoded.size());
    if (!saved) return base::fail(base::ErrorCode::io, saved.error().display());
    return size;
}

}  // namespace corvanta::amp
