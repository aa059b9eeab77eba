// The phone layout's trading screens end to end over the tree's real libcorvanta_client
// on the local network (code 4), in the 400 x 800 window, with the trading-server double
// as the dealer and the Electrum double as the chain: the Instant Swap tab takes a typed
// amount's quote, the swap is broadcast and its transaction's details open once the
// wallet lists it, and once mined it reaches the wallet; on the Markets tab's limit
// order page a bid beyond the wallet's USDt shows its aggregate in red, and a two-step
// order placed there is listed by the Orders view, which the success's OK shows, and
// deleted after "Delete order?"; the Peg-In/Out tab shows the server's deposit address,
// and once the server reports the deposit, the peg's card in the history opens its
// details with both addresses and both amounts.
#include "app/core/options.h"
#include "app/mobile/mobile_types.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>
#include <string>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;

constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

/// Says yes to every question open now (the PIN a trade or a peg asks first).
int answerOpenPrompts(Program& program)
{
    std::vector<int> ids;
    for (const auto& [key, open] : program.state.prompts().openPrompts().rows()) ids.push_back(open.id);
    for (const int id : ids) program.state.prompts().answer(id, true);
    return static_cast<int>(ids.size());
}

/// Presses `button` and answers the question it asks; false when none comes.
bool pressAndConfirm(Program& program, const Screen& screen, const QString& button)
{
    screen.click(button);
    return waitFor([&] { return answerOpenPrompts(program) > 0; }, 20'000);
}

bool broadcast(LocalPeer& electrum, const std::string& txid)
{
    const json state = electrum.control({{"cmd", "state"}});
    for (const auto& b : state["broadcasts"]) {
        if (b.value("txid", std::string{}) == txid) return true;
    }
    return false;
}

/// The text an item named `name` under `root` shows; empty when there is none.
QString textOf(QQuickItem* root, const QString& name)
{
    QQuickItem* found = root == nullptr ? nullptr : findItem(root, name);
    return found == nullptr ? QString{} : found->property("text").toString();
}

/// The dealer with its book and its funded desk, the chain, and the phone program logged
/// in with 0.01 L-BTC and PIN protection (each trade and the peg ask the PIN dialog first,
/// which the tests answer as the right PIN does).
class PhoneMarketsEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        useLocalChain(electrum, trading.port());
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        lbtc = QString::fromStdString(policy);
        ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));
        const json book = json::array({{{"order_id", 7},
                                        {"asset_pair", {{"base", policy}, {"quote", USDT}}},
                                        {"trade_dir", "Buy"},
                                        {"amount", 5000},
                                        {"price", 30000.5},
                                        {"online", true}},
                                       {{"order_id", 8},
                                        {"asset_pair", {{"base", policy}, {"quote", USDT}}},
                                        {"trade_dir", "Sell"},
                                        {"amount", 7000},
                                        {"price", 31000.0},
                                        {"online", true}}});
        trading.control({{"cmd", "market_book"}, {"orders", book}});

        (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
        // The library's worker runs until the process ends and posts to the program's port:
        // the program (and its work directory) is never torn down under it.
        program = new Program;
        mobile::registerMobileTypes();
        screen = std::make_unique<Screen>(*program);
        ASSERT_NE(screen->window(), nullptr);
        screen->window()->resize(400, 800);
        ASSERT_NO_FATAL_FAILURE(logIn(*program, *screen, policy, QStringLiteral("home")));
        ASSERT_TRUE(program->state.configuration().activatePinProtection(
            {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));

        // L-BTC for the wallet, and both assets for the desk on the other side of a swap.
        ASSERT_TRUE(program->wallet.toggleRecvAddrType(proto::REG));
        ASSERT_TRUE(waitFor([&] { return !program->state.payments().receiveAddress().isEmpty(); }));
        ASSERT_FALSE(
            fund(electrum, program->state.payments().receiveAddress().toStdString(), {{1'000'000, policy}}).empty());
        ASSERT_TRUE(
            waitFor([&] { return program->state.balances().availableBalance(lbtc) == QStringLiteral("1000000"); }));
        const auto deskAddress = trading.control({{"cmd", "swap_fund_address"}}).get<std::string>();
        const json deskOutputs = json::array({{{"address", deskAddress}, {"value", 50'000'000}, {"asset", policy}},
                                              {{"address", deskAddress}, {"value", 5'000'000'000}, {"asset", USDT}}});
        const auto deskTxid = electrum.control({{"cmd", "fund"}, {"outputs", deskOutputs}, {"mine", true}})["txid"];
        trading.control(
            {{"cmd", "swap_fund"},
             {"utxos",
              json::array({{{"txid", deskTxid}, {"vout", 0}, {"asset", policy}, {"value", 50'000'000}},
                           {{"txid", deskTxid}, {"vout", 1}, {"asset", USDT}, {"value", 5'000'000'000}}})}});
    }
    void TearDown() override
    {
        screen.reset();
        stopDoubles({&trading, &electrum});
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    std::string policy;
    QString lbtc;
    Program* program = nullptr;
    std::unique_ptr<Screen> screen;
};

TEST_F(PhoneMarketsEndToEnd, InstantSwapShownLimitBidWarnedOrderPlacedAndDeletedAndPegInAddress)
{
    // Instant Swap: 0.001 L-BTC typed, the quote's USDt shown, Swap after the consent.
    screen->click(QStringLiteral("tab3"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("instantSwapTab")));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("swapIndexPrice")) != nullptr; })) << "no index price";
    QQuickItem* deliver = screen->item(QStringLiteral("deliverSide"));
    ASSERT_NE(deliver, nullptr);
    EXPECT_EQ(deliver->property("assetId").toString(), lbtc);
    screen->type(findItem(deliver, QStringLiteral("amountField")), QStringLiteral("0.001"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* button = screen->item(QStringLiteral("swapButton"));
        return button != nullptr && button->isEnabled();
    })) << "no quote for the typed amount";
    QQuickItem* receive = findItem(screen->item(QStringLiteral("receiveSide")), QStringLiteral("amountField"));
    ASSERT_NE(receive, nullptr);
    EXPECT_FALSE(receive->property("text").toString().isEmpty());
    screen->shot(QStringLiteral("phone_instant_swap_quote"));
    ASSERT_TRUE(pressAndConfirm(*program, *screen, QStringLiteral("swapButton"))) << "Swap asked nothing";
    // Once the wallet sees the swap's transaction the page starts again and opens the
    // transaction's details; they close back to the tabs.
    InstantSwap& swap = program->state.instantSwap();
    const auto detailsOpen = [&] { return program->state.pageStatus().status() == PageStatus::Status::TxDetails; };
    ASSERT_TRUE(waitFor([&] { return detailsOpen() || !swap.acceptError().isEmpty(); }))
        << "no answer to the swap (accepting: " << swap.accepting()
        << ", open questions: " << program->state.prompts().openPrompts().rows().size() << ")";
    ASSERT_TRUE(swap.acceptError().isEmpty()) << swap.acceptError().toStdString();
    const QString txid = program->state.transactions().currentTxPopupItem();
    ASSERT_TRUE(broadcast(electrum, txid.toStdString())) << "the swap was not broadcast";
    EXPECT_TRUE(program->state.trading().walletHasTx(txid));
    EXPECT_FALSE(swap.inputLocked());
    ASSERT_TRUE(screen->waitPage(QStringLiteral("page:TxDetailsPopup")));
    screen->shot(QStringLiteral("phone_instant_swap_transaction"));
    program->state.pageStatus().set(PageStatus::Status::Registered);
    ASSERT_TRUE(screen->waitItem(QStringLiteral("instantSwapTab")));
    // Mined, the USDt it bought is the wallet's.
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(waitFor([&] {
        return program->state.balances().availableBalance(QString::fromLatin1(USDT)) != QStringLiteral("0");
    })) << "no USDt after the swap";
    screen->shot(QStringLiteral("phone_instant_swap_done"));

    // Markets: a two-step limit order to sell 0.002 L-BTC at 40000.
    screen->click(QStringLiteral("tab2"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("marketsTab")));
    ASSERT_TRUE(waitFor([&] { return program->state.markets().subscribedBase() == lbtc; })) << "no market subscribed";
    screen->click(QStringLiteral("limitOrderButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("marketLimitPage")));
    OrderEntry& form = program->state.orderEntry();
    // A bid for 1 L-BTC at 40000 needs more USDt than the swap bought: the aggregate
    // shows in red beside the buying power; the order is not held back for it.
    if (form.tradeDir() != OrderEntry::TradeDir::Buy) screen->click(QStringLiteral("tradeDirSwitch"));
    ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Buy);
    screen->type(findItem(screen->item(QStringLiteral("limitAmount")), QStringLiteral("amountField")),
                 QStringLiteral("1"));
    screen->type(findItem(screen->item(QStringLiteral("limitPrice")), QStringLiteral("amountField")),
                 QStringLiteral("40000"));
    QQuickItem* priceField = screen->item(QStringLiteral("limitPrice"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* label = findItem(priceField, QStringLiteral("aggregateLabel"));
        return label != nullptr && label->property("color").value<QColor>() == QColor{0xFF, 0x78, 0x78};
    })) << "a bid beyond the balance looks like any other";
    EXPECT_EQ(findItem(priceField, QStringLiteral("aggregateLabel"))->property("text").toString(),
              QStringLiteral("Aggregate bid amount:"));
    EXPECT_EQ(findItem(priceField, QStringLiteral("aggregateValue"))->property("text").toString(),
              QStringLiteral("40000.00000000"));
    EXPECT_EQ(findItem(priceField, QStringLiteral("balanceLabel"))->property("text").toString(),
              QStringLiteral("Buying power:"));
    screen->shot(QStringLiteral("phone_limit_buy_over_balance"));
    screen->click(QStringLiteral("tradeDirSwitch"));
    ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Sell);
    screen->type(findItem(screen->item(QStringLiteral("limitAmount")), QStringLiteral("amountField")),
                 QStringLiteral("0.002"));
    screen->type(findItem(screen->item(QStringLiteral("limitPrice")), QStringLiteral("amountField")),
                 QStringLiteral("40000"));
    QQuickItem* page = screen->item(QStringLiteral("marketLimitPage"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* button = findItem(page, QStringLiteral("limitOrderButton"));
        return button != nullptr && button->isEnabled();
    })) << "the limit order cannot be placed";
    screen->shot(QStringLiteral("phone_limit_order"));
    screen->click(findItem(page, QStringLiteral("limitOrderButton")));
    ASSERT_TRUE(waitFor([&] { return answerOpenPrompts(*program) > 0; }, 20'000)) << "placing asked nothing";
    ASSERT_TRUE(waitFor([&] { return form.submitSuccessOrder().has_value() || !form.submitError().isEmpty(); }))
        << "no answer to the order";
    ASSERT_TRUE(form.submitError().isEmpty()) << form.submitError().toStdString();
    const std::uint64_t placed = form.submitSuccessOrder()->order_id().id();
    ASSERT_TRUE(waitFor([&] { return program->state.orders().ownOrder(placed) != nullptr; }));
    const proto::OwnOrder& own = *program->state.orders().ownOrder(placed);
    EXPECT_EQ(own.orig_amount(), 200'000u);
    EXPECT_EQ(own.price(), 40000.0);
    EXPECT_TRUE(own.two_step());
    EXPECT_EQ(own.trade_dir(), proto::SELL);
    // The success's OK leaves the order page for the Orders view, where the order has
    // its card.
    ASSERT_TRUE(screen->waitItem(QStringLiteral("mobileOrderSubmitSuccess"))) << "no result dialog";
    screen->shot(QStringLiteral("phone_limit_order_placed"));
    screen->click(
        findItem(screen->item(QStringLiteral("mobileOrderSubmitSuccess")), QStringLiteral("submitResultClose")));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("marketsTab")));
    EXPECT_TRUE(form.limitAmountText().isEmpty());
    const QString card = QStringLiteral("workingOrder:") + QString::number(placed);
    ASSERT_TRUE(screen->waitItem(card)) << "the Orders view does not list the order";
    screen->shot(QStringLiteral("phone_working_order"));

    // "Delete order?" Yes: the server cancels it and the card goes.
    screen->click(findItem(screen->item(card), QStringLiteral("deleteOrder")));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("deleteOrderYes")) != nullptr; }, 5'000))
        << "no question before the deletion";
    screen->shot(QStringLiteral("phone_delete_order"));
    screen->click(QStringLiteral("deleteOrderYes"));
    ASSERT_TRUE(waitFor([&] { return program->state.orders().ownOrder(placed) == nullptr; }, 30'000))
        << "the order stays on the server";
    ASSERT_TRUE(waitFor([&] { return screen->item(card) == nullptr; }, 5'000)) << "the card stays";

    // Peg-In/Out: the deposit address the server gives, on its own page.
    screen->click(QStringLiteral("tab4"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("pegInOut")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* submit = screen->item(QStringLiteral("swapBottomButton"));
        return submit != nullptr && submit->isEnabled();
    }));
    ASSERT_TRUE(pressAndConfirm(*program, *screen, QStringLiteral("swapBottomButton"))) << "Peg-In asked nothing";
    ASSERT_TRUE(screen->waitItem(QStringLiteral("pegInAddress"))) << "the peg-in address page does not open";
    ASSERT_TRUE(waitFor(
        [&] {
        QQuickItem* text = screen->item(QStringLiteral("pegInAddressText"));
        return text != nullptr && text->property("text").toString() == QStringLiteral("bc1qpegaddress");
        },
        30'000))
        << "the page does not show the server's deposit address";
    screen->shot(QStringLiteral("phone_peg_in_address"));

    // The server sees the deposit: the peg joins the history, and its card opens the
    // peg's own details, with the deposit and receiving addresses and both amounts.
    std::string orderId;
    std::string recvAddress;
    for (const auto& r : trading.control({{"cmd", "requests"}})) {
        if (r["method"] == "Peg") recvAddress = r["params"]["recv_addr"].get<std::string>();
        if (r["method"] == "PegStatus") orderId = r["params"]["order_id"].get<std::string>();
    }
    ASSERT_FALSE(orderId.empty()) << "the peg is not followed";
    ASSERT_FALSE(recvAddress.empty()) << "no receive address in the peg request";
    trading.control({{"cmd", "peg_confirm"},
                     {"order_id", orderId},
                     {"confs", 1},
                     {"total", 2},
                     {"amount", 1'000'000},
                     {"payout", 999'000}});
    QString pegId;
    ASSERT_TRUE(waitFor([&] {
        const auto& store = program->state.transactions().store();
        for (std::size_t row = 0; row < store.rowCount(); ++row) {
            if (store.at(row).has_peg()) pegId = QString::fromStdString(store.at(row).id());
        }
        return !pegId.isEmpty();
    })) << "the peg does not reach the history";
    program->state.pageStatus().set(Status::Transactions);
    ASSERT_TRUE(screen->waitPage(QStringLiteral("page:Transactions")));
    const QString row = QStringLiteral("txRow_") + pegId;
    ASSERT_TRUE(screen->waitItem(row));
    EXPECT_EQ(textOf(screen->item(row), QStringLiteral("typeName")), QStringLiteral("Peg-In"));
    screen->shot(QStringLiteral("phone_peg_in_history"));
    screen->click(findItem(screen->item(row), QStringLiteral("typeName")));
    ASSERT_TRUE(screen->waitPage(QStringLiteral("page:TxDetailsPopup")));
    // A row's value is its item named "value".
    const auto valueOf = [&](const QString& name) {
        QQuickItem* body = screen->item(QStringLiteral("pegDetailsBody"));
        return body == nullptr ? QString{} : textOf(findItem(body, name), QStringLiteral("value"));
    };
    ASSERT_TRUE(waitFor([&] { return !valueOf(QStringLiteral("pegSentRow")).isEmpty(); }))
        << "the peg's details do not show";
    QQuickItem* body = screen->item(QStringLiteral("pegDetailsBody"));
    EXPECT_EQ(textOf(body, QStringLiteral("typeName")), QStringLiteral("Peg-In"));
    EXPECT_EQ(valueOf(QStringLiteral("pegSentRow")), QStringLiteral("0.01000000 BTC"));
    EXPECT_EQ(valueOf(QStringLiteral("pegReceivedRow")), QStringLiteral("0.00999000 L-BTC"));
    EXPECT_EQ(valueOf(QStringLiteral("conversionRateRow")), QStringLiteral("1 BTC = 99.90% L-BTC"));
    EXPECT_EQ(valueOf(QStringLiteral("pegSendAddress")), QStringLiteral("bc1qpegaddress"));
    EXPECT_EQ(valueOf(QStringLiteral("pegRecvAddress")), QString::fromStdString(recvAddress));
    EXPECT_EQ(valueOf(QStringLiteral("pegStatusRow")), QStringLiteral("Unconfirmed 1/2"));
    screen->shot(QStringLiteral("phone_peg_in_details"));
}

// A market order on the Markets tab's market order page: the quote for the typed amount,
// the preview, the acceptance after the PIN, and the transaction's details once the
// wallet lists it; the quote and the acceptance go with it, and the Instant Swap tab
// takes nothing of it.
TEST_F(PhoneMarketsEndToEnd, AMarketOrderAcceptedOpensItsTransactionsDetails)
{
    screen->click(QStringLiteral("tab2"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("marketsTab")));
    ASSERT_TRUE(waitFor([&] { return program->state.markets().subscribedBase() == lbtc; })) << "no market subscribed";
    screen->click(QStringLiteral("marketOrderButton"));
    ASSERT_TRUE(screen->waitPage(QStringLiteral("page:MarketSwapPage")));
    OrderEntry& form = program->state.orderEntry();
    if (form.tradeDir() != OrderEntry::TradeDir::Sell) screen->click(QStringLiteral("tradeDirSwitch"));
    ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Sell);
    screen->type(findItem(screen->item(QStringLiteral("marketAmount")), QStringLiteral("amountField")),
                 QStringLiteral("0.001"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* button = screen->item(QStringLiteral("marketOrderButton"));
        return button != nullptr && button->isEnabled();
    })) << "no quote for the typed amount: "
        << form.marketQuoteError().toStdString();
    screen->click(QStringLiteral("marketOrderButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("mobileOrderPreviewDialog"))) << "no preview";
    screen->shot(QStringLiteral("phone_market_order_preview"));
    ASSERT_TRUE(pressAndConfirm(*program, *screen, QStringLiteral("previewAccept"))) << "Accept asked nothing";
    Quotes& quotes = program->state.quotes();
    QString txid;
    ASSERT_TRUE(waitFor([&] {
        if (const auto accepted = quotes.acceptSuccessTxid()) txid = *accepted;
        return !txid.isEmpty() || quotes.acceptError().has_value();
    })) << "no answer to the accept";
    ASSERT_FALSE(txid.isEmpty()) << quotes.acceptError()->toStdString();
    ASSERT_TRUE(screen->waitPage(QStringLiteral("page:TxDetailsPopup"))) << "the transaction's details do not open";
    EXPECT_EQ(program->state.transactions().currentTxPopupItem(), txid);
    EXPECT_TRUE(broadcast(electrum, txid.toStdString())) << "the swap was not broadcast";
    EXPECT_FALSE(quotes.hasAcceptResult());
    EXPECT_FALSE(quotes.hasQuote());
    EXPECT_TRUE(program->state.instantSwap().completedTxid().isEmpty());
    screen->shot(QStringLiteral("phone_market_order_done"));
}

}  // namespace
}  // namespace corvanta::test
