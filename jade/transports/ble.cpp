#include "jade/transports/ble.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::jade::ble {
namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::shared_ptr<std::promise<base::Result<T>>>;

struct ListReq {
    Reply<std::vector<PortInfo>> reply;
};
struct OpenReq {
    std::string jade_id;
    Reply<void> reply;
};
struct WriteReq {
    std::string jade_id;
    base::Bytes data;
    Reply<void> reply;
};
struct ReadReq {
    std::string jade_id;
    Reply<base::Bytes> reply;
};
struct CloseReq {
    std::string jade_id;
};
struct StopReq {};
using BleRequest = std::variant<ListReq, OpenReq, WriteReq, ReadReq, CloseReq, StopReq>;

// The request channel: many senders, one receiver.
struct Channel {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<BleRequest> queue;
};

std::mutex g_sender_mutex;
std::shared_ptr<Channel> g_sender;  // MSG_SENDER
std::mutex g_receiver_mutex;
std::shared_ptr<Channel> g_receiver;  // MSG_RECEIVER

std::unexpected<base::Error> host_fail(const BleApiError& e) { return base::fail(base::ErrorCode::io, e.msg); }

bool send(BleRequest request)
{
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard lock{g_sender_mutex};
        channel = g_sender;
    }
    if (!channel) return false;
    {
        std::lock_guard lock{channel->mutex};
        channel->queue.push_back(std::move(request));
    }
    channel->cv.notify_one();
    return true;
}

template <typename T>
void answer(const Reply<T>& reply, base::Result<T> value)
{
    // A requester that stopped waiting has dropped nothing the loop needs: the answer is
    // simply not read.
    try {
        reply->set_value(std::move(value));
    } catch (const std::future_error&) {
    }
}

class Loop {
public:
    Loop(std::shared_ptr<BleApi> api, BleTimings timings) : m_api{std::move(api)}, m_timings{timings} {}

    BleResult<void> ensure_scanning()
    {
        if (!m_scan_since) {
            if (auto started = m_api->start_scan(); !started) return started;
        }
        m_scan_since = Clock::now();
        return {};
    }

    void stop_scanning()
    {
        if (!m_scan_since) return;
        m_scan_since.reset();
        if (auto stopped = m_api->stop_scan(); !stopped) {
            CORVANTA_LOG(error, MODULE, "stop scan failed: {}", stopped.error().msg);
        }
    }

    void serve(ListReq& r)
    {
        if (auto s = ensure_scanning(); !s) return answer(r.reply, base::Result<std::vector<PortInfo>>{host_fail(s.error())});
        auto names = m_api->device_names();
        if (!names) return answer(r.reply, base::Result<std::vector<PortInfo>>{host_fail(names.error())});
        answer(r.reply, base::Result<std::vector<PortInfo>>{ble_ports(*names)});
    }

    void serve(OpenReq& r)
    {
        const auto start = Clock::now();
        for (;;) {
            if (Clock::now() - start >= m_timings.open_wait) break;
            auto names = m_api->device_names();
            if (!names) return answer(r.reply, base::Result<void>{host_fail(names.error())});
            const auto ports = ble_ports(*names);
            if (std::any_of(ports.begin(), ports.end(), [&](const PortInfo& p) { return p.jade_id == r.jade_id; })) break;
            if (auto s = ensure_scanning(); !s) return answer(r.reply, base::Result<void>{host_fail(s.error())});
            std::this_thread::sleep_for(m_timings.open_poll);
        }
        stop_scanning();
        auto opened = m_api->open(ble_device_name(r.jade_id));
        answer(r.reply, opened ? base::Result<void>{} : base::Result<void>{host_fail(opened.error())});
    }

    void serve(WriteReq& r)
    {
        const auto name = ble_device_name(r.jade_id);
        for (std::size_t off = 0; off < r.data.size(); off += MAX_WRITE) {
            const auto end = std::min(r.data.size(), off + MAX_WRITE);
            base::Bytes piece(r.data.begin() + static_cast<std::ptrdiff_t>(off), r.data.begin() + static_cast<std::ptrdiff_t>(end));
            if (auto written = m_api->write(name, piece); !written) {
                return answer(r.reply, base::Result<void>{host_fail(written.error())});
            }
        }
        answer(r.reply, base::Result<void>{});
    }

    void serve(ReadReq& r)
    {
        auto bytes = m_api->read(ble_device_name(r.jade_id));
        answer(r.reply, bytes ? base::Result<base::Bytes>{std::move(*bytes)} : base::Result<base::Bytes>{host_fail(bytes.error())});
    }

