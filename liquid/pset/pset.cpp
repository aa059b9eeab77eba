/*
 * Reads, checks, edits and writes version 2 PSETs: one global key-value map, then one map per
 * input and one per output. Pset::parse takes the bytes through read_map, which deals with keys
 * and framing, and then through the validate function for that kind of map, which checks how the
 * fields fit together; the first failure ends the parse. The maps hold the state: typed getters
 * decode a record on each call and setters encode one without validating it. The input and output
 * vectors have to agree with two counts in the global map, so update_counts runs after each
 * addition. Pset::to_transaction assembles a Transaction from the same records, and serialize
 * writes them out in stored order.
 */
#include "liquid/pset/pset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>

#include "liquid/tx/encoding.h"

namespace corvanta::liquid {
namespace {

using base::Bytes;
using base::ByteSpan;

// serialize writes these bytes first, and parse compares them before it reads any map.
constexpr std::array<std::uint8_t, 5> MAGIC{0x70, 0x73, 0x65, 0x74, 0xff};

// Returning std::unexpected instead of a Result lets the same helper end functions with different
// Result types.
std::unexpected<base::Error> invalid(const std::string& why)
{
    return base::fail(base::ErrorCode::invalid_input, "invalid PSET: " + why);
}

// The serialized maps carry no tag for their kind, and the same type number means different things
// in each. The caller of read_map knows the kind from the position in the stream and passes it to
// select the right key list.
enum class MapKind { global, input, output };

// Keys whose definition carries no key data: their key is the type (or prefix and
// subtype) alone. Keys outside these lists may carry data or are unknown (kept as is).
bool standard_keyless(MapKind kind, std::uint64_t type)
{
    // The gaps in the lists matter. Input types 0x02 and 0x06 and output type 0x02 are left out
    // because partial signatures and BIP32 derivations carry a public key as key data; listing
    // them would make read_map reject every such record.
    switch (kind) {
    case MapKind::global:
        return type == 0x00 || (type >= 0x02 && type <= 0x06) || type == 0xfb;
    case MapKind::input:
        return type == 0x00 || type == 0x01 || (type >= 0x03 && type <= 0x05) || type == 0x07 || type == 0x08 ||
               (type >= 0x0e && type <= 0x13) || type == 0x17 || type == 0x18;
    case MapKind::output:
        return type == 0x00 || type == 0x01 || (type >= 0x03 && type <= 0x06);
    }
    return false;
}

// The same test for keys under the Elements prefix, by subtype. Global scalars must stay outside
// the list, since validate_global requires 32 bytes of key data on them. The input range has no
// lower bound because the subtype is unsigned, so 0x00 is included.
bool elements_keyless(MapKind kind, std::uint64_t subtype)
{
    switch (kind) {
    case MapKind::global:
        return subtype == 0x01 || subtype == 0x02;
    case MapKind::input:
        return subtype <= 0x15;
    case MapKind::output:
        return subtype >= 0x01 && subtype <= 0x0a;
    }
    return false;
}

// Reads records until the separator and leaves the reader at the first byte of the next map.
// `name` serves the error texts alone. Unknown keys are kept, so serialize writes them again.
base::Result<PsetMap> read_map(ByteReader& r, MapKind kind, const char* name)
{
    PsetMap map;
    // Holds complete raw keys, key data included. Two partial signatures for different public keys
    // are therefore distinct, while the same public key twice is a duplicate.
    std::set<Bytes> seen;
    for (;;) {
        auto key_length = r.compact_size();
        // Running out of bytes here means that the map had no closing separator, since a
        // well-formed map ends with a zero key length.
        if (!key_length) return invalid(std::string{name} + " map is truncated (no separator)");
        // A key length of zero is the separator, so an empty map is a single zero byte and is
        // accepted here. Whether required fields are present is left to the validate functions.
        if (*key_length == 0) return map;
        auto key_bytes = r.bytes(*key_length);
        if (!key_bytes) return invalid(std::string{name} + " map is truncated");
        auto value = r.var_bytes();
        if (!value) return invalid(std::string{name} + " map is truncated");
        auto key = PsetKey::parse(*key_bytes);
        if (!key) return std::unexpected(key.error());
        if (!seen.insert(*key_bytes).second) return invalid("duplicate key in " + std::string{name} + " map");
        // A prefixed key that is not an Elements key counts as not keyless, so records of other
        // proprietary prefixes pass with whatever key data they have.
        const bool keyless = key->prefix ? (key->is_elements() && elements_keyless(kind, key->subtype))
                                         : standard_keyless(kind, key->type);
        // Lookups elsewhere build these keys without data. A record such as an input sequence key
        // with one extra byte would be a different key from the one they ask for, so it is refused
        // rather than kept beside the real field.
        if (keyless && !key->data.empty()) {
            return invalid("key data on a key that takes none in " + std::string{name} + " map");
        }
        // The raw key is moved last: `seen` has taken its own copy and the parsed key is no longer
        // needed.
        map.append_raw(PsetRecord{std::move(*key_bytes), std::move(*value)});
    }
}

// Checks the size of an optional field. An absent field passes, so a mandatory field also needs
// its own presence check.
base::Result<void> check_length(const PsetMap& map, const PsetKey& key, std::size_t size, const char* field)
{
    const auto value = map.get(key);
    if (value && value->size() != size) return invalid(std::string{field} + " has a bad length");
    return {};
}

base::Result<void> validate_global(const PsetMap& g)
{
    // A version 2 PSET describes the transaction through separate fields, so a complete unsigned
    // transaction beside them would be a second, possibly conflicting, source.
    if (g.has(pset_key(PsetGlobalKey::unsigned_tx))) return invalid("global unsigned transaction is not allowed");
    const auto version = g.get(pset_key(PsetGlobalKey::version));
    if (!version) return invalid("missing version");
    auto v = pset_read_le32(*version, "version");
    if (!v) return std::unexpected(v.error());
    if (*v != 2) return invalid("version must be 2");
    // Presence of the two counts is a promise to parse, which dereferences both lookups without
    // testing them again. Their contents are decoded there, not here.
    for (const auto key : {PsetGlobalKey::tx_version, PsetGlobalKey::input_count, PsetGlobalKey::output_count}) {
        if (!g.has(pset_key(key))) return invalid("missing transaction version or counts");
    }
    if (auto ok = check_length(g, pset_key(PsetGlobalKey::tx_version), 4, "transaction version"); !ok) return ok;
    if (auto ok = check_length(g, pset_key(PsetGlobalKey::fallback_locktime), 4, "fallback locktime"); !ok) return ok;
    if (auto ok = check_length(g, pset_key(PsetGlobalKey::tx_modifiable), 1, "modifiable flags"); !ok) return ok;
    if (auto ok = check_length(g, pset_key(PsetElementsGlobalKey::genesis_hash), 32, "genesis hash"); !ok) return ok;
    // Each pair is the key data and the value. The scalar itself is the key data, so a repeated
    // scalar is a repeated key and read_map has already refused it.
    for (const auto& [data, value] : g.all_of_elements(static_cast<std::uint8_t>(PsetElementsGlobalKey::scalar))) {
        // The value is empty; older writers put a single zero byte.
        if (data.size() != 32 || !(value.empty() || (value.size() == 1 && value[0] == 0))) {
            return invalid("malformed global scalar");
        }
    }
    return {};
}

// Checks run from cheap to costly: presence and lengths first, then the embedded UTXO records,
// which have to be parsed. The length checks also matter later, because to_transaction reads
// locktimes and issuance amounts with value() and relies on their exact sizes.
base::Result<void> validate_input(const PsetInput& in)
{
    const auto txid = in.get(pset_key(PsetInputKey::previous_txid));
    const auto index = in.get(pset_key(PsetInputKey::output_index));
    // These two fields identify the coin being spent. prevout() falls back to default values when
    // one is missing or has the wrong size, so the problem has to be caught here to be noticed.
    if (!txid || !index) return invalid("input without previous txid or output index");
    if (txid->size() != 32) return invalid("previous txid has a bad length");
    if (index->size() != 4) return invalid("output index has a bad length");
    if (auto ok = check_length(in, pset_key(PsetInputKey::sequence), 4, "sequence"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(PsetInputKey::sighash_type), 4, "sighash type"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(PsetInputKey::required_time_locktime), 4, "required time locktime"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(PsetInputKey::required_height_locktime), 4, "required height locktime"); !ok) {
        return ok;
    }
    using E = PsetElementsInputKey;
    // True when both fields are present and also when both are absent; it is false just when one
    // stands alone.
    const auto both = [&](E a, E b) { return in.has(pset_key(a)) == in.has(pset_key(b)); };
    // This rule runs one way: a commitment needs its range proof, whereas an explicit issuance
    // value needs none.
    if (in.has(pset_key(E::issuance_value_commitment)) && !in.has(pset_key(E::issuance_value_rangeproof))) {
        return invalid("issuance value commitment without its range proof");
    }
    if (in.has(pset_key(E::issuance_inflation_keys_commitment)) &&
        !in.has(pset_key(E::issuance_inflation_keys_rangeproof))) {
        return invalid("inflation keys commitment without its range proof");
    }
    if (!both(E::explicit_value, E::value_proof)) return invalid("explicit value and its proof must come together");
    if (!both(E::explicit_asset, E::asset_proof)) return invalid("explicit asset and its proof must come together");
    if (auto ok = check_length(in, pset_key(E::issuance_value), 8, "issuance value"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::issuance_inflation_keys_amount), 8, "inflation keys amount"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::issuance_value_commitment), 33, "issuance value commitment"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::issuance_inflation_keys_commitment), 33, "inflation keys commitment"); !ok) {
        return ok;
    }
    if (auto ok = check_length(in, pset_key(E::issuance_blinding_nonce), 32, "issuance blinding nonce"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::issuance_asset_entropy), 32, "issuance asset entropy"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::explicit_value), 8, "explicit value"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::explicit_asset), 32, "explicit asset"); !ok) return ok;
    if (auto ok = check_length(in, pset_key(E::blinded_issuance), 1, "blinded issuance flag"); !ok) return ok;
    // Decoded for the error alone. Once this succeeds, a later witness_utxo() call on the
    // unchanged input succeeds too.
    auto utxo = in.witness_utxo();
    if (!utxo) return std::unexpected(utxo.error());
    auto full = in.non_witness_utxo();
    if (!full) return std::unexpected(full.error());
    // The txid commits to the previous transaction's contents, so equality ties the supplied
    // transaction to the outpoint. Without this check utxo() could report an amount and script
    // from an unrelated transaction.
    if (*full && (*full)->txid() != in.prevout().txid) return invalid("previous transaction does not match its txid");
    // Indexes count from 0: with 2 outputs, index 1 is accepted and index 2 is refused.
    if (*full && in.prevout().index >= (*full)->outputs.size()) return invalid("output index beyond the previous transaction");
    return {};
}

