// The trading state against the fake client library: what the families hold after the
// library's events, and which requests (recorded by the fake as JSON lines) leave for
// it. Time runs on a clock the tests move by hand.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/trading/clock.h"
#include "tests/app/fake_control.h"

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

namespace {

const char* const LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const char* const USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
const char* const TOKEN = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";
// EURX differs from TOKEN only in its last digit, so code that compared shortened ids would take
// one for the other.
const char* const EURX = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3ced";

// Runs the work that the state has put off to the event loop. Three rounds are made because a
// queued call may queue another. Deferred deletes are sent by hand, since processEvents alone does
// not deliver them when no event loop is running. Checks made before a turn see the state as the
// posted message left it, and checks after it see the settled one.
void turn()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The name repeats the ticker, and instant swaps follow the swap market flag. An asset made with
// the defaults, such as TOKEN in these tests, is therefore neither a swap market asset nor open to
// instant swaps.
proto::Asset asset(const char* id, const char* ticker, int precision, bool swapMarket = false, bool ampMarket = false)
{
    proto::Asset a;
    a.set_asset_id(id);
    a.set_ticker(ticker);
    a.set_name(ticker);
    a.set_precision(static_cast<std::uint32_t>(precision));
    a.set_swap_market(swapMarket);
    a.set_amp_market(ampMarket);
    a.set_instant_swaps(swapMarket);
    return a;
}

proto::AssetPair pair(const char* base, const char* quote)
{
    proto::AssetPair p;
    p.set_base(base);
    p.set_quote(quote);
    return p;
}

proto::MarketInfo market(const char* base, const char* quote, proto::MarketType type, proto::AssetType fee = proto::QUOTE)
{
    proto::MarketInfo m;
    *m.mutable_asset_pair() = pair(base, quote);
    m.set_fee_asset(fee);
    m.set_type(type);
    return m;
}

// The pair is fixed to L-BTC against USDt, the market that Rig::start makes known, so the order
// belongs to the book the tests subscribe to.
proto::PublicOrder publicOrder(std::uint64_t id, proto::TradeDir dir, double price, std::uint64_t amount)
{
    proto::PublicOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = pair(LBTC, USDT);
    o.set_trade_dir(dir);
    o.set_price(price);
    o.set_amount(amount);
    o.set_two_step(false);
    return o;
}

// A sell order for 1 L-BTC, which is 100'000'000 units at 8 decimals. An empty ttlSeconds leaves
// the field unset, which is a different message from one with a time to live of 0; the countdown
// test posts both and expects the same text for them.
proto::OwnOrder ownOrder(std::uint64_t id, std::optional<std::uint64_t> ttlSeconds, bool twoStep = false)
{
    proto::OwnOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = pair(LBTC, USDT);
    o.set_trade_dir(proto::SELL);
    o.set_orig_amount(100'000'000);
    o.set_active_amount(100'000'000);
    o.set_price(30000.5);
    if (ttlSeconds) {
        o.set_ttl_seconds(*ttlSeconds);
    }
    o.set_two_step(twoStep);
    return o;
}

// One complete application state per test, with the wallet joined to the fake client, a clock that
// moves by hand and an authorizer that the test controls. Messages from the library go in through
// post, and what the state sends out is read back through requests, variants and last.
struct Rig {
    Rig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})}
    {
        wallet.setWorkDirectory(dir.path());
        state.trading().setClock(clock);
        // Answers within the call itself, with whatever grant holds at that moment. A test that
        // needs a late answer installs its own authorizer, as the peg-out test does. The lambda
        // keeps the rig's address, so a Rig must stay where it was built.
        state.trading().setAuthorizer([this](std::function<void(bool)> done) {
            ++authorizations;
            done(grant);
        });
    }

    /// Starts the client on the fake, with L-BTC, USDt and a stable market between them
    /// known; the request log starts empty.
    bool start()
    {
        // Failures are returned and not checked here, because QVERIFY leaves its function with a
        // bare return and so cannot be used in one that gives a bool. Each test wraps the call in
        // its own QVERIFY.
        if (!wallet.startClient()) {
            return false;
        }
        state.assets().setSpecialAssetIds(LBTC, USDT, EURX);
        state.assets().insertAsset(asset(LBTC, "L-BTC", 8, true));
        state.assets().insertAsset(asset(USDT, "USDt", 8, true));
        proto::From from;
        *from.mutable_market_list()->add_markets() = market(LBTC, USDT, proto::STABLECOIN);
        if (!post(from)) {
            return false;
        }
        // The turn comes before the clearing: requests that the new market sets off later would
        // otherwise land in the log after it was emptied, and the exact lists that tests compare
        // with variants would have extra entries.
        turn();
        fake.clearRequests();
        return true;
    }

    // Hands the message straight to the dispatcher, as if the library had sent it, so its direct
    // effects are there when the call returns. False means the dispatcher refused it, as it does
    // for a chart time that cannot be read.
    bool post(const proto::From& from) { return wallet.dispatcher().dispatch(from).has_value(); }

    /// The requests since the last clear, as JSON objects.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> out;
        for (const QString& line : fake.requestLog()) {
            out.append(QJsonDocument::fromJson(line.toUtf8()).object());
        }
        return out;
    }
    /// Their variants in order ("startQuotes", "stopQuotes", ...).
    QStringList variants() const
    {
        QStringList out;
        for (const QJsonObject& request : requests()) {
            // A request object has its variant's name as its key and the content as the value.
            // Taking the first key with value(0) gives an empty string for a line that is not a
            // JSON object, so such a line shows up as a wrong entry in the comparison and does not
            // crash.
            out.append(request.keys().value(0));
        }
        return out;
    }
    // Gives the content of the newest request of this variant, without the variant's name around
    // it. When none was sent the result is an empty object, whose fields read as empty text, 0 or
    // false, so a check on a field expected to be false should stand beside one that proves the
    // request left.
    QJsonObject last(const QString& variant) const
    {
        // Kept in a local because requests() parses the log into a new list on each call; rbegin
        // and rend must come from the same list.
        const auto all = requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->contains(variant)) {
                return it->value(variant).toObject();
            }
        }
        return {};
    }

    // Members are built from top to bottom and destroyed in reverse. The clock stands before the
    // state that is given it, and the state before the wallet that refers to it, so each outlives
    // its user. Reordering them would leave the wallet or the state with a dead reference during
    // teardown.
    FakeControl fake;
    QTemporaryDir dir;
    trading::ManualClock clock;
    AppState state;
    CorvantaWallet wallet;
    bool grant = true;
    int authorizations = 0;
};

