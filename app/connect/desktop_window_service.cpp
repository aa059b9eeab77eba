/*
 * Turns waiting requests into desktop signals through DesktopAttention and AttentionWindow.
 * Signals from Notifications become queued operations that run one at a time, so a resolution is
 * handled only after the delivery before it has finished, including that delivery's wait for the
 * window. A delivery requests attention and, when the window's disposition is minimised, starts an
 * episode and raises the window; the resolution that empties m_pending ends the episode. Window
 * events go to transition(), which uses m_expecting to separate the service's own raise from a
 * user's action. Badge updates and dispose() bypass the queue.
 */
#include "app/connect/desktop_window_service.h"

#include "app/logger/logger.h"

#include <memory>

namespace corvanta::app {

namespace {
// Limits both the wait of an episode's first delivery and the time in which a window event counts
// as the result of a raise.
constexpr std::chrono::milliseconds EXPECT{2000};
}

QWindowAttentionWindow::QWindowAttentionWindow(QWindow& window, QObject* parent)
    : AttentionWindow{parent}, m_window{&window}, m_states{window.windowStates()}
{
    connect(&window, &QWindow::windowStateChanged, this, [this] {
        const Qt::WindowStates now = m_window->windowStates();
        const bool wasMinimized = m_states.testFlag(Qt::WindowMinimized);
        // Stored before the signal goes out, so a state change made by a receiver is compared with
        // the current state and not with the one before it.
        m_states = now;
        if (wasMinimized && !now.testFlag(Qt::WindowMinimized)) {
            emit restored();
        }
    });
    connect(&window, &QWindow::activeChanged, this, [this] {
        if (m_window->isActive()) {
            emit focused();
        }
    });
}

bool QWindowAttentionWindow::isMinimized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMinimized);
}

bool QWindowAttentionWindow::isVisible() const
{
    return m_window && m_window->isVisible();
}

bool QWindowAttentionWindow::isFocused() const
{
    return m_window && m_window->isActive();
}

void QWindowAttentionWindow::restore()
{
    if (m_window) {
        // Clears only the minimised flag, so a window that was maximised before it was minimised
        // comes back maximised.
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    }
}

void QWindowAttentionWindow::show()
{
    if (m_window) {
        m_window->show();
        m_window->raise();
    }
}

void QWindowAttentionWindow::focus()
{
    if (m_window) {
        m_window->requestActivate();
    }
}

void QWindowAttentionWindow::minimize()
{
    if (m_window) {
        m_window->showMinimized();
    }
}

DesktopWindowService::DesktopWindowService(DesktopAttention& channel, AttentionWindow& window, Clock& clock,
                                           QObject* parent)
    : QObject{parent}, m_channel{channel}, m_window{window}, m_clock{clock}
{
    // Window events count only while attention is requested or an episode runs.
    connect(&window, &AttentionWindow::restored, this, [this] {
        if (m_attention || m_episode) {
            transition();
        }
    });
    connect(&window, &AttentionWindow::focused, this, [this] {
        if (m_attention || m_episode) {
            // Focus ends the attention request but not the episode, so a later resolution can
            // still minimise the window.
            cancelAttention();
            transition();
        }
    });
}

DesktopWindowService::~DesktopWindowService()
{
    dispose();
}

void DesktopWindowService::follow(Notifications& notifications)
{
    connect(&notifications, &Notifications::requestDelivered, this, &DesktopWindowService::onRequestDelivered);
    connect(&notifications, &Notifications::requestResolved, this, &DesktopWindowService::onRequestResolved);
    connect(&notifications, &Notifications::badgeChanged, this, &DesktopWindowService::setPendingBadge);
    connect(&notifications, &Notifications::cleared, this, &DesktopWindowService::abandonEpisode);
    // The signal reports later changes only, so the current count is pushed once here.
    setPendingBadge(notifications.pendingBadgeCount());
}

void DesktopWindowService::enqueue(std::function<void(Done)> operation)
{
    m_queue.push_back(std::move(operation));
    // While an operation runs or waits, a new one is only stored; the loop in runNext() or the
    // late done callback picks it up.
    if (!m_running) {
        runNext();
    }
}

void DesktopWindowService::runNext()
{
    while (!m_queue.empty()) {
        auto operation = std::move(m_queue.front());
        m_queue.pop_front();
        if (m_disposed) {
            continue;
        }
        m_running = true;
        // 0: running, 1: finished while running, 2: left to finish later, 3: finished later.
        auto stage = std::make_shared<int>(0);
        // Called during the operation, this only moves the stage from 0 to 1 and the loop goes on,
        // so synchronous operations do not recurse. Called later, it moves 2 to 3 and restarts the
        // queue. A repeated call finds 1 or 3 and does nothing. The stage is shared because the
        // callback can outlive this call.
        operation([this, stage] {
            if (*stage == 0) {
                *stage = 1;
            } else if (*stage == 2) {
                *stage = 3;
                m_running = false;
                runNext();
            }
        });
        if (*stage == 1) {
            m_running = false;
            continue;
        }
        *stage = 2;
        return;
    }
}

void DesktopWindowService::onRequestDelivered(int id)
{
    enqueue([this, id](Done done) { deliver(id, std::move(done)); });
}

