#include "wallet_kit/wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#endif

#include "liquid/crypto/hash.h"
#include "liquid/ct/parallel.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/network.h"

namespace corvanta::wallet_kit {

using base::ErrorCode;
using base::fail;
using liquid::OutPoint;
using liquid::Script;
using liquid::Transaction;
using liquid::Txid;

using TxMap = std::map<Txid, std::shared_ptr<const KeptTx>>;

struct Wallet::State {
    TxMap txs;
    std::map<Txid, TxState> tx_states;
    std::map<std::uint32_t, HeaderInfo> headers;
    std::map<OutPoint, std::optional<TxOutSecrets>> unblinded;
    std::optional<Tip> tip;
    LastUsed last_used;
};

struct Wallet::ScriptCache {
    std::mutex mutex;
    std::array<std::vector<Script>, 2> by_index;
    std::map<base::Bytes, std::pair<Chain, std::uint32_t>> positions;
    /// Scripts a scan derived ahead of its position, from index ahead_first of each
    /// chain on: not the wallet's to look up until script_at reaches them.
    std::array<std::vector<Script>, 2> ahead;
    std::array<std::size_t, 2> ahead_first{};
};

RawBlock::RawBlock(std::size_t size) : m_size{size}
{
    if (size == 0) return;
#if defined(__unix__) || defined(__APPLE__)
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED) {
        m_data = static_cast<std::uint8_t*>(pages);
        m_mapped = true;
        return;
    }
#endif
    m_data = new std::uint8_t[size];
}

RawBlock::~RawBlock()
{
    if (m_data == nullptr) return;
#if defined(__unix__) || defined(__APPLE__)
    if (m_mapped) {
        ::munmap(m_data, m_size);
        return;
    }
#endif
    delete[] m_data;
}

WalletTxOut WalletTxOut::clone() const
{
    return WalletTxOut{outpoint, script_pubkey, chain, index, height, secrets.clone(), spent, value_field, asset_field};
}

