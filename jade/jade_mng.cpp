/*
 * Opens Jade handles, counts the activities that keep a manager busy, and runs each request over
 * the device link. JadeMng::create settles the transports, the clock and the shared busy count;
 * open_jade hands them to a handle without connecting. JadeHandle::request takes the flow lock,
 * then the link lock, and lets request_locked connect if needed, drain old bytes, write the
 * envelope and poll until the reply or the time-out. The connection stays in the handle between
 * requests and is tested with a read before it is used again.
 */
#include "jade/jade_mng.h"

#include <algorithm>
#include <map>
#include <thread>

#include "common/log/log.h"
#include "jade/error_texts.h"
#include "jade/messages.h"
#include "jade/reader.h"
#include "jade/transports/serial.h"
#include "jade/transports/tcp.h"
#include "registry/http/http.h"
#include "registry/pin_client/pin.h"

namespace corvanta::jade {
namespace {

constexpr std::string_view MODULE = "corvanta_jade::jade_mng";
constexpr std::chrono::milliseconds MAX_PAUSE{100};

class SystemClock final : public Clock {
public:
    // Monotonic, so setting the system's time neither shortens nor stretches a time-out.
    [[nodiscard]] std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
    void sleep(std::chrono::milliseconds pause) const override
    {
        // A pause of zero returns at once, so the first empty read is followed by another without
        // delay.
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    [[nodiscard]] std::uint64_t unix_seconds() const override
    {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    }
};

}  // namespace

std::shared_ptr<const Clock> system_clock()
{
    // Never destroyed: the library's worker thread runs until the process ends and may
    // still ask for the clock while static destructors run.
    static const auto* const clock = new std::shared_ptr<const Clock>(std::make_shared<const SystemClock>());
    return *clock;
}

// The callback runs while this mutex is held, which keeps the reports in the order of the count
// changes. It must therefore not start or end a guard of the same manager, as that would lock the
// mutex a second time.
struct JadeStatusGuard::Busy {
    std::mutex mutex;
    std::size_t count = 0;
};

JadeStatusGuard::JadeStatusGuard(std::shared_ptr<Busy> busy, StatusCallback callback)
    : m_busy{std::move(busy)}, m_callback{std::move(callback)}
{
}

// Moving empties the source's m_busy, and the destructor takes that as the sign to do nothing. The
// count thus goes down once per started activity, however often its guard is moved.
JadeStatusGuard::JadeStatusGuard(JadeStatusGuard&& other) noexcept
    : m_busy{std::move(other.m_busy)}, m_callback{std::move(other.m_callback)}
{
}

JadeStatusGuard::~JadeStatusGuard()
{
    if (!m_busy) return;
    std::lock_guard lock{m_busy->mutex};
    if (--m_busy->count == 0 && m_callback) m_callback(JadeStatus::Idle);
}

// With SignTx started and AuthUser started inside it, the callback sees SignTx and then, after
// both guards have ended in whichever order, Idle; AuthUser itself is not reported.
JadeStatusGuard start_jade_status(const JadeHandle& handle, JadeStatus status)
{
    {
        std::lock_guard lock{handle.m_busy->mutex};
        if (handle.m_busy->count == 0 && handle.m_callback) handle.m_callback(status);
        ++handle.m_busy->count;
    }
    // The guard has its own share of the count and its own copy of the callback, so it may outlive
    // the handle.
    return JadeStatusGuard{handle.m_busy, handle.m_callback};
}

std::shared_ptr<JadeMng> JadeMng::create(StatusCallback callback, MngOptions options)
{
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<JadeMng> mng{new JadeMng{}};
    // The order matters: open_jade takes the first transport that accepts an id, while
    // list_jade_ports lets the later one win.
    if (options.transports.empty()) {
        options.transports.push_back(std::make_shared<const SerialTransport>());
        options.transports.push_back(std::make_shared<const TcpTransport>());
    }
    if (!options.clock) options.clock = system_clock();
    // Copied before the options are moved from below; the other way round the list would be empty.
    mng->m_transports = options.transports;
    mng->m_busy = std::make_shared<JadeStatusGuard::Busy>();
    mng->m_callback = std::move(callback);
    mng->m_options = std::move(options);
    return mng;
}

base::Result<std::vector<std::pair<std::string, std::string>>> JadeMng::list_jade_ports() const
{
    std::map<std::string, std::string> by_id;
    for (const auto& transport : m_transports) {
        auto ports = transport->ports();
        if (!ports) return std::unexpected(ports.error());
        // The map gives both the sorting and the single entry per id. If a later transport fails,
        // the ports gathered so far are dropped.
        for (auto& port : *ports) by_id[port.jade_id] = port.port_name;
    }
    return std::vector<std::pair<std::string, std::string>>{by_id.begin(), by_id.end()};
}

base::Result<std::shared_ptr<JadeHandle>> JadeMng::open_jade(const std::string& jade_id,
                                                             const std::optional<common::types::ProxyAddress>& proxy) const
{
    CORVANTA_LOG(debug, MODULE, "trying to connect to jade, jade_id: {}", jade_id);
    // Ids count up from the opening time, which makes a reply left over from an earlier session
    // unlikely to carry a current id. The first request adds one: opened at 1000, it is sent as
    // "1001".
    const auto first_id = m_options.clock->unix_seconds();
    const auto found = std::find_if(m_transports.begin(), m_transports.end(),
                                    [&](const auto& t) { return t->accepts(jade_id); });
    if (found == m_transports.end()) {
        return base::fail(base::ErrorCode::not_found, "can't find transport for " + jade_id);
    }
    CORVANTA_LOG(debug, MODULE, "connecting to jade succeed, jade_id: {}", jade_id);
    RelayClient relay;
    relay.allowed_base_url =
        m_options.pin_server_url.empty() ? registry::pin_client::server_settings().base_url : m_options.pin_server_url;
    if (proxy) {
        relay.proxy = proxy->to_string();
        // Checked at opening, so an unusable proxy shows up here and not halfway through an
        // unlock.
        if (auto checked = registry::http::check_proxy(*relay.proxy); !checked) return std::unexpected(checked.error());
    }
    // The handle gets its own copies and shares of all it uses, so it does not need the manager to
    // stay alive.
    std::shared_ptr<JadeHandle> handle{new JadeHandle{}};
    handle->m_jade_id = jade_id;
    handle->m_transport = *found;
    handle->m_relay = std::move(relay);
    handle->m_busy = m_busy;
    handle->m_callback = m_callback;
    handle->m_options = m_options;
    handle->m_next_id = first_id;
    return handle;
}

JadeHandle::~JadeHandle()
{
    CORVANTA_LOG(debug, MODULE, "closing jade connection, jade_id: {}", m_jade_id);
}

// Gives the number of the latest request, or the starting value before the first. A running
// request holds the link lock for its whole exchange, so this call waits for it to end.
std::uint64_t JadeHandle::last_id() const
{
    std::lock_guard lock{m_link_mutex};
    return m_next_id;
}

base::Result<cbor::Item> JadeHandle::request(const std::string& method, cbor::Item params, std::chrono::seconds timeout,
                                             bool redact_result)
{
    // The flow lock is recursive, so a flow can call this on the thread that already holds it. The
    // link lock is not: request_locked must not call back into request or last_id.
    auto flow = lock_flow();
    std::lock_guard link{m_link_mutex};
    auto result = request_locked(method, params, timeout, redact_result);
    if (!result) CORVANTA_LOG(error, MODULE, "jade request error: {}", result.error().text());
    return result;
}

// Needs m_link_mutex held. After an error m_conn is left as it is; the next request's first read
// finds out whether it still works.
base::Result<cbor::Item> JadeHandle::request_locked(const std::string& method, const cbor::Item& params,
                                                    std::chrono::seconds timeout, bool redact_result)
{
    const auto& clock = *m_options.clock;
    const std::string id = std::to_string(++m_next_id);

    // A link that fails its first read is dead (device unplugged, peer gone): reconnect.
    std::size_t drained = 0;
    if (m_conn) {
        auto first = m_conn->read();
        if (!first) {
            CORVANTA_LOG(debug, MODULE, "read error: {}, reconnect...", first.error().text());
            m_conn.reset();
        } else {
            drained += first->size();
        }
    }
    if (!m_conn) {
        // Lives until the end of this block, so Connecting covers just the connect call and has
        // ended before the request is written, also when connecting fails.
        std::optional<JadeStatusGuard> connecting;
        if (m_transport->kind() == TransportKind::Ble) connecting.emplace(start_jade_status(*this, JadeStatus::Connecting));
        auto conn = m_transport->connect(m_jade_id);
        if (!conn) return std::unexpected(conn.error());
        m_conn = std::move(*conn);
    }
    // Whatever is still coming (a late reply to a timed-out request) is thrown away, but
    // a device that never falls silent cannot keep the request here.
    for (;;) {
        auto bytes = m_conn->read();
        if (!bytes) return std::unexpected(bytes.error());
        if (bytes->empty()) break;
        drained += bytes->size();
        // The bytes of the first read above count too. With the default limit, 65536 drained bytes
        // still pass and 65537 fail.
        if (drained > m_options.max_drain_bytes) return base::fail(base::ErrorCode::io, "jade keeps sending data");
    }

    const auto envelope = request_envelope(id, method, params);
    CORVANTA_LOG(debug, MODULE, "send: {}", reader::dump_sent(envelope));
    // From here on nothing is tried again: the device may already have taken the request, so
    // errors go to the caller.
    if (auto written = m_conn->write(cbor::encode(envelope)); !written) return std::unexpected(written.error());

    // Started after the write, so connecting and draining don't use up the time-out.
    const auto start = clock.now();
    reader::ReplyReader reader{id, redact_result};
    std::chrono::milliseconds pause{0};
    for (;;) {
        auto bytes = m_conn->read();
        if (!bytes) return std::unexpected(bytes.error());
        if (!bytes->empty()) {
            // Looked at before the clock, so a reply that arrives in the last pass is still
            // accepted.
            if (auto frame = reader.feed(*bytes)) return evaluate_reply(*frame);
            pause = std::chrono::milliseconds{0};
        }
        // Checked on every pass: a device that keeps sending other messages still
        // ends the request on time.
        if (clock.now() - start > timeout)
            return base::fail(base::ErrorCode::network, std::string{error_texts::REPLY_TIMEOUT});
        if (bytes->empty()) {
            clock.sleep(pause);
            // Grows by 1 ms per empty read and falls back to zero when bytes arrive. The sleeps
            // run 0, 1, 2 and so on, reaching 100 ms after about 5 seconds of silence (0 + 1 + ...
            // + 99 = 4950 ms). A time-out can thus be noticed up to one pause and one read late.
            pause = std::min(pause + std::chrono::milliseconds{1}, MAX_PAUSE);
        }
    }
}

}  // namespace corvanta::jade
