/*
 * Derives trees of extended keys and converts them to and from their 78-byte form and its
 * Base58Check text. Parsing goes from text to bytes, then through shared header and version
 * checks, and only then to the key itself, so each later step can rely on the fixed length.
 * Derivation hashes the parent's chain code with key data and an index; one half of the result
 * adjusts the key and the other becomes the child's chain code. The private and public classes
 * follow the same steps, so normal children match on both sides, while the private one keeps its
 * intermediates in wiped storage.
 */
#include "liquid/crypto/bip32.h"

#include <openssl/crypto.h>

#include <charconv>
#include <cstring>

#include "liquid/crypto/base58.h"
#include "liquid/crypto/hash.h"

namespace corvanta::liquid {
namespace {

using base::ErrorCode;
using base::fail;

// The version is the first field of the serialisation and alone tells both the network and whether
// the key is private. These values also produce the familiar xpub, xprv, tpub and tprv prefixes in
// the text.
constexpr std::uint32_t VERSION_MAIN_PUBLIC = 0x0488B21E;
constexpr std::uint32_t VERSION_MAIN_PRIVATE = 0x0488ADE4;
constexpr std::uint32_t VERSION_TEST_PUBLIC = 0x043587CF;
constexpr std::uint32_t VERSION_TEST_PRIVATE = 0x04358394;

void put_be32(std::uint8_t* out, std::uint32_t v)
{
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}

std::uint32_t get_be32(const std::uint8_t* in)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) | in[3];
}

// The parts of a 78-byte serialisation that both key kinds share.
struct Header {
    std::uint32_t version;
    std::uint8_t depth;
    Fingerprint parent;
    std::uint32_t child;
};

// Fills bytes 0 to 12: version (4), depth (1), parent fingerprint (4), child number (4). The
// caller then writes the chain code at 13 to 44 and the key at 45 to 77.
void write_header(std::uint8_t* out, std::uint32_t version, std::uint8_t depth, const Fingerprint& parent,
                  std::uint32_t child)
{
    put_be32(out, version);
    out[4] = depth;
    std::memcpy(out + 5, parent.data(), 4);
    put_be32(out + 9, child);
}

base::Result<Header> read_header(base::ByteSpan bytes)
{
    // This one length check covers the fixed offsets up to 77 that callers read afterwards, so it
    // has to run before they touch the chain code or key.
    if (bytes.size() != 78) return fail(ErrorCode::invalid_input, "invalid extended key: wrong length");
    Header h{get_be32(bytes.data()), bytes[4], {bytes[5], bytes[6], bytes[7], bytes[8]}, get_be32(bytes.data() + 9)};
    // A master key has no parent, so BIP32 requires both fields to be zero at depth 0.
    if (h.depth == 0 && (h.parent != Fingerprint{} || h.child != 0)) {
        return fail(ErrorCode::invalid_input, "invalid extended key: master key with a parent");
    }
    return h;
}

// Maps a version to its network and refuses the wrong kind of key, so a private key pasted where a
// public one is expected gets its own message.
base::Result<Bip32Network> network_of(std::uint32_t version, bool want_private)
{
    switch (version) {
    case VERSION_MAIN_PUBLIC:
    case VERSION_TEST_PUBLIC:
        if (want_private) return fail(ErrorCode::invalid_input, "invalid extended key: expected a private key");
        return version == VERSION_MAIN_PUBLIC ? Bip32Network::mainnet : Bip32Network::testnet;
    case VERSION_MAIN_PRIVATE:
    case VERSION_TEST_PRIVATE:
        if (!want_private) return fail(ErrorCode::invalid_input, "invalid extended key: expected a public key");
        return version == VERSION_MAIN_PRIVATE ? Bip32Network::mainnet : Bip32Network::testnet;
    default:
        return fail(ErrorCode::invalid_input, "invalid extended key: unknown version");
    }
}

// 82 bytes take 111 or 112 characters; anything much longer is refused before the
// quadratic base58 decoding sees it.
constexpr std::size_t MAX_KEY_TEXT = 120;

// Tells the two causes apart by comparing the message text, so the string must stay equal to the
// one in the Base58 code. Input too short to hold a checksum is reported as a bad checksum too.
base::Error decode_error(const base::Error& e)
{
    return base::Error{ErrorCode::invalid_input,
                       e.text() == "invalid base58 checksum" ? "invalid extended key: bad checksum"
                                                             : "invalid extended key: not base58"};
}

