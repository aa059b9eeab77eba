/*
 * Parses a blinded single-key descriptor into a master blinding key, a script kind and a key
 * expression, writes it back as text, and derives keys, scripts and addresses from it. Scripts
 * follow from the derived public key, and blinding keys follow from the script, so an address
 * needs both steps in that order. A branch selects an entry of the multipath group and an index
 * fills the wildcard. Single lookups go through derive_key, while ranges over a wildcard use a
 * batch derivation that must yield the same scripts.
 */
#include "liquid/descriptor/descriptor.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <openssl/crypto.h>

#include "liquid/crypto/hash.h"
#include "liquid/ct/group.h"
#include "liquid/ct/scalar.h"
#include "liquid/tx/address.h"

namespace corvanta::liquid {
namespace {

using base::ErrorCode;

std::unexpected<base::Error> invalid(std::string_view why)
{
    return base::fail(ErrorCode::invalid_input, "invalid descriptor: " + std::string{why});
}

// Consumes `prefix` from the front of `text` when present.
bool consume(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// An unhardened child number: decimal digits below 2^31.
std::optional<std::uint32_t> parse_index(std::string_view text)
{
    std::uint32_t value = 0;
    // The first character must be a digit and from_chars must consume the whole text, so an empty
    // step, \"12x\" and 2147483648 are all refused. Leading zeros pass: \"007\" gives 7 and is
    // written back as 7.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value >= BIP32_HARDENED) return std::nullopt;
    return value;
}

bool is_hardened_text(std::string_view step)
{
    return !step.empty() && (step.back() == '\'' || step.back() == 'h' || step.back() == 'H');
}

// Writes to mark only if the path contains a hardened marker; otherwise the caller's default stays
// in place.
base::Result<KeyOrigin> parse_origin(std::string_view text, char& mark)
{
    // "fingerprint" or "fingerprint/path"
    const auto bad = [] { return invalid("invalid key origin"); };
    if (text.size() < 8) return bad();
    auto fingerprint = base::from_hex_fixed<4>(text.substr(0, 8));
    if (!fingerprint) return bad();
    KeyOrigin origin{*fingerprint, {}};
    std::string_view rest = text.substr(8);
    // A fingerprint with no path is complete. A slash after it must be followed by something, so a
    // bare trailing slash is an error.
    if (rest.empty()) return origin;
    if (rest.front() != '/' || rest.size() == 1) return bad();
    rest.remove_prefix(1);
    auto path = parse_bip32_path(rest);
    if (!path || rest.starts_with("m")) return bad();
    origin.path = std::move(*path);
    // The first marker decides the style for the whole path, with 'H' folded to 'h'. An origin
    // path 84'/1h is therefore written back with ' in both places.
    const auto first_mark = rest.find_first_of("'hH");
    if (first_mark != std::string_view::npos) mark = rest[first_mark] == 'H' ? 'h' : rest[first_mark];
    return origin;
}

base::Result<DescriptorKey> parse_key(std::string_view text)
{
    std::optional<KeyOrigin> origin;
    char mark = 'h';
    if (consume(text, "[")) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return invalid("invalid key origin");
        auto parsed = parse_origin(text.substr(0, close), mark);
        if (!parsed) return std::unexpected(parsed.error());
        origin = std::move(*parsed);
        text.remove_prefix(close + 1);
    }
    const auto slash = text.find('/');
    // If there is no slash, substr takes the whole text as the key. has_steps is kept separately
    // so that a key ending in a slash, which has empty steps, is still told apart from a key
    // without steps.
    const std::string_view key_text = text.substr(0, slash);
    std::string_view steps = slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
    const bool has_steps = slash != std::string_view::npos;

    // 66 hex digits are the 33 bytes of a compressed key. Such a key has no chain code to derive
    // children with, so any step after it is an error.
    if (key_text.size() == 66 && (key_text.starts_with("02") || key_text.starts_with("03"))) {
        auto pub = PublicKey::from_hex(key_text);
        if (!pub || has_steps) return invalid("invalid key");
        return DescriptorKey{std::move(origin), *pub, {}, false, mark};
    }
    auto xpub = ExtendedPublicKey::from_base58(key_text);
    if (!xpub) {
        // The private key parse serves only to choose a clearer error; its result is dropped and
        // the descriptor is refused either way.
        if (ExtendedPrivateKey::from_base58(key_text)) return invalid("private keys are not supported");
        if (key_text.starts_with("xpub") || key_text.starts_with("tpub")) return invalid(xpub.error().text());
        return invalid("invalid key");
    }
    DescriptorKey key{std::move(origin), *xpub, {}, false, mark};
    if (!has_steps) return key;

    bool seen_group = false;
    // Takes one step per round. An empty step, as left by a trailing or doubled slash, reaches
    // parse_index and fails there.
    for (;;) {
        const auto next = steps.find('/');
        const std::string_view step = steps.substr(0, next);
        const bool last = next == std::string_view::npos;
        if (step == "*") {
            if (!last) return invalid("wildcard must be the last step");
            key.wildcard = true;
            break;
        }
        // BIP32 cannot derive hardened children from a public key, so such a step could never be
        // followed.
        if (is_hardened_text(step)) return invalid("hardened step after an extended key");
        if (step.starts_with("<") && step.ends_with(">") && step.size() > 2) {
            // One branch number selects the entry in derive_key, and branch_count reports the size
            // of the first group it finds, so a second group would have no selector of its own.
            if (seen_group) return invalid("more than one multipath group");
            seen_group = true;
            std::vector<std::uint32_t> group;
            std::string_view items = step.substr(1, step.size() - 2);
            for (;;) {
                const auto semi = items.find(';');
                const std::string_view item = items.substr(0, semi);
                if (is_hardened_text(item)) return invalid("hardened step after an extended key");
                const auto value = parse_index(item);
                if (!value) return invalid("invalid derivation step");
                // Distinct entries keep two branches from producing the same keys. \"<0;1>\" is
                // stored as {0, 1}; \"<0;0>\" stops here, and \"<0;>\" already failed on its empty
                // last item.
                if (std::find(group.begin(), group.end(), *value) != group.end()) {
                    return invalid("multipath group needs two or more distinct indexes");
                }
                group.push_back(*value);
                if (semi == std::string_view::npos) break;
                items.remove_prefix(semi + 1);
            }
            if (group.size() < 2) return invalid("multipath group needs two or more distinct indexes");
            key.steps.push_back(std::move(group));
        } else {
            const auto value = parse_index(step);
            if (!value) return invalid("invalid derivation step");
            // A plain step is stored as a group of one. Later code tells the two apart by size
            // alone, which is why a written group must have at least two entries.
            key.steps.push_back({*value});
        }
        if (last) break;
        steps.remove_prefix(next + 1);
    }
    return key;
}

std::string key_to_string(const DescriptorKey& key)
{
    std::string out;
    if (key.origin) {
        out += "[" + base::to_hex(key.origin->fingerprint);
        if (!key.origin->path.empty()) out += "/" + format_bip32_path(key.origin->path, key.hardened_mark);
        out += "]";
    }
    if (const auto* pub = std::get_if<PublicKey>(&key.key)) {
        out += pub->to_hex();
        return out;
    }
    out += std::get<ExtendedPublicKey>(key.key).to_base58();
    for (const auto& step : key.steps) {
        out += "/";
        if (step.size() == 1) {
            out += std::to_string(step.front());
            continue;
        }
        out += "<";
        for (std::size_t i = 0; i < step.size(); ++i) out += (i ? ";" : "") + std::to_string(step[i]);
        out += ">";
    }
    if (key.wildcard) out += "/*";
    return out;
}

}  // namespace

base::Result<CtDescriptor> CtDescriptor::parse(std::string_view text)
{
    std::string_view body = text;
    const auto hash = text.find('#');
    // The checksum is optional, but once a '#' is present the text after it must match exactly, so
    // an empty checksum fails.
    if (hash != std::string_view::npos) {
        body = text.substr(0, hash);
        auto expected = descriptor_checksum(body);
        if (!expected) return std::unexpected(expected.error());
        if (text.substr(hash + 1) != *expected) {
            return base::fail(ErrorCode::invalid_input, "invalid descriptor checksum");
        }
    } else if (auto chars = descriptor_checksum(body); !chars) {
        return std::unexpected(chars.error());
    }

    std::string_view rest = body;
    if (!consume(rest, "ct(")) return invalid("expected ct(...)");
    if (!consume(rest, "slip77(")) return invalid("unsupported blinding key (only slip77)");
    const auto close = rest.find(')');
    if (close == std::string_view::npos) return invalid("invalid slip77 key");
    auto master = MasterBlindingKey::from_hex(rest.substr(0, close));
    if (!master) return invalid("invalid slip77 key");
    rest.remove_prefix(close + 1);
    if (!consume(rest, ",")) return invalid("expected ct(...)");

    DescriptorScript script{};
    // Holds the brackets that must end the text, which depend on how many the script prefix
    // opened.
    std::string_view closing;
    if (consume(rest, "elwpkh(")) {
        script = DescriptorScript::elwpkh;
        closing = "))";
    } else if (consume(rest, "elsh(wpkh(")) {
        script = DescriptorScript::elsh_wpkh;
        closing = ")))";
    } else {
        return invalid("unsupported script (only elwpkh and elsh(wpkh))");
    }
    const auto key_end = rest.find(')');
    if (key_end == std::string_view::npos) return invalid("invalid key");
    auto key = parse_key(rest.substr(0, key_end));
    if (!key) return std::unexpected(key.error());
    // The first ')' stays in rest, so the comparison covers all closing brackets at once. After
    // \"elwpkh(KEY))\" rest is \"))\"; a missing bracket or extra text makes it differ.
    rest.remove_prefix(key_end);
    if (rest != closing) return invalid("unexpected text after the descriptor");
    return CtDescriptor{std::move(*master), script, std::move(*key)};
}

// Applies none of the checks in parse. The caller must supply steps in the shape parse builds: no
// empty entry, at most one group with several indexes, and all of them below 2^31.
CtDescriptor CtDescriptor::make(MasterBlindingKey master, DescriptorScript script, DescriptorKey key)
{
    return CtDescriptor{std::move(master), script, std::move(key)};
}

// The text includes the master blinding key in hex, so it has to be handled as secret material
// wherever it is stored or logged.
std::string CtDescriptor::to_string() const
{
    std::string body = "ct(slip77(" + m_master.to_hex() + "),";
    switch (m_script) {
    case DescriptorScript::elwpkh:
        body += "elwpkh(" + key_to_string(m_key) + "))";
        break;
    case DescriptorScript::elsh_wpkh:
        body += "elsh(wpkh(" + key_to_string(m_key) + ")))";
        break;
    }
    // Every character we write is in the checksum's character set.
    return add_descriptor_checksum(body).value();
}

// A key without a group has one branch, number 0. The group \"<0;1>\" gives 2, making branches 0
// and 1 valid.
std::size_t CtDescriptor::branch_count() const
{
    for (const auto& step : m_key.steps) {
        if (step.size() > 1) return step.size();
    }
    return 1;
}

base::Result<PublicKey> CtDescriptor::derive_key(std::uint32_t branch, std::uint32_t index) const
{
    if (branch >= branch_count()) return base::fail(ErrorCode::invalid_input, "descriptor branch out of range");
    // The index is checked only when a wildcard uses it; without one it has no effect on the
    // result.
    if (m_key.wildcard && index >= BIP32_HARDENED) {
        return base::fail(ErrorCode::invalid_input, "descriptor index must be below 2^31");
    }
    if (const auto* pub = std::get_if<PublicKey>(&m_key.key)) return *pub;
    Bip32Path path;
    for (const auto& step : m_key.steps) path.push_back(step.size() == 1 ? step.front() : step[branch]);
    if (m_key.wildcard) path.push_back(index);
    auto derived = std::get<ExtendedPublicKey>(m_key.key).derive_path(path);
    if (!derived) return std::unexpected(derived.error());
    return derived->public_key();
}

base::Result<Script> CtDescriptor::script_pubkey(std::uint32_t branch, std::uint32_t index) const
{
    auto key = derive_key(branch, index);
    if (!key) return std::unexpected(key.error());
    const auto pub = key->compressed();
    switch (m_script) {
    case DescriptorScript::elwpkh:
        return p2wpkh_of_pubkey(pub);
    case DescriptorScript::elsh_wpkh:
        return p2sh_p2wpkh_of_pubkey(pub);
    }
    // Reached only if m_script holds a value outside the two enumerators.
    return base::fail(ErrorCode::internal, "unknown descriptor script");
}

namespace {

/// The script of `kind` paying a compressed public key.
Script script_of(DescriptorScript kind, base::ByteSpan pub)
{
    return kind == DescriptorScript::elsh_wpkh ? p2sh_p2wpkh_of_pubkey(pub) : p2wpkh_of_pubkey(pub);
}

/// The compressed public keys of the unhardened children [first, end) of `parent`
/// (BIP32 CKDpub: IL*G + K for IL the first half of HMAC-SHA512(chain code, K || i)).
/// Every child's point is left projective and all are made affine with one shared
/// inversion, where a child derivation one at a time pays a point multiplication of
/// the parent key by 1 and an inversion of its own. Public data throughout.
base::Result<std::vector<std::array<std::uint8_t, 33>>> child_keys(const ExtendedPublicKey& parent, std::uint32_t first,
                                                                   std::uint32_t end)
{
    // BIP32 stores the depth in one byte, so a key at depth 255 cannot have a child.
    if (parent.depth() == 255) return base::fail(ErrorCode::invalid_input, "derivation too deep");
    const auto parent_bytes = parent.public_key().compressed();
    ct::Ge parent_point;
    if (!ct::ge_parse_compressed_var(parent_point, std::span<const std::uint8_t, 33>{parent_bytes.data(), 33}))
        return base::fail(ErrorCode::crypto, "invalid parent key");
    std::vector<ct::Gej> points;
    // Needs first <= end, since the unsigned difference would wrap to a huge count otherwise.
    // script_pubkeys returns early for empty ranges.
    points.reserve(end - first);
    std::array<std::uint8_t, 37> data{};
    // The parent key fills bytes 0..32 and stays there for the whole loop; each round rewrites
    // only the big-endian index behind it. Index 258 is written as 0, 0, 1, 2.
    std::memcpy(data.data(), parent_bytes.data(), 33);
    for (std::uint32_t index = first; index < end; ++index) {
        data[33] = static_cast<std::uint8_t>(index >> 24);
        data[34] = static_cast<std::uint8_t>(index >> 16);
        data[35] = static_cast<std::uint8_t>(index >> 8);
        data[36] = static_cast<std::uint8_t>(index);
        Digest64 i = hmac_sha512(parent.chain_code(), data);
        ct::Scalar tweak;
        const bool valid = ct::scalar_set_b32_checked(tweak, std::span<const std::uint8_t, 32>{i.data(), 32});
        // The digest is wiped before the validity branch, so the wipe covers the failing path too.
        OPENSSL_cleanse(i.data(), i.size());
        // BIP32 defines no child for a tweak outside the scalar range. One such index fails the
        // whole batch, because leaving it out would shift every later key away from its index.
        if (!valid) return base::fail(ErrorCode::crypto, "invalid child key at this index");
        ct::Gej child = ct::gej_add_ge_var(ct::ecmult_gen(tweak), parent_point);
        if (ct::gej_is_infinity(child)) return base::fail(ErrorCode::crypto, "invalid child key at this index");
        points.push_back(child);
    }
    std::vector<ct::Ge> affine(points.size());
    // Conversion keeps the order, so entry i still belongs to index first + i.
    ct::ge_set_all_gej_var(affine, points);
    std::vector<std::array<std::uint8_t, 33>> keys;
    keys.reserve(affine.size());
    for (const auto& point : affine) keys.push_back(ct::ge_serialize_compressed(point));
    return keys;
}

}  // namespace

base::Result<std::vector<Script>> CtDescriptor::script_pubkeys(std::uint32_t branch, std::uint32_t first,
                                                               std::uint32_t end) const
{
    std::vector<Script> scripts;
    // An empty or reversed range succeeds with no scripts, even when the branch would be out of
    // range, because this test comes first.
    if (end <= first) return scripts;
    if (branch >= branch_count()) return base::fail(ErrorCode::invalid_input, "descriptor branch out of range");
    const auto* xpub = std::get_if<ExtendedPublicKey>(&m_key.key);
    if (!m_key.wildcard || xpub == nullptr) {
        // One key for every index.
        auto script = script_pubkey(branch, first);
        if (!script) return std::unexpected(script.error());
        // Without a varying index one derivation is enough, and its script is repeated to keep one
        // entry per index: the range 5 to 8 gives three equal scripts.
        scripts.assign(end - first, *script);
        return scripts;
    }
    // end is exclusive, so 2^31 itself is allowed and the last index is then 2^31 - 1, the highest
    // unhardened one.
    if (end > BIP32_HARDENED) return base::fail(ErrorCode::invalid_input, "descriptor index must be below 2^31");
    Bip32Path path;
    // The fixed steps are the same for the whole range, so they are derived once and only the last
    // level is left to child_keys. The path must match the one derive_key builds, without its
    // final index.
    for (const auto& step : m_key.steps) path.push_back(step.size() == 1 ? step.front() : step[branch]);
    auto branch_key = xpub->derive_path(path);
    if (!branch_key) return std::unexpected(branch_key.error());
    auto keys = child_keys(*branch_key, first, end);
    if (!keys) return std::unexpected(keys.error());
    scripts.reserve(keys->size());
    for (const auto& key : *keys) scripts.push_back(script_of(m_script, key));
    return scripts;
}

base::Result<std::optional<Script>> CtDescriptor::redeem_script(std::uint32_t branch, std::uint32_t index) const
{
    // Derived before the script kind is looked at, so a bad branch or index is an error for elwpkh
    // as well, although that kind does not use the key.
    auto key = derive_key(branch, index);
    if (!key) return std::unexpected(key.error());
    switch (m_script) {
    case DescriptorScript::elwpkh:
        // A native segwit output has no redeem script, so success with an empty optional is the
        // answer here, not a failure.
        return std::optional<Script>{};
    case DescriptorScript::elsh_wpkh:
        // For the nested form the redeem script is the inner witness program, whose hash the P2SH
        // output commits to.
        return std::optional<Script>{p2wpkh_of_pubkey(key->compressed())};
    }
    return base::fail(ErrorCode::internal, "unknown descriptor script");
}

base::Result<PublicKey> CtDescriptor::blinding_public_key(std::uint32_t branch, std::uint32_t index) const
{
    auto script = script_pubkey(branch, index);
    if (!script) return std::unexpected(script.error());
    // SLIP-77 derives the blinding key from the script, so branch and index affect it only through
    // the script they produce.
    return m_master.blinding_public_key(script->span());
}

base::Result<std::string> CtDescriptor::address(Network network, std::uint32_t branch, std::uint32_t index) const
{
    const auto& params = network_params(network);
    if (!params.is_elements) return base::fail(ErrorCode::invalid_input, "descriptor addresses are only for Liquid networks");
    // A plain public key carries no network, so this check applies to extended keys alone.
    if (const auto* xpub = std::get_if<ExtendedPublicKey>(&m_key.key)) {
        const bool mainnet_key = xpub->network() == Bip32Network::mainnet;
        const bool mainnet_network = params.xpub_version == 0x0488b21e;
        // The comparison is a plain yes or no on mainnet, so a key that is not mainnet is accepted
        // for any Liquid network whose xpub_version differs from the constant above.
        if (mainnet_key != mainnet_network) {
            return base::fail(ErrorCode::invalid_input, "descriptor key belongs to another network");
        }
    }
    auto script = script_pubkey(branch, index);
    if (!script) return std::unexpected(script.error());
    // Works from the script already at hand; calling this class's blinding_public_key would repeat
    // the whole key derivation.
    auto blinding = m_master.blinding_public_key(script->span());
    if (!blinding) return std::unexpected(blinding.error());
    return encode_address(network, *script, blinding->compressed());
}

}  // namespace corvanta::liquid
