#include "liquid/ct/fixed_base.h"

#include <cstring>

#include "liquid/ct/group_impl.h"
#include "liquid/ct/parallel.h"

namespace corvanta::liquid::ct {
namespace {

// Wipes secret-derived temporaries in a way the compiler keeps: the empty asm may read
// the memory, so the stores before it stay. Inline, since every window of a
// multiplication wipes its entry (a call to OPENSSL_cleanse each was 1.4% of a
// range-proof signature's instructions).
template <typename T>
void wipe(T& value)
{
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    __asm__ __volatile__("" : : "r"(&value) : "memory");
}

// Every entry of a window is read and the wanted one kept by masking, four words at a
// time (the scan is a fifth of a signature's multiplications; with AVX2 it takes half
// the instructions, and the same ones whatever the index). Constant time in: index.
__attribute__((target_clones("avx2", "default"))) void select_entry(std::uint64_t (&words)[8],
                                                                     const FixedBaseTable::Entry* entries,
                                                                     std::uint64_t index)
{
    typedef std::uint64_t Quad __attribute__((vector_size(32), may_alias, aligned(8)));
    Quad acc[2] = {};
    for (std::uint64_t m = 0; m < FixedBaseTable::ENTRIES; ++m) {
        const std::uint64_t mask = 0 - (((m ^ index) - 1) >> 63);
        const Quad mask4 = {mask, mask, mask, mask};
        const Quad* entry = reinterpret_cast<const Quad*>(&entries[m]);
        acc[0] |= entry[0] & mask4;
        acc[1] |= entry[1] & mask4;
    }
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 4; ++j) words[4 * k + j] = acc[k][j];
    }
}

}  // namespace

FixedBaseTable::FixedBaseTable(const Ge& point) : m_entries(WINDOWS * ENTRIES)
{
    if (point.infinity) {
        m_infinity = true;
        return;
    }
    // The window bases 64^w * P; the windows are then independent, and each group of
    // them gets its odd multiples (made affine with one inversion) on its own thread.
    std::vector<Gej> bases(WINDOWS);
    bases[0] = gej_from_ge(point);
    for (std::size_t w = 1; w < WINDOWS; ++w) {
        Gej base = bases[w - 1];
        for (unsigned k = 0; k < WINDOW_BITS; ++k) base = gej_double_var(base);
        bases[w] = base;
    }
    const std::size_t groups = parallel_groups(WINDOWS / 2);
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(WINDOWS, groups, g);
        const std::size_t count = range.last - range.first;
        std::vector<Ge> affine(count * ENTRIES);
        group_detail::odd_multiples_affine_var(affine, std::span<const Gej>{bases.data() + range.first, count}, ENTRIES);
        for (std::size_t i = 0; i < affine.size(); ++i) {
            Entry& e = m_entries[ENTRIES * range.first + i];
            fe_to_words(e.x, affine[i].x);
            fe_to_words(e.y, affine[i].y);
        }
    });
}

const FixedBaseTable& FixedBaseTable::generator()
{
    static const FixedBaseTable table{ge_generator()};
    return table;
}

FixedBaseTable::Recoded FixedBaseTable::recode(const Scalar& k)
{
    // t = k when k is odd, k + n otherwise (the same point, and odd); t < 2^257.
    // E = (t + 2^258 - 1) / 2 = (t - 1) / 2 + 2^257.
    std::uint64_t t[5];
    scalar_odd_form_less_one(k, t);
    Recoded r;
    for (int i = 0; i < 4; ++i) r.e[i] = (t[i] >> 1) | (t[i + 1] << 63);
    r.e[4] = (t[4] >> 1) + 2;
    wipe(t);
    return r;
}

void FixedBaseTable::window_entry(Fe& x, Fe& y, unsigned w, const Recoded& r) const
{
    const unsigned bit = WINDOW_BITS * w;
    const unsigned word = bit / 64;
    const unsigned shift = bit % 64;
    std::uint64_t e = r.e[word] >> shift;
    if (shift > 64 - WINDOW_BITS) e |= r.e[word + 1] << (64 - shift);
    e &= 63;
    // d = 2e - 63: negative for e < 32 with |d| = 2(31 - e) + 1, else |d| = 2(e - 32) + 1.
    const std::uint64_t negative = (e >> 5) ^ 1;
    const std::uint64_t index = (e ^ (0 - negative)) & 31;

    std::uint64_t words[8];
    select_entry(words, m_entries.data() + ENTRIES * w, index);
    x = fe_from_words(words);
    y = fe_from_words(words + 4);
    const Fe negated = fe_negate(y, 1);
    fe_cmov(y, negated, negative != 0);
    wipe(words);
}

// Why no addition but the last can meet the doubling or the opposite case: after the
// windows below i the sum is S_i * P with S_i = sum of d_j 64^j, odd, so non-zero, and
// |S_i| < 64^i. The next entry is d_i 64^i P with |d_i| < 64. For i <= 41 both sides
// are below 2^252 < n in size, so S_i = +-d_i 64^i mod n only as integers, which
// |S_i| < 64^i <= |d_i 64^i| rules out. The last window (i = 42) could meet either case
// for a few scalars (k = 0 gives infinity), so it uses the complete addition.
Gej FixedBaseTable::mul(const Scalar& k) const
{
    if (m_infinity) return gej_infinity();
    Recoded r = recode(k);
    Fe x;
    Fe y;
    window_entry(x, y, 0, r);
    Gej acc;
    acc.x = x;
    acc.y = y;
    acc.z = fe_from_int(1);
    for (unsigned w = 1; w + 1 < WINDOWS; ++w) {
        window_entry(x, y, w, r);
        Fe h;
        Fe rr;
        group_detail::add_affine_core(acc, h, rr, acc, acc.z, x, y);
    }
    Ge last;
    window_entry(last.x, last.y, WINDOWS - 1, r);
    acc = gej_add_ge(acc, last);
    wipe(r);
    wipe(x);
    wipe(y);
    wipe(last);
    return acc;
}

Gej FixedBaseTable::mul2(const FixedBaseTable& a, const Scalar& ka, const FixedBaseTable& b, const Scalar& kb)
{
    if (a.m_infinity) return b.mul(kb);
    if (b.m_infinity) return a.mul(ka);
    Recoded ra = recode(ka);
    Recoded rb = recode(kb);
    Fe x;
    Fe y;
    a.window_entry(x, y, 0, ra);
    Gej acc;
    acc.x = x;
    acc.y = y;
    acc.z = fe_from_int(1);
    Fe h;
    Fe rr;
    b.window_entry(x, y, 0, rb);
    group_detail::add_affine_core(acc, h, rr, acc, acc.z, x, y);
    for (unsigned w = 1; w + 1 < WINDOWS; ++w) {
        a.window_entry(x, y, w, ra);
        group_detail::add_affine_core(acc, h, rr, acc, acc.z, x, y);
        b.window_entry(x, y, w, rb);
        group_detail::add_affine_core(acc, h, rr, acc, acc.z, x, y);
    }
    Ge last;
    a.window_entry(last.x, last.y, WINDOWS - 1, ra);
    acc = gej_add_ge(acc, last);
    b.window_entry(last.x, last.y, WINDOWS - 1, rb);
    acc = gej_add_ge(acc, last);
    wipe(ra);
    wipe(rb);
    wipe(x);
    wipe(y);
    wipe(last);
    return acc;
}

}  // namespace corvanta::liquid::ct
