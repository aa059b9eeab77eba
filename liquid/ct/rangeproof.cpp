#include "liquid/ct/rangeproof.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "liquid/crypto/hash.h"
#include "liquid/ct/borromean.h"
#include "liquid/ct/declassify.h"
#include "liquid/ct/fixed_base.h"
#include "liquid/ct/lanes.h"
#include "liquid/ct/parallel.h"
#include "liquid/ct/rng.h"

namespace corvanta::liquid::ct {
namespace {

using base::ErrorCode;
using base::fail;

constexpr std::size_t MAX_RINGS = 32;
constexpr std::size_t MAX_MEMBERS = 4 * MAX_RINGS;
constexpr std::size_t MIN_PROOF_SIZE = 65;
constexpr std::size_t MAX_HEADER_SIZE = 10;

// The ring layout of a proof: rings of four members, the last one of two when the
// mantissa is odd, one ring of one member in exact mode. Member (i, j) sits at 4i + j.
struct Layout {
    std::size_t rings = 0;
    std::size_t members = 0;
    std::array<std::size_t, MAX_RINGS> sizes{};
};

Layout layout_for(int mantissa)
{
    Layout layout;
    if (mantissa == 0) {
        layout.rings = 1;
        layout.members = 1;
        layout.sizes[0] = 1;
        return layout;
    }
    layout.rings = static_cast<std::size_t>(mantissa + 1) / 2;
    for (std::size_t i = 0; i < layout.rings; ++i) layout.sizes[i] = 4;
    if (mantissa % 2 == 1) layout.sizes[layout.rings - 1] = 2;
    for (std::size_t i = 0; i < layout.rings; ++i) layout.members += layout.sizes[i];
    return layout;
}

struct Header {
    RangeProofInfo info;
    std::size_t size = 0;  // 1..10 bytes
    std::uint64_t scale = 1;
};

base::Result<Header> parse_header(base::ByteSpan proof)
{
    if (proof.size() < MIN_PROOF_SIZE) return fail(ErrorCode::invalid_input, "range proof too short");
    Header header;
    const std::uint8_t flags = proof[0];
    if ((flags & 0x80) != 0) return fail(ErrorCode::invalid_input, "range proof: reserved flag bit set");
    std::size_t at = 1;
    std::uint64_t max_value = 0;
    if ((flags & 0x40) != 0) {
        header.info.exp = flags & 0x1f;
        if (header.info.exp > 18) return fail(ErrorCode::invalid_input, "range proof: exponent above 18");
        header.info.mantissa = proof[1] + 1;
        if (header.info.mantissa > 64) return fail(ErrorCode::invalid_input, "range proof: mantissa above 64 bits");
        max_value = header.info.mantissa == 64 ? ~std::uint64_t{0}
                                               : (std::uint64_t{1} << header.info.mantissa) - 1;
        at = 2;
    } else {
        header.info.exp = -1;
        header.info.mantissa = 0;
    }
    if ((flags & 0x20) != 0) {
        std::uint64_t min_value = 0;
        for (int k = 0; k < 8; ++k) min_value = (min_value << 8) | proof[at + static_cast<std::size_t>(k)];
        header.info.min_value = min_value;
        at += 8;
    }
    for (int k = 0; k < header.info.exp; ++k) {
        if (max_value > ~std::uint64_t{0} / 10) {
            return fail(ErrorCode::invalid_input, "range proof: maximum value overflows 64 bits");
        }
        max_value *= 10;
        header.scale *= 10;
    }
    if (max_value > ~std::uint64_t{0} - header.info.min_value) {
        return fail(ErrorCode::invalid_input, "range proof: maximum value overflows 64 bits");
    }
    header.info.max_value = max_value + header.info.min_value;
    header.size = at;
    return header;
}

// rp33: the "square y" encoding that range proofs hash (0x00 or 0x01, then x).
std::array<std::uint8_t, 33> rp33(const Ge& point) { return ge_serialize_qr_var(point, 0x00); }

// nonce || rp33(C) || rp33(Gen) || header.
std::size_t stream_seed(std::array<std::uint8_t, 32 + 33 + 33 + MAX_HEADER_SIZE>& seed, const base::Secret<32>& nonce,
                        const std::array<std::uint8_t, 33>& commitment, const std::array<std::uint8_t, 33>& generator,
                        base::ByteSpan header)
{
    std::memcpy(seed.data(), nonce.data(), 32);
    std::memcpy(seed.data() + 32, commitment.data(), 33);
    std::memcpy(seed.data() + 65, generator.data(), 33);
    std::memcpy(seed.data() + 98, header.data(), header.size());
    return 98 + header.size();
}

// Everything the prover draws from the stream: the digit secrets alpha_i and one
// block per member. Secret; wiped on destruction.
struct Draws {
    std::array<Scalar, MAX_RINGS> alpha{};
    std::array<std::array<std::uint8_t, 32>, MAX_MEMBERS> blocks{};
    ~Draws()
    {
        for (auto& a : alpha) scalar_clear(a);
        OPENSSL_cleanse(blocks.data(), sizeof blocks);
    }
};

// Replays the stream in the prover's order. False on a degenerate draw of the last
// ring's secret (probability ~2^-256).
bool draw(Draws& draws, base::ByteSpan seed, const Layout& layout)
{
    HmacDrbg stream{seed};
    std::array<std::uint8_t, 32> block{};
    Scalar sum{};
    for (std::size_t i = 0; i < layout.rings; ++i) {
        if (i + 1 < layout.rings) {
            stream.generate(block);
            // Rejection sampling: it loops again only with probability ~2^-128.
            for (;;) {
                stream.generate(block);
                const bool overflow = scalar_set_b32(draws.alpha[i], block);
                bool usable = !overflow & !scalar_is_zero(draws.alpha[i]);
                declassify(&usable, sizeof usable);
                if (usable) break;
            }
            sum = scalar_add(sum, draws.alpha[i]);
        } else {
            draws.alpha[i] = scalar_negate(sum);
        }
        for (std::size_t j = 0; j < layout.sizes[i]; ++j) stream.generate(draws.blocks[4 * i + j]);
    }
    OPENSSL_cleanse(block.data(), block.size());
    scalar_clear(sum);
    return true;
}

// Ring members P_{i,j} = D_i + j * 4^i * (-scale * Gen), flattened at 4i + j, and the
// same for 2^64 times each (2^64 D_i + j * 4^i * 2^64 * (-scale * Gen)), which lets the
// verifier's multiplications take half the doublings: the shifted members cost 64
// doublings a ring instead of a member, and some additions.
void ring_members(std::array<Ge, MAX_MEMBERS>& members, std::array<Ge, MAX_MEMBERS>& shifted,
                  std::span<const Gej> digits, const Layout& layout, const Ge& generator, std::uint64_t scale)
{
    // The steps 4^i * H and 4^i * 2^64 * H for H = -scale * Gen, affine together.
    std::array<Gej, 2 * MAX_RINGS> steps{};
    Gej step = gej_neg(ecmult_var(gej_from_ge(generator), scalar_from_u64(scale), Scalar{}));
    Gej shifted_step = step;
    for (int k = 0; k < 64; ++k) shifted_step = gej_double_var(shifted_step);
    const std::size_t rings = layout.rings;
    for (std::size_t i = 0; i < rings; ++i) {
        steps[i] = step;
        steps[rings + i] = shifted_step;
        step = gej_double_var(gej_double_var(step));
        shifted_step = gej_double_var(gej_double_var(shifted_step));
    }
    std::array<Ge, 2 * MAX_RINGS> steps_affine{};
    ge_set_all_gej_var(std::span<Ge>{steps_affine.data(), 2 * rings}, std::span<const Gej>{steps.data(), 2 * rings});

    // Members first, shifted members after them, made affine in one pass. The digits'
    // doublings are shared out among the helper threads, if any.
    std::array<Gej, 2 * MAX_MEMBERS> jacobian{};
    Gej* shifted_jacobian = jacobian.data() + layout.members;
    // 2^64 D_i, eight digits at a time in vector lanes where the processor has them (the
    // digits other than the last are parsed affine; the last is made affine for them).
    std::array<Gej, MAX_RINGS> shifted_digits{};
    std::array<Ge, MAX_RINGS> digits_affine{};
    for (std::size_t i = 0; i < rings; ++i) {
        digits_affine[i] = i + 1 < rings ? Ge{digits[i].x, digits[i].y, false} : ge_from_gej_var(digits[i]);
    }
    const bool shifted_in_lanes = rings >= 3 &&
        double_many_var(std::span<const Ge>{digits_affine.data(), rings}, 64,
                        std::span<Gej>{shifted_digits.data(), rings});
    const std::size_t groups = parallel_groups(rings);
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(rings, groups, g);
        for (std::size_t i = range.first; i < range.last; ++i) {
            Gej shifted_digit = shifted_digits[i];
            if (!shifted_in_lanes) {
                shifted_digit = digits[i];
                for (int k = 0; k < 64; ++k) shifted_digit = gej_double_var(shifted_digit);
            }
            jacobian[4 * i] = digits[i];
            shifted_jacobian[4 * i] = shifted_digit;
            for (std::size_t j = 1; j < layout.sizes[i]; ++j) {
                jacobian[4 * i + j] = gej_add_ge_var(jacobian[4 * i + j - 1], steps_affine[i]);
                shifted_jacobian[4 * i + j] = gej_add_ge_var(shifted_jacobian[4 * i + j - 1], steps_affine[rings + i]);
            }
        }
    });
    std::array<Ge, 2 * MAX_MEMBERS> affine{};
    ge_set_all_gej_var(std::span<Ge>{affine.data(), 2 * layout.members},
                       std::span<const Gej>{jacobian.data(), 2 * layout.members});
    std::copy_n(affine.begin(), layout.members, members.begin());
    std::copy_n(affine.begin() + static_cast<std::ptrdiff_t>(layout.members), layout.members, shifted.begin());
}

