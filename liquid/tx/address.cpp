/*
 * Turns output scripts into address text and back, in base58 and segwit forms, with or without a
 * blinding key. parse_address tries base58check first, then compares the human-readable part with
 * the network's own before it decodes any segwit data. Both parsers rebuild the output script from
 * the payload, and encode_address goes the other way from the script's type. A prefix of another
 * known network gets its own error, which parse_address_any uses to pick the more useful message.
 * The yes-or-no checks at the end rest on parse_address.
 */
#include "liquid/tx/address.h"

#include <secp256k1.h>

#include <algorithm>
#include <cctype>

#include "liquid/crypto/base58.h"
#include "liquid/tx/bech32.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

// Longer than any address of any kind; bounds the base58 work on hostile text.
constexpr std::size_t MAX_ADDRESS_LENGTH = 200;

std::unexpected<base::Error> invalid(std::string_view reason)
{
    return fail(ErrorCode::invalid_input, "invalid address: " + std::string{reason});
}

// parse_address_any compares against this exact text, so the two wordings must change together.
std::unexpected<base::Error> other_network() { return fail(ErrorCode::invalid_input, "address belongs to another network"); }

// The size test comes first so that key[0] is never read from an empty span. The library call then
// rejects 33 bytes whose x coordinate is not on the curve.
bool valid_point(base::ByteSpan key)
{
    secp256k1_pubkey parsed;
    return key.size() == 33 && (key[0] == 2 || key[0] == 3) &&
           secp256k1_ec_pubkey_parse(secp256k1_context_static, &parsed, key.data(), key.size()) == 1;
}

// Splits at the last '1' because the data alphabet has no '1', so an earlier one can only belong
// to the prefix. Returns an empty string when there is no '1' or nothing before it.
std::string lower_hrp(std::string_view text)
{
    const auto sep = text.rfind('1');
    if (sep == std::string_view::npos) return {};
    std::string hrp;
    for (char c : text.substr(0, sep)) hrp.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return hrp;
}

Result<Address> parse_segwit(std::string_view text, const NetworkParams& params, bool confidential)
{
    const std::array<Bech32Encoding, 2> candidates =
        confidential ? std::array{Bech32Encoding::blech32, Bech32Encoding::blech32m}
                     : std::array{Bech32Encoding::bech32, Bech32Encoding::bech32m};
    auto decoded = bech32_decode(text, candidates);
    if (!decoded) return invalid(decoded.error().text());
    // A string that is nothing but a prefix and checksum decodes to no data, and data[0] below
    // needs one symbol.
    if (decoded->data.empty()) return invalid("empty witness data");
    const unsigned version = decoded->data[0];
    if (version > 16) return invalid("invalid witness version");
    const bool modern = decoded->encoding == Bech32Encoding::bech32m || decoded->encoding == Bech32Encoding::blech32m;
    // Version 0 must use the older checksum and versions 1 to 16 the m variant. Version 1 with
    // plain bech32 gives false == false and is refused, as is version 0 with bech32m, true ==
    // true.
    if ((version == 0) == modern) return invalid("wrong checksum variant for the witness version");
    auto payload = convert_bits(std::span{decoded->data}.subspan(1), 5, 8, false);
    if (!payload) return invalid(payload.error().text());

    Address address{params.network, {}, std::nullopt};
    base::ByteSpan program{*payload};
    if (confidential) {
        if (payload->size() < 33 + 2) return invalid("confidential data too short");
        if (!valid_point(program.first(33))) return invalid("invalid blinding public key");
        BlindingPubKey key{};
        std::copy_n(program.begin(), 33, key.begin());
        address.blinding_pubkey = key;
        program = program.subspan(33);
    }
    auto script = witness_script_pubkey(version, program);
    if (!script) return invalid(script.error().text());
    address.script_pubkey = std::move(*script);
    return address;
}

// Which network (if any) a base58 payload's prefixes belong to, to tell "another
// network" from garbage.
bool base58_prefix_known(base::ByteSpan payload)
{
    for (auto n : all_networks()) {
        const auto& p = network_params(n);
        if (payload.size() == 21 && (payload[0] == p.p2pkh_prefix || payload[0] == p.p2sh_prefix)) return true;
        if (payload.size() == 55 && p.blinded_prefix && payload[0] == *p.blinded_prefix &&
            (payload[1] == p.p2pkh_prefix || payload[1] == p.p2sh_prefix)) {
            return true;
        }
    }
    return false;
}

// Accepts two layouts: 21 bytes are a kind byte and a 20-byte hash; 55 bytes are the blinded
// prefix, the kind byte, a 33-byte key and the hash (1 + 1 + 33 + 20). Either way hash ends up 20
// bytes long, which the fixed-size copy below depends on.
Result<Address> parse_base58(base::ByteSpan payload, const NetworkParams& params)
{
    Address address{params.network, {}, std::nullopt};
    std::uint8_t kind = 0;
    base::ByteSpan hash;
    if (payload.size() == 21) {
        kind = payload[0];
        hash = payload.subspan(1);
    } else if (payload.size() == 55 && params.blinded_prefix && payload[0] == *params.blinded_prefix) {
        kind = payload[1];
        if (!valid_point(payload.subspan(2, 33))) return invalid("invalid blinding public key");
        BlindingPubKey key{};
        std::copy_n(payload.begin() + 2, 33, key.begin());
        address.blinding_pubkey = key;
        hash = payload.subspan(35);
    } else {
        // A blinded address read for a network without a blinded prefix lands here too, and is
        // reported as another network's when its prefixes are known.
        return base58_prefix_known(payload) ? other_network() : invalid("unknown base58 prefix or length");
    }
    std::array<std::uint8_t, 20> h{};
    std::copy_n(hash.begin(), 20, h.begin());
    if (kind == params.p2pkh_prefix) {
        address.script_pubkey = p2pkh_script(h);
    } else if (kind == params.p2sh_prefix) {
        address.script_pubkey = p2sh_script(h);
    } else {
        return base58_prefix_known(payload) ? other_network() : invalid("unknown base58 prefix");
    }
    return address;
}

