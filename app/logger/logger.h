#pragma once
// The UI program's one log facade. Every line reads "Corvanta: <message>".

#include <QString>

#include <functional>
#include <memory>

namespace corvanta::app {

enum class LogLevel { debug, info, warning, error };

/// Receives finished log lines. Called on the thread that logs (the UI thread).
using LogSink = std::function<void(LogLevel, const QString& line)>;

/// Writes tagged lines to a sink when enabled. Thread: the UI thread only.
class Logger {
public:
    /// `enabled` false drops every line before it reaches the sink.
    Logger(QString tag, LogSink sink, bool enabled);

    void d(const QString& message) const { write(LogLevel::debug, message); }
    void i(const QString& message) const { write(LogLevel::info, message); }
    void w(const QString& message) const { write(LogLevel::warning, message); }
    /// `error` is appended after a blank when not empty.
    void e(const QString& message, const QString& error = {}) const;

    [[nodiscard]] const QString& tag() const { return m_tag; }
    [[nodiscard]] bool enabled() const { return m_enabled; }

private:
    void write(LogLevel level, const QString& message) const;

    QString m_tag;
    LogSink m_sink;
    bool m_enabled;
};

/// True in builds that write log lines (debug builds); release builds write none.
[[nodiscard]] bool loggingBuild();

/// The process-wide logger. The first call fixes tag and sink ("Corvanta" and the
/// standard error stream when none are given); later calls with another tag or sink
/// get the same instance unchanged.
const Logger& logger(const QString& tag = QStringLiteral("Corvanta"), LogSink sink = {});

/// Replaces the process-wide logger; tests only (to capture lines in any build).
void replaceLoggerForTests(std::unique_ptr<Logger> replacement);

}  // namespace corvanta::app
