#pragma once
// The event dispatcher: routes every decoded `From` by its variant to the holder,
// flow or dialog that owns it. The only reader of `From` messages.

#include "app/messages/message_glue.h"
#include "app/state/app_state.h"

#include "base/error.h"

#include <functional>
#include <optional>

namespace corvanta::app {

class CorvantaWallet;

/// Owner: CorvantaWallet; UI thread.
class Dispatcher {
public:
    /// Handles a link that waited for the wallet (handles it as an incoming link and
    /// stores its result).
    using StoredLinkHandler = std::function<void(const QString& link)>;

    Dispatcher(AppState& state, CorvantaWallet& wallet);

    /// Handles one event. Fails on a message without a variant ("invalid message: "
    /// and its text form), on a result message without a result, and when a handler
    /// fails; state changed before the failing step stays changed.
    base::Result<void> dispatch(const proto::From& from);

    /// Who handles a stored link once the wallet is loaded; without one the link is
    /// classified and its result stored here.
    void setStoredLinkHandler(StoredLinkHandler handler) { m_storedLinkHandler = std::move(handler); }

private:
    /// Hands the trading state its request sender, layout flag and address check.
    void installTradingServices();
    base::Result<void> dispatchWallet(const proto::From& from);
    base::Result<void> dispatchMarket(const proto::From& from);

    void handleServerStatus(const proto::ServerStatus& status);
    void handleWalletLoaded();
    void handleLogin(const proto::From_Login& login);
    base::Result<void> handleSendResult(const proto::From_SendResult& result);
    void handleGaidStatus(const proto::From_GaidStatus& status);
    void handleStartOrder(const proto::From_StartOrder& order);
    void handleSignerRequest(const proto::From_SignerRequest& request);
    void handleSessionRemoved(const proto::From_SessionRemoved& removed);

    AppState& m_state;
    CorvantaWallet& m_wallet;
    StoredLinkHandler m_storedLinkHandler;
};

}  // namespace corvanta::app
