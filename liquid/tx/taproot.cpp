/*
 * Derives an output key by hashing the internal key's x coordinate, and the merkle root when
 * given, into a tweak, then wraps the result in a script; a failed tweak reaches the caller
 * through both functions.
 */
#include "liquid/tx/taproot.h"

namespace corvanta::liquid {

base::Result<XOnlyPublicKey> taproot_output_key(const XOnlyPublicKey& internal_key,
                                                const std::optional<Bytes32>& merkle_root)
{
    base::Bytes data;
    const auto x = internal_key.bytes();
    data.insert(data.end(), x.begin(), x.end());
    // Without a root nothing is appended, so the hash differs from that of a root of 32 zero
    // bytes.
    if (merkle_root) data.insert(data.end(), merkle_root->begin(), merkle_root->end());
    const auto tweak = tagged_hash("TapTweak/elements", data);
    auto tweaked = internal_key.tweak_add(tweak);
    if (!tweaked) return std::unexpected(tweaked.error());
    return tweaked->first;
}

base::Result<Script> p2tr_of_internal_key(const XOnlyPublicKey& internal_key, const std::optional<Bytes32>& merkle_root)
{
    auto key = taproot_output_key(internal_key, merkle_root);
    if (!key) return std::unexpected(key.error());
    return p2tr_script(key->bytes());
}

}  // namespace corvanta::liquid
