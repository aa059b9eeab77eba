#pragma once
// The Green backend client of one AMP account: amp_connect logs in (with a signer, or
// watch-only), and the AmpClient it returns sends commands to the connection's loop,
// which owns the WebSocket until the connection ends. Events (connected, disconnected,
// outputs reloaded, new block, new transaction) go to the caller's event sink.
//
//   auto client = co_await amp_connect(params, options, sink);   // on a strand
//   auto address = co_await client->receive_address();
//
// Threads: everything runs on the executor amp_connect is awaited on, which must be a
// strand or a single-threaded context; the event sink is called there and must only
// hand the event on. The sink is called until the connection's last task has run (the
// Disconnected after the last client is dropped comes later): whatever it points to must
// outlive the executor's work, not just the clients. Dropping the last copy of a client ends its connection (the loop
// then reports Disconnected). Variable time; credentials and the master blinding key are
// kept in wiping memory and never logged.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "amp/cache/cache.h"
#include "amp/keys/network.h"
#include "amp/keys/scripts.h"
#include "amp/keys/signer.h"
#include "amp/records/records.h"
#include "amp/wamp/error.h"
#include "base/secret.h"
#include "common/types/proxy_address.h"
#include "liquid/tx/transaction.h"

namespace corvanta::amp {

/// Log in with a signer; the network is the signer's.
struct SignerLogin {
    std::shared_ptr<const AmpSigner> signer;
};

/// Log in watch-only with credentials set earlier with SyncCustom.
struct WatchOnlyLogin {
    std::string username;
    base::SecretBytes password;
    liquid::ExtendedPublicKey amp_user_xpub;  ///< the subaccount's user key (m/3'/n'/1)
    base::Secret<32> master_blinding_key;
    AmpNetwork network = AmpNetwork::liquid;
};

/// Time limits of a connection; tests shorten them.
struct Timings {
    std::chrono::milliseconds request{std::chrono::seconds{60}};      ///< a call's deadline
    std::chrono::milliseconds short_request{std::chrono::seconds{5}};  ///< the connection check's
    std::chrono::milliseconds check_interval{std::chrono::seconds{3000}};
};

struct ConnectParams {
    std::variant<SignerLogin, WatchOnlyLogin> login;
    Backend backend;
    /// Secrets the owner already knows (its cache), so reloads never rewind known outputs.
    /// Called on the connection's executor.
    KnownSecrets known_secrets;
    /// Trust anchors for "wss"; none: the system's.
    std::shared_ptr<boost::asio::ssl::context> tls;
    Timings timings;
};

namespace event {
struct Connected {
    std::uint32_t subaccount = 0;
    std::uint32_t block_height = 0;
    std::string gaid;  ///< the subaccount's receiving id
};
struct Disconnected {};
struct UnspentOutputsChanged {
    std::map<liquid::AssetId, std::uint64_t> balances;
};
struct NewBlock {
    std::uint32_t height = 0;
};
struct NewTransaction {
    liquid::Txid txid;
};
}  // namespace event

using Event = std::variant<event::Connected, event::Disconnected, event::UnspentOutputsChanged, event::NewBlock,
                           event::NewTransaction>;
using EventSink = std::function<void(Event)>;

namespace detail {
struct Inbox;
struct ClientShared;
}  // namespace detail

/// A connected client; copies share the connection.
class AmpClient {
public:
    /// A new receive address (checked against the backend's script).
    [[nodiscard]] boost::asio::awaitable<Result<AmpAddressInfo>> receive_address() const;
    /// Every address up to the highest pointer handed out, highest first.
    [[nodiscard]] boost::asio::awaitable<Result<std::vector<AmpAddressInfo>>> previous_addresses() const;
    /// The unblinded outputs of the last completed reload (empty before the first one),
    /// at once: a reload still running is not waited for.
    [[nodiscard]] boost::asio::awaitable<Result<std::vector<AmpUtxo>>> unspent_outputs() const;
    /// The backend's signing ("sign_raw_tx", or "send_raw_tx" when `send`): the account's
    /// inputs co-signed.
    [[nodiscard]] boost::asio::awaitable<Result<liquid::Transaction>> sign_tx(liquid::Transaction tx,
                                                                              std::vector<std::string> blinding_nonces,
                                                                              bool send) const;
    /// One history page from `since` (microseconds; 0 from the start).
    [[nodiscard]] boost::asio::awaitable<Result<Transactions>> transactions(std::uint64_t since) const;
    [[nodiscard]] boost::asio::awaitable<Result<std::uint32_t>> block_height() const;
    [[nodiscard]] boost::asio::awaitable<Result<BroadcastResult>> broadcast_tx(std::string tx_hex) const;
    /// Sets the watch-only login. ProtocolError "unexpected error" when refused.
    [[nodiscard]] boost::asio::awaitable<Result<void>> sync_custom(std::string username,
                                                                   base::SecretBytes password) const;
    /// A short-deadline call; a failure ends the connection.
    [[nodiscard]] boost::asio::awaitable<Result<void>> check_connection() const;
    /// Ends the connection for every copy of this client, without waiting for the last to
    /// go: calls still waiting fail with "connection closed" (commands not yet sent with a
    /// closed reply channel), later ones fail at once. Any thread.
    void close() const;

    [[nodiscard]] const base::Secret<32>& master_blinding_key() const;
    [[nodiscard]] bool watch_only() const;
    [[nodiscard]] std::uint32_t subaccount() const;
    [[nodiscard]] const std::string& gaid() const;
    [[nodiscard]] AmpNetwork network() const;

    explicit AmpClient(std::shared_ptr<detail::ClientShared> shared) : m_shared{std::move(shared)} {}

private:
    std::shared_ptr<detail::ClientShared> m_shared;
};

/// Lets the owner of a connect give it up before its time-out (at shutdown): the attempt's
/// socket is closed and its waits cancelled, so it ends at once with an error.
class ConnectCancel {
public:
    /// Any thread; an attempt not started yet is given up as soon as it starts.
    void cancel();
    /// Used by amp_connect: how to give up the running attempt (null: none running).
    void attach(std::function<void()> stop);

private:
    std::mutex m_mutex;
    std::function<void()> m_stop;
    bool m_cancelled = false;
};

/// Options of one connect.
struct ConnectOptions {
    std::chrono::milliseconds timeout{std::chrono::seconds{30}};
    std::optional<common::types::ProxyAddress> proxy;
    std::shared_ptr<ConnectCancel> cancel;
};

/// Connects and logs in: endpoint, TCP or SOCKS5, TLS for "wss", the WebSocket upgrade
/// ("wamp.2.msgpack"), HELLO/WELCOME, login (registering an unknown account), the
/// subaccount, the subscriptions and, unless watch-only, the confidential addresses the
/// subaccount requires. The Connected event reaches `sink` before this returns. Errors:
/// ProtocolError "connection timeout" when `timeout` passes first, and the failures of
/// each step; nothing is left running after a failure.
[[nodiscard]] boost::asio::awaitable<Result<AmpClient>> amp_connect(ConnectParams params, ConnectOptions options,
                                                                    EventSink sink);

}  // namespace corvanta::amp