// m = SHA256(rp33(C) || rp33(Gen) || header || rp33(D_0) .. rp33(D_{R-2}) || extra).
Digest32 message_hash(const std::array<std::uint8_t, 33>& commitment, const std::array<std::uint8_t, 33>& generator,
                      base::ByteSpan header, std::span<const std::array<std::uint8_t, 33>> digits,
                      base::ByteSpan extra_commit)
{
    Sha256 hash;
    hash.write(commitment);
    hash.write(generator);
    hash.write(header);
    for (const auto& d : digits) hash.write(d);
    hash.write(extra_commit);
    return hash.finalize();
}

std::uint64_t read_be64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v = (v << 8) | p[k];
    return v;
}

void write_be64(std::uint8_t* p, std::uint64_t v)
{
    for (int k = 7; k >= 0; --k) {
        p[k] = static_cast<std::uint8_t>(v);
        v >>= 8;
    }
}

// Branch-free helpers on secret small integers.
std::uint64_t mask_if(bool flag) { return 0 - static_cast<std::uint64_t>(flag); }
bool ct_equal(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t x = a ^ b;
    return ((x | (0 - x)) >> 63) == 0;
}

// Bit length of v (0 for 0) without a data-dependent loop.
int bit_length(std::uint64_t v)
{
    int length = 0;
    for (int bit = 0; bit < 64; ++bit) {
        const std::uint64_t set = (v >> bit) & 1;
        length = static_cast<int>((static_cast<std::uint64_t>(length) & ~mask_if(set != 0)) |
                                  (static_cast<std::uint64_t>(bit + 1) & mask_if(set != 0)));
    }
    return length;
}

