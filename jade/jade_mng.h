#pragma once
// The Jade manager: the transports, the port list, opening a Jade by its jade_id, the
// busy status reported to the UI, and the request loop every device request runs
// through. Requests block the caller's thread; one opened Jade serves the worker and
// the AMP signer, and its flow lock keeps a flow of several requests (sign_message then
// get_signature, sign_liquid_tx then tx_input ... get_signature, the unlock) from
// interleaving with another caller's.
//
// Lock order: flow lock, connection lock, busy lock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "common/types/proxy_address.h"
#include "base/cbor/cbor.h"
#include "jade/http_request.h"
#include "jade/transports/transport.h"

namespace corvanta::jade {

enum class JadeStatus : std::uint8_t {
    SignTx = 0,
    SignSwapOutput = 1,
    SignSwap = 2,
    SignOfflineSwap = 3,
    Connecting = 4,
    ReadStatus = 5,
    AuthUser = 6,
    MasterBlindingKey = 7,
    SignMessage = 8,
    Idle = 9,
};

using StatusCallback = std::function<void(JadeStatus)>;

/// Time as the request loop sees it; tests inject a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::chrono::steady_clock::time_point now() const = 0;
    virtual void sleep(std::chrono::milliseconds pause) const = 0;
    /// Whole seconds since the Unix epoch (the first request id).
    [[nodiscard]] virtual std::uint64_t unix_seconds() const = 0;
};
[[nodiscard]] std::shared_ptr<const Clock> system_clock();

/// Per-method time-outs.
struct Timeouts {
    std::chrono::seconds get_version_info{5};
    std::chrono::seconds get_signature{10};
    std::chrono::seconds sign_message{60};
    std::chrono::seconds long_request{300};  ///< every other method, each unlock step
};

struct MngOptions {
    /// Serial then TCP when empty.
    std::vector<std::shared_ptr<const Transport>> transports;
    std::shared_ptr<const Clock> clock;
    Timeouts timeouts;
    /// The PIN server the relay may post to; empty: the built-in PIN server.
    std::string pin_server_url;
    /// Longest run of bytes a request drains before it writes; a device that keeps
    /// talking past it fails the request.
    std::size_t max_drain_bytes = 64 * 1024;
};

class JadeHandle;

/// Keeps the manager busy with one activity while it lives (see start_jade_status).
class JadeStatusGuard {
public:
    JadeStatusGuard(JadeStatusGuard&&) noexcept;
    JadeStatusGuard& operator=(JadeStatusGuard&&) = delete;
    JadeStatusGuard(const JadeStatusGuard&) = delete;
    ~JadeStatusGuard();

    /// The busy count every Jade of one manager shares.
    struct Busy;

private:
    friend JadeStatusGuard start_jade_status(const JadeHandle& handle, JadeStatus status);
    JadeStatusGuard(std::shared_ptr<Busy> busy, StatusCallback callback);
    std::shared_ptr<Busy> m_busy;
    StatusCallback m_callback;
    friend class JadeMng;
};

class JadeMng {
public:
    [[nodiscard]] static std::shared_ptr<JadeMng> create(StatusCallback callback, MngOptions options = {});

    /// (jade_id, port name) of every port, sorted by jade_id, each id once (the later
    /// port wins). Errors: the first transport's listing error.
    [[nodiscard]] base::Result<std::vector<std::pair<std::string, std::string>>> list_jade_ports() const;

    /// Opens a Jade: no byte is sent, the first request connects. Errors: "can't find
    /// transport for <jade_id>"; a proxy the HTTP client refuses.
    [[nodiscard]] base::Result<std::shared_ptr<JadeHandle>> open_jade(const std::string& jade_id,
                                                                      const std::optional<common::types::ProxyAddress>& proxy) const;

private:
    JadeMng() = default;
    std::vector<std::shared_ptr<const Transport>> m_transports;
    std::shared_ptr<JadeStatusGuard::Busy> m_busy;
    StatusCallback m_callback;
    MngOptions m_options;
};

/// One opened Jade.
class JadeHandle {
public:
    ~JadeHandle();
    JadeHandle(const JadeHandle&) = delete;
    JadeHandle& operator=(const JadeHandle&) = delete;

    [[nodiscard]] const std::string& jade_id() const { return m_jade_id; }
    [[nodiscard]] const RelayClient& relay_client() const { return m_relay; }
    [[nodiscard]] const Timeouts& timeouts() const { return m_options.timeouts; }

    /// One request: sends {id, method, params} and waits for the reply with this id.
    /// Returns the reply's "result". Errors: the transport's, "timeout", "Jade error:
    /// <message>", "empty resp", the reply decoder's. `redact_result` keeps the result
    /// out of the debug log.
    [[nodiscard]] base::Result<cbor::Item> request(const std::string& method, cbor::Item params,
                                                   std::chrono::seconds timeout, bool redact_result = false);

    /// Held by every flow of several requests for its whole length, and by each single
    /// request: a second caller waits until the flow has ended. Re-entrant for the
    /// thread that holds it.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock_flow() const { return std::unique_lock{m_flow}; }

    /// The next request id (tests).
    [[nodiscard]] std::uint64_t last_id() const;

private:
    friend class JadeMng;
    friend JadeStatusGuard start_jade_status(const JadeHandle& handle, JadeStatus status);
    JadeHandle() = default;
    base::Result<cbor::Item> request_locked(const std::string& method, const cbor::Item& params,
                                            std::chrono::seconds timeout, bool redact_result);

    std::string m_jade_id;
    std::shared_ptr<const Transport> m_transport;
    RelayClient m_relay;
    std::shared_ptr<JadeStatusGuard::Busy> m_busy;
    StatusCallback m_callback;
    MngOptions m_options;
    mutable std::recursive_mutex m_flow;
    mutable std::mutex m_link_mutex;
    std::unique_ptr<Connection> m_conn;
    std::uint64_t m_next_id = 0;
};

/// Marks the manager busy with `status` while the guard lives; only the first guard
/// (0 to 1) and the last end (1 to 0, reported as Idle) reach the callback.
[[nodiscard]] JadeStatusGuard start_jade_status(const JadeHandle& handle, JadeStatus status);

}  // namespace corvanta::jade
