// Inversion and quadratic-residue test mod p.
//
// Both inversions are Bernstein-Yang safegcd (modinv.h), several times faster than the
// exponentiation, which matters because every ring-signature step turns points affine.
// The square test is the binary Jacobi symbol algorithm, several times faster than
// Euler's criterion.

#include <array>
#include <utility>

#include "liquid/ct/field.h"
#include "liquid/ct/modinv.h"

namespace corvanta::liquid::ct {
namespace {

// Unsigned 256-bit helpers for the Jacobi symbol, least significant limb first.
using U256 = std::array<std::uint64_t, 4>;

bool u256_is_zero(const U256& a) { return (a[0] | a[1] | a[2] | a[3]) == 0; }

bool u256_less(const U256& a, const U256& b)
{
    for (int i = 3; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i];
    }
    return false;
}

void u256_sub(U256& a, const U256& b)
{
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t bi = b[i] + borrow;
        const unsigned next = (bi < borrow) | (a[i] < bi);
        a[i] -= bi;
        borrow = next;
    }
}

// a >>= z for 0 < z < 256.
void u256_shr(U256& a, unsigned z)
{
    const unsigned limbs = z / 64;
    const unsigned bits = z % 64;
    for (unsigned i = 0; i < 4; ++i) {
        const unsigned src = i + limbs;
        std::uint64_t v = src < 4 ? a[src] >> bits : 0;
        if (bits != 0 && src + 1 < 4) v |= a[src + 1] << (64 - bits);
        a[i] = v;
    }
}

unsigned u256_ctz(const U256& a)
{
    for (unsigned i = 0; i < 4; ++i) {
        if (a[i] != 0) return 64 * i + static_cast<unsigned>(__builtin_ctzll(a[i]));
    }
    return 256;
}

U256 u256_from_fe(const Fe& a)
{
    std::uint64_t w[4];
    fe_to_words(w, a);
    return {w[0], w[1], w[2], w[3]};
}

// Jacobi symbol (a/n) for odd n: 1, -1, or 0 when they share a factor.
int jacobi_var(U256 a, U256 n)
{
    int t = 1;
    while (!u256_is_zero(a)) {
        const unsigned z = u256_ctz(a);
        if (z != 0) {
            u256_shr(a, z);
            const std::uint64_t n8 = n[0] & 7;
            if ((z & 1) != 0 && (n8 == 3 || n8 == 5)) t = -t;
        }
        if (u256_less(a, n)) {
            std::swap(a, n);
            if ((a[0] & 3) == 3 && (n[0] & 3) == 3) t = -t;
        }
        u256_sub(a, n);
    }
    return (n[0] == 1 && n[1] == 0 && n[2] == 0 && n[3] == 0) ? t : 0;
}

// Normalised element to and from the 62-bit form.
Signed62 signed62_from_fe(const Fe& a)
{
    std::uint64_t w[4];
    fe_to_words(w, a);
    return signed62_from_u256(w);
}

Fe fe_from_signed62(const Signed62& a)
{
    std::uint64_t w[4];
    signed62_to_u256(w, a);
    return fe_from_words(w);
}

}  // namespace

Fe fe_inv(const Fe& x)
{
    Fe a = x;
    fe_normalize(a);
    Signed62 s = signed62_from_fe(a);
    modinv62(s, modinfo_p());
    return fe_from_signed62(s);
}

Fe fe_inv_var(const Fe& x)
{
    Fe a = x;
    fe_normalize_var(a);
    Signed62 s = signed62_from_fe(a);
    modinv62_var(s, modinfo_p());
    return fe_from_signed62(s);
}

bool fe_is_square_var(const Fe& x)
{
    Fe a = x;
    fe_normalize_var(a);
    if (fe_is_zero(a)) return true;
    static constexpr U256 P = {0xFFFFFFFEFFFFFC2FULL, 0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL,
                               0xFFFFFFFFFFFFFFFFULL};
    return jacobi_var(u256_from_fe(a), P) == 1;
}

}  // namespace corvanta::liquid::ct
