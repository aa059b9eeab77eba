// Start arguments and the flavour they fix.
#include "app/core/options.h"
#include "app/logger/logger.h"

#include <QtTest>

using namespace corvanta::app;

// Qt Test runs each private slot as a test and pairs a slot with the _data function of the same
// name: the _data function fills rows, and the test then runs once per row. The last three tests
// touch state that the whole process shares, namely the logger and the flavour.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data()
    {
        // QFETCH looks a column up by this name and type while the test runs, so renaming a column
        // here means renaming the variable in arguments() too.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("jade");
        QTest::addColumn<bool>("endpoint");
        // name: args -> flavour (desktop, network settings, jade, local endpoint)
        QTest::newRow("none: desktop defaults") << QStringList{} << true << true << true << false;
        QTest::newRow("mobileMode long") << QStringList{"--mobileMode"} << false << true << true << false;
        QTest::newRow("m short") << QStringList{"-m"} << false << true << true << false;
        // Mobile mode outranks the other flags: -E leaves the endpoint off and both --no- flags
        // leave their settings on, although each works on its own in the rows below.
        QTest::newRow("phone forces its flags")
            << QStringList{"-m", "-E", "--no-enableJade", "--no-networkSettings"} << false << true << true << false;
        QTest::newRow("localEndpoint") << QStringList{"--localEndpoint"} << true << true << true << true;
        QTest::newRow("E short") << QStringList{"-E"} << true << true << true << true;
        QTest::newRow("jade off") << QStringList{"--no-enableJade"} << true << true << false << false;
        QTest::newRow("network settings off") << QStringList{"--no-networkSettings"} << true << false << true << false;
        // Both flags are on by default, so giving them changes nothing and the values equal those
        // of the first row.
        QTest::newRow("default-on flags given on") << QStringList{"-n", "-j"} << true << true << true << false;
        // The word after the single dash is read as one long name and not as a string of
        // one-letter flags.
        QTest::newRow("single-dash long form") << QStringList{"-mobileMode"} << false << true << true << false;
    }

    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, desktop);
        QFETCH(bool, network);
        QFETCH(bool, jade);
        QFETCH(bool, endpoint);
        // The first element stands for the program name, as in an ordinary argument list; the rows
        // hold just what follows it.
        auto options = parseStartOptions(QStringList{"App"} + args);
        // The message asks for the error only when parsing failed, since a successful result holds
        // none.
        QVERIFY2(options.has_value(), options ? "" : options.error().text().c_str());
        const FlavorValues flavor = flavorFor(*options);
        QCOMPARE(flavor.isDesktop, desktop);
        QCOMPARE(flavor.enableNetworkSettings, network);
        QCOMPARE(flavor.enableJade, jade);
        QCOMPARE(flavor.enableLocalEndpoint, endpoint);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        // Opposite forms of one flag are refused together; neither the first nor the last one
        // wins.
        QTest::newRow("jade on and off") << QStringList{"-j", "--no-enableJade"};
        QTest::newRow("network on and off") << QStringList{"--networkSettings", "--no-networkSettings"};
        QTest::newRow("positional argument") << QStringList{"wallet.dat"};
        QTest::newRow("two links") << QStringList{"pendrel://a", "pendrel://b"};
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QVERIFY(!parseStartOptions(QStringList{"App"} + args).has_value());
    }

    void aLinkIsTheOnePositionalArgument()
    {
        // The link may follow flags and is kept whole, with its query part.
        auto options = parseStartOptions({"App", "-E", "pendrel://login/?request_id=r1"});
        QVERIFY(options);
        QCOMPARE(options->link, std::optional<QString>{"pendrel://login/?request_id=r1"});
        QVERIFY(options->localEndpoint);
        QCOMPARE(parseStartOptions({"App"})->link, std::nullopt);
    }

    void helpListsEveryFlag()
    {
        auto options = parseStartOptions({"App", "--help"});
        QVERIFY(options && options->help);
        const QString help = startOptionsHelp();
        // The comma belongs to the short forms because "-m" alone would also be found inside
        // "--mobileMode", and "-n" inside "--networkSettings".
        for (const char* flag : {"--mobileMode", "-m,", "--localEndpoint", "-E,", "--networkSettings", "-n,",
                                 "--enableJade", "-j,", "--no-networkSettings", "--no-enableJade"}) {
            QVERIFY2(help.contains(QLatin1String(flag)), flag);
        }
        QVERIFY(help.startsWith(QStringLiteral("Usage: App")));
    }

    // The first call to logger() creates the one shared instance, so the tag passed by the second
    // call has no effect. The check relies on no earlier call having set another tag.
    void loggerKeepsItsFirstTag()
    {
        const Logger& first = logger();
        const Logger& second = logger(QStringLiteral("CorvantaEndpoint"));
        QCOMPARE(&first, &second);
        QCOMPARE(second.tag(), QStringLiteral("Corvanta"));
        QCOMPARE(first.enabled(), loggingBuild());
    }

    void loggerLinesAndReleaseSilence()
    {
        QStringList lines;
        const auto sink = [&](LogLevel, const QString& line) { lines.append(line); };
        const Logger on{QStringLiteral("Corvanta"), sink, true};
        on.d(QStringLiteral("a"));
        on.i(QStringLiteral("b"));
        on.w(QStringLiteral("c"));
        // The second argument follows the message after a space, giving "Corvanta: d why".
        on.e(QStringLiteral("d"), QStringLiteral("why"));
        QCOMPARE(lines, (QStringList{"Corvanta: a", "Corvanta: b", "Corvanta: c", "Corvanta: d why"}));
        // It shares the sink with the first logger, so the count staying at 4 shows that a
        // disabled logger never reaches it.
        const Logger off{QStringLiteral("Corvanta"), sink, false};
        off.d(QStringLiteral("x"));
        off.e(QStringLiteral("y"));
        QCOMPARE(lines.size(), 4);
#ifdef NDEBUG
        QVERIFY(!loggingBuild());  // release builds write no log lines
#endif
    }

    void flavourIsSetOnce()
    {
        // The flavour is static and can be set once per process, so it is cleared before the test
        // and again at its end.
        FlavorConfig::clearForTests();
        QVERIFY(!FlavorConfig::isSet());
        QVERIFY(FlavorConfig::set(FlavorValues{.enableNetworkSettings = false,
                                               .enableJade = false,
                                               .enableLocalEndpoint = true,
                                               .isDesktop = true})
                    .has_value());
        // The second set reports failure, and the two checks after it show that the first values
        // are still in force.
        QVERIFY(!FlavorConfig::set(FlavorValues{}).has_value());
        QVERIFY(FlavorConfig::enableLocalEndpoint());
        QVERIFY(!FlavorConfig::enableJade());
        FlavorConfig::clearForTests();
    }
};

// No test here needs a window system, so a core application is enough.
QTEST_GUILESS_MAIN(OptionsTest)
#include "options_test.moc"
