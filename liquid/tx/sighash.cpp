/*
 * Serialises the parts of a transaction that a signature commits to and hashes them, in one form
 * each for segwit v0, legacy and taproot key path. The hash type picks which inputs and outputs
 * are covered. Segwit v0 and taproot condense lists into digests before the final hash, while
 * legacy writes every selected field into one stream. Each function reads the transaction without
 * changing it and works in local writers. Field order, length prefixes and the choice of single or
 * double SHA-256 are all part of the result, so changing any of them invalidates signatures.
 */
#include "liquid/tx/sighash.h"

#include "liquid/crypto/hash.h"
#include "liquid/tx/encoding.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

// Keeps the low 30 bits, so the two top flag bits drop out: 0x80000001 is hashed as index 1.
constexpr std::uint32_t INDEX_MASK = 0x3fffffff;

void write_outpoint(ByteWriter& w, const OutPoint& prevout)
{
    w.bytes(prevout.txid.span());
    // Hashes commit to the plain index; only the raw serialisation carries the flags.
    w.u32_le(prevout.index == COINBASE_INDEX ? prevout.index : prevout.index & INDEX_MASK);
}

// An input without an issuance still writes one zero byte, so each input leaves a mark in the
// combined stream.
void write_input_issuance(ByteWriter& w, const TxIn& in)
{
    if (in.issuance && !in.issuance->is_null()) {
        write_issuance(w, *in.issuance);
    } else {
        w.u8(0x00);
    }
}

// Segwit v0 and legacy use the double hash, taproot the single one; mixing them up gives a wrong
// digest without any error.
Hash256 hash_d(const ByteWriter& w) { return Hash256{sha256d(w.data())}; }
Hash256 hash_s(const ByteWriter& w) { return Hash256{sha256(w.data())}; }

// Range proof first, then surjection proof: the segwit v0 and legacy order.
void write_proofs_rangeproof_first(ByteWriter& w, const TxOut& out)
{
    w.var_bytes(out.range_proof);
    w.var_bytes(out.surjection_proof);
}

}  // namespace

// Values such as 0x01 and 0xc3 pass. 0x00 fails for its base, 0x21 for the stray bit 0x20, and
// anything above 0xff for its high bits.
bool SighashType::is_defined() const
{
    const auto b = base();
    return b >= ALL && b <= SINGLE && (m_value & ~(0x1fu | RANGEPROOF | ANYONECANPAY)) == 0 && (m_value & 0x1c) == 0;
}

Result<Hash256> segwit_v0_sighash(const Transaction& tx, std::size_t input_index, const Script& script_code,
                                  const ConfidentialValue& spent_value, SighashType type, bool rangeproof_active)
{
    auto preimage = segwit_v0_preimage(tx, input_index, script_code, spent_value, type, rangeproof_active);
    if (!preimage) return std::unexpected(preimage.error());
    return Hash256{sha256d(*preimage)};
}

// Follows the BIP-143 scheme with Elements additions: an issuance digest, the value in its
// serialised form and an optional range-proof digest. Keeping the bytes apart from the final hash
// lets a mismatch be traced field by field.
Result<base::Bytes> segwit_v0_preimage(const Transaction& tx, std::size_t input_index, const Script& script_code,
                                       const ConfidentialValue& spent_value, SighashType type, bool rangeproof_active)
{
    if (input_index >= tx.inputs.size()) return fail(ErrorCode::invalid_input, "input index out of range");
    const auto base = type.base();
    const bool acp = type.anyone_can_pay();
    // On a chain that does not honour the flag, the bit is still hashed as part of type.value()
    // but adds no proofs.
    const bool rp = type.rangeproof() && rangeproof_active;
    const bool single = base == SighashType::SINGLE;
    const bool none = base == SighashType::NONE;

    // A digest that the type leaves out keeps its default value. The first four are written
    // regardless, so their slots in the preimage stay put.
    Hash256 prevouts, sequences, issuances, outputs, rangeproofs;
    if (!acp) {
        ByteWriter p, s, i;
        for (const auto& in : tx.inputs) {
            write_outpoint(p, in.prevout);
            s.u32_le(in.sequence);
            write_input_issuance(i, in);
        }
        prevouts = hash_d(p);
        // NONE and SINGLE leave the other inputs' sequences open to change, though their outpoints
        // and issuances stay committed.
        if (!single && !none) sequences = hash_d(s);
        issuances = hash_d(i);
    }
    if (!single && !none) {
        ByteWriter o, r;
        for (const auto& out : tx.outputs) {
            out.write(o);
            if (rp) write_proofs_rangeproof_first(r, out);
        }
        outputs = hash_d(o);
        // SINGLE covers just the output with the input's own index. If there is none, `outputs`
        // keeps its default and hashing goes on, unlike in legacy_sighash.
        if (rp) rangeproofs = hash_d(r);
    } else if (single && input_index < tx.outputs.size()) {
        ByteWriter o, r;
        tx.outputs[input_index].write(o);
        outputs = hash_d(o);
        if (rp) {
            write_proofs_rangeproof_first(r, tx.outputs[input_index]);
            rangeproofs = hash_d(r);
        }
    }

    const auto& in = tx.inputs[input_index];
    ByteWriter w;
    w.u32_le(tx.version);
    w.bytes(prevouts.span());
    w.bytes(sequences.span());
    w.bytes(issuances.span());
    write_outpoint(w, in.prevout);
    w.var_bytes(script_code.span());
    spent_value.write(w);
    w.u32_le(in.sequence);
    // Here a missing issuance writes nothing, not the zero byte used in the issuance digest above.
    if (in.issuance && !in.issuance->is_null()) write_issuance(w, *in.issuance);
    w.bytes(outputs.span());
    // This slot exists only when range proofs are covered, so the preimage is then 32 bytes
    // longer.
    if (rp) w.bytes(rangeproofs.span());
    w.u32_le(tx.locktime);
    w.u32_le(type.value());
    return w.take();
}

