// The state container's rules: kept and on-demand lives, watches, resets, keyed
// families, views through QML, and 64-bit values never turned into QML numbers.
#include "app/core/corvanta_wallet.h"
#include "app/core/qml_types.h"
#include "app/state/holders.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace corvanta::app;

namespace {

// The lambda copies `initial`, because the reference parameter may be gone by the time a container
// calls the factory. The keys below are namespace constants and keep their factories for the whole
// run.
template <typename T>
auto make(const QString& initial)
{
    return [initial](StateContainer& c, const QString& n, const QString& a) { return new T(c, n, a, initial); };
}

// The three keys share the initial value "start", so reading "start" after another value was set
// shows that a holder was reset or made anew. The name string is also how QML finds a holder, as
// in viewsWatchThroughQml.
const HolderKey<TextHolder> keptText{"test.keptText", Life::kept, make<TextHolder>(QStringLiteral("start"))};
const HolderKey<TextHolder> onDemandText{"test.onDemandText", Life::onDemand, make<TextHolder>(QStringLiteral("start"))};
const HolderKey<TextHolder> onDemandFamily{"test.onDemandFamily", Life::onDemand,
                                           make<TextHolder>(QStringLiteral("start"))};

// Stands in for one turn of the event loop. processEvents does not deliver DeferredDelete events
// when no loop is running, so they are sent explicitly, and second, so that objects given to
// deleteLater during the first call are destroyed too.
void nextTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Every slot builds its own StateContainer,
// so no holder value passes from one test to the next although the keys are shared.
class StateTest : public QObject {
    Q_OBJECT

private slots:
    void keptHolderLivesAndResets()
    {
        StateContainer state;
        QVERIFY(!state.alive(keptText.name()));
        auto& holder = state.get(keptText);
        QCOMPARE(holder.value(), QStringLiteral("start"));
        QSignalSpy changed{&holder, &Holder::changed};
        holder.set(QStringLiteral("new"));
        nextTurn();
        QVERIFY(state.alive(keptText.name()));
        // Compares addresses, not values: a kept holder must be the same object after a turn
        // without a watch, or the reference taken above would dangle.
        QCOMPARE(&state.get(keptText), &holder);
        QCOMPARE(state.get(keptText).value(), QStringLiteral("new"));
        state.reset(keptText);
        QCOMPARE(holder.value(), QStringLiteral("start"));
        // One signal from set and one from reset. The reset acts on the living object, which is
        // why `holder` can still be read and the spy still counts.
        QCOMPARE(changed.count(), 2);
    }

    void unwatchedOnDemandHolderLosesItsValueAtTheNextTurn()
    {
        StateContainer state;
        // get creates the holder but does not count as a watch, so the value written here lasts
        // until the turn ends.
        state.get(onDemandText).set(QStringLiteral("lost"));
        // Still there within the same turn...
        QCOMPARE(state.get(onDemandText).value(), QStringLiteral("lost"));
        // The spy has to exist before nextTurn, since the release is signalled during that call.
        QSignalSpy released{&state, &StateContainer::released};
        nextTurn();
        // ...released at the end of it, and made anew at its initial value.
        QCOMPARE(released.count(), 1);
        QVERIFY(!state.alive(onDemandText.name()));
        QCOMPARE(state.get(onDemandText).value(), QStringLiteral("start"));
    }

    void watchKeepsAnOnDemandHolder()
    {
        StateContainer state;
        {
            // The inner scope ends this watch by destroying it. Two turns pass inside it, to show
            // that the holder is really held and not just released a turn late.
            Watch watch = state.watch(onDemandText);
            watch.as<TextHolder>().set(QStringLiteral("kept"));
            nextTurn();
            nextTurn();
            QCOMPARE(state.watchers(onDemandText.name()), 1);
            QCOMPARE(state.get(onDemandText).value(), QStringLiteral("kept"));
        }
        // Dropped and watched again within one turn: not released in between.
        Watch again = state.watch(onDemandText);
        // The first watch is gone and the second was taken before the turn ended. Had the release
        // gone ahead regardless, the value would read "start" here.
        nextTurn();
        QCOMPARE(again.as<TextHolder>().value(), QStringLiteral("kept"));
        // Assigning an empty Watch drops the one held, which leaves the holder without watchers
        // before the next turn.
        again = Watch{};
        nextTurn();
        QVERIFY(!state.alive(onDemandText.name()));
    }

    void resetOfAHolderNotAliveDoesNotMakeIt()
    {
        StateContainer state;
        state.reset(keptText);
        // A name that belongs to no key is ignored by reset, gives a null holder on lookup, and
        // yields a Watch whose holder() is null, so callers by name must check for null.
        state.resetByName(QStringLiteral("no such holder"));
        QVERIFY(!state.alive(keptText.name()));
        QCOMPARE(state.holder(QStringLiteral("no such holder")), nullptr);
        QVERIFY(!state.watchByName(QStringLiteral("no such holder")).holder());
    }

