/*
 * Keeps two lists for the whole run, parsed SVG pictures by path and the shipped licence notices,
 * and fills them ahead of first use. preload walks a resource tree and parses what the cache
 * lacks, while renderer serves from the same cache and parses on demand. Neither list has a lock,
 * so all calls belong on one thread. A file that cannot be read or parsed is logged during warm-up
 * and does not stop it.
 */
#include "app/core/warmup.h"

#include "app/logger/logger.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace corvanta::app {

namespace {

QHash<QString, std::shared_ptr<QSvgRenderer>>& svgs()
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    return cache;
}

std::vector<LicenceNotice>& notices()
{
    static std::vector<LicenceNotice> list;
    return list;
}

/// Parses `path` into the cache; false (logged) when it does not parse.
bool parse(const QString& path)
{
    // The file is opened here rather than by the renderer, so that a read error can be logged with
    // its reason and told apart from invalid SVG content.
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly)) {
        logger().e(QStringLiteral("Error precaching ") + path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    auto renderer = std::make_shared<QSvgRenderer>(file.readAll());
    if (!renderer->isValid()) {
        logger().e(QStringLiteral("Error precaching ") + path + QStringLiteral(": not an SVG picture"));
        return false;
    }
    svgs().insert(path, std::move(renderer));
    return true;
}

}  // namespace

// The caller shares ownership of the picture with the cache. A failure is neither logged nor
// remembered, so the next call for that path tries again.
std::shared_ptr<QSvgRenderer> SvgCache::renderer(const QString& path)
{
    if (const auto it = svgs().constFind(path); it != svgs().constEnd()) {
        return *it;
    }
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) {
        return nullptr;
    }
    svgs().insert(path, renderer);
    return renderer;
}

bool SvgCache::preload(const QString& root)
{
    logger().d(QStringLiteral("Precaching assets..."));
    QStringList paths;
    for (QDirIterator it{root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories}; it.hasNext();) {
        const QString path = it.next();
        // Matches "assets/" anywhere in the path, so folders below it count too.
        if (path.contains(QStringLiteral("assets/"))) {
            paths.append(path);
        }
    }
    // The directory iterator promises no order; sorting makes the parse and log order the same on
    // each run.
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths) {
        logger().d(QStringLiteral("Precaching: ") + path);
        // A second preload skips the pictures already held and retries those that failed, since
        // failures never enter the cache.
        if (!svgs().contains(path)) {
            (void)parse(path);
        }
    }
    return true;
}

int SvgCache::count() { return static_cast<int>(svgs().size()); }

bool registerLicenceNotices()
{
    logger().d(QStringLiteral("Loading licenses..."));
    // A non-empty list is the mark of being done. After a failed read the list is still empty, so
    // a later call tries the file again.
    if (!notices().empty()) {
        return true;
    }
    QFile kit{QStringLiteral(":/assets/licenses/wallet_kit.txt")};
    if (kit.open(QIODevice::ReadOnly)) {
        notices().push_back(LicenceNotice{QStringLiteral("Corvanta wallet kit"), QString::fromUtf8(kit.readAll())});
    } else {
        logger().e(QStringLiteral("the wallet kit's licence notice is missing: ") + kit.errorString());
    }
    return true;
}

// Refers to the live list, so a caller holding it also sees notices registered later.
const std::vector<LicenceNotice>& licenceNotices() { return notices(); }

}  // namespace corvanta::app
