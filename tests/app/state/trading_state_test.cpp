// The trading state against the fake client library: what the families hold after the
// library's events, and which requests (recorded by the fake as JSON lines) leave for
// it. Time runs on a clock the tests move by hand.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/stokr_notice.h"
#include "tests/app/state/trading_rig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;
using namespace corvanta::app::test::trading_rig;

namespace {

/// Shows the swap preview of quote 9 (an L-BTC sale for USDT), valid `ttlMs` from now.
void showPreview(Rig& rig, std::uint64_t ttlMs = 30000)
{
    // The quote object is built here and handed straight to the preview instead of being posted
    // through the dispatcher, so a test needs no running quote stream, open scope or matching
    // client sub id, and showing it sends no request.
    proto::From_Quote_Success success;
    success.set_quote_id(9);
    success.set_ttl_milliseconds(ttlMs);
    // The receiving time is read from the rig's platform, whose clock moves only with advance().
    // With ttlMs at 30000, a test that advances 31 seconds is past the end of the quote without
    // waiting for real time.
    auto quote = std::make_shared<trading::QuoteSuccess>(
        success, std::nullopt, rig.platform.now(), trading::PairAssets{pair(LBTC, USDT), std::nullopt, std::nullopt},
        proto::BASE, proto::SELL, proto::QUOTE);
    // Calling the helper again while a preview is open puts a new quote object in its place,
    // though both carry quote id 9. The tests of late answers depend on that.
    rig.state.quotes().prepareSwapTrade(false, quote);
}

/// A firm quote of the current stream for buying 0.1 of `p`'s base asset at 30000.
proto::From marketBuyQuote(Rig& rig, const proto::AssetPair& p, std::uint64_t quoteId)
{
    // With 8 decimals on both assets, 10'000'000 units are 0.1 L-BTC and 300'000'000'000 units are
    // 3000 USDt, hence the price 3000 / 0.1 = 30000. A buy sends the quote asset and receives the
    // base, so the send and receive amounts are crossed against a sell.
    proto::From f;
    *f.mutable_quote()->mutable_asset_pair() = p;
    f.mutable_quote()->set_asset_type(proto::BASE);
    f.mutable_quote()->set_trade_dir(proto::BUY);
    // The id of the stream is read at the moment of the call. Build the quote after the amount has
    // been typed: a message made before a new request or a stop would carry an old id and be
    // dropped.
    f.mutable_quote()->set_client_sub_id(rig.state.quotes().clientSubId());
    auto* success = f.mutable_quote()->mutable_success();
    success->set_quote_id(quoteId);
    success->set_base_amount(10'000'000);
    success->set_quote_amount(300'000'000'000);
    success->set_send_amount(300'000'000'000);
    success->set_recv_amount(10'000'000);
    success->set_ttl_milliseconds(30000);
    return f;
}

/// The limit form of the desktop (or the phone) on the L-BTC / USDt market, 1.5 at
/// 30000.5 typed.
OrderEntry& limitForm(Rig& rig, bool desktop = true)
{
    // The flag is a function the state calls, so the lambda holds a copy of `desktop` and stays
    // valid after this helper has returned.
    rig.state.trading().setDesktopFlag([desktop] { return desktop; });
    rig.state.scopes().open(Scope::OrderEntry);
    rig.state.scopes().open(Scope::Market);
    // The pair is named explicitly although opening the market scope can choose one by itself. The
    // tests then don't depend on that choice, nor on whether it has already been made when the
    // form is filled.
    rig.state.markets().subscribe(LBTC, USDT);
    OrderEntry& form = rig.state.orderEntry();
    form.setLimitAmountText(QStringLiteral("1.5"));
    form.setLimitPriceText(QStringLiteral("30000.5"));
    // The form belongs to the rig's state, so the reference is good only while that Rig lives. The
    // requests sent on the way here are still in the fake's log; callers that compare variants
    // clear it first.
    return form;
}

}  // namespace

// Each private slot is a test that QtTest runs by name, and a slot ending in _data fills the table
// its namesake fetches row by row. Each test builds its own state, so none depends on another's
// order. The usual course is to open scopes, act on a family or post a library event, call turn()
// where work is queued, then compare the state or the fake's request log.
class TradingStateTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first test, so the flavor values are in place before a
    // Rig or a FlavorView is built.
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    // Checks the binding layer rather than the families themselves: a small QML object reads them
    // through its properties, and the test compares what the object holds with what the state
    // says. A renamed property or a missing change signal shows up here, where the other tests
    // would still pass.
    void viewsReadTheTradingFamilies()
    {
        Rig rig;
        QVERIFY(rig.start());
        FlavorView flavor;
        // The types must be registered before setData, which compiles the text and resolves its
        // import of Corvanta.State. The rig and the flavor are declared ahead of the engine, so
        // they are destroyed after it and the bindings never outlive what they read.
        registerQmlTypes(rig.state, rig.wallet, flavor);
        QQmlEngine engine;
        QQmlComponent component{&engine};
        // The id's type is captured next to its value because a JavaScript number is a double and
        // exact only up to 2^53; a 64-bit id has to arrive as a string. The Instantiator makes its
        // delegates without any visual item, so no window is needed, and `text` joins two roles so
        // that a change in either one re-evaluates it.
        component.setData(R"(
            import QtQml
            import QtQml.Models
            import Corvanta.State
            QtObject {
                readonly property string subId: Quotes.clientSubId
                readonly property string subIdType: typeof Quotes.clientSubId
                readonly property bool noPreview: !Quotes.preview.valid
                readonly property bool buying: OrderEntry.tradeDir === OrderEntry.TradeDir.Buy
                readonly property string ampName: Markets.marketTypeName(Markets.MarketType.Amp)
                readonly property string deliver: InstantSwap.topAssetId
                readonly property bool pegIn: Pegs.swapType === Pegs.SwapType.PegIn
                property Instantiator own: Instantiator {
                    model: Orders.ownOrders
                    delegate: QtObject {
                        required property string orderId
                        required property string expireDescription
                        readonly property string text: orderId + " " + expireDescription
                    }
                }
            })",
                          QUrl{});
        // create() returns null when the text doesn't compile or a required property stays
        // unfilled, and errorString() then says where. The unique_ptr is the last of these objects
        // declared, so the view goes first, before the component and the engine.
        std::unique_ptr<QObject> view{component.create()};
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("subIdType").toString(), QStringLiteral("string"));
        QCOMPARE(view->property("subId").toString(), rig.state.quotes().clientSubIdText());
        QVERIFY(view->property("noPreview").toBool());
        QVERIFY(view->property("buying").toBool());
        QCOMPARE(view->property("ampName").toString(), QStringLiteral("AMP Listings"));
        QCOMPARE(view->property("deliver").toString(), QString{LBTC});
        // No turn() follows: the change signal re-evaluates the binding within the call, so the
        // view must already show the new type on the next line.
        rig.state.pegs().switchToPegs();
        QVERIFY(view->property("pegIn").toBool());
        // A 64-bit order id reaches the view as exact text.
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(0x7000000000000001ULL, 90);
        QVERIFY(rig.post(list));
        auto* own = view->property("own").value<QObject*>();
        // objectAt is called by name through the meta-object, so the test needs no header for the
        // Instantiator's class. Both live in this thread, so the call is direct and `row` is
        // filled when it returns. Index 0 is the one order just posted.
        QObject* row = nullptr;
        QMetaObject::invokeMethod(own, "objectAt", Q_RETURN_ARG(QObject*, row), Q_ARG(int, 0));
        QVERIFY(row != nullptr);
        // 0x7000000000000001 is 8070450532247928833. As a double it would round to ...832, so the
        // last digit proves that the id never passed through a number in the view. The 90 seconds
        // read as 1m 30s.
        QCOMPARE(row->property("text").toString(), QStringLiteral("8070450532247928833 1m 30s"));
        // Two ticks take 90 to 88 seconds. The same `row` pointer is read again, so the tick has
        // to change the data of the existing row; a model reset would destroy the delegate and
        // leave the pointer dangling.
        rig.platform.advance(std::chrono::seconds{2});
        QCOMPARE(row->property("text").toString(), QStringLiteral("8070450532247928833 1m 28s"));
    }

    void theBlockedCountriesFollowTheSubscribedMarket()
    {
        Rig rig;
        QVERIFY(rig.start());
        // Precision 0 and the AMP flag set, with the Netherlands as the one allowed country. The
        // restriction is added before insertAsset, so the state knows it by the time the market is
        // subscribed.
        proto::Asset restricted = asset(TOKEN, "STK", 0, false, true);
        restricted.mutable_amp_asset_restrictions()->add_allowed_countries("NLD");
        rig.state.assets().insertAsset(restricted);
        proto::From added;
        *added.mutable_market_added() = market(TOKEN, LBTC, proto::AMP);
        QVERIFY(rig.post(added));
        StokrNotice& notice = rig.wallet.stokr();
        // The spy starts after the asset and the market are known, so that the count at the end
        // covers the two subscriptions and nothing from the setup.
        QSignalSpy changed{&notice, &StokrNotice::blockedCountriesChanged};

        rig.state.markets().subscribe(TOKEN, LBTC);
        QVERIFY(notice.blockedKnown());
        const QList<CountryRowView> blocked = notice.blockedCountryList();
        // The list is the complement of the allowed countries: one is allowed, so the whole
        // country table less one row is blocked. The loop then makes sure that the row left out is
        // the right one.
        QCOMPARE(blocked.size(), static_cast<qsizetype>(countryTable().size() - 1));
        for (const CountryRowView& row : blocked) {
            QVERIFY(row.iso3Code != QStringLiteral("NLD"));
        }
        // Back on a market without restrictions, the STOKR list is gone, not kept.
        rig.state.markets().subscribe(LBTC, USDT);
        QVERIFY(!notice.blockedKnown());
        QVERIFY(notice.blockedCountryList().isEmpty());
        // One change for entering the restricted market and one for leaving it. A higher count
        // would mean that the notice signals without a new list.
        QCOMPARE(changed.count(), 2);
    }

    // The list doesn't merge equal pairs when a market is added, yet one removal names only the
    // pair and so takes every row with it. Code that pairs each addition with a removal would
    // miscount here.
    void aRepeatedMarketIsListedTwiceAndRemovedOnce()
    {
        Rig rig;
        QVERIFY(rig.start());
        KeyedList* markets = rig.state.markets().marketList();
        // Both spies are made after start(), which has already listed the L-BTC / USDt market. The
        // list therefore goes from 1 row to 3 with exactly two insertions.
        QSignalSpy resets{markets, &KeyedList::modelReset};
        QSignalSpy inserted{markets, &KeyedList::rowsInserted};
        proto::From added;
        *added.mutable_market_added() = market(TOKEN, LBTC, proto::TOKEN);
        QVERIFY(rig.post(added));
        QVERIFY(rig.post(added));
        QCOMPARE(markets->count(), 3);
        QCOMPARE(columnOf(*markets, "base"), (QStringList{LBTC, TOKEN, TOKEN}));
        QCOMPARE(inserted.count(), 2);
        // Subscribed while the market is still listed, to see what is left of the subscription
        // once the market has gone.
        rig.state.markets().subscribe(TOKEN, LBTC);
        QVERIFY(rig.state.markets().subscribedMarketKnown());
        proto::From removed;
        *removed.mutable_market_removed() = pair(TOKEN, LBTC);
        // One message takes out both TOKEN rows. It must do so by removing rows: a reset would
        // also give the right list, but would throw away the state of any view on it.
        QVERIFY(rig.post(removed));
        QCOMPARE(columnOf(*markets, "base"), QStringList{LBTC});
        QCOMPARE(resets.count(), 0);
        // The pair stays subscribed, without a market, a product name or assets.
        QVERIFY(rig.state.markets().hasSubscribedPair());
        // Having a subscribed pair and knowing its market are separate conditions. A caller that
        // needs the market's details has to test the second, since the first stays true after the
        // removal.
        QVERIFY(!rig.state.markets().subscribedMarketKnown());
        QCOMPARE(rig.state.markets().subscribedProductName(), QString{});
    }

    // The type travels as an int so that the table can hold 9, which no named row uses; the test
    // casts it back to the enum. Such a value falls back to the name of the token market instead
    // of giving an empty text.
    void marketTypesHaveTheirNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("stable") << 1 << QStringLiteral("Stablecoins");
        QTest::newRow("amp") << 2 << QStringLiteral("AMP Listings");
        QTest::newRow("token") << 3 << QStringLiteral("Token Market");
        QTest::newRow("unknown") << 9 << QStringLiteral("Token Market");
    }
    void marketTypesHaveTheirNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        // A bare state is enough: the name depends on the type alone, so neither a client nor the
        // fake library is started.
        AppState state;
        QCOMPARE(state.markets().marketTypeName(static_cast<Markets::MarketType>(type)), name);
    }

    // The library can report the minimum amounts before the special asset ids are known. The
    // amounts must not be lost then, nor stay under the wrong key once the ids arrive.
    void minimumAmountsMoveToTheIdsWhenTheyArrive()
    {
        Rig rig;
        // Only the client is started, not the whole rig: start() would set the special asset ids
        // at once, and the order under test, amounts first and ids second, could not occur.
        QVERIFY(rig.wallet.startClient());
        proto::From amounts;
        amounts.mutable_min_market_amounts()->set_lbtc(1000);
        amounts.mutable_min_market_amounts()->set_usdt(20'000'000);
        amounts.mutable_min_market_amounts()->set_eurx(30'000'000);
        QVERIFY(rig.post(amounts));
        // Before the ids are known the three share the empty id; the last one wins.
        QCOMPARE(rig.state.markets().minimalAmount(QString{}), QStringLiteral("30000000"));
        QCOMPARE(rig.state.markets().minimalAmount(LBTC), QStringLiteral("0"));
        // Setting the ids has to file the three amounts again, each under its own asset. Nothing
        // is posted in between, so the values compared below can only come from the earlier
        // message.
        rig.state.assets().setSpecialAssetIds(LBTC, USDT, EURX);
        QCOMPARE(rig.state.markets().minimalAmount(LBTC), QStringLiteral("1000"));
        QCOMPARE(rig.state.markets().minimalAmount(USDT), QStringLiteral("20000000"));
        QCOMPARE(rig.state.markets().minimalAmount(EURX), QStringLiteral("30000000"));
    }

    void theBookSortsItsSidesAndChangesRowsNotTheWholeList()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        // The choice of the market is made on a later turn after the scope opens, so the log is
        // compared only after this.
        turn();
        // The page chose the first stable market and subscribed to it once.
        QCOMPARE(rig.variants(), QStringList{"marketSubscribe"});
        // Subscribing to the pair already held sends nothing, as the unchanged log shows. Pages
        // can therefore repeat the call without starting a second subscription.
        rig.state.markets().subscribe(LBTC, USDT);
        QCOMPARE(rig.variants(), QStringList{"marketSubscribe"});

        proto::From book;
        *book.mutable_public_orders()->mutable_asset_pair() = pair(LBTC, USDT);
        // The orders are given out of price order, so sorted lists can't come from the order of
        // arrival. The bids get the ids 20, 10 and 30 and the asks 200, 100 and 300, so no id
        // occurs on both sides; the prices are whole numbers, so the casts are exact.
        for (const double price : {2.0, 1.0, 3.0}) {
            *book.mutable_public_orders()->add_list() =
                publicOrder(static_cast<std::uint64_t>(price * 10), proto::BUY, price, 100);
            *book.mutable_public_orders()->add_list() =
                publicOrder(static_cast<std::uint64_t>(price * 100), proto::SELL, price, 100);
        }
        QVERIFY(rig.post(book));
        Orders& orders = rig.state.orders();
        QCOMPARE(orders.bidList()->count(), 0);  // on the next turn
        turn();
        QCOMPARE(columnOf(*orders.bidList(), "price"), (QStringList{"3", "2", "1"}));
        QCOMPARE(columnOf(*orders.askList(), "price"), (QStringList{"1", "2", "3"}));
        // 300 is the three amounts of 100 on one side added up, not the largest single order (100)
        // and not both sides together (600). Each bid's share is then 100 / 300 = 0.333333.
        QCOMPARE(orders.maxOrderAmount(), QStringLiteral("300"));
        QCOMPARE(columnOf(*orders.bidList(), "amountPercent"), (QStringList{"0.333333", "0.333333", "0.333333"}));

        // The spies start after the first fill, so they count only what the two small changes
        // below do to the bids.
        QSignalSpy resets{orders.bidList(), &KeyedList::modelReset};
        QSignalSpy inserted{orders.bidList(), &KeyedList::rowsInserted};
        QSignalSpy removed{orders.bidList(), &KeyedList::rowsRemoved};
        proto::From created;
        *created.mutable_public_order_created() = publicOrder(25, proto::BUY, 2.5, 100);
        // The new bid and the removal are posted before a single turn(), so both reach the list in
        // one refresh. It still has to come down to one row inserted, at 2.5 between 3 and 2, and
        // one removed, id 10 at price 1.
        QVERIFY(rig.post(created));
        proto::From gone;
        gone.mutable_public_order_removed()->set_id(10);
        QVERIFY(rig.post(gone));
        turn();
        QCOMPARE(columnOf(*orders.bidList(), "price"), (QStringList{"3", "2.5", "2"}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(resets.count(), 0);
        // An own order with an id of the book marks its row.
        proto::From own;
        *own.mutable_own_orders()->add_list() = ownOrder(25, std::nullopt);
        // The own order made by ownOrder() is a sell at 30000.5, while the row with id 25 is a bid
        // at 2.5. The mark therefore depends on the id alone, not on side or price.
        QVERIFY(rig.post(own));
        turn();
        QCOMPARE(columnOf(*orders.bidList(), "own"), (QStringList{"false", "true", "false"}));
    }

    void quotesOfAnotherRequestAreDropped()
    {
        Rig rig;
        QVERIFY(rig.start());
        // The scope is opened before anything is posted, as a page showing quotes would do.
        rig.state.scopes().open(Scope::Quotes);
        Quotes& quotes = rig.state.quotes();
        // The old quote is gone before the new request leaves.
        proto::From held;
        held.mutable_quote()->set_amount(1);
        QVERIFY(rig.post(held));
        QVERIFY(quotes.hasQuote());
        // -1 means that no clearing has been seen yet. It differs from 0, the value wanted below,
        // so a signal that never comes fails the test instead of passing it.
        int requestsWhenCleared = -1;
        // The signal is delivered directly, inside startQuotes, so the lambda sees the log as it
        // is at that instant. Only the first clearing is noted. It refers to locals of this test,
        // which is why the connection is cut as soon as the call has returned.
        const auto connection = connect(&quotes, &Quotes::quoteChanged, this, [&] {
            if (!quotes.hasQuote() && requestsWhenCleared < 0) {
                requestsWhenCleared = static_cast<int>(rig.fake.requestLog().size());
            }
        });
        QVERIFY(quotes.startQuotes(50'000'000, pair(LBTC, USDT), proto::BASE, proto::SELL, true));
        disconnect(connection);
        // 0 requests were in the log when the quote was cleared, so the clearing came before the
        // send. In the other order, the old quote could still be accepted while the new request
        // was already on its way.
        QCOMPARE(requestsWhenCleared, 0);
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        // Protobuf's JSON writes 64-bit integers as strings, so the id is read as text and
        // compared with the text form the state offers.
        const QString subId = rig.last("startQuotes").value("clientSubId").toString();
        QCOMPARE(subId, quotes.clientSubIdText());
        QVERIFY(quotes.clientSubId() >= 0);

        const auto quoteWith = [](std::optional<std::int64_t> sub, std::uint64_t amount) {
            proto::From f;
            f.mutable_quote()->set_amount(amount);
            if (sub) {
                f.mutable_quote()->set_client_sub_id(*sub);
            }
            return f;
        };
        QVERIFY(rig.post(quoteWith(quotes.clientSubId(), 11)));
        QCOMPARE(quotes.quote()->amount(), std::uint64_t{11});
        // Flipping the lowest bit gives an id that is sure to differ from the current one. The
        // post still succeeds: dropping a foreign quote is a normal outcome of the dispatch, not a
        // failure, so only the amount left at 11 shows it.
        QVERIFY(rig.post(quoteWith(quotes.clientSubId() ^ 1, 12)));
        QCOMPARE(quotes.quote()->amount(), std::uint64_t{11});
        // A quote that names no stream is taken, unlike one that names another. Started orders
        // rely on this, since their quotes carry an order id instead of a stream id.
        QVERIFY(rig.post(quoteWith(std::nullopt, 13)));
        QCOMPARE(quotes.quote()->amount(), std::uint64_t{13});

        // Stopped: a late quote of the old request is dropped.
        const std::int64_t old = quotes.clientSubId();
        // Stopping also changes the client sub id. Without that, a quote already under way for the
        // stopped request would still match, and it would appear in a form that asked for nothing.
        quotes.stopQuotes();
        QVERIFY(!quotes.hasQuote());
        QVERIFY(quotes.clientSubId() != old);
        QVERIFY(rig.post(quoteWith(old, 14)));
        QVERIFY(!quotes.hasQuote());
        QCOMPARE(rig.variants(), (QStringList{"startQuotes", "stopQuotes"}));
    }

    void ownOrderCountdownsRunFromWhenTheOrderWasFirstSeen()
    {
        Rig rig;
        QVERIFY(rig.start());
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(1, 90);
        *list.mutable_own_orders()->add_list() = ownOrder(2, 59);
        *list.mutable_own_orders()->add_list() = ownOrder(3, 25 * 3600);
        *list.mutable_own_orders()->add_list() = ownOrder(4, 2 * 3600 + 5 * 60);
        *list.mutable_own_orders()->add_list() = ownOrder(5, 0);
        *list.mutable_own_orders()->add_list() = ownOrder(6, std::nullopt);
        QVERIFY(rig.post(list));
        KeyedList* own = rig.state.orders().ownOrderList();
        // 25 hours are 90000 seconds, shown as 1d 1h with the smaller units left out; 2 hours 5
        // minutes are 7500 seconds. A time to live of 0 and one that is absent mean the same here,
        // no limit: the infinity sign, and an empty ttl.
        QCOMPARE(columnOf(*own, "expireDescription"),
                 (QStringList{"1m 30s", "59s", "1d 1h", "2h 5m", "\u221E", "\u221E"}));
        QCOMPARE(columnOf(*own, "ttl"), (QStringList{"90", "59", "90000", "7500", "", ""}));

        // Each second the countdown column changes, and only it.
        QSignalSpy changed{own, &KeyedList::dataChanged};
        // 30 ticks give 30 signals, one per second for the whole list and not one per row. 90 - 30
        // = 60 seconds read as 1m 0s, and 59 - 30 as 29s.
        rig.platform.advance(std::chrono::seconds{30});
        QCOMPARE(changed.count(), 30);
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"1m 0s", "29s"}));

        // A new list, an asset change and another order do not restart any countdown.
        QVERIFY(rig.post(list));
        rig.state.assets().insertAsset(asset(TOKEN, "TKN", 2));
        proto::From created;
        *created.mutable_own_order_created() = ownOrder(7, 10);
        QVERIFY(rig.post(created));
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"1m 0s", "29s"}));
        QCOMPARE(columnOf(*own, "expireDescription").last(), QStringLiteral("10s"));

        // The countdown runs on below zero, 60 - 64 = -4 and 29 - 64 = -35, and the rows stay in
        // the list: running out is shown, while taking an order away is left to the library.
        rig.platform.advance(std::chrono::seconds{64});
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"-4s", "-35s"}));
        // At five seconds past its end the first order still has its description, but its ttl
        // column is empty. A view must not read an empty ttl as proof that the order has no limit.
        rig.platform.advance(std::chrono::seconds{1});
        QCOMPARE(columnOf(*own, "expireDescription").first(), QStringLiteral("-5s"));
        QCOMPARE(columnOf(*own, "ttl").first(), QString{});
    }

    // Milliseconds are rounded to the nearest second, with a half going up: 1500 gives 2 and 1499
    // gives 1. A quote without a lifetime gives 0.
    void thePreviewCountsItsTimeLimitInWholeSeconds_data()
    {
        QTest::addColumn<qulonglong>("ttlMs");
        QTest::addColumn<int>("seconds");
        QTest::newRow("1500 ms") << 1500ULL << 2;
        QTest::newRow("1499 ms") << 1499ULL << 1;
        QTest::newRow("30 s") << 30000ULL << 30;
        QTest::newRow("none") << 0ULL << 0;
    }
    void thePreviewCountsItsTimeLimitInWholeSeconds()
    {
        QFETCH(qulonglong, ttlMs);
        QFETCH(int, seconds);
        Rig rig;
        QVERIFY(rig.start());
        showPreview(rig, ttlMs);
        QCOMPARE(rig.state.quotes().previewTtlSeconds(), seconds);
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), seconds);
        QVERIFY(!rig.state.quotes().previewShowOrderType());
        // Half a second is less than one tick, so the number shown stays as it was.
        rig.platform.advance(std::chrono::milliseconds{500});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), seconds);  // changes at the ticks
        // 1500 ms have now passed, which holds one full tick, so the count is one lower. The
        // std::max covers the row that starts at 0 and can't go below it.
        rig.platform.advance(std::chrono::milliseconds{1000});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), std::max(seconds - 1, 0));
        // Far beyond the longest row of 30 seconds. Unlike the countdown of an own order, this one
        // stops at 0 and never turns negative.
        rig.platform.advance(std::chrono::seconds{40});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), 0);
        // Without a Jade wallet the close lets go of the quote. The rig holds no own order either,
        // so nothing is left to count and the ticker must stop; one left running would wake the
        // application each second for nothing.
        rig.state.quotes().closePreview();
        QVERIFY(!rig.state.quotes().previewQuote());
        // No preview, no ticking.
        QVERIFY(!rig.state.trading().ticker().running());
    }

    void aPreviewAcceptsOnlyTheQuoteStillShownWithTimeLeft()
    {
        Rig rig;
        QVERIFY(rig.start());
        // The user's answer waits until the test gives it.
        std::function<void(bool)> pending;
        // Replaces the rig's authorizer, which answers at once. `pending` keeps the callback, so
        // the test chooses what happens between the question and the answer.
        rig.state.trading().setAuthorizer([&pending](std::function<void(bool)> done) { pending = std::move(done); });
        const auto preview = [&rig] { showPreview(rig); };
        Quotes& quotes = rig.state.quotes();

        // The time runs out while the user answers: nothing leaves.
        preview();
        quotes.acceptPreview();
        QVERIFY(pending);
        // 31 seconds against a lifetime of 30. The time left has to be checked when the answer
        // arrives, as it was still ample when the user pressed accept.
        rig.platform.advance(std::chrono::seconds{31});
        // std::exchange empties `pending` before the callback runs. The answer is yes, so only the
        // expired quote can be what holds the request back.
        std::exchange(pending, {})(true);
        turn();
        QCOMPARE(rig.variants(), QStringList{});

        // A fresh quote, accepted twice in time (the trade stays authorized once
        // granted): one request.
        preview();
        quotes.acceptPreview();
        quotes.acceptPreview();
        turn();
        QCOMPARE(rig.variants(), QStringList{"acceptQuote"});

        // Closed before the authorization answered (a Jade wallet keeps the quote after
        // the close): nothing.
        rig.fake.clearRequests();
        // The Jade is set to unlocked as well, because a locked one turns an accept into an unlock
        // request and the case of the close would not be reached.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        rig.state.jade().setLockState(Jade::LockState::Unlocked);
        preview();
        quotes.acceptPreview();
        // No turn() stands between the accept and the close, so the close has to win over whatever
        // the accept still had to finish.
        quotes.closePreview();
        // The quote is still there after the close, so previewQuote() alone can't tell whether a
        // preview is open; previewOpen() is the question to ask before acting on it.
        QVERIFY(quotes.previewQuote());
        turn();
        QCOMPARE(rig.variants(), QStringList{});
        // With no preview open, an accept does nothing at all.
        quotes.acceptPreview();
        turn();
        QCOMPARE(rig.variants(), QStringList{});
    }

    // An answer belongs to the acceptance that asked for it. Were it applied to whatever quote is
    // shown when it arrives, the user's yes to one price would accept another.
    void aLateAnswerForAnEarlierQuoteLeavesTheNewAcceptanceAlone()
    {
        Rig rig;
        QVERIFY(rig.start());
        // The questions are kept in the order they were asked, so each can be answered on its own
        // and their number shows whether a repeated press asked again.
        std::vector<std::function<void(bool)>> questions;
        rig.state.trading().setAuthorizer(
            [&questions](std::function<void(bool)> done) { questions.push_back(std::move(done)); });
        Quotes& quotes = rig.state.quotes();

        showPreview(rig);
        quotes.acceptPreview();
        // Both previews carry quote id 9 and the same lifetime, so the two acceptances can't be
        // told apart by the id of the quote.
        showPreview(rig);  // a new quote while the user still answers for the first
        quotes.acceptPreview();
        QCOMPARE(questions.size(), std::size_t{2});
        // A yes to the first question, whose quote is no longer shown: it must neither send a
        // request nor use up the question that is open for the second.
        questions[0](true);
        turn();
        QCOMPARE(rig.variants(), QStringList{});
        // The new quote's question is still open: no second question for it.
        quotes.acceptPreview();
        QCOMPARE(questions.size(), std::size_t{2});
        questions[1](true);
        turn();
        QCOMPARE(rig.variants(), QStringList{"acceptQuote"});
        // The request has left, but the library has not answered. Only its answer ends this state,
        // as the next test shows.
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Accepting);
    }

    void anAcceptedPreviewEndsWithTheLibrarysAnswer()
    {
        Rig rig;
        QVERIFY(rig.start());
        Quotes& quotes = rig.state.quotes();
        const auto preview = [&rig] { showPreview(rig); };
        preview();
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Empty);
        quotes.acceptPreview();
        turn();
        QCOMPARE(rig.variants(), QStringList{"acceptQuote"});
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Accepting);

        // The library confirms with a txid the wallet does not list (and may never, on a
        // stalled connection): the acceptance is over all the same.
        QSignalSpy changed{&quotes, &Quotes::previewAcceptStateChanged};
        // The fake doesn't answer requests by itself, so the library's reply is posted by hand.
        // Each ending can then be tested from a known Accepting state.
        proto::From answer;
        answer.mutable_accept_quote()->mutable_success()->set_txid("ab12");
        QVERIFY(rig.post(answer));
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Accepted);
        // The txid comes straight from the answer and is not looked up among the wallet's
        // transactions, so it is available at once.
        QCOMPARE(quotes.previewAcceptedTxid(), QStringLiteral("ab12"));
        QVERIFY(changed.count() >= 1);
        quotes.closePreview();

        // The next preview starts afresh; a refusal ends its acceptance too.
        preview();
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Empty);
        quotes.acceptPreview();
        turn();
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Accepting);
        proto::From refused;
        // A refusal takes the state back to Empty and also closes the preview, so the user can't
        // press accept again on a quote the library has turned down.
        refused.mutable_accept_quote()->set_error("quote expired");
        QVERIFY(rig.post(refused));
        QCOMPARE(quotes.previewAcceptState(), Quotes::AcceptState::Empty);
        QVERIFY(!quotes.previewOpen());
    }

    // Each row gives the form's options and the whole JSON object expected under orderSubmit, with
    // %1 and %2 standing for the two asset ids. `review` tells whether the order is sent from the
    // review or from the form itself.
    void aLimitOrderLeavesWithItsOptions_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("jade");
        QTest::addColumn<int>("ttl");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("expected");
        // The flags are stored as int, a type the table's columns already know, and are cast back
        // to the enum in the test.
        const int unlimited = static_cast<int>(OrderEntry::TtlFlag::Unlimited);
        const int oneMonth = static_cast<int>(OrderEntry::TtlFlag::OneMonth);
        // 1.5 at 8 decimals is 150000000, written as a string because it is a 64-bit integer. With
        // no limit the key ttlSeconds is absent altogether, not 0.
        QTest::newRow("unlimited sends no time to live")
            << true << false << unlimited << false << false << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":false,"private":false})";
        // 30 x 86400 = 2592000 seconds, whatever the length of the current month.
        QTest::newRow("one month is 30 days")
            << true << false << oneMonth << false << false << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","ttlSeconds":"2592000","twoStep":false,"private":false})";
        // The percentage becomes a factor, 1 + 2.5 / 100 = 1.025. It takes the place of the price:
        // the order carries one or the other, so the typed 30000.5 must not appear.
        QTest::newRow("tracking sends the factor and no price")
            << true << false << unlimited << true << true << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","tradeDir":"BUY","twoStep":false,"private":false,"priceTracking":1.025})";
        // 1 + 1.25 / 100 = 1.0125, so the factor keeps the percentage's second decimal. Three days
        // are 3 x 86400 = 259200 seconds, and the limit is sent next to the tracking.
        QTest::newRow("tracking 1.25 percent is the factor 1.0125")
            << true << false << static_cast<int>(OrderEntry::TtlFlag::ThreeDays) << true << true << 1.25
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","tradeDir":"BUY","ttlSeconds":"259200","twoStep":false,"private":false,"priceTracking":1.0125})";
        // Tracking is switched on, but the order is sent without the review, so it goes out with
        // the typed price and no factor.
        QTest::newRow("the form never sends tracking")
            << true << false << unlimited << false << true << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":false,"private":false})";
        QTest::newRow("a jade wallet orders offline")
            << true << true << unlimited << false << false << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":true,"private":false})";
        // The same as the Jade row, reached by the other condition: each one alone, no desktop or
        // a Jade wallet, is enough to make twoStep true.
        QTest::newRow("the phone orders offline")
            << false << false << unlimited << false << false << 2.5
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":true,"private":false})";
    }
    void aLimitOrderLeavesWithItsOptions()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, jade);
        QFETCH(int, ttl);
        QFETCH(bool, review);
        QFETCH(bool, tracking);
        QFETCH(double, percent);
        QFETCH(QString, expected);
        Rig rig;
        QVERIFY(rig.start());
        // Unlocked as well, since pressing the buttons of a locked Jade leads to an unlock and not
        // to an order.
        if (jade) {
            rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
            rig.state.jade().setLockState(Jade::LockState::Unlocked);
        }
        OrderEntry& form = limitForm(rig, desktop);
        form.setTtlFlag(static_cast<OrderEntry::TtlFlag>(ttl));
        form.setTrackIndexPrice(tracking);
        form.setTrackingPercent(percent);
        QVERIFY(form.limitTradeButtonEnabled());
        // limitForm() has subscribed to the market, which the fake has logged. Without the clear,
        // the comparisons of variants below would see that request too.
        rig.fake.clearRequests();
        // Refused authorization: nothing leaves.
        rig.grant = false;
        form.submitLimitOrder(review);
        // The rig's authorizer refuses inside the call, and yet the form still counts as
        // submitting until the next turn, where the outcome is handled.
        QVERIFY(form.submitting());
        turn();
        QVERIFY(!form.submitting());
        QCOMPARE(rig.variants(), QStringList{});
        rig.grant = true;
        // The same form is sent again without being filled in anew, so a refusal must leave its
        // fields as they were and free it for another try.
        form.submitLimitOrder(review);
        turn();
        QCOMPARE(rig.variants(), QStringList{"orderSubmit"});
        const QJsonObject want = QJsonDocument::fromJson(expected.arg(LBTC, USDT).toUtf8()).object();
        // Whole objects are compared, so an additional key fails the test just as a missing one
        // does. That is how the rows check that a price or a time limit is left out.
        QCOMPARE(rig.last("orderSubmit"), want);
    }

    void aSubmittedLimitOrderStaysInFlightUntilTheAnswer()
    {
        Rig rig;
        QVERIFY(rig.start());
        OrderEntry& form = limitForm(rig);
        rig.fake.clearRequests();
        // The review's button, then Enter in the amount, before the library answers.
        form.submitLimitOrder(true);
        turn();
        // The second press comes through the other way in, with review false, after the first
        // order has already left. Only the form's own in-flight state can stop it from being sent
        // twice.
        form.submitLimitOrder(false);
        turn();
        QCOMPARE(rig.variants(), QStringList{"orderSubmit"});
        QVERIFY(form.submitting());
        proto::From answer;
        // The error ends the flight. The form accepts a new order after its result has been
        // dismissed, and the log, which was not cleared, then holds two requests.
        answer.mutable_order_submit()->set_error("no funds");
        QVERIFY(rig.post(answer));
        QVERIFY(!form.submitting());
        form.dismissSubmitResult();
        form.submitLimitOrder(false);
        turn();
        QCOMPARE(rig.variants(), (QStringList{"orderSubmit", "orderSubmit"}));
    }

    void aLimitOrderLeavesAsItWasWhenSubmitWasPressed()
    {
        Rig rig;
        QVERIFY(rig.start());
        OrderEntry& form = limitForm(rig);
        form.setTtlFlag(OrderEntry::TtlFlag::OneHour);
        rig.fake.clearRequests();
        // From here the rig stores the question in `held` instead of answering, which leaves the
        // form open to changes while the user is being asked.
        rig.holdAuthorization = true;
        form.submitLimitOrder(true);
        QVERIFY(rig.held);
        // While the PIN is asked, the form behind the dialog changes.
        form.setLimitAmountText(QStringLiteral("9"));
        form.setLimitPriceText(QStringLiteral("1"));
        form.setTtlFlag(OrderEntry::TtlFlag::OneMonth);
        form.setPrivateOrder(true);
        form.setTradeDir(OrderEntry::TradeDir::Sell);
        // The order authorized is the one that was on screen at the press. If the fields were read
        // only now, the user would have approved a buy of 1.5 at 30000.5 and sent a private sell
        // of 9 at 1.
        rig.held(true);
        turn();
        // Only orderSubmit is counted, because changing the form in the meantime may send requests
        // of its own.
        QCOMPARE(rig.variants().count(QStringLiteral("orderSubmit")), 1);
        const QString want = QStringLiteral(
            R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","ttlSeconds":"3600","twoStep":false,"private":false})");
        // 3600 is the one-hour limit chosen before the press, not the month that was set while the
        // question was open.
        QCOMPARE(rig.last("orderSubmit"), QJsonDocument::fromJson(want.arg(LBTC, USDT).toUtf8()).object());
    }

    // Three own orders cover the cases: a fixed price under an id too large for a double, a
    // tracking factor of 1.01, and an offline order. editOrderById returns the text of its
    // refusal, or an empty string when the edit has begun.
    void anEditCarriesThePriceOrTheTrackingFactor()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setDesktopFlag([] { return true; });
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Market);
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(0x7000000000000001ULL, 3600);
        proto::OwnOrder tracking = ownOrder(8, 3600);
        tracking.set_price_tracking(1.01);
        *list.mutable_own_orders()->add_list() = tracking;
        *list.mutable_own_orders()->add_list() = ownOrder(9, 3600, true);
        QVERIFY(rig.post(list));
        OrderEntry& form = rig.state.orderEntry();
        // Offline orders cannot be edited.
        QCOMPARE(form.editOrderById(QStringLiteral("9")), QStringLiteral("Offline order cant be edited"));
        QVERIFY(!form.editing());

        QCOMPARE(form.editOrderById(QStringLiteral("8070450532247928833")), QString{});
        // The original amount of 100'000'000 units at 8 decimals is shown as 1, so the edit begins
        // from the values of the order and not from those of the limit form.
        QCOMPARE(form.editAmountText(), QStringLiteral("1"));
        QCOMPARE(form.editPriceText(), QStringLiteral("30000.5"));
        // The edit works on a copy. If typing changed the listed order, a cancelled or refused
        // edit would leave the list showing something the library never agreed to.
        form.setEditAmountText(QStringLiteral("2"));
        form.setEditPriceText(QStringLiteral("31000"));
        // The listed order stays as the library reported it.
        QCOMPARE(rig.state.orders().ownOrder(0x7000000000000001ULL)->orig_amount(), std::uint64_t{100'000'000});
        QCOMPARE(rig.state.orders().ownOrder(0x7000000000000001ULL)->price(), 30000.5);
        QCOMPARE(form.editOrderView().amountTextInputString, QStringLiteral("2"));
        QVERIFY(form.editAcceptEnabled());
        form.acceptEdit();
        // The edit closes at once, before the turn on which the request leaves, so what it sends
        // must have been taken from the form by then.
        QVERIFY(!form.editing());
        turn();
        QCOMPARE(rig.last("orderEdit"),
                 QJsonDocument::fromJson(R"({"orderId":{"id":"8070450532247928833"},"baseAmount":"200000000","price":31000})")
                     .object());

        // A tracking order of a market the page does not show: the edit keeps its own
        // factor and prices it at that market's index price, which it subscribes for the
        // edit; the limit form's factor stays, and the shown market comes back after.
        rig.state.markets().subscribe(USDT, LBTC);
        // The shown pair is read back from the state, so the comparison after the edit is with
        // what the page really had.
        const QString shownBase = rig.state.markets().subscribedBase();
        const QString shownQuote = rig.state.markets().subscribedQuote();
        // The limit form has a percentage of its own. -3 differs from both values used in the
        // edit, so a field shared by the two forms would show.
        form.setTrackingPercent(-3.0);
        proto::From price;
        *price.mutable_market_price()->mutable_asset_pair() = pair(LBTC, USDT);
        // The price is posted for a pair that is not the subscribed one, and has to be kept for it
        // nevertheless: the edit below uses it without a further message.
        price.mutable_market_price()->set_ind_price(30000);
        QVERIFY(rig.post(price));
        rig.fake.clearRequests();
        QCOMPARE(form.editOrderById(QStringLiteral("8")), QString{});
        QCOMPARE(rig.state.markets().subscribedBase(), QString::fromStdString(LBTC));
        // The order's factor 1.01 reads as 1.0 percent, and the price follows from the index:
        // 30000 x 1.01 = 30300. At 2.5 percent it becomes 30000 x 1.025 = 30750.
        QCOMPARE(form.editTrackingPercent(), 1.0);
        QCOMPARE(form.editPriceText(), QStringLiteral("30300"));
        form.setEditTrackingPercent(2.5);
        QCOMPARE(form.editPriceText(), QStringLiteral("30750"));
        QCOMPARE(form.trackingPercent(), -3.0);
        form.acceptEdit();
        turn();
        QCOMPARE(rig.last("orderEdit"),
                 QJsonDocument::fromJson(R"({"orderId":{"id":"8"},"baseAmount":"100000000","priceTracking":1.025})").object());
        // The first subscription is for the order's market and the second brings the shown one
        // back. The second precedes orderEdit, so an accepted edit returns to the page's market
        // without waiting for its own request.
        QCOMPARE(rig.variants(), (QStringList{"marketSubscribe", "marketSubscribe", "orderEdit"}));
        QCOMPARE(rig.state.markets().subscribedBase(), shownBase);
        QCOMPARE(rig.state.markets().subscribedQuote(), shownQuote);
        QCOMPARE(form.trackingPercent(), -3.0);
    }

    // The edit of a tracking order where no market page shows: its market is subscribed
    // (and kept) while the dialog lasts; Accept waits for a price to track, and the
    // subscription ends with the edit.
    void aTrackingEditSubscribesItsMarketWhileItLasts()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setDesktopFlag([] { return true; });
        // Only the form's scope is open. Without the market scope no pair is chosen automatically,
        // so the subscription seen below can only come from the edit.
        rig.state.scopes().open(Scope::OrderEntry);
        proto::OwnOrder tracking = ownOrder(8, 3600);
        tracking.set_price_tracking(1.01);
        proto::From list;
        *list.mutable_own_orders()->add_list() = tracking;
        QVERIFY(rig.post(list));
        OrderEntry& form = rig.state.orderEntry();
        Markets& markets = rig.state.markets();
        QVERIFY(!markets.hasSubscribedPair());
        rig.fake.clearRequests();
        QCOMPARE(form.editOrderById(QStringLiteral("8")), QString{});
        turn();
        QCOMPARE(rig.variants(), QStringList{"marketSubscribe"});
        QCOMPARE(markets.subscribedBase(), QString::fromStdString(LBTC));
        QCOMPARE(markets.subscribedQuote(), QString::fromStdString(USDT));
        // Neither an index nor a last price yet: nothing to track, no Accept.
        QVERIFY(!form.editAcceptEnabled());
        // Accept is called although its button is disabled. The call has to guard itself, and the
        // edit stays open instead of leaving without a price.
        form.acceptEdit();
        QVERIFY(form.editing());
        proto::From price;
        *price.mutable_market_price()->mutable_asset_pair() = pair(LBTC, USDT);
        price.mutable_market_price()->set_ind_price(30000);
        QVERIFY(rig.post(price));
        turn();
        // 30000 x 1.01 = 30300: the price arrives while the dialog is open, and that alone fills
        // the field and enables Accept.
        QCOMPARE(form.editPriceText(), QStringLiteral("30300"));
        QVERIFY(form.editAcceptEnabled());
        form.cancelEdit();
        turn();
        // No market left: the market order's quotes stop as for any market change.
        QVERIFY(!markets.hasSubscribedPair());
        QCOMPARE(rig.variants(), (QStringList{"marketSubscribe", "stopQuotes"}));
    }

    // The listed order is 1 at 30000.5. A sell gives away the base asset, so only a larger amount
    // asks more of the user; a higher price does not. A buy pays amount times price, so raising
    // either does: 1 x 30001 or 1.1 x 30000.5 = 33000.55, both above 30000.5.
    void anEditThatAsksMoreOfTheUserIsAuthorizedFirst_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("asks");
        QTest::newRow("sell, larger amount") << int(proto::SELL) << "1.5" << "30000.5" << true;
        QTest::newRow("sell, higher price") << int(proto::SELL) << "1" << "40000" << false;
        QTest::newRow("sell, smaller amount") << int(proto::SELL) << "0.5" << "30000.5" << false;
        QTest::newRow("buy, higher price") << int(proto::BUY) << "1" << "30001" << true;
        QTest::newRow("buy, larger amount") << int(proto::BUY) << "1.1" << "30000.5" << true;
        QTest::newRow("buy, lower both") << int(proto::BUY) << "0.9" << "29000" << false;
    }
    void anEditThatAsksMoreOfTheUserIsAuthorizedFirst()
    {
        QFETCH(int, dir);
        QFETCH(QString, amount);
        QFETCH(QString, price);
        QFETCH(bool, asks);
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setDesktopFlag([] { return true; });
        rig.state.scopes().open(Scope::OrderEntry);
        // ownOrder() makes a sell, so the direction of the row is set on top of it.
        proto::OwnOrder order = ownOrder(5, 3600);
        order.set_trade_dir(static_cast<proto::TradeDir>(dir));
        proto::From list;
        *list.mutable_own_orders()->add_list() = order;
        QVERIFY(rig.post(list));
        OrderEntry& form = rig.state.orderEntry();
        // Each run opens the edit again from the listed order, which is still 1 at 30000.5, so
        // both compare with the same starting point. A failing QCOMPARE in here returns from the
        // lambda only, and the test itself goes on.
        const auto edit = [&](bool grant) {
            rig.grant = grant;
            rig.fake.clearRequests();
            QCOMPARE(form.editOrderById(QStringLiteral("5")), QString{});
            form.setEditAmountText(amount);
            form.setEditPriceText(price);
            form.acceptEdit();
            turn();
        };

        // Refused: nothing leaves (an edit that asks nothing more leaves without asking).
        edit(false);
        // The authorizer is told to refuse, but when the edit asks nothing more it isn't
        // consulted: the count stays 0 and the edit leaves in spite of the refusal.
        QCOMPARE(rig.authorizations, asks ? 1 : 0);
        QCOMPARE(rig.variants(), asks ? QStringList{} : QStringList{"orderEdit"});

        // Granted: the edit leaves once.
        edit(true);
        QCOMPARE(rig.variants(), QStringList{"orderEdit"});
    }

    void theLimitTotalIsRoundedToTheQuotePrecision()
    {
        Rig rig;
        QVERIFY(rig.start());
        // TOKEN serves here as a quote asset with two decimals, so rounding is visible; with the 8
        // decimals of USDt, 4.9995 would be shown exactly.
        rig.state.assets().insertAsset(asset(TOKEN, "EUR2", 2));
        proto::From added;
        *added.mutable_market_added() = market(LBTC, TOKEN, proto::STABLECOIN);
        QVERIFY(rig.post(added));
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Market);
        rig.state.markets().subscribe(LBTC, TOKEN);
        OrderEntry& form = rig.state.orderEntry();
        form.setLimitAmountText(QStringLiteral("1.5"));
        form.setLimitPriceText(QStringLiteral("3.333"));
        // 1.5 x 3.333 = 4.9995, at two decimals.
        QCOMPARE(form.aggregateVolume(), QStringLiteral("5.00"));
        QVERIFY(form.aggregateVolumeTooHigh());
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(TOKEN);
        // 500 units at two decimals are 5.00, exactly the total. Having just enough is allowed, so
        // the limit is passed only when the total is greater than the balance.
        balance->set_amount(500);
        QVERIFY(rig.post(balances));
        QCOMPARE(form.priceBalance(), QStringLiteral("5.00"));
        QVERIFY(!form.aggregateVolumeTooHigh());
    }

    void anOrderAnswerAlwaysEndsInAnOutcome()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::OrderEntry);
        OrderEntry& form = rig.state.orderEntry();
        // Each answer starts from a dismissed result, so an outcome left by the previous one can't
        // satisfy the check. `build` fills in the one part of the message that differs from case
        // to case.
        const auto answer = [&](auto build) {
            form.dismissSubmitResult();
            proto::From f;
            build(*f.mutable_order_submit());
            QVERIFY(rig.post(f));
            turn();
        };
        // An empty error still says something went wrong.
        answer([](proto::From_OrderSubmit& s) { s.set_error(""); });
        QVERIFY(!form.submitError().isEmpty());
        answer([](proto::From_OrderSubmit& s) { s.set_error("too small"); });
        QCOMPARE(form.submitError(), QStringLiteral("too small"));
        answer([](proto::From_OrderSubmit& s) { s.mutable_unregistered_gaid()->set_domain_agent("agent.example"); });
        QCOMPARE(form.submitUnregisteredGaid(), QStringLiteral("agent.example"));

        // A created order is shown once it is listed; until then the form waits.
        answer([](proto::From_OrderSubmit& s) { *s.mutable_submit_succeed() = ownOrder(21, 60); });
        // Neither a success nor an error is shown yet, so hasSubmitAnswer() is the only sign that
        // the library has replied. A view that looks only at the other two would take this for no
        // answer.
        QVERIFY(!form.submitSuccess().valid);
        QVERIFY(form.hasSubmitAnswer());
        proto::From listed;
        *listed.mutable_own_order_created() = ownOrder(21, 60);
        QVERIFY(rig.post(listed));
        turn();
        // The success appears when the order with the id of the answer, 21, is listed; the answer
        // and the listing are joined by that id.
        QCOMPARE(form.submitSuccess().orderId, QStringLiteral("21"));
        QVERIFY(form.submitError().isEmpty());

        // One that never arrives ends the wait after the time-out.
        answer([](proto::From_OrderSubmit& s) { *s.mutable_submit_succeed() = ownOrder(22, 60); });
        QVERIFY(form.submitError().isEmpty());
        // The wait is read from the state, so the test follows if its length is changed. Order 22
        // is never listed, and the wait ends in an error, not in a success without an order.
        rig.platform.advance(rig.state.trading().orderConfirmTimeout());
        QVERIFY(!form.submitError().isEmpty());
        QVERIFY(!form.submitSuccess().valid);
        form.dismissSubmitResult();
        QVERIFY(!form.hasSubmitAnswer());
    }

    void marketOrdersFollowTheForm()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Quotes);
        rig.state.markets().subscribe(LBTC, USDT);
        OrderEntry& form = rig.state.orderEntry();
        form.setFormType(OrderEntry::FormType::Market);
        rig.fake.clearRequests();
        // Nothing to quote until the amount is worth a unit.
        form.setMarketAmountText(QStringLiteral("0.000000001"));
        QCOMPARE(rig.variants(), QStringList{});
        form.setMarketAmountText(QStringLiteral("0.1"));
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        QJsonObject start = rig.last("startQuotes");
        // 0.1 at 8 decimals is 10000000 units, a string in the JSON because the field has 64 bits.
        QCOMPARE(start.value("amount").toString(), QStringLiteral("10000000"));
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("BASE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("BUY"));
        // toBool() also gives false for an absent key, so this holds whether or not the request
        // spells the flag out.
        QCOMPARE(start.value("instantSwap").toBool(), false);

        // A lambda, so that the current stream's id is put into each quote as it is made. The
        // quote for the reversed pair therefore carries the right id, and only its pair can make
        // the form refuse it.
        const auto quote = [&](const proto::AssetPair& p) { return marketBuyQuote(rig, p, 3); };
        // A quote of another market gives no success here.
        QVERIFY(rig.post(quote(pair(USDT, LBTC))));
        QVERIFY(!form.marketQuoteSuccess());
        QVERIFY(!form.marketTradeButtonEnabled());
        QVERIFY(rig.post(quote(pair(LBTC, USDT))));
        QVERIFY(form.marketQuoteSuccess());
        // 3000 USDt for 0.1 L-BTC is 30000, written with the 8 decimals of the quote asset. A buy
        // delivers USDt.
        QCOMPARE(form.marketQuoteSuccessView().priceString, QStringLiteral("30000.00000000"));
        QCOMPARE(form.marketQuoteSuccessView().deliverTicker, QStringLiteral("USDt"));
        QVERIFY(form.marketTradeButtonEnabled());
        QCOMPARE(form.marketButtonText(), QStringLiteral("CONTINUE"));
        form.openMarketPreview(false);
        QVERIFY(rig.state.quotes().previewOpen());
        QCOMPARE(rig.state.quotes().previewView().quoteId, QStringLiteral("3"));
        rig.state.quotes().closePreview();

        // The direction and the side stop the quotes and clear the amount.
        rig.fake.clearRequests();
        // The amount is cleared along with the quotes. Were it kept, a number typed for one
        // direction would count for the other without the user having seen it priced.
        form.setTradeDir(OrderEntry::TradeDir::Sell);
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        QCOMPARE(form.marketAmountText(), QString{});
        form.setMarketSide(OrderEntry::MarketSide::Quote);
        form.setMarketAmountText(QStringLiteral("100"));
        // The type now says that the 100 typed counts in the quote asset, and the direction is the
        // one just set; a new request starts as soon as there is an amount again.
        start = rig.last("startQuotes");
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("QUOTE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("SELL"));
        // A locked Jade's button asks for the unlock.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        QCOMPARE(form.marketButtonText(), QStringLiteral("UNLOCK"));
    }

    // A locked Jade's order buttons do one thing: ask the device to unlock. Neither the
    // preview nor the user's authorization nor an order follows, with a quote held or not.
    void aLockedJadesOrderButtonsOnlyAskForTheUnlock()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Market);
        rig.state.scopes().open(Scope::Quotes);
        rig.state.markets().subscribe(LBTC, USDT);
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        OrderEntry& form = rig.state.orderEntry();
        QVERIFY(form.jadeLocked());
        // Nothing typed: both buttons still act (their action is the unlock).
        QVERIFY(form.marketOrderActionable());
        // Actionable and enabled are different questions. With an empty form there is no order to
        // send, but the press still has its use, so a button bound to the order's completeness
        // alone would leave the user unable to unlock.
        QVERIFY(form.limitOrderActionable());
        rig.fake.clearRequests();
        form.openMarketPreview(true);
        form.pressLimitOrder();
        turn();
        // One request for each press, with an empty form in both cases.
        QCOMPARE(rig.variants(), (QStringList{"jadeUnlock", "jadeUnlock"}));
        QVERIFY(!rig.state.quotes().previewOpen());

        // A quote held and a complete limit form: still only the unlock.
        form.setFormType(OrderEntry::FormType::Market);
        form.setMarketAmountText(QStringLiteral("0.1"));
        // Posted after the amount was typed, because marketBuyQuote() reads the stream id that is
        // current when it is called.
        QVERIFY(rig.post(marketBuyQuote(rig, pair(LBTC, USDT), 4)));
        QVERIFY(form.marketTradeButtonEnabled());
        rig.fake.clearRequests();
        form.openMarketPreview(true);
        turn();
        QCOMPARE(rig.variants(), QStringList{"jadeUnlock"});
        QVERIFY(!rig.state.quotes().previewOpen());
        form.setFormType(OrderEntry::FormType::Limit);
        form.setLimitAmountText(QStringLiteral("1.5"));
        form.setLimitPriceText(QStringLiteral("30000.5"));
        QVERIFY(form.limitTradeButtonEnabled());
        rig.fake.clearRequests();
        form.pressLimitOrder();
        turn();
        QCOMPARE(rig.variants(), QStringList{"jadeUnlock"});
        // The count covers the whole test so far: none of the presses on a locked device reached
        // the authorizer, even with everything filled in.
        QCOMPARE(rig.authorizations, 0);
        QVERIFY(!form.submitting());

        // Unlocked, the limit button submits (after the authorization), and while the
        // order is in flight it has no action.
        rig.state.jade().setLockState(Jade::LockState::Unlocked);
        QVERIFY(!form.jadeLocked());
        rig.fake.clearRequests();
        form.pressLimitOrder();
        // Checked before turn(), so the button is out of action from the moment of the press and a
        // quick second one finds nothing to do.
        QVERIFY(!form.limitOrderActionable());
        turn();
        QCOMPARE(rig.variants(), QStringList{"orderSubmit"});
        QCOMPARE(rig.authorizations, 1);
    }

    void anOrderStartedFromTheBook()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Quotes);
        OrderEntry& form = rig.state.orderEntry();
        form.setFormType(OrderEntry::FormType::Market);
        rig.fake.clearRequests();
        // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold. It would turn
        // into ...992 and start a different order, so the id stays text on its way from the book
        // to the request.
        rig.state.orders().startOrderFromBook(QStringLiteral("9007199254740993"));
        QCOMPARE(form.formType(), OrderEntry::FormType::Limit);
        // The quotes of the market form are stopped before the order is started, so that one of
        // them can't arrive in between and be taken for the order's quote.
        QCOMPARE(rig.variants(), (QStringList{"stopQuotes", "startOrder"}));
        QCOMPARE(rig.last("startOrder").value("orderId").toString(), QStringLiteral("9007199254740993"));

        proto::From started;
        started.mutable_start_order()->set_order_id(9007199254740993ULL);
        auto* success = started.mutable_start_order()->mutable_success();
        *success->mutable_asset_pair() = pair(LBTC, USDT);
        // The fee is set to the base asset, and so the preview must name L-BTC. Like twoStep, it
        // comes from this answer and not from the quote, so the two messages have to be joined for
        // the preview.
        success->set_fee_asset(proto::BASE);
        success->set_two_step(true);
        QVERIFY(rig.post(started));
        QVERIFY(rig.state.orders().startOrderPending());
        proto::From quote;
        *quote.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        // This quote is tied to the started order by its order id and has no client sub id. The
        // order id also keeps it out of the market form, which would otherwise offer it as its
        // own.
        quote.mutable_quote()->set_order_id(9007199254740993ULL);
        quote.mutable_quote()->mutable_success()->set_quote_id(44);
        quote.mutable_quote()->mutable_success()->set_server_fee(500);
        QVERIFY(rig.post(quote));
        // The market form ignores the quote of a started order; the preview shows it.
        QVERIFY(!form.marketQuoteSuccess());
        // The preview opens on the turn after the quote, not within the post.
        turn();
        QVERIFY(rig.state.quotes().previewOpen());
        QVERIFY(rig.state.quotes().previewView().twoStep);
        QCOMPARE(rig.state.quotes().previewView().feeTicker, QStringLiteral("L-BTC"));
        rig.fake.clearRequests();
        // Closing the preview gives up the order too: its quotes are stopped and it is no longer
        // pending, so a later quote has nothing to attach to.
        rig.state.quotes().closePreview();
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        QVERIFY(!rig.state.orders().startOrderPending());

        // A quote the wallet cannot pay: the outcome for its dialog, the order dropped.
        QVERIFY(rig.post(started));
        // The order is pending again from the second post of `started`; this time the quote says
        // that the balance is too low. It ends in an outcome of its own, so no preview opens that
        // could not be accepted.
        proto::From low;
        *low.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        low.mutable_quote()->set_order_id(9007199254740993ULL);
        low.mutable_quote()->mutable_low_balance()->set_available(5);
        QVERIFY(rig.post(low));
        turn();
        QCOMPARE(rig.state.orders().startOrderOutcome(), Orders::StartOrderOutcome::LowBalance);
        QVERIFY(rig.state.orders().startOrderLowBalance().valid);
        QVERIFY(!rig.state.orders().startOrderPending());
        // The outcome stays until it is dismissed, although the order has already been dropped.
        // The dialog can thus still read its details.
        rig.state.orders().dismissStartOrderOutcome();
        QCOMPARE(rig.state.orders().startOrderOutcome(), Orders::StartOrderOutcome::None);
        // The order's quote goes with its dialog: the market form does not take it up.
        QVERIFY(!rig.state.quotes().hasQuote());
    }

    // A refused start or edit is held as a failure even when the library gives no text
    // (an empty text must not read as "nothing happened"), until its dialog closes.
    void aRefusedStartOrEditIsHeldUntilItsDialogCloses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("with the library's text") << QStringLiteral("order is no longer active");
        QTest::newRow("without text") << QString{};
    }
    void aRefusedStartOrEditIsHeldUntilItsDialogCloses()
    {
        QFETCH(QString, text);
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Quotes);
        Orders& orders = rig.state.orders();

        // The market form's quote is held when the start fails.
        proto::From quote;
        *quote.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        // The id is fixed in the message here, and the same message is posted twice below. It is
        // taken the second time too, so closing the error dialog has not changed the client sub
        // id.
        quote.mutable_quote()->set_client_sub_id(rig.state.quotes().clientSubId());
        quote.mutable_quote()->mutable_success()->set_quote_id(3);
        QVERIFY(rig.post(quote));
        proto::From refused;
        refused.mutable_start_order()->set_order_id(9);
        refused.mutable_start_order()->set_error(text.toStdString());
        QVERIFY(rig.post(refused));
        turn();
        QVERIFY(orders.hasStartOrderError());
        QCOMPARE(orders.startOrderError(), text);
        QVERIFY(!orders.startOrderPending());
        // Its dialog closes: the error and the held quote go; nothing is sent.
        rig.fake.clearRequests();
        // The held quote goes with the error, yet no stopQuotes is sent, unlike the closing of a
        // started order's preview.
        orders.dismissStartOrderError();
        QVERIFY(!orders.hasStartOrderError());
        QVERIFY(!rig.state.quotes().hasQuote());
        QCOMPARE(rig.variants(), QStringList{});
        // A second close changes nothing.
        QVERIFY(rig.post(quote));
        // No error is held any more, so this must return without touching the quote. A dialog that
        // reports its closing twice would otherwise take away a quote that arrived in the
        // meantime.
        orders.dismissStartOrderError();
        QVERIFY(rig.state.quotes().hasQuote());

        // A refused edit outlives the view that sent it, until its dialog closes.
        proto::From edit;
        edit.mutable_order_edit()->set_success(false);
        // In the row without text the field is left unset instead of being set to an empty string,
        // the barest refusal there is.
        if (!text.isEmpty()) {
            edit.mutable_order_edit()->set_error_msg(text.toStdString());
        }
        // The form's scope is closed before the answer arrives. The error is kept by the orders
        // family, which outlasts the form, so the user still learns that the edit failed.
        rig.state.scopes().close(Scope::OrderEntry);
        QVERIFY(rig.post(edit));
        turn();
        QVERIFY(orders.hasEditOrderError());
        QCOMPARE(orders.editOrderError(), text);
        QSignalSpy changes{&orders, &Orders::editOrderErrorChanged};
        QVERIFY(rig.post(edit));
        // The same refusal again still signals, once, even though neither the flag nor the text
        // has changed. A second failed attempt is thus not silent.
        QCOMPARE(changes.count(), 1);
        orders.dismissEditOrderError();
        QVERIFY(!orders.hasEditOrderError());
        // A successful edit holds nothing.
        edit.mutable_order_edit()->set_success(true);
        QVERIFY(rig.post(edit));
        QVERIFY(!orders.hasEditOrderError());
    }

    void historyMergesByIdAndPages()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::History);
        Orders& orders = rig.state.orders();
        const auto entry = [](std::uint64_t id, proto::HistStatus status) {
            proto::HistoryOrder h;
            h.set_id(id);
            *h.mutable_asset_pair() = pair(LBTC, USDT);
            h.set_status(status);
            return h;
        };
        proto::From page;
        // The total is what the server has, 45, of which this page brings 20. The two numbers
        // together tell that more can be loaded.
        page.mutable_load_history()->set_total(45);
        for (std::uint64_t id = 1; id <= 20; ++id) {
            *page.mutable_load_history()->add_list() = entry(id, proto::MEMPOOL);
        }
        QSignalSpy resets{orders.historyList(), &KeyedList::modelReset};
        QVERIFY(rig.post(page));
        QCOMPARE(orders.historyList()->count(), 20);
        QCOMPARE(orders.historyTotalText(), QStringLiteral("45"));
        // An update of a held entry replaces its row; a new one is appended.
        proto::From updated;
        *updated.mutable_history_updated()->mutable_order() = entry(3, proto::CONFIRMED);
        // Entries are matched by id: id 3 sits at index 2 and stays there with its new status. Id
        // 99 is held nowhere, so it adds a row instead, giving 21, and neither update resets the
        // list.
        QVERIFY(rig.post(updated));
        QCOMPARE(columnOf(*orders.historyList(), "status").at(2), QStringLiteral("Confirmed"));
        *updated.mutable_history_updated()->mutable_order() = entry(99, proto::ELAPSED);
        QVERIFY(rig.post(updated));
        QCOMPARE(orders.historyList()->count(), 21);
        QCOMPARE(resets.count(), 0);
        // Scrolled to the end: the next page after the server's 20 rows (the entry that
        // came as an update does not move the offset).
        rig.fake.clearRequests();
        orders.requestMoreHistory();
        // Skipping 21, the number of rows shown, would pass over one of the server's entries, and
        // it would never be loaded. Both fields are plain JSON numbers here, not strings.
        QCOMPARE(rig.last("loadHistory"), QJsonDocument::fromJson(R"({"skip":20,"count":20})").object());
        // The view gone: the history starts again.
        rig.state.scopes().close(Scope::History);
        turn();
        QCOMPARE(orders.historyList()->count(), 0);
        QCOMPARE(orders.historyTotal(), 0);
    }

    void tokenDetailsAreAskedForEveryTime()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.assets().insertAsset(asset(TOKEN, "TKN", 2));
        // The second request leaves although the first is unanswered and the asset is the same, so
        // nothing is merged or cached: each call costs a request.
        rig.state.markets().requestAssetDetails(TOKEN);
        rig.state.markets().requestAssetDetails(TOKEN);
        QCOMPARE(rig.variants(), (QStringList{"assetDetails", "assetDetails"}));
        QVERIFY(!rig.state.markets().assetChart(TOKEN).detailsLoaded);
        proto::From details;
        details.mutable_asset_details()->set_asset_id(TOKEN);
        auto* stats = details.mutable_asset_details()->mutable_stats();
        // Total: 100000 - 10000 + 500 = 90500 units, shown as 905.00 at two decimals. Float:
        // 100000 - 10000 = 90000, shown as 900.00, so the offline amount counts only in the total.
        stats->set_issued_amount(100'000);
        stats->set_burned_amount(10'000);
        stats->set_offline_amount(500);
        QVERIFY(rig.post(details));
        const AssetChartView chart = rig.state.markets().assetChart(TOKEN);
        QVERIFY(chart.detailsLoaded);
        // asset() leaves the swap market flag off unless told otherwise, and that makes this true
        // for TOKEN.
        QVERIFY(chart.isNotSwapMarket);
        QCOMPARE(chart.totalAmountString, QStringLiteral("905.00"));
        QCOMPARE(chart.floatAmountString, QStringLiteral("900.00"));
        QCOMPARE(chart.priceAssetId, QString{LBTC});
    }
};

// The guiless main creates a QCoreApplication, which is all that turn() and the QML engine need
// here, so the tests run without a display. The class has its Q_OBJECT in this source file, so its
// moc output has to be included after it.
QTEST_GUILESS_MAIN(TradingStateTest)
#include "trading_state_test.moc"