int leading_zeros(std::uint64_t v) { return 64 - bit_length(v); }

// The proof's verified content, kept for rewinding.
struct Verified {
    Header header;
    Layout layout;
    std::array<Scalar, MAX_MEMBERS> s{};
    std::array<Scalar, MAX_MEMBERS> challenges{};
    std::array<std::uint8_t, 33> commitment_rp33{};
    std::array<std::uint8_t, 33> generator_rp33{};
};

base::Result<Verified> verify(base::ByteSpan proof, const Ge& commitment, const Ge& generator,
                              base::ByteSpan extra_commit)
{
    if (commitment.infinity || generator.infinity) {
        return fail(ErrorCode::invalid_input, "range proof: commitment or generator at infinity");
    }
    auto header = parse_header(proof);
    if (!header) return std::unexpected(header.error());
    Verified out;
    out.header = *header;
    out.layout = layout_for(header->info.mantissa);
    const Layout& layout = out.layout;
    const std::size_t digits = layout.rings - 1;
    const std::size_t sign_bytes = (digits + 7) / 8;
    const std::size_t expected = header->size + sign_bytes + 32 * digits + 32 + 32 * layout.members;
    if (proof.size() < expected) return fail(ErrorCode::invalid_input, "range proof truncated");
    if (proof.size() > expected) return fail(ErrorCode::invalid_input, "range proof: trailing bytes");

    const std::uint8_t* at = proof.data() + header->size;
    const std::uint8_t* signs = at;
    if (digits % 8 != 0 && (signs[sign_bytes - 1] >> (digits % 8)) != 0) {
        return fail(ErrorCode::invalid_input, "range proof: unused sign bits set");
    }
    at += sign_bytes;

    std::array<Gej, MAX_RINGS> digit_points{};
    std::array<std::array<std::uint8_t, 33>, MAX_RINGS> digit_rp33{};
    Gej last = gej_from_ge(commitment);
    if (header->info.min_value != 0) {
        last = gej_add_var(
            last, gej_neg(ecmult_var(gej_from_ge(generator), scalar_from_u64(header->info.min_value), Scalar{})));
    }
    // The digits' y: x^3 + 7 has a square root for points of the curve; with vector lanes
    // the roots of all the digits are taken together.
    std::array<Fe, MAX_RINGS> digit_x{};
    std::array<Fe, MAX_RINGS> digit_rhs{};
    std::array<Fe, MAX_RINGS> digit_y{};
    for (std::size_t i = 0; i < digits; ++i) {
        if (!fe_set_b32(digit_x[i], std::span<const std::uint8_t, 32>{at + 32 * i, 32})) {
            return fail(ErrorCode::invalid_input, "range proof: digit commitment not on the curve");
        }
        digit_rhs[i] = fe_mul(fe_sqr(digit_x[i]), digit_x[i]);
        fe_add(digit_rhs[i], fe_from_int(7));
    }
    const bool roots_in_lanes = digits >= 3 &&
        sqrt_many_var(std::span<const Fe>{digit_rhs.data(), digits}, std::span<Fe>{digit_y.data(), digits});
    for (std::size_t i = 0; i < digits; ++i, at += 32) {
        Ge point;
        const bool on_curve =
            roots_in_lanes ? fe_equal_var(fe_sqr(digit_y[i]), digit_rhs[i]) : ge_set_xquad(point, digit_x[i]);
        if (!on_curve) return fail(ErrorCode::invalid_input, "range proof: digit commitment not on the curve");
        if (roots_in_lanes) point = Ge{digit_x[i], digit_y[i], false};
        const bool negate = ((signs[i / 8] >> (i % 8)) & 1) != 0;
        if (negate) point = ge_neg(point);
        digit_points[i] = gej_from_ge(point);
        digit_rp33[i][0] = negate ? 1 : 0;
        std::memcpy(digit_rp33[i].data() + 1, at, 32);
        last = gej_add_ge_var(last, ge_neg(point));
    }
    if (gej_is_infinity(last)) return fail(ErrorCode::invalid_input, "range proof: digit commitments sum to infinity");
    digit_points[digits] = last;

    std::array<std::uint8_t, 32> e0{};
    std::memcpy(e0.data(), at, 32);
    at += 32;
    for (std::size_t k = 0; k < layout.members; ++k, at += 32) {
        if (!scalar_set_b32_checked(out.s[k], std::span<const std::uint8_t, 32>{at, 32})) {
            return fail(ErrorCode::invalid_input, "range proof: scalar out of range");
        }
    }

    std::array<Ge, MAX_MEMBERS> members{};
    std::array<Ge, MAX_MEMBERS> shifted_members{};
    ring_members(members, shifted_members, std::span<const Gej>{digit_points.data(), layout.rings}, layout, generator,
                 header->scale);
    out.commitment_rp33 = rp33(commitment);
    out.generator_rp33 = rp33(generator);
    const Digest32 m = message_hash(out.commitment_rp33, out.generator_rp33, proof.first(header->size),
                                    std::span<const std::array<std::uint8_t, 33>>{digit_rp33.data(), digits},
                                    extra_commit);
    if (!borromean_verify_var(e0, std::span<const Scalar>{out.s.data(), layout.members},
                              std::span<const Ge>{members.data(), layout.members},
                              std::span<const std::size_t>{layout.sizes.data(), layout.rings}, m,
                              std::span<Scalar>{out.challenges.data(), layout.members},
                              std::span<const Ge>{shifted_members.data(), layout.members})) {
        return fail(ErrorCode::invalid_input, "range proof does not verify");
    }
    return out;
}

