/*
 * Turns Elements transactions into consensus bytes and back, and derives ids, sizes and fees from
 * them. Parsing builds inputs, outputs and locktime first and then fills the witness fields into
 * the entries already built. Both serialisations share one writer, and the ids hash its output.
 * Sizes are instead added up field by field, so a change to the written layout has to be repeated
 * in the size helpers.
 */
#include "liquid/tx/transaction.h"

#include "liquid/crypto/hash.h"
#include "liquid/tx/encoding.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

// The serialised index holds two flags above a 30-bit output number: 0x80000003 is output 3 with
// an issuance record after the sequence.
constexpr std::uint32_t ISSUANCE_FLAG = 0x80000000;
constexpr std::uint32_t PEGIN_FLAG = 0x40000000;
constexpr std::uint32_t INDEX_MASK = 0x3fffffff;

// Smallest serialised input (txid, index, empty script, sequence) and output (asset,
// explicit value, null nonce, empty script): counts are checked against these so a
// hostile count cannot make us reserve memory the data could not fill.
constexpr std::size_t MIN_INPUT_SIZE = 32 + 4 + 1 + 4;
constexpr std::size_t MIN_OUTPUT_SIZE = 33 + 9 + 1 + 1;

// Rewraps the error of a failed Result so that a function with another value type can return it.
// `r` must hold an error.
template <typename T>
std::unexpected<base::Error> pass(const Result<T>& r)
{
    return std::unexpected(r.error());
}

Result<TxIn> read_input(ByteReader& r)
{
    TxIn in;
    auto txid = r.array<32>();
    if (!txid) return pass(txid);
    auto index = r.u32_le();
    if (!index) return pass(index);
    auto script = r.var_bytes();
    if (!script) return pass(script);
    auto sequence = r.u32_le();
    if (!sequence) return pass(sequence);
    in.prevout.txid = Txid{*txid};
    in.script_sig = Script{std::move(*script)};
    in.sequence = *sequence;
    bool has_issuance = false;
    // A coinbase index has all bits set, so both flag tests would succeed and the mask would alter
    // it; it is kept whole instead.
    if (*index == COINBASE_INDEX) {
        in.prevout.index = *index;
    } else {
        has_issuance = (*index & ISSUANCE_FLAG) != 0;
        in.is_pegin = (*index & PEGIN_FLAG) != 0;
        in.prevout.index = *index & INDEX_MASK;
    }
    if (has_issuance) {
        AssetIssuance issuance;
        auto nonce = r.array<32>();
        if (!nonce) return pass(nonce);
        auto entropy = r.array<32>();
        if (!entropy) return pass(entropy);
        auto amount = ConfidentialValue::read(r);
        if (!amount) return pass(amount);
        auto keys = ConfidentialValue::read(r);
        if (!keys) return pass(keys);
        issuance.asset_blinding_nonce = *nonce;
        issuance.asset_entropy = *entropy;
        issuance.amount = *amount;
        issuance.inflation_keys = *keys;
        // write_input drops a null record together with its flag, so accepting one here would make
        // the bytes written differ from the bytes read.
        if (issuance.is_null()) return fail(ErrorCode::invalid_input, "superfluous issuance record");
        in.issuance = issuance;
    }
    return in;
}

Result<TxOut> read_output(ByteReader& r)
{
    TxOut out;
    auto asset = ConfidentialAsset::read(r);
    if (!asset) return pass(asset);
    if (asset->is_null()) return fail(ErrorCode::invalid_input, "null output asset");
    auto value = ConfidentialValue::read(r);
    if (!value) return pass(value);
    if (value->is_null()) return fail(ErrorCode::invalid_input, "null output value");
    // Unlike the asset and the value, the nonce may be null.
    auto nonce = ConfidentialNonce::read(r);
    if (!nonce) return pass(nonce);
    auto script = r.var_bytes();
    if (!script) return pass(script);
    out.asset = *asset;
    out.value = *value;
    out.nonce = *nonce;
    out.script_pubkey = Script{std::move(*script)};
    return out;
}

Result<void> write_input(ByteWriter& w, const TxIn& in)
{
    w.bytes(in.prevout.txid.span());
    std::uint32_t index = in.prevout.index;
    // A null record counts as no issuance, so that the flag and the record are either both written
    // or both left out.
    const bool issuance = in.issuance && !in.issuance->is_null();
    // A coinbase index is written as it stands; an issuance or peg-in mark on such an input is
    // dropped without an error.
    if (!in.is_coinbase()) {
        // A larger index would run into the flag bits: 0x40000001 would be read back as output 1
        // of a peg-in input.
        if (index > INDEX_MASK) return fail(ErrorCode::invalid_input, "input index too large");
        if (issuance) index |= ISSUANCE_FLAG;
        if (in.is_pegin) index |= PEGIN_FLAG;
    }
    w.u32_le(index);
    w.var_bytes(in.script_sig.span());
    w.u32_le(in.sequence);
    if (issuance && !in.is_coinbase()) write_issuance(w, *in.issuance);
    return {};
}