namespace {

/// What the wallet keeps of a full transaction.
std::shared_ptr<const KeptTx> keep(const Transaction& full, liquid::Network network)
{
    auto kept = std::make_shared<KeptTx>();
    kept->prevouts.reserve(full.inputs.size());
    for (const auto& in : full.inputs) kept->prevouts.push_back(in.prevout);
    kept->outputs.reserve(full.outputs.size());
    for (const auto& out : full.outputs) kept->outputs.push_back(KeptTx::Output{out.script_pubkey, out.asset, out.value});
    if (auto policy = liquid::policy_asset(network)) {
        if (auto fee = full.fee(*policy)) kept->fee = fee->sat();
    }
    kept->vsize = static_cast<std::uint32_t>(full.vsize());
    return kept;
}

/// Whether unblinding an output needs the transaction's witness data (its range proof).
bool needs_proofs(const KeptTx::Output& out)
{
    return !(out.asset.is_explicit() && out.value.is_explicit());
}

std::int64_t now_seconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Unblinds outputs of ours, their nonces derived together; none for one that does not
/// open with our key.
std::vector<std::optional<TxOutSecrets>> open_outputs(std::span<const liquid::TxOut* const> outs,
                                                      const liquid::MasterBlindingKey& master)
{
    std::vector<std::optional<TxOutSecrets>> opened(outs.size());
    struct Fields {
        std::size_t at;
        liquid::Commitment33 nonce;
        liquid::Commitment33 value;
        std::array<std::uint8_t, 33> asset;
        liquid::PrivateKey key;
    };
    std::vector<Fields> fields;
    fields.reserve(outs.size());
    for (std::size_t i = 0; i < outs.size(); ++i) {
        const liquid::TxOut& out = *outs[i];
        if (out.asset.is_explicit() && out.value.is_explicit()) {
            opened[i] = TxOutSecrets{*out.asset.explicit_id(), {}, {}, out.value.amount()->sat()};
            continue;
        }
        auto nonce = out.nonce.pubkey();
        auto value = out.value.commitment();
        if (!nonce || !value) continue;
        auto key = master.blinding_private_key(out.script_pubkey.span());
        if (!key) continue;
        auto asset_bytes = out.asset.to_bytes();
        if (asset_bytes.size() != 33) continue;
        Fields f{i, *nonce, *value, {}, std::move(*key)};
        std::copy(asset_bytes.begin(), asset_bytes.end(), f.asset.begin());
        fields.push_back(std::move(f));
    }
    std::vector<liquid::ct::OutputToUnblind> requests;
    requests.reserve(fields.size());
    for (const auto& f : fields) {
        const liquid::TxOut& out = *outs[f.at];
        requests.push_back(liquid::ct::OutputToUnblind{f.nonce, f.key.secret(), f.asset, f.value,
                                                       out.script_pubkey.span(), out.range_proof});
    }
    auto results = liquid::ct::unblind_outputs(requests);
    for (std::size_t r = 0; r < results.size(); ++r) {
        if (!results[r]) continue;
        auto& o = *results[r];
        opened[fields[r].at] = TxOutSecrets{liquid::AssetId{o.asset_id}, std::move(o.abf), std::move(o.vbf), o.value};
    }
    return opened;
}

/// The cores this process may run on: fewer than the machine has when the process is
/// confined to a CPU set, where more threads would only take turns.
std::size_t usable_cores()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        if (int n = CPU_COUNT(&set); n > 0) return static_cast<std::size_t>(n);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

/// The scripts [first, end) of a descriptor branch, on up to `max_threads` threads. A
/// first sync asks for up to a thousand at a time before it can ask for their histories,
/// and opening a large wallet for thousands; each takes a child-key derivation, so many
/// are shared among the threads. Scripts are claimed a run at a time by whichever thread
/// is free, the calling one included (a run shares one inversion), so a helper the
/// system has not scheduled yet holds up no more than the run it claimed. None once
/// `stop` is requested.
std::optional<base::Result<std::vector<Script>>> derive_scripts(const liquid::CtDescriptor& descriptor,
                                                                std::uint32_t branch, std::size_t first,
                                                                std::size_t end, std::size_t max_threads,
                                                                std::stop_token stop = {})
{
    constexpr std::size_t CLAIM = 16;
    const std::size_t count = end > first ? end - first : 0;
    const std::size_t runs = (count + CLAIM - 1) / CLAIM;
    // A run is worth a thread (starting one costs a few derivations): a first sync waits
    // for its first batches of scripts before anything else can start.
    const std::size_t threads = std::clamp<std::size_t>(runs, 1, std::max<std::size_t>(max_threads, 1));
    std::vector<std::optional<base::Result<std::vector<Script>>>> results(runs);
    std::atomic<std::size_t> next{0};
    auto derive = [&] {
        for (std::size_t run = next++; run < runs && !stop.stop_requested(); run = next++) {
            const std::size_t at = first + run * CLAIM;
            results[run] = descriptor.script_pubkeys(branch, static_cast<std::uint32_t>(at),
                                                     static_cast<std::uint32_t>(std::min(at + CLAIM, end)));
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(derive);
        derive();
    }
    if (stop.stop_requested()) return std::nullopt;
    std::vector<Script> scripts;
    scripts.reserve(count);
    for (auto& result : results) {
        if (!*result) return std::unexpected(result->error());
        for (auto& script : **result) scripts.push_back(std::move(script));
    }
    return scripts;
}

/// Writes a scan's new transaction rows into the store on a thread of its own, while the
/// outputs are unblinded: megabytes on a first sync, which the update's write would
/// otherwise add to the wait once the unblinding is over. Whatever it takes in the
/// meantime is written in one go. Rows it could not write are left to that write.
class RowWriter {
public:
    explicit RowWriter(Store& store) : m_store{store} {}
    ~RowWriter() { finish(); }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    /// Rows whose bytes `block` holds; it is kept until they are written. Any thread.
    void add(std::shared_ptr<const RawBlock> block, std::vector<Store::TxRowView> rows)
    {
        {
            const std::lock_guard lock{m_mutex};
            if (m_failed || m_closing) return;
            m_pending.push_back(Batch{std::move(block), std::move(rows)});
            if (!m_thread.joinable()) {
                try {
                    m_thread = std::jthread{[this] { run(); }};
                } catch (const std::system_error&) {
                    m_failed = true;
                    m_pending.clear();
                    return;
                }
            }
        }
        m_wake.notify_one();
    }

    /// Waits for what was added; the transactions written. Once every adder is done.
    std::set<Txid> finish()
    {
        {
            const std::lock_guard lock{m_mutex};
            m_closing = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable()) m_thread.join();
        return std::move(m_written);
    }

private:
    struct Batch {
        std::shared_ptr<const RawBlock> block;
        std::vector<Store::TxRowView> rows;
    };

    void run()
    {
        std::unique_lock lock{m_mutex};
        for (;;) {
            m_wake.wait(lock, [this] { return m_closing || !m_pending.empty(); });
            if (m_pending.empty()) return;
            std::vector<Batch> batches;
            batches.swap(m_pending);
            lock.unlock();
            std::vector<Store::TxRowView> rows;
            for (const auto& batch : batches) rows.insert(rows.end(), batch.rows.begin(), batch.rows.end());
            const bool written = m_store.write_transactions(rows).has_value();
            lock.lock();
            if (!written) {
                m_failed = true;
                m_pending.clear();
                return;
            }
            for (const auto& row : rows) m_written.insert(row.first);
        }
    }

    Store& m_store;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Batch> m_pending;
    std::set<Txid> m_written;
    bool m_closing = false;
    bool m_failed = false;
    std::jthread m_thread;
};

/// The scan's work on worker threads, beside its downloads: each downloaded transaction
/// is read (its hex into its batch's block, parsed, checked against its id), kept as the
/// wallet keeps it and handed to the row writer; its new outputs that pay the wallet are
/// unblinded and their secrets sealed for the store. Transactions are taken in the order
/// they arrive, and their results stay in that order. Workers start with the work, one
/// per queued transaction or output up to the usable cores; none starts when nothing is
/// queued.
class ScanWorkers {
public:
    /// Whether an output of a transaction read is one of the wallet's to unblind; its
    /// script is looked up among the first `known` scripts of each chain.
    using Ours = std::function<bool(const OutPoint&, const Script&, const std::array<std::size_t, 2>& known)>;

    /// A transaction read: what the scan keeps of it, where its bytes are, and the
    /// outputs queued for unblinding.
    struct Read {
        Txid txid;
        std::shared_ptr<const KeptTx> kept;
        base::ByteSpan bytes;
        std::vector<OutPoint> queued;
    };

    ScanWorkers(const liquid::MasterBlindingKey& master, liquid::Network network, const Store& store, RowWriter& rows,
                Ours ours)
        : m_master{master}, m_network{network}, m_store{store}, m_rows{rows}, m_ours{std::move(ours)},
          m_max_threads{usable_cores()}
    {
    }
    ~ScanWorkers() { stop(true); }
    ScanWorkers(const ScanWorkers&) = delete;
    ScanWorkers& operator=(const ScanWorkers&) = delete;

    /// A downloaded transaction, `hex` as served (unchecked), to be read into `bytes`
    /// (half the text's length, inside `block`); `known` the scripts of each chain derived
    /// when it arrived.
    void add_transaction(const Txid& txid, std::string hex, std::shared_ptr<const RawBlock> block,
                         std::span<std::uint8_t> bytes, const std::array<std::size_t, 2>& known)
    {
        const std::lock_guard lock{m_mutex};
        Slot& slot = m_slots.emplace_back();
        slot.txid = txid;
        slot.hex = std::move(hex);
        slot.block = std::move(block);
        slot.bytes = bytes;
        slot.known = known;
        slot.unread = true;
        ++m_unread;
        ++m_unfinished;
        queue(Task{m_slots.size() - 1, READ}, false);
    }

    /// An output that needed no rewinding (explicit asset and value), listed in order.
    void add_opened(const OutPoint& outpoint, TxOutSecrets secrets)
    {
        const std::lock_guard lock{m_mutex};
        m_slots.emplace_back().records.push_back(UnblindRecord{outpoint, std::move(secrets), {}});
    }

    /// The first transaction that did not read, in the order they were added, of those
    /// read so far.
    [[nodiscard]] std::optional<base::Error> failed() const
    {
        const std::lock_guard lock{m_mutex};
        if (m_first_error == NONE) return std::nullopt;
        return *m_slots[m_first_error].error;
    }

    /// Waits until every transaction added is read: those added since the last call, in
    /// order, or the error of the first that did not read.
    base::Result<std::vector<Read>> wait_read()
    {
        std::unique_lock lock{m_mutex};
        m_done.wait(lock, [this] { return m_unread == 0; });
        if (m_first_error != NONE) return std::unexpected(*m_slots[m_first_error].error);
        std::vector<Read> out;
        for (; m_reported < m_slots.size(); ++m_reported) {
            const Slot& slot = m_slots[m_reported];
            if (!slot.kept) continue;  // an output opened without its transaction
            Read read{slot.txid, slot.kept, slot.bytes, {}};
            for (const auto& record : slot.records) read.queued.push_back(record.outpoint);
            out.push_back(std::move(read));
        }
        return out;
    }

    /// Waits until every queued output is done; their records in the order their
    /// transactions (or they) were added, each transaction's by output.
    std::vector<UnblindRecord> finish()
    {
        {
            std::unique_lock lock{m_mutex};
            m_waiting_for = 0;
            m_done.wait(lock, [this] { return m_unfinished == 0; });
        }
        stop(false);
        std::vector<UnblindRecord> records;
        for (auto& slot : m_slots)
            for (auto& record : slot.records) records.push_back(std::move(record));
        return records;
    }

    /// Waits until at most `limit` transactions are unfinished (not read, or with
    /// outputs not unblinded yet): the scan stops downloading while the workers are that
    /// far behind, so the texts and transactions waiting for them stay few.
    void wait_below(std::size_t limit)
    {
        std::unique_lock lock{m_mutex};
        m_waiting_for = limit;
        m_done.wait(lock, [&] { return m_unfinished <= limit; });
        m_waiting_for = NOBODY;
    }

    [[nodiscard]] std::size_t jobs() const
    {
        const std::lock_guard lock{m_mutex};
        return m_slots.size();
    }
    [[nodiscard]] std::size_t max_threads() const { return m_max_threads; }
    [[nodiscard]] std::size_t threads() const { return m_started; }

private:
    static constexpr std::size_t READ = SIZE_MAX;  ///< the task of reading a slot's transaction
    static constexpr std::size_t NONE = SIZE_MAX;  ///< no slot
    static constexpr std::size_t NOBODY = SIZE_MAX;

    /// A transaction added (or an output opened without one), with its results.
    struct Slot {
        Txid txid;
        std::string hex;  ///< until read
        std::shared_ptr<const RawBlock> block;
        std::span<std::uint8_t> bytes;
        std::array<std::size_t, 2> known{};
        bool unread = false;
        std::optional<base::Error> error;
        std::shared_ptr<const KeptTx> kept;
        std::shared_ptr<const Transaction> full;  ///< until its outputs are done
        std::vector<UnblindRecord> records;       ///< its outputs to unblind, by output
        std::size_t left = 0;                     ///< of those, not done yet
    };
    /// Reading slot's transaction (record READ), or unblinding one of its records.
    struct Task {
        std::size_t slot = 0;
        std::size_t record = READ;
    };

    /// Queues a task (an output of a transaction read goes first, so its transaction is
    /// released soon) and starts a worker for it if there are fewer than tasks so far.
    void queue(Task task, bool first)
    {
        if (first) m_queue.push_front(task);
        else m_queue.push_back(task);
        ++m_tasks;
        if (!m_closing && m_workers.size() < m_max_threads && m_workers.size() < m_tasks)
            m_workers.emplace_back([this] { work(); });
        m_wake.notify_one();
    }

    void work()
    {
        std::unique_lock lock{m_mutex};
        for (;;) {
            m_wake.wait(lock, [this] { return m_closing || !m_queue.empty(); });
            if (m_queue.empty() || m_abandoned) return;
            Task task = m_queue.front();
            m_queue.pop_front();
            Slot& slot = m_slots[task.slot];  // a deque: other slots' pushes leave it in place
            if (task.record == READ) {
                lock.unlock();
                read(slot);
                lock.lock();
                if (!finish_read(task.slot)) continue;
                task.record = 0;  // the first output on this worker, the others queued
            }
            // While whole proofs keep every worker busy, each proof stays on its worker;
            // splitting it over the range-proof layer's helper threads would only add
            // hand-offs. A lone proof (a new payment) may still use them.
            const bool serial = m_unfinished >= m_max_threads;
            // With this output, up to seven more queued ones, whose nonces are derived
            // together, while every worker still gets its share of the queue.
            std::vector<Task> taken{task};
            const std::size_t more = std::min<std::size_t>(m_queue.size() / m_max_threads, 7);
            while (taken.size() <= more && !m_queue.empty() && m_queue.front().record != READ) {
                taken.push_back(m_queue.front());
                m_queue.pop_front();
            }
            // A slot's transaction stays until its last record is done, so these stay valid.
            std::vector<const liquid::TxOut*> outs;
            outs.reserve(taken.size());
            for (const Task& t : taken) {
                const Slot& s = m_slots[t.slot];
                outs.push_back(&s.full->outputs[s.records[t.record].outpoint.index]);
            }
            lock.unlock();
            std::vector<std::optional<TxOutSecrets>> results;
            {
                std::optional<liquid::ct::SerialScope> scope;
                if (serial) scope.emplace();
                results = open_outputs(outs, m_master);
            }
            std::vector<base::Bytes> sealed(results.size());
            for (std::size_t n = 0; n < results.size(); ++n) {
                // A failure here leaves the sealing to the store's write.
                if (results[n])
                    if (auto s = m_store.seal(*results[n])) sealed[n] = std::move(*s);
            }
            lock.lock();
            for (std::size_t n = 0; n < taken.size(); ++n) {
                Slot& s = m_slots[taken[n].slot];
                UnblindRecord& record = s.records[taken[n].record];
                record.secrets = std::move(results[n]);
                record.sealed = std::move(sealed[n]);
                if (--s.left == 0) finish_slot(s);
            }
        }
    }

    /// Reads a slot's transaction, without the lock: its text, bytes and results are this
    /// worker's until finish_read.
    void read(Slot& slot)
    {
        auto tx = read_transaction(slot.hex, slot.txid, slot.bytes);
        std::string{}.swap(slot.hex);
        if (!tx) {
            slot.error = tx.error();
            return;
        }
        slot.kept = keep(*tx, m_network);
        for (std::uint32_t vout = 0; vout < tx->outputs.size(); ++vout) {
            const OutPoint op{slot.txid, vout};
            if (m_ours(op, tx->outputs[vout].script_pubkey, slot.known))
                slot.records.push_back(UnblindRecord{op, {}, {}});
        }
        slot.left = slot.records.size();
        // Checked bytes only: the store's rows are read back as the wallet's transactions.
        m_rows.add(slot.block,
                   std::vector<Store::TxRowView>{
                       Store::TxRowView{slot.txid, base::ByteSpan{slot.bytes.data(), slot.bytes.size()}}});
        if (!slot.records.empty()) slot.full = std::make_shared<const Transaction>(std::move(*tx));
    }

    /// Under the lock, after read: queues the slot's outputs but the first; false when
    /// it has none for this worker to unblind.
    bool finish_read(std::size_t index)
    {
        Slot& slot = m_slots[index];
        slot.unread = false;
        if (--m_unread == 0) m_done.notify_all();
        if (slot.error) {
            if (m_first_error == NONE || index < m_first_error) m_first_error = index;
            finish_slot(slot);
            return false;
        }
        if (slot.records.empty()) {
            finish_slot(slot);
            return false;
        }
        for (std::size_t r = slot.records.size(); r-- > 1;) queue(Task{index, r}, true);
        return true;
    }

    void finish_slot(Slot& slot)
    {
        slot.full.reset();  // the full transaction is needed no longer
        slot.block.reset();
        // Only the slot that lets the scan go on wakes it, not every one.
        if (--m_unfinished == m_waiting_for) m_done.notify_all();
    }

    /// Ends the workers; `abandon` drops what is still queued (the scan failed).
    void stop(bool abandon)
    {
        std::vector<std::jthread> workers;
        {
            const std::lock_guard lock{m_mutex};
            if (abandon) {
                m_queue.clear();
                m_abandoned = true;
            }
            m_closing = true;
            m_started = std::max(m_started, m_workers.size());
            workers.swap(m_workers);
        }
        m_wake.notify_all();
        workers.clear();  // joins
    }

    const liquid::MasterBlindingKey& m_master;
    const liquid::Network m_network;
    const Store& m_store;
    RowWriter& m_rows;
    const Ours m_ours;
    const std::size_t m_max_threads;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Slot> m_slots;
    std::deque<Task> m_queue;
    std::size_t m_tasks = 0;
    std::size_t m_unread = 0;
    std::size_t m_unfinished = 0;
    std::size_t m_reported = 0;  ///< slots wait_read has handed out
    std::size_t m_first_error = NONE;
    std::size_t m_waiting_for = NOBODY;  ///< the count of unfinished slots the scan waits for
    bool m_closing = false;
    bool m_abandoned = false;
    std::vector<std::jthread> m_workers;
    std::size_t m_started = 0;
};

/// Most addresses whose histories one scan step asks for.
constexpr std::uint32_t MAX_HISTORY_BATCH = 1000;

}  // namespace

Wallet::Wallet(liquid::Network network, liquid::CtDescriptor descriptor, std::unique_ptr<Store> store)
    : m_network{network}, m_descriptor{std::move(descriptor)}, m_store{std::move(store)},
      m_state{std::make_unique<State>()}, m_scripts{std::make_unique<ScriptCache>()}
{
}

Wallet::~Wallet() = default;

base::Result<std::unique_ptr<Wallet>> Wallet::open(liquid::Network network, std::string_view descriptor_text,
                                                   const std::filesystem::path& dir)
{
    auto descriptor = liquid::CtDescriptor::parse(descriptor_text);
    if (!descriptor) return std::unexpected(descriptor.error());
    if (!descriptor->is_ranged() || descriptor->branch_count() != 2)
        return fail(ErrorCode::invalid_input, "wallet descriptor needs a <0;1> group and a wildcard");
    if (!liquid::network_params(network).is_elements)
        return fail(ErrorCode::invalid_input, "wallet network must be a Liquid network");
    // The store is named by a hash: the descriptor carries the master blinding key.
    std::string canonical = descriptor->to_string();
    std::string tag_input = std::string{liquid::network_params(network).name} + "\n" + canonical;
    std::string tag = base::to_hex(liquid::sha256(base::as_bytes(tag_input)));
    const std::string label = "corvanta wallet store seal";
    auto digest = liquid::hmac_sha256(descriptor->master_blinding_key().secret().span(), base::as_bytes(label));
    base::Secret<32> seal_key{std::span<const std::uint8_t, 32>{digest.data(), 32}};
    OPENSSL_cleanse(digest.data(), digest.size());
    auto store = Store::open(dir, tag, seal_key);
    if (!store) return std::unexpected(store.error());
    std::unique_ptr<Wallet> wallet{new Wallet{network, std::move(*descriptor), std::move(*store)}};
    if (auto r = wallet->load(); !r) return std::unexpected(r.error());
    return wallet;
}

base::Result<std::unique_ptr<Wallet>> Wallet::open_or_reset(liquid::Network network, std::string_view descriptor,
                                                            const std::filesystem::path& dir,
                                                            const std::function<void(const base::Error&)>& on_reset)
{
    auto first = open(network, descriptor, dir);
    if (first) return first;
    if (first.error().code() != ErrorCode::io) return first;  // a bad descriptor stays bad
    if (on_reset) on_reset(first.error());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (ec) return fail(ErrorCode::io, "removing the wallet directory: " + ec.message());
    return open(network, descriptor, dir);
}

base::Result<void> Wallet::load()
{
    auto state = std::make_unique<State>();
    // Parsed one row at a time: a large wallet's bytes never sit in memory beside its
    // transactions.
    auto contents = m_store->load([&](const Txid& txid, base::ByteSpan raw) -> base::Result<void> {
        auto tx = Transaction::parse(raw);
        if (!tx || tx->txid() != txid) return fail(ErrorCode::io, "store: a stored transaction does not read");
        state->txs.emplace(txid, keep(*tx, m_network));
        return {};
    });
    if (!contents) return std::unexpected(contents.error());
    state->tx_states = std::move(contents->tx_states);
    state->headers = std::move(contents->headers);
    state->unblinded = std::move(contents->unblinded);
    state->tip = contents->tip;
    state->last_used = contents->last_used;
    for (const auto& [txid, st] : state->tx_states) {
        (void)st;
        if (!state->txs.contains(txid)) return fail(ErrorCode::io, "store: a listed transaction is missing");
    }
    // Derive the known range so queries can place every stored output.
    for (std::uint32_t chain = 0; chain < 2; ++chain) {
        std::uint32_t end = state->last_used[chain] ? *state->last_used[chain] + 21 : 20;
        if (auto r = script_at(static_cast<Chain>(chain), end - 1); !r) return std::unexpected(r.error());
    }
    std::lock_guard lock{m_mutex};
    m_state = std::move(state);
    return {};
}

base::Result<Script> Wallet::script_at(Chain chain, std::uint32_t index) const
{
    const auto c = static_cast<std::uint32_t>(chain);
    std::size_t have = 0;
    {
        std::lock_guard lock{m_scripts->mutex};
        auto& list = m_scripts->by_index[c];
        auto& ahead = m_scripts->ahead[c];
        // Those derived ahead first: they start where the list ends, or are of no use.
        if (m_scripts->ahead_first[c] == list.size()) {
            const std::size_t wanted = index < list.size() ? 0 : index + 1 - list.size();
            const auto take = static_cast<std::ptrdiff_t>(std::min(ahead.size(), wanted));
            for (auto it = ahead.begin(); it != ahead.begin() + take; ++it) {
                m_scripts->positions.emplace(it->bytes(), std::pair{chain, static_cast<std::uint32_t>(list.size())});
                list.push_back(std::move(*it));
            }
            ahead.erase(ahead.begin(), ahead.begin() + take);
            m_scripts->ahead_first[c] = list.size();
        } else {
            ahead.clear();
        }
        if (index < list.size()) return list[index];
        have = list.size();
    }
    // Derived without the lock: lookups of the scripts derived so far go on meanwhile.
    auto derived = derive_scripts(m_descriptor, c, have, std::size_t{index} + 1, usable_cores());
    if (!*derived) return std::unexpected(derived->error());
    std::lock_guard lock{m_scripts->mutex};
    auto& list = m_scripts->by_index[c];
    // Another caller may have added some of them meanwhile.
    for (std::size_t i = list.size(); i <= index; ++i) {
        auto& script = (**derived)[i - have];
        m_scripts->positions.emplace(script.bytes(), std::pair{chain, static_cast<std::uint32_t>(i)});
        list.push_back(std::move(script));
    }
    return list[index];
}

void Wallet::derive_ahead(Chain chain, std::uint32_t end, std::stop_token stop) const
{
    // A few at a time, each few handed over at once: a stop waits for one few at most,
    // and keeps what was derived before it.
    constexpr std::size_t FEW = 16;
    const auto c = static_cast<std::uint32_t>(chain);
    std::size_t at = 0;
    {
        std::lock_guard lock{m_scripts->mutex};
        auto& ahead = m_scripts->ahead[c];
        const std::size_t listed = m_scripts->by_index[c].size();
        if (m_scripts->ahead_first[c] != listed) {
            ahead.clear();
            m_scripts->ahead_first[c] = listed;
        }
        at = listed + ahead.size();
    }
    std::vector<Script> few;
    while (at < end && !stop.stop_requested()) {
        auto derived = m_descriptor.script_pubkeys(c, static_cast<std::uint32_t>(at),
                                                   static_cast<std::uint32_t>(std::min<std::size_t>(at + FEW, end)));
        if (!derived) return;  // script_at meets the error again
        few = std::move(*derived);
        std::lock_guard lock{m_scripts->mutex};
        auto& ahead = m_scripts->ahead[c];
        if (m_scripts->ahead_first[c] + ahead.size() != at) return;  // the list moved past them meanwhile
        for (auto& script : few) ahead.push_back(std::move(script));
        at += few.size();
    }
}

std::array<std::size_t, 2> Wallet::scripts_known() const
{
    std::lock_guard lock{m_scripts->mutex};
    return {m_scripts->by_index[0].size(), m_scripts->by_index[1].size()};
}

std::optional<std::pair<Chain, std::uint32_t>> Wallet::script_position(const Script& script) const
{
    std::lock_guard lock{m_scripts->mutex};
    auto it = m_scripts->positions.find(script.bytes());
    if (it == m_scripts->positions.end()) return std::nullopt;
    return it->second;
}

base::Result<std::optional<Update>> Wallet::full_scan(ElectrumClient& client, std::uint32_t gap_limit) const
{
    if (gap_limit == 0) gap_limit = 1;
    // Snapshot: the only moment the lock is held.
    TxMap known_txs;
    std::map<Txid, TxState> old_states;
    std::set<std::uint32_t> known_headers;
    std::set<OutPoint> known_outputs;
    std::optional<Tip> old_tip;
    LastUsed old_last_used;
    {
        std::lock_guard lock{m_mutex};
        known_txs = m_state->txs;
        old_states = m_state->tx_states;
        for (const auto& [h, info] : m_state->headers) known_headers.insert(h);
        for (const auto& [op, s] : m_state->unblinded) known_outputs.insert(op);
        old_tip = m_state->tip;
        old_last_used = m_state->last_used;
    }

    auto tip_header = client.tip();
    if (!tip_header) return std::unexpected(tip_header.error());
    Update update;
    update.tip = Tip{tip_header->height, tip_header->hash(), tip_header->time};

    // The row writer outlives the workers, which hand it each transaction they check.
    RowWriter row_writer{*m_store};
    std::set<OutPoint> queued;
    std::set<Txid> refetch;
    // Only read by the workers while a download runs, and only written by this thread
    // between downloads, once every transaction is read (wait_read).
    const auto is_new_output = [&](const OutPoint& op) { return !known_outputs.contains(op) && !queued.contains(op); };
    const auto ours = [&](const OutPoint& op, const Script& script, const std::array<std::size_t, 2>& known) {
        if (!is_new_output(op)) return false;
        const auto position = script_position(script);
        return position && position->second < known[static_cast<std::uint32_t>(position->first)];
    };
    ScanWorkers workers{m_descriptor.master_blinding_key(), m_network, *m_store, row_writer, ours};
    // The outputs of a transaction kept before, or read before their script was derived,
    // that pay a script derived so far and were never unblinded. Without the full
    // transaction there are no proofs: its confidential outputs wait for the transaction
    // to be fetched again.
    auto queue_kept = [&](const Txid& txid, const KeptTx& kept) {
        for (std::uint32_t vout = 0; vout < kept.outputs.size(); ++vout) {
            OutPoint op{txid, vout};
            const auto& out = kept.outputs[vout];
            if (!is_new_output(op) || !script_position(out.script_pubkey)) continue;
            if (needs_proofs(out)) {
                refetch.insert(txid);
            } else {
                queued.insert(op);
                workers.add_opened(op, TxOutSecrets{*out.asset.explicit_id(), {}, {}, out.value.amount()->sat()});
            }
        }
    };
    // Each line of downloaded transactions is read and its outputs unblinded on the
    // workers while the next arrives. Only the workers hold the texts and full
    // transactions, until done.
    const std::size_t backlog = 8 * workers.max_threads() + 128;
    const auto hand_over = [&](std::span<const Txid> txids, std::vector<std::string> texts) -> base::Result<void> {
        m_downloaded += texts.size();
        std::size_t size = 0;
        for (const auto& text : texts) size += text.size() / 2;  // an odd length fails its read
        auto block = std::make_shared<RawBlock>(size);
        const auto known = scripts_known();
        std::size_t at = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t length = texts[i].size() / 2;
            workers.add_transaction(txids[i], std::move(texts[i]), block,
                                    std::span<std::uint8_t>{block->data() + at, length}, known);
            at += length;
        }
        update.raw_blocks.push_back(std::move(block));
        workers.wait_below(backlog);
        if (auto error = workers.failed()) return std::unexpected(*error);
        return {};
    };
    auto download = [&](const std::vector<Txid>& txids) -> base::Result<void> {
        auto r = client.fetch_transaction_texts_then_histories(
            txids,
            [&](std::size_t first, std::vector<std::string> texts) {
            const auto ids = std::span{txids}.subspan(first, texts.size());
            return hand_over(ids, std::move(texts));
            },
            {});
        if (!r) return std::unexpected(r.error());
        return {};
    };
    // What the workers read, into the scan's lists, in the order it arrived.
    auto take_read = [&]() -> base::Result<void> {
        auto read = workers.wait_read();
        if (!read) return std::unexpected(read.error());
        for (auto& tx : *read) {
            known_txs.emplace(tx.txid, tx.kept);
            update.new_txs.emplace(tx.txid, tx.kept);
            update.new_raw_txs.emplace(tx.txid, tx.bytes);
            queued.insert(tx.queued.begin(), tx.queued.end());
        }
        return {};
    };

