#pragma once
// The worker's side of the AMP account: its wallet session (started at login, rebuilt
// when the proxy changes), its receive addresses and address list, the app's active
// state and the suspend check, the registration data once the account is connected,
// and the signing of its inputs (the user's signature here, the service's through the
// session).
//
// Owner: the worker thread. The session requests block the worker until the session
// answers (bounded by the session's own time limits). Variable time; the software keys
// are used in constant time and never leave the worker.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "client/amp_session/amp_session.h"
#include "client/wallet/single_sig.h"
#include "liquid/pset/pset.h"

namespace corvanta::client::worker {

struct WorkerState;
struct WalletData;

/// Starts the AMP account's session of the logged-in mnemonic wallet as the account's
/// wallet session; a running one is replaced (so that a new proxy applies).
void start_amp_session(WorkerState& state);
/// The AMP session of the logged-in wallet, or null.
[[nodiscard]] std::shared_ptr<amp_session::AmpSession> amp_session_of(const WorkerState& state);

/// A fresh receive address of the AMP account. Errors: "no wallet_data", "wallet not
/// found", the session's ("the AMP wallet is disconnected", the backend's).
[[nodiscard]] base::Result<wallet::WalletAddress> amp_receive_address(const WorkerState& state);
/// The AMP account's addresses, highest pointer first. Errors as above.
[[nodiscard]] base::Result<std::vector<wallet::WalletAddress>> amp_addresses(const WorkerState& state);

/// The app's active flag, and the check after a suspend. Nothing without an AMP session.
void amp_set_active(const WorkerState& state, bool active);
void amp_check_connection(const WorkerState& state);

/// The account is connected on `subaccount`: the registration data of a mnemonic wallet
/// (the service's and the user's key of that subaccount) are stored; the registration of the
/// wallet's addresses with the trading server follows (registration_wiring.h).
void on_amp_connected(WorkerState& state, std::uint32_t subaccount);

/// The unconfidential AMP addresses of pointers first up to, not including, end, from the
/// registration data. Errors: no registration data, a derivation error.
[[nodiscard]] base::Result<std::vector<std::string>> amp_registration_addresses(const WorkerState& state,
                                                                               std::uint32_t first, std::uint32_t end);
/// The AMP account's own address `text` (an address the trading server resolved for the
/// account's AMP ID), found by its pointer: from the highest pointer among the outputs down
/// to 0, then 10,000 pointers up from it. Both the script and the blinding key must be the
/// account's. Errors: "no wallet_data", "no amp_subaccount" (no registration data), "can't
/// find own AMP address <text>, max_pointer: <n>", key derivation errors.
[[nodiscard]] base::Result<wallet::WalletAddress> amp_own_address(const WorkerState& state, const std::string& text);
/// The AMP account's outputs last loaded, by asset (pointers into `wallet`).
[[nodiscard]] std::vector<const wallet::WalletUtxo*> amp_outputs(const WalletData& wallet);

/// The user's private key of the AMP output `utxo` (its pointer under the account's user
/// path), from the software wallet's master key.
[[nodiscard]] base::Result<liquid::PrivateKey> amp_user_key(const liquid::ExtendedPrivateKey& master,
                                                           const wallet::WalletUtxo& utxo);
/// Whether `pset` spends an output of the AMP account (by outpoint, from the last load).
[[nodiscard]] bool spends_amp_outputs(const WorkerState& state, const liquid::Pset& pset);
/// Signs the AMP account's inputs of `pset` with the user's software key (a placeholder in
/// the service's slot), has the session co-sign them, and returns the PSET with those
/// inputs finalised. Errors: "wallet not found", "xprivs are not set", the signing's, the
/// session's.
[[nodiscard]] base::Result<liquid::Pset> sign_amp_inputs(const WorkerState& state, liquid::Pset pset,
                                                        const std::vector<std::string>& blinding_nonces);
/// Has the session co-sign `pset`, whose AMP inputs already carry the user's signature (a
/// placeholder in the service's slot). Errors: "wallet not found", the session's.
[[nodiscard]] base::Result<liquid::Pset> amp_cosign(const WorkerState& state, liquid::Pset pset,
                                                   const std::vector<std::string>& blinding_nonces);

/// A 2-of-2 input of the final shape, for size estimates: the scriptSig and a witness
/// with a placeholder in each signature slot.
[[nodiscard]] base::Result<std::pair<liquid::Script, std::vector<base::Bytes>>> amp_placeholder_input(
    const wallet::WalletUtxo& utxo);

}  // namespace corvanta::client::worker
