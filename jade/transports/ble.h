#pragma once
// Bluetooth LE through the host: the host implements `BleApi` (scan, device list, open,
// write, read, close), creates one `BleClient` with it and lends the library a thread by
// calling `run`. On that thread the loop serves requests from a process-wide channel one
// at a time, calling the host and managing the scan: a scan runs while lists and opens
// ask for it and stops about 10 s after the last such request, and before every open.
// Writes reach the host in pieces of at most 500 bytes.
//
// Requests may come from any thread; every host call is made on the loop's thread.
// Ports are "ble:" and the device name.

#include <chrono>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "jade/transports/transport.h"

namespace corvanta::jade::ble {

inline constexpr std::string_view MODULE = "corvanta_jade::transports::ble";
inline constexpr std::size_t MAX_WRITE = 500;

/// The host's failure; its display text is `msg`.
struct BleApiError {
    std::string msg;
};
template <typename T>
using BleResult = std::expected<T, BleApiError>;

/// Implemented by the host. Every method blocks until done; all calls come from the
/// loop's thread, one at a time.
class BleApi {
public:
    virtual ~BleApi() = default;
    virtual BleResult<void> start_scan() = 0;
    virtual BleResult<void> stop_scan() = 0;
    virtual BleResult<std::vector<std::string>> device_names() = 0;
    virtual BleResult<void> open(const std::string& device_name) = 0;
    virtual BleResult<void> write(const std::string& device_name, const base::Bytes& buf) = 0;
    /// The bytes received since the last read; empty when none.
    virtual BleResult<base::Bytes> read(const std::string& device_name) = 0;
    virtual BleResult<void> close(const std::string& device_name) = 0;
};

struct BleTimings {
    std::chrono::milliseconds scan_idle{10'000};   ///< a scan nobody asked for this long stops
    std::chrono::milliseconds open_wait{30'000};   ///< an open looks for its device this long
    std::chrono::milliseconds open_poll{100};      ///< between device lists during an open
    std::chrono::milliseconds scan_wake{1'000};    ///< the loop's wake-up while scanning
};

class BleClient {
public:
    /// `BleClient.new`: makes the process's request channel. Errors: a client already
    /// exists ("ble client already created"): a second one would cut the first loop off.
    [[nodiscard]] static base::Result<BleClient> create(std::shared_ptr<BleApi> api, BleTimings timings = {});
    /// Serves requests on the calling thread; does not return (tests end it with
    /// stop_loop). A second run of the same client stops the process
    /// ("MSG_RECEIVER must be already initialized").
    void run();

private:
    BleClient(std::shared_ptr<BleApi> api, BleTimings timings) : m_api{std::move(api)}, m_timings{timings} {}
    std::shared_ptr<BleApi> m_api;
    BleTimings m_timings;
};

/// Writes a host line into the library log (info level, the BLE log bridge's target).
void log(std::string_view msg);

// ---- The requester side. Each call waits for the loop's answer.
[[nodiscard]] base::Result<std::vector<PortInfo>> list();
[[nodiscard]] base::Result<void> open(const std::string& jade_id);
[[nodiscard]] base::Result<void> write(const std::string& jade_id, base::Bytes data);
/// `wait`: how long to wait for the answer ("ble request timed out" after it; the loop
/// then answers into the void and goes on). None: until answered.
[[nodiscard]] base::Result<base::Bytes> read(const std::string& jade_id,
                                             std::optional<std::chrono::milliseconds> wait = std::nullopt);
void close(const std::string& jade_id);
/// Ends the running loop and forgets the client, so a new one can be made (tests).
void stop_loop();

/// "ble:" + name, the name, no serial number; in the host's order.
[[nodiscard]] std::vector<PortInfo> ble_ports(const std::vector<std::string>& names);
/// The jade_id without every leading "ble:".
[[nodiscard]] std::string ble_device_name(std::string_view jade_id);

}  // namespace corvanta::jade::ble