// Reads one role of every row as text, top to bottom, so that a single comparison covers content,
// order and row count. Numbers and flags are compared in their text form, such as "3" or "false",
// and a missing value reads as an empty string.
QStringList columnOf(const KeyedList& list, const QByteArray& role)
{
    // The model maps numbers to names, so the name is searched among the values. A misspelt role
    // gives -1, not an error, and shows only as unexpected column text.
    const int roleNumber = list.roleNames().key(role, -1);
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row) {
        out.append(list.data(list.index(row), roleNumber).toString());
    }
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test and uses a slot ending in _data to supply rows to the
// one it is named after. Every test builds its own Rig or AppState, so none depends on what
// another left behind or on their order.
class TradingStateTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. The flavor is set through a static call and not through a
    // Rig, so it holds for all tests of the program.
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    void viewsReadTheTradingFamilies()
    {
        Rig rig;
        QVERIFY(rig.start());
        FlavorView flavor;
        // Must come before the component's text is set, because that text imports Corvanta.State.
        // The engine is declared after the rig and the flavor, so it is gone before the objects
        // its views read from.
        registerQmlTypes(rig.state, rig.wallet, flavor);
        QQmlEngine engine;
        QQmlComponent component{&engine};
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
        // The caller owns what create returns. It is null when the text does not compile or a
        // required property is missing, and the error text then tells which. Being declared after
        // the engine, the view is destroyed before it.
        std::unique_ptr<QObject> view{component.create()};
        QVERIFY2(view, qPrintable(component.errorString()));
        // The id has to be a string in QML: a JavaScript number is a double and holds whole
        // numbers exactly only up to 2^53, while the id has 64 bits.
        QCOMPARE(view->property("subIdType").toString(), QStringLiteral("string"));
        QCOMPARE(view->property("subId").toString(), rig.state.quotes().clientSubIdText());
        QVERIFY(view->property("noPreview").toBool());
        QVERIFY(view->property("buying").toBool());
        QCOMPARE(view->property("ampName").toString(), QStringLiteral("AMP Listings"));
        QCOMPARE(view->property("deliver").toString(), QString{LBTC});
        rig.state.pegs().switchToPegs();
        QVERIFY(view->property("pegIn").toBool());
        // A 64-bit order id reaches the view as exact text.
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(0x7000000000000001ULL, 90);
        QVERIFY(rig.post(list));
        // The Instantiator is reached as a plain QObject, and its objectAt is called by name
        // through the meta-object, so the test needs no C++ header for that type. Row 0 is the
        // only own order posted.
        auto* own = view->property("own").value<QObject*>();
        QObject* row = nullptr;
        QMetaObject::invokeMethod(own, "objectAt", Q_RETURN_ARG(QObject*, row), Q_ARG(int, 0));
        QVERIFY(row != nullptr);
        // 0x7000000000000001 is 8070450532247928833. As a double it would be rounded to a multiple
        // of 1024 and end in 832, so the last digit proves that the id never passed through a
        // number. The time to live of 90 seconds reads as 1m 30s.
        QCOMPARE(row->property("text").toString(), QStringLiteral("8070450532247928833 1m 30s"));
        // The delegate stays the same object and its text follows the clock: 90 - 2 = 88 seconds,
        // or 1m 28s.
        rig.clock.advance(std::chrono::seconds{2});
        QCOMPARE(row->property("text").toString(), QStringLiteral("8070450532247928833 1m 28s"));
    }

    // The library may announce a market again, and the list keeps both entries. A removal names
    // only the pair, so it takes out both at once: 1 market from the start plus 2 makes 3, and one
    // removal leads back to 1.
    void aRepeatedMarketIsListedTwiceAndRemovedOnce()
    {
        Rig rig;
        QVERIFY(rig.start());
        KeyedList* markets = rig.state.markets().marketList();
        // A model reset makes a view rebuild all its rows, so the test wants none over the whole
        // sequence, and two separate insertions for the two additions.
        QSignalSpy resets{markets, &KeyedList::modelReset};
        QSignalSpy inserted{markets, &KeyedList::rowsInserted};
        proto::From added;
        *added.mutable_market_added() = market(TOKEN, LBTC, proto::TOKEN);
        QVERIFY(rig.post(added));
        QVERIFY(rig.post(added));
        QCOMPARE(markets->count(), 3);
        QCOMPARE(columnOf(*markets, "base"), (QStringList{LBTC, TOKEN, TOKEN}));
        QCOMPARE(inserted.count(), 2);
        rig.state.markets().subscribe(TOKEN, LBTC);
        QVERIFY(rig.state.markets().subscribedMarketKnown());
        proto::From removed;
        *removed.mutable_market_removed() = pair(TOKEN, LBTC);
        QVERIFY(rig.post(removed));
        QCOMPARE(columnOf(*markets, "base"), QStringList{LBTC});
        QCOMPARE(resets.count(), 0);
        // The pair stays subscribed, without a market, a product name or assets.
        QVERIFY(rig.state.markets().hasSubscribedPair());
        QVERIFY(!rig.state.markets().subscribedMarketKnown());
        QCOMPARE(rig.state.markets().subscribedProductName(), QString{});
    }

    void marketTypesHaveTheirNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("stable") << 1 << QStringLiteral("Stablecoins");
        QTest::newRow("amp") << 2 << QStringLiteral("AMP Listings");
        QTest::newRow("token") << 3 << QStringLiteral("Token Market");
        // 9 stands for a type this program has no name for. The lookup falls back to the token
        // market's name and does not give an empty title.
        QTest::newRow("unknown") << 9 << QStringLiteral("Token Market");
    }
    void marketTypesHaveTheirNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        // A bare state without a wallet or client is enough, because the name depends on the type
        // alone.
        AppState state;
        QCOMPARE(state.markets().marketTypeName(static_cast<Markets::MarketType>(type)), name);
    }

    void minimumAmountsMoveToTheIdsWhenTheyArrive()
    {
        Rig rig;
        // Starts the client directly and not through Rig::start, which would already set the
        // special asset ids. This test needs the amounts to arrive while those ids are still
        // unknown.
        QVERIFY(rig.wallet.startClient());
        proto::From amounts;
        amounts.mutable_min_market_amounts()->set_lbtc(1000);
        amounts.mutable_min_market_amounts()->set_usdt(20'000'000);
        amounts.mutable_min_market_amounts()->set_eurx(30'000'000);
        QVERIFY(rig.post(amounts));
        // Before the ids are known the three share the empty id; the last one wins.
        QCOMPARE(rig.state.markets().minimalAmount(QString{}), QStringLiteral("30000000"));
        QCOMPARE(rig.state.markets().minimalAmount(LBTC), QStringLiteral("0"));
        // No second message is posted. The three amounts must have been kept apart from the ids,
        // since the L-BTC and USDt values come back here although the shared empty id showed only
        // the last of them.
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
        turn();
        // The page chose the first stable market and subscribed to it once.
        QCOMPARE(rig.variants(), QStringList{"marketSubscribe"});
        // Asking for the pair that is already subscribed sends nothing, so the page's own choice
        // and a caller's choice of the same market cannot subscribe twice.
        rig.state.markets().subscribe(LBTC, USDT);
        QCOMPARE(rig.variants(), QStringList{"marketSubscribe"});

        proto::From book;
        *book.mutable_public_orders()->mutable_asset_pair() = pair(LBTC, USDT);
        // The prices come unsorted, and the ids are derived from them so that the sides do not
        // collide: the bids get 20, 10 and 30, the asks 200, 100 and 300. The bid at price 1 is
        // thus order 10, which is removed further down.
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
        // The maximum is the sum over one side, 3 x 100 = 300, and not the largest single order.
        // Each row's share is 100 / 300, shown as 0.333333.
        QCOMPARE(orders.maxOrderAmount(), QStringLiteral("300"));
        QCOMPARE(columnOf(*orders.bidList(), "amountPercent"), (QStringList{"0.333333", "0.333333", "0.333333"}));

        QSignalSpy resets{orders.bidList(), &KeyedList::modelReset};
        QSignalSpy inserted{orders.bidList(), &KeyedList::rowsInserted};
        QSignalSpy removed{orders.bidList(), &KeyedList::rowsRemoved};
        // The addition and the removal are posted without a turn between them, so the list catches
        // up with both in one go. It must still report one inserted and one removed row: from 3,
        // 2, 1 to 3, 2.5, 2, with 2.5 placed by price and not at the end.
        proto::From created;
        *created.mutable_public_order_created() = publicOrder(25, proto::BUY, 2.5, 100);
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
        QVERIFY(rig.post(own));
        turn();
        QCOMPARE(columnOf(*orders.bidList(), "own"), (QStringList{"false", "true", "false"}));
    }

    void quotesOfAnotherRequestAreDropped()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Quotes);
        Quotes& quotes = rig.state.quotes();
        // The old quote is gone before the new request leaves.
        proto::From held;
        // The amount serves as a mark that tells the quotes of this test apart. This first one has
        // no sub id and is accepted nonetheless.
        held.mutable_quote()->set_amount(1);
        QVERIFY(rig.post(held));
        QVERIFY(quotes.hasQuote());
        // -1 means that no clearing has been seen. The lambda stores the length of the request log
        // at the first signal that finds the quote gone. Rig::start emptied the log, so 0 proves
        // that the old quote was dropped before startQuotes was written; the opposite order would
        // give 1.
        int requestsWhenCleared = -1;
        const auto connection = connect(&quotes, &Quotes::quoteChanged, this, [&] {
            if (!quotes.hasQuote() && requestsWhenCleared < 0) {
                requestsWhenCleared = static_cast<int>(rig.fake.requestLog().size());
            }
        });
        QVERIFY(quotes.startQuotes(50'000'000, pair(LBTC, USDT), proto::BASE, proto::SELL, true));
        // The lambda refers to locals of this test, and its context object is the test class,
        // which lives on. Without the disconnect, a signal sent while the rig is torn down could
        // write to a variable that is already gone.
        disconnect(connection);
        QCOMPARE(requestsWhenCleared, 0);
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        const QString subId = rig.last("startQuotes").value("clientSubId").toString();
        QCOMPARE(subId, quotes.clientSubIdText());
        QVERIFY(quotes.clientSubId() >= 0);

        // An empty sub leaves the field unset, which is not the same as an id of 0: a quote
        // without the field is not tied to any request.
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
        // Flipping the lowest bit gives an id that surely differs from the current one and stays
        // non-negative. The quote is dropped without an error: post still succeeds and the amount
        // remains 11.
        QVERIFY(rig.post(quoteWith(quotes.clientSubId() ^ 1, 12)));
        QCOMPARE(quotes.quote()->amount(), std::uint64_t{11});
        // A quote that names no request is taken at any time, so 13 replaces 11. Other tests rely
        // on this when they post quotes without setting a sub id.
        QVERIFY(rig.post(quoteWith(std::nullopt, 13)));
        QCOMPARE(quotes.quote()->amount(), std::uint64_t{13});

        // Stopped: a late quote of the old request is dropped.
        const std::int64_t old = quotes.clientSubId();
        // Stopping also replaces the sub id, which is why the old one is read beforehand. Quote 14
        // carries the old id and no longer matches, so a quote already on its way cannot bring
        // back a price that the user has left.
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
        // The rows cover each form of the text. Only the two largest units are shown: 25 hours are
        // 90000 seconds and read 1d 1h, and 7500 seconds read 2h 5m. A time to live of 0 and a
        // missing one both mean no limit, with the infinity sign and an empty ttl.
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(1, 90);
        *list.mutable_own_orders()->add_list() = ownOrder(2, 59);
        *list.mutable_own_orders()->add_list() = ownOrder(3, 25 * 3600);
        *list.mutable_own_orders()->add_list() = ownOrder(4, 2 * 3600 + 5 * 60);
        *list.mutable_own_orders()->add_list() = ownOrder(5, 0);
        *list.mutable_own_orders()->add_list() = ownOrder(6, std::nullopt);
        QVERIFY(rig.post(list));
        KeyedList* own = rig.state.orders().ownOrderList();
        QCOMPARE(columnOf(*own, "expireDescription"),
                 (QStringList{"1m 30s", "59s", "1d 1h", "2h 5m", "\u221E", "\u221E"}));
        QCOMPARE(columnOf(*own, "ttl"), (QStringList{"90", "59", "90000", "7500", "", ""}));

        // Each second the countdown column changes, and only it.
        QSignalSpy changed{own, &KeyedList::dataChanged};
        // The clock passes through every second on the way, not just the end point. Six rows over
        // 30 seconds give 30 signals, so each second is announced once for the list and not once
        // per row.
        rig.clock.advance(std::chrono::seconds{30});
        QCOMPARE(changed.count(), 30);
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"1m 0s", "29s"}));

        // A new list, an asset change and another order do not restart any countdown.
        QVERIFY(rig.post(list));
        // Inserting an asset can make the orders' rows be worked out again, so it is included
        // among the events that must leave the countdowns alone.
        rig.state.assets().insertAsset(asset(TOKEN, "TKN", 2));
        proto::From created;
        *created.mutable_own_order_created() = ownOrder(7, 10);
        QVERIFY(rig.post(created));
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"1m 0s", "29s"}));
        // Order 7 was first seen now, 30 seconds after the others, and has its full 10 seconds
        // left. Start times are thus kept per order and not for the list as a whole.
        QCOMPARE(columnOf(*own, "expireDescription").last(), QStringLiteral("10s"));

        // 94 seconds have passed since the first list: 90 - 94 = -4 and 59 - 94 = -35. The
        // countdown runs on below zero and the order keeps its row, because only the library
        // removes orders. One second later the ttl text is empty as well.
        rig.clock.advance(std::chrono::seconds{64});
        QCOMPARE(columnOf(*own, "expireDescription").mid(0, 2), (QStringList{"-4s", "-35s"}));
        rig.clock.advance(std::chrono::seconds{1});
        QCOMPARE(columnOf(*own, "expireDescription").first(), QStringLiteral("-5s"));
        QCOMPARE(columnOf(*own, "ttl").first(), QString{});
    }

    void thePreviewCountsItsTimeLimitInWholeSeconds_data()
    {
        QTest::addColumn<qulonglong>("ttlMs");
        QTest::addColumn<int>("seconds");
        // Milliseconds are rounded to the nearest second, with halves going up: 1500 gives 2 and
        // 1499 gives 1. Cutting off would give 1 for both, and rounding up 2 for both.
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
        proto::From_Quote_Success success;
        success.set_quote_id(9);
        success.set_ttl_milliseconds(ttlMs);
        // The quote is built directly, without a message, and is stamped with the rig's clock. The
        // countdown is measured from that stamp, so the system time would give a wrong result
        // here. The assets are left out because the time limit does not depend on them.
        auto quote = std::make_shared<trading::QuoteSuccess>(
            success, std::nullopt, rig.clock.now(), trading::PairAssets{pair(LBTC, USDT), std::nullopt, std::nullopt},
            proto::BASE, proto::SELL, proto::QUOTE);
        rig.state.quotes().prepareSwapTrade(false, quote);
        QCOMPARE(rig.state.quotes().previewTtlSeconds(), seconds);
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), seconds);
        QVERIFY(!rig.state.quotes().previewShowOrderType());
        rig.clock.advance(std::chrono::milliseconds{500});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), seconds);  // changes at the ticks
        // 1500 milliseconds have now passed, which includes one tick, so the count is one lower:
        // 30 becomes 29 and 1 becomes 0. The max keeps the row without a time limit at 0.
        rig.clock.advance(std::chrono::milliseconds{1000});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), std::max(seconds - 1, 0));
        // At 41.5 seconds even the longest row has run out. Unlike the countdowns of own orders,
        // this one stops at 0.
        rig.clock.advance(std::chrono::seconds{40});
        QCOMPARE(rig.state.quotes().previewSecondsLeft(), 0);
        rig.state.quotes().closePreview();
        QVERIFY(!rig.state.quotes().previewQuote());
        // No preview, no ticking.
        QVERIFY(!rig.state.trading().ticker().running());
    }

    void aLimitOrderLeavesWithItsOptions_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("jade");
        QTest::addColumn<int>("ttl");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("tracking");
        // The expected text holds %1 and %2 for the base and quote ids, which the test fills in.
        // The amount 1.5 at 8 decimals is 150000000. The protobuf JSON form writes 64-bit integers
        // as strings and doubles as numbers, hence the quotes around the amount and none around
        // the price.
        QTest::addColumn<QString>("expected");
        const int unlimited = static_cast<int>(OrderEntry::TtlFlag::Unlimited);
        const int oneMonth = static_cast<int>(OrderEntry::TtlFlag::OneMonth);
        QTest::newRow("unlimited sends no time to live")
            << true << false << unlimited << false << false
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":false,"private":false})";
        // 30 x 24 x 3600 = 2592000 seconds, whatever the length of the current month.
        QTest::newRow("one month is 30 days")
            << true << false << oneMonth << false << false
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","ttlSeconds":"2592000","twoStep":false,"private":false})";
        // The tracking percentage is sent as a factor: 1 + 2.5 / 100 = 1.025. It takes the place
        // of the price, although the price field of the form is filled in.
        QTest::newRow("tracking sends the factor and no price")
            << true << false << unlimited << true << true
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","tradeDir":"BUY","twoStep":false,"private":false,"priceTracking":1.025})";
        // Tracking is switched on as in the row before, and only review differs. Submitted
        // straight from the form, the order goes out with its typed price.
        QTest::newRow("the form never sends tracking")
            << true << false << unlimited << false << true
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":false,"private":false})";
        // This row and the next show that either condition alone makes twoStep true: a Jade wallet
        // on the desktop, or a phone without a Jade.
        QTest::newRow("a jade wallet orders offline")
            << true << true << unlimited << false << false
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":true,"private":false})";
        QTest::newRow("the phone orders offline")
            << false << false << unlimited << false << false
            << R"({"assetPair":{"base":"%1","quote":"%2"},"baseAmount":"150000000","price":30000.5,"tradeDir":"BUY","twoStep":true,"private":false})";
    }
    void aLimitOrderLeavesWithItsOptions()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, jade);
        QFETCH(int, ttl);
        QFETCH(bool, review);
        QFETCH(bool, tracking);
        QFETCH(QString, expected);
        Rig rig;
        QVERIFY(rig.start());
        rig.state.trading().setDesktopFlag([desktop] { return desktop; });
        if (jade) {
            // Setting an id makes this a Jade wallet. It is also unlocked, because a locked one is
            // asked to unlock before anything else, and the order would not leave.
            rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
            rig.state.jade().setLockState(Jade::LockState::Unlocked);
        }
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Market);
        rig.state.markets().subscribe(LBTC, USDT);
        OrderEntry& form = rig.state.orderEntry();
        form.setLimitAmountText(QStringLiteral("1.5"));
        form.setLimitPriceText(QStringLiteral("30000.5"));
        form.setTtlFlag(static_cast<OrderEntry::TtlFlag>(ttl));
        form.setTrackIndexPrice(tracking);
        // Set in every row, so the rows without tracking also show that a percentage left in the
        // form does not reach the request by itself.
        form.setTrackingPercent(2.5);
        QVERIFY(form.limitTradeButtonEnabled());
        rig.fake.clearRequests();
        // Refused authorization: nothing leaves.
        rig.grant = false;
        form.submitLimitOrder(review);
        // The authorizer has already answered, yet the form still counts as submitting: the answer
        // takes effect only on the next turn. A refusal then ends the submission and keeps the
        // typed values, so the second attempt below works without filling in the form again.
        QVERIFY(form.submitting());
        turn();
        QVERIFY(!form.submitting());
        QCOMPARE(rig.variants(), QStringList{});
        rig.grant = true;
        form.submitLimitOrder(review);
        turn();
        QCOMPARE(rig.variants(), QStringList{"orderSubmit"});
        // Compared as objects, so the order of keys does not matter but a surplus key fails. This
        // is how a row checks that ttlSeconds, price or priceTracking is absent.
        const QJsonObject want = QJsonDocument::fromJson(expected.arg(LBTC, USDT).toUtf8()).object();
        QCOMPARE(rig.last("orderSubmit"), want);
    }

    void anEditCarriesThePriceOrTheTrackingFactor()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Market);
        proto::From list;
        *list.mutable_own_orders()->add_list() = ownOrder(0x7000000000000001ULL, 3600);
        // Order 8 also carries the fixed price 30000.5 from the helper. The factor takes
        // precedence when the order is edited, as the price text below shows.
        proto::OwnOrder tracking = ownOrder(8, 3600);
        tracking.set_price_tracking(1.01);
        *list.mutable_own_orders()->add_list() = tracking;
        *list.mutable_own_orders()->add_list() = ownOrder(9, 3600, true);
        QVERIFY(rig.post(list));
        OrderEntry& form = rig.state.orderEntry();
        // Offline orders cannot be edited.
        QCOMPARE(form.editOrderById(QStringLiteral("9")), QStringLiteral("Offline order cant be edited"));
        QVERIFY(!form.editing());

        // The return value is the reason for a refusal, and an empty one means that editing has
        // begun. The form then starts from the order's own values: 100'000'000 units read as 1.
        QCOMPARE(form.editOrderById(QStringLiteral("8070450532247928833")), QString{});
        QCOMPARE(form.editAmountText(), QStringLiteral("1"));
        QCOMPARE(form.editPriceText(), QStringLiteral("30000.5"));
        form.setEditAmountText(QStringLiteral("2"));
        form.setEditPriceText(QStringLiteral("31000"));
        // The listed order stays as the library reported it.
        QCOMPARE(rig.state.orders().ownOrder(0x7000000000000001ULL)->orig_amount(), std::uint64_t{100'000'000});
        QCOMPARE(rig.state.orders().ownOrder(0x7000000000000001ULL)->price(), 30000.5);
        QCOMPARE(form.editOrderView().amountTextInputString, QStringLiteral("2"));
        QVERIFY(form.editAcceptEnabled());
        // The request is in the log as soon as the call returns, with no turn in between. The
        // amount 2 becomes 200000000 units, and the edit closes itself.
        form.acceptEdit();
        QCOMPARE(rig.last("orderEdit"),
                 QJsonDocument::fromJson(R"({"orderId":{"id":"8070450532247928833"},"baseAmount":"200000000","price":31000})")
                     .object());
        QVERIFY(!form.editing());

        // A tracking order: the market's index price times the factor, no price.
        proto::From price;
        *price.mutable_market_price()->mutable_asset_pair() = pair(LBTC, USDT);
        price.mutable_market_price()->set_ind_price(30000);
        // Editing begins before the market's index price is known. The price posted next must
        // therefore reach a form that is already open.
        QCOMPARE(form.editOrderById(QStringLiteral("8")), QString{});
        QVERIFY(rig.post(price));
        // The factor 1.01 is shown as a percentage, (1.01 - 1) x 100. That is not exactly 1 in
        // floating point, and QCOMPARE passes because it compares doubles with a small tolerance.
        QCOMPARE(form.trackingPercent(), 1.0);
        QCOMPARE(form.editPriceText(), QStringLiteral("30300"));
        // 30000 x 1.025 = 30750, after 30000 x 1.01 = 30300 before. The text is only for display:
        // the request sent next has the factor and no price.
        form.setTrackingPercent(2.5);
        QCOMPARE(form.editPriceText(), QStringLiteral("30750"));
        form.acceptEdit();
        QCOMPARE(rig.last("orderEdit"),
                 QJsonDocument::fromJson(R"({"orderId":{"id":"8"},"baseAmount":"100000000","priceTracking":1.025})").object());
    }

    void theLimitTotalIsRoundedToTheQuotePrecision()
    {
        Rig rig;
        QVERIFY(rig.start());
        // With TOKEN as the quote asset, its precision of 2 decides how the total is rounded. The
        // other assets of the rig have 8 decimals and would show 4.99950000.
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
        // No balance has been posted yet, so any total above zero is too high.
        QVERIFY(form.aggregateVolumeTooHigh());
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(TOKEN);
        // 500 units at 2 decimals are 5.00, exactly the rounded total. An equal balance is enough,
        // so the warning goes away.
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
        // Posts one answer and lets it settle. A failed QVERIFY in here leaves only the lambda:
        // the test is marked as failed but carries on with the following lines.
        const auto answer = [&](auto build) {
            // Clears the previous outcome first, so that a check cannot pass on what an earlier
            // answer left behind.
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
        QVERIFY(!form.submitSuccess().valid);
        QVERIFY(form.hasSubmitAnswer());
        proto::From listed;
        *listed.mutable_own_order_created() = ownOrder(21, 60);
        QVERIFY(rig.post(listed));
        turn();
        QCOMPARE(form.submitSuccess().orderId, QStringLiteral("21"));
        QVERIFY(form.submitError().isEmpty());

        // One that never arrives ends the wait after the time-out.
        answer([](proto::From_OrderSubmit& s) { *s.mutable_submit_succeed() = ownOrder(22, 60); });
        QVERIFY(form.submitError().isEmpty());
        // Moves by the configured time-out itself, so the test holds whatever its length is. The
        // clock sets off the expiry within this call, and no turn is needed before the check.
        rig.clock.advance(rig.state.trading().orderConfirmTimeout());
        QVERIFY(!form.submitError().isEmpty());
        QVERIFY(!form.submitSuccess().valid);
        form.dismissSubmitResult();
        QVERIFY(!form.hasSubmitAnswer());
    }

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
        // An amount of 0 is what marks a request for the index price alone. The same startQuotes
        // variant carries both kinds, so the amount has to be checked along with the name.
        QCOMPARE(rig.last("startQuotes").value("amount").toString(), QStringLiteral("0"));
        rig.fake.clearRequests();

        swap.editTopAmount(QStringLiteral("0.5"));
        swap.editTopAmount(QStringLiteral("0.50"));  // the same amount: no new request
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        // 0.5 L-BTC is 50000000 units. L-BTC is the base of the known market and is the asset
        // delivered, so the typed amount is sent as a sale of the base.
        QJsonObject start = rig.last("startQuotes");
        QCOMPARE(start.value("amount").toString(), QStringLiteral("50000000"));
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("BASE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("SELL"));
        QCOMPARE(start.value("instantSwap").toBool(), true);

        // The quote fills the receive field.
        proto::From quote;
        auto* q = quote.mutable_quote();
        *q->mutable_asset_pair() = pair(LBTC, USDT);
        q->set_asset_type(proto::BASE);
        q->set_trade_dir(proto::SELL);
        // Must be the id of the latest request, since a quote with any other id is dropped and the
        // receive field would stay empty.
        q->set_client_sub_id(rig.state.quotes().clientSubId());
        auto* success = q->mutable_success();
        success->set_quote_id(5);
        success->set_base_amount(50'000'000);
        // 0.5 x 95000 = 47500 USDt, which is 4'750'000'000'000 units at 8 decimals. The receive
        // field shows it with all 8 decimals.
        success->set_quote_amount(4'750'000'000'000);
        success->set_send_amount(50'000'000);
        success->set_recv_amount(4'750'000'000'000);
        success->set_ttl_milliseconds(30'000);
        success->set_price_taker(95000.0);
        QVERIFY(rig.post(quote));
        QCOMPARE(swap.bottomAmount(), QStringLiteral("47500.00000000"));
        QVERIFY(swap.swapButtonEnabled());
        QCOMPARE(swap.indexPriceText(), QStringLiteral("1 L-BTC = 95000 USDt"));

        rig.fake.clearRequests();
        swap.editBottomAmount(QStringLiteral("100"));
        start = rig.last("startQuotes");
        // The request describes the field that was typed in. Here it is the received USDt, so the
        // quote asset is bought. That is the same swap as before: the direction belongs to the
        // typed asset and not to the market's base.
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("QUOTE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("BUY"));
        QCOMPARE(start.value("amount").toString(), QStringLiteral("10000000000"));

        // Erasing the deliver amount stops the quotes and asks for the index price.
        swap.editTopAmount(QStringLiteral("1"));
        rig.fake.clearRequests();
        // The stop leaves first and the request for the index price after it, so the new request
        // is not cancelled by the stop. The amount that was worked out for the other field is
        // cleared as well.
        swap.editTopAmount(QString{});
        turn();
        QCOMPARE(rig.variants(), (QStringList{"stopQuotes", "startQuotes"}));
        QCOMPARE(rig.last("startQuotes").value("amount").toString(), QStringLiteral("0"));
        QCOMPARE(swap.bottomAmount(), QString{});

        // A low balance is the deliver field's error.
        proto::From low;
        *low.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        low.mutable_quote()->set_asset_type(proto::BASE);
        low.mutable_quote()->set_trade_dir(proto::SELL);
        // The message has no sub id, so it counts for the running request. It holds no success
        // either, which leaves nothing to accept and disables the button.
        low.mutable_quote()->mutable_low_balance()->set_available(10);
        QVERIFY(rig.post(low));
        QCOMPARE(swap.topDropdownError(), QStringLiteral("Low balance"));
        QVERIFY(!swap.swapButtonEnabled());
    }

    void acceptingAnInstantSwap()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Quotes);
        InstantSwap& swap = rig.state.instantSwap();
        swap.pageShown();
        turn();
        swap.editTopAmount(QStringLiteral("0.5"));
        proto::From quote;
        *quote.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        quote.mutable_quote()->set_asset_type(proto::BASE);
        quote.mutable_quote()->set_trade_dir(proto::SELL);
        // The id is above 2^53, so the acceptQuote request can show it correctly only if it was
        // carried as a 64-bit value throughout.
        quote.mutable_quote()->mutable_success()->set_quote_id(0x7000000000000005ULL);
        quote.mutable_quote()->mutable_success()->set_ttl_milliseconds(10'000);
        QVERIFY(rig.post(quote));

        // A locked Jade is asked to unlock, and nothing else leaves.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        rig.fake.clearRequests();
        // The lock state was never set in this test, so the Jade counts as locked. The authorizer
        // must not be called yet: the user would be asked to approve a swap that cannot go on.
        swap.accept();
        turn();
        QCOMPARE(rig.variants(), QStringList{"jadeUnlock"});
        QCOMPARE(rig.authorizations, 0);
        QCOMPARE(swap.swapButtonText(), QStringLiteral("Unlock"));

        // A software wallet: authorized, accepted, the quotes stop.
        rig.state.configuration().setJadeId(QString{});
        rig.fake.clearRequests();
        // The quote from before is still held, as the unlock request did not use it up. Clearing
        // the Jade id is therefore all it takes for the second attempt to go through.
        swap.accept();
        // The input is locked within the call, before the authorization is dealt with on the turn.
        // Otherwise an amount could change between the press and the acceptance.
        QVERIFY(swap.inputLocked());
        turn();
        // The acceptance leaves before the stop. The page still counts as accepting although the
        // quotes have ended, which keeps the button disabled until the answer is dealt with.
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
        // The answer brings only a transaction id. The swap is complete once a transaction with
        // that id appears among the wallet's own, so the page waits for the next message.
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
        // 0.000000001 at 8 decimals is a tenth of a unit and becomes 0. Sending it would be a
        // request for the index price and not for a trade.
        QCOMPARE(rig.variants(), QStringList{});
        form.setMarketAmountText(QStringLiteral("0.1"));
        QCOMPARE(rig.variants(), QStringList{"startQuotes"});
        QJsonObject start = rig.last("startQuotes");
        QCOMPARE(start.value("amount").toString(), QStringLiteral("10000000"));
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("BASE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("BUY"));
        QCOMPARE(start.value("instantSwap").toBool(), false);

        // The quote always answers the current request, so the pair is the only thing that can
        // make the form turn it down.
        const auto quote = [&](const proto::AssetPair& p) {
            proto::From f;
            *f.mutable_quote()->mutable_asset_pair() = p;
            f.mutable_quote()->set_asset_type(proto::BASE);
            f.mutable_quote()->set_trade_dir(proto::BUY);
            f.mutable_quote()->set_client_sub_id(rig.state.quotes().clientSubId());
            auto* success = f.mutable_quote()->mutable_success();
            success->set_quote_id(3);
            success->set_base_amount(10'000'000);
            // 3000 USDt for 0.1 L-BTC. The price shown is worked out from the two amounts:
            // 300'000'000'000 / 10'000'000 = 30000, as both assets have 8 decimals.
            success->set_quote_amount(300'000'000'000);
            success->set_send_amount(300'000'000'000);
            success->set_recv_amount(10'000'000);
            return f;
        };
        // A quote of another market gives no success here.
        QVERIFY(rig.post(quote(pair(USDT, LBTC))));
        // The pair is the same two assets the other way round. Its sub id matches, so only the
        // comparison with the subscribed pair, in order, keeps it out of the form.
        QVERIFY(!form.marketQuoteSuccess());
        QVERIFY(!form.marketTradeButtonEnabled());
        QVERIFY(rig.post(quote(pair(LBTC, USDT))));
        QVERIFY(form.marketQuoteSuccess());
        // Written with the 8 decimals of USDt. Buying the base means delivering the quote asset,
        // hence the ticker on the next line.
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
        form.setTradeDir(OrderEntry::TradeDir::Sell);
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        QCOMPARE(form.marketAmountText(), QString{});
        // From here the typed amount is in USDt. Together with the direction set above, the
        // request sells the quote asset, so 100 is what the user gives away.
        form.setMarketSide(OrderEntry::MarketSide::Quote);
        form.setMarketAmountText(QStringLiteral("100"));
        start = rig.last("startQuotes");
        QCOMPARE(start.value("assetType").toString(), QStringLiteral("QUOTE"));
        QCOMPARE(start.value("tradeDir").toString(), QStringLiteral("SELL"));
        // A locked Jade's button asks for the unlock.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        QCOMPARE(form.marketButtonText(), QStringLiteral("UNLOCK"));
    }

    void anOrderStartedFromTheBook()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.scopes().open(Scope::OrderEntry);
        rig.state.scopes().open(Scope::Quotes);
        OrderEntry& form = rig.state.orderEntry();
        // Starts on the market form so that the switch to the limit form can be seen when the
        // order is taken from the book.
        form.setFormType(OrderEntry::FormType::Market);
        rig.fake.clearRequests();
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. It would come
        // out as ...992 and start a different order.
        rig.state.orders().startOrderFromBook(QStringLiteral("9007199254740993"));
        QCOMPARE(form.formType(), OrderEntry::FormType::Limit);
        QCOMPARE(rig.variants(), (QStringList{"stopQuotes", "startOrder"}));
        QCOMPARE(rig.last("startOrder").value("orderId").toString(), QStringLiteral("9007199254740993"));

        proto::From started;
        started.mutable_start_order()->set_order_id(9007199254740993ULL);
        auto* success = started.mutable_start_order()->mutable_success();
        *success->mutable_asset_pair() = pair(LBTC, USDT);
        // The fee asset and the two-step flag come only with this answer, while the quote that
        // follows has neither. The preview has to combine the two messages to show the L-BTC fee
        // and the offline mark.
        success->set_fee_asset(proto::BASE);
        success->set_two_step(true);
        QVERIFY(rig.post(started));
        QVERIFY(rig.state.orders().startOrderPending());
        proto::From quote;
        *quote.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        // The order id ties the quote to the started order in place of a sub id.
        quote.mutable_quote()->set_order_id(9007199254740993ULL);
        quote.mutable_quote()->mutable_success()->set_quote_id(44);
        quote.mutable_quote()->mutable_success()->set_server_fee(500);
        QVERIFY(rig.post(quote));
        // The market form ignores the quote of a started order; the preview shows it.
        QVERIFY(!form.marketQuoteSuccess());
        turn();
        QVERIFY(rig.state.quotes().previewOpen());
        QVERIFY(rig.state.quotes().previewView().twoStep);
        QCOMPARE(rig.state.quotes().previewView().feeTicker, QStringLiteral("L-BTC"));
        rig.fake.clearRequests();
        // Closing the preview gives up the started order too. If it stayed pending, a later quote
        // for it could open the preview again.
        rig.state.quotes().closePreview();
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        QVERIFY(!rig.state.orders().startOrderPending());

        // A quote the wallet cannot pay: the outcome for its dialog, the order dropped.
        QVERIFY(rig.post(started));
        proto::From low;
        *low.mutable_quote()->mutable_asset_pair() = pair(LBTC, USDT);
        low.mutable_quote()->set_order_id(9007199254740993ULL);
        // The started message was posted a second time because closing the preview had dropped the
        // order. This quote ends it in another way: an outcome is set for a dialog, and the order
        // is no longer pending even before that dialog is dismissed.
        low.mutable_quote()->mutable_low_balance()->set_available(5);
        QVERIFY(rig.post(low));
        turn();
        QCOMPARE(rig.state.orders().startOrderOutcome(), Orders::StartOrderOutcome::LowBalance);
        QVERIFY(rig.state.orders().startOrderLowBalance().valid);
        QVERIFY(!rig.state.orders().startOrderPending());
        rig.state.orders().dismissStartOrderOutcome();
        QCOMPARE(rig.state.orders().startOrderOutcome(), Orders::StartOrderOutcome::None);
    }

    void historyMergesByIdAndPages()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::History);
        Orders& orders = rig.state.orders();
        // Id and status are the only parts that vary, since entries are matched by id and the
        // tests read the status.
        const auto entry = [](std::uint64_t id, proto::HistStatus status) {
            proto::HistoryOrder h;
            h.set_id(id);
            *h.mutable_asset_pair() = pair(LBTC, USDT);
            h.set_status(status);
            return h;
        };
        proto::From page;
        // The total counts the entries on the server and not those in the message. Only 20 of the
        // 45 are sent, so there is more to ask for.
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
        QVERIFY(rig.post(updated));
        // Row 2 is the entry with id 3, so the replacement kept its place. Id 99 is unknown and
        // becomes row 21, also without a reset.
        QCOMPARE(columnOf(*orders.historyList(), "status").at(2), QStringLiteral("Confirmed"));
        *updated.mutable_history_updated()->mutable_order() = entry(99, proto::ELAPSED);
        QVERIFY(rig.post(updated));
        QCOMPARE(orders.historyList()->count(), 21);
        QCOMPARE(resets.count(), 0);
        // Scrolled to the end: the next entries, as many as the scroll covers.
        rig.fake.clearRequests();
        // A row counts as 43 high, so a scroll of 430 asks for 10 entries. The skip is the number
        // already held, 21, which includes the entry that came as an update.
        orders.requestMoreHistory(43.0 * 10);
        QCOMPARE(rig.last("loadHistory"), QJsonDocument::fromJson(R"({"skip":21,"count":10})").object());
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
        // Called twice on purpose: neither an open request nor an earlier one holds back the next,
        // so the figures are fresh whenever the details are shown.
        rig.state.markets().requestAssetDetails(TOKEN);
        rig.state.markets().requestAssetDetails(TOKEN);
        QCOMPARE(rig.variants(), (QStringList{"assetDetails", "assetDetails"}));
        QVERIFY(!rig.state.markets().assetChart(TOKEN).detailsLoaded);
        proto::From details;
        details.mutable_asset_details()->set_asset_id(TOKEN);
        auto* stats = details.mutable_asset_details()->mutable_stats();
        // At 2 decimals these are 1000.00 issued, 100.00 burned and 5.00 offline. The float is
        // issued minus burned, 900.00, and the total adds the offline part, 905.00.
        stats->set_issued_amount(100'000);
        stats->set_burned_amount(10'000);
        stats->set_offline_amount(500);
        QVERIFY(rig.post(details));
        const AssetChartView chart = rig.state.markets().assetChart(TOKEN);
        QVERIFY(chart.detailsLoaded);
        // The helper left the swap market flag false for TOKEN. Its price is given in L-BTC, as
        // the last check shows.
        QVERIFY(chart.isNotSwapMarket);
        QCOMPARE(chart.totalAmountString, QStringLiteral("905.00"));
        QCOMPARE(chart.floatAmountString, QStringLiteral("900.00"));
        QCOMPARE(chart.priceAssetId, QString{LBTC});
    }

    void feeRatesGiveThePegOutDefaultAndCap()
    {
        Rig rig;
        QVERIFY(rig.start());
        proto::From status;
        // Listed from slow to fast, and the list keeps that order. The default is the rate for two
        // blocks, 5.0, which is neither the first nor the highest entry.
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
        // The values are the start, the upper end and the lower end of the slider. The upper end
        // is 1.5 times the two-block rate, 5.0 x 1.5 = 7.5, and the lower end is 1.0.
        QCOMPARE(pegs.sliderValues(), (QVariantList{5.0, 7.5, 1.0}));
        // A typed rate is limited to the upper end, so 10 becomes 7.5. One within the range is
        // kept in full, 6.123, while the slider shows it at two decimals, 6.12. Text that is not a
        // number falls back to the default.
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("10")), 7.5);
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("6.123")), 6.123);
        QCOMPARE(pegs.sliderValues(QStringLiteral("6.123")).first().toDouble(), 6.12);
        QCOMPARE(pegs.defaultFeeRate(QStringLiteral("lots")), 5.0);
        // An empty list: the two-block rate is 1.0.
        proto::From empty;
        // Any field will do to make a status without rates. It replaces the earlier list and is
        // not merged with it, so the upper end falls to 1.0 x 1.5 = 1.5.
        empty.mutable_server_status()->set_min_peg_in_amount(1);
        QVERIFY(rig.post(empty));
        QCOMPARE(pegs.sliderValues(), (QVariantList{1.0, 1.5, 1.0}));
    }

    void chartsAreNewestFirst()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::Market);
        rig.state.markets().subscribe(LBTC, USDT);
        proto::From subscribed;
        *subscribed.mutable_charts_subscribe()->mutable_asset_pair() = pair(LBTC, USDT);
        // Sent oldest first, with every figure derived from the day's number, so that each result
        // below can be traced to its day. Day 11 has open 11, close 11.5, high 12 and low 10.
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
        // The highest value is that of day 40, 40 + 1. The lowest belongs to day 11, 11 - 1 = 10;
        // with all 40 days it would be 0. The volume is 30 x 1.5 = 45.
        QCOMPARE(markets.statsHigh(), 41.0);
        QCOMPARE(markets.statsLow(), 10.0);
        QCOMPARE(markets.statsVolume(), 45.0);
        // From the opening price of the oldest of the 30 days, 11, to the newest closing price,
        // 40.5, which is about 268 percent.
        QCOMPARE(markets.statsChangePercent(), (40.5 / 11.0 - 1.0) * 100.0);

        // The opening price marks the candle, so that its place in the list can be read from the
        // open column.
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
        // Day 5 is already listed, so its old candle goes and the count stays at 41. The candle is
        // not sorted back by its time: an update always counts as the latest.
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
        // The opening price is left unset and reads as 0, so the percentage would be a division by
        // zero; 0.0 is given in its place. The last price of 5.0 shows that this single candle
        // replaced the 41 before it.
        point->set_close(5);
        QVERIFY(rig.post(flat));
        QCOMPARE(markets.statsChangePercent(), 0.0);
        QCOMPARE(markets.statsLast(), 5.0);
    }

    void leavingASectionStopsWhatItStarted()
    {
        Rig rig;
        QVERIFY(rig.start());
        // Nothing was opened or quoted in this test, so the requests follow from the section being
        // left and not from what is running. Leaving instant swap, further down, sends only the
        // one that concerns quotes.
        rig.state.markets().sectionChanged(Markets::Section::Markets, Markets::Section::Other);
        QCOMPARE(rig.variants(), (QStringList{"chartsUnsubscribe", "stopQuotes", "marketUnsubscribe"}));
        rig.fake.clearRequests();
        rig.state.markets().sectionChanged(Markets::Section::InstantSwap, Markets::Section::Other);
        QCOMPARE(rig.variants(), QStringList{"stopQuotes"});
        rig.fake.clearRequests();
        // Going to the pegs from elsewhere has nothing to stop, but it switches peg mode on and
        // starts with a peg-in.
        rig.state.markets().sectionChanged(Markets::Section::Other, Markets::Section::Pegs);
        QCOMPARE(rig.variants(), QStringList{});
        QVERIFY(rig.state.pegs().pegMode());
        QCOMPARE(rig.state.pegs().swapType(), Pegs::SwapType::PegIn);
    }

    void aPegOutSendsWhatWasChecked()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.state.scopes().open(Scope::SwapPeg);
        QStringList checked;
        // Replaces the real address check with one that looks only at the prefix for the type
        // asked about. An address is accepted only if the page asked for the right type: lq1 for a
        // peg-in and bc1 for a peg-out.
        rig.state.trading().setAddressCheck([&](const QString& address, trading::AddrType type) {
            checked.append(address + (type == trading::AddrType::bitcoin ? ":btc" : ":liquid"));
            return address.startsWith(type == trading::AddrType::bitcoin ? QStringLiteral("bc1") : QStringLiteral("lq1"));
        });
        // The authorization answers later, after the page changed.
        std::function<void(bool)> answer;
        // Keeps the callback and does not call it, so the test decides when the user answers. This
        // leaves room to change the page in between.
        rig.state.trading().setAuthorizer([&](std::function<void(bool)> done) { answer = std::move(done); });
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        auto* balance = balances.mutable_balance_update()->add_balances();
        balance->set_asset_id(LBTC);
        // 2 L-BTC, enough for both amounts typed below, so the balance is never what disables the
        // swap.
        balance->set_amount(200'000'000);
        QVERIFY(rig.post(balances));

        Pegs& pegs = rig.state.pegs();
        pegs.switchToPegs();
        // A peg-in's outside address is a Liquid one.
        pegs.setRecvAddressExternal(QStringLiteral("lq1receive"));
        QCOMPARE(pegs.addressError(), QString{});
        // Swapping the two assets turns the peg-in into a peg-out. The outside address is then a
        // Bitcoin one, and a new address is set.
        pegs.toggleAssets();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        pegs.setRecvAddressExternal(QStringLiteral("bc1payout"));
        pegs.setFeeRate(2.0);
        rig.fake.clearRequests();
        // The amount, the side it was typed on and the fee rate go out together, because the
        // library works out the other amount from all three. The rate is set first so that it is
        // part of this request.
        pegs.editSendAmount(QStringLiteral("1"));
        QCOMPARE(rig.last("pegOutAmount"),
                 QJsonDocument::fromJson(R"({"amount":"100000000","isSendEntered":true,"feeRate":2})").object());
        proto::From amounts;
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_recv_amount(99'000'000);
        amounts.mutable_peg_out_amount()->mutable_amounts()->set_is_send_entered(true);
        QVERIFY(rig.post(amounts));
        QCOMPARE(pegs.recvAmountText(), QStringLiteral("0.99000000"));
        QVERIFY(pegs.swapEnabled());

        // The amounts, the address and the fee rate are fixed at this moment, before the
        // authorizer answers.
        pegs.swapAccept();
        QVERIFY(answer);
        pegs.setRecvAddressExternal(QStringLiteral("bc1other"));
        pegs.setFeeRate(9.0);
        pegs.editSendAmount(QStringLiteral("1.5"));
        rig.fake.clearRequests();
        // By now the page holds another address, a rate of 9 and an amount of 1.5. The request
        // must still carry 1, 0.99, the rate 2 and bc1payout, so that what leaves is what the user
        // approved.
        answer(true);
        turn();
        QCOMPARE(rig.last("pegOutRequest"),
                 QJsonDocument::fromJson(
                     R"({"sendAmount":"100000000","recvAmount":"99000000","isSendEntered":true,"feeRate":2,"recvAddr":"bc1payout"})")
                     .object());
        QVERIFY(pegs.swapSent());
        // After sending, the same swap cannot be started a second time.
        QVERIFY(!pegs.swapEnabled());

        // A peg-out answer without a result is refused.
        proto::From empty;
        // Accessing the field marks the answer as present, while neither amounts nor an error is
        // set in it.
        empty.mutable_peg_out_amount();
        // Goes past post, which gives only true or false, because the error text is checked as
        // well.
        const auto refused = rig.wallet.dispatcher().dispatch(empty);
        QVERIFY(!refused);
        QCOMPARE(QString::fromStdString(refused.error().text()), QStringLiteral("unexpected message"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed; the QML used here has no visual
// items. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TradingStateTest)
#include "trading_state_test.moc"
