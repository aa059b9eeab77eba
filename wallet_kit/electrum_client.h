#pragma once
// A blocking Electrum client: newline-delimited JSON-RPC over TCP or TLS (certificate
// and host-name validation), optionally through a SOCKS5 proxy. Every exchange is
// bounded by the request time-out; a line longer than the limit is refused. A broken
// connection is re-opened once by the next request, so one dropped link never stops a
// wallet for good.
//
// Thread safety: one thread at a time per client (the update thread that owns it);
// an ElectrumStop may be triggered from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "liquid/tx/transaction.h"
#include "wallet_kit/electrum_reply.h"

namespace corvanta::wallet_kit {

/// A downloaded transaction: its bytes as served, and the transaction they parse to.
struct FetchedTx {
    base::Bytes raw;
    std::shared_ptr<const liquid::Transaction> tx;
};

/// Reads a transaction as a server serves it (hex text) into `out`, which holds half as
/// many bytes as the text has digits, and checks that the bytes parse and hash to
/// `txid`. Errors (invalid_input): not hex of that length, "electrum: transaction does
/// not parse: ...", "electrum: transaction does not match its id". Any thread.
[[nodiscard]] base::Result<liquid::Transaction> read_transaction(std::string_view hex, const liquid::Txid& txid,
                                                                 std::span<std::uint8_t> out);

/// Where the server is.
struct ElectrumUrl {
    std::string host;
    std::uint16_t port = 0;
    bool tls = false;
    bool validate_domain = false;  ///< only meaningful with tls
};

/// Makes a URL from "host:port" ("[v6]:port" for IPv6). Refuses a text with a scheme
/// ("tcp://", "ssl://", anything with "://"): the scheme is chosen by `tls`.
/// Errors (invalid_input): "invalid electrum url: ..." with the reason.
[[nodiscard]] base::Result<ElectrumUrl> make_electrum_url(std::string_view host_port, bool tls, bool validate_domain);

/// Ends the blocking work of the clients given it (ElectrumOptions::stop), from any
/// thread: once stopped, the call a client is in returns at once with the network error
/// "electrum: stopped", and so does every later call or connect. For the owner of a
/// client's thread that must join it without waiting out a scan or the time-outs.
class ElectrumStop {
public:
    /// Idempotent; any thread. Does not block beyond a lock the clients hold briefly.
    void stop();
    [[nodiscard]] bool stopped() const { return m_stopped.load(); }

    /// For the clients: `wake` (called under this object's lock) makes the client's wait
    /// return; the client detaches before it goes. The returned id names the attachment.
    [[nodiscard]] std::uint64_t attach(std::function<void()> wake);
    void detach(std::uint64_t id);

private:
    std::atomic<bool> m_stopped{false};
    std::mutex m_mutex;
    std::uint64_t m_next_id = 0;
    std::map<std::uint64_t, std::function<void()>> m_wakers;
};

struct ElectrumOptions {
    ElectrumUrl url;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// SOCKS5 proxy "host:port"; the server's name is resolved by the proxy.
    std::optional<std::string> socks5_proxy;
    /// Longest reply line accepted (a batch of transactions can be large).
    std::size_t max_line = 64u << 20;
    /// Extra PEM file of trusted certificates (a private test authority); the system
    /// store is always trusted as well. The shipped configuration never sets it, so
    /// released builds trust the system store alone.
    std::optional<std::string> ca_file;
    /// Requests per batch line.
    std::size_t batch_size = 100;
    /// Ends the client's blocking work from another thread; none: only the time-outs do.
    std::shared_ptr<ElectrumStop> stop;
};

class ElectrumClient {
public:
    /// Connects (and, for TLS, verifies the certificate chain and, when asked, the host
    /// name) and checks the server speaks Electrum ("server.version").
    /// Errors (network): the failing step and the system's text; a time-out says so.
    [[nodiscard]] static base::Result<std::unique_ptr<ElectrumClient>> connect(ElectrumOptions options);
    ~ElectrumClient();
    ElectrumClient(const ElectrumClient&) = delete;
    ElectrumClient& operator=(const ElectrumClient&) = delete;

    /// One request per element of `params`, sent as batches; results in that order.
    /// Any server error fails the whole call with its text. Batches are sent a few ahead
    /// of the replies, so the server prepares the next while this side reads the last;
    /// the time-out bounds the wait for each reply line.
    [[nodiscard]] base::Result<std::vector<nlohmann::json>> batch_call(std::string_view method,
                                                                       const std::vector<nlohmann::json>& params);
    [[nodiscard]] base::Result<nlohmann::json> call(std::string_view method, const nlohmann::json& params);

