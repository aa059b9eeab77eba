#pragma once
// Elements taproot outputs: the output key is tweaked with the Elements tag
// "TapTweak/elements" (Bitcoin uses "TapTweak"), so Bitcoin tooling gives wrong keys.

#include <optional>

#include "base/error.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/script.h"

namespace corvanta::liquid {

/// Q = P + TaggedHash("TapTweak/elements", x(P) [‖ merkle_root])·G for the even-y
/// internal key P. Errors: the tweak is out of range (negligible). Variable time.
[[nodiscard]] base::Result<XOnlyPublicKey> taproot_output_key(const XOnlyPublicKey& internal_key,
                                                             const std::optional<Bytes32>& merkle_root = std::nullopt);

/// scriptPubKey OP_1 <x(Q)> of a key-path-only (or `merkle_root`) output.
[[nodiscard]] base::Result<Script> p2tr_of_internal_key(const XOnlyPublicKey& internal_key,
                                                       const std::optional<Bytes32>& merkle_root = std::nullopt);

}  // namespace corvanta::liquid
