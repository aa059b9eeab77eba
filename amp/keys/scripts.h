#pragma once
// The AMP account's 2-of-2 coins: the service and user keys of a subaccount, the script
// and confidential address of a pointer, the blinding key of a script, and the turning
// of the backend's outputs and transactions into unblinded records. Pure computation.
// Variable time in public data; constant time in the master blinding key and the
// recovered secrets (apart from accept/reject).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amp/cache/cache.h"
#include "amp/keys/network.h"
#include "amp/keys/signer.h"
#include "amp/records/records.h"
#include "amp/wamp/error.h"
#include "base/secret.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/script.h"
#include "liquid/tx/transaction.h"

namespace corvanta::amp {

inline constexpr std::uint32_t HARDENED = 0x8000'0000U;
/// The key that signs the login message.
inline constexpr std::uint32_t LOGIN_PATH = 1195487518U;
/// The key whose chain code and public key make the gait path.
inline constexpr std::uint32_t REGISTRATION_PATH = 18241U | HARDENED;

/// The user path of subaccount `n`: 3', n', 1.
[[nodiscard]] std::array<std::uint32_t, 3> user_path(std::uint32_t subaccount);

/// The keys of the chosen subaccount, fixed per connection.
struct AccountKeys {
    AmpNetwork network = AmpNetwork::liquid;
    base::Secret<32> master_blinding_key;
    liquid::ExtendedPublicKey user_key;     ///< m/3'/n'/1 of the user
    liquid::ExtendedPublicKey service_key;  ///< the service's key of the subaccount
    std::uint32_t subaccount = 0;
    [[nodiscard]] AccountKeys clone() const
    {
        return {network, master_blinding_key.clone(), user_key, service_key, subaccount};
    }
};

/// One address of the account, built locally for a pointer.
struct AmpAddressInfo {
    std::string address;            ///< confidential P2SH-P2WSH address
    liquid::Script witness_script;  ///< 2-of-2: service key, user key
    liquid::Script script_pubkey;   ///< OP_HASH160 <20> OP_EQUAL
    std::vector<std::uint32_t> path;  ///< 3', subaccount', 1, pointer
    liquid::ExtendedPublicKey user_xpub;
    std::uint32_t pointer = 0;
    std::uint32_t branch = 0;
};

/// One unblinded, spendable output of the account.
struct AmpUtxo {
    liquid::OutPoint outpoint;
    liquid::TxOut txout;  ///< as the backend gave it: asset, value, nonce, script, proofs
    OutputSecrets secrets;
    liquid::Script witness_script;  ///< the 2-of-2 script
    liquid::Script redeem_script;   ///< the version-0 witness program of it
    liquid::Script script_pubkey;   ///< of the account's address for `pointer`
    std::uint32_t pointer = 0;
    std::uint32_t subaccount = 0;
    std::optional<std::uint32_t> block_height;
    [[nodiscard]] AmpUtxo clone() const;
};

/// The gait path of a signer: HMAC-SHA512 (key: the gait path key) of the chain code
/// and compressed public key of its key at REGISTRATION_PATH. Errors: the signer's.
[[nodiscard]] Result<std::array<std::uint8_t, 64>> gait_path_for_signer(const AmpSigner& signer);
/// The same from the registration key itself.
[[nodiscard]] std::array<std::uint8_t, 64> gait_path_for_key(const liquid::ExtendedPublicKey& registration_key);

/// The service's key of a subaccount: from the service root along 3, the gait path's
/// big-endian 16-bit pairs, then the subaccount (all unhardened). Errors: ProtocolError
/// "invalid gait_path hex" (not hex), "invalid gait_path size" (odd byte count), or a
/// derivation failure (a subaccount of 2^31 or more).
[[nodiscard]] Result<liquid::ExtendedPublicKey> service_xpub_for_subaccount(const ServiceKey& service, AmpNetwork network,
                                                                            std::string_view gait_path_hex,
                                                                            std::uint32_t subaccount);
/// The user's key of a subaccount (user_path). Errors: the signer's.
[[nodiscard]] Result<liquid::ExtendedPublicKey> user_xpub_for_subaccount(const AmpSigner& signer,
                                                                         std::uint32_t subaccount);

/// OP_2 <service key at pointer> <user key at pointer> OP_2 OP_CHECKMULTISIG (71 bytes).
/// Errors: ProtocolError for a pointer of 2^31 or more.
[[nodiscard]] Result<liquid::Script> amp_multisig_script(const liquid::ExtendedPublicKey& user_key,
                                                         const liquid::ExtendedPublicKey& service_key,
                                                         std::uint32_t pointer);
/// The account's confidential address of `pointer` (branch carried as given).
[[nodiscard]] Result<AmpAddressInfo> amp_address_for_pointer(const AccountKeys& keys, std::uint32_t pointer,
                                                             std::uint32_t branch = 1);
/// HMAC-SHA256(master blinding key, script) as a private key. Errors: the rare hash
/// that is no key.
[[nodiscard]] base::Result<liquid::PrivateKey> blinding_private_key(const base::Secret<32>& master_blinding_key,
                                                                    base::ByteSpan script);

/// Secrets already known for an outpoint (the wallet's cache), or null.
using KnownSecrets = std::function<const OutputSecrets*(const liquid::OutPoint&)>;

/// One backend output as a spendable record, or nothing (logged at error level): its
/// script is not the account's script for its pointer, its value and asset are mixed
/// explicit and confidential, or it does not unblind. Known secrets are used when they
/// open the output's commitments, so a known output is never rewound again.
[[nodiscard]] std::optional<AmpUtxo> unblind_amp_utxo(const AccountKeys& keys, const Utxo& utxo,
                                                      const KnownSecrets& known = {});
/// Every output that gives a record, in the backend's order.
[[nodiscard]] std::vector<AmpUtxo> unblind_amp_utxo_list(const AccountKeys& keys, const std::vector<Utxo>& utxos,
                                                         const KnownSecrets& known = {});

/// A listed transaction as a cache record: relevant end points unblinded (the secrets
/// cache first; new secrets are added to it), net amounts per asset (saturating),
/// inputs without a previous outpoint left out.
[[nodiscard]] amp_cache::Transaction unblind_amp_transaction(const base::Secret<32>& master_blinding_key,
                                                             std::map<liquid::OutPoint, OutputSecrets>& secrets,
                                                             const Transaction& tx);

/// The secrets of one output opened with a blinding private key. Errors: the
/// unblinding's, "missing nonce", "missing range proof".
[[nodiscard]] base::Result<OutputSecrets> unblind_txout(const liquid::ConfidentialAsset& asset,
                                                        const liquid::ConfidentialValue& value,
                                                        const liquid::ConfidentialNonce& nonce, const liquid::Script& script,
                                                        const std::optional<base::Bytes>& range_proof,
                                                        const liquid::PrivateKey& blinding_key);

/// Whether `secrets` open `asset` and `value` (explicit fields compared directly,
/// commitments recomputed).
[[nodiscard]] bool secrets_open(const OutputSecrets& secrets, const liquid::ConfidentialAsset& asset,
                                const liquid::ConfidentialValue& value);

}  // namespace corvanta::amp
