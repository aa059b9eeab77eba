#include "client/amp_session/amp_session.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <charconv>
#include <cstdlib>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "amp/cache/cache.h"
#include "amp/client/async.h"
#include "common/cipher/cipher.h"
#include "common/files/files.h"
#include "common/log/log.h"
#include "liquid/crypto/slip77.h"
#include "liquid/crypto/bip39.h"
#include "liquid/tx/address.h"

namespace corvanta::client::amp_session {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

// Fixed for good: they name cache directories and backend watch-only accounts.
constexpr std::string_view LOGIN_LABEL = "corvanta amp watch-only login";
constexpr std::string_view PASSWORD_LABEL = "corvanta amp watch-only password";
constexpr std::string_view CACHE_DIR_LABEL = "corvanta amp cache directory";
constexpr std::string_view CACHE_KEY_LABEL = "corvanta amp cache key";

constexpr std::string_view DISCONNECTED = "the AMP wallet is disconnected";
constexpr std::string_view CHANNEL_CLOSED = "channel closed";

base::Error to_error(const amp::Error& e) { return base::Error{base::ErrorCode::network, e.display()}; }

template <typename T>
base::Result<T> from_amp(amp::Result<T> r)
{
    if (!r) return std::unexpected(to_error(r.error()));
    return std::move(*r);
}

base::Error channel_closed() { return base::Error{base::ErrorCode::network, std::string{CHANNEL_CLOSED}}; }

/// A request's answer as the session sets it: the first of the session's answer and the
/// stop's error counts. Any thread.
class PendingReply {
public:
    virtual ~PendingReply() = default;
    virtual void fail(base::Error error) = 0;
};

template <typename R>
class ReplySlot final : public PendingReply {
public:
    [[nodiscard]] std::future<base::Result<R>> future() { return m_promise.get_future(); }
    void set(base::Result<R> result)
    {
        const std::lock_guard lock{m_mutex};
        if (m_done) return;
        m_done = true;
        m_promise.set_value(std::move(result));
    }
    void fail(base::Error error) override { set(std::unexpected(std::move(error))); }

private:
    std::mutex m_mutex;
    bool m_done = false;
    std::promise<base::Result<R>> m_promise;
};

/// Held by the request while the session works on it; a request dropped unanswered breaks
/// its promise, which the asker reads as "channel closed".
template <typename R>
using Reply = std::shared_ptr<ReplySlot<R>>;

/// Every request still waiting for its answer, so that a stop fails them all at once
/// whatever they wait on (a silent backend, a connection being made). Any thread.
class PendingReplies {
public:
    /// False once stopped: the request is not to be made.
    bool add(const std::shared_ptr<PendingReply>& reply)
    {
        const std::lock_guard lock{m_mutex};
        if (m_stopped) return false;
        std::erase_if(m_replies, [](const std::weak_ptr<PendingReply>& r) { return r.expired(); });
        m_replies.push_back(reply);
        return true;
    }
    void stop()
    {
        std::vector<std::weak_ptr<PendingReply>> replies;
        {
            const std::lock_guard lock{m_mutex};
            m_stopped = true;
            replies.swap(m_replies);
        }
        for (const auto& weak : replies) {
            if (const auto reply = weak.lock()) reply->fail(channel_closed());
        }
    }

private:
    std::mutex m_mutex;
    bool m_stopped = false;
    std::vector<std::weak_ptr<PendingReply>> m_replies;
};

namespace request {
struct LoadTransactions {
    std::optional<wallet::TxFilter> filter;
    Reply<wallet::WalletTxList> reply;
};
struct ReceiveAddress {
    Reply<amp_session::ReceiveAddress> reply;
};
struct UnspentOutputs {
    Reply<wallet::UtxoMap> reply;
};
struct Addresses {
    Reply<std::vector<wallet::WalletAddress>> reply;
};
struct BroadcastTx {
    std::string tx_hex;
    Reply<void> reply;
};
struct SignPset {
    liquid::Pset pset;
    std::vector<std::string> nonces;
    Reply<liquid::Pset> reply;
};
struct SetActive {
    bool active = true;
};
struct CheckConnection {};
}  // namespace request

/// `connection` numbers the connect attempt whose client sent the event.
struct ClientEvent {
    std::uint64_t connection = 0;
    amp::Event event;
};
struct ConnectResult {
    std::uint64_t connection = 0;
    amp::Result<amp::AmpClient> result;
};

using Input = std::variant<request::LoadTransactions, request::ReceiveAddress, request::UnspentOutputs,
                           request::Addresses, request::BroadcastTx, request::SignPset, request::SetActive,
                           request::CheckConnection, ClientEvent, ConnectResult>;

bool is_fatal(const amp::Error& e)
{
    switch (e.kind()) {
    case amp::ErrorKind::backend_msgpack_error:
    case amp::ErrorKind::backend_unexpected_count:
    case amp::ErrorKind::signer:
    case amp::ErrorKind::wrong_watch_only_password: return true;
    default: return e.is_permanent();
    }
}

base::Secret<32> wallet_key(const LoginData& login)
{
    if (const auto* m = std::get_if<MnemonicLogin>(&login)) {
        auto seed = liquid::mnemonic_to_seed(m->mnemonic.view(), "");
        // The worker hands over a mnemonic it has already checked.
        if (!seed) return base::Secret<32>{};
        return liquid::MasterBlindingKey::from_seed(std::span<const std::uint8_t>{seed->data(), 64}).secret().clone();
    }
    return std::get<HardwareLogin>(login).master_blinding_key.clone();
}

std::string hex_prefix(const base::Secret<32>& key, std::size_t bytes)
{
    return base::to_hex(std::span<const std::uint8_t>{key.data(), bytes});
}

wallet::WalletTx to_wallet_tx(const amp::amp_cache::Transaction& tx)
{
    wallet::WalletTx out{tx.txid, tx.block_height, static_cast<std::int64_t>(tx.created_at / 1000), tx.network_fee,
                         tx.vsize, {}, {}};
    for (const auto& in : tx.inputs) {
        if (in.unblinded) out.inputs.push_back(in.unblinded->clone());
    }
    for (const auto& o : tx.outputs) {
        if (o.unblinded) out.outputs.push_back(o.unblinded->clone());
    }
    return out;
}

bool is_zero(const base::Secret<32>& s)
{
    for (std::size_t k = 0; k < 32; ++k) {
        if (s.data()[k] != 0) return false;
    }
    return true;
}

wallet::WalletAddress to_wallet_address(const amp::AmpAddressInfo& info, liquid::Network network)
{
    wallet::WalletAddress out;
    out.address = info.address;
    out.unconfidential_address = liquid::encode_address(network, info.script_pubkey, std::nullopt).value_or("");
    out.index = info.pointer;
    out.account_type = wallet::AccountType::amp;
    out.is_internal = false;
    out.path = info.path;
    out.branch = info.branch;
    return out;
}

}  // namespace