// HMAC-SHA512 output split into the tweak (IL) and the child chain code (IR); wiped on exit.
struct ChildSecret {
    // tweak() and chain() return views into this array, so they must not be used after the object
    // is gone.
    Digest64 bytes{};
    ChildSecret(const base::Secret<32>& chain_code, base::ByteSpan data) : bytes{hmac_sha512(chain_code.span(), data)} {}
    ChildSecret(const Bytes32& chain_code, base::ByteSpan data) : bytes{hmac_sha512(chain_code, data)} {}
    ~ChildSecret() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    ChildSecret(const ChildSecret&) = delete;
    ChildSecret& operator=(const ChildSecret&) = delete;
    [[nodiscard]] std::span<const std::uint8_t, 32> tweak() const { return std::span<const std::uint8_t, 32>{bytes.data(), 32}; }
    [[nodiscard]] std::span<const std::uint8_t, 32> chain() const { return std::span<const std::uint8_t, 32>{bytes.data() + 32, 32}; }
};

}  // namespace

base::Result<Bip32Path> parse_bip32_path(std::string_view text)
{
    const auto bad = [&] { return fail(ErrorCode::invalid_input, "invalid derivation path: " + std::string{text}); };
    std::string_view rest = text;
    if (rest == "m") return Bip32Path{};
    if (rest.starts_with("m/")) rest.remove_prefix(2);
    Bip32Path path;
    // Only a completely empty text reaches this as a valid empty path; "m/" leaves nothing after
    // the prefix and is refused.
    if (rest.empty()) return text.empty() ? base::Result<Bip32Path>{path} : bad();
    for (;;) {
        const std::size_t slash = rest.find('/');
        // For the last step slash is npos, and substr then takes all that remains.
        std::string_view step = rest.substr(0, slash);
        std::uint32_t hardened = 0;
        // The mark is cut off before the number is read and becomes the top bit: "84h" gives 84 |
        // 0x80000000 = 0x80000054.
        if (!step.empty() && (step.back() == '\'' || step.back() == 'h' || step.back() == 'H')) {
            hardened = BIP32_HARDENED;
            step.remove_suffix(1);
        }
        std::uint32_t value = 0;
        // Rejects the empty steps in "1//2", "/1" and "1/", and a lone mark such as "h".
        if (step.empty() || step.front() < '0' || step.front() > '9') return bad();
        const auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), value);
        // The whole step must be consumed, so "1x" fails. 2147483648 fits in 32 bits but would
        // collide with the hardened bit, so it is refused as well.
        if (ec != std::errc{} || end != step.data() + step.size() || value >= BIP32_HARDENED) return bad();
        path.push_back(value | hardened);
        // Depth is stored in one byte, so no key could follow a longer path.
        if (path.size() > 255) return bad();
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return path;
}

std::string format_bip32_path(std::span<const std::uint32_t> path, char hardened_mark)
{
    std::string out;
    for (const auto step : path) {
        // A number is never empty text, so an empty string here means the first step, which takes
        // no separator.
        if (!out.empty()) out += '/';
        // Clears the top bit before printing, so 0x80000054 comes out as 84 followed by the mark.
        out += std::to_string(step & ~BIP32_HARDENED);
        if (step & BIP32_HARDENED) out += hardened_mark;
    }
    return out;
}

Fingerprint key_fingerprint(const PublicKey& key)
{
    const auto h = hash160(key.compressed());
    return {h[0], h[1], h[2], h[3]};
}

// ---- ExtendedPublicKey ----

base::Result<ExtendedPublicKey> ExtendedPublicKey::parse(base::ByteSpan bytes)
{
    auto header = read_header(bytes);
    if (!header) return std::unexpected(header.error());
    // false asks for a public version, so private key material is turned away before the key bytes
    // are looked at.
    auto network = network_of(header->version, false);
    if (!network) return std::unexpected(network.error());
    // The last 33 bytes are the compressed point.
    auto key = PublicKey::parse(bytes.subspan(45, 33));
    if (!key) return fail(ErrorCode::invalid_input, "invalid extended key: invalid public key");
    Bytes32 chain{};
    std::memcpy(chain.data(), bytes.data() + 13, 32);
    return ExtendedPublicKey{*key, chain, header->depth, header->parent, header->child, *network};
}

