/*
 * Talks JSON-RPC to an Electrum server, one line of text per message, over a single TCP connection
 * that may pass through a SOCKS5 proxy and TLS. Public requests end up in Impl::exchange, one line
 * and its answers, or in Impl::stream, which keeps several lines in flight and delivers results in
 * the order sent. Both reopen a missing connection and share the id counter and the read buffer.
 * Connects, reads and writes start asynchronously, and Impl::wait drives them to a deadline on the
 * calling thread; ElectrumStop lets another thread cut that wait short. Failed transfers and
 * unreadable lines drop the connection, while an error reply leaves it open.
 */
#include "wallet_kit/electrum_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <cstring>
#include <map>
#include <span>

#include "common/socks5/socks5.h"

namespace corvanta::wallet_kit {

namespace asio = boost::asio;
using asio::ip::tcp;
using base::ErrorCode;
using base::fail;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Splits at the last colon, so "[::1]:50001" gives host "::1" and port 50001, while "::1:50001" is
// refused because the host part still holds a colon. `what` only names the setting in the error
// text, as both the server and the proxy address come through here.
base::Result<std::pair<std::string, std::uint16_t>> split_host_port(std::string_view text, std::string_view what)
{
    auto bad = [&](std::string_view reason) { return fail(ErrorCode::invalid_input, fmt::format("invalid {}: {}", what, reason)); };
    if (text.find("://") != std::string_view::npos) return bad("no scheme expected (the TLS flag chooses it)");
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return bad("expected host:port");
    std::string_view host = text.substr(0, colon);
    std::string_view port_text = text.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return bad("unbalanced brackets");
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return bad("an IPv6 address needs brackets");
    }
    unsigned port = 0;
    auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    // from_chars stops at the first character that is not a digit, so `end` must reach the end of
    // the text: "50001x" fails on that, an empty port or a sign fails through `ec`, and 65536
    // fails on the range, before the cast to 16 bits could wrap it to 0.
    if (ec != std::errc{} || end != port_text.data() + port_text.size() || port == 0 || port > 65535)
        return bad("invalid port");
    // The host later goes to the resolver, the proxy and the TLS name check as it stands, so
    // blanks, control characters, paths and user parts are turned away here.
    for (char c : host)
        if (c <= ' ' || c == '/' || c == '@') return bad("invalid host");
    return std::pair{std::string{host}, static_cast<std::uint16_t>(port)};
}

}  // namespace

// The flag is set before the wakers run, so a loop that a waker ends finds it set. The lock is
// held throughout, so a detach from another thread waits until the wakers have finished.
void ElectrumStop::stop()
{
    const std::lock_guard lock{m_mutex};
    m_stopped.store(true);
    for (auto& [id, wake] : m_wakers) wake();
}

// A waker attached after stop() has run is not called for that stop; its owner learns of it from
// stopped(), which Impl::open checks before it starts anything. The returned id is what detach
// needs.
std::uint64_t ElectrumStop::attach(std::function<void()> wake)
{
    const std::lock_guard lock{m_mutex};
    const auto id = m_next_id++;
    m_wakers.emplace(id, std::move(wake));
    return id;
}

// Once this returns the waker is gone from the map and a later stop() cannot call it, so its owner
// may then destroy what the waker refers to. An id that is not in the map is ignored.
void ElectrumStop::detach(std::uint64_t id)
{
    const std::lock_guard lock{m_mutex};
    m_wakers.erase(id);
}

// validate_domain counts only together with tls: asking for it on a plain connection yields false,
// so the stored flag can be used without looking at tls again.
base::Result<ElectrumUrl> make_electrum_url(std::string_view host_port, bool tls, bool validate_domain)
{
    auto parts = split_host_port(host_port, "electrum url");
    if (!parts) return std::unexpected(parts.error());
    return ElectrumUrl{parts->first, parts->second, tls, tls && validate_domain};
}

// The connection and its protocol state, used by one calling thread at a time; io.stop() is the
// one call made from elsewhere. The io_context is declared before the sockets so that it is
// destroyed after them, as they refer to it.
struct ElectrumClient::Impl {
    ElectrumOptions options;
    asio::io_context io;
    std::optional<asio::ssl::context> tls_context;
    // At most one of `plain` and `secure` is set between calls, and both are null when there is no
    // connection. TLS takes the socket over from `plain`.
    std::unique_ptr<tcp::socket> plain;
    std::unique_ptr<asio::ssl::stream<tcp::socket>> secure;
    std::string buffer;     ///< bytes read; from `taken` on, not yet handed out
    std::size_t taken = 0;  ///< the end of the line last handed out, past its newline
    // Ids keep counting up across lines and reconnections, so a late answer to a request that was
    // given up matches no request still waiting.
    std::uint64_t next_id = 1;
    std::uint64_t requests = 0;
    std::uint64_t round_trips = 0;
    std::uint64_t stop_id = 0;

