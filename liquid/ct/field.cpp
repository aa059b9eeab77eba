// 5x52 field arithmetic. Products are accumulated in 128-bit columns and folded with
// 2^260 = 0x1000003D10 (mod p); every routine runs a fixed sequence of operations.

#include "liquid/ct/field.h"

namespace corvanta::liquid::ct {
namespace {

using namespace field_detail;

Fe sqr_n(Fe a, int n)
{
    for (int i = 0; i < n; ++i) a = fe_sqr(a);
    return a;
}

// a^(2^k - 1) for the run lengths of ones the square root's exponent needs, by the
// usual addition chain (11 multiplications, 222 squarings).
struct Runs {
    Fe x1, x2, x22, x223;
};

Runs runs_of(const Fe& in)
{
    Runs r;
    r.x1 = in;
    fe_normalize_weak(r.x1);
    r.x2 = fe_mul(fe_sqr(r.x1), r.x1);
    const Fe x3 = fe_mul(fe_sqr(r.x2), r.x1);
    const Fe x6 = fe_mul(sqr_n(x3, 3), x3);
    const Fe x9 = fe_mul(sqr_n(x6, 3), x3);
    const Fe x11 = fe_mul(sqr_n(x9, 2), r.x2);
    r.x22 = fe_mul(sqr_n(x11, 11), x11);
    const Fe x44 = fe_mul(sqr_n(r.x22, 22), r.x22);
    const Fe x88 = fe_mul(sqr_n(x44, 44), x44);
    const Fe x176 = fe_mul(sqr_n(x88, 88), x88);
    const Fe x220 = fe_mul(sqr_n(x176, 44), x44);
    r.x223 = fe_mul(sqr_n(x220, 3), x3);
    return r;
}

}  // namespace

bool fe_set_b32(Fe& r, std::span<const std::uint8_t, 32> b)
{
    std::uint64_t w[4];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t v = 0;
        for (int j = 0; j < 8; ++j) v = (v << 8) | b[static_cast<std::size_t>(31 - 8 * i - 7 + j)];
        w[i] = v;
    }
    r = fe_from_words(w);
    const std::uint64_t top = static_cast<std::uint64_t>(r.n[4] == M48) &
                              static_cast<std::uint64_t>((r.n[1] & r.n[2] & r.n[3]) == M52) &
                              static_cast<std::uint64_t>(r.n[0] >= P0);
    return top == 0;
}

void fe_get_b32(std::span<std::uint8_t, 32> out, const Fe& a)
{
    std::uint64_t w[4];
    fe_to_words(w, a);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            out[static_cast<std::size_t>(31 - 8 * i - j)] = static_cast<std::uint8_t>(w[i] >> (8 * j));
        }
    }
}

std::array<std::uint8_t, 32> fe_to_bytes(const Fe& a)
{
    std::array<std::uint8_t, 32> out{};
    fe_get_b32(out, a);
    return out;
}

void fe_normalize(Fe& a)
{
    fe_normalize_weak(a);
    // Now value < 2^256 + 2^53; one conditional subtraction of p finishes the job.
    const std::uint64_t ge_p = (a.n[4] >> 48) | (static_cast<std::uint64_t>(a.n[4] == M48) &
                                                 static_cast<std::uint64_t>((a.n[1] & a.n[2] & a.n[3]) == M52) &
                                                 static_cast<std::uint64_t>(a.n[0] >= P0));
    a.n[0] += ge_p * R256;
    carry_chain(a.n);
    a.n[4] &= M48;
}

void fe_normalize_var(Fe& a) { fe_normalize(a); }

bool fe_normalizes_to_zero(const Fe& a)
{
    Fe t = a;
    fe_normalize(t);
    return fe_is_zero(t);
}

bool fe_normalizes_to_zero_var(const Fe& a)
{
    // After a weak normalisation the value is below 2p, so it is 0 mod p iff it is 0 or p.
    Fe t = a;
    fe_normalize_weak(t);
    const std::uint64_t any = t.n[0] | t.n[1] | t.n[2] | t.n[3] | t.n[4];
    if (any == 0) return true;
    return t.n[0] == P0 && t.n[1] == M52 && t.n[2] == M52 && t.n[3] == M52 && t.n[4] == M48;
}

bool fe_equal(const Fe& a, const Fe& b)
{
    Fe d = fe_negate(a, 31);
    fe_add(d, b);
    return fe_normalizes_to_zero(d);
}

bool fe_equal_var(const Fe& a, const Fe& b) { return fe_equal(a, b); }

int fe_cmp_var(const Fe& a, const Fe& b)
{
    for (int i = 4; i >= 0; --i) {
        if (a.n[i] > b.n[i]) return 1;
        if (a.n[i] < b.n[i]) return -1;
    }
    return 0;
}

bool fe_sqrt(Fe& r, const Fe& a)
{
    // a^((p+1)/4); (p+1)/4 in binary: 223 ones, 0, 22 ones, 0000, 11, 00.
    const Runs x = runs_of(a);
    r = sqr_n(x.x223, 1);
    r = fe_mul(sqr_n(r, 22), x.x22);
    r = fe_mul(sqr_n(r, 6), x.x2);
    r = sqr_n(r, 2);
    fe_normalize(r);
    return fe_equal(fe_sqr(r), a);
}

}  // namespace corvanta::liquid::ct