Result<base::Bytes> serialize_impl(const Transaction& tx, bool with_witness)
{
    // With every proof and stack empty the flag stays 0 even when the witness is asked for, since
    // parse refuses a flag of 1 with nothing behind it.
    const bool witness = with_witness && tx.has_witness();
    ByteWriter w;
    w.u32_le(tx.version);
    w.u8(witness ? 1 : 0);
    w.compact_size(tx.inputs.size());
    for (const auto& in : tx.inputs) {
        auto ok = write_input(w, in);
        if (!ok) return std::unexpected(ok.error());
    }
    w.compact_size(tx.outputs.size());
    for (const auto& out : tx.outputs) out.write(w);
    w.u32_le(tx.locktime);
    if (witness) {
        // Once any witness part is non-empty, all inputs and outputs write their fields. An empty
        // field still costs its one-byte zero: 4 bytes for a bare input, 2 for a bare output.
        for (const auto& in : tx.inputs) {
            w.var_bytes(in.issuance_amount_rangeproof);
            w.var_bytes(in.inflation_keys_rangeproof);
            w.stack(in.witness);
            w.stack(in.pegin_witness);
        }
        for (const auto& out : tx.outputs) {
            w.var_bytes(out.surjection_proof);
            w.var_bytes(out.range_proof);
        }
    }
    return w.take();
}

// Length of a byte string with its CompactSize prefix: 1 + 100 = 101 for 100 bytes, 3 + 300 = 303
// for 300.
std::size_t var_size(const base::Bytes& b) { return compact_size_length(b.size()) + b.size(); }

}  // namespace

bool AssetIssuance::is_reissuance() const
{
    for (auto b : asset_blinding_nonce)
        if (b != 0) return true;
    return false;
}

bool TxIn::has_witness() const
{
    return !issuance_amount_rangeproof.empty() || !inflation_keys_rangeproof.empty() || !witness.empty() ||
           !pegin_witness.empty();
}

// Leaves out the two proofs, which serialize_impl writes later in the witness section.
void TxOut::write(ByteWriter& w) const
{
    asset.write(w);
    value.write(w);
    nonce.write(w);
    w.var_bytes(script_pubkey.span());
}

void write_issuance(ByteWriter& w, const AssetIssuance& issuance)
{
    w.bytes(issuance.asset_blinding_nonce);
    w.bytes(issuance.asset_entropy);
    issuance.amount.write(w);
    issuance.inflation_keys.write(w);
}

Result<Transaction> Transaction::parse(base::ByteSpan bytes)
{
    ByteReader r{bytes};
    Transaction tx;
    auto version = r.u32_le();
    if (!version) return pass(version);
    tx.version = *version;
    auto flag = r.u8();
    if (!flag) return pass(flag);
    if (*flag > 1) return fail(ErrorCode::invalid_input, "unknown optional data");

    auto input_count = r.count(MIN_INPUT_SIZE);
    if (!input_count) return pass(input_count);
    tx.inputs.reserve(*input_count);
    for (std::size_t i = 0; i < *input_count; ++i) {
        auto in = read_input(r);
        if (!in) return pass(in);
        tx.inputs.push_back(std::move(*in));
    }
    auto output_count = r.count(MIN_OUTPUT_SIZE);
    if (!output_count) return pass(output_count);
    tx.outputs.reserve(*output_count);
    for (std::size_t i = 0; i < *output_count; ++i) {
        auto out = read_output(r);
        if (!out) return pass(out);
        tx.outputs.push_back(std::move(*out));
    }
    auto locktime = r.u32_le();
    if (!locktime) return pass(locktime);
    tx.locktime = *locktime;

    // The section carries no input or output counts: its entries belong to the inputs and then the
    // outputs by position, so both lists must be complete by now.
    if (*flag == 1) {
        for (auto& in : tx.inputs) {
            auto a = r.var_bytes();
            if (!a) return pass(a);
            auto b = r.var_bytes();
            if (!b) return pass(b);
            auto stack = r.stack();
            if (!stack) return pass(stack);
            auto pegin = r.stack();
            if (!pegin) return pass(pegin);
            in.issuance_amount_rangeproof = std::move(*a);
            in.inflation_keys_rangeproof = std::move(*b);
            in.witness = std::move(*stack);
            in.pegin_witness = std::move(*pegin);
        }
        for (auto& out : tx.outputs) {
            auto s = r.var_bytes();
            if (!s) return pass(s);
            auto p = r.var_bytes();
            if (!p) return pass(p);
            out.surjection_proof = std::move(*s);
            out.range_proof = std::move(*p);
        }
        // serialize() would write flag 0 for such a transaction, so accepting it would give one
        // transaction two encodings.
        if (!tx.has_witness()) return fail(ErrorCode::invalid_input, "superfluous witness record");
    }
    if (!r.empty()) return fail(ErrorCode::invalid_input, "trailing bytes after transaction");
    return tx;
}

Result<Transaction> Transaction::from_hex(std::string_view hex)
{
    auto bytes = base::from_hex(hex);
    if (!bytes) return pass(bytes);
    return parse(*bytes);
}

Result<base::Bytes> Transaction::serialize() const { return serialize_impl(*this, true); }
Result<base::Bytes> Transaction::serialize_without_witness() const { return serialize_impl(*this, false); }

