#pragma once
// The desktop shell's view of the Qt window, and the launch-placement host that the
// program itself is on Linux.

#include "app/core/launch_plan.h"
#include "app/core/window_listeners.h"

#include <QQuickWindow>

namespace corvanta::app {

class QuickWindowAccess : public WindowAccess {
public:
    explicit QuickWindowAccess(QQuickWindow& window) : m_window{window} {}
    [[nodiscard]] QRectF bounds() const override { return m_window.frameGeometry(); }
    [[nodiscard]] QSizeF contentSize() const override { return m_window.size(); }
    [[nodiscard]] bool isMaximized() const override { return m_window.windowStates() & Qt::WindowMaximized; }
    [[nodiscard]] bool isFullScreen() const override { return m_window.windowStates() & Qt::WindowFullScreen; }
    [[nodiscard]] bool isMinimized() const override { return m_window.windowStates() & Qt::WindowMinimized; }
    /// `size` is a frame size; Qt's minimum applies to the content.
    void setMinimumSize(const QSizeF& size) override
    {
        const QMargins m = m_window.frameMargins();
        m_window.setMinimumSize(size.toSize() - QSize{m.left() + m.right(), m.top() + m.bottom()});
    }

private:
    QQuickWindow& m_window;
};

/// The screens as start-up needs them: work area under the pointer, display reports
/// and display geometries.
[[nodiscard]] LaunchInputs readLaunchInputs();

/// "placeLaunchWindow": centres the window of frame size `size` in the work area of
/// the display under the pointer. True when placed.
bool placeLaunchWindow(QQuickWindow& window, const QSizeF& size);

/// Centres the window on the primary display's work area.
void centreWindow(QQuickWindow& window);

}  // namespace corvanta::app
