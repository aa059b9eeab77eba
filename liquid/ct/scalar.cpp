// Scalars mod n as four 64-bit limbs. Reduction folds the high half with
// 2^256 - n (129 bits) three times, then makes one masked final subtraction. Inversion
// is safegcd (modinv.h).

#include "liquid/ct/scalar.h"

#include <openssl/crypto.h>

#include "liquid/ct/modinv.h"

namespace corvanta::liquid::ct {
namespace {

__extension__ typedef unsigned __int128 u128;

// Limbs run from least to most significant, as in Scalar.
constexpr std::uint64_t N[4] = {0xBFD25E8CD0364141ULL, 0xBAAEDCE6AF48A03BULL, 0xFFFFFFFFFFFFFFFEULL,
                                0xFFFFFFFFFFFFFFFFULL};
// N + NC = 2^256, so 2^256 is congruent to NC mod n, and a high part folds down as high * NC added
// to the low part.
constexpr std::uint64_t NC[3] = {0x402DA1732FC9BEBFULL, 0x4551231950B75FC4ULL, 1};

// 1 if d >= n. Constant time.
std::uint64_t ge_n(const std::uint64_t (&d)[4])
{
    // The highest differing limb sets one flag, which then blocks the other. Equal limbs set
    // neither, so d = n gives 1, while n - 1 sets `no` at limb 0 and gives 0.
    std::uint64_t yes = 0;
    std::uint64_t no = 0;
    for (int i = 3; i >= 0; --i) {
        const auto gt = static_cast<std::uint64_t>(d[i] > N[i]);
        const auto lt = static_cast<std::uint64_t>(d[i] < N[i]);
        no |= lt & ~yes;
        yes |= gt & ~no;
    }
    return (no ^ 1) & 1;
}

// r = r + flag * (2^256 - n) mod 2^256, i.e. r - n when r >= n (or overflowed).
void add_nc(std::uint64_t (&d)[4], std::uint64_t flag)
{
    // flag must be 0 or 1. The carry out of the top limb is dropped, which takes away 2^256: n + 5
    // becomes 2^256 + 5 and leaves 5.
    u128 t = static_cast<u128>(d[0]) + flag * NC[0];
    d[0] = static_cast<std::uint64_t>(t);
    t >>= 64;
    t += static_cast<u128>(d[1]) + flag * NC[1];
    d[1] = static_cast<std::uint64_t>(t);
    t >>= 64;
    t += static_cast<u128>(d[2]) + flag * NC[2];
    d[2] = static_cast<std::uint64_t>(t);
    t >>= 64;
    t += d[3];
    d[3] = static_cast<std::uint64_t>(t);
}

// acc[0..len) += hi[0..nhi) * NC, with full carry propagation (fixed loop bounds).
template <int Len>
void mac_nc(std::uint64_t (&acc)[Len], const std::uint64_t* hi, int nhi)
{
    for (int i = 0; i < nhi; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 3; ++j) {
            // Cannot overflow: (2^64-1)^2 + 2*(2^64-1) is exactly 2^128 - 1.
            const u128 t = static_cast<u128>(hi[i]) * NC[j] + acc[i + j] + carry;
            acc[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        // A carry past the last limb is lost, so Len must leave room for the whole sum.
        for (int k = i + 3; k < Len; ++k) {
            const u128 t = static_cast<u128>(acc[k]) + carry;
            acc[k] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
}

Scalar reduce512(const std::uint64_t (&l)[8])
{
    std::uint64_t m[7] = {l[0], l[1], l[2], l[3], 0, 0, 0};
    mac_nc(m, l + 4, 4);  // < 2^386
    std::uint64_t p[5] = {m[0], m[1], m[2], m[3], 0};
    mac_nc(p, m + 4, 3);  // < 2^260
    std::uint64_t q[5] = {p[0], p[1], p[2], p[3], 0};
    mac_nc(q, p + 4, 1);  // < 2^256 + 2^133
    std::uint64_t r[4] = {q[0], q[1], q[2], q[3]};
    // If q[4] is 1, the low limbs are below 2^133 and ge_n gives 0; otherwise r < 2^256 < 2n.
    // Either way one subtraction is enough.
    add_nc(r, q[4] | ge_n(r));
    Scalar out;
    for (int i = 0; i < 4; ++i) out.d[i] = r[i];
    return out;
}

}  // namespace

Scalar scalar_from_u64(std::uint64_t v)
{
    Scalar r;
    r.d[0] = v;
    return r;
}

bool scalar_set_b32(Scalar& r, std::span<const std::uint8_t, 32> b)
{
    std::uint64_t d[4];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t v = 0;
        // Limb 0 takes bytes 24 to 31 and limb 3 takes bytes 0 to 7.
        for (int j = 0; j < 8; ++j) v = (v << 8) | b[static_cast<std::size_t>(24 - 8 * i + j)];
        d[i] = v;
    }
    const std::uint64_t over = ge_n(d);
    add_nc(d, over);
    for (int i = 0; i < 4; ++i) r.d[i] = d[i];
    return over != 0;
}

bool scalar_set_b32_checked(Scalar& r, std::span<const std::uint8_t, 32> b)
{
    const bool over = scalar_set_b32(r, b);
    // Keeps a wrapped value from reaching the caller. All-zero input is no overflow and returns
    // true, so a caller needing a nonzero scalar must test for it.
    scalar_cmov(r, Scalar{}, over);
    return !over;
}

void scalar_get_b32(std::span<std::uint8_t, 32> out, const Scalar& a)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            out[static_cast<std::size_t>(31 - 8 * i - j)] = static_cast<std::uint8_t>(a.d[i] >> (8 * j));
        }
    }
}

