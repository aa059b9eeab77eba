/*
 * Polls the release list, reads each reply into a model and answers whether a build should be
 * announced. A fetch hands its reply to the reader, which yields a list or none; the result
 * becomes the check's state and the listener is told. The notice functions are pure and work on
 * that state, which has two levels: outer none means still loading, inner none means an answer
 * came without a usable list.
 */
#include "app/security/app_releases.h"

#include "app/logger/logger.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace corvanta::app::security {

namespace {

// The two layers differ: an error means the key holds the wrong type, an inner none means it is
// absent or null. So {"version": null} reads as none, while {"version": 5} fails.
base::Result<std::optional<QString>> optionalText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::optional<QString>{};
    if (!value.isString()) return base::fail(base::ErrorCode::invalid_input, std::string{key} + " is no text");
    return std::optional<QString>{value.toString()};
}

// One bad field rejects the whole list, so a half-read release never reaches the state. A missing
// or null "desktop" is valid and gives a model without a release.
base::Result<AppReleasesModel> readModel(const QByteArray& body)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        return base::fail(base::ErrorCode::invalid_input, parse.errorString().toStdString());
    }
    if (!document.isObject()) return base::fail(base::ErrorCode::invalid_input, "the release list is no object");
    AppReleasesModel model;
    const QJsonValue desktop = document.object().value(QLatin1String("desktop"));
    if (desktop.isUndefined() || desktop.isNull()) return model;
    if (!desktop.isObject()) return base::fail(base::ErrorCode::invalid_input, "desktop is no object");
    const QJsonObject object = desktop.toObject();
    AppReleasesDesktop release;
    auto version = optionalText(object, "version");
    if (!version) return std::unexpected{version.error()};
    release.version = *version;
    auto changes = optionalText(object, "changes");
    if (!changes) return std::unexpected{changes.error()};
    release.changes = *changes;
    const QJsonValue build = object.value(QLatin1String("build"));
    if (build.isDouble()) {
        // A fraction is cut off, so 5034.9 reads as 5034. The range check has to come before the
        // cast, because converting a double that does not fit into qint64 is undefined.
        const double number = std::trunc(build.toDouble());
        // 2^53 keeps every integer exact.
        if (!std::isfinite(number) || std::fabs(number) > 9007199254740992.0) {
            return base::fail(base::ErrorCode::invalid_input, "build is out of range");
        }
        release.build = static_cast<qint64>(number);
    } else if (!build.isUndefined() && !build.isNull()) {
        return base::fail(base::ErrorCode::invalid_input, "build is no number");
    }
    model.desktop = release;
    return model;
}

}  // namespace

QUrl releaseListUrl() { return QUrl{QStringLiteral("https://" CORVANTA_APP_WEB_HOST "/app_releases.json")}; }

ReleaseList readReleaseList(int status, const QByteArray& body)
{
    if (status != 200) return std::nullopt;
    auto model = readModel(body);
    if (!model) {
        logger().e(QStringLiteral("release list unreadable:"), QString::fromStdString(model.error().text()));
        return std::nullopt;
    }
    return *model;
}

bool showNewRelease(const std::optional<ReleaseList>& list, qint64 acknowledged, qint64 ownBuild)
{
    if (!list || !*list) return false;
    const auto& desktop = (*list)->desktop;
    // A release without a build counts as 0, which cannot beat the program's own positive build.
    // The comparison is strict: with 5040 acknowledged and 5033 running, 5040 stays quiet and 5041
    // is announced.
    const qint64 build = desktop && desktop->build ? *desktop->build : 0;
    return build > std::max(acknowledged, ownBuild);
}

std::optional<qint64> acknowledgedBuild(const std::optional<ReleaseList>& list)
{
    if (!list || !*list || !(*list)->desktop) return std::nullopt;
    return (*list)->desktop->build;
}

ReleaseCheck::ReleaseCheck(ReleaseFetcher& fetcher, Clock& clock, QUrl url, std::function<void()> changed)
    : m_fetcher{fetcher}, m_clock{clock}, m_url{std::move(url)}, m_changed{std::move(changed)}
{
}

ReleaseCheck::~ReleaseCheck() = default;

void ReleaseCheck::start()
{
    // The repeating timer first fires a full interval from now, so the first fetch is made
    // directly.
    fetch();
    m_timer = m_clock.repeat(kReleaseCheckInterval, [this] { fetch(); });
}

void ReleaseCheck::fetch()
{
    // Each fetch takes the next number, and its callback compares that with the shared counter. If
    // fetch 2 starts before fetch 1 has answered, the late answer finds 2 instead of 1 and is
    // dropped.
    const int generation = ++*m_generation;
    std::weak_ptr<int> current = m_generation;
    m_fetcher.get(m_url, [this, current, generation](base::Result<ReleaseFetcher::Reply> reply) {
        // This must stay ahead of any member access: the counter is owned by the check, so a
        // failed lock means `this` is gone.
        const auto alive = current.lock();
        if (!alive || *alive != generation) return;
        if (!reply) {
            logger().e(QStringLiteral("release list not fetched:"), QString::fromStdString(reply.error().text()));
            // Stores an empty list, not an outer none, so a failure ends the loading state. It
            // also replaces a list that an earlier fetch had read.
            m_state = ReleaseList{};
        } else {
            m_state = readReleaseList(reply->status, reply->body);
        }
        if (m_changed) m_changed();
    });
}

}  // namespace corvanta::app::security
