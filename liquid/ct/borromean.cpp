#include "liquid/ct/borromean.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "liquid/crypto/hash.h"
#include "liquid/ct/declassify.h"
#include "liquid/ct/fixed_base.h"
#include "liquid/ct/lanes.h"
#include "liquid/ct/parallel.h"

namespace corvanta::liquid::ct {
namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "borromean: %s\n", what);
        std::abort();
    }
}

void put_be32(std::uint8_t* out, std::uint32_t v)
{
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}

// E(X, i, j). X is 32 (e0) or 33 (a point) bytes. Constant time in: X.
Digest32 challenge_hash(std::span<const std::uint8_t> x, std::span<const std::uint8_t, 32> message,
                        std::uint32_t ring, std::uint32_t member)
{
    std::uint8_t buffer[33 + 32 + 8];
    std::memcpy(buffer, x.data(), x.size());
    std::memcpy(buffer + x.size(), message.data(), 32);
    put_be32(buffer + x.size() + 32, ring);
    put_be32(buffer + x.size() + 36, member);
    // sha256 keeps off OpenSSL's EVP layer: a proof hashes some 130 of these 72- and
    // 73-byte messages, and OpenSSL 3's one-shot SHA256() looks the digest up in its
    // provider store (a shared lock) every time. Constant time in the data.
    return sha256(std::span<const std::uint8_t>{buffer, x.size() + 40});
}

// Reads a challenge; false when it is 0 or >= n. Constant time in: hash.
bool challenge_scalar(Scalar& e, const Digest32& hash)
{
    const bool overflow = scalar_set_b32(e, hash);
    return !overflow & !scalar_is_zero(e);
}

// Branch-free comparisons on indices below 2^63 (secret ring positions).
bool ct_equal(std::size_t a, std::size_t b)
{
    const std::uint64_t x = static_cast<std::uint64_t>(a ^ b);
    return ((x | (0 - x)) >> 63) == 0;
}
bool ct_less(std::size_t a, std::size_t b)
{
    return ((static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)) >> 63) != 0;
}

std::size_t value_barrier(std::size_t x)
{
    __asm__ volatile("" : "+r"(x));
    return x;
}

// False when a step of the real walk hit an invalid challenge or infinity. Computed on
// integers: the compiler turns short boolean expressions into branches.
bool failure_free(bool active, bool valid, bool infinity)
{
    const auto a = static_cast<std::uint32_t>(active);
    const auto v = static_cast<std::uint32_t>(valid);
    const auto i = static_cast<std::uint32_t>(infinity);
    return ((a & ((v ^ 1u) | i)) ^ 1u) != 0;
}

// Jacobian to affine for several points with one field inversion (Montgomery's trick).
// Points at infinity stay at infinity without spoiling the others. Constant time in the
// points (the count is public).
void batch_to_affine(std::span<Ge> out, std::span<const Gej> in)
{
    if (in.empty()) return;
    const Fe one = fe_from_int(1);
    std::vector<Fe> prefix(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        Fe z = in[i].z;
        fe_cmov(z, one, in[i].infinity);
        prefix[i] = i == 0 ? z : fe_mul(prefix[i - 1], z);
    }
    Fe inverse = fe_inv(prefix[in.size() - 1]);
    for (std::size_t i = in.size(); i-- > 0;) {
        Fe z = in[i].z;
        fe_cmov(z, one, in[i].infinity);
        const Fe z_inverse = i == 0 ? inverse : fe_mul(inverse, prefix[i - 1]);
        inverse = fe_mul(inverse, z);
        const Fe z2 = fe_sqr(z_inverse);
        out[i].x = fe_mul(in[i].x, z2);
        out[i].y = fe_mul(in[i].y, fe_mul(z2, z_inverse));
        fe_normalize(out[i].x);
        fe_normalize(out[i].y);
        out[i].infinity = in[i].infinity;
    }
}

// s*G + e*P. Constant time in: s, e, p.
Gej mul_add(const Scalar& s, const Scalar& e, const Ge& p)
{
    const Ge sg = ge_from_gej(FixedBaseTable::generator().mul(s));
    return gej_add_ge(ecmult_const(p, e), sg);
}

// flag ? b : a. Constant time in: a, b, flag.
std::size_t ct_select(std::size_t a, std::size_t b, bool flag)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(value_barrier(static_cast<std::size_t>(flag)));
    return static_cast<std::size_t>((a & ~mask) | (b & mask));
}

