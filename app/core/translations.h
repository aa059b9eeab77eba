#pragma once
// The translation host: one set of texts per supported language, English shipped and
// the fallback, and the loader's own log lines routed into the program's log.
//
// Every text a view shows is a translation key (the English text itself) looked up at
// run time: qsTr in QML, tr in C++. The compiled texts live in the resources under
// ":/i18n/corvanta_<language>.qm".

#include "app/logger/logger.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// "ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh".
[[nodiscard]] const QStringList& supportedLanguages();

/// The supported language for a locale name ("pt_BR" gives "pt", "zh_Hant_TW" gives
/// "zh"); "en" for any other.
[[nodiscard]] QString languageFor(const QString& localeName);

/// The lines one line of the loader becomes in the program's log: debug, info and error
/// lines read "[<loader>] <message>"; a warning adds a blank and `stack`; an error is
/// followed by `stack` at debug level.
struct RoutedLine {
    LogLevel level = LogLevel::debug;
    QString text;
    friend bool operator==(const RoutedLine&, const RoutedLine&) = default;
};
[[nodiscard]] std::vector<RoutedLine> routeLoaderLine(LogLevel level, const QString& loader, const QString& message,
                                                      const QString& stack);

/// The current call stack as text, one frame a line (symbol names where the binary
/// exports them).
[[nodiscard]] QString currentCallStack();

/// Whether a language reads right to left ("ar", "ur").
[[nodiscard]] bool readsRightToLeft(const QString& language);

/// Loads and installs the texts of one language at a time, over the English texts (so a
/// text a language lacks shows in English, never as its key). The language also sets
/// the program's default locale (dates and month names) and, in a GUI program, its
/// layout direction. Views reach it as the singleton `Translations` of
/// `import Corvanta.Core`. Owner: start-up; UI thread.
class TranslationHost : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Translations)
    QML_SINGLETON
    /// The active language code ("en").
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLanguages READ languages CONSTANT)
    /// The active language reads right to left: the window mirrors its layout.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)

public:
    /// Where the loader's lines go: by default routed into the program's log.
    using LineSink = std::function<void(LogLevel, const QString& message)>;

    /// The program's own compiled texts (a resource folder).
    [[nodiscard]] static QString builtInTexts() { return QStringLiteral(":/i18n"); }
    /// `directory`: the folder (or resource path) of the compiled texts. It has no
    /// default: QML builds a singleton it can default-construct itself rather than ask
    /// `create`, and the views' `Translations` would then be a second host that switches
    /// the texts without retranslating the engine or telling the state.
    explicit TranslationHost(QString directory, QObject* parent = nullptr);
    ~TranslationHost() override;

    static TranslationHost* create(QQmlEngine*, QJSEngine*);
    static void setCurrent(TranslationHost* host);

    /// The loader's name in its log lines.
    static constexpr const char* LOADER_NAME = "TranslationLoader";

    void setLineSink(LineSink sink) { m_sink = std::move(sink); }
    /// Engines whose bindings are re-evaluated when the language changes.
    void addEngine(QQmlEngine* engine);

    /// Installs the texts of `locale`'s language, or English when it has none. English
    /// keys are English texts: its file holds only plurals and symbolic keys, and is
    /// installed under every language. A language whose file is missing falls back to
    /// English (logged as an error). Returns the active language.
    QString load(const QLocale& locale);
    /// The same for a language code; Q_INVOKABLE for a settings page's choice.
    Q_INVOKABLE QString setLanguage(const QString& language);

    [[nodiscard]] const QString& language() const { return m_language; }
    [[nodiscard]] QStringList languages() const { return supportedLanguages(); }
    [[nodiscard]] bool rightToLeft() const { return readsRightToLeft(m_language); }

signals:
    void languageChanged();

private:
    void log(LogLevel level, const QString& message) const;
    void activate(const QString& language);

    QString m_directory;
    QString m_language = QStringLiteral("en");
    /// The English texts, under every language; none when the folder has no English file.
    std::unique_ptr<QTranslator> m_english;
    bool m_englishTried = false;
    std::unique_ptr<QTranslator> m_translator;
    std::vector<QPointer<QQmlEngine>> m_engines;
    LineSink m_sink;
};

}  // namespace corvanta::app
