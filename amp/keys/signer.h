#pragma once
// The key holder of an AMP account as the Green backend client sees it: the network,
// the master blinding key, extended public keys and login signatures. There is no
// transaction signing here: the account's transactions are signed for the backend's
// own signing call by the wallet's signers. Two kinds exist: the software signer below
// and the hardware wallet's (which implements this interface beside the device code).
//
// A signer is shared between the connection that logs in with it and its creator;
// its operations are const and may block (a hardware wallet waits for its device), so
// call them from the connection's task only.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "amp/keys/network.h"
#include "amp/wamp/error.h"
#include "base/secret.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/keys.h"

namespace corvanta::amp {

class AmpSigner {
public:
    virtual ~AmpSigner() = default;
    [[nodiscard]] virtual AmpNetwork network() const = 0;
    /// The wallet's SLIP-77 master blinding key. Errors: kind Signer.
    [[nodiscard]] virtual Result<base::Secret<32>> get_master_blinding_key() const = 0;
    /// The extended public key at `path` (hardened steps allowed; empty: the master
    /// key). Errors: kind Signer.
    [[nodiscard]] virtual Result<liquid::ExtendedPublicKey> get_xpub(std::span<const std::uint32_t> path) const = 0;
    /// An ECDSA signature of the Bitcoin signed-message digest of `message` with the key
    /// at `path`. Errors: kind Signer.
    [[nodiscard]] virtual Result<liquid::EcdsaSignature> sign_message(std::span<const std::uint32_t> path,
                                                                      std::string_view message) const = 0;
};

/// The signer of a mnemonic wallet. Holds the BIP32 master key and the master blinding
/// key in wiping memory; no operation fails. Constant time in the keys.
class SwSigner final : public AmpSigner {
public:
    /// From a BIP39 mnemonic (empty passphrase). Errors: the mnemonic does not read
    /// (the BIP39 reader's text, kind Signer).
    [[nodiscard]] static Result<std::shared_ptr<SwSigner>> create(AmpNetwork network, std::string_view mnemonic);

    [[nodiscard]] AmpNetwork network() const override { return m_network; }
    [[nodiscard]] Result<base::Secret<32>> get_master_blinding_key() const override;
    [[nodiscard]] Result<liquid::ExtendedPublicKey> get_xpub(std::span<const std::uint32_t> path) const override;
    [[nodiscard]] Result<liquid::EcdsaSignature> sign_message(std::span<const std::uint32_t> path,
                                                              std::string_view message) const override;

private:
    SwSigner(AmpNetwork network, liquid::ExtendedPrivateKey master, base::Secret<32> blinding)
        : m_network{network}, m_master{std::move(master)}, m_master_blinding_key{std::move(blinding)}
    {
    }
    AmpNetwork m_network;
    liquid::ExtendedPrivateKey m_master;
    base::Secret<32> m_master_blinding_key;
};

}  // namespace corvanta::amp
