#pragma once
// The worker's view of one AMP account: a session task on a runtime thread of its own
// that keeps the account's Green backend client connected (a signer, or watch-only
// credentials), reconnects with back-off, follows the app's active state, keeps the
// account's encrypted history cache and answers the worker's requests.
//
//   auto session = AmpSession::start(params, [](AmpNotification n) { ... });
//   auto utxos = session->unspent_outputs();   // blocks the calling thread
//
// Owner: the worker keeps the handle (shared: job threads may hold it while they wait).
// The requests block the calling thread until the session answers; call them from the
// worker or a job thread, never from the session's own thread. stop() ends the session
// for every holder (a request waiting then fails at once); dropping the last handle stops
// it too and ends its thread. Variable time; the mnemonic, the
// watch-only password and the cache key stay in wiping memory and are never logged.

#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "amp/client/client.h"
#include "base/error.h"
#include "base/secret.h"
#include "client/env/env.h"
#include "client/wallet/single_sig.h"
#include "common/types/backoff.h"
#include "common/types/proxy_address.h"
#include "liquid/pset/pset.h"

namespace corvanta::client::amp_session {

/// Log target of the session.
inline constexpr std::string_view MODULE = "corvanta_amp";

/// A mnemonic wallet: the session logs in with its software signer.
struct MnemonicLogin {
    base::SecretBytes mnemonic;
};

/// A hardware wallet: the session logs in watch-only, and with the device's signer
/// (made by `make_signer`, which may block for the device) when it must sign. The device
/// is unlocked before that login's time-out starts; the full login then serves until its
/// connection ends.
struct HardwareLogin {
    std::function<std::shared_ptr<const amp::AmpSigner>()> make_signer;
    liquid::ExtendedPublicKey amp_user_xpub;
    base::Secret<32> master_blinding_key;
};

using LoginData = std::variant<MnemonicLogin, HardwareLogin>;

/// Connection timings of a session; tests shorten them.
struct SessionTimings {
    std::chrono::milliseconds connect_timeout{std::chrono::seconds{30}};
    common::types::Backoff backoff = common::types::backoff::new_default();
    amp::Timings client;
};

struct SessionParams {
    /// The environment's data directory: the cache lives in "amp/<derived name>/".
    std::filesystem::path data_dir;
    LoginData login;
    std::optional<common::types::ProxyAddress> proxy;
    env::Env env = env::Env::prod;
    /// The backend of the environment (see backend_for_env).
    amp::Backend backend;
    std::shared_ptr<boost::asio::ssl::context> tls;
    SessionTimings timings;
};

namespace notification {
struct Connected {
    std::string gaid;
    std::uint32_t subaccount = 0;
};
struct Disconnected {};
struct Failed {
    std::string error;
};
struct UtxosChanged {};
struct NewBlock {};
struct NewTransaction {};
}  // namespace notification

/// What the session tells the worker, always for its one account.
using AmpNotification = std::variant<notification::Connected, notification::Disconnected, notification::Failed,
                                     notification::UtxosChanged, notification::NewBlock, notification::NewTransaction>;
/// Called on the session's thread; must only hand the notification on.
using Notify = std::function<void(AmpNotification)>;

/// The watch-only login of an AMP account: "crvt_" + 20 hex digits, and 32 hex digits.
struct AmpCredentials {
    std::string username;
    base::SecretBytes password;
};
/// Derived from the wallet key (the SLIP-77 master blinding key) with fixed labels;
/// the same for every build, since they name existing backend accounts.
[[nodiscard]] AmpCredentials derive_amp_credentials(const base::Secret<32>& wallet_key);
/// The AMP network of an environment.
[[nodiscard]] amp::AmpNetwork amp_network(env::Env env);
/// The backend of an environment: the build's for Liquid and Liquid Testnet; for the local
/// environments a loopback backend (CORVANTA_LOCAL_GREEN_PORT; CORVANTA_LOCAL_HOST as
/// for the trading server) with the local service key, or none without that port.
[[nodiscard]] amp::Backend backend_for_env(env::Env env);
/// The connection timings of an environment: the defaults, except that in the local
/// environments CORVANTA_LOCAL_AMP_REQUEST_MS (milliseconds, 1 to 600,000) sets a call's
/// deadline, so tests of the built library meet a silent backend in moments.
[[nodiscard]] SessionTimings timings_for_env(env::Env env);

/// An AMP receive address as the worker hands it out.
struct ReceiveAddress {
    wallet::WalletAddress address;
    std::uint32_t pointer = 0;
};

class AmpSession {
public:
    /// Starts the runtime thread and the session task; the first connection attempt
    /// follows one back-off delay.
    [[nodiscard]] static std::shared_ptr<AmpSession> start(SessionParams params, Notify notify);
    ~AmpSession();
    AmpSession(const AmpSession&) = delete;
    AmpSession& operator=(const AmpSession&) = delete;

    /// The account's transactions: the cache brought up to date from the backend (only
    /// the part that may have changed), saved, then filtered (a filter keeps the
    /// unconfirmed ones, those of the two newest blocks and the one named).
    /// Errors: "the AMP wallet is disconnected", the backend's, "channel closed".
    [[nodiscard]] base::Result<wallet::WalletTxList> load_transactions(std::optional<wallet::TxFilter> filter) const;
    /// The secrets of this account's outputs of `txid` that the cache holds, in output
    /// order; empty when it holds none. Answers at once from any thread, also while the
    /// session waits for the backend.
    [[nodiscard]] std::vector<wallet_kit::TxOutSecrets> output_secrets(const liquid::Txid& txid) const;
    [[nodiscard]] base::Result<ReceiveAddress> receive_address() const;
    [[nodiscard]] base::Result<wallet::UtxoMap> unspent_outputs() const;
    [[nodiscard]] base::Result<std::vector<wallet::WalletAddress>> addresses() const;
    [[nodiscard]] base::Result<void> broadcast_tx(std::string tx_hex) const;
    /// Has the backend co-sign this account's inputs of `pset` (already signed by the
    /// user) and returns the PSET with them finalised. Only this account's inputs are
    /// touched, and only when the backend's transaction is the PSET's own.
    [[nodiscard]] base::Result<liquid::Pset> sign_pset(liquid::Pset pset, std::vector<std::string> blinding_nonces) const;

    /// The app's active flag: inactive sessions do not reconnect by themselves.
    void set_active(bool active) const;
    /// After a suspend: check a live connection, or reconnect a dead one now.
    void check_connection() const;

    /// Ends the session although handles remain (a job may hold one while it waits): every
    /// request still waiting fails with "channel closed" at once, whatever it waits on,
    /// and so does every later one; the connection and any connect attempt end. Does not
    /// block; any thread; idempotent.
    void stop() const;
    /// After stop(): waits up to `limit` for the session's own work to end (its runtime
    /// thread then only returns); true when it has. Not on the session's own thread.
    [[nodiscard]] bool wait_ended(std::chrono::milliseconds limit) const;

    struct Impl;

private:
    explicit AmpSession(std::shared_ptr<Impl> impl) : m_impl{std::move(impl)} {}
    std::shared_ptr<Impl> m_impl;
};

}  // namespace corvanta::client::amp_session
