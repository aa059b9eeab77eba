/*
 * Keeps a wallet's state in one SQLite file and moves it in and out as whole snapshots and whole
 * updates. Opening prepares the file and its permissions, checks its integrity, creates the
 * tables, and then compares the stored layout and wallet tag. A load reads the tables back and
 * unseals the output secrets; a write seals new secrets first, then takes the mutex and runs one
 * transaction. Each commit reports the length of the write-ahead log to a hook, which hands a long
 * log to a background thread with a connection of its own. The connection, the sealing key and
 * that copier live in one shared state object, whose mutex lets one load or write run at a time.
 */
#include "wallet_kit/store.h"

#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>

#include "common/files/files.h"
#include "liquid/crypto/keys.h"

namespace corvanta::wallet_kit {

using base::ErrorCode;
using base::fail;

// Judged from the factor alone: a single nonzero byte makes the asset blinded, and an all-zero
// factor stands for an asset that is explicit in the output.
bool TxOutSecrets::asset_blinded() const
{
    for (auto b : abf.span())
        if (b != 0) return true;
    return false;
}

// The same test on the value's factor. The two are independent, so an output may hide its value
// and show its asset, or the reverse.
bool TxOutSecrets::value_blinded() const
{
    for (auto b : vbf.span())
        if (b != 0) return true;
    return false;
}

namespace {

// Stored as text in the meta row "layout". Store::open refuses a file with a different number, so
// raising it shuts out existing files unless open also learns to convert them.
constexpr int LAYOUT = 1;
// Asset id, asset factor, value factor, then the amount: 104 bytes. With nonce and tag a sealed
// blob is 12 + 104 + 16 = 132 bytes.
constexpr std::size_t PLAIN_SIZE = 32 + 32 + 32 + 8;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

// The result is nonce (bytes 0 to 11), ciphertext (12 to 115) and tag (116 to 131). unseal reads
// by the same fixed offsets, so the two functions must change together, and LAYOUT with them.
base::Result<base::Bytes> seal(const base::Secret<32>& key, const TxOutSecrets& s)
{
    base::SecretBytes plain(PLAIN_SIZE);
    std::memcpy(plain.data(), s.asset.bytes().data(), 32);
    std::memcpy(plain.data() + 32, s.abf.data(), 32);
    std::memcpy(plain.data() + 64, s.vbf.data(), 32);
    // Lowest byte first, by shifts, so the result does not depend on the host's byte order: an
    // amount of 258 is stored as 02 01 and six zero bytes.
    for (int i = 0; i < 8; ++i) plain.data()[96 + i] = static_cast<std::uint8_t>(s.value >> (8 * i));
    base::Bytes out(NONCE_SIZE + PLAIN_SIZE + TAG_SIZE);
    // A fresh nonce for each call, because GCM loses its protection when a nonce repeats under one
    // key. As a result, sealing the same secrets twice gives different bytes, and blobs cannot be
    // compared for equality.
    if (auto r = liquid::random_fill(std::span{out.data(), NONCE_SIZE}); !r) return std::unexpected(r.error());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // The chain stops at the first failing step, a null context included. No nonce length is set
    // because GCM's default is the 12 bytes of NONCE_SIZE. The tag exists only after the final
    // step, so it has to be fetched last.
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx, out.data() + NONCE_SIZE, &len, plain.data(), static_cast<int>(PLAIN_SIZE)) == 1 &&
              EVP_EncryptFinal_ex(ctx, out.data() + NONCE_SIZE + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, out.data() + NONCE_SIZE + PLAIN_SIZE) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return fail(ErrorCode::crypto, "store: sealing output secrets failed");
    return out;
}

// The inverse of seal. A wrong key and an altered byte both end in the same error, since the tag
// check cannot tell them apart.
base::Result<TxOutSecrets> unseal(const base::Secret<32>& key, base::ByteSpan sealed)
{
    // The exact size is checked first because the offsets below are fixed: a shorter blob would be
    // read past its end.
    if (sealed.size() != NONCE_SIZE + PLAIN_SIZE + TAG_SIZE) return fail(ErrorCode::io, "store: sealed secrets of the wrong size");
    base::SecretBytes plain(PLAIN_SIZE);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // Copied because the OpenSSL control call takes a pointer to non-const data.
    base::Bytes tag(sealed.begin() + NONCE_SIZE + PLAIN_SIZE, sealed.end());
    // The tag is checked in the final step, so it must be set before it. Until that step succeeds
    // the decrypted bytes are unauthenticated, which is why nothing is taken from the buffer
    // before ok has been tested.
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
              EVP_DecryptUpdate(ctx, plain.data(), &len, sealed.data() + NONCE_SIZE, static_cast<int>(PLAIN_SIZE)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx, plain.data() + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return fail(ErrorCode::io, "store: output secrets do not unseal");
    TxOutSecrets s;
    s.asset = liquid::AssetId::from_internal(base::ByteSpan{plain.data(), 32});
    s.abf = base::Secret<32>{std::span<const std::uint8_t, 32>{plain.data() + 32, 32}};
    s.vbf = base::Secret<32>{std::span<const std::uint8_t, 32>{plain.data() + 64, 32}};
    // The bytes are ORed in, so the amount has to start at zero. Each is widened to 64 bits before
    // the shift, since shifting an int by 32 or more is undefined. Bytes 02 01 give 2 + 256 = 258.
    for (int i = 0; i < 8; ++i) s.value |= static_cast<std::uint64_t>(plain.data()[96 + i]) << (8 * i);
    return s;
}

/// A prepared statement that finalises itself.
class Stmt {
public:
    // A failed prepare is recorded, not thrown, so callers test ok() before they bind or step. The
    // handle is then null, which sqlite3_finalize accepts.
    Stmt(sqlite3* db, const char* sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK; }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    [[nodiscard]] bool ok() const { return m_ok; }
    sqlite3_stmt* get() { return m_stmt; }
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
    // away before the step. Parameters count from 1, result columns from 0. A span with a null
    // pointer binds SQL NULL.
    void blob(int i, base::ByteSpan b) { sqlite3_bind_blob(m_stmt, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT); }
    void integer(int i, std::int64_t v) { sqlite3_bind_int64(m_stmt, i, v); }
    void null(int i) { sqlite3_bind_null(m_stmt, i); }
    void text(int i, std::string_view t) { sqlite3_bind_text(m_stmt, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT); }
    // For statements that return no rows. The reset happens on failure too, so the statement can
    // be used for the next row, and clearing the bindings keeps one row's values from leaking into
    // the next.
    bool step_done()
    {
        bool done = sqlite3_step(m_stmt) == SQLITE_DONE;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return done;
    }
    // The bytes belong to SQLite and are valid until the next step, reset or finalise, so callers
    // copy or convert them before moving on. SQL NULL and an empty blob both come back with size
    // 0; where the difference matters, ask for the column type.
    base::ByteSpan col_blob(int i)
    {
        auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_stmt, i));
        return base::ByteSpan{p, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, i))};
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_ok = false;
};

