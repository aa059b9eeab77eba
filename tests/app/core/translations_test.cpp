// The translation host: the language chosen for a locale, English as the fallback,
// the shipped texts of every language, and the loader's lines in the program's log.
#include "app/core/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

using namespace corvanta::app;

namespace {

struct Captured {
    LogLevel level;
    QString message;
};

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void languageForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("supported") << "pl_PL" << "pl";
        QTest::newRow("region variant") << "pt_BR" << "pt";
        QTest::newRow("script and region") << "zh_Hant_TW" << "zh";
        QTest::newRow("bcp47 dash") << "ur-PK" << "ur";
        QTest::newRow("bare code") << "ar" << "ar";
        QTest::newRow("unsupported") << "de_DE" << "en";
        QTest::newRow("C locale") << "C" << "en";
        QTest::newRow("empty") << "" << "en";
    }

    void languageForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(languageFor(locale), language);
    }

    void loaderLinesInTheLog()
    {
        const QString loader = QStringLiteral("TranslationLoader");
        const QString stack = QStringLiteral("#1 frame");
        QCOMPARE(routeLoaderLine(LogLevel::debug, loader, QStringLiteral("loaded"), stack),
                 (std::vector<RoutedLine>{{LogLevel::debug, QStringLiteral("[TranslationLoader] loaded")}}));
        QCOMPARE(routeLoaderLine(LogLevel::info, loader, QStringLiteral("ready"), stack),
                 (std::vector<RoutedLine>{{LogLevel::info, QStringLiteral("[TranslationLoader] ready")}}));
        QCOMPARE(routeLoaderLine(LogLevel::warning, loader, QStringLiteral("odd"), stack),
                 (std::vector<RoutedLine>{{LogLevel::warning, QStringLiteral("[TranslationLoader] odd #1 frame")}}));
        QCOMPARE(routeLoaderLine(LogLevel::error, loader, QStringLiteral("broken"), stack),
                 (std::vector<RoutedLine>{{LogLevel::error, QStringLiteral("[TranslationLoader] broken")},
                                          {LogLevel::debug, QStringLiteral("#1 frame")}}));
        QVERIFY(!currentCallStack().isEmpty());
    }

    void everyLanguageShipsItsTexts()
    {
        QCOMPARE(supportedLanguages(),
                 (QStringList{"ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh"}));
        for (const QString& language : supportedLanguages()) {
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/corvanta_") + language + QStringLiteral(".qm")),
                     qPrintable(language));
        }
        std::vector<Captured> lines;
        TranslationHost host;
        host.setLineSink([&](LogLevel level, const QString& message) { lines.push_back({level, message}); });
        QSignalSpy changed{&host, &TranslationHost::languageChanged};
        QCOMPARE(host.load(QLocale{QStringLiteral("es_AR")}), QStringLiteral("es"));
        QCOMPARE(host.language(), QStringLiteral("es"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(std::none_of(lines.begin(), lines.end(), [](const Captured& c) { return c.level == LogLevel::error; }));
        QCOMPARE(host.load(QLocale{QStringLiteral("de_DE")}), QStringLiteral("en"));
        QCOMPARE(lines.back().level, LogLevel::debug);
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const Captured& c) {
            return c.level == LogLevel::warning && c.message.contains(QStringLiteral("de_DE"));
        }));
    }

    void missingTextsFallBackToEnglish()
    {
        std::vector<Captured> lines;
        TranslationHost host{QStringLiteral(":/no/such/dir")};
        host.setLineSink([&](LogLevel level, const QString& message) { lines.push_back({level, message}); });
        QCOMPARE(host.setLanguage(QStringLiteral("ru")), QStringLiteral("en"));
        QCOMPARE(host.language(), QStringLiteral("en"));
        QCOMPARE(lines.size(), std::size_t{1});
        QCOMPARE(lines[0].level, LogLevel::error);
        QVERIFY(lines[0].message.contains(QStringLiteral("corvanta_ru")));
        // English needs no file.
        lines.clear();
        QCOMPARE(host.setLanguage(QStringLiteral("en")), QStringLiteral("en"));
        QVERIFY(lines.empty());
        QCOMPARE(host.setLanguage(QStringLiteral("xx")), QStringLiteral("en"));
        QCOMPARE(lines.front().level, LogLevel::warning);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
