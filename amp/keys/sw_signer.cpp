/*
 * Turns a mnemonic into a BIP32 master key and a SLIP-77 blinding key, then answers requests from
 * those two. Paths are derived afresh from the master key on every call; no child key is kept.
 */
#include "amp/keys/signer.h"

#include "common/log/panic_handler.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/slip77.h"

namespace corvanta::amp {

Result<std::shared_ptr<SwSigner>> SwSigner::create(AmpNetwork network, std::string_view mnemonic)
{
    auto seed = liquid::mnemonic_to_seed(mnemonic, "");
    if (!seed) return fail(Error::signer(seed.error().text()));
    auto master = liquid::ExtendedPrivateKey::from_seed(seed->span(), network_row(network).key_versions);
    if (!master) return fail(Error::signer(master.error().text()));
    // Both keys come from the same seed, so the one mnemonic restores both.
    const auto blinding = liquid::MasterBlindingKey::from_seed(std::span<const std::uint8_t>{seed->data(), 64});
    return std::shared_ptr<SwSigner>{new SwSigner{network, std::move(*master), blinding.secret().clone()}};
}

Result<base::Secret<32>> SwSigner::get_master_blinding_key() const { return m_master_blinding_key.clone(); }

Result<liquid::ExtendedPublicKey> SwSigner::get_xpub(std::span<const std::uint32_t> path) const
{
    auto derived = m_master.derive_path(path);
    // Private derivation fails only for a path deeper than 255 or a 2^-127 child.
    if (!derived) return fail(Error::signer(derived.error().text()));
    // Deriving privately first lets the path hold hardened steps, which BIP32 cannot derive from a
    // public key; the private half is dropped only here.
    return derived->neuter();
}

Result<liquid::EcdsaSignature> SwSigner::sign_message(std::span<const std::uint32_t> path, std::string_view message) const
{
    auto derived = m_master.derive_path(path);
    if (!derived) return fail(Error::signer(derived.error().text()));
    return liquid::ecdsa_sign(derived->private_key(), liquid::signed_message_digest(message));
}

}  // namespace corvanta::amp
