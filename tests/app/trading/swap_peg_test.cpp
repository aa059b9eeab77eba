// The swap and peg page, the peg values and the peg-out fee rate control.
#include <gtest/gtest.h>

#include "app/trading/swap_peg.h"
#include "tests/app/trading/trading_fixtures.h"

#include <limits>

namespace corvanta::app::trading::test {
namespace {

// Exercises the swap page from the choice of assets to the release of a peg-in address. The two
// chosen assets determine the swap type, which in turn decides the wallets, the address type and
// the conditions for submitting. Values the server sends are folded into PegSubscribedValues,
// whose loaded flags keep "not known yet" apart from a real 0, and the peg-in texts depend on
// those flags. Peg-out fee rates have their own slider and a rule that a change may only raise the
// rate. PegInReceiveCheck holds back the deposit address until the wallet's address list confirms
// the receive address.
const PegAssetIds IDS{std::string(64, '0'), LBTC};

TEST(SwapPeg, ListsAndTypes)
{
    // The flag decides whether an asset is offered in swap mode: USDT is, EUR2 is not. L-BTC is
    // offered there although its own flag is false.
    const std::vector<SwapListAsset> assets{{LBTC, false}, {USDT, true}, {EUR2, false}};
    EXPECT_EQ(swapDeliverAssetIds(true, IDS, assets), (std::vector<std::string>{IDS.bitcoin, LBTC}));
    EXPECT_EQ(swapDeliverAssetIds(false, IDS, assets), (std::vector<std::string>{LBTC, USDT}));
    // A peg has just two ends, so the receive list is whichever one is not being sent.
    EXPECT_EQ(swapReceiveAssetIds(true, LBTC, IDS, assets), std::vector<std::string>{IDS.bitcoin});
    EXPECT_EQ(swapReceiveAssetIds(true, IDS.bitcoin, IDS, assets), std::vector<std::string>{LBTC});
    EXPECT_EQ(swapReceiveAssetIds(false, LBTC, IDS, assets), std::vector<std::string>{USDT});
    EXPECT_EQ(swapReceiveAssetIds(false, USDT, IDS, assets), std::vector<std::string>{LBTC});
    // Swap mode sending L-BTC keeps the stored receive asset, listed or not.
    EXPECT_EQ(swapReceiveAssetId(false, LBTC, EUR2, {USDT}, IDS), EUR2);
    // In peg mode the stored EUR2 is dropped for the entry in the list, because only the other end
    // of the peg can be received.
    EXPECT_EQ(swapReceiveAssetId(true, LBTC, EUR2, {IDS.bitcoin}, IDS), IDS.bitcoin);
    EXPECT_EQ(swapType(IDS.bitcoin, LBTC, IDS), SwapType::pegIn);
    EXPECT_EQ(swapType(LBTC, IDS.bitcoin, IDS), SwapType::pegOut);
    EXPECT_EQ(swapType(LBTC, USDT, IDS), SwapType::atomic);
    // The Bitcoin end of a peg lies outside this wallet: it is the sending side of a peg-in and
    // the receiving side of a peg-out.
    EXPECT_EQ(sendWallet(SwapType::pegIn), SwapWallet::external);
    EXPECT_EQ(recvWallet(SwapType::pegOut), SwapWallet::external);
    // The address type follows the receiving side, so a peg-out asks for a Bitcoin address and a
    // peg-in for an Elements one.
    EXPECT_EQ(swapAddrType(SwapType::pegOut), AddrType::bitcoin);
    EXPECT_EQ(swapAddrType(SwapType::pegIn), AddrType::elements);
    EXPECT_EQ(toText(SwapType::pegIn), "SwapType.pegIn()");
}

TEST(SwapPeg, SubmitEnabled)
{
    struct Case {
        SwapSubmitState state;
        bool enabled;
    };
    // Fields a row does not name keep their defaults. A peg-in needs only an idle page, as no
    // amounts are given. An atomic swap needs both amounts and enough funds. A peg-out needs a
    // send amount, an address without an error and the library's answer, but no receive amount.
    const Case cases[] = {
        {{.idle = true, .type = SwapType::pegIn}, true},
        {{.idle = false, .type = SwapType::pegIn}, false},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 1}, true},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 0}, false},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 1, .insufficientFunds = true}, false},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = false, .pegOutAnswered = true},
         true},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = true, .pegOutAnswered = true},
         false},
        {{.idle = true,
          .type = SwapType::pegOut,
          .sendAmount = 1,
          .addressEmpty = false,
          .addressError = true,
          .pegOutAnswered = true},
         false},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 0, .addressEmpty = false, .pegOutAnswered = true},
         false},
        // Before the library's answer to the amounts shown.
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = false}, false},
        {{.idle = false, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = false, .pegOutAnswered = true},
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The row index is the failure label, as the rows have no name of their own.
        EXPECT_EQ(swapEnabled(cases[i].state), cases[i].enabled) << i;
    }
}

