#pragma once
// Receive ports: where the client library's worker thread posts event ids, which
// then reach the UI thread in posting order.

#include "app/core/client_library.h"

#include <QEvent>
#include <QObject>

#include <cstdint>
#include <functional>

extern "C" {
/// The post function handed to the library (`store_post_function`). Any thread.
/// Returns 1 when the value was queued to an open port; 0 for a closed or unknown
/// port or a value that is not an event id, so the library keeps (and frees) the
/// buffer itself.
std::int8_t corvanta_app_post_to_port(std::int64_t port, const CorvantaPostedValue* value);
}

namespace corvanta::app {

/// One receive port. Owner: the UI thread. Open from construction until close() or
/// destruction; every id queued while open is handed over exactly once, either to
/// `received` (while open) or to the release function (after close), so no event
/// buffer is ever left behind.
class ReceivePort : public QObject {
    Q_OBJECT

public:
    /// `release` frees an event id that arrives after the port closed.
    explicit ReceivePort(std::function<void(std::uint64_t id)> release, QObject* parent = nullptr);
    ~ReceivePort() override;

    /// The port id handed to the library; unique in the process, never 0.
    [[nodiscard]] std::int64_t id() const { return m_id; }
    [[nodiscard]] bool isOpen() const { return m_open; }
    /// Closes the port: no more posts are accepted, and ids already queued are
    /// released now, on the calling (UI) thread.
    void close();

signals:
    /// One event id, in posting order.
    void received(std::uint64_t id);

protected:
    bool event(QEvent* event) override;

private:
    std::int64_t m_id;
    bool m_open = true;
    std::function<void(std::uint64_t)> m_release;
};

}  // namespace corvanta::app
