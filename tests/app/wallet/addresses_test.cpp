// Addresses joined with their outputs, the load life cycle, the page's filters and coin
// control.

#include <algorithm>

#include <gtest/gtest.h>

#include "app/wallet/addresses.h"
#include "app/wallet/coin_control.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// One row of a load answer as the tests write it. The address index is not a field here, because
// addressesAnswer takes it from the row's position.
struct Addr {
    const char* address;
    bool internal;
};

// Builds a successful answer: the error text stays unset, so a test that needs a failure fills its
// own message. The unconfidential form is the address with a "u" in front, so "a2" gives "ua2" and
// a test can tell the two forms apart.
proto::From_LoadAddresses addressesAnswer(proto::Account account, std::initializer_list<Addr> addresses)
{
    proto::From_LoadAddresses answer;
    answer.set_account(account);
    std::uint32_t index = 0;
    for (const auto& a : addresses) {
        auto* address = answer.add_addresses();
        address->set_address(a.address);
        address->set_unconfidential_address(std::string{"u"} + a.address);
        // Counting restarts at 0 in each call, so the first address of a REG answer and the first
        // of an AMP_ answer share index 0. An index identifies an address only within its account.
        address->set_index(index++);
        address->set_is_internal(a.internal);
        address->set_script_type(proto::P2WPKH);
    }
    return answer;
}

// One output row. The amount is unsigned like the message field, which lets a test pass values
// that do not fit the signed amount of the model.
struct Out {
    const char* txid;
    const char* address;
    std::string asset;
    std::uint64_t amount;
};

// The address of an output is not checked against any address list, so a test can send an output
// to an address that the matching addressesAnswer lacks.
proto::From_LoadUtxos utxosAnswer(proto::Account account, std::initializer_list<Out> outputs)
{
    proto::From_LoadUtxos answer;
    answer.set_account(account);
    for (const auto& o : outputs) {
        auto* utxo = answer.add_utxos();
        utxo->set_txid(o.txid);
        // With vout fixed at 0, outputs differ by txid; two rows that should count as different
        // outputs need different txids.
        utxo->set_vout(0);
        utxo->set_asset_id(o.asset);
        utxo->set_amount(o.amount);
        utxo->set_address(o.address);
        utxo->set_is_internal(false);
        utxo->set_is_confidential(true);
    }
    return answer;
}

// Reduces a model to its address strings in model order, so one comparison checks membership,
// order and absence of extra entries.
std::vector<std::string> addressTexts(const AddressesModel& model)
{
    std::vector<std::string> texts;
    for (const auto& item : model) texts.push_back(item.address);
    return texts;
}

// Covers the join by address text: t1 and t3 both land on a2 in their answer order although t2
// stands between them, and t2 is dropped because no listed address is called "nowhere".
TEST(JoinAddresses, EachAddressGetsItsOutputsInAnswerOrder)
{
    const auto model = joinAddresses(
        proto::AMP_, addressesAnswer(proto::AMP_, {{"a1", false}, {"a2", true}, {"a3", false}}),
        utxosAnswer(proto::AMP_, {{"t1", "a2", LBTC, 5}, {"t2", "nowhere", LBTC, 6}, {"t3", "a2", USDT, 7},
                                  {"t4", "a1", LBTC, 1ULL << 63}}));
    // The size is asserted rather than expected, since the lines below index up to model[2]. It
    // also shows that the unmatched output adds no address of its own.
    ASSERT_EQ(model.size(), 3U);
    EXPECT_EQ(model[1].utxos.size(), 2U);
    EXPECT_EQ(model[1].utxos[0].txid, "t1");
    EXPECT_EQ(model[1].utxos[1].txid, "t3");
    // The rows in the answer carry no account; it is set once for the whole answer, and the join
    // has to put it on each output item.
    EXPECT_EQ(model[1].utxos[1].account, proto::AMP_);
    // 1ULL << 63 is 9223372036854775808, one more than INT64_MAX. A plain cast would turn it into
    // a negative amount.
    EXPECT_EQ(model[0].utxos[0].amount, INT64_MAX) << "an unsigned amount past int64 is held at its maximum";
    EXPECT_TRUE(model[2].utxos.empty());
    EXPECT_EQ(model[1].unconfidentialAddress, "ua2");

    EXPECT_TRUE(joinAddresses(proto::REG, addressesAnswer(proto::REG, {}), utxosAnswer(proto::REG, {})).empty());
}

