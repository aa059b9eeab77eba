/*
 * Reads, writes and hashes Elements block headers, which end in one of two forms: a challenge with
 * its solution, or dynafed parameters with a signing witness. The top bit of the version selects
 * the form when reading, while writing goes by whether current is set. write_hashed_part produces
 * the bytes shared by serialize() and hash(); serialize() alone then adds the solution or witness.
 * The first failed read ends parsing with that error.
 */
#include "liquid/tx/block_header.h"

#include "liquid/crypto/hash.h"

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {

constexpr std::uint32_t DYNAFED_BIT = 0x80000000;

// Carries the error of a failed read over to a different result type. r must hold an error.
template <typename T>
std::unexpected<base::Error> pass(const Result<T>& r)
{
    return std::unexpected(r.error());
}

Result<DynafedParams> read_params(ByteReader& r)
{
    DynafedParams p;
    auto kind = r.u8();
    if (!kind) return pass(kind);
    if (*kind == 0) return p;
    // Checked before the cast, which therefore never sees a byte above 2.
    if (*kind > 2) return fail(ErrorCode::invalid_input, "unknown dynafed parameter type");
    p.kind = static_cast<DynafedParams::Kind>(*kind);
    auto script = r.var_bytes();
    if (!script) return pass(script);
    auto limit = r.u32_le();
    if (!limit) return pass(limit);
    p.signblockscript = std::move(*script);
    p.signblock_witness_limit = *limit;
    // The compact form ends with a 32-byte root in place of the three fields the full form goes on
    // to read.
    if (p.kind == DynafedParams::Kind::compact) {
        auto root = r.array<32>();
        if (!root) return pass(root);
        p.elided_root = *root;
        return p;
    }
    auto program = r.var_bytes();
    if (!program) return pass(program);
    auto fedpeg = r.var_bytes();
    if (!fedpeg) return pass(fedpeg);
    auto extension = r.stack();
    if (!extension) return pass(extension);
    p.fedpeg_program = std::move(*program);
    p.fedpegscript = std::move(*fedpeg);
    p.extension_space = std::move(*extension);
    return p;
}

// Must write the fields in the order read_params takes them; a null set is its kind byte alone.
void write_params(ByteWriter& w, const DynafedParams& p)
{
    w.u8(static_cast<std::uint8_t>(p.kind));
    switch (p.kind) {
    case DynafedParams::Kind::null:
        return;
    case DynafedParams::Kind::compact:
        w.var_bytes(p.signblockscript);
        w.u32_le(p.signblock_witness_limit);
        w.bytes(p.elided_root);
        return;
    case DynafedParams::Kind::full:
        w.var_bytes(p.signblockscript);
        w.u32_le(p.signblock_witness_limit);
        w.var_bytes(p.fedpeg_program);
        w.var_bytes(p.fedpegscript);
        w.stack(p.extension_space);
        return;
    }
}

// Everything the block hash covers.
void write_hashed_part(ByteWriter& w, const BlockHeader& h)
{
    w.u32_le(h.version);
    w.bytes(h.prev_hash.span());
    w.bytes(h.merkle_root.span());
    w.u32_le(h.time);
    w.u32_le(h.height);
    // The branch follows current, not the version bit, so code that builds a header must keep the
    // two in agreement or the bytes will not read back.
    if (h.current) {
        write_params(w, *h.current);
        write_params(w, h.proposed);
    } else {
        // The solution signs this hash and so cannot be part of it; serialize() appends it.
        w.var_bytes(h.challenge);
    }
}

}  // namespace

// Takes exactly one header and leaves the reader just after it, which lets parse_block_headers
// call it in a loop.
Result<BlockHeader> BlockHeader::read(ByteReader& r)
{
    BlockHeader h;
    auto version = r.u32_le();
    if (!version) return pass(version);
    auto prev = r.array<32>();
    if (!prev) return pass(prev);
    auto merkle = r.array<32>();
    if (!merkle) return pass(merkle);
    auto time = r.u32_le();
    if (!time) return pass(time);
    auto height = r.u32_le();
    if (!height) return pass(height);
    h.version = *version;
    h.prev_hash = BlockHash{*prev};
    h.merkle_root = Hash256{*merkle};
    h.time = *time;
    h.height = *height;
    if ((*version & DYNAFED_BIT) != 0) {
        auto current = read_params(r);
        if (!current) return pass(current);
        auto proposed = read_params(r);
        if (!proposed) return pass(proposed);
        auto witness = r.stack();
        if (!witness) return pass(witness);
        h.current = std::move(*current);
        h.proposed = std::move(*proposed);
        h.signblock_witness = std::move(*witness);
    } else {
        auto challenge = r.var_bytes();
        if (!challenge) return pass(challenge);
        auto solution = r.var_bytes();
        if (!solution) return pass(solution);
        h.challenge = std::move(*challenge);
        h.solution = std::move(*solution);
    }
    return h;
}

Result<BlockHeader> BlockHeader::parse(base::ByteSpan bytes)
{
    ByteReader r{bytes};
    auto h = read(r);
    if (!h) return h;
    // Bytes left over are an error here, unlike in parse_block_headers, where they start the next
    // header.
    if (!r.empty()) return fail(ErrorCode::invalid_input, "trailing bytes after block header");
    return h;
}

base::Bytes BlockHeader::serialize() const
{
    ByteWriter w;
    write_hashed_part(w, *this);
    if (current) {
        w.stack(signblock_witness);
    } else {
        w.var_bytes(solution);
    }
    return w.take();
}

BlockHash BlockHeader::hash() const
{
    ByteWriter w;
    write_hashed_part(w, *this);
    return BlockHash{sha256d(w.data())};
}

Result<std::vector<BlockHeader>> parse_block_headers(base::ByteSpan bytes)
{
    ByteReader r{bytes};
    std::vector<BlockHeader> headers;
    // Empty input gives an empty list, and one bad header fails the whole call, dropping those
    // already read.
    while (!r.empty()) {
        auto h = BlockHeader::read(r);
        if (!h) return pass(h);
        headers.push_back(std::move(*h));
    }
    return headers;
}

}  // namespace corvanta::liquid
