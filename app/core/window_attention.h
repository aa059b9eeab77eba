#pragma once
// The desktop window's attention channel: asking the user to look at the program (a
// sign request is waiting), the pending-request badge, and where the window is. The
// desktop window service decides when to ask; this is only the channel, behind an
// interface so that tests record what it was asked.

#include <QString>
#include <QVariant>

#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <optional>

namespace corvanta::app {

/// "readWindowPlacement": whether the window is on the active desktop space and
/// whether the application is hidden.
struct WindowPlacement {
    bool isOnActiveSpace = false;
    bool isHidden = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

/// A placement from a channel reply: an object whose "isOnActiveSpace" and "isHidden"
/// are both bools; none for any other reply.
[[nodiscard]] std::optional<WindowPlacement> windowPlacementFromReply(const QVariant& reply);

/// What the window manager says of the window.
struct WindowManagerView {
    bool minimized = false;
    bool visible = false;
    bool focused = false;
};

/// The state of the window when a request needs the user's attention, checked in
/// this order.
enum class WindowDisposition { offActiveSpace, hidden, minimized, active, visibleInactive };

[[nodiscard]] WindowDisposition windowDisposition(const WindowPlacement& placement, const WindowManagerView& window);
/// "WindowDisposition.active".
[[nodiscard]] QString dispositionText(WindowDisposition disposition);

/// The channel. UI thread. Every call may fail on a host without the channel: a
/// failure only takes the fallback (no attention request, no placement).
class DesktopAttention {
public:
    virtual ~DesktopAttention() = default;
    /// Starts a critical attention request; its identifier, or none when the platform
    /// started none.
    virtual std::optional<std::int64_t> requestCriticalAttention() = 0;
    /// Ends the request `id` (from requestCriticalAttention).
    virtual void cancelAttention(std::int64_t id) = 0;
    /// The number of pending requests to show on the application icon.
    virtual void setPendingBadge(int count) = 0;
    virtual std::optional<WindowPlacement> readWindowPlacement() = 0;
};

/// On Linux: the window manager's urgency hint (QWindow::alert), which stays until the
/// window is activated or the request is cancelled. Linux desktops have no common
/// application badge: the count is kept and shows nothing. The program cannot see X11
/// workspaces: the window counts as on the active space.
class QWindowAttention : public DesktopAttention {
public:
    explicit QWindowAttention(QWindow& window) : m_window{&window} {}
    std::optional<std::int64_t> requestCriticalAttention() override;
    void cancelAttention(std::int64_t id) override;
    void setPendingBadge(int count) override { m_badge = count; }
    std::optional<WindowPlacement> readWindowPlacement() override;
    [[nodiscard]] int pendingBadge() const { return m_badge; }

private:
    QPointer<QWindow> m_window;
    std::int64_t m_lastId = 0;
    std::optional<std::int64_t> m_active;
    int m_badge = 0;
};

}  // namespace corvanta::app
