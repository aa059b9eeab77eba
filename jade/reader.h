#pragma once
// The incoming bytes of one request and the search for its reply in them. Messages are
// bare CBOR items with no framing: an item's end is found by decoding it. An item that
// is not complete yet waits for more bytes; bytes that can never start an item are
// dropped one at a time until the stream makes sense again, so garbage ahead of a reply
// cannot hide it. Items with another id are dropped. One request's thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/error.h"
#include "base/cbor/cbor.h"

namespace corvanta::jade::reader {

/// A byte buffer with a read position.
class Reader {
public:
    void add(base::ByteSpan bytes) { m_buf.insert(m_buf.end(), bytes.begin(), bytes.end()); }
    void rewind() { m_pos = 0; }
    /// Copies n bytes from the position and advances it. Errors: fewer than n bytes
    /// remain ("buffer underrun"); the position stays.
    [[nodiscard]] base::Result<base::Bytes> read_exact(std::size_t n);
    /// Removes and returns the bytes before the position; the position becomes 0.
    base::Bytes take_consumed();
    /// Drops `n` bytes from the front (malformed input).
    void drop_front(std::size_t n);
    [[nodiscard]] base::ByteSpan unread() const { return base::ByteSpan{m_buf}.subspan(m_pos); }
    [[nodiscard]] std::size_t size() const { return m_buf.size(); }
    void advance(std::size_t n) { m_pos += n; }

private:
    base::Bytes m_buf;
    std::size_t m_pos = 0;
};

/// The reply search of one request.
class ReplyReader {
public:
    /// `redact_result`: the debug dump of received items leaves out the "result" value
    /// (the master blinding key is a secret).
    ReplyReader(std::string id, bool redact_result) : m_id{std::move(id)}, m_redact{redact_result} {}

    /// Adds a chunk and looks for the reply: the frame whose "id" text equals this
    /// request's id, or none while it has not arrived yet.
    [[nodiscard]] std::optional<cbor::Item> feed(base::ByteSpan chunk);

    /// Counters for tests and logs.
    [[nodiscard]] std::size_t dropped_items() const { return m_dropped_items; }
    [[nodiscard]] std::size_t dropped_bytes() const { return m_dropped_bytes; }

private:
    std::string m_id;
    bool m_redact;
    Reader m_reader;
    std::size_t m_dropped_items = 0;
    std::size_t m_dropped_bytes = 0;
};

/// The dump of a received item for the debug log, with "result" left out when asked.
[[nodiscard]] std::string dump_received(const cbor::Item& item, bool redact_result);

/// The dump of a request for the debug log: blinding factors ("abf", "vbf" anywhere in
/// it) are left out, since they open the wallet's amounts.
[[nodiscard]] std::string dump_sent(const cbor::Item& item);

}  // namespace corvanta::jade::reader