    explicit Impl(ElectrumOptions opts) : options{std::move(opts)}
    {
        // io_context::stop is safe from any thread: the wait in progress returns and
        // sees the flag.
        if (options.stop) stop_id = options.stop->attach([this] { io.stop(); });
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The waker captures this object, so it is detached in the body, before the io_context it
    // stops is destroyed.
    ~Impl()
    {
        if (options.stop) options.stop->detach(stop_id);
    }

    bool is_open() const { return plain != nullptr || secure != nullptr; }
    bool stopped() const { return options.stop && options.stop->stopped(); }

    tcp::socket& lowest()
    {
        return secure ? secure->next_layer() : *plain;
    }

    void close()
    {
        boost::system::error_code ignored;
        if (is_open()) lowest().close(ignored);
    }

    // Returns to the state with no connection. Closing the socket makes pending operations
    // complete with an error, and running the loop lets their handlers finish while the caller's
    // `done` and `ec`, and the buffer being read into, still exist. The restart is needed because
    // a stopped io_context runs nothing. Only then are the sockets and the unread bytes discarded.
    void drop()
    {
        close();
        io.restart();
        io.run();
        plain.reset();
        secure.reset();
        buffer.clear();
        taken = 0;
    }

    /// Runs the loop until `done` or the deadline; on time-out the socket is closed
    /// so the pending operation ends.
    base::Result<void> wait(Clock::time_point deadline, const bool& done, const boost::system::error_code& ec,
                            std::string_view what)
    {
        io.restart();
        // The flag is read after the restart: a stop before it is seen here, one after it
        // ends the run at once.
        while (!done && !stopped()) {
            auto now = Clock::now();
            if (now >= deadline) break;
            io.run_one_for(deadline - now);
        }
        // An operation that finished counts as finished even if a stop or the deadline came at the
        // same moment; the next wait notices the stop. An unfinished one costs the connection,
        // since a half-written request or half-read reply cannot be resumed by the next call.
        if (!done) {
            const bool was_stopped = stopped();
            drop();
            if (was_stopped) return fail(ErrorCode::network, "electrum: stopped");
            return fail(ErrorCode::network, fmt::format("electrum: {} timed out", what));
        }
        if (ec) {
            auto text = fmt::format("electrum: {}: {}", what, ec.message());
            drop();
            return fail(ErrorCode::network, text);
        }
        return {};
    }

    // Resolves, connects, passes the proxy and shakes hands for TLS, in that order and against one
    // shared deadline, so a slow early step leaves less time for the later ones. It expects no
    // connection to be open.
    base::Result<void> open()
    {
        if (stopped()) return fail(ErrorCode::network, "electrum: stopped");
        auto deadline = Clock::now() + options.timeout;
        const auto& url = options.url;
        std::string connect_host = url.host;
        std::uint16_t connect_port = url.port;
        // With a proxy, only the proxy's name is resolved and connected to here. The server's own
        // name goes to the proxy in the handshake, so it is not looked up locally.
        if (options.socks5_proxy) {
            auto proxy = split_host_port(*options.socks5_proxy, "socks5 proxy");
            if (!proxy) return std::unexpected(proxy.error());
            connect_host = proxy->first;
            connect_port = proxy->second;
        }
        tcp::resolver resolver{io};
        tcp::resolver::results_type endpoints;
        bool done = false;
        boost::system::error_code ec;
        resolver.async_resolve(connect_host, std::to_string(connect_port),
                               [&](boost::system::error_code e, tcp::resolver::results_type r) {
                                   ec = e;
                                   endpoints = std::move(r);
                                   done = true;
                               });
        // There is no socket to close yet, so this step has its own loop instead of wait(). On
        // time-out the lookup is cancelled and the loop run once more, because the handler writes
        // to locals of this function and has to finish before it returns.
        io.restart();
        while (!done && !stopped() && Clock::now() < deadline) io.run_one_for(deadline - Clock::now());
        if (!done) {
            resolver.cancel();
            io.restart();
            io.run();
            if (stopped()) return fail(ErrorCode::network, "electrum: stopped");
            return fail(ErrorCode::network, "electrum: resolving the server timed out");
        }
        if (ec) return fail(ErrorCode::network, "electrum: resolving the server: " + ec.message());

        auto socket = std::make_unique<tcp::socket>(io);
        plain = std::move(socket);
        done = false;
        asio::async_connect(*plain, endpoints, [&](boost::system::error_code e, const tcp::endpoint&) {
            ec = e;
            done = true;
        });
        if (auto r = wait(deadline, done, ec, "connect"); !r) return r;
        // Requests go out as soon as they are written: with Nagle's algorithm a request
        // line sent while the last one is unacknowledged waits for the server's delayed
        // acknowledgement (tens of milliseconds), and a scan keeps several lines in flight.
        boost::system::error_code no_delay;
        plain->set_option(tcp::no_delay(true), no_delay);
        if (options.socks5_proxy) {
            // The connect may have used up nearly all the time, leaving zero or a negative number
            // of milliseconds; the handshake is then given one millisecond. A stop that arrives
            // during a successful handshake still fails the opening.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            io.restart();
            auto r = common::socks5::handshake_blocking(*plain, url.host, url.port, std::max(left, std::chrono::milliseconds{1}));
            if (r && stopped()) r = fail(ErrorCode::network, "stopped");
            if (!r) {
                drop();
                return fail(ErrorCode::network, "electrum: " + r.error().text());
            }
        }
        if (url.tls) {
            // The context is kept for later reconnections, so the certificates are read once. If
            // the given file cannot be read the context is discarded again; otherwise the next
            // attempt would find one and go on without that file.
            if (!tls_context) {
                tls_context.emplace(asio::ssl::context::tls_client);
                boost::system::error_code e;
                tls_context->set_default_verify_paths(e);
                if (options.ca_file) {
                    tls_context->load_verify_file(*options.ca_file, e);
                    if (e) {
                        tls_context.reset();
                        drop();
                        return fail(ErrorCode::io, "electrum: reading the trusted certificates: " + e.message());
                    }
                }
                // The certificate chain is checked on every TLS connection; validate_domain adds
                // only the comparison with the host name. A server with its own certificate
                // therefore needs ca_file even when the name check is off.
                tls_context->set_verify_mode(asio::ssl::verify_peer);
            }
            // The TLS stream takes over the connected socket, and `plain` is reset at once so that
            // lowest() and on_stream() see a single owner.
            secure = std::make_unique<asio::ssl::stream<tcp::socket>>(std::move(*plain), *tls_context);
            plain.reset();
            if (url.validate_domain) secure->set_verify_callback(asio::ssl::host_name_verification(url.host));
            // Server-name indication carries host names only: an address literal is not
            // a valid name there, and strict servers refuse the handshake over it.
            boost::system::error_code not_address;
            (void)asio::ip::make_address(url.host, not_address);
            if (not_address) SSL_set_tlsext_host_name(secure->native_handle(), url.host.c_str());
            done = false;
            secure->async_handshake(asio::ssl::stream_base::client, [&](boost::system::error_code e) {
                ec = e;
                done = true;
            });
            if (auto r = wait(deadline, done, ec, "TLS handshake"); !r) return r;
        }
        return {};
    }

    // The plain and the TLS stream are different types, so the operation is a generic callable
    // instantiated for both. A connection must be open, or a null pointer is dereferenced.
    template <typename Op>
    void on_stream(Op&& op)
    {
        if (secure)
            op(*secure);
        else
            op(*plain);
    }

    base::Result<void> write_line(const std::string& line, Clock::time_point deadline)
    {
        // asio does not copy the bytes, so `line` has to live until the write handler has run.
        // Waiting here ensures that, and a temporary passed by the caller lasts until this call
        // returns.
        bool done = false;
        boost::system::error_code ec;
        on_stream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(line), [&](boost::system::error_code e, std::size_t) {
                ec = e;
                done = true;
            });
        });
        return wait(deadline, done, ec, "sending a request");
    }

    /// The next line without its newline, valid until the next call: a view into the
    /// buffer, as a line of transactions is megabytes. Searched with memchr, a read at a
    /// time; each read takes as much as the system has, up to as much as the line so far.
    base::Result<std::string_view> read_line(Clock::time_point deadline)
    {
        std::size_t begin = taken;  // after the line last handed out
        std::size_t searched = begin;
        for (;;) {
            // One read may bring several lines. The later ones are served from the buffer without
            // touching the socket, and `searched` keeps bytes already looked at from being scanned
            // again while a long line grows.
            if (const void* newline = std::memchr(buffer.data() + searched, '\n', buffer.size() - searched)) {
                const auto end = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer.data());
                taken = end + 1;
                return std::string_view{buffer.data() + begin, end - begin};
            }
            // Not a whole line yet: the part read moves to the front, and more is read.
            buffer.erase(0, begin);
            begin = 0;
            taken = 0;
            searched = buffer.size();
            // The newline is looked for first, so a line whose length with its newline is exactly
            // max_line still passes. The limit bounds the memory one reply can take.
            if (searched >= options.max_line) {
                drop();
                return fail(ErrorCode::network, "electrum: reply line too long");
            }
            // If each read fills its room, the buffer grows from 64 KiB to 128, 256 and so on, so
            // a line of megabytes needs few reads. The second term keeps the total at or below
            // max_line.
            const std::size_t room = std::min(std::max<std::size_t>(searched, 64u << 10), options.max_line - searched);
            buffer.resize(searched + room);
            bool done = false;
            boost::system::error_code ec;
            std::size_t got = 0;
            on_stream([&](auto& stream) {
                stream.async_read_some(asio::buffer(buffer.data() + searched, room),
                                       [&](boost::system::error_code e, std::size_t n) {
                    ec = e;
                    got = n;
                    done = true;
                });
            });
            auto r = wait(deadline, done, ec, "reading a reply");
            if (!r) return std::unexpected(r.error());  // dropped: the buffer is empty
            // The resize before the read added zero bytes for the whole room; cutting back to what
            // arrived keeps them out of the search and out of the next line.
            buffer.resize(searched + got);
        }
    }

    /// The replies of the next line; a line that does not read drops the connection.
    base::Result<ReplyLine> read_replies(Clock::time_point deadline)
    {
        auto text = read_line(deadline);
        if (!text) return std::unexpected(text.error());
        auto parsed = parse_reply_line(*text);
        // Without a readable line there is no telling which requests it answered, so the
        // connection is given up instead of waiting for answers that may already have passed.
        if (!parsed) {
            drop();
            return fail(ErrorCode::network, "electrum: " + parsed.error().text());
        }
        return parsed;
    }

    /// Sends one line of requests and collects their results in order.
    base::Result<std::vector<json>> exchange(std::string_view method, const std::vector<json>& params, bool as_batch)
    {
        if (!is_open()) {
            if (auto r = open(); !r) return std::unexpected(r.error());
        }
        // One deadline covers the write and all the replies and is not extended as they arrive,
        // unlike in stream(). It starts after the opening, which has its own.
        auto deadline = Clock::now() + options.timeout;
        std::map<std::uint64_t, std::size_t> wanted;
        json request = json::array();
        for (std::size_t i = 0; i < params.size(); ++i) {
            std::uint64_t id = next_id++;
            wanted.emplace(id, i);
            request.push_back({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params[i]}});
        }
        // Without as_batch only the first request is sent, as a bare object instead of an array,
        // so `params` must then hold exactly one entry; further ones would be waited for until the
        // deadline.
        std::string line = (as_batch ? request.dump() : request[0].dump()) + "\n";
        requests += params.size();
        ++round_trips;
        if (auto r = write_line(line, deadline); !r) return std::unexpected(r.error());
        std::vector<json> results(params.size());
        std::size_t missing = params.size();
        while (missing > 0) {
            auto parsed = read_replies(deadline);
            if (!parsed) return std::unexpected(parsed.error());
            for (auto& reply : parsed->replies) {
                // Results are placed by id, so they come back in the order asked even if the
                // server answers in another. Ids not waited for, such as repeats or leftovers of
                // an abandoned call, are passed over.
                auto it = wanted.find(reply.id);
                if (it == wanted.end()) continue;
                // The connection stays open after an error reply. Answers still on their way to
                // this call are skipped by later calls, because their ids are no longer wanted.
                if (reply.error) return fail(ErrorCode::network, fmt::format("electrum {}: {}", method, *reply.error));
                results[it->second] = std::move(reply.result);
                wanted.erase(it);
                --missing;
            }
        }
        return results;
    }

    /// A line of requests of one method; `tag`, `first` and `last` are the sender's.
    struct Line {
        std::string_view method;
        std::vector<json> params;
        // stream() only carries these three along to `done`: which request the line belongs to,
        // the index of its first entry there, and whether it is that request's final line.
        std::size_t tag = 0;
        std::size_t first = 0;
        bool last = true;
    };
    /// Adds a line to a stream running; an urgent one goes out at once, ahead of every
    /// line not sent yet.
    using AddLine = std::function<void(Line, bool urgent)>;
    using LineDone = std::function<base::Result<void>(const Line&, std::vector<json>& results, const AddLine& add)>;

    /// Sends the lines `start` adds, and those `done` adds, keeping up to PIPELINE lines that are not
    /// urgent ahead of the replies (urgent ones are small and tell what to ask for next,
    /// so they never wait for room), and hands each line's results to `done` in the
    /// order sent; a delivered line's results are released. Ends once every line is
    /// delivered, or at the first error.
    base::Result<void> stream(const std::function<base::Result<void>(const AddLine&)>& start, const LineDone& done)
    {
        constexpr std::size_t PIPELINE = 4;
        struct Flight {
            Line line;
            std::vector<json> results;
            std::size_t remaining = 0;
            bool urgent = false;
        };
        std::deque<Line> lines;
        std::deque<Line> urgent;
        std::deque<Flight> flights;                                           // sent, in order
        std::size_t front_sequence = 0;                                       // the sequence number of flights.front()
        std::size_t ahead = 0;                                                // lines in flight that are not urgent
        std::map<std::uint64_t, std::pair<std::size_t, std::size_t>> wanted;  // id -> (sequence, index)
        auto deadline = Clock::now() + options.timeout;
        auto send = [&](Line line, bool is_urgent) -> base::Result<void> {
            // Lines are numbered in the order sent. With front_sequence 3 and two lines in flight,
            // numbered 3 and 4, the new one is 5; a reply for number 4 is later found at flights[4
            // - 3]. The number must be taken before the push below.
            const std::size_t sequence = front_sequence + flights.size();
            const std::size_t count = line.params.size();
            json request = json::array();
            for (std::size_t i = 0; i < count; ++i) {
                std::uint64_t id = next_id++;
                wanted.emplace(id, std::pair{sequence, i});
                request.push_back(
                    {{"jsonrpc", "2.0"}, {"id", id}, {"method", line.method}, {"params", std::move(line.params[i])}});
            }
            // The request values were moved into the JSON, and the swap frees the emptied vector
            // too. The line later handed to `done` therefore has no params; its handler works from
            // tag and first.
            std::vector<json>{}.swap(line.params);
            requests += count;
            ++round_trips;
            if (!is_urgent) ++ahead;
            flights.push_back(Flight{std::move(line), std::vector<json>(count), count, is_urgent});
            return write_line(request.dump() + "\n", deadline);
        };
        auto send_more = [&]() -> base::Result<void> {
            for (; !urgent.empty(); urgent.pop_front())
                if (auto r = send(std::move(urgent.front()), true); !r) return r;
            // Only lines that are not urgent count towards `ahead`. With four of them unanswered
            // the rest stay queued until the oldest is delivered, while the urgent queue above has
            // been emptied regardless.
            for (; ahead < PIPELINE && !lines.empty(); lines.pop_front())
                if (auto r = send(std::move(lines.front()), false); !r) return r;
            return {};
        };
        // Once the connection is open a line goes out as soon as it is added and there is
        // room: a handler's requests do not wait for the rest of its work.
        bool live = false;
        // AddLine returns nothing, so a send that fails inside a handler is kept here and reported
        // once the handler returns. Until then further lines are only queued.
        std::optional<base::Error> unsent;
        const AddLine add = [&](Line line, bool is_urgent) {
            // A line without requests is dropped, so `done` is not called for it; a caller cannot
            // count on a callback for an empty request.
            if (line.params.empty()) return;
            (is_urgent ? urgent : lines).push_back(std::move(line));
            if (!live || unsent) return;
            if (auto r = send_more(); !r) unsent = r.error();
        };
        if (auto r = start(add); !r) return r;
        // With nothing to ask, no connection is opened, so an empty call succeeds even when the
        // server cannot be reached.
        if (lines.empty() && urgent.empty()) return {};
        if (!is_open()) {
            if (auto r = open(); !r) return std::unexpected(r.error());
        }
        // Set again because opening may have used up the first deadline. `send` captures the
        // variable by reference and so sees each renewal.
        deadline = Clock::now() + options.timeout;
        live = true;
        if (auto r = send_more(); !r) return r;
        while (!flights.empty()) {
            auto parsed = read_replies(deadline);
            if (!parsed) return std::unexpected(parsed.error());
            for (auto& reply : parsed->replies) {
                auto it = wanted.find(reply.id);
                if (it == wanted.end()) continue;
                // The index is in range because a line leaves `flights` only when all its answers
                // are in, and each answer removes its id from `wanted`.
                Flight& flight = flights[it->second.first - front_sequence];
                if (reply.error)
                    return fail(ErrorCode::network, fmt::format("electrum {}: {}", flight.line.method, *reply.error));
                flight.results[it->second.second] = std::move(reply.result);
                --flight.remaining;
                wanted.erase(it);
            }
            // Each line read renews the time, so the timeout limits the silence between replies
            // and not the length of the whole stream.
            deadline = Clock::now() + options.timeout;
            // Delivery keeps the order sent: if the second line is complete before the first, it
            // waits here until the first is delivered, and then both go out in this loop.
            while (!flights.empty() && flights.front().remaining == 0) {
                Flight flight = std::move(flights.front());
                flights.pop_front();
                ++front_sequence;
                if (!flight.urgent) --ahead;
                // The next line goes out before this one's results are handled.
                if (auto r = send_more(); !r) return r;
                if (auto r = done(flight.line, flight.results, add); !r) return r;
                if (unsent) return std::unexpected(*unsent);
                // Sends what the handler queued beyond the room it found. When nothing is in
                // flight `ahead` is zero, so a queued line is sent here and the outer loop cannot
                // end with lines left over.
                if (auto r = send_more(); !r) return r;
            }
        }
        return {};
    }

    /// Requests of one method, for pipelined.
    struct Group {
        std::string_view method;
        // Not owned: the vector has to outlive the pipelined call, which copies the entries into
        // its lines.
        const std::vector<json>* params;
    };
    using LineResults = std::function<base::Result<void>(std::size_t group, std::size_t first, std::vector<json>&)>;

    /// Sends the requests of each group in turn as lines of options.batch_size requests,
    /// on one stream, and hands each line's results to `each` in order (with its group
    /// and the index of its first request there).
    base::Result<void> pipelined(std::span<const Group> groups, const LineResults& each)
    {
        std::deque<Line> lines;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& params = *groups[g].params;
            // A line does not mix groups. With batch_size 2 and groups of 5 and 3 requests, the
            // lines start at 0, 2 and 4 of the first and at 0 and 2 of the second, and the first
            // group's results are all delivered before the second's. A batch_size of 0 would never
            // advance; connect() raises it to 1.
            for (std::size_t first = 0; first < params.size(); first += options.batch_size) {
                const std::size_t end = std::min(first + options.batch_size, params.size());
                lines.push_back(Line{groups[g].method,
                                     std::vector<json>(params.begin() + static_cast<std::ptrdiff_t>(first),
                                                       params.begin() + static_cast<std::ptrdiff_t>(end)),
                                     g, first, end == params.size()});
            }
        }
        return stream(
            [&](const AddLine& add) -> base::Result<void> {
                for (auto& line : lines) add(std::move(line), false);
                return {};
            },
            [&](const Line& line, std::vector<json>& results, const AddLine&) {
            return each(line.tag, line.first, results);
            });
    }
};

