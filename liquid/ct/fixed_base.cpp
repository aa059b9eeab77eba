#include "liquid/ct/fixed_base.h"

namespace corvanta::liquid::ct {

FixedBaseTable::FixedBaseTable(const Ge& point) : m_entries(64 * 16)
{
    std::vector<Gej> multiples(64 * 15);
    Gej base = gej_from_ge(point);
    for (std::size_t w = 0; w < 64; ++w) {
        multiples[15 * w] = base;
        for (std::size_t d = 1; d < 15; ++d) multiples[15 * w + d] = gej_add_var(multiples[15 * w + d - 1], base);
        for (int k = 0; k < 4; ++k) base = gej_double_var(base);
    }
    std::vector<Ge> affine(multiples.size());
    ge_set_all_gej_var(affine, multiples);
    for (std::size_t w = 0; w < 64; ++w) {
        m_entries[16 * w].infinity = true;
        for (std::size_t d = 1; d < 16; ++d) m_entries[16 * w + d] = affine[15 * w + d - 1];
    }
}

Gej FixedBaseTable::mul_add(const Gej& acc, const Scalar& k) const
{
    Gej r = acc;
    for (unsigned w = 0; w < 64; ++w) {
        const std::uint32_t digit = scalar_get_bits(k, 4 * w, 4);
        Ge entry = m_entries[16 * w];
        for (std::uint32_t d = 1; d < 16; ++d) {
            const std::uint32_t diff = d ^ digit;
            ge_cmov(entry, m_entries[16 * w + d], ((diff | (0u - diff)) >> 31) == 0);
        }
        r = gej_add_ge(r, entry);
    }
    return r;
}

}  // namespace corvanta::liquid::ct
