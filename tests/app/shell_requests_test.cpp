// Swap links, clicked notifications and local endpoint payments move the desktop shell
// the way the user's own clicks do, through start-up's links.
#include "app/core/options.h"
#include "app/desktop/desktop_shell.h"
#include "app/shell_requests_wiring.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta::app;
using namespace corvanta::app::desktop;

namespace {

/// Shows nothing: the test follows the shell, not the notifications.
class SilentSink : public NotificationSink {
public:
    void show(const QString&, const QString&, const QString&) override {}
};

/// The state, the bridge on the fake library and the connect hub of one run.
struct Rig {
    Rig()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})},
          hub{state, wallet}
    {
        wallet.setWorkDirectory(dir.path());
    }
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    ConnectHub hub;
};

}  // namespace

class ShellRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    void requestsFromBelowMoveTheMountedShell()
    {
        Rig rig;
        AppState& state = rig.state;
        ConnectHub& hub = rig.hub;
        SilentSink sink;
        LocalNotificationService service{sink};
        NotificationHelper helper{state, rig.wallet, service, true};
        DesktopShell shell{state, [] { return false; }};
        state.pageStatus().set(Status::Registered);
        shell.mapPending();
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});
        ShellRequests requests{state};
        followShellRequests(requests, hub, helper, state);

        // Pages: as the navigation bar's buttons open them.
        emit hub.linkListener().marketsPageRequested();
        QCOMPARE(state.uiStateArgs().navigationItem(), UiStateArgs::NavigationItem::Markets);
        emit helper.transactionsPageRequested();
        QCOMPARE(state.uiStateArgs().navigationItem(), UiStateArgs::NavigationItem::Transactions);
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});

        // Pop-ups: the send pop-up over the main page, in place of any other; closing
        // takes every pop-up and leaves the page.
        shell.openPopup(Popup::ExportCsv);
        QCOMPARE(shell.routes()->count(), 2);
        state.endpoint().requestSendPopup();
        QCOMPARE(shell.routes()->names(), (QStringList{"/registered", "/desktopPopup"}));
        QCOMPARE(shell.routes()->data(shell.routes()->index(1), RouteStack::ViewRole).toString(),
                 QStringLiteral("DSendPopup"));
        shell.openPopup(Popup::AssetInfo);
        QCOMPARE(shell.outer()->count(), 2);
        emit helper.closePopupsRequested();
        QCOMPARE(shell.routes()->names(), QStringList{"/registered"});
        QCOMPARE(shell.outer()->count(), 1);
        QCOMPARE(state.uiStateArgs().navigationItem(), UiStateArgs::NavigationItem::Transactions);
    }

    void onThePhoneASwapLinkOpensTheMarketsTab()
    {
        Rig rig;
        AppState& state = rig.state;
        ConnectHub& hub = rig.hub;
        followPhoneRequests(hub, state);
        emit hub.linkListener().marketsPageRequested();
        QCOMPARE(state.uiStateArgs().arguments(), UiStateArgs::fromIndex(2));
    }
};

QTEST_MAIN(ShellRequestsTest)
#include "shell_requests_test.moc"
