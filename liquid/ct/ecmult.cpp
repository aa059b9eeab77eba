// Scalar multiplication.
//
// ecmult_gen: G's FixedBaseTable (43 additions over signed odd 6-bit digits, every entry
// of a window read).
// ecmult_const: 4-bit fixed windows over 0..15 multiples of P, same selection rule.
// ecmult_var / ecmult_multi_var: Strauss (one run of doublings shared by every term).
// Each point's scalar is split with the curve's endomorphism into two halves of about
// 128 bits, each recoded as a width-5 wNAF over the point's odd multiples (and those of
// lambda*P); the odd multiples are built with mixed additions on an isomorphic curve and
// made affine together with one inversion. G's scalar is split into its low and high
// 128 bits, recoded as width-15 wNAFs over precomputed odd multiples of G and 2^128*G.
// With tables of 2^64 times each point as well (EcmultTables, for callers that get
// those points cheaply), every half is cut again at bit 64 and G's scalar into four
// 64-bit quarters over tables of G, 2^64*G, 2^128*G and 2^192*G: the run of doublings
// is halved for the price of more streams over the same number of digits.

#include <algorithm>
#include <array>
#include <vector>

#include "liquid/ct/fixed_base.h"
#include "liquid/ct/group.h"
#include "liquid/ct/group_impl.h"
#include "liquid/ct/lanes.h"
#include "liquid/ct/parallel.h"