    // Where the scan of each chain stands. A chain's first batch reaches its known used
    // range at once: one round trip on a re-sync. While whole batches turn out used (a
    // first sync), each asks for twice as many addresses as the last: a few round trips
    // instead of one per gap's worth.
    struct ChainScan {
        std::optional<std::uint32_t> last_used;
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        std::uint32_t span = 0;
    };
    std::array<ChainScan, 2> scans;
    for (std::uint32_t chain = 0; chain < 2; ++chain)
        scans[chain] =
            ChainScan{std::nullopt, 0, (old_last_used[chain] ? *old_last_used[chain] + 1 : 0) + gap_limit, gap_limit};
    // The batch after next has its scripts derived while this one's transactions and the
    // next one's histories arrive, one thread per chain; stopped when the chain turns
    // out to end sooner.
    std::array<std::jthread, 2> ahead;
    // The script hashes of the next batch of `chain`, and where it stops.
    auto next_batch = [&](std::uint32_t chain) -> base::Result<std::pair<std::vector<std::string>, std::uint32_t>> {
        const auto& scan = scans[chain];
        const std::uint32_t stop = std::max(scan.end, scan.start + scan.span);
        ahead[chain] = {};  // what it has not derived yet is derived in parallel now
        if (auto last = script_at(static_cast<Chain>(chain), stop - 1); !last) return std::unexpected(last.error());
        std::vector<std::string> hashes;
        hashes.reserve(stop - scan.start);
        for (std::uint32_t i = scan.start; i < stop; ++i) {
            auto script = script_at(static_cast<Chain>(chain), i);
            if (!script) return std::unexpected(script.error());
            hashes.push_back(script_hash(script->span()));
        }
        // A batch that turns out used throughout is followed by one twice as long. On one
        // core, deriving ahead would only take turns with the rest, and cost what the
        // chain's end leaves unused.
        if (usable_cores() > 1) {
            const std::uint32_t ahead_end = stop + std::min(scan.span * 2, MAX_HISTORY_BATCH);
            ahead[chain] = std::jthread{[this, chain, ahead_end](std::stop_token token) {
                derive_ahead(static_cast<Chain>(chain), ahead_end, std::move(token));
            }};
        }
        return std::pair{std::move(hashes), stop};
    };

