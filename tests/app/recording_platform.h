#pragma once
// The recording stand-in for the App's platform: keeps every call (but the clock's) as
// one line of text, in order, and answers with what the test set. Nothing reaches the
// real clipboard, the browser, a file dialog or the program's exit. Time is a manual
// clock: it stands still until the test moves it with `advance`, which fires every
// timer that falls due on the way.

#include "app/platform/platform.h"

#include <QStringList>

#include <functional>

namespace corvanta::app::test {

class RecordingPlatform : public Platform {
public:
    QString clipboardText() override
    {
        calls.append(QStringLiteral("clipboardText"));
        return clipboard;
    }
    void setClipboardText(const QString& text) override
    {
        calls.append(QStringLiteral("setClipboardText ") + text);
        clipboard = text;
    }
    bool openUrl(const QUrl& url, OpenMode mode) override
    {
        calls.append(QStringLiteral("openUrl%1 %2")
                         .arg(mode == OpenMode::ExternalApplication ? QStringLiteral(" external") : QString{},
                              url.toString(QUrl::FullyEncoded)));
        return openSucceeds;
    }
    QString documentsDirectory() override { return documents; }
    /// Recorded as "saveFileName <directory> <suggested name>".
    std::optional<QString> saveFileName(const QString& directory, const QString& suggestedName,
                                        const QString&) override
    {
        calls.append(QStringLiteral("saveFileName %1 %2").arg(directory, suggestedName));
        return chosenPath;
    }
    /// Recorded as "openFileName <directory>".
    std::optional<QString> openFileName(const QString& directory, const QString&) override
    {
        calls.append(QStringLiteral("openFileName ") + directory);
        return chosenPath;
    }
    bool shareText(const QString& text) override
    {
        calls.append(QStringLiteral("shareText ") + text);
        return true;
    }
    ShareResult shareFile(const QString& path, const QString& mimeType) override
    {
        calls.append(QStringLiteral("shareFile %1 %2").arg(path, mimeType));
        if (onShareFile) {
            onShareFile(path);
        }
        return shareResult;
    }
    void exit(int code) override { calls.append(QStringLiteral("exit %1").arg(code)); }
    /// Looks at a shared file while the share has it.
    std::function<void(const QString& path)> onShareFile;

    TimeMs now() const override { return m_clock.now(); }
    std::chrono::milliseconds steady() const override { return m_clock.steady(); }
    std::unique_ptr<Timer> repeat(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        return m_clock.repeat(interval, std::move(fire));
    }
    std::unique_ptr<Timer> once(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        return m_clock.once(delay, std::move(fire));
    }
    /// Moves the time on by `step`, firing every timer that falls due, in due order.
    void advance(std::chrono::milliseconds step) { m_clock.advance(step); }
    /// Timers still set.
    [[nodiscard]] std::size_t pendingTimers() const { return m_clock.pendingTimers(); }

    QStringList calls;
    QString clipboard;
    bool openSucceeds = true;
    /// What the next shares answer.
    ShareResult shareResult = ShareResult::Saved;
    /// What the next dialogs answer; none: cancelled.
    std::optional<QString> chosenPath;
    QString documents = QStringLiteral("/home/user/Documents");

private:
    ManualClock m_clock;  // 2023-11-14 22:13:20 UTC
};

}  // namespace corvanta::app::test