TEST(AddressLoads, FirstViewAsksOnceAndTheLastViewToCloseForgets)
{
    AddressLoads loads;
    using R = AddressLoads::Request;
    // The order of the requests is part of the check: REG before AMP_, and addresses before
    // outputs within an account.
    EXPECT_EQ(loads.viewOpened(), (std::vector<R>{{R::Kind::addresses, proto::REG}, {R::Kind::utxos, proto::REG},
                                                  {R::Kind::addresses, proto::AMP_}, {R::Kind::utxos, proto::AMP_}}));
    EXPECT_EQ(loads.addressesKind(), LoadAddressesState::Kind::loading);
    EXPECT_TRUE(loads.viewOpened().empty()) << "a second view shares the answers";
    EXPECT_FALSE(loads.merged());

    // The return value tells whether a joined list came out of this answer. Addresses alone give
    // false; the outputs of the same account complete the pair and give true.
    EXPECT_FALSE(loads.onAddresses(addressesAnswer(proto::REG, {{"r1", false}, {"r2", false}})));
    EXPECT_TRUE(loads.onUtxos(utxosAnswer(proto::REG, {{"t1", "r1", LBTC, 5}})));
    EXPECT_FALSE(loads.onAddresses(addressesAnswer(proto::AMP_, {{"m1", false}})));
    EXPECT_TRUE(loads.onUtxos(utxosAnswer(proto::AMP_, {{"t2", "m1", LBTC, 7}})));
    EXPECT_EQ(addressTexts(*loads.merged()), (std::vector<std::string>{"r1", "r2", "m1"}));
    EXPECT_EQ(loads.addressesKind(), LoadAddressesState::Kind::data);
    // The pair for AMP_ is already complete, so this repeat is ignored: the next line still finds
    // amount 7, not 8.
    EXPECT_FALSE(loads.onUtxos(utxosAnswer(proto::AMP_, {{"t2", "m1", LBTC, 8}}))) << "an answer nobody asked for";
    EXPECT_EQ(loads.model(proto::AMP_)->front().utxos.front().amount, 7);

    // Two views were opened above, so the first close leaves one and the lists stay. Only the
    // second close clears them and returns the state to empty.
    loads.viewClosed();
    EXPECT_TRUE(loads.merged());
    loads.viewClosed();
    EXPECT_FALSE(loads.merged());
    EXPECT_EQ(loads.addressesKind(), LoadAddressesState::Kind::empty);
    EXPECT_FALSE(loads.onAddresses(addressesAnswer(proto::REG, {}))) << "an answer for nobody is dropped";
    EXPECT_EQ(loads.viewOpened().size(), 4U) << "opening again asks afresh";
}

