#pragma once
// The protobuf JSON form of the app protocol inside the fake library. The schema comes
// from the descriptor set embedded at build time and lives in a pool of its own: the
// program that loads the fake registers protoc's classes of the same file in the
// runtime's generated pool, and registering the file twice there would abort.
//
// Every function is safe to call from any thread.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace fake_library {

/// The JSON form of one encoded `To`: one line, lower-camel field names, enum
/// constants by name, 64-bit integers as decimal text (the runtime's JSON mapping).
/// Fails with a text when the bytes do not decode or carry no variant (the real
/// library stops the process on both).
[[nodiscard]] std::expected<std::string, std::string> toRequestJson(std::span<const std::uint8_t> bytes);

/// Encodes one `From` given in JSON form (lower-camel or schema field names). Required
/// fields left out are written with their defaults, as the library always writes
/// them. Fails with a text naming the fault on malformed JSON, an unknown field or
/// enum name, or a message without a variant.
[[nodiscard]] std::expected<std::string, std::string> encodeEventJson(std::string_view json);

/// The JSON form (as `toRequestJson` writes it) of a partial `To` given in JSON form:
/// the pattern a request is matched against. Fails like `encodeEventJson`.
[[nodiscard]] std::expected<std::string, std::string> canonicalRequestJson(std::string_view json);

/// Whether `name` is a variant of `To` by its JSON name ("getRecvAddress").
[[nodiscard]] bool isRequestVariant(std::string_view name);

}  // namespace fake_library
