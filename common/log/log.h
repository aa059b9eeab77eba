#pragma once
// The library's logger: one line per record, a per-module level filter, one log
// file in the work directory with the previous file kept aside once it grows large.
//
// Every thread logs through the same process-wide logger. A record is filtered
// before it is formatted, so a suppressed record costs one level check; use the
// CORVANTA_LOG macro so that the message is not even built when it is filtered out.

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvanta::common::log {

/// Record levels, most severe first. A filter admits a record whose level is at
/// or below the limit of its module (`off` admits nothing).
enum class Level : std::uint8_t { off = 0, error = 1, warn = 2, info = 3, debug = 4, trace = 5 };

/// "ERROR", "WARN", "INFO", "DEBUG", "TRACE" ("OFF" for off).
[[nodiscard]] std::string_view level_name(Level level);

/// Module paths that the standard filter treats specially. Code in those layers
/// logs under these names (or names below them, "corvanta_common::http::pool").
inline constexpr std::string_view MODULE_HTTP = "corvanta_common::http";
inline constexpr std::string_view MODULE_TLS = "corvanta_common::tls";
inline constexpr std::string_view MODULE_BLOCKING_HTTP = "corvanta_common::blocking_http";
inline constexpr std::string_view MODULE_JADE_BLE_BRIDGE = "corvanta_jade::ble_log";

/// Size above which the log file is set aside at the first client start.
inline constexpr std::uintmax_t MAX_LOG_SIZE = 52'428'800;
/// Longest line written, newline excluded.
inline constexpr std::size_t MAX_LINE_BYTES = 2048;

/// Per-module level limits. A module matches an entry when it equals the entry's
/// path or continues it with "::"; the longest matching entry wins, otherwise the default.
struct Filter {
    Level default_level = Level::debug;
    std::vector<std::pair<std::string, Level>> modules;

    /// The library's default: debug everywhere, info for HTTP, TLS and the Jade
    /// Bluetooth log bridge, warn for the blocking HTTP client.
    [[nodiscard]] static Filter standard();
    [[nodiscard]] Level limit_for(std::string_view module) const;
};

/// Where formatted lines go. Called from any thread, one whole line at a time
/// (with its trailing newline), serialised by the logger.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void write_line(std::string_view line) = 0;
};

/// Installs `sink` with `filter` as the process's logger, replacing any earlier one.
/// A null sink removes the logger (nothing is admitted). Thread-safe.
void install(std::shared_ptr<Sink> sink, Filter filter);

/// Whether a record of `level` from `module` would be written now. Thread-safe; cheap.
[[nodiscard]] bool enabled(Level level, std::string_view module);

/// Formats and writes one record when the filter admits it. An empty module is
/// written "<unnamed>". Thread-safe. Never fails (a failed write is lost).
void write(Level level, std::string_view module, std::string_view message);

/// `init_log`: the line of one record, without the trailing newline:
/// "[%Y-%m-%d %H:%M:%S.%3f] LEVEL module message" in UTC, cut to at most
/// MAX_LINE_BYTES at a UTF-8 character boundary.
[[nodiscard]] std::string init_log(std::chrono::system_clock::time_point time, Level level,
                                      std::string_view module, std::string_view message);

/// Longest prefix of `text` of at most `max_bytes` bytes that does not end inside a
/// UTF-8 multi-byte character.
[[nodiscard]] std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes);

/// `debug_print`: `text` when it is at most `limit` bytes, else its longest prefix of at
/// most `limit` bytes ending on a character boundary, followed by "...".
[[nodiscard]] std::string debug_print(std::string_view text, std::size_t limit);

/// `bounded_display`: never longer than `limit` bytes: `text` when it is at most
/// limit - 3 bytes, else its longest prefix of at most limit - 3 bytes ending on a
/// character boundary, followed by "..."; a limit below 3 gives the empty text.
[[nodiscard]] std::string bounded_display(std::string_view text, std::size_t limit);

/// Sets up the log file `<work_dir>/<name>.log`: when that file is larger than
/// MAX_LOG_SIZE it is first renamed to `<name>_prev.log` (a failed rename is ignored),
/// then the file is opened for appending and installed with Filter::standard().
/// When the file cannot be opened, "starting log failed: <error>\n" goes to stderr
/// and the process goes on without a log. The one stop: the log path names an
/// existing directory (a broken install, not a run-time condition).
/// Not once-guarded here: the client start calls it once per process.
void open_log_files(const std::filesystem::path& work_dir, std::string_view name);

}  // namespace corvanta::common::log

/// Logs a fmt-formatted record when the filter admits it; the arguments are not
/// evaluated otherwise. Example: CORVANTA_LOG(debug, "corvanta_client::worker", "proxy: {}", p);
#define CORVANTA_LOG(level, module, ...)                                                              \
    do {                                                                                              \
        if (::corvanta::common::log::enabled(::corvanta::common::log::Level::level, (module))) {      \
            ::corvanta::common::log::write(::corvanta::common::log::Level::level, (module),           \
                                           ::fmt::format(__VA_ARGS__));                               \
        }                                                                                             \
    } while (false)
