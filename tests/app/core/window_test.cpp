// Desktop window rules: launch size, minimum, chrome samples, the display under the
// pointer, restoring the stored placement, the stored form, start-up planning, and the
// geometry recorder and minimum listener against a scripted window.
#include "app/core/launch_plan.h"
#include "app/core/window_listeners.h"
#include "app/core/window_rules.h"
#include "tests/app/log_capture.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace corvanta::app;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

QStringList logLines;

struct ScriptedWindow : WindowAccess {
    QRectF frame{100, 50, 1200, 800};
    QSizeF content{1200, 772};
    bool maximized = false;
    bool fullScreen = false;
    bool minimized = false;
    std::optional<QSizeF> minimum;
    QRectF bounds() const override { return frame; }
    QSizeF contentSize() const override { return content; }
    bool isMaximized() const override { return maximized; }
    bool isFullScreen() const override { return fullScreen; }
    bool isMinimized() const override { return minimized; }
    void setMinimumSize(const QSizeF& size) override { minimum = size; }
};

DisplayGeometry display(double scale, QRectF area)
{
    return DisplayGeometry{scale, area};
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::captureLog(logLines);
    }
    void init() { logLines.clear(); }

    void launchSize_data()
    {
        QTest::addColumn<QSizeF>("workArea");
        QTest::addColumn<bool>("hasWorkArea");
        QTest::addColumn<QSizeF>("chrome");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("large work area is capped") << QSizeF{1440, 900} << true << QSizeF{0, 0} << QSizeF{1088, 880};
        QTest::newRow("small work area") << QSizeF{1000, 700} << true << QSizeF{0, 0} << QSizeF{1000, 700};
        QTest::newRow("no work area") << QSizeF{} << false << QSizeF{0, 0} << QSizeF{1088, 660};
        QTest::newRow("chrome is subtracted") << QSizeF{1440, 900} << true << QSizeF{0, 28} << QSizeF{1088, 852};
        QTest::newRow("unusable work area") << QSizeF{0, 900} << true << QSizeF{0, 0} << QSizeF{1088, 660};
        QTest::newRow("chrome too large") << QSizeF{10, 10} << true << QSizeF{20, 20} << QSizeF{1088, 660};
    }

    void launchSize()
    {
        QFETCH(QSizeF, workArea);
        QFETCH(bool, hasWorkArea);
        QFETCH(QSizeF, chrome);
        QFETCH(QSizeF, expected);
        QCOMPARE(desktopWindowSizeFor(hasWorkArea ? std::optional{workArea} : std::nullopt, chrome), expected);
    }

    void minimumSize()
    {
        const auto m1 = desktopMinimumSizeFor(QSizeF{0, 28}, QSizeF{1440, 900});
        QCOMPARE(m1.size, (QSizeF{1072, 648}));
        QVERIFY(!m1.capped);
        const auto m2 = desktopMinimumSizeFor(QSizeF{0, 28}, QSizeF{1000, 700});
        QCOMPARE(m2.size, (QSizeF{1000, 648}));
        QVERIFY(m2.capped);
        const auto m3 = desktopMinimumSizeFor(std::nullopt, std::nullopt);
        QCOMPARE(m3.size, (QSizeF{1088, 660}));
        const auto m4 = desktopMinimumSizeFor(QSizeF{80, 30}, QSizeF{1440, 900});  // implausible chrome
        QCOMPARE(m4.size, (QSizeF{1088, 660}));
        QVERIFY(isPlausibleChrome({64, 128}));
        QVERIFY(!isPlausibleChrome({65, 0}));
        QVERIFY(!isPlausibleChrome({0, NaN}));
    }

    void chromeSamples()
    {
        const auto first = desktopChromeSample({1000, 600}, {1000, 628}, std::nullopt);
        QVERIFY(!first.confirmed);
        QCOMPARE(first.sample, std::optional{QSizeF(0, 28)});
        const auto second = desktopChromeSample({1000, 600}, {1000, 628}, first.sample);
        QCOMPARE(second.confirmed, std::optional{QSizeF(0, 28)});
        const auto implausible = desktopChromeSample({1000, 600}, {1080, 630}, first.sample);
        QVERIFY(!implausible.confirmed && !implausible.sample);
    }

    void displayUnderThePointer()
    {
        const DisplayReport left{{1920, 1080}, QPointF{0, 25}, QSizeF{1920, 1055}};
        const DisplayReport right{{1280, 1024}, QPointF{1920, 0}, QSizeF{1280, 1024}};
        const DisplayReport hidden{{800, 600}, std::nullopt, QSizeF{800, 600}};
        QCOMPARE(desktopDisplayFor({hidden, left, right}, {1919, 30}, right).size, (QSizeF{1920, 1080}));
        QCOMPARE(desktopDisplayFor({left, right}, {1920, 30}, left).size, (QSizeF{1280, 1024}));
        // Right edge excluded; a display without a visible position never hits.
        QCOMPARE(desktopDisplayFor({hidden}, {10, 10}, left).size, (QSizeF{1920, 1080}));
        QCOMPARE(desktopWorkAreaOf(left), std::optional{QSizeF(1920, 1055)});
        QVERIFY(!desktopWorkAreaOf(DisplayReport{{1, 1}, QPointF{0, 0}, QSizeF{0, 900}}));
    }

    void restorePlacement_data()
    {
        QTest::addColumn<QList<DisplayGeometry>>("displays");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<bool>("restored");
        const QRectF a{0, 0, 1440, 900};
        const QRectF b{1440, 0, 1920, 1080};
        QTest::newRow("inside one display") << QList{display(2, a), display(2, b)} << QRectF{100, 50, 1200, 800} << true;
        QTest::newRow("inside the second") << QList{display(1, a), display(1, b)} << QRectF{1500, 10, 800, 600} << true;
        QTest::newRow("touching the edges") << QList{display(1, a)} << QRectF{240, 100, 1200, 800} << true;
        QTest::newRow("one point further") << QList{display(1, a)} << QRectF{241, 100, 1200, 800} << false;
        QTest::newRow("straddling two") << QList{display(1, a), display(1, b)} << QRectF{1000, 0, 800, 600} << false;
        QTest::newRow("mixed scale factors") << QList{display(2, a), display(1, b)} << QRectF{100, 50, 800, 600} << false;
        QTest::newRow("unknown scale factor") << QList{display(NaN, a)} << QRectF{100, 50, 800, 600} << false;
        QTest::newRow("no displays") << QList<DisplayGeometry>{} << QRectF{100, 50, 800, 600} << false;
        QTest::newRow("unusable bounds") << QList{display(1, a)} << QRectF{Inf, 0, 800, 600} << false;
    }

    void restorePlacement()
    {
        QFETCH(QList<DisplayGeometry>, displays);
        QFETCH(QRectF, bounds);
        QFETCH(bool, restored);
        const auto placement = desktopRestorePlacement(displays, bounds, true);
        QCOMPARE(placement.has_value(), restored);
        if (placement) {
            QCOMPARE(placement->bounds, bounds);
            QVERIFY(placement->maximized);
        }
    }

    void storedForm()
    {
        const auto read = DesktopWindowGeometry::fromJson(
            QStringLiteral(R"({"left": 100, "top": 50, "width": 1200, "height": 800})"));
        QVERIFY(read);
        QVERIFY(!read->maximized);
        QVERIFY(!read->displayId);
        QCOMPARE(read->toJson(),
                 QStringLiteral(R"({"left":100.0,"top":50.0,"width":1200.0,"height":800.0,"maximized":false,"displayId":null})"));
        QCOMPARE(read->text(), QStringLiteral("DesktopWindowGeometry(left: 100.0, top: 50.0, width: 1200.0, height: "
                                              "800.0, maximized: false, displayId: null)"));
        DesktopWindowGeometry g{1.5, 2, 3, 4, true, QStringLiteral("a\"b")};
        QCOMPARE(DesktopWindowGeometry::fromJson(g.toJson()), std::optional{g});
        QVERIFY(!DesktopWindowGeometry::fromJson(QStringLiteral("[1,2]")));
        QVERIFY(!DesktopWindowGeometry::fromJson(QStringLiteral(R"({"left":"1","top":0,"width":1,"height":1})")));
        QVERIFY(DesktopWindowGeometry::fromJson(
                    QStringLiteral(R"({"left":1,"top":0,"width":1,"height":1,"maximized":null})"))
                    .has_value());
        QVERIFY(!DesktopWindowGeometry::fromJson(QStringLiteral("not json")));
    }

    void planWithHostWorkArea()
    {
        LaunchInputs in;
        in.hostWorkAreaReply = QVariantMap{{"width", 1440}, {"height", 875}};
        const LaunchPlan plan = planDesktopLaunch(in);
        QCOMPARE(plan.size, (QSizeF{1088, 875}));
        QCOMPARE(plan.minimum, (QSizeF{1088, 660}));
        QVERIFY(plan.placeByHost && !plan.centre);
        QCOMPARE(logLines.filter("below the supported floor").size(), 0);
        QCOMPARE(logLines.last(),
                 QStringLiteral("Corvanta: Work area Size(1440.0, 875.0), window Size(1088.0, 875.0), minimum "
                                "Size(1088.0, 660.0)"));
    }

    void planWithSmallWorkArea()
    {
        LaunchInputs in;
        in.hostWorkAreaReply = QVariantMap{{"width", 1000}, {"height", 600}};
        const LaunchPlan plan = planDesktopLaunch(in);
        QCOMPARE(plan.size, (QSizeF{1000, 600}));
        QCOMPARE(plan.minimum, (QSizeF{1000, 600}));
        QCOMPARE(logLines.filter(QStringLiteral(
                                     "Work area Size(1000.0, 600.0) is below the supported floor: the window minimum "
                                     "is Size(1000.0, 600.0) rather than Size(1072.0, 620.0) plus the chrome"))
                     .size(),
                 1);
    }

    void planWithoutAnyWorkArea()
    {
        LaunchInputs in;
        in.hostWorkAreaReply = QVariantMap{{"width", 0}, {"height", 900}};
        in.displayError = QStringLiteral("no screens");
        const LaunchPlan plan = planDesktopLaunch(in);
        QCOMPARE(plan.size, (QSizeF{1088, 660}));
        QCOMPARE(plan.minimum, (QSizeF{1088, 660}));
        QVERIFY(plan.centre && !plan.placeByHost);
        QCOMPARE(logLines.filter("The placement channel reported no usable work area").size(), 1);
        QCOMPARE(logLines.filter("Cannot read the display layout: no screens").size(), 1);
    }

    void planFallsBackToTheDisplayUnderThePointer()
    {
        LaunchInputs in;
        in.hostError = QStringLiteral("no host");
        in.displays = {DisplayReport{{1920, 1080}, QPointF{0, 0}, QSizeF{1920, 1040}}};
        in.primary = in.displays.first();
        in.cursor = {10, 10};
        const LaunchPlan plan = planDesktopLaunch(in);
        QCOMPARE(plan.size, (QSizeF{1088, 880}));
        QVERIFY(plan.centre);
        QCOMPARE(logLines.filter("Cannot read the work area under the cursor: no host").size(), 1);
    }

    void planRestoresTheStoredGeometry()
    {
        LaunchInputs in;
        in.hostWorkAreaReply = QVariantMap{{"width", 1920}, {"height", 1080}};
        in.displayGeometries = {display(1, {0, 0, 1920, 1080})};
        in.storedGeometry = QStringLiteral(R"({"left":10,"top":20,"width":1100,"height":700,"maximized":true})");
        LaunchPlan plan = planDesktopLaunch(in);
        QVERIFY(plan.restored);
        QCOMPARE(plan.restored->bounds, (QRectF{10, 20, 1100, 700}));
        QVERIFY(plan.restored->maximized);
        QCOMPARE(plan.size, (QSizeF{1100, 700}));
        QVERIFY(!plan.centre && !plan.placeByHost);
        // Lying outside every work area: centred, with the info line.
        in.storedGeometry = QStringLiteral(R"({"left":1500,"top":20,"width":1100,"height":700})");
        plan = planDesktopLaunch(in);
        QVERIFY(!plan.restored);
        QCOMPARE(logLines.filter("is not restored on the displays").size(), 1);
    }

    void recorderStoresAfterTheBurst()
    {
        ScriptedWindow window;
        std::optional<DesktopWindowGeometry> stored;
        int saves = 0;
        DesktopWindowGeometryRecorder recorder{window, [&] { return stored; },
                                               [&](const DesktopWindowGeometry& g) {
                                                   stored = g;
                                                   ++saves;
                                               },
                                               20, 80};
        recorder.schedule();
        QTRY_COMPARE_WITH_TIMEOUT(saves, 1, 2000);
        QCOMPARE(stored->bounds(), window.frame);
        QVERIFY(!stored->maximized);
        // An endless burst stores at least at every maximum delay.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 800) {
            window.frame.translate(1, 0);
            recorder.schedule();
            QTest::qWait(5);
        }
        QVERIFY2(saves >= 3, qPrintable(QString::number(saves)));
        QTRY_COMPARE_WITH_TIMEOUT(stored->left, window.frame.left(), 2000);
        // Unchanged: nothing written.
        const int before = saves;
        recorder.flush();
        QCOMPARE(saves, before);
        // Maximised: the last normal bounds with the flag.
        const QRectF normal = window.frame;
        window.maximized = true;
        window.frame = {0, 0, 1920, 1080};
        recorder.schedule();
        recorder.flush();
        QCOMPARE(stored->bounds(), normal);
        QVERIFY(stored->maximized);
        // Minimised or full screen: nothing.
        window.maximized = false;
        window.minimized = true;
        recorder.flush();
        QVERIFY(stored->maximized);
        recorder.dispose();
        window.minimized = false;
        recorder.schedule();
        recorder.flush();
        QVERIFY(stored->maximized);
    }

    void recorderMaximisedBeforeAnySample()
    {
        ScriptedWindow window;
        window.maximized = true;
        std::optional<DesktopWindowGeometry> stored;
        DesktopWindowGeometryRecorder recorder{window, [&] { return stored; },
                                               [&](const DesktopWindowGeometry& g) { stored = g; }};
        recorder.flush();
        QVERIFY(!stored);  // nothing to store without a stored rectangle
        stored = DesktopWindowGeometry{5, 6, 700, 500, false, std::nullopt};
        recorder.flush();
        QCOMPARE(stored->bounds(), (QRectF{5, 6, 700, 500}));
        QVERIFY(stored->maximized);
    }

    void minimumListenerMeasuresTheChrome()
    {
        ScriptedWindow window;
        DesktopWindowMinimumListener listener{window, QSizeF{1000, 700}, 1};
        QSignalSpy finished{&listener, &DesktopWindowMinimumListener::finished};
        listener.start();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(listener.chrome(), std::optional{QSizeF(0, 28)});
        QCOMPARE(window.minimum, std::optional{QSizeF(1000, 648)});
        QCOMPARE(logLines.filter("is below the supported floor").size(), 1);
    }

    void minimumListenerGivesUpAfterFortyAttempts()
    {
        ScriptedWindow window;
        window.maximized = true;
        DesktopWindowMinimumListener listener{window, std::nullopt, 1};
        QSignalSpy finished{&listener, &DesktopWindowMinimumListener::finished};
        listener.start();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!window.minimum);
        QCOMPARE(logLines.filter("Window chrome not measured in 40 attempts; the launch minimum stands").size(), 1);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
