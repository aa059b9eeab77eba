/*
 * Puts a tag before each message and hands the line to a sink, through one process-wide logger
 * that is created on first use and lives in a function-local static slot.
 */
#include "app/logger/logger.h"

#include <cstdio>

namespace corvanta::app {

namespace {

std::unique_ptr<Logger>& instanceSlot()
{
    static std::unique_ptr<Logger> slot;
    return slot;
}

void writeToStderr(LogLevel, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

}  // namespace

Logger::Logger(QString tag, LogSink sink, bool enabled)
    : m_tag{std::move(tag)}, m_sink{std::move(sink)}, m_enabled{enabled}
{
}

void Logger::e(const QString& message, const QString& error) const
{
    write(LogLevel::error, error.isEmpty() ? message : message + QLatin1Char(' ') + error);
}

void Logger::write(LogLevel level, const QString& message) const
{
    // Calling an empty std::function would throw, so a logger without a sink drops its lines.
    if (!m_enabled || !m_sink) {
        return;
    }
    m_sink(level, m_tag + QStringLiteral(": ") + message);
}

bool loggingBuild()
{
#ifdef CORVANTA_APP_LOGGING
    return true;
#else
    return false;
#endif
}

const Logger& logger(const QString& tag, LogSink sink)
{
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<Logger>(tag, sink ? std::move(sink) : LogSink{writeToStderr},
                                        loggingBuild());
    }
    return *slot;
}

void replaceLoggerForTests(std::unique_ptr<Logger> replacement)
{
    // Destroys the previous logger, so references obtained earlier from logger() dangle. After a
    // null replacement the next logger() call builds a new one from its own arguments.
    instanceSlot() = std::move(replacement);
}

}  // namespace corvanta::app