/// Inserts (id, bytes) transaction rows through `stmt`; false at the first that fails.
template <class Rows>
bool insert_tx_rows(Stmt& stmt, const Rows& rows)
{
    // Works for a map and for a span of pairs alike, as long as an element unpacks into id and
    // bytes. With the INSERT OR IGNORE statements passed here, an id already stored still counts
    // as done.
    for (const auto& [id, raw] : rows) {
        stmt.blob(1, id.span());
        stmt.blob(2, raw);
        if (!stmt.step_done()) return false;
    }
    return true;
}

/// Pages in the write-ahead log past which it is copied into the database file (SQLite's
/// own default for its automatic copy).
constexpr int LOG_PAGES = 1000;

/// Copies the write-ahead log into the database file on a thread of its own, once a
/// commit has left the log long. A first sync commits its megabytes of transactions at
/// once, and SQLite's automatic copy would then write them all again, and sync the file,
/// before the commit returns. Through a connection of its own: SQLite keeps the two
/// consistent, and at any moment the committed data is in the log or the file.
class LogCopier {
public:
    explicit LogCopier(std::string path) : m_path{std::move(path)} {}
    ~LogCopier() = default;  // the thread is stopped and joined, a copy under way finished
    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;

    /// Asks for a copy; false when there is no thread to make it (the caller copies).
    bool request()
    {
        {
            // The flag is set under the mutex so that the thread cannot miss it between testing
            // its condition and going to sleep. Requests made before the thread wakes merge into
            // one copy.
            const std::lock_guard lock{m_mutex};
            if (m_failed) return false;
            m_pending = true;
        }
        // Started at the first request, so a wallet whose log stays short has no extra thread.
        // m_thread itself is not guarded by m_mutex: request() must not run on two threads at
        // once, which holds because it is called from the commit hook, under the store's mutex
        // once the store is open.
        if (!m_thread.joinable()) {
            try {
                m_thread = std::jthread{[this](std::stop_token stop) { run(stop); }};
            } catch (const std::system_error&) {
                const std::lock_guard lock{m_mutex};
                // Remembered, so later commits do not try to start a thread again and copy the log
                // themselves.
                m_failed = true;
                return false;
            }
        }
        m_wake.notify_one();
        return true;
    }

private:
    void run(std::stop_token stop)
    {
        sqlite3* db = nullptr;
        const bool opened =
            sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) == SQLITE_OK;
        // Taken before either branch because request() reads and writes the same two flags from
        // the committing thread. If the open failed, the request that started this thread goes
        // unserved; the data stays in the log, and the next commit past the limit copies it.
        std::unique_lock lock{m_mutex};
        if (!opened) {
            m_failed = true;  // the owner copies from now on
        } else {
            sqlite3_busy_timeout(db, 5000);
            // A connection finds the log once it first reads the database.
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            // The wait returns the condition's value, also after a stop: with a request pending,
            // that copy is still made and the loop ends on the next round; with none pending it
            // ends at once.
            while (m_wake.wait(lock, stop, [this] { return m_pending; })) {
                // Cleared before the copy, so a request that arrives during it sets the flag again
                // and gets another round.
                m_pending = false;
                // Released while copying, since request() runs inside a commit and would otherwise
                // wait for the whole copy.
                lock.unlock();
                // Passive: never waits for the owner's reads or writes; a later request
                // copies whatever this one could not.
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                lock.lock();
            }
        }
        lock.unlock();
        // Also needed after a failed open, which can still leave a handle to release.
        sqlite3_close(db);
    }

    const std::string m_path;
    std::mutex m_mutex;
    // The _any variant, because it is the one whose wait takes a stop token.
    std::condition_variable_any m_wake;
    bool m_pending = false;
    bool m_failed = false;
    // Must stay the last member. Members are destroyed in reverse order, so the thread is stopped
    // and joined while the mutex, the condition variable and the flags it uses still exist.
    std::jthread m_thread;
};

