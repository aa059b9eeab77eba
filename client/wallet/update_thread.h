#pragma once
// The update thread of one single-signature wallet: it owns the wallet's Electrum
// connection (connecting, and reconnecting after a drop, with back-off), scans and
// applies updates, reports what changed, and is the only place that broadcasts.
//
// Owner: the session creates the thread, keeps the command queue's sending side and
// joins the thread when it goes (closing the queue and stopping the Electrum client
// first, so the join does not wait out a scan); the thread holds the wallet only weakly.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "base/error.h"
#include "liquid/tx/transaction.h"
#include "wallet_kit/electrum_client.h"
#include "wallet_kit/wallet.h"

namespace corvanta::client::wallet {

/// What an update thread tells the worker.
enum class WalletEventKind : std::uint8_t { new_transaction, new_block, sync_complete, show_message };
struct WalletEvent {
    WalletEventKind kind = WalletEventKind::new_transaction;
    std::string text;  ///< show_message only
};
/// Called on the update threads; must only queue the event (the worker's channel).
using WalletNotify = std::function<void(WalletEvent)>;

namespace command {
/// Restart the fast-polling window.
struct FastSync {};
/// Broadcast `tx`; the reply is the txid or the error text.
struct Broadcast {
    std::shared_ptr<const liquid::Transaction> tx;
    std::shared_ptr<std::promise<base::Result<liquid::Txid>>> reply;
};
struct SetActive {
    bool active = true;
};
/// Scan now, also while polling is off or a scan has just run.
struct Sync {};
}  // namespace command
using UpdateCommand = std::variant<command::FastSync, command::Broadcast, command::SetActive, command::Sync>;

/// Multi-producer, single-consumer queue. Closing it (the session going away) ends
/// the thread at its next look.
class CommandQueue {
public:
    /// False when the queue is closed (the command is dropped).
    bool push(UpdateCommand command);
    /// Waits up to `limit` (forever without one) for a command. nullopt on time-out;
    /// closed() tells a time-out from the end.
    std::optional<UpdateCommand> pop(std::optional<std::chrono::milliseconds> limit);
    std::optional<UpdateCommand> try_pop();
    void close();
    [[nodiscard]] bool closed() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<UpdateCommand> m_items;
    bool m_closed = false;
};

/// Timings of the thread; tests shorten them so nothing sleeps for long.
struct UpdateTimings {
    std::chrono::milliseconds fast_poll{1000};
    std::chrono::milliseconds slow_poll{10000};
    std::chrono::milliseconds fast_window{30000};
    std::chrono::milliseconds backoff_first{1000};
    std::chrono::milliseconds backoff_max{15000};
    std::chrono::milliseconds connect_timeout{15000};
};

/// Everything the thread takes at start.
struct UpdateThreadArgs {
    std::shared_ptr<CommandQueue> commands;
    std::string host;
    std::uint16_t port = 0;
    bool use_tls = false;
    std::optional<std::string> socks5_proxy;  ///< "host:port"
    std::weak_ptr<wallet_kit::Wallet> wallet;
    WalletNotify notify;
    std::shared_ptr<std::atomic<std::uint32_t>> synced_count;
    std::uint32_t wallet_count = 1;
    UpdateTimings timings;
    /// Ends the thread's Electrum calls at once when the owner goes; none: only the
    /// time-outs do.
    std::shared_ptr<wallet_kit::ElectrumStop> stop;
};

/// Starts the thread; the caller owns it and joins it after closing `args.commands` and
/// triggering `args.stop` ("failed to spawn thread" stops the process when the platform
/// cannot start one).
[[nodiscard]] std::thread start_update_thread(UpdateThreadArgs args);

}  // namespace corvanta::client::wallet
