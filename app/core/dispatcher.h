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

/// Why a sign request of an auto-signing session is still shown to the user.
enum class AutosignFallthrough { emptyPayload, unknownAsset, nonPositiveQuantity, missingPrice, overLimit };

/// The log text of a fall-through ("missing price for asset").
[[nodiscard]] QString autosignFallthroughText(AutosignFallthrough reason);

/// Owner: CorvantaWallet; UI thread.
class Dispatcher {
public:
    /// Answers none when a sign request is within the auto-sign limit, else why not.
    using AutosignCheck = std::function<std::optional<AutosignFallthrough>(const proto::From_SignerRequest_Sign&)>;

    Dispatcher(AppState& state, CorvantaWallet& wallet);

    /// Handles one event. Fails on a message without a variant ("invalid message: "
    /// and its text form), on a result message without a result, and when a handler
    /// fails; state changed before the failing step stays changed.
    base::Result<void> dispatch(const proto::From& from);

    /// Replaces the auto-sign limit check. The default never auto-signs: without the
    /// prices and the limit of the trading state every request is shown to the user.
    void setAutosignCheck(AutosignCheck check) { m_autosignCheck = std::move(check); }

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
    AutosignCheck m_autosignCheck;
};

}  // namespace corvanta::app
