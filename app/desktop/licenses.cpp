#include "app/desktop/licenses.h"

#include "app/core/warmup.h"
#include "app/desktop/terms.h"

#include <QDir>
#include <QFile>

namespace corvanta::app::desktop {

namespace {

const QString kProgram = QStringLiteral("Corvanta");
const QString kFolder = QStringLiteral(":/licenses");

}  // namespace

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

}  // namespace corvanta::app::desktop
