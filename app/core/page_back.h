#pragma once
// The back step of the page status: from the current status to the page before it,
// with what else the step changes. A pure rule; `CorvantaWallet::goBack` applies it.

#include "app/state/core_state.h"

namespace corvanta::app {

struct BackStep {
    /// What the step changes besides the page status, in this order before it.
    enum class Effect {
        None,
        /// The main page back to Home (index 0).
        ResetMainArguments,
        /// The main page on an asset's details (index 1).
        MainArgumentsAssetDetails,
        /// The main page on the peg section (index 4), then the peg flow stops.
        MainArgumentsPegsStopPeg,
        /// The list of Jade devices found back to none.
        ResetJadeDevices,
    };

    /// The new page status (the current one when nothing changes).
    Status status = Status::WalletLoading;
    Effect effect = Effect::None;
    /// Nothing was left to go back to (the caller may leave the program).
    bool atRoot = false;
    /// The status has no back step; the caller logs it and changes nothing.
    bool unhandled = false;

    friend bool operator==(const BackStep&, const BackStep&) = default;
};

/// The back step from `current`. Every status has an answer: a parent, no change at
/// the roots (walletLoading, noWallet, lockedWalet: atRoot), no change for ampRegister,
/// or unhandled for the statuses a back step must not leave (PIN set-up, the
/// backup prompt, the Jade connection, the market pages).
[[nodiscard]] BackStep backStepFor(Status current);

/// "Unhandled goBack status Status.pinSetup".
[[nodiscard]] QString unhandledBackText(Status current);

}  // namespace corvanta::app
