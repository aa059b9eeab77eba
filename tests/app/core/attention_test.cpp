// The window-attention channel: the placement reply, the window disposition rule, the
// Linux channel on a real window, and the recording double the sign requests use.
#include "app/core/window_attention.h"
#include "tests/app/recording_attention.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

using namespace corvanta::app;

// Checks two conversion rules with data tables and two attention channels with direct calls. Qt
// Test runs each _data slot first, then calls the slot of the same name once per row, so the
// column names and types must match the QFETCH lines there. One rule turns a QVariant reply into
// an optional placement; the other joins a placement and a window manager view into a disposition.
// The later slots drive QWindowAttention with a live and with a destroyed window, then a recording
// double through its DesktopAttention base. The slots share no state and do not depend on their
// order.
class AttentionTest : public QObject {
    Q_OBJECT

private slots:
    void placementReply_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("onActiveSpace");
        QTest::addColumn<bool>("hidden");
        // An invalid QVariant leaves its key out of the map instead of storing an empty value. So
        // object(true, {}) holds isOnActiveSpace and has no isHidden key at all.
        const auto object = [](QVariant active, QVariant hidden) {
            QVariantMap map;
            if (active.isValid()) {
                map.insert(QStringLiteral("isOnActiveSpace"), active);
            }
            if (hidden.isValid()) {
                map.insert(QStringLiteral("isHidden"), hidden);
            }
            return QVariant{map};
        };
        QTest::newRow("both bools") << object(true, false) << true << true << false;
        QTest::newRow("hidden elsewhere") << object(false, true) << true << false << true;
        QTest::newRow("one value missing") << object(true, {}) << false << false << false;
        // QVariant would turn both the number 1 and the text "true" into true if asked for a bool.
        // This row and the next hold only while the parser checks the stored type before it reads
        // the value.
        QTest::newRow("a number is no bool") << object(1, false) << false << false << false;
        QTest::newRow("a text is no bool") << object(QStringLiteral("true"), false) << false << false << false;
        QTest::newRow("not an object") << QVariant{true} << false << false << false;
        QTest::newRow("no reply") << QVariant{} << false << false << false;
    }

    void placementReply()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, valid);
        QFETCH(bool, onActiveSpace);
        QFETCH(bool, hidden);
        const auto placement = windowPlacementFromReply(reply);
        QCOMPARE(placement.has_value(), valid);
        // Rows with valid set to false give an empty optional, which must not be dereferenced.
        // Their two other bools are fillers that are not compared.
        if (placement) {
            QCOMPARE(placement->isOnActiveSpace, onActiveSpace);
            QCOMPARE(placement->isHidden, hidden);
        }
    }

    void disposition_data()
    {
        QTest::addColumn<bool>("onActiveSpace");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("expected");
        // Checked in order: the first that holds wins.
        QTest::newRow("other space beats everything") << false << true << true << true << true
                                                      << "WindowDisposition.offActiveSpace";
        // Hidden and minimized are both true here, so the row pins the order of the checks and not
        // just the result.
        QTest::newRow("hidden beats minimised") << true << true << true << false << false << "WindowDisposition.hidden";
        QTest::newRow("minimised") << true << false << true << true << true << "WindowDisposition.minimized";
        QTest::newRow("visible and focused") << true << false << false << true << true << "WindowDisposition.active";
        QTest::newRow("visible, not focused") << true << false << false << true << false
                                              << "WindowDisposition.visibleInactive";
        // Focus alone does not make a window active. With the placement and minimized checks
        // passed, this row and the one before show that visible and focused are both needed.
        QTest::newRow("focused, not visible") << true << false << false << false << true
                                              << "WindowDisposition.visibleInactive";
    }

    void disposition()
    {
        QFETCH(bool, onActiveSpace);
        QFETCH(bool, hidden);
        QFETCH(bool, minimized);
        QFETCH(bool, visible);
        QFETCH(bool, focused);
        QFETCH(QString, expected);
        // Both structs are filled by position with plain bools, so swapped arguments would still
        // compile. The order is active space then hidden, and minimized, visible, focused.
        QCOMPARE(dispositionText(windowDisposition(WindowPlacement{onActiveSpace, hidden},
                                                   WindowManagerView{minimized, visible, focused})),
                 expected);
    }

    void linuxChannelOnARealWindow()
    {
        QWindow window;
        window.resize(200, 100);
        window.show();
        QWindowAttention attention{window};
        const auto first = attention.requestCriticalAttention();
        const auto second = attention.requestCriticalAttention();
        // A second request made while the first is open gets an id of its own. Both optionals are
        // tested before they are dereferenced.
        QVERIFY(first && second && *first != *second);
        attention.cancelAttention(*first);  // not the open one: ignored
        attention.cancelAttention(*second);
        attention.setPendingBadge(3);
        QCOMPARE(attention.pendingBadge(), 3);
        const auto placement = attention.readWindowPlacement();
        QVERIFY(placement.has_value());
        QVERIFY(placement->isOnActiveSpace);
    }

    void channelWithoutItsWindowGivesTheFallback()
    {
        auto window = std::make_unique<QWindow>();
        QWindowAttention attention{*window};
        // The window dies before the channel that was built on it, which a window on the stack
        // declared first could not do. From here on the channel has to notice the loss and return
        // empty optionals.
        window.reset();
        QVERIFY(!attention.requestCriticalAttention());
        QVERIFY(!attention.readWindowPlacement());
        // There is no result to compare: the call passes by returning although the window is gone.
        attention.cancelAttention(1);
    }

    void recordingDoubleKeepsTheCalls()
    {
        test::RecordingAttention attention;
        DesktopAttention& channel = attention;
        QCOMPARE(channel.requestCriticalAttention(), std::optional<std::int64_t>{1});
        channel.setPendingBadge(2);
        channel.cancelAttention(1);
        // Refused requests return an empty optional but are still recorded, as the second
        // requestCriticalAttention in the list below shows.
        attention.grantRequests = false;
        QVERIFY(!channel.requestCriticalAttention());
        QVERIFY(!channel.readWindowPlacement());
        attention.placement = WindowPlacement{true, false};
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(channel.readWindowPlacement(), (std::optional{WindowPlacement{true, false}}));
        QCOMPARE(attention.calls, (QStringList{"requestCriticalAttention", "setPendingBadge 2", "cancelAttention 1",
                                               "requestCriticalAttention", "readWindowPlacement",
                                               "readWindowPlacement"}));
    }
};

// The macro also creates the Qt application object, which a QWindow needs. The moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AttentionTest)
#include "attention_test.moc"
