#include "client/protocol/codec.h"

#include "client/protocol/message_codec.h"

namespace corvanta::client::protocol {

std::string DecodeError::text() const
{
    std::string out = m_description;
    if (m_path.empty()) return out;
    out += " (in ";
    for (auto it = m_path.rbegin(); it != m_path.rend(); ++it) {
        if (it != m_path.rbegin()) out += " > ";
        out += it->first + "." + it->second;
    }
    out += ")";
    return out;
}

std::string EncodeError::text() const
{
    return "insufficient buffer capacity (required: " + std::to_string(m_required) +
           ", remaining: " + std::to_string(m_remaining) + ")";
}

DecodeResult<To> decode_to_message(std::span<const std::uint8_t> bytes) { return decode_message<To>(bytes); }

std::size_t encoded_from_len(const From& from) { return encoded_len(from); }

std::expected<void, EncodeError> encode_from_message(const From& from, base::Bytes& out)
{
    const std::size_t length = encoded_len(from);
    const std::size_t remaining = out.max_size() - out.size();
    if (length > remaining) return std::unexpected(EncodeError{length, remaining});
    const std::size_t start = out.size();
    out.resize(start + length);
    wire::Writer writer{out.data() + start};
    write_fields(from, writer);
    return {};
}

std::expected<std::size_t, EncodeError> encode_from_message(const From& from, std::span<std::uint8_t> out)
{
    const std::size_t length = encoded_len(from);
    if (length > out.size()) return std::unexpected(EncodeError{length, out.size()});
    wire::Writer writer{out.data()};
    write_fields(from, writer);
    return length;
}

}  // namespace corvanta::client::protocol