/// Output secrets not sealed yet (UnblindRecord::sealed empty), sealed on as many threads
/// as pay: a write of thousands would wait for them.
base::Result<std::vector<std::optional<base::Bytes>>> seal_all(const base::Secret<32>& key,
                                                               const std::vector<UnblindRecord>& records)
{
    constexpr std::size_t PER_THREAD = 256;
    const auto unsealed = static_cast<std::size_t>(std::count_if(
        records.begin(), records.end(), [](const UnblindRecord& r) { return r.secrets && r.sealed.empty(); }));
    // 255 unsealed records give 0, raised to 1 thread; 1000 give 3, if the machine has that many.
    // hardware_concurrency may return 0, and the inner max keeps the upper bound from falling
    // below the lower one.
    const std::size_t threads =
        std::clamp<std::size_t>(unsealed / PER_THREAD, 1, std::max(1u, std::thread::hardware_concurrency()));
    // An empty entry marks a record with nothing to seal here. The vector has its full size from
    // the start and each thread writes different elements, so no lock is needed.
    std::vector<std::optional<base::Result<base::Bytes>>> sealed(records.size());
    // Each part takes every threads-th record: with 3 threads, part 1 takes records 1, 4, 7 and so
    // on. This spreads the work even when records already sealed sit together.
    auto seal_part = [&](std::size_t part) {
        for (std::size_t i = part; i < records.size(); i += threads)
            if (records[i].secrets && records[i].sealed.empty()) sealed[i] = seal(key, *records[i].secrets);
    };
    {
        // The inner scope joins the helpers before the results are read below. The calling thread
        // does part 0 itself, so a small write starts no thread.
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(seal_part, t);
        seal_part(0);
    }
    std::vector<std::optional<base::Bytes>> out(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!sealed[i]) continue;
        // One failure fails the whole batch; the error returned is that of the lowest index.
        if (!*sealed[i]) return std::unexpected(sealed[i]->error());
        out[i] = std::move(**sealed[i]);
    }
    return out;
}

}  // namespace

