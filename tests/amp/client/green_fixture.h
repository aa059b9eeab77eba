#pragma once
// The AMP client against the Green double (tests/doubles/green.mjs), which follows the
// Electrum double's chain: a runtime thread for the client's tasks, the doubles, and the
// client's events as they arrive.

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_future.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "amp/client/client.h"
#include "common/log/log.h"
#include "tests/support/child_process.h"

namespace corvanta::test {

using namespace std::chrono_literals;

inline constexpr const char* AMP_MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
inline constexpr const char* POLICY_ID = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr const char* OTHER_MNEMONIC = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

/// With AMP_TEST_LOG set, the client's log lines go to stderr (trace level).
inline void log_to_stderr_when_asked()
{
    if (std::getenv("AMP_TEST_LOG") == nullptr) return;
    struct Stderr : common::log::Sink {
        void write_line(std::string_view line) override { std::fprintf(stderr, "%.*s", static_cast<int>(line.size()), line.data()); }
    };
    common::log::Filter filter;
    filter.default_level = common::log::Level::trace;
    common::log::install(std::make_shared<Stderr>(), filter);
}

/// One io thread: the client's tasks all run on its strand.
class AmpRuntime {
public:
    AmpRuntime() : m_thread{[this] { m_io.run(); }} { log_to_stderr_when_asked(); }
    ~AmpRuntime()
    {
        m_work.reset();
        m_io.stop();
        m_thread.join();
    }
    [[nodiscard]] boost::asio::any_io_executor executor() const { return m_strand; }

    /// Runs `task` on the strand and waits for its result.
    template <typename T>
    T run(boost::asio::awaitable<T> task, std::chrono::seconds limit = 60s)
    {
        // An optional around the result: the future needs a default value.
        auto done = boost::asio::co_spawn(
            m_strand,
            [task = std::move(task)]() mutable -> boost::asio::awaitable<std::optional<T>> { co_return co_await std::move(task); },
            boost::asio::use_future);
        if (done.wait_for(limit) != std::future_status::ready) {
            ADD_FAILURE() << "AMP task did not finish in time";
            std::abort();
        }
        return std::move(*done.get());
    }

private:
    boost::asio::io_context m_io;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand{boost::asio::make_strand(m_io)};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work{m_io.get_executor()};
    std::thread m_thread;
};

/// What a client or session reported (a variant), in order, for tests to wait on.
template <typename Item>
class Reported {
public:
    std::function<void(Item)> sink()
    {
        return [this](Item item) {
            const std::lock_guard lock{m_mutex};
            m_items.push_back(std::move(item));
            m_ready.notify_all();
        };
    }

    /// Takes the first item of kind T (earlier items of other kinds stay).
    template <typename T>
    std::optional<T> wait(std::chrono::milliseconds limit = 20s)
    {
        std::unique_lock lock{m_mutex};
        std::optional<T> found;
        m_ready.wait_for(lock, limit, [&] {
            for (auto it = m_items.begin(); it != m_items.end(); ++it) {
                if (auto* item = std::get_if<T>(&*it)) {
                    found = std::move(*item);
                    m_items.erase(it);
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    template <typename T>
    std::size_t count()
    {
        const std::lock_guard lock{m_mutex};
        return static_cast<std::size_t>(
            std::count_if(m_items.begin(), m_items.end(), [](const Item& item) { return std::holds_alternative<T>(item); }));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<Item> m_items;
};

using AmpEvents = Reported<amp::Event>;

/// The Electrum double and the Green double that follows its chain.
struct GreenDoubles {
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer green{"green.mjs", {"--electrum", std::to_string(electrum.port())}};

    [[nodiscard]] amp::Backend backend() const
    {
        return amp::Backend{"ws://127.0.0.1:" + std::to_string(green.port()) + "/v2/ws", "", amp::local_service_key()};
    }
    /// The procedures the client called, in order.
    std::vector<std::string> procedures()
    {
        std::vector<std::string> out;
        const auto state = green.control({{"cmd", "state"}});
        for (const auto& call : state["calls"]) out.push_back(call["procedure"].get<std::string>());
        return out;
    }
    std::size_t count(const std::string& procedure)
    {
        const auto list = procedures();
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), procedure));
    }
};

}  // namespace corvanta::test
