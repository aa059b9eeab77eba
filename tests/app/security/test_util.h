#pragma once
// Helpers of the app_security tests.

#include "app/logger/logger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <functional>
#include <memory>

namespace corvanta::app::security::test {

/// Captures every log line (in any build) while alive.
class LogCapture {
public:
    LogCapture()
    {
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [this](LogLevel, const QString& line) { m_lines << line; }, true));
    }
    ~LogCapture()
    {
        replaceLoggerForTests(std::make_unique<Logger>(QStringLiteral("Corvanta"), LogSink{}, false));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const QStringList& lines() const { return m_lines; }
    [[nodiscard]] QString all() const { return m_lines.join(QLatin1Char('\n')); }

private:
    QStringList m_lines;
};

/// Runs the event loop until `done` or the time-out; answers `done()`.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 20'000)
{
    QDeadlineTimer deadline{timeoutMs};
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

}  // namespace corvanta::app::security::test
