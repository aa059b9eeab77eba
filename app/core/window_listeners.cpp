#include "app/core/window_listeners.h"

#include "app/logger/logger.h"

namespace corvanta::app {

DesktopWindowGeometryRecorder::DesktopWindowGeometryRecorder(
    const WindowAccess& window, std::function<std::optional<DesktopWindowGeometry>()> readStored,
    std::function<void(const DesktopWindowGeometry&)> save, int debounceMs, int maxDelayMs, QObject* parent)
    : QObject{parent}, m_window{window}, m_readStored{std::move(readStored)}, m_save{std::move(save)}
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    m_maxDelay.setSingleShot(true);
    m_maxDelay.setInterval(maxDelayMs);
    connect(&m_debounce, &QTimer::timeout, this, &DesktopWindowGeometryRecorder::fire);
    connect(&m_maxDelay, &QTimer::timeout, this, &DesktopWindowGeometryRecorder::fire);
}

void DesktopWindowGeometryRecorder::schedule()
{
    if (m_disposed) {
        return;
    }
    // Window calls are synchronous here, so the steps run in order without a queue.
    sampleNormalBounds();
    m_debounce.start();
    if (!m_maxDelay.isActive()) {
        m_maxDelay.start();
    }
}

void DesktopWindowGeometryRecorder::fire()
{
    m_debounce.stop();
    m_maxDelay.stop();
    capture();
}

void DesktopWindowGeometryRecorder::flush()
{
    fire();
}

void DesktopWindowGeometryRecorder::dispose()
{
    m_disposed = true;
    m_debounce.stop();
    m_maxDelay.stop();
}

void DesktopWindowGeometryRecorder::sampleNormalBounds()
{
    if (m_disposed || m_window.isMinimized() || m_window.isFullScreen() || m_window.isMaximized()) {
        return;
    }
    const QRectF bounds = m_window.bounds();
    if (isUsableBounds(bounds)) {
        m_lastNormal = bounds;
    }
}

void DesktopWindowGeometryRecorder::capture()
{
    if (m_disposed || m_window.isMinimized() || m_window.isFullScreen()) {
        return;
    }
    if (m_window.isMaximized()) {
        std::optional<QRectF> bounds = m_lastNormal;
        if (!bounds) {
            if (auto stored = m_readStored()) {
                bounds = stored->bounds();
            }
        }
        if (bounds) {
            save(*bounds, true);
        }
        return;
    }
    const QRectF bounds = m_window.bounds();
    if (!isUsableBounds(bounds) || m_window.isFullScreen() || m_window.isMaximized()) {
        return;
    }
    m_lastNormal = bounds;
    save(bounds, false);
}

void DesktopWindowGeometryRecorder::save(const QRectF& bounds, bool maximized)
{
    if (m_disposed) {
        return;
    }
    const DesktopWindowGeometry geometry{bounds.left(), bounds.top(), bounds.width(), bounds.height(), maximized,
                                         std::nullopt};
    if (m_readStored() == std::optional{geometry}) {
        return;
    }
    m_save(geometry);
}

DesktopWindowMinimumListener::DesktopWindowMinimumListener(WindowAccess& window, std::optional<QSizeF> workArea,
                                                           int intervalMs, QObject* parent)
    : QObject{parent}, m_window{window}, m_workArea{std::move(workArea)}
{
    m_timer.setInterval(intervalMs);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DesktopWindowMinimumListener::attempt);
}

void DesktopWindowMinimumListener::start()
{
    attempt();  // no wait before the first attempt
}

void DesktopWindowMinimumListener::attempt()
{
    ++m_attempts;
    if (m_window.isMinimized() || m_window.isMaximized() || m_window.isFullScreen()) {
        m_previous.reset();
    } else {
        const ChromeSample sample = desktopChromeSample(m_window.contentSize(), m_window.bounds().size(), m_previous);
        m_previous = sample.sample;
        if (sample.confirmed) {
            m_chrome = sample.confirmed;
            const MinimumSize minimum = desktopMinimumSizeFor(m_chrome, m_workArea);
            m_window.setMinimumSize(minimum.size);
            if (minimum.capped) {
                logger().w(QStringLiteral("Work area ") + sizeText(m_workArea) +
                           QStringLiteral(" is below the supported floor: the window minimum is ") +
                           sizeText(minimum.size) + QStringLiteral(" rather than ") + sizeText(CONTENT_FLOOR) +
                           QStringLiteral(" plus ") + sizeText(*m_chrome));
            } else {
                logger().i(QStringLiteral("Window chrome ") + sizeText(*m_chrome) + QStringLiteral(", minimum ") +
                           sizeText(minimum.size));
            }
            emit finished(m_chrome);
            return;
        }
    }
    if (m_attempts >= CHROME_ATTEMPTS) {
        logger().w(QStringLiteral("Window chrome not measured in 40 attempts; the launch minimum stands"));
        emit finished(std::nullopt);
        return;
    }
    m_timer.start();
}

}  // namespace corvanta::app
