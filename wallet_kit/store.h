#pragma once
// The wallet's store: one SQLite database in the wallet directory, written in single
// transactions (journal in WAL mode, full sync), so a crash leaves the last complete
// update. Output secrets are sealed with AES-256-GCM under a key derived from the
// wallet's master blinding key, so the file reveals no amounts without it.
//
// After a commit that leaves the log long (a first sync's), a thread of the store's copies
// it into the database file, so the commit does not wait for that copy; closing the
// store waits for a copy under way.
//
// Thread safety: calls may come from several threads (a scan writes transaction rows while
// the wallet is used); each is one transaction of its own.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "base/error.h"
#include "wallet_kit/types.h"

namespace corvanta::wallet_kit {

/// Everything the store holds.
struct StoreContents {
    std::map<liquid::Txid, base::Bytes> raw_txs;
    std::map<liquid::Txid, TxState> tx_states;
    std::map<std::uint32_t, HeaderInfo> headers;
    std::map<liquid::OutPoint, std::optional<TxOutSecrets>> unblinded;
    std::optional<Tip> tip;
    LastUsed last_used;
};

/// One write: new rows, and the full new set of transaction states.
struct StoreWrite {
    std::map<liquid::Txid, base::Bytes> new_raw_txs;
    /// More new transactions, not owned: the writer keeps the bytes alive until write()
    /// returns (a first sync's transactions are written without a copy).
    std::map<liquid::Txid, base::ByteSpan> new_raw_views;
    std::map<liquid::Txid, TxState> tx_states;  ///< replaces the stored set
    std::map<std::uint32_t, HeaderInfo> new_headers;
    std::vector<UnblindRecord> new_unblinded;
    std::optional<Tip> tip;
    LastUsed last_used;
};

class Store {
public:
    /// Opens or creates "<dir>/wallet.sqlite". `wallet_tag` names the wallet (network
    /// and descriptor); a store of another wallet is refused. Errors (io): the database
    /// cannot be opened, fails its integrity check, or has an unknown layout.
    [[nodiscard]] static base::Result<std::unique_ptr<Store>> open(const std::filesystem::path& dir,
                                                                   std::string_view wallet_tag,
                                                                   const base::Secret<32>& seal_key);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Reads everything. Errors (io): a row that does not read or unseal.
    [[nodiscard]] base::Result<StoreContents> load();
    /// As load, handing each transaction row to `each_tx` (its id and bytes, valid during
    /// the call) instead of keeping it in raw_txs, which stays empty: a large wallet's
    /// transactions never sit in memory twice. An error from `each_tx` ends the load.
    using TxRow = std::function<base::Result<void>(const liquid::Txid&, base::ByteSpan)>;
    [[nodiscard]] base::Result<StoreContents> load(const TxRow& each_tx);
    /// Writes in one transaction; on failure nothing changes.
    [[nodiscard]] base::Result<void> write(const StoreWrite& w);
    /// Writes transaction rows ahead of the write() that lists them, in a transaction of
    /// their own that does not wait for the disk: until that write() they are a cache that
    /// nothing refers to, and a crash may lose them (the next sync fetches them again).
    /// Rows already there are left as they are.
    using TxRowView = std::pair<liquid::Txid, base::ByteSpan>;
    [[nodiscard]] base::Result<void> write_transactions(std::span<const TxRowView> rows);
    /// Output secrets sealed as write() stores them, for a writer that seals them on
    /// threads of its own (UnblindRecord::sealed). Any thread, beside any other call.
    [[nodiscard]] base::Result<base::Bytes> seal(const TxOutSecrets& secrets) const;

    struct Impl;

private:
    explicit Store(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace corvanta::wallet_kit
