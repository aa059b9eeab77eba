#pragma once
// The single-signature wallet session: two descriptor wallets of the kit (native and
// nested segwit) of one software key, each with its store directory and its update
// thread, and the queries the worker runs on them.
//
// Owner: the worker creates and drops it (shared, so job threads can finish with it).
// Every const member may run on any thread; the kit wallets lock themselves.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "base/secret.h"
#include "client/env/env.h"
#include "client/wallet/electrum_server.h"
#include "client/wallet/update_thread.h"
#include "liquid/tx/transaction.h"
#include "liquid/tx/types.h"
#include "wallet_kit/signer.h"
#include "wallet_kit/wallet.h"

namespace corvanta::client::wallet {

/// The account an output or address belongs to: the single-signature wallets, or the
/// AMP account's 2-of-2 coins.
enum class AccountType : std::uint8_t { native_segwit = 0, nested_segwit = 1, amp = 2 };

/// A transaction as the worker lists it.
struct WalletTx {
    liquid::Txid txid;
    std::uint32_t block_height = 0;  ///< 0 while unconfirmed
    std::int64_t created_at_ms = 0;  ///< block time; first-seen time while unconfirmed
    std::uint64_t network_fee = 0;
    std::uint64_t vsize = 0;  ///< weight / 4 rounded up, undiscounted
    std::vector<wallet_kit::TxOutSecrets> inputs;   ///< own outputs spent, input order
    std::vector<wallet_kit::TxOutSecrets> outputs;  ///< own outputs created, output order
};

/// Every transaction of the session's wallets, each listed once.
struct WalletTxList {
    std::vector<WalletTx> txs;  ///< newest first (unconfirmed first, then by height)
    std::uint32_t tip_height = 0;
    /// Every asset the wallet's own inputs and outputs carry in its whole history, also
    /// when a filter leaves the transactions that carry them out; ascending, each once.
    std::vector<liquid::AssetId> assets;
};

/// One spendable output.
struct WalletUtxo {
    liquid::OutPoint outpoint;
    wallet_kit::TxOutSecrets secrets;
    bool is_confidential = false;
    AccountType account_type = AccountType::native_segwit;
    bool is_internal = false;
    std::uint32_t index = 0;
    std::string address;  ///< confidential
    std::uint32_t block_height = 0;
    /// The key the output pays to (signing data).
    std::optional<liquid::PublicKey> public_key;
    /// AMP outputs (`index` is the pointer): the 2-of-2 witness script, the subaccount and
    /// the output as it is spent (asset, value, nonce, script, proofs).
    std::optional<liquid::Script> witness_script;
    std::uint32_t amp_subaccount = 0;
    std::optional<liquid::TxOut> txout;
};

/// By asset id (ordered by the id's stored bytes), each list wallet after wallet.
using UtxoMap = std::map<liquid::AssetId, std::vector<WalletUtxo>>;

/// An address of the first (native segwit) wallet with its derivation.
struct WalletAddress {
    std::string address;  ///< confidential
    std::string unconfidential_address;
    std::uint32_t index = 0;
    AccountType account_type = AccountType::native_segwit;
    bool is_internal = false;
    std::vector<std::uint32_t> path;  ///< purpose', coin', 0', chain, index (AMP: 3', subaccount', 1, pointer)
    /// AMP addresses: the branch the backend gave the address.
    std::optional<std::uint32_t> branch;
};

/// Which transactions load_transactions returns.
struct TxFilter {
    std::optional<liquid::Txid> txid;  ///< also this one, whatever its height
};

/// Whether a transaction at `height` (0: unconfirmed) with the tip at `tip` is in a list
/// filtered by `filter`: every one without a filter; with one, the unconfirmed ones, those
/// of the two newest blocks and the one the filter names. The AMP account's list keeps the
/// same rule.
[[nodiscard]] inline bool keep_recent_or_txid(const std::optional<TxFilter>& filter, std::uint32_t tip,
                                              std::uint32_t height, const liquid::Txid& txid)
{
    if (!filter) return true;
    const std::uint32_t recent = tip > 0 ? tip - 1 : 0;
    return height == 0 || height >= recent || (filter->txid && *filter->txid == txid);
}

struct SingleSigParams {
    /// Where the stores live (the environment's data directory).
    std::filesystem::path data_dir;
    env::Env env = env::Env::prod;
    ElectrumServer server;
    /// SOCKS5 "host:port" for the Electrum connections.
    std::optional<std::string> proxy;
    UpdateTimings timings;
};

class SingleSigSession {
public:
    /// Builds both wallets from `mnemonic` (a valid BIP39 text; never logged), opens their
    /// stores (a store that cannot be used is removed and the wallet opened once more
    /// from an empty directory, with a warning) and starts both update threads, which
    /// report through `notify`. Errors: the mnemonic does not read; a store that cannot
    /// be opened even empty; no Electrum server for the choice. Blocking file I/O.
    [[nodiscard]] static base::Result<std::shared_ptr<SingleSigSession>> create(SingleSigParams params,
                                                                                const base::SecretBytes& mnemonic,
                                                                                WalletNotify notify);
    /// A watch-only session over the account descriptors of a hardware wallet (native
    /// segwit, then nested segwit; texts as descriptor() writes them). Errors as create,
    /// and a descriptor that does not parse. Blocking file I/O.
    [[nodiscard]] static base::Result<std::shared_ptr<SingleSigSession>> create_watch_only(SingleSigParams params,
                                                                                           std::string native_descriptor,
                                                                                           std::string nested_descriptor,
                                                                                           WalletNotify notify);
    /// Closes the command queues and stops the Electrum clients, then joins the update
    /// threads (they end at once: a scan in progress fails at its next request).
    ~SingleSigSession();
    SingleSigSession(const SingleSigSession&) = delete;
    SingleSigSession& operator=(const SingleSigSession&) = delete;

