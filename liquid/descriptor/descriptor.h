#pragma once
// Confidential output descriptors of single-signature wallets:
//   ct(slip77(K),elwpkh(KEY))       native segwit
//   ct(slip77(K),elsh(wpkh(KEY)))   nested segwit
// KEY is an optional origin "[fingerprint/path]" and either a compressed hex public key
// or an xpub/tpub with unhardened steps, at most one multipath group "<a;b;...>" and an
// optional final wildcard "*". Texts may end in "#checksum" (BIP380), which is verified.
//
// Thread safety: a parsed descriptor is immutable; const functions may run on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/error.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/keys.h"
#include "liquid/crypto/slip77.h"
#include "liquid/tx/network.h"
#include "liquid/tx/script.h"

namespace corvanta::liquid {

/// The BIP380 checksum (8 characters) of a descriptor text without "#".
/// Errors: a character outside the descriptor character set ("invalid character in descriptor").
/// Variable time.
[[nodiscard]] base::Result<std::string> descriptor_checksum(std::string_view descriptor);
/// The text with "#" and its checksum appended. Errors as descriptor_checksum.
[[nodiscard]] base::Result<std::string> add_descriptor_checksum(std::string_view descriptor);

/// Where a key came from: the master key's fingerprint and the path to this key.
struct KeyOrigin {
    Fingerprint fingerprint{};
    Bip32Path path;
    friend bool operator==(const KeyOrigin&, const KeyOrigin&) = default;
};

/// A key expression. `steps` follow the extended key: each is one child number, or
/// several (a multipath group); at most one group. Steps are unhardened.
struct DescriptorKey {
    std::optional<KeyOrigin> origin;
    std::variant<PublicKey, ExtendedPublicKey> key;
    std::vector<std::vector<std::uint32_t>> steps;
    bool wildcard = false;
    /// The hardened mark the origin path is written with ('h' or '\'').
    char hardened_mark = 'h';
};

enum class DescriptorScript : std::uint8_t {
    elwpkh,     ///< P2WPKH
    elsh_wpkh,  ///< P2SH-wrapped P2WPKH
};

/// A parsed confidential descriptor. Move-only (it holds the master blinding key).
/// Variable time, except the blinding-key derivation (constant time in the master key).
class CtDescriptor {
public:
    /// Parses the text, verifying a "#checksum" when present.
    /// Errors (invalid_input), each text starting "invalid descriptor: " unless noted:
    ///  - "invalid character in descriptor", "invalid descriptor checksum"
    ///  - "invalid descriptor: expected ct(...)", "... unsupported blinding key (only slip77)",
    ///    "... unsupported script (only elwpkh and elsh(wpkh))", "... invalid slip77 key",
    ///    "... invalid key origin", "... invalid key", "... hardened step after an extended key",
    ///    "... more than one multipath group", "... multipath group needs two or more distinct indexes",
    ///    "... unexpected text after the descriptor"
    ///  - a key or path error of the crypto layer, prefixed "invalid descriptor: ".
    /// The master blinding key is never repeated in an error.
    [[nodiscard]] static base::Result<CtDescriptor> parse(std::string_view text);

    /// Builds the descriptor of a single-signature account.
    [[nodiscard]] static CtDescriptor make(MasterBlindingKey master, DescriptorScript script, DescriptorKey key);

    CtDescriptor(CtDescriptor&&) noexcept = default;
    CtDescriptor& operator=(CtDescriptor&&) noexcept = default;

    /// The canonical text with "#checksum". It contains the master blinding key, which
    /// reveals every amount of the wallet: never log it.
    [[nodiscard]] std::string to_string() const;

    [[nodiscard]] DescriptorScript script_kind() const { return m_script; }
    [[nodiscard]] const DescriptorKey& key() const { return m_key; }
    [[nodiscard]] const MasterBlindingKey& master_blinding_key() const { return m_master; }
    /// 1 without a multipath group, else the group's size.
    [[nodiscard]] std::size_t branch_count() const;
    [[nodiscard]] bool is_ranged() const { return m_key.wildcard; }

    /// The public key at (branch, index): branch selects the multipath alternative
    /// (0 without a group), index replaces "*" (ignored when not ranged).
    /// Errors: branch out of range ("descriptor branch out of range"), index >= 2^31
    /// ("descriptor index must be below 2^31"), a derivation error.
    [[nodiscard]] base::Result<PublicKey> derive_key(std::uint32_t branch, std::uint32_t index) const;
    /// The output script at (branch, index). Errors as derive_key.
    [[nodiscard]] base::Result<Script> script_pubkey(std::uint32_t branch, std::uint32_t index) const;
    /// The output scripts at (branch, first) .. (branch, end - 1), each what script_pubkey
    /// gives: the branch's key is derived once and the children's points are made affine
    /// together, at about a quarter of the cost of one script_pubkey call each (a wallet
    /// scan asks for hundreds at a time). Empty when end <= first. Errors as derive_key
    /// (an index of the range >= 2^31 fails the whole call).
    [[nodiscard]] base::Result<std::vector<Script>> script_pubkeys(std::uint32_t branch, std::uint32_t first,
                                                                   std::uint32_t end) const;
    /// The redeem script (P2WPKH program) of an elsh(wpkh) output; none for elwpkh.
    [[nodiscard]] base::Result<std::optional<Script>> redeem_script(std::uint32_t branch, std::uint32_t index) const;
    /// The SLIP-77 blinding public key of the output at (branch, index).
    [[nodiscard]] base::Result<PublicKey> blinding_public_key(std::uint32_t branch, std::uint32_t index) const;
    /// The confidential address text at (branch, index) on `network`.
    /// Errors as derive_key, plus an extended key of the other BIP32 network
    /// ("descriptor key belongs to another network") or a Bitcoin network.
    [[nodiscard]] base::Result<std::string> address(Network network, std::uint32_t branch, std::uint32_t index) const;

private:
    CtDescriptor(MasterBlindingKey master, DescriptorScript script, DescriptorKey key)
        : m_master{std::move(master)}, m_script{script}, m_key{std::move(key)}
    {
    }
    MasterBlindingKey m_master;
    DescriptorScript m_script;
    DescriptorKey m_key;
};

}  // namespace corvanta::liquid
