#pragma once
// Steps shared by both selection entry points. Internal to common_selection.

#include "common/selection/utxo_select.h"

namespace corvanta::common::utxo_select::detail {

[[nodiscard]] inline Error invalid_args(std::string detail)
{
    return Error{Error::Kind::InvalidArgs, std::move(detail)};
}
[[nodiscard]] inline Error insufficient_funds() { return Error{Error::Kind::InsufficientFunds, {}}; }

/// Sum of the recipients' amounts per asset. Errors: "amount overflow".
[[nodiscard]] Result<std::map<liquid::AssetId, std::uint64_t>> asset_targets(const std::vector<Recipient>& recipients);

/// Smallest wallet type seen per asset among the UTXOs, then the forced entries on top.
[[nodiscard]] std::map<liquid::AssetId, WalletType> change_wallets(const std::vector<Utxo>& utxos,
                                                                   const std::map<liquid::AssetId, WalletType>& forced);

/// Takes, in list order, one UTXO per chosen value (a multiset of values).
/// `key` maps a UTXO to the number the values were chosen by (its value or effective value).
template <typename Key>
[[nodiscard]] std::vector<Utxo> map_back(const std::vector<Utxo>& utxos, std::vector<std::uint64_t> chosen, Key key)
{
    std::vector<Utxo> out;
    for (const auto& utxo : utxos) {
        for (auto it = chosen.begin(); it != chosen.end(); ++it) {
            if (*it == key(utxo)) {
                out.push_back(utxo);
                chosen.erase(it);
                break;
            }
        }
    }
    return out;
}

struct AssetSelection {
    std::vector<Utxo> inputs;
    std::vector<Change> changes;
};

/// Inputs and change for every asset but `excluded`, in ascending asset order.
[[nodiscard]] Result<AssetSelection> select_other_assets(const std::vector<Utxo>& utxos,
                                                         const std::map<liquid::AssetId, std::uint64_t>& targets,
                                                         const std::map<liquid::AssetId, WalletType>& wallets,
                                                         bool use_all_utxos, const liquid::AssetId& excluded);

/// Subtracts `amount` from the recipient at `index` (when given). Errors: "can't deduct
/// fee because the recipient amount is too small".
[[nodiscard]] Result<std::vector<Recipient>> deduct(std::vector<Recipient> recipients, std::uint64_t amount,
                                                    std::optional<std::size_t> index);

/// The argument checks both entry points run first, in their fixed order.
[[nodiscard]] Result<void> check_args(const std::vector<Utxo>& utxos, const std::vector<Recipient>& recipients,
                                      std::optional<std::size_t> deduct_fee, const liquid::AssetId& deduct_asset);

}  // namespace corvanta::common::utxo_select::detail