// r = flag ? a : r for 33-byte encodings. Constant time in: r, a, flag.
void bytes_cmov(std::span<std::uint8_t> r, std::span<const std::uint8_t> a, bool flag)
{
    const auto mask =
        static_cast<std::uint8_t>(0 - static_cast<unsigned>(value_barrier(static_cast<std::size_t>(flag))));
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>((r[i] & ~mask) | (a[i] & mask));
}

// The signing walk on one thread, every member's multiplication done once. The members
// after each ring's secret one (walked before e0) and those before it (walked after
// e0) go into one schedule of slots: the first half ring by ring, then the second half
// ring by ring. Which ring and member a slot works on, and where the first half ends,
// depend on the secret indices, so a slot reads its inputs by scanning every ring and
// member, computes the challenge both ways and keeps the right one, and hashes the
// rings' points for e0 (kept from the slot that ends the first half on: the second
// half changes no ring's point). The side-by-side walk below pads each half of a ring
// to the ring's size instead, which takes twice the multiplications; it stays for
// signing on several threads, where the rings are split between them.
// Constant time in: secret_index, secret_keys, nonces, and which entries of s are secret.
bool sign_serial(std::array<std::uint8_t, 32>& e0, std::span<Scalar> s, const BorromeanMemberMul& member_mul,
                 std::span<const Scalar> nonces, std::span<const Scalar> secret_keys,
                 std::span<const std::size_t> secret_index, std::span<const std::size_t> ring_sizes,
                 std::span<const std::size_t> offsets, std::span<const std::uint8_t, 32> message)
{
    const std::size_t rings = ring_sizes.size();
    const std::size_t total = s.size();
    const std::size_t slots = total - rings;
    std::uint32_t ok = 1;

    // The rings' starting points k_i*G, affine together, and their encodings.
    std::vector<Gej> starts(rings);
    for (std::size_t ring = 0; ring < rings; ++ring) {
        starts[ring] = FixedBaseTable::generator().mul(nonces[ring]);
        bool start_infinity = gej_is_infinity(starts[ring]);  // only for a zero nonce
        declassify(&start_infinity, sizeof start_infinity);
        if (start_infinity) ok = 0;
    }
    std::vector<Ge> start_points(rings);
    batch_to_affine(start_points, starts);
    std::vector<std::array<std::uint8_t, 33>> encoded(rings);
    for (std::size_t ring = 0; ring < rings; ++ring) encoded[ring] = ge_serialize_compressed(start_points[ring]);

    // The schedule: every slot's ring, position and half. A secret member gets the slot
    // number `slots`, which no slot has.
    std::size_t first_half = 0;
    for (std::size_t ring = 0; ring < rings; ++ring)
        first_half += ring_sizes[ring] - 1 - value_barrier(secret_index[ring]);
    std::vector<std::size_t> slot_ring(slots, 0);
    std::vector<std::size_t> slot_position(slots, 0);
    std::vector<std::size_t> slot_second(slots, 0);
    std::size_t before_first = 0;
    std::size_t before_second = first_half;
    for (std::size_t ring = 0; ring < rings; ++ring) {
        const std::size_t index = value_barrier(secret_index[ring]);
        for (std::size_t j = 0; j < ring_sizes[ring]; ++j) {
            const bool after = ct_less(index, j);
            const bool before = ct_less(j, index);
            std::size_t slot = slots;
            slot = ct_select(slot, before_first + j - index - 1, after);
            slot = ct_select(slot, before_second + j, before);
            for (std::size_t t = 0; t < slots; ++t) {
                const bool here = ct_equal(t, slot);
                slot_ring[t] = ct_select(slot_ring[t], ring, here);
                slot_position[t] = ct_select(slot_position[t], j, here);
                slot_second[t] = ct_select(slot_second[t], static_cast<std::size_t>(before), here);
            }
        }
        before_first += ring_sizes[ring] - 1 - index;
        before_second += index;
    }

    const auto closing_hash = [&] {
        Sha256 hash;
        for (const auto& point : encoded) hash.write(point);
        hash.write(message);
        return hash.finalize();
    };
    std::array<std::uint8_t, 32> e0_bytes{};
    bytes_cmov(e0_bytes, closing_hash(), ct_equal(first_half, 0));
    // In the second half, the challenge each ring's next member (or its secret one) gets.
    std::vector<Scalar> e(rings);
    for (std::size_t t = 0; t < slots; ++t) {
        const std::size_t ring = value_barrier(slot_ring[t]);
        const std::size_t position = value_barrier(slot_position[t]);
        const auto second = static_cast<std::uint32_t>(value_barrier(slot_second[t]));
        const auto at_start = static_cast<std::uint32_t>(ct_equal(position, 0));
        std::size_t member = 0;
        std::array<std::uint8_t, 33> point{};
        Scalar carried{};
        for (std::size_t k = 0; k < rings; ++k) {
            const bool here = ct_equal(k, ring);
            member = ct_select(member, offsets[k] + position, here);
            bytes_cmov(point, encoded[k], here);
            scalar_cmov(carried, e[k], here);
        }
        Scalar member_s{};
        for (std::size_t m = 0; m < total; ++m) scalar_cmov(member_s, s[m], ct_equal(m, member));
        const auto ring_number = static_cast<std::uint32_t>(ring);
        const auto position_number = static_cast<std::uint32_t>(position);
        // First half: from the ring's current point. Second half: from e0 at the ring's
        // first member, else what the ring's previous slot left.
        Scalar challenge;
        const auto valid_first = static_cast<std::uint32_t>(
            challenge_scalar(challenge, challenge_hash(point, message, ring_number, position_number)));
        Scalar from_e0;
        (void)challenge_scalar(from_e0, challenge_hash(e0_bytes, message, ring_number, 0));  // checked when closing
        scalar_cmov(challenge, from_e0, (second & at_start) != 0);
        scalar_cmov(challenge, carried, (second & (at_start ^ 1u)) != 0);
        const Gej product = member_mul(ring, position, member_s, challenge);
        const auto infinity = static_cast<std::uint32_t>(gej_is_infinity(product));
        const auto encoding = ge_serialize_compressed(ge_from_gej(product));
        Scalar following;
        const auto valid_following = static_cast<std::uint32_t>(
            challenge_scalar(following, challenge_hash(encoding, message, ring_number, position_number + 1)));
        // The first half needs its challenge, the second the one it hands on.
        const std::uint32_t valid = (valid_first & (second ^ 1u)) | (valid_following & second);
        ok &= valid & (infinity ^ 1u);
        for (std::size_t k = 0; k < rings; ++k) {
            const auto here = static_cast<std::uint32_t>(ct_equal(k, ring));
            bytes_cmov(encoded[k], encoding, (here & (second ^ 1u)) != 0);
            scalar_cmov(e[k], following, (here & second) != 0);
        }
        bytes_cmov(e0_bytes, closing_hash(), ct_equal(t + 1, first_half));
        scalar_clear(member_s);
        scalar_clear(carried);
        scalar_clear(challenge);
        scalar_clear(from_e0);
        scalar_clear(following);
    }
    e0 = e0_bytes;

    // Each secret member's s, from the challenge that reached it.
    for (std::size_t ring = 0; ring < rings; ++ring) {
        Scalar challenge = e[ring];
        Scalar from_e0;
        ok &= static_cast<std::uint32_t>(
            challenge_scalar(from_e0, challenge_hash(e0, message, static_cast<std::uint32_t>(ring), 0)));
        scalar_cmov(challenge, from_e0, ct_equal(secret_index[ring], 0));
        Scalar closing_s = scalar_add(nonces[ring], scalar_negate(scalar_mul(challenge, secret_keys[ring])));
        ok &= static_cast<std::uint32_t>(!scalar_is_zero(closing_s));
        for (std::size_t j = 0; j < ring_sizes[ring]; ++j) {
            scalar_cmov(s[offsets[ring] + j], closing_s, ct_equal(j, secret_index[ring]));
        }
        scalar_clear(closing_s);
        scalar_clear(challenge);
        scalar_clear(from_e0);
    }
    for (auto& scalar : e) scalar_clear(scalar);
    bool signed_ok = ok != 0;
    declassify(&signed_ok, sizeof signed_ok);
    return signed_ok;
}

}  // namespace