// The commit hook holds a raw pointer to this object, so it must not move; Store owns it through a
// unique_ptr for that reason among others. exec and error do not lock: the caller holds the mutex,
// or is Store::open, where no other thread knows the object yet.
struct Store::Impl {
    /// One transaction at a time on the connection: the writes of a scan run beside the
    /// wallet's own.
    std::mutex mutex;
    sqlite3* db = nullptr;
    base::Secret<32> key;
    std::unique_ptr<LogCopier> copier;
    ~Impl()
    {
        // The copier goes first, so its thread has finished and closed its connection before this
        // one closes. SQLite then sees the last connection leave, when it normally folds the log
        // into the database file.
        copier.reset();
        sqlite3_close(db);
    }

    /// After each commit: a long log is copied into the file off the writer's thread.
    static int on_commit(void* self, sqlite3* db, const char* /*name*/, int pages)
    {
        auto* impl = static_cast<Impl*>(self);
        // At 999 pages nothing happens; at 1000 a copy is requested. If the copier has no working
        // thread, the copy is made here, on the committing thread.
        if (pages >= LOG_PAGES && !impl->copier->request())
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // A failed copy is not reported, because the log still holds the data. An error returned
        // from this hook would make the COMMIT look failed although it has taken effect.
        return SQLITE_OK;
    }

    // For fixed SQL without parameters; values go through Stmt. The message is allocated by
    // SQLite, so it is copied and then freed with sqlite3_free.
    base::Result<void> exec(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : "unknown";
            sqlite3_free(message);
            return fail(ErrorCode::io, "store: " + text);
        }
        return {};
    }
    // Call it right after the failing call: the text is that of the connection's most recent
    // error, and another call may replace it.
    std::unexpected<base::Error> error(std::string_view what)
    {
        return fail(ErrorCode::io, std::string{"store: "} + std::string{what} + ": " + sqlite3_errmsg(db));
    }
};

Store::Store(std::unique_ptr<Impl> impl) : m_impl{std::move(impl)} {}
Store::~Store() = default;

