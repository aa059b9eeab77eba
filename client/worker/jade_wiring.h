#pragma once
// The worker's side of the Jade: the manager made at worker start, the Jade of a Jade
// login opened with the keys read from it (jade_wallet.h), the Jade requests of the UI (rescan, unlock,
// address check) and signing the wallet's inputs on the device. Every call here runs on
// the worker thread and blocks it while the device (and, to unlock, the PIN server)
// answers.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/json/value.h"
#include "api/shared.h"
#include "base/error.h"
#include "base/secret.h"
#include "client/env/env.h"
#include "client/market/offline_order.h"
#include "client/records/settings.h"
#include "client/swap/sign.h"
#include "client/wallet/single_sig.h"
#include "client/worker/jade_wallet.h"
#include "jade/jade_mng.h"
#include "jade/messages.h"
#include "liquid/crypto/bip32.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"

namespace corvanta::client::worker {

struct WorkerState;

struct JadeWiring {
    std::shared_ptr<jade::JadeMng> mng;
};

/// An asset contract (JSON) as the device reads it: members in ascending byte order of
/// their names (the order the contract's hash is taken in), numbers that fit a signed
/// 64-bit integer as integers, other numbers with a fraction or exponent as doubles, and
/// wider integers as the text of their digits.
[[nodiscard]] cbor::Item contract_json_to_cbor(const api::json::Value& value);

/// What the device needs to show each of `ids` by name, in ascending order: its id, its
/// contract as the device reads it and its issuance output. The ids `assets` does not hold
/// with both, or whose contract is null, are left out.
[[nodiscard]] std::vector<jade::JadeAssetInfo> jade_asset_info_list(
    const std::map<api::AssetId, api::server_api::Asset>& assets, const std::set<api::AssetId>& ids);

/// Makes the manager; its status callback posts From.JadeStatus from any thread.
void start_jade_wiring(WorkerState& state, jade::MngOptions options = {});

/// The login id text of a Jade login ({"Jade":{"jade_id":...}} through the login-id key
/// derivation `derive`).
[[nodiscard]] std::string jade_login_json(const std::string& jade_id);

/// Opens and unlocks the Jade, reads the root, nested and native account keys and the
/// master blinding key, and builds the account descriptors. Errors: the manager's, the
/// unlock's ("please initialize Jade first", "unlock failed", ...), the key reads'.
[[nodiscard]] base::Result<std::shared_ptr<JadeWallet>> open_jade_wallet(WorkerState& state, const std::string& jade_id);

/// The AMP registration data of a Jade wallet, made at its first login: the account is
/// logged in once with the device's signer (registered with the backend when new), its
/// watch-only login is set, and the watch-only keys are read from the device. Errors:
/// "no AMP backend for this network", the device's, the backend's.
[[nodiscard]] base::Result<records::RegInfo> register_jade_amp(WorkerState& state, const JadeWallet& jade);

/// JadeRescan: From.JadePorts, or the error logged ("jade port scan failed: ...").
void process_jade_rescan(WorkerState& state);
/// JadeUnlock: From.JadeUnlock ("no wallet_data"; a mnemonic wallet succeeds at once).
void process_jade_unlock(WorkerState& state);
/// The device part of JadeVerifyAddress for the last receive address handed out, after
/// the UI's address was found to be that one: the device derives it from the address's own
/// derivation and shows it. From.JadeVerifyAddress ("jade only request", the unlock's
/// error, "amp_subaccount is None", "branch is None", "unexpected jade address", ...).
void process_jade_verify_address(WorkerState& state, const wallet::WalletAddress& latest);

/// What one Jade signing run signs.
struct JadeSignOptions {
    jade::JadeStatus status = jade::JadeStatus::SignTx;
    bool unlock_first = true;
    /// The hash type of every signature (offline orders sign SINGLE|ANYONECANPAY).
    std::uint32_t sighash = liquid::SighashType::ALL;
    /// The PSET the transaction came from (the assets it names are described to the device).
    const liquid::Pset* pset = nullptr;
    /// The device's trusted commitment of each output, made and checked before anything
    /// reaches the device (swap_output_commitments, site_pset_commitments).
    std::vector<std::optional<jade::JadeCommitment>> commitments;
    /// The outputs that pay the wallet's own accounts, with their derivation, when the run's
    /// caller has worked them out already (finding them derives every handed-out address):
    /// one per output of the transaction signed. Found while signing when none.
    std::optional<std::vector<std::optional<jade::JadeChange>>> change;
    /// When given, only these inputs are signed (the rest must not be the wallet's).
    std::optional<std::vector<std::size_t>> only_inputs;
    /// Also the AMP account's inputs: the user's signature, the service's slot holding a
    /// placeholder until the backend co-signs.
    bool amp_inputs = false;
};

/// One signed wallet input: its final witness and, for nested segwit, its scriptSig.
struct JadeSignedInput {
    std::size_t index = 0;
    std::vector<base::Bytes> witness;
    std::optional<liquid::Script> script_sig;
    bool amp = false;
};

/// Signs, on the wallet's Jade, every input of `tx` that spends one of the
/// single-signature wallet's unspent outputs. Nothing is changed in `tx`; the caller
/// puts the results in. Errors: "jade is not set", "the input must be blinded", the
/// device's and the anti-exfil check's.
[[nodiscard]] base::Result<std::vector<JadeSignedInput>> jade_sign_wallet_inputs(WorkerState& state,
                                                                                 const liquid::Transaction& tx,
                                                                                 const JadeSignOptions& options);

/// Signs the pre-signed spend of a two-step order on the Jade (SINGLE|ANYONECANPAY, the
/// SignOfflineSwap status, no unlock): its input spends the funding output at
/// `funding_address`, whose asset commitment is `funding_asset`.
[[nodiscard]] market::SpendSigner jade_offline_spend_signer(WorkerState& state, const wallet::WalletAddress& funding_address,
                                                            const liquid::ConfidentialAsset& funding_asset);

/// The wallet's Jade as the signer of a swap PSET's wallet inputs, under `status`
/// (unlocking first). The inputs must be exactly the ones the Jade signs.
[[nodiscard]] swap::SigningKey jade_swap_signer(WorkerState& state, jade::JadeStatus status);

/// Signs the given inputs of a connected application's PSET on the Jade (the SignTx
/// status, unlocking first) and stores each signature as the input's partial signature.
/// Errors: "jade is not set", an input the Jade does not sign ("no key for input <i>"),
/// the device's and the anti-exfil check's.
[[nodiscard]] base::Result<void> jade_sign_pset_inputs(WorkerState& state, liquid::Pset& pset,
                                                       std::span<const std::uint32_t> inputs);

/// The 32-byte key material of a Jade wallet's wallet-connect identity: derived from its
/// master blinding key, so the same device has the same identity on every installation.
/// Never logged.
[[nodiscard]] std::optional<base::Secret<32>> jade_wallet_connect_material(const JadeWallet& jade);

/// Signs the market registration text with the market key of the wallet's Jade (the
/// root key's child 82604462), under the SignMessage status. Errors: "xprivs are not set"
/// without a Jade, the unlock's, the flow's ("unexpected signature size: <n>", ...).
[[nodiscard]] base::Result<std::pair<liquid::PublicKey, std::string>> jade_sign_login(WorkerState& state,
                                                                                      const std::string& text);

/// Signs a payment of the Jade wallet in one device flow, the AMP account's inputs
/// included; those are then co-signed by the backend. Returns the transaction with every
/// wallet input final. Errors: as jade_sign_wallet_inputs, "can't find reg_info" for AMP
/// inputs without the account's registration data, the co-signing's.
[[nodiscard]] base::Result<liquid::Transaction> jade_sign_payment(WorkerState& state, liquid::Pset pset,
                                                                  const std::vector<std::string>& blinding_nonces);

/// What the device is told of the outputs of a PSET the wallet built, `tx` its transaction:
/// sets `options.change` to the outputs that pay the wallet's own accounts and
/// `options.commitments` to the trusted commitments, each output paid elsewhere opened with
/// its blinding nonce (one per output, "" for an explicit one), the wallet's own with its
/// keys. Errors: swap_output_commitments's.
[[nodiscard]] base::Result<void> jade_payment_outputs(const WorkerState& state, const liquid::Pset& pset,
                                                      const liquid::Transaction& tx,
                                                      const std::vector<std::string>& blinding_nonces,
                                                      JadeSignOptions& options);

/// Signs as jade_sign_wallet_inputs and writes the witnesses and scriptSigs into `tx`;
/// returns how many inputs.
[[nodiscard]] base::Result<std::size_t> jade_sign_transaction(WorkerState& state, liquid::Transaction& tx,
                                                              const JadeSignOptions& options);

}  // namespace corvanta::client::worker