    std::map<Txid, std::optional<std::uint32_t>> heights;
    std::set<Txid> fetching;
    // Both chains are scanned at once on one download: each batch's histories ask for
    // its transactions and, while the chain's addresses keep turning out used, for the
    // next batch's histories, which go out ahead of the transactions not sent yet.
    std::array<std::uint32_t, 2> batch_stop{};
    const auto ask_batch = [&](std::uint32_t chain, ElectrumClient::ScanRequests& more) -> base::Result<void> {
        auto batch = next_batch(chain);
        if (!batch) return std::unexpected(batch.error());
        batch_stop[chain] = batch->second;
        more.histories(chain, std::move(batch->first));
        return {};
    };
    ElectrumClient::ScanHandlers handlers;
    handlers.histories = [&](std::size_t tag, std::size_t first, std::vector<std::vector<HistoryItem>> histories,
                             bool last, ElectrumClient::ScanRequests& more) -> base::Result<void> {
        const auto chain = static_cast<std::uint32_t>(tag);
        auto& scan = scans[chain];
        std::vector<Txid> fresh;
        for (std::size_t k = 0; k < histories.size(); ++k) {
            const auto& items = histories[k];
            if (items.empty()) continue;
            scan.last_used = scan.start + static_cast<std::uint32_t>(first + k);
            for (const auto& item : items) {
                auto [it, inserted] = heights.emplace(item.txid, item.height);
                if (!inserted && !it->second) it->second = item.height;
                if (!known_txs.contains(item.txid) && fetching.insert(item.txid).second) fresh.push_back(item.txid);
            }
        }
        if (!fresh.empty()) more.transactions(std::move(fresh));
        if (!last) return {};
        const std::uint32_t stop = batch_stop[chain];
        if (scan.last_used && *scan.last_used + gap_limit >= stop)
            scan.span = std::min(scan.span * 2, MAX_HISTORY_BATCH);
        scan.start = stop;
        scan.end = std::max(scan.end, (scan.last_used ? *scan.last_used + 1 : 0) + gap_limit);
        if (scan.start < scan.end) return ask_batch(chain, more);
        ahead[chain] = {};
        return {};
    };
    handlers.transactions = [&](std::span<const Txid> txids, std::vector<std::string> texts,
                                ElectrumClient::ScanRequests&) { return hand_over(txids, std::move(texts)); };
    if (auto r = client.scan_download(
            [&](ElectrumClient::ScanRequests& more) -> base::Result<void> {
                for (std::uint32_t chain = 0; chain < 2; ++chain)
                    if (auto asked = ask_batch(chain, more); !asked) return asked;
                return {};
            },
            handlers);
        !r)
        return std::unexpected(r.error());
    update.last_used = LastUsed{scans[0].last_used, scans[1].last_used};
    if (auto r = take_read(); !r) return std::unexpected(r.error());

