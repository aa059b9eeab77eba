// The desktop trading screens end to end over the tree's real libcorvanta_client on the
// local network (code 4): the trading-server double is the market and the swap desk, the
// Electrum double the chain. Through the program's own window: a market order on the
// markets page goes from the amount to the swap proposal, and its acceptance (after the
// PIN) to a transaction in the wallet and its history; a swap (proposal or instant)
// whose transaction does not pay what the quote promised is refused by the library
// unsigned and the page shows why; a peg-out request typed on the pegs page reaches the
// server as typed, is paid, and the peg shows once the server reports it, with its
// order's fees; a limit order placed through the review is edited and cancelled from the
// working orders, and "Generate address" shows the server's peg-in deposit address; on a
// market priced below a cent the chart's price ticks read apart and a limit order goes
// through the review, whose sign-type help explains the two kinds of order.
// Each case builds its own program; the cases also run together in one process, where a
// later program's views must read its own state.
#include "app/core/options.h"
#include "app/desktop/wallet_screens_views.h"
#include "tests/app/outside_address.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <string>
#include <vector>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using nlohmann::json;

using app::test::externalAddress;

constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
/// What the wallet holds before it trades: 0.01 L-BTC.
constexpr std::int64_t FUNDED = 1'000'000;
/// A Bitcoin address to peg out to (the first segwit example address).
constexpr const char* BITCOIN_ADDRESS = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

class TradingScreensEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(configureServer());
        useLocalChain(electrum, trading.port());
        ASSERT_NO_FATAL_FAILURE(watchTheWallet(electrum));
        (void)FlavorConfig::set(FlavorValues{});
        // The library's worker runs until the process ends and posts to the program's
        // port: the program (and its work directory) is never torn down under it.
        program = new Program;
        screen = std::make_unique<Screen>(*program);
        ASSERT_NE(screen->window(), nullptr);
        ASSERT_NO_FATAL_FAILURE(logIn(*program, *screen, POLICY, QStringLiteral("DHome")));

        // The wallet's L-BTC, mined.
        program->wallet.requestReceiveAddress(Assets::Account::Reg);
        ASSERT_TRUE(waitFor([&] { return !program->state.payments().receiveAddress().isEmpty(); }));
        ASSERT_FALSE(
            fund(electrum, program->state.payments().receiveAddress().toStdString(), {{FUNDED, POLICY}}).empty());
        ASSERT_TRUE(waitFor([&] { return available(POLICY) == FUNDED; })) << "the funding does not arrive";
        // Trades and pegs ask for the PIN first: the test enters it when asked.
        ASSERT_TRUE(program->state.configuration().activatePinProtection(
            {QStringLiteral("salt"), QStringLiteral("sealed"), QStringLiteral("pin-id"), QString{}}));
    }
    void TearDown() override
    {
        screen.reset();
        stopDoubles({&trading, &electrum});
    }
    /// What the trading server offers before the program logs in.
    virtual void configureServer() {}

    [[nodiscard]] std::int64_t available(const char* assetId) const
    {
        return program->state.balances().availableBalance(QString::fromLatin1(assetId)).toLongLong();
    }

    /// Funds the desk with explicit outputs of L-BTC and USDt, so that its side of a swap is
    /// real and the finished transaction can be broadcast.
    void fundTheDesk()
    {
        const auto address = trading.control({{"cmd", "swap_fund_address"}}).get<std::string>();
        const json outputs = json::array({{{"address", address}, {"value", 50'000'000}, {"asset", POLICY}},
                                          {{"address", address}, {"value", 5'000'000'000}, {"asset", USDT}}});
        const auto txid = electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"];
        trading.control({{"cmd", "swap_fund"},
                         {"utxos",
                          json::array({{{"txid", txid}, {"vout", 0}, {"asset", POLICY}, {"value", 50'000'000}},
                                       {{"txid", txid}, {"vout", 1}, {"asset", USDT}, {"value", 5'000'000'000}}})}});
    }

    /// The PIN dialog shows; the right PIN is entered.
    void enterPin(const std::string& after)
    {
        int asked = 0;
        ASSERT_TRUE(waitFor([&] { return (asked = program->state.prompts().newest(Prompts::Kind::PinBlockade)) != 0; }))
            << after << " asked for no PIN";
        program->state.prompts().answer(asked, true);
    }

    /// The markets page, its market-order form, selling L-BTC.
    void openMarketOrderForm()
    {
        screen->click(QStringLiteral("navigationButton1"));
        ASSERT_TRUE(screen->waitItem(QStringLiteral("dMarkets")));
        ASSERT_TRUE(waitFor([&] { return program->state.markets().hasSubscribedPair(); })) << "no market subscribed";
        ASSERT_EQ(program->state.markets().subscribedBase(), QString::fromLatin1(POLICY));
        OrderEntry& form = program->state.orderEntry();
        if (form.formType() != OrderEntry::FormType::Market) screen->click(QStringLiteral("orderTypeSwitch"));
        if (form.tradeDir() != OrderEntry::TradeDir::Sell) screen->click(QStringLiteral("tradeDirSwitch"));
        ASSERT_EQ(form.formType(), OrderEntry::FormType::Market);
        ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Sell);
        ASSERT_TRUE(screen->waitItem(QStringLiteral("marketPanel")));
    }

    /// Types `amount` of L-BTC in the market form, and once the quote makes CONTINUE
    /// possible, opens the swap proposal.
    void previewMarketOrder(const QString& amount)
    {
        QQuickItem* panel = screen->item(QStringLiteral("marketPanel"));
        ASSERT_NE(panel, nullptr);
        screen->type(findItem(panel, QStringLiteral("amountField")), amount);
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* button = screen->item(QStringLiteral("marketOrderButton"));
            return button != nullptr && button->isEnabled();
        })) << "no quote for "
            << amount.toStdString() << ": " << program->state.orderEntry().marketQuoteError().toStdString();
        screen->click(QStringLiteral("marketOrderButton"));
        ASSERT_TRUE(screen->waitItem(QStringLiteral("dPreviewOrderDialog"))) << "no swap proposal";
    }

    /// The value of the proposal's row `label`, as shown.
    [[nodiscard]] QString shownRow(const QString& label) const
    {
        // A label and value row keeps its value one or two levels down; a quote row
        // (deliver, receive, price) its amount.
        QList<QQuickItem*> values;
        findAll(screen->window()->contentItem(), QStringLiteral("value"), values);
        findAll(screen->window()->contentItem(), QStringLiteral("rowAmount"), values);
        for (QQuickItem* value : values) {
            QQuickItem* row = value->parentItem();
            for (int up = 0; up < 3 && row != nullptr; ++up, row = row->parentItem()) {
                if (row->property("label").toString() == label) return value->property("text").toString();
            }
        }
        return {};
    }

    /// A picture once the dialogs' fades have ended (only when pictures are asked for).
    void settledShot(const QString& name) const
    {
        if (qEnvironmentVariableIsEmpty("CORVANTA_KIT_SHOTS") && !demo()) return;
        (void)waitFor([] { return false; }, 600);
        screen->shot(name);
    }

    /// The market requests of `kind` the trading double received.
    std::vector<json> marketRequests(const std::string& kind)
    {
        std::vector<json> out;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "Market" && r["params"].contains(kind)) out.push_back(r["params"][kind]);
        return out;
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    Program* program = nullptr;
    std::unique_ptr<Screen> screen;
};

TEST_F(TradingScreensEndToEnd, ASwapThatPaysLessThanQuotedIsRefusedUnsignedAndTheErrorShows)
{
    fundTheDesk();
    ASSERT_NO_FATAL_FAILURE(openMarketOrderForm());
    const std::string mismatch = "Condition failed: `actual_swap_amounts == expected_swap_amount`";
    // Each bends the swap's transaction away from the quote on screen.
    struct Case {
        const char* cheat;
        QString amount;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"lower_receive", QStringLiteral("0.001"), mismatch},
        {"extra_fee", QStringLiteral("0.002"), mismatch},
        {"no_receive", QStringLiteral("0.003"), "swap amount error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cheat);
        trading.control({{"cmd", "swap_cheat"}, {"cheat", c.cheat}});
        const std::size_t asked = marketRequests("get_quote").size();
        ASSERT_NO_FATAL_FAILURE(previewMarketOrder(c.amount));
        settledShot(QStringLiteral("cheat_preview"));
        screen->click(QStringLiteral("previewAccept"));
        // The first trade asks for the PIN; the granted trading session takes the others.
        if (&c == &cases.front()) {
            ASSERT_NO_FATAL_FAILURE(enterPin("Accept"));
        }

        // The proposal closes and the error dialog says why, in the library's words.
        ASSERT_TRUE(screen->waitItem(QStringLiteral("dAcceptQuoteErrorDialog"), 60'000)) << "no error dialog";
        EXPECT_EQ(screen->item(QStringLiteral("acceptErrorText"))->property("text").toString().toStdString(), c.error);
        ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("dPreviewOrderDialog")) == nullptr; }));
        settledShot(QStringLiteral("cheat_refused"));
        // The swap was fetched, and nothing signed went back.
        EXPECT_EQ(marketRequests("get_quote").size(), asked + 1);
        EXPECT_TRUE(marketRequests("taker_sign").empty());
        EXPECT_TRUE(trading.control({{"cmd", "swap_signed"}}).empty());
        screen->click(QStringLiteral("acceptErrorClose"));
        ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("dAcceptQuoteErrorDialog")) == nullptr; }));
    }
    // Nothing left the wallet: only the funding and the desk's funding were ever broadcast.
    EXPECT_EQ(available(POLICY), FUNDED);
    EXPECT_EQ(available(USDT), 0);
    EXPECT_TRUE(electrum.control({{"cmd", "state"}})["broadcasts"].empty());
}

