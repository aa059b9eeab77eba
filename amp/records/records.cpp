/*
 * Decodes the backend's MessagePack values into typed records and renders some of them for
 * debugging. Each record has a field table whose order ties everything together: read_struct walks
 * the map or array form, turns a key or position into an index of that table, and calls back with
 * index and value; the callback's switch then picks the member and its reader through assign.
 * Readers of single values are composed with optional_of and list_of and nest into whole lists of
 * records. The first failure ends the decoding, and its text travels up unchanged, so no partly
 * filled record is returned.
 */
#include "amp/records/records.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <limits>
#include <span>

#include "liquid/ct/rangeproof.h"
#include "liquid/ct/surjection.h"

namespace corvanta::amp {
namespace {

using msgpack::Kind;
using msgpack::Value;

// The error alone, without a value type, converts to the result of any reader here. That is why
// readers pass an inner error on through err instead of returning the inner result, whose value
// type may differ.
std::unexpected<std::string> err(std::string text) { return std::unexpected<std::string>{std::move(text)}; }

// For a value of the wrong kind, for example "invalid type: map, expected u32". A right kind with
// a number out of range says "invalid value" instead.
std::unexpected<std::string> invalid_type(const Value& v, std::string_view expected)
{
    return err(fmt::format("invalid type: {}, expected {}", msgpack::describe(v), expected));
}

// --- value kinds ----------------------------------------------------------------------

Decoded<std::uint64_t> integer_in(const Value& v, std::uint64_t max, std::string_view expected)
{
    // Both integer families are accepted for a field's value; only map keys, in read_struct,
    // insist on the unsigned one.
    if (v.kind == Kind::uint) {
        if (v.u > max) return err(fmt::format("invalid value: integer `{}`, expected {}", v.u, expected));
        return v.u;
    }
    if (v.kind == Kind::sint) {
        // The sign is tested before the cast, because -1 would become 2^64 - 1 and pass when max
        // is the u64 maximum.
        if (v.i < 0 || static_cast<std::uint64_t>(v.i) > max) {
            return err(fmt::format("invalid value: integer `{}`, expected {}", v.i, expected));
        }
        return static_cast<std::uint64_t>(v.i);
    }
    return invalid_type(v, expected);
}

// The bound is checked in 64 bits, so the cast cannot lose anything: 4294967295 passes and
// 4294967296 is refused.
Decoded<std::uint32_t> read_u32(const Value& v)
{
    auto n = integer_in(v, std::numeric_limits<std::uint32_t>::max(), "u32");
    if (!n) return err(std::move(n.error()));
    return static_cast<std::uint32_t>(*n);
}

// With this maximum, a uint cannot be out of range; among integers, only a negative sint fails.
Decoded<std::uint64_t> read_u64(const Value& v) { return integer_in(v, std::numeric_limits<std::uint64_t>::max(), "u64"); }

// No conversion from numbers: 0 and 1 are refused.
Decoded<bool> read_bool(const Value& v)
{
    if (v.kind != Kind::boolean) return invalid_type(v, "a boolean");
    return v.flag;
}

// Takes bin as well as str, as long as the bytes are valid UTF-8. The text is copied, so the
// result does not depend on `v` staying alive.
Decoded<std::string> read_text(const Value& v)
{
    std::string_view text;
    if (!v.as_text(text)) return invalid_type(v, "a string");
    return std::string{text};
}

// Nil gives an empty optional; anything else must satisfy `reader`, whose error is passed on. This
// covers a value that is present but nil; an absent map key never gets here and is governed by
// FieldDef::required.
template <typename Reader>
auto read_optional(const Value& v, Reader reader) -> Decoded<std::optional<typename std::invoke_result_t<Reader, const Value&>::value_type>>
{
    using T = typename std::invoke_result_t<Reader, const Value&>::value_type;
    if (v.kind == Kind::nil) return std::optional<T>{};
    auto inner = reader(v);
    if (!inner) return err(std::move(inner.error()));
    return std::optional<T>{std::move(*inner)};
}

// Applies `reader` to the items in order. One bad item fails the whole list, and the error does
// not say which item it was. An empty array gives an empty list, but nil is refused.
template <typename Reader>
auto read_list(const Value& v, Reader reader) -> Decoded<std::vector<typename std::invoke_result_t<Reader, const Value&>::value_type>>
{
    using T = typename std::invoke_result_t<Reader, const Value&>::value_type;
    if (v.kind != Kind::array) return invalid_type(v, "a sequence");
    std::vector<T> out;
    out.reserve(v.items.size());
    for (const auto& item : v.items) {
        auto element = reader(item);
        if (!element) return err(std::move(element.error()));
        out.push_back(std::move(*element));
    }
    return out;
}

/// Hex kinds take only str values.
Decoded<std::string_view> hex_text(const Value& v, std::string_view expected)
{
    // as_text would let bin through, hence the separate kind check. The returned view points into
    // `v`, so callers decode it before `v` goes away.
    std::string_view text;
    if (v.kind != Kind::str || !v.as_text(text)) return invalid_type(v, expected);
    return text;
}

// `expected` appears only in the error for a wrong kind; text that is not hex reports the hex
// reader's own error.
Decoded<base::Bytes> hex_bytes(const Value& v, std::string_view expected)
{
    auto text = hex_text(v, expected);
    if (!text) return err(std::move(text.error()));
    auto bytes = base::from_hex(*text);
    if (!bytes) return err(bytes.error().text());
    return std::move(*bytes);
}

// A wrong kind and unreadable text fail differently: the first names the expected form, the second
// starts with "invalid hex txid: ".
Decoded<liquid::Txid> read_txid(const Value& v)
{
    auto text = hex_text(v, "a 64-character hex transaction id");
    if (!text) return err(std::move(text.error()));
    auto id = liquid::Txid::from_display_hex(*text);
    if (!id) return err("invalid hex txid: " + id.error().text());
    return *id;
}

Decoded<liquid::Txid> read_prev_txid(const Value& v)
{
    // Present means a value: nil is refused here, only an absent key gives none.
    if (v.kind == Kind::nil) return invalid_type(v, "an optional 64-character hex transaction id");
    return read_txid(v);
}

// Decodes in two steps, hex and then the confidential encoding, each with its own error text;
// read_value does the same for amounts.
Decoded<liquid::ConfidentialAsset> read_asset(const Value& v)
{
    auto bytes = hex_bytes(v, "a hex encoding of a confidential asset");
    if (!bytes) return err(std::move(bytes.error()));
    auto asset = liquid::ConfidentialAsset::from_bytes(*bytes);
    if (!asset) return err(asset.error().text());
    return *asset;
}

Decoded<liquid::ConfidentialValue> read_value(const Value& v)
{
    auto bytes = hex_bytes(v, "a hex encoding of a confidential value");
    if (!bytes) return err(std::move(bytes.error()));
    auto value = liquid::ConfidentialValue::from_bytes(*bytes);
    if (!value) return err(value.error().text());
    return *value;
}

Decoded<liquid::ConfidentialNonce> read_nonce(const Value& v)
{
    auto text = hex_text(v, "a 66-character hex nonce");
    if (!text) return err(std::move(text.error()));
    // Sixty-six zeros, or 33 zero bytes, stand for no nonce and give the default value without
    // reaching from_bytes. The comparison is on the text, so a run of zeros of another length is
    // not covered and goes on to the parser.
    if (*text == std::string(66, '0')) return liquid::ConfidentialNonce{};
    auto bytes = base::from_hex(*text);
    if (!bytes) return err(bytes.error().text());
    auto nonce = liquid::ConfidentialNonce::from_bytes(*bytes);
    if (!nonce) return err(nonce.error().text());
    return *nonce;
}

// An empty string means there is no proof and gives an empty optional; nil is refused, since only
// str is accepted.
Decoded<std::optional<base::Bytes>> read_surjection_proof(const Value& v)
{
    auto text = hex_text(v, "an empty string or a proof encoded as a string");
    if (!text) return err(std::move(text.error()));
    if (text->empty()) return std::optional<base::Bytes>{};
    auto bytes = base::from_hex(*text);
    if (!bytes) return err(bytes.error().text());
    // Parsed only as a check of the format: the parsed form is dropped and the bytes are kept.
    // Nothing is verified against an asset here.
    if (auto parsed = liquid::ct::surjection_proof_parse(*bytes); !parsed) return err(parsed.error().text());
    return std::optional<base::Bytes>{std::move(*bytes)};
}

// Follows the same rules as the surjection proof: an empty string is no proof, and other text must
// be hex that rangeproof_info can read. No commitment is passed in, so a proof accepted here has
// not been verified.
Decoded<std::optional<base::Bytes>> read_range_proof(const Value& v)
{
    auto text = hex_text(v, "an empty string or a proof encoded as a string");
    if (!text) return err(std::move(text.error()));
    if (text->empty()) return std::optional<base::Bytes>{};
    auto bytes = base::from_hex(*text);
    if (!bytes) return err(bytes.error().text());
    if (auto parsed = liquid::ct::rangeproof_info(*bytes); !parsed) return err(parsed.error().text());
    return std::optional<base::Bytes>{std::move(*bytes)};
}

// Any bytes are taken as a script; its opcodes are not examined here.
Decoded<liquid::Script> read_script(const Value& v)
{
    auto bytes = hex_bytes(v, "a hex encoding of a script");
    if (!bytes) return err(std::move(bytes.error()));
    return liquid::Script{std::move(*bytes)};
}

// --- records ----------------------------------------------------------------------------

struct FieldDef {
    // A field's place in its table is its array position, its unsigned map key and its case number
    // in the record's switch. Moving or inserting a field means changing the switch as well.
    std::string_view name;
    // Applies to the map form only; what the array form may leave out is set by min_array.
    bool required = true;
};

/// Reads the map or array form of a record, handing each selected field to `set`
/// (index, value). `min_array` is how many leading fields an array must hold.
template <typename Setter>
DecodeResult read_struct(const Value& v, std::string_view expected, std::string_view array_text,
                         std::span<const FieldDef> fields, std::size_t min_array, Setter&& set)
{
    // The array form has no names, so a value's position selects its field and only trailing
    // fields can be left out. Those are not passed to `set` and keep what the caller initialised.
    // Extra items are an error, whereas an unknown key in a map is not.
    if (v.kind == Kind::array) {
        if (v.items.size() < min_array || v.items.size() > fields.size()) {
            return err(fmt::format("invalid length {}, expected {}", v.items.size(), array_text));
        }
        for (std::size_t k = 0; k < v.items.size(); ++k) {
            if (auto set_ok = set(k, v.items[k]); !set_ok) return set_ok;
        }
        return {};
    }
    if (v.kind != Kind::map) return invalid_type(v, expected);
    // One flag per field, used both to refuse repeats and to find what is missing.
    std::vector<bool> seen(fields.size(), false);
    for (const auto& entry : v.entries) {
        std::optional<std::size_t> index;
        const Value& key = entry.key;
        // Names are compared byte by byte, so bin works as well as str and needs no UTF-8 check.
        if (key.kind == Kind::str || key.kind == Kind::bin) {
            for (std::size_t k = 0; k < fields.size(); ++k) {
                if (key.bytes == fields[k].name) index = k;
            }
        } else if (key.kind == Kind::uint) {
            // An unsigned key is a field position: in a Utxo, key 2 means pt_idx. A position past
            // the table counts as unknown and is skipped.
            if (key.u < fields.size()) index = static_cast<std::size_t>(key.u);
        } else {
            // A signed key ends up here even when it is not negative: 2 sent as d0 02 is refused,
            // while the plain byte 02 selects a field.
            return invalid_type(key, "field identifier");
        }
        if (!index) continue;  // unknown key: its value is skipped
        // The check is on the field, not on the key, so "pt_idx" and position 2 in one Utxo map
        // are duplicates of each other. Repeated unknown keys pass, having been skipped above.
        if (seen[*index]) return err(fmt::format("duplicate field `{}`", fields[*index].name));
        seen[*index] = true;
        // Earlier fields may already be stored when a later one fails; the callers drop the
        // half-filled record in that case.
        if (auto set_ok = set(*index, entry.value); !set_ok) return set_ok;
    }
    // Runs after all entries, so a bad value is reported before a missing field. With several
    // missing, the first in table order is named.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k].required && !seen[k]) return err(fmt::format("missing field `{}`", fields[k].name));
    }
    return {};
}

// Stores the decoded value only on success; on failure `out` keeps what it had. T need not be the
// reader's own type, only assignable from it.
template <typename T, typename Reader>
DecodeResult assign(T& out, const Value& v, Reader reader)
{
    auto decoded = reader(v);
    if (!decoded) return err(std::move(decoded.error()));
    out = std::move(*decoded);
    return {};
}

// Turns a reader into one that also accepts nil, in the one-argument form that assign and list_of
// need. The reader is captured by copy, because the returned lambda outlives the parameter.
template <typename Reader>
auto optional_of(Reader reader)
{
    return [reader](const Value& v) { return read_optional(v, reader); };
}

// The same wrapping for arrays; since the result is again a reader, lists of records nest, as in
// transactions holding their eps.
template <typename Reader>
auto list_of(Reader reader)
{
    return [reader](const Value& v) { return read_list(v, reader); };
}

// block_height and value may be missing from a map. An array must still hold all 15 fields, with
// nil in those two places when there is no value.
constexpr std::array<FieldDef, 15> UTXO_FIELDS{{{"block_height", false},
                                                {"txhash"},
                                                {"pt_idx"},
                                                {"subaccount"},
                                                {"pointer"},
                                                {"script_type"},
                                                {"user_status"},
                                                {"value", false},
                                                {"subtype"},
                                                {"asset_tag"},
                                                {"script"},
                                                {"commitment"},
                                                {"nonce_commitment"},
                                                {"surj_proof"},
                                                {"range_proof"}}};

// The first eight fields are required and the other ten are not. read_transaction_ep passes 8 as
// the shortest array, so that number must follow any change to where the optional fields begin.
constexpr std::array<FieldDef, 18> EP_FIELDS{{{"is_output"},
                                              {"is_relevant"},
                                              {"pt_idx"},
                                              {"is_spent"},
                                              {"script_type"},
                                              {"subtype"},
                                              {"pointer"},
                                              {"subaccount"},
                                              {"prevtxhash", false},
                                              {"previdx", false},
                                              {"prevsubaccount", false},
                                              {"prevpointer", false},
                                              {"asset_tag", false},
                                              {"script", false},
                                              {"commitment", false},
                                              {"nonce_commitment", false},
                                              {"surj_proof", false},
                                              {"range_proof", false}}};

// All seven are required. The error text for the array form spells out the number of fields, here
// and for the other records, so it has to change along with the table.
constexpr std::array<FieldDef, 7> TX_FIELDS{{{"eps"}, {"block_height"}, {"created_at_ts"}, {"txhash"},
                                             {"transaction_vsize"}, {"fee"}, {"rbf_optin"}}};
constexpr std::array<FieldDef, 2> TXS_FIELDS{{{"list"}, {"more"}}};
// required_ca may be missing from a map, but an array needs all five places, with nil allowed in
// the last.
constexpr std::array<FieldDef, 5> SUBACCOUNT_FIELDS{{{"name"}, {"pointer"}, {"receiving_id"}, {"type"}, {"required_ca", false}}};
constexpr std::array<FieldDef, 5> AUTH_FIELDS{{{"gait_path"}, {"receiving_id"}, {"subaccounts"}, {"block_height"}, {"block_hash"}}};
constexpr std::array<FieldDef, 4> BLOCK_FIELDS{{{"count"}, {"diverged_count"}, {"block_hash"}, {"previous_hash"}}};
constexpr std::array<FieldDef, 2> TX_EVENT_FIELDS{{{"subaccounts"}, {"txhash"}}};
constexpr std::array<FieldDef, 5> RECEIVE_FIELDS{{{"branch"}, {"subaccount"}, {"pointer"}, {"script"}, {"addr_type"}}};
constexpr std::array<FieldDef, 3> PREVIOUS_FIELDS{{{"branch"}, {"pointer"}, {"script"}}};
constexpr std::array<FieldDef, 1> OUTPUT_FIELDS{{{"tx"}}};

Decoded<Transaction> read_transaction(const Value& v)
{
    Transaction t;
    auto ok = read_struct(v, "struct Transaction", "struct Transaction with 7 elements", TX_FIELDS, TX_FIELDS.size(),
                          [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              // An empty array is accepted; one unreadable ep fails the whole
                              // transaction.
                              case 0: return assign(t.eps, f, list_of(read_transaction_ep));
                              case 1: return assign(t.block_height, f, read_u32);
                              case 2: return assign(t.created_at_ts, f, read_u64);
                              case 3: return assign(t.txhash, f, read_txid);
                              case 4: return assign(t.transaction_vsize, f, read_u64);
                              case 5: return assign(t.fee, f, read_u64);
                              // read_struct passes only indexes below the table's size, so the
                              // default case stands for the last field alone; the other switches
                              // end the same way. A field added to a table without its own case
                              // would be read into this member.
                              default: return assign(t.rbf_optin, f, read_bool);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return t;
}

}  // namespace

// The debug format quotes and escapes the strings, so a name holding a line break stays on one
// line. The optional number shows as None or, for 5, as Some(5). Doubled braces print single ones.
std::string Subaccount::debug() const
{
    return fmt::format("Subaccount {{ name: {:?}, pointer: {}, receiving_id: {:?}, type: {:?}, required_ca: {} }}", name,
                       pointer, receiving_id, type, required_ca ? fmt::format("Some({})", *required_ca) : "None");
}

std::string BlockEvent::debug() const
{
    return fmt::format("BlockEvent {{ count: {}, diverged_count: {}, block_hash: {:?}, previous_hash: {:?} }}", count,
                       diverged_count, block_hash, previous_hash);
}

// Subaccounts 0 and 3 print as [0, 3], and an empty list as [].
std::string TransactionEvent::debug() const
{
    return fmt::format("TransactionEvent {{ subaccounts: [{}], txhash: {} }}", fmt::join(subaccounts, ", "),
                       txhash.to_display_hex());
}

// Reads one unspent output in either form; apart from block_height and value, no field accepts
// nil.
Decoded<Utxo> read_utxo(const Value& v)
{
    Utxo u;
    auto ok = read_struct(v, "struct Utxo", "struct Utxo with 15 elements", UTXO_FIELDS, UTXO_FIELDS.size(),
                          [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              // Nil and an absent key have the same result, an empty optional.
                              case 0: return assign(u.block_height, f, optional_of(read_u32));
                              case 1: return assign(u.txhash, f, read_txid);
                              case 2: return assign(u.pt_idx, f, read_u32);
                              case 3: return assign(u.subaccount, f, read_u32);
                              case 4: return assign(u.pointer, f, read_u32);
                              case 5: return assign(u.script_type, f, read_u32);
                              case 6: return assign(u.user_status, f, read_u32);
                              // The amount is expected as text and kept as text; a MessagePack
                              // integer here is an invalid type.
                              case 7: return assign(u.value, f, optional_of(read_text));
                              case 8: return assign(u.subtype, f, read_u32);
                              case 9: return assign(u.asset_tag, f, read_asset);
                              case 10: return assign(u.script, f, read_script);
                              case 11: return assign(u.commitment, f, read_value);
                              case 12: return assign(u.nonce_commitment, f, read_nonce);
                              case 13: return assign(u.surj_proof, f, read_surjection_proof);
                              default: return assign(u.range_proof, f, read_range_proof);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return u;
}

// An array may hold 8 to 18 fields: with 10, the record gets prevtxhash and previdx, and the later
// optional members stay as initialised.
Decoded<TransactionEp> read_transaction_ep(const Value& v)
{
    TransactionEp e;
    auto ok = read_struct(v, "struct TransactionEp", "struct TransactionEp with 18 elements", EP_FIELDS, 8,
                          [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              case 0: return assign(e.is_output, f, read_bool);
                              case 1: return assign(e.is_relevant, f, read_bool);
                              case 2: return assign(e.pt_idx, f, read_u32);
                              case 3: return assign(e.is_spent, f, read_bool);
                              case 4: return assign(e.script_type, f, read_u32);
                              case 5: return assign(e.subtype, f, read_u32);
                              case 6: return assign(e.pointer, f, read_u32);
                              case 7: return assign(e.subaccount, f, read_u32);
                              // Nil fails here but is accepted for the three fields that follow.
                              case 8: return assign(e.prevtxhash, f, read_prev_txid);
                              case 9: return assign(e.previdx, f, optional_of(read_u32));
                              case 10: return assign(e.prevsubaccount, f, optional_of(read_u32));
                              case 11: return assign(e.prevpointer, f, optional_of(read_u32));
                              // From here on a field may be absent, but if its key is there it
                              // must hold a str, so nil is an error.
                              case 12: return assign(e.asset_tag, f, read_asset);
                              case 13: return assign(e.script, f, read_script);
                              case 14: return assign(e.commitment, f, read_value);
                              case 15: return assign(e.nonce_commitment, f, read_nonce);
                              case 16: return assign(e.surj_proof, f, read_surjection_proof);
                              default: return assign(e.range_proof, f, read_range_proof);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return e;
}

// pointer must fit in 32 bits; type is taken as free text, so an unknown type is not refused here.
Decoded<Subaccount> read_subaccount(const Value& v)
{
    Subaccount s;
    auto ok = read_struct(v, "struct Subaccount", "struct Subaccount with 5 elements", SUBACCOUNT_FIELDS,
                          SUBACCOUNT_FIELDS.size(), [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              case 0: return assign(s.name, f, read_text);
                              case 1: return assign(s.pointer, f, read_u32);
                              case 2: return assign(s.receiving_id, f, read_text);
                              case 3: return assign(s.type, f, read_text);
                              default: return assign(s.required_ca, f, optional_of(read_u32));
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return s;
}

// All or nothing: one unreadable entry fails the list, and the entries before it are lost too.
Decoded<std::vector<Utxo>> read_utxo_list(const Value& value) { return read_list(value, read_utxo); }

// An error deep inside, say in one ep of one transaction, comes out as the text for that innermost
// value, without the path to it.
Decoded<Transactions> read_transactions(const Value& v)
{
    Transactions t;
    auto ok = read_struct(v, "struct Transactions", "struct Transactions with 2 elements", TXS_FIELDS, TXS_FIELDS.size(),
                          [&](std::size_t k, const Value& f) -> DecodeResult {
                              if (k == 0) return assign(t.list, f, list_of(read_transaction));
                              return assign(t.more, f, read_bool);
                          });
    if (!ok) return err(std::move(ok.error()));
    return t;
}

// Includes the whole subaccount list, so a single unreadable subaccount fails the login result.
Decoded<AuthenticateResult> read_authenticate_result(const Value& v)
{
    AuthenticateResult a;
    auto ok = read_struct(v, "struct AuthenticateResult", "struct AuthenticateResult with 5 elements", AUTH_FIELDS,
                          AUTH_FIELDS.size(), [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              case 0: return assign(a.gait_path, f, read_text);
                              case 1: return assign(a.receiving_id, f, read_text);
                              case 2: return assign(a.subaccounts, f, list_of(read_subaccount));
                              case 3: return assign(a.block_height, f, read_u32);
                              // Kept as text: neither the length nor the hex form is checked,
                              // unlike the transaction ids.
                              default: return assign(a.block_hash, f, read_text);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return a;
}

// Both hashes are plain text and unchecked as hex, and both are required, so nil for previous_hash
// is refused.
Decoded<BlockEvent> read_block_event(const Value& v)
{
    BlockEvent b;
    auto ok = read_struct(v, "struct BlockEvent", "struct BlockEvent with 4 elements", BLOCK_FIELDS, BLOCK_FIELDS.size(),
                          [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              case 0: return assign(b.count, f, read_u32);
                              case 1: return assign(b.diverged_count, f, read_u32);
                              case 2: return assign(b.block_hash, f, read_text);
                              default: return assign(b.previous_hash, f, read_text);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return b;
}

// The subaccounts are bare numbers, not records; an empty list is accepted, but nil is not.
Decoded<TransactionEvent> read_transaction_event(const Value& v)
{
    TransactionEvent t;
    auto ok = read_struct(v, "struct TransactionEvent", "struct TransactionEvent with 2 elements", TX_EVENT_FIELDS,
                          TX_EVENT_FIELDS.size(), [&](std::size_t k, const Value& f) -> DecodeResult {
                              if (k == 0) return assign(t.subaccounts, f, list_of(read_u32));
                              return assign(t.txhash, f, read_txid);
                          });
    if (!ok) return err(std::move(ok.error()));
    return t;
}

// The script is decoded from hex into bytes, while addr_type stays text and is not compared with
// known types.
Decoded<ReceiveAddress> read_receive_address(const Value& v)
{
    ReceiveAddress r;
    auto ok = read_struct(v, "struct ReceiveAddress", "struct ReceiveAddress with 5 elements", RECEIVE_FIELDS,
                          RECEIVE_FIELDS.size(), [&](std::size_t k, const Value& f) -> DecodeResult {
                              switch (k) {
                              case 0: return assign(r.branch, f, read_u32);
                              case 1: return assign(r.subaccount, f, read_u32);
                              case 2: return assign(r.pointer, f, read_u32);
                              case 3: return assign(r.script, f, read_script);
                              default: return assign(r.addr_type, f, read_text);
                              }
                          });
    if (!ok) return err(std::move(ok.error()));
    return r;
}

// The record's reader is a lambda because only this list uses it. Each item may be a map or a
// three-element array on its own, independent of its neighbours.
Decoded<std::vector<PreviousAddress>> read_previous_address_list(const Value& value)
{
    return read_list(value, [](const Value& v) -> Decoded<PreviousAddress> {
        PreviousAddress p;
        auto ok = read_struct(v, "struct PreviousAddress", "struct PreviousAddress with 3 elements", PREVIOUS_FIELDS,
                              PREVIOUS_FIELDS.size(), [&](std::size_t k, const Value& f) -> DecodeResult {
                                  switch (k) {
                                  case 0: return assign(p.branch, f, read_u32);
                                  case 1: return assign(p.pointer, f, read_u32);
                                  default: return assign(p.script, f, read_script);
                                  }
                              });
        if (!ok) return err(std::move(ok.error()));
        return p;
    });
}

// The one-field record still has both forms, a map with "tx" or an array of one. The callback
// ignores the index, which can only be 0. The text itself is not decoded as a transaction here.
Decoded<Output> read_output(const Value& v)
{
    Output o;
    auto ok = read_struct(v, "struct Output", "struct Output with 1 element", OUTPUT_FIELDS, OUTPUT_FIELDS.size(),
                          [&](std::size_t, const Value& f) -> DecodeResult { return assign(o.tx, f, read_text); });
    if (!ok) return err(std::move(ok.error()));
    return o;
}

// The reply is the bare id as a str, not a record, so neither a map nor an array is accepted.
Decoded<BroadcastResult> read_broadcast_result(const Value& v)
{
    auto txid = read_txid(v);
    if (!txid) return err(std::move(txid.error()));
    return BroadcastResult{*txid};
}

// read_bool has internal linkage, so this wrapper is how other code reaches it; read_first_text
// does the same for read_text.
Result<bool> read_first_bool(const std::vector<msgpack::Value>& args)
{
    return read_first(args, read_bool, "bool");
}

Result<std::string> read_first_text(const std::vector<msgpack::Value>& args)
{
    return read_first(args, read_text, "String");
}

}  // namespace corvanta::amp