// Rewrites the transaction into one stream instead of digests: the signed input carries the script
// code, the rest are blanked as the type demands. The spent value is not covered, which is why no
// parameter asks for it.
Result<Hash256> legacy_sighash(const Transaction& tx, std::size_t input_index, const Script& script_code,
                               SighashType type, bool rangeproof_active)
{
    if (input_index >= tx.inputs.size()) return fail(ErrorCode::invalid_input, "input index out of range");
    const auto base = type.base();
    const bool acp = type.anyone_can_pay();
    const bool rp = type.rangeproof() && rangeproof_active;
    const bool single = base == SighashType::SINGLE;
    const bool none = base == SighashType::NONE;
    // This has to come before the output loop, which would otherwise index past the end. Input 2
    // with only two outputs takes this path.
    if (single && input_index >= tx.outputs.size()) {
        // The historic "sign the number one" answer of the node; kept for consensus.
        Hash256::Array one{};
        one[0] = 1;
        return Hash256{one};
    }
    const Script code = without_code_separators(script_code);

    ByteWriter w;
    w.u32_le(tx.version);
    const auto write_in = [&](std::size_t k) {
        const auto& in = tx.inputs[k];
        write_outpoint(w, in.prevout);
        if (k == input_index) {
            w.var_bytes(code.span());
        } else {
            w.u8(0x00);
        }
        // For NONE and SINGLE the other inputs' sequences are hashed as 0, so their owners can
        // still change them.
        w.u32_le(k != input_index && (single || none) ? 0 : in.sequence);
        if (in.issuance && !in.issuance->is_null()) write_issuance(w, *in.issuance);
    };
    if (acp) {
        w.compact_size(1);
        write_in(input_index);
    } else {
        w.compact_size(tx.inputs.size());
        for (std::size_t k = 0; k < tx.inputs.size(); ++k) write_in(k);
    }
    // SINGLE on input 2 writes a count of 3: two blanked outputs, then output 2 in full.
    const std::size_t output_count = none ? 0 : single ? input_index + 1 : tx.outputs.size();
    w.compact_size(output_count);
    for (std::size_t k = 0; k < output_count; ++k) {
        if (single && k != input_index) {
            // The node blanks earlier outputs as null asset, value, nonce and script.
            w.bytes(std::array<std::uint8_t, 4>{0, 0, 0, 0});
            continue;
        }
        tx.outputs[k].write(w);
        // The proofs follow their own output directly here, where segwit v0 gathers them in a
        // separate digest.
        if (rp) write_proofs_rangeproof_first(w, tx.outputs[k]);
    }
    w.u32_le(tx.locktime);
    w.u32_le(type.value());
    return hash_d(w);
}

