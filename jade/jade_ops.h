#pragma once
// The operations the library performs on an opened Jade, one per device method, and
// the flows that chain them: unlocking through the PIN server, reading keys, signing a
// message and signing a transaction. Every flow holds the handle's flow lock, so no
// other caller's request reaches the device between its steps. Signatures are made
// with anti-exfil: fresh host entropy per signature, and each signature is checked
// against the device's commitment and the key it must belong to before it is used.
// Blocking; the caller's thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "jade/jade_mng.h"
#include "jade/messages.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/keys.h"
#include "liquid/crypto/slip77.h"

namespace corvanta::jade {

[[nodiscard]] base::Result<JadeVersionInfo> request_get_version_info(JadeHandle& jade);
/// "auth_user" and the PIN-server relay: true when the device is unlocked.
[[nodiscard]] base::Result<bool> request_auth_user(JadeHandle& jade, JadeNetwork network);
[[nodiscard]] base::Result<bool> request_http_reply(JadeHandle& jade, const std::string& method, cbor::Item relayed,
                                                    std::chrono::seconds timeout);
[[nodiscard]] base::Result<std::string> request_get_xpub(JadeHandle& jade, JadeNetwork network, const Path& path);
[[nodiscard]] base::Result<std::string> request_get_receive_address(JadeHandle& jade, const GetReceiveAddressParams& params);
[[nodiscard]] base::Result<base::SecretBytes> request_get_master_blinding_key(JadeHandle& jade);
[[nodiscard]] base::Result<base::Bytes> request_sign_message(JadeHandle& jade, const Path& path, std::string_view message,
                                                             const Bytes32& host_commitment);
[[nodiscard]] base::Result<base::Bytes> request_get_signature(JadeHandle& jade, const std::optional<Bytes32>& host_entropy);
[[nodiscard]] base::Result<bool> request_sign_liquid_tx(JadeHandle& jade, const SignLiquidTxParams& params);
/// An input that is not the wallet's goes as an empty map (none).
[[nodiscard]] base::Result<base::Bytes> request_tx_input(JadeHandle& jade, const std::optional<TxInputParams>& params);

/// READY: nothing; LOCKED: auth_user under the AuthUser status ("unlock failed" when it
/// answers false); UNINIT: "please initialize Jade first"; TEMP, UNSAVED: "unexpected
/// jade state: <Temp|Unsaved>".
[[nodiscard]] base::Result<void> unlock_jade(JadeHandle& jade, JadeNetwork network);
/// Errors: the request's, or the extended key reader's.
[[nodiscard]] base::Result<liquid::ExtendedPublicKey> jade_xpub(JadeHandle& jade, JadeNetwork network, const Path& path);
/// Errors: the request's, "unexpected master blinding key size: <n>".
[[nodiscard]] base::Result<liquid::MasterBlindingKey> jade_master_blinding_key(JadeHandle& jade);

/// How a message signature's length is taken.
enum class SignatureForm : std::uint8_t {
    compact64,       ///< exactly 64 bytes (the AMP login)
    compact64or65,   ///< 64, or 65 of which the first byte is dropped (the market login)
};
/// sign_message then get_signature with fresh entropy; the signature must match the
/// device's commitment and verify with `key` over the Bitcoin signed-message digest.
/// Errors: a request's; "empty signature response" (compact64) or "empty signature"
/// (compact64or65); "unexpected signature size: <n>"; the anti-exfil check's.
[[nodiscard]] base::Result<liquid::EcdsaSignature> sign_message_flow(JadeHandle& jade, const Path& path,
                                                                     std::string_view message, const liquid::PublicKey& key,
                                                                     SignatureForm form);

/// One wallet input to sign: its "tx_input" record (the anti-exfil values are filled
/// in by the flow), the key it must be signed with and the digest it signs.
struct InputToSign {
    TxInputParams params;
    liquid::PublicKey key;
    liquid::Digest32 digest{};
};
/// sign_liquid_tx, one tx_input per input, one get_signature per input, in input order.
/// Returns the checked signature of every wallet input (none for the others).
/// Errors: a request's; "sign_tx failed"; "unexpected get_signature response"; the
/// anti-exfil check's (with the input index).
[[nodiscard]] base::Result<std::vector<std::optional<liquid::EcdsaSignature>>> sign_liquid_tx_flow(
    JadeHandle& jade, const SignLiquidTxParams& params, const std::vector<std::optional<InputToSign>>& inputs);

}  // namespace corvanta::jade
