/*
 * Builds a transaction in which one service UTXO pays the network fee in the policy asset and the
 * user repays the service in the fee asset. The public entry point logs its input and outcome
 * around select_payjoin_impl, which holds the whole algorithm. That function settles the other
 * assets through the shared helpers, then tries growing prefixes of the user's fee-asset UTXOs,
 * with and without change, and keeps the trial with the lowest service fee. Nothing is stored
 * between calls.
 */
#include <cmath>
#include <limits>

#include "common/log/log.h"
#include "common/selection/debug_form.h"
#include "common/selection/shared.h"
#include "common/selection/utxo_select.h"

namespace corvanta::common::utxo_select {

using namespace detail;

namespace {

// Truncation toward zero with the bounds of the unsigned range: negative (or NaN) gives
// 0, anything beyond 64 bits gives the largest value.
std::uint64_t truncate_fee(double product)
{
    if (!(product > 0)) return 0;
    // The literal is 2^64, which a double holds exactly. Converting a double at or above it to a
    // 64-bit integer is undefined behaviour, so the bound is tested before the cast.
    if (product >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(product);
}

// Compares with the headroom left below the maximum before adding, because unsigned addition would
// wrap to a small number.
std::uint64_t add_saturating(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// One trial: the first n fee-asset UTXOs, with the fees that follow from that choice. An empty
// change means the transaction gets no fee-asset change output.
struct Candidate {
    std::size_t n = 0;
    std::optional<std::uint64_t> change;
    std::uint64_t network_fee = 0;
    std::uint64_t server_fee = 0;
};

}  // namespace

namespace {
Result<payjoin::Res> select_payjoin_impl(const payjoin::Args& args);
}  // namespace

Result<payjoin::Res> select_payjoin_utxos(const payjoin::Args& args)
{
    CORVANTA_LOG(debug, LOG_MODULE, "utxo select: {}", debug_form(args));
    auto res = select_payjoin_impl(args);
    CORVANTA_LOG(debug, LOG_MODULE, "utxo res: {}", res ? debug_form(*res) : debug_form(res.error()));
    return res;
}

namespace {
Result<payjoin::Res> select_payjoin_impl(const payjoin::Args& args)
{
    // The fee asset is passed as the deduction asset, so a recipient chosen to bear the service
    // fee must be paid in it.
    if (auto ok = check_args(args.utxos, args.recipients, args.deduct_fee, args.fee_asset); !ok)
        return std::unexpected(ok.error());
    // The service's input funds only the network fee and its own change: a policy-asset
    // recipient would be paid by nobody, and the transaction would not balance.
    if (args.fee_asset == args.policy_asset)
        return std::unexpected(invalid_args("fee asset must not be the policy asset"));
    for (const auto& r : args.recipients)
        if (r.asset_id == args.policy_asset)
            return std::unexpected(invalid_args("recipients in the policy asset are not supported with payjoin"));

    auto targets = asset_targets(args.recipients);
    if (!targets) return std::unexpected(targets.error());
    auto wallets = change_wallets(args.utxos, args.force_change_wallets);
    // Excluding the policy asset keeps the user's own policy-asset UTXOs out of the transaction,
    // even with use_all_utxos. The fee asset still takes part, and its picks are dropped next
    // because the loop below selects it again with the service fee included.
    auto assets = select_other_assets(args.utxos, *targets, wallets, args.use_all_utxos, args.policy_asset);
    if (!assets) return std::unexpected(assets.error());
    std::erase_if(assets->inputs, [&](const Utxo& u) { return u.asset_id == args.fee_asset; });
    std::erase_if(assets->changes, [&](const Change& c) { return c.asset_id == args.fee_asset; });

    if (args.server_utxos.empty()) return std::unexpected(invalid_args("server_utxos is empty"));
    for (const auto& u : args.server_utxos)
        if (u.asset_id != args.policy_asset) return std::unexpected(invalid_args("server UTXO is not in the policy asset"));
    const Utxo* server = &args.server_utxos.front();
    // With >= the last of several equally large UTXOs wins: values 5, 9, 9 give the third.
    for (const auto& u : args.server_utxos)
        if (u.value >= server->value) server = &u;

    // Keeps the caller's order, which decides what each prefix contains.
    std::vector<Utxo> fee_utxos;
    for (const auto& u : args.utxos)
        if (u.asset_id == args.fee_asset) fee_utxos.push_back(u);
    if (fee_utxos.empty()) return std::unexpected(insufficient_funds());
    const auto target_it = targets->find(args.fee_asset);
    const std::uint64_t fee_target = target_it == targets->end() ? 0 : target_it->second;
    // at() finds an entry here, since change_wallets records each asset seen among the UTXOs and
    // fee_utxos is not empty.
    const WalletType fee_change_wallet = wallets.at(args.fee_asset);

    // Weight common to all trials. The service's wallet type is counted for one input and two
    // outputs: Native gives 222 + 275 + 2 x 266 = 1029.
    std::uint64_t fixed_weight = TX_BASE_WEIGHT + input_weight(server->wallet) + change_weight(server->wallet) * 2;
    for (const auto& u : assets->inputs) fixed_weight += input_weight(u.wallet);
    for (const auto& r : args.recipients) fixed_weight += recipient_weight(r);
    for (const auto& c : assets->changes) fixed_weight += change_weight(c.wallet);

    std::optional<Candidate> best;
    for (bool with_change : {false, true}) {
        // With use_all_utxos only the full list qualifies; shorter prefixes just feed the running
        // totals.
        const std::size_t first_n = args.use_all_utxos ? fee_utxos.size() : 1;
        // Running totals over the first n fee-asset UTXOs.
        std::uint64_t sum = 0;
        std::uint64_t weight = fixed_weight + (with_change ? change_weight(fee_change_wallet) : 0);
        for (std::size_t n = 1; n <= fee_utxos.size(); ++n) {
            sum = add_saturating(sum, fee_utxos[n - 1].value);
            weight += input_weight(fee_utxos[n - 1].wallet);
            // Skipping sums below the target also keeps the surplus subtraction from wrapping.
            if (n < first_n || sum < fee_target) continue;
            Candidate c{.n = n, .change = std::nullopt, .network_fee = fee_for_weight(weight), .server_fee = 0};
            // Equality is refused too, so the service's change is at least 1.
            if (server->value <= c.network_fee) return std::unexpected(invalid_args("server UTXO is too small"));
            // A network fee of 46 at price 2.5 with a fixed fee of 100 gives 115 + 100 = 215.
            c.server_fee = add_saturating(truncate_fee(static_cast<double>(c.network_fee) * args.price), args.fixed_fee);
            const std::uint64_t surplus = sum - fee_target;
            if (args.deduct_fee) {
                // The recipient bears the fee here, so the surplus is purely change, and just one
                // of the two passes fits a given prefix.
                if (with_change != (surplus > 0)) continue;
                if (with_change) c.change = surplus;
            } else if (!with_change) {
                if (surplus < c.server_fee) continue;
                // Without a change output the whole surplus goes to the service. With a surplus of
                // 500 this trial costs 500, so a trial with change and a fee of 215 beats it and
                // returns 285.
                c.server_fee = surplus;
            } else {
                if (surplus <= c.server_fee) continue;
                c.change = surplus - c.server_fee;
            }
            // Strict comparison lets the earlier trial win a tie: no change before change, then
            // fewer inputs.
            if (!best || c.server_fee < best->server_fee) best = c;
        }
    }
    if (!best) return std::unexpected(insufficient_funds());

    payjoin::Res res;
    res.inputs = std::move(assets->inputs);
    res.inputs.insert(res.inputs.end(), fee_utxos.begin(), fee_utxos.begin() + static_cast<std::ptrdiff_t>(best->n));
    res.change = std::move(assets->changes);
    if (best->change) res.change.push_back(Change{fee_change_wallet, args.fee_asset, *best->change});
    res.server_inputs = {*server};
    res.server_change = Change{server->wallet, args.policy_asset, server->value - best->network_fee};
    res.network_fee = best->network_fee;
    res.server_fee = best->server_fee;
    // Runs after selection because the fee is known only now; it fails if the recipient would be
    // left with nothing.
    auto updated = deduct(args.recipients, args.deduct_fee ? best->server_fee : 0, args.deduct_fee);
    if (!updated) return std::unexpected(updated.error());
    res.updated_recipients = std::move(*updated);
    return res;
}

}  // namespace

}  // namespace corvanta::common::utxo_select