// The four answers may come in any order: each account's list is built from its own two
// answers, whatever the other account's answers did in between.
TEST(AddressLoads, AnswerInterleavingsBuildBothListsAlike)
{
    const auto regAddresses = addressesAnswer(proto::REG, {{"r1", false}, {"r2", true}});
    const auto regUtxos = utxosAnswer(proto::REG, {{"t1", "r1", LBTC, 5}});
    const auto ampAddresses = addressesAnswer(proto::AMP_, {{"m1", false}});
    // Output t3 names r1, an address that exists only in the REG answer. Joining across accounts
    // would give r1 two outputs, which the size check in the loop would catch.
    const auto ampUtxos = utxosAnswer(proto::AMP_, {{"t2", "m1", LBTC, 7}, {"t3", "r1", LBTC, 9}});
    enum Step { RA, RU, AA, AU };
    // std::next_permutation visits all orders only when it starts from the sorted one, so this
    // list must follow the enumerator order. It returns false after the last order, which ends the
    // loop.
    std::vector<Step> order{RA, RU, AA, AU};
    int orders = 0;
    do {
        // Each order needs a fresh object with an opened view: answers arriving without an open
        // view are dropped, and leftovers of the previous order would hide a failure.
        AddressLoads loads;
        (void)loads.viewOpened();
        for (const Step step : order) {
            switch (step) {
            case RA: loads.onAddresses(regAddresses); break;
            case RU: loads.onUtxos(regUtxos); break;
            case AA: loads.onAddresses(ampAddresses); break;
            case AU: loads.onUtxos(ampUtxos); break;
            }
        }
        ASSERT_TRUE(loads.merged());
        const AddressesModel merged = *loads.merged();
        // REG addresses come first even in the orders where the AMP_ pair is complete before the
        // REG pair, so the merged list does not depend on arrival.
        ASSERT_EQ(addressTexts(merged), (std::vector<std::string>{"r1", "r2", "m1"}));
        EXPECT_EQ(merged[0].utxos.size(), 1U) << "AMP outputs never land on a regular address";
        EXPECT_EQ(merged[0].utxos[0].account, proto::REG);
        EXPECT_TRUE(merged[1].utxos.empty());
        EXPECT_EQ(merged[2].utxos.size(), 1U);
        EXPECT_EQ(merged[2].utxos[0].account, proto::AMP_);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    // Four distinct steps have 4! = 24 orders; the count proves that none was skipped.
    EXPECT_EQ(orders, 24);
}

// The combined state ranks loading above error: the AMP_ failure shows only once the REG addresses
// are in. The AMP_ outputs are never answered here, and neither the error state nor the REG list
// waits for them.
TEST(AddressLoads, AnErrorOfOneAccountLeavesTheOtherListed)
{
    AddressLoads loads;
    (void)loads.viewOpened();
    proto::From_LoadAddresses failed;
    failed.set_account(proto::AMP_);
    failed.set_error_msg("amp down");
    EXPECT_FALSE(loads.onAddresses(failed));
    EXPECT_EQ(loads.addressesKind(), LoadAddressesState::Kind::loading) << "the regular addresses are still asked";
    EXPECT_FALSE(loads.onAddresses(addressesAnswer(proto::REG, {{"r1", false}})));
    // An answer without outputs still completes the pair, so the REG list is built with r1 holding
    // none.
    EXPECT_TRUE(loads.onUtxos(utxosAnswer(proto::REG, {})));
    EXPECT_EQ(loads.addressesKind(), LoadAddressesState::Kind::error);
    EXPECT_EQ(loads.errorMsg(), "amp down");
    // Error and list exist side by side: callers can't take an error kind to mean that merged() is
    // empty.
    EXPECT_EQ(addressTexts(*loads.merged()), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(loads.addressesState(proto::AMP_).errorMsg, "amp down");
}

// The two conversions treat an empty error text differently. For outputs a set but empty text is
// an error; for addresses it counts as data.
TEST(AddressLoads, AnOutputsAnswerWithAnEmptyErrorTextIsAnError)
{
    proto::From_LoadUtxos answer;
    answer.set_account(proto::REG);
    answer.set_error_msg("");
    EXPECT_EQ(loadUtxosStateOf(answer).kind, LoadUtxosState::Kind::error);
    proto::From_LoadAddresses addresses;
    addresses.set_error_msg("");
    EXPECT_EQ(loadAddressesStateOf(addresses).kind, LoadAddressesState::Kind::data);
}

TEST(AddressFilters, WalletTypeAndBalanceInOrder)
{
    // The addresses are deliberately out of name order, r-ext-1 before r-ext-0, so a filter that
    // sorted its result would fail. r-ext-0 has no output and is the one that hideEmpty removes.
    AddressesModel merged = joinAddresses(proto::REG,
                                          addressesAnswer(proto::REG, {{"r-ext-1", false}, {"r-int", true}, {"r-ext-0", false}}),
                                          utxosAnswer(proto::REG, {{"t", "r-ext-1", LBTC, 1}, {"u", "r-int", LBTC, 1}}));
    const auto amp = joinAddresses(proto::AMP_, addressesAnswer(proto::AMP_, {{"m", false}}),
                                   utxosAnswer(proto::AMP_, {{"v", "m", LBTC, 1}}));
    merged.insert(merged.end(), amp.begin(), amp.end());
    using W = AddressesWalletTypeFlag;
    using A = AddressesAddressTypeFlag;
    using B = AddressesBalanceFlag;
    struct Case {
        W wallet;
        A type;
        B balance;
        std::vector<std::string> expected;
    };
    // The three conditions combine with "and". For regular, external and hideEmpty, m falls out by
    // wallet, r-int by type and r-ext-0 by balance, which leaves r-ext-1.
    const Case cases[] = {
        {W::all, A::all, B::showAll, {"r-ext-1", "r-int", "r-ext-0", "m"}},
        {W::all, A::all, B::hideEmpty, {"r-ext-1", "r-int", "m"}},
        {W::regular, A::external, B::hideEmpty, {"r-ext-1"}},
        {W::regular, A::internal, B::showAll, {"r-int"}},
        {W::amp, A::all, B::hideEmpty, {"m"}},
    };
    for (const auto& c : cases) EXPECT_EQ(addressTexts(filterAddresses(merged, c.wallet, c.type, c.balance)), c.expected);
    EXPECT_EQ(toText(W::amp), "AddressesWalletTypeFlag.amp()");
    EXPECT_EQ(toText(B::hideEmpty), "AddressesBalanceFlag.hideEmpty()");
}

TEST(AddressRows, OneOutputShowsItsAmountSeveralShowMultiple)
{
    const auto model = joinAddresses(proto::REG, addressesAnswer(proto::REG, {{"one", false}, {"two", false}, {"none", false}}),
                                     utxosAnswer(proto::REG, {{"t1", "one", USDT, 150}, {"t2", "two", USDT, 1}, {"t3", "two", LBTC, 1}}));
    // The caller supplies the decimals per asset: with 2 for USDT, the amount 150 reads "1.50".
    const auto precision = [](const std::string& id) { return id == USDT ? 2 : 8; };
    const auto one = addressRowDisplay(model[0], precision);
    EXPECT_EQ(one.asset, AddressRowDisplay::Asset::single);
    EXPECT_EQ(one.amountText, "1.50");
    EXPECT_EQ(addressRowDisplay(model[1], precision).asset, AddressRowDisplay::Asset::multiple);
    EXPECT_EQ(addressRowDisplay(model[2], precision).asset, AddressRowDisplay::Asset::none);
    EXPECT_NE(addressesItemHash(model[0]), addressesItemHash(model[1]));
}

// The number goes into both txid and vout, so equal arguments give equal items and different
// numbers give different outputs. The initializer is positional; the first flag is isInternal, and
// swapping the two flags would still compile.
UtxosItem utxo(int n, const std::string& asset = LBTC, std::int64_t amount = 1)
{
    return UtxosItem{"tx" + std::to_string(n), static_cast<std::uint32_t>(n), asset, amount, false, true, proto::REG};
}

TEST(InputSelection, NoDuplicatesBatchesAndTheCap)
{
    InputSelection selection;
    EXPECT_TRUE(selection.addItem(utxo(1)));
    EXPECT_FALSE(selection.addItem(utxo(1)));
    // The result counts what was really added: 1 is already selected, so three offered items give
    // 2.
    EXPECT_EQ(selection.addAllItems(std::vector{utxo(1), utxo(2), utxo(3)}), 2U);
    EXPECT_EQ(selection.items(), (std::vector{utxo(1), utxo(2), utxo(3)}));
    EXPECT_EQ(selection.removeAllItems(std::vector{utxo(9), utxo(2)}), 1U);
    EXPECT_EQ(selection.items(), (std::vector{utxo(1), utxo(3)}));
    EXPECT_FALSE(selection.removeItem(utxo(2)));
    // An empty list is contained in any selection, and so is a model whose addresses hold no
    // outputs, as the check of containsModel below shows.
    EXPECT_TRUE(selection.containsAll(std::vector<UtxosItem>{}));
    EXPECT_FALSE(selection.containsAll(std::vector{utxo(1), utxo(2)}));
    EXPECT_TRUE(selection.containsModel(AddressesModel{AddressesItem{}}));

    // Differing in any field is another output.
    UtxosItem other = utxo(1);
    other.isInternal = true;
    EXPECT_FALSE(selection.contains(other));

    std::vector<UtxosItem> many;
    for (int i = 0; i < 300; ++i) many.push_back(utxo(100 + i));
    // Items 1 and 3 are still selected, so the batch fills the remaining places and the rest is
    // left out; a batch too large is cut, not refused. Numbers from 100 up avoid clashes with
    // those two.
    EXPECT_EQ(selection.addAllItems(many), MAX_SELECTED_INPUTS - 2);
    EXPECT_EQ(selection.count(), MAX_SELECTED_INPUTS);
    // Item 1000 is not in the selection, so the refusal comes from the cap and not from the
    // duplicate check.
    EXPECT_FALSE(selection.addItem(utxo(1000)));
    EXPECT_TRUE(selection.removeAll());
    EXPECT_TRUE(selection.empty());
}

TEST(InputSelection, TotalsPerAssetInFirstSeenOrder)
{
    const AssetMap assets = standardAssets();
    InputSelection selection;
    const std::string unknown = assetIdOf('e');
    // USDT appears first and again third: its total is 150 + 50 = 200, shown as "2.00" in first
    // place. The asset missing from the map is kept, with 8 decimals and an empty ticker, so 7
    // reads "0.00000007".
    selection.addAllItems(std::vector{utxo(1, USDT, 150), utxo(2, LBTC, 5), utxo(3, USDT, 50), utxo(4, unknown, 7)});
    EXPECT_EQ(selectionTotals(selection, AssetUtils{assets}),
              (std::vector<SelectionTotal>{{USDT, "2.00", "USDt"}, {LBTC, "0.00000005", "L-BTC"},
                                           {unknown, "0.00000007", ""}}));
    EXPECT_EQ(selection.amountOfAsset(USDT), 200);
}

TEST(InputSelection, AssetPickerKeepsOnlyTheSelectedInputsAssets)
{
    const std::string x = assetIdOf('c');
    const std::vector<std::string> offered{LBTC, USDT, x};
    EXPECT_EQ(assetsOfSelectedInputs(offered, InputSelection{}), offered) << "nothing selected: all offered";
    InputSelection selection;
    // Selected in the order x, LBTC so that the expected LBTC, x can come only from the offered
    // list.
    selection.addAllItems(std::vector{utxo(1, x, 1), utxo(2, LBTC, 5), utxo(3, assetIdOf('e'), 7)});
    EXPECT_EQ(assetsOfSelectedInputs(offered, selection), (std::vector<std::string>{LBTC, x}))
        << "in the offered order; a selected asset not offered stays out";
    selection.removeAll();
    selection.addItem(utxo(4, USDT, 1));
    EXPECT_EQ(assetsOfSelectedInputs(offered, selection), (std::vector<std::string>{USDT}));
    EXPECT_TRUE(assetsOfSelectedInputs({}, selection).empty());
}

TEST(CoinControlDialog, OffersAddressesWithOutputsAndRemembersCollapsedRows)
{
    AddressesModel merged = joinAddresses(proto::REG, addressesAnswer(proto::REG, {{"r1", false}, {"r2", false}}),
                                          utxosAnswer(proto::REG, {{"t", "r2", LBTC, 1}}));
    const auto amp = joinAddresses(proto::AMP_, addressesAnswer(proto::AMP_, {{"m", false}}),
                                   utxosAnswer(proto::AMP_, {{"v", "m", LBTC, 1}}));
    merged.insert(merged.end(), amp.begin(), amp.end());
    // r1 has no outputs, so there is nothing to pick and it is left out; m belongs to the other
    // account.
    EXPECT_EQ(addressTexts(inputsAddresses(merged, proto::REG)), (std::vector<std::string>{"r2"}));
    EXPECT_EQ(addressTexts(inputsAddresses(merged, proto::AMP_)), (std::vector<std::string>{"m"}));

    // The list holds the collapsed rows only, so a row it does not mention, like 7 at first,
    // counts as expanded.
    std::vector<std::size_t> collapsed;
    EXPECT_TRUE(isRowExpanded(collapsed, 7));
    updateExpandedState(collapsed, 7, false);
    EXPECT_FALSE(isRowExpanded(collapsed, 7));
    updateExpandedState(collapsed, 7, true);
    EXPECT_TRUE(isRowExpanded(collapsed, 7));
    // Expanding a row that was not collapsed adds nothing. The empty list afterwards also confirms
    // that expanding 7 removed its entry.
    updateExpandedState(collapsed, 8, true);
    EXPECT_TRUE(collapsed.empty());
}

}  // namespace
}  // namespace corvanta::app::wallet