    void keyedFamily()
    {
        StateContainer state;
        // The argument selects the member of the family: one key with two arguments gives two
        // independent holders, and each can read its argument back through the "arg" property.
        Watch a = state.watch(onDemandFamily, QStringLiteral("L-BTC/USDt"));
        Watch b = state.watch(onDemandFamily, QStringLiteral("L-BTC/EURx"));
        a.as<TextHolder>().set(QStringLiteral("a"));
        b.as<TextHolder>().set(QStringLiteral("b"));
        QVERIFY(a.holder() != b.holder());
        QCOMPARE(a.holder()->property("arg").toString(), QStringLiteral("L-BTC/USDt"));
        // Takes the family name without an argument and reaches both living members.
        state.resetFamily(onDemandFamily.name());
        QCOMPARE(a.as<TextHolder>().value(), QStringLiteral("start"));
        QCOMPARE(b.as<TextHolder>().value(), QStringLiteral("start"));
        // Drops one member's watch while the other stays, so release is decided per argument and
        // not per family.
        b = Watch{};
        nextTurn();
        QVERIFY(state.alive(onDemandFamily.name(), QStringLiteral("L-BTC/USDt")));
        QVERIFY(!state.alive(onDemandFamily.name(), QStringLiteral("L-BTC/EURx")));
    }

    void clientStateFollowsTheHandle()
    {
        StateContainer state;
        // This holder's value is computed from libClientId. The test writes to the id alone and
        // expects the derived text and signal to follow within the same turn.
        auto& derived = state.get(holders::libClientState);
        QSignalSpy changed{&derived, &Holder::changed};
        QVERIFY(!derived.initialized());
        QCOMPARE(derived.text(), QStringLiteral("LibClientState.empty()"));
        state.get(holders::libClientId).set(0x7000000000000001ULL);
        QVERIFY(derived.initialized());
        QCOMPARE(derived.text(), QStringLiteral("LibClientState.initialized()"));
        state.get(holders::libClientId).set(0x7000000000000002ULL);  // still initialized: no news
        QCOMPARE(changed.count(), 1);
    }

    void journalRecordsChanges()
    {
        StateContainer state;
        // Recording has to be switched on before the changes. A set is written as name=value and a
        // call as name.event, in the order they happen.
        state.setJournalEnabled(true);
        state.get(holders::pageStatus).set(Status::registered);
        state.get(holders::walletFlows).call(QStringLiteral("login"));
        state.get(holders::serverConnection).set(true);
        QCOMPARE(state.journal(), (QStringList{"pageStatus=registered", "walletFlows.login", "serverConnection=true"}));
    }

    void viewsWatchThroughQml()
    {
        // The container, wallet and flavor are declared before the engine and the view. Locals are
        // destroyed in reverse order, so the QML objects go first and do not outlive what they
        // refer to.
        StateContainer state;
        CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(QStringList{})};
        FlavorView flavor;
        registerQmlTypes(state, wallet, flavor);
        QQmlEngine engine;
        QQmlComponent component{&engine};
        // The bindings guard against a null holder, and `idType` captures the JavaScript type,
        // because a number could print plausibly and still have lost digits.
        component.setData(R"(
            import QtQml
            import Corvanta.Core
            QtObject {
                property HolderWatch id64: HolderWatch { name: "libClientId" }
                property HolderWatch temp: HolderWatch { name: "test.onDemandText" }
                property HolderWatch status: HolderWatch { name: "pageStatus" }
                readonly property string idText: id64.holder ? id64.holder.text : ""
                readonly property string idType: id64.holder ? typeof id64.holder.text : ""
                readonly property string statusName: status.holder ? status.holder.statusName : ""
                readonly property string viaSingleton: State.holder("pageStatus").statusName
            })",
                          QUrl{});
        // create returns null when the QML does not load. QVERIFY2 then leaves the slot with the
        // component's error, before the pointer is used below.
        std::unique_ptr<QObject> view{component.create()};
        QVERIFY2(view, qPrintable(component.errorString()));

        // A 64-bit id reaches the view as exact text, not as a rounded number.
        state.get(holders::libClientId).set(0x7000000000000001ULL);
        // A double of this size can hold only multiples of 1024, so as a QML number the id would
        // end in 832 instead of 833.
        QCOMPARE(view->property("idText").toString(), QStringLiteral("8070450532247928833"));
        QCOMPARE(view->property("idType").toString(), QStringLiteral("string"));
        state.get(holders::pageStatus).set(Status::noWallet);
        QCOMPARE(view->property("statusName").toString(), QStringLiteral("noWallet"));
        QCOMPARE(view->property("viaSingleton").toString(), QStringLiteral("noWallet"));

        // The view's watch keeps the on-demand holder; destroying the view lets it go.
        state.get(onDemandText).set(QStringLiteral("watched"));
        nextTurn();
        QCOMPARE(state.get(onDemandText).value(), QStringLiteral("watched"));
        // Destroying the root object destroys its HolderWatch children, which ends the last watch
        // on the on-demand holder.
        view.reset();
        nextTurn();
        QVERIFY(!state.alive(onDemandText.name()));
        // The current container is static and outlasts this slot, so it is cleared before the
        // local `state` is destroyed.
        StateContainer::setCurrent(nullptr);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(StateTest)
#include "state_test.moc"
