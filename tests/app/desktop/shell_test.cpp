// The desktop shell's rules: the route table over every page status, the bridge's
// back step, the route stacks of both navigators, the route listener with the barrier rule, the
// dialog facade's pop-ups and the navigation bar.
#include "app/core/corvanta_wallet.h"
#include "app/desktop/desktop_shell.h"
#include "app/desktop/main_navigation.h"
#include "app/desktop/route_stack.h"
#include "app/desktop/route_table.h"
#include "app/logger/logger.h"
#include "app/security/go_back.h"

#include <QSignalSpy>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::desktop;

namespace {

// Log lines above debug level, written by the logger that initTestCase installs. The list is
// shared by the whole class: init() empties it before each test, and a test that compares it
// exactly clears it again just before the step it looks at.
QStringList captured;

using Kind = NavOperation::Kind;
using Flow = NavOperation::Flow;

// The operation expected from mapStatus for one status. The route is empty for Unhandled, where
// nothing is navigated to.
struct MapRow {
    Status status;
    Kind kind;
    const char* route;
};

// Every status with the first-launch state Empty.
const MapRow MAP_ROWS[] = {
    {Status::WalletLoading, Kind::ReplaceAll, "/"},
    {Status::NoWallet, Kind::ReplaceAll, "/noWallet"},
    {Status::SelectEnv, Kind::ReplaceAll, "/noWallet"},
    {Status::ReviewLicense, Kind::ReplaceAll, "/reviewLicense"},
    {Status::ImportWallet, Kind::ReplaceAll, "/importWallet"},
    {Status::ImportWalletError, Kind::ReplaceAll, "/importWalletError"},
    {Status::ImportWalletSuccess, Kind::ReplaceAll, "/registered"},
    {Status::NewWalletPinWelcome, Kind::ReplaceAll, "/newWalletPinWelcome"},
    {Status::PinWelcome, Kind::OverFirst, "/pinSetup"},
    {Status::PinSetup, Kind::OverFirst, "/pinSetup"},
    {Status::PinSuccess, Kind::OverFirst, "/pinSuccess"},
    {Status::NewWalletBackupPrompt, Kind::ReplaceAll, "/newWalletBackupPrompt"},
    {Status::NewWalletBackupView, Kind::ReplaceAll, "/newWalletBackupView"},
    {Status::NewWalletBackupCheck, Kind::ReplaceAll, "/newWalletBackupCheck"},
    {Status::NewWalletBackupCheckFailed, Kind::ReplaceAll, "/newWalletBackupCheckFailed"},
    {Status::NewWalletBackupCheckSucceed, Kind::ReplaceAll, "/newWalletBackupCheckSucceed"},
    {Status::Registered, Kind::ToFirstThenReplace, "/registered"},
    {Status::SettingsPage, Kind::OverFirst, "/settingsPage"},
    {Status::SettingsBackup, Kind::OverFirst, "/settingsBackup"},
    {Status::SettingsDescriptors, Kind::OverFirst, "/settingsDescriptors"},
    {Status::SettingsAboutUs, Kind::OverFirst, "/settingsAboutUs"},
    {Status::SettingsNetwork, Kind::OverFirst, "/settingsNetwork"},
    {Status::SettingsLogs, Kind::OverFirst, "/settingsLogs"},
    {Status::SettingsCurrency, Kind::OverFirst, "/settingsFiat"},
    {Status::AmpRegister, Kind::OverFirst, "/ampRegister"},
    {Status::StokrLogin, Kind::OverFirst, "/stokrLogin"},
    {Status::RoziRegister, Kind::OverFirst, "/roziRegister"},
    {Status::RoziSubmitAmp, Kind::OverFirst, "/roziSubmitAmp"},
    {Status::RoziSubmitFinish, Kind::OverFirst, "/roziSubmitFinish"},
    {Status::JadeImport, Kind::OverFirst, "/jadeImport"},
    {Status::StokrRestrictionsInfo, Kind::OverFirst, "/stokrRestrictionsInfo"},
    {Status::StokrNeedRegister, Kind::OverFirst, "/stokrRegister"},
    {Status::NetworkAccessOnboarding, Kind::ReplaceAll, "/networkAccessOnboarding"},
    // The phone layout's own pages.
    {Status::AssetDetails, Kind::Unhandled, ""},
    {Status::AssetReceive, Kind::Unhandled, ""},
    {Status::AssetReceiveFromWalletMain, Kind::Unhandled, ""},
    {Status::AssetsSelect, Kind::Unhandled, ""},
    {Status::GenerateWalletAddress, Kind::Unhandled, ""},
    {Status::ImportWalletBiometricPrompt, Kind::Unhandled, ""},
    {Status::JadeBluetoothPermission, Kind::Unhandled, ""},
    {Status::JadeConnecting, Kind::Unhandled, ""},
    {Status::JadeDevices, Kind::Unhandled, ""},
    {Status::JadeLogin, Kind::Unhandled, ""},
    {Status::LockedWalet, Kind::Unhandled, ""},
    {Status::MarketLimit, Kind::Unhandled, ""},
    {Status::MarketSwap, Kind::Unhandled, ""},
    {Status::NewWalletBiometricPrompt, Kind::Unhandled, ""},
    {Status::PaymentAmountPage, Kind::Unhandled, ""},
    {Status::PaymentPage, Kind::Unhandled, ""},
    {Status::PaymentSend, Kind::Unhandled, ""},
    {Status::SettingsSecurity, Kind::Unhandled, ""},
    {Status::SwapTxDetails, Kind::Unhandled, ""},
    {Status::SwapWaitPegTx, Kind::Unhandled, ""},
    {Status::Transactions, Kind::Unhandled, ""},
    {Status::TxDetails, Kind::Unhandled, ""},
    {Status::TxEditMemo, Kind::Unhandled, ""},
    {Status::WalletAddressDetail, Kind::Unhandled, ""},
};

// The expected route table entry for one name. There is no column for the spec's last field,
// whether the name is known: the test fills in true for the whole table.
struct RouteRow {
    const char* name;
    const char* view;
    RouteKind kind;
    bool barrierCloses;
};

// "/pinSetup" is left out because its kind depends on the first-launch state;
// pinStatusesDependOnTheFirstLaunchState covers it. No page has a barrier that closes it, and of
// the dialogs only the two STOKR notices refuse it.
const RouteRow ROUTE_ROWS[] = {
    {"/", "PreLaunchPage", RouteKind::Page, false},
    {"/noWallet", "DFirstLaunch", RouteKind::Page, false},
    {"/reviewLicense", "DLicense", RouteKind::Page, false},
    {"/networkAccessOnboarding", "DNetworkAccessOnboarding", RouteKind::Page, false},
    {"/importWallet", "DWalletImport", RouteKind::Page, false},
    {"/importWalletError", "DImportWalletError", RouteKind::Page, false},
    {"/newWalletBackupPrompt", "DNewWalletBackupPrompt", RouteKind::Page, false},
    {"/newWalletBackupSkipPrompt", "DNewWalletBackupSkipPrompt", RouteKind::Page, false},
    {"/newWalletBackupView", "DNewWalletBackup", RouteKind::Page, false},
    {"/newWalletBackupCheck", "DNewWalletBackupCheck", RouteKind::Page, false},
    {"/newWalletBackupCheckFailed", "DNewWalletBackupCheckFailed", RouteKind::Page, false},
    {"/newWalletBackupCheckSucceed", "DNewWalletBackupCheckSucceed", RouteKind::Page, false},
    {"/newWalletPinWelcome", "NewWalletPinWelcome", RouteKind::Page, false},
    {"/registered", "DesktopWalletMain", RouteKind::Dialog, true},
    {"/settingsPage", "DSettings", RouteKind::Dialog, true},
    {"/settingsBackup", "DSettingsViewBackup", RouteKind::Dialog, true},
    {"/settingsDescriptors", "DWalletDescriptors", RouteKind::Dialog, true},
    {"/settingsAboutUs", "DSettingsAboutUs", RouteKind::Dialog, true},
    {"/settingsLogs", "DSettingsLogs", RouteKind::Dialog, true},
    {"/pinSuccess", "DSettingsPinSuccess", RouteKind::Dialog, true},
    {"/settingsNetwork", "DSettingsNetworkAccess", RouteKind::Dialog, true},
    {"/stokrLogin", "DAmpLoginStokr", RouteKind::Dialog, true},
    {"/ampRegister", "DAmpRegister", RouteKind::Page, false},
    {"/roziRegister", "DAmpLoginRozi", RouteKind::Dialog, true},
    {"/roziSubmitAmp", "DRoziSubmitAmp", RouteKind::Dialog, true},
    {"/roziSubmitFinish", "DRoziSubmitFinishDialog", RouteKind::Dialog, true},
    {"/jadeImport", "DJadeImport", RouteKind::Dialog, true},
    {"/jadeInfoDialog", "DJadeInfoDialog", RouteKind::Dialog, true},
    {"/settingsFiat", "DSettingsDefaultCurrency", RouteKind::Dialog, true},
    {"/stokrRestrictionsInfo", "DStokrCountryRestrictionsInfoPopup", RouteKind::Dialog, false},
    {"/stokrRegister", "DStokrNeedRegisterPopup", RouteKind::Dialog, false},
};

// Looks a name up as if no first launch were running unless told otherwise; that matters for
// "/pinSetup", which is a dialog with Empty and a page while a wallet is being created or
// imported.
RouteSpec route(const char* name, FirstLaunch firstLaunch = FirstLaunch::Empty)
{
    return routeFor(QString::fromLatin1(name), firstLaunch);
}

// The shell with the real back step of the wallet (never started).
struct ShellRig {
    // The shell's back step is the wallet's own goBack(), so a barrier click in these tests runs
    // the real back table and changes the shared state. The lambda holds this, so a rig has to
    // stay where it was built and can't be copied or moved.
    ShellRig()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})},
          shell{state, [this] { return wallet.goBack(); }}
    {
    }
    // Setting a status only marks it for mapping on the next turn of the event loop. Calling
    // mapPending() here applies it at once, so routes() can be read straight after set().
    void set(Status status)
    {
        state.pageStatus().set(status);
        shell.mapPending();
    }
    QStringList routes() { return shell.routes()->names(); }
    // back() needs at least one route. The shell starts with "/" and the stack refuses to pop its
    // last route, so there is one to read.
    int topKey() { return shell.routes()->entries().back().key; }

    // Declared first on purpose: members are built in this order and destroyed in reverse, so the
    // state exists before the wallet and the shell that are built on it, and outlives both.
    AppState state;
    CorvantaWallet wallet;
    DesktopShell shell;
};