// The signer's choice of parameters (public, apart from w and the digits).
struct SignPlan {
    int exp = -1;
    int mantissa = 0;
    std::uint64_t min_value = 0;
    std::uint64_t scale = 1;
    std::uint64_t w = 0;  // secret scaled value
};

base::Result<SignPlan> plan(const RangeProofParams& params, std::uint64_t value)
{
    // What the checks below decide is revealed by the outcome or by the proof's header.
    bool below_minimum = params.min_value > value;
    declassify(&below_minimum, sizeof below_minimum);
    if (below_minimum) return fail(ErrorCode::invalid_input, "range proof: minimum above value");
    if (params.min_bits < 0 || params.min_bits > 64) {
        return fail(ErrorCode::invalid_input, "range proof: min_bits outside 0..64");
    }
    if (params.exp < -1 || params.exp > 18) return fail(ErrorCode::invalid_input, "range proof: exponent outside -1..18");
    SignPlan plan;
    int exp = params.exp;
    if (params.min_value == ~std::uint64_t{0}) exp = -1;
    if (exp == -1) {
        plan.min_value = value;  // an exact proof publishes the value
        declassify(&plan.min_value, sizeof plan.min_value);
        return plan;
    }
    constexpr std::uint64_t INT63_MAX = (std::uint64_t{1} << 63) - 1;
    bool huge = value > INT63_MAX;
    bool nonzero = value != 0;
    declassify(&huge, sizeof huge);
    declassify(&nonzero, sizeof nonzero);
    if ((params.min_value != 0 && huge) || (nonzero && params.min_value >= INT63_MAX)) {
        return fail(ErrorCode::invalid_input, "range proof: value and minimum too large for a ranged proof");
    }
    int min_bits = params.min_bits;
    if (params.min_value != 0) min_bits = std::min(min_bits, leading_zeros(params.min_value));
    if (min_bits > 61 || huge) exp = 0;
    std::uint64_t w = value - params.min_value;
    std::uint64_t cap = min_bits == 0 ? 0 : min_bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << min_bits) - 1;
    int done = 0;
    for (; done < exp; ++done) {
        if (cap > ~std::uint64_t{0} / 10) break;
        w /= 10;
        cap *= 10;
        plan.scale *= 10;
    }
    plan.exp = done;
    plan.min_value = value - w * plan.scale;
    const auto length = static_cast<std::uint64_t>(bit_length(w) | static_cast<int>(w == 0));
    const auto floor = static_cast<std::uint64_t>(min_bits);
    plan.mantissa = static_cast<int>((length & mask_if(length >= floor)) | (floor & mask_if(length < floor)));
    declassify(&plan.min_value, sizeof plan.min_value);
    declassify(&plan.mantissa, sizeof plan.mantissa);
    plan.w = w;
    return plan;
}

}  // namespace