ElectrumClient::ElectrumClient(std::unique_ptr<Impl> impl) : m_impl{std::move(impl)} {}
// Closing and running the remaining handlers happens while the members of Impl are still whole;
// destroying Impl then detaches the stop waker.
ElectrumClient::~ElectrumClient()
{
    if (m_impl) m_impl->drop();
}

base::Result<std::unique_ptr<ElectrumClient>> ElectrumClient::connect(ElectrumOptions options)
{
    if (options.batch_size == 0) options.batch_size = 1;
    auto impl = std::make_unique<Impl>(std::move(options));
    if (auto r = impl->open(); !r) return std::unexpected(r.error());
    std::unique_ptr<ElectrumClient> client{new ElectrumClient{std::move(impl)}};
    // A client is handed out only after the server has answered this call, so a port that accepts
    // connections but does not reply fails here. The content of the answer is not examined.
    auto version = client->call("server.version", json::array({"corvanta", "1.4"}));
    if (!version) return std::unexpected(version.error());
    return client;
}

// Results arrive line by line in the order sent, so appending them makes out[i] the answer to
// params[i]. If a line fails, those already collected are discarded with the error.
base::Result<std::vector<json>> ElectrumClient::batch_call(std::string_view method, const std::vector<json>& params)
{
    std::vector<json> out;
    out.reserve(params.size());
    const Impl::Group group{method, &params};
    auto r =
        m_impl->pipelined({&group, 1}, [&](std::size_t, std::size_t, std::vector<json>& results) -> base::Result<void> {
            for (auto& result : results) out.push_back(std::move(result));
            return {};
        });
    if (!r) return std::unexpected(r.error());
    return out;
}

