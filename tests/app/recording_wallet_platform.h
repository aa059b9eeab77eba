#pragma once
// A recording stand-in for the platform's dialogs and clock: dialogs answer with the
// path a test set (or cancel), and ticks fire only when the test moves the clock on.

#include "app/core/platform_services.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace corvanta::app::test {

class RecordingWalletPlatform final : public FileDialogs, public Clock {
public:
    /// The next dialogs' answer; none: cancelled.
    std::optional<QString> nextPath;
    QString documents = QStringLiteral("/home/user/Documents");
    /// Every dialog opened, as "save <directory> <file name>" or "open <directory>".
    QStringList dialogs;
    std::int64_t now = 1'700'000'000'000;

    QString documentsDirectory() override { return documents; }
    std::optional<QString> saveFile(const QString& directory, const QString& fileName, const QString&) override
    {
        dialogs.append(QStringLiteral("save %1 %2").arg(directory, fileName));
        return nextPath;
    }
    std::optional<QString> openFile(const QString& directory, const QString&) override
    {
        dialogs.append(QStringLiteral("open %1").arg(directory));
        return nextPath;
    }

    std::int64_t nowMs() override { return now; }
    std::unique_ptr<Ticker> startTicker(int intervalMs, std::function<void()> onTick) override
    {
        auto ticker = std::make_unique<RecordedTicker>(*this, m_nextId++);
        m_tickers[ticker->id] = Entry{intervalMs, now + intervalMs, std::move(onTick)};
        return ticker;
    }
    /// Moves the clock on, firing every tick that falls due, in time order.
    void advance(std::int64_t ms)
    {
        const std::int64_t until = now + ms;
        for (;;) {
            auto due = std::min_element(m_tickers.begin(), m_tickers.end(),
                                        [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
            if (due == m_tickers.end() || due->second.due > until) break;
            now = due->second.due;
            due->second.due += due->second.interval;
            auto tick = due->second.onTick;  // the tick may stop its own ticker
            tick();
        }
        now = until;
    }
    [[nodiscard]] std::size_t runningTickers() const { return m_tickers.size(); }

private:
    struct Entry {
        int interval = 0;
        std::int64_t due = 0;
        std::function<void()> onTick;
    };
    struct RecordedTicker final : Ticker {
        RecordedTicker(RecordingWalletPlatform& owner, int tickerId) : platform{owner}, id{tickerId} {}
        ~RecordedTicker() override { platform.m_tickers.erase(id); }
        RecordingWalletPlatform& platform;
        int id;
    };
    std::map<int, Entry> m_tickers;
    int m_nextId = 1;
};

}  // namespace corvanta::app::test