bool borromean_verify_var(std::span<const std::uint8_t, 32> e0, std::span<const Scalar> s, std::span<const Ge> pubkeys,
                          std::span<const std::size_t> ring_sizes, std::span<const std::uint8_t, 32> message,
                          std::span<Scalar> challenges, std::span<const Ge> shifted_pubkeys)
{
    const std::size_t rings = ring_sizes.size();
    std::size_t total = 0;
    for (std::size_t size : ring_sizes) {
        if (size == 0) return false;
        total += size;
    }
    if (total != pubkeys.size() || total != s.size()) return false;
    if (!challenges.empty() && challenges.size() != total) return false;
    if (!shifted_pubkeys.empty() && shifted_pubkeys.size() != total) return false;

    std::vector<std::size_t> offsets(rings);
    for (std::size_t ring = 0, offset = 0; ring < rings; offset += ring_sizes[ring], ++ring) offsets[ring] = offset;
    std::vector<std::array<std::uint8_t, 33>> closing(rings);
    // Every member's multiplication table, made affine in one pass for all of them.
    const EcmultTables tables{pubkeys, shifted_pubkeys};

    // A ring's members are walked in order (each challenge hashes the point before it),
    // but the rings are independent until the final hash. Every ring's next member waits
    // in a queue, and the walk takes a batch from its front: all of them on the portable
    // path, so their points share one field inversion when they are made affine for
    // hashing; a vector's width with lanes, which keeps every vector full (a ring whose
    // member is done rejoins at the back). Groups of rings are shared out among a few
    // threads; they only meet in the final hash.
    const bool lanes = wide_lanes_enabled() && !shifted_pubkeys.empty();
    auto walk = [&](std::size_t first, std::size_t last) {
        const std::size_t count = last - first;
        std::vector<Scalar> e(count);
        std::vector<std::size_t> position(count, 0);
        // Rings (0-based in the group) with a member to do, in order; a ring is queued
        // once per member, so it never holds more than the group's members.
        std::vector<std::size_t> queue;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t ring = first + k;
            if (!challenge_scalar(e[k], challenge_hash(e0, message, static_cast<std::uint32_t>(ring), 0))) return false;
            queue.push_back(k);
        }
        std::vector<std::size_t> batch;
        std::vector<std::size_t> members;
        std::vector<Scalar> member_e;
        std::vector<Scalar> member_s;
        std::vector<Gej> points;
        std::vector<Ge> affine;
        std::size_t head = 0;
        while (head < queue.size()) {
            const std::size_t take = lanes ? std::min(lanes_detail::WIDTH, queue.size() - head) : queue.size() - head;
            batch.assign(queue.begin() + static_cast<std::ptrdiff_t>(head),
                         queue.begin() + static_cast<std::ptrdiff_t>(head + take));
            head += take;
            members.clear();
            member_e.clear();
            member_s.clear();
            for (const std::size_t k : batch) {
                const std::size_t member = offsets[first + k] + position[k];
                if (scalar_is_zero(s[member]) || pubkeys[member].infinity) return false;
                if (!challenges.empty()) challenges[member] = e[k];
                members.push_back(member);
                member_e.push_back(e[k]);
                member_s.push_back(s[member]);
            }
            points.resize(members.size());
            tables.mul_many(members, member_e, member_s, points);
            for (const Gej& q : points) {
                if (gej_is_infinity(q)) return false;
            }
            affine.resize(points.size());
            ge_set_all_gej_var(affine, points);
            for (std::size_t a = 0; a < batch.size(); ++a) {
                const std::size_t k = batch[a];
                const std::size_t ring = first + k;
                const auto encoded = ge_serialize_compressed(affine[a]);
                const std::size_t next = ++position[k];
                if (next < ring_sizes[ring]) {
                    if (!challenge_scalar(e[k],
                                          challenge_hash(encoded, message, static_cast<std::uint32_t>(ring),
                                                         static_cast<std::uint32_t>(next)))) {
                        return false;
                    }
                    queue.push_back(k);
                } else {
                    closing[ring] = encoded;
                }
            }
        }
        return true;
    };
    // With lanes, a group needs a vector's worth of rings to fill them.
    std::size_t groups = parallel_groups(rings);
    if (lanes) groups = std::max<std::size_t>(1, std::min(groups, rings / lanes_detail::WIDTH));
    std::vector<std::uint8_t> group_ok(groups, 0);
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(rings, groups, g);
        group_ok[g] = walk(range.first, range.last) ? 1 : 0;
    });
    for (std::uint8_t ok : group_ok) {
        if (ok == 0) return false;
    }
    Sha256 hash;
    for (const auto& t : closing) hash.write(t);
    hash.write(message);
    const Digest32 computed = hash.finalize();
    return std::memcmp(computed.data(), e0.data(), 32) == 0;
}

