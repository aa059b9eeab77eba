#pragma once
// The registry records in the library's CBOR (base/cbor), as stored in the registry
// files and the per-wallet caches: definite-length maps keyed by field name in table
// order, ids as 32-byte byte strings, JSON numbers inside contracts as a one-pair map
// tagged with NUMBER_MARKER. Readers also take indefinite lengths, read a tagged value as
// the value, skip unknown keys and refuse repeated ones. Any thread; variable time.

#include <string_view>

#include "base/bytes.h"
#include "registry/records.h"

namespace corvanta::registry::cbor {

/// The key that marks a JSON number (its text is the value) inside a stored JSON value.
inline constexpr std::string_view NUMBER_MARKER = "$serde_json::private::Number";

[[nodiscard]] base::Bytes encode(const AssetsMap& assets);
[[nodiscard]] base::Bytes encode(const IconsMap& icons);
[[nodiscard]] base::Bytes encode(const LastModified& last_modified);
/// The four stored fields; `xpub` is never written.
[[nodiscard]] base::Bytes encode(const Cache& cache);

/// Errors: Cbor with the reason (bad item, wrong type, missing or repeated field,
/// a text where an id belongs, trailing bytes, nesting deeper than the codec takes).
[[nodiscard]] RegistryResult<AssetsMap> decode_assets(base::ByteSpan data);
[[nodiscard]] RegistryResult<IconsMap> decode_icons(base::ByteSpan data);
[[nodiscard]] RegistryResult<LastModified> decode_last_modified(base::ByteSpan data);
/// `xpub` reads as none whatever the data holds.
[[nodiscard]] RegistryResult<Cache> decode_cache(base::ByteSpan data);

}  // namespace corvanta::registry::cbor