base::Result<void> validate_output(const PsetOutput& out)
{
    using E = PsetElementsOutputKey;
    // Either form is enough and both may be present, as after set_blinded, which leaves the
    // explicit amount in place. to_txout then picks the commitment. The asset check below follows
    // the same rule.
    if (!out.has(pset_key(PsetOutputKey::amount)) && !out.has(pset_key(E::value_commitment))) {
        return invalid("output without amount or value commitment");
    }
    // Tests presence, not length: an empty script is accepted, since Elements uses an output with
    // an empty script for the fee.
    if (!out.has(pset_key(PsetOutputKey::script))) return invalid("output without script");
    if (!out.has(pset_key(E::asset)) && !out.has(pset_key(E::asset_commitment))) {
        return invalid("output without asset or asset commitment");
    }
    if (auto ok = check_length(out, pset_key(PsetOutputKey::amount), 8, "output amount"); !ok) return ok;
    if (auto ok = check_length(out, pset_key(E::asset), 32, "output asset"); !ok) return ok;
    for (const auto key : {E::value_commitment, E::asset_commitment, E::blinding_pubkey, E::ecdh_pubkey}) {
        if (auto ok = check_length(out, pset_key(key), 33, "output commitment or key"); !ok) return ok;
    }
    if (auto ok = check_length(out, pset_key(E::blinder_index), 4, "blinder index"); !ok) return ok;
    if (out.has(pset_key(E::blinding_pubkey))) {
        // The index says which input's owner is to blind this output, so a blinding key without it
        // leaves nobody assigned.
        if (!out.has(pset_key(E::blinder_index))) return invalid("blinding key without blinder index");
        // Counts the five fields that blinding produces. 0 means that the output still waits for
        // its blinder and 5 that it is done. A count of 3, say a missing range proof and
        // surjection proof, is refused because the output could be neither blinded afresh nor used
        // as it is. is_fully_blinded tests the same five fields, so the two lists must change
        // together.
        std::size_t present = 0;
        for (const auto key : {E::value_commitment, E::asset_commitment, E::value_rangeproof, E::asset_surjection_proof,
                               E::ecdh_pubkey}) {
            present += out.has(pset_key(key)) ? 1 : 0;
        }
        if (present != 0 && present != 5) return invalid("output is partly blinded");
    }
    // Builds the output and drops it, so that a commitment or ECDH key with the right length but
    // an invalid encoding fails during parsing and not first in to_transaction.
    auto txout = out.to_txout();
    if (!txout) return std::unexpected(txout.error());
    return {};
}

