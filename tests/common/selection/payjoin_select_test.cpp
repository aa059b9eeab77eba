/*
 * Tests payjoin selection by redoing its bookkeeping from the returned result. The fixed cases
 * start from `base_args` and change what they are about, while the random test builds its own
 * arguments. Successful results go through `expect_sound`, which recomputes the balance of each
 * asset and the network fee; the error cases compare the returned error with an expected one.
 */
#include <gtest/gtest.h>

#include <map>

#include "helpers.h"

namespace corvanta::common::utxo_select {
namespace {

using namespace test;
constexpr std::uint8_t LBTC = 1;
constexpr std::uint8_t USDT = 2;

payjoin::Args base_args()
{
    payjoin::Args a;
    a.policy_asset = asset(LBTC);
    a.fee_asset = asset(USDT);
    a.utxos = {utxo(USDT, 50'000, 1), utxo(USDT, 20'000, 2), utxo(3, 900, 3)};
    a.recipients = {to_known(USDT, 10'000)};
    // The two UTXOs of 9'000 differ only in txid, which makes the choice between equal amounts
    // visible.
    a.server_utxos = {utxo(LBTC, 5'000, 100), utxo(LBTC, 9'000, 101), utxo(LBTC, 9'000, 102)};
    // Fee-asset units per unit of network fee. A network fee of 41 costs 102 after truncation, and
    // the fixed 100 brings the server fee to 202.
    a.price = 2.5;
    a.fixed_fee = 100;
    return a;
}

// Per asset: user inputs + server input = recipients + change + server change + the
// network fee (policy asset) + the server fee output (fee asset).
void expect_sound(const payjoin::Args& args, const payjoin::Res& res)
{
    // Signed, because a faulty result may pay out more than it takes in and should show as a
    // negative sum.
    std::map<liquid::AssetId, std::int64_t> balance;
    for (const auto& u : res.inputs) balance[u.asset_id] += static_cast<std::int64_t>(u.value);
    // These two assertions must precede the code below, which indexes the server input and
    // dereferences the server change.
    ASSERT_EQ(res.server_inputs.size(), 1u);
    ASSERT_TRUE(res.server_change);
    balance[res.server_inputs[0].asset_id] += static_cast<std::int64_t>(res.server_inputs[0].value);
    for (const auto& r : res.updated_recipients) balance[r.asset_id] -= static_cast<std::int64_t>(r.amount);
    for (const auto& c : res.change) balance[c.asset_id] -= static_cast<std::int64_t>(c.value);
    balance[res.server_change->asset_id] -= static_cast<std::int64_t>(res.server_change->value);
    balance[args.policy_asset] -= static_cast<std::int64_t>(res.network_fee);
    balance[args.fee_asset] -= static_cast<std::int64_t>(res.server_fee);
    for (const auto& [a, b] : balance) EXPECT_EQ(b, 0) << a.to_internal_hex();
    EXPECT_EQ(res.server_inputs[0].asset_id, args.policy_asset);
    // The two fixed change weights stand for the server change and the server fee output, neither
    // of which is in `res.change`. The fee must then match exactly, so any output added to the
    // transaction has to be added here too.
    std::uint64_t w = TX_BASE_WEIGHT + input_weight(WalletType::Native) + 2 * change_weight(WalletType::Native);
    for (const auto& u : res.inputs) w += input_weight(u.wallet);
    for (const auto& r : res.updated_recipients) w += recipient_weight(r);
    for (const auto& c : res.change) w += change_weight(c.wallet);
    EXPECT_EQ(res.network_fee, fee_for_weight(w));
}

TEST(PayjoinSelect, PicksTheLastLargestServerUtxoAndTheCheapestCandidate)
{
    auto a = base_args();
    auto res = select_payjoin_utxos(a);
    ASSERT_TRUE(res) << res.error().text();
    EXPECT_EQ(res->server_inputs[0], utxo(LBTC, 9'000, 102));
    expect_sound(a, *res);
    // Without deduction, a candidate with change charges exactly price * fee + fixed fee.
    EXPECT_EQ(res->server_fee, static_cast<std::uint64_t>(static_cast<double>(res->network_fee) * 2.5) + 100);

    // An index into the recipients, not an amount: the first recipient now bears the server fee.
    a.deduct_fee = 0;
    res = select_payjoin_utxos(a);
    ASSERT_TRUE(res) << res.error().text();
    expect_sound(a, *res);
    EXPECT_EQ(res->updated_recipients[0].amount, 10'000 - res->server_fee);
}

TEST(PayjoinSelect, SurplusWithoutChangeBecomesTheServerFee)
{
    auto a = base_args();
    a.utxos = {utxo(USDT, 10'045, 1)};  // surplus 45: above the fee without change (40), not above the one with (46)
    // With no fixed fee and a price of 1, the server fee needed equals the network fee, so the
    // surplus of 45 compares directly with 40 and 46.
    a.fixed_fee = 0;
    a.price = 1;
    auto res = select_payjoin_utxos(a);
    ASSERT_TRUE(res) << res.error().text();
    EXPECT_TRUE(res->change.empty());
    // Only 40 is needed, but without a change output the other 5 have nowhere else to go, so the
    // server fee takes the full surplus.
    EXPECT_EQ(res->server_fee, 45u);
    expect_sound(a, *res);
}

TEST(PayjoinSelect, Errors)
{
    using K = Error::Kind;
    struct Case {
        const char* name;
        std::function<void(payjoin::Args&)> edit;
        Error expected;
    };
    // The amounts sit on chosen sides of a limit. The fee-asset UTXOs total 70'000, so a recipient
    // of 70'000 leaves nothing for the fee, and one of 100'000 exceeds them outright.
    const std::vector<Case> cases{
        {"deduct other asset",
         [](auto& a) {
             a.recipients.push_back(to_known(3, 5));
             a.deduct_fee = 1;
         },
         {K::InvalidArgs, "can't deduct network fee from the output, different asset"}},
        {"lbtc recipient", [](auto& a) { a.recipients.push_back(to_known(LBTC, 5)); },
         {K::InvalidArgs, "recipients in the policy asset are not supported with payjoin"}},
        {"fee asset is lbtc", [](auto& a) { a.fee_asset = asset(LBTC); },
         {K::InvalidArgs, "fee asset must not be the policy asset"}},
        {"no server utxos", [](auto& a) { a.server_utxos.clear(); }, {K::InvalidArgs, "server_utxos is empty"}},
        {"server utxo not lbtc", [](auto& a) { a.server_utxos.push_back(utxo(USDT, 1'000'000, 7)); },
         {K::InvalidArgs, "server UTXO is not in the policy asset"}},
        {"server too small", [](auto& a) { a.server_utxos = {utxo(LBTC, 20, 1)}; },
         {K::InvalidArgs, "server UTXO is too small"}},
        {"no fee asset utxo", [](auto& a) { a.utxos = {utxo(3, 900, 3)}; a.recipients = {to_known(3, 5)}; },
         {K::InsufficientFunds, ""}},
        {"fee not covered", [](auto& a) { a.recipients = {to_known(USDT, 70'000)}; }, {K::InsufficientFunds, ""}},
        {"recipient short", [](auto& a) { a.recipients = {to_known(USDT, 100'000)}; }, {K::InsufficientFunds, ""}},
        {"dust after fee",
         [](auto& a) {
             // 50 is already below the fixed fee of 100, so the deduction cannot fit whatever the
             // network fee is.
             a.recipients = {to_known(USDT, 50)};
             a.deduct_fee = 0;
         },
         {K::InvalidArgs, "can't deduct fee because the recipient amount is too small"}},
    };
    for (const auto& c : cases) {
        // Fresh arguments for each case keep one edit from leaking into the next.
        auto a = base_args();
        c.edit(a);
        auto res = select_payjoin_utxos(a);
        ASSERT_FALSE(res) << c.name;
        EXPECT_EQ(res.error(), c.expected) << c.name;
    }
}

TEST(PayjoinSelect, RandomSelectionsBalance)
{
    const std::uint64_t seed = test_seed();
    // Printed so that a failing run can be repeated by putting this number in the variable.
    std::printf("seed %llu (CORVANTA_TEST_SEED)\n", static_cast<unsigned long long>(seed));
    std::mt19937_64 rng{seed};
    auto pick = [&](std::uint64_t lo, std::uint64_t hi) { return std::uniform_int_distribution<std::uint64_t>{lo, hi}(rng); };
    int ok = 0;
    for (int round = 0; round < 300; ++round) {
        payjoin::Args a;
        a.policy_asset = asset(LBTC);
        a.fee_asset = asset(USDT);
        // The bound is drawn again on every pass, so the loop ends at the first draw not above
        // `i`. The lowest draw is 1, which guarantees at least one UTXO; the two loops below work
        // the same way. Assets run from 2 to 4, never the policy asset, which is refused for
        // recipients.
        for (std::uint32_t i = 0; i < pick(1, 12); ++i)
            a.utxos.push_back(utxo(static_cast<std::uint8_t>(pick(2, 4)), pick(1, 20'000), i,
                                   static_cast<WalletType>(pick(0, 2))));
        for (std::uint64_t i = 0; i < pick(1, 3); ++i)
            a.recipients.push_back(to_known(static_cast<std::uint8_t>(pick(2, 4)), pick(1, 10'000)));
        // Numbering from 500 keeps server txids apart from the user's, which stay below 12.
        for (std::uint32_t i = 0; i < pick(1, 3); ++i) a.server_utxos.push_back(utxo(LBTC, pick(100, 3'000), 500 + i));
        a.price = static_cast<double>(pick(0, 400)) / 100.0;
        a.fixed_fee = pick(0, 300);
        a.use_all_utxos = pick(0, 4) == 0;
        // Only a recipient in the fee asset may bear the deduction, as any other is refused. If
        // several are drawn, the last one wins.
        for (std::size_t i = 0; i < a.recipients.size(); ++i)
            if (a.recipients[i].asset_id == a.fee_asset && pick(0, 2) == 0) a.deduct_fee = i;
        auto res = select_payjoin_utxos(a);
        // Random amounts often cannot be covered, so a refusal is skipped and not counted as a
        // failure.
        if (!res) continue;
        ++ok;
        expect_sound(a, *res);
    }
    // Keeps the test from passing when nearly every round was skipped: more than 30 of the 300
    // must reach the balance check.
    EXPECT_GT(ok, 30);
}

}  // namespace
}  // namespace corvanta::common::utxo_select