// Needs the spent output of every input, because without ANYONECANPAY the hash commits to all of
// their assets, values and scripts. Entry k must belong to input k; only the count can be checked
// here.
Result<Hash256> taproot_keypath_sighash(const Transaction& tx, std::size_t input_index,
                                        std::span<const SpentOutput> spent_outputs, std::uint8_t hash_type,
                                        const BlockHash& genesis, std::optional<base::ByteSpan> annex)
{
    if (input_index >= tx.inputs.size()) return fail(ErrorCode::invalid_input, "input index out of range");
    if (spent_outputs.size() != tx.inputs.size()) {
        return fail(ErrorCode::invalid_input, "one spent output per input is needed");
    }
    const std::uint8_t base = hash_type & 0x03;
    const bool acp = (hash_type & 0x80) != 0;
    // 0x80 is refused because its base is 0, and 0x41 because of a bit in 0x7c. What remains is 0,
    // 1 to 3 and 0x81 to 0x83.
    if (!(hash_type == 0 || ((hash_type & 0x7c) == 0 && base != 0))) {
        return fail(ErrorCode::invalid_input, "invalid taproot hash type");
    }
    const bool single = base == 3;
    const bool none = base == 2;
    if (single && input_index >= tx.outputs.size()) {
        return fail(ErrorCode::invalid_input, "SINGLE without a matching output");
    }

    // write_outpoint strips the flag bits from the index, so this byte commits to them separately:
    // 0x80 for an issuance, 0x40 for a peg-in, 0xc0 for both.
    const auto outpoint_flag = [](const TxIn& in) -> std::uint8_t {
        std::uint8_t f = 0;
        if (in.issuance && !in.issuance->is_null()) f |= 0x80;
        if (in.is_pegin) f |= 0x40;
        return f;
    };
    const auto write_issuance_part = [](ByteWriter& w, const TxIn& in) {
        if (in.issuance && !in.issuance->is_null()) {
            write_issuance(w, *in.issuance);
            ByteWriter proofs;
            proofs.var_bytes(in.issuance_amount_rangeproof);
            proofs.var_bytes(in.inflation_keys_rangeproof);
            w.bytes(hash_s(proofs).span());
        } else {
            w.u8(0x00);
        }
    };

    ByteWriter m;
    m.u8(hash_type);
    m.u32_le(tx.version);
    m.u32_le(tx.locktime);
    if (!acp) {
        ByteWriter flags, outpoints, amounts, scripts, sequences, issuances, issuance_proofs;
        for (std::size_t k = 0; k < tx.inputs.size(); ++k) {
            const auto& in = tx.inputs[k];
            flags.u8(outpoint_flag(in));
            write_outpoint(outpoints, in.prevout);
            spent_outputs[k].asset.write(amounts);
            spent_outputs[k].value.write(amounts);
            scripts.var_bytes(spent_outputs[k].script_pubkey.span());
            sequences.u32_le(in.sequence);
            if (in.issuance && !in.issuance->is_null()) {
                write_issuance(issuances, *in.issuance);
            } else {
                issuances.u8(0x00);
            }
            // Both proofs are written for each input, even one without an issuance, unlike in
            // write_issuance_part.
            issuance_proofs.var_bytes(in.issuance_amount_rangeproof);
            issuance_proofs.var_bytes(in.inflation_keys_rangeproof);
        }
        // The order of this list is the order of the digests in the message.
        for (const auto* part : {&flags, &outpoints, &amounts, &scripts, &sequences, &issuances, &issuance_proofs}) {
            m.bytes(hash_s(*part).span());
        }
    }
    // Type 0 has base 0 and so covers all outputs as ALL does, yet the two hashes differ because
    // hash_type itself is in the message.
    if (!single && !none) {
        ByteWriter outs, proofs;
        for (const auto& out : tx.outputs) {
            out.write(outs);
            // Surjection proof first, the reverse of write_proofs_rangeproof_first, so that helper
            // can't be used here.
            proofs.var_bytes(out.surjection_proof);
            proofs.var_bytes(out.range_proof);
        }
        m.bytes(hash_s(outs).span());
        m.bytes(hash_s(proofs).span());
    }
    m.u8(annex ? 1 : 0);
    // With ANYONECANPAY the input is spelled out in full and its position stays open. Otherwise
    // the digests above are the same for every input, and the index tells them apart.
    if (acp) {
        const auto& in = tx.inputs[input_index];
        m.u8(outpoint_flag(in));
        write_outpoint(m, in.prevout);
        spent_outputs[input_index].asset.write(m);
        spent_outputs[input_index].value.write(m);
        m.var_bytes(spent_outputs[input_index].script_pubkey.span());
        m.u32_le(in.sequence);
        write_issuance_part(m, in);
    } else {
        m.u32_le(static_cast<std::uint32_t>(input_index));
    }
    if (annex) {
        ByteWriter a;
        a.var_bytes(*annex);
        m.bytes(hash_s(a).span());
    }
    // The SINGLE digests come after the annex, while those for all outputs come before it.
    if (single) {
        ByteWriter out, proofs;
        tx.outputs[input_index].write(out);
        proofs.var_bytes(tx.outputs[input_index].surjection_proof);
        proofs.var_bytes(tx.outputs[input_index].range_proof);
        m.bytes(hash_s(out).span());
        m.bytes(hash_s(proofs).span());
    }

    const auto tag = sha256(base::as_bytes("TapSighash/elements"));
    Sha256 h;
    // A tagged hash: the tag digest twice, then the genesis hash twice, which ties the signature
    // to one chain.
    h.write(tag).write(tag).write(genesis.span()).write(genesis.span()).write(m.data());
    return Hash256{h.finalize()};
}

}  // namespace corvanta::liquid
