/*
 * Reads the licence text from the program's embedded resources, or gives an empty string without
 * it.
 */
#include "app/desktop/terms.h"

#include <QFile>

namespace corvanta::app::desktop {

QString TermsDocument::text()
{
    QFile file(QStringLiteral(":/terms/GPL-3"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace corvanta::app::desktop