namespace corvanta::liquid::ct {
namespace {

constexpr int WINDOW_G = 15;
constexpr std::size_t TABLE_G = std::size_t{1} << (WINDOW_G - 2);
constexpr int WINDOW_P = 5;
constexpr std::size_t TABLE_P = std::size_t{1} << (WINDOW_P - 2);
constexpr std::size_t WNAF_LEN = 257;

__extension__ typedef unsigned __int128 u128;

// The endomorphism (x, y) -> (beta*x, y) multiplies points by lambda (beta^3 = 1 mod p,
// lambda^3 = 1 mod n). Splitting k = k1 + k2*lambda with |k1|, |k2| < 2^128 halves the
// doublings of a variable-time multiplication.
constexpr Scalar LAMBDA{{0xDF02967C1B23BD72ULL, 0x122E22EA20816678ULL, 0xA5261C028812645AULL, 0x5363AD4CC05C30E0ULL}};
// -b1 and -b2 of the short lattice basis (a1 + b1*lambda = a2 + b2*lambda = 0 mod n).
constexpr Scalar MINUS_B1{{0x6F547FA90ABFE4C3ULL, 0xE4437ED6010E8828ULL, 0, 0}};
constexpr Scalar MINUS_B2{{0xD765CDA83DB1562CULL, 0x8A280AC50774346DULL, 0xFFFFFFFFFFFFFFFEULL, 0xFFFFFFFFFFFFFFFFULL}};
// round(2^384 * b2 / n) and round(2^384 * -b1 / n).
constexpr std::uint64_t G1[4] = {0xE893209A45DBB031ULL, 0x3DAA8A1471E8CA7FULL, 0xE86C90E49284EB15ULL, 0x3086D221A7D46BCDULL};
constexpr std::uint64_t G2[4] = {0x1571B4AE8AC47F71ULL, 0x221208AC9DF506C6ULL, 0x6F547FA90ABFE4C4ULL, 0xE4437ED6010E8828ULL};

// round(k * g / 2^384).
Scalar mul_shift_384(const Scalar& k, const std::uint64_t (&g)[4])
{
    std::uint64_t l[8] = {};
    for (int i = 0; i < 4; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 t = static_cast<u128>(k.d[i]) * g[j] + l[i + j] + carry;
            l[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        l[i + 4] = static_cast<std::uint64_t>(carry);
    }
    const std::uint64_t round = l[5] >> 63;
    Scalar r;
    u128 t = static_cast<u128>(l[6]) + round;
    r.d[0] = static_cast<std::uint64_t>(t);
    r.d[1] = l[7] + static_cast<std::uint64_t>(t >> 64);
    return r;
}

void split_lambda(Scalar& k1, Scalar& k2, const Scalar& k)
{
    const Scalar c1 = mul_shift_384(k, G1);
    const Scalar c2 = mul_shift_384(k, G2);
    k2 = scalar_add(scalar_mul(c1, MINUS_B1), scalar_mul(c2, MINUS_B2));
    k1 = scalar_add(k, scalar_negate(scalar_mul(k2, LAMBDA)));
}

// k > n/2. Variable time.
bool scalar_is_high_var(const Scalar& k)
{
    constexpr std::uint64_t HALF[4] = {0xDFE92F46681B20A0ULL, 0x5D576E7357A4501DULL, 0xFFFFFFFFFFFFFFFFULL,
                                       0x7FFFFFFFFFFFFFFFULL};
    for (int i = 3; i >= 0; --i) {
        if (k.d[i] != HALF[i]) return k.d[i] > HALF[i];
    }
    return false;
}

const Fe& beta()
{
    static const Fe b = [] {
        static constexpr std::uint8_t bytes[32] = {0x7a, 0xe9, 0x6a, 0x2b, 0x65, 0x7c, 0x07, 0x10, 0x6e, 0x64, 0x47,
                                                   0x9e, 0xac, 0x34, 0x34, 0xe9, 0x9c, 0xf0, 0x49, 0x75, 0x12, 0xf5,
                                                   0x89, 0x95, 0xc1, 0x39, 0x6c, 0x28, 0x71, 0x95, 0x01, 0xee};
        Fe f;
        (void)fe_set_b32(f, std::span<const std::uint8_t, 32>{bytes});
        return f;
    }();
    return b;
}

using group_detail::odd_multiples_affine_var;

// An affine point in 64 bytes (four 64-bit words per coordinate), for the large tables;
// one cache line each, so a table read misses the cache once, not twice.
struct alignas(64) GeStorage {
    std::uint64_t x[4];
    std::uint64_t y[4];
};

// Odd multiples of 2^(64 q) * G for the quarters q = 0..3, the tables of the G term
// (a whole multiplication reads quarters 0 and 2, one with shifted tables all four).
struct GTables {
    std::array<std::vector<GeStorage>, 4> quarter;
};

const GTables& g_tables()
{
    static const GTables* tables = [] {
        std::array<Gej, 4> bases;
        bases[0] = gej_from_ge(ge_generator());
        for (std::size_t q = 1; q < 4; ++q) {
            bases[q] = bases[q - 1];
            for (int i = 0; i < 64; ++i) bases[q] = gej_double_var(bases[q]);
        }
        std::vector<Ge> affine(4 * TABLE_G);
        odd_multiples_affine_var(affine, bases, TABLE_G);
        auto* t = new GTables;
        for (std::size_t q = 0; q < 4; ++q) {
            t->quarter[q].resize(TABLE_G);
            for (std::size_t i = 0; i < TABLE_G; ++i) {
                fe_to_words(t->quarter[q][i].x, affine[q * TABLE_G + i].x);
                fe_to_words(t->quarter[q][i].y, affine[q * TABLE_G + i].y);
            }
        }
        return t;
    }();
    return *tables;
}

// Width-w NAF of the number in `words` (little-endian): out[i] is 0 or odd in
// (-2^(w-1), 2^(w-1)); returns the length (index of the highest non-zero digit + 1).
// out must hold 64 * words.size() + 1 digits. Variable time.
int wnaf_var(std::span<std::int16_t> out, std::span<const std::uint64_t> words, int w)
{
    std::fill(out.begin(), out.end(), std::int16_t{0});
    const int nbits = 64 * static_cast<int>(words.size());
    const auto bits_at = [&](int pos, int count) {
        const auto limb = static_cast<std::size_t>(pos >> 6);
        const int shift = pos & 63;
        std::uint64_t v = words[limb] >> shift;
        if (shift + count > 64 && limb + 1 < words.size()) v |= words[limb + 1] << (64 - shift);
        return static_cast<int>(v & ((std::uint64_t{1} << count) - 1));
    };
    int bit = 0;
    int carry = 0;
    int last = -1;
    while (bit < nbits) {
        // Skip the run of bits equal to the carry (zeros, or ones under a carry).
        const auto limb = static_cast<std::size_t>(bit >> 6);
        const std::uint64_t rest = (carry != 0 ? ~words[limb] : words[limb]) >> (bit & 63);
        if (rest == 0) {
            bit = 64 * static_cast<int>(limb + 1);
            continue;
        }
        bit += __builtin_ctzll(rest);
        if (bit >= nbits) break;
        const int now = std::min(w, nbits - bit);
        int word = bits_at(bit, now) + carry;
        carry = (word >> (w - 1)) & 1;
        word -= carry << w;
        out[static_cast<std::size_t>(bit)] = static_cast<std::int16_t>(word);
        last = bit;
        bit += now;
    }
    if (carry != 0) {
        out[static_cast<std::size_t>(nbits)] = 1;
        last = nbits;
    }
    return last + 1;
}

// The odd multiples of one point and of lambda times it (same y, x times beta).
struct PointTable {
    std::array<Ge, TABLE_P> odd;
    std::array<Fe, TABLE_P> lambda_x;
};

// One wNAF stream: digits over a point's table (plain or lambda) or a G table.
struct Stream {
    std::array<std::int16_t, WNAF_LEN> digits;
    int length = 0;
    bool negate = false;
    const PointTable* point = nullptr;  // null for a G stream
    bool lambda = false;
    bool shifted = false;  // over the table of 2^64 times the point (set by make_split_streams)
    const std::vector<GeStorage>* g = nullptr;
};

// Recodes k (negated first when above n/2, which the stream's sign undoes).
void make_stream(Stream& st, Scalar k, int window)
{
    st.negate = scalar_is_high_var(k);
    if (st.negate) k = scalar_negate(k);
    const std::size_t used = (k.d[2] | k.d[3]) == 0 ? 2 : 4;
    st.length = wnaf_var(std::span<std::int16_t>{st.digits.data(), 64 * used + 1},
                         std::span<const std::uint64_t>{k.d, used}, window);
}

// Recodes k (negated as in make_stream) as two streams: its low 64 bits, and the rest
// (below 2^64 for the halves of a split scalar, whose size is about 2^128; a larger one
// only makes that stream, and the run of doublings, longer). Returns how many of the
// two are non-zero, written from `out` on.
std::size_t make_split_streams(Stream* out, Scalar k, int window)
{
    const bool negate = scalar_is_high_var(k);
    if (negate) k = scalar_negate(k);
    std::size_t count = 0;
    if (k.d[0] != 0) {
        Stream& st = out[count++];
        st.negate = negate;
        st.shifted = false;
        st.length =
            wnaf_var(std::span<std::int16_t>{st.digits.data(), 65}, std::span<const std::uint64_t>{k.d, 1}, window);
    }
    const std::size_t used = (k.d[2] | k.d[3]) == 0 ? 1 : 3;
    if ((k.d[1] | k.d[2] | k.d[3]) != 0) {
        Stream& st = out[count++];
        st.negate = negate;
        st.shifted = true;
        st.length = wnaf_var(std::span<std::int16_t>{st.digits.data(), 64 * used + 1},
                             std::span<const std::uint64_t>{k.d + 1, used}, window);
    }
    return count;
}

// Tables of finite points, made affine together.
template <typename Point>
void build_tables(std::span<PointTable> out, std::span<const Point> points)
{
    std::vector<Ge> affine(points.size() * TABLE_P);
    odd_multiples_affine_var(affine, points, TABLE_P);
    for (std::size_t p = 0; p < points.size(); ++p) {
        for (std::size_t e = 0; e < TABLE_P; ++e) {
            const Ge& a = affine[p * TABLE_P + e];
            out[p].odd[e] = a;
            out[p].lambda_x[e] = fe_mul(a.x, beta());
            fe_normalize_var(out[p].lambda_x[e]);
        }
    }
}

// The table of one finite point without an inversion: the odd multiples are built on
// the curve scaled by (2P).z (as in odd_multiples_affine_var) and then brought to the
// last one's z through the products of the additions' z ratios; sharing one z, their
// (x, y) are affine points of the curve scaled once more by that z. `scale` receives
// the total factor: a point (x, y) of the real curve is (x scale^2, y scale^3) on the
// table's.
void build_scaled_table(PointTable& out, Fe& scale, const Gej& p)
{
    Gej two;
    group_detail::double_point(two, p);
    const Fe zz = fe_sqr(two.z);
    std::array<Gej, TABLE_P> multiples;
    std::array<Fe, TABLE_P> ratios;  // ratios[k]: multiples[k + 1].z / multiples[k].z
    multiples[0].x = fe_mul(p.x, zz);
    multiples[0].y = fe_mul(p.y, fe_mul(zz, two.z));
    multiples[0].z = p.z;
    multiples[0].infinity = false;
    for (std::size_t k = 1; k < TABLE_P; ++k) {
        Fe rr;
        group_detail::add_affine_core(multiples[k], ratios[k - 1], rr, multiples[k - 1], multiples[k - 1].z, two.x, two.y);
    }
    Fe ratio = fe_from_int(1);  // multiples.back().z / multiples[k].z
    for (std::size_t k = TABLE_P; k-- > 0;) {
        Ge& e = out.odd[k];
        if (k + 1 < TABLE_P) {
            ratio = fe_mul(ratio, ratios[k]);
            const Fe r2 = fe_sqr(ratio);
            e.x = fe_mul(multiples[k].x, r2);
            e.y = fe_mul(multiples[k].y, fe_mul(r2, ratio));
        } else {
            e.x = multiples[k].x;
            e.y = multiples[k].y;
        }
        fe_normalize_var(e.x);
        fe_normalize_var(e.y);
        e.infinity = false;
        out.lambda_x[k] = fe_mul(e.x, beta());
        fe_normalize_var(out.lambda_x[k]);
    }
    scale = fe_mul(two.z, multiples[TABLE_P - 1].z);
}

// sum scalars[i] * (point of tables[i]) + g_scalar * G; zero scalars are skipped. With
// `scale`, the tables' points live on the curve scaled by it (build_scaled_table): the
// sum is kept there and brought back at the end. `shifted` is empty, or holds for every
// point the table of 2^64 times it (then every stream is about 64 digits long).
Gej strauss_tables_var(std::span<const PointTable* const> tables, std::span<const Scalar> scalars,
                       const Scalar* g_scalar, const Fe* scale = nullptr,
                       std::span<const PointTable* const> shifted = {})
{
    const bool split = !shifted.empty();
    const std::size_t per_point = split ? 4 : 2;
    const std::size_t for_g = split ? 4 : 2;
    // One point and G (the common case) fit on the stack.
    std::array<Stream, 8> local;
    std::vector<Stream> heap;
    std::span<Stream> streams{local};
    if (per_point * tables.size() + for_g > local.size()) {
        heap.resize(per_point * tables.size() + for_g);
        streams = heap;
    }
    std::size_t count = 0;
    int max_len = 0;
    for (std::size_t p = 0; p < tables.size(); ++p) {
        if (scalar_is_zero(scalars[p])) continue;
        Scalar halves[2];
        split_lambda(halves[0], halves[1], scalars[p]);
        for (int h = 0; h < 2; ++h) {
            if (scalar_is_zero(halves[h])) continue;
            std::size_t made = 1;
            if (split) {
                made = make_split_streams(&streams[count], halves[h], WINDOW_P);
            } else {
                make_stream(streams[count], halves[h], WINDOW_P);
            }
            for (std::size_t k = count; k < count + made; ++k) {
                Stream& st = streams[k];
                st.point = st.shifted ? shifted[p] : tables[p];
                st.lambda = h == 1;
                max_len = std::max(max_len, st.length);
            }
            count += made;
        }
    }
    if (g_scalar != nullptr && !scalar_is_zero(*g_scalar)) {
        const GTables& g = g_tables();
        // k = sum of its parts * 2^(64 q) or 2^(128 h), every part non-negative: no
        // negation needed.
        const std::size_t words_per_part = split ? 1 : 2;
        for (std::size_t part = 0; part < for_g; ++part) {
            const std::uint64_t* words = g_scalar->d + part * words_per_part;
            if ((words[0] | words[words_per_part - 1]) == 0) continue;
            Stream& st = streams[count++];
            st.length = wnaf_var(std::span<std::int16_t>{st.digits.data(), 64 * words_per_part + 1},
                                 std::span<const std::uint64_t>{words, words_per_part}, WINDOW_G);
            st.point = nullptr;
            st.g = &g.quarter[part * words_per_part];
            max_len = std::max(max_len, st.length);
            // The G tables (2 MB) do not stay in a core's cache between multiplications,
            // and a stream reads only some eight entries: ask for all of them now, so the
            // loads overlap the doublings instead of stalling the additions.
            const auto* entries = st.g->data();
            for (int bit = 0; bit < st.length; ++bit) {
                const int d = st.digits[static_cast<std::size_t>(bit)];
                if (d == 0) continue;
                const char* entry = reinterpret_cast<const char*>(&entries[static_cast<std::size_t>(((d < 0 ? -d : d) - 1) / 2)]);
                __builtin_prefetch(entry);
            }
        }
    }

    Gej r = gej_infinity();
    for (int bit = max_len - 1; bit >= 0; --bit) {
        if (!r.infinity) group_detail::double_point(r, r);
        for (std::size_t i = 0; i < count; ++i) {
            const Stream& st = streams[i];
            if (bit >= st.length) continue;  // digits past a stream's length are not written
            const int d = st.digits[static_cast<std::size_t>(bit)];
            if (d == 0) continue;
            const auto index = static_cast<std::size_t>(((d < 0 ? -d : d) - 1) / 2);
            Fe x;
            Fe y;
            if (st.point != nullptr) {
                x = st.lambda ? st.point->lambda_x[index] : st.point->odd[index].x;
                y = st.point->odd[index].y;
            } else {
                x = fe_from_words((*st.g)[index].x);
                y = fe_from_words((*st.g)[index].y);
            }
            if ((d < 0) != st.negate) y = fe_negate(y, 1);
            if (scale != nullptr && st.point == nullptr) {
                group_detail::add_affine_scaled_var(r, x, y, *scale);
            } else {
                group_detail::add_affine_var(r, x, y);
            }
        }
    }
    if (scale != nullptr && !r.infinity) r.z = fe_mul(r.z, *scale);
    return r;
}

Gej strauss_var(std::span<const Gej> points, std::span<const Scalar> scalars, const Scalar* g_scalar)
{
    std::vector<Gej> used_points;
    std::vector<Scalar> used_scalars;
    used_points.reserve(points.size());
    used_scalars.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].infinity || scalar_is_zero(scalars[i])) continue;
        used_points.push_back(points[i]);
        used_scalars.push_back(scalars[i]);
    }
    if (used_points.size() == 1) {
        // One point (a*P + b*G): no inversion for its table.
        PointTable table;
        Fe scale;
        build_scaled_table(table, scale, used_points[0]);
        const PointTable* pointer = &table;
        return strauss_tables_var(std::span<const PointTable* const>{&pointer, 1}, used_scalars, g_scalar, &scale);
    }
    std::vector<PointTable> tables(used_points.size());
    build_tables(std::span<PointTable>{tables}, std::span<const Gej>{used_points});
    std::vector<const PointTable*> pointers(tables.size());
    for (std::size_t p = 0; p < tables.size(); ++p) pointers[p] = &tables[p];
    return strauss_tables_var(pointers, used_scalars, g_scalar);
}

}  // namespace