// Copies a field into an array of exactly N bytes. A missing field and one of the wrong size both
// give none, so callers cannot tell them apart.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> fixed(std::optional<ByteSpan> value)
{
    if (!value || value->size() != N) return std::nullopt;
    std::array<std::uint8_t, N> out{};
    std::copy(value->begin(), value->end(), out.begin());
    return out;
}

// Makes an owned copy, so the result does not depend on the map's record staying in place. An
// empty value gives an empty Bytes, which differs from none.
std::optional<Bytes> bytes_of(std::optional<ByteSpan> value)
{
    if (!value) return std::nullopt;
    return Bytes(value->begin(), value->end());
}

// Writes the fingerprint followed by each path step as 4 little-endian bytes. A path of two steps
// gives 4 + 2 * 4 = 12 bytes. read_derivations is the inverse and must keep the same layout.
Bytes origin_value(const PsetKeyOrigin& origin)
{
    ByteWriter w;
    w.bytes(origin.fingerprint);
    for (const auto step : origin.path) w.u32_le(step);
    return w.take();
}

// Decodes all derivation records of one type; inputs and outputs share it and differ in the type
// they pass. One malformed record fails the whole call. parse does not call this, so such a record
// shows up when the derivations are first asked for.
base::Result<std::vector<std::pair<PublicKey, PsetKeyOrigin>>> read_derivations(const PsetMap& map, std::uint64_t type)
{
    std::vector<std::pair<PublicKey, PsetKeyOrigin>> out;
    for (const auto& [key, value] : map.all_of_type(type)) {
        auto pub = PublicKey::parse(key);
        // The size rule makes the reads below succeed: after the 4 fingerprint bytes a multiple of
        // 4 remains. A value of 12 bytes gives two steps, one of 4 bytes gives an empty path, and
        // one of 10 bytes is refused.
        if (!pub || value.size() < 4 || value.size() % 4 != 0) return invalid("malformed BIP32 derivation");
        PsetKeyOrigin origin;
        std::copy_n(value.begin(), 4, origin.fingerprint.begin());
        ByteReader r{ByteSpan{value}.subspan(4)};
        while (!r.empty()) origin.path.push_back(r.u32_le().value());
        out.emplace_back(*pub, std::move(origin));
    }
    return out;
}

}  // namespace

