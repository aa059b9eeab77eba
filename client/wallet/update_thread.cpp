/*
 * Commands cross from other threads through a mutex-guarded queue to one thread that keeps a
 * wallet current against an Electrum server. That thread repeats one cycle: connect if there is no
 * client, drain the queue, wait for a command or the next poll, scan, apply the update and send
 * events. A failed connect, scan or apply is logged and followed by a randomised, growing pause in
 * which commands are still answered. The client, the flags and the back-off state belong to the
 * thread and take no lock. Closing the queue or dropping the wallet ends the loop.
 */
#include "client/wallet/update_thread.h"

#include <algorithm>
#include <random>
#include <system_error>
#include <thread>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "wallet_kit/electrum_client.h"

namespace corvanta::client::wallet {

bool CommandQueue::push(UpdateCommand command)
{
    {
        std::lock_guard lock{m_mutex};
        // Tested under the same lock close() takes, so no command can slip in after close() has
        // emptied the queue and wait there unanswered.
        if (m_closed) return false;
        m_items.push_back(std::move(command));
    }
    m_cv.notify_one();
    return true;
}

std::optional<UpdateCommand> CommandQueue::pop(std::optional<std::chrono::milliseconds> limit)
{
    std::unique_lock lock{m_mutex};
    // The predicate covers spurious wake-ups and a command or close that came before the wait
    // began.
    auto ready = [&] { return m_closed || !m_items.empty(); };
    if (limit) {
        m_cv.wait_for(lock, *limit, ready);
    } else {
        m_cv.wait(lock, ready);
    }
    // Empty here means time-out or closed. close() empties the queue, so a closed queue yields no
    // leftover commands.
    if (m_items.empty()) return std::nullopt;
    auto command = std::move(m_items.front());
    m_items.pop_front();
    return command;
}

// With a zero limit the wait returns at once if nothing is queued.
std::optional<UpdateCommand> CommandQueue::try_pop() { return pop(std::chrono::milliseconds{0}); }

void CommandQueue::close()
{
    // Declared outside the locked scope so the dropped commands are destroyed after the mutex is
    // released. Destroying the last reference to a Broadcast's promise wakes its waiting future
    // with a broken-promise error, and that should not run under the lock.
    std::deque<UpdateCommand> dropped;
    {
        std::lock_guard lock{m_mutex};
        m_closed = true;
        dropped.swap(m_items);
    }
    m_cv.notify_all();
}

bool CommandQueue::closed() const
{
    std::lock_guard lock{m_mutex};
    return m_closed;
}

namespace {

constexpr std::string_view MODULE = "corvanta_client::gdk_ses_single_sig";

/// Doubling delay with a 30 % spread either way, capped.
class Backoff {
public:
    Backoff(std::chrono::milliseconds first, std::chrono::milliseconds max) : m_first{first}, m_max{max}, m_next{first} {}
    std::chrono::milliseconds next()
    {
        std::uniform_real_distribution<double> spread{0.7, 1.3};
        // With first 1000 ms and max 15000 ms the bases run 1000, 2000, 4000, 8000, 15000. The
        // first delay falls between 700 and 1300 ms; at the top the spread is cut at the cap,
        // giving 10500 to 15000 ms.
        const auto delay = std::chrono::milliseconds{static_cast<std::int64_t>(static_cast<double>(m_next.count()) * spread(m_random))};
        m_next = std::min(m_max, m_next * 2);
        return std::min(delay, m_max);
    }
    void reset() { m_next = m_first; }

private:
    std::chrono::milliseconds m_first;
    std::chrono::milliseconds m_max;
    std::chrono::milliseconds m_next;
    std::mt19937_64 m_random{std::random_device{}()};
};

class UpdateThread {
public:
    // The back-offs read m_args, not the moved-from parameter, which works because m_args is
    // declared before them.
    explicit UpdateThread(UpdateThreadArgs args)
        : m_args{std::move(args)},
          m_connect_backoff{m_args.timings.backoff_first, m_args.timings.backoff_max},
          m_sync_backoff{m_args.timings.backoff_first, m_args.timings.backoff_max}
    {
    }

