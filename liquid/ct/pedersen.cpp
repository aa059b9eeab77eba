/*
 * Builds and checks value commitments on the curve and computes the blinding factors that let a
 * set of them cancel. Secret 32-byte blinders are parsed into scalars, combined mod n with
 * branch-free selection, and handed back as secrets while the working scalars are wiped. Validity
 * is gathered in a flag that is declassified before the code branches on it. Parsing, serializing
 * and the tally work on points alone, and the tally accepts when the signed sum of points
 * vanishes.
 */
#include "liquid/ct/pedersen.h"

#include <vector>

#include "liquid/ct/declassify.h"

namespace corvanta::liquid::ct {
namespace {

// Consumes its argument: s is wiped once its bytes are copied out, so callers must not use it
// afterwards.
base::Secret<32> to_secret(Scalar& s)
{
    base::Secret<32> out;
    scalar_get_b32(out.mutable_span(), s);
    scalar_clear(s);
    return out;
}

}  // namespace

base::Result<Ge> pedersen_commit(const base::Secret<32>& blind, std::uint64_t value, const Ge& generator)
{
    if (generator.infinity) return base::fail(base::ErrorCode::invalid_input, "invalid asset generator");
    Scalar r;
    bool valid = scalar_set_b32_checked(r, blind.span());
    // Only the pass/fail bit is made public, since the error return reveals it anyway; r itself
    // stays secret.
    declassify(&valid, sizeof valid);
    if (!valid) {
        return base::fail(base::ErrorCode::invalid_input, "value blinding factor out of range");
    }
    Scalar v = scalar_from_u64(value);
    const Gej rg = ecmult_gen(r);
    // v comes from a 64-bit integer, so a public bound of 64 bits covers it whatever the value is.
    const Ge vh = ge_from_gej(ecmult_const(generator, v, 64));
    Gej sum = gej_add_ge(rg, vh);
    scalar_clear(r);
    scalar_clear(v);
    declassify(&sum.infinity, sizeof sum.infinity);
    if (gej_is_infinity(sum)) return base::fail(base::ErrorCode::crypto, "commitment is the point at infinity");
    return ge_from_gej(sum);
}

base::Result<Ge> commitment_parse(std::span<const std::uint8_t, 33> bytes)
{
    Ge c;
    if (!ge_parse_qr_var(c, bytes, 0x08)) return base::fail(base::ErrorCode::invalid_input, "invalid value commitment");
    return c;
}

std::array<std::uint8_t, 33> commitment_serialize(const Ge& c) { return ge_serialize_qr_var(c, 0x08); }

base::Result<base::Secret<32>> blind_sum(std::span<const base::Secret<32>> blinds, std::size_t n_positive)
{
    if (n_positive > blinds.size()) return base::fail(base::ErrorCode::invalid_input, "more positive blinds than blinds");
    Scalar acc;
    bool ok = true;
    for (std::size_t i = 0; i < blinds.size(); ++i) {
        Scalar b;
        // Accumulates instead of returning early, so the running time does not show which blind
        // was out of range.
        ok &= scalar_set_b32_checked(b, blinds[i].span());
        Scalar neg = scalar_negate(b);
        // The negation is computed for every entry and selected by index: blinds 9, 3, 2 with
        // n_positive = 1 give 9 - 3 - 2 = 4.
        scalar_cmov(b, neg, i >= n_positive);
        acc = scalar_add(acc, b);
        scalar_clear(b);
        scalar_clear(neg);
    }
    declassify(&ok, sizeof ok);
    if (!ok) {
        scalar_clear(acc);
        return base::fail(base::ErrorCode::invalid_input, "blinding factor out of range");
    }
    return to_secret(acc);
}

base::Result<base::Secret<32>> blind_generator_blind_sum(std::span<const std::uint64_t> values,
                                                         std::span<const base::Secret<32>> abfs,
                                                         std::span<const base::Secret<32>> vbfs, std::size_t n_inputs)
{
    const std::size_t total = values.size();
    // Empty input fails here too, as vbfs.size() + 1 is at least 1. n_inputs < total ensures that
    // the last entry is an output.
    if (abfs.size() != total || vbfs.size() + 1 != total || n_inputs >= total) {
        return base::fail(base::ErrorCode::invalid_input, "final blinder: mismatched value, abf and vbf counts");
    }
    // acc = sum_inputs(v*a + r) - sum_outputs_but_last(v*a + r) - v_last*a_last.
    Scalar acc;
    bool ok = true;
    for (std::size_t i = 0; i < total; ++i) {
        Scalar a;
        Scalar r;
        ok &= scalar_set_b32_checked(a, abfs[i].span());
        // The last entry has no vbf, so r keeps its default value, which must be zero for the term
        // to be just v*a.
        if (i + 1 < total) ok &= scalar_set_b32_checked(r, vbfs[i].span());
        Scalar term = scalar_add(scalar_mul(scalar_from_u64(values[i]), a), r);
        Scalar neg = scalar_negate(term);
        scalar_cmov(term, neg, i >= n_inputs);
        // Values 10, 4, 6 with abfs 2, 3, 1, vbfs 7, 5 and one input: 27 - 17 - 6 = 4, the missing
        // last vbf.
        acc = scalar_add(acc, term);
        scalar_clear(a);
        scalar_clear(r);
        scalar_clear(term);
        scalar_clear(neg);
    }
    declassify(&ok, sizeof ok);
    if (!ok) {
        scalar_clear(acc);
        return base::fail(base::ErrorCode::invalid_input, "blinding factor out of range");
    }
    return to_secret(acc);
}

base::Result<base::Secret<32>> blind_scalar_offset(std::uint64_t value, const base::Secret<32>& abf,
                                                   const base::Secret<32>& vbf)
{
    Scalar a;
    Scalar r;
    // Both parses always run, so the time does not say which blinder was bad.
    const bool ok_abf = scalar_set_b32_checked(a, abf.span());
    const bool ok_vbf = scalar_set_b32_checked(r, vbf.span());
    bool ok = ok_abf && ok_vbf;
    declassify(&ok, sizeof ok);
    Scalar out = scalar_add(scalar_mul(scalar_from_u64(value), a), r);
    scalar_clear(a);
    scalar_clear(r);
    if (!ok) {
        // The sum was computed even for a rejected blinder, so it is wiped before the error
        // leaves.
        scalar_clear(out);
        return base::fail(base::ErrorCode::invalid_input, "blinding factor out of range");
    }
    return to_secret(out);
}

bool verify_tally_var(std::span<const Ge> positive, std::span<const Ge> negative)
{
    Gej acc = gej_infinity();
    for (const Ge& p : positive) acc = gej_add_ge_var(acc, p);
    // Subtraction is addition of the negated point, so the order within either list does not
    // affect the result.
    for (const Ge& n : negative) acc = gej_add_ge_var(acc, ge_neg(n));
    return gej_is_infinity(acc);
}

}  // namespace corvanta::liquid::ct