Result<std::string> Transaction::to_hex() const
{
    auto bytes = serialize();
    if (!bytes) return pass(bytes);
    return base::to_hex(*bytes);
}

bool Transaction::has_witness() const
{
    for (const auto& in : inputs)
        if (in.has_witness()) return true;
    for (const auto& out : outputs)
        if (out.has_witness()) return true;
    return false;
}

Txid Transaction::txid() const
{
    auto bytes = serialize_without_witness();
    return bytes ? Txid{sha256d(*bytes)} : Txid{};
}

Wtxid Transaction::wtxid() const
{
    auto bytes = serialize();
    return bytes ? Wtxid{sha256d(*bytes)} : Wtxid{};
}

namespace {

// Item count plus each prefixed item: a stack of 72 and 33 bytes takes 1 + 73 + 34 = 108.
std::size_t stack_size(const std::vector<base::Bytes>& items)
{
    std::size_t n = compact_size_length(items.size());
    for (const auto& item : items) n += var_size(item);
    return n;
}

// Size of the witness section (zero when there is none).
std::size_t witness_size(const Transaction& tx)
{
    // Has to match the condition in serialize_impl: without a witness not even the empty length
    // bytes are written.
    if (!tx.has_witness()) return 0;
    std::size_t n = 0;
    for (const auto& in : tx.inputs) {
        n += var_size(in.issuance_amount_rangeproof) + var_size(in.inflation_keys_rangeproof) + stack_size(in.witness) +
             stack_size(in.pegin_witness);
    }
    for (const auto& out : tx.outputs) n += var_size(out.surjection_proof) + var_size(out.range_proof);
    return n;
}

// Size without the witness section (flag byte included).
std::size_t base_size(const Transaction& tx)
{
    // Version, flag, two counts and locktime: 4 + 1 + 1 + 1 + 4 = 11 bytes while both counts are
    // below 253. Index ranges are not checked here, so a transaction that serialize() refuses
    // still gets a size.
    std::size_t n = 4 + 1 + compact_size_length(tx.inputs.size()) + compact_size_length(tx.outputs.size()) + 4;
    for (const auto& in : tx.inputs) {
        n += 32 + 4 + var_size(in.script_sig.bytes()) + 4;
        // Repeats the conditions under which write_input emits the record; if they diverge, size()
        // no longer equals the serialised length. The 64 covers the blinding nonce and the
        // entropy.
        if (in.issuance && !in.issuance->is_null() && !in.is_coinbase()) {
            n += 64 + in.issuance->amount.serialized_size() + in.issuance->inflation_keys.serialized_size();
        }
    }
    for (const auto& out : tx.outputs) {
        n += out.asset.serialized_size() + out.value.serialized_size() + out.nonce.serialized_size() +
             var_size(out.script_pubkey.bytes());
    }
    return n;
}

}  // namespace

// Sizes are computed, not serialised: fee estimation calls them often.
std::size_t Transaction::size() const { return base_size(*this) + witness_size(*this); }

// Base bytes end up counted four times and witness bytes once: 200 base and 110 witness bytes give
// 3 * 200 + 310 = 910.
std::size_t Transaction::weight() const { return 3 * base_size(*this) + size(); }

Result<Amount> Transaction::fee(const AssetId& asset) const
{
    std::uint64_t total = 0;
    for (const auto& out : outputs) {
        // is_fee() must be tested first: it establishes that the value is explicit, which the
        // unchecked dereference of amount() below relies on.
        if (!out.is_fee() || out.asset.explicit_id() != asset) continue;
        const auto sat = out.value.amount()->sat();
        // Compared before adding, because the unsigned sum would wrap silently. With `total` at
        // UINT64_MAX - 5, another 5 still fits and 6 fails.
        if (sat > UINT64_MAX - total) return fail(ErrorCode::invalid_input, "fee overflows");
        total += sat;
    }
    return Amount{total};
}

// Adding 3 makes the integer division round up: a weight of 910 gives 228, while 908 gives exactly
// 227.
std::size_t Transaction::vsize() const { return (weight() + 3) / 4; }

std::size_t Transaction::discount_weight() const
{
    std::size_t w = weight();
    const bool witness = has_witness();
    for (const auto& out : outputs) {
        // The two length bytes of empty proofs stay counted, so an output without proofs takes off
        // 1 + 1 - 2 = 0 and one with proofs of 100 and 300 bytes takes off 101 + 303 - 2 = 402.
        // Without a witness weight() holds no such bytes, and subtracting would be wrong.
        if (witness) w -= var_size(out.surjection_proof) + var_size(out.range_proof) - 2;
        // A commitment takes 33 bytes against 9 for an explicit value and 1 for a null nonce.
        // These are base bytes of weight 4, hence 24 * 4 = 96 and 32 * 4 = 128, with or without a
        // witness.
        if (out.value.is_commitment()) w -= 96;
        if (out.nonce.is_commitment()) w -= 128;
    }
    return w;
}

std::size_t Transaction::discount_vsize() const { return (discount_weight() + 3) / 4; }

}  // namespace corvanta::liquid
