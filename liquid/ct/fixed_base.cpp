#include "liquid/ct/fixed_base.h"

#include "liquid/ct/parallel.h"

namespace corvanta::liquid::ct {

FixedBaseTable::FixedBaseTable(const Ge& point) : m_entries(WINDOWS * MAGNITUDES)
{
    if (point.infinity) {
        for (auto& entry : m_entries) entry.infinity = true;
        return;
    }
    // The window bases 64^w * P, made affine together so that each window's multiples
    // are built with mixed additions; the windows are then independent, and each group
    // of them is built and made affine on its own thread.
    std::vector<Gej> bases(WINDOWS);
    bases[0] = gej_from_ge(point);
    for (std::size_t w = 1; w < WINDOWS; ++w) {
        Gej base = bases[w - 1];
        for (unsigned k = 0; k < WINDOW_BITS; ++k) base = gej_double_var(base);
        bases[w] = base;
    }
    std::vector<Ge> affine_bases(WINDOWS);
    ge_set_all_gej_var(affine_bases, bases);
    std::vector<Gej> multiples(WINDOWS * MAGNITUDES);
    const std::size_t groups = parallel_groups(WINDOWS / 2);
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(WINDOWS, groups, g);
        for (std::size_t w = range.first; w < range.last; ++w) {
            multiples[MAGNITUDES * w] = gej_from_ge(affine_bases[w]);
            for (std::size_t m = 1; m < MAGNITUDES; ++m) {
                multiples[MAGNITUDES * w + m] = gej_add_ge_var(multiples[MAGNITUDES * w + m - 1], affine_bases[w]);
            }
        }
        const std::size_t first = MAGNITUDES * range.first;
        const std::size_t count = MAGNITUDES * (range.last - range.first);
        ge_set_all_gej_var(std::span<Ge>{m_entries.data() + first, count},
                           std::span<const Gej>{multiples.data() + first, count});
    });
}

const FixedBaseTable& FixedBaseTable::generator()
{
    static const FixedBaseTable table{ge_generator()};
    return table;
}

Ge FixedBaseTable::window_entry(unsigned w, const Scalar& k, std::uint32_t& carry) const
{
    const unsigned offset = WINDOW_BITS * w;
    const unsigned count = offset + WINDOW_BITS <= 256 ? WINDOW_BITS : 256 - offset;
    // Signed digit: v in [0, 64]; above 32 it becomes v - 64 with a carry into the next
    // window. The top window holds at most 4 bits, so no carry leaves it.
    const std::uint32_t v = scalar_get_bits(k, offset, count) + carry;
    const std::uint32_t negative = (32u - v) >> 31;
    const std::uint32_t magnitude = v ^ ((v ^ (64u - v)) & (0u - negative));
    carry = negative;

    // Every entry of the window is read; the wanted one is kept by masking. (Done on
    // the limbs here rather than through ge_cmov: this scan is a sixth of signing.)
    Ge entry;
    std::uint64_t found = 0;
    for (std::uint32_t m = 1; m <= MAGNITUDES; ++m) {
        const std::uint32_t diff = m ^ magnitude;
        const std::uint64_t mask = 0 - static_cast<std::uint64_t>(((diff | (0u - diff)) >> 31) ^ 1u);
        const Ge& candidate = m_entries[MAGNITUDES * w + m - 1];
        for (int limb = 0; limb < 5; ++limb) {
            entry.x.n[limb] |= candidate.x.n[limb] & mask;
            entry.y.n[limb] |= candidate.y.n[limb] & mask;
        }
        found |= mask;
    }
    entry.infinity = found == 0;
    Fe negated_y = fe_negate(entry.y, 1);
    fe_normalize(negated_y);
    fe_cmov(entry.y, negated_y, negative != 0);
    return entry;
}

// Why no doubling can occur for one base: k = sum d_w 64^w exactly (k < n), and the
// partial sum of the windows below w is less than 64^w in absolute value, so it never
// equals d_w 64^w, nor (all values being below n in size, or k < n for the top window)
// anything congruent to it.
Gej FixedBaseTable::mul(const Scalar& k) const
{
    Gej r = gej_infinity();
    std::uint32_t carry = 0;
    for (unsigned w = 0; w < WINDOWS; ++w) r = gej_add_ge_no_double(r, window_entry(w, k, carry));
    return r;
}

Gej FixedBaseTable::mul2(const FixedBaseTable& a, const Scalar& ka, const FixedBaseTable& b, const Scalar& kb)
{
    Gej r = gej_infinity();
    std::uint32_t carry_a = 0;
    std::uint32_t carry_b = 0;
    for (unsigned w = 0; w < WINDOWS; ++w) {
        r = gej_add_ge_no_double(r, a.window_entry(w, ka, carry_a));
        r = gej_add_ge_no_double(r, b.window_entry(w, kb, carry_b));
    }
    return r;
}

}  // namespace corvanta::liquid::ct