AmpCredentials derive_amp_credentials(const base::Secret<32>& key)
{
    const auto login = common::cipher::derive_key(key.span(), LOGIN_LABEL);
    const auto password = common::cipher::derive_key(key.span(), PASSWORD_LABEL);
    std::string password_hex = hex_prefix(password, 16);
    AmpCredentials out{"crvt_" + hex_prefix(login, 10), base::SecretBytes{std::string_view{password_hex}}};
    OPENSSL_cleanse(password_hex.data(), password_hex.size());
    return out;
}

amp::AmpNetwork amp_network(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid: return amp::AmpNetwork::liquid;
    case env::Network::liquid_testnet: return amp::AmpNetwork::liquid_testnet;
    case env::Network::liquid_regtest: return amp::AmpNetwork::liquid_regtest;
    }
    return amp::AmpNetwork::liquid;
}

amp::Backend backend_for_env(env::Env env)
{
    switch (env) {
    case env::Env::prod:
    case env::Env::testnet: return amp::default_backend(amp_network(env)).value_or(amp::Backend{});
    case env::Env::local_liquid:
    case env::Env::local_testnet:
    case env::Env::local_regtest: break;
    }
    // The local environments only ever talk to this machine (the Green double in tests).
    const char* port_text = std::getenv("CORVANTA_LOCAL_GREEN_PORT");
    if (port_text == nullptr) return amp::Backend{{}, {}, amp::local_service_key()};
    unsigned port = 0;
    const std::string_view view{port_text};
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), port);
    if (ec != std::errc{} || end != view.data() + view.size() || port == 0 || port > 65535) {
        CORVANTA_LOG(warn, MODULE, "ignoring CORVANTA_LOCAL_GREEN_PORT: not a port number");
        return amp::Backend{{}, {}, amp::local_service_key()};
    }
    const char* host_text = std::getenv("CORVANTA_LOCAL_HOST");
    const std::string host = host_text != nullptr && env::is_loopback_host(host_text) ? host_text : "127.0.0.1";
    return amp::Backend{"ws://" + host + ":" + std::to_string(port) + "/v2/ws", {}, amp::local_service_key()};
}