base::Result<json> ElectrumClient::call(std::string_view method, const json& params)
{
    auto results = m_impl->exchange(method, {params}, false);
    if (!results) return std::unexpected(results.error());
    return std::move(results->front());
}

namespace {

/// The hex text of a transaction result, moved out of it; the text is twice the bytes.
base::Result<std::string> take_text(json& result)
{
    if (!result.is_string()) return fail(ErrorCode::invalid_input, "expected a hex text");
    std::string text = std::move(result.get_ref<std::string&>());
    // Replaces the moved-from string so that the JSON value holds nothing more; for large
    // transactions this avoids keeping the text twice.
    result = nullptr;
    return text;
}

/// The hex texts of a line's transaction results, in order.
base::Result<std::vector<std::string>> take_texts(std::vector<json>& results)
{
    std::vector<std::string> texts;
    texts.reserve(results.size());
    for (auto& result : results) {
        auto text = take_text(result);
        if (!text) return std::unexpected(text.error());
        texts.push_back(std::move(*text));
    }
    return texts;
}

/// The histories of a line's get_history results, in order.
base::Result<std::vector<std::vector<HistoryItem>>> read_histories(const std::vector<json>& results)
{
    std::vector<std::vector<HistoryItem>> histories;
    histories.reserve(results.size());
    for (const auto& result : results) {
        auto items = read_history(result);
        if (!items) return std::unexpected(items.error());
        histories.push_back(std::move(*items));
    }
    return histories;
}

std::vector<json> transaction_params(const std::vector<liquid::Txid>& txids)
{
    std::vector<json> params;
    params.reserve(txids.size());
    for (const auto& t : txids) params.push_back(json::array({t.to_display_hex()}));
    return params;
}

}  // namespace

