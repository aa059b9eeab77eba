// The trading pages against the fake client library: the instant swap, the swap and peg
// page, fee rates, charts and the navigation between sections. Time runs on a clock the
// tests move by hand.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "tests/app/state/trading_rig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;
using namespace corvanta::app::test::trading_rig;

namespace {

/// The instant swap page as it opens on a started rig, its first requests sent.
InstantSwap& showInstantSwap(Rig& rig)
{
    rig.state.scopes().open(Scope::Quotes);
    InstantSwap& swap = rig.state.instantSwap();
    swap.pageShown();
    turn();
    return swap;
}

/// The peg page as it opens on a started rig, in its pegs mode.
Pegs& showPegs(Rig& rig)
{
    rig.state.scopes().open(Scope::SwapPeg);
    Pegs& pegs = rig.state.pegs();
    pegs.switchToPegs();
    return pegs;
}

}  // namespace

class TradingPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    void theInstantSwapAsksForWhatIsTyped()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Quotes);
        InstantSwap& swap = rig.state.instantSwap();
        swap.pageShown();
        QCOMPARE(swap.topAssetId(), QString{LBTC});
        QCOMPARE(swap.bottomAssetId(), QString{USDT});
        turn();
        // The page asks for the index price when it opens.
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        QCOMPARE(rig.last("startQuotes").value("amount").toString(), QStringLiteral("0"));
        // The library prices a small probe amount: the price shows, but with nothing
        // typed there is no swap to take, by the button or by Enter.
        QVERIFY(rig.post(pricedSellQuote(4, rig.state.quotes().clientSubId(), 1000, 95'000'000, 95000.0)));
        QCOMPARE(swap.indexPriceText(), QStringLiteral("1 L-BTC = 95000 USDt"));
        QVERIFY(!swap.quoteSuccessView().valid);
        QCOMPARE(swap.bottomAmount(), QString{});
        QVERIFY(!swap.swapButtonEnabled());
        swap.accept();
        turn();
        QVERIFY(!rig.variants().contains(QStringLiteral("acceptQuote")));
        QCOMPARE(rig.authorizations, 0);
        rig.fake.clearRequests();

        swap.editTopAmount(QStringLiteral("0.5"));
        swap.editTopAmount(QStringLiteral("0.50"));  // the same amount: no new request
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        QJsonObject start = rig.last("startQuotes");
        QCOMPARE(start.value("amount").toString(), QStringLiteral("50000000"));
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("BASE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("SELL"));
        QCOMPARE(start.value("instantSwap").toBool(), true);

        // The quote fills the receive field.
        QVERIFY(rig.post(pricedSellQuote(5, rig.state.quotes().clientSubId(), 50'000'000, 4'750'000'000'000, 95000.0)));
        QCOMPARE(swap.bottomAmount(), QStringLiteral("47500.00000000"));
        QVERIFY(swap.swapButtonEnabled());
        QCOMPARE(swap.indexPriceText(), QStringLiteral("1 L-BTC = 95000 USDt"));

        rig.fake.clearRequests();
        swap.editBottomAmount(QStringLiteral("100"));
        start = rig.last("startQuotes");
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("QUOTE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("BUY"));
        QCOMPARE(start.value("amount").toString(), QStringLiteral("10000000000"));

        // Erasing the deliver amount stops the quotes and asks for the index price.
        swap.editTopAmount(QStringLiteral("1"));
        rig.fake.clearRequests();
        swap.editTopAmount(QString{});
        turn();
        QCOMPARE(rig.variants(), (QStringList{"stopQuotes", "startQuotes"}));
        QCOMPARE(rig.last("startQuotes").value("amount").toString(), QStringLiteral("0"));
        QCOMPARE(swap.bottomAmount(), QString{});

        // A deliver amount above the balance is answered with a low balance: the
        // deliver field's error.
        swap.editTopAmount(QStringLiteral("2"));
        proto::From low;
        *low.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        low.mutable_quote()->set_asset_type(proto::BASE);
        low.mutable_quote()->set_trade_dir(proto::SELL);
        low.mutable_quote()->mutable_low_balance()->set_available(10);
        QVERIFY(rig.post(low));
        QCOMPARE(swap.topDropdownError(), QStringLiteral("Low balance"));
        QVERIFY(!swap.swapButtonEnabled());
    }

    void theInstantSwapTakesNoQuoteOfThePageBefore()
    {
        Rig rig;
        QVERIFY(rig.start());
        // The markets page holds the quotes and has one of the same market on screen.
        rig.state.scopes().open(Scope::Quotes);
        const std::int64_t marketsStream = rig.state.quotes().clientSubId();
        const proto::From quote = sellQuote(77, marketsStream);
        QVERIFY(rig.post(quote));
        QVERIFY(rig.state.quotes().hasQuote());

        // The instant swap opens in the same turn as the markets page goes: the scope
        // stays open, but the quote is not the swap's, nor a late one of that stream.
        InstantSwap& swap = rig.state.instantSwap();
        swap.pageShown();
        QVERIFY(!rig.state.quotes().hasQuote());
        QVERIFY(!swap.swapButtonEnabled());
        QVERIFY(rig.post(quote));
        QVERIFY(!rig.state.quotes().hasQuote());
        rig.fake.clearRequests();
        swap.accept();
        turn();
        QVERIFY(!rig.variants().contains(QStringLiteral("acceptQuote")));
    }

    void acceptingAnInstantSwap()
    {
        Rig rig;
        QVERIFY(rig.start());
        InstantSwap& swap = showInstantSwap(rig);
        swap.editTopAmount(QStringLiteral("0.5"));
        QVERIFY(rig.post(sellQuote(0x7000000000000005ULL, std::nullopt, 10'000)));

        // A locked Jade is asked to unlock, and nothing else leaves.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        rig.fake.clearRequests();
        swap.accept();
        turn();
        QCOMPARE(rig.variants(), QStringList{"jadeUnlock"});
        QCOMPARE(rig.authorizations, 0);
        QCOMPARE(swap.swapButtonText(), QStringLiteral("Unlock"));

        // A software wallet: authorized, accepted, the quotes stop.
        rig.state.configuration().setJadeId(QString{});
        rig.fake.clearRequests();
        swap.accept();
        QVERIFY(swap.inputLocked());
        turn();
        QCOMPARE(rig.variants(), (QStringList{"acceptQuote", "stopQuotes"}));
        QCOMPARE(rig.last("acceptQuote").value("quoteId").toString(), QStringLiteral("8070450532247928837"));
        QVERIFY(swap.accepting());
        QVERIFY(!swap.swapButtonEnabled());

        // The swap's transaction reaches the wallet: the page shows it and starts again.
        proto::From accepted;
        accepted.mutable_accept_quote()->set_quote_id(0x7000000000000005ULL);
        accepted.mutable_accept_quote()->mutable_success()->set_txid("ab01");
        QVERIFY(rig.post(accepted));
        turn();
        QVERIFY(swap.completedTxid().isEmpty());
        proto::From tx;
        auto* item = tx.mutable_updated_txs()->add_items();
        item->set_id("ab01");
        item->mutable_tx()->set_txid("ab01");
        QVERIFY(rig.post(tx));
        turn();
        QCOMPARE(swap.completedTxid(), QStringLiteral("ab01"));
        QVERIFY(!swap.inputLocked());
        QVERIFY(!rig.state.quotes().hasAcceptResult());
    }

    // The library swapped, but its transaction never reaches the wallet (a stalled
    // connection): the page does not spin for ever. It waits for the swap's own
    // transaction only so long, then frees the page and says the swap went through;
    // a transaction that arrives before the time is up is shown as usual.
    void anAcceptedSwapWhoseTransactionNeverArrivesEndsWithAnError()
    {
        using namespace std::chrono_literals;
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setSwapTxTimeout(30s);
        InstantSwap& swap = showInstantSwap(rig);
        const auto acceptQuote = [&](std::uint64_t quoteId, const char* txid) {
            swap.editTopAmount(QStringLiteral("0.5"));
            QVERIFY(rig.post(sellQuote(quoteId, rig.state.quotes().clientSubId())));
            QVERIFY(swap.swapButtonEnabled());
            swap.accept();
            turn();
            QVERIFY(swap.accepting());
            proto::From accepted;
            accepted.mutable_accept_quote()->set_quote_id(quoteId);
            accepted.mutable_accept_quote()->mutable_success()->set_txid(txid);
            QVERIFY(rig.post(accepted));
            turn();
        };

        acceptQuote(5, "ab01");
        // Other transactions come and go; the swap's is not among them.
        proto::From other;
        auto* item = other.mutable_updated_txs()->add_items();
        item->set_id("cd02");
        item->mutable_tx()->set_txid("cd02");
        QVERIFY(rig.post(other));
        rig.platform.advance(29s);
        turn();
        QVERIFY(swap.accepting());
        QVERIFY(swap.inputLocked());
        QVERIFY(swap.acceptError().isEmpty());
        rig.platform.advance(1s);
        turn();
        QVERIFY(!swap.accepting());
        QVERIFY(!swap.inputLocked());
        QVERIFY(swap.completedTxid().isEmpty());
        QVERIFY2(swap.acceptError().contains(QStringLiteral("ab01")), qPrintable(swap.acceptError()));
        QVERIFY(swap.acceptError().contains(QStringLiteral("accepted")));
        QVERIFY(!rig.state.quotes().hasAcceptResult());
        QCOMPARE(swap.topAmount(), QString{});
        // The transaction arriving late opens nothing; the error dialog closes clean.
        proto::From late;
        auto* lateItem = late.mutable_updated_txs()->add_items();
        lateItem->set_id("ab01");
        lateItem->mutable_tx()->set_txid("ab01");
        QVERIFY(rig.post(late));
        turn();
        QVERIFY(swap.completedTxid().isEmpty());
        swap.dismissAcceptError();
        QVERIFY(swap.acceptError().isEmpty());

        // The next swap's transaction comes in time: shown, and no error follows.
        acceptQuote(6, "ef03");
        rig.platform.advance(10s);
        proto::From tx;
        auto* swapItem = tx.mutable_updated_txs()->add_items();
        swapItem->set_id("ef03");
        swapItem->mutable_tx()->set_txid("ef03");
        QVERIFY(rig.post(tx));
        turn();
        QCOMPARE(swap.completedTxid(), QStringLiteral("ef03"));
        rig.platform.advance(60s);
        turn();
        QVERIFY(swap.acceptError().isEmpty());
    }

    // A swap whose request cannot leave (no client) gives the page back at once.
    void anAcceptanceThatCannotBeSentFreesThePage()
    {
        Rig rig;
        QVERIFY(rig.start());
        InstantSwap& swap = showInstantSwap(rig);
        swap.editTopAmount(QStringLiteral("0.5"));
        QVERIFY(rig.post(sellQuote(5, rig.state.quotes().clientSubId())));
        CorvantaWallet* wallet = &rig.wallet;
        rig.state.trading().setSender([wallet](const proto::To& message) -> base::Result<void> {
            if (message.has_accept_quote()) {
                return base::fail(base::ErrorCode::unsupported, "client is not initialized");
            }
            return wallet->sendMsg(message);
        });
        swap.accept();
        turn();
        QCOMPARE(rig.authorizations, 1);
        QVERIFY(!swap.inputLocked());
        QVERIFY(!swap.accepting());
        QVERIFY(swap.swapButtonEnabled());
    }

    // However a swap ends, the page starts clean: no quote, no amounts, and the index
    // price asked again (and kept when the balances move), with the quotes a Jade
    // wallet kept running while it signed dropped.
    void anEndedInstantSwapLeavesNoQuoteOnThePage_data()
    {
        QTest::addColumn<bool>("jade");
        QTest::addColumn<bool>("refused");
        QTest::newRow("software wallet, accepted") << false << false;
        QTest::newRow("software wallet, refused") << false << true;
        QTest::newRow("Jade wallet, accepted") << true << false;
        QTest::newRow("Jade wallet, refused") << true << true;
    }
    void anEndedInstantSwapLeavesNoQuoteOnThePage()
    {
        QFETCH(bool, jade);
        QFETCH(bool, refused);
        Rig rig;
        QVERIFY(rig.start());
        if (jade) {
            rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
            proto::From unlocked;
            unlocked.mutable_jade_unlock()->set_success(true);
            QVERIFY(rig.post(unlocked));
        }
        InstantSwap& swap = showInstantSwap(rig);
        const auto quoteOf = [](std::uint64_t id, std::int64_t subId) {
            return pricedSellQuote(id, subId, 50'000'000, 4'750'000'000'000, 95000.0, 50'000'000, 100'000);
        };
        swap.editTopAmount(QStringLiteral("0.5"));
        const std::int64_t stream = rig.state.quotes().clientSubId();
        QVERIFY(rig.post(quoteOf(5, stream)));
        QVERIFY(swap.swapButtonEnabled());
        rig.fake.clearRequests();
        swap.accept();
        turn();
        QCOMPARE(rig.variants().value(0), QStringLiteral("acceptQuote"));
        // A Jade signs while its quote stream runs on.
        QVERIFY(rig.post(quoteOf(6, stream)));

        rig.fake.clearRequests();
        proto::From answer;
        answer.mutable_accept_quote()->set_quote_id(jade ? 6 : 5);
        if (refused) {
            answer.mutable_accept_quote()->set_error("quote expired");
            QVERIFY(rig.post(answer));
            turn();
            QCOMPARE(swap.acceptError(), QStringLiteral("quote expired"));
            swap.dismissAcceptError();
        } else {
            answer.mutable_accept_quote()->mutable_success()->set_txid("ab01");
            QVERIFY(rig.post(answer));
            proto::From tx;
            auto* item = tx.mutable_updated_txs()->add_items();
            item->set_id("ab01");
            item->mutable_tx()->set_txid("ab01");
            QVERIFY(rig.post(tx));
            turn();
            QCOMPARE(swap.completedTxid(), QStringLiteral("ab01"));
            swap.dismissCompleted();
        }
        turn();
        const auto showsNoQuote = [&] {
            QVERIFY(swap.quoteSuccess() == nullptr);
            QVERIFY(swap.lowBalanceResult() == nullptr);
            QVERIFY(!swap.quoteSuccessView().valid);
            QVERIFY(!swap.swapButtonEnabled());
            QCOMPARE(swap.topAmount(), QString{});
            QCOMPARE(swap.bottomAmount(), QString{});
            QVERIFY(!swap.inputLocked());
        };
        showsNoQuote();
        // A late quote of the finished swap's stream stays off the page.
        QVERIFY(rig.post(quoteOf(7, stream)));
        showsNoQuote();

        // The index price is asked again. The library prices a small probe amount for
        // it: its price shows, the probe is no quote of the user's. The price stays when
        // the swap moves the balances.
        const QJsonObject ask = rig.last("startQuotes");
        QCOMPARE(ask.value("amount").toString(), QStringLiteral("0"));
        QVERIFY(rig.post(pricedSellQuote(8, rig.state.quotes().clientSubId(), 1000, 96'000'000, 96000.0, 1000)));
        turn();
        QCOMPARE(swap.indexPriceText(), QStringLiteral("1 L-BTC = 96000 USDt"));
        showsNoQuote();
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(USDT);
        balance->set_amount(4'750'000'000'000);
        QVERIFY(rig.post(balances));
        turn();
        QCOMPARE(swap.indexPriceText(), QStringLiteral("1 L-BTC = 96000 USDt"));
        showsNoQuote();
    }

    void theTradeAuthorizationLastsWhileTradesGoOnAndEndsWithALock()
    {
        using namespace std::chrono_literals;
        Rig rig;
        QVERIFY(rig.start());
        TradingContext& trading = rig.state.trading();
        int granted = 0;
        const auto trade = [&] {
            trading.authorizeTrade([&](bool ok) { granted += ok ? 1 : 0; });
            turn();
        };
        // Asked once, then kept while trades follow each other.
        trade();
        QCOMPARE(rig.authorizations, 1);
        rig.platform.advance(4min);
        trade();
        rig.platform.advance(4min);
        trade();
        QCOMPARE(rig.authorizations, 1);
        QCOMPARE(granted, 3);
        // Five minutes without a trade: asked again.
        rig.platform.advance(5min);
        QVERIFY(!trading.tradeAuthorized());
        trade();
        QCOMPARE(rig.authorizations, 2);
        // The wallet locked, or its states cleaned at a logout or deletion: asked again.
        rig.state.pageStatus().set(Status::LockedWalet);
        QVERIFY(!trading.tradeAuthorized());
        trade();
        QCOMPARE(rig.authorizations, 3);
        rig.wallet.cleanAppStates();
        QVERIFY(!trading.tradeAuthorized());

        // A Jade wallet: the device counts as locked again five minutes after it was
        // unlocked, and the authorization goes with the unlock.
        rig.state.pageStatus().set(Status::Registered);
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        rig.state.jade().setLockState(Jade::LockState::Unlocked);
        trade();
        QCOMPARE(rig.authorizations, 4);
        rig.platform.advance(299s);
        QVERIFY(trading.walletUnlocked());
        QVERIFY(trading.tradeAuthorized());
        rig.platform.advance(1s);
        QCOMPARE(rig.state.jade().lockState(), Jade::LockState::Locked);
        QVERIFY(!trading.tradeAuthorized());
        // Each unlock request starts the count again.
        rig.fake.clearRequests();
        trading.refreshJadeLockState();
        turn();
        QCOMPARE(rig.variants(), QStringList{"jadeUnlock"});
        rig.state.jade().setLockState(Jade::LockState::Unlocked);
        rig.platform.advance(200s);
        trading.refreshJadeLockState();
        turn();
        rig.platform.advance(200s);
        QVERIFY(trading.walletUnlocked());
        rig.platform.advance(100s);
        QVERIFY(!trading.walletUnlocked());
        // An unlock error locks at once, and so ends an authorization.
        rig.state.jade().setLockState(Jade::LockState::Unlocked);
        trade();
        QVERIFY(trading.tradeAuthorized());
        rig.state.jade().setLockState(Jade::LockState::Error, QStringLiteral("unlock failed"));
        QVERIFY(!trading.tradeAuthorized());
    }

    void feeRatesGiveThePegOutDefaultAndCap()
    {
        Rig rig;
        QVERIFY(rig.start());
        proto::From status;
        for (const auto& [blocks, value] : {std::pair{6, 3.0}, std::pair{2, 5.0}, std::pair{1, 8.0}}) {
            auto* rate = status.mutable_server_status()->add_bitcoin_fee_rates();
            rate->set_blocks(blocks);
            rate->set_value(value);
        }
        QVERIFY(rig.post(status));
        Pegs& pegs = rig.state.pegs();
        QCOMPARE(pegs.bitcoinFeeRates().size(), std::size_t{3});
        QCOMPARE(pegs.bitcoinFeeRates()[0].satPerVbyte, 3.0);
        QCOMPARE(pegs.bitcoinFeeRates()[2].satPerVbyte, 8.0);
        QCOMPARE(pegs.defaultFeeRate(), 5.0);
        QCOMPARE(pegs.sliderValues(), (QVariantList{5.0, 7.5, 1.0}));
        // An order that pays more than the top keeps its rate: the top rises to it.
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("10")), 10.0);
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("6.123")), 6.123);
        QCOMPARE(pegs.sliderValues(QStringLiteral("6.123")).first().toDouble(), 6.12);
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("lots")), 5.0);
        // The peg-out's fee row chooses the new peg-out's default as it first shows.
        pegs.chooseDefaultFeeRate();
        QVERIFY(pegs.hasCurrentFeeRate());
        QCOMPARE(pegs.currentFeeRate(), 5.0);
        // An empty list: the two-block rate is 1.0.
        proto::From empty;
        empty.mutable_server_status()->set_min_peg_in_amount(1);
        QVERIFY(rig.post(empty));
        QCOMPARE(pegs.sliderValues(), (QVariantList{1.0, 1.5, 1.0}));
        pegs.chooseDefaultFeeRate();
        QCOMPARE(pegs.currentFeeRate(), 1.0);
        // A two-block estimate under the slider's floor: the default is the floor.
        proto::From quiet;
        auto* low = quiet.mutable_server_status()->add_bitcoin_fee_rates();
        low->set_blocks(2);
        low->set_value(0.4);
        QVERIFY(rig.post(quiet));
        pegs.chooseDefaultFeeRate();
        QCOMPARE(pegs.currentFeeRate(), 1.0);
        QCOMPARE(pegs.sliderValues(), (QVariantList{1.0, 1.01, 1.0}));
    }

    void chartsAreNewestFirst()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.markets().subscribe(LBTC, USDT);
        proto::From subscribed;
        *subscribed.mutable_charts_subscribe()->mutable_asset_pair() = pair(LBTC, USDT);
        for (int day = 1; day <= 40; ++day) {
            auto* point = subscribed.mutable_charts_subscribe()->add_data();
            point->set_time(QDateTime{QDate{2024, 1, 1}.addDays(day - 1), QTime{0, 0}, Qt::UTC}
                                .toString(Qt::ISODate)
                                .toStdString());
            point->set_open(day);
            point->set_close(day + 0.5);
            point->set_high(day + 1);
            point->set_low(day - 1);
            point->set_volume(1.5);
        }
        QVERIFY(rig.post(subscribed));
        Markets& markets = rig.state.markets();
        KeyedList* candles = markets.candleList();
        QCOMPARE(candles->count(), 40);
        QCOMPARE(columnOf(*candles, "open").mid(0, 3), (QStringList{"40", "39", "38"}));
        // Over the 30 newest: days 40 down to 11.
        QCOMPARE(markets.statsLast(), 40.5);
        QCOMPARE(markets.statsHigh(), 41.0);
        QCOMPARE(markets.statsLow(), 10.0);
        QCOMPARE(markets.statsVolume(), 45.0);
        QCOMPARE(markets.statsChangePercent(), (40.5 / 11.0 - 1.0) * 100.0);

        const auto update = [&](int day, double open) {
            proto::From f;
            *f.mutable_charts_update()->mutable_asset_pair() = pair(LBTC, USDT);
            auto* point = f.mutable_charts_update()->mutable_update();
            point->set_time(
                QDateTime{QDate{2024, 1, 1}.addDays(day - 1), QTime{0, 0}, Qt::UTC}.toString(Qt::ISODate).toStdString());
            point->set_open(open);
            point->set_close(7);
            return f;
        };
        QVERIFY(rig.post(update(41, 1)));
        QCOMPARE(columnOf(*candles, "open").mid(0, 2), (QStringList{"1", "40"}));
        QVERIFY(rig.post(update(5, 2)));  // an older time moves to the front
        QCOMPARE(candles->count(), 41);
        QCOMPARE(columnOf(*candles, "open").mid(0, 3), (QStringList{"2", "1", "40"}));

        // A chart time that does not read fails and changes nothing.
        proto::From bad = update(50, 3);
        bad.mutable_charts_update()->mutable_update()->set_time("yesterday");
        QVERIFY(!rig.post(bad));
        QCOMPARE(candles->count(), 41);

        // An opening price of 0 has no change.
        proto::From flat;
        *flat.mutable_charts_subscribe()->mutable_asset_pair() = pair(LBTC, USDT);
        auto* point = flat.mutable_charts_subscribe()->add_data();
        point->set_time("2024-03-01T00:00:00Z");
        point->set_close(5);
        QVERIFY(rig.post(flat));
        QCOMPARE(markets.statsChangePercent(), 0.0);
        QCOMPARE(markets.statsLast(), 5.0);
    }

    // Leaving a trading section, as the main navigation does it: what the section asked
    // for stops, and its quote stream ends (a late quote of it is not taken).
    void leavingASectionStopsWhatItStarted()
    {
        Rig rig;
        QVERIFY(rig.start());
        UiStatesListener listener{rig.wallet};
        UiStateArgs& section = rig.state.uiStateArgs();
        Quotes& quotes = rig.state.quotes();
        rig.state.scopes().open(Scope::Quotes);
        section.selectIndexDesktop(1);  // markets
        rig.fake.clearRequests();
        const std::int64_t marketStream = quotes.clientSubId();
        section.selectIndexDesktop(0);  // home
        QCOMPARE(rig.variants(), (QStringList{"chartsUnsubscribe", "stopQuotes", "marketUnsubscribe"}));
        QVERIFY(quotes.clientSubId() != marketStream);
        QVERIFY(rig.post(sellQuote(3, marketStream)));
        QVERIFY(!quotes.hasQuote());
        section.selectIndexDesktop(2);  // swap
        rig.fake.clearRequests();
        const std::int64_t swapStream = quotes.clientSubId();
        section.selectIndexDesktop(4);  // pegs
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        QVERIFY(quotes.clientSubId() != swapStream);
        rig.fake.clearRequests();
        section.selectIndexDesktop(0);
        QCOMPARE(rig.variants(), QStringList{});
        rig.state.scopes().close(Scope::Quotes);
    }

    void aPegInAddressIsAskedOnceUntilItsAnswer()
    {
        Rig rig;
        QVERIFY(rig.start());
        Pegs& pegs = showPegs(rig);
        rig.fake.clearRequests();
        pegs.requestPegInAddress();
        pegs.requestPegInAddress();
        QCOMPARE(rig.variants(), QStringList{"pegInRequest"});
        QVERIFY(pegs.swapSent());
        // A failure lets the button ask again.
        proto::From failed;
        failed.set_swap_failed("server unavailable");
        QVERIFY(rig.post(failed));
        QVERIFY(!pegs.swapSent());
        pegs.requestPegInAddress();
        QCOMPARE(rig.variants(), (QStringList{"pegInRequest", "pegInRequest"}));
        proto::From address;
        address.mutable_pegin_wait_tx()->set_peg_addr("tb1qpegaddress");
        address.mutable_pegin_wait_tx()->set_recv_addr("tlq1receive");
        QVERIFY(rig.post(address));
        QVERIFY(!pegs.swapSent());
        QCOMPARE(pegs.pegAddressServer(), QStringLiteral("tb1qpegaddress"));
        // Opening the page again starts without it.
        pegs.clearPegInAddress();
        QCOMPARE(pegs.pegAddressServer(), QString{});
    }

    void thePegSwitchReportsItsPageAndKeepsTheCurrentDirection()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.client().setServerConnected(true);
        Pegs& pegs = showPegs(rig);
        rig.fake.clearRequests();

        pegs.selectPegPage(Pegs::ActivePage::PegOut);
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        QCOMPARE(rig.variants(), QStringList{"activePage"});
        QCOMPARE(rig.requests().last().value("activePage").toString(), QStringLiteral("PEG_OUT"));
        pegs.setRecvAddressExternal(QStringLiteral("tb1qexample"));
        pegs.editSendAmount(QStringLiteral("0.5"));
        // The current direction again: nothing reported, the typed values stay.
        rig.fake.clearRequests();
        pegs.selectPegPage(Pegs::ActivePage::PegOut);
        QCOMPARE(rig.variants(), QStringList{});
        QCOMPARE(pegs.sendAmountText(), QStringLiteral("0.5"));
        QCOMPARE(pegs.recvAddressExternal(), QStringLiteral("tb1qexample"));
        // The other direction starts again, and a question about the old amount asks nothing.
        pegs.selectPegPage(Pegs::ActivePage::PegIn);
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegIn);
        QCOMPARE(pegs.sendAmountText(), QString{});
        QCOMPARE(pegs.recvAddressExternal(), QString{});
        pegs.getPegOutAmount();
        QCOMPARE(rig.variants(), QStringList{"activePage"});
        // From the instant swap's mode the switch goes to the pegs first.
        pegs.switchToSwaps();
        pegs.selectPegPage(Pegs::ActivePage::PegOut);
        QVERIFY(pegs.pegMode());
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
    }

    void feeDialogsWriteRatesTheirOwnWay()
    {
        AppState state;
        // A new peg-out's dialog: the shortest text with a decimal; an existing order's: two.
        QCOMPARE(state.pegs().feeRateLabel(1.0), QStringLiteral("1.0"));
        QCOMPARE(state.pegs().feeRateLabel(3.0), QStringLiteral("3.0"));
        QCOMPARE(state.pegs().feeRateLabel(2.25), QStringLiteral("2.25"));
        QCOMPARE(state.pegs().feeRateLabel(1.0, true), QStringLiteral("1.00"));
        QCOMPARE(state.pegs().feeRateLabel(3.0, true), QStringLiteral("3.00"));
    }

    void aPegOutSendsWhatWasChecked()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::SwapPeg);
        QStringList checked;
        rig.state.trading().setAddressCheck([&](const QString& address, trading::AddrType type) {
            checked.append(address + (type == trading::AddrType::bitcoin ? ":btc" : ":liquid"));
            return address.startsWith(type == trading::AddrType::bitcoin ? QStringLiteral("bc1") : QStringLiteral("lq1"));
        });
        // The authorization answers later, after the page changed.
        std::function<void(bool)> answer;
        rig.state.trading().setAuthorizer([&](std::function<void(bool)> done) { answer = std::move(done); });
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(LBTC);
        balance->set_amount(200'000'000);
        QVERIFY(rig.post(balances));

        Pegs& pegs = rig.state.pegs();
        pegs.switchToPegs();
        // A peg-in's outside address is a Liquid one.
        pegs.setRecvAddressExternal(QStringLiteral("lq1receive"));
        QCOMPARE(pegs.addressError(), QString{});
        pegs.toggleAssets();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        pegs.setRecvAddressExternal(QStringLiteral("bc1payout"));
        pegs.setFeeRate(2.0);
        rig.fake.clearRequests();
        pegs.editSendAmount(QStringLiteral("1"));
        QCOMPARE(rig.last("pegOutAmount"),
                 QJsonDocument::fromJson(R"({"amount":"100000000","isSendEntered":true,"feeRate":2})").object());
        // Before the library's answer there is nothing to send, and no question is asked.
        pegs.swapAccept();
        QVERIFY(!answer);
        QVERIFY(!pegs.swapSent());
        // The library answers with the typed amount less the Liquid fee as the amount sent:
        // the request must carry that, or the library refuses it.
        proto::From amounts;
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_send_amount(99'999'973);
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_recv_amount(99'000'000);
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_is_send_entered(true);
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_fee_rate(2.0);
        QVERIFY(rig.post(amounts));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0.99000000"));
        QVERIFY(pegs.swapEnabled());

        pegs.swapAccept();
        QVERIFY(answer);
        pegs.setRecvAddressExternal(QStringLiteral("bc1other"));
        pegs.setFeeRate(9.0);
        pegs.editSendAmount(QStringLiteral("1.5"));
        rig.fake.clearRequests();
        answer(true);
        turn();
        QCOMPARE(
            rig.last("pegOutRequest"),
            QJsonDocument::fromJson(
                R"({"sendAmount":"99999973","recvAmount":"99000000","isSendEntered":true,"feeRate":2,"recvAddr":"bc1payout"})")
                .object());
        QVERIFY(pegs.swapSent());
        QVERIFY(!pegs.swapEnabled());

        // A peg-out answer without a result is refused.
        proto::From empty;
        empty.mutable_peg_out_amount();
        const auto refused = rig.wallet.dispatcher().dispatch(empty);
        QVERIFY(!refused);
        QCOMPARE(QString::fromStdString(refused.error().text()), QStringLiteral("unexpected message"));
    }

    // Each edit empties the other side ("0") until the library answers for it, an error
    // answer leaves it so, the receive side asks nothing by itself, and the button is on
    // only while an answer to what the page shows is in.
    void aPegOutAmountEditShowsOnlyTheAnswerToIt()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setAddressCheck([](const QString&, trading::AddrType) { return true; });
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(LBTC);
        balance->set_amount(500'000'000);
        QVERIFY(rig.post(balances));
        Pegs& pegs = showPegs(rig);
        pegs.toggleAssets();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        pegs.setRecvAddressExternal(QStringLiteral("bc1payout"));
        pegs.setFeeRate(2.0);
        const auto answer = [&rig](std::int64_t send, std::int64_t recv, bool sendEntered) {
            proto::From from;
            auto* amounts = from.mutable_peg_out_amount()->mutable_amounts();
            amounts->set_send_amount(send);
            amounts->set_recv_amount(recv);
            amounts->set_is_send_entered(sendEntered);
            amounts->set_fee_rate(2.0);
            return rig.post(from);
        };
        const auto asked = [&rig] { return rig.variants().count(QStringLiteral("pegOutAmount")); };

        pegs.editSendAmount(QStringLiteral("1"));
        QVERIFY(!pegs.swapEnabled());
        QVERIFY(answer(100'000'000, 99'000'000, true));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0.99000000"));
        QVERIFY(pegs.swapEnabled());

        // A new amount: the old figure goes at once, and the button waits for the answer.
        rig.fake.clearRequests();
        pegs.editSendAmount(QStringLiteral("2"));
        QCOMPARE(asked(), 1);
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0"));
        QCOMPARE(pegs.sendAmountText(), QStringLiteral("2"));
        QVERIFY(!pegs.swapEnabled());
        proto::From error;
        error.mutable_peg_out_amount()->set_error_msg("Min 0.001");
        QVERIFY(rig.post(error));
        QCOMPARE(pegs.swapNetworkError(), QStringLiteral("Min 0.001"));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0"));
        QVERIFY(!pegs.swapEnabled());
        // A press now sends nothing and asks for nothing.
        bool authorizationAsked = false;
        rig.state.trading().setAuthorizer([&](std::function<void(bool)> done) {
            authorizationAsked = true;
            done(true);
        });
        pegs.swapAccept();
        QVERIFY(!authorizationAsked);
        QVERIFY(!pegs.swapSent());

        // The receive side: the deliver side shows "0", nothing is asked yet.
        rig.fake.clearRequests();
        pegs.editRecvAmount(QStringLiteral("0.5"));
        QCOMPARE(asked(), 0);
        QCOMPARE(pegs.sendAmountText(), QStringLiteral("0"));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0.5"));
        QVERIFY(!pegs.swapEnabled());
        // The next question carries it: a new fee rate.
        pegs.setFeeRate(2.5);
        pegs.setFeeRate(2.0);
        QCOMPARE(rig.last("pegOutAmount"),
                 QJsonDocument::fromJson(R"({"amount":"50000000","isSendEntered":false,"feeRate":2})").object());
        QVERIFY(answer(50'600'000, 50'000'000, false));
        QVERIFY(answer(50'500'000, 50'000'000, false));
        QCOMPARE(pegs.sendAmountText(), QStringLiteral("0.50500000"));
        QVERIFY(pegs.swapEnabled());
        pegs.swapAccept();
        turn();
        QVERIFY(authorizationAsked);
        QVERIFY(pegs.swapSent());
        QCOMPARE(rig.last("pegOutRequest").value("sendAmount").toString(), QStringLiteral("50500000"));

        // An edit while it is sent: the page is idle again and waits for the next answer.
        pegs.editSendAmount(QStringLiteral("1"));
        QVERIFY(!pegs.swapSent());
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0"));
    }

    void onlyTheAnswerToTheLatestPegOutQuestionCounts()
    {
        Rig rig;
        QVERIFY(rig.start());
        Pegs& pegs = showPegs(rig);
        pegs.toggleAssets();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        pegs.setFeeRate(2.0);
        const auto answer = [&rig](std::int64_t send, std::int64_t recv, bool sendEntered, double feeRate) {
            proto::From from;
            auto* amounts = from.mutable_peg_out_amount()->mutable_amounts();
            amounts->set_send_amount(send);
            amounts->set_recv_amount(recv);
            amounts->set_is_send_entered(sendEntered);
            amounts->set_fee_rate(feeRate);
            return rig.post(from);
        };
        const auto error = [&rig](const char* text) {
            proto::From from;
            from.mutable_peg_out_amount()->set_error_msg(text);
            return rig.post(from);
        };

        // Typed "1", then "1.5" before the first answer: the first answer is dropped.
        pegs.editSendAmount(QStringLiteral("1"));
        pegs.editSendAmount(QStringLiteral("1.5"));
        QVERIFY(answer(100'000'000, 99'000'000, true, 2.0));
        QVERIFY(pegs.recvAmountText() != QStringLiteral("0.99000000"));
        QVERIFY(answer(150'000'000, 148'000'000, true, 2.0));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("1.48000000"));

        // An answer nobody asked for (or one more for the same question) changes nothing.
        QVERIFY(answer(100'000'000, 10'000'000, true, 2.0));
        QVERIFY(error("late"));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("1.48000000"));
        QCOMPARE(pegs.swapNetworkError(), QString{});

        // A stale error does not stick to the newer amount; the current one shows.
        pegs.editSendAmount(QStringLiteral("0.0001"));
        pegs.editSendAmount(QStringLiteral("2"));
        QVERIFY(error("Min 0.001"));
        QCOMPARE(pegs.swapNetworkError(), QString{});
        QVERIFY(error("not connected"));
        QCOMPARE(pegs.swapNetworkError(), QStringLiteral("not connected"));

        // The page switched to peg-in meanwhile: the answer is dropped.
        pegs.editSendAmount(QStringLiteral("3"));
        pegs.toggleAssets();
        QVERIFY(answer(300'000'000, 297'000'000, true, 2.0));
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegIn);
        QVERIFY(!pegs.recvAmountText().contains(QStringLiteral("2.97")));
    }

    void aPegOutFeeIsRaisedOnlyWithTheUsersConsent()
    {
        Rig rig;
        QVERIFY(rig.start());
        std::function<void(bool)> answer;
        rig.state.trading().setAuthorizer([&](std::function<void(bool)> done) { answer = std::move(done); });
        Pegs& pegs = rig.state.pegs();
        rig.fake.clearRequests();

        pegs.editPegFee(QStringLiteral("peg-1"), 12.5);
        QVERIFY(answer);
        turn();
        QCOMPARE(rig.variants(), QStringList{});
        std::exchange(answer, {})(false);
        turn();
        QCOMPARE(rig.variants(), QStringList{});

        pegs.editPegFee(QStringLiteral("peg-1"), 12.5);
        std::exchange(answer, {})(true);
        turn();
        QCOMPARE(rig.last("pegEdit"), QJsonDocument::fromJson(R"({"orderId":"peg-1","feeRate":12.5})").object());
    }

    void aPegOutFeeEditThatDoesNotRaiseTheFeeIsRefused()
    {
        Rig rig;
        QVERIFY(rig.start());
        int asked = 0;
        rig.state.trading().setAuthorizer([&](std::function<void(bool)> done) {
            ++asked;
            done(true);
        });
        Pegs& pegs = rig.state.pegs();
        proto::From_UpdatedPegs update;
        update.set_order_id("peg-1");
        update.set_fee_rate(12.5);
        pegs.updatePegs(update);
        rig.fake.clearRequests();

        // Neither a confirmation nor a request for the same, a lower or a broken rate.
        for (const double rate : {12.5, 12.49, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
            QVERIFY(!pegs.isPegFeeRaise(QStringLiteral("peg-1"), rate));
            pegs.editPegFee(QStringLiteral("peg-1"), rate);
        }
        turn();
        QCOMPARE(asked, 0);
        QCOMPARE(rig.variants(), QStringList{});

        QVERIFY(pegs.isPegFeeRaise(QStringLiteral("peg-1"), 12.51));
        pegs.editPegFee(QStringLiteral("peg-1"), 12.51);
        turn();
        QCOMPARE(asked, 1);
        QCOMPARE(rig.last("pegEdit"), QJsonDocument::fromJson(R"({"orderId":"peg-1","feeRate":12.51})").object());
    }
};

QTEST_GUILESS_MAIN(TradingPagesTest)
#include "trading_pages_test.moc"
