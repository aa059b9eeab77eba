// Payments: selection, construction, blinding and the size estimate of create_tx, and
// the signing and broadcast of send_tx.

#include "client/worker/send_requests.h"

#include <algorithm>
#include <memory>

#include "client/env/env.h"
#include "client/wallet/helpers.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/server_wiring.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "common/payjoin/payjoin.h"
#include "common/selection/utxo_select.h"
#include "common/types/proxy_address.h"
#include "liquid/tx/address.h"
#include "liquid/tx/sign.h"
#include "wallet_kit/signer.h"

namespace corvanta::client::worker {
namespace {

using base::ErrorCode;
using base::fail;
using common::utxo_select::WalletType;
using protocol::From;

constexpr std::string_view NO_WALLET = "wallet not found";
constexpr std::string_view NO_WALLET_DATA = "no wallet_data";
constexpr std::string_view USER_AGENT = "CorvantaApp";

// Creates the store on first use. create_tx adds entries to it and send_tx looks them up and
// removes them, so both must go through this one object.
CreatedTxs& created_txs(WorkerState& state)
{
    if (!state.created_txs) state.created_txs = std::make_shared<CreatedTxs>();
    return *state.created_txs;
}

// Translates the wallet's account type into the type used by coin selection. The return after the
// switch covers a value outside the enumerators.
WalletType wallet_type(const wallet::WalletUtxo& utxo)
{
    switch (utxo.account_type) {
    case wallet::AccountType::native_segwit: return WalletType::Native;
    case wallet::AccountType::nested_segwit: return WalletType::Nested;
    case wallet::AccountType::amp: return WalletType::AMP;
    }
    return WalletType::Native;
}

/// The spent-output form of a wallet output: the single-signature wallet's record, or the
/// AMP output as the account loaded it.
std::optional<liquid::TxOut> spendable_txout(const wallet::SingleSigSession& session, const wallet::WalletUtxo& utxo)
{
    // An AMP output brings its own spent output along, while the others are asked of the session.
    // The result can be empty, so callers test it before use.
    if (utxo.account_type == wallet::AccountType::amp) return utxo.txout;
    return session.spendable_txout(utxo.outpoint);
}

liquid::AssetId policy_asset(const WorkerState& state)
{
    // The text is environment data, not user input, so one that does not parse stops the process
    // instead of becoming an error answer.
    auto id = liquid::AssetId::from_display_hex(env::network_data(state.env).policy_asset_id);
    if (!id) common::panic("policy asset id must parse");
    return *id;
}

/// The wallet's outputs in stored order (asset by asset, wallet after wallet).
std::vector<wallet::WalletUtxo> wallet_outputs(const WalletData& wallet)
{
    std::vector<wallet::WalletUtxo> out;
    for (const auto& [account, map] : wallet.utxos) {
        (void)account;
        for (const auto& [asset, list] : map) {
            (void)asset;
            for (const auto& utxo : list) {
                // Copied field by field because the secrets need an explicit clone. A field added
                // to WalletUtxo must be added here too, or the copy silently keeps its default.
                wallet::WalletUtxo copy;
                copy.outpoint = utxo.outpoint;
                copy.secrets = utxo.secrets.clone();
                copy.is_confidential = utxo.is_confidential;
                copy.account_type = utxo.account_type;
                copy.is_internal = utxo.is_internal;
                copy.index = utxo.index;
                copy.address = utxo.address;
                copy.block_height = utxo.block_height;
                copy.public_key = utxo.public_key;
                copy.witness_script = utxo.witness_script;
                copy.amp_subaccount = utxo.amp_subaccount;
                copy.txout = utxo.txout;
                out.push_back(std::move(copy));
            }
        }
    }
    return out;
}

// Checks and converts the UI's address list, keeping its order, so an index such as the
// fee-deduction one still points at the same entry. The first bad entry fails the whole request.
// The caller must have made sure that a single-signature wallet is loaded.
base::Result<std::vector<common::utxo_select::Recipient>> to_recipients(const WorkerState& state,
                                                                       const std::vector<protocol::AddressAmount>& list)
{
    const liquid::Network network = state.wallet_data->single_sig->network();
    std::vector<common::utxo_select::Recipient> out;
    for (const auto& item : list) {
        auto address = liquid::parse_address_any(item.address);
        if (!address) return std::unexpected(address.error());
        // Must come before the cast to unsigned below, where -1 would become 18446744073709551615.
        // Zero passes here.
        if (item.amount < 0) return fail(ErrorCode::invalid_input, "amount must not be negative");
        auto asset = liquid::AssetId::from_display_hex(item.asset_id);
        if (!asset) return std::unexpected(asset.error());
        // The parser above takes an address of any network, so this comparison is what ties the
        // payment to the wallet's own.
        if (address->network != network) {
            return fail(ErrorCode::invalid_input, "The address " + item.address + " is from a different network");
        }
        out.push_back({.address = std::move(*address),
                       .asset_id = *asset,
                       .amount = static_cast<std::uint64_t>(item.amount)});
    }
    return out;
}

// Returns the outputs the payment may spend: all of the wallet's when the request names none,
// otherwise exactly the named ones. `use_all_utxos` reports which case applied, because outputs
// picked by hand are all to be spent and not merely offered to the selection.
base::Result<std::vector<wallet::WalletUtxo>> candidates(const WorkerState& state, const protocol::CreateTx& request,
                                                         bool& use_all_utxos)
{
    auto all = wallet_outputs(*state.wallet_data);
    use_all_utxos = !request.utxos.empty();
    if (request.utxos.empty()) return all;
    std::set<liquid::OutPoint> selected;
    for (const auto& point : request.utxos) {
        auto txid = liquid::Txid::from_display_hex(point.txid);
        if (!txid) return std::unexpected(txid.error());
        selected.insert(liquid::OutPoint{*txid, point.vout});
    }
    // The set drops repeats: three requested points with one repeated leave a size of 2 against 3,
    // and the request is refused.
    if (selected.size() != request.utxos.size()) {
        return fail(ErrorCode::invalid_input, "Condition failed: `selected_outpoints.len() == selected.len()`");
    }
    std::vector<wallet::WalletUtxo> kept;
    for (auto& utxo : all) {
        // Filtering the wallet's list keeps its stored order, not the order of the request.
        if (selected.contains(utxo.outpoint)) kept.push_back(std::move(utxo));
    }
    // A named output that the wallet no longer holds, for example because it was spent meanwhile,
    // fails the request instead of being left out.
    if (kept.size() < selected.size()) return fail(ErrorCode::not_found, "Not all UTXOs found, please try again");
    return kept;
}

base::Result<liquid::Address> amp_change_address(const WorkerState& state)
{
    auto address = amp_receive_address(state);
    if (!address) return std::unexpected(address.error());
    // The account returns the address as text, so it is parsed again against the wallet's network
    // before it can become an output.
    return liquid::parse_address(address->address, state.wallet_data->single_sig->network());
}

base::Result<liquid::Address> change_address(const WorkerState& state)
{
    // Checked here although create_tx has done so, because this function also serves as the
    // callback handed to create_payjoin.
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(ErrorCode::not_found, std::string{NO_WALLET_DATA});
    const auto& session = *state.wallet_data->single_sig;
    auto address = session.get_address(true, std::nullopt);
    if (!address) return std::unexpected(address.error());
    return liquid::parse_address(address->address, session.network());
}

// The common result of the ordinary and the payjoin builder, so create_tx can finish both in the
// same way. `server_fee` is set only by the payjoin builder.
struct Built {
    liquid::Pset pset;
    std::vector<common::TxOutSecrets> output_secrets;
    std::vector<std::string> blinding_nonces;
    std::vector<std::uint64_t> amounts;  ///< the recipients' amounts as the transaction pays them
    std::optional<std::uint64_t> server_fee;
};

}  // namespace

// Names the assets whose change must go to the native segwit wallet whatever their inputs were:
// the policy asset and each stablecoin in the list. Other assets get no entry, which leaves their
// change wallet to the selection. A null list, as when there are no server assets yet, forces only
// the policy asset.
std::map<liquid::AssetId, WalletType> forced_change_wallets(const liquid::AssetId& policy_asset,
                                                            const std::map<api::AssetId, api::server_api::Asset>* assets)
{
    std::map<liquid::AssetId, WalletType> forced;
    forced[policy_asset] = WalletType::Native;
    if (!assets) return forced;
    for (const auto& [id, asset] : *assets) {
        if (asset.market_type == api::MarketType::Stablecoin) forced[id] = WalletType::Native;
    }
    return forced;
}

namespace {

// Reduces the wallet's outputs to what the selection needs and adds the payment's terms.
// build_ordinary and policy_payment_fee both go through here, so a fee estimate and a real payment
// follow the same change rules.
common::utxo_select::Args selection_args(const WorkerState& state, const std::vector<wallet::WalletUtxo>& utxos,
                                         std::vector<common::utxo_select::Recipient> recipients,
                                         std::optional<std::size_t> deduct_fee, bool use_all_utxos)
{
    common::utxo_select::Args args;
    args.policy_asset = policy_asset(state);
    for (const auto& utxo : utxos) {
        args.utxos.push_back({.wallet = wallet_type(utxo),
                              .asset_id = utxo.secrets.asset,
                              .value = utxo.secrets.value,
                              .txid = utxo.outpoint.txid,
                              .vout = utxo.outpoint.index});
    }
    args.recipients = std::move(recipients);
    args.deduct_fee = deduct_fee;
    args.force_change_wallets = forced_change_wallets(
        args.policy_asset, server_assets(state) != nullptr ? &server_assets(state)->all() : nullptr);
    args.use_all_utxos = use_all_utxos;
    return args;
}

// Builds a payment whose network fee is paid in the policy asset. The selection decides inputs,
// change and fee, then each part is turned back into full inputs and addresses for the PSET.
// Recipients are added before change.
base::Result<Built> build_ordinary(const WorkerState& state, const std::vector<wallet::WalletUtxo>& utxos,
                                   std::vector<common::utxo_select::Recipient> recipients,
                                   std::optional<std::size_t> deduct_fee, bool use_all_utxos)
{
    const auto& session = *state.wallet_data->single_sig;
    const auto args = selection_args(state, utxos, std::move(recipients), deduct_fee, use_all_utxos);
    auto selection = common::utxo_select::select_utxos(args);
    if (!selection) return std::unexpected(selection.error().to_error());

    common::ConstructPsetArgs construct;
    construct.policy_asset = args.policy_asset;
    construct.network_fee = selection->network_fee;
    for (const auto& input : selection->inputs) {
        // The selection returns bare outpoints, so each is matched with its wallet output again to
        // recover the script and the blinding secrets.
        const liquid::OutPoint point{input.txid, input.vout};
        auto it = std::find_if(utxos.begin(), utxos.end(), [&](const auto& u) { return u.outpoint == point; });
        // The selection was given only outputs from `utxos`, so a miss is a programming error, not
        // something the user can cause.
        if (it == utxos.end()) common::panic("UTXO must exist");
        auto txout = spendable_txout(session, *it);
        if (!txout) return fail(ErrorCode::not_found, "Not all UTXOs found, please try again");
        construct.inputs.push_back({.txout = std::move(*txout),
                                    .txid = point.txid,
                                    .vout = point.index,
                                    .secrets = common::TxOutSecrets{it->secrets.asset, it->secrets.abf.clone(),
                                                                    it->secrets.value, it->secrets.vbf.clone()}});
    }
    Built built;
    // These amounts already include a fee deduction: if 10000 is sent and a fee of 40 is deducted
    // from it, 9960 goes both into the PSET and into `built.amounts`.
    for (const auto& recipient : selection->updated_recipients) {
        const auto* address = std::get_if<liquid::Address>(&recipient.address);
        if (!address) common::panic("recipients have known addresses");
        construct.outputs.push_back({.address = *address, .asset_id = recipient.asset_id, .amount = recipient.amount});
        built.amounts.push_back(recipient.amount);
    }
    for (const auto& change : selection->change) {
        // AMP assets come back to the AMP account (the only place they may be held).
        auto address = change.wallet == WalletType::AMP ? amp_change_address(state) : change_address(state);
        if (!address) return std::unexpected(address.error());
        construct.outputs.push_back({.address = std::move(*address), .asset_id = change.asset_id, .amount = change.value});
    }
    auto constructed = common::construct_pset(construct);
    if (!constructed) return std::unexpected(constructed.error());
    built.pset = std::move(constructed->pset);
    built.output_secrets = common::pset_blind::output_secrets(constructed->blinding);
    // Kept for send_tx, which needs them when the device signs or the AMP backend co-signs.
    built.blinding_nonces = common::pset_blind::blinding_nonces(constructed->blinding);
    return built;
}

// Builds a payment whose fee is paid in another asset through the payjoin service, which adds
// inputs of its own. In contrast to build_ordinary, selection and construction happen inside
// create_payjoin, so this function converts the wallet's outputs for it and sorts its answer into
// the common form.
base::Result<Built> build_payjoin(const WorkerState& state, const std::vector<wallet::WalletUtxo>& utxos,
                                  std::vector<common::utxo_select::Recipient> recipients, const liquid::AssetId& fee_asset,
                                  std::optional<std::size_t> deduct_fee, bool use_all_utxos)
{
    if (deduct_fee) {
        // The index must be checked before it is used on the next line. With two recipients, 0 and
        // 1 are valid and 2 is refused.
        if (*deduct_fee >= recipients.size()) return fail(ErrorCode::invalid_input, fmt::format("no output with index {}", *deduct_fee));
        // The fee is taken out of that output's amount, which works only when both are in the same
        // asset.
        if (recipients[*deduct_fee].asset_id != fee_asset) {
            return fail(ErrorCode::invalid_input, "can't deduct fee from the specified output");
        }
    }
    const auto& session = *state.wallet_data->single_sig;
    common::payjoin::CreatePayjoin args;
    args.deduct_fee = deduct_fee;
    args.base_url = env::base_url(state.env);
    args.user_agent = std::string{USER_AGENT};
    for (const auto& utxo : utxos) {
        auto txout = spendable_txout(session, utxo);
        if (!txout) continue;
        args.client_utxos.push_back({.txid = utxo.outpoint.txid,
                                     .vout = utxo.outpoint.index,
                                     .script_pub_key = txout->script_pubkey,
                                     .asset_id = utxo.secrets.asset,
                                     .value = utxo.secrets.value,
                                     .asset_bf = utxo.secrets.abf.clone(),
                                     .value_bf = utxo.secrets.vbf.clone(),
                                     .wallet = wallet_type(utxo)});
    }
    std::vector<std::uint64_t> amounts;
    // Copied now because the recipients are moved away on the next line, while the amounts are
    // still needed to work out what is really paid.
    for (const auto& r : recipients) amounts.push_back(r.amount);
    args.recipients = std::move(recipients);
    args.fee_asset = fee_asset;
    args.use_all_utxos = use_all_utxos;
    args.network = session.network();
    args.proxy = state.proxy;
    auto created = common::payjoin::create_payjoin(args, [&state]() { return change_address(state); });
    if (!created) return std::unexpected(created.error());
    Built built;
    // The secrets start with those of the service's inputs; only the outputs' are kept.
    std::size_t service_inputs = 0;
    for (const auto& input : created->pset.inputs()) {
        const auto point = input.prevout();
        // An input that is not among the outputs offered by the wallet is counted as the
        // service's.
        const bool own = std::any_of(utxos.begin(), utxos.end(), [&](const auto& u) { return u.outpoint == point; });
        if (!own) ++service_inputs;
    }
    // With one service input and three outputs there are four secrets; the loop starts at 1 and
    // keeps the last three. The min stops the start from passing the end when there are fewer
    // secrets than service inputs, and nothing is kept then.
    for (std::size_t i = std::min(service_inputs, created->secrets.size()); i < created->secrets.size(); ++i) {
        built.output_secrets.push_back(created->secrets[i].clone());
    }
    built.pset = std::move(created->pset);
    built.blinding_nonces = std::move(created->blinding_nonces);
    // An amount of 10000 with a server fee of 150 is reported as 9850. The min stops the unsigned
    // amount from wrapping when the fee is larger, giving 0.
    if (deduct_fee) amounts[*deduct_fee] -= std::min(amounts[*deduct_fee], created->server_fee);
    built.amounts = std::move(amounts);
    built.server_fee = created->server_fee;
    return built;
}

}  // namespace

base::Result<TxSizes> estimate_tx_size(const liquid::Transaction& tx, const std::vector<wallet::WalletUtxo>& utxos,
                                       const wallet::SingleSigSession& session, const liquid::AssetId& policy_asset)
{
    liquid::Transaction copy = tx;
    std::array<std::uint8_t, 32> fixed{};
    // A fixed key is enough, since its signatures only have to take up room. They stay in the
    // local copy and just the sizes are returned.
    fixed.fill(0x11);
    auto key = liquid::PrivateKey::from_bytes(fixed);
    if (!key) return std::unexpected(key.error());
    for (std::size_t i = 0; i < copy.inputs.size(); ++i) {
        const auto point = copy.inputs[i].prevout;
        auto it = std::find_if(utxos.begin(), utxos.end(), [&](const auto& u) { return u.outpoint == point; });
        // Inputs the wallet does not own, such as those of a payjoin service, are measured as they
        // stand in the transaction.
        if (it == utxos.end()) continue;
        if (it->account_type == wallet::AccountType::amp) {
            // An AMP input is not a single-key spend, so its script and witness come from the AMP
            // code instead of the signing step below.
            auto input = amp_placeholder_input(*it);
            if (!input) return std::unexpected(input.error());
            copy.inputs[i].script_sig = std::move(input->first);
            copy.inputs[i].witness = std::move(input->second);
            continue;
        }
        auto txout = session.spendable_txout(point);
        if (!txout) continue;
        // A segwit signature commits to the value of the spent output, so it has to be passed
        // along with the input.
        auto signed_input = liquid::sign_p2wpkh_input(copy, i, *key, txout->value);
        if (!signed_input) return std::unexpected(signed_input.error());
        // A nested segwit input carries its witness program in the script_sig, which adds bytes
        // that a native one does not have.
        auto script_sig = wallet::input_script_sig(*it);
        if (!script_sig) return std::unexpected(script_sig.error());
        copy.inputs[i].script_sig = std::move(*script_sig);
        if (it->public_key) {
            const auto bytes = it->public_key->compressed();
            // In a P2WPKH witness item 0 is the signature and item 1 the public key. This puts the
            // wallet's key in place of the fixed one; both are 33 bytes, so the size stays the
            // same.
            copy.inputs[i].witness[1].assign(bytes.begin(), bytes.end());
        }
    }
    auto fee = copy.fee(policy_asset);
    if (!fee) return std::unexpected(fee.error());
    TxSizes sizes;
    sizes.size = static_cast<std::int64_t>(copy.size());
    sizes.vsize = static_cast<std::int64_t>(copy.vsize());
    sizes.discount_vsize = static_cast<std::int64_t>(copy.discount_vsize());
    sizes.network_fee = static_cast<std::int64_t>(fee->sat());
    // The rate uses the discounted size: a fee of 40 over 400 discounted vbytes is 0.1. The test
    // avoids a division by zero.
    sizes.fee_per_byte = sizes.discount_vsize > 0 ? static_cast<double>(sizes.network_fee) / static_cast<double>(sizes.discount_vsize) : 0.0;
    sizes.input_count = static_cast<std::int32_t>(copy.inputs.size());
    // On Liquid the fee is an explicit output, so it is counted here along with payments and
    // change.
    sizes.output_count = static_cast<std::int32_t>(copy.outputs.size());
    return sizes;
}

// Builds and blinds a payment without signing it, and keeps it under its txid until send_tx is
// called with that id. The wallet's outputs and the recipients are checked first, then one of the
// two builders runs and the result is measured for the UI. An entry is stored only at the very
// end, so a failure on the way leaves the store unchanged.
base::Result<CreatedTxAnswer> create_tx(WorkerState& state, const protocol::CreateTx& request)
{
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(ErrorCode::not_found, std::string{NO_WALLET_DATA});
    bool use_all_utxos = false;
    auto utxos = candidates(state, request, use_all_utxos);
    if (!utxos) return std::unexpected(utxos.error());
    auto recipients = to_recipients(state, request.addressees);
    if (!recipients) return std::unexpected(recipients.error());
    if (recipients->empty()) return fail(ErrorCode::invalid_input, "Condition failed: `!recipients.is_empty()`");

    CreatedTxRecord record;
    // Collected here because the recipients are moved into the builder below.
    for (const auto& r : *recipients) record.involved_assets.insert(r.asset_id);
    std::optional<std::size_t> deduct_fee;
    if (request.deduct_fee_output) deduct_fee = *request.deduct_fee_output;
    // Only a starting value: each branch below assigns the real result.
    base::Result<Built> built = fail(ErrorCode::internal, "not built");
    // A fee asset in the request selects the payjoin route, even if it is the policy asset;
    // without one the ordinary route is taken.
    if (request.fee_asset_id) {
        auto fee_asset = liquid::AssetId::from_display_hex(*request.fee_asset_id);
        if (!fee_asset) return std::unexpected(fee_asset.error());
        record.involved_assets.insert(*fee_asset);
        built = build_payjoin(state, *utxos, std::move(*recipients), *fee_asset, deduct_fee, use_all_utxos);
    } else {
        built = build_ordinary(state, *utxos, std::move(*recipients), deduct_fee, use_all_utxos);
    }
    if (!built) return std::unexpected(built.error());

    auto tx = built->pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    auto sizes = estimate_tx_size(*tx, *utxos, *state.wallet_data->single_sig, policy_asset(state));
    if (!sizes) return std::unexpected(sizes.error());

    const liquid::Txid txid = tx->txid();
    protocol::CreatedTx& result = record.result;
    result.id = txid.to_display_hex();
    result.req = request;
    for (std::size_t i = 0; i < built->amounts.size() && i < result.req.addressees.size(); ++i) {
        // Only the recipient that bears the fee differs from the request, so the UI sees the
        // reduced amount there and its own figures elsewhere.
        if (deduct_fee && *deduct_fee == i) result.req.addressees[i].amount = static_cast<std::int64_t>(built->amounts[i]);
    }
    result.addressees = result.req.addressees;
    result.input_count = sizes->input_count;
    result.output_count = sizes->output_count;
    result.size = sizes->size;
    result.vsize = sizes->vsize;
    result.discount_vsize = sizes->discount_vsize;
    result.network_fee = sizes->network_fee;
    result.fee_per_byte = sizes->fee_per_byte;
    if (built->server_fee) result.server_fee = static_cast<std::int64_t>(*built->server_fee);
    record.pset = std::move(built->pset);
    record.output_secrets = std::move(built->output_secrets);
    record.blinding_nonces = std::move(built->blinding_nonces);
    // `result` refers into `record`, so the answer has to be copied from it before the record is
    // moved into the store.
    CreatedTxAnswer answer{txid, result};
    // Building the same transaction again replaces the earlier entry instead of keeping both.
    created_txs(state).entries.insert_or_assign(txid, std::move(record));
    return answer;
}

// Signs and broadcasts a payment stored by create_tx. The entry is removed only after the
// broadcast succeeded, so any earlier failure leaves it in place and the same id can be sent
// again. On success the id is used up, and a second call gets "can't find created tx".
base::Result<liquid::Txid> send_tx(WorkerState& state, const liquid::Txid& id)
{
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(ErrorCode::not_found, std::string{NO_WALLET});
    auto& entries = created_txs(state).entries;
    auto found = entries.find(id);
    if (found == entries.end()) return fail(ErrorCode::not_found, "can't find created tx");
    const auto& session = *state.wallet_data->single_sig;
    if (!state.wallet_data->mnemonic && !state.wallet_data->jade) return fail(ErrorCode::unsupported, "no signer for this wallet");

    // The AMP account's inputs first: signed by the user, co-signed by the backend and
    // finalised in the PSET; then the single-signature inputs of the transaction.
    liquid::Pset pset = found->second.pset;
    base::Result<liquid::Transaction> tx = fail(ErrorCode::internal, "not signed");
    if (state.wallet_data->jade) {
        // One device flow for every input, the AMP account's included.
        tx = jade_sign_payment(state, std::move(pset), found->second.blinding_nonces);
        if (!tx) return std::unexpected(tx.error());
    } else {
        // Asked first so that a payment without AMP inputs needs no co-signing by the backend.
        if (spends_amp_outputs(state, pset)) {
            auto cosigned = sign_amp_inputs(state, std::move(pset), found->second.blinding_nonces);
            if (!cosigned) return std::unexpected(cosigned.error());
            pset = std::move(*cosigned);
        }
        tx = pset.to_transaction();
        if (!tx) return std::unexpected(tx.error());
        // The mnemonic is present here: the check above demands a mnemonic or a device, and this
        // branch is the one without a device.
        auto signer = wallet_kit::SoftwareSigner::from_mnemonic(state.wallet_data->mnemonic->view(), session.network());
        if (!signer) return std::unexpected(signer.error());
        auto count = session.sign_transaction(*tx, *signer);
        if (!count) return std::unexpected(count.error());
    }
    auto hex = tx->to_hex();
    if (!hex) return std::unexpected(hex.error());
    auto txid = session.broadcast_tx(*hex);
    if (!txid) return std::unexpected(txid.error());

    // Filed under the txid returned by the broadcast, not under the `id` the payment was looked up
    // with.
    keep_output_secrets(state.settings, *txid, found->second.output_secrets);
    save_settings(state);
    session.fast_sync();
    // Must stay after the secrets are stored, because `found` refers to the entry that this line
    // destroys.
    entries.erase(found);
    return *txid;
}

void keep_output_secrets(records::Settings& settings, const liquid::Txid& txid,
                         std::span<const common::TxOutSecrets> secrets)
{
    auto& stored = settings.tx_secrets[txid];
    // Replaces any list already kept for this txid, so that storing twice does not double the
    // entries. The order of `secrets` is preserved.
    stored.clear();
    for (const auto& secret : secrets) {
        stored.push_back(records::TxOutSecrets{secret.asset_id, api::BlindingFactor{secret.asset_bf.clone()},
                                               secret.value, api::BlindingFactor{secret.value_bf.clone()}});
    }
}

// Builds an ordinary payment for other worker code and hands it straight back; nothing goes into
// the created_txs store, so send_tx cannot find it. No fee is deducted from a recipient, and the
// selection is free to leave outputs unspent.
base::Result<BuiltPayment> build_payment(const WorkerState& state, std::vector<common::utxo_select::Recipient> recipients,
                                         const std::set<liquid::OutPoint>& excluded)
{
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(ErrorCode::not_found, std::string{NO_WALLET_DATA});
    auto utxos = wallet_outputs(*state.wallet_data);
    // Leaves out AMP outputs, which need the backend's co-signature, and those the caller has
    // excluded. What remains can be signed with the single-signature wallet alone.
    std::erase_if(utxos, [&](const wallet::WalletUtxo& u) {
        return u.account_type == wallet::AccountType::amp || excluded.contains(u.outpoint);
    });
    auto built = build_ordinary(state, utxos, std::move(recipients), std::nullopt, false);
    if (!built) return std::unexpected(built.error());
    return BuiltPayment{std::move(built->pset), std::move(built->output_secrets), std::move(built->blinding_nonces)};
}

// Finds the network fee of a policy-asset payment by running the selection alone: no address is
// derived and no PSET is built. Because the fee depends on which outputs are chosen, it holds for
// the wallet's present outputs and this amount.
base::Result<liquid::Amount> policy_payment_fee(const WorkerState& state, liquid::Amount amount, bool deduct)
{
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(ErrorCode::not_found, std::string{NO_WALLET_DATA});
    // Only the script's length weighs in the selection: a version-0 program of 32 bytes is the
    // longest a standard address carries.
    base::Bytes program(34, 0);
    // Byte 0 stays 0 for the witness version and 0x20 announces the 32 program bytes that follow,
    // which makes 34 in all. The zero program only gives the script its length and is never paid
    // to.
    program[1] = 0x20;
    liquid::Script script{std::move(program)};
    common::utxo_select::Recipient recipient{
        .address = liquid::Address{state.wallet_data->single_sig->network(), std::move(script), std::nullopt},
        .asset_id = policy_asset(state),
        .amount = amount.sat()};
    const auto args = selection_args(state, wallet_outputs(*state.wallet_data), {std::move(recipient)},
                                     deduct ? std::optional<std::size_t>{0} : std::nullopt, false);
    auto selection = common::utxo_select::select_utxos(args);
    if (!selection) return std::unexpected(selection.error().to_error());
    return liquid::Amount{selection->network_fee};
}

void process_create_tx(WorkerState& state, protocol::CreateTx&& request)
{
    From::CreateTxResult answer;
    auto created = create_tx(state, request);
    if (created) {
        answer.result = From::CreateTxResult::Result::CreatedTx{.value = std::move(created->answer)};
    } else {
        // The failure goes both to the log and to the UI, with the same text.
        CORVANTA_LOG(error, MODULE, "creating tx failed: {}", created.error().text());
        answer.result = From::CreateTxResult::Result::ErrorMsg{.value = created.error().text()};
    }
    state.ui.send_msg(From::Msg::CreateTxResult{.value = std::move(answer)});
}

void process_send_tx(WorkerState& state, const std::string& id)
{
    // No transaction has the zero txid (it would take a preimage of the hash), so an id that
    // does not read gets the answer of an unknown one, after the wallet check as before.
    auto sent = send_tx(state, liquid::Txid::from_display_hex(id).value_or(liquid::Txid{}));
    if (!sent) {
        CORVANTA_LOG(error, MODULE, "sending tx failed: {}", sent.error().text());
        From::SendResult answer;
        answer.result = From::SendResult::Result::ErrorMsg{.value = sent.error().text()};
        state.ui.send_msg(From::Msg::SendResult{.value = std::move(answer)});
        return;
    }
    // send_tx succeeds only with a wallet loaded, so a missing one here breaks the worker's own
    // rules and stops the process.
    if (!state.wallet_data) common::panic("must be set");
    // Success sends no message from here: the txid is left in the wallet data as the pending
    // result, whereas a failure is answered at once above.
    state.wallet_data->pending_send_result = *sent;
}

}  // namespace corvanta::client::worker