SessionTimings timings_for_env(env::Env env)
{
    SessionTimings timings;
    if (env == env::Env::prod || env == env::Env::testnet) return timings;
    const char* text = std::getenv("CORVANTA_LOCAL_AMP_REQUEST_MS");
    if (text == nullptr) return timings;
    const std::string_view view{text};
    unsigned ms = 0;
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), ms);
    if (ec != std::errc{} || end != view.data() + view.size() || ms == 0 || ms > 600'000) {
        CORVANTA_LOG(warn, MODULE, "ignoring CORVANTA_LOCAL_AMP_REQUEST_MS: not a deadline in milliseconds");
        return timings;
    }
    timings.client.request = std::chrono::milliseconds{ms};
    return timings;
}

/// The session's state, owned by its task on the runtime's strand.
struct AmpSession::Impl {
    Impl(SessionParams p, Notify n)
        : params{std::move(p)}, notify{std::move(n)}, inputs{strand}, backoff{params.timings.backoff}
    {
    }

    // The runtime: one thread, one strand; everything below runs there.
    asio::io_context io;
    asio::strand<asio::io_context::executor_type> strand{asio::make_strand(io)};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{io.get_executor()};
    std::thread thread;
    std::promise<void> ran;
    /// Ready once the runtime has run out of work after a stop (its thread then returns).
    std::shared_future<void> ended = ran.get_future().share();

    SessionParams params;
    Notify notify;
    amp::async::Queue<Input> inputs;
    /// The askers' replies, failed at once by a stop (any thread).
    PendingReplies pending;

    // Session state.
    bool stopping = false;
    std::optional<asio::steady_timer> sleep;                // of the connect attempt waiting
    std::shared_ptr<amp::ConnectCancel> connect_cancel;    // of the connect attempt running
    std::optional<amp::AmpCacheFile> cache;
    std::optional<amp::AmpClient> client;
    bool connect_pending = false;
    /// The login reports Connected before its client is handed over: the notification waits
    /// for the hand-over, so that requests made on it find the client.
    std::optional<notification::Connected> connected_pending;
    common::types::Backoff backoff;
    bool active = true;
    /// The number of the last connect attempt, and of the one whose client is `client`:
    /// a client replaced by another (a hardware wallet's full login for signing) still
    /// reports its end, which must not take the new client with it.
    std::uint64_t last_connection = 0;
    std::uint64_t pending_connection = 0;
    std::uint64_t client_connection = 0;
    /// A copy of the cache's output secrets for readers on other threads, replaced after
    /// each change of the cache: they read what the account holds without waiting for the
    /// task, which may be waiting for the backend.
    std::mutex secrets_mutex;
    std::map<liquid::OutPoint, amp::OutputSecrets> secrets_copy;

    void publish_secrets()
    {
        std::map<liquid::OutPoint, amp::OutputSecrets> copy;
        if (cache) {
            for (const auto& [point, secrets] : cache->value.secrets) copy.emplace(point, secrets.clone());
        }
        const std::lock_guard lock{secrets_mutex};
        secrets_copy.swap(copy);
    }

    /// The client's events go to the task's own queue; once the session has ended (its queue
    /// closed) they are dropped.
    void forward_amp_wallet_event(std::uint64_t connection, amp::Event event)
    {
        if (!inputs.push(Input{ClientEvent{connection, std::move(event)}})) {
            CORVANTA_LOG(debug, MODULE, "sending AMP wallet event failed: channel is closed");
        }
    }
    amp::EventSink event_sink(std::uint64_t connection)
    {
        return [this, connection](amp::Event e) { forward_amp_wallet_event(connection, std::move(e)); };
    }
    amp::KnownSecrets known_secrets()
    {
        return [this](const liquid::OutPoint& point) -> const amp::OutputSecrets* {
            if (!cache) return nullptr;
            auto it = cache->value.secrets.find(point);
            return it == cache->value.secrets.end() ? nullptr : &it->second;
        };
    }

