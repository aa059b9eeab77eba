#pragma once
// Liquid block headers, in both forms: the legacy signed-block header (height,
// challenge, solution) and the dynamic-federation header (parameter entries and a
// signing witness). Electrum servers send the full form, so headers vary in length.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "liquid/tx/encoding.h"
#include "liquid/tx/types.h"

namespace corvanta::liquid {

/// One dynamic-federation parameter entry (null, compact or full).
struct DynafedParams {
    enum class Kind : std::uint8_t { null = 0, compact = 1, full = 2 };
    Kind kind = Kind::null;
    base::Bytes signblockscript;
    std::uint32_t signblock_witness_limit = 0;
    std::array<std::uint8_t, 32> elided_root{};  ///< compact only
    base::Bytes fedpeg_program;                  ///< full only
    base::Bytes fedpegscript;                    ///< full only
    std::vector<base::Bytes> extension_space;    ///< full only
    friend bool operator==(const DynafedParams&, const DynafedParams&) = default;
};

struct BlockHeader {
    std::uint32_t version = 0;  ///< as serialised (bit 31 set for dynafed)
    BlockHash prev_hash;
    Hash256 merkle_root;
    std::uint32_t time = 0;
    std::uint32_t height = 0;
    // Legacy form
    base::Bytes challenge;
    base::Bytes solution;
    // Dynafed form
    std::optional<DynafedParams> current;  ///< set exactly for the dynafed form
    DynafedParams proposed;
    std::vector<base::Bytes> signblock_witness;

    [[nodiscard]] bool is_dynafed() const { return current.has_value(); }

    /// Reads one header from `r` (leaving the reader after it, so a concatenation can
    /// be split). Errors: truncated data, an unknown parameter entry type, oversized
    /// lengths. Variable time.
    [[nodiscard]] static base::Result<BlockHeader> read(ByteReader& r);
    /// Parses exactly one header. Errors: as read(), plus trailing bytes.
    [[nodiscard]] static base::Result<BlockHeader> parse(base::ByteSpan bytes);

    /// The full serialisation (solution or witness included).
    [[nodiscard]] base::Bytes serialize() const;
    /// SHA256d of the header without the solution / signblock witness.
    [[nodiscard]] BlockHash hash() const;
    friend bool operator==(const BlockHeader&, const BlockHeader&) = default;
};

/// Splits a concatenation of full headers. Errors: as BlockHeader::read.
[[nodiscard]] base::Result<std::vector<BlockHeader>> parse_block_headers(base::ByteSpan bytes);

}  // namespace corvanta::liquid
