/*
 * Loads and stores settings, the asset cache and the cookie as whole files under a directory that
 * the caller passes in. Nothing is held between calls, so the disk is the only link from a save to
 * a later load. Loads read raw bytes and hand them to the record parsers, or for the cookie
 * straight to a secret; saves build the full content first and then replace the file. Settings and
 * start-up assets fall back to usable values on failure, while the other functions report it to
 * the caller.
 */
#include "client/settings/files.h"

#include "client/records/assets_cache.h"
#include "common/files/files.h"
#include "common/log/log.h"

namespace corvanta::client::settings {
namespace {

// Borrows the text without copying it. In the save functions the serialiser's temporary string
// lives until the end of the full expression, so the view holds for the whole write; keeping the
// view in a variable first would leave it dangling.
base::ByteSpan bytes_of(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string text_of(const base::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

void keep_damaged(const std::filesystem::path& path)
{
    auto kept = common::files::keep_aside(path);
    if (kept) {
        CORVANTA_LOG(warn, MODULE, "kept the damaged file aside as {}", kept->string());
    } else {
        CORVANTA_LOG(error, MODULE, "keeping the damaged file aside failed: {}", kept.error().text());
    }
}

}  // namespace

records::Settings load_settings(const std::filesystem::path& data_dir)
{
    const auto path = data_dir / SETTINGS_FILE;
    auto bytes = common::files::read_all(path);
    if (!bytes) {
        // On a first start there is no file yet, so not_found stays quiet. Other read errors are
        // logged, and both cases return defaults.
        if (bytes.error().code() != base::ErrorCode::not_found) {
            CORVANTA_LOG(error, MODULE, "reading settings failed: {}", bytes.error().text());
        }
        return {};
    }
    auto read = records::read_settings_lenient(text_of(*bytes));
    if (read.errors.empty()) return std::move(read.settings);
    // A damaged file must not silently lose the user's data at the next save.
    for (const auto& error : read.errors) CORVANTA_LOG(error, MODULE, "loading settings failed: {}", error);
    // A failure here is only logged; the members that did read are still returned.
    keep_damaged(path);
    return std::move(read.settings);
}

base::Result<void> save_settings(const std::filesystem::path& data_dir, const records::Settings& settings)
{
    return common::files::write_atomic(data_dir / SETTINGS_FILE, bytes_of(records::write_settings(settings)));
}

base::Result<void> save_assets_cache(const std::filesystem::path& data_dir,
                                     const std::vector<api::server_api::Asset>& assets)
{
    std::vector<api::server_api::Asset> kept;
    for (const auto& asset : assets) {
        if (asset.always_show == true) kept.push_back(asset);
    }
    auto written = common::files::write_atomic(data_dir / ASSETS_CACHE_FILE, bytes_of(records::write_assets_cache(kept)));
    if (!written) return written;
    CORVANTA_LOG(debug, MODULE, "saved {} to assets cache", kept.size());
    return {};
}

base::Result<std::vector<api::server_api::Asset>> load_assets_cache(const std::filesystem::path& data_dir)
{
    auto bytes = common::files::read_all(data_dir / ASSETS_CACHE_FILE);
    if (!bytes) return std::unexpected(bytes.error());
    auto assets = records::read_assets_cache(text_of(*bytes));
    if (!assets) return assets;
    CORVANTA_LOG(debug, MODULE, "loaded {} from assets cache", assets->size());
    return assets;
}

std::vector<api::server_api::Asset> load_assets_at_start(const std::filesystem::path& data_dir,
                                                         records::BuiltinAssets list)
{
    auto cached = load_assets_cache(data_dir);
    // A cache that loads with zero assets still counts as a success, so the built-in list is used
    // only after an error.
    if (cached) return std::move(*cached);
    CORVANTA_LOG(debug, MODULE, "loading assets cache failed: {}, use default cache instead", cached.error().text());
    return records::builtin_assets(list);
}

std::optional<api::SecretText> read_cookie(const std::filesystem::path& data_dir)
{
    auto bytes = common::files::read_all(data_dir / COOKIE_FILE);
    if (!bytes) return std::nullopt;
    api::SecretText cookie{std::string_view{reinterpret_cast<const char*>(bytes->data()), bytes->size()}};
    std::fill(bytes->begin(), bytes->end(), std::uint8_t{0});
    return cookie;
}

base::Result<void> write_cookie(const std::filesystem::path& data_dir, const api::SecretText& cookie)
{
    return common::files::write_atomic(data_dir / COOKIE_FILE, bytes_of(cookie.view()));
}

}  // namespace corvanta::client::settings
