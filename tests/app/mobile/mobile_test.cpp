// The phone layout's rules: the page stack moves between page statuses by removing and
// inserting only the pages that differ (a page that stays keeps its row and key), and
// the wallet shell's back-to-exit rule on Home.
#include "app/mobile/back_to_exit.h"
#include "app/mobile/page_stack_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace corvanta::app;
using namespace corvanta::app::mobile;
using namespace std::chrono_literals;

namespace {

QStringList names(const PageStackModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.append(model.data(model.index(row), PageStackModel::NameRole).toString());
    }
    return out;
}

QList<std::uint64_t> keys(const PageStackModel& model)
{
    QList<std::uint64_t> out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.append(model.keyAt(row));
    }
    return out;
}

}  // namespace

class MobileTest : public QObject {
    Q_OBJECT

private slots:
    void stackMovesByTheSmallestChange_data();
    void stackMovesByTheSmallestChange();
    void topAndCoveredRolesFollowTheStack();
    void aStatusWithoutPagesLeavesTheStack();
    void backToExitOnHome();
};

void MobileTest::stackMovesByTheSmallestChange_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<Status>("to");
    QTest::addColumn<QStringList>("pages");
    // Which of the old pages stay (by their position before), in order.
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");

    QTest::newRow("tab status to tab status: the shell stays")
        << Status::Registered << Status::AssetDetails << QStringList{"WalletMain"} << QList<int>{0} << 0 << 0;
    QTest::newRow("details over the shell: the shell stays")
        << Status::Registered << Status::TxDetails << QStringList{"WalletMain", "TxDetailsPopup"} << QList<int>{0}
        << 0 << 1;
    QTest::newRow("memo replaces shell and details")
        << Status::TxDetails << Status::TxEditMemo << QStringList{"TxMemo"} << QList<int>{} << 2 << 1;
    QTest::newRow("back from the memo builds both again")
        << Status::TxEditMemo << Status::TxDetails << QStringList{"WalletMain", "TxDetailsPopup"} << QList<int>{}
        << 1 << 2;
    QTest::newRow("a settings page over the settings: the settings stay")
        << Status::SettingsPage << Status::SettingsAboutUs << QStringList{"Settings", "SettingsAboutUs"}
        << QList<int>{0} << 0 << 1;
    QTest::newRow("one settings page for another")
        << Status::SettingsAboutUs << Status::SettingsNetwork << QStringList{"Settings", "SettingsNetwork"}
        << QList<int>{0} << 1 << 1;
    QTest::newRow("quiz to its failure: the prompt stays, both pop-ups go")
        << Status::NewWalletBackupCheck << Status::NewWalletBackupCheckFailed
        << QStringList{"WalletBackupNewPrompt", "WalletBackupCheckFailed"} << QList<int>{0} << 2 << 1;
    QTest::newRow("words to quiz: prompt and words stay")
        << Status::NewWalletBackupView << Status::NewWalletBackupCheck
        << QStringList{"WalletBackupNewPrompt", "WalletBackup", "WalletBackupCheck"} << QList<int>{0, 1} << 0 << 1;
    QTest::newRow("import back to the first page: the page below stays")
        << Status::ImportWallet << Status::NoWallet << QStringList{"FirstLaunchPage"} << QList<int>{0} << 1 << 0;
    QTest::newRow("first page to the import: the first page stays")
        << Status::NoWallet << Status::ImportWallet << QStringList{"FirstLaunchPage", "WalletImport"} << QList<int>{0}
        << 0 << 1;
    QTest::newRow("same pages, different status: nothing moves")
        << Status::NoWallet << Status::JadeImport << QStringList{"FirstLaunchPage"} << QList<int>{0} << 0 << 0;
    QTest::newRow("a different page altogether")
        << Status::NoWallet << Status::LockedWalet << QStringList{"WalletLocked"} << QList<int>{} << 1 << 1;
}

