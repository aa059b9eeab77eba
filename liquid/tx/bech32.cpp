/*
 * Encodes and decodes bech32-style strings and regroups bits between bytes and 5-bit symbols. A
 * checksum is the remainder of a running polynomial division, kept by Polymod, which takes the
 * prefix first and then the data symbols. The encoder picks checksum symbols that bring the
 * remainder to the encoding's constant, and the decoder accepts the first candidate whose constant
 * is reached.
 */
#include "liquid/tx/bech32.h"

#include <cctype>

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

constexpr std::string_view CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// Inverts CHARSET for both letter cases and leaves -1 for characters outside it. The table has 128
// slots, so lookups need an ASCII character; bech32_decode checks that before it uses the table.
constexpr std::array<std::int8_t, 128> make_index()
{
    std::array<std::int8_t, 128> index{};
    for (auto& v : index) v = -1;
    for (std::size_t i = 0; i < CHARSET.size(); ++i) {
        index[static_cast<std::size_t>(CHARSET[i])] = static_cast<std::int8_t>(i);
        index[static_cast<std::size_t>(CHARSET[i] >= 'a' ? CHARSET[i] - 'a' + 'A' : CHARSET[i])] =
            static_cast<std::int8_t>(i);
    }
    return index;
}
constexpr auto INDEX = make_index();

constexpr std::array<std::uint64_t, 5> BECH32_GENERATOR{0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
constexpr std::array<std::uint64_t, 5> BLECH32_GENERATOR{0x7d52fba40bd886, 0x5e8dbf1a03950c, 0x1c3a3c74072a18,
                                                         0x385d72fa0e5139, 0x7093e5a608865b};

constexpr Bech32Params BECH32{BECH32_GENERATOR, 6, 1, 90};
constexpr Bech32Params BECH32M{BECH32_GENERATOR, 6, 0x2bc830a3, 90};
// Confidential addresses are longer than 90 characters; Elements allows 1000.
constexpr Bech32Params BLECH32{BLECH32_GENERATOR, 12, 1, 1000};
constexpr Bech32Params BLECH32M{BLECH32_GENERATOR, 12, 0x455972a3350f7a1, 1000};

// The state holds one 5-bit symbol per checksum symbol: m_shift is 25 for a 6-symbol checksum (30
// bits in all) and 55 for 12 (60 bits). The parameters are kept by reference and must outlive the
// object.
class Polymod {
public:
    explicit Polymod(const Bech32Params& p)
        : m_params{p}, m_shift{5 * (p.checksum_length - 1)}, m_mask{(std::uint64_t{1} << m_shift) - 1}
    {
    }
    // Shifts the top symbol out, brings v in at the bottom and XORs in one generator for each bit
    // set in the symbol that left. From the starting state 1, feeding 3 gives (1 << 5) ^ 3 = 35. v
    // must be below 32 or it would spill into the next symbol.
    void feed(std::uint8_t v)
    {
        const std::uint64_t top = m_c >> m_shift;
        m_c = ((m_c & m_mask) << 5) ^ v;
        for (unsigned i = 0; i < 5; ++i)
            if ((top >> i) & 1) m_c ^= m_params.generator[i];
    }
    // Each character goes in as two parts, the high bits of the whole prefix first, then a zero,
    // then the low five bits: 'b' (98) gives 3 and 2.
    void feed_hrp(std::string_view hrp)
    {
        for (char c : hrp) feed(static_cast<std::uint8_t>(static_cast<unsigned char>(c) >> 5));
        feed(0);
        for (char c : hrp) feed(static_cast<std::uint8_t>(static_cast<unsigned char>(c) & 31));
    }
    [[nodiscard]] std::uint64_t value() const { return m_c; }

private:
    const Bech32Params& m_params;
    unsigned m_shift;
    std::uint64_t m_mask;
    std::uint64_t m_c = 1;
};

}  // namespace

const Bech32Params& bech32_params(Bech32Encoding encoding)
{
    switch (encoding) {
    case Bech32Encoding::bech32:
        return BECH32;
    case Bech32Encoding::bech32m:
        return BECH32M;
    case Bech32Encoding::blech32:
        return BLECH32;
    case Bech32Encoding::blech32m:
        return BLECH32M;
    }
    return BECH32;
}

