#pragma once
// Inside the AMP client: the connection state, the commands, the loop that owns the
// WebSocket once logged in, and the login sequence that runs before it. Everything here
// runs on the connection's strand.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "amp/client/async.h"
#include "amp/client/client.h"
#include "amp/wamp/wamp.h"
#include "common/ws_stream/stream.h"

namespace corvanta::amp::detail {

namespace command {
template <typename T>
using Reply = typename async::OneShot<Result<T>>::Sender;

struct ReceiveAddress {
    Reply<AmpAddressInfo> reply;
};
struct PreviousAddresses {
    Reply<std::vector<AmpAddressInfo>> reply;
};
struct UnspentOutputs {
    Reply<std::vector<AmpUtxo>> reply;
};
struct SignTx {
    liquid::Transaction tx;
    std::vector<std::string> blinding_nonces;
    bool send = false;
    Reply<liquid::Transaction> reply;
};
struct Transactions {
    std::uint64_t since = 0;
    Reply<amp::Transactions> reply;
};
struct BlockHeight {
    Reply<std::uint32_t> reply;
};
struct BroadcastTx {
    std::string tx_hex;
    Reply<BroadcastResult> reply;
};
struct SyncCustom {
    std::string username;
    base::SecretBytes password;
    Reply<std::monostate> reply;
};
struct CheckConnection {
    Reply<std::monostate> reply;
};
}  // namespace command

using Command = std::variant<command::ReceiveAddress, command::PreviousAddresses, command::UnspentOutputs,
                             command::SignTx, command::Transactions, command::BlockHeight, command::BroadcastTx,
                             command::SyncCustom, command::CheckConnection>;

/// One frame (or the end) the reader saw.
struct Incoming {
    wamp::FrameKind kind = wamp::FrameKind::binary;
    base::Bytes payload;
    /// Set when the read failed: the stream ended (`eof`) or broke (`error`).
    bool eof = false;
    std::optional<std::string> error;
};

/// The last client copy has gone: the loop ends normally.
struct CommandsClosed {};

using Input = std::variant<Command, Incoming, CommandsClosed>;

/// What the loop waits on: commands from the clients and frames from the reader. Closed
/// when the loop has ended, so later commands fail at once; closed by a client, it ends
/// the loop.
struct Inbox {
    explicit Inbox(const boost::asio::any_io_executor& executor) : queue{executor} {}
    async::Queue<Input> queue;
};

/// Held by every copy of a client: closes the command side when the last goes.
struct ClientShared {
    std::shared_ptr<Inbox> inbox;
    base::Secret<32> master_blinding_key;
    bool watch_only = false;
    std::uint32_t subaccount = 0;
    std::string gaid;
    AmpNetwork network = AmpNetwork::liquid;
    ~ClientShared();
    /// Queues a command; false when the loop has ended or the connection was closed.
    bool send(Command command) const;
    /// Ends the loop whatever copies remain: see AmpClient::close.
    void close() const;
};

enum class TimeoutClass { normal, short_class };

struct Connection;

/// A call's continuation: the outcome (the RESULT's arguments, or an error) in, a status
/// out; an error status ends the connection. The connection comes as a reference_wrapper
/// because GCC 12's move_only_function takes the size of a referenced parameter type, and
/// Connection is not complete here; callers and continuations still use Connection&.
using Continuation = std::move_only_function<Result<void>(std::reference_wrapper<Connection>, Result<wamp::Arguments>)>;
/// A topic's handler: the EVENT's arguments in.
using TopicHandler = Result<void> (*)(Connection&, const wamp::Arguments&);

struct Request {
    Continuation continuation;
    std::chrono::steady_clock::time_point deadline;
};

/// The connection state: built by the login, then owned by the loop.
struct Connection {
    explicit Connection(AccountKeys account_keys) : keys{std::move(account_keys)} {}
    std::shared_ptr<common::ws_stream::Stream> ws;
    std::shared_ptr<Inbox> inbox;
    EventSink sink;
    Timings timings;
    KnownSecrets known_secrets;
    AccountKeys keys;
    bool watch_only = false;
    std::string receiving_id;  ///< the login's: names the wallet topic
    std::string gaid;          ///< the subaccount's receiving id
    std::uint32_t block_height = 0;
    bool reload = true;
    std::vector<AmpUtxo> utxos;
    std::vector<AmpAddressInfo> pending_ca;
    std::map<wamp::WampId, Request> requests;
    std::map<wamp::WampId, TopicHandler> pending_subscriptions;
    std::unordered_map<wamp::WampId, TopicHandler> subscriptions;
};

/// Sends one WebSocket message. Errors: WsError.
[[nodiscard]] boost::asio::awaitable<Result<void>> send_msg(common::ws_stream::Stream& ws, const wamp::Msg& msg);
/// The next message (login phase: nothing else reads). Errors: ProtocolError
/// "connection closed unexpectedly" at the end of the stream, WsError, decoding errors.
[[nodiscard]] boost::asio::awaitable<Result<wamp::Msg>> recv_msg(common::ws_stream::Stream& ws);

/// The call primitive: sends CALL {"timeout": 30000} and records `continuation` with its
/// deadline. Errors: WsError (nothing recorded).
[[nodiscard]] boost::asio::awaitable<Result<void>> amp_call(Connection& c, std::string procedure, wamp::Arguments args,
                                                            TimeoutClass timeout, Continuation continuation);
/// "com.greenaddress.vault.fund" for the confidential-address upload.
[[nodiscard]] boost::asio::awaitable<Result<void>> amp_vault_fund(Connection& c);

/// The commands (process_command) and the two steps of every pass.
[[nodiscard]] boost::asio::awaitable<Result<void>> process_command(Connection& c, Command command);
[[nodiscard]] boost::asio::awaitable<Result<void>> reload_unspent_outputs(Connection& c);
[[nodiscard]] boost::asio::awaitable<Result<void>> upload_ca_addresses(Connection& c);

/// The topic handlers.
[[nodiscard]] Result<void> block_callback(Connection& c, const wamp::Arguments& args);
[[nodiscard]] Result<void> tx_callback(Connection& c, const wamp::Arguments& args);

/// The loop; ends with the Disconnected event.
boost::asio::awaitable<void> run_wamp_connection(std::unique_ptr<Connection> c);

/// One connect attempt as the time-out sees it: its stream (to close it), a cancellation
/// signal for its waits, and whether it was given up (its events are then dropped).
struct Attempt {
    std::shared_ptr<common::ws_stream::Stream> ws;
    boost::asio::cancellation_signal cancel;
    bool abandoned = false;
};

/// The login sequence up to the hand-over (no time-out of its own). `attempt` receives
/// the stream once it exists.
[[nodiscard]] boost::asio::awaitable<Result<std::unique_ptr<Connection>>> amp_connection_task(
    const ConnectParams& params, const std::optional<common::types::ProxyAddress>& proxy, EventSink sink,
    std::shared_ptr<Attempt> attempt);

/// Texts of the login (Connection-independent parts are unit-tested).
inline constexpr std::string_view USER_AGENT = "[v2,sw,csv,csv_opt] corvanta_amp";
inline constexpr std::string_view SUBACCOUNT_TYPE = "2of2_no_recovery";

}  // namespace corvanta::amp::detail
