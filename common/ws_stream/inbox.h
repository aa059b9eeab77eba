#pragma once
// The work queue of a connection task that lives on a strand: owners post commands from any
// thread, the task's coroutine takes them one at a time.
//
// Owner: the strand it was made on; every member is called there. Variable time.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <deque>
#include <optional>
#include <utility>

namespace corvanta::common::ws_stream {

template <typename Item>
class Inbox {
public:
    explicit Inbox(const boost::asio::strand<boost::asio::any_io_executor>& strand) : m_wake{strand} {}

    /// Queues `item` and wakes a waiting next().
    void push(Item item)
    {
        m_items.push_back(std::move(item));
        m_wake.cancel();
    }

    /// The oldest queued item, if any, without waiting.
    [[nodiscard]] std::optional<Item> try_pop()
    {
        if (m_items.empty()) return std::nullopt;
        Item item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

    /// The oldest item, waiting for one when the queue is empty.
    boost::asio::awaitable<Item> next()
    {
        while (m_items.empty()) {
            m_wake.expires_at(boost::asio::steady_timer::time_point::max());
            boost::system::error_code ignored;
            co_await m_wake.async_wait(boost::asio::redirect_error(boost::asio::use_awaitable, ignored));
        }
        co_return *try_pop();
    }

    /// Ends a wait in progress (the task is finishing).
    void close() { m_wake.cancel(); }

private:
    boost::asio::steady_timer m_wake;
    std::deque<Item> m_items;
};

}  // namespace corvanta::common::ws_stream
