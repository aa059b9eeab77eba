/*
 * Wraps POSIX file calls so that a failure comes back as a result naming the step, the path and
 * the system's text. Replacing a file goes through a temporary neighbour that is filled, flushed,
 * closed and renamed over the target, and then the directory is flushed. That order is what makes
 * the replacement hold across a crash. Descriptors belong to a small owner class, so an early
 * return still closes them.
 */
#include "common/files/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanta::common::files {
namespace {

// Takes the error number by value, so the string building here cannot change which failure is
// reported.
std::unexpected<base::Error> io_error(const std::string& step, const std::filesystem::path& path, int err)
{
    return base::fail(base::ErrorCode::io, step + " " + path.string() + " failed: " + std::strerror(err));
}

// Sole owner of a descriptor; a negative number means the open failed and is never closed. Copying
// is deleted because two owners would close the same number twice, perhaps after another thread
// had been handed it.
class Fd {
public:
    explicit Fd(int fd) : m_fd{fd} {}
    ~Fd()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    // Closes early so that the caller sees the result, which the destructor would drop. The -1 is
    // set even after a failed close, so the number is not closed again.
    int release_and_close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

// A rename changes the directory rather than the file, so the new name is durable only once the
// directory is flushed.
base::Result<void> sync_directory(const std::filesystem::path& dir)
{
    Fd fd{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (fd.get() < 0) return io_error("opening directory", dir, errno);
    if (::fsync(fd.get()) != 0) return io_error("flushing directory", dir, errno);
    return {};
}

}  // namespace

base::Result<void> create_private_dirs(const std::filesystem::path& dir)
{
    // Each missing level is made owner-only as it is created: create_directories would give
    // the levels above the last one the umask's mode.
    std::filesystem::path prefix;
    // Goes from the top down: /a/b gives /, /a and /a/b, and the root is skipped.
    for (const auto& part : dir) {
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        const int err = errno;
        struct stat st{};
        // Creating first and asking later tolerates another process making the same directory
        // meanwhile. stat follows links, so a link to a directory passes too.
        if (err == EEXIST && ::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        return io_error("creating directory", prefix, err == EEXIST ? ENOTDIR : err);
    }
    // The directory itself may come from an older version that left it open to everyone.
    if (::chmod(dir.c_str(), 0700) != 0) return io_error("setting permissions of", dir, errno);
    return {};
}

base::Result<void> make_private_file(const std::filesystem::path& path)
{
    Fd fd{::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)};
    if (fd.get() < 0) return io_error("opening", path, errno);
    // The mode given to open counts only for a file it creates, so an existing file gets its mode
    // here.
    if (::fchmod(fd.get(), 0600) != 0) return io_error("setting permissions of", path, errno);
    if (fd.release_and_close() != 0) return io_error("closing", path, errno);
    return {};
}

base::Result<void> write_atomic(const std::filesystem::path& path, base::ByteSpan data)
{
    // A bare file name has an empty parent path, which open would reject.
    const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path{"."};
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) {
        if (auto made = create_private_dirs(dir); !made) return made;
    }
    // The temporary stays in the target's directory because rename cannot cross filesystems.
    auto tmp = path;
    tmp += ".tmp";
    {
        Fd fd{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
        if (fd.get() < 0) return io_error("creating", tmp, errno);
        // A stale .tmp from an earlier crash may carry wider permissions.
        if (::fchmod(fd.get(), 0600) != 0) return io_error("setting permissions of", tmp, errno);
        std::size_t done = 0;
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next call offers 6
        // from offset 4. Empty data skips the loop and gives an empty file.
        while (done < data.size()) {
            const ssize_t n = ::write(fd.get(), data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return io_error("writing", tmp, errno);
            done += static_cast<std::size_t>(n);
        }
        // Must come before the rename, or a crash could leave the final name on content that never
        // reached the disk.
        if (::fsync(fd.get()) != 0) return io_error("flushing", tmp, errno);
        if (fd.release_and_close() != 0) return io_error("closing", tmp, errno);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Saved first because unlink may overwrite errno.
        const int err = errno;
        ::unlink(tmp.c_str());
        return io_error("replacing", path, err);
    }
    return sync_directory(dir);
}

base::Result<base::Bytes> read_all(const std::filesystem::path& path)
{
    Fd fd{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT) return base::fail(base::ErrorCode::not_found, path.string() + " does not exist");
        return io_error("opening", path, err);
    }
    base::Bytes out;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return io_error("reading", path, errno);
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

base::Result<std::filesystem::path> keep_aside(const std::filesystem::path& path)
{
    auto bad = path;
    bad += ".bad";
    if (::rename(path.c_str(), bad.c_str()) != 0) return io_error("keeping aside", path, errno);
    return bad;
}

}  // namespace corvanta::common::files