    liquid::Network network() const { return amp::network_row(amp_network(params.env)).address_params; }

    // --- connecting --------------------------------------------------------------------

    /// The connect parameters of one attempt: the software signer, the hardware wallet's
    /// signer (`full`), or its watch-only credentials.
    amp::ConnectParams connect_params(bool full)
    {
        amp::ConnectParams p;
        if (const auto* m = std::get_if<MnemonicLogin>(&params.login)) {
            auto signer = amp::SwSigner::create(amp_network(params.env), m->mnemonic.view());
            if (signer) p.login = amp::SignerLogin{*signer};
        } else {
            const auto& hw = std::get<HardwareLogin>(params.login);
            if (full) {
                p.login = amp::SignerLogin{hw.make_signer()};
            } else {
                auto credentials = derive_amp_credentials(hw.master_blinding_key);
                p.login = amp::WatchOnlyLogin{std::move(credentials.username), std::move(credentials.password),
                                              hw.amp_user_xpub, hw.master_blinding_key.clone(), amp_network(params.env)};
            }
        }
        // Outputs the history already opened are not rewound again on every reload.
        p.known_secrets = known_secrets();
        p.backend = params.backend;
        p.tls = params.tls;
        p.timings = params.timings.client;
        return p;
    }

    asio::awaitable<amp::Result<amp::AmpClient>> connect_amp_wallet(std::chrono::nanoseconds delay, bool full,
                                                                    std::uint64_t connection)
    {
        if (delay.count() > 0) {
            sleep.emplace(strand, delay);
            co_await sleep->async_wait(asio::as_tuple(asio::use_awaitable));
            sleep.reset();
        }
        if (stopping) co_return amp::fail(amp::Error::protocol("session stopped"));
        auto connect = connect_params(full);
        if (const auto* signer = std::get_if<amp::SignerLogin>(&connect.login); signer && !signer->signer) {
            co_return amp::fail(amp::Error::signer("no signer for this wallet"));
        }
        if (full && std::holds_alternative<HardwareLogin>(params.login)) {
            // The device is unlocked before the connect time-out starts: the user's PIN entry
            // and the PIN server's round trips must not count against the backend's time.
            const auto& signer = std::get<amp::SignerLogin>(connect.login).signer;
            if (auto unlocked = signer->get_master_blinding_key(); !unlocked) co_return amp::fail(std::move(unlocked.error()));
        }
        amp::ConnectOptions options;
        options.timeout = params.timings.connect_timeout;
        options.proxy = params.proxy;
        options.cancel = connect_cancel = std::make_shared<amp::ConnectCancel>();
        amp::EventSink sink = event_sink(connection);
        co_return co_await amp::amp_connect(std::move(connect), std::move(options), std::move(sink));
    }

    void schedule_connect()
    {
        client.reset();
        if (connect_pending || stopping) return;
        connect_pending = true;
        const auto delay = common::types::backoff_next_delay(backoff);
        const auto connection = pending_connection = ++last_connection;
        asio::co_spawn(strand, [this, delay, connection]() -> asio::awaitable<void> {
            auto result = co_await connect_amp_wallet(delay, false, connection);
            inputs.push(Input{ConnectResult{connection, std::move(result)}});
        }, asio::detached);
    }

    void on_connect_result(std::uint64_t connection, amp::Result<amp::AmpClient> result)
    {
        connect_pending = false;
        if (stopping) return;  // a client made meanwhile goes with the result
        if (result) {
            CORVANTA_LOG(debug, MODULE, "amp connection succeed");
            backoff.reset();
            client = std::move(*result);
            client_connection = connection;
            if (connected_pending) notify(std::move(*connected_pending));
            connected_pending.reset();
            return;
        }
        connected_pending.reset();
        const bool fatal = is_fatal(result.error());
        CORVANTA_LOG(debug, MODULE, "amp connection failed: {}, is_fatal: {}", result.error().display(), fatal);
        if (fatal) {
            notify(notification::Failed{result.error().display()});
            return;
        }
        if (active) schedule_connect();
    }

    void check_or_reconnect()
    {
        if (!client) {
            CORVANTA_LOG(debug, MODULE, "reconnect disconnected AMP");
            backoff.reset();
            schedule_connect();
            return;
        }
        asio::co_spawn(strand, [c = *client]() -> asio::awaitable<void> {
            auto checked = co_await c.check_connection();
            if (checked) {
                CORVANTA_LOG(debug, MODULE, "AMP connection check succeed");
            } else {
                CORVANTA_LOG(debug, MODULE, "AMP connection check failed: {}", checked.error().display());
            }
        }, asio::detached);
    }

