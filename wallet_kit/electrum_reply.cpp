#include "wallet_kit/electrum_reply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "liquid/crypto/hash.h"

namespace corvanta::wallet_kit {

using base::ErrorCode;
using base::fail;
using nlohmann::json;

namespace {

// Eight characters at a time, as the bytes of a 64-bit word: a first sync reads megabytes
// of hex, which a loop over single characters spends most of its time on. Each test sets
// the top bit of some byte exactly when one of the eight characters fails it (carries and
// borrows between bytes can only add flags beside a true one).
constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH = 0x8080808080808080ULL;

std::uint64_t load8(const char* p)
{
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    return w;
}

/// Whether every character of [p, stop) is printable ASCII other than a backslash.
bool plain_ascii(const char* p, const char* stop)
{
#if defined(__SSE2__)
    // Sixteen at a time where the processor has the vector registers (every x86-64): the
    // signed compare below 0x20 takes the bytes of 0x80 and above too.
    for (; stop - p >= 16; p += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i bad =
            _mm_or_si128(_mm_cmplt_epi8(c, _mm_set1_epi8(0x20)),
                         _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(0x7f)), _mm_cmpeq_epi8(c, _mm_set1_epi8('\\'))));
        if (_mm_movemask_epi8(bad) != 0) return false;
    }
#endif
    std::uint64_t bad = 0;
    for (; stop - p >= 8; p += 8) {
        const std::uint64_t w = load8(p);
        const std::uint64_t slash = w ^ (ONES * '\\');
        bad |= (w - ONES * 0x20) & ~w;   // below 0x20
        bad |= (w + ONES) | w;           // 0x7f or above
        bad |= (slash - ONES) & ~slash;  // a backslash
    }
    if ((bad & HIGH) != 0) return false;
    return std::all_of(p, stop, [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; });
}

base::Result<RpcReply> read_reply(json& item)
{
    if (!item.is_object()) return fail(ErrorCode::invalid_input, "electrum reply is not an object");
    auto id = item.find("id");
    if (id == item.end() || !id->is_number_unsigned())
        return fail(ErrorCode::invalid_input, "electrum reply without a request id");
    RpcReply reply;
    reply.id = id->get<std::uint64_t>();
    auto error = item.find("error");
    if (error != item.end() && !error->is_null()) {
        std::string text = "server error";
        if (error->is_object()) {
            auto message = error->find("message");
            if (message != error->end() && message->is_string()) text = message->get<std::string>();
        } else if (error->is_string()) {
            text = error->get<std::string>();
        }
        reply.error = std::move(text);
        return reply;
    }
    auto result = item.find("result");
    if (result == item.end()) return fail(ErrorCode::invalid_input, "electrum reply with neither result nor error");
    reply.result = std::move(*result);  // a transaction's hex is large: moved, not copied
    return reply;
}

/// The line servers send for a batch of transactions or headers: one or an array of
/// successful replies, each a flat object of "jsonrpc", "id" (an unsigned integer) and
/// "result" (a text without escapes, an unsigned integer or null). Its megabytes of hex
/// are taken with one search for the closing quote each, where the general parser reads
/// them a character at a time (most of a first sync's time on its reading thread).
/// Anything else, errors and notifications included, gives none: the general parser reads
/// and judges it, so both give the same answer for every line.
class FlatReplies {
public:
    explicit FlatReplies(std::string_view line) : m_at{line.data()}, m_end{line.data() + line.size()} {}

    std::optional<ReplyLine> read()
    {
        ReplyLine out;
        skip_space();
        if (peek() == '[') {
            ++m_at;
            skip_space();
            for (;;) {
                if (!read_reply(out)) return std::nullopt;
                skip_space();
                if (peek() == ']') break;
                if (peek() != ',') return std::nullopt;
                ++m_at;
                skip_space();
            }
            ++m_at;
        } else if (!read_reply(out)) {
            return std::nullopt;
        }
        skip_space();
        if (m_at != m_end) return std::nullopt;
        return out;
    }

private:
    [[nodiscard]] char peek() const { return m_at != m_end ? *m_at : '\0'; }

