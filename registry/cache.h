#pragma once
// The per-wallet cache files: one file per extended public key in the directory
// "cached", named by SHA-256 of the key's text and encrypted with AES-256-GCM-SIV under
// a key derived from the public key, chain code and network magic. Files are replaced
// atomically (0600); a file that does not open is set aside and the cache starts empty.
//
// Thread: callers serialise all cache work under one lock (Registry's cache lock).

#include <filesystem>
#include <string>

#include "base/secret.h"
#include "registry/records.h"

namespace corvanta::registry::cache {

/// SHA-256 of the key's Base58Check text as 64 lower-case hex digits. Variable time.
[[nodiscard]] std::string cache_file_name(const liquid::ExtendedPublicKey& xpub);
/// SHA-256(compressed public key ‖ chain code ‖ reversed network magic). Variable time
/// (public inputs; the result guards the cache, not a secret of the wallet).
[[nodiscard]] base::Secret<32> cache_key(const liquid::ExtendedPublicKey& xpub);

/// The key's cache, with `xpub` set; an empty one when there is no file or it cannot be
/// read, decrypted or decoded (then logged and the file set aside as "<name>.bad").
[[nodiscard]] Cache load_cache(const std::filesystem::path& cache_dir, const liquid::ExtendedPublicKey& xpub);

/// Encrypts under a fresh nonce and replaces the file. Precondition: `cache.xpub` set.
/// Errors: Io.
[[nodiscard]] RegistryResult<void> save_cache(const std::filesystem::path& cache_dir, const Cache& cache);

}  // namespace corvanta::registry::cache
