#pragma once
// DesktopShell: the desktop root's two navigators and the route listener.
//
// The outer navigator's first route holds the root view; the named-route navigator
// inside it starts on "/" (the pre-launch page) and from the first change of the page
// status or of the first-launch state on follows `mapStatus`. Pop-ups of the dialog
// facade lie on either navigator. The views draw both stacks; every change of a stack
// goes through here or the facade.

#include "app/desktop/popups.h"
#include "app/desktop/route_stack.h"
#include "app/state/app_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace corvanta::app::desktop {

/// Owner: the desktop root view (QML) or a test; UI thread. Lives with the root.
class DesktopShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The outer navigator: its first route is the root view.
    Q_PROPERTY(corvanta::app::desktop::RouteStack* outer READ outer CONSTANT)
    /// The named-route navigator of the root view.
    Q_PROPERTY(corvanta::app::desktop::RouteStack* routes READ routes CONSTANT)

public:
    /// For the views: the installed state, and `goBack` of the installed wallet.
    explicit DesktopShell(QObject* parent = nullptr);
    /// `goBack` steps the page status back (CorvantaWallet::goBack); must outlive
    /// nothing but this shell.
    DesktopShell(AppState& state, std::function<bool()> goBack, QObject* parent = nullptr);
    ~DesktopShell() override;

    /// The newest shell still alive (the mounted root), or null. The dialog facade
    /// opens its pop-ups there.
    static DesktopShell* mounted();

    [[nodiscard]] RouteStack* outer() { return &m_outer; }
    [[nodiscard]] RouteStack* routes() { return &m_routes; }

    /// A click on the barrier of route `key` of `stack` (one of the two navigators).
    Q_INVOKABLE void barrierClicked(corvanta::app::desktop::RouteStack* stack, int key);
    /// Pushes the named route on the named-route navigator (an unknown name shows the
    /// error page and is logged); answers its key.
    Q_INVOKABLE int pushNamed(const QString& name);
    /// Removes the facade's pop-ups ("/desktopPopup") from the top of the outer
    /// navigator, then of the named-route navigator; any other route stops the
    /// removal on its navigator.
    Q_INVOKABLE void closePopups();

    /// Called with what a pop-up closed with (invalid when it gave nothing).
    using Closed = std::function<void(const QVariant& result)>;
    /// Opens `popup` on its navigator (closing nothing first); answers its route's key.
    int openPopup(Popup popup, const QVariantMap& arguments = {}, Closed closed = {});
    /// Closes the open pop-ups, makes the item's transaction the shown one (a peg's
    /// receiving transaction for a peg-in, its sending one for a peg-out) and opens the
    /// peg pop-up (`isPeg`) or the transaction pop-up.
    int showTx(const proto::TransItem& item, bool isPeg, Closed closed = {});

    /// Maps the current page status now, if a change is waiting to be mapped (the
    /// listener maps on the next event-loop turn, once for all changes of a turn).
    void mapPending();

private:
    void schedule();
    void map();
    void routeRemoved(RouteStack* stack, int key, const QVariant& result);

    AppState* m_state = nullptr;
    std::function<bool()> m_goBack;
    RouteStack m_outer;
    RouteStack m_routes;
    bool m_pending = false;
    std::map<std::pair<RouteStack*, int>, Closed> m_closed;
};

}  // namespace corvanta::app::desktop
