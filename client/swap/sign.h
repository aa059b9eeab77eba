#pragma once
// Signing the wallet's own inputs of a swap PSET with software keys. The server built
// the PSET, so nothing in it is trusted: which inputs are ours comes from the wallet's
// records, and what each signature commits to (the spent value commitment) comes from
// those records too, never from the PSET's UTXO fields.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "base/error.h"
#include "liquid/crypto/keys.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/confidential.h"
#include "liquid/tx/script.h"
#include "liquid/tx/types.h"

namespace corvanta::client::swap {

enum class WalletType { native, nested, amp };

/// One of the wallet's unspent outputs, as the wallet recorded and opened it.
struct WalletOutput {
    liquid::OutPoint outpoint;
    WalletType type = WalletType::native;
    liquid::Script script_pubkey;
    liquid::ConfidentialValue value_field;  ///< the spent output's value field, signed over
    liquid::AssetId asset;                  ///< opened by the wallet
    liquid::Amount value;                   ///< opened by the wallet
    std::optional<liquid::Script> witness_script;  ///< AMP outputs: the 2-of-2 script
};

/// The signing key of a wallet output (the market session's account keys).
using KeyLookup = std::function<base::Result<liquid::PrivateKey>(const WalletOutput&)>;

/// One wallet input as a device signs it: its index in the transaction and its output.
struct DeviceInput {
    std::size_t index = 0;
    const WalletOutput* output = nullptr;
};
/// What a device gives back for one input: the final witness and, for nested segwit, the
/// final scriptSig.
struct DeviceSigned {
    std::vector<base::Bytes> witness;
    std::optional<liquid::Script> script_sig;
};
/// Signs all the wallet inputs of a transaction at once (a hardware wallet is shown the
/// whole transaction), one result per input in the given order. It must sign with hash
/// type ALL over the spent value field the wallet recorded.
using DeviceSigner = std::function<base::Result<std::vector<DeviceSigned>>(
    const liquid::Pset& pset, const liquid::Transaction& tx, std::span<const DeviceInput> inputs)>;

/// How the wallet's inputs are signed: software keys looked up per output, or a device.
class SigningKey {
public:
    template <typename F>
        requires std::is_invocable_r_v<base::Result<liquid::PrivateKey>, F, const WalletOutput&>
    SigningKey(F lookup) : m_lookup{std::move(lookup)}  // NOLINT: a key lookup is a signing key
    {
    }
    [[nodiscard]] static SigningKey device(DeviceSigner signer)
    {
        SigningKey key{KeyLookup{}};
        key.m_device = std::move(signer);
        return key;
    }
    [[nodiscard]] const KeyLookup& lookup() const { return m_lookup; }
    [[nodiscard]] const DeviceSigner& device_signer() const { return m_device; }

private:
    KeyLookup m_lookup;
    DeviceSigner m_device;
};

/// `wallet` holds every unspent output of every loaded wallet (not only the offered
/// ones), so that a PSET reaching for any of them is recognised.
/// Signs, with hash type ALL, every PSET input that spends one of `wallet` outputs and
/// stores its final witness (and, for nested and AMP outputs, its final scriptSig; AMP
/// inputs get a 71-byte placeholder in the service's slot). With `offered` given, only
/// those outpoints may be spent: a PSET that spends any other wallet output is refused
/// as a whole ("PSET spends a wallet output that was not offered: <txid>:<vout>"), so a
/// server cannot slip in a further wallet output and have it signed away unseen; one
/// that spends an offered outpoint no longer in `wallet` (spent since the offer) is
/// refused too ("PSET spends an offered output the wallet no longer holds: <txid>:<vout>").
/// Inputs that are not the wallet's are left untouched. On any error `pset` is
/// unchanged. Errors: the PSET's transaction cannot be extracted, a key lookup fails,
/// an AMP output without its witness script ("AMP output without witness script").
/// Timing: one sighash and one ECDSA signature per own input (~0.1 ms each); constant
/// time in the keys.
[[nodiscard]] base::Result<std::size_t> sign_wallet_inputs(liquid::Pset& pset, std::span<const WalletOutput> wallet,
                                                           const SigningKey& key,
                                                           std::optional<std::span<const liquid::OutPoint>> offered);

/// "<txid>:<vout>" in display order.
[[nodiscard]] std::string outpoint_text(const liquid::OutPoint& outpoint);

}  // namespace corvanta::client::swap