TEST(SwapPeg, Texts)
{
    // The rate is what remains after the fee, 100 - 0.1, written with 2 places. Without a fee
    // there is no text at all.
    EXPECT_EQ(swapPriceText(0.1), "Conversion rate 99.90%");
    EXPECT_FALSE(swapPriceText(0.0));
    // This text keeps all 8 places, unlike pegAmountText below, which drops trailing zeros and
    // shows 0.001 for 100'000 units.
    EXPECT_EQ(pegOutAmountText(99'000'000), "0.99000000");
    EXPECT_EQ(feeRateText(1.0), "1.0");
    EXPECT_EQ(feeRateText(2.5), "2.5");
    EXPECT_EQ(feeRateText(0.0), "0.0");
    const proto::Asset lbtc = makeAsset(LBTC, "L-BTC", 8);
    EXPECT_EQ(pegAmountText(100'000, &lbtc), "0.001");
    EXPECT_EQ(pegAmountText(100'000, nullptr), "");
}

TEST(SwapPeg, SubscribedValues)
{
    PegSubscribedValues values;
    proto::From_SubscribedValue value;
    // Setting 0 explicitly is not the same as never setting it: the value stays 0U, and only the
    // loaded flag shows that the server has answered.
    value.set_peg_in_wallet_balance(0);
    // The previous values go in and the updated ones come out, so the result has to be assigned
    // back to keep what was received earlier.
    values = applySubscribedValue(values, value);
    EXPECT_TRUE(values.pegInWalletBalanceLoaded);
    EXPECT_EQ(values.pegInWalletBalance, 0U);
    value.set_peg_out_next_block_fee_rate(3.5);
    values = applySubscribedValue(values, value);
    EXPECT_EQ(values.pegOutNextBlockFeeRate, 3.5);
    value.set_peg_in_min_amount(1000);
    EXPECT_EQ(applySubscribedValue(values, value).pegInMinimumAmount, 1000U);
}

TEST(SwapPeg, PegInMinimumIsShownOnceTheServerSentIt)
{
    // Until the server's value the minimum is unknown, not 0; a minimum of 0 it sends is
    // shown as such; an unknown L-BTC asset shows nothing either way.
    const proto::Asset lbtc = makeAsset(LBTC, "L-BTC", 8);
    PegSubscribedValues values;
    EXPECT_EQ(pegInMinimumText(values, &lbtc), "");
    proto::From_SubscribedValue other;
    // A value of another kind must not mark the minimum as loaded, so its text stays empty after
    // this one is applied.
    other.set_peg_in_wallet_balance(5);
    values = applySubscribedValue(values, other);
    EXPECT_EQ(pegInMinimumText(values, &lbtc), "");
    struct Case {
        std::uint64_t minimum;
        const proto::Asset* liquid;
        std::string text;
    };
    // The expected text for 0 comes from pegAmountText itself, so this row checks that a zero
    // minimum is shown like other amounts without fixing its wording. Case is spelled out because
    // a bare braced list gives the loop no type to deduce.
    for (const Case& c : {Case{100'000, &lbtc, "0.001"}, Case{0, &lbtc, pegAmountText(0, &lbtc)}, Case{100'000, nullptr, ""}}) {
        proto::From_SubscribedValue value;
        value.set_peg_in_min_amount(c.minimum);
        // Built from the unchanged values and kept in a local, so no row sees the minimum of the
        // one before.
        const PegSubscribedValues sent = applySubscribedValue(values, value);
        EXPECT_TRUE(sent.pegInMinimumAmountLoaded);
        EXPECT_EQ(pegInMinimumText(sent, c.liquid), c.text) << c.minimum;
    }
}

// Builds the repeated field in the order given, without sorting, so that sortedFeeRates can be fed
// a list that is out of order.
google::protobuf::RepeatedPtrField<proto::FeeRate> rates(std::initializer_list<std::pair<int, double>> list)
{
    google::protobuf::RepeatedPtrField<proto::FeeRate> out;
    for (const auto& [blocks, value] : list) {
        auto* rate = out.Add();
        rate->set_blocks(blocks);
        rate->set_value(value);
    }
    return out;
}

TEST(SwapPeg, PegOutFeeRateControl)
{
    const auto sorted = sortedFeeRates(rates({{6, 3.0}, {2, 5.0}, {1, 8.0}}));
    ASSERT_EQ(sorted.size(), 3U);
    // The lowest rate comes first, although the input listed 3.0, 5.0 and 8.0 against falling
    // block counts.
    EXPECT_EQ(sorted[0].value(), 3.0);
    EXPECT_EQ(sorted[2].value(), 8.0);
    // The slider holds the starting value, the top and the floor, in that order; defaultRate is
    // the same starting value before it is rounded to 2 places.
    struct Case {
        std::vector<proto::FeeRate> rates;
        std::optional<std::string> current;
        double defaultRate;
        std::array<double, 3> slider;
    };
    // With no usable current rate the start is 5.0, the rate for 2 blocks, and the top is 1.5
    // times that, 7.5. An order's 6.123 stays exact as the default but is 6.12 on the slider. With
    // no rates the start is 1.0. A top of 4.005 x 1.5 = 6.0075 is rounded to 6.01.
    const Case cases[] = {
        {sorted, std::nullopt, 5.0, {5.0, 7.5, 1.0}},
        // An order's higher rate raises the top: the control never offers only lower fees.
        {sorted, "10", 10.0, {10.0, 10.0, 1.0}},
        {sorted, "6.123", 6.123, {6.12, 7.5, 1.0}},
        {sorted, "not a rate", 5.0, {5.0, 7.5, 1.0}},
        {{}, std::nullopt, 1.0, {1.0, 1.5, 1.0}},
        {sortedFeeRates(rates({{2, 4.005}})), "3", 3.0, {3.0, 6.01, 1.0}},
        // Below 0.67 sat/vB the top would fall under the 1.0 floor: it stays above it,
        // and a new peg-out starts at the floor, not under it.
        {sortedFeeRates(rates({{2, 0.5}})), std::nullopt, 1.0, {1.0, 1.01, 1.0}},
        {sortedFeeRates(rates({{2, 1.0}})), std::nullopt, 1.0, {1.0, 1.5, 1.0}},
        {sortedFeeRates(rates({{2, 0.6}})), "0.8", 0.8, {0.8, 1.01, 1.0}},
    };
    for (const Case& c : cases) {
        const PegOutFeeRateHelper helper{c.rates, c.current};
        EXPECT_DOUBLE_EQ(helper.defaultFeeRate(), c.defaultRate) << c.current.value_or("none");
        // The slider values are compared exactly, which works because they are rounded to 2 places
        // and so match the literals; the default rate gets a tolerance of a few floating point
        // steps.
        EXPECT_EQ(helper.sliderValues(), c.slider) << c.current.value_or("none");
    }
}

TEST(SwapPeg, PegOrders)
{
    proto::From_UpdatedPegs pegs;
    pegs.set_order_id("o1");
    EXPECT_FALSE(pegOrderFeeData(pegs));
    pegs.set_fee_rate(0.0);
    // A rate of 0 is treated like an unset one, so no fee data is offered for it.
    EXPECT_FALSE(pegOrderFeeData(pegs));
    pegs.set_fee_rate(2.5);
    pegs.set_bitcoin_network_fee(700);
    const auto fee = pegOrderFeeData(pegs);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->feeRate.toString(), "2.5");
    EXPECT_EQ(fee->bitcoinNetworkFee, 700U);

    proto::TransItem item;
    // An item that is not a peg has no fee to change.
    EXPECT_FALSE(pegFeeChangeAvailable(item));
    item.mutable_peg()->set_is_peg_in(false);
    EXPECT_TRUE(pegFeeChangeAvailable(item));
    // Once a receiving transaction exists the payout has been made, and its fee rate can no longer
    // be changed.
    item.mutable_peg()->set_txid_recv("paid");
    EXPECT_FALSE(pegFeeChangeAvailable(item));
    // Clearing the transaction id first leaves the direction as the only reason for the refusal
    // that follows.
    item.mutable_peg()->set_txid_recv("");
    item.mutable_peg()->set_is_peg_in(true);
    EXPECT_FALSE(pegFeeChangeAvailable(item));
}

TEST(SwapPeg, OnlyAHigherFeeRateRaisesAPegOut)
{
    // Dereferences the parse result without a check, so the texts in the table must be valid
    // decimals.
    const auto rate = [](const char* text) { return std::optional{*money::Decimal::parse(text)}; };
    struct Case {
        std::optional<money::Decimal> current;
        double newRate;
        bool raise;
    };
    // The comparison is strict and by value, so 3.00 is the same as 3 and an equal rate is no
    // raise. Infinity would pass a plain "greater than" test, both against 3 and against an
    // unknown rate, so it has to be refused separately. NaN compares false with everything and is
    // refused too.
    const Case cases[] = {
        {rate("3"), 3.0, false},
        {rate("3.00"), 3.0, false},
        {rate("3"), 2.99, false},
        {rate("3"), 3.01, true},
        {rate("12.5"), 12.49, false},
        {rate("12.5"), 12.51, true},
        // The order's rate is not known: any positive rate.
        {std::nullopt, 1.0, true},
        {std::nullopt, 0.0, false},
        {std::nullopt, -2.0, false},
        {rate("3"), std::numeric_limits<double>::quiet_NaN(), false},
        {rate("3"), std::numeric_limits<double>::infinity(), false},
        {std::nullopt, std::numeric_limits<double>::infinity(), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(isPegFeeRaise(cases[i].current, cases[i].newRate), cases[i].raise) << i;
    }
}

// The explanation beside a peg-in address: which lines, in which groups, with the
// amount highlighted; texts translated before "{}" is filled.
TEST(SwapPeg, PegInInfoLines)
{
    // Angle brackets mark what went through the translator, so the expected lines show which texts
    // were translated and that the amount was put in afterwards.
    const auto translate = [](std::string_view key) { return "<" + std::string{key} + ">"; };
    // Flattens a line to one string for comparison: a leading bar stands for a gap before the
    // line, and square brackets enclose the highlighted amount.
    const auto texts = [](const std::vector<PegInInfoLine>& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            out.push_back(std::string{line.gapBefore ? "| " : ""} + line.lead +
                          (line.amount.empty() ? "" : "[" + line.amount + "]") + line.tail);
        }
        return out;
    };
    PegSubscribedValues values;
    EXPECT_TRUE(pegInInfoLines(values, 0.1, "0.5", translate).empty()) << "nothing before the instant balance is known";

    // The balance is still 0 at this point; the flag alone turns the empty result into a full
    // explanation.
    values.pegInWalletBalanceLoaded = true;
    const std::vector<std::string> head{
        "<Send BTC to this address to receive L-BTC in your wallet.>",
        "| <Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.>"};
    const std::vector<std::string> unavailable{
        "| <Instant peg-ins are not available at the moment.>",
        "<Your L-BTC is released after 102 confirmations on the Bitcoin network.>"};
    struct Case {
        const char* what;
        double feePercent;
        std::uint64_t balance;
        std::vector<std::string> expected;
    };
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The first two lines are constant. A fee inserts the rate line after them, and the balance
    // then selects the ending: two lines at 0, three from one satoshi on. The amount appears as
    // [<0.5 BTC>] because "{} BTC" is translated as a text of its own, filled, and then placed
    // into the sentence.
    const std::vector<Case> cases{
        {"no fee, no instant balance", 0.0, 0, join(head, unavailable)},
        {"a fee adds the rate", 0.1, 0, join(join(head, {"| <Conversion rate: 99.90%>"}), unavailable)},
        {"one satoshi opens the instant path", 0.0, 1,
         join(head,
              {"| <Amounts of up to [<0.5 BTC>] are paid out instantly, after 2 confirmations on the Bitcoin "
               "network.>",
               "<Amounts of more than [<0.5 BTC>] are released after 102 confirmations on the Bitcoin network.>",
               "<The instant balance of [<0.5 BTC>] is shared by every user and may be lower when your payment "
               "arrives.>"})},
    };
    for (const auto& c : cases) {
        // The balance only selects the branch; the number shown is the "0.5" passed in by the
        // caller, which is why a balance of 1 satoshi can stand beside that text.
        values.pegInWalletBalance = c.balance;
        EXPECT_EQ(texts(pegInInfoLines(values, c.feePercent, "0.5", translate)), c.expected) << c.what;
    }
    // A language that names the amount first keeps it highlighted where it stands; one
    // that lost the placeholder still shows the amount, after its text.
    const auto amountFirst = [](std::string_view key) {
        if (key == "{} BTC") return std::string{"{} BTC"};
        if (key.starts_with("Amounts of up to")) return std::string{"{} sofort"};
        if (key.starts_with("Amounts of more than")) return std::string{"ohne Platzhalter"};
        return std::string{"-"};
    };
    values.pegInWalletBalance = 1;
    const auto lines = pegInInfoLines(values, 0.0, "0.5", amountFirst);
    // Two opening lines and three for the instant path, with no fee line. Stopping here on a
    // mismatch keeps the indexing below within bounds.
    ASSERT_EQ(lines.size(), 5U);
    // The sentence is split at the placeholder: nothing before it gives an empty lead, and the
    // rest, with its space, becomes the tail.
    EXPECT_EQ(lines[2], (PegInInfoLine{true, "", "0.5 BTC", " sofort"}));
    // Without a placeholder there is no place to split, so the whole text is the lead and the
    // amount follows it.
    EXPECT_EQ(lines[3], (PegInInfoLine{false, "ohne Platzhalter", "0.5 BTC", ""}));
    values.pegInWalletBalance = 1;
    EXPECT_TRUE(pegInInfoLines(values, 0.1, "", translate).empty()) << "an instant balance not yet writable";
    values.pegInWalletBalance = 0;
    // Two opening lines plus the two about unavailable instant peg-ins. None of them mentions the
    // amount, so its missing text does not hold them back.
    EXPECT_EQ(pegInInfoLines(values, 0.0, "", translate).size(), 4U) << "no balance needs no text";
    EXPECT_EQ(conversionRatePercent(0.25), "99.75");
    EXPECT_EQ(conversionRatePercent(0.0), std::nullopt);
}

// The deposit address of a peg-in is given out only when the L-BTC goes to this wallet:
// the receive address must be, exactly, one of the regular account's addresses.
TEST(SwapPeg, PegInDepositAddressOnlyForTheWalletsOwnReceiveAddress)
{
    using S = PegInReceiveCheck::State;
    const std::string deposit = "bc1qdeposit";
    const std::string own = "tlq1qqownreceiveaddress";
    // Builds an answer for one account. Besides the address itself, each entry gets an
    // unconfidential form ending in its index, so "tex1q1" belongs to the second entry. A null
    // error leaves the error field unset.
    const auto list = [](proto::Account account, std::vector<std::string> addresses, const char* error = nullptr) {
        proto::From_LoadAddresses loaded;
        loaded.set_account(account);
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            auto* a = loaded.add_addresses();
            a->set_address(addresses[i]);
            a->set_unconfidential_address("tex1q" + std::to_string(i));
            a->set_index(static_cast<std::uint32_t>(i));
        }
        if (error != nullptr) loaded.set_error_msg(error);
        return loaded;
    };
    // The answers are delivered in the order listed, and state is what the check must have reached
    // after the last of them.
    struct Case {
        const char* what;
        std::string receive;
        std::vector<proto::From_LoadAddresses> answers;
        S state;
    };
    // Only the regular account's list decides, and only an exact match of the full address counts:
    // the unconfidential form or another letter case is foreign. A list for the other account
    // leaves the check waiting even if it contains the address. An error is failed rather than
    // foreign, since nothing was compared.
    const std::vector<Case> cases{
        {"among the wallet's addresses", own, {list(proto::REG, {"tlq1qqother", own})}, S::own},
        {"not among them", own, {list(proto::REG, {"tlq1qqother"})}, S::foreign},
        {"only the script matches", "tex1q1", {list(proto::REG, {"tlq1qqother", own})}, S::foreign},
        {"differs in letter case", "TLQ1QQOWNRECEIVEADDRESS", {list(proto::REG, {own})}, S::foreign},
        {"the AMP account's list does not settle it", own, {list(proto::AMP_, {own})}, S::checking},
        {"then the regular one does", own, {list(proto::AMP_, {own}), list(proto::REG, {own})}, S::own},
        {"the list failed", own, {list(proto::REG, {}, "no wallet_data")}, S::failed},
        {"no answer yet", own, {}, S::checking},
        {"an empty receive address", "", {list(proto::REG, {""})}, S::foreign},
    };
    for (const auto& c : cases) {
        PegInReceiveCheck check;
        // An empty receive address is refused at the start, so there is nothing to ask the wallet.
        // It stays foreign even though the list that follows contains an empty entry.
        EXPECT_EQ(check.started(deposit, c.receive), !c.receive.empty()) << c.what;
        for (const auto& answer : c.answers) (void)check.answered(answer);
        EXPECT_EQ(check.state(), c.state) << c.what;
        // The deposit address is empty in the checking, foreign and failed states alike, so a
        // caller that shows the returned text cannot reveal it early.
        EXPECT_EQ(check.depositAddress(), c.state == S::own ? deposit : std::string{}) << c.what;
    }

    // A later list changes nothing once settled; a new peg-in is checked afresh.
    PegInReceiveCheck check;
    (void)check.started(deposit, own);
    // The return value tells whether the answer changed the state: true for the one that settles
    // it, false for the later list, although that one does contain the address.
    EXPECT_TRUE(check.answered(list(proto::REG, {"tlq1qqother"})));
    EXPECT_FALSE(check.answered(list(proto::REG, {own})));
    EXPECT_EQ(check.state(), S::foreign);
    EXPECT_TRUE(check.started("bc1qnext", own));
    // The new check starts without the old verdict, so the next deposit address is withheld until
    // a fresh list arrives.
    EXPECT_EQ(check.depositAddress(), std::string{});
    (void)check.answered(list(proto::REG, {own}));
    EXPECT_EQ(check.depositAddress(), "bc1qnext");
    // Lists nobody asked for while nothing is checked change nothing.
    check.reset();
    // After a reset there is no receive address to compare with, so even a matching list must not
    // lead to the own state.
    EXPECT_FALSE(check.answered(list(proto::REG, {own})));
    EXPECT_EQ(check.state(), S::none);
    // The request could not leave: no deposit address.
    (void)check.started(deposit, own);
    // Ends the check when no answer can be expected; otherwise it would stay in the checking
    // state.
    check.askFailed();
    EXPECT_EQ(check.state(), S::failed);
    EXPECT_EQ(check.depositAddress(), std::string{});
}

}  // namespace
}  // namespace corvanta::app::trading::test