bool script_is_unspendable(base::ByteSpan script)
{
    return script.empty() || script[0] == 0x6a || script.size() > 10000;
}

RangeProofParams liquid_output_params(base::ByteSpan script)
{
    RangeProofParams params = LIQUID_OUTPUT_PARAMS;
    if (script_is_unspendable(script)) params.min_value = 0;
    return params;
}

std::size_t rangeproof_max_size(std::uint64_t max_value, int min_bits)
{
    const int mantissa = std::max(std::max(bit_length(max_value), 1), std::clamp(min_bits, 0, 64));
    const Layout layout = layout_for(mantissa);
    return MAX_HEADER_SIZE + 32 * (layout.members + layout.rings - 1) + 32 + (layout.rings - 1 + 7) / 8;
}

base::Result<RangeProofInfo> rangeproof_info(base::ByteSpan proof)
{
    auto header = parse_header(proof);
    if (!header) return std::unexpected(header.error());
    return header->info;
}

base::Result<RangeProofRange> rangeproof_verify_var(base::ByteSpan proof, const Ge& commitment, const Ge& generator,
                                                    base::ByteSpan extra_commit)
{
    auto verified = verify(proof, commitment, generator, extra_commit);
    if (!verified) return std::unexpected(verified.error());
    return RangeProofRange{verified->header.info.min_value, verified->header.info.max_value};
}

