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
        TranslationHost host{TranslationHost::builtInTexts()};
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

    // A key that is not English text never shows as itself: English lies under every
    // language, so an unfinished translation shows the English text.
    void symbolicKeysShowTheirEnglishText()
    {
        struct Key {
            const char* context;
            const char* key;
            const char* english;
        };
        const Key keys[] = {
            {"OrderEntry", "MINIMUM_FEE", "Minimum amount: {}"},
            {"OrderEntry", "MINIMUM_MUL_FEE", "Minimum total: {}"},
            {"corvanta::app::Pegs", "PLEASE_ENTER_CORRECT_ADDRESS", "Please enter a correct {} address"},
        };
        TranslationHost host{TranslationHost::builtInTexts()};
        host.setLineSink([](LogLevel, const QString&) {});
        for (const QString& language : supportedLanguages()) {
            QCOMPARE(host.setLanguage(language), language);
            for (const Key& k : keys) {
                const QString shown = QCoreApplication::translate(k.context, k.key);
                QVERIFY2(shown != QLatin1String(k.key), qPrintable(language + QLatin1Char(' ') + shown));
                QVERIFY2(shown.contains(QStringLiteral("{}")), qPrintable(language + QLatin1Char(' ') + shown));
                if (language == QLatin1String("en")) {
                    QCOMPARE(shown, QString::fromUtf8(k.english));
                }
            }
        }
        // English's own plural forms.
        QCOMPARE(host.setLanguage(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("SwapSideAmountSelectInputsButton", "%n INPUTS", nullptr, 1),
                 QStringLiteral("1 INPUT"));
        QCOMPARE(QCoreApplication::translate("SwapSideAmountSelectInputsButton", "%n INPUTS", nullptr, 3),
                 QStringLiteral("3 INPUTS"));
    }

    // The chosen language, not the system's, gives the dates' locale and the direction.
    void languageSetsTheLocaleAndDirection()
    {
        TranslationHost host{TranslationHost::builtInTexts()};
        host.setLineSink([](LogLevel, const QString&) {});
        QSignalSpy changed{&host, &TranslationHost::languageChanged};
        const QDate date{2024, 3, 5};
        struct Row {
            const char* language;
            QLocale::Language locale;
            bool rightToLeft;
        };
        const Row rows[] = {
            {"ru", QLocale::Russian, false}, {"ar", QLocale::Arabic, true},   {"ur", QLocale::Urdu, true},
            {"zh", QLocale::Chinese, false}, {"sv", QLocale::Swedish, false}, {"en", QLocale::English, false},
        };
        for (const Row& row : rows) {
            const QString language = QString::fromLatin1(row.language);
            host.setLanguage(language);
            QCOMPARE(QLocale{}.language(), row.locale);
            QCOMPARE(host.rightToLeft(), row.rightToLeft);
            QCOMPARE(QLocale{}.toString(date, QStringLiteral("MMM")),
                     QLocale{language}.toString(date, QStringLiteral("MMM")));
        }
        QCOMPARE(QLocale{}.toString(date, QStringLiteral("MMM d, yyyy")), QStringLiteral("Mar 5, 2024"));
        QCOMPARE(changed.count(), 6);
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