bool is_known_hrp(std::string_view hrp)
{
    return std::ranges::any_of(all_networks(), [&](Network n) {
        const auto& p = network_params(n);
        return hrp == p.bech32_hrp || (!p.blech32_hrp.empty() && hrp == p.blech32_hrp);
    });
}

}  // namespace

Result<std::string> encode_address(Network network, const Script& script_pubkey,
                                   const std::optional<BlindingPubKey>& blinding_pubkey)
{
    const auto& params = network_params(network);
    // Networks that are not Elements are refused here, before params.blinded_prefix is
    // dereferenced further down.
    if (blinding_pubkey) {
        if (!params.is_elements) return fail(ErrorCode::invalid_input, "network has no confidential addresses");
        if (!valid_point(*blinding_pubkey)) return fail(ErrorCode::invalid_input, "invalid blinding public key");
    }
    const auto type = classify(script_pubkey);
    if (type == ScriptType::p2pkh || type == ScriptType::p2sh) {
        const auto hash = *script_payload(script_pubkey);
        const std::uint8_t kind = type == ScriptType::p2pkh ? params.p2pkh_prefix : params.p2sh_prefix;
        base::Bytes payload;
        if (blinding_pubkey) {
            payload.push_back(*params.blinded_prefix);
            payload.push_back(kind);
            payload.insert(payload.end(), blinding_pubkey->begin(), blinding_pubkey->end());
        } else {
            payload.push_back(kind);
        }
        payload.insert(payload.end(), hash.begin(), hash.end());
        return base58check_encode(payload);
    }
    auto wp = witness_program(script_pubkey);
    if (!wp || (wp->version == 0 && wp->program.size() != 20 && wp->program.size() != 32)) {
        return fail(ErrorCode::invalid_input, "script has no address form");
    }
    // The key and program are regrouped as one bit string, not separately: 33 + 20 bytes are 424
    // bits, which make 85 symbols with one padding bit.
    base::Bytes body;
    if (blinding_pubkey) body.assign(blinding_pubkey->begin(), blinding_pubkey->end());
    body.insert(body.end(), wp->program.begin(), wp->program.end());
    auto five = convert_bits(body, 8, 5, true);
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(wp->version)};
    // five cannot hold an error: each input value is a whole byte and padding is on.
    data.insert(data.end(), five->begin(), five->end());
    Bech32Encoding encoding{};
    if (blinding_pubkey) {
        encoding = wp->version == 0 ? Bech32Encoding::blech32 : Bech32Encoding::blech32m;
        return bech32_encode(encoding, params.blech32_hrp, data);
    }
    encoding = wp->version == 0 ? Bech32Encoding::bech32 : Bech32Encoding::bech32m;
    return bech32_encode(encoding, params.bech32_hrp, data);
}

Result<std::string> encode_address(const Address& address)
{
    return encode_address(address.network, address.script_pubkey, address.blinding_pubkey);
}

Result<Address> parse_address(std::string_view text, Network network)
{
    if (text.empty()) return invalid("empty");
    if (text.size() > MAX_ADDRESS_LENGTH) return invalid("too long");
    const auto& params = network_params(network);

    // Base58 first, as the node does: a base58 text may contain '1' and so look like
    // it has a human-readable part.
    if (auto payload = base58check_decode(text)) return parse_base58(*payload, params);

    // Only the prefix is compared here, so text with another network's prefix is reported as such
    // even when its checksum is wrong.
    const auto hrp = lower_hrp(text);
    if (!hrp.empty()) {
        if (hrp == params.bech32_hrp) return parse_segwit(text, params, false);
        if (!params.blech32_hrp.empty() && hrp == params.blech32_hrp) return parse_segwit(text, params, true);
        if (is_known_hrp(hrp)) return other_network();
    }
    return invalid("not base58 or bech32");
}

Result<Address> parse_address_any(std::string_view text)
{
    std::optional<base::Error> first_error;
    // The order of all_networks() decides which network wins when several share a prefix.
    for (auto n : all_networks()) {
        auto address = parse_address(text, n);
        if (address) return address;
        // Keeps the first error that says what is wrong with the text, such as a bad checksum,
        // over the answers of networks it was not meant for.
        if (address.error().text() != "address belongs to another network" && !first_error) first_error = address.error();
    }
    if (first_error) return std::unexpected(*first_error);
    return invalid("unknown network");
}

bool address_passes_check(std::string_view text, Network network)
{
    auto address = parse_address(text, network);
    if (!address) return false;
    return !network_params(network).is_elements || address->is_confidential();
}

bool check_address(std::string_view text, AddressKind kind, Network liquid_network)
{
    switch (kind) {
    case AddressKind::bitcoin:
        return address_passes_check(text, paired_bitcoin_network(liquid_network));
    case AddressKind::liquid:
        // Without the is_elements test, a Bitcoin network passed here would accept plain
        // addresses, because address_passes_check asks for a blinding key only on Elements.
        return network_params(liquid_network).is_elements && address_passes_check(text, liquid_network);
    }
    return false;
}

}  // namespace corvanta::liquid