std::array<std::uint8_t, 32> scalar_to_bytes(const Scalar& a)
{
    std::array<std::uint8_t, 32> out{};
    scalar_get_b32(out, a);
    return out;
}

Scalar scalar_add(const Scalar& a, const Scalar& b)
{
    std::uint64_t d[4];
    u128 t = 0;
    for (int i = 0; i < 4; ++i) {
        t += static_cast<u128>(a.d[i]) + b.d[i];
        d[i] = static_cast<std::uint64_t>(t);
        t >>= 64;
    }
    // The sum is below 2n, so carry and ge_n are never both set. For (n-1) + (n-1) the carry is 1
    // and the result is n - 2.
    add_nc(d, static_cast<std::uint64_t>(t) | ge_n(d));
    Scalar r;
    for (int i = 0; i < 4; ++i) r.d[i] = d[i];
    return r;
}

Scalar scalar_mul(const Scalar& a, const Scalar& b)
{
    std::uint64_t l[8] = {};
    for (int i = 0; i < 4; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 t = static_cast<u128>(a.d[i]) * b.d[j] + l[i + j] + carry;
            l[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        // Row i is the first to reach this limb, so the carry is stored, not added.
        l[i + 4] = static_cast<std::uint64_t>(carry);
    }
    return reduce512(l);
}

Scalar scalar_negate(const Scalar& a)
{
    // Without the mask, zero would give n, which is not reduced.
    const std::uint64_t nonzero = 0 - static_cast<std::uint64_t>(!scalar_is_zero(a));
    Scalar r;
    u128 borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 t = static_cast<u128>(N[i]) - a.d[i] - borrow;
        r.d[i] = static_cast<std::uint64_t>(t) & nonzero;
        // A negative difference wraps in 128 bits, so bit 64 is the borrow.
        borrow = (t >> 64) & 1;
    }
    return r;
}

Scalar scalar_inverse(const Scalar& a)
{
    Signed62 s = signed62_from_u256(a.d);
    modinv62(s, modinfo_n());
    Scalar r;
    signed62_to_u256(r.d, s);
    return r;
}

Scalar scalar_inverse_var(const Scalar& a)
{
    Signed62 s = signed62_from_u256(a.d);
    // Timing depends on the input, so keep secret scalars to scalar_inverse.
    modinv62_var(s, modinfo_n());
    Scalar r;
    signed62_to_u256(r.d, s);
    return r;
}

bool scalar_is_zero(const Scalar& a) { return (a.d[0] | a.d[1] | a.d[2] | a.d[3]) == 0; }

bool scalar_equal(const Scalar& a, const Scalar& b)
{
    return ((a.d[0] ^ b.d[0]) | (a.d[1] ^ b.d[1]) | (a.d[2] ^ b.d[2]) | (a.d[3] ^ b.d[3])) == 0;
}

void scalar_cmov(Scalar& r, const Scalar& a, bool flag)
{
    // All ones or all zeros, so both values are read whatever the flag.
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(flag);
    for (int i = 0; i < 4; ++i) r.d[i] = (r.d[i] & ~mask) | (a.d[i] & mask);
}

std::uint32_t scalar_get_bits(const Scalar& a, unsigned offset, unsigned count)
{
    const unsigned limb = offset >> 6;
    const unsigned shift = offset & 63;
    std::uint64_t v = a.d[limb] >> shift;
    // With count at most 32, crossing a limb means shift is at least 33, so the left shift is
    // never by 64. Offset 60, count 8 takes four bits from limb 0 and four from limb 1.
    if (shift + count > 64 && limb < 3) v |= a.d[limb + 1] << (64 - shift);
    return static_cast<std::uint32_t>(v & ((std::uint64_t{1} << count) - 1));
}

void scalar_clear(Scalar& a) { OPENSSL_cleanse(a.d, sizeof a.d); }

void scalar_odd_form_less_one(const Scalar& k, std::uint64_t (&out)[5])
{
    // n is odd, so adding it makes an even k odd: k = 5 gives 4, k = 6 gives n + 5, and k = 0
    // gives n - 1.
    const std::uint64_t even_mask = 0 - ((k.d[0] & 1) ^ 1);
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        carry += static_cast<u128>(k.d[i]) + (N[i] & even_mask);
        out[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    // k + n can pass 2^256, so the carry needs a fifth word.
    out[4] = static_cast<std::uint64_t>(carry);
    out[0] -= 1;  // t is odd: no borrow
}

}  // namespace corvanta::liquid::ct