TEST_F(TradingScreensEndToEnd, AnInstantSwapPayingLessThanQuotedIsRefusedUnsignedThenAnHonestOneShowsItsTransaction)
{
    fundTheDesk();
    trading.control({{"cmd", "swap_cheat"}, {"cheat", "lower_receive"}});
    screen->click(QStringLiteral("navigationButton2"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dInstantSwap")));
    InstantSwap& swap = program->state.instantSwap();
    ASSERT_TRUE(waitFor([&] { return swap.topAssetId() == QString::fromLatin1(POLICY); })) << "L-BTC is not delivered";
    QQuickItem* deliver = screen->item(QStringLiteral("deliverSide"));
    ASSERT_NE(deliver, nullptr);
    screen->type(findItem(deliver, QStringLiteral("amountField")), QStringLiteral("0.001"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("swapButton"))->isEnabled(); })) << "no quote";
    screen->click(QStringLiteral("swapButton"));
    ASSERT_NO_FATAL_FAILURE(enterPin("Swap"));

    // The error dialog says why, in the library's words; closing it frees the page.
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dAcceptQuoteErrorDialog"), 60'000)) << "no error dialog";
    EXPECT_EQ(screen->item(QStringLiteral("acceptErrorText"))->property("text").toString().toStdString(),
              "Condition failed: `actual_swap_amounts == expected_swap_amount`");
    settledShot(QStringLiteral("instant_swap_refused"));
    screen->click(QStringLiteral("acceptErrorClose"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("dAcceptQuoteErrorDialog")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !swap.inputLocked(); })) << "the page stays locked";
    EXPECT_EQ(marketRequests("get_quote").size(), 1u);
    EXPECT_TRUE(marketRequests("taker_sign").empty());
    EXPECT_TRUE(trading.control({{"cmd", "swap_signed"}}).empty());
    EXPECT_TRUE(electrum.control({{"cmd", "state"}})["broadcasts"].empty());
    EXPECT_EQ(available(POLICY), FUNDED);

    // An honest desk again: the freed page takes a new amount and swaps it.
    trading.control({{"cmd", "swap_cheat"}, {"cheat", nullptr}});
    screen->type(findItem(deliver, QStringLiteral("amountField")), QStringLiteral("0.002"));
    ASSERT_TRUE(waitFor([&] {
        return swap.quoteSuccessView().deliverAmount == QStringLiteral("0.00200000") &&
            screen->item(QStringLiteral("swapButton"))->isEnabled();
    })) << "no quote after the refusal";
    screen->click(QStringLiteral("swapButton"));
    Quotes& quotes = program->state.quotes();
    ASSERT_TRUE(waitFor([&] { return quotes.acceptSuccessTxid().has_value() || quotes.acceptError().has_value(); }))
        << "no answer to the swap";
    ASSERT_FALSE(quotes.acceptError().has_value()) << quotes.acceptError()->toStdString();
    const QString txid = *quotes.acceptSuccessTxid();
    // Its transaction shows once the wallet has it; closing it goes home.
    ASSERT_TRUE(screen->waitItem(QStringLiteral("DTxPopup"), 60'000)) << "the swap's transaction does not show";
    EXPECT_TRUE(program->state.trading().walletHasTx(txid));
    EXPECT_EQ(marketRequests("taker_sign").size(), 1u);
    settledShot(QStringLiteral("instant_swap_done"));
    QMetaObject::invokeMethod(screen->item(QStringLiteral("popupClose")), "clicked");
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("DTxPopup")) == nullptr; }));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("DHome"))) << "closing the transaction does not go home";
}

