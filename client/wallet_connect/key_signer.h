#pragma once
// Signs a PSET's inputs with software keys: P2WPKH, SIGHASH_ALL, the signature stored as the
// input's partial signature. The spent value comes from the wallet's own record of the coin,
// never from the PSET, so a site that misstates it gets a signature that does not verify.

#include <functional>
#include <optional>

#include "client/wallet_connect/pset_sign_requests.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/confidential.h"

namespace corvanta::client::wallet_connect {

/// The key and the spent value field of one of the wallet's coins.
struct CoinKey {
    liquid::PrivateKey key;
    liquid::ConfidentialValue spent_value;
};

/// Looks up the key of the coin at an outpoint; none when the wallet has no such coin.
using CoinKeyLookup = std::function<std::optional<CoinKey>(const liquid::OutPoint&)>;

class KeyInputSigner final : public InputSigner {
public:
    explicit KeyInputSigner(CoinKeyLookup lookup) : m_lookup{std::move(lookup)} {}
    /// Errors: an input without a key ("no key for input {i}"), the PSET's or sighash's.
    /// Constant time in: the keys.
    [[nodiscard]] base::Result<void> sign_inputs(liquid::Pset& pset, std::span<const std::uint32_t> inputs) override;

private:
    CoinKeyLookup m_lookup;
};

}  // namespace corvanta::client::wallet_connect