// An early return after the Impl is made destroys it, which closes the connection. The integrity
// check comes before any table is created or read, and the tag check comes last because it needs
// the meta table.
base::Result<std::unique_ptr<Store>> Store::open(const std::filesystem::path& dir, std::string_view wallet_tag,
                                                 const base::Secret<32>& seal_key)
{
    // The store holds unblinded amounts and blinding factors: owner-only, the database's
    // side files too. SQLite gives a new -wal, -shm or -journal the database file's mode,
    // so the database is made 0600 before SQLite opens it; side files an older version
    // left behind are tightened here.
    if (auto made = common::files::create_private_dirs(dir); !made)
        return fail(ErrorCode::io, "store: creating the wallet directory: " + made.error().text());
    auto path = (dir / "wallet.sqlite").string();
    if (auto made = common::files::make_private_file(path); !made)
        return fail(ErrorCode::io, "store: " + made.error().text());
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const auto side_path = path + side;
        std::error_code ec;
        // symlink_status does not follow links, so the mode is changed on a regular file itself
        // and not on a link's target. A side file that does not exist fails the test and is
        // skipped.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(side_path, ec)) &&
            ::chmod(side_path.c_str(), 0600) != 0)
            return fail(ErrorCode::io, "store: setting permissions of " + side_path + " failed");
    }
    auto impl = std::make_unique<Impl>();
    impl->key = seal_key.clone();
    if (sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, so the message can be read from
        // it, and ~Impl closes it.
        return fail(ErrorCode::io, std::string{"store: opening the database: "} + sqlite3_errmsg(impl->db));
    }
    // Waits up to 5 seconds for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(impl->db, 5000);
    // WAL mode is remembered in the file, but the synchronous level belongs to the connection and
    // has to be set at each open.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if (auto r = impl->exec(sql); !r) return std::unexpected(r.error());
    // In place of SQLite's automatic copy of the log, which runs inside the commit.
    impl->copier = std::make_unique<LogCopier>(path);
    // The copier must exist before the hook is set, since on_commit dereferences it and the table
    // creation below may already commit. The pointer stays valid when the unique_ptr is moved into
    // the Store.
    sqlite3_wal_hook(impl->db, &Impl::on_commit, impl.get());
    {
        // A sound database gives the single row "ok"; otherwise the first row describes a problem,
        // so one step is enough. The braces finalise the statement before the tables are created.
        Stmt check{impl->db, "PRAGMA quick_check"};
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW ||
            std::string_view{reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))} != "ok")
            return fail(ErrorCode::io, "store: the database fails its integrity check");
    }
    if (auto r = impl->exec("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value BLOB);"
                            "CREATE TABLE IF NOT EXISTS txs(txid BLOB PRIMARY KEY, raw BLOB NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS tx_states(txid BLOB PRIMARY KEY, height INTEGER, "
                            "first_seen INTEGER NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS headers(height INTEGER PRIMARY KEY, hash BLOB NOT NULL, "
                            "time INTEGER NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS unblinded(txid BLOB NOT NULL, vout INTEGER NOT NULL, "
                            "sealed BLOB, PRIMARY KEY(txid, vout));");
        !r)
        return std::unexpected(r.error());
    Stmt get{impl->db, "SELECT value FROM meta WHERE key = ?"};
    Stmt put{impl->db, "INSERT INTO meta(key, value) VALUES(?, ?)"};
    if (!get.ok() || !put.ok()) return impl->error("reading the layout");
    // A missing row is written and an existing one must match, so a new file and a known one take
    // the same path. Each insert commits on its own: if only "layout" was stored before a crash,
    // the next open adds "wallet".
    for (auto [key, expected] : {std::pair<std::string_view, std::string>{"layout", std::to_string(LAYOUT)},
                                 std::pair<std::string_view, std::string>{"wallet", std::string{wallet_tag}}}) {
        get.text(1, key);
        if (sqlite3_step(get.get()) == SQLITE_ROW) {
            auto stored = get.col_blob(0);
            std::string_view text{reinterpret_cast<const char*>(stored.data()), stored.size()};
            if (text != expected)
                return fail(ErrorCode::io, key == "layout" ? "store: unknown layout" : "store: belongs to another wallet");
            // Only after the comparison, because the reset ends the life of the bytes that text
            // points to.
            sqlite3_reset(get.get());
        } else {
            sqlite3_reset(get.get());
            put.text(1, key);
            put.blob(2, base::ByteSpan{reinterpret_cast<const std::uint8_t*>(expected.data()), expected.size()});
            if (!put.step_done()) return impl->error("writing the layout");
        }
        sqlite3_clear_bindings(get.get());
    }
    return std::unique_ptr<Store>{new Store{std::move(impl)}};
}