// `out` is the caller's storage for the decoded bytes, sized to half the hex text. The id is
// computed from what was parsed and compared with the one asked for, so a valid but different
// transaction is refused as well.
base::Result<liquid::Transaction> read_transaction(std::string_view hex, const liquid::Txid& txid,
                                                   std::span<std::uint8_t> out)
{
    if (auto decoded = decode_hex(hex, out); !decoded) return std::unexpected(decoded.error());
    auto tx = liquid::Transaction::parse(out);
    if (!tx) return fail(ErrorCode::invalid_input, "electrum: transaction does not parse: " + tx.error().text());
    if (tx->txid() != txid) return fail(ErrorCode::invalid_input, "electrum: transaction does not match its id");
    return tx;
}

base::Result<std::vector<std::vector<HistoryItem>>> ElectrumClient::fetch_transaction_texts_then_histories(
    const std::vector<liquid::Txid>& txids, const TextBatch& each, const std::vector<std::string>& hashes)
{
    const auto tx_params = transaction_params(txids);
    std::vector<json> history_params;
    history_params.reserve(hashes.size());
    for (const auto& h : hashes) history_params.push_back(json::array({h}));
    // Transactions come first, so `each` has seen all of them before any history is stored. The
    // index in this array is the `group` the handler tests. An empty list adds no lines, and
    // `each` is then not called.
    const Impl::Group groups[] = {{"blockchain.transaction.get", &tx_params},
                                  {"blockchain.scripthash.get_history", &history_params}};
    std::vector<std::vector<HistoryItem>> histories(hashes.size());
    auto r = m_impl->pipelined(
        groups, [&](std::size_t group, std::size_t first, std::vector<json>& results) -> base::Result<void> {
            if (group == 1) {
                auto items = read_histories(results);
                if (!items) return std::unexpected(items.error());
                // Every line fills its own stretch from `first` on, so histories[i] belongs to
                // hashes[i].
                std::move(items->begin(), items->end(), histories.begin() + static_cast<std::ptrdiff_t>(first));
                return {};
            }
            auto texts = take_texts(results);
            if (!texts) return std::unexpected(texts.error());
            return each(first, std::move(*texts));
        });
    if (!r) return std::unexpected(r.error());
    return histories;
}