std::string bech32_encode(Bech32Encoding encoding, std::string_view hrp, std::span<const std::uint8_t> data)
{
    const auto& params = bech32_params(encoding);
    Polymod pm{params};
    pm.feed_hrp(hrp);
    for (auto v : data) pm.feed(v);
    // Zeros stand in for the checksum, so that the symbols derived from the remainder leave
    // exactly the constant when the decoder feeds them in the same place.
    for (unsigned i = 0; i < params.checksum_length; ++i) pm.feed(0);
    const std::uint64_t mod = pm.value() ^ params.constant;

    std::string out{hrp};
    out.push_back('1');
    for (auto v : data) out.push_back(CHARSET[v & 31]);
    for (unsigned k = 0; k < params.checksum_length; ++k) {
        out.push_back(CHARSET[(mod >> (5 * (params.checksum_length - 1 - k))) & 31]);
    }
    return out;
}

Result<Bech32Decoded> bech32_decode(std::string_view text, std::span<const Bech32Encoding> candidates)
{
    std::size_t max_length = 0;
    for (auto c : candidates) max_length = std::max(max_length, bech32_params(c).max_length);
    if (text.size() > max_length) return fail(ErrorCode::invalid_input, "bech32 string too long");
    bool lower = false;
    bool upper = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 33 || c > 126) return fail(ErrorCode::invalid_input, "invalid character in bech32 string");
        lower |= std::islower(c) != 0;
        upper |= std::isupper(c) != 0;
    }
    if (lower && upper) return fail(ErrorCode::invalid_input, "mixed case in bech32 string");
    const auto sep = text.rfind('1');
    if (sep == std::string_view::npos || sep == 0) return fail(ErrorCode::invalid_input, "missing bech32 separator");

    Bech32Decoded out;
    out.hrp.reserve(sep);
    for (std::size_t i = 0; i < sep; ++i) out.hrp.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
    std::vector<std::uint8_t> values;
    values.reserve(text.size() - sep - 1);
    for (std::size_t i = sep + 1; i < text.size(); ++i) {
        const auto v = INDEX[static_cast<unsigned char>(text[i])];
        if (v < 0) return fail(ErrorCode::invalid_input, "invalid bech32 character");
        values.push_back(static_cast<std::uint8_t>(v));
    }

    for (auto candidate : candidates) {
        const auto& params = bech32_params(candidate);
        // The length test above used the longest candidate, so each one's own limit is applied
        // here. The second test keeps values.end() - checksum_length within the vector.
        if (text.size() > params.max_length || values.size() < params.checksum_length) continue;
        Polymod pm{params};
        pm.feed_hrp(out.hrp);
        for (auto v : values) pm.feed(v);
        if (pm.value() == params.constant) {
            out.encoding = candidate;
            out.data.assign(values.begin(), values.end() - params.checksum_length);
            return out;
        }
    }
    return fail(ErrorCode::invalid_input, "invalid bech32 checksum");
}

Result<std::vector<std::uint8_t>> convert_bits(std::span<const std::uint8_t> in, unsigned from, unsigned to, bool pad)
{
    std::uint32_t acc = 0;
    unsigned bits = 0;
    const std::uint32_t max_value = (1u << to) - 1;
    std::vector<std::uint8_t> out;
    out.reserve(in.size() * from / to + 1);
    for (auto v : in) {
        if ((v >> from) != 0) return fail(ErrorCode::invalid_input, "invalid data value");
        // The mask drops bits already written out; at most 12 are pending when regrouping 8 to 5
        // (4 + 8) or 5 to 8 (7 + 5).
        acc = ((acc << from) | v) & 0xfffff;
        bits += from;
        while (bits >= to) {
            bits -= to;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & max_value));
        }
    }
    if (pad) {
        if (bits > 0) out.push_back(static_cast<std::uint8_t>((acc << (to - bits)) & max_value));
    } else if (bits >= from || ((acc << (to - bits)) & max_value) != 0) {
        // Leftover bits may only be the encoder's padding: 52 symbols are 260 bits, which give 32
        // bytes and 4 spare bits that must be zero. Five or more spare bits would mean a surplus
        // symbol.
        return fail(ErrorCode::invalid_input, "invalid padding");
    }
    return out;
}

}  // namespace corvanta::liquid
