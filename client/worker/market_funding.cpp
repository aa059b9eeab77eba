// The wallet side of two-step orders: the funding transaction (selected, built and blinded as a
// payment, signed with the software keys), the key of its funding output, and its broadcast.

#include "client/env/env.h"
#include "client/worker/amp_swaps.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/market_wiring.h"
#include "client/worker/send_requests.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/panic_handler.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/tx/address.h"
#include "wallet_kit/signer.h"

namespace corvanta::client::worker {
namespace {

using base::ErrorCode;
using base::fail;

// The private key at `path` below the wallet's master key.
base::Result<liquid::PrivateKey> derive_key(const WorkerState& state, std::span<const std::uint32_t> path)
{
    auto master = software_master_key(state);
    if (!master) return std::unexpected(master.error());
    auto child = master->derive_path(path);
    if (!child) return std::unexpected(child.error());
    return child->private_key().clone();
}

// The funding output's secrets must open its commitments: the server checks the same.
bool opens(const liquid::TxOut& out, const common::TxOutSecrets& secrets)
{
    const std::span<const std::uint8_t, 32> seed{secrets.asset_id.bytes()};
    auto generator = liquid::ct::generator_generate_blinded(seed, secrets.asset_bf);
    if (!generator) return false;
    auto commitment = liquid::ct::pedersen_commit(secrets.value_bf, secrets.value, *generator);
    if (!commitment) return false;
    return out.asset.commitment() == liquid::ct::generator_serialize(*generator) &&
           out.value.commitment() == liquid::ct::commitment_serialize(*commitment);
}

}  // namespace

std::optional<std::uint8_t> WorkerMarketHost::asset_precision(const api::AssetId& asset) const
{
    const auto* assets = server_assets(m_state);
    if (!assets) return std::nullopt;
    const auto& all = assets->all();
    const auto found = all.find(asset);
    if (found == all.end()) return std::nullopt;
    return found->second.precision.value();
}

base::Result<market::OfflineFunding> WorkerMarketHost::fund_offline_order(const liquid::AssetId& asset,
                                                                          liquid::Amount amount,
                                                                          const std::set<liquid::OutPoint>& excluded)
{
    if (!m_state.wallet_data || !m_state.wallet_data->single_sig) return fail(ErrorCode::not_found, "no wallet_data");
    // The pre-signed spend of an AMP output would need the service's signature ahead of the
    // fill, which the backend gives only for a whole transaction: such orders are not built.
    if (is_amp_asset(m_state, asset))
        return fail(ErrorCode::unsupported, "two-step orders can't give away an AMP asset");
    const bool jade = wallet_jade(m_state) != nullptr;
    if (!m_state.wallet_data->mnemonic && !jade) return fail(ErrorCode::unsupported, "jade is not set");
    const auto& session = *m_state.wallet_data->single_sig;
    m_funding_secrets.clear();
    auto target = fresh_external_address(m_state);
    if (!target) return std::unexpected(target.error());
    auto address = liquid::parse_address(target->address, session.network());
    if (!address) return std::unexpected(address.error());

    std::vector<common::utxo_select::Recipient> recipients;
    recipients.push_back({.address = *address, .asset_id = asset, .amount = amount.sat()});
    // Nor is the funding paid from the AMP account (its L-BTC included): build_payment spends
    // only the single-signature accounts.
    auto built = build_payment(m_state, std::move(recipients), excluded);
    if (!built) return std::unexpected(built.error());
    auto tx = built->pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    if (jade) {
        JadeSignOptions options;
        options.status = jade::JadeStatus::SignTx;
        options.pset = &built->pset;
        if (auto described = jade_payment_outputs(m_state, built->pset, *tx, built->blinding_nonces, options);
            !described) {
            return std::unexpected(described.error());
        }
        auto count = jade_sign_transaction(m_state, *tx, options);
        if (!count) return std::unexpected(count.error());
    } else {
        auto signer = wallet_kit::SoftwareSigner::from_mnemonic(m_state.wallet_data->mnemonic->view(), session.network());
        if (!signer) return std::unexpected(signer.error());
        auto count = session.sign_transaction(*tx, *signer);
        if (!count) return std::unexpected(count.error());
    }

    // Every output but the explicit fee is blinded, so the blinded outputs' secrets line up
    // with the transaction's outputs once the fee is skipped.
    std::optional<std::size_t> vout;
    std::size_t blinded = 0;
    for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
        if (tx->outputs[i].is_fee()) continue;
        if (tx->outputs[i].script_pubkey == address->script_pubkey && blinded < built->output_secrets.size() &&
            built->output_secrets[blinded].asset_id == asset && built->output_secrets[blinded].value == amount.sat()) {
            vout = i;
            break;
        }
        ++blinded;
    }
    if (!vout) common::panic("must exist");
    if (!opens(tx->outputs[*vout], built->output_secrets[blinded])) {
        return fail(ErrorCode::internal, "funding output does not open with its secrets");
    }

    std::optional<liquid::PrivateKey> key;
    market::SpendSigner device;
    if (jade) {
        device = jade_offline_spend_signer(m_state, *target, tx->outputs[*vout].asset);
    } else {
        auto derived = derive_key(m_state, target->path);
        if (!derived) return std::unexpected(derived.error());
        key = std::move(*derived);
    }
    const auto& secrets = built->output_secrets[blinded];
    market::FundingOutput output{liquid::OutPoint{tx->txid(), static_cast<std::uint32_t>(*vout)},
                                 tx->outputs[*vout].script_pubkey,
                                 tx->outputs[*vout].value,
                                 secrets.asset_id,
                                 secrets.asset_bf.clone(),
                                 liquid::Amount{secrets.value},
                                 secrets.value_bf.clone(),
                                 target->account_type == wallet::AccountType::nested_segwit};
    m_funding_secrets.insert_or_assign(tx->txid(), std::move(built->output_secrets));
    return market::OfflineFunding{std::move(*tx), std::move(output), std::move(key), std::move(device)};
}

base::Result<void> WorkerMarketHost::broadcast_funding(const liquid::Transaction& tx)
{
    if (!m_state.wallet_data || !m_state.wallet_data->single_sig) return fail(ErrorCode::not_found, "wallet not found");
    const auto& session = *m_state.wallet_data->single_sig;
    auto hex = tx.to_hex();
    if (!hex) return std::unexpected(hex.error());
    auto txid = session.broadcast_tx(*hex);
    if (!txid) return std::unexpected(txid.error());

    // The outputs' openings are kept as for a payment, so the wallet shows them without
    // rewinding its own proofs again.
    const auto found = m_funding_secrets.find(*txid);
    if (found != m_funding_secrets.end()) {
        keep_output_secrets(m_state.settings, *txid, found->second);
        m_funding_secrets.erase(found);
        save_settings(m_state);
    }
    session.fast_sync();
    return {};
}

}  // namespace corvanta::client::worker
