/*
 * Builds output scripts byte by byte and reads them back by the same byte layout. Builders that
 * take a key or script hash it first and hand the digest to the matching fixed-size template. In
 * the other direction, classify compares fixed offsets, then tries witness_program and finally
 * parse_multisig, which works on the elements from parse_script. script_payload slices at offsets
 * that classify has already proved. The functions share no state, so a changed template must be
 * changed in its builder, in classify and in script_payload together.
 */
#include "liquid/tx/script.h"

#include "liquid/crypto/hash.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

Result<Script> Script::from_hex(std::string_view hex)
{
    auto bytes = base::from_hex(hex);
    if (!bytes) return std::unexpected(bytes.error());
    return Script{std::move(*bytes)};
}

// The length goes before the data in the shortest of four forms, little-endian when wider than one
// byte. 75 bytes get the single prefix 4b, 76 bytes get 4c 4c, and 300 bytes get 4d 2c 01. Empty
// data takes the first branch and writes 00, which is OP_0.
void append_push(base::Bytes& script, base::ByteSpan data)
{
    const auto n = data.size();
    if (n < OP_PUSHDATA1) {
        script.push_back(static_cast<std::uint8_t>(n));
    } else if (n <= 0xff) {
        script.push_back(OP_PUSHDATA1);
        script.push_back(static_cast<std::uint8_t>(n));
    } else if (n <= 0xffff) {
        script.push_back(OP_PUSHDATA2);
        script.push_back(static_cast<std::uint8_t>(n));
        script.push_back(static_cast<std::uint8_t>(n >> 8));
    } else {
        script.push_back(OP_PUSHDATA4);
        for (int i = 0; i < 4; ++i) script.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    }
    script.insert(script.end(), data.begin(), data.end());
}

Script p2pkh_script(std::span<const std::uint8_t, 20> pubkey_hash)
{
    // The 20 is the direct-push prefix of the hash, and the span's fixed extent keeps the two in
    // agreement. The result is 3 + 20 + 2 = 25 bytes, the size classify tests for.
    base::Bytes s{OP_DUP, OP_HASH160, 20};
    s.insert(s.end(), pubkey_hash.begin(), pubkey_hash.end());
    s.push_back(OP_EQUALVERIFY);
    s.push_back(OP_CHECKSIG);
    return Script{std::move(s)};
}

// Segwit v0 signs a P2WPKH spend as if the key hash sat in a P2PKH script, so this is not the
// 22-byte output script itself.
Script p2wpkh_script_code(std::span<const std::uint8_t, 20> pubkey_hash) { return p2pkh_script(pubkey_hash); }

Script p2sh_script(std::span<const std::uint8_t, 20> script_hash)
{
    base::Bytes s{OP_HASH160, 20};
    s.insert(s.end(), script_hash.begin(), script_hash.end());
    s.push_back(OP_EQUAL);
    return Script{std::move(s)};
}

Script p2wpkh_script(std::span<const std::uint8_t, 20> pubkey_hash)
{
    base::Bytes s{OP_0, 20};
    s.insert(s.end(), pubkey_hash.begin(), pubkey_hash.end());
    return Script{std::move(s)};
}

Script p2wsh_script(std::span<const std::uint8_t, 32> script_hash)
{
    base::Bytes s{OP_0, 32};
    s.insert(s.end(), script_hash.begin(), script_hash.end());
    return Script{std::move(s)};
}

// The key goes in as given, neither hashed nor tweaked, so the caller must pass the final output
// key.
Script p2tr_script(std::span<const std::uint8_t, 32> output_key_x)
{
    base::Bytes s{OP_1, 32};
    s.insert(s.end(), output_key_x.begin(), output_key_x.end());
    return Script{std::move(s)};
}

Result<Script> witness_script_pubkey(unsigned version, base::ByteSpan program)
{
    if (version > 16) return fail(ErrorCode::invalid_input, "invalid witness version");
    if (program.size() < 2 || program.size() > 40) return fail(ErrorCode::invalid_input, "invalid witness program length");
    // Version 0 defines just two programs, a 20-byte key hash and a 32-byte script hash; later
    // versions may use any length from 2 to 40.
    if (version == 0 && program.size() != 20 && program.size() != 32) {
        return fail(ErrorCode::invalid_input, "invalid witness v0 program length");
    }
    // The version opcodes are not contiguous: version 0 is 00, but version 1 is 51 and version 16
    // is 0x51 + 16 - 1 = 0x60. The size is at most 40, below OP_PUSHDATA1, so the size byte is
    // itself a direct push.
    base::Bytes s{static_cast<std::uint8_t>(version == 0 ? 0u : OP_1 + version - 1u),
                  static_cast<std::uint8_t>(program.size())};
    s.insert(s.end(), program.begin(), program.end());
    return Script{std::move(s)};
}