base::Result<base::Bytes> rangeproof_sign(const RangeProofParams& params, std::uint64_t value, const Ge& commitment,
                                          const Ge& generator, const base::Secret<32>& blind,
                                          const base::Secret<32>& nonce, base::ByteSpan message,
                                          base::ByteSpan extra_commit)
{
    if (commitment.infinity || generator.infinity) {
        return fail(ErrorCode::invalid_input, "range proof: commitment or generator at infinity");
    }
    auto planned = plan(params, value);
    if (!planned) return std::unexpected(planned.error());
    SignPlan& p = *planned;
    const Layout layout = layout_for(p.exp == -1 ? 0 : p.mantissa);
    const std::size_t rings = layout.rings;
    const std::size_t last = rings - 1;
    if (message.size() > 128 * last) return fail(ErrorCode::invalid_input, "range proof: message too long");

    Scalar blind_scalar;
    bool blind_valid = scalar_set_b32_checked(blind_scalar, blind.span());
    declassify(&blind_valid, sizeof blind_valid);  // revealed by the outcome
    if (!blind_valid) {
        return fail(ErrorCode::invalid_input, "range proof: blinding factor out of range");
    }

    std::array<std::uint8_t, MAX_HEADER_SIZE> header{};
    std::size_t header_size = 1;
    header[0] = static_cast<std::uint8_t>((p.min_value != 0 ? 0x20 : 0) | (p.exp >= 0 ? 0x40 | p.exp : 0));
    if (p.exp >= 0) header[header_size++] = static_cast<std::uint8_t>(p.mantissa - 1);
    if (p.min_value != 0) {
        write_be64(header.data() + header_size, p.min_value);
        header_size += 8;
    }
    const base::ByteSpan header_bytes{header.data(), header_size};

    const auto commitment_rp33 = rp33(commitment);
    const auto generator_rp33 = rp33(generator);
    std::array<std::uint8_t, 32 + 33 + 33 + MAX_HEADER_SIZE> seed{};
    const std::size_t seed_size = stream_seed(seed, nonce, commitment_rp33, generator_rp33, header_bytes);
    Draws draws;
    draw(draws, base::ByteSpan{seed.data(), seed_size}, layout);
    OPENSSL_cleanse(seed.data(), seed.size());

    // The digits of w; the last ring's may only be 0 or 1 when it has two members.
    std::array<std::size_t, MAX_RINGS> secret_index{};
    for (std::size_t i = 0; i < rings; ++i) secret_index[i] = static_cast<std::size_t>((p.w >> (2 * i)) & 3);

    // Plaintext: the message from slot 0 on, and in range mode the value block in the
    // last ring, in its last member unless that is the real one, else the one before.
    // The real member's slot stays zero, which is what lets a rewinder find it.
    std::array<std::array<std::uint8_t, 32>, MAX_MEMBERS> plain{};
    if (!message.empty()) std::memcpy(plain.data(), message.data(), message.size());
    if (layout.sizes[last] > 1) {
        const std::uint64_t top = layout.sizes[last] - 1;
        const std::uint64_t value_slot = top - static_cast<std::uint64_t>(ct_equal(secret_index[last], top));
        std::array<std::uint8_t, 32> value_block{};
        value_block[0] = 0x80;
        write_be64(value_block.data() + 8, p.w);
        write_be64(value_block.data() + 16, p.w);
        write_be64(value_block.data() + 24, p.w);
        for (std::uint64_t slot = top - 1; slot <= top; ++slot) {
            const auto keep = static_cast<std::uint8_t>(mask_if(ct_equal(slot, value_slot)));
            for (std::size_t b = 0; b < 32; ++b) plain[4 * last + slot][b] = static_cast<std::uint8_t>(plain[4 * last + slot][b] | (value_block[b] & keep));
        }
        OPENSSL_cleanse(value_block.data(), value_block.size());
    }

    // u_{i,j} = block XOR plaintext: the nonce k_i for the real member, s for the others.
    std::array<Scalar, MAX_MEMBERS> s{};
    std::array<Scalar, MAX_RINGS> k{};
    std::array<Scalar, MAX_RINGS> secret_keys{};
    bool ok = true;
    for (std::size_t i = 0; i < rings; ++i) {
        for (std::size_t j = 0; j < layout.sizes[i]; ++j) {
            std::array<std::uint8_t, 32> u{};
            for (std::size_t b = 0; b < 32; ++b) u[b] = static_cast<std::uint8_t>(draws.blocks[4 * i + j][b] ^ plain[4 * i + j][b]);
            const std::size_t index = 4 * i + j;
            ok &= scalar_set_b32_checked(s[index], u);
            ok &= !scalar_is_zero(s[index]);
            scalar_cmov(k[i], s[index], ct_equal(j, secret_index[i]));
            OPENSSL_cleanse(u.data(), u.size());
        }
        secret_keys[i] = draws.alpha[i];
    }
    OPENSSL_cleanse(plain.data(), sizeof plain);
    secret_keys[last] = scalar_add(secret_keys[last], blind_scalar);
    ok &= !scalar_is_zero(secret_keys[last]);

    // Every point the signer needs is a combination of G and H' = -scale*Gen:
    // D_i = x_i*G - digit_i*4^i*H' and ring member j of ring i is
    // P_ij = D_i + j*4^i*H' = x_i*G + (j - digit_i)*4^i*H'. A fixed-base table for H'
    // keeps every multiplication by a secret constant time without doublings.
    const Ge value_base =
        ge_from_gej_var(gej_neg(ecmult_var(gej_from_ge(generator), scalar_from_u64(p.scale), Scalar{})));
    const FixedBaseTable value_table{value_base};
    // The signer's walk may also keep the ring secret (borromean_sign_with): what
    // belongs to a ring is read by scanning them all.
    auto digit_weight = [&](std::size_t ring, std::size_t position) {
        // (position - digit) * 4^ring, constant time in the ring, position and digit.
        std::uint64_t digit = 0;
        std::uint64_t power = 0;
        for (std::size_t i = 0; i < rings; ++i) {
            const std::uint64_t here = mask_if(ct_equal(i, ring));
            digit |= secret_index[i] & here;
            power |= (std::uint64_t{1} << (2 * i)) & here;
        }
        return scalar_mul(scalar_add(scalar_from_u64(position), scalar_negate(scalar_from_u64(digit))),
                          scalar_from_u64(power));
    };
    std::array<std::array<std::uint8_t, 33>, MAX_RINGS> digit_rp33{};
    // The digits are independent: groups of them are committed to on their own threads.
    std::array<std::uint8_t, MAX_RINGS> digit_ok{};
    const std::size_t digit_groups = parallel_groups(rings);
    parallel_for_groups(digit_groups, [&](std::size_t g) {
        const GroupRange range = group_range(rings, digit_groups, g);
        for (std::size_t i = range.first; i < range.last; ++i) {
            Scalar weight = digit_weight(i, 0);
            const Gej digit_point =
                FixedBaseTable::mul2(FixedBaseTable::generator(), secret_keys[i], value_table, weight);
            scalar_clear(weight);
            digit_ok[i] = static_cast<std::uint8_t>(!gej_is_infinity(digit_point));
            // D_i is published, so its encoding may take variable time.
            if (i < last) {
                Ge published = ge_from_gej(digit_point);
                declassify(&published, sizeof published);
                digit_rp33[i] = rp33(published);
            }
        }
    });
    for (std::size_t i = 0; i < rings; ++i) ok &= digit_ok[i] != 0;
    declassify(&ok, sizeof ok);
    if (!ok) return fail(ErrorCode::crypto, "range proof: degenerate random draw, retry with another nonce or blinding factor");

    const Digest32 m =
        message_hash(commitment_rp33, generator_rp33, header_bytes,
                     std::span<const std::array<std::uint8_t, 33>>{digit_rp33.data(), last}, extra_commit);

    // s*G + e*P_ij = (s + e*x_i)*G + e*(j - digit_i)*4^i*H'.
    const BorromeanMemberMul member_mul =
        [&](std::size_t ring, std::size_t position, const Scalar& member_s, const Scalar& e) {
        Scalar key{};
        for (std::size_t i = 0; i < rings; ++i) scalar_cmov(key, secret_keys[i], ct_equal(i, ring));
        Scalar g_part = scalar_add(member_s, scalar_mul(e, key));
        scalar_clear(key);
        Scalar weight = digit_weight(ring, position);
        Scalar h_part = scalar_mul(e, weight);
        const Gej result = FixedBaseTable::mul2(FixedBaseTable::generator(), g_part, value_table, h_part);
        scalar_clear(g_part);
        scalar_clear(weight);
        scalar_clear(h_part);
        return result;
    };
    std::array<std::uint8_t, 32> e0{};
    const bool signed_ok = borromean_sign_with(
        e0, std::span<Scalar>{s.data(), layout.members}, member_mul, std::span<const Scalar>{k.data(), rings},
        std::span<const Scalar>{secret_keys.data(), rings}, std::span<const std::size_t>{secret_index.data(), rings},
        std::span<const std::size_t>{layout.sizes.data(), rings}, m);
    for (auto& key : k) scalar_clear(key);
    for (auto& key : secret_keys) scalar_clear(key);
    scalar_clear(blind_scalar);
    OPENSSL_cleanse(secret_index.data(), sizeof secret_index);
    p.w = 0;
    bool signed_ok_public = signed_ok;
    declassify(&signed_ok_public, sizeof signed_ok_public);
    declassify(s.data(), sizeof s);
    declassify(e0.data(), e0.size());
    if (!signed_ok_public) {
        return fail(ErrorCode::crypto, "range proof: degenerate random draw, retry with another nonce or blinding factor");
    }

    base::Bytes proof;
    proof.reserve(header_size + (last + 7) / 8 + 32 * last + 32 + 32 * layout.members);
    proof.insert(proof.end(), header.begin(), header.begin() + static_cast<std::ptrdiff_t>(header_size));
    const std::size_t sign_at = proof.size();
    proof.resize(proof.size() + (last + 7) / 8, 0);
    for (std::size_t i = 0; i < last; ++i) {
        proof[sign_at + i / 8] |= static_cast<std::uint8_t>(digit_rp33[i][0] << (i % 8));
    }
    for (std::size_t i = 0; i < last; ++i) proof.insert(proof.end(), digit_rp33[i].begin() + 1, digit_rp33[i].end());
    proof.insert(proof.end(), e0.begin(), e0.end());
    for (std::size_t k2 = 0; k2 < layout.members; ++k2) {
        const auto bytes = scalar_to_bytes(s[k2]);
        proof.insert(proof.end(), bytes.begin(), bytes.end());
    }
    return proof;
}