bool borromean_sign(std::array<std::uint8_t, 32>& e0, std::span<Scalar> s, std::span<const Ge> pubkeys,
                    std::span<const Scalar> k, std::span<const Scalar> secret_keys,
                    std::span<const std::size_t> secret_index, std::span<const std::size_t> ring_sizes,
                    std::span<const std::uint8_t, 32> message)
{
    std::size_t total = 0;
    for (std::size_t size : ring_sizes) total += size;
    require(total == pubkeys.size(), "key count differs from the ring sizes");
    std::vector<std::size_t> offsets(ring_sizes.size());
    for (std::size_t ring = 0, offset = 0; ring < ring_sizes.size(); offset += ring_sizes[ring], ++ring) {
        offsets[ring] = offset;
    }
    // The ring and the position may both be secret: every key is scanned.
    const BorromeanMemberMul generic =
        [&](std::size_t ring, std::size_t position, const Scalar& member_s, const Scalar& e) {
        std::size_t member = 0;
        for (std::size_t r = 0; r < offsets.size(); ++r)
            member = ct_select(member, offsets[r] + position, ct_equal(r, ring));
        Ge p = pubkeys[0];
        for (std::size_t m = 0; m < pubkeys.size(); ++m) ge_cmov(p, pubkeys[m], ct_equal(m, member));
        return mul_add(member_s, e, p);
    };
    return borromean_sign_with(e0, s, generic, k, secret_keys, secret_index, ring_sizes, message);
}

