#pragma once
// The state of one client: owned by the worker thread alone. Other threads reach it
// only through the worker's channel (worker_message.h). Beneath every wiring, with what
// they all share (worker_state.cpp): the session lookups, the master key, the message and
// log helpers, the settings file.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/thread_group.h"
#include "client/env/env.h"
#include "client/protocol/messages.h"
#include "client/records/settings.h"
#include "client/wallet/single_sig.h"
#include "client/worker/suspend_check.h"
#include "client/worker/timer_queue.h"
#include "client/worker/ui_sender.h"
#include "client/worker/worker_message.h"
#include "common/types/proxy_address.h"
#include "liquid/crypto/bip32.h"

namespace corvanta::registry {
class BackgroundRefreshes;
}

namespace corvanta::client::worker {

/// Module path of the worker's log records.
inline constexpr std::string_view MODULE = "corvanta_client::worker";

/// One account's wallet session (single-signature or AMP). The sessions implement it;
/// jobs hold it shared, so a session dropped by the worker lives until its jobs end.
class WalletSession {
public:
    virtual ~WalletSession() = default;
    /// The session's transactions (see wallet::SingleSigSession::load_transactions).
    /// Runs on a job thread. The default answers "not supported".
    [[nodiscard]] virtual base::Result<wallet::WalletTxList> load_transactions(std::optional<wallet::TxFilter> filter) const
    {
        (void)filter;
        return base::fail(base::ErrorCode::unsupported, "not supported");
    }
    /// The spendable outputs by asset. Runs on a job thread.
    [[nodiscard]] virtual base::Result<wallet::UtxoMap> unspent_outputs() const
    {
        return base::fail(base::ErrorCode::unsupported, "not supported");
    }
    /// The secrets of the account's own outputs of `txid` that the session holds, in output
    /// order (none: it holds none). Answers at once, never waiting for a peer.
    [[nodiscard]] virtual std::vector<wallet_kit::TxOutSecrets> output_secrets(const liquid::Txid& txid) const
    {
        (void)txid;
        return {};
    }
    /// Broadcasts a transaction given as hex. Runs on a job thread; bounded wait.
    [[nodiscard]] virtual base::Result<void> broadcast_tx(std::string_view tx_hex) const
    {
        (void)tx_hex;
        return base::fail(base::ErrorCode::unsupported, "not supported");
    }
    /// The wallet has gone: requests still waiting fail now, later ones at once, whoever
    /// holds the session, and its own work ends before this returns (bounded). The default
    /// does nothing.
    virtual void stop() const {}
};

/// A wallet session the wallet data owns, stopped when it is replaced or the wallet data
/// goes (logout, another login, the worker's end): a job still waiting on it then gets
/// its error instead of keeping the session, and its own thread, alive.
class OwnedWalletSession {
public:
    OwnedWalletSession() = default;
    OwnedWalletSession(OwnedWalletSession&& other) noexcept = default;
    OwnedWalletSession& operator=(OwnedWalletSession&& other) noexcept
    {
        if (this != &other) {
            stop();
            m_session = std::move(other.m_session);
        }
        return *this;
    }
    OwnedWalletSession& operator=(std::shared_ptr<WalletSession> session)
    {
        stop();
        m_session = std::move(session);
        return *this;
    }
    ~OwnedWalletSession() { stop(); }