base::Result<void> ElectrumClient::scan_download(const std::function<base::Result<void>(ScanRequests&)>& start,
                                                 const ScanHandlers& handlers)
{
    /// What each request asked for; a line names its request by `tag`.
    struct Asked {
        bool transactions = false;
        // The caller's own tag, handed back with the histories. It differs from the tag of a Line,
        // which is the index of this entry in `asked`.
        std::size_t tag = 0;
        std::vector<liquid::Txid> txids;
    };
    /// Hands the scan's requests to the stream, split into lines of batch_size requests.
    class Requests final : public ScanRequests {
    public:
        Requests(std::deque<Asked>& asked, std::size_t per_line) : m_asked{asked}, m_per_line{per_line} {}
        void histories(std::size_t tag, std::vector<std::string> hashes) override
        {
            std::vector<json> params;
            params.reserve(hashes.size());
            for (auto& h : hashes) params.push_back(json::array({std::move(h)}));
            // The entry is added before its lines, because add_lines takes the last index as their
            // tag. An empty list leaves an entry that no line refers to, and its handler is not
            // called.
            m_asked.push_back(Asked{false, tag, {}});
            add_lines("blockchain.scripthash.get_history", std::move(params), true);
        }
        void transactions(std::vector<liquid::Txid> txids) override
        {
            auto params = transaction_params(txids);
            m_asked.push_back(Asked{true, 0, std::move(txids)});
            add_lines("blockchain.transaction.get", std::move(params), false);
        }
        // Points to a function local to stream() and is set before each callback, so requests can
        // be made only from inside `start` and the handlers.
        const Impl::AddLine* add = nullptr;

    private:
        void add_lines(std::string_view method, std::vector<json> params, bool urgent)
        {
            const std::size_t asked = m_asked.size() - 1;
            for (std::size_t first = 0; first < params.size(); first += m_per_line) {
                const std::size_t end = std::min(first + m_per_line, params.size());
                std::vector<json> line(std::make_move_iterator(params.begin() + static_cast<std::ptrdiff_t>(first)),
                                       std::make_move_iterator(params.begin() + static_cast<std::ptrdiff_t>(end)));
                (*add)(Impl::Line{method, std::move(line), asked, first, end == params.size()}, urgent);
            }
        }
        std::deque<Asked>& m_asked;
        const std::size_t m_per_line;
    };
    std::deque<Asked> asked;
    Requests requests{asked, m_impl->options.batch_size};
    return m_impl->stream(
        [&](const Impl::AddLine& add) -> base::Result<void> {
            requests.add = &add;
            return start(requests);
        },
        [&](const Impl::Line& line, std::vector<json>& results, const Impl::AddLine& add) -> base::Result<void> {
            requests.add = &add;
            // A handler may ask for more and so append to `asked` while this reference is in use.
            // Appending to a deque leaves references to its elements valid; a vector could move
            // them.
            const Asked& what = asked[line.tag];
            if (!what.transactions) {
                auto items = read_histories(results);
                if (!items) return std::unexpected(items.error());
                return handlers.histories(what.tag, line.first, std::move(*items), line.last, requests);
            }
            auto texts = take_texts(results);
            if (!texts) return std::unexpected(texts.error());
            // Picks the ids this line asked for: of 5 ids in lines of 2, the third line has first
            // 4 and one text, so it gets the id at index 4. The texts are passed on undecoded, and
            // matching them to their ids is left to the handler.
            const auto ids = std::span{what.txids}.subspan(line.first, texts->size());
            return handlers.transactions(ids, std::move(*texts), requests);
        });
}