Gej ecmult_gen(const Scalar& k) { return FixedBaseTable::generator().mul(k); }

Gej ecmult_const(const Ge& p, const Scalar& k, unsigned bits)
{
    if (bits == 0 || bits > 256) bits = 256;
    const int top = static_cast<int>((bits + 3) / 4) - 1;
    // table[i] = i*P; building it depends only on P.
    Ge table[16];
    {
        Gej jac[16];
        jac[0] = gej_infinity();
        jac[1] = gej_from_ge(p);
        for (int i = 2; i < 16; ++i) jac[i] = gej_add_ge_var(jac[i - 1], p);
        ge_set_all_gej_var(table, jac);
    }
    Gej r = gej_infinity();
    for (int w = top; w >= 0; --w) {
        if (w != top) {
            for (int d = 0; d < 4; ++d) r = gej_double(r);
        }
        const std::uint32_t nibble = scalar_get_bits(k, 4 * static_cast<unsigned>(w), 4);
        Ge entry = table[0];
        for (std::uint32_t i = 1; i < 16; ++i) ge_cmov(entry, table[i], i == nibble);
        // Before this addition r = 16*A*P with A the higher nibbles, and 16*A < n; the
        // entry is nibble*P with nibble < 16. So r = entry only when both are infinity
        // and r = -entry would need k >= n: the doubling case cannot occur.
        r = gej_add_ge_no_double(r, entry);
    }
    return r;
}

