#pragma once
// The QML module `Corvanta.Kit`: installing it for a run, and its small enumerations.
//
// Start-up builds one `Kit` with the platform, the state and the bridge, calls
// `install()` before any engine loads a view, and `addToEngine(engine)` for each engine
// (the tinted-icon provider is per engine). Tests install a Kit over a recording
// platform. Owner: start-up; UI thread.

#include "app/kit/services.h"
#include "app/kit/url_policy.h"
#include "app/platform/platform.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace corvanta::app {
class AppState;
class CorvantaWallet;
}  // namespace corvanta::app

namespace corvanta::app::kit {

/// The result a dialog hands to its `closed` signal. A dialog dismissed without a
/// choice (outside click, Escape, Enter on an error) closes as Cancelled.
class DialogReturnValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an enumeration")

public:
    enum Value { Accepted, Cancelled };
    Q_ENUM(Value)
};

/// Who scrolls a dialog's content: the frame (Wrapper) or the content itself (Child).
class ScrollOwner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an enumeration")

public:
    enum Value { Wrapper, Child };
    Q_ENUM(Value)
};

/// The URL policy of the program: https, and the configured explorer's network bases.
[[nodiscard]] UrlPolicy defaultUrlPolicy();

class Kit {
public:
    /// `logDirectory`: the library's work directory (where its log files are).
    Kit(Platform& platform, AppState& state, CorvantaWallet& wallet, QString logDirectory,
        UrlPolicy policy = defaultUrlPolicy());
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    /// Registers the module's types (once per process) and makes this kit the one the
    /// `Services` and `Explorer` singletons of engines created from now on stand for.
    void install();
    /// Adds the module's import path and the tinted-icon provider to `engine`.
    static void addToEngine(QQmlEngine& engine);

    [[nodiscard]] Platform& platform() { return m_platform; }
    [[nodiscard]] KitServices& services() { return *m_services; }
    [[nodiscard]] ExplorerLinks& explorer() { return *m_explorer; }

private:
    Platform& m_platform;
    std::unique_ptr<KitServices> m_services;
    std::unique_ptr<ExplorerLinks> m_explorer;
};

/// The installed kit; null before install() or after it is destroyed.
[[nodiscard]] Kit* installedKit();

}  // namespace corvanta::app::kit
