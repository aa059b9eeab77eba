#pragma once
// The desktop release notice: the release list from the product web host, fetched
// when the notice is first watched and then every 24 hours, compared with the
// program's own build and the newest build the user acknowledged.

#include "app/platform/clock.h"
#include "base/error.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace corvanta::app::security {

/// The program's own build number.
inline constexpr qint64 kAppBuild = 5033;
inline constexpr std::chrono::milliseconds kReleaseCheckInterval{86'400'000};

struct AppReleasesDesktop {
    std::optional<QString> version;
    std::optional<qint64> build;
    std::optional<QString> changes;
    friend bool operator==(const AppReleasesDesktop&, const AppReleasesDesktop&) = default;
};

struct AppReleasesModel {
    std::optional<AppReleasesDesktop> desktop;
    friend bool operator==(const AppReleasesModel&, const AppReleasesModel&) = default;
};

/// A fetched list, or none (the `empty` state: no list, or it could not be read).
using ReleaseList = std::optional<AppReleasesModel>;

/// "https://<web host>/app_releases.json".
[[nodiscard]] QUrl releaseListUrl();

/// Reads a reply: status 200 with a JSON object gives the list; any other status,
/// or a body that is no such object (a failure that is logged), gives none.
[[nodiscard]] ReleaseList readReleaseList(int status, const QByteArray& body);

/// Whether to announce a release. `list` none: still loading.
[[nodiscard]] bool showNewRelease(const std::optional<ReleaseList>& list, qint64 acknowledgedBuild,
                                  qint64 ownBuild = kAppBuild);
/// The build the acknowledgement stores, if the list names one.
[[nodiscard]] std::optional<qint64> acknowledgedBuild(const std::optional<ReleaseList>& list);

/// One HTTP GET. Errors: network (no answer at all). Any HTTP status is an answer.
class ReleaseFetcher {
public:
    struct Reply {
        int status = 0;
        QByteArray body;
    };
    using Done = std::function<void(base::Result<Reply>)>;
    virtual ~ReleaseFetcher() = default;
    virtual void get(const QUrl& url, Done done) = 0;
};

/// The release state: loading until the first answer, then each answer's list.
/// Thread: the UI thread only.
class ReleaseCheck {
public:
    /// `changed` is called with each new state.
    ReleaseCheck(ReleaseFetcher& fetcher, Clock& clock, QUrl url = releaseListUrl(),
                 std::function<void()> changed = {});
    ~ReleaseCheck();
    ReleaseCheck(const ReleaseCheck&) = delete;
    ReleaseCheck& operator=(const ReleaseCheck&) = delete;

    /// Fetches now and then once a day, until the check is destroyed.
    void start();
    /// none while loading.
    [[nodiscard]] const std::optional<ReleaseList>& state() const { return m_state; }

private:
    void fetch();

    ReleaseFetcher& m_fetcher;
    Clock& m_clock;
    std::unique_ptr<Timer> m_timer;
    QUrl m_url;
    std::function<void()> m_changed;
    std::optional<ReleaseList> m_state;
    /// Only the newest fetch may set the state; older answers are dropped.
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

}  // namespace corvanta::app::security