    void on_event(std::uint64_t connection, amp::Event event)
    {
        if (stopping) return;  // a stopped session reports nothing more
        // Only the current client's end or a pending attempt's counts; an attempt that is
        // neither was replaced and its end is expected.
        const bool superseded = connection != client_connection && !(connect_pending && connection == pending_connection);
        if (superseded && std::holds_alternative<amp::event::Disconnected>(event)) {
            CORVANTA_LOG(debug, MODULE, "replaced AMP connection ended");
            return;
        }
        std::visit(
            [this]<typename E>(E& e) {
                if constexpr (std::same_as<E, amp::event::Connected>) {
                    notification::Connected connected{std::move(e.gaid), e.subaccount};
                    if (connect_pending) {
                        connected_pending = std::move(connected);
                    } else {
                        notify(std::move(connected));
                    }
                } else if constexpr (std::same_as<E, amp::event::Disconnected>) {
                    notify(notification::Disconnected{});
                    client.reset();
                    if (active) schedule_connect();
                } else if constexpr (std::same_as<E, amp::event::UnspentOutputsChanged>) {
                    notify(notification::UtxosChanged{});
                } else if constexpr (std::same_as<E, amp::event::NewBlock>) {
                    notify(notification::NewBlock{});
                } else {
                    notify(notification::NewTransaction{});
                }
            },
            event);
    }

    // --- requests -----------------------------------------------------------------------

    asio::awaitable<void> load_transactions(request::LoadTransactions r)
    {
        r.reply->set(co_await load_transactions_inner(std::move(r.filter)));
    }

    asio::awaitable<base::Result<wallet::WalletTxList>> load_transactions_inner(std::optional<wallet::TxFilter> filter)
    {
        if (!client || !cache) co_return base::fail(base::ErrorCode::network, std::string{DISCONNECTED});
        const amp::AmpClient c = *client;
        auto height = co_await c.block_height();
        if (!height) co_return std::unexpected(to_error(height.error()));
        // Pages are fetched from the resync point on; each next page continues from the
        // creation time of the last entry merged. The backend pages by creation time alone:
        // a full page whose entries were all created at one instant cannot be paged through,
        // so the next page starts just after that instant, and the history after it is still
        // fetched (the same page fetched again and again would never end the load).
        std::uint64_t since = amp::amp_cache_resync_key(cache->value);
        for (;;) {
            auto page = co_await c.transactions(since);
            if (!page) co_return std::unexpected(to_error(page.error()));
            std::vector<amp::amp_cache::Transaction> txs;
            txs.reserve(page->list.size());
            for (const auto& tx : page->list) {
                txs.push_back(amp::unblind_amp_transaction(c.master_blinding_key(), cache->value.secrets, tx));
            }
            const std::optional<std::uint64_t> last = txs.empty() ? std::nullopt : std::optional{txs.back().created_at};
            amp::amp_cache_merge_txs(cache->value, std::move(txs));
            publish_secrets();
            if (!page->more) break;
            if (!last || *last == UINT64_MAX) break;  // nothing to continue from
            if (*last <= since) {
                CORVANTA_LOG(warn, MODULE,
                             "more than a page of transactions created at {}: those beyond the page are not listed",
                             since);
                since = *last + 1;
                continue;
            }
            since = *last;
        }
        if (auto saved = cache->save(); saved) {
            CORVANTA_LOG(debug, MODULE, "tx cache save succeed ({} bytes)", *saved);
        } else {
            CORVANTA_LOG(error, MODULE, "tx cache save failed: {}", saved.error().text());
        }
        wallet::WalletTxList out;
        out.tip_height = *height;
        out.assets.assign(cache->value.assets.begin(), cache->value.assets.end());
        for (const auto& tx : cache->value.txs) {
            if (wallet::keep_recent_or_txid(filter, *height, tx.block_height, tx.txid))
                out.txs.push_back(to_wallet_tx(tx));
        }
        co_return out;
    }

