// Constant-time check of the secret-handling arithmetic, run under Valgrind memcheck:
// secret inputs are marked undefined, so any branch or memory index that depends on
// them is reported as a use of uninitialised data and the run fails. Outputs are
// marked defined again (declassified) before they are looked at.

#include <valgrind/memcheck.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "liquid/ct/generator.h"
#include "liquid/ct/group.h"

namespace {

using namespace corvanta::liquid::ct;

template <typename T>
void secret(T& value)
{
    VALGRIND_MAKE_MEM_UNDEFINED(&value, sizeof value);
}

template <typename T>
void declassify(T& value)
{
    VALGRIND_MAKE_MEM_DEFINED(&value, sizeof value);
}

std::array<std::uint8_t, 32> bytes_of(std::uint8_t seed)
{
    std::array<std::uint8_t, 32> b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
    return b;
}

}  // namespace

int main()
{
    for (std::uint8_t round = 0; round < 3; ++round) {
        auto kb = bytes_of(round);
        auto tb = bytes_of(static_cast<std::uint8_t>(round + 100));
        const Ge p = ge_from_gej(ecmult_gen(scalar_from_u64(12345 + round)));  // public point
        secret(kb);
        secret(tb);

        // Scalars.
        Scalar k;
        bool overflow = scalar_set_b32(k, kb);
        Scalar k2;
        bool valid = scalar_set_b32_checked(k2, tb);
        Scalar s = scalar_add(scalar_mul(k, k2), scalar_negate(k));
        Scalar inv = scalar_inverse(s);
        scalar_cmov(s, inv, scalar_get_bits(k, 5, 1) != 0);
        std::array<std::uint8_t, 32> out = scalar_to_bytes(s);

        // Field.
        Fe t;
        bool in_range = fe_set_b32(t, tb);
        Fe u = fe_mul(fe_sqr(t), fe_inv(t));
        Fe root;
        bool square = fe_sqrt(root, u);
        fe_normalize(u);
        bool odd = fe_is_odd(u);
        bool equal = fe_equal(u, t);

        // Points.
        Gej a = ecmult_gen(k);
        Gej b = ecmult_const(p, k2);
        Gej c = gej_add_ge(a, ge_from_gej(b));
        c = gej_add_ge(c, ge_from_gej(c));  // the doubling case
        Ge map = svdw_map(t);
        Gej d = gej_add_ge(gej_double(c), map);
        Ge result = ge_from_gej(d);

        declassify(overflow);
        declassify(valid);
        declassify(out);
        declassify(in_range);
        declassify(square);
        declassify(odd);
        declassify(equal);
        declassify(result);
        std::printf("round %d: %d%d%d%d%d%d %02x %d\n", round, overflow, valid, in_range, square, odd, equal, out[0],
                    result.infinity);
    }
    return 0;
}