    void serve(CloseReq& r)
    {
        if (auto closed = m_api->close(ble_device_name(r.jade_id)); !closed) {
            CORVANTA_LOG(error, MODULE, "close failed: {}", closed.error().msg);
        }
    }

    void run(Channel& channel)
    {
        for (;;) {
            std::optional<BleRequest> next;
            {
                std::unique_lock lock{channel.mutex};
                const auto ready = [&] { return !channel.queue.empty(); };
                if (m_scan_since) {
                    channel.cv.wait_for(lock, m_timings.scan_wake, ready);
                } else {
                    channel.cv.wait(lock, ready);
                }
                if (!channel.queue.empty()) {
                    next = std::move(channel.queue.front());
                    channel.queue.pop_front();
                }
            }
            if (next) {
                if (std::holds_alternative<StopReq>(*next)) {
                    stop_scanning();
                    return;
                }
                std::visit([&](auto& r) { serve(r); }, *next);
            }
            if (m_scan_since && Clock::now() - *m_scan_since > m_timings.scan_idle) stop_scanning();
        }
    }

private:
    void serve(StopReq&) {}
    std::shared_ptr<BleApi> m_api;
    BleTimings m_timings;
    std::optional<Clock::time_point> m_scan_since;
};

template <typename T, typename Make>
base::Result<T> ask(Make make, std::optional<std::chrono::milliseconds> wait = std::nullopt)
{
    auto promise = std::make_shared<std::promise<base::Result<T>>>();
    auto future = promise->get_future();
    if (!send(make(promise))) return base::fail(base::ErrorCode::unsupported, "bluetooth is not available");
    if (wait && future.wait_for(*wait) != std::future_status::ready) {
        return base::fail(base::ErrorCode::network, "ble request timed out");
    }
    return future.get();
}

}  // namespace

base::Result<BleClient> BleClient::create(std::shared_ptr<BleApi> api, BleTimings timings)
{
    auto channel = std::make_shared<Channel>();
    {
        std::lock_guard lock{g_sender_mutex};
        if (g_sender) return base::fail(base::ErrorCode::invalid_input, "ble client already created");
        g_sender = channel;
    }
    {
        std::lock_guard lock{g_receiver_mutex};
        g_receiver = channel;
    }
    return BleClient{std::move(api), timings};
}

void BleClient::run()
{
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard lock{g_receiver_mutex};
        channel = std::move(g_receiver);
        g_receiver.reset();
    }
    if (!channel) common::panic("MSG_RECEIVER must be already initialized");
    Loop loop{m_api, m_timings};
    loop.run(*channel);
}

void log(std::string_view msg) { CORVANTA_LOG(info, common::log::MODULE_JADE_BLE_BRIDGE, "{}", msg); }

base::Result<std::vector<PortInfo>> list()
{
    return ask<std::vector<PortInfo>>([](auto reply) { return BleRequest{ListReq{std::move(reply)}}; });
}

base::Result<void> open(const std::string& jade_id)
{
    return ask<void>([&](auto reply) { return BleRequest{OpenReq{jade_id, std::move(reply)}}; });
}

base::Result<void> write(const std::string& jade_id, base::Bytes data)
{
    return ask<void>([&](auto reply) { return BleRequest{WriteReq{jade_id, std::move(data), std::move(reply)}}; });
}

base::Result<base::Bytes> read(const std::string& jade_id, std::optional<std::chrono::milliseconds> wait)
{
    return ask<base::Bytes>([&](auto reply) { return BleRequest{ReadReq{jade_id, std::move(reply)}}; }, wait);
}

void close(const std::string& jade_id) { (void)send(BleRequest{CloseReq{jade_id}}); }

void stop_loop()
{
    (void)send(BleRequest{StopReq{}});
    std::lock_guard lock{g_sender_mutex};
    g_sender.reset();
}

std::vector<PortInfo> ble_ports(const std::vector<std::string>& names)
{
    std::vector<PortInfo> out;
    out.reserve(names.size());
    for (const auto& name : names) out.push_back(PortInfo{"ble:" + name, name, ""});
    return out;
}

std::string ble_device_name(std::string_view jade_id)
{
    while (jade_id.starts_with("ble:")) jade_id.remove_prefix(4);
    return std::string{jade_id};
}

}  // namespace corvanta::jade::ble
