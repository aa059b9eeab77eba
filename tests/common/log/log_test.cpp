/*
 * Checks logging from the text of a single line up to files on disk: line format and length
 * limits, the per-module filter, and opening, rotating and failing to open log files. The
 * installed sink and filter are shared by the whole process, so tests that install one take it
 * away again with install(nullptr, {}), directly or through the TempDir destructor. Filter tests
 * read records back from a MemorySink; file tests read what was written to a fresh directory.
 */
#include "common/log/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace corvanta::common::log {
namespace {

namespace fs = std::filesystem;

// Keeps each line in memory in the order it was written. The mutex guards the vector, and lines()
// hands out a copy made under the lock, so a caller can go through the result while further lines
// arrive.
class MemorySink final : public Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_lines.emplace_back(line);
    }
    std::vector<std::string> lines()
    {
        const std::lock_guard lock{m_mutex};
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

struct TempDir {
    TempDir()
    {
        // The process id keeps parallel test runs apart, and the counter keeps apart several
        // directories made by one process, as in the loop of RotationBoundary.
        path = fs::temp_directory_path() / ("corvanta_log_test_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(counter++));
        // A directory left behind by an earlier process with the same id would bring old log files
        // into the test, so it is cleared first.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir()
    {
        // The installed sink may still be writing to a file in this directory, so it is dropped
        // before the directory goes.
        install(nullptr, {});
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters because an
        // exception leaving a destructor ends the process.
        fs::remove_all(path, ec);
    }
    fs::path path;
    static inline int counter = 0;
};

std::string read_file(const fs::path& path)
{
    std::ifstream in{path, std::ios::binary};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void make_file_of_size(const fs::path& path, std::uintmax_t size)
{
    { std::ofstream out{path, std::ios::binary}; }
    fs::resize_file(path, size);  // sparse: costs no disk space
}

TEST(LogFormat, LineHasTimeLevelModuleAndMessage)
{
    using namespace std::chrono;
    // 2024-06-01 09:30:12.345 UTC
    const sys_time<milliseconds> time = sys_days{year{2024} / June / 1} + hours{9} + minutes{30} + seconds{12} +
                                        milliseconds{345};
    // The formatted line has no line break of its own; records that reach a sink do end in one, as
    // the filter test below shows. Level names are not padded, and an empty module is written as
    // <unnamed>.
    EXPECT_EQ(init_log(time, Level::debug, "corvanta_client::worker", "from ui: {\"Logout\":{}}"),
              "[2024-06-01 09:30:12.345] DEBUG corvanta_client::worker from ui: {\"Logout\":{}}");
    EXPECT_EQ(init_log(time, Level::warn, "", "x"), "[2024-06-01 09:30:12.345] WARN <unnamed> x");

    const struct {
        Level level;
        const char* name;
    } levels[] = {{Level::error, "ERROR"}, {Level::warn, "WARN"}, {Level::info, "INFO"},
                  {Level::debug, "DEBUG"}, {Level::trace, "TRACE"}};
    for (const auto& c : levels) EXPECT_EQ(level_name(c.level), c.name);
}

TEST(LogFormat, LongLinesAreCutAtACharacterBoundary)
{
    const auto time = std::chrono::system_clock::now();
    // An empty message leaves just the fixed part, 33 bytes here: 25 for the bracketed time and 8
    // for " INFO m ".
    const std::string prefix = init_log(time, Level::info, "m", "");
    // Fill so that the 2048-byte cut falls in the middle of a two-byte character.
    std::string message(MAX_LINE_BYTES - prefix.size() - 1, 'a');
    // The 2014 letters end at byte 2047, so the first two-byte character would take bytes 2048 and
    // 2049. It is dropped whole, which leaves a line of 2047 bytes ending in 'a'.
    message += "\xc3\xa9\xc3\xa9";
    const std::string line = init_log(time, Level::info, "m", message);
    EXPECT_EQ(line.size(), MAX_LINE_BYTES - 1);
    EXPECT_EQ(line.back(), 'a');

    // 33 + 2015 bytes is exactly the limit, and such a line is kept whole.
    std::string exact(MAX_LINE_BYTES - prefix.size(), 'b');
    EXPECT_EQ(init_log(time, Level::info, "m", exact).size(), MAX_LINE_BYTES);
}

TEST(LogFormat, BoundedForms)
{
    const std::string three_byte = "\xe2\x82\xac";  // one euro sign
    std::string long_text(300, 'x');
    // debug_print applies the limit to the text alone and adds the dots on top, so 300 bytes with
    // limit 256 give 259. With limit 3, "ab" plus one byte of the euro sign falls back to "ab".
    EXPECT_EQ(debug_print(long_text, 256), std::string(256, 'x') + "...");
    EXPECT_EQ(debug_print("short", 256), "short");
    EXPECT_EQ(debug_print("ab" + three_byte, 3), "ab...");

    // bounded_display counts the dots within the limit: 253 + 3 = 256. With limit 6 there is room
    // for 3 bytes of text, which would split the euro sign after "a", so the result is "a...".
    EXPECT_EQ(bounded_display(long_text, 256), std::string(253, 'x') + "...");
    EXPECT_EQ(bounded_display(std::string(253, 'y'), 256), std::string(253, 'y'));
    EXPECT_EQ(bounded_display("abcdef", 0), "");
    EXPECT_EQ(bounded_display("a" + three_byte + "bcdef", 6), "a...");
}

TEST(LogFilter, StandardFilterLevels)
{
    const Filter filter = Filter::standard();
    const struct {
        const char* module;
        Level limit;
    } cases[] = {
        {"corvanta_client::worker", Level::debug},
        {"", Level::debug},
        {"corvanta_common::http", Level::info},
        {"corvanta_common::http::pool", Level::info},
        {"corvanta_common::httpx", Level::debug},  // a prefix only matches at "::"
        {"corvanta_common::tls", Level::info},
        {"corvanta_common::blocking_http", Level::warn},
        {"corvanta_jade::ble_log", Level::info},
    };
    // A module without a matching entry, the empty name included, gets the default limit of debug.
    // A submodule such as http::pool takes the limit of its parent.
    for (const auto& c : cases) EXPECT_EQ(filter.limit_for(c.module), c.limit) << c.module;
}

TEST(LogFilter, RecordsAreFilteredBeforeFormatting)
{
    auto sink = std::make_shared<MemorySink>();
    install(sink, Filter::standard());
    int evaluated = 0;
    // Counts how often a log argument is evaluated. The macro must skip the arguments of a
    // filtered record, so the two hidden calls leave the count alone and the shown ones print 1
    // and 2.
    auto count = [&] { return ++evaluated; };
    CORVANTA_LOG(debug, MODULE_HTTP, "hidden {}", count());
    CORVANTA_LOG(info, MODULE_HTTP, "shown {}", count());
    CORVANTA_LOG(trace, "corvanta_client::worker", "hidden {}", count());
    CORVANTA_LOG(debug, "corvanta_client::worker", "shown {}", count());
    EXPECT_EQ(evaluated, 2);
    const auto lines = sink->lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].ends_with("] INFO corvanta_common::http shown 1\n")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("] DEBUG corvanta_client::worker shown 2\n")) << lines[1];

    // The same sink with a plain info limit: debug is now refused for a module that the standard
    // filter let through.
    install(sink, Filter{Level::info, {}});
    EXPECT_FALSE(enabled(Level::debug, "corvanta_client::worker"));
    install(nullptr, {});
    // Without a sink even errors count as disabled.
    EXPECT_FALSE(enabled(Level::error, "x"));
}

TEST(LogFiles, RotationBoundary)
{
    const struct {
        std::uintmax_t size;
        bool rotated;
    } cases[] = {{52'428'800, false}, {52'428'801, true}};
    for (const auto& c : cases) {
        TempDir dir;
        make_file_of_size(dir.path / "corvanta.log", c.size);
        // The 7-byte size marks the older previous file, so the checks can tell whether rotation
        // replaced it.
        make_file_of_size(dir.path / "corvanta_prev.log", 7);
        open_log_files(dir.path, "corvanta");
        write(Level::info, "m", "after");
        install(nullptr, {});
        const std::string line_end = "] INFO m after\n";
        if (c.rotated) {
            EXPECT_EQ(fs::file_size(dir.path / "corvanta_prev.log"), c.size);
            const std::string text = read_file(dir.path / "corvanta.log");
            EXPECT_TRUE(text.ends_with(line_end)) << text;
            // The new file holds just the one record: 24 + 15 = 39 bytes.
            EXPECT_EQ(text.size(), 24 + line_end.size());  // "[" + 23-character time
        } else {
            EXPECT_EQ(fs::file_size(dir.path / "corvanta_prev.log"), 7U);
            EXPECT_GT(fs::file_size(dir.path / "corvanta.log"), c.size);
        }
    }
}

TEST(LogFiles, AppendsAcrossOpensAndCreatesMissingFile)
{
    TempDir dir;
    open_log_files(dir.path, "corvanta");
    write(Level::info, "m", "one");
    // Opens the same log again while the first sink is still installed; the first line must
    // survive.
    open_log_files(dir.path, "corvanta");
    write(Level::info, "m", "two");
    install(nullptr, {});
    const std::string text = read_file(dir.path / "corvanta.log");
    // "[YYYY-MM-DD HH:MM:SS.mmm] INFO m <word>\n", twice.
    std::vector<std::string> found;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        // substr throws when its start lies past the end, so a short line has to stop the test
        // here.
        ASSERT_GE(line.size(), 25U) << line;
        const std::string_view stamp = std::string_view{line}.substr(0, 25);
        for (std::size_t i = 0; i < stamp.size(); ++i) {
            // In this pattern a '0' stands for any digit, and other characters must match as they
            // are.
            const char expected = std::string_view{"[0000-00-00 00:00:00.000]"}[i];
            if (expected == '0') {
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << line;
            } else {
                EXPECT_EQ(stamp[i], expected) << line;
            }
        }
        ASSERT_TRUE(line.substr(25).starts_with(" INFO m ")) << line;
        // The message starts at 33, after the 25-byte time and the 8 bytes of " INFO m ".
        found.push_back(line.substr(33));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(fs::exists(dir.path / "corvanta_prev.log"));
}

TEST(LogFiles, UnwritableDirectoryReportsOnStderrAndGoesOn)
{
    testing::internal::CaptureStderr();
    open_log_files("/nonexistent_corvanta_dir/sub", "corvanta");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.starts_with("starting log failed: ")) << err;
    EXPECT_TRUE(err.ends_with("\n"));
    // A failed open is not fatal: the caller goes on with logging switched off.
    EXPECT_FALSE(enabled(Level::error, "m"));
}

TEST(LogFilesDeathTest, LogPathThatIsADirectoryStops)
{
    TempDir dir;
    fs::create_directories(dir.path / "corvanta.log");
    // Unlike a missing directory, this case ends the process. The call runs in a child process, so
    // the test program itself lives on.
    EXPECT_DEATH(open_log_files(dir.path, "corvanta"), "panic: unexpected error: log file path is a directory");
}

}  // namespace
}  // namespace corvanta::common::log
