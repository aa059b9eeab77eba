#pragma once
// The AMP account's key holder on a Jade: the Green backend client logs in with the
// device's keys and signatures. It shares the worker's opened Jade; each operation holds
// the device's flow lock for its whole length, so the worker's own flows (a payment, an
// address check) never interleave with a login's sign_message/get_signature pair.
//
// Blocking: every operation waits for the device (and an unlock for the PIN server and
// the user's PIN entry); call them from the AMP connection's task only. Every failure is
// an error of kind Signer with the device's or the check's text.

#include <memory>

#include "amp/keys/signer.h"
#include "jade/jade_mng.h"
#include "jade/messages.h"

namespace corvanta::client::amp_session {

class JadeSigner final : public amp::AmpSigner {
public:
    JadeSigner(std::shared_ptr<jade::JadeHandle> jade, amp::AmpNetwork network, jade::JadeNetwork jade_network)
        : m_jade{std::move(jade)}, m_network{network}, m_jade_network{jade_network}
    {
    }

    [[nodiscard]] amp::AmpNetwork network() const override { return m_network; }
    /// Unlocks the device first (through the PIN server when it is locked); a failed
    /// unlock asks for no key.
    [[nodiscard]] amp::Result<base::Secret<32>> get_master_blinding_key() const override;
    [[nodiscard]] amp::Result<liquid::ExtendedPublicKey> get_xpub(std::span<const std::uint32_t> path) const override;
    /// Fresh anti-exfil entropy per signature; the signature must match the device's
    /// commitment and verify with the device's key at `path` (exactly 64 bytes).
    [[nodiscard]] amp::Result<liquid::EcdsaSignature> sign_message(std::span<const std::uint32_t> path,
                                                                   std::string_view message) const override;

private:
    std::shared_ptr<jade::JadeHandle> m_jade;
    amp::AmpNetwork m_network;
    jade::JadeNetwork m_jade_network;
};

}  // namespace corvanta::client::amp_session
