/*
 * Chooses inputs, change and network fee for a transaction whose fee the user pays in the policy
 * asset, and supplies the weight table and helpers that the payjoin selection also uses.
 * select_utxos logs around select_utxos_impl, which checks the arguments, settles the other
 * assets, and only then picks policy-asset inputs, because the fee depends on the weight of
 * everything else. Policy inputs come from one of three paths: fee deducted from a recipient, all
 * UTXOs spent, or a search for a changeless match with a greedy fallback. Failures travel back as
 * Error values.
 */
#include "common/selection/utxo_select.h"

#include <algorithm>
#include <limits>

#include "common/log/log.h"
#include "common/selection/coin_select.h"
#include "common/selection/debug_form.h"
#include "common/selection/shared.h"

namespace corvanta::common::utxo_select {

using namespace detail;

std::string Error::text() const
{
    switch (kind) {
    case Kind::InvalidArgs: return "invalid args: " + detail;
    case Kind::InsufficientFunds: return "insufficient funds";
    case Kind::NoUtxosForNetworkFee: return "no LBTC for the network fee";
    }
    return "insufficient funds";
}

// Every kind maps to the same error code, so callers can tell them apart only by the text.
base::Error Error::to_error() const { return base::Error{base::ErrorCode::invalid_input, text()}; }

// The largest each input can get once signed, so that the fee is never short of the relay
// minimum: a DER signature with its hash type takes at most 72 bytes (a 33-byte R, a low S).
// The AMP 2-of-2 input (P2SH-P2WSH) is 4 x 76 (outpoint 36, scriptSig 35 with its length
// byte, sequence 4) plus a witness of 223: the two issuance proof lengths, the stack
// count, the empty dummy, two signatures of 72 and the 71-byte script (each with its
// length byte), and the peg-in count. Neither the user's signer nor the service's grinds
// R, so both signatures may take the long form at once.
std::uint64_t input_weight(WalletType wallet)
{
    switch (wallet) {
    case WalletType::Native: return 275;
    case WalletType::Nested: return 367;
    case WalletType::AMP: return 527;
    }
    // A value outside the enum gets the heaviest weight, so the fee errs upwards.
    return 527;
}

// Agrees with the formula in recipient_weight: 4 x 22 + 178 = 266 for a 22-byte script and 4 x 23
// + 178 = 270 for a 23-byte one.
std::uint64_t change_weight(WalletType wallet) { return wallet == WalletType::Native ? 266 : 270; }

std::uint64_t recipient_weight(const Recipient& recipient)
{
    // The address is not known yet, so the wallet type alone decides the weight.
    if (const auto* unknown = std::get_if<UnknownAddress>(&recipient.address)) return change_weight(unknown->wallet);
    return 4 * std::get<liquid::Address>(recipient.address).script_pubkey.size() + 178;
}

// Both divisions round up through the remainder instead of adding to the weight first, which could
// overflow. Weight 1570 gives 392.5, so 393 virtual bytes, then 39.3, so a fee of 40.
std::uint64_t fee_for_weight(std::uint64_t weight)
{
    const std::uint64_t vsize = weight / 4 + (weight % 4 != 0 ? 1 : 0);
    return vsize / 10 + (vsize % 10 != 0 ? 1 : 0);
}

// What a UTXO adds after paying for its own input, in fortieths of a unit, since one unit of fee
// buys 40 weight units. A Native UTXO of 10 gives 400 - 275 = 125; one of 6 gives 240, less than
// its weight, and so 0.
std::uint64_t effective_value(const Utxo& utxo)
{
    const std::uint64_t weight = input_weight(utxo.wallet);
    // Values too large to multiply by 40 are clamped to the maximum instead of wrapping.
    if (utxo.value > std::numeric_limits<std::uint64_t>::max() / 40) return std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t scaled = utxo.value * 40;
    return scaled > weight ? scaled - weight : 0;
}

namespace detail {

Result<std::map<liquid::AssetId, std::uint64_t>> asset_targets(const std::vector<Recipient>& recipients)
{
    std::map<liquid::AssetId, std::uint64_t> targets;
    for (const auto& r : recipients) {
        // operator[] starts a new asset at zero, so the first amount needs no special case.
        auto& sum = targets[r.asset_id];
        if (sum > std::numeric_limits<std::uint64_t>::max() - r.amount)
            return std::unexpected(invalid_args("amount overflow"));
        sum += r.amount;
    }
    return targets;
}

std::map<liquid::AssetId, WalletType> change_wallets(const std::vector<Utxo>& utxos,
                                                     const std::map<liquid::AssetId, WalletType>& forced)
{
    std::map<liquid::AssetId, WalletType> wallets;
    for (const auto& u : utxos) {
        auto [it, inserted] = wallets.emplace(u.asset_id, u.wallet);
        // Relies on the declared order of WalletType: an asset held in both Nested and AMP wallets
        // gets its change in Nested.
        if (!inserted) it->second = std::min(it->second, u.wallet);
    }
    // Forced entries replace the computed choice and may name assets that have no UTXO at all.
    for (const auto& [asset, wallet] : forced) wallets[asset] = wallet;
    return wallets;
}

// Handles each asset on its own: gathers its UTXOs, checks that they cover the target, picks
// values, maps these back to UTXOs, and records any excess as change. One asset falling short
// fails the whole call.
Result<AssetSelection> select_other_assets(const std::vector<Utxo>& utxos,
                                           const std::map<liquid::AssetId, std::uint64_t>& targets,
                                           const std::map<liquid::AssetId, WalletType>& wallets, bool use_all_utxos,
                                           const liquid::AssetId& excluded)
{
    std::vector<liquid::AssetId> assets;
    for (const auto& [asset, target] : targets) assets.push_back(asset);
    // Brings in assets nobody is paid in. Their target is 0, so their full value comes back as
    // change.
    if (use_all_utxos)
        for (const auto& u : utxos) assets.push_back(u.asset_id);
    // Sorting makes duplicates adjacent, which std::unique needs, and fixes the output order.
    std::sort(assets.begin(), assets.end());
    assets.erase(std::unique(assets.begin(), assets.end()), assets.end());
    std::erase(assets, excluded);

    AssetSelection out;
    for (const auto& asset : assets) {
        const auto found = targets.find(asset);
        const std::uint64_t target = found == targets.end() ? 0 : found->second;
        std::vector<Utxo> own;
        std::vector<std::uint64_t> amounts;
        std::uint64_t total = 0;
        for (const auto& u : utxos) {
            if (u.asset_id != asset) continue;
            own.push_back(u);
            amounts.push_back(u.value);
            // The total saturates because it serves only the comparison with the target; a wrapped
            // sum could look too small.
            total = total > std::numeric_limits<std::uint64_t>::max() - u.value ? std::numeric_limits<std::uint64_t>::max()
                                                                                : total + u.value;
        }
        if (total < target) return std::unexpected(insufficient_funds());
        std::vector<std::uint64_t> chosen = amounts;
        if (!use_all_utxos) {
            auto picked = coin_select::select_exact_or_greedy(target, amounts);
            if (!picked) return std::unexpected(insufficient_funds());
            chosen = std::move(*picked);
        }
        std::uint64_t chosen_total = 0;
        for (auto v : chosen) chosen_total += v;
        // Selection works on bare amounts, so the UTXOs are found again by value. Where several
        // share a value, the earlier ones in the list are taken.
        for (auto& u : map_back(own, chosen, [](const Utxo& x) { return x.value; })) out.inputs.push_back(u);
        if (chosen_total > target) {
            const auto wallet = wallets.find(asset);
            out.changes.push_back(Change{wallet == wallets.end() ? WalletType::Native : wallet->second, asset,
                                         chosen_total - target});
        }
    }
    return out;
}

// Works on its own copy of the list, so the caller's recipients stay unchanged. Without an index
// the amount is ignored.
Result<std::vector<Recipient>> deduct(std::vector<Recipient> recipients, std::uint64_t amount,
                                      std::optional<std::size_t> index)
{
    if (!index) return recipients;
    auto& r = recipients.at(*index);
    // Equality fails as well, so the recipient keeps at least 1: an amount of 1000 less 40 becomes
    // 960, while an amount of 40 less 40 is an error.
    if (r.amount <= amount)
        return std::unexpected(invalid_args("can't deduct fee because the recipient amount is too small"));
    r.amount -= amount;
    return recipients;
}

// The first failing check decides the message. The deduction asset is the policy asset for
// select_utxos and the fee asset for the payjoin selection.
Result<void> check_args(const std::vector<Utxo>& utxos, const std::vector<Recipient>& recipients,
                        std::optional<std::size_t> deduct_fee, const liquid::AssetId& deduct_asset)
{
    for (const auto& u : utxos)
        if (u.value == 0) return std::unexpected(invalid_args("utxo value is 0"));
    for (const auto& r : recipients)
        if (r.amount == 0) return std::unexpected(invalid_args("recipient amount is 0"));
    if (deduct_fee) {
        // The bound has to be tested before the index is used in the next check, and deduct relies
        // on it later.
        if (*deduct_fee >= recipients.size())
            return std::unexpected(invalid_args("can't deduct network fee from the output, no such index"));
        if (recipients[*deduct_fee].asset_id != deduct_asset)
            return std::unexpected(invalid_args("can't deduct network fee from the output, different asset"));
    }
    return {};
}

}  // namespace detail

namespace {

std::uint64_t weight_of(const std::vector<Utxo>& inputs)
{
    std::uint64_t w = 0;
    for (const auto& u : inputs) w += input_weight(u.wallet);
    return w;
}

std::uint64_t sum_of(const std::vector<Utxo>& utxos)
{
    std::uint64_t total = 0;
    for (const auto& u : utxos) total += u.value;
    return total;
}

// The policy-asset share of the result, filled by one of the branches in select_utxos_impl.
// Normally the inputs equal target + change + network_fee. When a recipient bears the fee they
// equal target + change, and the fee is taken from that recipient at the end.
struct PolicyPart {
    std::vector<Utxo> inputs;
    std::uint64_t change = 0;
    std::uint64_t network_fee = 0;
};

}  // namespace

namespace {
Result<Res> select_utxos_impl(const Args& args);
}  // namespace

Result<Res> select_utxos(const Args& args)
{
    CORVANTA_LOG(debug, LOG_MODULE, "utxo select: {}", debug_form(args));
    auto res = select_utxos_impl(args);
    CORVANTA_LOG(debug, LOG_MODULE, "utxo res: {}", res ? debug_form(*res) : debug_form(res.error()));
    return res;
}

namespace {
Result<Res> select_utxos_impl(const Args& args)
{
    std::vector<Utxo> utxos = args.utxos;
    // Sorting a copy makes the result independent of the caller's order. Within one asset, Native
    // UTXOs come first and smaller values precede larger ones of the same wallet type, which is
    // the order the greedy fallback spends them in.
    std::sort(utxos.begin(), utxos.end());
    if (auto ok = check_args(utxos, args.recipients, args.deduct_fee, args.policy_asset); !ok)
        return std::unexpected(ok.error());

    auto wallets = change_wallets(utxos, args.force_change_wallets);
    auto targets = asset_targets(args.recipients);
    if (!targets) return std::unexpected(targets.error());
    auto assets = select_other_assets(utxos, *targets, wallets, args.use_all_utxos, args.policy_asset);
    if (!assets) return std::unexpected(assets.error());

    // Weight of everything except the policy-asset inputs and change, which are still open. It
    // must be complete before any fee is computed.
    std::uint64_t w0 = TX_BASE_WEIGHT + weight_of(assets->inputs);
    for (const auto& r : args.recipients) w0 += recipient_weight(r);
    for (const auto& c : assets->changes) w0 += change_weight(c.wallet);

    const auto target_it = targets->find(args.policy_asset);
    const std::uint64_t target = target_it == targets->end() ? 0 : target_it->second;
    std::vector<Utxo> policy;
    for (const auto& u : utxos)
        if (u.asset_id == args.policy_asset) policy.push_back(u);
    // Separates having nothing to pay the fee with from being unable to cover a policy-asset
    // recipient, which is reported as insufficient funds.
    if (target == 0 && policy.empty()) return std::unexpected(Error{Error::Kind::NoUtxosForNetworkFee, {}});
    const auto wallet_it = wallets.find(args.policy_asset);
    if (wallet_it == wallets.end()) return std::unexpected(insufficient_funds());
    const WalletType change_wallet = wallet_it->second;
    const std::uint64_t change_w = change_weight(change_wallet);
    const std::uint64_t total = sum_of(policy);
    // An exact match is enough only when the fee comes out of a recipient; otherwise nothing would
    // remain to pay it.
    if (total < target || (total == target && !args.deduct_fee)) return std::unexpected(insufficient_funds());

    PolicyPart part;
    if (args.deduct_fee) {
        if (args.use_all_utxos) {
            part.inputs = policy;
        } else {
            std::vector<std::uint64_t> values;
            for (const auto& u : policy) values.push_back(u.value);
            // The target is selected without any fee on top, because the recipient's amount
            // already contains it.
            auto picked = coin_select::select_exact_or_greedy(target, values);
            if (!picked) return std::unexpected(insufficient_funds());
            part.inputs = map_back(policy, *picked, [](const Utxo& x) { return x.value; });
        }
        part.change = sum_of(part.inputs) - target;
        // The change output is priced only if it will exist, since its weight raises the fee the
        // recipient bears.
        part.network_fee = fee_for_weight(w0 + weight_of(part.inputs) + (part.change > 0 ? change_w : 0));
    } else if (args.use_all_utxos) {
        part.inputs = policy;
        const std::uint64_t surplus = total - target;
        const std::uint64_t weight = w0 + weight_of(policy);
        if (surplus < fee_for_weight(weight)) return std::unexpected(insufficient_funds());
        const std::uint64_t fee_with_change = fee_for_weight(weight + change_w);
        // A surplus that cannot pay for a change output and leave something in it goes to the fee.
        // With weight 1000 and Native change the fees are 25 and 32: a surplus of 24 fails, 30 is
        // paid as fee whole, and 40 pays 32 and returns 8.
        if (surplus <= fee_with_change) {
            part.network_fee = surplus;
        } else {
            part.network_fee = fee_with_change;
            part.change = surplus - fee_with_change;
        }
    } else {
        std::vector<std::uint64_t> candidates;
        for (const auto& u : policy)
            if (effective_value(u) != 0) candidates.push_back(effective_value(u));
        // Target and candidates share the scale of effective_value. A target of 100 with w0 of 488
        // becomes 4488; a Native UTXO of 120 counts 4800 - 275 = 4525 and covers it.
        const auto hit = coin_select::branch_and_bound(40 * target + w0, change_w, candidates);
        if (hit) {
            // The key must be the number the candidates were built from, here the effective value
            // and not the plain amount.
            part.inputs = map_back(policy, *hit, [](const Utxo& x) { return effective_value(x); });
            // No change output is made, so the excess over the target is the fee: 120 - 100 = 20
            // in the example above, just what weight 763 requires.
            part.network_fee = sum_of(part.inputs) - target;
        } else {
            std::uint64_t running = 0;
            bool reached = false;
            for (const auto& u : policy) {
                part.inputs.push_back(u);
                running += u.value;
                // Each added input raises the weight, so the fee is worked out again every round,
                // with a change output counted in. For target 100, w0 488 and one Native UTXO of
                // 150 the weight is 1029 and the fee 26, leaving 24 as change.
                const std::uint64_t fee = fee_for_weight(w0 + weight_of(part.inputs) + change_w);
                if (running >= target + fee) {
                    part.network_fee = fee;
                    // Can be 0 on an exact hit; the output is then left out below and the fee
                    // stays as computed.
                    part.change = running - target - fee;
                    reached = true;
                    break;
                }
            }
            if (!reached) return std::unexpected(insufficient_funds());
        }
    }

    Res res;
    res.inputs = std::move(assets->inputs);
    res.inputs.insert(res.inputs.end(), part.inputs.begin(), part.inputs.end());
    res.change = std::move(assets->changes);
    if (part.change > 0) res.change.push_back(Change{change_wallet, args.policy_asset, part.change});
    res.network_fee = part.network_fee;
    // Lowers the chosen recipient by the final fee, which was not known until the inputs and
    // change were settled.
    auto updated = deduct(args.recipients, args.deduct_fee ? part.network_fee : 0, args.deduct_fee);
    if (!updated) return std::unexpected(updated.error());
    res.updated_recipients = std::move(*updated);
    return res;
}

}  // namespace

}  // namespace corvanta::common::utxo_select
