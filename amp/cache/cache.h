#pragma once
// The AMP account's cache file: its transaction history as the backend listed it, the
// secrets of every output unblinded so far and the assets seen, encrypted in
// "amp_cache.bin". It lets the wallet session fetch only the part of the history that
// may have changed and never unblind an output twice.
//
// Owner: the wallet session's task; no locks. Holds blinding factors: never logged.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "common/cipher/cipher.h"
#include "common/file_cache/file_cache.h"
#include "liquid/tx/types.h"
#include "wallet_kit/types.h"

namespace corvanta::amp {

using OutputSecrets = wallet_kit::TxOutSecrets;

namespace amp_cache {

struct TransactionInput {
    liquid::Txid prevtxid;
    std::uint32_t previdx = 0;
    std::optional<OutputSecrets> unblinded;
    [[nodiscard]] TransactionInput clone() const;
};

struct TransactionOutput {
    std::uint32_t pt_idx = 0;
    std::optional<OutputSecrets> unblinded;
    [[nodiscard]] TransactionOutput clone() const;
};

struct Transaction {
    liquid::Txid txid;
    std::uint64_t created_at = 0;  ///< microseconds since the epoch, as the backend reports it
    std::uint32_t block_height = 0;  ///< 0 while unconfirmed
    std::map<liquid::AssetId, std::int64_t> amounts;  ///< net change of the account's holding
    std::uint64_t network_fee = 0;
    std::vector<TransactionInput> inputs;
    std::vector<TransactionOutput> outputs;
    std::uint64_t vsize = 0;
    [[nodiscard]] Transaction clone() const;
};

}  // namespace amp_cache

struct AmpCache {
    /// In the backend's order: ascending creation time.
    std::vector<amp_cache::Transaction> txs;
    std::map<liquid::OutPoint, OutputSecrets> secrets;
    std::set<liquid::AssetId> assets;
};

/// The CBOR form (maps keyed by field names in declaration order; maps and the asset
/// set in ascending key order; ids as their 32 internal-order bytes).
[[nodiscard]] base::Bytes serialize_amp_cache(const AmpCache& cache);
/// Reads the CBOR form: keys in any order, unknown keys skipped, a repeated key, a
/// missing field (only "unblinded" may be missing) or a value of the wrong type or
/// range fails the whole record. Nesting deeper than 256 fails.
[[nodiscard]] base::Result<AmpCache> deserialize_amp_cache(base::ByteSpan cbor);

/// The creation time from which the history must be fetched again: the first entry,
/// walking from the newest back, that lies below the newest confirmed height; 0 when
/// none does (empty, nothing confirmed, or everything in the newest block).
[[nodiscard]] std::uint64_t amp_cache_resync_key(const AmpCache& cache);
/// Merges one fetched page (in fetch order): cached entries from the page's first
/// creation time on are replaced by the page; the page's assets join `assets`.
void amp_cache_merge_txs(AmpCache& cache, std::vector<amp_cache::Transaction> page);

/// The cache with its file: loaded once, saved when changed.
class AmpCacheFile {
public:
    /// Loads `path` with `key`. A missing, undecryptable or undecodable file gives an
    /// empty cache; `warn` receives "loading cache failed: <reason>". Blocking file I/O.
    [[nodiscard]] static AmpCacheFile load(std::filesystem::path path, base::Secret<32> key,
                                           const std::function<void(const std::string&)>& warn);

    /// Writes the record when its encoding changed since the last load or save (fresh
    /// nonce, atomic replace). Returns the size of the encoding; errors: the write's.
    [[nodiscard]] base::Result<std::size_t> save();

    AmpCache value;

private:
    AmpCacheFile(std::filesystem::path path, common::cipher::Cipher cipher)
        : m_path{std::move(path)}, m_cipher{std::move(cipher)}
    {
    }
    std::filesystem::path m_path;
    common::cipher::Cipher m_cipher;
    common::file_cache::Hash m_last_hash{};
};

}  // namespace corvanta::amp
