#pragma once
// Signing single-key segwit inputs (P2WPKH and P2SH-P2WPKH) of Elements transactions,
// and checking such signatures.

#include <cstddef>

#include "base/error.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"

namespace corvanta::liquid {

/// DER signature of `sighash` followed by the hash type byte: a witness or scriptSig
/// signature item (low S, RFC 6979). Constant time in: key.
[[nodiscard]] base::Bytes sign_sighash(const PrivateKey& key, const Hash256& sighash, SighashType type);

/// Signs input `input_index` as P2WPKH of `key`'s compressed public key spending an
/// output whose value field is `spent_value`: the witness becomes [signature, pubkey]
/// and the scriptSig is emptied. Errors: input out of range, a hash type that is not
/// defined. `tx` is unchanged on failure. Constant time in: key.
[[nodiscard]] base::Result<void> sign_p2wpkh_input(Transaction& tx, std::size_t input_index, const PrivateKey& key,
                                                   const ConfidentialValue& spent_value,
                                                   SighashType type = SighashType::all());

/// As sign_p2wpkh_input for the nested form: the scriptSig becomes one push of the
/// redeem script OP_0 <hash160(pubkey)>.
[[nodiscard]] base::Result<void> sign_p2sh_p2wpkh_input(Transaction& tx, std::size_t input_index,
                                                        const PrivateKey& key, const ConfidentialValue& spent_value,
                                                        SighashType type = SighashType::all());

/// True when input `input_index` carries a P2WPKH-shaped witness [DER signature ‖ type,
/// compressed pubkey] whose signature is valid for the segwit v0 hash of that input
/// under that key (the caller checks the key against the spent script). Variable time.
[[nodiscard]] bool verify_p2wpkh_input(const Transaction& tx, std::size_t input_index,
                                       const ConfidentialValue& spent_value);

}  // namespace corvanta::liquid
