/*
 * Notes every requested status, stores it and emits changed when it differs from the current one,
 * and spells statuses through Qt's enum metadata.
 */
#include "app/state/page_status.h"

#include <QMetaEnum>

namespace corvanta::app {

void PageStatusHolder::set(Status status)
{
    note(QLatin1Char('=') + nameOf(status));
    if (status != m_status) {
        m_status = status;
        emit changed();
    }
}

QString PageStatusHolder::nameOf(Status status)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<Status>().valueToKey(static_cast<int>(status)));
}

}  // namespace corvanta::app
