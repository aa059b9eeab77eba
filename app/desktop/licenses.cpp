#include "app/desktop/licenses.h"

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
    QStringList packages = QDir{kFolder}.entryList(QDir::Files, QDir::Name);
    packages.prepend(kProgram);
    return packages;
}

QString LicenseRegistry::text(const QString& name)
{
    if (name == kProgram) {
        return TermsDocument::text();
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