bool borromean_sign_with(std::array<std::uint8_t, 32>& e0, std::span<Scalar> s, const BorromeanMemberMul& member_mul,
                         std::span<const Scalar> nonces, std::span<const Scalar> secret_keys,
                         std::span<const std::size_t> secret_index, std::span<const std::size_t> ring_sizes,
                         std::span<const std::uint8_t, 32> message)
{
    const std::size_t rings = ring_sizes.size();
    require(rings > 0 && nonces.size() == rings && secret_keys.size() == rings && secret_index.size() == rings,
            "per-ring inputs of different lengths");
    std::size_t total = 0;
    for (std::size_t i = 0; i < rings; ++i) {
        bool inside = secret_index[i] < ring_sizes[i];
        declassify(&inside, sizeof inside);  // a programmer error otherwise
        require(ring_sizes[i] > 0 && inside, "secret index outside its ring");
        total += ring_sizes[i];
    }
    require(total == s.size(), "scalar count differs from the ring sizes");

    // The walk round a ring starts at the secret member, so the number of steps taken
    // before and after e0 depends on it. Every ring therefore always takes size-1 steps
    // in each half; a step that is not part of the real walk is computed on a stand-in
    // and then discarded with a conditional move. The rings are independent until e0
    // and again after it: they are split into groups shared out among a few threads, and
    // within a group they step side by side and share one inversion per step.
    std::vector<std::size_t> offsets(rings);
    for (std::size_t ring = 0, offset = 0; ring < rings; offset += ring_sizes[ring], ++ring) offsets[ring] = offset;
    const std::size_t groups = parallel_groups(rings);
    if (groups == 1)
        return sign_serial(e0, s, member_mul, nonces, secret_keys, secret_index, ring_sizes, offsets, message);
    // Per-group failure flags, combined below; bytes so that groups never share one.
    std::vector<std::uint8_t> group_ok(groups, 1);
    std::vector<Ge> q(rings);

    auto first_half = [&](std::size_t first, std::size_t last) {
        const std::size_t count = last - first;
        bool ok = true;
        std::size_t longest = 0;
        std::vector<Gej> points(count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t ring = first + k;
            longest = std::max(longest, ring_sizes[ring]);
            points[k] = FixedBaseTable::generator().mul(nonces[ring]);
            bool start_infinity = gej_is_infinity(points[k]);  // only for a zero nonce
            declassify(&start_infinity, sizeof start_infinity);
            ok &= !start_infinity;
        }
        batch_to_affine(std::span<Ge>{q.data() + first, count}, points);

        std::vector<Gej> next(count);
        std::vector<Ge> next_affine(count);
        std::vector<std::uint8_t> active(count);
        std::vector<std::size_t> stepping;
        stepping.reserve(count);
        for (std::size_t step = 0; step + 1 < longest; ++step) {
            stepping.clear();
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t ring = first + k;
                const std::size_t size = ring_sizes[ring];
                if (step + 1 >= size) continue;
                // Re-read through a barrier, or the compiler rewrites loop bounds in terms
                // of the secret position (same trip count, but a secret compare).
                const std::size_t position = value_barrier(secret_index[ring]) + 1 + step;
                active[k] = ct_less(position, size);
                Scalar e;
                const bool valid = challenge_scalar(
                    e, challenge_hash(ge_serialize_compressed(q[ring]), message, static_cast<std::uint32_t>(ring),
                                      static_cast<std::uint32_t>(position)));
                Scalar member_s{};
                for (std::size_t j = 0; j < size; ++j) {
                    scalar_cmov(member_s, s[offsets[ring] + j], ct_equal(j, position));
                }
                next[stepping.size()] = member_mul(ring, position, member_s, e);
                ok &= failure_free(active[k] != 0, valid, gej_is_infinity(next[stepping.size()]));
                scalar_clear(member_s);
                stepping.push_back(k);
            }
            batch_to_affine(std::span<Ge>{next_affine.data(), stepping.size()},
                            std::span<const Gej>{next.data(), stepping.size()});
            for (std::size_t k2 = 0; k2 < stepping.size(); ++k2) {
                const std::size_t k = stepping[k2];
                ge_cmov(q[first + k], next_affine[k2], active[k] != 0);
            }
        }
        return ok;
    };
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(rings, groups, g);
        group_ok[g] = static_cast<std::uint8_t>(group_ok[g] & static_cast<std::uint8_t>(first_half(range.first, range.last)));
    });

    Sha256 closing;
    for (std::size_t ring = 0; ring < rings; ++ring) closing.write(ge_serialize_compressed(q[ring]));
    closing.write(message);
    e0 = closing.finalize();

    auto second_half = [&](std::size_t first, std::size_t last) {
        const std::size_t count = last - first;
        bool ok = true;
        std::size_t longest = 0;
        std::vector<Scalar> e(count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t ring = first + k;
            longest = std::max(longest, ring_sizes[ring]);
            ok &= challenge_scalar(e[k], challenge_hash(e0, message, static_cast<std::uint32_t>(ring), 0));
        }
        std::vector<Gej> next(count);
        std::vector<Ge> next_affine(count);
        std::vector<std::size_t> stepping;
        stepping.reserve(count);
        for (std::size_t step = 0; step + 1 < longest; ++step) {
            stepping.clear();
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t ring = first + k;
                if (step + 1 >= ring_sizes[ring]) continue;
                next[stepping.size()] = member_mul(ring, step, s[offsets[ring] + step], e[k]);
                stepping.push_back(k);
            }
            batch_to_affine(std::span<Ge>{next_affine.data(), stepping.size()},
                            std::span<const Gej>{next.data(), stepping.size()});
            for (std::size_t k2 = 0; k2 < stepping.size(); ++k2) {
                const std::size_t k = stepping[k2];
                const std::size_t ring = first + k;
                const bool real = ct_less(step, value_barrier(secret_index[ring]));
                Scalar e_next;
                const bool valid = challenge_scalar(
                    e_next, challenge_hash(ge_serialize_compressed(next_affine[k2]), message,
                                           static_cast<std::uint32_t>(ring), static_cast<std::uint32_t>(step + 1)));
                ok &= failure_free(real, valid, gej_is_infinity(next[k2]));
                scalar_cmov(e[k], e_next, real);
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t ring = first + k;
            Scalar closing_s = scalar_add(nonces[ring], scalar_negate(scalar_mul(e[k], secret_keys[ring])));
            ok &= !scalar_is_zero(closing_s);
            for (std::size_t j = 0; j < ring_sizes[ring]; ++j) {
                scalar_cmov(s[offsets[ring] + j], closing_s, ct_equal(j, secret_index[ring]));
            }
            scalar_clear(closing_s);
        }
        for (auto& scalar : e) scalar_clear(scalar);
        return ok;
    };
    parallel_for_groups(groups, [&](std::size_t g) {
        const GroupRange range = group_range(rings, groups, g);
        group_ok[g] = static_cast<std::uint8_t>(group_ok[g] & static_cast<std::uint8_t>(second_half(range.first, range.last)));
    });
    bool ok = true;
    for (std::uint8_t flag : group_ok) ok &= flag != 0;
    declassify(&ok, sizeof ok);
    return ok;
}

}  // namespace corvanta::liquid::ct