    /// The next unused address of a chain (no index), or the one at `index`.
    [[nodiscard]] base::Result<WalletAddress> get_address(bool is_internal, std::optional<std::uint32_t> index) const;
    /// Every address handed out so far, wallet after wallet, external chain then change:
    /// indexes below the next unused one (on the first wallet's external chain at least
    /// `min_external` of them). Errors: a derivation error of the kit.
    [[nodiscard]] base::Result<std::vector<WalletAddress>> load_addresses(std::uint32_t min_external) const;
    /// The unconfidential addresses of `type`'s wallet on `chain` for indexes first up to,
    /// not including, end (for address registration). Errors: a derivation error.
    [[nodiscard]] base::Result<std::vector<std::string>> unconfidential_addresses(AccountType type, std::uint32_t chain,
                                                                                 std::uint32_t first,
                                                                                 std::uint32_t end) const;
    /// Transactions of both wallets; a transfer between them is listed once. With a
    /// filter only unconfirmed ones, those of the two newest blocks and the named one.
    [[nodiscard]] base::Result<WalletTxList> load_transactions(std::optional<TxFilter> filter) const;
    [[nodiscard]] base::Result<UtxoMap> unspent_outputs() const;
    /// Decodes `tx_hex` and has the first wallet's update thread broadcast it. Answers
    /// within `timeout`: errors are the decoder's, the server's, "not connected to the
    /// Electrum server", or "broadcast timed out".
    [[nodiscard]] base::Result<liquid::Txid> broadcast_tx(std::string_view tx_hex,
                                                         std::chrono::milliseconds timeout = std::chrono::seconds{60}) const;
    /// The secrets of the wallet's own outputs of transaction `txid`, wallet after wallet,
    /// in output order; empty when no wallet knows the transaction.
    [[nodiscard]] std::vector<wallet_kit::TxOutSecrets> output_secrets(const liquid::Txid& txid) const;
    /// The spent-output form (script, asset and value fields; no nonce or proofs) of an
    /// unspent output of the wallet; none when no wallet holds it.
    [[nodiscard]] std::optional<liquid::TxOut> spendable_txout(const liquid::OutPoint& outpoint) const;
    /// The Liquid network of the wallets.
    [[nodiscard]] liquid::Network network() const { return m_network; }
    /// Signs every input of `tx` that spends an output of the session's wallets with
    /// `signer`'s keys; returns how many were signed. Errors: the signer's.
    /// Constant time in the keys.
    [[nodiscard]] base::Result<std::size_t> sign_transaction(liquid::Transaction& tx,
                                                             const wallet_kit::SoftwareSigner& signer) const;
    /// Fast polling again on the first wallet (after a send).
    void fast_sync() const;
    /// Every wallet scans at once, polling on or off (something new is known to be on
    /// the chain for the wallet).
    void sync_now() const;
    /// Polling on or off on every wallet (the app's active flag).
    void set_active(bool active) const;

    /// The descriptor texts (they hold the master blinding key: never log them).
    [[nodiscard]] base::SecretBytes native_segwit_descriptor() const;
    [[nodiscard]] base::SecretBytes nested_segwit_descriptor() const;
    /// Store directory of each wallet, in session order.
    [[nodiscard]] std::vector<std::filesystem::path> store_dirs() const;

    struct Account {
        AccountType type = AccountType::native_segwit;
        std::string descriptor;
        std::filesystem::path dir;
        std::shared_ptr<wallet_kit::Wallet> wallet;
        std::shared_ptr<CommandQueue> commands;
    };

private:
    struct AccountKeys {
        AccountType type;
        std::string descriptor;
        std::array<std::uint8_t, 78> account_xpub;
    };
    [[nodiscard]] static base::Result<std::shared_ptr<SingleSigSession>> open(SingleSigParams params,
                                                                               std::vector<AccountKeys> keys,
                                                                               WalletNotify notify);
    SingleSigSession() = default;
    liquid::Network m_network = liquid::Network::liquid;
    bool m_mainnet = true;
    std::vector<Account> m_accounts;
    std::shared_ptr<wallet_kit::ElectrumStop> m_electrum_stop = std::make_shared<wallet_kit::ElectrumStop>();
    /// One per account; joined by the destructor.
    std::vector<std::thread> m_update_threads;
};

/// The store directory's name for an account key: 64 hex digits derived from the key's
/// 78-byte form, so the same account finds its store on every run. Variable time.
[[nodiscard]] std::string store_dir_name(base::ByteSpan account_xpub_78);

}  // namespace corvanta::client::wallet
