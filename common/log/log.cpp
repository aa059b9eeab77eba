/*
 * Filters, formats and writes log records through one process-wide state that keeps a sink
 * together with its filter. A record is checked against its module's limit in a snapshot of that
 * state, then formatted, cut to length and handed to the sink. A single number, the most verbose
 * level admitted anywhere, lets the separate level query refuse most hopeless records without a
 * snapshot. The usual sink appends to a file in the work directory, after an oversized predecessor
 * has been moved aside.
 */
#include "common/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "common/log/panic_handler.h"

namespace corvanta::common::log {
namespace {

// Filled by install() and shared as const from then on. A thread holding a snapshot keeps the sink
// alive even when another logger replaces it.
struct State {
    std::shared_ptr<Sink> sink;
    Filter filter;
    Level max_level = Level::off;
};

// Readers take a snapshot per record; install() swaps the whole state, so a record
// never sees a sink with another logger's filter. Never destroyed: a worker thread still
// running while the process exits may log after static destructors have run.
std::atomic<std::shared_ptr<const State>>& g_state = *new std::atomic<std::shared_ptr<const State>>();
// Cheap rejection before the snapshot: the most verbose level any module admits.
std::atomic<std::uint8_t> g_max_level{0};

// Owns the descriptor and closes it when the last reference goes, so replacing the logger cannot
// close it under a write still in progress.
class FileSink final : public Sink {
public:
    explicit FileSink(int fd) : m_fd{fd} {}
    ~FileSink() override { ::close(m_fd); }
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    void write_line(std::string_view line) override
    {
        // One write per line keeps lines whole and in order; nothing is buffered, so
        // neither a clean exit nor an abort loses a line that was logged.
        const std::lock_guard lock{m_mutex};
        const char* data = line.data();
        std::size_t left = line.size();
        // A short write resumes where it stopped, and the lock spans the whole loop so that no
        // other line lands in the gap.
        while (left > 0) {
            const ssize_t n = ::write(m_fd, data, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                return;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }

private:
    int m_fd;
    std::mutex m_mutex;
};

// The rest after the prefix must be empty or begin with "::", so "a::http" covers "a::http::pool"
// but not "a::httpx".
bool module_matches(std::string_view module, std::string_view prefix)
{
    if (!module.starts_with(prefix)) return false;
    return module.size() == prefix.size() || module.substr(prefix.size()).starts_with("::");
}

}  // namespace

std::string_view level_name(Level level)
{
    switch (level) {
    case Level::off: return "OFF";
    case Level::error: return "ERROR";
    case Level::warn: return "WARN";
    case Level::info: return "INFO";
    case Level::debug: return "DEBUG";
    case Level::trace: return "TRACE";
    }
    return "OFF";
}

Filter Filter::standard()
{
    Filter filter;
    // With the entries below, debug is also the highest level admitted anywhere, so trace records
    // are refused for every module.
    filter.default_level = Level::debug;
    filter.modules = {
        {std::string{MODULE_HTTP}, Level::info},
        {std::string{MODULE_TLS}, Level::info},
        {std::string{MODULE_BLOCKING_HTTP}, Level::warn},
        {std::string{MODULE_JADE_BLE_BRIDGE}, Level::info},
    };
    return filter;
}

Level Filter::limit_for(std::string_view module) const
{
    Level limit = default_level;
    std::size_t best = 0;
    for (const auto& [prefix, level] : modules) {
        // The longest match wins whatever the order of the entries: with "a::b" at info and
        // "a::b::c" at warn, "a::b::c::d" gets warn. Because of >=, the later of two equal entries
        // wins.
        if (prefix.size() >= best && module_matches(module, prefix)) {
            best = prefix.size();
            limit = level;
        }
    }
    return limit;
}

void install(std::shared_ptr<Sink> sink, Filter filter)
{
    if (!sink) {
        // A thread already past the level check finds a null snapshot next and stops there.
        g_max_level.store(0, std::memory_order_relaxed);
        g_state.store(nullptr);
        return;
    }
    auto state = std::make_shared<State>();
    // The bound must cover the default and every entry, since one set too low would hide records
    // the filter admits. Default warn with one trace entry gives trace.
    state->max_level = filter.default_level;
    for (const auto& entry : filter.modules) {
        if (entry.second > state->max_level) state->max_level = entry.second;
    }
    state->sink = std::move(sink);
    state->filter = std::move(filter);
    // Taken before the move below, which leaves the pointer empty.
    const auto max = static_cast<std::uint8_t>(state->max_level);
    g_state.store(std::move(state));
    g_max_level.store(max, std::memory_order_relaxed);
}

bool enabled(Level level, std::string_view module)
{
    if (level == Level::off) return false;
    if (static_cast<std::uint8_t>(level) > g_max_level.load(std::memory_order_relaxed)) return false;
    const auto state = g_state.load();
    return state && level <= state->filter.limit_for(module);
}

void write(Level level, std::string_view module, std::string_view message)
{
    if (level == Level::off) return;
    // Filters again on its own snapshot, because a caller may not have asked enabled() first, or
    // the logger may have changed since.
    const auto state = g_state.load();
    if (!state || level > state->filter.limit_for(module)) return;
    std::string line = init_log(std::chrono::system_clock::now(), level, module, message);
    line.push_back('\n');
    state->sink->write_line(line);
}

std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes) return text;
    // Reading text[end] is in range because the text is longer than max_bytes here. For "aé", 3
    // bytes, and a limit of 2, the byte at 2 is a continuation, so end drops to 1 and "a" remains.
    std::size_t end = max_bytes;
    // Step back over continuation bytes (10xxxxxx) so that the cut does not split
    // a character; the byte at `end` then starts a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string debug_print(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) return std::string{text};
    // The dots come on top of the limit: "abcdef" with limit 4 gives "abcd...", 7 bytes.
    std::string out{cut_at_char_boundary(text, limit)};
    out += "...";
    return out;
}

std::string bounded_display(std::string_view text, std::size_t limit)
{
    // Also keeps the unsigned limit - 3 below from wrapping round to a huge number.
    if (limit < 3) return {};
    // The room for the dots is reserved in any case: with limit 10, a text of 9 ASCII bytes is cut
    // to 7 plus the dots.
    if (text.size() <= limit - 3) return std::string{text};
    std::string out{cut_at_char_boundary(text, limit - 3)};
    out += "...";
    return out;
}

std::string init_log(std::chrono::system_clock::time_point time, Level level, std::string_view module,
                        std::string_view message)
{
    using namespace std::chrono;
    const auto since_epoch = time.time_since_epoch();
    // floor rounds towards the past, so the milliseconds stay within 0 to 999 even before 1970:
    // -0.25 s becomes second -1 and 750 ms.
    const auto secs = floor<seconds>(since_epoch);
    const auto millis = duration_cast<milliseconds>(since_epoch - secs).count();
    const std::time_t t = static_cast<std::time_t>(secs.count());
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    std::string line = fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}] {} {} {}", tm.tm_year + 1900,
                                   tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis,
                                   level_name(level), module.empty() ? std::string_view{"<unnamed>"} : module,
                                   message);
    // The limit covers the whole line, time and module included; the newline that write() adds
    // comes on top.
    if (line.size() > MAX_LINE_BYTES) line.resize(cut_at_char_boundary(line, MAX_LINE_BYTES).size());
    return line;
}

void open_log_files(const std::filesystem::path& work_dir, std::string_view name)
{
    namespace fs = std::filesystem;
    const fs::path log_path = work_dir / (std::string{name} + ".log");
    const fs::path prev_path = work_dir / (std::string{name} + "_prev.log");

    std::error_code ec;
    if (fs::is_directory(log_path, ec)) {
        panic("unexpected error: log file path is a directory: " + log_path.string());
    }
    const auto size = fs::file_size(log_path, ec);
    // A missing file sets ec and skips the move. A file of exactly MAX_LOG_SIZE stays, and a move
    // replaces the earlier "_prev" file.
    if (!ec && size > MAX_LOG_SIZE) {
        fs::rename(log_path, prev_path, ec);  // a failed move leaves the file to be appended to
    }

    const int fd = ::open(log_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const std::string text = "starting log failed: " + log_path.string() + ": " + std::strerror(errno) + "\n";
        std::fputs(text.c_str(), stderr);
        // Returns before install(), so a logger set earlier stays in place.
        return;
    }
    (void)::fchmod(fd, 0600);  // a log an older version created open to everyone
    install(std::make_shared<FileSink>(fd), Filter::standard());
}

}  // namespace corvanta::common::log
