// Liquid address texts as the server records carry them: parsed by the Liquid layer, which
// applies the base58 prefixes, the segwit program rules and the checksum variant of each
// witness version for one network at a time.

#include <array>
#include <cstdint>
#include <string>

#include "api/types.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/address.h"

namespace corvanta::api {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

// The index of a character is its digit value, from '1' = 0 to 'z' = 57.
constexpr std::string_view BASE58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

constexpr std::array LIQUID_NETWORKS{liquid::Network::liquid, liquid::Network::liquid_testnet,
                                     liquid::Network::elements_regtest};

}  // namespace

base::Result<base::Bytes> base58check_decode(std::string_view text)
{
    if (text.empty() || text.size() > 128) return std::unexpected(invalid("invalid base58 length"));
    base::Bytes num;  // big-endian base-256 accumulator
    for (char c : text) {
        const auto d = BASE58.find(c);
        if (d == std::string_view::npos) return std::unexpected(invalid("invalid base58 character"));
        // Multiplies the number so far by 58 and adds the digit, from the last byte to the first.
        // For "5R" the '5' leaves [4]; 'R' is 24, and 4 * 58 + 24 = 256 leaves [1, 0].
        unsigned carry = static_cast<unsigned>(d);
        for (auto it = num.rbegin(); it != num.rend(); ++it) {
            carry += 58u * *it;
            *it = static_cast<std::uint8_t>(carry & 0xff);
            carry >>= 8;
        }
        while (carry) {
            num.insert(num.begin(), static_cast<std::uint8_t>(carry & 0xff));
            carry >>= 8;
        }
    }
    // Leading '1' digits add nothing to the number, so each is restored as one zero byte.
    std::size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == '1') ++zeros;
    base::Bytes bytes(zeros, 0);
    bytes.insert(bytes.end(), num.begin(), num.end());
    // Leaves at least one payload byte before the four checksum bytes, and keeps the subtraction
    // below from wrapping.
    if (bytes.size() < 5) return std::unexpected(invalid("invalid base58 length"));
    const auto payload = base::ByteSpan{bytes.data(), bytes.size() - 4};
    const auto check = liquid::sha256d(payload);
    if (!std::equal(check.begin(), check.begin() + 4, bytes.end() - 4)) return std::unexpected(invalid("invalid base58 checksum"));
    bytes.resize(bytes.size() - 4);
    return bytes;
}

base::Result<Address> Address::parse(std::string_view text)
{
    // Keeps the first telling reason while the networks are tried in turn. The comparison relies
    // on the exact wording of the Liquid layer's error. If all three attempts report another
    // network, the general text is returned.
    std::optional<base::Error> first_error;
    for (const auto network : LIQUID_NETWORKS) {
        auto address = parse(text, network);
        if (address) return address;
        // "another network" says nothing about the text itself; any other reason does.
        if (address.error().text() != "address belongs to another network" && !first_error) first_error = address.error();
    }
    if (first_error) return std::unexpected(*first_error);
    return std::unexpected(invalid("not a Liquid address"));
}

base::Result<Address> Address::parse(std::string_view text, liquid::Network network)
{
    if (!liquid::network_params(network).is_elements) return std::unexpected(invalid("not a Liquid network"));
    auto parsed = liquid::parse_address(text, network);
    if (!parsed) return std::unexpected(parsed.error());
    Address a;
    // Keeps the caller's spelling; the parsed form serves only as the check.
    a.m_text = std::string{text};
    return a;
}

}  // namespace corvanta::api
