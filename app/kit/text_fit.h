#pragma once
// Shortening a text in the middle ("bc1qxy…0wlh") for addresses, ids and descriptors.
// The cut never falls inside a user-perceived character (an emoji with its modifiers, a
// letter with its combining marks): the text is split into grapheme clusters first and
// measured with QFontMetricsF. UI thread (fonts).

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app::kit {

/// The grapheme clusters of `text`, in order.
[[nodiscard]] QStringList graphemes(const QString& text);

/// True when `text` laid out in `width` (wrapped when `softWrap`) takes at most
/// `maxLines` lines, none wider than `width`.
[[nodiscard]] bool textFits(const QString& text, const QFont& font, double width, int maxLines, bool softWrap);

/// What MiddleEllipsisText shows: the text itself when it fits; otherwise the first k and
/// last k grapheme clusters around "…" for the largest k whose one-line width is at most
/// `width` (0 gives "…" alone).
[[nodiscard]] QString middleEllipsis(const QString& text, const QFont& font, double width, int maxLines = 1,
                                     bool softWrap = true);

/// The same for QML (`TextFit.middleEllipsis(text, font, width, lines, wrap)`).
class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] QString middleEllipsis(const QString& text, const QFont& font, double width,
                                                     int maxLines = 1, bool softWrap = true) const;
    /// The width of `text` on one line.
    Q_INVOKABLE [[nodiscard]] double textWidth(const QString& text, const QFont& font) const;
};

}  // namespace corvanta::app::kit
