/*
 * Gathers licence texts and turns them into the groups of paragraphs that the licences page shows.
 * The texts come from the terms document, the registered notices and the files under kFolder.
 * records() splits each one with licenseParagraphs, licenseGroups merges and orders the results,
 * and load() copies them into the view types. The parsing and grouping functions hold no state;
 * the registry keeps the finished groups and two flags that stop load() from repeating its work.
 */
#include "app/desktop/licenses.h"

#include "app/core/warmup.h"
#include "app/desktop/terms.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace corvanta::app::desktop {

namespace {

const QString kProgram = QStringLiteral("Corvanta");
const QString kProgramPackage = QStringLiteral("corvanta");
const QString kFolder = QStringLiteral(":/licenses");

int leadingBlanks(const QString& line)
{
    int width = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char(' ')) {
            ++width;
        } else if (c == QLatin1Char('\t')) {
            // A tab moves on to the next multiple of 8 instead of adding 8: after 3 blanks the
            // width becomes 8, after 8 it becomes 16.
            width = (width / 8 + 1) * 8;
        } else {
            break;
        }
    }
    return width;
}

bool endsParagraph(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed == QStringLiteral(".");
}

// Needs at least one line, because it reads lines.front(); flush in licenseParagraphs keeps empty
// lists away.
LicenseParagraph paragraphOf(const QStringList& lines)
{
    constexpr int centred = 10;
    const bool allCentred =
        std::all_of(lines.begin(), lines.end(), [](const QString& l) { return leadingBlanks(l) >= centred; });
    const int first = leadingBlanks(lines.front());
    static const QRegularExpression field{QStringLiteral("^[A-Z][A-Za-z-]*:( |$)")};
    QString text = lines.front().trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const bool keepBreak =
            !allCentred && (field.match(line).hasMatch() || (first == 0 && leadingBlanks(lines[i]) > 0));
        text += (allCentred || keepBreak ? QLatin1Char('\n') : QLatin1Char(' ')) + line;
    }
    if (allCentred) {
        return {text, -1};
    }
    // Rounds up in steps of four: 1 to 4 blanks give level 1, 5 to 8 give 2, 9 or more give 3. A
    // first line indented 12 lands here as level 3 when a later line is indented less than 10.
    return {text, first == 0 ? 0 : std::min(3, (first + 3) / 4)};
}

}  // namespace

std::vector<LicenseParagraph> licenseParagraphs(const QString& text)
{
    std::vector<LicenseParagraph> out;
    QStringList lines;
    const auto flush = [&] {
        if (!lines.isEmpty()) {
            out.push_back(paragraphOf(lines));
            lines.clear();
        }
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (endsParagraph(line)) {
            flush();
        } else {
            lines.append(line);
        }
    }
    // Text that does not end in a blank line still has its last paragraph pending here.
    flush();
    return out;
}

std::vector<LicenseGroup> licenseGroups(const std::vector<LicenseRecord>& records)
{
    std::vector<LicenseGroup> byArrival;
    for (const LicenseRecord& record : records) {
        // The order of names counts: "a, b" and "b, a" are different keys and so different groups.
        const QString key = record.packages.join(QStringLiteral(", "));
        auto group = std::find_if(byArrival.begin(), byArrival.end(), [&](const auto& g) { return g.key == key; });
        if (group == byArrival.end()) {
            byArrival.push_back(LicenseGroup{key, {}});
            // push_back may reallocate the vector and invalidate `group`, so the iterator is taken
            // again.
            group = byArrival.end() - 1;
        }
        group->records.push_back(record);
    }
    std::vector<LicenseGroup> out;
    for (LicenseGroup& group : byArrival) {
        if (group.key == kProgramPackage) {
            out.insert(out.begin(), std::move(group));
        } else if (group.key == QStringLiteral("LWK")) {
            // The minimum keeps the position inside an empty list. Arrivals corvanta, a, LWK come
            // out as corvanta, LWK, a.
            out.insert(out.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(out.size())),
                       std::move(group));
        } else {
            out.push_back(std::move(group));
        }
    }
    return out;
}

QStringList LicenseRegistry::names()
{
    QStringList names{kProgram};
    for (const LicenceNotice& notice : licenceNotices()) {
        names.append(notice.name);
    }
    names.append(QDir{kFolder}.entryList(QDir::Files, QDir::Name));
    return names;
}

QString LicenseRegistry::text(const QString& name)
{
    if (name == kProgram) {
        return TermsDocument::text();
    }
    for (const LicenceNotice& notice : licenceNotices()) {
        if (notice.name == name) {
            return notice.text;
        }
    }
    // Only the names the registry lists: a caller's text never becomes a path.
    if (!names().contains(name)) {
        return {};
    }
    QFile file(kFolder + u'/' + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

std::vector<LicenseRecord> LicenseRegistry::records()
{
    std::vector<LicenseRecord> out;
    // Filed under the package name, not the display name that names() lists, because licenseGroups
    // looks for kProgramPackage to put this group first.
    out.push_back(LicenseRecord{{kProgramPackage}, licenseParagraphs(TermsDocument::text())});
    for (const LicenceNotice& notice : licenceNotices()) {
        out.push_back(LicenseRecord{{notice.name}, licenseParagraphs(notice.text)});
    }
    for (const QString& package : QDir{kFolder}.entryList(QDir::Files, QDir::Name)) {
        out.push_back(LicenseRecord{{package}, licenseParagraphs(text(package))});
    }
    return out;
}

void LicenseRegistry::load()
{
    // m_loading covers the time between the request and the timer, so a second call then does not
    // queue another read.
    if (m_loaded || m_loading) {
        return;
    }
    m_loading = true;
    // A zero timer fires once control is back in the event loop. With `this` as context, the
    // callback is dropped if the registry is destroyed first.
    QTimer::singleShot(0, this, [this] {
        QList<LicenseGroupView> groups;
        for (const LicenseGroup& group : licenseGroups(records())) {
            LicenseGroupView view{.key = group.key, .count = static_cast<int>(group.records.size())};
            for (const LicenseRecord& record : group.records) {
                view.records.append({.paragraphs = {record.paragraphs.begin(), record.paragraphs.end()}});
            }
            groups.append(view);
        }
        // Groups and flags are all set before the signal, since both properties share it and
        // handlers may read either.
        m_groups = std::move(groups);
        m_loading = false;
        m_loaded = true;
        emit groupsChanged();
    });
}

}  // namespace corvanta::app::desktop
