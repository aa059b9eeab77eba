#pragma once
// Registers the C++ side of the views with QML, in one place: the state container as
// the singleton `State`, the bridge as `Wallet`, the flavour as `Flavor`, the element
// `HolderWatch` and the holder types (not creatable from QML).

#include <QObject>

namespace corvanta::app {

class CorvantaWallet;
class StateContainer;

/// The run's flavour for the views (read-only).
class FlavorView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool enableJade READ enableJade CONSTANT)
    Q_PROPERTY(bool enableLocalEndpoint READ enableLocalEndpoint CONSTANT)
    Q_PROPERTY(bool enableNetworkSettings READ enableNetworkSettings CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] bool isDesktop() const;
    [[nodiscard]] bool enableJade() const;
    [[nodiscard]] bool enableLocalEndpoint() const;
    [[nodiscard]] bool enableNetworkSettings() const;
};

/// Call before a QML engine loads anything; engines made afterwards see these objects
/// (registration itself happens once per process). `state`, `wallet` and `flavor` must
/// outlive the engines that use them.
void registerQmlTypes(StateContainer& state, CorvantaWallet& wallet, FlavorView& flavor);

}  // namespace corvanta::app