    [[nodiscard]] const std::shared_ptr<WalletSession>& get() const { return m_session; }

private:
    void stop() const
    {
        if (m_session) m_session->stop();
    }
    std::shared_ptr<WalletSession> m_session;
};

/// The Jade of a Jade login (jade_wallet.h).
struct JadeWallet;

/// Present from a login to the next logout.
struct WalletData {
    std::shared_ptr<WalletSession> reg;
    OwnedWalletSession amp;
    bool sync_complete = false;
    bool wallet_loaded_sent = false;
    std::optional<std::string> amp_id;
    /// Known once the AMP account has connected.
    std::optional<std::uint32_t> amp_subaccount;
    /// The single-signature session behind `reg` (addresses, polling, descriptors).
    std::shared_ptr<wallet::SingleSigSession> single_sig;
    /// The key source of a mnemonic login, kept to rebuild the session when the
    /// Electrum server changes. Never logged.
    std::optional<base::SecretBytes> mnemonic;
    /// The BIP32 master key of a mnemonic login, derived once at login (the seed's key
    /// stretching is slow); wiped with the wallet data at logout.
    std::optional<liquid::ExtendedPrivateKey> master_key;
    /// The last loaded outputs and transactions of each account.
    std::map<Account, wallet::UtxoMap> utxos;
    std::map<Account, wallet::WalletTxList> txs;
    /// Highest address index seen among the outputs, by chain (external, internal).
    std::array<std::uint32_t, 2> native_last_index{};
    std::array<std::uint32_t, 2> nested_last_index{};
    /// The same for the AMP account's outputs (their pointers), 0 when none: it never falls,
    /// also when those outputs are spent.
    std::uint32_t amp_last_index = 0;
    /// Output loads started by sync_wallet and the newest one applied.
    struct UtxoLoads {
        std::uint64_t started = 0;
        std::uint64_t applied = 0;
    };
    /// The output loads of each account: the answer of an older load that comes after a
    /// newer one's is dropped, so an account's outputs never go back to a list from before a
    /// later load.
    std::map<Account, UtxoLoads> utxo_loads;
    /// An address registration waits for its answer. Kept with the wallet so a logout
    /// cannot leave it set for the next login.
    bool registration_in_flight = false;
    /// The sent transaction whose SendResult is still due.
    std::optional<liquid::Txid> pending_send_result;
    /// The last receive address handed out by GetRecvAddress, with its derivation: the one
    /// address JadeVerifyAddress shows on the device.
    std::optional<wallet::WalletAddress> last_recv_address;
    /// A Jade login's device and keys; none for a mnemonic login.
    std::shared_ptr<JadeWallet> jade;
};

/// `send_wallet_callback` as a function object that jobs and sessions keep: puts an
/// AccountCallback into the worker's channel; when the worker has gone it logs
/// "sending wallet event failed: <error>" at debug level and drops the callback.
class WalletCallbackSender {
public:
    explicit WalletCallbackSender(WorkerSender sender) : m_sender{std::move(sender)} {}
    void operator()(Account account, WorkerCallback callback) const;
    /// `send_wallet_notification`, with the same failure rule.
    void notify(Account account, WalletNotificationKind kind) const;

private:
    WorkerSender m_sender;
};

/// The transactions created and not yet sent (send_requests.h).
struct CreatedTxs;

/// The shown transaction, the memos and the network choice (wallet_requests.cpp).
struct WalletRequests;

/// The trading-server side: runtime, session, assets, pegs, market, page (server_wiring.h).
struct ServerWiring;

/// The wallet-connect relay client of the logged-in wallet (wallet_connect_wiring.h).
struct WalletConnectWiring;

/// The Jade manager (jade_wiring.h).
struct JadeWiring;

/// The market session of the logged-in wallet (market_wiring.h).
struct MarketWiring;

/// The client's state. Its members are what every part of the worker shares: the
/// environment and directories, the UI's sender, the timers, the job threads, the facts the
/// UI gave (active state, proxy, push token), the logged-in wallet and the settings; then one
/// handle per wiring, whose state is that wiring's own and is reached through the functions
/// of its header.
struct WorkerState {
    WorkerState(env::Env env_, std::filesystem::path work_dir_, std::string version_, UiSender ui_,
                WorkerSender self_sender_)
        : env{env_},
          work_dir{std::move(work_dir_)},
          version{std::move(version_)},
          data_dir{env::data_dir(work_dir, env)},
          ui{std::move(ui_)},
          wallet_callback_sender{std::move(self_sender_)}
    {
    }