struct EcmultTables::Table : PointTable {};

EcmultTables::EcmultTables(std::span<const Ge> points, std::span<const Ge> shifted) : m_count{points.size()}
{
    const bool with_shifted = !shifted.empty() && shifted.size() == points.size();
    m_tables = std::make_unique<Table[]>(points.size());
    if (with_shifted) m_shifted = std::make_unique<Table[]>(points.size());
    m_finite.assign(points.size(), false);
    // Both sets of tables, made affine in one pass.
    std::vector<Ge> finite;
    std::vector<Table*> where;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].infinity || (with_shifted && shifted[i].infinity)) continue;
        finite.push_back(points[i]);
        where.push_back(&m_tables[i]);
        if (with_shifted) {
            finite.push_back(shifted[i]);
            where.push_back(&m_shifted[i]);
        }
        m_finite[i] = true;
    }
    // With vector lanes, all of them at once on this thread (eight chains of products
    // share each round's inversion), written straight into the tables.
    std::vector<Ge*> odd(finite.size());
    std::vector<Fe*> lambda_x(finite.size());
    for (std::size_t k = 0; k < finite.size(); ++k) {
        odd[k] = where[k]->odd.data();
        lambda_x[k] = where[k]->lambda_x.data();
    }
    if (odd_multiples_many_var(finite, TABLE_P, beta(), odd, lambda_x)) return;
    // Shared out among the helper threads in a few chunks, each large enough for its
    // rounds of additions to share their inversions well.
    std::vector<PointTable> built(finite.size());
    const std::size_t groups = parallel_groups(finite.size() / 12);
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(finite.size(), groups, g);
        build_tables(std::span<PointTable>{built}.subspan(range.first, range.last - range.first),
                     std::span<const Ge>{finite}.subspan(range.first, range.last - range.first));
    });
    for (std::size_t k = 0; k < built.size(); ++k) static_cast<PointTable&>(*where[k]) = built[k];
}

