#pragma once
// The warm-up's preparations, before the client starts: the asset icons kept from
// earlier are dropped, the licence notices the program ships join those of its packages,
// and the program's SVG pictures are parsed once so the first screens need no parsing.
// Each answers true when done. UI thread.

#include <QSvgRenderer>
#include <QString>

#include <memory>
#include <vector>

namespace corvanta::app {

/// Parsed SVG pictures of the program, by path, for the run.
class SvgCache {
public:
    /// The parsed picture of `path` (":/assets/close.svg"), parsed on first use; null
    /// when the file does not parse.
    [[nodiscard]] static std::shared_ptr<QSvgRenderer> renderer(const QString& path);
    /// Parses every SVG under `root` whose path contains "assets/" and ends in ".svg",
    /// in path order, that is not parsed yet; one that does not parse is logged
    /// ("Error precaching <path>: ...") and skipped. True.
    static bool preload(const QString& root = QStringLiteral(":/"));
    /// Pictures parsed so far.
    [[nodiscard]] static int count();
};

/// A licence notice the program adds to those of the packages it is built with.
struct LicenceNotice {
    QString name;
    QString text;
};

/// Registers the notices the program ships (the client library's wallet kit, from
/// ":/assets/licenses/"), once; true.
bool registerLicenceNotices();
/// The notices registered so far.
[[nodiscard]] const std::vector<LicenceNotice>& licenceNotices();

}  // namespace corvanta::app