    template <typename R, typename Body>
    void spawn_request(Reply<R> reply, Body body)
    {
        if (!client) {
            reply->set(base::fail(base::ErrorCode::network, std::string{DISCONNECTED}));
            return;
        }
        asio::co_spawn(strand,
                       [c = *client, reply = std::move(reply), body = std::move(body)]() mutable -> asio::awaitable<void> {
                           reply->set(co_await body(c));
                       },
                       asio::detached);
    }

    void receive_address(request::ReceiveAddress r)
    {
        spawn_request(std::move(r.reply), [net = network()](amp::AmpClient c) -> asio::awaitable<base::Result<ReceiveAddress>> {
            auto info = co_await c.receive_address();
            if (!info) co_return std::unexpected(to_error(info.error()));
            co_return ReceiveAddress{to_wallet_address(*info, net), info->pointer};
        });
    }

    void unspent_outputs(request::UnspentOutputs r)
    {
        spawn_request(std::move(r.reply), [net = network()](amp::AmpClient c) -> asio::awaitable<base::Result<wallet::UtxoMap>> {
            auto list = co_await c.unspent_outputs();
            if (!list) co_return std::unexpected(to_error(list.error()));
            wallet::UtxoMap out;
            for (auto& u : *list) {
                wallet::WalletUtxo w;
                w.outpoint = u.outpoint;
                w.is_confidential = !is_zero(u.secrets.abf) && !is_zero(u.secrets.vbf);
                w.account_type = wallet::AccountType::amp;
                w.index = u.pointer;
                w.block_height = u.block_height.value_or(0);
                if (auto key = amp::blinding_private_key(c.master_blinding_key(), u.script_pubkey.span())) {
                    w.address = liquid::encode_address(net, u.script_pubkey, key->public_key().compressed()).value_or("");
                }
                w.witness_script = u.witness_script;
                w.amp_subaccount = u.subaccount;
                w.txout = u.txout;
                w.secrets = std::move(u.secrets);
                out[w.secrets.asset].push_back(std::move(w));
            }
            co_return out;
        });
    }

    void addresses(request::Addresses r)
    {
        spawn_request(std::move(r.reply),
                      [net = network()](amp::AmpClient c) -> asio::awaitable<base::Result<std::vector<wallet::WalletAddress>>> {
                          auto list = co_await c.previous_addresses();
                          if (!list) co_return std::unexpected(to_error(list.error()));
                          std::vector<wallet::WalletAddress> out;
                          out.reserve(list->size());
                          for (const auto& info : *list) out.push_back(to_wallet_address(info, net));
                          co_return out;
                      });
    }

    void broadcast_tx(request::BroadcastTx r)
    {
        spawn_request(std::move(r.reply), [hex = std::move(r.tx_hex)](amp::AmpClient c) -> asio::awaitable<base::Result<void>> {
            auto sent = co_await c.broadcast_tx(hex);
            if (!sent) co_return std::unexpected(to_error(sent.error()));
            co_return base::Result<void>{};
        });
    }

    asio::awaitable<void> sign_pset(request::SignPset r)
    {
        r.reply->set(co_await sign_pset_inner(std::move(r.pset), std::move(r.nonces)));
    }