    auto now = now_seconds();
    for (const auto& [txid, height] : heights) {
        auto old = old_states.find(txid);
        TxState state{height, old != old_states.end() ? old->second.first_seen : now};
        update.tx_states.emplace(txid, state);
        if (old == old_states.end()) update.has_new_transactions = true;
        queue_kept(txid, *known_txs.at(txid));
    }
    if (!refetch.empty()) {
        if (auto r = download(std::vector<Txid>(refetch.begin(), refetch.end())); !r) return std::unexpected(r.error());
        if (auto r = take_read(); !r) return std::unexpected(r.error());
    }

    std::vector<std::uint32_t> header_heights;
    for (const auto& [txid, state] : update.tx_states)
        if (state.height && !known_headers.contains(*state.height)) header_heights.push_back(*state.height);
    std::sort(header_heights.begin(), header_heights.end());
    header_heights.erase(std::unique(header_heights.begin(), header_heights.end()), header_heights.end());
    if (!header_heights.empty()) {
        auto headers = client.headers(header_heights);
        if (!headers) return std::unexpected(headers.error());
        for (const auto& header : *headers) update.new_headers.emplace(header.height, HeaderInfo{header.hash(), header.time});
    }

    if (workers.jobs() > 0) {
        update.new_unblinded = workers.finish();
        m_unblinds += update.new_unblinded.size();
        if (!update.new_unblinded.empty()) m_threads = workers.threads();
    }
    update.stored_raw_txs = row_writer.finish();

