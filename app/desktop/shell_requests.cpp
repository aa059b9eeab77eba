#include "app/desktop/shell_requests.h"

#include "app/desktop/desktop_shell.h"
#include "app/desktop/dialog_facade.h"
#include "app/desktop/main_navigation.h"

namespace corvanta::app::desktop {

ShellRequests::ShellRequests(AppState& state, QObject* parent) : QObject{parent}, m_state{state} {}

void ShellRequests::showMarkets()
{
    press(UiStateArgs::NavigationItem::Markets);
}

void ShellRequests::showTransactions()
{
    press(UiStateArgs::NavigationItem::Transactions);
}

void ShellRequests::closePopups()
{
    if (DesktopShell* shell = DesktopShell::mounted()) {
        shell->closePopups();
    }
}

void ShellRequests::showSendPopup()
{
    // The client's payment replaces whatever pop-up was open, with nothing of an
    // earlier send listed (its transaction is already being made).
    if (DesktopShell::mounted() == nullptr) {
        return;
    }
    m_state.payments().resetOutputs();
    m_state.payments().removeAllInputs();
    closePopups();
    DesktopDialog{}.showSendTx();
}

void ShellRequests::press(UiStateArgs::NavigationItem item)
{
    // The button that leads there, so the page opens exactly as a click opens it.
    for (const NavigationButton& button : navigationButtons()) {
        if (navigationPress(button.index).arguments.navigationItem == item) {
            MainNavigation{m_state}.press(button.index);
            return;
        }
    }
}

}  // namespace corvanta::app::desktop