    asio::awaitable<base::Result<liquid::Pset>> sign_pset_inner(liquid::Pset pset, std::vector<std::string> nonces)
    {
        // Which inputs are this account's: the outputs of the connection in place, answered
        // at once. A full login made for signing below has loaded none of its own yet.
        if (!client) co_return base::fail(base::ErrorCode::network, std::string{DISCONNECTED});
        auto own = co_await client->unspent_outputs();
        if (!own) co_return std::unexpected(to_error(own.error()));
        std::set<liquid::OutPoint> ours;
        for (const auto& u : *own) ours.insert(u.outpoint);
        if (client && client->watch_only() && std::holds_alternative<HardwareLogin>(params.login)) {
            CORVANTA_LOG(debug, MODULE, "start full jade session");
            const auto connection = ++last_connection;
            auto full = co_await connect_amp_wallet(std::chrono::nanoseconds{0}, true, connection);
            if (!full) co_return std::unexpected(to_error(full.error()));
            client = std::move(*full);
            client_connection = connection;
        }
        if (!client) co_return base::fail(base::ErrorCode::network, std::string{DISCONNECTED});
        const amp::AmpClient c = *client;
        auto tx = pset.to_transaction();
        if (!tx) co_return base::fail(base::ErrorCode::invalid_input, amp::Error::pset(tx.error().text()).display());
        auto signed_tx = co_await c.sign_tx(*tx, std::move(nonces), false);
        if (!signed_tx) co_return std::unexpected(to_error(signed_tx.error()));
        // The backend's answer may only add signatures: the same inputs in the same order,
        // the same outputs and lock time. Only this account's inputs are taken from it, so
        // other parties' signatures in a shared transaction stay as they were.
        bool same = signed_tx->version == tx->version && signed_tx->locktime == tx->locktime &&
                    signed_tx->outputs == tx->outputs && signed_tx->inputs.size() == tx->inputs.size() &&
                    signed_tx->inputs.size() == pset.inputs().size();
        for (std::size_t i = 0; same && i < tx->inputs.size(); ++i) {
            same = signed_tx->inputs[i].prevout == tx->inputs[i].prevout &&
                   signed_tx->inputs[i].sequence == tx->inputs[i].sequence;
        }
        if (!same) {
            CORVANTA_LOG(error, MODULE, "the backend's signed transaction differs from the one sent");
            co_return base::fail(base::ErrorCode::invalid_input, "the backend's signed transaction differs from the one sent");
        }
        for (std::size_t i = 0; i < pset.inputs().size(); ++i) {
            if (!ours.contains(tx->inputs[i].prevout)) continue;
            pset.inputs()[i].set_final_scriptsig(signed_tx->inputs[i].script_sig);
            pset.inputs()[i].set_final_scriptwitness(signed_tx->inputs[i].witness);
        }
        co_return pset;
    }

    // --- the task -------------------------------------------------------------------------

    void open_cache()
    {
        const auto key = wallet_key(params.login);
        const auto dir_name = common::cipher::derive_key(key.span(), CACHE_DIR_LABEL);
        const auto dir = params.data_dir / "amp" / base::to_hex(dir_name.span());
        if (auto made = common::files::create_private_dirs(dir); !made) {
            // The cache only saves work: the session goes on without a file behind it.
            CORVANTA_LOG(error, MODULE, "can't create the AMP cache directory: {}", made.error().text());
        }
        cache.emplace(amp::AmpCacheFile::load(dir / "amp_cache.bin", common::cipher::derive_key(key.span(), CACHE_KEY_LABEL),
                                              [](const std::string& w) { CORVANTA_LOG(warn, MODULE, "{}", w); }));
        publish_secrets();
    }

    /// Ends what still waits: the connection (closed, so that requests holding a copy of
    /// the client fail too), a connect attempt asleep or running. On the strand.
    void stop()
    {
        stopping = true;
        if (client) client->close();
        client.reset();
        if (sleep) sleep->cancel();
        if (connect_cancel) connect_cancel->cancel();
        inputs.close();
        work.reset();  // the runtime ends once what was started has wound down
    }

    asio::awaitable<void> run()
    {
        // A session stopped before its task began has nothing to open (the cache key costs a
        // seed derivation).
        if (!inputs.closed()) {
            open_cache();
            schedule_connect();
        }
        for (;;) {
            auto popped = co_await inputs.pop();
            if (!std::holds_alternative<Input>(popped)) break;
            // Stopped from outside: what is still queued is only drained (its askers have
            // their answer), nothing new is started.
            if (inputs.closed()) stop();
            auto& input = std::get<Input>(popped);
            if (auto* r = std::get_if<request::LoadTransactions>(&input)) {
                co_await load_transactions(std::move(*r));
            } else if (auto* s = std::get_if<request::SignPset>(&input)) {
                co_await sign_pset(std::move(*s));
            } else if (auto* a = std::get_if<request::ReceiveAddress>(&input)) {
                receive_address(std::move(*a));
            } else if (auto* u = std::get_if<request::UnspentOutputs>(&input)) {
                unspent_outputs(std::move(*u));
            } else if (auto* l = std::get_if<request::Addresses>(&input)) {
                addresses(std::move(*l));
            } else if (auto* b = std::get_if<request::BroadcastTx>(&input)) {
                broadcast_tx(std::move(*b));
            } else if (auto* set = std::get_if<request::SetActive>(&input)) {
                if (set->active != active) {
                    active = set->active;
                    if (active) check_or_reconnect();
                }
            } else if (std::holds_alternative<request::CheckConnection>(input)) {
                check_or_reconnect();
            } else if (auto* e = std::get_if<ClientEvent>(&input)) {
                on_event(e->connection, std::move(e->event));
            } else {
                auto& done = std::get<ConnectResult>(input);
                on_connect_result(done.connection, std::move(done.result));
            }
        }
        stop();
        cache.reset();
    }
};

