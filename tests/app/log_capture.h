#pragma once
// The program's log lines (debug ones included) go to a test's list instead of the
// terminal, so a test can look for a line or make sure one never appears.

#include "app/logger/logger.h"

#include <QStringList>

#include <memory>

namespace corvanta::app::test {

/// Every later line is appended to `lines`, which must outlive the capture (a list of
/// the test file's own).
inline void captureLog(QStringList& lines)
{
    replaceLoggerForTests(std::make_unique<Logger>(
        QStringLiteral("Corvanta"), [&lines](LogLevel, const QString& line) { lines.append(line); }, true));
}

/// Captures into `lines` while it lives, then gives the program back its usual logger: for
/// a list that ends before the process does (one of a GoogleTest case, where the next case
/// of the same process logs on).
class LogCapture {
public:
    explicit LogCapture(QStringList& lines) { captureLog(lines); }
    ~LogCapture() { replaceLoggerForTests(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace corvanta::app::test
