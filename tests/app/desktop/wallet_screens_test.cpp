// The wallet screens' singleton when a process builds the program more than once (the
// end-to-end tests do, one program per case): each engine's `WalletScreens` reads the
// state installed when that engine was made, and goes with its engine, so a later
// program never reads an earlier one's state, alive or freed.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "tests/app/recording_platform.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace corvanta;
using namespace corvanta::app;

namespace {

/// The objects start-up installs for the views, over a library that never starts.
struct Program {
    Program()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})},
          kit{platform, state, wallet, QString{}}
    {
        registerQmlTypes(state, wallet, flavor);
        kit.install();
        desktop::registerDesktopTypes();
    }

    /// A peg the wallet's history holds, under `id`, sent by `txidSend`.
    void holdPeg(const QString& id, const QString& txidSend)
    {
        proto::TransItem item;
        item.set_id(id.toStdString());
        item.mutable_peg()->set_is_peg_in(false);
        item.mutable_peg()->set_txid_send(txidSend.toStdString());
        item.mutable_peg()->set_txid_recv("recv-tx");
        state.transactions().upsertPegs(std::span{&item, 1});
    }

    app::test::RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    kit::Kit kit;
};

/// A view of `engine` that reads the singleton: the object itself and a peg's details.
std::unique_ptr<QObject> viewOf(QQmlEngine& engine, const QString& pegId)
{
    kit::Kit::addToEngine(engine);
    QQmlComponent component{&engine};
    component.setData(R"(
        import QtQml
        import Corvanta.Desktop
        QtObject {
            property string pegId
            readonly property QtObject screens: WalletScreens
            function sentBy() { return WalletScreens.pegDetails(pegId).txidSend ?? "" }
        })",
                      QUrl{});
    std::unique_ptr<QObject> view{component.create()};
    if (view == nullptr) {
        qWarning() << component.errors();
        return view;
    }
    view->setProperty("pegId", pegId);
    return view;
}

QString sentBy(QObject& view)
{
    QVariant result;
    QMetaObject::invokeMethod(&view, "sentBy", Q_RETURN_ARG(QVariant, result));
    return result.toString();
}

}  // namespace

class WalletScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    // The first program stays while the second runs (the library's worker outlives its
    // program): the second's views read the second's history, the first's the first's.
    void eachEngineReadsTheStateInstalledForIt()
    {
        auto first = std::make_unique<Program>();
        first->holdPeg(QStringLiteral("peg-1"), QStringLiteral("first-send"));
        QQmlEngine firstEngine;
        const auto firstView = viewOf(firstEngine, QStringLiteral("peg-1"));
        QVERIFY(firstView != nullptr);
        QCOMPARE(sentBy(*firstView), QStringLiteral("first-send"));

        Program second;
        second.holdPeg(QStringLiteral("peg-2"), QStringLiteral("second-send"));
        QQmlEngine secondEngine;
        const auto secondView = viewOf(secondEngine, QStringLiteral("peg-2"));
        QVERIFY(secondView != nullptr);
        QCOMPARE(sentBy(*secondView), QStringLiteral("second-send"));
        QCOMPARE(sentBy(*firstView), QStringLiteral("first-send"));
        QVERIFY(secondView->property("screens").value<QObject*>() != firstView->property("screens").value<QObject*>());
    }

    // A program torn down (its window's engine first, then its state) takes its
    // singleton along: nothing is left that still points into the freed state.
    void theSingletonGoesWithItsEngine()
    {
        Program program;
        QPointer<QObject> screens;
        {
            QQmlEngine engine;
            const auto view = viewOf(engine, QStringLiteral("none"));
            QVERIFY(view != nullptr);
            screens = view->property("screens").value<QObject*>();
            QVERIFY(!screens.isNull());
        }
        QVERIFY2(screens.isNull(), "the singleton outlives its engine");
    }
};

QTEST_MAIN(WalletScreensTest)
#include "wallet_screens_test.moc"
