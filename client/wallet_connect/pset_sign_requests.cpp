/*
 * Turns a site's base64 PSET into a summary for the user and, on a later call, into a signed PSET.
 * Both inspect and sign go through checked_pset, which decodes, summarises over the current
 * accounts and refuses what cannot be shown. Signing therefore relies on no result kept from
 * inspect; it signs the input list of its own fresh summary.
 */
#include "client/wallet_connect/pset_sign_requests.h"

#include <fmt/format.h>

#include "common/types/text_forms.h"

namespace corvanta::client::wallet_connect {

base::Result<liquid::Pset> decode_pset(std::string_view base64)
{
    auto bytes = common::types::base64_decode(base64);
    if (!bytes) return std::unexpected(bytes.error());
    return liquid::Pset::parse(*bytes);
}

protocol::From::SignerRequest::Sign to_sign_message(const SignSummary& summary, const liquid::AssetId& policy_asset)
{
    protocol::From::SignerRequest::Sign sign;
    // Ordered by the display form, which is what the UI sorts and shows.
    std::map<std::string, std::int64_t> balances;
    for (const auto& [asset, amount] : summary.net) balances.emplace(asset.to_display_hex(), amount);
    // Amounts keep their sign: negative when the wallet pays out more of the asset than it gets
    // back.
    for (const auto& [asset, amount] : balances) sign.balances.push_back({.asset_id = asset, .amount = amount});
    for (const auto& recipient : summary.recipients) {
        if (!recipient.address) continue;  // refused by check_recipients_shown unless it pays nothing
        // A user must never approve a payment to a destination no screen shows: an output the
        // wallet cannot read is shown with its address and its amount as unknown.
        if (!recipient.asset || !recipient.value) {
            // Either field missing is enough: an amount without its asset, or an asset without its
            // amount, would mislead.
            sign.unknown_amount_recipients.push_back(*recipient.address);
            continue;
        }
        sign.recipients.push_back({.address = *recipient.address,
                                   .amount = static_cast<std::int64_t>(*recipient.value),
                                   .asset_id = recipient.asset->to_display_hex()});
    }
    auto fee = summary.fees.find(policy_asset);
    // Fees in other assets are not part of this figure; the message has one fee field, for the
    // policy asset.
    sign.network_fee = fee == summary.fees.end() ? 0 : fee->second;
    return sign;
}

// `pset` must be the one the summary was made from, since recipient.output indexes its outputs
// unchecked.
base::Result<void> check_recipients_shown(const SignSummary& summary, const liquid::Pset& pset)
{
    for (const auto& recipient : summary.recipients) {
        if (recipient.address) continue;
        // An unreadable value is an empty optional and does not equal zero, so it is refused. An
        // explicit zero beside a value commitment is refused too, because the commitment may hide
        // another amount.
        if (recipient.value == std::uint64_t{0} && !pset.outputs()[recipient.output].value_commitment()) continue;
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("output {} pays a script without an address: {}", recipient.output,
                                      pset.outputs()[recipient.output].script().to_hex()));
    }
    return {};
}

PsetSignRequests::PsetSignRequests(liquid::Network network, liquid::AssetId policy_asset, AccountsSource accounts,
                                   InputSigner& signer, std::function<void(const liquid::AssetId&)> ensure_asset_known)
    : m_network{network},
      m_policy_asset{policy_asset},
      m_accounts{std::move(accounts)},
      m_signer{signer},
      m_ensure_asset_known{std::move(ensure_asset_known)}
{
}

base::Result<PsetSignRequests::CheckedPset> PsetSignRequests::checked_pset(
    const api::connect_api::SignRequest& request) const
{
    auto pset = decode_pset(request.pset);
    if (!pset) return std::unexpected(pset.error());
    // The views last until the accounts source is called again, so they are used within this call
    // and not stored.
    const auto accounts = m_accounts();
    auto summary = summarize_pset(*pset, accounts, m_network);
    if (!summary) return std::unexpected(summary.error());
    // Without an own input there would be nothing to sign, and the request would otherwise come
    // back unsigned as if it had succeeded.
    if (summary->own_inputs.empty()) return base::fail(base::ErrorCode::invalid_input, "no input of this wallet");
    if (auto shown = check_recipients_shown(*summary, *pset); !shown) return std::unexpected(shown.error());
    return CheckedPset{std::move(*pset), std::move(*summary)};
}

base::Result<protocol::From::SignerRequest::Sign> PsetSignRequests::inspect(
    const api::connect_api::SignRequest& request)
{
    auto checked = checked_pset(request);
    if (!checked) return std::unexpected(checked.error());
    // The callback is optional. It runs before the message is returned, so the assets in the
    // balances can be looked up before the request is shown.
    if (m_ensure_asset_known) {
        for (const auto& [asset, amount] : checked->summary.net) m_ensure_asset_known(asset);
    }
    return to_sign_message(checked->summary, m_policy_asset);
}

base::Result<std::string> PsetSignRequests::sign(const api::connect_api::SignRequest& request)
{
    // Checked again with the accounts as they are now: only what the check counts is signed.
    auto checked = checked_pset(request);
    if (!checked) return std::unexpected(checked.error());
    // Signs the checked copy in place. On an error that copy is dropped, so a partly signed PSET
    // does not reach the site.
    if (auto signed_ok = m_signer.sign_inputs(checked->pset, checked->summary.own_inputs); !signed_ok) {
        return std::unexpected(signed_ok.error());
    }
    return common::types::base64_encode(checked->pset.serialize());
}

}  // namespace corvanta::client::wallet_connect
