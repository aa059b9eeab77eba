/*
 * Supplies the navigation bar's buttons and turns a press into changes of the app state. press()
 * and pressTab() differ just in their numbering. Both let navigationPress work out the step
 * without touching any state, then hand it to apply(), which carries it out in a fixed order.
 */
#include "app/desktop/main_navigation.h"

#include <QtGlobal>

namespace corvanta::app::desktop {

const std::array<NavigationButton, 6>& navigationButtons()
{
    // QT_TRANSLATE_NOOP marks a label for the translation tools but yields the plain literal, so
    // this table does not depend on the current language.
    static const std::array<NavigationButton, 6> buttons{
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Home"), u"home_active",
                         u"home", 0},
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Swap Markets"),
                         u"requests_active", u"requests", 1},
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Instant Swap"), u"swap_active",
                         u"swap", 2},
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Peg-In/Out"),
                         u"peg_in_out_active", u"peg_in_out", 4},
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Transactions"),
                         u"transactions_active", u"transactions", 3},
        NavigationButton{QT_TRANSLATE_NOOP("DesktopMainBottomNavigationBar", "Addresses"),
                         u"addresses_active", u"addresses", 5},
    };
    return buttons;
}

NavigationPress navigationPress(int index, Numbering numbering)
{
    const UiStateArgs::Arguments arguments =
        numbering == Numbering::Desktop ? UiStateArgs::fromIndexDesktop(index) : UiStateArgs::fromIndex(index);
    // The flags follow the section the index resolved to, not the index itself, so they hold for
    // both numberings. At most one of them is true.
    return {arguments, arguments.navigationItem == UiStateArgs::NavigationItem::Pegs,
            arguments.navigationItem == UiStateArgs::NavigationItem::Swap};
}

MainNavigation::MainNavigation(AppState& state, QObject* parent) : QObject{parent}, m_state{state} {}

MainNavigation* MainNavigation::create(QQmlEngine*, QJSEngine*)
{
    // The constructor needs a state to bind its reference member to, so without a current one no
    // singleton is made.
    AppState* state = AppState::current();
    return state == nullptr ? nullptr : new MainNavigation{*state};
}

QList<NavigationButtonView> MainNavigation::buttons()
{
    QList<NavigationButtonView> list;
    for (const NavigationButton& button : navigationButtons()) {
        list.append({.label = QString::fromLatin1(button.label),
                     .activeIcon = button.activeIcon.toString(),
                     .icon = button.icon.toString(),
                     .index = button.index});
    }
    return list;
}

void MainNavigation::press(int index) { apply(navigationPress(index, Numbering::Desktop)); }

void MainNavigation::pressTab(int index) { apply(navigationPress(index, Numbering::Phone)); }

void MainNavigation::apply(const NavigationPress& step)
{
    // The reset comes before the switches, so the peg or swap side is chosen on a form that has
    // already been reset.
    m_state.pegs().swapReset();
    m_state.uiStateArgs().set(step.arguments);
    if (step.switchToPegs) {
        m_state.pegs().switchToPegs();
    }
    if (step.switchToSwaps) {
        m_state.pegs().switchToSwaps();
    }
}

}  // namespace corvanta::app::desktop
