/*
 * Checks select_utxos against hand-picked error and edge cases and against random wallets.
 * args_with builds the input in which asset LBTC pays the network fee, and the tests then adjust
 * single fields such as deduct_fee or use_all_utxos. expect_sound is the shared oracle: it redoes
 * the accounting from the result alone, with weight_of and fee_for_weight giving the fee the
 * chosen transaction needs. The weight table test pins the constants that the other expectations
 * are computed from, so a changed weight shows up there first.
 */
#include <gtest/gtest.h>

#include <map>

#include "helpers.h"

namespace corvanta::common::utxo_select {
namespace {

using namespace test;
// This is the byte handed to asset() and utxo(). The random test draws asset numbers from 1 to 3,
// so about one UTXO in three can pay the fee.
constexpr std::uint8_t LBTC = 1;

Args args_with(std::vector<Utxo> utxos, std::vector<Recipient> recipients)
{
    Args a;
    a.policy_asset = asset(LBTC);
    a.utxos = std::move(utxos);
    a.recipients = std::move(recipients);
    return a;
}

// Adds up the weight from what was returned, by the wallet type of each input and change output,
// so a result whose fee was computed for different parts is caught.
std::uint64_t weight_of(const Res& res)
{
    std::uint64_t w = TX_BASE_WEIGHT;
    for (const auto& u : res.inputs) w += input_weight(u.wallet);
    for (const auto& r : res.updated_recipients) w += recipient_weight(r);
    for (const auto& c : res.change) w += change_weight(c.wallet);
    return w;
}

// Every asset balances: inputs = recipients + change (+ the fee in the policy asset);
// the fee pays for the weight of what was chosen, exactly so when there is policy change.
void expect_sound(const Args& args, const Res& res)
{
    // Signed, so that an asset paid out in excess of its inputs shows as a negative balance rather
    // than a huge positive number.
    std::map<liquid::AssetId, std::int64_t> balance;
    for (const auto& u : res.inputs) balance[u.asset_id] += u.value;
    for (const auto& r : res.updated_recipients) balance[r.asset_id] -= r.amount;
    for (const auto& c : res.change) balance[c.asset_id] -= c.value;
    // Indexing creates the policy asset's entry if no input had one, so a fee that nothing pays
    // for leaves a negative balance and fails.
    balance[args.policy_asset] -= res.network_fee;
    for (const auto& [a, b] : balance) EXPECT_EQ(b, 0) << a.to_internal_hex();
    for (const auto& c : res.change) EXPECT_GT(c.value, 0u);
    const std::uint64_t fee = fee_for_weight(weight_of(res));
    EXPECT_GE(res.network_fee, fee);
    bool policy_change = false;
    for (const auto& c : res.change) policy_change |= c.asset_id == args.policy_asset;
    // With policy change, any excess belongs in that change, so the fee must match to the unit.
    // Without it, a remainder too small to be worth an output may raise the fee, and just the
    // lower bound holds.
    if (policy_change) {
        EXPECT_EQ(res.network_fee, fee);
    }
    // Every input is one of the offered UTXOs, used once.
    std::vector<Utxo> offered = args.utxos;
    for (const auto& u : res.inputs) {
        auto it = std::find(offered.begin(), offered.end(), u);
        // The fatal form leaves this helper before erase() could be called with end(). Erasing the
        // match afterwards makes a second use of the same UTXO fail the search.
        ASSERT_NE(it, offered.end());
        offered.erase(it);
    }
    // Must hold before the loop indexes both lists with the same i; it also pins that recipients
    // keep their order.
    ASSERT_EQ(res.updated_recipients.size(), args.recipients.size());
    for (std::size_t i = 0; i < args.recipients.size(); ++i) {
        if (args.deduct_fee == i)
            EXPECT_EQ(res.updated_recipients[i].amount + res.network_fee, args.recipients[i].amount);
        else
            EXPECT_EQ(res.updated_recipients[i].amount, args.recipients[i].amount);
    }
}

// The fee is the weight divided by 40, rounded up: 40 gives 1 and 41 gives 2. The effective value
// is the amount in weight units minus the cost of spending it: 100 x 40 - 275 = 3725, while 6 x 40
// = 240 is below 275 and must clamp to 0 instead of wrapping.
TEST(UtxoSelect, WeightTableAndFee)
{
    EXPECT_EQ(input_weight(WalletType::Native), 275u);
    EXPECT_EQ(input_weight(WalletType::Nested), 367u);
    EXPECT_EQ(input_weight(WalletType::AMP), 527u);
    EXPECT_EQ(change_weight(WalletType::Native), 266u);
    EXPECT_EQ(change_weight(WalletType::AMP), 270u);
    EXPECT_EQ(recipient_weight(to_known(1, 5)), 266u);
    EXPECT_EQ(fee_for_weight(0), 0u);
    EXPECT_EQ(fee_for_weight(1), 1u);
    EXPECT_EQ(fee_for_weight(40), 1u);
    EXPECT_EQ(fee_for_weight(41), 2u);
    EXPECT_EQ(fee_for_weight(1000), 25u);
    EXPECT_EQ(effective_value(utxo(1, 6, 0)), 0u);
    EXPECT_EQ(effective_value(utxo(1, 100, 0)), 4000u - 275u);
}

TEST(UtxoSelect, Errors)
{
    using K = Error::Kind;
    struct Case {
        const char* name;
        Args args;
        Error expected;
    };
    // Takes the arguments by value, so a case can be written inline as one expression.
    auto deduct = [](Args a, std::size_t i) {
        a.deduct_fee = i;
        return a;
    };
    // Several cases also pin which error wins. The overflow case has no UTXO of asset 2 at all,
    // yet reports the overflow, not missing funds. Missing LBTC gives NoUtxosForNetworkFee when
    // just the fee needs it, but InsufficientFunds when a recipient wants it too. In the last case
    // 10 units remain for the fee, while one input and one recipient alone weigh 275 + 266 = 541,
    // which costs 14.
    const std::vector<Case> cases{
        {"utxo 0", args_with({utxo(LBTC, 0, 1)}, {to_known(LBTC, 5)}), {K::InvalidArgs, "utxo value is 0"}},
        {"amount 0", args_with({utxo(LBTC, 10, 1)}, {to_known(LBTC, 0)}), {K::InvalidArgs, "recipient amount is 0"}},
        {"deduct index", deduct(args_with({utxo(LBTC, 10'000, 1)}, {to_known(LBTC, 5)}), 1),
         {K::InvalidArgs, "can't deduct network fee from the output, no such index"}},
        {"deduct asset", deduct(args_with({utxo(LBTC, 10'000, 1), utxo(2, 9, 2)}, {to_known(2, 5)}), 0),
         {K::InvalidArgs, "can't deduct network fee from the output, different asset"}},
        {"overflow", args_with({utxo(LBTC, 10, 1)}, {to_known(2, ~0ull), to_known(2, 1)}),
         {K::InvalidArgs, "amount overflow"}},
        {"dust after fee", deduct(args_with({utxo(LBTC, 20, 1)}, {to_known(LBTC, 20)}), 0),
         {K::InvalidArgs, "can't deduct fee because the recipient amount is too small"}},
        {"asset short", args_with({utxo(LBTC, 10'000, 1), utxo(2, 9, 2)}, {to_known(2, 10)}), {K::InsufficientFunds, ""}},
        {"no lbtc", args_with({utxo(2, 9, 2)}, {to_known(2, 5)}), {K::NoUtxosForNetworkFee, ""}},
        {"lbtc recipient, no lbtc", args_with({utxo(2, 9, 2)}, {to_known(LBTC, 5)}), {K::InsufficientFunds, ""}},
        {"exact without deduct", args_with({utxo(LBTC, 500, 1)}, {to_known(LBTC, 500)}), {K::InsufficientFunds, ""}},
        {"fee not covered", args_with({utxo(LBTC, 510, 1)}, {to_known(LBTC, 500)}), {K::InsufficientFunds, ""}},
    };
    for (const auto& c : cases) {
        auto res = select_utxos(c.args);
        ASSERT_FALSE(res) << c.name;
        EXPECT_EQ(res.error(), c.expected) << c.name;
    }
    EXPECT_EQ((Error{K::InvalidArgs, "x"}.text()), "invalid args: x");
    EXPECT_EQ((Error{K::NoUtxosForNetworkFee, ""}.text()), "no LBTC for the network fee");
    EXPECT_EQ((Error{K::InsufficientFunds, ""}.text()), "insufficient funds");
}

TEST(UtxoSelect, EdgeCases)
{
    // Equal UTXOs: the earlier in UTXO order (lower wallet, then txid) is spent.
    auto res = select_utxos(args_with({utxo(2, 7, 9, WalletType::Nested), utxo(2, 7, 5), utxo(2, 7, 3),
                                       utxo(LBTC, 100'000, 1)},
                                      {to_known(2, 7)}));
    ASSERT_TRUE(res) << res.error().text();
    // The LBTC input that pays the fee is selected as well, so front() also pins that the input
    // for the recipient's asset comes first.
    EXPECT_EQ(res->inputs.front(), utxo(2, 7, 3));

    // Leftover below the cost of a change output: no change, the fee takes it all.
    const std::uint64_t w0 = TX_BASE_WEIGHT + 266;
    // Fee for one native input, one recipient and no change. A change output would add 266 weight,
    // at least 6 more units of fee, so the leftover of 3 can't pay for it.
    const std::uint64_t needed = fee_for_weight(w0 + 275);
    res = select_utxos(args_with({utxo(LBTC, 1000 + needed + 3, 1)}, {to_known(LBTC, 1000)}));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->change.empty());
    EXPECT_EQ(res->network_fee, needed + 3);

    // Deduct with an exact total: no change, recipient gets amount - fee.
    Args a = args_with({utxo(LBTC, 600, 1), utxo(LBTC, 400, 2)}, {to_known(LBTC, 1000)});
    a.deduct_fee = 0;
    res = select_utxos(a);
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->change.empty());
    // 600 + 400 matches the amount exactly, so both inputs are needed and the fee has to come out
    // of the recipient's 1000.
    EXPECT_EQ(res->network_fee, fee_for_weight(w0 + 2 * 275));
    EXPECT_EQ(res->updated_recipients[0].amount, 1000 - res->network_fee);

    // Use-all with a surplus between the fee without and with change: the fee is the surplus.
    a = args_with({utxo(LBTC, 1000, 1)}, {to_known(LBTC, 1000 - needed - 2)});
    a.use_all_utxos = true;
    res = select_utxos(a);
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->change.empty());
    EXPECT_EQ(res->network_fee, needed + 2);

    // Forced change wallet decides the change's wallet type.
    a = args_with({utxo(LBTC, 100'000, 1, WalletType::Nested)}, {to_known(LBTC, 1000)});
    // The input is Nested, so an AMP change can't have been taken over from it. expect_sound then
    // requires the fee to match the AMP change weight of 270, not the native 266.
    a.force_change_wallets[asset(LBTC)] = WalletType::AMP;
    res = select_utxos(a);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->change.size(), 1u);
    EXPECT_EQ(res->change[0].wallet, WalletType::AMP);
    expect_sound(a, *res);
}

TEST(UtxoSelect, RandomSelectionsBalance)
{
    const std::uint64_t seed = test_seed();
    std::printf("seed %llu (CORVANTA_TEST_SEED)\n", static_cast<unsigned long long>(seed));
    std::mt19937_64 rng{seed};
    // Both bounds are inclusive, so pick(0, 3) == 0 holds in about one round of four.
    auto pick = [&](std::uint64_t lo, std::uint64_t hi) { return std::uniform_int_distribution<std::uint64_t>{lo, hi}(rng); };
    int ok = 0;
    for (int round = 0; round < 400; ++round) {
        Args a;
        a.policy_asset = asset(LBTC);
        // Zero UTXOs is a wanted case; it has to end in an error, not a crash. The loop index
        // serves as the txid number, so no two UTXOs of a round are equal.
        const auto n = pick(0, 30);
        for (std::uint32_t i = 0; i < n; ++i)
            a.utxos.push_back(utxo(static_cast<std::uint8_t>(pick(1, 3)), pick(1, 5'000), i,
                                   static_cast<WalletType>(pick(0, 2))));
        const auto r = pick(1, 4);
        for (std::uint64_t i = 0; i < r; ++i) {
            const auto a_id = static_cast<std::uint8_t>(pick(1, 3));
            if (pick(0, 1) == 0)
                a.recipients.push_back(to_known(a_id, pick(1, 8'000)));
            else
                a.recipients.push_back(
                    Recipient{UnknownAddress{static_cast<WalletType>(pick(0, 2))}, asset(a_id), pick(1, 8'000)});
        }
        if (pick(0, 3) == 0) a.use_all_utxos = true;
        if (pick(0, 3) == 0) {
            // The last policy asset recipient wins. Without one, deduct_fee stays unset, so the
            // wrong index and wrong asset errors can't arise here.
            for (std::size_t i = 0; i < a.recipients.size(); ++i)
                if (a.recipients[i].asset_id == a.policy_asset) a.deduct_fee = i;
        }
        auto res = select_utxos(a);
        if (!res) {
            // Values and amounts start at 1 and sums stay small, which leaves a recipient too
            // small for the fee as the one invalid argument these rounds can produce. The other
            // error kinds are normal outcomes of a poor wallet.
            if (res.error().kind == Error::Kind::InvalidArgs) {
                EXPECT_EQ(res.error().detail, "can't deduct fee because the recipient amount is too small");
            }
            continue;
        }
        ++ok;
        expect_sound(a, *res);
        if (a.use_all_utxos) {
            EXPECT_EQ(res->inputs.size(), a.utxos.size());
        }
    }
    // Keeps the test from passing emptily: if nearly every round failed, expect_sound would hardly
    // ever run.
    EXPECT_GT(ok, 50);
}

}  // namespace
}  // namespace corvanta::common::utxo_select
