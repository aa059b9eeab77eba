/*
 * Tests writing, reading and protecting private files. Files must end up with mode 0600 and new
 * directories with 0700 whatever the umask allows, and a write must replace the old content as a
 * whole. The tests read modes straight from the file system, and the last one kills a writing
 * process again and again to see what is left on disk.
 */
#include "common/files/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvanta::common::files {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("corvanta-files-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only clears the path and does not create it, so the functions under test have to make
        // the top directory themselves.
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(FilesTest, WritesPrivateFilesInNewPrivateDirectories)
{
    const auto path = m_dir / "sub" / "settings.json";
    ASSERT_TRUE(write_atomic(path, base::as_bytes("{\"a\":1}")));
    EXPECT_EQ(read_all(path).value(), base::Bytes(base::as_bytes("{\"a\":1}").begin(), base::as_bytes("{\"a\":1}").end()));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(path.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));

    ASSERT_TRUE(write_atomic(path, base::as_bytes("x")));
    // The second write is shorter than the first, 1 byte against 7, so a remainder of the old
    // content would show in the size.
    EXPECT_EQ(read_all(path).value().size(), 1u);
}

// Uses lstat, so a link reports its own mode and not that of its target. The failure value has
// bits outside 0777 and can never equal an expected mode.
std::uint32_t mode_of(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0xffff'ffff;
    return st.st_mode & 0777;
}

TEST_F(FilesTest, EveryDirectoryLevelItCreatesIsOwnerOnly)
{
    // Under mask 022 a plain mkdir would give 0755, so the 0700 below has to come from the code
    // and not from a strict mask of the user. The mask belongs to the whole process, hence the
    // restore at the end.
    const mode_t old_mask = ::umask(022);
    // write_atomic below a missing chain of folders, then the folder maker on its own.
    const auto path = m_dir / "a" / "b" / "settings.json";
    ASSERT_TRUE(write_atomic(path, base::as_bytes("{}")));
    // m_dir is in the list because it did not exist either and was made by the same call.
    for (const auto& dir : {m_dir, m_dir / "a", m_dir / "a" / "b"}) EXPECT_EQ(mode_of(dir), 0700u) << dir;
    ASSERT_TRUE(create_private_dirs(m_dir / "c" / "d"));
    EXPECT_EQ(mode_of(m_dir / "c"), 0700u);
    EXPECT_EQ(mode_of(m_dir / "c" / "d"), 0700u);

    // A folder an older version left open is closed; the levels above it are not touched.
    fs::create_directories(m_dir / "open" / "store");
    ::chmod((m_dir / "open").c_str(), 0755);
    ::chmod((m_dir / "open" / "store").c_str(), 0755);
    ASSERT_TRUE(create_private_dirs(m_dir / "open" / "store"));
    EXPECT_EQ(mode_of(m_dir / "open" / "store"), 0700u);
    // Only the directory asked for is closed; an existing parent keeps its mode, since it may be
    // shared with others.
    EXPECT_EQ(mode_of(m_dir / "open"), 0755u);

    // A file where a folder should be.
    ASSERT_TRUE(write_atomic(m_dir / "file", base::as_bytes("x")));
    const auto blocked = create_private_dirs(m_dir / "file" / "sub");
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().code(), base::ErrorCode::io);
    ::umask(old_mask);
}

TEST_F(FilesTest, PrivateFilesAreCreatedOrClosedWithTheirContentKept)
{
    const mode_t old_mask = ::umask(022);
    // SetUp leaves no directory behind, and the file needs one to be created in.
    ASSERT_TRUE(create_private_dirs(m_dir));
    ASSERT_TRUE(make_private_file(m_dir / "new.sqlite"));
    EXPECT_EQ(mode_of(m_dir / "new.sqlite"), 0600u);
    EXPECT_EQ(fs::file_size(m_dir / "new.sqlite"), 0u);

    const auto old = m_dir / "old.sqlite";
    ASSERT_TRUE(write_atomic(old, base::as_bytes("kept")));
    ::chmod(old.c_str(), 0644);
    // Closing an existing file must not truncate it: the mode goes from 0644 to 0600 and the 4
    // bytes stay.
    ASSERT_TRUE(make_private_file(old));
    EXPECT_EQ(mode_of(old), 0600u);
    EXPECT_EQ(read_all(old).value().size(), 4u);

    // A link planted in its place is not followed.
    fs::create_symlink(old, m_dir / "link.sqlite");
    EXPECT_FALSE(make_private_file(m_dir / "link.sqlite"));
    ::umask(old_mask);
}

TEST_F(FilesTest, ReportsMissingFilesAndKeepsBadOnesAside)
{
    const auto path = m_dir / "cookie";
    const auto missing = read_all(path);
    ASSERT_FALSE(missing);
    // A missing file has its own code, so a caller can tell a first run from a read failure, which
    // is io.
    EXPECT_EQ(missing.error().code(), base::ErrorCode::not_found);

    ASSERT_TRUE(write_atomic(path, base::as_bytes("damaged")));
    const auto aside = keep_aside(path);
    ASSERT_TRUE(aside);
    // The file is renamed, with ".bad" added to its full name, and the new path is returned. The
    // old name is free again for a new file.
    EXPECT_EQ(aside->filename(), "cookie.bad");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(read_all(*aside).value().size(), 7u);
}

// The process is killed at random moments while it rewrites the file; whatever
// survives must be one of the two contents whole, never a mix or a truncation.
TEST_F(FilesTest, SurvivesBeingKilledMidWrite)
{
    const auto path = m_dir / "settings.json";
    // The contents differ in letter and in length, so a mix, a cut-off file and a leftover tail
    // all compare unequal to both.
    const std::string old_content(200000, 'o');
    const std::string new_content(300000, 'n');
    ASSERT_TRUE(write_atomic(path, base::as_bytes(old_content)));

    const char* seed_text = std::getenv("TEST_SEED");
    // A failure prints the seed; setting TEST_SEED to it repeats the same delays, though not the
    // exact moment of the kill within a write.
    const unsigned seed = seed_text ? static_cast<unsigned>(std::atoi(seed_text)) : std::random_device{}();
    std::mt19937 rng{seed};
    SCOPED_TRACE("TEST_SEED=" + std::to_string(seed));
    // The same path is used in all rounds, so each one starts from whatever the kill before it
    // left behind.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                // Even steps write the new content and odd ones the old, so the file really
                // changes with each write.
                const auto& content = i % 2 ? old_content : new_content;
                // _exit skips the exit handlers and buffers inherited from the test process.
                if (!write_atomic(path, base::as_bytes(content))) _exit(1);
            }
        }
        ::usleep(static_cast<useconds_t>(1000 + rng() % 20000));
        ::kill(child, SIGKILL);
        // Waiting for the child before reading makes sure that no writer is still at work. A child
        // that ended through _exit(1) was not signaled and fails the check below.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed on its own";
        const auto read = read_all(path);
        ASSERT_TRUE(read);
        const std::string text(read->begin(), read->end());
        EXPECT_TRUE(text == old_content || text == new_content) << "round " << round << ": " << text.size() << " bytes";
    }
}

}  // namespace
}  // namespace corvanta::common::files
