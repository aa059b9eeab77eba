#pragma once
// Opening a blinded PSET output with its receiver's blinding key: the commitments, the
// sender's ECDH key and the value range proof the output carries, over its script.

#include <optional>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/ct/unblind.h"
#include "liquid/pset/pset.h"

namespace corvanta::liquid {

/// The value, asset and blinders of `out`, opened with the receiver's blinding key: none when
/// the output lacks its asset commitment, value commitment, ECDH key or value range proof
/// (each caller names that its own way), else ct::unblind_output's result and errors. Variable
/// time in the output's public fields; constant time in the key as ct::unblind_output is.
[[nodiscard]] std::optional<base::Result<ct::UnblindedOutput>> unblind_pset_output(const PsetOutput& out,
                                                                                   const base::Secret<32>& key);

}  // namespace corvanta::liquid