base::Result<ExtendedPublicKey> ExtendedPublicKey::from_base58(std::string_view text)
{
    if (text.size() > MAX_KEY_TEXT) return fail(ErrorCode::invalid_input, "invalid extended key: wrong length");
    auto bytes = base58check_decode(text);
    if (!bytes) return std::unexpected(decode_error(bytes.error()));
    return parse(*bytes);
}

// Computes HMAC-SHA512 over the compressed key and the index, keyed with the chain code, and adds
// the left half to this key. For the same index, the result is the public half of the child that
// the private class derives.
base::Result<ExtendedPublicKey> ExtendedPublicKey::derive(std::uint32_t index) const
{
    // A hardened child hashes the parent's private key, which is not available here.
    if (index & BIP32_HARDENED) return fail(ErrorCode::invalid_input, "cannot derive a hardened child from a public key");
    // The child's depth would be 256, which the one-byte field would wrap to 0, the mark of a
    // master key.
    if (m_depth == 255) return fail(ErrorCode::invalid_input, "derivation too deep");
    // 33 bytes of compressed key followed by the 4-byte big-endian index.
    std::array<std::uint8_t, 37> data{};
    const auto pub = m_key.compressed();
    std::memcpy(data.data(), pub.data(), 33);
    put_be32(data.data() + 33, index);
    const ChildSecret child{m_chain_code, data};
    auto key = m_key.tweak_add(child.tweak());
    if (!key) return fail(ErrorCode::crypto, "invalid child key at this index");
    Bytes32 chain{};
    std::memcpy(chain.data(), child.chain().data(), 32);
    // fingerprint() is this key's own and becomes the child's parent fingerprint.
    return ExtendedPublicKey{*key, chain, static_cast<std::uint8_t>(m_depth + 1), fingerprint(), index, m_network};
}

// Applies the indexes from left to right and stops at the first error without returning a partly
// derived key. An empty path returns a copy of this key. From depth 3, the path {0, 5} gives a key
// of depth 5 with child number 5.
base::Result<ExtendedPublicKey> ExtendedPublicKey::derive_path(std::span<const std::uint32_t> path) const
{
    ExtendedPublicKey key = *this;
    for (const auto index : path) {
        auto next = key.derive(index);
        if (!next) return std::unexpected(next.error());
        key = *next;
    }
    return key;
}

// Writes the layout that parse() reads, with the version chosen from the network.
std::array<std::uint8_t, 78> ExtendedPublicKey::serialize() const
{
    std::array<std::uint8_t, 78> out{};
    write_header(out.data(), m_network == Bip32Network::mainnet ? VERSION_MAIN_PUBLIC : VERSION_TEST_PUBLIC, m_depth,
                 m_parent, m_child);
    std::memcpy(out.data() + 13, m_chain_code.data(), 32);
    const auto pub = m_key.compressed();
    std::memcpy(out.data() + 45, pub.data(), 33);
    return out;
}

std::string ExtendedPublicKey::to_base58() const { return base58check_encode(serialize()); }

// ---- ExtendedPrivateKey ----

base::Result<ExtendedPrivateKey> ExtendedPrivateKey::from_seed(base::ByteSpan seed, Bip32Network network)
{
    if (seed.size() < 16 || seed.size() > 64) return fail(ErrorCode::invalid_input, "invalid seed length");
    Digest64 i = hmac_sha512(base::as_bytes("Bitcoin seed"), seed);
    auto key = PrivateKey::from_bytes(std::span<const std::uint8_t, 32>{i.data(), 32});
    base::Secret<32> chain{std::span<const std::uint8_t, 32>{i.data() + 32, 32}};
    // Both halves have been taken out by now. Wiping before the key is checked covers the failure
    // path as well.
    OPENSSL_cleanse(i.data(), i.size());
    if (!key) return fail(ErrorCode::crypto, "invalid master key from this seed");
    return ExtendedPrivateKey{std::move(*key), std::move(chain), 0, Fingerprint{}, 0, network};
}