// ---- PsetInput ----

OutPoint PsetInput::prevout() const
{
    // A missing or wrongly sized field leaves the default in that member, with no error. Inputs
    // from parse or add_input have both fields.
    OutPoint out;
    if (auto txid = get(pset_key(PsetInputKey::previous_txid)); txid && txid->size() == 32) out.txid = Txid::from_internal(*txid);
    if (auto index = get(pset_key(PsetInputKey::output_index)); index && index->size() == 4) {
        out.index = ByteReader{*index}.u32_le().value();
    }
    return out;
}

std::uint32_t PsetInput::sequence() const
{
    const auto value = get(pset_key(PsetInputKey::sequence));
    // The default for an input that states no sequence is the final one, 0xffffffff. If all inputs
    // have it, the transaction's locktime is not enforced.
    if (!value || value->size() != 4) return 0xffffffff;
    return ByteReader{*value}.u32_le().value();
}

// Has three outcomes: an error for a malformed record, an empty optional when there is no record,
// and otherwise the decoded output.
base::Result<std::optional<TxOut>> PsetInput::witness_utxo() const
{
    const auto value = get(pset_key(PsetInputKey::witness_utxo));
    if (!value) return std::optional<TxOut>{};
    ByteReader r{*value};
    TxOut out;
    // Each read runs only if the one before it succeeded, and a failure is handed down the chain.
    // Testing `script` at the end therefore covers all four reads, and the dereferences after it
    // are valid. The order of the reads is the serialization order and cannot be changed.
    auto asset = ConfidentialAsset::read(r);
    auto amount = asset ? ConfidentialValue::read(r) : std::unexpected(asset.error());
    auto nonce = amount ? ConfidentialNonce::read(r) : std::unexpected(amount.error());
    auto script = nonce ? r.var_bytes() : std::unexpected(nonce.error());
    // Leftover bytes are an error too, so a record with proofs appended after the script is
    // refused.
    if (!script || !r.empty()) return invalid("malformed witness UTXO");
    out.asset = *asset;
    out.value = *amount;
    out.nonce = *nonce;
    out.script_pubkey = Script{std::move(*script)};
    return std::optional<TxOut>{std::move(out)};
}

// witness_utxo accepts this record only if TxOut::write emits asset, value, nonce and script and
// nothing after them.
void PsetInput::set_witness_utxo(const TxOut& utxo)
{
    ByteWriter w;
    utxo.write(w);
    set(pset_key(PsetInputKey::witness_utxo), w.take());
}

base::Result<std::optional<Transaction>> PsetInput::non_witness_utxo() const
{
    const auto value = get(pset_key(PsetInputKey::non_witness_utxo));
    if (!value) return std::optional<Transaction>{};
    auto tx = Transaction::parse(*value);
    if (!tx) return invalid("malformed previous transaction: " + tx.error().text());
    return std::optional<Transaction>{std::move(*tx)};
}

// Finds the spent output from whichever record is present. The witness record is tried first, and
// the full previous transaction is parsed only when there is none.
base::Result<std::optional<TxOut>> PsetInput::utxo() const
{
    auto witness = witness_utxo();
    // Covers two cases at once: a decoding error, and an output that was found. Only a missing
    // record goes on to the fallback.
    if (!witness || *witness) return witness;
    auto full = non_witness_utxo();
    if (!full) return std::unexpected(full.error());
    if (!*full) return std::optional<TxOut>{};
    const auto index = prevout().index;
    // validate_input checks this for parsed inputs, but an input changed through setters has not
    // been through it, and the index is used directly below.
    if (index >= (*full)->outputs.size()) return invalid("output index beyond the previous transaction");
    TxOut out = (*full)->outputs[index];
    // The witness record holds no proofs, so they are removed here as well; both sources then give
    // the same four fields.
    out.range_proof.clear();
    out.surjection_proof.clear();
    return std::optional<TxOut>{std::move(out)};
}

std::optional<std::uint32_t> PsetInput::sighash_type() const
{
    const auto value = get(pset_key(PsetInputKey::sighash_type));
    // A missing type gives none, leaving the choice of a default to the caller.
    if (!value || value->size() != 4) return std::nullopt;
    return ByteReader{*value}.u32_le().value();
}

void PsetInput::set_sighash_type(std::uint32_t type) { set(pset_key(PsetInputKey::sighash_type), pset_le32(type)); }

std::optional<Script> PsetInput::redeem_script() const
{
    auto value = get(pset_key(PsetInputKey::redeem_script));
    return value ? std::optional<Script>{Script{*value}} : std::nullopt;
}

void PsetInput::set_redeem_script(const Script& script) { set(pset_key(PsetInputKey::redeem_script), script.bytes()); }

std::optional<Script> PsetInput::witness_script() const
{
    auto value = get(pset_key(PsetInputKey::witness_script));
    return value ? std::optional<Script>{Script{*value}} : std::nullopt;
}

// Returns pairs of raw key data and signature value. Neither the public key nor the signature is
// decoded here.
std::vector<std::pair<Bytes, Bytes>> PsetInput::partial_sigs() const
{
    return all_of_type(static_cast<std::uint8_t>(PsetInputKey::partial_sig));
}

