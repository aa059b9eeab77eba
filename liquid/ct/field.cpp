// 5x52 field arithmetic. Products are accumulated in 128-bit columns and folded with
// 2^260 = 0x1000003D10 (mod p); every routine runs a fixed sequence of operations.

#include "liquid/ct/field.h"

namespace corvanta::liquid::ct {
namespace {

using namespace field_detail;




// Raises a to a public exponent given big-endian, with a fixed 4-bit window.
Fe pow_fixed(const Fe& a, const std::uint8_t (&exp)[32])
{
    Fe table[16];
    table[0] = fe_from_int(1);
    table[1] = a;
    fe_normalize_weak(table[1]);
    for (int i = 2; i < 16; ++i) table[i] = fe_mul(table[i - 1], table[1]);
    Fe r = table[0];
    for (int i = 0; i < 64; ++i) {
        if (i != 0) {
            r = fe_sqr(r);
            r = fe_sqr(r);
            r = fe_sqr(r);
            r = fe_sqr(r);
        }
        const unsigned nibble = (i & 1) ? (exp[i / 2] & 0x0Fu) : (exp[i / 2] >> 4);
        // The exponent is a public constant, so indexing by it leaks nothing.
        if (nibble != 0) r = fe_mul(r, table[nibble]);
    }
    return r;
}

constexpr std::uint8_t EXP_INV[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0xff, 0xff, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xfc, 0x2d};
constexpr std::uint8_t EXP_SQRT[32] = {0x3f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xbf, 0xff, 0xff, 0x0c};

}  // namespace



bool fe_set_b32(Fe& r, std::span<const std::uint8_t, 32> b)
{
    std::uint64_t w[4];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t v = 0;
        for (int j = 0; j < 8; ++j) v = (v << 8) | b[static_cast<std::size_t>(31 - 8 * i - 7 + j)];
        w[i] = v;
    }
    r.n[0] = w[0] & M52;
    r.n[1] = (w[0] >> 52) | ((w[1] & 0xFFFFFFFFFFULL) << 12);
    r.n[2] = (w[1] >> 40) | ((w[2] & 0xFFFFFFFULL) << 24);
    r.n[3] = (w[2] >> 28) | ((w[3] & 0xFFFFULL) << 36);
    r.n[4] = w[3] >> 16;
    const std::uint64_t top = static_cast<std::uint64_t>(r.n[4] == M48) &
                              static_cast<std::uint64_t>((r.n[1] & r.n[2] & r.n[3]) == M52) &
                              static_cast<std::uint64_t>(r.n[0] >= P0);
    return top == 0;
}

void fe_get_b32(std::span<std::uint8_t, 32> out, const Fe& a)
{
    const std::uint64_t w[4] = {a.n[0] | (a.n[1] << 52), (a.n[1] >> 12) | (a.n[2] << 40),
                                (a.n[2] >> 24) | (a.n[3] << 28), (a.n[3] >> 36) | (a.n[4] << 16)};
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












Fe fe_inv(const Fe& a) 
{
    Fe r = pow_fixed(a, EXP_INV);
    fe_normalize(r);
    return r;
}


bool fe_sqrt(Fe& r, const Fe& a)
{
    r = pow_fixed(a, EXP_SQRT);
    fe_normalize(r);
    return fe_equal(fe_sqr(r), a);
}




}  // namespace corvanta::liquid::ct
