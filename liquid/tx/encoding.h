#pragma once
// Bounded reader and writer for the consensus byte encodings (little-endian integers,
// CompactSize, length-prefixed byte strings). Every read checks the remaining length,
// so a hostile length or count can never make us read past the end or allocate more
// than the input could describe.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::liquid {

/// Largest CompactSize value a reader accepts (as the node does).
inline constexpr std::uint64_t MAX_COMPACT_SIZE = 0x02000000;

/// Reads from a borrowed span; the span must outlive the reader. Single owner.
/// Every read fails with ErrorCode::invalid_input ("unexpected end of data" and
/// similar) and then leaves the position unspecified. Variable time.
class ByteReader {
public:
    explicit ByteReader(base::ByteSpan data) : m_data{data} {}

    [[nodiscard]] std::size_t remaining() const { return m_data.size() - m_pos; }
    [[nodiscard]] std::size_t position() const { return m_pos; }
    [[nodiscard]] bool empty() const { return remaining() == 0; }

    [[nodiscard]] base::Result<std::uint8_t> u8();
    [[nodiscard]] base::Result<std::uint32_t> u32_le();
    [[nodiscard]] base::Result<std::uint64_t> u64_le();
    [[nodiscard]] base::Result<std::uint64_t> u64_be();
    /// Minimal-form CompactSize, at most MAX_COMPACT_SIZE.
    [[nodiscard]] base::Result<std::uint64_t> compact_size();
    /// A CompactSize count of elements each at least `min_element_size` bytes long;
    /// refused when the rest of the input could not hold that many.
    [[nodiscard]] base::Result<std::size_t> count(std::size_t min_element_size);
    /// The next `n` bytes, borrowed from the input.
    [[nodiscard]] base::Result<base::ByteSpan> take(std::size_t n);
    [[nodiscard]] base::Result<base::Bytes> bytes(std::size_t n);
    /// CompactSize length followed by that many bytes.
    [[nodiscard]] base::Result<base::Bytes> var_bytes();
    /// CompactSize count followed by that many var_bytes items (a witness stack).
    [[nodiscard]] base::Result<std::vector<base::Bytes>> stack();
    template <std::size_t N>
    [[nodiscard]] base::Result<std::array<std::uint8_t, N>> array()
    {
        auto span = take(N);
        if (!span) return std::unexpected(span.error());
        std::array<std::uint8_t, N> out{};
        std::copy(span->begin(), span->end(), out.begin());
        return out;
    }

private:
    base::ByteSpan m_data;
    std::size_t m_pos = 0;
};

/// Appends to an owned buffer. Variable time.
class ByteWriter {
public:
    ByteWriter() = default;

    void u8(std::uint8_t v) { m_out.push_back(v); }
    void u32_le(std::uint32_t v);
    void u64_le(std::uint64_t v);
    void u64_be(std::uint64_t v);
    void compact_size(std::uint64_t v);
    void bytes(base::ByteSpan data) { m_out.insert(m_out.end(), data.begin(), data.end()); }
    void var_bytes(base::ByteSpan data)
    {
        compact_size(data.size());
        bytes(data);
    }
    void stack(const std::vector<base::Bytes>& items);

    [[nodiscard]] const base::Bytes& data() const { return m_out; }
    [[nodiscard]] base::Bytes take() { return std::move(m_out); }

private:
    base::Bytes m_out;
};

/// Size of the CompactSize encoding of `v`.
[[nodiscard]] std::size_t compact_size_length(std::uint64_t v);

}  // namespace corvanta::liquid