    void skip_space()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r')) ++m_at;
    }

    /// A text of printable ASCII without escapes, after its opening quote.
    std::optional<std::string_view> read_text()
    {
        if (peek() != '"') return std::nullopt;
        const char* start = ++m_at;
        const void* quote = std::memchr(start, '"', static_cast<std::size_t>(m_end - start));
        if (quote == nullptr) return std::nullopt;
        const auto* stop = static_cast<const char*>(quote);
        // Escapes, control and non-ASCII characters are the general parser's to judge.
        if (!plain_ascii(start, stop)) return std::nullopt;
        m_at = stop + 1;
        return std::string_view{start, static_cast<std::size_t>(stop - start)};
    }

    /// An unsigned integer as JSON writes it (no sign, fraction, exponent or leading zero).
    std::optional<std::uint64_t> read_unsigned()
    {
        const char* start = m_at;
        std::uint64_t value = 0;
        auto [stop, ec] = std::from_chars(start, m_end, value);
        if (ec != std::errc{} || stop == start || (*start == '0' && stop - start > 1)) return std::nullopt;
        if (stop != m_end && (*stop == '.' || *stop == 'e' || *stop == 'E')) return std::nullopt;
        m_at = stop;
        return value;
    }

    bool read_null()
    {
        if (m_end - m_at < 4 || std::string_view{m_at, 4} != "null") return false;
        m_at += 4;
        return true;
    }

    bool read_reply(ReplyLine& out)
    {
        if (peek() != '{') return false;
        ++m_at;
        std::optional<std::uint64_t> id;
        std::optional<json> result;
        bool jsonrpc = false;
        bool error = false;
        for (;;) {
            skip_space();
            auto key = read_text();
            if (!key) return false;
            skip_space();
            if (peek() != ':') return false;
            ++m_at;
            skip_space();
            if (*key == "id" && !id) {
                id = read_unsigned();
                if (!id) return false;
            } else if (*key == "result" && !result) {
                if (peek() == '"') {
                    auto text = read_text();
                    if (!text) return false;
                    result.emplace(std::string{*text});
                } else if (read_null()) {
                    result.emplace(nullptr);
                } else if (auto number = read_unsigned()) {
                    result.emplace(*number);
                } else {
                    return false;
                }
            } else if (*key == "jsonrpc" && !jsonrpc) {
                if (!read_text()) return false;
                jsonrpc = true;
            } else if (*key == "error" && !error) {
                if (!read_null()) return false;  // an error's text is read by the general parser
                error = true;
            } else {
                return false;  // another member, or a member twice
            }
            skip_space();
            if (peek() == '}') break;
            if (peek() != ',') return false;
            ++m_at;
        }
        ++m_at;
        if (!id || !result) return false;
        out.replies.push_back(RpcReply{*id, std::move(*result), std::nullopt});
        return true;
    }

    const char* m_at;
    const char* m_end;
};

}  // namespace

base::Result<ReplyLine> parse_reply_line(std::string_view line)
{
    if (auto flat = FlatReplies{line}.read()) return std::move(*flat);
    return parse_reply_line_general(line);
}

base::Result<ReplyLine> parse_reply_line_general(std::string_view line)
{
    json doc = json::parse(line.begin(), line.end(), nullptr, false);
    if (doc.is_discarded()) return fail(ErrorCode::invalid_input, "electrum reply is not JSON");
    ReplyLine out;
    if (doc.is_object() && doc.contains("method") && !doc.contains("id")) {
        out.notification = true;
        return out;
    }
    if (doc.is_array()) {
        out.replies.reserve(doc.size());
        for (auto& item : doc) {
            auto reply = read_reply(item);
            if (!reply) return std::unexpected(reply.error());
            out.replies.push_back(std::move(*reply));
        }
        return out;
    }
    auto reply = read_reply(doc);
    if (!reply) return std::unexpected(reply.error());
    out.replies.push_back(std::move(*reply));
    return out;
}