base::Result<ExtendedPrivateKey> ExtendedPrivateKey::from_base58(std::string_view text)
{
    if (text.size() > MAX_KEY_TEXT) return fail(ErrorCode::invalid_input, "invalid extended key: wrong length");
    // The decoded bytes contain the private key, so the variant that wipes its buffers is used.
    auto bytes = base58check_decode_secret(text);
    if (!bytes) return std::unexpected(decode_error(bytes.error()));
    // A view into the decoded buffer, which must stay alive until the key and chain code have been
    // built from it.
    const auto span = bytes->span();
    auto header = read_header(span);
    if (!header) return std::unexpected(header.error());
    auto network = network_of(header->version, true);
    if (!network) return std::unexpected(network.error());
    // A private key has 32 bytes but the field has 33, so the first one is padding and must be
    // zero. read_header() has already established the length.
    if (span[45] != 0) return fail(ErrorCode::invalid_input, "invalid extended key: invalid private key");
    auto key = PrivateKey::from_bytes(std::span<const std::uint8_t, 32>{span.data() + 46, 32});
    if (!key) return fail(ErrorCode::invalid_input, "invalid extended key: invalid private key");
    base::Secret<32> chain{std::span<const std::uint8_t, 32>{span.data() + 13, 32}};
    return ExtendedPrivateKey{std::move(*key), std::move(chain), header->depth, header->parent, header->child, *network};
}

// The class is move-only, so duplicating the secret parts has to be asked for by name.
ExtendedPrivateKey ExtendedPrivateKey::clone() const
{
    return ExtendedPrivateKey{m_key.clone(), m_chain_code.clone(), m_depth, m_parent, m_child, m_network};
}

base::Result<ExtendedPrivateKey> ExtendedPrivateKey::derive(std::uint32_t index) const
{
    if (m_depth == 255) return fail(ErrorCode::invalid_input, "derivation too deep");
    // Needed for every child, hardened or not: its fingerprint goes into the child, and a normal
    // child also hashes it.
    const PublicKey parent_pub = m_key.public_key();
    // May hold the private key, hence secret storage rather than the plain array of the public
    // version.
    base::Secret<37> data;
    // Hardened children hash a zero byte and the private key, which fills the same 33 bytes as a
    // compressed public key. Normal children hash the public key, exactly as the public class
    // does; a difference here would make the two sides derive unrelated keys.
    if (index & BIP32_HARDENED) {
        data.data()[0] = 0;
        std::memcpy(data.data() + 1, m_key.secret().data(), 32);
    } else {
        const auto pub = parent_pub.compressed();
        std::memcpy(data.data(), pub.data(), 33);
    }
    put_be32(data.data() + 33, index);
    const ChildSecret child{m_chain_code, data.span()};
    auto key = m_key.tweak_add(child.tweak());
    // Per BIP32 such an index has no key, and the caller may go on with the next one.
    if (!key) return fail(ErrorCode::crypto, "invalid child key at this index");
    return ExtendedPrivateKey{std::move(*key), base::Secret<32>{child.chain()}, static_cast<std::uint8_t>(m_depth + 1),
                              key_fingerprint(parent_pub), index, m_network};
}

base::Result<ExtendedPrivateKey> ExtendedPrivateKey::derive_path(std::span<const std::uint32_t> path) const
{
    // Starts from a copy because this object is const; each step then replaces the previous key by
    // a move.
    ExtendedPrivateKey key = clone();
    for (const auto index : path) {
        auto next = key.derive(index);
        if (!next) return std::unexpected(next.error());
        key = std::move(*next);
    }
    return key;
}

// The chain code leaves secret storage here, since the public key needs it to derive children. For
// normal indexes, neuter() followed by derive() gives the same key as derive() followed by
// neuter().
ExtendedPublicKey ExtendedPrivateKey::neuter() const
{
    Bytes32 chain{};
    std::memcpy(chain.data(), m_chain_code.data(), 32);
    return ExtendedPublicKey{m_key.public_key(), chain, m_depth, m_parent, m_child, m_network};
}

base::SecretBytes ExtendedPrivateKey::to_base58() const
{
    base::Secret<78> bytes;
    write_header(bytes.data(), m_network == Bip32Network::mainnet ? VERSION_MAIN_PRIVATE : VERSION_TEST_PRIVATE, m_depth,
                 m_parent, m_child);
    std::memcpy(bytes.data() + 13, m_chain_code.data(), 32);
    // The padding byte that from_base58() insists on; the key itself starts at 46 and ends at 77.
    bytes.data()[45] = 0;
    std::memcpy(bytes.data() + 46, m_key.secret().data(), 32);
    return base58check_encode_secret(bytes.span());
}

}  // namespace corvanta::liquid