    bool same_states = update.tx_states.size() == old_states.size() &&
                       std::equal(update.tx_states.begin(), update.tx_states.end(), old_states.begin(),
                                  [](const auto& a, const auto& b) { return a.first == b.first && a.second.height == b.second.height; });
    if (same_states && update.new_raw_txs.empty() && update.new_unblinded.empty() && update.new_headers.empty() &&
        old_tip == update.tip && old_last_used == update.last_used)
        return std::optional<Update>{};
    return std::optional<Update>{std::move(update)};
}

base::Result<void> Wallet::apply_update(const Update& update)
{
    std::lock_guard lock{m_mutex};
    auto& state = *m_state;
    StoreWrite write;
    // The transactions new to the wallet; those the scan has stored already are not
    // written again.
    std::map<Txid, base::ByteSpan> added;
    for (const auto& [txid, raw] : update.new_raw_txs) {
        if (state.txs.contains(txid)) continue;
        added.emplace(txid, raw);
        if (!update.stored_raw_txs.contains(txid)) write.new_raw_views.emplace(txid, raw);
    }
    write.tx_states = update.tx_states;
    for (auto& [txid, st] : write.tx_states) {
        // Another update may have been applied since this scan's snapshot: keep the
        // earliest sighting.
        auto old = state.tx_states.find(txid);
        if (old != state.tx_states.end()) st.first_seen = std::min(st.first_seen, old->second.first_seen);
        if (!state.txs.contains(txid) && !added.contains(txid))
            return fail(ErrorCode::invalid_input, "update lists a transaction it does not carry");
    }
    for (const auto& [h, info] : update.new_headers)
        if (!state.headers.contains(h) || state.headers.at(h) != info) write.new_headers.emplace(h, info);
    for (const auto& rec : update.new_unblinded)
        if (!state.unblinded.contains(rec.outpoint))
            write.new_unblinded.push_back(UnblindRecord{
                rec.outpoint, rec.secrets ? std::optional{rec.secrets->clone()} : std::nullopt, rec.sealed});
    write.tip = update.tip;
    for (int c = 0; c < 2; ++c) {
        write.last_used[c] = update.last_used[c];
        if (state.last_used[c] && (!write.last_used[c] || *write.last_used[c] < *state.last_used[c]))
            write.last_used[c] = state.last_used[c];
    }
    if (auto r = m_store->write(write); !r) return r;

    for (const auto& [txid, raw] : added) {
        // What the scan kept of these bytes, when it has it.
        if (auto kept = update.new_txs.find(txid); kept != update.new_txs.end() && kept->second) {
            state.txs.emplace(txid, kept->second);
            continue;
        }
        auto tx = Transaction::parse(raw);
        if (!tx) return fail(ErrorCode::internal, "stored transaction does not parse");
        state.txs.emplace(txid, keep(*tx, m_network));
    }
    state.tx_states = std::move(write.tx_states);
    for (const auto& [h, info] : write.new_headers) state.headers[h] = info;
    for (auto& rec : write.new_unblinded) state.unblinded.emplace(rec.outpoint, std::move(rec.secrets));
    state.tip = write.tip;
    state.last_used = write.last_used;
    return {};
}

