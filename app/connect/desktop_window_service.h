#pragma once
// Draws the user's attention to waiting connect and sign requests on the desktop and
// gives the window back afterwards: a critical attention request while requests wait,
// the number of waiting requests as a badge, a minimised window raised for a request
// and minimised again once the user has answered every request of that raise episode.

#include "app/core/window_attention.h"
#include "app/platform/clock.h"
#include "app/state/request_state.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>
#include <set>

namespace corvanta::app {

/// What the service reads of the window and does to it. UI thread.
class AttentionWindow : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual bool isMinimized() const = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;
    [[nodiscard]] virtual bool isFocused() const = 0;
    virtual void restore() = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void minimize() = 0;

signals:
    /// The window left the minimised state.
    void restored();
    /// The window got the focus.
    void focused();
};

/// Over a QWindow.
class QWindowAttentionWindow : public AttentionWindow {
    Q_OBJECT

public:
    explicit QWindowAttentionWindow(QWindow& window, QObject* parent = nullptr);
    bool isMinimized() const override;
    bool isVisible() const override;
    bool isFocused() const override;
    void restore() override;
    void show() override;
    void focus() override;
    void minimize() override;

private:
    QPointer<QWindow> m_window;
    Qt::WindowStates m_states;
};

/// UI thread. Deliveries, resolutions and the abandoning of an episode run one after
/// another; a window transition caused by the service's own raise is told apart from
/// the user's for 2 s after the raise.
class DesktopWindowService : public QObject {
    Q_OBJECT

public:
    DesktopWindowService(DesktopAttention& channel, AttentionWindow& window, Clock& clock,
                         QObject* parent = nullptr);
    ~DesktopWindowService() override;

    /// Follows `notifications`: deliveries, resolutions, the badge and clear-all.
    void follow(Notifications& notifications);

    void onRequestDelivered(int id);
    void onRequestResolved(int id, Notifications::RemovalReason reason);
    void abandonEpisode();
    void setPendingBadge(int count);
    void dispose();

    [[nodiscard]] bool attentionActive() const { return m_attention; }
    [[nodiscard]] bool episodeActive() const { return m_episode; }

private:
    using Done = std::function<void()>;
    void enqueue(std::function<void(Done)> operation);
    void runNext();
    void deliver(int id, Done done);
    void resolve(int id, Notifications::RemovalReason reason);
    void requestAttention();
    void cancelAttention();
    void raiseExpecting();
    void raise();
    void transition();
    void closeEpisode(bool forget);
    void finishWaiting(bool arrived);

    DesktopAttention& m_channel;
    AttentionWindow& m_window;
    Clock& m_clock;
    std::set<int> m_pending;
    bool m_attention = false;
    std::optional<std::int64_t> m_attentionId;
    bool m_episode = false;
    bool m_minimizedAtStart = false;
    bool m_raised = false;
    bool m_expecting = false;
    std::unique_ptr<Timer> m_expectingTimer;
    /// The wait of an episode's first raise for its transition.
    std::function<void(bool arrived)> m_transitionWaiter;
    std::unique_ptr<Timer> m_transitionTimer;
    bool m_disposed = false;
    bool m_running = false;
    std::deque<std::function<void(Done)>> m_queue;
};

}  // namespace corvanta::app