base::Result<std::vector<HistoryItem>> read_history(const json& result)
{
    if (!result.is_array()) return fail(ErrorCode::invalid_input, "history is not a list");
    std::vector<HistoryItem> items;
    items.reserve(result.size());
    for (const auto& entry : result) {
        if (!entry.is_object()) return fail(ErrorCode::invalid_input, "history entry is not an object");
        auto hash = entry.find("tx_hash");
        auto height = entry.find("height");
        if (hash == entry.end() || !hash->is_string() || height == entry.end() || !height->is_number_integer())
            return fail(ErrorCode::invalid_input, "history entry without tx_hash and height");
        auto txid = liquid::Txid::from_display_hex(hash->get_ref<const std::string&>());
        if (!txid) return fail(ErrorCode::invalid_input, "history entry with an invalid tx_hash");
        HistoryItem item{*txid, std::nullopt};
        if (height->is_number_unsigned()) {
            auto h = height->get<std::uint64_t>();
            if (h > std::numeric_limits<std::uint32_t>::max())
                return fail(ErrorCode::invalid_input, "history entry with an invalid height");
            if (h > 0) item.height = static_cast<std::uint32_t>(h);
        } else if (height->get<std::int64_t>() < -1) {
            return fail(ErrorCode::invalid_input, "history entry with an invalid height");
        }
        items.push_back(item);
    }
    return items;
}

base::Result<base::Bytes> read_hex(const json& result)
{
    if (!result.is_string()) return fail(ErrorCode::invalid_input, "expected a hex text");
    const auto& text = result.get_ref<const std::string&>();
    if (text.size() % 2 != 0) return fail(ErrorCode::invalid_input, "expected a hex text");
    base::Bytes bytes(text.size() / 2);
    if (auto r = decode_hex(text, bytes); !r) return std::unexpected(r.error());
    return bytes;
}