base::Result<std::vector<std::vector<HistoryItem>>> ElectrumClient::fetch_transactions_then_histories(
    const std::vector<liquid::Txid>& txids, const FetchedBatch& each, const std::vector<std::string>& hashes)
{
    const auto read_batch = [&](std::size_t first, std::vector<std::string> texts) -> base::Result<void> {
        std::vector<FetchedTx> batch;
        batch.reserve(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // An odd length cannot be whole bytes, and halving it would round down, so 5 digits
            // would get room for 2 bytes.
            if (texts[i].size() % 2 != 0) return fail(ErrorCode::invalid_input, "expected a hex text");
            base::Bytes bytes(texts[i].size() / 2);
            auto tx = read_transaction(texts[i], txids[first + i], bytes);
            if (!tx) return std::unexpected(tx.error());
            // Each text is freed once decoded, so a batch does not hold the hex of all its
            // transactions beside their bytes. The batch reaches `each` only if every transaction
            // in it was accepted.
            std::string{}.swap(texts[i]);
            batch.push_back(FetchedTx{std::move(bytes), std::make_shared<const liquid::Transaction>(std::move(*tx))});
        }
        return each(first, std::move(batch));
    };
    return fetch_transaction_texts_then_histories(txids, read_batch, hashes);
}

base::Result<std::vector<std::vector<HistoryItem>>> ElectrumClient::histories(const std::vector<std::string>& hashes)
{
    // The empty callback is never invoked, since without ids there is no transaction line to
    // deliver.
    return fetch_transactions_then_histories({}, {}, hashes);
}