EcmultTables::~EcmultTables() = default;

Gej EcmultTables::mul(std::size_t i, const Scalar& na, const Scalar& ng) const
{
    const PointTable* table = &m_tables[i];
    const Scalar zero{};
    const std::span<const Scalar> scalar{m_finite[i] ? &na : &zero, 1};
    if (m_shifted) {
        const PointTable* shifted = &m_shifted[i];
        return strauss_tables_var(std::span<const PointTable* const>{&table, 1}, scalar, &ng, nullptr,
                                  std::span<const PointTable* const>{&shifted, 1});
    }
    return strauss_tables_var(std::span<const PointTable* const>{&table, 1}, scalar, &ng);
}

namespace {

// The lanes' recoding: every digit odd and non-zero, at fixed positions, so that all
// lanes share one schedule. An even chunk is recoded plus one, and its base point is
// subtracted at the end.
constexpr int LANE_P_DIGITS = 16;  // 4-bit windows over a 64-bit chunk (odd multiples up to 15)
constexpr int LANE_G_DIGITS = 5;   // 14-bit windows (odd multiples up to 16383)
constexpr int LANE_G_WINDOW = 14;
// Fewer members than this go to the portable path: a vector pass costs about as much as
// this many multiplications one by one.
constexpr std::size_t LANE_MIN_MEMBERS = 3;

// v (made odd) as digits[0..count) in windows of w bits, the top digit positive.
// Returns whether v was even.
bool recode_regular(std::int16_t* digits, std::uint64_t v, int w, int count)
{
    const bool even = (v & 1) == 0;
    // rest - d = rest - (rest mod 2^(w+1)) + 2^w: the low w + 1 bits cleared, then bit w
    // set, so the shift by w is the cleared value's shift plus one (and cannot overflow).
    std::uint64_t rest = v | 1;
    const std::uint64_t window_mask = (std::uint64_t{2} << w) - 1;
    const std::uint64_t half = std::uint64_t{1} << w;
    for (int i = 0; i + 1 < count; ++i) {
        const std::uint64_t low = rest & window_mask;
        digits[i] = static_cast<std::int16_t>(static_cast<std::int64_t>(low) - static_cast<std::int64_t>(half));
        rest = ((rest - low) >> w) + 1;
    }
    digits[count - 1] = static_cast<std::int16_t>(rest);
    return even;
}

struct LanePlan {
    bool ok = false;
    std::int16_t p_digits[4][LANE_P_DIGITS];
    const PointTable* p_table[4];
    bool p_lambda[4];
    bool p_negate[4];
    bool p_even[4];
    std::int16_t g_digits[4][LANE_G_DIGITS];
    bool g_even[4];
};

// The plan of na*P + ng*G over P's tables; false when the lanes cannot take it (a half
// of na at or above 2^128, which the lattice split does not produce).
bool plan_lane(LanePlan& plan, const PointTable& plain, const PointTable& shifted, const Scalar& na, const Scalar& ng)
{
    Scalar halves[2];
    split_lambda(halves[0], halves[1], na);
    for (int h = 0; h < 2; ++h) {
        Scalar k = halves[h];
        const bool negate = scalar_is_high_var(k);
        if (negate) k = scalar_negate(k);
        if ((k.d[2] | k.d[3]) != 0) return false;
        for (int c = 0; c < 2; ++c) {
            const int stream = 2 * h + c;
            plan.p_table[stream] = c == 0 ? &plain : &shifted;
            plan.p_lambda[stream] = h == 1;
            plan.p_negate[stream] = negate;
            plan.p_even[stream] = recode_regular(plan.p_digits[stream], k.d[c], 4, LANE_P_DIGITS);
        }
    }
    for (int q = 0; q < 4; ++q) {
        plan.g_even[q] = recode_regular(plan.g_digits[q], ng.d[q], LANE_G_WINDOW, LANE_G_DIGITS);
    }
    plan.ok = true;
    return true;
}

std::uint64_t address(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }

void set_p_entry(lanes_detail::Addition& add, std::size_t lane, const LanePlan& plan, int stream, int digit)
{
    const auto index = static_cast<std::size_t>(((digit < 0 ? -digit : digit) - 1) / 2);
    const PointTable& t = *plan.p_table[stream];
    add.x[lane] = address(plan.p_lambda[stream] ? t.lambda_x[index].n : t.odd[index].x.n);
    add.y[lane] = address(t.odd[index].y.n);
    if ((digit < 0) != plan.p_negate[stream]) add.negate = static_cast<std::uint8_t>(add.negate | (1u << lane));
}

void set_g_entry(lanes_detail::Addition& add, std::size_t lane, const GeStorage& entry, bool negate)
{
    add.x[lane] = address(entry.x);
    add.y[lane] = address(entry.y);
    if (negate) add.negate = static_cast<std::uint8_t>(add.negate | (1u << lane));
}

}  // namespace