base::Result<RewoundRangeProof> rangeproof_rewind(base::ByteSpan proof, const Ge& commitment, const Ge& generator,
                                                  base::ByteSpan extra_commit, const base::Secret<32>& nonce,
                                                  std::size_t message_capacity)
{
    auto verified = verify(proof, commitment, generator, extra_commit);
    if (!verified) return std::unexpected(verified.error());
    const Verified& v = *verified;
    const Layout& layout = v.layout;
    const std::size_t last = layout.rings - 1;

    std::array<std::uint8_t, 32 + 33 + 33 + MAX_HEADER_SIZE> seed{};
    const std::size_t seed_size =
        stream_seed(seed, nonce, v.commitment_rp33, v.generator_rp33, proof.first(v.header.size));
    Draws draws;
    draw(draws, base::ByteSpan{seed.data(), seed_size}, layout);
    OPENSSL_cleanse(seed.data(), seed.size());

    // The real member of ring i knew x_i: s = k - e*x with k = block (its plaintext
    // slot was zero), so x = (block - s) / e.
    auto recover_key = [&](std::size_t member) {
        Scalar block_scalar;
        (void)scalar_set_b32(block_scalar, draws.blocks[member]);
        Scalar x = scalar_mul(scalar_add(block_scalar, scalar_negate(v.s[member])),
                              scalar_inverse_var(v.challenges[member]));
        scalar_clear(block_scalar);
        return x;
    };

    RewoundRangeProof out;
    std::uint64_t w = 0;
    Scalar blind_scalar;
    if (layout.members == 1) {
        blind_scalar = recover_key(0);
    } else {
        // The value block sits in the last ring's top member, or the one below when the
        // top one is the real member. Both candidates are decoded and one is kept.
        const std::size_t top = layout.sizes[last] - 1;
        bool found = false;
        std::size_t value_slot = 0;
        for (std::size_t t = top + 1; t-- > top - 1;) {
            const auto s_bytes = scalar_to_bytes(v.s[4 * last + t]);
            std::array<std::uint8_t, 32> b{};
            for (std::size_t k = 0; k < 32; ++k) b[k] = static_cast<std::uint8_t>(s_bytes[k] ^ draws.blocks[4 * last + t][k]);
            // The value block is 0x80.. then w three times; the repeats tell it apart
            // from the real member's random-looking slot.
            std::uint8_t differ = 0;
            for (std::size_t k = 0; k < 8; ++k) differ = static_cast<std::uint8_t>(differ | (b[8 + k] ^ b[16 + k]) | (b[16 + k] ^ b[24 + k]));
            const bool marked = ((b[0] & 0x80) != 0) & (differ == 0);
            const bool take = marked & !found;
            w = (w & ~mask_if(take)) | (read_be64(b.data() + 24) & mask_if(take));
            value_slot = static_cast<std::size_t>((value_slot & ~mask_if(take)) | (t & mask_if(take)));
            found |= marked;
            OPENSSL_cleanse(b.data(), b.size());
        }
        declassify(&found, sizeof found);
        if (!found) return fail(ErrorCode::invalid_input, "range proof: nothing to rewind with this nonce");
        const std::size_t real = static_cast<std::size_t>((w >> (2 * last)) & 3);
        // A forged proof can point the real member outside a two-member ring.
        bool unusable = (real == value_slot) | (real >= layout.sizes[last]);
        declassify(&unusable, sizeof unusable);
        if (unusable) {
            return fail(ErrorCode::invalid_input, "range proof: nothing to rewind with this nonce");
        }
        Scalar x{};
        for (std::size_t j = 0; j < layout.sizes[last]; ++j) {
            Scalar candidate = recover_key(4 * last + j);
            scalar_cmov(x, candidate, ct_equal(j, real));
            scalar_clear(candidate);
        }
        blind_scalar = scalar_add(x, scalar_negate(draws.alpha[last]));
        scalar_clear(x);

        if (message_capacity > 0) {
            const std::size_t length = std::min(message_capacity, 32 * (layout.members - 2));
            base::SecretBytes message{length};
            std::size_t written = 0;
            // Which two members of the last ring carry no message (the value block and
            // the real member) shows in the loop below; it is reached only by callers
            // asking for more than the first rings' blocks (Liquid asks for two).
            std::size_t skip_value = value_slot;
            std::size_t skip_real = real;
            declassify(&skip_value, sizeof skip_value);
            declassify(&skip_real, sizeof skip_real);
            for (std::size_t i = 0; i < layout.rings && written < length; ++i) {
                const std::uint64_t digit = (w >> (2 * i)) & 3;
                for (std::size_t j = 0; j < layout.sizes[i] && written < length; ++j) {
                    const std::size_t member = 4 * i + j;
                    if (i == last && (j == skip_value || j == skip_real)) continue;
                    // For the real member of a non-last ring the block hid k = s + e*alpha.
                    Scalar k = scalar_add(v.s[member], scalar_mul(v.challenges[member], draws.alpha[i]));
                    Scalar shown = v.s[member];
                    scalar_cmov(shown, k, i < last && ct_equal(j, digit));
                    const auto bytes = scalar_to_bytes(shown);
                    const std::size_t n = std::min<std::size_t>(32, length - written);
                    for (std::size_t b = 0; b < n; ++b) message.data()[written + b] = static_cast<std::uint8_t>(bytes[b] ^ draws.blocks[member][b]);
                    written += n;
                    scalar_clear(k);
                    scalar_clear(shown);
                }
            }
            out.message = std::move(message);
        }
    }

    const std::uint64_t value = w * v.header.scale + v.header.info.min_value;
    // value is a 64-bit integer: a public bound that lets the multiplication skip 48
    // of its 64 windows.
    const Ge value_part = ge_from_gej(ecmult_const(generator, scalar_from_u64(value), 64));
    Gej opened = gej_add_ge(ecmult_gen(blind_scalar), value_part);
    declassify(&opened, sizeof opened);  // equal to the public commitment, or a rejection
    if (!gej_equal_ge_var(opened, commitment)) {
        scalar_clear(blind_scalar);
        return fail(ErrorCode::invalid_input, "range proof: rewound value and blinding factor do not open the commitment");
    }
    scalar_get_b32(out.blind.mutable_span(), blind_scalar);
    scalar_clear(blind_scalar);
    out.value = value;
    out.min_value = v.header.info.min_value;
    out.max_value = v.header.info.max_value;
    return out;
}

}  // namespace corvanta::liquid::ct