// The compressed public key is the key data, which gives each signer a record of its own.
void PsetInput::add_partial_sig(const PublicKey& key, ByteSpan der_with_sighash)
{
    set(pset_key(PsetInputKey::partial_sig, key.compressed()), Bytes(der_with_sighash.begin(), der_with_sighash.end()));
}

base::Result<std::vector<std::pair<PublicKey, PsetKeyOrigin>>> PsetInput::bip32_derivations() const
{
    return read_derivations(*this, static_cast<std::uint8_t>(PsetInputKey::bip32_derivation));
}

void PsetInput::add_bip32_derivation(const PublicKey& key, const PsetKeyOrigin& origin)
{
    set(pset_key(PsetInputKey::bip32_derivation, key.compressed()), origin_value(origin));
}

std::optional<Script> PsetInput::final_scriptsig() const
{
    auto value = get(pset_key(PsetInputKey::final_scriptsig));
    return value ? std::optional<Script>{Script{*value}} : std::nullopt;
}

void PsetInput::set_final_scriptsig(const Script& script) { set(pset_key(PsetInputKey::final_scriptsig), script.bytes()); }

// An absent record and a record holding an empty stack are different results: the first gives an
// empty optional, the second an optional with an empty vector. parse does not decode this field,
// so a malformed one fails here or in to_transaction.
base::Result<std::optional<std::vector<Bytes>>> PsetInput::final_scriptwitness() const
{
    auto value = get(pset_key(PsetInputKey::final_scriptwitness));
    if (!value) return std::optional<std::vector<Bytes>>{};
    ByteReader r{*value};
    auto stack = r.stack();
    // The stack states its own item count, so any bytes after the last item mean that the record
    // is malformed.
    if (!stack || !r.empty()) return invalid("malformed final script witness");
    return std::optional<std::vector<Bytes>>{std::move(*stack)};
}

void PsetInput::set_final_scriptwitness(const std::vector<Bytes>& stack)
{
    ByteWriter w;
    w.stack(stack);
    set(pset_key(PsetInputKey::final_scriptwitness), w.take());
}

std::optional<Bytes> PsetInput::utxo_rangeproof() const
{
    return bytes_of(get(pset_key(PsetElementsInputKey::utxo_rangeproof)));
}

void PsetInput::set_utxo_rangeproof(ByteSpan proof)
{
    set(pset_key(PsetElementsInputKey::utxo_rangeproof), Bytes(proof.begin(), proof.end()));
}

// ---- PsetOutput ----

Script PsetOutput::script() const
{
    auto value = get(pset_key(PsetOutputKey::script));
    // A missing script and an empty one look the same to the caller. Code that needs the
    // difference has to use has(), as validate_output does.
    return value ? Script{*value} : Script{};
}

// Reads the explicit amount. It may still be present on a blinded output, so a value here does not
// show that the output is unblinded.
std::optional<Amount> PsetOutput::amount() const
{
    const auto value = get(pset_key(PsetOutputKey::amount));
    if (!value || value->size() != 8) return std::nullopt;
    return Amount{ByteReader{*value}.u64_le().value()};
}

std::optional<AssetId> PsetOutput::asset() const
{
    auto value = fixed<32>(get(pset_key(PsetElementsOutputKey::asset)));
    return value ? std::optional<AssetId>{AssetId{*value}} : std::nullopt;
}

std::optional<Commitment33> PsetOutput::value_commitment() const
{
    return fixed<33>(get(pset_key(PsetElementsOutputKey::value_commitment)));
}

std::optional<Commitment33> PsetOutput::asset_commitment() const
{
    return fixed<33>(get(pset_key(PsetElementsOutputKey::asset_commitment)));
}

std::optional<Bytes> PsetOutput::value_rangeproof() const
{
    return bytes_of(get(pset_key(PsetElementsOutputKey::value_rangeproof)));
}

std::optional<Bytes> PsetOutput::asset_surjection_proof() const
{
    return bytes_of(get(pset_key(PsetElementsOutputKey::asset_surjection_proof)));
}

std::optional<Commitment33> PsetOutput::blinding_pubkey() const
{
    return fixed<33>(get(pset_key(PsetElementsOutputKey::blinding_pubkey)));
}

std::optional<Commitment33> PsetOutput::ecdh_pubkey() const
{
    return fixed<33>(get(pset_key(PsetElementsOutputKey::ecdh_pubkey)));
}

std::optional<std::uint32_t> PsetOutput::blinder_index() const
{
    const auto value = get(pset_key(PsetElementsOutputKey::blinder_index));
    if (!value || value->size() != 4) return std::nullopt;
    return ByteReader{*value}.u32_le().value();
}

// Marks the output for blinding. Both records are written together because validate_output refuses
// a blinding key without a blinder index.
void PsetOutput::set_blinding(const PublicKey& key, std::uint32_t blinder_index)
{
    const auto compressed = key.compressed();
    set(pset_key(PsetElementsOutputKey::blinding_pubkey), Bytes(compressed.begin(), compressed.end()));
    set(pset_key(PsetElementsOutputKey::blinder_index), pset_le32(blinder_index));
}

