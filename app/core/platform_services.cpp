/*
 * Answers the dialog and clock interfaces with Qt's own classes. A tick runs from the moment
 * startTicker builds its handle until that handle is destroyed, because the handle owns the
 * QTimer.
 */
#include "app/core/platform_services.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

namespace corvanta::app {

namespace {

class QtTicker final : public Ticker {
public:
    QtTicker(int intervalMs, std::function<void()> onTick)
    {
        m_timer.setInterval(intervalMs);
        // No receiver object is given, so the timer alone bounds the connection: destroying
        // m_timer drops it together with the stored callback. Whatever onTick captures must stay
        // valid until then.
        QObject::connect(&m_timer, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

}  // namespace

QString QtPlatformServices::documentsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> QtPlatformServices::saveFile(const QString& directory, const QString& fileName,
                                                    const QString& filter)
{
    const QString path =
        QFileDialog::getSaveFileName(nullptr, {}, QDir{directory}.filePath(fileName), filter);
    // Qt returns a null string for a cancelled dialog, and isEmpty is true for that.
    return path.isEmpty() ? std::nullopt : std::optional{path};
}

std::optional<QString> QtPlatformServices::openFile(const QString& directory, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, {}, directory, filter);
    return path.isEmpty() ? std::nullopt : std::optional{path};
}

std::int64_t QtPlatformServices::nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<Ticker> QtPlatformServices::startTicker(int intervalMs, std::function<void()> onTick)
{
    return std::make_unique<QtTicker>(intervalMs, std::move(onTick));
}

QtPlatformServices& qtPlatformServices()
{
    static QtPlatformServices services;
    return services;
}

}  // namespace corvanta::app
