#pragma once
// The C++ side of the views: the flavour as the singleton `Flavor` of
// `import Corvanta.Core`, and the one call that makes both QML modules (Corvanta.State,
// Corvanta.Core) available with the objects of this run.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class AppState;
class CorvantaWallet;
class TranslationHost;

/// The run's flavour for the views (read-only).
class FlavorView : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Flavor)
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool enableJade READ enableJade CONSTANT)
    Q_PROPERTY(bool enableLocalEndpoint READ enableLocalEndpoint CONSTANT)
    Q_PROPERTY(bool enableNetworkSettings READ enableNetworkSettings CONSTANT)

public:
    using QObject::QObject;
    static FlavorView* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] bool isDesktop() const;
    [[nodiscard]] bool enableJade() const;
    [[nodiscard]] bool enableLocalEndpoint() const;
    [[nodiscard]] bool enableNetworkSettings() const;
};

/// Call before a QML engine loads anything; engines made afterwards see these objects
/// when they first use a singleton (the modules are registered once per process).
/// Every object must outlive the engines that use it. `translations` may be null (then
/// the views' `Translations` singleton is unavailable).
void registerQmlTypes(AppState& state, CorvantaWallet& wallet, FlavorView& flavor,
                      TranslationHost* translations = nullptr);

}  // namespace corvanta::app
