#pragma once
// Texts the translation files keep under an upper-case key ("MINIMUM_FEE", "WORD_HASH")
// rather than under their English wording.

#include <QCoreApplication>
#include <QString>

namespace corvanta::app {

/// The translation of `key` in `context` with its "{}" filled by `value`; a language
/// without the key shows `english` rather than the key itself. The caller lists the key
/// with QT_TRANSLATE_NOOP so that the translation tools find it.
[[nodiscard]] inline QString symbolicText(const char* context, const char* key, const char* english,
                                          const QString& value)
{
    QString text = QCoreApplication::translate(context, key);
    if (text == QLatin1String(key)) {
        text = QString::fromUtf8(english);
    }
    return text.replace(QStringLiteral("{}"), value);
}

}  // namespace corvanta::app