    void run()
    {
        const std::string address = m_args.host + ":" + std::to_string(m_args.port);
        auto url = wallet_kit::make_electrum_url(address, m_args.use_tls, m_args.use_tls);
        if (!url) {
            m_args.notify({WalletEventKind::show_message, "Invalid Electrum URL: " + address + ": " + url.error().text()});
            return;
        }
        m_options.url = *url;
        m_options.timeout = m_args.timings.connect_timeout;
        m_options.socks5_proxy = m_args.socks5_proxy;
        m_options.stop = m_args.stop;
        while (cycle()) {
        }
    }

private:
    // One connect attempt or one synchronisation cycle; false when the thread ends.
    bool cycle()
    {
        if (!m_client) {
            auto client = wallet_kit::ElectrumClient::connect(m_options);
            if (!client) {
                // Looked at before logging, because a stop requested by the owner also surfaces as
                // a failed connect and is no error.
                if (m_args.commands->closed()) return stop_closed();  // the owner stopped the connect
                CORVANTA_LOG(error, MODULE, "electrum_client connect failed: {}", client.error().text());
                // This path returns before the wallet is locked below, so the wallet is checked
                // here; otherwise an unreachable server would keep the thread retrying for a
                // wallet that is gone.
                return pause(m_connect_backoff.next()) && wallet_alive();
            }
            m_client = std::move(*client);
            m_connect_backoff.reset();
        }
        while (auto command = m_args.commands->try_pop()) handle(std::move(*command));
        if (m_args.commands->closed()) return stop_closed();
        // A sync asked for while the last scan ran is served without waiting for the next poll.
        if (!m_sync_now) {
            // A time-out means a poll is due. A command ends the wait early and the cycle then
            // goes on to scan, whichever command it was.
            if (auto command = m_args.commands->pop(wait_limit())) {
                handle(std::move(*command));
            } else if (m_args.commands->closed()) {
                return stop_closed();
            }
        }
        // Locked after the wait, so an idle thread does not keep the wallet alive.
        auto wallet = m_args.wallet.lock();
        if (!wallet) return stop_dropped();
        if (!m_client) return true;  // a broadcast found the link down: reconnect first

        // Cleared before the scan, not after: a Sync pushed during the scan stays queued, sets the
        // flag again in the next cycle and gets a scan of its own.
        m_sync_now = false;  // this scan serves every sync asked for so far
        auto scan = wallet->full_scan(*m_client);
        if (!scan) {
            if (m_args.commands->closed()) return stop_closed();  // the owner stopped the scan
            CORVANTA_LOG(error, MODULE, "full_scan failed: {}", scan.error().text());
            drop_client_if_broken(scan.error());
            return pause(m_sync_backoff.next());
        }
        // The scan succeeded but holds no update, so there is nothing to apply or announce beyond
        // the first sync.
        if (!*scan) {
            // A store that was already current still completes the first synchronisation.
            count_first_sync();
            m_sync_backoff.reset();
            return true;
        }
        const wallet_kit::Update& update = **scan;
        if (auto applied = wallet->apply_update(update); !applied) {
            CORVANTA_LOG(error, MODULE, "apply_update failed: {}", applied.error().text());
            return pause(m_sync_backoff.next());
        }
        count_first_sync();
        // The first applied update reports a block because no tip is known yet. After that any
        // change of height counts: 100 then 100 is silent, while 101, or a fall to 99, notifies.
        if (!m_last_tip || *m_last_tip != update.tip.height) {
            m_last_tip = update.tip.height;
            m_args.notify({WalletEventKind::new_block, {}});
        }
        if (update.has_new_transactions) m_args.notify({WalletEventKind::new_transaction, {}});
        m_sync_backoff.reset();
        return true;
    }

    std::optional<std::chrono::milliseconds> wait_limit() const
    {
        // No limit makes pop() wait until a command or the close, which is how polling is switched
        // off.
        if (!m_active) return std::nullopt;
        const auto since = std::chrono::steady_clock::now() - m_fast_sync_since;
        // With the default timings, 12 s after a FastSync the wait is 1 s; 45 s after it, 10 s.
        return since < m_args.timings.fast_window ? m_args.timings.fast_poll : m_args.timings.slow_poll;
    }

