#pragma once
// The client handle and whether a client runs.

#include "app/state/holder.h"

namespace corvanta::app {

/// The opaque client handle of the running client; 0 while none runs. Only the
/// client start writes it. QML reads it as decimal text.
class LibClientIdHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] quint64 handle() const { return m_handle; }
    [[nodiscard]] QString text() const { return QString::number(m_handle); }
    void set(quint64 handle);
    void reset() override { set(0); }

private:
    quint64 m_handle = 0;
};

/// Derived from the client handle: "LibClientState.empty()" while it is 0,
/// "LibClientState.initialized()" afterwards; recomputed whenever the handle changes.
class LibClientStateHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    LibClientStateHolder(StateContainer& container, QString name, QString arg);
    [[nodiscard]] bool initialized() const { return m_initialized; }
    [[nodiscard]] QString text() const
    {
        return m_initialized ? QStringLiteral("LibClientState.initialized()")
                             : QStringLiteral("LibClientState.empty()");
    }
    void reset() override {}

private:
    void recompute();
    bool m_initialized = false;
};

}  // namespace corvanta::app