base::Result<void> ElectrumClient::fetch_transactions(const std::vector<liquid::Txid>& txids, const FetchedBatch& each)
{
    auto r = fetch_transactions_then_histories(txids, each, {});
    if (!r) return std::unexpected(r.error());
    return {};
}

base::Result<std::vector<FetchedTx>> ElectrumClient::fetch_transactions(const std::vector<liquid::Txid>& txids)
{
    std::vector<FetchedTx> out;
    out.reserve(txids.size());
    auto r = fetch_transactions(txids, [&](std::size_t, std::vector<FetchedTx> batch) -> base::Result<void> {
        for (auto& f : batch) out.push_back(std::move(f));
        return {};
    });
    if (!r) return std::unexpected(r.error());
    return out;
}

base::Result<std::vector<base::Bytes>> ElectrumClient::transactions(const std::vector<liquid::Txid>& txids)
{
    auto fetched = fetch_transactions(txids);
    if (!fetched) return std::unexpected(fetched.error());
    std::vector<base::Bytes> out;
    out.reserve(fetched->size());
    for (auto& f : *fetched) out.push_back(std::move(f.raw));
    return out;
}

base::Result<std::vector<liquid::BlockHeader>> ElectrumClient::headers(const std::vector<std::uint32_t>& heights)
{
    std::vector<json> params;
    params.reserve(heights.size());
    for (auto h : heights) params.push_back(json::array({h}));
    auto results = batch_call("blockchain.block.header", params);
    if (!results) return std::unexpected(results.error());
    std::vector<liquid::BlockHeader> out;
    out.reserve(results->size());
    for (std::size_t i = 0; i < results->size(); ++i) {
        auto bytes = read_hex((*results)[i]);
        if (!bytes) return std::unexpected(bytes.error());
        auto header = liquid::BlockHeader::parse(*bytes);
        if (!header) return fail(ErrorCode::invalid_input, "electrum: header does not parse: " + header.error().text());
        // Headers are matched to the request by position, and the height inside each confirms it,
        // so an answer for another block is an error instead of a wrong entry.
        if (header->height != heights[i]) return fail(ErrorCode::invalid_input, "electrum: header of another height");
        out.push_back(std::move(*header));
    }
    return out;
}

// The subscription's immediate answer describes the current tip, and that answer is what is
// returned here.
base::Result<liquid::BlockHeader> ElectrumClient::tip()
{
    auto result = call("blockchain.headers.subscribe", json::array());
    if (!result) return std::unexpected(result.error());
    return read_tip(*result);
}

// Fails before anything is sent if the transaction cannot be serialised. Once the request is out,
// an error such as a time-out does not prove that the server did not take the transaction.
base::Result<liquid::Txid> ElectrumClient::broadcast(const liquid::Transaction& tx)
{
    auto hex = tx.to_hex();
    if (!hex) return std::unexpected(hex.error());
    auto result = call("blockchain.transaction.broadcast", json::array({*hex}));
    if (!result) return std::unexpected(result.error());
    auto txid = read_txid(*result);
    if (!txid) return std::unexpected(txid.error());
    if (*txid != tx.txid()) return fail(ErrorCode::network, "electrum: broadcast answered with another txid");
    return txid;
}

// Counts single requests, while round_trip_count counts lines: the tip call and one line of
// histories for each of two chains, 28 and 23 long, make 52 requests in 3 round trips. Both rise
// before the write, so failed sends are included, and reconnecting does not reset them.
std::uint64_t ElectrumClient::request_count() const { return m_impl->requests; }
std::uint64_t ElectrumClient::round_trip_count() const { return m_impl->round_trips; }
// Tells whether a socket is held, not whether the server is still there: a link closed by the
// other side counts as connected until the next read or write fails.
bool ElectrumClient::connected() const { return m_impl->is_open(); }

}  // namespace corvanta::wallet_kit
