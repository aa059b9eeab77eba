/*
 * Decides whether a back press on Home shows a notice or ends the program, and carries that out.
 * BackToExitRule keeps the time of the last recorded press and the notice flag; HomeBackPress
 * feeds it presses and taps and hands the outcome to act(), which signals QML after the rule has
 * updated its flag.
 */
#include "app/mobile/back_to_exit.h"

#include "app/kit/kit.h"
#include "app/platform/platform.h"

namespace corvanta::app::mobile {

BackToExitRule::BackToExitRule(std::function<TimeMs()> now) : m_now{std::move(now)}, m_last{m_now()} {}

BackToExitRule::Outcome BackToExitRule::pressed()
{
    if (m_noticeShown) {
        // The notice closes like a pop-up before the shell sees the press.
        return noticeDismissed();
    }
    const TimeMs now = m_now();
    // The limit is inclusive: a press exactly 2700 ms after the record still closes.
    if (now - m_last <= kClosesWithin) {
        return Outcome::Close;
    }
    m_last = now;
    m_noticeShown = true;
    return Outcome::ShowNotice;
}

BackToExitRule::Outcome BackToExitRule::noticeDismissed()
{
    if (!m_noticeShown) {
        return Outcome::Nothing;
    }
    // Cleared here so that a second dismissal of the same notice gives Nothing.
    m_noticeShown = false;
    return m_now() - m_last < kNoticeCloses ? Outcome::Close : Outcome::Nothing;
}

namespace {

Platform* installedPlatform()
{
    kit::Kit* kit = kit::installedKit();
    return kit == nullptr ? nullptr : &kit->platform();
}

}  // namespace

// m_platform must stay declared before m_rule: the clock lambda copies the pointer, and the rule
// already reads that clock in its constructor.
HomeBackPress::HomeBackPress(QObject* parent)
    : QObject{parent},
      m_platform{installedPlatform()},
      m_rule{[platform = m_platform] { return platform == nullptr ? SystemClock{}.now() : platform->now(); }}
{
}

HomeBackPress::~HomeBackPress() = default;

void HomeBackPress::backPressed()
{
    act(m_rule.pressed());
}

void HomeBackPress::noticeTapped()
{
    act(m_rule.noticeDismissed());
}

void HomeBackPress::act(BackToExitRule::Outcome outcome)
{
    switch (outcome) {
    case BackToExitRule::Outcome::Close:
        m_noticeTimer.reset();
        emit noticeShownChanged();
        if (m_platform != nullptr) {
            m_platform->exit(0);
        }
        break;
    case BackToExitRule::Outcome::ShowNotice:
        emit noticeShownChanged();
        // The timer discards the outcome, so a notice that runs out hides without closing the
        // program.
        if (m_platform != nullptr) {
            // The handle stays until the next press: a timer is not ended from its own fire.
            m_noticeTimer = m_platform->once(kNoticeShownFor, [this] {
                (void)m_rule.noticeDismissed();
                emit noticeShownChanged();
            });
        }
        break;
    case BackToExitRule::Outcome::Nothing:
        m_noticeTimer.reset();
        emit noticeShownChanged();
        break;
    }
}

}  // namespace corvanta::app::mobile
