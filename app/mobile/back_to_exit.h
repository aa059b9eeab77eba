#pragma once
// The wallet shell's back handling on Home: a first back press shows "Press back again
// to exit" for three seconds; a second one (or a tap on the notice) while it shows
// closes the program. A press within 2.7 s of the last recorded one closes at once,
// and the record starts when the shell is built, so a press just after it appears
// closes too. Time is the platform clock's, so tests move it by hand.

#include "app/platform/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace corvanta::app {
class Platform;
}

namespace corvanta::app::mobile {

class BackToExitRule {
public:
    enum class Outcome { Close, ShowNotice, Nothing };

    /// `now` is read at each event; the record starts at construction.
    explicit BackToExitRule(std::function<TimeMs()> now);

    /// A back press on Home.
    [[nodiscard]] Outcome pressed();
    /// The notice went away (tap, back press or its own timer): Close while the press
    /// that showed it is less than 3 s ago.
    [[nodiscard]] Outcome noticeDismissed();
    [[nodiscard]] bool noticeShown() const { return m_noticeShown; }

    static constexpr std::chrono::milliseconds kClosesWithin{2700};
    static constexpr std::chrono::milliseconds kNoticeCloses{3000};

private:
    std::function<TimeMs()> m_now;
    TimeMs m_last;
    bool m_noticeShown = false;
};

/// The QML face of the rule: `backPressed()` on Home, `noticeTapped()`; `noticeShown`
/// drives the notice bar; closing asks the platform to end the program.
class HomeBackPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeShownChanged)

public:
    explicit HomeBackPress(QObject* parent = nullptr);
    ~HomeBackPress() override;

    [[nodiscard]] bool noticeShown() const { return m_rule.noticeShown(); }
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void noticeTapped();

    /// The notice's time on screen with its hide animation.
    static constexpr std::chrono::milliseconds kNoticeShownFor{3000 + 150};

signals:
    void noticeShownChanged();

private:
    void dismiss();
    void act(BackToExitRule::Outcome outcome);

    Platform* m_platform = nullptr;
    BackToExitRule m_rule;
    std::unique_ptr<Timer> m_noticeTimer;
};

}  // namespace corvanta::app::mobile