Script p2pkh_of_pubkey(base::ByteSpan pubkey) { return p2pkh_script(hash160(pubkey)); }
Script p2wpkh_of_pubkey(base::ByteSpan pubkey) { return p2wpkh_script(hash160(pubkey)); }
Script p2sh_of(const Script& redeem_script) { return p2sh_script(hash160(redeem_script.span())); }
Script p2wsh_of(const Script& witness_script) { return p2wsh_script(sha256(witness_script.span())); }
// The inner P2WPKH script acts as the redeem script, so the spender has to push those same 22
// bytes in the scriptSig.
Script p2sh_p2wpkh_of_pubkey(base::ByteSpan pubkey) { return p2sh_of(p2wpkh_of_pubkey(pubkey)); }

Script op_return_script(base::ByteSpan data)
{
    base::Bytes s{OP_RETURN};
    // Without this test, empty data would add an OP_0 after OP_RETURN.
    if (!data.empty()) append_push(s, data);
    return Script{std::move(s)};
}

Result<Script> multisig_script(unsigned threshold, const std::vector<base::Bytes>& pubkeys)
{
    // The key count is encoded as one opcode from OP_1 to OP_16, hence the limit of 16.
    if (pubkeys.empty() || pubkeys.size() > 16) return fail(ErrorCode::invalid_input, "multisig needs 1 to 16 keys");
    if (threshold == 0 || threshold > pubkeys.size()) return fail(ErrorCode::invalid_input, "invalid multisig threshold");
    base::Bytes s{static_cast<std::uint8_t>(OP_1 + threshold - 1)};
    for (const auto& key : pubkeys) {
        // Both lengths fit a direct push, the one key encoding parse_multisig accepts.
        if (key.size() != 33 && key.size() != 65) return fail(ErrorCode::invalid_input, "invalid public key length");
        append_push(s, key);
    }
    s.push_back(static_cast<std::uint8_t>(OP_1 + pubkeys.size() - 1));
    s.push_back(OP_CHECKMULTISIG);
    return Script{std::move(s)};
}

std::optional<WitnessProgram> witness_program(const Script& script)
{
    const auto& s = script.bytes();
    // One version byte, one length byte and a program of 2 to 40 bytes give 4 to 42 in total.
    if (s.size() < 4 || s.size() > 42) return std::nullopt;
    if (s[0] != OP_0 && (s[0] < OP_1 || s[0] > OP_16)) return std::nullopt;
    // The push has to end exactly where the script does. With the size capped at 42 this also
    // holds s[1] to 40 or less, so it can't be a PUSHDATA opcode.
    if (static_cast<std::size_t>(s[1]) + 2 != s.size()) return std::nullopt;
    WitnessProgram wp;
    wp.version = s[0] == OP_0 ? 0 : static_cast<unsigned>(s[0] - OP_1 + 1);
    wp.program.assign(s.begin() + 2, s.end());
    return wp;
}

// `i` stays on the next unread byte, and each pass consumes one opcode together with its data.
// OP_0 takes the non-push branch and yields opcode 0 with no data. One truncated push fails the
// whole parse, and no partial list is returned.
Result<std::vector<ScriptElement>> parse_script(const Script& script)
{
    const auto& s = script.bytes();
    std::vector<ScriptElement> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t op = s[i++];
        std::size_t len = 0;
        if (op >= 1 && op < OP_PUSHDATA1) {
            len = op;
        } else if (op == OP_PUSHDATA1 || op == OP_PUSHDATA2 || op == OP_PUSHDATA4) {
            const std::size_t width = op == OP_PUSHDATA1 ? 1 : op == OP_PUSHDATA2 ? 2 : 4;
            // `i` never exceeds s.size(), so the subtraction can't wrap, whereas adding a large
            // length to `i` might.
            if (s.size() - i < width) return fail(ErrorCode::invalid_input, "truncated push in script");
            // The length is little-endian: for 4d 2c 01 it is 0x2c | 0x01 << 8 = 300.
            for (std::size_t k = 0; k < width; ++k) len |= static_cast<std::size_t>(s[i + k]) << (8 * k);
            i += width;
        } else {
            out.push_back(ScriptElement{op, {}});
            continue;
        }
        if (s.size() - i < len) return fail(ErrorCode::invalid_input, "truncated push in script");
        out.push_back(ScriptElement{op, base::Bytes(s.begin() + static_cast<long>(i),
                                                    s.begin() + static_cast<long>(i + len))});
        i += len;
    }
    return out;
}

