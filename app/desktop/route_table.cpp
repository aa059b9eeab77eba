/*
 * Holds the desktop's navigation rules as pure functions over constant data: what a route name
 * shows, what a page status does to the route stack, and what a click beside a dialog does. ROUTES
 * holds the facts about names, and the switch in mapStatus holds the facts about statuses.
 * statusOfRoute and barrierAction call mapStatus instead of keeping a table of their own, so the
 * pairing of status and route is written once. Nothing is remembered between calls: the
 * first-launch state is an argument, and answers agree with each other only when the same value is
 * passed to each function.
 */
#include "app/desktop/route_table.h"

#include <QMetaEnum>

#include <array>

namespace corvanta::app::desktop {

namespace {

// The views point at string literals, so a row owns no memory and the table can be a compile-time
// constant; routeFor makes the QString copies. Page rows keep barrierCloses false, as a page has
// no barrier.
struct TableRow {
    QStringView name;
    QStringView view;
    RouteKind kind;
    bool barrierCloses;
};

constexpr auto PAGE = RouteKind::Page;
constexpr auto DIALOG = RouteKind::Dialog;

// In the order names are compared; "/pinSetup" is decided apart (it depends on the
// first-launch state).
constexpr std::array ROUTES{
    TableRow{u"/", u"PreLaunchPage", PAGE, false},
    TableRow{u"/noWallet", u"DFirstLaunch", PAGE, false},
    TableRow{u"/reviewLicense", u"DLicense", PAGE, false},
    TableRow{u"/networkAccessOnboarding", u"DNetworkAccessOnboarding", PAGE, false},
    TableRow{u"/importWallet", u"DWalletImport", PAGE, false},
    TableRow{u"/importWalletError", u"DImportWalletError", PAGE, false},
    TableRow{u"/newWalletBackupPrompt", u"DNewWalletBackupPrompt", PAGE, false},
    TableRow{u"/newWalletBackupSkipPrompt", u"DNewWalletBackupSkipPrompt", PAGE, false},
    TableRow{u"/newWalletBackupView", u"DNewWalletBackup", PAGE, false},
    TableRow{u"/newWalletBackupCheck", u"DNewWalletBackupCheck", PAGE, false},
    TableRow{u"/newWalletBackupCheckFailed", u"DNewWalletBackupCheckFailed", PAGE, false},
    TableRow{u"/newWalletBackupCheckSucceed", u"DNewWalletBackupCheckSucceed", PAGE, false},
    TableRow{u"/newWalletPinWelcome", u"NewWalletPinWelcome", PAGE, false},
    // The main page is a dialog route that fills the window: its barrier never shows.
    TableRow{u"/registered", u"DesktopWalletMain", DIALOG, true},
    TableRow{u"/settingsPage", u"DSettings", DIALOG, true},
    TableRow{u"/settingsBackup", u"DSettingsViewBackup", DIALOG, true},
    TableRow{u"/settingsDescriptors", u"DWalletDescriptors", DIALOG, true},
    TableRow{u"/settingsAboutUs", u"DSettingsAboutUs", DIALOG, true},
    TableRow{u"/settingsLogs", u"DSettingsLogs", DIALOG, true},
    TableRow{u"/pinSuccess", u"DSettingsPinSuccess", DIALOG, true},
    TableRow{u"/settingsNetwork", u"DSettingsNetworkAccess", DIALOG, true},
    TableRow{u"/stokrLogin", u"DAmpLoginStokr", DIALOG, true},
    TableRow{u"/ampRegister", u"DAmpRegister", PAGE, false},
    TableRow{u"/roziRegister", u"DAmpLoginRozi", DIALOG, true},
    TableRow{u"/roziSubmitAmp", u"DRoziSubmitAmp", DIALOG, true},
    TableRow{u"/roziSubmitFinish", u"DRoziSubmitFinishDialog", DIALOG, true},
    TableRow{u"/jadeImport", u"DJadeImport", DIALOG, true},
    TableRow{u"/jadeInfoDialog", u"DJadeInfoDialog", DIALOG, true},
    // Over the settings dialog; no page status opens it.
    TableRow{u"/settingsJadeDevice", u"DSettingsJadeDevice", DIALOG, true},
    TableRow{u"/languages", u"DLanguages", DIALOG, true},
    TableRow{u"/settingsFiat", u"DSettingsDefaultCurrency", DIALOG, true},
    // Opened by the settings over the main page, with no page status of their own: a
    // click beside them must not leave the status without its route.
    TableRow{u"/settingsDeleteWallet", u"DSettingsDeleteWallet", DIALOG, false},
    // In place of the About page, whose status stays.
    TableRow{u"/settingsLicenses", u"DSettingsLicenses", DIALOG, false},
    TableRow{u"/pinDisableSuccess", u"DSettingsPinDisableSuccess", DIALOG, false},
    TableRow{u"/stokrRestrictionsInfo", u"DStokrCountryRestrictionsInfoPopup", DIALOG, false},
    TableRow{u"/stokrRegister", u"DStokrNeedRegisterPopup", DIALOG, false},
};

// For an operation with neither a flow nor a warning; those that need one are spelled out in
// mapStatus.
NavOperation replaceAll(QStringView route)
{
    return {NavOperation::Kind::ReplaceAll, route.toString(), NavOperation::Flow::None, {}};
}

NavOperation overFirst(QStringView route)
{
    return {NavOperation::Kind::OverFirst, route.toString(), NavOperation::Flow::None, {}};
}

}  // namespace

RouteSpec routeFor(QStringView name, FirstLaunch firstLaunch)
{
    // A table row has one fixed kind, and this route has two. The split must match the one in
    // mapStatus: Empty gives a dialog here and OverFirst there, and the other first-launch states
    // give a page here and ReplaceAll there.
    if (name == u"/pinSetup") {
        if (firstLaunch == FirstLaunch::Empty) {
            return {name.toString(), QStringLiteral("DPinSetup"), RouteKind::Dialog, true, true};
        }
        return {name.toString(), QStringLiteral("DPinSetup"), RouteKind::Page, false, true};
    }
    // Names are compared whole and with case, and the first match wins, so a second row with the
    // same name would never be reached.
    for (const TableRow& row : ROUTES) {
        if (row.name == name) {
            return {name.toString(), row.view.toString(), row.kind, row.barrierCloses, true};
        }
    }
    // For example "/foo" gives the name "/foo", the view "ERROR" and known false. The header's two
    // pop-up route names have no row here, so they would get this answer too.
    return {name.toString(), QStringLiteral("ERROR"), RouteKind::Page, false, false};
}

// The switch has no default and names the statuses without a desktop route one by one, which lets
// a compiler that checks enum switches report a status added later. The first-launch state matters
// for PinWelcome, PinSetup and PinSuccess; the other cases ignore it.
NavOperation mapStatus(Status status, FirstLaunch firstLaunch)
{
    using Kind = NavOperation::Kind;
    using Flow = NavOperation::Flow;
    switch (status) {
    case Status::WalletLoading:
        return replaceAll(u"/");
    case Status::NoWallet:
    case Status::SelectEnv:
        return replaceAll(u"/noWallet");
    case Status::ReviewLicense:
        return replaceAll(u"/reviewLicense");
    case Status::ImportWallet:
        return replaceAll(u"/importWallet");
    case Status::ImportWalletError:
        return replaceAll(u"/importWalletError");
    // Shares its route with Registered but differs in kind and flow, so an operation can't be told
    // from its route name alone.
    case Status::ImportWalletSuccess:
        return {Kind::ReplaceAll, QStringLiteral("/registered"), Flow::ImportWalletBiometricPrompt, {}};
    case Status::NewWalletPinWelcome:
        return replaceAll(u"/newWalletPinWelcome");
    case Status::PinWelcome:
    case Status::PinSetup:
        return firstLaunch == FirstLaunch::Empty ? overFirst(u"/pinSetup") : replaceAll(u"/pinSetup");
    // Empty shows the success dialog over the first route. CreateWallet leads on to the backup
    // prompt, and any other value takes the import flow. The last two leave the route empty,
    // because the flow picks the next status.
    case Status::PinSuccess:
        if (firstLaunch == FirstLaunch::Empty) {
            return overFirst(u"/pinSuccess");
        }
        return {Kind::FlowOnly, {},
                firstLaunch == FirstLaunch::CreateWallet ? Flow::BiometricSkipThenBackupPrompt
                                                         : Flow::BiometricSkipThenImportBiometricPrompt,
                {}};
    case Status::NewWalletBackupPrompt:
        return replaceAll(u"/newWalletBackupPrompt");
    case Status::NewWalletBackupView:
        return replaceAll(u"/newWalletBackupView");
    case Status::NewWalletBackupCheck:
        return replaceAll(u"/newWalletBackupCheck");
    case Status::NewWalletBackupCheckFailed:
        return replaceAll(u"/newWalletBackupCheckFailed");
    case Status::NewWalletBackupCheckSucceed:
        return replaceAll(u"/newWalletBackupCheckSucceed");
    case Status::Registered:
        return {Kind::ToFirstThenReplace, QStringLiteral("/registered"), Flow::None, {}};
    case Status::SettingsPage:
        return overFirst(u"/settingsPage");
    case Status::SettingsBackup:
        return overFirst(u"/settingsBackup");
    case Status::SettingsDescriptors:
        return overFirst(u"/settingsDescriptors");
    case Status::SettingsAboutUs:
        return overFirst(u"/settingsAboutUs");
    case Status::SettingsNetwork:
        return overFirst(u"/settingsNetwork");
    case Status::SettingsLogs:
        return overFirst(u"/settingsLogs");
    case Status::SettingsCurrency:
        return overFirst(u"/settingsFiat");
    // Pushed over the first route like the dialogs around it, although its table row is a page:
    // the operation and the route kind are chosen independently.
    case Status::AmpRegister:
        return overFirst(u"/ampRegister");
    case Status::StokrLogin:
        return overFirst(u"/stokrLogin");
    case Status::RoziRegister:
        return overFirst(u"/roziRegister");
    case Status::RoziSubmitAmp:
        return overFirst(u"/roziSubmitAmp");
    case Status::RoziSubmitFinish:
        return overFirst(u"/roziSubmitFinish");
    case Status::JadeImport:
        return overFirst(u"/jadeImport");
    case Status::StokrRestrictionsInfo:
        return overFirst(u"/stokrRestrictionsInfo");
    case Status::StokrNeedRegister:
        return overFirst(u"/stokrRegister");
    case Status::NetworkAccessOnboarding:
        return replaceAll(u"/networkAccessOnboarding");
    // The phone layout's own pages.
    case Status::AssetDetails:
    case Status::AssetReceive:
    case Status::AssetReceiveFromWalletMain:
    case Status::AssetsSelect:
    case Status::GenerateWalletAddress:
    case Status::ImportWalletBiometricPrompt:
    case Status::JadeBluetoothPermission:
    case Status::JadeConnecting:
    case Status::JadeDevices:
    case Status::JadeLogin:
    case Status::LockedWalet:
    case Status::MarketLimit:
    case Status::MarketSwap:
    case Status::NewWalletBiometricPrompt:
    case Status::PaymentAmountPage:
    case Status::PaymentPage:
    case Status::PaymentSend:
    case Status::SettingsSecurity:
    case Status::SwapTxDetails:
    case Status::SwapWaitPegTx:
    case Status::Transactions:
    case Status::TxDetails:
    case Status::TxEditMemo:
    case Status::WalletAddressDetail:
        break;
    }
    // Also reached by a value that matches no case. The route stays empty, so it equals no real
    // route name in statusOfRoute or barrierAction.
    return {Kind::Unhandled, {}, Flow::None, QStringLiteral("Unhandled Status.") + PageStatus::nameOf(status)};
}

// Inverts mapStatus by trying the enumerators in their declared order and returning the first
// whose route fits. Where two statuses share a route, as NoWallet and SelectEnv do with
// "/noWallet", the order in the enum decides. Pass a real route name: an empty one equals the
// empty route of an unhandled status.
std::optional<Status> statusOfRoute(QStringView name, FirstLaunch firstLaunch)
{
    const QMetaEnum statuses = QMetaEnum::fromType<Status>();
    for (int i = 0; i < statuses.keyCount(); ++i) {
        const auto status = static_cast<Status>(statuses.value(i));
        if (mapStatus(status, firstLaunch).route == name) {
            return status;
        }
    }
    return std::nullopt;
}

// With the status at SettingsPage, a click beside "/settingsPage" gives GoBack, while one beside
// "/settingsJadeDevice" gives Pop, since that name is not the status's route.
BarrierAction barrierAction(const RouteSpec& route, bool onRouteNavigator, Status status, FirstLaunch firstLaunch)
{
    if (route.kind != RouteKind::Dialog || !route.barrierCloses) {
        return BarrierAction::Ignore;
    }
    // The status describes the named-route navigator alone, so a dialog on the outer one is popped
    // without comparing names.
    if (onRouteNavigator && mapStatus(status, firstLaunch).route == route.name) {
        return BarrierAction::GoBack;
    }
    return BarrierAction::Pop;
}

}  // namespace corvanta::app::desktop
