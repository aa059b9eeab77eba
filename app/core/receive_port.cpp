#include "app/core/receive_port.h"

#include <QCoreApplication>

#include <map>
#include <mutex>

namespace corvanta::app {

namespace {

const QEvent::Type PORT_EVENT = static_cast<QEvent::Type>(QEvent::registerEventType());

class PortEvent : public QEvent {
public:
    explicit PortEvent(std::uint64_t id) : QEvent{PORT_EVENT}, m_id{id} {}
    [[nodiscard]] std::uint64_t id() const { return m_id; }

private:
    std::uint64_t m_id;
};

// Open ports by id. Posting holds the lock while it queues, so once close() has
// removed a port, every id meant for it is already in the UI thread's queue.
struct Registry {
    std::mutex mutex;
    std::map<std::int64_t, ReceivePort*> ports;
    std::int64_t next = 1;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

}  // namespace

ReceivePort::ReceivePort(std::function<void(std::uint64_t)> release, QObject* parent)
    : QObject{parent}, m_release{std::move(release)}
{
    Registry& r = registry();
    std::lock_guard lock{r.mutex};
    m_id = r.next++;
    r.ports.emplace(m_id, this);
}

ReceivePort::~ReceivePort()
{
    close();
}

void ReceivePort::close()
{
    if (!m_open) {
        return;
    }
    {
        Registry& r = registry();
        std::lock_guard lock{r.mutex};
        r.ports.erase(m_id);
    }
    m_open = false;
    // Ids queued before the close would otherwise be discarded with the object and
    // their buffers never freed: hand them to the release function now.
    QCoreApplication::sendPostedEvents(this, PORT_EVENT);
}

bool ReceivePort::event(QEvent* e)
{
    if (e->type() != PORT_EVENT) {
        return QObject::event(e);
    }
    const std::uint64_t id = static_cast<PortEvent*>(e)->id();
    if (m_open) {
        emit received(id);
    } else if (m_release) {
        m_release(id);
    }
    return true;
}

}  // namespace corvanta::app

extern "C" std::int8_t corvanta_app_post_to_port(std::int64_t port, const CorvantaPostedValue* value)
{
    using namespace corvanta::app;
    if (value == nullptr || value->kind != POSTED_KIND_INT64 || value->value == 0) {
        return 0;
    }
    Registry& r = registry();
    std::lock_guard lock{r.mutex};
    const auto it = r.ports.find(port);
    if (it == r.ports.end()) {
        return 0;
    }
    // postEvent is thread-safe and keeps the order of posts to one receiver.
    QCoreApplication::postEvent(it->second, new PortEvent{static_cast<std::uint64_t>(value->value)});
    return 1;
}
