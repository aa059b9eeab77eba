#pragma once
// The desktop route table: which view and kind of route each route name gives, and
// which navigator operation each page status asks for. Pure rules; the shell
// (desktop_shell.h) applies them to its route stacks.

#include "app/state/core_state.h"
#include "app/state/security_state.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace corvanta::app::desktop {

using FirstLaunch = Login::FirstLaunch;

/// A page covers the routes below it (they stay alive, unseen); a dialog lies over
/// them on a dimming barrier.
enum class RouteKind { Page, Dialog };

/// One route as the navigator shows it.
struct RouteSpec {
    /// The route name ("/settingsPage"); an unknown name is kept as given.
    QString name;
    /// The view the route shows ("DSettings"); "ERROR" for an unknown name.
    QString view;
    RouteKind kind = RouteKind::Page;
    /// A click on the dialog's barrier closes it (never for a page).
    bool barrierCloses = false;
    /// False for a name the table does not know: the route shows the error page.
    bool known = true;

    friend bool operator==(const RouteSpec&, const RouteSpec&) = default;
};

/// The route of `name`. "/pinSetup" is a page during a first-launch flow and a dialog
/// over the main page otherwise. An unknown name gives the error page (`known`
/// false; the caller logs "Unhandled page status " and the name).
[[nodiscard]] RouteSpec routeFor(QStringView name, FirstLaunch firstLaunch);

/// The pop-up routes of the dialog facade: every pop-up but the accept-quote error,
/// and the accept-quote error.
inline constexpr QStringView POPUP_ROUTE = u"/desktopPopup";
inline constexpr QStringView QUOTE_ERROR_ROUTE = u"/desktopQuoteError";
/// The first route of the named-route navigator: the pre-launch page.
inline constexpr QStringView FIRST_ROUTE = u"/";

/// What the route listener does for a page status.
struct NavOperation {
    enum class Kind {
        /// Push the route, then remove every route below it.
        ReplaceAll,
        /// Remove every route above the first, then push.
        OverFirst,
        /// Pop to the first route, then put the route in its place.
        ToFirstThenReplace,
        /// No route of its own: a wallet flow decides the next status (see `flow`).
        FlowOnly,
        /// A status of the phone layout: nothing changes, `warning` is logged.
        Unhandled,
    };
    /// A wallet flow run before the navigation (or instead of it, for FlowOnly).
    enum class Flow {
        None,
        /// Store the imported wallet and log in, then show the main page.
        ImportWalletBiometricPrompt,
        /// PIN set-up of a new wallet ended: register it, then the backup prompt.
        BiometricSkipThenBackupPrompt,
        /// PIN set-up of an imported wallet ended: register it, then store and log in.
        BiometricSkipThenImportBiometricPrompt,
    };

    Kind kind = Kind::Unhandled;
    /// The route name, empty for FlowOnly and Unhandled.
    QString route;
    Flow flow = Flow::None;
    /// "Unhandled Status.lockedWalet" for Unhandled, else empty.
    QString warning;

    friend bool operator==(const NavOperation&, const NavOperation&) = default;
};

/// The operation for `status` during `firstLaunch`. Onboarding statuses replace the
/// whole stack; settings, AMP, ROZi, STOKR and Jade-import statuses push their route
/// over the first; `registered` leaves the main page as the only route.
[[nodiscard]] NavOperation mapStatus(Status status, FirstLaunch firstLaunch);

/// The status whose route is `name` under `firstLaunch`, if a status maps to it
/// ("/settingsFiat" is settingsCurrency, "/stokrRegister" stokrNeedRegister).
[[nodiscard]] std::optional<Status> statusOfRoute(QStringView name, FirstLaunch firstLaunch);

/// What a click on a route's barrier does.
enum class BarrierAction {
    /// Nothing: a page, or a dialog whose barrier does not close it.
    Ignore,
    /// The route stands for the current page status: step the status back, so the
    /// route mapping closes it and the same status can open it again later.
    GoBack,
    /// A dialog no status stands for (a pop-up): remove it.
    Pop,
};

/// The barrier action of `route` on the named-route navigator (`onRouteNavigator`) or
/// the outer one, while the page status is `status`.
[[nodiscard]] BarrierAction barrierAction(const RouteSpec& route, bool onRouteNavigator, Status status,
                                          FirstLaunch firstLaunch);

}  // namespace corvanta::app::desktop