base::Result<void> decode_hex(std::string_view text, std::span<std::uint8_t> bytes)
{
    if (text.size() != 2 * bytes.size()) return fail(ErrorCode::invalid_input, "expected a hex text");
    // A first sync decodes megabytes of transactions here: eight digits at a time where
    // words are little-endian, the rest by a table look-up per digit; the bad digits are
    // collected into one flag instead of a branch each.
    static constexpr auto VALUES = [] {
        std::array<std::uint8_t, 256> t{};
        t.fill(0xff);
        for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
        return t;
    }();
    std::size_t i = 0;
    std::uint8_t bad = 0;
#if defined(__SSE2__)
    {
        // Sixteen bytes from 32 digits in vector registers, by the same rules as the
        // words below (signed compares leave the bytes of 0x80 and above out of both ranges).
        const __m128i low_nibble = _mm_set1_epi8(0x0f);
        const __m128i low_byte = _mm_set1_epi16(0x00ff);
        int valid = 0xffff;
        const auto values = [&](const char* at) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i folded = _mm_or_si128(c, _mm_set1_epi8(0x20));
            const __m128i digit =
                _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
            const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)),
                                                 _mm_cmplt_epi8(folded, _mm_set1_epi8('f' + 1)));
            valid &= _mm_movemask_epi8(_mm_or_si128(digit, letter));
            const __m128i v = _mm_add_epi8(_mm_and_si128(c, low_nibble), _mm_and_si128(letter, _mm_set1_epi8(9)));
            // Each 16-bit lane holds a byte's two digits, the first in its low half.
            return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, low_byte), 4), _mm_srli_epi16(v, 8));
        };
        for (; i + 16 <= bytes.size(); i += 16) {
            const __m128i first = values(text.data() + 2 * i);
            const __m128i second = values(text.data() + 2 * i + 16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes.data() + i), _mm_packus_epi16(first, second));
        }
        if (valid != 0xffff) return fail(ErrorCode::invalid_input, "expected a hex text");
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Four bytes from eight digits: each character's value is its low nibble, plus 9
        // for a letter (bit 6 set); the digits and letters are told by range tests that
        // cannot carry between bytes once the top bits are known clear.
        constexpr auto at_least = [](std::uint64_t x, std::uint8_t lo) { return (x + ONES * (0x80u - lo)) & HIGH; };
        constexpr auto above = [](std::uint64_t x, std::uint8_t hi) { return (x + ONES * (0x7fu - hi)) & HIGH; };
        std::uint64_t flags = 0;
        for (; i + 4 <= bytes.size(); i += 4) {
            const std::uint64_t w = load8(text.data() + 2 * i);
            const std::uint64_t x = w & ~HIGH;
            const std::uint64_t folded = x | (ONES * 0x20);  // 'A'..'F' as 'a'..'f'
            const std::uint64_t digit = at_least(x, '0') & ~above(x, '9');
            const std::uint64_t letter = at_least(folded, 'a') & ~above(folded, 'f');
            flags |= (w & HIGH) | ((digit | letter) ^ HIGH);
            const std::uint64_t v = (x & (ONES * 0x0f)) + ((x >> 6) & ONES) * 9;
            std::uint64_t p = ((v & 0x00ff00ff00ff00ffULL) << 4) | ((v >> 8) & 0x00ff00ff00ff00ffULL);
            p = (p | (p >> 8)) & 0x0000ffff0000ffffULL;
            p = (p | (p >> 16)) & 0x00000000ffffffffULL;
            const auto out = static_cast<std::uint32_t>(p);
            std::memcpy(bytes.data() + i, &out, 4);
        }
        if (flags != 0) return fail(ErrorCode::invalid_input, "expected a hex text");
    }
    for (; i < bytes.size(); ++i) {
        const std::uint8_t hi = VALUES[static_cast<unsigned char>(text[2 * i])];
        const std::uint8_t lo = VALUES[static_cast<unsigned char>(text[2 * i + 1])];
        bad |= static_cast<std::uint8_t>(hi | lo);
        bytes[i] = static_cast<std::uint8_t>((hi << 4) | (lo & 0x0f));
    }
    if ((bad & 0xf0) != 0) return fail(ErrorCode::invalid_input, "expected a hex text");
    return {};
}

base::Result<liquid::BlockHeader> read_tip(const json& result)
{
    if (!result.is_object()) return fail(ErrorCode::invalid_input, "tip is not an object");
    auto height = result.find("height");
    auto hex = result.find("hex");
    if (height == result.end() || !height->is_number_unsigned() || hex == result.end())
        return fail(ErrorCode::invalid_input, "tip without height and header");
    auto bytes = read_hex(*hex);
    if (!bytes) return std::unexpected(bytes.error());
    auto header = liquid::BlockHeader::parse(*bytes);
    if (!header) return fail(ErrorCode::invalid_input, "tip header: " + header.error().text());
    if (header->height != height->get<std::uint64_t>())
        return fail(ErrorCode::invalid_input, "tip header does not carry the stated height");
    return header;
}

base::Result<liquid::Txid> read_txid(const json& result)
{
    if (!result.is_string()) return fail(ErrorCode::invalid_input, "broadcast answer is not a txid");
    auto txid = liquid::Txid::from_display_hex(result.get_ref<const std::string&>());
    if (!txid) return fail(ErrorCode::invalid_input, "broadcast answer is not a txid");
    return *txid;
}

std::string script_hash(base::ByteSpan script_pubkey)
{
    auto digest = liquid::sha256(script_pubkey);
    std::reverse(digest.begin(), digest.end());
    return base::to_hex(digest);
}

}  // namespace corvanta::wallet_kit
