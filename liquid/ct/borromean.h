#pragma once
// Borromean ring signatures: several rings of public keys share one challenge e0, and
// the signer knows one secret key per ring. Range proofs use one ring per base-4 digit,
// surjection proofs a single ring.
//
// Challenges are E(X, i, j) = SHA256(X || m || BE32(i) || BE32(j)) read as a big-endian
// scalar, where X is e0 or the SEC-compressed (parity) encoding of the previous point,
// and a challenge outside [1, n-1] is a failure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "liquid/ct/group.h"
#include "liquid/ct/scalar.h"

namespace corvanta::liquid::ct {

/// Verifies a signature over `message`. `pubkeys` holds every ring's keys ring after
/// ring, ring i having ring_sizes[i] members; `s` has one scalar per key. Fails (false)
/// on a zero s, an invalid challenge, a key or intermediate point at infinity, or a
/// mismatching e0. When `challenges` is non-empty (it must then have pubkeys.size()
/// entries) it receives the challenge e_{i,j} each member was checked with, which
/// rewinding a range proof needs; its contents are unspecified on failure. With six or
/// more rings, groups of rings are also walked on ct's helper threads (all finished
/// when it returns). `shifted_pubkeys` is empty, or holds 2^64 times every key (see
/// EcmultTables), which halves the doublings of every member's multiplication.
/// Variable time (public data only).
[[nodiscard]] bool borromean_verify_var(std::span<const std::uint8_t, 32> e0, std::span<const Scalar> s,
                                        std::span<const Ge> pubkeys, std::span<const std::size_t> ring_sizes,
                                        std::span<const std::uint8_t, 32> message, std::span<Scalar> challenges = {},
                                        std::span<const Ge> shifted_pubkeys = {});

/// Signs: ring i's secret member is secret_index[i] with key secret_keys[i] (so
/// pubkeys[offset_i + secret_index[i]] = secret_keys[i]*G) and nonce k[i]. On input `s`
/// holds the chosen scalars of every other member (the secret members' entries are
/// ignored); on success the secret members' entries are filled in and e0 is written.
/// Fails (false; e0 and s then unspecified) on an invalid challenge, a point at infinity
/// or a zero s for a secret member (negligible for honest random inputs: retry with
/// other randomness). Programmer errors (size mismatches, index out of ring) abort.
/// Constant time in: secret_index, secret_keys, k, and which entries of s are secret.
/// Ring sizes, pubkeys and the message are public.
[[nodiscard]] bool borromean_sign(std::array<std::uint8_t, 32>& e0, std::span<Scalar> s,
                                  std::span<const Ge> pubkeys, std::span<const Scalar> k,
                                  std::span<const Scalar> secret_keys, std::span<const std::size_t> secret_index,
                                  std::span<const std::size_t> ring_sizes, std::span<const std::uint8_t, 32> message);

/// s*G + e*P_{ring,position}, supplied by a signer that knows its rings' structure and
/// can compute this faster than a generic multiplication. Must be constant time in:
/// ring, position, s, e (a signer on one thread walks the rings in an order that
/// depends on the secret indices; position may also be past the ring's end: any result
/// is then fine).
/// With six or more rings it is called from several threads at once (for different
/// rings), so it must not modify shared state.
using BorromeanMemberMul =
    std::function<Gej(std::size_t ring, std::size_t position, const Scalar& s, const Scalar& e)>;

/// As borromean_sign, with the ring members given by `member_mul` instead of a key list.
/// Constant time in: secret_index, secret_keys, k, and which entries of s are secret.
[[nodiscard]] bool borromean_sign_with(std::array<std::uint8_t, 32>& e0, std::span<Scalar> s,
                                       const BorromeanMemberMul& member_mul, std::span<const Scalar> k,
                                       std::span<const Scalar> secret_keys,
                                       std::span<const std::size_t> secret_index,
                                       std::span<const std::size_t> ring_sizes,
                                       std::span<const std::uint8_t, 32> message);

}  // namespace corvanta::liquid::ct