void MobileTest::stackMovesByTheSmallestChange()
{
    QFETCH(Status, from);
    QFETCH(Status, to);
    QFETCH(QStringList, pages);
    QFETCH(QList<int>, kept);
    QFETCH(int, removed);
    QFETCH(int, inserted);

    PageStackModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    model.setStatus(from);
    const QList<std::uint64_t> before = keys(model);
    QSignalSpy removals{&model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy insertions{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy resets{&model, &QAbstractItemModel::modelReset};

    model.setStatus(to);
    QCOMPARE(names(model), pages);
    QCOMPARE(removals.count(), removed);
    QCOMPARE(insertions.count(), inserted);
    QCOMPARE(resets.count(), 0);
    // The kept pages keep their keys, in order; every other page has a key never seen.
    QList<std::uint64_t> keptKeys;
    for (const int position : kept) {
        keptKeys.append(before.at(position));
    }
    QList<std::uint64_t> stayed;
    for (const std::uint64_t key : keys(model)) {
        if (before.contains(key)) {
            stayed.append(key);
        }
    }
    QCOMPARE(stayed, keptKeys);
}

void MobileTest::topAndCoveredRolesFollowTheStack()
{
    PageStackModel model;
    QSignalSpy changes{&model, &QAbstractItemModel::dataChanged};
    const auto role = [&](int row, int which) { return model.data(model.index(row), which).toBool(); };

    model.setStatus(Status::Registered);
    QVERIFY(role(0, PageStackModel::IsTopRole));
    QVERIFY(!role(0, PageStackModel::CoveredRole));

    // A full page over the shell hides it; the shell is no longer the top.
    model.setStatus(Status::SwapWaitPegTx);
    QCOMPARE(names(model), (QStringList{"WalletMain", "PegInAddress"}));
    QVERIFY(!role(0, PageStackModel::IsTopRole));
    QVERIFY(role(0, PageStackModel::CoveredRole));
    QVERIFY(role(1, PageStackModel::IsTopRole));
    QVERIFY(!changes.isEmpty());

    // Pop-ups leave what is under them drawn.
    model.setStatus(Status::NewWalletBackupCheck);
    QVERIFY(!role(0, PageStackModel::CoveredRole));
    QVERIFY(!role(1, PageStackModel::CoveredRole));
    QVERIFY(model.data(model.index(2), PageStackModel::PopupRole).toBool());
    QCOMPARE(model.topName(), QStringLiteral("WalletBackupCheck"));
}

void MobileTest::aStatusWithoutPagesLeavesTheStack()
{
    PageStackModel model;
    model.setStatus(Status::NoWallet);
    const QList<std::uint64_t> before = keys(model);
    model.setStatus(Status::NetworkAccessOnboarding);
    QCOMPARE(model.status(), Status::NetworkAccessOnboarding);
    QCOMPARE(names(model), QStringList{"FirstLaunchPage"});
    QCOMPARE(keys(model), before);
}

void MobileTest::backToExitOnHome()
{
    TimeMs now{1'000'000};
    const auto clock = [&now] { return now; };
    using Outcome = BackToExitRule::Outcome;

    {
        // Just after the shell appears, a press closes at once.
        BackToExitRule rule{clock};
        now += 2700ms;
        QCOMPARE(rule.pressed(), Outcome::Close);
    }
    {
        BackToExitRule rule{clock};
        now += 2701ms;
        QCOMPARE(rule.pressed(), Outcome::ShowNotice);
        QVERIFY(rule.noticeShown());
        // A second press while the notice shows dismisses it within 3 s: close.
        now += 2999ms;
        QCOMPARE(rule.pressed(), Outcome::Close);
        QVERIFY(!rule.noticeShown());
    }
    {
        BackToExitRule rule{clock};
        now += 10s;
        QCOMPARE(rule.pressed(), Outcome::ShowNotice);
        // The notice runs out by itself (3 s and its hide animation): the program stays.
        now += 3150ms;
        QCOMPARE(rule.noticeDismissed(), Outcome::Nothing);
        QVERIFY(!rule.noticeShown());
        // The next press is more than 2.7 s after the recorded one: the notice again.
        now += 1ms;
        QCOMPARE(rule.pressed(), Outcome::ShowNotice);
        // A tap on the notice within 3 s closes.
        now += 1s;
        QCOMPARE(rule.noticeDismissed(), Outcome::Close);
        // Nothing to dismiss afterwards.
        QCOMPARE(rule.noticeDismissed(), Outcome::Nothing);
    }
    {
        // A press while the notice shows is its dismissal: within 3 s of the one that
        // showed it, it closes.
        BackToExitRule rule{clock};
        now += 5s;
        QCOMPARE(rule.pressed(), Outcome::ShowNotice);
        now += 3000ms;
        QCOMPARE(rule.noticeDismissed(), Outcome::Nothing);
        QCOMPARE(rule.pressed(), Outcome::ShowNotice);
        now += 2700ms;
        QCOMPARE(rule.pressed(), Outcome::Close);
    }
}

QTEST_GUILESS_MAIN(MobileTest)
#include "mobile_test.moc"
