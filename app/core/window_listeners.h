#pragma once
// The two desktop window listeners: the geometry recorder, which stores where the
// window is, and the minimum-size listener, which measures the window frame once the
// window shows and raises the minimum to the content floor plus that frame.

#include "app/core/window_rules.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace corvanta::app {

/// What the listeners read of the window and may change. UI thread.
class WindowAccess {
public:
    virtual ~WindowAccess() = default;
    /// The window frame rectangle (title bar and borders included).
    [[nodiscard]] virtual QRectF bounds() const = 0;
    [[nodiscard]] virtual QSizeF contentSize() const = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    [[nodiscard]] virtual bool isMinimized() const = 0;
    virtual void setMinimumSize(const QSizeF& size) = 0;
};

/// Records the window's normal bounds and the maximised flag. After a burst of window
/// events it stores them 500 ms after the last one, and at least every 2 s during an
/// endless burst; never while minimised or full screen, and only when they differ
/// from the stored record.
class DesktopWindowGeometryRecorder : public QObject {
    Q_OBJECT

public:
    DesktopWindowGeometryRecorder(const WindowAccess& window,
                                  std::function<std::optional<DesktopWindowGeometry>()> readStored,
                                  std::function<void(const DesktopWindowGeometry&)> save, int debounceMs = 500,
                                  int maxDelayMs = 2000, QObject* parent = nullptr);

    /// A window moved, resized, maximised or restored.
    void schedule();
    /// Capture now (the window is closing).
    void flush();
    void dispose();

private:
    void fire();
    void sampleNormalBounds();
    void capture();
    void save(const QRectF& bounds, bool maximized);

    const WindowAccess& m_window;
    std::function<std::optional<DesktopWindowGeometry>()> m_readStored;
    std::function<void(const DesktopWindowGeometry&)> m_save;
    QTimer m_debounce;
    QTimer m_maxDelay;
    bool m_disposed = false;
    std::optional<QRectF> m_lastNormal;
};

/// Measures the chrome in up to 40 attempts 250 ms apart (two equal plausible samples
/// confirm it; attempts while minimised, maximised or full screen are skipped), then
/// sets the minimum from it and the launch work area. Stops when destroyed.
class DesktopWindowMinimumListener : public QObject {
    Q_OBJECT

public:
    DesktopWindowMinimumListener(WindowAccess& window, std::optional<QSizeF> workArea, int intervalMs = 250,
                                 QObject* parent = nullptr);
    void start();
    [[nodiscard]] const std::optional<QSizeF>& chrome() const { return m_chrome; }

signals:
    /// The measurement ended: with the chrome, or with none after 40 attempts.
    void finished(const std::optional<QSizeF>& chrome);

private:
    void attempt();

    WindowAccess& m_window;
    std::optional<QSizeF> m_workArea;
    QTimer m_timer;
    int m_attempts = 0;
    std::optional<QSizeF> m_previous;
    std::optional<QSizeF> m_chrome;
};

}  // namespace corvanta::app