// Collects the rows through the streaming overload. They are copied, since the span ends with the
// callback, and kept in a local map until the other tables have loaded too.
base::Result<StoreContents> Store::load()
{
    StoreContents out;
    auto loaded = load([&](const liquid::Txid& txid, base::ByteSpan raw) -> base::Result<void> {
        out.raw_txs.emplace(txid, base::Bytes(raw.begin(), raw.end()));
        return {};
    });
    if (!loaded) return std::unexpected(loaded.error());
    loaded->raw_txs = std::move(out.raw_txs);
    return loaded;
}

// The mutex is held throughout, so no write of this store lands between the separate SELECTs. It
// is held while each_tx runs as well: the callback must not call load, write or write_transactions
// on this store, because the mutex is not recursive.
base::Result<StoreContents> Store::load(const TxRow& each_tx)
{
    const std::lock_guard lock{m_impl->mutex};
    auto* db = m_impl->db;
    StoreContents out;
    {
        Stmt s{db, "SELECT txid, raw FROM txs"};
        if (!s.ok()) return m_impl->error("reading transactions");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            auto id = s.col_blob(0);
            if (id.size() != 32) return fail(ErrorCode::io, "store: a transaction row does not read");
            if (auto r = each_tx(liquid::Txid::from_internal(id), s.col_blob(1)); !r) return std::unexpected(r.error());
        }
    }
    {
        Stmt s{db, "SELECT txid, height, first_seen FROM tx_states"};
        if (!s.ok()) return m_impl->error("reading transaction states");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            auto id = s.col_blob(0);
            if (id.size() != 32) return fail(ErrorCode::io, "store: a transaction state does not read");
            TxState state;
            // A NULL height leaves state.height empty, which keeps it distinct from height 0.
            if (sqlite3_column_type(s.get(), 1) != SQLITE_NULL)
                state.height = static_cast<std::uint32_t>(sqlite3_column_int64(s.get(), 1));
            state.first_seen = sqlite3_column_int64(s.get(), 2);
            out.tx_states.emplace(liquid::Txid::from_internal(id), state);
        }
    }
    {
        Stmt s{db, "SELECT height, hash, time FROM headers"};
        if (!s.ok()) return m_impl->error("reading headers");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            auto hash = s.col_blob(1);
            if (hash.size() != 32) return fail(ErrorCode::io, "store: a header row does not read");
            out.headers.emplace(static_cast<std::uint32_t>(sqlite3_column_int64(s.get(), 0)),
                                HeaderInfo{liquid::BlockHash::from_internal(hash),
                                           static_cast<std::uint32_t>(sqlite3_column_int64(s.get(), 2))});
        }
    }
    {
        Stmt s{db, "SELECT txid, vout, sealed FROM unblinded"};
        if (!s.ok()) return m_impl->error("reading output secrets");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            auto id = s.col_blob(0);
            if (id.size() != 32) return fail(ErrorCode::io, "store: an output row does not read");
            liquid::OutPoint op{liquid::Txid::from_internal(id), static_cast<std::uint32_t>(sqlite3_column_int64(s.get(), 1))};
            if (sqlite3_column_type(s.get(), 2) == SQLITE_NULL) {
                // The outpoint is kept with no secrets, so the reader can tell an output recorded
                // without them from one that has no record.
                out.unblinded.emplace(op, std::nullopt);
                continue;
            }
            auto secrets = unseal(m_impl->key, s.col_blob(2));
            if (!secrets) return std::unexpected(secrets.error());
            out.unblinded.emplace(op, std::move(*secrets));
        }
    }
    {
        // The branch below treats a key other than "tip" as a used index, so a key added to this
        // list needs a branch of its own.
        Stmt s{db, "SELECT key, value FROM meta WHERE key IN ('tip', 'last_used0', 'last_used1')"};
        if (!s.ok()) return m_impl->error("reading the tip");
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            std::string_view key{reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0))};
            auto value = s.col_blob(1);
            if (key == "tip") {
                // Height in bytes 0 to 3, hash in 4 to 35, time in 36 to 39, as write lays them
                // out. The numbers are copied in the host's byte order, unlike the amount inside a
                // sealed blob.
                if (value.size() != 40) return fail(ErrorCode::io, "store: the tip does not read");
                Tip tip;
                std::memcpy(&tip.height, value.data(), 4);
                tip.hash = liquid::BlockHash::from_internal(value.subspan(4, 32));
                std::memcpy(&tip.time, value.data() + 36, 4);
                out.tip = tip;
            } else {
                if (value.size() != 4) return fail(ErrorCode::io, "store: a used index does not read");
                std::uint32_t index = 0;
                std::memcpy(&index, value.data(), 4);
                out.last_used[key == "last_used0" ? 0 : 1] = index;
            }
        }
    }
    return out;
}