std::optional<Tip> Wallet::tip() const
{
    std::lock_guard lock{m_mutex};
    return m_state->tip;
}

std::map<OutPoint, WalletTxOut> Wallet::all_outputs(const State& state) const
{
    std::map<OutPoint, WalletTxOut> outs;
    for (const auto& [txid, st] : state.tx_states) {
        const auto& tx = *state.txs.at(txid);
        for (std::uint32_t vout = 0; vout < tx.outputs.size(); ++vout) {
            auto u = state.unblinded.find(OutPoint{txid, vout});
            if (u == state.unblinded.end() || !u->second) continue;
            auto pos = script_position(tx.outputs[vout].script_pubkey);
            if (!pos) continue;
            const auto& out = tx.outputs[vout];
            outs.emplace(OutPoint{txid, vout}, WalletTxOut{OutPoint{txid, vout}, out.script_pubkey, pos->first, pos->second,
                                                           st.height, u->second->clone(), false, out.value, out.asset});
        }
    }
    for (const auto& [txid, st] : state.tx_states) {
        (void)st;
        for (const auto& prevout : state.txs.at(txid)->prevouts) {
            auto it = outs.find(prevout);
            if (it != outs.end()) it->second.spent = true;
        }
    }
    return outs;
}

WalletTx Wallet::describe(const State& state, const Txid& txid, const std::map<OutPoint, WalletTxOut>& outs) const
{
    const auto& st = state.tx_states.at(txid);
    WalletTx w;
    w.txid = txid;
    const KeptTx& kept = *state.txs.at(txid);
    w.height = st.height;
    w.timestamp = st.first_seen;
    if (st.height) {
        auto h = state.headers.find(*st.height);
        if (h != state.headers.end()) w.timestamp = h->second.time;
    }
    w.fee = kept.fee;
    w.vsize = kept.vsize;
    for (std::uint32_t i = 0; i < kept.prevouts.size(); ++i) {
        auto it = outs.find(kept.prevouts[i]);
        if (it == outs.end()) continue;
        w.balance[it->second.secrets.asset] -= static_cast<std::int64_t>(it->second.secrets.value);
        w.own_inputs.emplace_back(i, it->second.clone());
    }
    for (std::uint32_t vout = 0; vout < kept.outputs.size(); ++vout) {
        auto it = outs.find(OutPoint{txid, vout});
        if (it == outs.end()) continue;
        w.balance[it->second.secrets.asset] += static_cast<std::int64_t>(it->second.secrets.value);
        w.own_outputs.push_back(it->second.clone());
    }
    return w;
}