// The two sides get different transaction ids so that a test can see which one was picked:
// "recv-tx" is expected for a peg-in and "send-tx" for a peg-out.
proto::TransItem pegItem(bool pegIn)
{
    proto::TransItem item;
    item.set_id("item-1");
    item.mutable_peg()->set_is_peg_in(pegIn);
    item.mutable_peg()->set_txid_send("send-tx");
    item.mutable_peg()->set_txid_recv("recv-tx");
    return item;
}

}  // namespace

// The slots share only the logger and the captured lines; application state is built inside the
// test that needs it, so no status, route or journal entry carries over from one slot to the next.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the replaced logger serves the whole class.
    // Without it the comparisons of warnings would have nothing to read.
    void initTestCase()
    {
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"),
            [](LogLevel level, const QString& line) {
                // Every page status is traced at debug level; the tests look at warnings.
                if (level != LogLevel::debug) {
                    captured.append(line);
                }
            },
            true));
    }

    // Qt Test calls this before each test function, so a warning from one test can't show up in
    // the next one's comparison.
    void init() { captured.clear(); }

    void everyStatusMapsToItsRouteOperation()
    {
        const QMetaEnum statuses = QMetaEnum::fromType<Status>();
        // The enum's own key count guards the table: a status added to the enum without a row in
        // MAP_ROWS fails here, before the loop that could not notice it.
        QCOMPARE(static_cast<int>(std::size(MAP_ROWS)), statuses.keyCount());
        for (const MapRow& row : MAP_ROWS) {
            const NavOperation operation = mapStatus(row.status, FirstLaunch::Empty);
            const QString name = PageStatus::nameOf(row.status);
            // The status name is passed as the message because the loop runs inside one test
            // function; a plain QVERIFY would not tell which row failed.
            QVERIFY2(operation.kind == row.kind, qPrintable(name));
            QCOMPARE(operation.route, QString::fromLatin1(row.route));
            if (row.kind == Kind::Unhandled) {
                QCOMPARE(operation.warning, QStringLiteral("Unhandled Status.") + name);
            } else {
                // A status must lead to a route that the route table knows; otherwise the shell
                // would show the ERROR view for it.
                QVERIFY2(route(row.route).known, qPrintable(name));
            }
        }
        // The loop builds its expected warnings with the same nameOf() the messages follow, so a
        // changed spelling could pass there. This literal fixes the text itself, "lockedWalet"
        // included.
        QCOMPARE(mapStatus(Status::LockedWalet, FirstLaunch::Empty).warning, QStringLiteral("Unhandled Status.lockedWalet"));
        // This status does two things: by its row above it replaces the routes with "/registered",
        // and it also carries a flow to run.
        QCOMPARE(mapStatus(Status::ImportWalletSuccess, FirstLaunch::Empty).flow, Flow::ImportWalletBiometricPrompt);
    }

    // With Empty, PIN set-up is a dialog laid over the first route (MAP_ROWS and the check below).
    // While a wallet is being created or imported it is a page that replaces all routes, so the
    // status map and the route table have to switch together.
    void pinStatusesDependOnTheFirstLaunchState()
    {
        for (FirstLaunch flow : {FirstLaunch::CreateWallet, FirstLaunch::ImportWallet}) {
            QCOMPARE(mapStatus(Status::PinSetup, flow), (NavOperation{Kind::ReplaceAll, "/pinSetup", Flow::None, {}}));
            QCOMPARE(mapStatus(Status::PinWelcome, flow).kind, Kind::ReplaceAll);
            QCOMPARE(route("/pinSetup", flow), (RouteSpec{"/pinSetup", "DPinSetup", RouteKind::Page, false, true}));
        }
        QCOMPARE(route("/pinSetup"), (RouteSpec{"/pinSetup", "DPinSetup", RouteKind::Dialog, true, true}));
        // FlowOnly goes with an empty route: the stack is left alone, and the flow itself moves on
        // by setting the next status. Which flow runs depends on whether the wallet is being
        // created or imported.
        QCOMPARE(mapStatus(Status::PinSuccess, FirstLaunch::CreateWallet),
                 (NavOperation{Kind::FlowOnly, {}, Flow::BiometricSkipThenBackupPrompt, {}}));
        QCOMPARE(mapStatus(Status::PinSuccess, FirstLaunch::ImportWallet),
                 (NavOperation{Kind::FlowOnly, {}, Flow::BiometricSkipThenImportBiometricPrompt, {}}));
    }

    void routeNamesGiveTheirViewsAndUnknownNamesTheErrorPage()
    {
        for (const RouteRow& row : ROUTE_ROWS) {
            QCOMPARE(route(row.name), (RouteSpec{row.name, row.view, row.kind, row.barrierCloses, true}));
        }
        // Names are matched exactly: a lost leading slash, an added closing one or other letter
        // case makes a name unknown. The returned spec keeps the name that was asked for, so the
        // log can show it.
        for (const char* unknown : {"/nowhere", "", "noWallet", "/noWallet/", "/NOWALLET"}) {
            QCOMPARE(route(unknown), (RouteSpec{unknown, "ERROR", RouteKind::Page, false, false}));
        }
        // The reverse of mapStatus, used to decide whether a dialog belongs to the current status.
        // Both ImportWalletSuccess and Registered lead to "/registered", and the reverse look-up
        // settles on Registered. A dialog that no status opens, such as "/jadeInfoDialog", gives
        // nullopt.
        QCOMPARE(statusOfRoute(u"/settingsFiat", FirstLaunch::Empty), Status::SettingsCurrency);
        QCOMPARE(statusOfRoute(u"/stokrRegister", FirstLaunch::Empty), Status::StokrNeedRegister);
        QCOMPARE(statusOfRoute(u"/registered", FirstLaunch::Empty), Status::Registered);
        QCOMPARE(statusOfRoute(u"/jadeInfoDialog", FirstLaunch::Empty), std::nullopt);
    }

    // The second argument tells whether the click came from the route navigator (true) or the
    // outer one (false). Stepping back is right only for a dialog that the current status opened;
    // stepping back for another dialog would change the status of the page beneath it.
    void barrierGoesBackOnlyForTheCurrentStatusRoute()
    {
        const auto settings = route("/settingsPage");
        QCOMPARE(barrierAction(settings, true, Status::SettingsPage, FirstLaunch::Empty), BarrierAction::GoBack);
        // A dialog no status stands for, or on the outer navigator: removed.
        QCOMPARE(barrierAction(route("/jadeInfoDialog"), true, Status::Registered, FirstLaunch::Empty),
                 BarrierAction::Pop);
        QCOMPARE(barrierAction({"/desktopPopup", "DSendPopup", RouteKind::Dialog, true, true}, false,
                               Status::Registered, FirstLaunch::Empty),
                 BarrierAction::Pop);
        // The status matches the route here, yet the click is ignored because the spec says that
        // its barrier doesn't close it. That is checked ahead of any back step. "/noWallet" below
        // is ignored as a page.
        QCOMPARE(barrierAction(route("/stokrRegister"), true, Status::StokrNeedRegister, FirstLaunch::Empty),
                 BarrierAction::Ignore);
        QCOMPARE(barrierAction(route("/noWallet"), true, Status::NoWallet, FirstLaunch::Empty), BarrierAction::Ignore);
    }

    // The bridge steps back by the back table's names: every status must be there.
    void everyStatusHasItsPlaceInTheBackTable()
    {
        const QMetaEnum statuses = QMetaEnum::fromType<Status>();
        // With equal counts, and each name found below and read back unchanged, the enum and the
        // back table stay in step when a status is added or renamed on one side only.
        QCOMPARE(statuses.keyCount(), security::kPageStatusCount);
        for (int i = 0; i < statuses.keyCount(); ++i) {
            // value(i) is used and not i itself, because the position of a key in the enum need
            // not equal its value.
            const QString name = PageStatus::nameOf(static_cast<Status>(statuses.value(i)));
            const auto status = security::pageStatusFromName(name);
            // Ends the test when the name isn't found, so the optional is not dereferenced empty
            // on the next line.
            QVERIFY2(status.has_value(), qPrintable(name));
            QCOMPARE(security::pageStatusName(*status), name);
        }
    }

    // goBack() returns true when there is nothing to go back to, as on the first-launch page.
    // False covers two outcomes: a step was taken, or the status has no step and was only logged.
    void goBackAppliesTheStepAndItsEffects()
    {
        ShellRig rig;
        // Another section is chosen first, so the comparison with the default arguments below
        // proves that the step back really reset them.
        rig.state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(3));
        rig.state.pageStatus().set(Status::AssetDetails);
        QVERIFY(!rig.wallet.goBack());
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
        QCOMPARE(rig.state.uiStateArgs().arguments(), UiStateArgs::Arguments{});

        rig.state.pageStatus().set(Status::SwapWaitPegTx);
        // Switched on after the status was set, so the journal holds only what goBack() did. The
        // list that follows is ordered: the pegs section is selected and the swap form reset
        // before the status changes, so whoever reacts to "registered" finds both done.
        rig.state.journal().setEnabled(true);
        QVERIFY(!rig.wallet.goBack());
        QCOMPARE(rig.state.journal().entries(), (QStringList{"uiStateArgs=WalletMainArguments(4, pegs)",
                                                             "swapHelper.swapReset", "swapState.reset",
                                                             "pageStatus=registered"}));
        rig.state.journal().clear();

        rig.state.pageStatus().set(Status::NoWallet);
        QVERIFY(rig.wallet.goBack());  // nothing before the first-launch page
        QCOMPARE(rig.state.pageStatus().status(), Status::NoWallet);

        rig.state.pageStatus().set(Status::PinSetup);
        // Cleared so that the comparison below sees the warning of this one call and nothing
        // logged by the steps before it.
        captured.clear();
        QVERIFY(!rig.wallet.goBack());
        QCOMPARE(rig.state.pageStatus().status(), Status::PinSetup);
        QCOMPARE(captured, QStringList{"Corvanta: Unhandled goBack status Status.pinSetup"});
    }

    void routeStackOperations()
    {
        RouteStack stack;
        // The signal carries the removed route's key and its result; spying on it shows what the
        // owner of a route hears when the route goes.
        QSignalSpy removed{&stack, &RouteStack::routeRemoved};
        const int first = stack.push(route("/"));
        QVERIFY(!stack.pop());  // the last route stays
        stack.replaceAll(route("/noWallet"));
        QCOMPARE(stack.names(), QStringList{"/noWallet"});
        QCOMPARE(removed.count(), 1);
        // Taking the entry out also empties the spy, and the key shows that it was the "/" route
        // that was reported, not the one that took its place.
        QCOMPARE(removed.takeFirst().at(0).toInt(), first);

        stack.toFirstThenReplace(route("/registered"));
        // Keeps the first route and puts this one above it; push() then adds the pop-up on top
        // without removing anything, which gives the three names below.
        stack.overFirst(route("/settingsPage"));
        const int popup = stack.push({"/desktopPopup", "DSendPopup", RouteKind::Dialog, true, true});
        QCOMPARE(stack.names(), (QStringList{"/registered", "/settingsPage", "/desktopPopup"}));
        // Dialogs leave the routes below them drawn; a page covers them.
        const auto covered = [&stack](int row) { return stack.data(stack.index(row), RouteStack::CoveredRole).toBool(); };
        QVERIFY(!covered(0) && !covered(1) && !covered(2));
        QVERIFY(stack.data(stack.index(2), RouteStack::TopRole).toBool());
        QVERIFY(!stack.data(stack.index(1), RouteStack::TopRole).toBool());

        // Earlier operations may have left signals behind; after clearing, takeFirst() reads the
        // one from remove().
        removed.clear();
        // Removes a route by its key and hands the result on with the signal, which is how a
        // pop-up's answer can reach whoever opened it.
        QVERIFY(stack.remove(popup, QStringLiteral("sent")));
        QCOMPARE(removed.takeFirst(), (QList<QVariant>{popup, QStringLiteral("sent")}));

        // overFirst drops what lay above the first route, here the settings dialog, before it adds
        // its own.
        stack.overFirst(route("/ampRegister"));  // a page over the main page
        QCOMPARE(stack.names(), (QStringList{"/registered", "/ampRegister"}));
        // The same row was uncovered under two dialogs; now a page lies over it, so it no longer
        // needs to be drawn.
        QVERIFY(covered(0));
        stack.toFirstThenReplace(route("/registered"));
        QCOMPARE(stack.names(), QStringList{"/registered"});
        QVERIFY(!covered(0));

        stack.push({"/desktopPopup", "A", RouteKind::Dialog, true, true});
        stack.push({"/desktopQuoteError", "B", RouteKind::Dialog, true, true});
        stack.push({"/desktopPopup", "C", RouteKind::Dialog, true, true});
        stack.push({"/desktopPopup", "D", RouteKind::Dialog, true, true});
        // Removal starts at the top and stops at the first other name: D and C go, the quote error
        // ends it, and A stays although it has the searched name. A second call finds the quote
        // error on top and removes nothing.
        QCOMPARE(stack.popWhileNamed(QStringLiteral("/desktopPopup")), 2);
        QCOMPARE(stack.topName(), QStringLiteral("/desktopQuoteError"));
        QCOMPARE(stack.popWhileNamed(QStringLiteral("/desktopPopup")), 0);
    }

    void theListenerMapsChangesButNotTheFirstValue()
    {
        AppState state;
        // Set before the shell exists: the value found at construction is not mapped, so the stack
        // still shows "/" and not "/noWallet".
        state.pageStatus().set(Status::NoWallet);
        DesktopShell shell{state, [] { return false; }};
        QCOMPARE(shell.routes()->names(), QStringList{"/"});
        QCOMPARE(shell.outer()->count(), 1);
        state.pageStatus().set(Status::SelectEnv);
        QCOMPARE(shell.routes()->names(), QStringList{"/"});  // on the next turn
        // Waits with the event loop running, since the mapping was only queued by the change. The
        // remaining steps call mapPending() and need no waiting.
        QTRY_COMPARE(shell.routes()->names(), QStringList{"/noWallet"});

        // Several changes in one turn are mapped once, as the last.
        state.pageStatus().set(Status::ReviewLicense);
        state.pageStatus().set(Status::Registered);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});
        // Kept to show later that the main page is still the same route and not a new one with the
        // same name; a new key would mean that the page had been rebuilt and its contents lost.
        const int mainKey = shell.routes()->entries().back().key;

        state.pageStatus().set(Status::SettingsPage);
        shell.mapPending();
        state.pageStatus().set(Status::SettingsCurrency);
        shell.mapPending();
        // The settings page is gone and not left under the currency dialog: OverFirst keeps just
        // the first route, so settings dialogs replace one another.
        QCOMPARE(shell.routes()->names(), (QStringList{"/registered", "/settingsFiat"}));
        QCOMPARE(shell.routes()->entries().front().key, mainKey);  // the main page stays alive

        // A phone status changes nothing and is logged.
        captured.clear();
        state.pageStatus().set(Status::LockedWalet);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), (QStringList{"/registered", "/settingsFiat"}));
        QCOMPARE(captured, QStringList{"Corvanta: Unhandled Status.lockedWalet"});

        // registered while a settings dialog is open: the main page alone.
        state.pageStatus().set(Status::Registered);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});

        // A change of the first-launch state alone maps the same status again.
        state.pageStatus().set(Status::PinSetup);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), (QStringList{"/registered", "/pinSetup"}));
        // The status stays PinSetup, but its mapping depends on the first-launch state as well: a
        // dialog over "/registered" turns into a page that replaces both routes. The shell
        // therefore has to listen to both values.
        state.login().setFirstLaunch(FirstLaunch::CreateWallet);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), QStringList{"/pinSetup"});
        QVERIFY(!shell.routes()->data(shell.routes()->index(0), RouteStack::DialogRole).toBool());
    }

    void pinSuccessOfAFirstLaunchRunsTheFlowsInsteadOfARoute()
    {
        AppState state;
        DesktopShell shell{state, [] { return false; }};
        state.login().setFirstLaunch(FirstLaunch::CreateWallet);
        // Mapped before the journal is switched on, so the list below starts with PinSuccess and
        // its consequences.
        state.pageStatus().set(Status::NewWalletPinWelcome);
        shell.mapPending();
        state.journal().setEnabled(true);
        state.pageStatus().set(Status::PinSuccess);
        shell.mapPending();
        // One mapPending() call gave all three entries: PinSuccess was mapped, its flow skipped
        // the biometric step, and that flow set the next status while the mapping was still
        // running.
        QCOMPARE(state.journal().entries(),
                 (QStringList{"pageStatus=pinSuccess", "walletFlows.walletBiometricSkip",
                              "pageStatus=newWalletBackupPrompt"}));
        // The status set from inside the flow is itself only pending; this second call maps it and
        // brings up the backup prompt.
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), QStringList{"/newWalletBackupPrompt"});

        state.journal().clear();
        // Both values change before one mapPending(), so they are mapped together: the status is
        // read with the Empty state and takes its route as well as its flow.
        state.login().setFirstLaunch(FirstLaunch::Empty);
        state.pageStatus().set(Status::ImportWalletSuccess);
        shell.mapPending();
        QCOMPARE(state.journal().entries(),
                 (QStringList{"firstLaunchState=FirstLaunchStateTypeEmpty", "pageStatus=importWalletSuccess",
                              "walletFlows.setImportWalletBiometricPrompt"}));
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});
    }

    void unknownRouteNamesShowTheErrorPage()
    {
        AppState state;
        DesktopShell shell{state, [] { return false; }};
        captured.clear();
        // Pushed by name without a status behind it. An unknown name still gets a route, placed
        // over the existing one, and shows the ERROR view with a warning in the log.
        shell.pushNamed(QStringLiteral("/nowhere"));
        QCOMPARE(shell.routes()->names(), (QStringList{"/", "/nowhere"}));
        QCOMPARE(shell.routes()->data(shell.routes()->index(1), RouteStack::ViewRole).toString(),
                 QStringLiteral("ERROR"));
        QCOMPARE(captured, QStringList{"Corvanta: Unhandled page status /nowhere"});
        shell.pushNamed(QStringLiteral("/newWalletBackupSkipPrompt"));
        // A count still at one means that the known name added no warning of its own.
        QCOMPARE(captured.size(), 1);
    }

    // Closing a status dialog by its barrier used to leave the status behind, so the
    // same status could never open the dialog again.
    void aBarrierClickStepsBackSoTheSameStatusOpensAgain()
    {
        ShellRig rig;
        rig.set(Status::Registered);
        rig.set(Status::SettingsPage);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/settingsPage"}));
        // The click changes the status and not the stack: "/settingsPage" leaves when the new
        // status is mapped by the mapPending() below.
        rig.shell.barrierClicked(rig.shell.routes(), rig.topKey());
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
        rig.shell.mapPending();
        QCOMPARE(rig.routes(), QStringList{"/registered"});
        rig.set(Status::SettingsPage);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/settingsPage"}));

        // A sub-page steps back to the settings page.
        rig.set(Status::SettingsAboutUs);
        rig.shell.barrierClicked(rig.shell.routes(), rig.topKey());
        rig.shell.mapPending();
        QCOMPARE(rig.state.pageStatus().status(), Status::SettingsPage);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/settingsPage"}));

        // PIN set-up from the settings has no back step: the route closes and the
        // status follows the main page left showing.
        rig.set(Status::PinSetup);
        rig.shell.barrierClicked(rig.shell.routes(), rig.topKey());
        // Read before mapPending(): without a back step the shell removes the route itself, at
        // once, and then sets the status to match the route left on top.
        QCOMPARE(rig.routes(), QStringList{"/registered"});
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
        // The status set by the click is mapped now and must change nothing, as the stack already
        // shows its route.
        rig.shell.mapPending();
        QCOMPARE(rig.routes(), QStringList{"/registered"});
        rig.set(Status::PinSetup);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/pinSetup"}));

        // STOKR notices stay; the main page's own barrier changes nothing.
        rig.set(Status::StokrNeedRegister);
        rig.shell.barrierClicked(rig.shell.routes(), rig.topKey());
        rig.shell.mapPending();
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/stokrRegister"}));
        rig.set(Status::Registered);
        // "/registered" is itself a dialog with a closing barrier in the route table, so this
        // click gets past the checks that stop a page. The main page must still be there
        // afterwards, with its status unchanged.
        rig.shell.barrierClicked(rig.shell.routes(), rig.topKey());
        rig.shell.mapPending();
        QCOMPARE(rig.routes(), QStringList{"/registered"});
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
    }

    void popupsOpenOnTheirNavigatorAndCloseTogether()
    {
        ShellRig rig;
        rig.set(Status::Registered);
        DesktopShell& shell = rig.shell;
        QVariantList results;
        const auto record = [&results](const QVariant& result) { results.append(result); };
        // SendTx and SelectInputs open on the route navigator and RecvAddress on the outer one,
        // although all three use the name "/desktopPopup"; the two comparisons below tell the
        // navigators apart.
        shell.openPopup(Popup::SendTx, {}, record);
        shell.openPopup(Popup::SelectInputs);
        shell.openPopup(Popup::RecvAddress);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/desktopPopup", "/desktopPopup"}));
        QCOMPARE(shell.outer()->names(), (QStringList{"/", "/desktopPopup"}));

        // A settings status removes the send pop-up (route navigator), not the receive one.
        rig.set(Status::SettingsPage);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/settingsPage"}));
        QCOMPARE(shell.outer()->names(), (QStringList{"/", "/desktopPopup"}));
        // Mapping the status removed two pop-ups, but only the send one was opened with a
        // callback, so there is one result. It is an empty QVariant because no answer was given.
        QCOMPARE(results, QVariantList{QVariant{}});
        rig.set(Status::Registered);

        // closePopups stops at the accept-quote error on each navigator.
        shell.openPopup(Popup::SendTx);
        shell.openPopup(Popup::AcceptQuoteError);
        shell.openPopup(Popup::SelectInputs);
        // On the route navigator only SelectInputs goes: the error below it stops the removal, so
        // the send pop-up under the error stays too. The receive pop-up on the outer navigator has
        // no such error above or below it and closes.
        shell.closePopups();
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/desktopPopup", "/desktopQuoteError"}));
        QCOMPARE(shell.outer()->names(), QStringList{"/"});

        // A barrier click on a pop-up closes it without a result.
        results.clear();
        // The returned key names this one route; barrierClicked needs it together with the
        // navigator that holds the route, here the outer one.
        const int key = shell.openPopup(Popup::ViewTx, {}, record);
        shell.barrierClicked(shell.outer(), key);
        QCOMPARE(shell.outer()->names(), QStringList{"/"});
        QCOMPARE(results, QVariantList{QVariant{}});
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);

        // An order that did not start is said until its own button closes it.
        rig.shell.routes()->popWhileNamed(QStringLiteral("/desktopQuoteError"));
        rig.shell.routes()->popWhileNamed(QStringLiteral("/desktopPopup"));
        const int error = shell.openPopup(Popup::StartOrderError, {}, record);
        shell.barrierClicked(shell.routes(), error);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/startOrderErrorDialog"}));
        QCOMPARE(shell.routes()->entries().back().spec.view, QStringLiteral("DStartOrderErrorDialog"));
        // For contrast with the start-order error: this one closes on a barrier click, so the
        // route list is back to what it was before it opened.
        const int edit = shell.openPopup(Popup::EditOrderError);
        shell.barrierClicked(shell.routes(), edit);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/startOrderErrorDialog"}));
        // So is the outcome of a placed order.
        const int submitted = shell.openPopup(Popup::OrderSubmitResult);
        shell.barrierClicked(shell.routes(), submitted);
        QCOMPARE(rig.routes(), (QStringList{"/registered", "/startOrderErrorDialog", "/orderSubmitDialog"}));
    }

    void showTxReplacesTheOpenDetailsAndNamesThePegsTransaction()
    {
        ShellRig rig;
        rig.set(Status::Registered);
        rig.shell.showTx(pegItem(true), true);
        QCOMPARE(rig.state.transactions().currentTxPopupItem(), QStringLiteral("recv-tx"));
        // The second call replaces the open details and doesn't stack another pop-up on them, so
        // the outer navigator still has one above "/".
        rig.shell.showTx(pegItem(false), true);
        QCOMPARE(rig.state.transactions().currentTxPopupItem(), QStringLiteral("send-tx"));
        QCOMPARE(rig.shell.outer()->names(), (QStringList{"/", "/desktopPopup"}));
        QCOMPARE(rig.shell.outer()->entries().back().spec.view, QStringLiteral("DPegPopup"));

        // The library's swap result reaches the same pop-up through the dialogs family.
        proto::TransItem tx;
        tx.set_id("item-2");
        tx.mutable_tx()->set_txid("plain-tx");
        // The call goes through the state and not the shell, and ends in the same place: the peg's
        // pop-up is replaced, the view becomes the one for plain transactions, and the id comes
        // from the item's tx part.
        rig.state.dialogs().showTx(tx, false);
        QCOMPARE(rig.shell.outer()->names(), (QStringList{"/", "/desktopPopup"}));
        QCOMPARE(rig.shell.outer()->entries().back().spec.view, QStringLiteral("DTxPopup"));
        QCOMPARE(rig.state.transactions().currentTxPopupItem(), QStringLiteral("plain-tx"));
    }

    void theNavigationBarNumbersItsButtonsApart()
    {
        QList<int> indices;
        QStringList labels;
        for (const NavigationButton& button : navigationButtons()) {
            indices.append(button.index);
            labels.append(QString::fromLatin1(button.label));
        }
        // A button's place in the bar is not its index: Peg-In/Out stands fourth with index 4 and
        // Transactions fifth with index 3. Code that has a position must read the button's index
        // before it selects a section.
        QCOMPARE(indices, (QList<int>{0, 1, 2, 4, 3, 5}));
        QCOMPARE(labels, (QStringList{"Home", "Swap Markets", "Instant Swap", "Peg-In/Out", "Transactions", "Addresses"}));
        using Item = UiStateArgs::NavigationItem;
        // Indices outside the bar, such as 7 and -1, fall back to Home, but the arguments keep the
        // number as it was given.
        const struct {
            int index;
            Item item;
        } rows[] = {{0, Item::Home},        {1, Item::Markets},   {2, Item::Swap},  {3, Item::Transactions},
                    {4, Item::Pegs},        {5, Item::Addresses}, {7, Item::Home},  {-1, Item::Home}};
        for (const auto& row : rows) {
            QCOMPARE(UiStateArgs::fromIndexDesktop(row.index), (UiStateArgs::Arguments{row.index, row.item}));
        }
        // The two flags ask for the switch to pegs and the switch to swaps. They are set for those
        // two sections only; Transactions has neither, and at most one is set in the cases here.
        QCOMPARE(navigationPress(4), (NavigationPress{{4, Item::Pegs}, true, false}));
        QCOMPARE(navigationPress(2), (NavigationPress{{2, Item::Swap}, false, true}));
        QCOMPARE(navigationPress(3), (NavigationPress{{3, Item::Transactions}, false, false}));
        // The phone's tabs: Home, Accounts, Markets, Instant Swap, Peg-In/Out.
        const struct {
            int index;
            NavigationPress press;
        } tabs[] = {
            {0, {{0, Item::Home}, false, false}},    {1, {{1, Item::Accounts}, false, false}},
            {2, {{2, Item::Markets}, false, false}}, {3, {{3, Item::Swap}, false, true}},
            {4, {{4, Item::Pegs}, true, false}},     {9, {{9, Item::Home}, false, false}},
        };
        // The same number means different sections in the two numberings: 3 is Instant Swap on the
        // phone and Transactions on the desktop. The numbering therefore has to be passed along;
        // without it the desktop's is used.
        for (const auto& tab : tabs) {
            QCOMPARE(navigationPress(tab.index, Numbering::Phone), tab.press);
        }
    }

    // The journal records the steps of a press in order. The form is reset before the section
    // changes, so the new section doesn't start with the old section's input.
    void pressingAButtonResetsTheSwapFormAndSelectsItsSection()
    {
        AppState state;
        MainNavigation navigation{state};
        state.journal().setEnabled(true);
        navigation.press(4);
        navigation.press(2);
        navigation.press(2);  // the highlighted one runs the same steps
        // The pegs press gives nine entries and each swap press seven; the pegs button resets the
        // form once more between its switch and clearing the amounts. Pressing the selected button
        // again is not skipped, which is how a user gets an empty form back.
        QCOMPARE(state.journal().entries(),
                 (QStringList{// the pegs button
                              "swapHelper.swapReset", "swapState.reset", "uiStateArgs=WalletMainArguments(4, pegs)",
                              "swapHelper.switchToPegs", "swapHelper.swapReset", "swapState.reset",
                              "swapHelper.clearAmounts", "swapHelper.swapReset", "swapState.reset",
                              // the swap button
                              "swapHelper.swapReset", "swapState.reset", "uiStateArgs=WalletMainArguments(2, swap)",
                              "swapHelper.switchToSwaps", "swapHelper.clearAmounts", "swapHelper.swapReset",
                              "swapState.reset",
                              // the swap button again
                              "swapHelper.swapReset", "swapState.reset", "uiStateArgs=WalletMainArguments(2, swap)",
                              "swapHelper.switchToSwaps", "swapHelper.clearAmounts", "swapHelper.swapReset",
                              "swapState.reset"}));
        // The fifth button of the bar is Transactions with index 3, so QML reading this list gets
        // the same order as navigationButtons().
        QCOMPARE(MainNavigation::buttons().at(4).index, 3);

        // A phone tab runs the same steps in the phone's numbering.
        state.journal().clear();
        navigation.pressTab(3);
        // Markets needs neither switch, so this press adds only three entries: the two resets and
        // the selected section.
        navigation.pressTab(2);
        QCOMPARE(state.journal().entries(),
                 (QStringList{"swapHelper.swapReset", "swapState.reset", "uiStateArgs=WalletMainArguments(3, swap)",
                              "swapHelper.switchToSwaps", "swapHelper.clearAmounts", "swapHelper.swapReset",
                              "swapState.reset", "swapHelper.swapReset", "swapState.reset",
                              "uiStateArgs=WalletMainArguments(2, markets)"}));
    }
};

// Routes are checked by name and view text and no QML is loaded, so a QCoreApplication with its
// event loop is enough; QTRY_COMPARE above needs that loop.
QTEST_GUILESS_MAIN(ShellTest)
#include "shell_test.moc"
