#pragma once
// What the wallet state needs of the platform beyond Qt's event loop: the file dialogs of
// the history export and the outputs file, the documents directory, and a clock with
// repeating ticks for the periodic price requests. The program uses QtPlatformServices;
// tests hand in a recording double, so that no dialog opens and no test waits for time
// to pass.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace corvanta::app {

/// Save and open dialogs. Both block until the user decides (modal), as the platform's
/// dialogs do.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The user's documents directory (where both dialogs start).
    [[nodiscard]] virtual QString documentsDirectory() = 0;
    /// A save dialog in `directory` proposing `fileName`, offering `filter` ("CSV (*.csv)").
    /// The chosen path; none when cancelled.
    [[nodiscard]] virtual std::optional<QString> saveFile(const QString& directory, const QString& fileName,
                                                          const QString& filter) = 0;
    /// An open dialog in `directory` offering `filter`. The chosen path; none when cancelled.
    [[nodiscard]] virtual std::optional<QString> openFile(const QString& directory, const QString& filter) = 0;
};

/// A repeating tick; it stops when the handle is destroyed.
class Ticker {
public:
    virtual ~Ticker() = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the Unix epoch.
    [[nodiscard]] virtual std::int64_t nowMs() = 0;
    /// Calls `onTick` every `intervalMs` on the UI thread until the handle goes.
    [[nodiscard]] virtual std::unique_ptr<Ticker> startTicker(int intervalMs, std::function<void()> onTick) = 0;
};

/// The platform's dialogs (QFileDialog), the system clock and QTimer ticks.
class QtPlatformServices final : public FileDialogs, public Clock {
public:
    QString documentsDirectory() override;
    std::optional<QString> saveFile(const QString& directory, const QString& fileName, const QString& filter) override;
    std::optional<QString> openFile(const QString& directory, const QString& filter) override;
    std::int64_t nowMs() override;
    std::unique_ptr<Ticker> startTicker(int intervalMs, std::function<void()> onTick) override;
};

/// The services of the run (QtPlatformServices unless a test installed others).
[[nodiscard]] QtPlatformServices& qtPlatformServices();

}  // namespace corvanta::app