TEST_F(TradingScreensEndToEnd, AMarketOrderTakenThroughTheProposalReachesTheWalletAndItsHistory)
{
    fundTheDesk();
    ASSERT_NO_FATAL_FAILURE(openMarketOrderForm());
    ASSERT_NO_FATAL_FAILURE(previewMarketOrder(QStringLiteral("0.001")));
    // The proposal shows the quote: 0.001 L-BTC out, at the desk's 500 USDt per L-BTC
    // less its fees.
    ASSERT_TRUE(waitFor([&] { return !shownRow(QStringLiteral("Receive")).isEmpty(); }));
    EXPECT_EQ(shownRow(QStringLiteral("Deliver")), QStringLiteral("0.00100000"));
    EXPECT_EQ(shownRow(QStringLiteral("Side")), QStringLiteral("Sell"));
    const QString promised = shownRow(QStringLiteral("Receive"));
    settledShot(QStringLiteral("market_preview"));

    screen->click(QStringLiteral("previewAccept"));
    ASSERT_NO_FATAL_FAILURE(enterPin("Accept"));
    Quotes& quotes = program->state.quotes();
    ASSERT_TRUE(waitFor([&] { return quotes.acceptSuccessTxid().has_value() || quotes.acceptError().has_value(); }))
        << "no answer to the accept";
    ASSERT_FALSE(quotes.acceptError().has_value()) << quotes.acceptError()->toStdString();
    const QString txid = *quotes.acceptSuccessTxid();
    // The library signed once, the desk finished the transaction and the wallet broadcast it.
    EXPECT_EQ(marketRequests("taker_sign").size(), 1u);
    ASSERT_TRUE(waitFor([&] {
        const json state = electrum.control({{"cmd", "state"}});
        for (const auto& b : state["broadcasts"])
            if (b.value("txid", std::string{}) == txid.toStdString()) return true;
        return false;
    })) << "the swap is not broadcast";
    // The proposal ends with the transaction in the wallet.
    ASSERT_TRUE(waitFor([&] { return program->state.trading().walletHasTx(txid); })) << "the swap is not in the wallet";
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("dPreviewOrderDialog")) == nullptr; }))
        << "the proposal stays open";
    EXPECT_EQ(screen->item(QStringLiteral("dAcceptQuoteErrorDialog")), nullptr);
    // The markets page shows the swap's transaction; closing it leaves the desk ready for
    // the next order, and the instant swap page claims nothing of it.
    ASSERT_TRUE(screen->waitItem(QStringLiteral("DTxPopup"), 60'000)) << "the swap's transaction does not show";
    EXPECT_EQ(program->state.transactions().currentTxPopupItem(), txid);
    settledShot(QStringLiteral("market_accepted"));
    QMetaObject::invokeMethod(screen->item(QStringLiteral("popupClose")), "clicked");
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("DTxPopup")) == nullptr; }));
    EXPECT_FALSE(quotes.hasAcceptResult());
    EXPECT_FALSE(quotes.hasQuote());
    EXPECT_TRUE(program->state.instantSwap().completedTxid().isEmpty());
    EXPECT_NE(screen->item(QStringLiteral("dMarkets")), nullptr);

    // Mined: exactly the delivered L-BTC left and exactly the promised USDt came in.
    electrum.control({{"cmd", "mine"}, {"blocks", 2}});
    ASSERT_TRUE(waitFor([&] { return available(POLICY) == FUNDED - 100'000 && available(USDT) > 0; }))
        << available(POLICY) << " L-BTC, " << available(USDT) << " USDt";
    EXPECT_EQ(program->state.balances().availableBalanceText(QString::fromLatin1(USDT)), promised);

    // The history lists the mined swap above the funding.
    screen->click(QStringLiteral("navigationButton3"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* list = screen->item(QStringLiteral("txList"));
        return list != nullptr && list->property("count").toInt() == 2;
    })) << "the transactions page does not show the swap";
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> types;
        findAll(screen->window()->contentItem(), QStringLiteral("typeName"), types);
        QList<QQuickItem*> statuses;
        findAll(screen->window()->contentItem(), QStringLiteral("statusCell"), statuses);
        return types.size() == 2 && types[0]->property("text").toString() == QStringLiteral("Swap") &&
            types[1]->property("text").toString() == QStringLiteral("Received") && !statuses.isEmpty() &&
            statuses[0]->property("text").toString().startsWith(QStringLiteral("Confirmed"));
    })) << "the history rows are not the mined swap and the funding: "
        << [&] {
        std::string rows;
        for (const char* name : {"typeName", "statusCell"}) {
            QList<QQuickItem*> cells;
            findAll(screen->window()->contentItem(), QString::fromLatin1(name), cells);
            for (QQuickItem* cell : cells) rows += cell->property("text").toString().toStdString() + "; ";
        }
        return rows;
    }();
    settledShot(QStringLiteral("market_history"));
}

