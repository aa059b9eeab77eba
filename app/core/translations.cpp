/*
 * Chooses a supported language, installs its compiled texts above the English ones and tells the
 * rest of the program about the switch. A locale enters through load and is reduced to a language
 * code; setLanguage checks the code, and activate does the actual exchange of translators. Both
 * return m_language, which is what became active and not necessarily what was asked for. Loader
 * messages go through a replaceable sink, which by default splits them by level and adds a call
 * stack to warnings and errors.
 */
#include "app/core/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QRegularExpression>

#include <execinfo.h>

#include <cstdlib>

namespace corvanta::app {

const QStringList& supportedLanguages()
{
    static const QStringList languages{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("es"),
                                       QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"),
                                       QStringLiteral("sv"), QStringLiteral("ur"), QStringLiteral("zh")};
    return languages;
}

// Cuts at the first "_" or "-" and lowers the case: "PT-br" has its separator at 2 and gives "pt".
// A name without a separator is used whole, so "C" becomes "c", which is not supported and ends as
// "en".
QString languageFor(const QString& localeName)
{
    const qsizetype end = localeName.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    const QString code = (end < 0 ? localeName : localeName.left(end)).toLower();
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

bool readsRightToLeft(const QString& language) { return QLocale{language}.textDirection() == Qt::RightToLeft; }

// `stack` is ignored for debug and info, so callers may pass an empty string there and save the
// cost of collecting it.
std::vector<RoutedLine> routeLoaderLine(LogLevel level, const QString& loader, const QString& message,
                                        const QString& stack)
{
    const QString text = QLatin1Char('[') + loader + QStringLiteral("] ") + message;
    switch (level) {
    case LogLevel::debug:
    case LogLevel::info:
        return {{level, text}};
    case LogLevel::warning:
        return {{level, text + QLatin1Char(' ') + stack}};
    case LogLevel::error:
        return {{level, text}, {LogLevel::debug, stack}};
    }
    // Reached only by a level value outside the cases above; such a line is dropped.
    return {};
}

QString currentCallStack()
{
    // At most 32 frames are collected; in a deeper stack the outermost callers are cut off.
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) {
        return {};
    }
    QStringList lines;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        lines.append(QString::fromLocal8Bit(symbols[i]));
    }
    // backtrace_symbols allocates the array and its strings as one block, so this single call
    // releases them all and the strings must not be freed one by one. It has to follow the loop
    // that copies them.
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The QPointer clears itself when the host is destroyed, so create then returns null instead of a
// dangling pointer.
QPointer<TranslationHost>& currentHost()
{
    static QPointer<TranslationHost> slot;
    return slot;
}

}  // namespace

// Loads nothing yet: m_language already says "en", but no translator is installed until load or
// setLanguage is called.
TranslationHost::TranslationHost(QString directory, QObject* parent)
    : QObject{parent},
      m_directory{std::move(directory)},
      m_sink{[](LogLevel level, const QString& message) {
          // Checked first so that a disabled logger costs no stack capture.
          if (!logger().enabled()) {
              return;
          }
          const QString stack = level == LogLevel::warning || level == LogLevel::error ? currentCallStack() : QString{};
          for (const RoutedLine& line : routeLoaderLine(level, QLatin1String(LOADER_NAME), message, stack)) {
              // Switches on the routed line's level, not the incoming one: one error becomes an
              // error line and then a debug line with the stack.
              switch (line.level) {
              case LogLevel::debug:
                  logger().d(line.text);
                  break;
              case LogLevel::info:
                  logger().i(line.text);
                  break;
              case LogLevel::warning:
                  logger().w(line.text);
                  break;
              case LogLevel::error:
                  logger().e(line.text);
                  break;
              }
          }
      }}
{
}

TranslationHost::~TranslationHost()
{
    // The application holds plain pointers to installed translators and does not own them, so both
    // are taken out before the members are freed.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
    if (m_english) {
        QCoreApplication::removeTranslator(m_english.get());
    }
}

