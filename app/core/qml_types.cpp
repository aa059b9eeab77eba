/*
 * Hands the run's C++ objects to QML. registerQmlTypes stores pointers to them in one process-wide
 * record and registers the types on its first call; the singleton factories read that record when
 * an engine asks, and mark what they return as owned by C++. FlavorView answers its properties
 * from FlavorConfig.
 */
#include "app/core/qml_types.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/core/options.h"
#include "app/state/holders.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace corvanta::app {

bool FlavorView::isDesktop() const
{
    return FlavorConfig::isDesktop();
}

bool FlavorView::enableJade() const
{
    return FlavorConfig::enableJade();
}

bool FlavorView::enableLocalEndpoint() const
{
    return FlavorConfig::enableLocalEndpoint();
}

bool FlavorView::enableNetworkSettings() const
{
    return FlavorConfig::enableNetworkSettings();
}

namespace {

// The objects the singletons stand for. Each engine asks for them when it first uses a
// singleton, so an engine made after a later call sees that call's objects.
struct Singletons {
    // QPointer turns null when its object is destroyed, so a factory that runs too late returns
    // null and not a dangling pointer.
    QPointer<StateContainer> state;
    QPointer<CorvantaWallet> wallet;
    QPointer<FlavorView> flavor;
};

Singletons& singletons()
{
    static Singletons s;
    return s;
}

// An engine takes ownership of what a singleton factory returns unless told otherwise, and would
// delete it when it goes. The mark leaves the object to its C++ owner, so a later engine can use
// it too.
template <typename T>
T* cppOwned(T* object)
{
    if (object != nullptr) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    }
    return object;
}

}  // namespace

void registerQmlTypes(StateContainer& state, CorvantaWallet& wallet, FlavorView& flavor)
{
    StateContainer::setCurrent(&state);
    singletons() = Singletons{&state, &wallet, &flavor};
    // The initialiser of a function-local static runs once per process, so a second call replaces
    // the objects above without registering the types again.
    static const bool registered = [] {
        constexpr const char* uri = "Corvanta.Core";
        qmlRegisterSingletonType<StateContainer>(uri, 1, 0, "State", [](QQmlEngine*, QJSEngine*) -> QObject* {
            return cppOwned(singletons().state.data());
        });
        qmlRegisterSingletonType<CorvantaWallet>(uri, 1, 0, "Wallet", [](QQmlEngine*, QJSEngine*) -> QObject* {
            return cppOwned(singletons().wallet.data());
        });
        qmlRegisterSingletonType<FlavorView>(uri, 1, 0, "Flavor", [](QQmlEngine*, QJSEngine*) -> QObject* {
            return cppOwned(singletons().flavor.data());
        });
        qmlRegisterType<HolderWatch>(uri, 1, 0, "HolderWatch");
        const QString reason = QStringLiteral("holders are made by the state container");
        // QML may name these types, for properties and enums, but creating one fails with this
        // reason.
        qmlRegisterUncreatableType<Holder>(uri, 1, 0, "Holder", reason);
        qmlRegisterUncreatableType<TextHolder>(uri, 1, 0, "TextHolder", reason);
        qmlRegisterUncreatableType<BoolHolder>(uri, 1, 0, "BoolHolder", reason);
        qmlRegisterUncreatableType<IntHolder>(uri, 1, 0, "IntHolder", reason);
        qmlRegisterUncreatableType<RealHolder>(uri, 1, 0, "RealHolder", reason);
        qmlRegisterUncreatableType<CaseHolder>(uri, 1, 0, "CaseHolder", reason);
        qmlRegisterUncreatableType<PageStatusHolder>(uri, 1, 0, "PageStatus", reason);
        qmlRegisterUncreatableType<Configuration>(uri, 1, 0, "Configuration", reason);
        qmlRegisterUncreatableType<LibClientStateHolder>(uri, 1, 0, "LibClientState", reason);
        return true;
    }();
    (void)registered;
}

}  // namespace corvanta::app
