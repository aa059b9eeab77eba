/*
 * Runs a keyed-hash chain: the constructor mixes the seed into key and value in two rounds, and
 * each draw replaces the value with its own MAC and hands that out. Each new m_key must reach
 * m_keyed through set_key before the next MAC, or the stream changes.
 */
#include "liquid/ct/rng.h"

#include <algorithm>
#include <cstring>

#include "liquid/crypto/sha256_low_level.h"

namespace corvanta::liquid::ct {

namespace {
constexpr std::uint8_t ZERO[1] = {0x00};
constexpr std::uint8_t ONE[1] = {0x01};
}  // namespace

HmacDrbg::HmacDrbg(base::ByteSpan seed)
{
    std::fill_n(m_value.data(), 32, std::uint8_t{0x01});
    std::fill_n(m_key.data(), 32, std::uint8_t{0x00});
    m_keyed = std::make_unique<detail::HmacSha256Key>(m_key.span());
    m_keyed->mac(m_key.mutable_span(), {m_value.span(), ZERO, seed});
    m_keyed->set_key(m_key.span());
    m_keyed->mac(m_value.mutable_span(), {m_value.span()});
    m_keyed->mac(m_key.mutable_span(), {m_value.span(), ONE, seed});
    m_keyed->set_key(m_key.span());
    m_keyed->mac(m_value.mutable_span(), {m_value.span()});
}

HmacDrbg::~HmacDrbg() = default;

void HmacDrbg::generate(std::span<std::uint8_t, 32> out)
{
    // The constructor leaves a fresh key and value, so only later draws rekey first.
    if (m_drawn) {
        m_keyed->mac(m_key.mutable_span(), {m_value.span(), ZERO});
        m_keyed->set_key(m_key.span());
        m_keyed->mac(m_value.mutable_span(), {m_value.span()});
    }
    m_keyed->mac(m_value.mutable_span(), {m_value.span()});
    std::memcpy(out.data(), m_value.data(), 32);
    m_drawn = true;
}

}  // namespace corvanta::liquid::ct