// Stores a finished blinding in one call, since validate_output refuses an output that has a
// blinding key and just some of the five blinding fields. The explicit amount and asset are left
// in the map, and the two blind proofs accompany them. The blinding key is not written here; it
// comes from set_blinding, and is_fully_blinded stays false without it.
void PsetOutput::set_blinded(const Commitment33& value_commitment, const Commitment33& asset_commitment,
                             ByteSpan value_rangeproof, ByteSpan asset_surjection_proof, const PublicKey& ecdh_pubkey,
                             ByteSpan blind_value_proof, ByteSpan blind_asset_proof)
{
    using E = PsetElementsOutputKey;
    const auto ecdh = ecdh_pubkey.compressed();
    set(pset_key(E::value_commitment), Bytes(value_commitment.begin(), value_commitment.end()));
    set(pset_key(E::asset_commitment), Bytes(asset_commitment.begin(), asset_commitment.end()));
    set(pset_key(E::value_rangeproof), Bytes(value_rangeproof.begin(), value_rangeproof.end()));
    set(pset_key(E::asset_surjection_proof), Bytes(asset_surjection_proof.begin(), asset_surjection_proof.end()));
    set(pset_key(E::ecdh_pubkey), Bytes(ecdh.begin(), ecdh.end()));
    set(pset_key(E::blind_value_proof), Bytes(blind_value_proof.begin(), blind_value_proof.end()));
    set(pset_key(E::blind_asset_proof), Bytes(blind_asset_proof.begin(), blind_asset_proof.end()));
}

bool PsetOutput::is_fully_blinded() const
{
    using E = PsetElementsOutputKey;
    // An output with no blinding key was not marked for blinding, so it is not reported as blinded
    // even if commitments are present.
    if (!has(pset_key(E::blinding_pubkey))) return false;
    for (const auto key : {E::value_commitment, E::asset_commitment, E::value_rangeproof, E::asset_surjection_proof,
                           E::ecdh_pubkey}) {
        if (!has(pset_key(key))) return false;
    }
    return true;
}

base::Result<std::vector<std::pair<PublicKey, PsetKeyOrigin>>> PsetOutput::bip32_derivations() const
{
    return read_derivations(*this, static_cast<std::uint8_t>(PsetOutputKey::bip32_derivation));
}

void PsetOutput::add_bip32_derivation(const PublicKey& key, const PsetKeyOrigin& origin)
{
    set(pset_key(PsetOutputKey::bip32_derivation, key.compressed()), origin_value(origin));
}

// Builds the transaction output, preferring commitments to explicit fields. An output with amount
// 5000 and a value commitment gets the commitment; without the commitment it gets 5000 in explicit
// form. Value and asset are chosen independently. When neither form is present, the member keeps
// its default and no error is given, so presence has to be checked elsewhere, as validate_output
// does.
base::Result<TxOut> PsetOutput::to_txout() const
{
    TxOut out;
    out.script_pubkey = script();
    if (auto c = value_commitment()) {
        auto v = ConfidentialValue::from_commitment(*c);
        if (!v) return invalid("malformed value commitment");
        out.value = *v;
    } else if (auto a = amount()) {
        out.value = ConfidentialValue::from_amount(*a);
    }
    if (auto c = asset_commitment()) {
        auto a = ConfidentialAsset::from_commitment(*c);
        if (!a) return invalid("malformed asset commitment");
        out.asset = *a;
    } else if (auto id = asset()) {
        out.asset = ConfidentialAsset::from_id(*id);
    }
    // The ECDH public key takes the place of the output's nonce, from which the receiver derives
    // the secret needed to unblind. Unblinded outputs have none and keep the default nonce.
    if (auto e = ecdh_pubkey()) {
        auto n = ConfidentialNonce::from_pubkey(*e);
        if (!n) return invalid("malformed ECDH public key");
        out.nonce = *n;
    }
    if (auto p = asset_surjection_proof()) out.surjection_proof = std::move(*p);
    if (auto p = value_rangeproof()) out.range_proof = std::move(*p);
    return out;
}

// ---- Pset ----

Pset Pset::create(std::uint32_t tx_version, std::optional<std::uint32_t> fallback_locktime)
{
    // The result already satisfies validate_global: it has the transaction version, PSET version 2
    // and both counts, which start at 0.
    Pset p;
    p.m_global.set(pset_key(PsetGlobalKey::tx_version), pset_le32(tx_version));
    if (fallback_locktime) p.m_global.set(pset_key(PsetGlobalKey::fallback_locktime), pset_le32(*fallback_locktime));
    p.m_global.set(pset_key(PsetGlobalKey::version), pset_le32(2));
    p.update_counts();
    return p;
}

