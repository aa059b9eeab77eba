#pragma once
// Crash-safe state files: every file that holds state is written to "<name>.tmp",
// flushed, renamed over the old file, and the directory flushed, so a reader finds
// either the old or the new content whole, whenever the process dies.

#include <filesystem>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::common::files {

/// Replaces `path` with `data` atomically; the file gets mode 0600. Creates missing
/// parent directories with mode 0700. Errors: ErrorCode::io with the failing step and
/// the system's text. On failure the old file is untouched.
[[nodiscard]] base::Result<void> write_atomic(const std::filesystem::path& path, base::ByteSpan data);

/// Creates `dir` and every missing directory above it with mode 0700, and sets `dir`
/// itself to 0700 when it already exists (directories above it that exist are left as
/// they are). Errors: ErrorCode::io with the failing step and the system's text (a file
/// in the way included).
[[nodiscard]] base::Result<void> create_private_dirs(const std::filesystem::path& dir);

/// Creates `path` empty with mode 0600 when it is missing, or sets an existing file to
/// 0600 (its content untouched). A symbolic link is refused. Errors: ErrorCode::io.
[[nodiscard]] base::Result<void> make_private_file(const std::filesystem::path& path);

/// Reads a whole file. Errors: ErrorCode::not_found when it does not exist,
/// ErrorCode::io otherwise.
[[nodiscard]] base::Result<base::Bytes> read_all(const std::filesystem::path& path);

/// Moves a file that failed to read out of the way ("<name>.bad", replacing an older
/// one) so that the next save cannot destroy what may still be recoverable.
/// Returns the new path, or an error when the rename failed.
[[nodiscard]] base::Result<std::filesystem::path> keep_aside(const std::filesystem::path& path);

}  // namespace corvanta::common::files