    /// Histories of Electrum script hashes, in order.
    [[nodiscard]] base::Result<std::vector<std::vector<HistoryItem>>> histories(const std::vector<std::string>& hashes);
    /// Raw transactions by id, in order; each is checked to hash to its id.
    [[nodiscard]] base::Result<std::vector<base::Bytes>> transactions(const std::vector<liquid::Txid>& txids);
    /// As transactions, keeping what the id check parsed (so callers need not parse again).
    [[nodiscard]] base::Result<std::vector<FetchedTx>> fetch_transactions(const std::vector<liquid::Txid>& txids);
    /// As fetch_transactions, handing each batch to `each` as soon as it is in and
    /// checked, in order (`first` is the index in `txids` of its first transaction), and
    /// keeping nothing: the memory used is a few batches' whatever the count. An error
    /// from `each` ends the download with it.
    using FetchedBatch = std::function<base::Result<void>(std::size_t first, std::vector<FetchedTx> batch)>;
    [[nodiscard]] base::Result<void> fetch_transactions(const std::vector<liquid::Txid>& txids, const FetchedBatch& each);
    /// As fetch_transactions(txids, each), then the histories of `hashes` on the same
    /// pipeline: asked for while the last transactions are still on their way, so a scan
    /// has its next batch's histories as soon as it has handled this one's transactions.
    [[nodiscard]] base::Result<std::vector<std::vector<HistoryItem>>> fetch_transactions_then_histories(
        const std::vector<liquid::Txid>& txids, const FetchedBatch& each, const std::vector<std::string>& hashes);
    /// As fetch_transactions_then_histories, handing over each batch of transactions as
    /// the hex texts served, unchecked: `each` must read every text with read_transaction
    /// before it trusts or stores it (a scan does that on its worker threads).
    using TextBatch = std::function<base::Result<void>(std::size_t first, std::vector<std::string> texts)>;
    [[nodiscard]] base::Result<std::vector<std::vector<HistoryItem>>> fetch_transaction_texts_then_histories(
        const std::vector<liquid::Txid>& txids, const TextBatch& each, const std::vector<std::string>& hashes);
    /// What a scan asks for while its download runs. Histories go out before any
    /// transaction not sent yet: each tells what else there is to ask for.
    class ScanRequests {
    public:
        virtual ~ScanRequests() = default;
        /// The histories of `hashes`, answered under `tag` (the caller's).
        virtual void histories(std::size_t tag, std::vector<std::string> hashes) = 0;
        /// The transactions `txids`, answered as hex texts served, unchecked.
        virtual void transactions(std::vector<liquid::Txid> txids) = 0;
    };
    struct ScanHandlers {
        /// Histories of a request, a line at a time in order: those of its hashes from
        /// `first` on; `last` with its last line.
        std::function<base::Result<void>(std::size_t tag, std::size_t first,
                                         std::vector<std::vector<HistoryItem>> items, bool last, ScanRequests& more)>
            histories;
        /// Texts of transactions, a line at a time, `txids` those they were asked for by:
        /// `texts` must each be read with read_transaction before they are trusted.
        std::function<base::Result<void>(std::span<const liquid::Txid> txids, std::vector<std::string> texts,
                                         ScanRequests& more)>
            transactions;
    };
    /// One pipeline for a whole scan: `start` asks for the first requests, each handler
    /// may ask for more as their answers come, and the call ends once every request is
    /// answered and handed over (in the order sent) or at the first error, a handler's
    /// included. The server always has lines to answer while any are wanted.
    [[nodiscard]] base::Result<void> scan_download(const std::function<base::Result<void>(ScanRequests&)>& start,
                                                   const ScanHandlers& handlers);
    /// Block headers at the given heights (legacy or dynamic-federation form), each
    /// checked to carry its height.
    [[nodiscard]] base::Result<std::vector<liquid::BlockHeader>> headers(const std::vector<std::uint32_t>& heights);
    /// The chain tip header.
    [[nodiscard]] base::Result<liquid::BlockHeader> tip();
    /// Sends a transaction; the server's answer must be its txid. A client whose
    /// connection is down tries to re-open it once within the time-out, and answers
    /// with an error otherwise.
    [[nodiscard]] base::Result<liquid::Txid> broadcast(const liquid::Transaction& tx);

    /// Requests sent since connect (each element of a batch counts once).
    [[nodiscard]] std::uint64_t request_count() const;
    /// Lines sent since connect: a batch is one round trip however many requests it holds.
    [[nodiscard]] std::uint64_t round_trip_count() const;
    [[nodiscard]] bool connected() const;

    struct Impl;

private:
    explicit ElectrumClient(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace corvanta::wallet_kit
