#include "liquid/ct/nonce.h"

#include <openssl/crypto.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <cstring>

#include "liquid/crypto/hash.h"
#include "liquid/ct/declassify.h"
#include "liquid/ct/group.h"
#include "liquid/ct/group_impl.h"
#include "liquid/ct/lanes.h"

namespace corvanta::liquid::ct {
namespace {

const secp256k1_context* context()
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

template <typename T>
void wipe(T& value)
{
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    __asm__ __volatile__("" : : "r"(&value) : "memory");
}

// SHA256(SHA256(compressed point)): libsecp256k1's ECDH hash, then the nonce's.
base::Secret<32> nonce_of(const Ge& shared)
{
    std::array<std::uint8_t, 33> encoded = ge_serialize_compressed(shared);
    Digest32 first = sha256(encoded);
    Digest32 nonce = sha256(first);
    base::Secret<32> out{std::span<const std::uint8_t, 32>{nonce}};
    OPENSSL_cleanse(encoded.data(), encoded.size());
    OPENSSL_cleanse(first.data(), first.size());
    OPENSSL_cleanse(nonce.data(), nonce.size());
    return out;
}

constexpr std::size_t WINDOWS = 65;  // 4-bit windows over 260 bits: t < 2^257, and E below

// k recoded into 65 signed odd 4-bit digits: t = k, or k + n when k is even (the same
// multiple, odd), E = (t - 1) / 2 + 2^259, digit w = 2 e_w - 15 from E's window w, so
// that the digits sum to t. `lane` is where they go in `digits` (top window first).
// Constant time in: k.
void recode(std::span<lanes_detail::SecretDigits, WINDOWS> digits, std::size_t lane, const Scalar& k)
{
    std::uint64_t t[5];
    scalar_odd_form_less_one(k, t);
    std::uint64_t e[5];
    for (int i = 0; i < 4; ++i) e[i] = (t[i] >> 1) | (t[i + 1] << 63);
    e[4] = (t[4] >> 1) + 8;
    for (std::size_t w = 0; w < WINDOWS; ++w) {
        const std::uint64_t v = (e[w / 16] >> (4 * (w % 16))) & 15;
        const std::uint64_t negative = (v >> 3) ^ 1;
        lanes_detail::SecretDigits& d = digits[WINDOWS - 1 - w];
        d.index[lane] = (v ^ (0 - negative)) & 7;
        d.negative[lane] = negative;
    }
    wipe(t);
    wipe(e);
}

// Up to eight multiplications in the lanes; `lanes` of them are real, the rest repeat
// the first. The last window is added on the portable path with the complete addition:
// only there can a partial sum reach n and meet the entry (a handful of tiny keys).
void ecdh_lanes(std::span<base::Result<base::Secret<32>>> results, std::span<const Ge> points,
                std::span<const Scalar> keys)
{
    using lanes_detail::WIDTH;
    const std::size_t used = points.size();
    std::vector<Ge> odd(WIDTH * lanes_detail::SECRET_ENTRIES);
    std::vector<Ge> lane_points(WIDTH);
    for (std::size_t l = 0; l < WIDTH; ++l) lane_points[l] = points[l < used ? l : 0];
    group_detail::odd_multiples_affine_var(odd, lane_points, lanes_detail::SECRET_ENTRIES);
    auto table = std::make_unique<lanes_detail::SecretTable>();
    for (std::size_t l = 0; l < WIDTH; ++l) {
        for (std::size_t m = 0; m < lanes_detail::SECRET_ENTRIES; ++m) {
            Ge& entry = odd[l * lanes_detail::SECRET_ENTRIES + m];
            fe_normalize_var(entry.x);
            fe_normalize_var(entry.y);
            for (std::size_t k = 0; k < 5; ++k) {
                table->x[m][k][l] = entry.x.n[k];
                table->y[m][k][l] = entry.y.n[k];
            }
        }
    }
    std::array<lanes_detail::SecretDigits, WINDOWS> digits{};
    for (std::size_t l = 0; l < WIDTH; ++l) recode(digits, l, keys[l < used ? l : 0]);
    lanes_detail::Sums sums;
    lanes_detail::run_secret_lanes(*table, std::span<const lanes_detail::SecretDigits>{digits.data(), WINDOWS - 1},
                                   sums);
    const lanes_detail::SecretDigits& last = digits[WINDOWS - 1];
    std::array<Gej, WIDTH> shared;
    for (std::size_t l = 0; l < used; ++l) {
        Gej acc;
        for (std::size_t k = 0; k < 5; ++k) {
            acc.x.n[k] = sums.x[k][l];
            acc.y.n[k] = sums.y[k][l];
            acc.z.n[k] = sums.z[k][l];
        }
        acc.infinity = false;
        Ge entry = odd[l * lanes_detail::SECRET_ENTRIES];
        for (std::size_t m = 1; m < lanes_detail::SECRET_ENTRIES; ++m) {
            ge_cmov(entry, odd[l * lanes_detail::SECRET_ENTRIES + m], last.index[l] == m);
        }
        const Ge negated = ge_neg(entry);
        ge_cmov(entry, negated, last.negative[l] != 0);
        shared[l] = gej_add_ge(acc, entry);
        wipe(acc);
        wipe(entry);
    }
    // One inversion for all the z (none is zero: a valid key times a finite point is
    // finite), the products before and after each one kept.
    std::array<Fe, WIDTH> before;
    Fe running = fe_from_int(1);
    for (std::size_t l = 0; l < used; ++l) {
        before[l] = running;
        running = fe_mul(running, shared[l].z);
    }
    Fe inverse = fe_inv(running);
    for (std::size_t l = used; l-- > 0;) {
        const Fe zi = fe_mul(inverse, before[l]);
        inverse = fe_mul(inverse, shared[l].z);
        const Fe zi2 = fe_sqr(zi);
        Ge affine;
        affine.x = fe_mul(shared[l].x, zi2);
        affine.y = fe_mul(shared[l].y, fe_mul(zi2, zi));
        fe_normalize(affine.x);
        fe_normalize(affine.y);
        affine.infinity = false;
        results[l] = nonce_of(affine);
        wipe(affine);
    }
    wipe(shared);
    wipe(before);
    wipe(running);
    wipe(inverse);
    wipe(digits);
    wipe(sums);
}

}  // namespace

std::vector<base::Result<base::Secret<32>>> ecdh_nonces(std::span<const EcdhRequest> requests)
{
    std::vector<base::Result<base::Secret<32>>> results;
    results.reserve(requests.size());
    if (!wide_lanes_enabled()) {
        for (const auto& r : requests) results.push_back(ecdh_nonce(r.public_key, r.private_key));
        return results;
    }
    // The valid requests, eight at a time; the others get their errors where they stand.
    // The public keys are parsed first, their square roots together in the lanes.
    std::vector<Fe> xs(requests.size());
    std::vector<Fe> rhs(requests.size());
    std::vector<Fe> ys(requests.size());
    std::vector<bool> parsed(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto key = requests[i].public_key;
        parsed[i] = (key[0] == 0x02 || key[0] == 0x03) && fe_set_b32(xs[i], key.subspan<1, 32>());
        if (!parsed[i]) xs[i] = Fe{};
        rhs[i] = fe_mul(fe_sqr(xs[i]), xs[i]);
        fe_add(rhs[i], fe_from_int(7));
    }
    if (!sqrt_many_var(rhs, ys)) {
        for (std::size_t i = 0; i < requests.size(); ++i) (void)fe_sqrt(ys[i], rhs[i]);
    }
    std::vector<std::size_t> valid;
    std::vector<Ge> points;
    std::vector<Scalar> keys;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        results.push_back(base::fail(base::ErrorCode::invalid_input, "invalid ECDH public key"));
        if (!parsed[i] || !fe_equal_var(fe_sqr(ys[i]), rhs[i])) continue;
        Ge point;
        point.x = xs[i];
        point.y = ys[i];
        fe_normalize_var(point.y);
        if (fe_is_odd(point.y) != (requests[i].public_key[0] == 0x03)) {
            point.y = fe_negate(point.y, 1);
            fe_normalize_var(point.y);
        }
        Scalar k;
        bool ok = scalar_set_b32_checked(k, requests[i].private_key.span()) & !scalar_is_zero(k);
        declassify(&ok, sizeof ok);  // revealed by the outcome
        if (!ok) {
            results.back() = base::fail(base::ErrorCode::invalid_input, "invalid ECDH private key");
            scalar_clear(k);
            continue;
        }
        valid.push_back(i);
        points.push_back(point);
        keys.push_back(k);
    }
    using lanes_detail::WIDTH;
    std::vector<base::Result<base::Secret<32>>> group;
    for (std::size_t l = 0; l < WIDTH; ++l) group.push_back(base::Secret<32>{});
    for (std::size_t at = 0; at < valid.size(); at += WIDTH) {
        const std::size_t n = std::min(WIDTH, valid.size() - at);
        ecdh_lanes(std::span{group}.first(n), std::span<const Ge>{points}.subspan(at, n),
                   std::span<const Scalar>{keys}.subspan(at, n));
        for (std::size_t l = 0; l < n; ++l) results[valid[at + l]] = std::move(group[l]);
    }
    for (auto& k : keys) scalar_clear(k);
    return results;
}

base::Result<base::Secret<32>> ecdh_nonce(std::span<const std::uint8_t, 33> public_key,
                                          const base::Secret<32>& private_key)
{
    secp256k1_pubkey pub;
    if (secp256k1_ec_pubkey_parse(context(), &pub, public_key.data(), public_key.size()) != 1) {
        return base::fail(base::ErrorCode::invalid_input, "invalid ECDH public key");
    }
    // The default hash of libsecp256k1's ECDH is SHA256 of the compressed shared point,
    // which is the first of the two hashes.
    base::Secret<32> shared;
    int made = secp256k1_ecdh(context(), shared.data(), &pub, private_key.data(), nullptr, nullptr);
    declassify(&made, sizeof made);  // revealed by the outcome
    if (made != 1) {
        return base::fail(base::ErrorCode::invalid_input, "invalid ECDH private key");
    }
    Digest32 nonce = sha256(shared.span());
    base::Secret<32> out{std::span<const std::uint8_t, 32>{nonce}};
    OPENSSL_cleanse(nonce.data(), nonce.size());
    return out;
}

}  // namespace corvanta::liquid::ct