// Reads the stream strictly in order: magic, global map, inputs, outputs. The global map must be
// validated before anything else is read, because its counts decide how many maps follow and which
// kind each one is.
base::Result<Pset> Pset::parse(ByteSpan bytes)
{
    ByteReader r{bytes};
    auto magic = r.take(MAGIC.size());
    if (!magic || !std::equal(magic->begin(), magic->end(), MAGIC.begin())) return invalid("bad magic");
    Pset p;
    auto global = read_map(r, MapKind::global, "global");
    if (!global) return std::unexpected(global.error());
    p.m_global = std::move(*global);
    if (auto ok = validate_global(p.m_global); !ok) return std::unexpected(ok.error());
    // The dereference relies on validate_global having found the count; the value itself may still
    // be malformed, which pset_read_compact reports.
    auto inputs = pset_read_compact(*p.m_global.get(pset_key(PsetGlobalKey::input_count)), "input count");
    if (!inputs) return std::unexpected(inputs.error());
    auto outputs = pset_read_compact(*p.m_global.get(pset_key(PsetGlobalKey::output_count)), "output count");
    if (!outputs) return std::unexpected(outputs.error());
    // Every map takes at least its one-byte separator.
    if (*inputs + *outputs > r.remaining()) return invalid("fewer maps than the counts say");
    for (std::uint64_t i = 0; i < *inputs; ++i) {
        auto map = read_map(r, MapKind::input, "input");
        if (!map) return std::unexpected(map.error());
        PsetInput in;
        // Replaces the PsetMap part of the new input with the records just read, which gives them
        // the typed accessors that validate_input uses.
        static_cast<PsetMap&>(in) = std::move(*map);
        if (auto ok = validate_input(in); !ok) return std::unexpected(ok.error());
        p.m_inputs.push_back(std::move(in));
    }
    for (std::uint64_t i = 0; i < *outputs; ++i) {
        auto map = read_map(r, MapKind::output, "output");
        if (!map) return std::unexpected(map.error());
        PsetOutput out;
        static_cast<PsetMap&>(out) = std::move(*map);
        if (auto ok = validate_output(out); !ok) return std::unexpected(ok.error());
        p.m_outputs.push_back(std::move(out));
    }
    // With counts of 1 input and 1 output, a third map after them ends up here and is refused
    // instead of being dropped silently.
    if (!r.empty()) return invalid("data after the last map");
    return p;
}

Bytes Pset::serialize() const
{
    ByteWriter w;
    w.bytes(MAGIC);
    // Writes the records in the order in which the map holds them, unknown ones included, each as
    // a length-prefixed key and value.
    const auto write_map = [&](const PsetMap& map) {
        for (const auto& record : map.records()) {
            w.var_bytes(record.key);
            w.var_bytes(record.value);
        }
        // A zero byte reads back as a key length of 0, the separator on which read_map stops.
        // Empty maps need it too, or the following map would be taken for this one.
        w.u8(0);
    };
    write_map(m_global);
    for (const auto& in : m_inputs) write_map(in);
    for (const auto& out : m_outputs) write_map(out);
    return w.take();
}

std::uint32_t Pset::tx_version() const
{
    const auto value = m_global.get(pset_key(PsetGlobalKey::tx_version));
    // Falls back to version 2 if the field is missing or has the wrong size. create writes the
    // field and parse requires it at 4 bytes.
    if (!value || value->size() != 4) return 2;
    return ByteReader{*value}.u32_le().value();
}

std::optional<std::uint32_t> Pset::fallback_locktime() const
{
    const auto value = m_global.get(pset_key(PsetGlobalKey::fallback_locktime));
    if (!value || value->size() != 4) return std::nullopt;
    return ByteReader{*value}.u32_le().value();
}

// Returns the key data of the scalar records, 32 bytes each in a parsed PSET. The values carry no
// information and are dropped.
std::vector<Bytes> Pset::scalars() const
{
    std::vector<Bytes> out;
    for (auto& [data, value] : m_global.all_of_elements(static_cast<std::uint8_t>(PsetElementsGlobalKey::scalar))) {
        out.push_back(std::move(data));
    }
    return out;
}

// Has to run after every change to the size of either vector. With a stale count, serialize would
// write a number of maps that parse does not expect, and the result could not be read back.
void Pset::update_counts()
{
    m_global.set(pset_key(PsetGlobalKey::input_count), pset_compact(m_inputs.size()));
    m_global.set(pset_key(PsetGlobalKey::output_count), pset_compact(m_outputs.size()));
}

// Appends an input and returns its index, 0 for the first. Without a sequence no record is
// written, and sequence() then reports 0xffffffff.
std::size_t Pset::add_input(const OutPoint& prevout, std::optional<std::uint32_t> sequence)
{
    PsetInput in;
    // Stored in internal byte order, which is how prevout() reads it back; the usual displayed
    // txid is reversed.
    in.set(pset_key(PsetInputKey::previous_txid), Bytes(prevout.txid.bytes().begin(), prevout.txid.bytes().end()));
    in.set(pset_key(PsetInputKey::output_index), pset_le32(prevout.index));
    if (sequence) in.set(pset_key(PsetInputKey::sequence), pset_le32(*sequence));
    m_inputs.push_back(std::move(in));
    update_counts();
    return m_inputs.size() - 1;
}

// Appends an output with explicit amount and asset and returns its index. It stays explicit until
// set_blinding and set_blinded have been applied.
std::size_t Pset::add_output(const Script& script, Amount amount, const AssetId& asset)
{
    PsetOutput out;
    out.set(pset_key(PsetOutputKey::amount), pset_le64(amount.sat()));
    out.set(pset_key(PsetOutputKey::script), script.bytes());
    out.set(pset_key(PsetElementsOutputKey::asset), Bytes(asset.bytes().begin(), asset.bytes().end()));
    m_outputs.push_back(std::move(out));
    update_counts();
    return m_outputs.size() - 1;
}