void EcmultTables::mul_many(std::span<const std::size_t> indices, std::span<const Scalar> na,
                            std::span<const Scalar> ng, std::span<Gej> out) const
{
    std::size_t done = 0;
    if (m_shifted && wide_lanes_enabled()) {
        while (indices.size() - done >= LANE_MIN_MEMBERS) {
            const std::size_t n = std::min(lanes_detail::WIDTH, indices.size() - done);
            mul_lanes(indices.subspan(done, n), na.subspan(done, n), ng.subspan(done, n), out.subspan(done, n));
            done += n;
        }
    }
    for (; done < indices.size(); ++done) out[done] = mul(indices[done], na[done], ng[done]);
}

void EcmultTables::mul_lanes(std::span<const std::size_t> indices, std::span<const Scalar> na,
                             std::span<const Scalar> ng, std::span<Gej> out) const
{
    using lanes_detail::Addition;
    using lanes_detail::WIDTH;
    const std::size_t n = indices.size();
    std::array<LanePlan, WIDTH> plans;
    std::size_t donor = WIDTH;
    for (std::size_t l = 0; l < n; ++l) {
        const std::size_t i = indices[l];
        if (m_finite[i] && !scalar_is_zero(na[l]) && plan_lane(plans[l], m_tables[i], m_shifted[i], na[l], ng[l])) {
            if (donor == WIDTH) donor = l;
        } else {
            plans[l].ok = false;
        }
    }
    if (donor == WIDTH) {
        for (std::size_t l = 0; l < n; ++l) out[l] = mul(indices[l], na[l], ng[l]);
        return;
    }
    // Lanes without work of their own repeat a real one; their sums are dropped.
    std::array<const LanePlan*, WIDTH> lane_plan;
    for (std::size_t l = 0; l < WIDTH; ++l) lane_plan[l] = l < n && plans[l].ok ? &plans[l] : &plans[donor];

    const GTables& g = g_tables();
    std::vector<Addition> schedule;
    schedule.reserve(4 * LANE_P_DIGITS + 4 * LANE_G_DIGITS + 8);
    for (int position = 4 * (LANE_P_DIGITS - 1); position >= 0; --position) {
        if (position % 4 == 0) {
            for (int stream = 0; stream < 4; ++stream) {
                Addition& add = schedule.emplace_back();
                add.position = static_cast<std::uint16_t>(position);
                for (std::size_t l = 0; l < WIDTH; ++l) {
                    set_p_entry(add, l, *lane_plan[l], stream, lane_plan[l]->p_digits[stream][position / 4]);
                }
            }
        }
        if (position % LANE_G_WINDOW == 0 && position / LANE_G_WINDOW < LANE_G_DIGITS) {
            for (int q = 0; q < 4; ++q) {
                Addition& add = schedule.emplace_back();
                add.position = static_cast<std::uint16_t>(position);
                add.words = true;
                for (std::size_t l = 0; l < WIDTH; ++l) {
                    const int d = lane_plan[l]->g_digits[q][position / LANE_G_WINDOW];
                    const auto index = static_cast<std::size_t>(((d < 0 ? -d : d) - 1) / 2);
                    set_g_entry(add, l, g.quarter[static_cast<std::size_t>(q)][index], d < 0);
                }
            }
        }
    }
    // The chunks recoded plus one give their base point back.
    for (int stream = 0; stream < 4; ++stream) {
        Addition add{};
        add.lanes = 0;
        for (std::size_t l = 0; l < WIDTH; ++l) {
            const LanePlan& plan = *lane_plan[l];
            const PointTable& t = *plan.p_table[stream];
            add.x[l] = address(plan.p_lambda[stream] ? t.lambda_x[0].n : t.odd[0].x.n);
            add.y[l] = address(t.odd[0].y.n);
            if (!plan.p_negate[stream]) add.negate = static_cast<std::uint8_t>(add.negate | (1u << l));
            if (plan.p_even[stream]) add.lanes = static_cast<std::uint8_t>(add.lanes | (1u << l));
        }
        if (add.lanes != 0) schedule.push_back(add);
    }
    for (std::size_t q = 0; q < 4; ++q) {
        Addition add{};
        add.lanes = 0;
        add.words = true;
        for (std::size_t l = 0; l < WIDTH; ++l) {
            set_g_entry(add, l, g.quarter[q][0], true);
            if (lane_plan[l]->g_even[q]) add.lanes = static_cast<std::uint8_t>(add.lanes | (1u << l));
        }
        if (add.lanes != 0) schedule.push_back(add);
    }

    lanes_detail::Sums sums;
    lanes_detail::run_lanes(schedule, sums);
    for (std::size_t l = 0; l < n; ++l) {
        if (!plans[l].ok) {
            out[l] = mul(indices[l], na[l], ng[l]);
            continue;
        }
        Gej r;
        for (int k = 0; k < 5; ++k) {
            r.x.n[k] = sums.x[k][l];
            r.y.n[k] = sums.y[k][l];
            r.z.n[k] = sums.z[k][l];
        }
        r.infinity = false;
        // z = 0: the lane met a doubling or an opposite point (or the sum is infinity).
        out[l] = fe_normalizes_to_zero_var(r.z) ? mul(indices[l], na[l], ng[l]) : r;
    }
}

Gej ecmult_var(const Gej& a, const Scalar& na, const Scalar& ng)
{
    return strauss_var(std::span<const Gej>{&a, 1}, std::span<const Scalar>{&na, 1}, &ng);
}

Gej ecmult_multi_var(std::span<const Ge> points, std::span<const Scalar> scalars, const Scalar* g_scalar)
{
    std::vector<Gej> jac(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) jac[i] = gej_from_ge(points[i]);
    return strauss_var(jac, scalars, g_scalar);
}

}  // namespace corvanta::liquid::ct
