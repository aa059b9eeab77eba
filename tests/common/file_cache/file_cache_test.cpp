/*
 * Tests an encrypted cache file that holds a typed value. A value goes through JSON to CBOR and
 * the cipher into the file, and loading takes the way back. A load that fails yields an empty
 * value and one warning with the reason, not an error for the caller. Saving compares hashes and
 * writes only when the value differs from what was last loaded or saved.
 */
#include "common/file_cache/file_cache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "common/file_cache/blake3.h"
#include "common/files/files.h"

namespace corvanta::common::file_cache {
namespace {

namespace fs = std::filesystem;

// The macro generates the JSON conversions. Reading throws when a member is missing or has another
// type, which the wrong-shape case below depends on.
struct Sample {
    std::string name;
    std::vector<int> numbers;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Sample, name, numbers)
};

// Same secret, different label, different key: "a" and "other" cannot read each other's files.
cipher::Cipher make_cipher(std::string_view label) { return cipher::Cipher{cipher::derive_key(base::as_bytes("k"), label)}; }

// Gives each test its own directory, named by process id and test name, so parallel runs do not
// share files. The cache file itself is not created, so a first load finds nothing.
class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("corvanta-cache-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_path = m_dir / "amp_cache.bin";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    WarnSink recorder()
    {
        // Captures the fixture, so the sink may be used only while the test runs.
        return [this](const std::string& line) { m_warnings.push_back(line); };
    }
    fs::path m_dir;
    fs::path m_path;
    std::vector<std::string> m_warnings;
};

TEST(Blake3, KnownVector)
{
    EXPECT_EQ(base::to_hex(blake3({})), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
}

TEST_F(FileCacheTest, RoundTripsAndSkipsUnchangedSaves)
{
    auto cache = FileCache<Sample>::load(m_path, make_cipher("a"), recorder());
    ASSERT_EQ(m_warnings.size(), 1u);  // the first run has no file
    EXPECT_NE(m_warnings[0].find("loading cache failed: IO error: "), std::string::npos);
    cache.value = Sample{"wallet", {1, 2, 3}};
    ASSERT_TRUE(cache.save());
    ASSERT_TRUE(fs::exists(m_path));

    // An unchanged value must not be written again: remove the file and see it stay gone.
    fs::remove(m_path);
    ASSERT_TRUE(cache.save());
    EXPECT_FALSE(fs::exists(m_path));
    cache.value.numbers.push_back(4);
    ASSERT_TRUE(cache.save());

    m_warnings.clear();
    auto again = FileCache<Sample>::load(m_path, make_cipher("a"), recorder());
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(again.value.name, "wallet");
    EXPECT_EQ(again.value.numbers, (std::vector<int>{1, 2, 3, 4}));
    fs::remove(m_path);
    // Loading has to remember the hash as well, or a freshly loaded cache would rewrite its file
    // on the first save.
    ASSERT_TRUE(again.save());  // loaded hash equals the value's: nothing to write
    EXPECT_FALSE(fs::exists(m_path));
}

TEST_F(FileCacheTest, UnreadableFilesStartEmptyWithTheReason)
{
    struct Case {
        const char* what;
        // Puts a bad file at m_path. An ASSERT in here leaves only the lambda, not the test.
        std::function<void()> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"truncated below the nonce",
         [&] { ASSERT_TRUE(files::write_atomic(m_path, base::Bytes(11, 0))); }, "Cipher error: "},
        {"written under another key",
         [&] {
             // The file was removed just before, so this cache starts empty too; setting the name
             // gives it something of its own to write.
             auto other = FileCache<Sample>::load(m_path, make_cipher("other"));
             other.value.name = "x";
             ASSERT_TRUE(other.save());
         },
         "Cipher error: "},
        {"nested too deep",
         [&] {
             // 0x81 opens a CBOR array of one element and the final 0x01 is the innermost number.
             // The data is well formed and correctly encrypted, so only its depth can get it
             // refused.
             base::Bytes cbor(300, 0x81);  // 300 one-element arrays inside each other
             cbor.push_back(0x01);
             ASSERT_TRUE(files::write_atomic(m_path, make_cipher("a").encrypt(cbor)));
         },
         "CBOR error: "},
        {"of the wrong shape",
         [&] {
             const auto cbor = nlohmann::json::to_cbor(nlohmann::json{{"name", 5}});
             ASSERT_TRUE(files::write_atomic(m_path, make_cipher("a").encrypt(cbor)));
         },
         "CBOR error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(m_path);
        c.damage();
        m_warnings.clear();
        auto cache = FileCache<Sample>::load(m_path, make_cipher("a"), recorder());
        EXPECT_TRUE(cache.value.name.empty());
        ASSERT_EQ(m_warnings.size(), 1u);
        EXPECT_EQ(m_warnings[0].rfind("loading cache failed: " + std::string{c.reason}, 0), 0u) << m_warnings[0];
        // The next save replaces the unreadable file, even with an empty value.
        ASSERT_TRUE(cache.save());
        // A second load without a warning shows that the save left a readable file.
        m_warnings.clear();
        (void)FileCache<Sample>::load(m_path, make_cipher("a"), recorder());
        EXPECT_TRUE(m_warnings.empty());
    }
}

}  // namespace
}  // namespace corvanta::common::file_cache
