#pragma once
// A descriptor wallet of the kit: one (network, confidential descriptor) pair with its
// store directory. It finds its coins with a gap-limit scan of both chains through an
// Electrum client, unblinds each of its outputs once (cached in the store), and answers
// the queries the sessions need. A scan downloads the transactions of each batch of
// histories as soon as that batch is in, and hands each downloaded batch's outputs to
// worker threads on every core the process may use, so the unblinding goes on while the
// next histories and transactions arrive.
//
// Locking: a scan works on a snapshot taken under the wallet's lock and talks to the
// server without it; only apply_update and the queries take the lock, briefly. So a
// slow or stalled server never blocks a query.
//
// Thread safety: every member may be called from any thread.

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/error.h"
#include "liquid/descriptor/descriptor.h"
#include "liquid/tx/transaction.h"
#include "wallet_kit/electrum_client.h"
#include "wallet_kit/store.h"
#include "wallet_kit/types.h"

namespace corvanta::wallet_kit {

/// One output of the wallet with its secrets and position.
struct WalletTxOut {
    liquid::OutPoint outpoint;
    liquid::Script script_pubkey;
    Chain chain = Chain::external;
    std::uint32_t index = 0;
    std::optional<std::uint32_t> height;  ///< of the creating transaction; none unconfirmed
    TxOutSecrets secrets;
    bool spent = false;
    liquid::ConfidentialValue value_field;  ///< what the signer commits to
    liquid::ConfidentialAsset asset_field;

    [[nodiscard]] WalletTxOut clone() const;
};

/// What the wallet keeps in memory of one of its transactions: only what the queries and
/// the scans read (the inputs' outpoints; each output's script, asset and value fields),
/// the fee in the policy asset and the full transaction's virtual size (weight / 4
/// rounded up). Proofs, signatures, nonces and issuance records, most of a confidential
/// transaction's size, stay in the store's full bytes.
struct KeptTx {
    struct Output {
        liquid::Script script_pubkey;
        liquid::ConfidentialAsset asset;
        liquid::ConfidentialValue value;
    };
    std::vector<liquid::OutPoint> prevouts;  ///< input order
    std::vector<Output> outputs;
    std::uint64_t fee = 0;
    std::uint32_t vsize = 0;
};

/// A transaction of the wallet, as the queries report it.
struct WalletTx {
    liquid::Txid txid;
    std::optional<std::uint32_t> height;
    /// Block time for a confirmed transaction; the time the wallet first saw it
    /// otherwise (stable across calls). Seconds since the epoch.
    std::int64_t timestamp = 0;
    std::uint64_t fee = 0;  ///< in the policy asset
    /// Weight / 4 rounded up: the plain virtual size, not Liquid's discounted one (that
    /// belongs to fee rates only).
    std::size_t vsize = 0;
    /// Net change of the wallet's holdings per asset (outputs minus spent inputs).
    std::map<liquid::AssetId, std::int64_t> balance;
    std::vector<std::pair<std::uint32_t, WalletTxOut>> own_inputs;  ///< input index, spent output
    std::vector<WalletTxOut> own_outputs;
};

/// Bytes in memory pages of their own (mapped for them alone where the system allows),
/// so that releasing the block returns its memory to the system at once.
class RawBlock {
public:
    explicit RawBlock(std::size_t size);
    ~RawBlock();
    RawBlock(const RawBlock&) = delete;
    RawBlock& operator=(const RawBlock&) = delete;

    [[nodiscard]] std::uint8_t* data() { return m_data; }
    [[nodiscard]] const std::uint8_t* data() const { return m_data; }
    [[nodiscard]] std::size_t size() const { return m_size; }

private:
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};

/// What a scan found; applied with Wallet::apply_update.
struct Update {
    std::map<liquid::Txid, TxState> tx_states;  ///< the complete listing after the scan
    /// The new transactions' bytes as served, for the store: views into raw_blocks, one
    /// block per download batch in pages of its own, which go back to the system as
    /// soon as the update is released (many small buffers would stay in the heap).
    std::map<liquid::Txid, base::ByteSpan> new_raw_txs;
    std::vector<std::shared_ptr<const RawBlock>> raw_blocks;
    /// Those of new_raw_txs the scan has already written into the store (while it was
    /// unblinding): apply_update leaves them out of its write.
    std::set<liquid::Txid> stored_raw_txs;
    /// The transactions of new_raw_txs as the wallet keeps them; apply_update parses the
    /// bytes of any transaction missing here.
    std::map<liquid::Txid, std::shared_ptr<const KeptTx>> new_txs;
    std::map<std::uint32_t, HeaderInfo> new_headers;
    std::vector<UnblindRecord> new_unblinded;
    Tip tip;
    LastUsed last_used;