std::vector<WalletTx> Wallet::transactions() const
{
    std::lock_guard lock{m_mutex};
    auto outs = all_outputs(*m_state);
    std::vector<WalletTx> list;
    list.reserve(m_state->tx_states.size());
    for (const auto& [txid, st] : m_state->tx_states) list.push_back(describe(*m_state, txid, outs));
    std::stable_sort(list.begin(), list.end(), [](const WalletTx& a, const WalletTx& b) {
        auto key = [](const WalletTx& t) { return t.height ? *t.height : UINT32_MAX; };
        return key(a) > key(b);
    });
    return list;
}

base::Result<WalletTx> Wallet::transaction(const Txid& txid) const
{
    std::lock_guard lock{m_mutex};
    if (!m_state->tx_states.contains(txid))
        return fail(ErrorCode::not_found, "can't find transaction " + txid.to_display_hex());
    return describe(*m_state, txid, all_outputs(*m_state));
}

std::vector<WalletTxOut> Wallet::txos() const
{
    std::lock_guard lock{m_mutex};
    std::vector<WalletTxOut> list;
    for (auto& [op, out] : all_outputs(*m_state)) list.push_back(std::move(out));
    return list;
}

std::vector<WalletTxOut> Wallet::utxos() const
{
    auto all = txos();
    std::erase_if(all, [](const WalletTxOut& o) { return o.spent; });
    return all;
}

std::map<liquid::AssetId, std::uint64_t> Wallet::balance() const
{
    std::map<liquid::AssetId, std::uint64_t> sums;
    for (const auto& out : utxos()) sums[out.secrets.asset] += out.secrets.value;
    return sums;
}

std::uint32_t Wallet::next_unused_index(Chain chain) const
{
    std::lock_guard lock{m_mutex};
    const auto& last = m_state->last_used[static_cast<std::uint32_t>(chain)];
    return last ? *last + 1 : 0;
}

base::Result<std::string> Wallet::address(Chain chain, std::uint32_t index) const
{
    return m_descriptor.address(m_network, static_cast<std::uint32_t>(chain), index);
}

base::Result<liquid::Txid> Wallet::broadcast(ElectrumClient& client, const Transaction& tx)
{
    return client.broadcast(tx);
}

WalletStats Wallet::stats() const
{
    return WalletStats{m_unblinds.load(), m_downloaded.load(), m_threads.load()};
}

}  // namespace corvanta::wallet_kit