std::shared_ptr<AmpSession> AmpSession::start(SessionParams params, Notify notify)
{
    auto impl = std::make_shared<Impl>(std::move(params), std::move(notify));
    asio::co_spawn(impl->strand, impl->run(), asio::detached);
    impl->thread = std::thread{[raw = impl.get()] {
        raw->io.run();
        raw->ran.set_value();
    }};
    return std::shared_ptr<AmpSession>{new AmpSession{std::move(impl)}};
}

void AmpSession::stop() const
{
    // The askers are answered here and now: the task may be busy with a call that only its
    // deadline would end. Then everything the task started is ended on the strand.
    m_impl->pending.stop();
    m_impl->inputs.close();
    asio::post(m_impl->strand, [impl = m_impl.get()] { impl->stop(); });
}

bool AmpSession::wait_ended(std::chrono::milliseconds limit) const
{
    return m_impl->ended.wait_for(limit) == std::future_status::ready;
}

AmpSession::~AmpSession()
{
    // The runtime runs out of work once stopped, and its thread returns. A signer blocked
    // on its device is waited for (bounded), then the runtime is stopped.
    stop();
    if (!wait_ended(std::chrono::seconds{5})) {
        CORVANTA_LOG(warn, MODULE, "AMP session did not end in time, stopping its runtime");
        m_impl->io.stop();
    }
    m_impl->thread.join();
}

namespace {

template <typename R, typename Make>
base::Result<R> ask(AmpSession::Impl& impl, Make make)
{
    auto reply = std::make_shared<ReplySlot<R>>();
    auto future = reply->future();
    if (!impl.pending.add(reply) || !impl.inputs.push(Input{make(std::move(reply))})) return std::unexpected(channel_closed());
    try {
        return future.get();
    } catch (const std::future_error&) {
        return std::unexpected(channel_closed());
    }
}

}  // namespace

base::Result<wallet::WalletTxList> AmpSession::load_transactions(std::optional<wallet::TxFilter> filter) const
{
    return ask<wallet::WalletTxList>(*m_impl, [&](auto p) { return request::LoadTransactions{std::move(filter), std::move(p)}; });
}

std::vector<wallet_kit::TxOutSecrets> AmpSession::output_secrets(const liquid::Txid& txid) const
{
    std::vector<wallet_kit::TxOutSecrets> out;
    const std::lock_guard lock{m_impl->secrets_mutex};
    for (auto it = m_impl->secrets_copy.lower_bound(liquid::OutPoint{txid, 0});
         it != m_impl->secrets_copy.end() && it->first.txid == txid; ++it) {
        out.push_back(it->second.clone());
    }
    return out;
}

base::Result<ReceiveAddress> AmpSession::receive_address() const
{
    return ask<ReceiveAddress>(*m_impl, [](auto p) { return request::ReceiveAddress{std::move(p)}; });
}

base::Result<wallet::UtxoMap> AmpSession::unspent_outputs() const
{
    return ask<wallet::UtxoMap>(*m_impl, [](auto p) { return request::UnspentOutputs{std::move(p)}; });
}

base::Result<std::vector<wallet::WalletAddress>> AmpSession::addresses() const
{
    return ask<std::vector<wallet::WalletAddress>>(*m_impl, [](auto p) { return request::Addresses{std::move(p)}; });
}

base::Result<void> AmpSession::broadcast_tx(std::string tx_hex) const
{
    return ask<void>(*m_impl, [&](auto p) { return request::BroadcastTx{std::move(tx_hex), std::move(p)}; });
}

base::Result<liquid::Pset> AmpSession::sign_pset(liquid::Pset pset, std::vector<std::string> blinding_nonces) const
{
    return ask<liquid::Pset>(*m_impl, [&](auto p) {
        return request::SignPset{std::move(pset), std::move(blinding_nonces), std::move(p)};
    });
}

void AmpSession::set_active(bool active) const { m_impl->inputs.push(Input{request::SetActive{active}}); }

void AmpSession::check_connection() const { m_impl->inputs.push(Input{request::CheckConnection{}}); }

}  // namespace corvanta::client::amp_session
