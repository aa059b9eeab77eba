#include "app/core/qml_types.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/core/options.h"
#include "app/state/holders.h"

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

void registerQmlTypes(StateContainer& state, CorvantaWallet& wallet, FlavorView& flavor)
{
    constexpr const char* uri = "Corvanta.Core";
    StateContainer::setCurrent(&state);
    qmlRegisterSingletonInstance(uri, 1, 0, "State", &state);
    qmlRegisterSingletonInstance(uri, 1, 0, "Wallet", &wallet);
    qmlRegisterSingletonInstance(uri, 1, 0, "Flavor", &flavor);
    qmlRegisterType<HolderWatch>(uri, 1, 0, "HolderWatch");
    const QString reason = QStringLiteral("holders are made by the state container");
    qmlRegisterUncreatableType<Holder>(uri, 1, 0, "Holder", reason);
    qmlRegisterUncreatableType<TextHolder>(uri, 1, 0, "TextHolder", reason);
    qmlRegisterUncreatableType<BoolHolder>(uri, 1, 0, "BoolHolder", reason);
    qmlRegisterUncreatableType<IntHolder>(uri, 1, 0, "IntHolder", reason);
    qmlRegisterUncreatableType<RealHolder>(uri, 1, 0, "RealHolder", reason);
    qmlRegisterUncreatableType<CaseHolder>(uri, 1, 0, "CaseHolder", reason);
    qmlRegisterUncreatableType<PageStatusHolder>(uri, 1, 0, "PageStatus", reason);
    qmlRegisterUncreatableType<Configuration>(uri, 1, 0, "Configuration", reason);
    qmlRegisterUncreatableType<LibClientStateHolder>(uri, 1, 0, "LibClientState", reason);
}

}  // namespace corvanta::app
