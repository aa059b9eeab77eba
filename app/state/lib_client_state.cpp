/*
 * Stores the client handle and derives from it a flag that follows only whether the handle is
 * zero, so replacing 5 with 7 notifies the handle's listeners but not the flag's.
 */
#include "app/state/lib_client_state.h"

#include "app/state/holders.h"
#include "app/state/state_container.h"

namespace corvanta::app {

void LibClientIdHolder::set(quint64 handle)
{
    // Noted on each call, even when the handle stays the same.
    note(QLatin1Char('=') + QString::number(handle));
    if (handle != m_handle) {
        m_handle = handle;
        emit changed();
    }
}

LibClientStateHolder::LibClientStateHolder(StateContainer& container, QString name, QString arg)
    : Holder{container, std::move(name), std::move(arg)}
{
    // The source is a kept holder, so the reference stays valid for the run.
    auto& source = container.get(holders::libClientId);
    connect(&source, &Holder::changed, this, &LibClientStateHolder::recompute);
    // Seeds the flag from the current handle, because the signal reports only later writes.
    m_initialized = source.handle() != 0;
}

void LibClientStateHolder::recompute()
{
    const bool now = container().get(holders::libClientId).handle() != 0;
    if (now != m_initialized) {
        m_initialized = now;
        note(QLatin1Char('=') + text());
        emit changed();
    }
}

}  // namespace corvanta::app
