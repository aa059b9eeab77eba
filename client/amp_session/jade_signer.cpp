#include "client/amp_session/jade_signer.h"

#include "jade/jade_ops.h"

namespace corvanta::client::amp_session {

namespace {

amp::Error signer_error(const base::Error& e) { return amp::Error::signer(e.text()); }

}  // namespace

amp::Result<base::Secret<32>> JadeSigner::get_master_blinding_key() const
{
    const auto flow = m_jade->lock_flow();
    // Only the unlock shows itself to the user: the key read and the login signature are
    // not the user's to approve.
    if (auto unlocked = jade::unlock_jade(*m_jade, m_jade_network); !unlocked) {
        return amp::fail(signer_error(unlocked.error()));
    }
    auto key = jade::jade_master_blinding_key(*m_jade);
    if (!key) return amp::fail(signer_error(key.error()));
    return key->secret().clone();
}

amp::Result<liquid::ExtendedPublicKey> JadeSigner::get_xpub(std::span<const std::uint32_t> path) const
{
    const auto flow = m_jade->lock_flow();
    auto xpub = jade::jade_xpub(*m_jade, m_jade_network, jade::Path{path.begin(), path.end()});
    if (!xpub) return amp::fail(signer_error(xpub.error()));
    return std::move(*xpub);
}

amp::Result<liquid::EcdsaSignature> JadeSigner::sign_message(std::span<const std::uint32_t> path,
                                                             std::string_view message) const
{
    const jade::Path at{path.begin(), path.end()};
    // The key is read in the same flow: the signature is checked against the key the
    // device itself reports for the path.
    const auto flow = m_jade->lock_flow();
    auto xpub = jade::jade_xpub(*m_jade, m_jade_network, at);
    if (!xpub) return amp::fail(signer_error(xpub.error()));
    auto signature = jade::sign_message_flow(*m_jade, at, message, xpub->public_key(), jade::SignatureForm::compact64);
    if (!signature) return amp::fail(signer_error(signature.error()));
    return std::move(*signature);
}

}  // namespace corvanta::client::amp_session
