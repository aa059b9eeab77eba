// The state layer: typed families reached from QML by type, 64-bit values as text,
// the journal, lists as models with roles, the view-scope release rules and secrets
// that reach a view only while it shows them.
#include "app/core/corvanta_wallet.h"
#include "app/core/qml_types.h"
#include "app/state/app_state.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;

namespace {

// Runs one turn of the event loop by hand. Deferred deletes are sent separately because
// processEvents() does not carry out a deleteLater() posted outside a running loop. The scope
// tests call this to reach the point where an unheld state is released.
void nextTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A QML engine over one AppState; the engine goes before the state it shows.
struct Qml {
    // Members are built in declaration order, not in the order written here, so state must stay
    // declared above wallet, which is built from it. The types are registered in the body, once
    // all members exist and before make() compiles any source that imports them.
    Qml() : wallet{state, std::make_unique<ClientLibrary>(QStringList{})}
    {
        registerQmlTypes(state, wallet, flavor);
    }
    // Compiles inline QML with an empty base URL and hands the root object to the caller. A
    // compile or creation error gives null and prints the reason, so callers check the result
    // before reading properties. Tests declare the Qml first and the view second, which destroys
    // the view while its engine still lives.
    std::unique_ptr<QObject> make(const QByteArray& source)
    {
        QQmlComponent component{&engine};
        component.setData(source, QUrl{});
        std::unique_ptr<QObject> made{component.create()};
        if (!made) {
            qWarning() << component.errorString();
        }
        return made;
    }
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    QQmlEngine engine;
};

}  // namespace

// Qt Test runs each private slot as a separate test, and a failed QVERIFY or QCOMPARE leaves only
// that slot. Every slot builds its own state objects, so no values pass from one test to the next
// and their order does not matter.
class StateTest : public QObject {
    Q_OBJECT

private slots:
    // The bindings are evaluated while the state is still at its start, and the setters run
    // afterwards. Each later property read therefore also proves that the family sent its change
    // signal; without it the view would keep the old value.
    void viewsReachFamiliesByType()
    {
        Qml qml;
        auto view = qml.make(R"(
            import QtQml
            import Corvanta.State
            QtObject {
                readonly property string handle: ClientState.handleText
                readonly property string handleType: typeof ClientState.handleText
                readonly property bool initialized: ClientState.initialized
                readonly property string statusName: PageStatus.statusName
                readonly property bool noWallet: PageStatus.status === PageStatus.Status.NoWallet
                readonly property bool jadeError: Jade.lockState === Jade.LockState.Error
                readonly property int assets: Assets.assets.count
                readonly property string historyTotal: Orders.historyTotal
            })");
        QVERIFY(view);
        // A 64-bit handle reaches the view as exact text, not as a rounded number.
        qml.state.client().setHandle(0x7000000000000001ULL);
        QCOMPARE(view->property("handle").toString(), QStringLiteral("8070450532247928833"));
        QCOMPARE(view->property("handleType").toString(), QStringLiteral("string"));
        QVERIFY(view->property("initialized").toBool());
        qml.state.pageStatus().set(Status::NoWallet);
        QCOMPARE(view->property("statusName").toString(), QStringLiteral("noWallet"));
        QVERIFY(view->property("noWallet").toBool());
        qml.state.jade().setLockState(Jade::LockState::Error, QStringLiteral("locked out"));
        QVERIFY(view->property("jadeError").toBool());
        proto::Asset asset;
        asset.set_asset_id("aa");
        qml.state.assets().insertAsset(asset);
        QCOMPARE(view->property("assets").toInt(), 1);
        // The total is signed where the handle is unsigned, and it too must arrive exact: the last
        // digit is 5, two above the handle checked before.
        qml.state.orders().setHistoryTotal(0x7000000000000003LL);
        QCOMPARE(view->property("historyTotal").toString(), QStringLiteral("8070450532247928835"));
    }