    void count_first_sync()
    {
        if (!m_first_sync) return;
        m_first_sync = false;
        // fetch_add returns the old count, so among three wallets the threads see 1, 2 and 3 and
        // just the last one reports completion. m_first_sync keeps a thread from counting twice.
        if (m_args.synced_count->fetch_add(1) + 1 == m_args.wallet_count) {
            m_args.notify({WalletEventKind::sync_complete, {}});
        }
    }

    // A lost link never heals by itself: the client is dropped and the next cycle
    // connects again with back-off.
    void drop_client_if_broken(const base::Error& error)
    {
        // Other errors on a live connection keep the client, so a scan can be retried without
        // reconnecting.
        if (m_client && (error.code() == base::ErrorCode::network || !m_client->connected())) {
            CORVANTA_LOG(info, MODULE, "electrum connection lost, reconnecting");
            m_client.reset();
        }
    }

    // Sleeps for `delay` while still answering commands; false when the queue closed.
    bool pause(std::chrono::milliseconds delay)
    {
        const auto until = std::chrono::steady_clock::now() + delay;
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= until) return true;
            // The cast rounds down, so 0.4 ms left would become a zero wait and the loop would
            // spin; the extra millisecond carries the wait past `until`.
            auto command = m_args.commands->pop(std::chrono::duration_cast<std::chrono::milliseconds>(until - now) +
                                                std::chrono::milliseconds{1});
            if (command) {
                // A command does not shorten the pause: the loop works out the remaining time
                // again. A Sync only sets its flag here.
                handle(std::move(*command));
            } else if (m_args.commands->closed()) {
                return stop_closed();
            }
        }
    }

    bool wallet_alive() const
    {
        if (m_args.wallet.expired()) {
            CORVANTA_LOG(debug, MODULE, "stop update thread (wallet dropped)");
            return false;
        }
        return true;
    }

    bool stop_closed() const
    {
        CORVANTA_LOG(debug, MODULE, "stop update thread (channel disconnected)");
        return false;
    }

    bool stop_dropped() const
    {
        CORVANTA_LOG(debug, MODULE, "stop update thread (wallet dropped)");
        return false;
    }

    void handle(UpdateCommand command)
    {
        if (auto* fast = std::get_if<command::FastSync>(&command)) {
            (void)fast;
            m_fast_sync_since = std::chrono::steady_clock::now();
        } else if (auto* set = std::get_if<command::SetActive>(&command)) {
            m_active = set->active;
        } else if (std::holds_alternative<command::Sync>(command)) {
            m_sync_now = true;
        } else {
            // std::get throws on any other alternative, so a command type added to the variant
            // needs its own branch above.
            auto& broadcast = std::get<command::Broadcast>(command);
            // While the link is down the sender gets an answer at once instead of
            // waiting for a connection that may never come.
            base::Result<liquid::Txid> result =
                m_client ? wallet_kit::Wallet::broadcast(*m_client, *broadcast.tx)
                         : base::Result<liquid::Txid>{base::fail(base::ErrorCode::network, "not connected to the Electrum server")};
            // Must come before set_value, which moves the result away.
            if (!result) drop_client_if_broken(result.error());
            // set_value throws when the promise already has a value; that must not end the thread.
            try {
                broadcast.reply->set_value(std::move(result));
            } catch (const std::future_error&) {
            }
        }
    }

    UpdateThreadArgs m_args;
    wallet_kit::ElectrumOptions m_options;
    std::unique_ptr<wallet_kit::ElectrumClient> m_client;
    Backoff m_connect_backoff;
    Backoff m_sync_backoff;
    bool m_first_sync = true;
    bool m_active = true;
    bool m_sync_now = false;
    std::optional<std::uint32_t> m_last_tip;
    // Starts at construction, so a new thread polls fast without a FastSync.
    std::chrono::steady_clock::time_point m_fast_sync_since = std::chrono::steady_clock::now();
};

}  // namespace

std::thread start_update_thread(UpdateThreadArgs args)
{
    try {
        // The UpdateThread is built and destroyed on the new thread; the lambda is mutable so that
        // it can move the arguments on.
        return std::thread{[args = std::move(args)]() mutable { UpdateThread{std::move(args)}.run(); }};
    } catch (const std::system_error&) {
        common::panic("failed to spawn thread");
    }
}

}  // namespace corvanta::client::wallet
