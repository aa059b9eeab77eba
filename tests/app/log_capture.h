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

}  // namespace corvanta::app::test
