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

/// Reads a whole file. Errors: ErrorCode::not_found when it does not exist,
/// ErrorCode::io otherwise.
[[nodiscard]] base::Result<base::Bytes> read_all(const std::filesystem::path& path);

/// Moves a file that failed to read out of the way ("<name>.bad", replacing an older
/// one) so that the next save cannot destroy what may still be recoverable.
/// Returns the new path, or an error when the rename failed.
[[nodiscard]] base::Result<std::filesystem::path> keep_aside(const std::filesystem::path& path);

}  // namespace corvanta::common::files