base::Result<void> Store::write(const StoreWrite& w)
{
    // Done before the mutex is taken, so a large batch does not hold up other calls; the key is
    // only read. A failure here returns before the database is touched.
    auto sealed = seal_all(m_impl->key, w.new_unblinded);
    if (!sealed) return std::unexpected(sealed.error());
    const std::lock_guard lock{m_impl->mutex};
    auto* db = m_impl->db;
    // Every commit of this kind waits for the disk, also after rows written ahead without.
    if (auto r = m_impl->exec("PRAGMA synchronous=FULL"); !r) return r;
    // IMMEDIATE takes the write lock now and not at the first insert, so a busy database shows up
    // before any work. The synchronous level is set before this line because SQLite does not
    // change it inside a transaction.
    if (auto r = m_impl->exec("BEGIN IMMEDIATE"); !r) return r;
    // The statements are locals of this lambda, so they are finalised before the ROLLBACK or
    // COMMIT below, and each early return leads to the one place that rolls back.
    auto body = [&]() -> base::Result<void> {
        // The conflict rules differ on purpose: transactions and output secrets keep the row
        // already stored, while headers and meta take the new one, as a height can get another
        // block in a reorganisation. States use a plain INSERT because their table is emptied
        // first.
        Stmt tx{db, "INSERT OR IGNORE INTO txs(txid, raw) VALUES(?, ?)"};
        Stmt state{db, "INSERT INTO tx_states(txid, height, first_seen) VALUES(?, ?, ?)"};
        Stmt header{db, "INSERT OR REPLACE INTO headers(height, hash, time) VALUES(?, ?, ?)"};
        Stmt out{db, "INSERT OR IGNORE INTO unblinded(txid, vout, sealed) VALUES(?, ?, ?)"};
        Stmt meta{db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)"};
        Stmt meta_delete{db, "DELETE FROM meta WHERE key = ?"};
        if (!tx.ok() || !state.ok() || !header.ok() || !out.ok() || !meta.ok() || !meta_delete.ok())
            return m_impl->error("preparing the write");
        if (!insert_tx_rows(tx, w.new_raw_txs) || !insert_tx_rows(tx, w.new_raw_views))
            return m_impl->error("writing a transaction");
        // A transaction missing from w.tx_states loses its state but keeps its row in txs, and an
        // empty map clears all states.
        if (auto r = m_impl->exec("DELETE FROM tx_states"); !r) return r;
        for (const auto& [id, st] : w.tx_states) {
            state.blob(1, id.span());
            if (st.height)
                state.integer(2, *st.height);
            else
                state.null(2);
            state.integer(3, st.first_seen);
            if (!state.step_done()) return m_impl->error("writing a transaction state");
        }
        for (const auto& [height, info] : w.new_headers) {
            header.integer(1, height);
            header.blob(2, info.hash.span());
            header.integer(3, info.time);
            if (!header.step_done()) return m_impl->error("writing a header");
        }
        for (std::size_t i = 0; i < w.new_unblinded.size(); ++i) {
            const auto& rec = w.new_unblinded[i];
            out.blob(1, rec.outpoint.txid.span());
            out.integer(2, rec.outpoint.index);
            // Three cases: sealed just now by seal_all, sealed earlier by the caller in
            // rec.sealed, or no secrets at all, stored as NULL. The index i pairs both vectors, so
            // seal_all must return one entry per record.
            if (const auto& blob = (*sealed)[i]) {
                out.blob(3, *blob);
            } else if (rec.secrets) {
                out.blob(3, rec.sealed);
            } else {
                out.null(3);
            }
            if (!out.step_done()) return m_impl->error("writing output secrets");
        }
        // A write without a tip leaves the stored one in place.
        if (w.tip) {
            std::array<std::uint8_t, 40> value{};
            std::memcpy(value.data(), &w.tip->height, 4);
            std::memcpy(value.data() + 4, w.tip->hash.bytes().data(), 32);
            std::memcpy(value.data() + 36, &w.tip->time, 4);
            meta.text(1, "tip");
            meta.blob(2, value);
            if (!meta.step_done()) return m_impl->error("writing the tip");
        }
        for (int chain = 0; chain < 2; ++chain) {
            std::string key = "last_used" + std::to_string(chain);
            // Unlike the tip, an absent index deletes the stored row, so each write has to carry
            // both indexes that should survive it.
            if (w.last_used[chain]) {
                std::array<std::uint8_t, 4> value{};
                std::memcpy(value.data(), &*w.last_used[chain], 4);
                meta.text(1, key);
                meta.blob(2, value);
                if (!meta.step_done()) return m_impl->error("writing a used index");
            } else {
                meta_delete.text(1, key);
                if (!meta_delete.step_done()) return m_impl->error("writing a used index");
            }
        }
        return {};
    };
    auto r = body();
    if (!r) {
        (void)m_impl->exec("ROLLBACK");
        return r;
    }
    // on_commit runs inside this call, on this thread and with the mutex still held.
    return m_impl->exec("COMMIT");
}

