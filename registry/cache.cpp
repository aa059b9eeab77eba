/*
 * Keeps one encrypted cache file per extended public key, deriving both the file name and the
 * encryption key from it. Saving encodes to CBOR, encrypts and writes the file; loading undoes
 * these steps in reverse. Loading reports no error to its caller: whatever goes wrong, it returns
 * an empty cache that carries the xpub and can be saved again.
 */
#include "registry/cache.h"

#include <fmt/format.h>

#include "common/cipher/cipher.h"
#include "common/files/files.h"
#include "common/log/log.h"
#include "liquid/crypto/hash.h"
#include "registry/cbor.h"

namespace corvanta::registry::cache {
namespace {
constexpr std::string_view LOG_CACHE = "gdk_registry::cache";
}

std::string cache_file_name(const liquid::ExtendedPublicKey& xpub)
{
    return base::to_hex(liquid::sha256(base::as_bytes(xpub.to_base58())));
}

base::Secret<32> cache_key(const liquid::ExtendedPublicKey& xpub)
{
    // The order of public key, chain code and network bytes fixes the digest: changing it would
    // leave existing files undecryptable.
    base::Bytes material;
    const auto pub = xpub.public_key().compressed();
    material.insert(material.end(), pub.begin(), pub.end());
    material.insert(material.end(), xpub.chain_code().begin(), xpub.chain_code().end());
    static constexpr std::array<std::uint8_t, 4> MAIN{0xd9, 0xb4, 0xbe, 0xf9};
    static constexpr std::array<std::uint8_t, 4> TEST{0x07, 0x09, 0x11, 0x0b};
    const auto& magic = xpub.network() == liquid::Bip32Network::mainnet ? MAIN : TEST;
    material.insert(material.end(), magic.begin(), magic.end());
    const auto digest = liquid::sha256(material);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{digest}};
}

Cache load_cache(const std::filesystem::path& cache_dir, const liquid::ExtendedPublicKey& xpub)
{
    Cache empty;
    empty.xpub = xpub;
    const auto path = cache_dir / cache_file_name(xpub);
    auto data = common::files::read_all(path);
    if (!data) {
        // A missing file is normal before the first save, so it is not logged. After other read
        // errors the file stays in place, unlike one whose content fails below.
        if (data.error().code() != base::ErrorCode::not_found)
            common::log::write(common::log::Level::warn, LOG_CACHE,
                               fmt::format("couldn't deserialize cached file due to {}", data.error().text()));
        return empty;
    }
    std::string failure;
    if (data->size() < 12) {
        failure = "vector should be longer than 12 bytes";
    } else {
        const common::cipher::Cipher cipher{cache_key(xpub)};
        auto plain = cipher.decrypt(*data);
        if (!plain) {
            failure = "the cache file does not authenticate";
        } else {
            auto cache = cbor::decode_cache(plain->span());
            if (cache) {
                // save_cache takes the file name and key from this field, so it is set on the
                // decoded cache too.
                cache->xpub = xpub;
                return std::move(*cache);
            }
            failure = cache.error().display();
        }
    }
    common::log::write(common::log::Level::warn, LOG_CACHE, fmt::format("couldn't deserialize cached file due to {}", failure));
    // The next save would replace it: keep what may still be recoverable.
    (void)common::files::keep_aside(path);
    return empty;
}

RegistryResult<void> save_cache(const std::filesystem::path& cache_dir, const Cache& cache)
{
    const auto plain = cbor::encode(cache);
    // `cache.xpub` must be set, since it is dereferenced without a check; load_cache sets it on
    // every return.
    const common::cipher::Cipher cipher{cache_key(*cache.xpub)};
    const auto blob = cipher.encrypt(plain);
    if (auto written = common::files::write_atomic(cache_dir / cache_file_name(*cache.xpub), blob); !written)
        return registry_fail(RegistryErrorKind::Io, written.error().text());
    return {};
}

}  // namespace corvanta::registry::cache
