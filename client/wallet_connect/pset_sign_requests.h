#pragma once
// The sign-request checks and signing over the signer's accounts, as the worker uses them:
// inspect decodes the site's PSET and summarises it over every account; sign signs exactly
// the inputs that summary counted, and nothing when the PSET no longer summarises cleanly.

#include <functional>
#include <span>
#include <vector>

#include "client/wallet_connect/sign_check.h"
#include "client/wallet_connect/wallet_connect_side.h"

namespace corvanta::client::wallet_connect {

/// Signs the given inputs of a PSET with the wallet's keys (SIGHASH_ALL). Owner: the worker.
class InputSigner {
public:
    virtual ~InputSigner() = default;
    [[nodiscard]] virtual base::Result<void> sign_inputs(liquid::Pset& pset, std::span<const std::uint32_t> inputs) = 0;
};

/// Reads the accounts for one call. The returned views live until the next call.
using AccountsSource = std::function<std::vector<const AccountView*>()>;

class PsetSignRequests final : public SignRequests {
public:
    /// `known_asset` tells whether the worker's asset list has the asset (unknown ones are
    /// looked up by the worker before the request is shown).
    PsetSignRequests(liquid::Network network, liquid::AssetId policy_asset, AccountsSource accounts,
                     InputSigner& signer, std::function<void(const liquid::AssetId&)> ensure_asset_known);

    [[nodiscard]] base::Result<protocol::From::SignerRequest::Sign> inspect(
        const api::connect_api::SignRequest& request) override;
    [[nodiscard]] base::Result<std::string> sign(const api::connect_api::SignRequest& request) override;

private:
    struct CheckedPset {
        liquid::Pset pset;
        SignSummary summary;
    };
    /// The request's PSET decoded and summarised over the accounts as they are now. Errors:
    /// decoding's, summarize_pset's, "no input of this wallet", check_recipients_shown's.
    [[nodiscard]] base::Result<CheckedPset> checked_pset(const api::connect_api::SignRequest& request) const;

    liquid::Network m_network;
    liquid::AssetId m_policy_asset;
    AccountsSource m_accounts;
    InputSigner& m_signer;
    std::function<void(const liquid::AssetId&)> m_ensure_asset_known;
};

/// The UI's form of a summary: balances in ascending asset-id order (display hex), recipients
/// that have an address, an asset and a value, the addresses of those whose value or asset
/// the wallet cannot read (unknown_amount_recipients), the fee in `policy_asset` (0 when none).
[[nodiscard]] protocol::From::SignerRequest::Sign to_sign_message(const SignSummary& summary,
                                                                  const liquid::AssetId& policy_asset);

/// Refuses a summary with a recipient that no screen can show: an output without an address
/// that pays anything, or may ("output <i> pays a script without an address: <hex>"). A
/// recipient with an address is always shown, its amount as unknown when it cannot be read.
[[nodiscard]] base::Result<void> check_recipients_shown(const SignSummary& summary, const liquid::Pset& pset);

/// Decodes base64 and parses the PSET. Errors: the decoder's or the parser's.
[[nodiscard]] base::Result<liquid::Pset> decode_pset(std::string_view base64);

}  // namespace corvanta::client::wallet_connect
