/*
 * Runs a connection as one coroutine that handles inbox items in turn, while attempts, timers and
 * the read and write loops report back by pushing items. m_gen ties this together: each of those
 * captures the number current when it begins, and the handlers ignore an item whose number has
 * since moved on. A stream that opens moves from m_attempt to m_link under the same number. The
 * state needs no lock because this work runs on m_strand.
 */
#include "common/ws_stream/connection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <exception>
#include <utility>

namespace corvanta::common::ws_stream {

namespace asio = boost::asio;

// Members initialise in declaration order, so m_settings already holds the settings when m_backoff
// and m_tls are built. They must read m_settings, as the parameter has been moved from by then.
Connection::Connection(const asio::any_io_executor& executor, ConnectionSettings settings)
    : m_strand{asio::make_strand(executor)}, m_settings{std::move(settings)}, m_backoff{m_settings.backoff},
      m_tls{make_tls_client_context(m_settings.ca_file, m_settings.log_module)}
{
    if (!m_settings.clock) m_settings.clock = ConnectionClock::steady();
}

void Connection::launch()
{
    // co_spawn keeps the lambda, and with it the shared_ptr, until run() ends, so the task
    // outlives its owners' handles.
    asio::co_spawn(
        m_strand, [self = shared_from_this()]() { return self->run(); }, asio::detached);
}

void Connection::post_input(std::move_only_function<void()> input)
{
    // The inbox has no lock, so the push itself has to happen on the strand, whichever thread
    // calls.
    asio::post(m_strand, [self = shared_from_this(), input = std::move(input)]() mutable {
        self->m_inbox.push(std::move(input));
    });
}

asio::awaitable<void> Connection::run()
{
    // Owners usually post their first inputs right after the start (the relay's foreground
    // flag): let what they posted so far arrive and be handled before the rules first act, so
    // an app that starts in the background makes no attempt at all.
    co_await asio::post(m_strand, asio::use_awaitable);
    while (!m_finished) {
        auto item = m_inbox.try_pop();
        if (!item) break;
        std::visit([this](auto& value) { handle(value); }, *item);
    }
    // An input handled above may have called finish(); the rules then never start.
    if (!m_finished) on_started();
    while (!m_finished) {
        Item item = co_await m_inbox.next();
        std::visit([this](auto& value) { handle(value); }, item);
    }
    m_inbox.close();
    // The handler of a pending wait holds a shared_ptr to this object. Without these cancels a
    // long retry wait would keep a finished connection alive until it expired.
    m_retry_timer.cancel();
    m_attempt_timer.cancel();
    m_keep_alive_timer.cancel();
}

void Connection::finish() { m_finished = true; }

void Connection::handle(Input& input) { input(); }

// ---------------------------------------------------------------- attempts

void Connection::start_attempt(Target target)
{
    // A new number also retires a retry wait still pending: after 4 becomes 5, a RetryDue{4} is
    // ignored.
    const auto gen = ++m_gen;
    m_attempt = make_stream(m_strand, target.use_tls, m_tls);
    auto self = shared_from_this();
    asio::co_spawn(
        m_strand,
        [stream = m_attempt, target = std::move(target)]() -> asio::awaitable<base::Result<void>> {
            co_return co_await stream->open(target);
        },
        [self, gen](std::exception_ptr failure, base::Result<void> result) {
        // An exception becomes an ordinary failed result, so the rules see one kind of failure.
        if (failure) result = base::fail(base::ErrorCode::network, "connection attempt failed");
        self->m_inbox.push(AttemptDone{gen, std::move(result)});
        });
    m_attempt_timer.expires_after(m_settings.attempt_timeout);
    m_attempt_timer.async_wait([self, gen](const boost::system::error_code& ec) {
        if (!ec) self->m_inbox.push(AttemptTimeout{gen});
    });
}

void Connection::abandon_attempt()
{
    // Bumped before the abort, so whatever the old attempt still reports carries a stale number.
    ++m_gen;
    m_attempt_timer.cancel();
    m_retry_timer.cancel();
    if (m_attempt) m_attempt->abort();
    m_attempt.reset();
}

void Connection::retry_after(Clock::duration delay)
{
    m_retry_timer.expires_after(delay);
    // Captures the number without bumping it, so call this after abandon_attempt() or drop_link(),
    // not before: a wait begun at 4 is lost once either makes it 5.
    m_retry_timer.async_wait([self = shared_from_this(), gen = m_gen](const boost::system::error_code& ec) {
        if (!ec) self->m_inbox.push(RetryDue{gen});
    });
}

Connection::Clock::duration Connection::next_retry_delay()
{
    return std::chrono::duration_cast<Clock::duration>(types::backoff_next_delay(m_backoff, m_settings.uniform));
}

void Connection::reset_backoff() { m_backoff.reset(); }

void Connection::handle(AttemptDone& done)
{
    // The result and the time-out can both be queued; the first one handled wins. Success leaves
    // the number as it is but empties m_attempt, so the second test is what stops a late
    // AttemptTimeout.
    if (done.gen != m_gen || !m_attempt) return;
    m_attempt_timer.cancel();
    if (done.result) {
        m_link = std::move(m_attempt);
        on_opened();
        return;
    }
    // Cleared before the hook runs, so the rule may start another attempt or a retry wait from
    // inside it.
    abandon_attempt();
    on_attempt_failed({false, done.result.error().text()});
}

void Connection::handle(AttemptTimeout& timeout)
{
    if (timeout.gen != m_gen || !m_attempt) return;
    abandon_attempt();
    on_attempt_failed({true, "connection timeout"});
}

void Connection::handle(RetryDue& due)
{
    if (due.gen != m_gen || m_attempt || m_link) return;
    on_retry_due();
}

// ---------------------------------------------------------------- the open link

void Connection::start_reading()
{
    const auto gen = m_gen;
    m_last_receive = now();
    // Captures a plain pointer: the stream stores this hook and m_link holds the stream, so a
    // shared_ptr here would form a cycle.
    m_link->on_control([this, gen](Control kind, const CloseReason& close) {
        m_inbox.push(ControlFrame{gen, kind, close});
    });
    // The loop gets its own reference to the stream, since drop_link() may reset m_link while a
    // read is pending.
    asio::co_spawn(m_strand, read_loop(m_link, gen), asio::detached);
}

asio::awaitable<void> Connection::read_loop(std::shared_ptr<Stream> stream, std::uint64_t gen)
{
    auto self = shared_from_this();
    boost::beast::flat_buffer buffer;
    for (;;) {
        bool is_text = false;
        const auto ec = co_await stream->read(buffer, is_text);
        if (ec) {
            m_inbox.push(ReadEnded{gen, ec});
            co_return;
        }
        m_inbox.push(Frame{gen, is_text, boost::beast::buffers_to_string(buffer.data())});
        // A read appends to the buffer, so without this the next frame would begin with the bytes
        // of this one.
        buffer.consume(buffer.size());
    }
}

void Connection::handle(Frame& frame)
{
    if (!for_link(frame.gen)) return;
    m_last_receive = now();
    on_frame(frame.is_text, std::move(frame.data));
}

void Connection::handle(ControlFrame& control)
{
    if (!for_link(control.gen)) return;
    m_last_receive = now();
    on_control(control.kind, control.close);
}

void Connection::handle(ReadEnded& ended)
{
    if (!for_link(ended.gen)) return;
    on_read_ended(ended.error);
}

Connection::Clock::duration Connection::quiet_for() const { return now() - m_last_receive; }

void Connection::keep_alive_at(Clock::time_point when)
{
    m_keep_alive_timer.expires_at(when);
    m_keep_alive_timer.async_wait([self = shared_from_this(), gen = m_gen](const boost::system::error_code& ec) {
        if (!ec) self->m_inbox.push(KeepAliveDue{gen});
    });
}

void Connection::handle(KeepAliveDue& due)
{
    if (!for_link(due.gen)) return;
    on_keep_alive();
}

void Connection::send_text(std::string text) { queue_write(std::move(text)); }

void Connection::send_ping() { queue_write(std::nullopt); }

void Connection::queue_write(std::optional<std::string> text)
{
    if (!m_link) return;
    m_outgoing.push_back(std::move(text));
    if (m_writing) return;
    // Set before the loop first runs: of two sends in one hook, the first spawns the loop and the
    // second only joins the queue.
    m_writing = true;
    asio::co_spawn(m_strand, write_loop(m_link, m_gen), asio::detached);
}

asio::awaitable<void> Connection::write_loop(std::shared_ptr<Stream> stream, std::uint64_t gen)
{
    auto self = shared_from_this();
    while (gen == m_gen && !m_outgoing.empty()) {
        // Moved out before the wait, because drop_link() may clear the queue while this text is
        // still being written.
        auto next = std::move(m_outgoing.front());
        m_outgoing.pop_front();
        const auto ec = next ? co_await stream->write_text(*next) : co_await stream->ping();
        if (ec) {
            m_inbox.push(WriteFailed{gen, ec});
            break;
        }
    }
    // After drop_link() the flag and the queue may already serve a newer link with its own loop,
    // so an old loop leaves both alone.
    if (gen == m_gen) m_writing = false;
}

void Connection::handle(WriteFailed& failed)
{
    if (!for_link(failed.gen)) return;
    on_write_failed(failed.error);
}

void Connection::drop_link()
{
    // Makes the aborted read's ReadEnded stale, so the rules do not hear of an end they caused
    // themselves.
    ++m_gen;
    m_keep_alive_timer.cancel();
    if (m_link) m_link->abort();
    m_link.reset();
    m_outgoing.clear();
    m_writing = false;
}

}  // namespace corvanta::common::ws_stream