TEST_F(TradingScreensEndToEnd, ALimitOrderPlacedThroughTheReviewIsEditedAndCancelledThenAPegInAddressShows)
{
    // The markets page's limit form, selling L-BTC.
    screen->click(QStringLiteral("navigationButton1"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dMarkets")));
    ASSERT_TRUE(waitFor([&] { return program->state.markets().hasSubscribedPair(); })) << "no market subscribed";
    OrderEntry& form = program->state.orderEntry();
    if (form.formType() != OrderEntry::FormType::Limit) screen->click(QStringLiteral("orderTypeSwitch"));
    if (form.tradeDir() != OrderEntry::TradeDir::Sell) screen->click(QStringLiteral("tradeDirSwitch"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("limitPanel")));
    ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Sell);
    screen->type(findItem(screen->item(QStringLiteral("limitAmount")), QStringLiteral("amountField")),
                 QStringLiteral("0.002"));
    screen->type(findItem(screen->item(QStringLiteral("limitPrice")), QStringLiteral("amountField")),
                 QStringLiteral("40000"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("limitOrderButton"))->isEnabled(); }))
        << "the limit order cannot be reviewed";

    // The review places it online, after the PIN.
    screen->click(QStringLiteral("limitOrderButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dLimitPanelReviewOrderDialog"))) << "no review";
    EXPECT_FALSE(form.twoStep());
    settledShot(QStringLiteral("limit_review"));
    screen->click(QStringLiteral("reviewSubmit"));
    ASSERT_NO_FATAL_FAILURE(enterPin("Submit"));
    ASSERT_TRUE(waitFor([&] { return form.submitSuccessOrder().has_value() || !form.submitError().isEmpty(); }))
        << "no answer to the order";
    ASSERT_TRUE(form.submitError().isEmpty()) << form.submitError().toStdString();
    const std::uint64_t placed = form.submitSuccessOrder()->order_id().id();
    const proto::OwnOrder* own = program->state.orders().ownOrder(placed);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->orig_amount(), 200'000u);
    EXPECT_EQ(own->price(), 40000.0);
    EXPECT_FALSE(own->two_step());
    ASSERT_TRUE(screen->waitItem(QStringLiteral("submitResultClose"))) << "no result dialog";
    settledShot(QStringLiteral("limit_placed"));
    screen->click(QStringLiteral("submitResultClose"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("submitResultClose")) == nullptr; }));

    // The working orders list it; its edit sends the new amount and price to the server,
    // and the library takes them.
    const QString card = QStringLiteral("workingOrder:") + QString::number(placed);
    ASSERT_TRUE(screen->waitItem(card)) << "the working orders do not list the order";
    settledShot(QStringLiteral("working_order"));
    screen->click(findItem(screen->item(card), QStringLiteral("editOrder")));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dEditOrderDialog"))) << "no edit dialog";
    screen->type(findItem(screen->item(QStringLiteral("editAmount")), QStringLiteral("amountField")),
                 QStringLiteral("0.003"));
    screen->type(findItem(screen->item(QStringLiteral("editPrice")), QStringLiteral("amountField")),
                 QStringLiteral("41000"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("editAccept"))->isEnabled(); }));
    settledShot(QStringLiteral("edit_order"));
    screen->click(QStringLiteral("editAccept"));
    // A larger sell commits more: the trading consent the order took covers it, or the
    // PIN is asked again.
    std::vector<json> edits;
    ASSERT_TRUE(waitFor([&] {
        if (const int asked = program->state.prompts().newest(Prompts::Kind::PinBlockade); asked != 0) {
            program->state.prompts().answer(asked, true);
        }
        edits = marketRequests("edit_order");
        return !edits.empty();
    })) << "the edit does not reach the server";
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0]["order_id"], placed);
    EXPECT_EQ(edits[0]["base_amount"], 300'000);
    EXPECT_EQ(edits[0]["price"], 41000.0);
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("dEditOrderDialog")) == nullptr; }));
    // The library's answer refuses nothing: no edit error is held or shown.
    (void)waitFor([] { return false; }, 1'000);
    EXPECT_FALSE(program->state.orders().hasEditOrderError()) << program->state.orders().editOrderError().toStdString();
    EXPECT_EQ(screen->item(QStringLiteral("editOrderErrorDialog")), nullptr);

    // "Delete order?" Yes: the server cancels it and the row goes.
    screen->click(findItem(screen->item(card), QStringLiteral("deleteOrder")));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("deleteOrderYes"), 5'000)) << "no question before the deletion";
    screen->click(QStringLiteral("deleteOrderYes"));
    ASSERT_TRUE(waitFor([&] { return program->state.orders().ownOrder(placed) == nullptr; }, 30'000))
        << "the order stays on the server";
    ASSERT_TRUE(waitFor([&] { return screen->item(card) == nullptr; }, 5'000)) << "the row stays";
    const auto cancels = marketRequests("cancel_order");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]["order_id"], placed);

    // The pegs page: "Generate address" (an address commits nothing: no PIN), and the
    // server's deposit address once the peg's receive address is the wallet's own.
    screen->click(QStringLiteral("navigationButton4"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dPegIn")));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("generateAddress"))->isEnabled(); }));
    screen->click(QStringLiteral("generateAddress"));
    ASSERT_TRUE(waitFor(
        [&] {
        QQuickItem* address = screen->item(QStringLiteral("pegInAddress"));
        return address != nullptr && address->isVisible() &&
            address->property("text").toString() == QStringLiteral("bc1qpegaddress");
        },
        30'000))
        << "the page does not show the server's deposit address (check: "
        << static_cast<int>(program->state.pegs().pegInCheck()) << ")";
    QQuickItem* qr = screen->item(QStringLiteral("pegInQr"));
    ASSERT_NE(qr, nullptr);
    EXPECT_TRUE(qr->isVisible());
    EXPECT_EQ(qr->property("text").toString(), QStringLiteral("bc1qpegaddress"));
    QQuickItem* refused = screen->item(QStringLiteral("pegInAddressRefused"));
    EXPECT_TRUE(refused == nullptr || !refused->isVisible());
    settledShot(QStringLiteral("peg_in_address"));
}

TEST_F(TradingScreensEndToEnd, APegOutTypedOnThePegsPageReachesTheServerIsPaidAndShows)
{
    // The server's Liquid address for peg-outs: one the Electrum double can open.
    const std::string pegAddress = externalAddress(0x41);
    trading.control({{"cmd", "peg_out_address"}, {"address", pegAddress}});
    screen->click(QStringLiteral("navigationButton4"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dPegInOut")));
    screen->click(QStringLiteral("pegOutButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dPegOut")));
    Pegs& pegs = program->state.pegs();

    // The fee rate: the server's quickest estimate, picked in the fee dialog.
    ASSERT_TRUE(waitFor([&] { return !pegs.quickFeeRates().isEmpty(); })) << "no fee estimates";
    const double rate = pegs.quickFeeRates().front().toDouble();
    QQuickItem* feeDialog = screen->item(QStringLiteral("desktopFeeRatesDialog"));
    ASSERT_NE(feeDialog, nullptr);
    screen->click(QStringLiteral("feeRateButton"));
    ASSERT_TRUE(waitFor([&] { return feeDialog->property("opened").toBool(); })) << "no fee dialog";
    ASSERT_TRUE(screen->waitItem(QStringLiteral("quickFee:") + QString::number(rate)));
    screen->click(QStringLiteral("quickFee:") + QString::number(rate));
    screen->click(QStringLiteral("feeSave"));
    ASSERT_TRUE(waitFor([&] { return !feeDialog->property("opened").toBool(); })) << "the fee dialog stays";
    ASSERT_TRUE(pegs.hasCurrentFeeRate());
    EXPECT_EQ(pegs.currentFeeRate(), rate);

    // 0.005 L-BTC out: the library works out what arrives on the Bitcoin side.
    QQuickItem* deliver = screen->item(QStringLiteral("pegOutDeliver"));
    ASSERT_NE(deliver, nullptr);
    screen->type(findItem(deliver, QStringLiteral("amountField")), QStringLiteral("0.005"));
    QQuickItem* receive = screen->item(QStringLiteral("pegOutReceive"));
    ASSERT_NE(receive, nullptr);
    QString shownReceive;
    ASSERT_TRUE(waitFor([&] {
        // "0" until the library's answer for the typed amount is in.
        shownReceive = findItem(receive, QStringLiteral("amountField"))->property("text").toString();
        return shownReceive.toDouble() > 0.0;
    })) << "no peg-out amount: "
        << pegs.swapNetworkError().toStdString();
    screen->type(screen->item(QStringLiteral("pegOutAddress")), QString::fromLatin1(BITCOIN_ADDRESS));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("pegOutSubmit"))->isEnabled(); }))
        << "Peg-Out stays disabled: " << pegs.addressError().toStdString();
    settledShot(QStringLiteral("peg_out_form"));

    // An amount the library refuses (below the server's minimum): the figure of the amount
    // before goes at once (the receive side shows "0" beside the error) and Peg-Out waits;
    // the amount again brings the library's figure for it and the button back.
    QQuickItem* deliverField = findItem(deliver, QStringLiteral("amountField"));
    QQuickItem* receiveField = findItem(receive, QStringLiteral("amountField"));
    QQuickItem* submit = screen->item(QStringLiteral("pegOutSubmit"));
    screen->type(deliverField, QStringLiteral("0.0005"));
    ASSERT_TRUE(waitFor([&] { return !pegs.swapNetworkError().isEmpty(); })) << "no error below the minimum";
    EXPECT_EQ(receiveField->property("text").toString(), QStringLiteral("0"))
        << "the figure of the amount before stays beside the error";
    EXPECT_FALSE(submit->isEnabled()) << "Peg-Out is on without an answer to act on";
    settledShot(QStringLiteral("peg_out_refused_amount"));
    screen->type(deliverField, QStringLiteral("0.005"));
    ASSERT_TRUE(waitFor([&] {
        return receiveField->property("text").toString() == shownReceive && submit->isEnabled();
    })) << "shown "
        << receiveField->property("text").toString().toStdString() << ", error "
        << pegs.swapNetworkError().toStdString();

    // The server's answer waits until the button has been seen spinning.
    trading.control({{"cmd", "hold"}, {"method", "Peg"}});
    screen->click(QStringLiteral("pegOutSubmit"));
    ASSERT_NO_FATAL_FAILURE(enterPin("Peg-Out"));
    // The server receives the request as typed and shown: the typed 0.005 L-BTC is what
    // leaves the wallet, so the peg gets it less the Liquid fee.
    json request;
    ASSERT_TRUE(waitFor([&] {
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "Peg" && r["params"]["peg_in"] == false) request = r["params"];
        return !request.is_null();
    })) << "no peg-out request: "
        << (program->state.dialogs().lastErrorDialog() ? program->state.dialogs().lastErrorDialog()->text.toStdString()
                                                       : pegs.swapNetworkError().toStdString());
    const std::int64_t pegged = request["send_amount"].get<std::int64_t>();
    EXPECT_LT(pegged, 500'000);
    EXPECT_GT(pegged, 500'000 - 1'000);
    EXPECT_EQ(request["recv_addr"], BITCOIN_ADDRESS);
    ASSERT_TRUE(request.contains("peg_out_amounts")) << request.dump();
    EXPECT_EQ(request["peg_out_amounts"]["send_amount"], pegged);
    EXPECT_EQ(request["peg_out_amounts"]["fee_rate"], rate) << request.dump();
    EXPECT_EQ(QString::number(request["peg_out_amounts"]["recv_amount"].get<std::int64_t>()),
              QString{shownReceive}.remove(QLatin1Char('.')).remove(QRegularExpression{QStringLiteral("^0+")}))
        << "shown " << shownReceive.toStdString() << ", asked " << request.dump();
    EXPECT_FALSE(screen->item(QStringLiteral("pegOutSubmit"))->isEnabled()) << "a second request could follow";
    QQuickItem* sending = findItem(screen->item(QStringLiteral("pegOutSubmit")), QStringLiteral("swapSentSpinner"));
    ASSERT_NE(sending, nullptr);
    EXPECT_TRUE(sending->isVisible()) << "no spinner while the peg-out is on its way";
    settledShot(QStringLiteral("peg_out_sending"));
    trading.control({{"cmd", "release"}, {"method", "Peg"}});

    // The wallet pays the server's address, and the deposit leaves the wallet once mined.
    ASSERT_TRUE(waitFor([&] {
        return !electrum.control({{"cmd", "state"}})["broadcasts"].empty();
    })) << "the peg-out is not paid";
    const json paid = electrum.control({{"cmd", "state"}})["broadcasts"].front();
    ASSERT_FALSE(paid.contains("error")) << paid.dump();
    electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(waitFor([&] { return available(POLICY) < FUNDED - pegged; })) << available(POLICY) << " L-BTC left";
    EXPECT_GE(available(POLICY), FUNDED - 500'000);

    // The server reports the peg done: the peg's details show.
    std::string orderId;
    for (const auto& r : trading.control({{"cmd", "requests"}}))
        if (r["method"] == "PegStatus") orderId = r["params"]["order_id"].get<std::string>();
    ASSERT_FALSE(orderId.empty()) << "the peg is not followed";
    const std::int64_t payout = request["peg_out_amounts"]["recv_amount"].get<std::int64_t>();
    trading.control({{"cmd", "peg_confirm"},
                     {"order_id", orderId},
                     {"confs", 2},
                     {"total", 2},
                     {"amount", pegged},
                     {"payout", payout}});
    ASSERT_TRUE(screen->waitItem(QStringLiteral("DPegPopup"), 60'000)) << "the peg does not show";
    QQuickItem* popup = screen->item(QStringLiteral("DPegPopup"));
    EXPECT_EQ(findItem(popup, QStringLiteral("typeName"))->property("text").toString(), QStringLiteral("Peg-Out"));
    // With the fee rate the server reports for the order, and the Bitcoin fee it makes
    // at the payout's size.
    const auto shownPeg = [&] { return popup->property("peg").value<corvanta::app::desktop::PegDetailsView>(); };
    ASSERT_TRUE(waitFor([&] { return shownPeg().feeRate != QStringLiteral("N/A"); })) << "the peg shows no fee rate";
    EXPECT_EQ(shownPeg().feeRate, QStringLiteral("2.5 sat/vbyte"));
    EXPECT_EQ(shownPeg().bitcoinFee, QStringLiteral("503 sats"));
    // The amounts the server reports: what was pegged and what it paid out.
    const auto fraction = [](std::int64_t sats) { return QStringLiteral("%1").arg(sats, 8, 10, QLatin1Char('0')); };
    EXPECT_EQ(shownPeg().sendAmount, QStringLiteral("-0.") + fraction(pegged) + " L-BTC");
    EXPECT_EQ(shownPeg().recvAmount, QStringLiteral("+0.") + fraction(payout) + " BTC");
    settledShot(QStringLiteral("peg_out_done"));
}

/// The token PNY, priced in L-BTC at some thousand satoshi a unit: a market below a cent.
constexpr const char* PENNY = "5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d5e1d";

class SubCentMarketEndToEnd : public TradingScreensEndToEnd {
protected:
    void configureServer() override
    {
        trading.control({{"cmd", "add_asset"},
                         {"asset",
                          {{"asset_id", PENNY},
                           {"name", "Penny token"},
                           {"ticker", "PNY"},
                           {"icon", nullptr},
                           {"precision", 2},
                           {"market_type", "Token"}}}});
        trading.control(
            {{"cmd", "market_list"},
             {"markets",
              json::array(
                  {{{"asset_pair", {{"base", POLICY}, {"quote", USDT}}},
                    {"fee_asset", "Quote"},
                    {"type", "Stablecoin"}},
                   {{"asset_pair", {{"base", PENNY}, {"quote", POLICY}}}, {"fee_asset", "Quote"}, {"type", "Token"}}})},
             {"token_quotes", json::array({USDT, POLICY})}});
        // Two days of hourly candles between 0.00001180 and 0.00001270 L-BTC.
        json candles = json::array();
        for (int hour = 0; hour < 48; ++hour) {
            const double open = 0.0000120 + 0.0000001 * (hour % 7) / 2;
            const int day = 1 + hour / 24;
            const int at = hour % 24;
            candles.push_back(
                {{"time",
                  "2026-01-0" + std::to_string(day) + "T" + (at < 10 ? "0" : "") + std::to_string(at) + ":00:00Z"},
                 {"open", open},
                 {"close", open + 0.0000002},
                 {"high", open + 0.0000004},
                 {"low", open - 0.0000002},
                 {"volume", 150}});
        }
        trading.control({{"cmd", "market_chart"}, {"data", candles}});
    }
};

TEST_F(SubCentMarketEndToEnd, ALimitOrderOnASubCentPairWithReadableTicksAndTheSignTypeHelp)
{
    // The markets page, then the token's market from the product selector.
    screen->click(QStringLiteral("navigationButton1"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dMarkets")));
    ASSERT_TRUE(waitFor([&] { return program->state.markets().hasSubscribedPair(); })) << "no market subscribed";
    screen->click(QStringLiteral("productHeader"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("productItem:PNY/L-BTC"))) << "the token's market is not offered";
    ASSERT_TRUE(screen->settled(QStringLiteral("productItem:PNY/L-BTC")));
    screen->click(QStringLiteral("productItem:PNY/L-BTC"));
    ASSERT_TRUE(waitFor([&] { return program->state.markets().subscribedBase() == QString::fromLatin1(PENNY); }));
    ASSERT_EQ(program->state.markets().subscribedQuote(), QString::fromLatin1(POLICY));
    // The selector folds away; until it has, it takes the clicks meant for the page.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* panel = screen->item(QStringLiteral("marketOrderPanel"));
        auto* selector = panel == nullptr ? nullptr : panel->property("productSelector").value<QObject*>();
        return selector != nullptr && !selector->property("visible").toBool();
    })) << "the product selector stays";

    // The chart: the price axis at L-BTC's eight decimals, every tick its own reading.
    screen->click(QStringLiteral("chartButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("candleChart"))) << "no chart";
    QObject* candles = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* page = screen->item(QStringLiteral("dCharts"));
        candles = page == nullptr ? nullptr : page->findChild<QObject*>(QStringLiteral("candleFeed"));
        return candles != nullptr && candles->property("count").toInt() == 48;
    })) << "the candles do not arrive";
    const QString format = candles->property("priceLabelFormat").toString();
    EXPECT_EQ(format, QStringLiteral("%.8f"));
    QObject* axis = screen->item(QStringLiteral("dCharts"))->property("priceAxis").value<QObject*>();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->property("labelFormat").toString(), format);
    const int ticks = axis->property("tickCount").toInt();
    const double low = axis->property("min").toDouble();
    const double high = axis->property("max").toDouble();
    ASSERT_GE(ticks, 2);
    EXPECT_LT(low, 0.0000118);
    EXPECT_GT(high, 0.0000127);
    QStringList labels;
    for (int i = 0; i < ticks; ++i) {
        labels << QString::asprintf(format.toLatin1().constData(), low + (high - low) * i / (ticks - 1));
    }
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), ticks) << labels.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("0.00"))) << labels.join(QLatin1Char(' ')).toStdString();
    settledShot(QStringLiteral("sub_cent_chart"));
    screen->click(QStringLiteral("chartsBack"));
    ASSERT_TRUE(waitFor([&] { return !program->state.markets().chartsSubscribed(); }));

    // Buying 500 PNY at 0.0000125 L-BTC each: 0.00625 L-BTC in all.
    OrderEntry& form = program->state.orderEntry();
    if (form.formType() != OrderEntry::FormType::Limit) screen->click(QStringLiteral("orderTypeSwitch"));
    if (form.tradeDir() != OrderEntry::TradeDir::Buy) screen->click(QStringLiteral("tradeDirSwitch"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("limitPanel")));
    ASSERT_EQ(form.tradeDir(), OrderEntry::TradeDir::Buy);
    screen->type(findItem(screen->item(QStringLiteral("limitAmount")), QStringLiteral("amountField")),
                 QStringLiteral("500"));
    screen->type(findItem(screen->item(QStringLiteral("limitPrice")), QStringLiteral("amountField")),
                 QStringLiteral("0.0000125"));
    ASSERT_TRUE(waitFor([&] { return screen->item(QStringLiteral("limitOrderButton"))->isEnabled(); }))
        << "the limit order cannot be reviewed: minimum " << form.minimumFeeAmount().toStdString();
    screen->click(QStringLiteral("limitOrderButton"));
    ASSERT_TRUE(screen->waitItem(QStringLiteral("dLimitPanelReviewOrderDialog"))) << "no review";
    ASSERT_TRUE(screen->settled(QStringLiteral("optionHelp")));
    EXPECT_EQ(
        findItem(screen->item(QStringLiteral("reviewPrice")), QStringLiteral("value"))->property("text").toString(),
        QStringLiteral("0.0000125"));
    EXPECT_EQ(
        findItem(screen->item(QStringLiteral("reviewTotal")), QStringLiteral("value"))->property("text").toString(),
        QStringLiteral("0.00625000"));

    // The sign type's help, on the pointer.
    QQuickItem* help = screen->item(QStringLiteral("optionHelp"));
    ASSERT_NE(help, nullptr);
    QTest::mouseMove(screen->window(), help->mapToScene(QPointF{help->width() / 2, help->height() / 2}).toPoint());
    QObject* tip = help->findChild<QObject*>(QStringLiteral("optionHelpTip"));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(waitFor([&] { return tip->property("visible").toBool(); })) << "the help does not show";
    EXPECT_TRUE(tip->property("text").toString().startsWith(QStringLiteral("Online orders (recommended):\n")));
    EXPECT_TRUE(tip->property("text").toString().endsWith(QStringLiteral("- Allows the application to be offline.")));
    settledShot(QStringLiteral("sub_cent_review_help"));

    // Submitted online after the PIN: the server lists it at the typed price.
    EXPECT_FALSE(form.twoStep());
    screen->click(QStringLiteral("reviewSubmit"));
    ASSERT_NO_FATAL_FAILURE(enterPin("Submit"));
    ASSERT_TRUE(waitFor([&] { return form.submitSuccessOrder().has_value() || !form.submitError().isEmpty(); }))
        << "no answer to the order";
    ASSERT_TRUE(form.submitError().isEmpty()) << form.submitError().toStdString();
    const proto::OwnOrder* own = program->state.orders().ownOrder(form.submitSuccessOrder()->order_id().id());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->asset_pair().base(), PENNY);
    EXPECT_EQ(own->asset_pair().quote(), POLICY);
    EXPECT_EQ(own->orig_amount(), 50'000u);
    EXPECT_EQ(own->price(), 0.0000125);
    EXPECT_EQ(own->trade_dir(), proto::BUY);
    const auto orders = marketRequests("add_order");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["price"], 0.0000125);
    EXPECT_EQ(orders[0]["base_amount"], 50'000);
    ASSERT_TRUE(screen->waitItem(QStringLiteral("submitResultClose"))) << "no result dialog";
    settledShot(QStringLiteral("sub_cent_placed"));
}

}  // namespace
}  // namespace corvanta::test

#ifdef CORVANTA_SANITIZE
// The Qt leak suppressions the other App tests get through their environment (the
// discovered GoogleTest cases do not take it): Qt Quick's pixmap cache is never
// released at exit, and its stacks are found only with the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" CORVANTA_SOURCE_DIR "/tests/sanitizer/lsan.supp";
}
#endif