TranslationHost* TranslationHost::create(QQmlEngine*, QJSEngine*)
{
    TranslationHost* host = currentHost().data();
    if (host != nullptr) {
        QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    }
    return host;
}

void TranslationHost::setCurrent(TranslationHost* host)
{
    currentHost() = host;
}

void TranslationHost::addEngine(QQmlEngine* engine)
{
    // The pointer is guarded and the engine is not owned. Entries of destroyed engines stay in the
    // list as null and are skipped in activate.
    m_engines.emplace_back(engine);
}

void TranslationHost::log(LogLevel level, const QString& message) const
{
    if (m_sink) {
        m_sink(level, message);
    }
}

QString TranslationHost::load(const QLocale& locale)
{
    const QString language = languageFor(locale.name());
    // Warns only when English is a substitute: "fr_FR" is reported, while "en_GB" and the C locale
    // get English silently.
    if (language == QLatin1String("en") && !locale.name().startsWith(QLatin1String("en")) &&
        locale.language() != QLocale::C) {
        log(LogLevel::warning, QStringLiteral("no texts for locale ") + locale.name() + QStringLiteral(", using en"));
    }
    return setLanguage(language);
}

// Expects a bare code in lower case. "pt_BR" or "PL" counts as unsupported here, because only load
// reduces a name to its code.
QString TranslationHost::setLanguage(const QString& language)
{
    if (!supportedLanguages().contains(language)) {
        log(LogLevel::warning, QStringLiteral("unsupported language ") + language + QStringLiteral(", using en"));
        activate(QStringLiteral("en"));
        return m_language;
    }
    activate(language);
    return m_language;
}

void TranslationHost::activate(const QString& language)
{
    if (!m_englishTried) {
        // Installed first, so that every language is looked up before it.
        m_englishTried = true;
        // Held locally until it has loaded, so a non-null m_english means that the English texts
        // are installed. The flag set above keeps a failed load from being tried on every switch.
        auto english = std::make_unique<QTranslator>();
        if (english->load(QStringLiteral("corvanta_en"), m_directory)) {
            m_english = std::move(english);
            QCoreApplication::installTranslator(m_english.get());
        }
    }
    std::unique_ptr<QTranslator> translator;
    QString active = language;
    // For English `translator` stays null, since the base texts already serve it.
    if (language != QLatin1String("en")) {
        translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("corvanta_") + language;
        if (!translator->load(file, m_directory)) {
            log(LogLevel::error, QStringLiteral("cannot load ") + file + QStringLiteral(" from ") + m_directory +
                                     QStringLiteral(", falling back to en"));
            // The previous language is not kept on failure: with "pl" active and "ru" failing to
            // load, the program ends up in English.
            translator.reset();
            active = QStringLiteral("en");
        } else {
            log(LogLevel::debug, QStringLiteral("loaded ") + file);
        }
    }
    if (active == QLatin1String("en") && m_english) {
        log(LogLevel::debug, QStringLiteral("loaded corvanta_en"));
    }
    // Must come before the assignment below, which destroys the old translator.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
    m_translator = std::move(translator);
    if (m_translator) {
        QCoreApplication::installTranslator(m_translator.get());
    }
    // Compared before m_language is overwritten. A first switch to "en" therefore counts as
    // unchanged, yet still sets the locale and layout direction and retranslates the engines.
    const bool changed = active != m_language;
    m_language = active;
    // Dates and month names follow the chosen language, not the system's.
    QLocale::setDefault(QLocale{m_language});
    // The application object may be a plain QCoreApplication, which has no layout direction.
    // rightToLeft reads m_language, so this has to follow its assignment.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    for (const auto& engine : m_engines) {
        if (engine) {
            engine->retranslate();
        }
    }
    // Sent last, so listeners already find the new texts, default locale and layout direction in
    // place.
    if (changed) {
        emit languageChanged();
    }
}

}  // namespace corvanta::app