// Also works before signing: inputs without final scripts get an empty script_sig and witness.
// Fails on conflicting locktimes or a record that does not decode.
base::Result<Transaction> Pset::to_transaction() const
{
    Transaction tx;
    tx.version = tx_version();

    // BIP-370 locktime: height when every input that requires a lock accepts a height,
    // else time when every such input accepts a time; the largest requirement wins.
    bool any = false;
    // Both flags start true and are cleared by an input that has a requirement but lacks that
    // kind. Inputs with no requirement are skipped and do not affect them.
    bool all_height = true;
    bool all_time = true;
    std::uint32_t height = 0;
    std::uint32_t time = 0;
    for (const auto& in : m_inputs) {
        const auto h = in.get(pset_key(PsetInputKey::required_height_locktime));
        const auto t = in.get(pset_key(PsetInputKey::required_time_locktime));
        if (!h && !t) continue;
        any = true;
        // For example, one input requiring height 100 and another accepting height 120 or some
        // time give height 120: time is ruled out by the first input. If the second accepted a
        // time alone, both flags would be false and the call would fail.
        if (h) height = std::max(height, ByteReader{*h}.u32_le().value());
        else all_height = false;
        if (t) time = std::max(time, ByteReader{*t}.u32_le().value());
        else all_time = false;
    }
    // Has to be tested first: with no requirement at all, both flags are still true, and the
    // height branch would give 0 instead of the fallback locktime.
    if (!any) {
        tx.locktime = fallback_locktime().value_or(0);
    } else if (all_height) {
        // Height is tested before time, so it wins when every input accepts both.
        tx.locktime = height;
    } else if (all_time) {
        tx.locktime = time;
    } else {
        return invalid("conflicting locktime requirements");
    }

    using E = PsetElementsInputKey;
    for (const auto& in : m_inputs) {
        TxIn txin;
        txin.prevout = in.prevout();
        txin.sequence = in.sequence();
        const auto value = in.get(pset_key(E::issuance_value));
        const auto value_commitment = in.get(pset_key(E::issuance_value_commitment));
        const auto keys = in.get(pset_key(E::issuance_inflation_keys_amount));
        const auto keys_commitment = in.get(pset_key(E::issuance_inflation_keys_commitment));
        // An issuance is recognised by its amounts. A blinding nonce or entropy without any of
        // these four fields does not create one.
        if (value || value_commitment || keys || keys_commitment) {
            AssetIssuance issuance;
            if (auto nonce = fixed<32>(in.get(pset_key(E::issuance_blinding_nonce)))) issuance.asset_blinding_nonce = *nonce;
            if (auto entropy = fixed<32>(in.get(pset_key(E::issuance_asset_entropy)))) issuance.asset_entropy = *entropy;
            // Turns one commitment and explicit pair into a confidential value, with the
            // commitment taking priority. If neither is present the value stays null, as when an
            // issuance creates an asset but no inflation keys. The value() calls rely on sizes of
            // 33 and 8 bytes, which validate_input enforces.
            const auto confidential = [](std::optional<ByteSpan> commitment, std::optional<ByteSpan> explicit_value)
                -> base::Result<ConfidentialValue> {
                if (commitment) {
                    auto c = ConfidentialValue::from_commitment(fixed<33>(commitment).value());
                    if (!c) return invalid("malformed issuance commitment");
                    return *c;
                }
                if (explicit_value) return ConfidentialValue::from_amount(Amount{ByteReader{*explicit_value}.u64_le().value()});
                return ConfidentialValue{};
            };
            auto amount = confidential(value_commitment, value);
            if (!amount) return std::unexpected(amount.error());
            auto inflation = confidential(keys_commitment, keys);
            if (!inflation) return std::unexpected(inflation.error());
            issuance.amount = *amount;
            issuance.inflation_keys = *inflation;
            // The issuance is attached to the input only if it is not null by its own test.
            if (!issuance.is_null()) txin.issuance = issuance;
            if (auto proof = in.get(pset_key(E::issuance_value_rangeproof))) {
                txin.issuance_amount_rangeproof.assign(proof->begin(), proof->end());
            }
            if (auto proof = in.get(pset_key(E::issuance_inflation_keys_rangeproof))) {
                txin.inflation_keys_rangeproof.assign(proof->begin(), proof->end());
            }
        }
        // The presence of this record is what makes the input a peg-in. Its value must be one
        // complete witness stack with nothing after it.
        if (auto pegin = in.get(pset_key(E::peg_in_witness))) {
            ByteReader r{*pegin};
            auto stack = r.stack();
            if (!stack || !r.empty()) return invalid("malformed peg-in witness");
            txin.is_pegin = true;
            txin.pegin_witness = std::move(*stack);
        }
        if (auto script_sig = in.final_scriptsig()) txin.script_sig = std::move(*script_sig);
        auto witness = in.final_scriptwitness();
        if (!witness) return std::unexpected(witness.error());
        // The outer dereference opens the Result and the inner one the optional. Without a final
        // witness the input's witness stays empty.
        if (*witness) txin.witness = std::move(**witness);
        tx.inputs.push_back(std::move(txin));
    }
    for (const auto& out : m_outputs) {
        // Goes through the same conversion as validate_output, so blinded outputs enter with their
        // commitments and proofs, and the others with explicit values.
        auto txout = out.to_txout();
        if (!txout) return std::unexpected(txout.error());
        tx.outputs.push_back(std::move(*txout));
    }
    return tx;
}

}  // namespace corvanta::liquid