    env::Env env;
    std::filesystem::path work_dir;
    std::string version;
    std::filesystem::path data_dir;
    UiSender ui;
    WalletCallbackSender wallet_callback_sender;
    TimerQueue timers;
    /// The threads of the session jobs (jobs.h). Before the wallet data, so it goes after
    /// it: the sessions are stopped by then and the jobs waiting on them end at once.
    base::ThreadGroup jobs;

    /// The clocks of the last request, to tell a suspend (suspend_check.h).
    SuspendCheck suspend;
    bool app_active = false;
    /// The AMP session is connected (its last notification).
    bool amp_connected = false;
    /// The proxy every connection goes through (proxy_choice.h); none: direct.
    std::optional<common::types::ProxyAddress> proxy;
    /// The push token the UI gave last (not kept across runs). Never logged.
    std::optional<api::SecretText> push_token;
    std::optional<WalletData> wallet_data;
    std::shared_ptr<CreatedTxs> created_txs;
    std::shared_ptr<WalletRequests> wallet_requests;
    /// The persisted settings ("settings.json"), read at start; save with save_settings.
    records::Settings settings;
    std::shared_ptr<JadeWiring> jade;
    /// The registry refreshes in the background (registry_wiring.h), joined when it goes.
    std::shared_ptr<registry::BackgroundRefreshes> registry_refreshes;
    /// After the members its hooks reach, so it goes before them.
    std::shared_ptr<ServerWiring> server;
    /// After `server`, so it goes before the runtime its relay connection runs on.
    std::shared_ptr<WalletConnectWiring> wallet_connect;
    /// From a login to the next logout, while there is a server link. Last, so it goes first:
    /// its link sends on the server session.
    std::shared_ptr<MarketWiring> market;
};

/// `get_wallet_session`: REG gives the single-signature session, any other account the
/// AMP session. Errors: "wallet not found" without a logged-in wallet (or session).
[[nodiscard]] base::Result<std::shared_ptr<WalletSession>> get_wallet_session(const WorkerState& state, Account account);

/// A copy of the BIP32 master key of the logged-in mnemonic wallet, with the environment's
/// key versions (kept since the login: no key stretching here). Errors: no wallet or one
/// without software keys ("xprivs are not set").
[[nodiscard]] base::Result<liquid::ExtendedPrivateKey> software_master_key(const WorkerState& state);

/// A new external address of the regular wallet, never one handed out before (within the
/// wallet's scan gap); the settings keep the next index. Errors: "no wallet_data", derivation.
[[nodiscard]] base::Result<wallet::WalletAddress> fresh_external_address(WorkerState& state);

/// `add_timer`: a timer of `kind` due `seconds` whole seconds from now.
inline void add_timer(WorkerState& state, std::uint64_t seconds, TimerKind kind) { state.timers.add(seconds, kind); }
/// `cancel_timers`: removes every timer of `kind`.
inline void cancel_timers(WorkerState& state, TimerKind kind) { state.timers.cancel(kind); }
/// `restart_timer`: cancel_timers, then add_timer.
inline void restart_timer(WorkerState& state, std::uint64_t seconds, TimerKind kind) { state.timers.restart(seconds, kind); }

/// `send_wallet_callback`: queues `callback` to run on the worker against `account`'s wallet.
inline void send_wallet_callback(const WorkerState& state, Account account, WorkerCallback callback)
{
    state.wallet_callback_sender(account, std::move(callback));
}

/// Sends one `From` event (see UiSender::send).
inline void send_ui_message(const WorkerState& state, protocol::From from) { state.ui.send(std::move(from)); }

/// `save_settings`: writes `state.settings` atomically; a failure is logged
/// ("saving settings failed: {}") and otherwise ignored.
void save_settings(const WorkerState& state);
/// Resets the settings that belong to one wallet login (everything but the address
/// registration counters and the next receive index).
void reset_login_settings(records::Settings& settings);

/// `show_message`: info log and `From.ShowMessage`.
void show_message(const WorkerState& state, std::string text);

/// "Reg" or "Amp", as log lines write an account.
[[nodiscard]] std::string_view account_log_name(Account account);

}  // namespace corvanta::client::worker