void DesktopWindowService::onRequestResolved(int id, Notifications::RemovalReason reason)
{
    enqueue([this, id, reason](Done done) {
        resolve(id, reason);
        done();
    });
}

void DesktopWindowService::abandonEpisode()
{
    enqueue([this](Done done) {
        closeEpisode(true);
        done();
    });
}

void DesktopWindowService::setPendingBadge(int count)
{
    m_channel.setPendingBadge(count);
}

void DesktopWindowService::dispose()
{
    if (m_disposed) {
        return;
    }
    // Set before the episode closes: ending an open wait calls its done callback, which re-enters
    // runNext() while operations are still queued, and this flag makes it drop them unrun.
    m_disposed = true;
    closeEpisode(true);
    m_queue.clear();
}

void DesktopWindowService::deliver(int id, Done done)
{
    m_pending.insert(id);
    requestAttention();
    if (m_disposed) {
        done();
        return;
    }
    // The window was already raised for an earlier request: raise it again with a new 2 s period,
    // but do not hold up the queue for the transition.
    if (m_episode) {
        raiseExpecting();
        done();
        return;
    }
    // A host without the placement answer: on the active space and not hidden.
    const WindowPlacement placement = m_channel.readWindowPlacement().value_or(WindowPlacement{true, false});
    WindowManagerView view;
    view.minimized = m_window.isMinimized();
    if (placement.isOnActiveSpace && !placement.isHidden && !view.minimized) {
        view.visible = m_window.isVisible();
        view.focused = view.visible && m_window.isFocused();
    }
    if (windowDisposition(placement, view) != WindowDisposition::minimized) {
        // The attention request and the OS notification are the only signals.
        done();
        return;
    }
    m_episode = true;
    m_minimizedAtStart = true;
    // Must be in place before the raise, because the window may report the transition from inside
    // raise(). Until it runs, the queue stands still. If request 7 arrives at 0 ms, is resolved at
    // 500 ms and the window is restored at 600 ms, the resolution runs after 600 ms and finds
    // m_raised already set.
    m_transitionWaiter = [this, done](bool arrived) {
        // No transition within the time: the window is not minimised again at the end.
        m_raised = arrived && m_episode;
        done();
    };
    m_transitionTimer = m_clock.once(EXPECT, [this] { finishWaiting(false); });
    raiseExpecting();
}

void DesktopWindowService::finishWaiting(bool arrived)
{
    m_transitionTimer.reset();
    // The waiter is taken out before it is called: its done callback may run queued operations
    // that close this episode, or start another with a waiter of its own.
    if (auto waiter = std::exchange(m_transitionWaiter, nullptr)) {
        waiter(arrived);
    }
}

void DesktopWindowService::resolve(int id, Notifications::RemovalReason reason)
{
    // Unknown ids and repeated resolutions are ignored, and so is each one that leaves others
    // waiting. With 3 and 5 pending, resolving 3 changes nothing more; resolving 5 goes on. Only
    // the reason of that last one is looked at.
    if (m_pending.erase(id) == 0 || !m_pending.empty()) {
        return;
    }
    if (!m_episode) {
        cancelAttention();
        return;
    }
    const bool answered = reason == Notifications::RemovalReason::AcceptedByUser ||
                          reason == Notifications::RemovalReason::RejectedByUser;
    // Read before closeEpisode(), which clears both flags. The window is minimised after it, when
    // neither attention nor an episode is active and the resulting window events are ignored.
    const bool minimizeAgain = m_raised && m_minimizedAtStart && answered;
    closeEpisode(false);
    if (minimizeAgain) {
        m_window.minimize();
    }
}

void DesktopWindowService::requestAttention()
{
    if (m_attention) {
        return;
    }
    m_attention = true;
    m_attentionId = m_channel.requestCriticalAttention();
    if (!m_attentionId) {
        logger().w(QStringLiteral("[DesktopWindowService] Cannot request user attention: no request id"));
        // Clears m_attention, so the next delivery tries again.
        cancelAttention();
    }
}

void DesktopWindowService::cancelAttention()
{
    m_attention = false;
    if (const auto id = std::exchange(m_attentionId, std::nullopt)) {
        m_channel.cancelAttention(*id);
    }
}

void DesktopWindowService::raiseExpecting()
{
    // Set before the raise, since window events can arrive while raise() is still running.
    m_expecting = true;
    m_expectingTimer = m_clock.once(EXPECT, [this] { m_expecting = false; });
    raise();
}

void DesktopWindowService::raise()
{
    m_window.restore();
    m_window.show();
    m_window.focus();
}

void DesktopWindowService::transition()
{
    if (m_expecting) {
        finishWaiting(true);
        return;
    }
    // The user moved the window: it stays where the user wants it.
    m_raised = false;
}

void DesktopWindowService::closeEpisode(bool forget)
{
    cancelAttention();
    m_episode = false;
    m_raised = false;
    m_minimizedAtStart = false;
    m_expecting = false;
    if (forget) {
        m_pending.clear();
    }
    m_expectingTimer.reset();
    // Only dispose() can find a wait still open here, because queued operations do not start
    // during one. With m_episode already false, the waiter records no raise.
    finishWaiting(false);
}

}  // namespace corvanta::app
