#pragma once
// Decoding and encoding of any generated message, for tests, fuzz targets and the
// top-level codec. Production code uses client/protocol/codec.h.

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "client/protocol/errors.h"
#include "client/protocol/messages_codec.h"
#include "client/protocol/wire.h"

namespace corvanta::client::protocol {

/// Decodes a whole message of type M with the top-level nesting budget.
template <typename M>
[[nodiscard]] DecodeResult<M> decode_message(std::span<const std::uint8_t> bytes)
{
    M message{};
    wire::Reader reader{bytes.data(), bytes.data() + bytes.size()};
    if (!wire::merge_fields(message, reader, bytes.data() + bytes.size(), wire::RECURSION_LIMIT)) {
        return std::unexpected(reader.take_error());
    }
    return message;
}

/// The encoding of a message of type M.
template <typename M>
[[nodiscard]] base::Bytes encode_message(const M& message)
{
    base::Bytes out(encoded_len(message));
    wire::Writer writer{out.data()};
    write_fields(message, writer);
    return out;
}

}  // namespace corvanta::client::protocol