    // The delegate's required properties are filled from model roles of the same name, so a
    // renamed or dropped role stops the rows from being created. One session arrives through a
    // full replacement and one through an append, so both paths have to notify the Instantiator.
    void listsAreModelsWithRoles()
    {
        Qml qml;
        auto view = qml.make(R"(
            import QtQml
            import QtQml.Models
            import Corvanta.State
            Instantiator {
                model: Sessions.sessions
                delegate: QtObject {
                    required property string sessionId
                    required property string domain
                    required property bool isLocal
                    readonly property string text: sessionId + "@" + domain + (isLocal ? " local" : "")
                }
            })");
        QVERIFY(view);
        proto::From_SessionList list;
        auto* first = list.add_sessions();
        first->set_session_id("S1");
        first->set_domain("a.example");
        first->set_is_local(true);
        qml.state.sessions().replaceSessions(list);
        proto::Session second;
        // The local flag is left unset on purpose: it reads as false, and the row's text must then
        // lack the " local" ending that S1 has.
        second.set_session_id("S2");
        second.set_domain("b.example");
        qml.state.sessions().addSession(second);
        QCOMPARE(view->property("count").toInt(), 2);
        QObject* row = nullptr;
        // Row 1 must be S2, since an added session goes after those already listed. The row
        // pointer starts as null, so a failed call shows up in the check that follows.
        QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject*, row), Q_ARG(int, 1));
        QVERIFY(row != nullptr);
        QCOMPARE(row->property("text").toString(), QStringLiteral("S2@b.example"));
        QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject*, row), Q_ARG(int, 0));
        QCOMPARE(row->property("text").toString(), QStringLiteral("S1@a.example local"));
        qml.state.sessions().removeSession(QStringLiteral("S1"));
        QCOMPARE(view->property("count").toInt(), 1);
        // A session already listed is not added twice.
        qml.state.sessions().addSession(second);
        QCOMPARE(qml.state.sessions().sessions().count(), 1);
    }

    // A keyed list finds its rows through an index kept beside them; every change must
    // leave both as a plain list would, with the same row signals. The operations mix
    // appends, in-place updates, front inserts, removals near either end and resets
    // (some with a key twice), over few keys so hits, misses and empty lists all occur.
    void keyedListsStayInStepWithAPlainListThroughEveryChange()
    {
        using Rows = std::vector<std::pair<QString, int>>;
        // A list is described by its roles, each a name and a function from the record to a
        // QVariant. The single role here is read back at the end of each step as Qt::UserRole, so
        // the first role takes that number.
        KeyedRecordList<int> list{{{"value", [](const int& v) { return QVariant{v}; }}}};
        // All signals go into one sequence as text, which lets the comparison check their order
        // too: a row signal has to come before the count signal.
        QStringList events;
        QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            events << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
            events << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        QObject::connect(&list, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
            events << QStringLiteral("changed %1-%2").arg(a.row()).arg(b.row());
        });
        QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { events << QStringLiteral("reset"); });
        QObject::connect(&list, &KeyedList::countChanged, [&] { events << QStringLiteral("count"); });

        Rows plain;
        // Gives the first row with the key, or -1. The choice of the first matters when a key is
        // listed twice: find, upsert and remove are all expected to work on the row nearest the
        // front.
        const auto firstRowOf = [&](const QString& key) -> int {
            for (std::size_t i = 0; i < plain.size(); ++i) {
                if (plain[i].first == key) return static_cast<int>(i);
            }
            return -1;
        };
        QStringList keys;
        for (int k = 0; k < 16; ++k) keys << QStringLiteral("k%1").arg(k);

        // The fixed seed gives the same operations on every run, so the step number in a failure
        // message can be reached again. The low 8 bits are dropped because they repeat with short
        // periods in this kind of generator. The first draw moves the seed to 3554416254; shifted
        // that is 13884438, and modulo 16 it gives 6, so step 0 works on k6.
        std::uint32_t seed = 12345;
        const auto next = [&](std::uint32_t bound) {
            seed = seed * 1103515245U + 12345U;
            return (seed >> 8) % bound;
        };
        for (int step = 0; step < 4000; ++step) {
            const QString key = keys.at(static_cast<qsizetype>(next(16)));
            // Using the step number as the value makes each upserted or prepended value differ
            // from the earlier ones, so a row that missed its update cannot match by chance.
            const int value = step;
            const std::uint32_t kind = next(100);
            QStringList expected;
            QString what;
            // Of 100 draws about 45 are upserts, 15 prepends, 32 removals and 8 resets. Additions
            // and removals are close enough in number to keep the list short and often near empty.
            if (kind < 45) {
                what = QStringLiteral("upsert ") + key;
                list.upsert(key, value);
                // The lookup reads the plain list before it is changed, so it still tells whether
                // the key was there when upsert ran. A hit must change its row in place, with no
                // count signal; a miss appends at the end.
                if (const int at = firstRowOf(key); at >= 0) {
                    plain[static_cast<std::size_t>(at)].second = value;
                    expected << QStringLiteral("changed %1-%1").arg(at);
                } else {
                    plain.emplace_back(key, value);
                    expected << QStringLiteral("insert %1-%1").arg(plain.size() - 1) << QStringLiteral("count");
                }
            } else if (kind < 60) {
                // Mostly unlisted keys, as callers promise; now and then one already listed.
                if (firstRowOf(key) >= 0 && next(4) != 0) continue;
                what = QStringLiteral("prepend ") + key;
                list.prepend(key, value);
                plain.insert(plain.begin(), {key, value});
                expected << QStringLiteral("insert 0-0") << QStringLiteral("count");
            } else if (kind < 92) {
                what = QStringLiteral("remove ") + key;
                const int at = firstRowOf(key);
                // The return value tells whether a row was removed, and a miss must send no
                // signal. With k1, k2, k1 listed, removing k1 takes row 0 only; the other k1 is
                // now at row 1 and must still be found.
                QCOMPARE(list.remove(key), at >= 0);
                if (at >= 0) {
                    plain.erase(plain.begin() + at);
                    expected << QStringLiteral("remove %1-%1").arg(at) << QStringLiteral("count");
                }
            } else {
                Rows rows;
                const auto size = next(10);
                for (std::uint32_t i = 0; i < size; ++i) {
                    // Rows within one reset get different values, even when their keys repeat, so
                    // a lookup that lands on the wrong duplicate can be told apart. The largest
                    // value, 3999 * 100 + 8, fits an int easily.
                    rows.emplace_back(keys.at(static_cast<qsizetype>(next(16))), value * 100 + static_cast<int>(i));
                }
                what = QStringLiteral("replaceAll of %1").arg(size);
                // This has to be worked out before plain is overwritten. A reset from three rows
                // to three other rows sends only the reset signal, because the count stays the
                // same.
                const bool countChanges = rows.size() != plain.size();
                list.replaceAll(rows);
                plain = rows;
                expected << QStringLiteral("reset");
                if (countChanges) expected << QStringLiteral("count");
            }
            const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(what).toUtf8();
            QVERIFY2(events == expected, where + " signals " + events.join(u", ").toUtf8());
            events.clear();
            QVERIFY2(list.rows() == plain, where);
            QCOMPARE(list.rowCount(), static_cast<int>(plain.size()));
            for (const QString& k : keys) {
                const int at = firstRowOf(k);
                const int* found = list.find(k);
                // Compares addresses, not values: find must return a pointer into the list's own
                // rows, at the first row for the key, and null for an unlisted key. Equal values
                // in different rows would not pass.
                QVERIFY2(found == (at < 0 ? nullptr : &list.rows()[static_cast<std::size_t>(at)].second),
                         where + " finding " + k.toUtf8());
                QCOMPARE(list.contains(k), at >= 0);
            }
            for (int row = 0; row < list.rowCount(); ++row) {
                // Reads each row through the model interface, as a view does, so the role function
                // and the row order are checked as well as the stored rows.
                QCOMPARE(list.data(list.index(row), Qt::UserRole).toInt(), plain[static_cast<std::size_t>(row)].second);
            }
        }
    }

    // The journal is switched on before the first change. The whole list is compared, in order, so
    // an entry too many fails just as a missing one does.
    void journalNotesEveryFamilyByHolderName()
    {
        AppState state;
        state.journal().setEnabled(true);
        state.pageStatus().set(Status::Registered);
        state.walletFlows().setSkipState();
        state.client().setServerConnected(true);
        state.assets().addDefaultAccounts({{Assets::Account::Reg, QStringLiteral("L")},
                                           {Assets::Account::Amp, QStringLiteral("A")}});
        // Adding an account that is already known changes nothing and writes no entry. The single
        // accounts entry lists both accounts of the first call.
        state.assets().addDefaultAccounts({{Assets::Account::Reg, QStringLiteral("L")}});  // no news
        QCOMPARE(state.journal().entries(),
                 (QStringList{"pageStatus=registered", "skipForNow=SkipForNowStateSkipped", "serverConnection=true",
                              "defaultAccountsState=REG:L,AMP_:A"}));
    }

    void clientStateFollowsTheHandle()
    {
        AppState state;
        QSignalSpy changed{&state.client(), &ClientState::initializedChanged};
        QVERIFY(!state.client().initialized());
        QCOMPARE(state.client().stateText(), QStringLiteral("LibClientState.empty()"));
        state.client().setHandle(0x7000000000000001ULL);
        QVERIFY(state.client().initialized());
        QCOMPARE(state.client().stateText(), QStringLiteral("LibClientState.initialized()"));
        // The handle itself does change here, but the signal belongs to the flag derived from it,
        // which stays true. Only the step from no handle to the first one counts.
        state.client().setHandle(0x7000000000000002ULL);  // still initialized: no news
        QCOMPARE(changed.count(), 1);
    }

    // What used to vanish with an unwatched holder is now a rule of the view scopes.
    void aWriteNoViewHoldsIsResetAtTheEndOfTheTurn()
    {
        AppState state;
        QSignalSpy released{&state.scopes(), &ViewScopes::released};
        state.transactions().loadFailed(QStringLiteral("boom"));
        QCOMPARE(state.transactions().loadState(), Transactions::LoadState::Error);  // still there this turn
        nextTurn();
        QCOMPARE(state.transactions().loadState(), Transactions::LoadState::Empty);
        QVERIFY(state.transactions().loadError().isEmpty());
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).value<Scope>(), Scope::TransactionsLoad);
        // Kept state of the same family is not touched.
        state.transactions().setCurrentTxPopupItem(QStringLiteral("kept"));
        nextTurn();
        QCOMPARE(state.transactions().currentTxPopupItem(), QStringLiteral("kept"));
    }

    // Openings are counted: after two opens, one close leaves one view and the quote stays.
    void anOpenScopeKeepsItsStateUntilItsLastViewGoes()
    {
        AppState state;
        state.scopes().open(Scope::Quotes);
        state.scopes().open(Scope::Quotes);
        proto::From_Quote quote;
        quote.set_amount(5);
        state.quotes().setQuote(quote);
        nextTurn();
        QVERIFY(state.quotes().hasQuote());
        state.scopes().close(Scope::Quotes);
        nextTurn();
        QVERIFY(state.quotes().hasQuote());
        // The last view goes and another opens in the same turn: kept.
        state.scopes().close(Scope::Quotes);
        // The count falls to zero and rises again before the turn ends. The release must therefore
        // look at the count when the turn ends, not act on the close itself, or moving from one
        // page to another would lose the quote.
        state.scopes().open(Scope::Quotes);
        nextTurn();
        QVERIFY(state.quotes().hasQuote());
        state.scopes().close(Scope::Quotes);
        QVERIFY(state.quotes().hasQuote());
        nextTurn();
        QVERIFY(!state.quotes().hasQuote());
        // Other scopes are left alone.
        state.scopes().open(Scope::TransactionsLoad);
        state.transactions().loadFailed(QStringLiteral("boom"));
        state.scopes().open(Scope::History);
        state.scopes().close(Scope::History);
        nextTurn();
        QCOMPARE(state.transactions().loadState(), Transactions::LoadState::Error);
        QCOMPARE(state.transactions().loadError(), QStringLiteral("boom"));
    }

    // The order family holds state with different lifetimes: the started order and its error
    // belong to the entry page, while the edit error and the own orders outlive it. Closing the
    // scope must clear the first group only.
    void orderEntryScopeForgetsTheStartedOrder()
    {
        AppState state;
        state.scopes().open(Scope::OrderEntry);
        proto::From_StartOrder order;
        order.set_error("low");
        order.set_order_id(7);
        state.orders().setStartOrder(order);
        state.orders().setStartOrderError(QStringLiteral("low"), 7);
        state.orders().setEditOrderError(QStringLiteral("too late"));
        proto::From_OwnOrders own;
        own.add_list()->mutable_order_id()->set_id(9);
        state.orders().setOwnOrders(own);
        state.scopes().close(Scope::OrderEntry);
        nextTurn();
        QVERIFY(!state.orders().startOrder().has_value());
        QVERIFY(!state.orders().hasStartOrderError());
        QVERIFY(state.orders().startOrderError().isEmpty());
        // A refused edit is not the page's: it waits for its dialog.
        QVERIFY(state.orders().hasEditOrderError());
        QCOMPARE(state.orders().editOrderError(), QStringLiteral("too late"));
        // The wallet's own orders are kept.
        QCOMPARE(state.orders().ownOrders().size(), std::size_t{1});
        QCOMPARE(state.orders().ownOrders().front().order_id().id(), std::uint64_t{9});
    }

    // Toggling the active flag opens or closes the scope at once, so the view count changes
    // without a turn, while the state itself is released only after one.
    void stateScopeElementHoldsItsScopeWhileActive()
    {
        Qml qml;
        auto view = qml.make(R"(
            import QtQml
            import Corvanta.State
            QtObject {
                property bool shown: true
                property StateScope scope: StateScope { scope: StateScope.TransactionsLoad; active: shown }
            })");
        QVERIFY(view);
        QCOMPARE(qml.state.scopes().openViews(Scope::TransactionsLoad), 1);
        qml.state.transactions().loadFailed(QStringLiteral("no history"));
        nextTurn();
        QCOMPARE(qml.state.transactions().loadState(), Transactions::LoadState::Error);
        view->setProperty("shown", false);
        QCOMPARE(qml.state.scopes().openViews(Scope::TransactionsLoad), 0);
        nextTurn();
        QCOMPARE(qml.state.transactions().loadState(), Transactions::LoadState::Empty);
        view->setProperty("shown", true);
        QCOMPARE(qml.state.scopes().openViews(Scope::TransactionsLoad), 1);
        // Destroying the element while it is active must close its scope too. Otherwise the count
        // would stay at 1 and the state would never be released.
        view.reset();
        QCOMPARE(qml.state.scopes().openViews(Scope::TransactionsLoad), 0);
    }

    // The element gives no text until it is shown, even though the descriptors are already set.
    // The view's own property is bound to it, so it also checks that changes are announced.
    void secretTextShowsOnlyWhileShown()
    {
        Qml qml;
        auto view = qml.make(R"(
            import QtQml
            import Corvanta.State
            QtObject {
                property SecretText descriptor: SecretText { source: SecretText.NativeSegwitDescriptor }
                readonly property string text: descriptor.text
            })");
        QVERIFY(view);
        qml.state.login().setDescriptors(base::SecretBytes{std::string_view{"ct(slip77(x),elwpkh(xpubA))"}},
                                         base::SecretBytes{std::string_view{"sh(wpkh(xpubB))"}});
        auto* secret = view->property("descriptor").value<SecretText*>();
        QVERIFY(secret != nullptr);
        QCOMPARE(secret->text(), QString{});
        secret->setShown(true);
        QCOMPARE(view->property("text").toString(), QStringLiteral("ct(slip77(x),elwpkh(xpubA))"));
        // Changing the source while shown swaps the text at once, with no need to hide and show
        // again.
        secret->setSource(SecretText::Source::NestedSegwitDescriptor);
        QCOMPARE(view->property("text").toString(), QStringLiteral("sh(wpkh(xpubB))"));
        // New descriptors replace what is shown; a reset empties it.
        qml.state.login().setDescriptors(base::SecretBytes{std::string_view{"a"}}, base::SecretBytes{std::string_view{"b"}});
        QCOMPARE(secret->text(), QStringLiteral("b"));
        qml.state.login().reset();
        QCOMPARE(secret->text(), QString{});
        qml.state.login().setDescriptors(base::SecretBytes{std::string_view{"a"}},
                                         base::SecretBytes{std::string_view{"xpubHeld"}});
        // A copy that still shares the shown buffer is overwritten when the view hides it.
        const QString held = secret->text();
        QCOMPARE(held, QStringLiteral("xpubHeld"));
        secret->setShown(false);
        QCOMPARE(view->property("text").toString(), QString{});
        // The word has eight characters, so the held copy becomes eight null characters: its
        // length stays and its content is gone. This works only while both strings share one
        // buffer; a write that detached first would leave the copy readable. The element's own
        // text is empty, not a row of nulls.
        QCOMPARE(held, QString(8, QChar{0}));
    }

    // Setting the special ids for the first time selects the liquid asset, and a real change to
    // the assets selects it again. Repeated data must not, or a resend would undo the user's
    // choice.
    void selectedAssetReturnsToLiquidWhenTheAssetsChange()
    {
        AppState state;
        Assets& assets = state.assets();
        QVERIFY(assets.selectedAssetId().isEmpty());
        assets.setSpecialAssetIds(QStringLiteral("L"), QStringLiteral("U"), QStringLiteral("E"));
        QCOMPARE(assets.selectedAssetId(), QStringLiteral("L"));
        assets.selectAsset(QStringLiteral("U"));
        QCOMPARE(assets.selectedAssetId(), QStringLiteral("U"));
        // The same ids again change nothing; a new asset brings L-BTC back.
        assets.setSpecialAssetIds(QStringLiteral("L"), QStringLiteral("U"), QStringLiteral("E"));
        QCOMPARE(assets.selectedAssetId(), QStringLiteral("U"));
        proto::Asset asset;
        asset.set_asset_id("X");
        asset.set_ticker("X");
        assets.insertAsset(asset);
        QCOMPARE(assets.selectedAssetId(), QStringLiteral("L"));
        assets.selectAsset(QStringLiteral("X"));
        assets.insertAsset(asset);
        QCOMPARE(assets.selectedAssetId(), QStringLiteral("X"));  // an unchanged asset is no change
        assets.reset();
        QVERIFY(assets.selectedAssetId().isEmpty());
    }

    // The name must be that of the test plus "_data" for Qt Test to find it. The test below then
    // runs once for each row.
    void thePhoneListsOnlyTheFirstPortNamedAfterAJade_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("listed");  // index into ids; -1: none
        QTest::newRow("none") << QStringList{} << -1;
        QTest::newRow("no Jade among them") << QStringList{"0x0403-0x6001-FTDI", "usb-serial"} << -1;
        QTest::newRow("the second only") << QStringList{"0x0403-0x6001-FTDI", "0x10c4-0xea60-JADE0002"} << 1;
        QTest::newRow("any case, the first of two") << QStringList{"x-jAdE-1", "x-JADE-2"} << 0;
        QTest::newRow("an empty id") << QStringList{"", "jade"} << 1;
    }

    // The family is built on its own here, with just a journal. Each port's path carries its
    // index, so the path shows which one was picked. For "x-jAdE-1" and "x-JADE-2" both ids match,
    // and the phone must get index 0 with /dev/ttyACM0.
    void thePhoneListsOnlyTheFirstPortNamedAfterAJade()
    {
        QFETCH(QStringList, ids);
        QFETCH(int, listed);
        StateJournal journal;
        Jade jade{journal};
        proto::From_JadePorts ports;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            auto* port = ports.add_ports();
            port->set_jade_id(ids[i].toStdString());
            port->set_port("/dev/ttyACM" + std::to_string(i));
        }
        jade.setPorts(ports);
        // The desktop keeps every port.
        QCOMPARE(jade.deviceList().size(), ids.size());
        QCOMPARE(jade.phoneDeviceAvailable(), listed >= 0);
        const QList<JadePortView> phone = jade.phoneDeviceList();
        QCOMPARE(phone.size(), listed >= 0 ? 1 : 0);
        if (listed >= 0) {
            QCOMPARE(phone[0].jadeId, ids[listed]);
            QCOMPARE(phone[0].port, QStringLiteral("/dev/ttyACM%1").arg(listed));
        }
    }

    // The panel depends on the status alone, so the mapping is checked without a device. All four
    // transaction and swap signing statuses share one panel, while signing a message has its own.
    void theJadeDialogsPanelFollowsTheDeviceStatus()
    {
        using S = Jade::Status;
        using P = Jade::InfoPanel;
        const std::pair<S, P> table[] = {
            {S::Idle, P::None},
            {S::ReadStatus, P::None},
            {S::AuthUser, P::EnterPin},
            {S::SignTx, P::Sign},
            {S::SignSwap, P::Sign},
            {S::SignSwapOutput, P::Sign},
            {S::SignOfflineSwap, P::Sign},
            {S::MasterBlindingKey, P::MasterBlindingKey},
            {S::Connecting, P::Connecting},
            {S::SignMessage, P::SignToContinue},
        };
        for (const auto& [status, panel] : table) {
            QCOMPARE(Jade::infoPanelOf(status), panel);
        }
    }

    // The flag is derived from two families, Jade and Login, so a change in either must be
    // announced by Jade. It is true only with an idle registration and a login that is empty or
    // logged out.
    void jadeRegisterIsOfferedOnlyWhileNoRegistrationOrLoginRuns()
    {
        AppState state;
        Jade& jade = state.jade();
        QSignalSpy changes{&jade, &Jade::registerEnabledChanged};
        struct Case {
            Jade::Registration registration;
            Login::ServerLogin login;
            bool enabled;
        };
        const Case cases[] = {
            {Jade::Registration::Idle, Login::ServerLogin::Empty, true},
            {Jade::Registration::Idle, Login::ServerLogin::Logout, true},
            {Jade::Registration::Idle, Login::ServerLogin::LoginProcessing, false},
            {Jade::Registration::Idle, Login::ServerLogin::Login, false},
            {Jade::Registration::Idle, Login::ServerLogin::Error, false},
            {Jade::Registration::Processing, Login::ServerLogin::Empty, false},
            {Jade::Registration::Done, Login::ServerLogin::Logout, false},
        };
        int turnedOff = 0;
        for (const Case& c : cases) {
            turnedOff += c.enabled ? 0 : 1;
            // Each case starts from the enabled state and returns to it below. As no case disables
            // through both families at once, the flag turns off once and on once in each disabling
            // case.
            jade.setOnboardingRegistration(c.registration);
            state.login().setServerLogin(c.login);
            QCOMPARE(jade.registerEnabled(), c.enabled);
            // Views bound to it hear every change, from either family.
            jade.setOnboardingRegistration(Jade::Registration::Idle);
            state.login().setServerLogin(Login::ServerLogin::Empty);
            QVERIFY(jade.registerEnabled());
        }
        // Once off and once on again per disabling case; never for an unchanged value.
        QCOMPARE(changes.count(), 2 * turnedOff);
    }

    // Values are first moved away from their starting points, since a reset that did nothing would
    // otherwise pass. The families are then reset through their common base, as a generic caller
    // would do it.
    void resetsReturnEveryFamilyToItsStart()
    {
        AppState state;
        state.pageStatus().set(Status::Registered);
        state.client().setServerConnected(true);
        state.assets().setSpecialAssetIds(QStringLiteral("L"), QStringLiteral("U"), QStringLiteral("E"));
        state.payments().setCreateError(QStringLiteral("e"));
        state.pegs().setSwapNetworkError(QStringLiteral("x"));
        state.login().setServerLoginError(Login::LoginError::Other, QStringLiteral("m"));
        state.jade().setStatus(Jade::Status::SignTx);
        state.jade().setBluetoothPermission(Jade::BluetoothPermission::Request);
        state.jade().setSelectedDevice(QStringLiteral("jade-1"));
        state.amp().setStokrGaid(Amp::GaidState::Registered);
        proto::Session session;
        session.set_session_id("S");
        session.set_domain("d");
        session.set_is_local(true);
        state.sessions().addSession(session);
        QVERIFY(state.sessions().grantAutosign("S"));
        state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(4));
        for (Family* family : state.families()) {
            family->reset();
        }
        QCOMPARE(state.pageStatus().status(), Status::WalletLoading);
        QVERIFY(!state.client().serverConnected());
        QVERIFY(state.assets().liquidAssetId().isEmpty());
        QCOMPARE(state.payments().createTxState(), Payments::CreateTxState::Empty);
        QVERIFY(state.pegs().swapNetworkError().isEmpty());
        QCOMPARE(state.login().serverLogin(), Login::ServerLogin::Empty);
        QCOMPARE(state.jade().status(), Jade::Status::Idle);
        QCOMPARE(state.jade().bluetoothPermission(), Jade::BluetoothPermission::Empty);
        QVERIFY(state.jade().selectedDeviceId().isEmpty());
        QCOMPARE(state.amp().stokrGaid(), Amp::GaidState::Empty);
        // The autosign grant is kept apart from the session list, so the reset has to clear both.
        QVERIFY(state.sessions().autosignSessions().isEmpty());
        QCOMPARE(state.sessions().sessions().count(), 0);
        QCOMPARE(state.uiStateArgs().arguments(), (UiStateArgs::Arguments{0, UiStateArgs::NavigationItem::Home}));
    }

    // Texts kept under an upper-case key: the language's text with "{}" filled, and the
    // English text where a language has none (never the key itself).
    void keyedTextsComeFromTheTranslationWithAnEnglishFallback()
    {
        // Answers for two keys only, looked up as context/key. The empty result for other keys
        // means "no translation", on which Qt hands back the source text, here the key, so the
        // English text has to come from the application.
        struct KeyTranslator : QTranslator {
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                const QString key = QString::fromLatin1(context) + QLatin1Char('/') + QString::fromLatin1(source);
                if (key == QLatin1String("Pegs/PEGIN_MINIMUM_BTC_AMOUNT")) {
                    return QStringLiteral("Minst {} BTC");
                }
                if (key == QLatin1String("WalletFlows/WORD_HASH")) {
                    return QStringLiteral("Ord nr {}");
                }
                return {};
            }
            // A translator with no loaded file counts as empty, and installTranslator() returns
            // false for an empty one, so this override is needed for the check below to pass.
            bool isEmpty() const override { return false; }
        };
        AppState state;
        const QString lbtc(64, QLatin1Char('6'));
        state.assets().setSpecialAssetIds(lbtc, QString(64, QLatin1Char('7')), QString(64, QLatin1Char('8')));
        proto::Asset asset;
        asset.set_asset_id(lbtc.toStdString());
        asset.set_ticker("L-BTC");
        asset.set_name("Liquid Bitcoin");
        asset.set_precision(8);
        state.assets().insertAsset(asset);
        // No minimum from the server yet: no line.
        QCOMPARE(state.pegs().pegInMinimumText(), QString{});
        proto::From_SubscribedValue minimum;
        // With eight decimals, 100000 units are 0.001, which is the number expected in both
        // languages.
        minimum.set_peg_in_min_amount(100'000);
        state.pegs().setSubscribedValue(minimum);
        QCOMPARE(state.pegs().pegInMinimumText(), QStringLiteral("Minimum amount: 0.001 BTC"));
        // The function takes an index from zero and shows a number from one: 0 gives word 1 and 11
        // gives word 12.
        QCOMPARE(WalletFlows::quizWordLabel(0), QStringLiteral("Word #1"));

        KeyTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The same minimum now gives the translated text without being set again, so the text is
        // built on each call. After the translator is removed, the English text returns in the
        // same way.
        QCOMPARE(state.pegs().pegInMinimumText(), QStringLiteral("Minst 0.001 BTC"));
        QCOMPARE(WalletFlows::quizWordLabel(11), QStringLiteral("Ord nr 12"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QCOMPARE(WalletFlows::quizWordLabel(11), QStringLiteral("Word #12"));
    }
};

// Creates a QCoreApplication without a GUI, so the tests need no display, yet event handling and
// translators work. The generated moc source is included below because a Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(StateTest)
#include "state_test.moc"
