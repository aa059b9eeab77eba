#pragma once
// A typed value kept in one encrypted file: read once at start, written back only
// when its contents changed. The plaintext is the CBOR form of the value, hashed
// with BLAKE3 so that a save without changes costs no disk write.

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/error.h"
#include "base/secret.h"
#include "common/cipher/cipher.h"

namespace corvanta::common::file_cache {

/// Display texts: "IO error: ...", "Cipher error: ...", "CBOR error: ...".
enum class ErrorKind { io, cipher, cbor };

struct Error {
    ErrorKind kind;
    std::string detail;
    [[nodiscard]] std::string display() const;
};

using Hash = std::array<std::uint8_t, 32>;
/// Receives the warning line when a cache could not be loaded.
using WarnSink = std::function<void(const std::string&)>;

/// The untyped core: blob file <-> CBOR document. Exposed for the template below.
struct Loaded {
    nlohmann::json document;  ///< null when nothing could be read
    Hash hash{};               ///< BLAKE3 of the plaintext; all zero when nothing was read
};
[[nodiscard]] Loaded load_document(const std::filesystem::path& path, const cipher::Cipher& cipher,
                                   const WarnSink& warn);
/// The decrypted bytes of a blob file, for values with their own encoding. Nothing (and
/// the reason to `warn` as "loading cache failed: <display>") when the file cannot be
/// read or does not decrypt.
struct LoadedPlaintext {
    std::optional<base::SecretBytes> plaintext;
    Hash hash{};  ///< BLAKE3 of the plaintext; all zero when nothing was read
};
[[nodiscard]] LoadedPlaintext load_plaintext(const std::filesystem::path& path, const cipher::Cipher& cipher,
                                             const WarnSink& warn);
/// Writes `cbor` when its hash differs from `last_hash`; updates `last_hash` on success.
[[nodiscard]] std::expected<void, Error> save_document(const std::filesystem::path& path, const cipher::Cipher& cipher,
                                                       const base::Bytes& cbor, Hash& last_hash);

/// A value of type T (default-constructible, convertible with nlohmann::json's
/// to_json/from_json) cached in an encrypted file. One owner; no locks.
template <typename T>
class FileCache {
public:
    /// Never fails: an unreadable, undecryptable or undecodable file (or none) starts
    /// from T{} and the reason goes to `warn` as "loading cache failed: <display>".
    static FileCache load(std::filesystem::path path, cipher::Cipher cipher, const WarnSink& warn = {})
    {
        FileCache cache{std::move(path), std::move(cipher)};
        Loaded loaded = load_document(cache.m_path, cache.m_cipher, warn);
        if (!loaded.document.is_null()) {
            try {
                cache.value = loaded.document.template get<T>();
                cache.m_last_hash = loaded.hash;
            } catch (const nlohmann::json::exception& e) {
                if (warn) warn("loading cache failed: " + Error{ErrorKind::cbor, e.what()}.display());
            }
        }
        return cache;
    }

    /// Writes the value when it changed since the last load or save.
    [[nodiscard]] std::expected<void, Error> save()
    {
        const nlohmann::json document = value;
        return save_document(m_path, m_cipher, nlohmann::json::to_cbor(document), m_last_hash);
    }

    T value{};

private:
    FileCache(std::filesystem::path path, cipher::Cipher cipher) : m_path{std::move(path)}, m_cipher{std::move(cipher)} {}

    std::filesystem::path m_path;
    cipher::Cipher m_cipher;
    Hash m_last_hash{};
};

}  // namespace corvanta::common::file_cache