base::Result<void> Store::write_transactions(std::span<const TxRowView> rows)
{
    if (rows.empty()) return {};
    const std::lock_guard lock{m_impl->mutex};
    // The write() that lists these rows syncs the log, these frames included; it sets full
    // sync again before its own commit.
    if (auto r = m_impl->exec("PRAGMA synchronous=NORMAL"); !r) return r;
    auto body = [&]() -> base::Result<void> {
        if (auto r = m_impl->exec("BEGIN IMMEDIATE"); !r) return r;
        Stmt tx{m_impl->db, "INSERT OR IGNORE INTO txs(txid, raw) VALUES(?, ?)"};
        if (!tx.ok()) return m_impl->error("preparing the write");
        if (!insert_tx_rows(tx, rows)) return m_impl->error("writing a transaction");
        return {};
    };
    auto r = body();
    // BEGIN is part of the body here, so the ROLLBACK also follows a failed BEGIN or COMMIT. Its
    // own result is dropped, and r keeps the first error.
    if (r) r = m_impl->exec("COMMIT");
    if (!r) (void)m_impl->exec("ROLLBACK");
    return r;
}

base::Result<base::Bytes> Store::seal(const TxOutSecrets& secrets) const
{
    // Takes no lock, because it reads only the key, which is set in open and not changed
    // afterwards. The qualified name is needed: inside the class, plain seal would mean this
    // method.
    return wallet_kit::seal(m_impl->key, secrets);
}

}  // namespace corvanta::wallet_kit