std::optional<MultisigInfo> parse_multisig(const Script& script)
{
    auto elements = parse_script(script);
    // The smallest multisig has a threshold, one key, a count and the final opcode. The test also
    // keeps e[e.size() - 2] in range.
    if (!elements || elements->size() < 4) return std::nullopt;
    const auto& e = *elements;
    // Anything outside OP_1 to OP_16 maps to 0, which the check on m and n then refuses.
    const auto small_int = [](std::uint8_t op) -> unsigned { return op >= OP_1 && op <= OP_16 ? op - OP_1 + 1u : 0u; };
    const unsigned m = small_int(e.front().opcode);
    const unsigned n = small_int(e[e.size() - 2].opcode);
    // Besides the n keys there are three elements: threshold, count and opcode. A 2-of-3 script
    // therefore has exactly 6.
    if (e.back().opcode != OP_CHECKMULTISIG || m == 0 || n == 0 || m > n || e.size() != n + 3) return std::nullopt;
    MultisigInfo info{m, {}};
    for (std::size_t k = 1; k <= n; ++k) {
        const auto& key = e[k];
        // Opcode and data size are equal only for a direct push, so a 33-byte key pushed through
        // OP_PUSHDATA1 is refused.
        if (key.opcode != key.data.size() || (key.data.size() != 33 && key.data.size() != 65)) return std::nullopt;
        info.pubkeys.push_back(key.data);
    }
    return info;
}

// The tests run from cheapest to dearest, and the empty case must come first because the later
// ones read s[0]. A script that matches no template, or does not parse, ends as nonstandard.
ScriptType classify(const Script& script)
{
    const auto& s = script.bytes();
    if (s.empty()) return ScriptType::empty;
    if (s.size() == 25 && s[0] == OP_DUP && s[1] == OP_HASH160 && s[2] == 20 && s[23] == OP_EQUALVERIFY &&
        s[24] == OP_CHECKSIG) {
        return ScriptType::p2pkh;
    }
    if (s.size() == 23 && s[0] == OP_HASH160 && s[1] == 20 && s[22] == OP_EQUAL) return ScriptType::p2sh;
    // The first byte alone decides; whatever follows, even a truncated push, does not change the
    // answer.
    if (s[0] == OP_RETURN) return ScriptType::op_return;
    if (auto wp = witness_program(script)) {
        if (wp->version == 0) {
            if (wp->program.size() == 20) return ScriptType::p2wpkh;
            if (wp->program.size() == 32) return ScriptType::p2wsh;
            return ScriptType::nonstandard;
        }
        if (wp->version == 1 && wp->program.size() == 32) return ScriptType::p2tr;
        // Version 1 with a length other than 32 lands here too, while an odd version 0 length was
        // already called nonstandard.
        return ScriptType::witness_unknown;
    }
    if (parse_multisig(script)) return ScriptType::multisig;
    return ScriptType::nonstandard;
}

std::optional<base::Bytes> script_payload(const Script& script)
{
    const auto& s = script.bytes();
    // classify has checked the size and prefix of each template, so the slices below need no
    // bounds checks. P2PKH skips three leading bytes, the others two.
    switch (classify(script)) {
    case ScriptType::p2pkh:
        return base::Bytes(s.begin() + 3, s.begin() + 23);
    case ScriptType::p2sh:
        return base::Bytes(s.begin() + 2, s.begin() + 22);
    case ScriptType::p2wpkh:
    case ScriptType::p2wsh:
    case ScriptType::p2tr:
        return base::Bytes(s.begin() + 2, s.end());
    case ScriptType::empty:
    case ScriptType::witness_unknown:
    case ScriptType::op_return:
    case ScriptType::multisig:
    case ScriptType::nonstandard:
        return std::nullopt;
    }
    return std::nullopt;
}

// Walks opcodes as parse_script does, so that a byte ab inside pushed data is kept and only a real
// OP_CODESEPARATOR is dropped: 01 ab ab becomes 01 ab.
Script without_code_separators(const Script& script)
{
    const auto& s = script.bytes();
    base::Bytes out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        const std::uint8_t op = s[i++];
        std::size_t len = 0;
        if (op >= 1 && op < OP_PUSHDATA1) {
            len = op;
        } else if (op == OP_PUSHDATA1 || op == OP_PUSHDATA2 || op == OP_PUSHDATA4) {
            const std::size_t width = op == OP_PUSHDATA1 ? 1 : op == OP_PUSHDATA2 ? 2 : 4;
            if (s.size() - i < width) {
                // Copying from `start` keeps the opcode of the bad push as well. The tail can no
                // longer be split into opcodes, so any ab in it stays.
                out.insert(out.end(), s.begin() + static_cast<long>(start), s.end());
                break;
            }
            for (std::size_t k = 0; k < width; ++k) len |= static_cast<std::size_t>(s[i + k]) << (8 * k);
            i += width;
        } else if (op == OP_CODESEPARATOR) {
            continue;
        }
        if (s.size() - i < len) {
            out.insert(out.end(), s.begin() + static_cast<long>(start), s.end());
            break;
        }
        i += len;
        out.insert(out.end(), s.begin() + static_cast<long>(start), s.begin() + static_cast<long>(i));
    }
    return Script{std::move(out)};
}

}  // namespace corvanta::liquid
