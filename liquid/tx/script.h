#pragma once
// Scripts as values: the standard output templates (build and recognise), pushes,
// multisig and OP_RETURN, and the witness-program view used by segwit addresses.
// Scripts are public data: every function here runs in variable time.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::liquid {

/// A script (scriptPubKey, scriptSig, redeem or witness script): bytes with meaning.
/// Variable time.
class Script {
public:
    Script() = default;
    explicit Script(base::Bytes bytes) : m_bytes{std::move(bytes)} {}
    explicit Script(base::ByteSpan bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    /// Errors: not hex.
    [[nodiscard]] static base::Result<Script> from_hex(std::string_view hex);

    [[nodiscard]] const base::Bytes& bytes() const { return m_bytes; }
    [[nodiscard]] base::ByteSpan span() const { return m_bytes; }
    [[nodiscard]] std::size_t size() const { return m_bytes.size(); }
    [[nodiscard]] bool empty() const { return m_bytes.empty(); }
    [[nodiscard]] std::string to_hex() const { return base::to_hex(m_bytes); }
    friend bool operator==(const Script&, const Script&) = default;

private:
    base::Bytes m_bytes;
};

/// Opcodes the templates use.
enum Opcode : std::uint8_t {
    OP_0 = 0x00,
    OP_PUSHDATA1 = 0x4c,
    OP_PUSHDATA2 = 0x4d,
    OP_PUSHDATA4 = 0x4e,
    OP_1 = 0x51,
    OP_16 = 0x60,
    OP_RETURN = 0x6a,
    OP_DUP = 0x76,
    OP_EQUAL = 0x87,
    OP_EQUALVERIFY = 0x88,
    OP_HASH160 = 0xa9,
    OP_CODESEPARATOR = 0xab,
    OP_CHECKSIG = 0xac,
    OP_CHECKMULTISIG = 0xae,
};

/// What a scriptPubKey is.
enum class ScriptType {
    empty,          ///< the fee output's empty script
    p2pkh,
    p2sh,
    p2wpkh,
    p2wsh,
    p2tr,
    witness_unknown,  ///< a witness program of version 1..16 that is not taproot
    op_return,
    multisig,       ///< bare m-of-n CHECKMULTISIG
    nonstandard,
};

/// A segwit output's version and program.
struct WitnessProgram {
    unsigned version = 0;
    base::Bytes program;
    friend bool operator==(const WitnessProgram&, const WitnessProgram&) = default;
};

/// Appends a minimal push of `data` (OP_0 for empty, direct or PUSHDATA1/2/4).
void append_push(base::Bytes& script, base::ByteSpan data);

[[nodiscard]] Script p2pkh_script(std::span<const std::uint8_t, 20> pubkey_hash);
[[nodiscard]] Script p2sh_script(std::span<const std::uint8_t, 20> script_hash);
[[nodiscard]] Script p2wpkh_script(std::span<const std::uint8_t, 20> pubkey_hash);
[[nodiscard]] Script p2wsh_script(std::span<const std::uint8_t, 32> script_hash);
[[nodiscard]] Script p2tr_script(std::span<const std::uint8_t, 32> output_key_x);
/// `version` 0..16 and a program of 2..40 bytes; programs outside that are refused.
[[nodiscard]] base::Result<Script> witness_script_pubkey(unsigned version, base::ByteSpan program);

/// P2PKH of a public key (33 or 65 bytes): OP_DUP OP_HASH160 <hash160(key)> ... .
[[nodiscard]] Script p2pkh_of_pubkey(base::ByteSpan pubkey);
/// P2WPKH of a compressed public key.
[[nodiscard]] Script p2wpkh_of_pubkey(base::ByteSpan pubkey);
/// P2SH of a redeem script: OP_HASH160 <hash160(script)> OP_EQUAL.
[[nodiscard]] Script p2sh_of(const Script& redeem_script);
/// P2WSH of a witness script: OP_0 <sha256(script)>.
[[nodiscard]] Script p2wsh_of(const Script& witness_script);
/// Nested segwit: P2SH wrapping P2WPKH of the key. The redeem script is
/// p2wpkh_of_pubkey(pubkey).
[[nodiscard]] Script p2sh_p2wpkh_of_pubkey(base::ByteSpan pubkey);
/// OP_RETURN followed by one push of `data` (none when empty).
[[nodiscard]] Script op_return_script(base::ByteSpan data);
/// `threshold` OP_n, the keys, n OP_n, OP_CHECKMULTISIG. Errors: threshold 0 or above
/// the key count, more than 16 keys, a key that is not 33 or 65 bytes.
[[nodiscard]] base::Result<Script> multisig_script(unsigned threshold, const std::vector<base::Bytes>& pubkeys);

/// The P2WPKH script code used in segwit v0 signature hashes:
/// OP_DUP OP_HASH160 <hash> OP_EQUALVERIFY OP_CHECKSIG.
[[nodiscard]] Script p2wpkh_script_code(std::span<const std::uint8_t, 20> pubkey_hash);

[[nodiscard]] ScriptType classify(const Script& script);
/// The witness program of a segwit scriptPubKey (version byte, one push of 2..40 bytes).
[[nodiscard]] std::optional<WitnessProgram> witness_program(const Script& script);
/// The 20-byte hash of a P2PKH/P2SH/P2WPKH script, the 32 bytes of P2WSH/P2TR.
[[nodiscard]] std::optional<base::Bytes> script_payload(const Script& script);
/// m and the keys of a bare multisig script.
struct MultisigInfo {
    unsigned threshold = 0;
    std::vector<base::Bytes> pubkeys;
};
[[nodiscard]] std::optional<MultisigInfo> parse_multisig(const Script& script);

/// Splits a script into its elements: the data of each push, or the opcode as a
/// one-element "non-push". Errors: a push running past the end.
struct ScriptElement {
    std::uint8_t opcode = 0;
    base::Bytes data;  ///< pushed data (empty for non-push opcodes)
};
[[nodiscard]] base::Result<std::vector<ScriptElement>> parse_script(const Script& script);

/// The script without any OP_CODESEPARATOR (legacy signature hashes). A script that
/// does not parse is returned unchanged from its first bad push on.
[[nodiscard]] Script without_code_separators(const Script& script);

}  // namespace corvanta::liquid
