/*
 * Decides whether a text fits its box and, if not, cuts out its middle. The fit test lays the text
 * out in full; only when it fails is the text split into grapheme clusters and a binary search run
 * for the longest head and tail that fit.
 */
#include "app/kit/text_fit.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace corvanta::app::kit {

namespace {
const QString ELLIPSIS = QStringLiteral("\u2026");
}  // namespace

QStringList graphemes(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder{QTextBoundaryFinder::Grapheme, text};
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) {
            out.append(text.mid(start, end - start));
        }
        start = end;
    }
    return out;
}

bool textFits(const QString& text, const QFont& font, double width, int maxLines, bool softWrap)
{
    QTextLayout layout{text, font};
    QTextOption option;
    option.setWrapMode(softWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping the line gets a practically endless width, so the whole text stays on
        // it and its natural width can be compared with the box.
        line.setLineWidth(softWrap ? width : 1e9);
        ++lines;
        // The small tolerance keeps rounding from failing a text that exactly fills the width.
        if (line.naturalTextWidth() > width + 1e-6) {
            fits = false;
        }
    }
    layout.endLayout();
    return fits && lines <= qMax(1, maxLines);
}

QString middleEllipsis(const QString& text, const QFont& font, double width, int maxLines, bool softWrap)
{
    if (textFits(text, font, width, maxLines, softWrap)) {
        return text;
    }
    const QStringList clusters = graphemes(text);
    const qsizetype n = clusters.size();
    const QFontMetricsF metrics{font};
    const auto candidate = [&](qsizetype k) {
        return QStringList{clusters.mid(0, k)}.join(QString{}) + ELLIPSIS + QStringList{clusters.mid(n - k, k)}.join(QString{});
    };
    qsizetype low = 0;
    // Half the clusters is the limit, so head and tail cannot overlap: with 7 clusters k is at
    // most 3.
    qsizetype high = n / 2;
    while (low < high) {
        // Rounding up guarantees progress: with low = 2 and high = 3, rounding down would try 2
        // again and loop for ever.
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(candidate(mid)) > width) {
            high = mid - 1;
        } else {
            low = mid;
        }
    }
    return low == 0 ? ELLIPSIS : candidate(low);
}

QString TextFit::middleEllipsis(const QString& text, const QFont& font, double width, int maxLines, bool softWrap) const
{
    return kit::middleEllipsis(text, font, width, maxLines, softWrap);
}

double TextFit::textWidth(const QString& text, const QFont& font) const
{
    return QFontMetricsF{font}.horizontalAdvance(text);
}

}  // namespace corvanta::app::kit
