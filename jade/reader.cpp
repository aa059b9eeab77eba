/*
 * Cuts a stream of received bytes into CBOR items, picks out the reply that carries the awaited
 * id, and renders items for the log with sensitive values masked. ReplyReader::feed appends each
 * chunk to a Reader buffer and decodes from its front until it finds the matching reply or runs
 * short of data. Bytes that can't be decoded and items with another id are removed and counted, so
 * neither blocks a later reply.
 */
#include "jade/reader.h"

#include "common/log/log.h"

namespace corvanta::jade::reader {
namespace {
constexpr std::string_view MODULE = "corvanta_jade::reader";
}

base::Result<base::Bytes> Reader::read_exact(std::size_t n)
{
    // m_pos never passes the end of the buffer, so the subtraction can't wrap. With 10 bytes
    // buffered and m_pos at 4, asking for 7 fails and leaves the position unchanged.
    if (m_buf.size() - m_pos < n) return base::fail(base::ErrorCode::invalid_input, "buffer underrun");
    base::Bytes out(m_buf.begin() + static_cast<std::ptrdiff_t>(m_pos),
                    m_buf.begin() + static_cast<std::ptrdiff_t>(m_pos + n));
    m_pos += n;
    return out;
}

// Returns the bytes before m_pos and removes them; unread bytes move to the front, which is why
// m_pos restarts at 0.
base::Bytes Reader::take_consumed()
{
    base::Bytes out(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(m_pos));
    m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(m_pos));
    m_pos = 0;
    return out;
}

void Reader::drop_front(std::size_t n)
{
    // Clamped so that erasing can't run past the end.
    n = std::min(n, m_buf.size());
    m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(n));
    m_pos = 0;
}

// Masks only a top-level result, leaving the id and any error readable in the log.
std::string dump_received(const cbor::Item& item, bool redact_result)
{
    if (!redact_result || item.map() == nullptr) return cbor::dump(item);
    cbor::Map copy;
    for (const auto& [k, v] : *item.map()) {
        const auto* t = k.text();
        if (t != nullptr && *t == "result") {
            copy.emplace_back(k, cbor::Item{std::string{"<redacted>"}});
        } else {
            copy.emplace_back(k, v);
        }
    }
    return cbor::dump(cbor::Item{std::move(copy)});
}

namespace {

// Builds a masked copy at every depth, since these keys sit inside nested maps and arrays; the
// item to be sent is untouched.
cbor::Item without_blinders(const cbor::Item& item)
{
    if (const auto* a = item.array()) {
        cbor::Array out;
        for (const auto& e : *a) out.push_back(without_blinders(e));
        return cbor::Item{std::move(out)};
    }
    const auto* m = item.map();
    if (m == nullptr) return item;
    cbor::Map out;
    for (const auto& [k, v] : *m) {
        const auto* t = k.text();
        if (t != nullptr && (*t == "abf" || *t == "vbf")) {
            out.emplace_back(k, cbor::Item{std::string{"<redacted>"}});
        } else {
            out.emplace_back(k, without_blinders(v));
        }
    }
    return cbor::Item{std::move(out)};
}

}  // namespace

std::string dump_sent(const cbor::Item& item) { return cbor::dump(without_blinders(item)); }

// Returns at the first match; bytes behind it stay buffered for the next call.
std::optional<cbor::Item> ReplyReader::feed(base::ByteSpan chunk)
{
    m_reader.add(chunk);
    for (;;) {
        m_reader.rewind();
        if (m_reader.size() == 0) return std::nullopt;
        auto decoded = cbor::decode_front(m_reader.unread());
        // Keeps the partial bytes: a 20-byte reply arriving as 12 and 8 bytes is decoded on the
        // second call.
        if (std::holds_alternative<cbor::Incomplete>(decoded)) {
            CORVANTA_LOG(debug, MODULE, "decode failed: incomplete item, wait for more data");
            return std::nullopt;
        }
        if (const auto* bad = std::get_if<cbor::Malformed>(&decoded)) {
            // Bytes that no later byte can make whole: drop the first one and look again,
            // so whatever valid message follows is still found.
            CORVANTA_LOG(debug, MODULE, "decode failed: {}, drop one byte", bad->reason);
            m_reader.drop_front(1);
            ++m_dropped_bytes;
            continue;
        }
        auto& d = std::get<cbor::Decoded>(decoded);
        // The item leaves the buffer before its id is checked, otherwise a rejected one would be
        // decoded again forever.
        m_reader.advance(d.consumed);
        (void)m_reader.take_consumed();
        CORVANTA_LOG(debug, MODULE, "recv: {}", dump_received(d.item, m_redact));
        const auto* id = d.item.find("id");
        if (id != nullptr && id->text() != nullptr && *id->text() == m_id) return std::move(d.item);
        CORVANTA_LOG(debug, MODULE, "drop unexpected message");
        ++m_dropped_items;
    }
}

}  // namespace corvanta::jade::reader