    /// True when transactions appeared that the wallet did not list before.
    bool has_new_transactions = false;
};

/// Counters of a wallet's work, for tests and benchmarks.
struct WalletStats {
    std::uint64_t unblinds = 0;          ///< range-proof rewinds attempted
    std::uint64_t downloaded_txs = 0;
    std::uint64_t unblind_threads = 0;   ///< worker threads of the last scan that unblinded anything
};

class Wallet {
public:
    /// Opens the wallet with its store in `dir` (created when missing). Errors: the
    /// descriptor does not parse or has no wildcard; the store cannot be opened or read.
    [[nodiscard]] static base::Result<std::unique_ptr<Wallet>> open(liquid::Network network,
                                                                    std::string_view descriptor,
                                                                    const std::filesystem::path& dir);
    /// As open; when the store cannot be used, removes `dir` and tries once more from an
    /// empty directory. `on_reset` (optional) receives the first error.
    [[nodiscard]] static base::Result<std::unique_ptr<Wallet>> open_or_reset(
        liquid::Network network, std::string_view descriptor, const std::filesystem::path& dir,
        const std::function<void(const base::Error&)>& on_reset = {});
    ~Wallet();

    /// Scans both chains (stopping after `gap_limit` unused addresses past the last
    /// used one), fetches the transactions and headers it does not have and unblinds
    /// new outputs. None when nothing changed since the last applied update. The new
    /// transactions' bytes already go into the store meanwhile, as rows nothing lists
    /// until apply_update. Errors: the client's; a transaction or header that does not
    /// check out.
    [[nodiscard]] base::Result<std::optional<Update>> full_scan(ElectrumClient& client,
                                                                std::uint32_t gap_limit = 20) const;
    /// Stores the update, then applies it. Errors (io): the store refuses; the wallet
    /// is then unchanged.
    [[nodiscard]] base::Result<void> apply_update(const Update& update);

    // Queries.
    [[nodiscard]] std::optional<Tip> tip() const;
    /// Newest first: unconfirmed, then by height descending.
    [[nodiscard]] std::vector<WalletTx> transactions() const;
    [[nodiscard]] base::Result<WalletTx> transaction(const liquid::Txid& txid) const;
    /// Every output of the wallet, spent or not.
    [[nodiscard]] std::vector<WalletTxOut> txos() const;
    [[nodiscard]] std::vector<WalletTxOut> utxos() const;
    [[nodiscard]] std::map<liquid::AssetId, std::uint64_t> balance() const;
    /// The index after the highest used one of `chain` (0 for an unused chain).
    [[nodiscard]] std::uint32_t next_unused_index(Chain chain) const;
    /// The confidential address text at chain/index.
    [[nodiscard]] base::Result<std::string> address(Chain chain, std::uint32_t index) const;

    /// Sends a transaction through `client`; on success the next scan lists it.
    [[nodiscard]] static base::Result<liquid::Txid> broadcast(ElectrumClient& client, const liquid::Transaction& tx);

    [[nodiscard]] liquid::Network network() const { return m_network; }
    [[nodiscard]] const liquid::CtDescriptor& descriptor() const { return m_descriptor; }
    [[nodiscard]] WalletStats stats() const;

    struct State;

private:
    Wallet(liquid::Network network, liquid::CtDescriptor descriptor, std::unique_ptr<Store> store);
    struct ScriptCache;
    base::Result<void> load();
    /// The script at chain/index, derived once.
    base::Result<liquid::Script> script_at(Chain chain, std::uint32_t index) const;
    /// Derives the scripts of `chain` up to before `end` past those known, for script_at
    /// to take when it reaches them (a scan's next batch, while this one downloads).
    void derive_ahead(Chain chain, std::uint32_t end, std::stop_token stop) const;
    std::optional<std::pair<Chain, std::uint32_t>> script_position(const liquid::Script& script) const;
    /// How many scripts of each chain script_position knows now.
    std::array<std::size_t, 2> scripts_known() const;
    WalletTx describe(const State& state, const liquid::Txid& txid,
                      const std::map<liquid::OutPoint, WalletTxOut>& outs) const;
    std::map<liquid::OutPoint, WalletTxOut> all_outputs(const State& state) const;

    liquid::Network m_network;
    liquid::CtDescriptor m_descriptor;
    std::unique_ptr<Store> m_store;
    mutable std::mutex m_mutex;
    std::unique_ptr<State> m_state;
    std::unique_ptr<ScriptCache> m_scripts;
    mutable std::atomic<std::uint64_t> m_unblinds{0};
    mutable std::atomic<std::uint64_t> m_downloaded{0};
    mutable std::atomic<std::uint64_t> m_threads{0};
};

}  // namespace corvanta::wallet_kit
