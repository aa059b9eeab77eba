#pragma once
// Creating and sending the user's payments: `To.CreateTx` builds and blinds a PSET and
// keeps it under its txid; `To.SendTx` signs, broadcasts and forgets it. All on the
// worker thread; the payjoin path and the broadcast block it (bounded by their own
// time limits).

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "api/server_api.h"
#include "base/error.h"
#include "client/protocol/messages.h"
#include "client/wallet/single_sig.h"
#include "client/worker/worker_state.h"
#include "common/pset_blind/pset_blind.h"
#include "common/selection/utxo_select.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/transaction.h"

namespace corvanta::client::worker {

/// Everything send_tx needs of a created transaction. Holds blinding factors: never logged.
struct CreatedTxRecord {
    liquid::Pset pset;
    std::vector<common::TxOutSecrets> output_secrets;  ///< outputs the worker blinded
    std::vector<std::string> blinding_nonces;         ///< one per output, "" when explicit
    std::set<liquid::AssetId> involved_assets;
    protocol::CreatedTx result;
};

/// `created_txs`: by txid; in memory only.
struct CreatedTxs {
    std::map<liquid::Txid, CreatedTxRecord> entries;
};

/// Sizes and fee of a transaction once it is signed.
struct TxSizes {
    std::int64_t size = 0;
    std::int64_t vsize = 0;
    std::int64_t discount_vsize = 0;
    std::int64_t network_fee = 0;
    double fee_per_byte = 0;
    std::int32_t input_count = 0;
    std::int32_t output_count = 0;
};

/// Puts placeholder signatures of the final shape on every input that spends one of
/// `utxos` (a throw-away key signs over the spent output `session` holds), then
/// measures. Errors: a nested output without its key, a signing error. Variable time.
[[nodiscard]] base::Result<TxSizes> estimate_tx_size(const liquid::Transaction& tx,
                                                     const std::vector<wallet::WalletUtxo>& utxos,
                                                     const wallet::SingleSigSession& session,
                                                     const liquid::AssetId& policy_asset);

/// The wallet whose change address takes the change of an asset, where it must not be left
/// to the outputs spent: the native wallet for the policy asset and for every asset that
/// `assets` (the worker's asset list, none before one is known) names a Stablecoin.
[[nodiscard]] std::map<liquid::AssetId, common::utxo_select::WalletType> forced_change_wallets(
    const liquid::AssetId& policy_asset, const std::map<api::AssetId, api::server_api::Asset>* assets);

/// A transaction created and kept: its txid (the key in `created_txs`) and the UI's answer.
struct CreatedTxAnswer {
    liquid::Txid txid;
    protocol::CreatedTx answer;
};

/// `create_tx`: selection (or payjoin), construction and blinding, size estimate; the
/// record is kept in `created_txs`. Errors are the texts for CreateTxResult.error_msg.
[[nodiscard]] base::Result<CreatedTxAnswer> create_tx(WorkerState& state, const protocol::CreateTx& request);
/// `send_tx`: signs, broadcasts, stores the outputs' secrets and asks for a sync.
/// Errors: "wallet not found", "can't find created tx", signing and broadcast errors.
[[nodiscard]] base::Result<liquid::Txid> send_tx(WorkerState& state, const liquid::Txid& id);

/// Keeps the openings of `txid`'s blinded outputs in `settings.tx_secrets` in place of any kept
/// for it, so the wallet shows them without rewinding its own proofs; the caller saves.
void keep_output_secrets(records::Settings& settings, const liquid::Txid& txid,
                         std::span<const common::TxOutSecrets> secrets);

/// A payment built and blinded by the ordinary selection, not yet signed.
struct BuiltPayment {
    liquid::Pset pset;
    std::vector<common::TxOutSecrets> output_secrets;  ///< blinded outputs, in output order
    std::vector<std::string> blinding_nonces;          ///< one per output, "" when explicit
};

/// The ordinary path of create_tx for `recipients`, spending the single-signature accounts'
/// outputs other than `excluded` (change to the wallet's change addresses). The AMP
/// account's are never spent: their inputs would need the service's signature, which the
/// backend gives only for a whole transaction it is sent. Errors: "no wallet_data", the
/// selection's and construction's.
[[nodiscard]] base::Result<BuiltPayment> build_payment(const WorkerState& state,
                                                       std::vector<common::utxo_select::Recipient> recipients,
                                                       const std::set<liquid::OutPoint>& excluded);

/// The network fee the ordinary selection pays to send `amount` of the policy asset from the
/// wallet's outputs to one outside address, out of `amount` when `deduct`, else on top of it.
/// The address is taken to have the longest standard script (a 32-byte witness program), so
/// no real address costs more. Errors: "no wallet_data", the selection's ("insufficient
/// funds", "invalid args: ...").
[[nodiscard]] base::Result<liquid::Amount> policy_payment_fee(const WorkerState& state, liquid::Amount amount,
                                                              bool deduct);

/// `To.CreateTx`: answers `From.CreateTxResult`.
void process_create_tx(WorkerState& state, protocol::CreateTx&& request);
/// `To.SendTx`: answers `From.SendResult` with the error now, or marks the txid whose
/// SendResult follows when the wallet lists it. An id that does not read names no created
/// transaction.
void process_send_tx(WorkerState& state, const std::string& id);

}  // namespace corvanta::client::worker
