/*
 * Holds the values that steer the main views: the page status and the phone page stack computed
 * from it, the selected section of the main wallet page, and the client's handle, start error,
 * connection and sync flags. The setters share one path: journal the call through note(), store
 * through assign(), then emit only if the value differed. The journal therefore also shows calls
 * that changed nothing, while bound views stay quiet. Because storing comes before emitting, a
 * slot that reads the family back sees the new value.
 */
#include "app/state/core_state.h"

#include "app/logger/logger.h"
#include "app/state/app_state.h"


namespace corvanta::app {

// QML obtains a singleton through this static function. The type could not be default-constructed,
// since its base needs a journal reference, so C++ and QML share the instance AppState hands out.
// Both parameters go unused.
PageStatus* PageStatus::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<PageStatus>();
}

void PageStatus::set(Status status)
{
    note("pageStatus", QLatin1Char('=') + nameOf(status));
    logger().d(QStringLiteral("pageStatusProvider: Status.") + nameOf(status));
    if (assign(m_status, status)) {
        emit statusChanged();
    }
}

// Pure mapping from a status to the phone's stack, bottom page first. NewWalletBackupCheck, for
// instance, gives three entries: the page WalletBackupNewPrompt, then the pop-ups WalletBackup and
// WalletBackupCheck over it. The strings are view names, so renaming a view means changing them
// here too.
std::vector<PageStatus::MobilePage> PageStatus::mobilePages(Status status)
{
    const auto page = [](const char* name) { return MobilePage{QString::fromLatin1(name), false}; };
    const auto popup = [](const char* name) { return MobilePage{QString::fromLatin1(name), true}; };
    // The switch has no default on purpose of coverage: a compiler that checks enum switches can
    // then report a newly added status that has no case.
    switch (status) {
    case Status::WalletLoading:
        return {page("PreLaunchPage")};
    case Status::NetworkAccessOnboarding:
        // An empty stack is a valid answer: this status has no phone page.
        return {};
    case Status::ReviewLicense:
        return {popup("LicenseTerms")};
    case Status::NoWallet:
    case Status::JadeImport:
        return {page("FirstLaunchPage")};
    case Status::SelectEnv:
        return {page("FirstLaunchPage"), popup("SelectEnv")};
    case Status::LockedWalet:
        return {page("WalletLocked")};
    case Status::ImportWallet:
        return {page("FirstLaunchPage"), page("WalletImport")};
    case Status::ImportWalletBiometricPrompt:
        return {page("ImportWalletBiometricPrompt")};
    case Status::ImportWalletSuccess:
        return {popup("ImportWalletSuccess")};
    case Status::ImportWalletError:
        return {popup("ImportWalletError")};
    case Status::NewWalletBackupPrompt:
        return {page("WalletBackupNewPrompt")};
    case Status::NewWalletBackupView:
        return {page("WalletBackupNewPrompt"), popup("WalletBackup")};
    case Status::NewWalletBackupCheck:
        return {page("WalletBackupNewPrompt"), popup("WalletBackup"), popup("WalletBackupCheck")};
    case Status::NewWalletBackupCheckFailed:
        return {page("WalletBackupNewPrompt"), popup("WalletBackupCheckFailed")};
    case Status::NewWalletBackupCheckSucceed:
        return {page("WalletBackupNewPrompt"), popup("WalletBackupCheckSucceed")};
    case Status::NewWalletBiometricPrompt:
        return {page("NewWalletBiometricPrompt")};
    case Status::Registered:
    case Status::AssetsSelect:
    case Status::AssetDetails:
    case Status::AssetReceive:
    case Status::AssetReceiveFromWalletMain:
        return {page("WalletMain")};
    case Status::TxDetails:
        // The same view name appears as an ordinary page here but as a pop-up for SwapTxDetails;
        // the flag belongs to the entry, not to the view.
        return {page("WalletMain"), page("TxDetailsPopup")};
    case Status::TxEditMemo:
        return {page("TxMemo")};
    case Status::SwapWaitPegTx:
        return {page("WalletMain"), page("PegInAddress")};
    case Status::SwapTxDetails:
        return {popup("TxDetailsPopup")};
    case Status::SettingsPage:
        return {page("Settings")};
    case Status::SettingsBackup:
        return {page("Settings"), page("SettingsViewBackup")};
    case Status::SettingsDescriptors:
        return {page("Settings"), page("WalletDescriptorsScreen")};
    case Status::SettingsAboutUs:
        return {page("Settings"), page("SettingsAboutUs")};
    case Status::SettingsNetwork:
        return {page("Settings"), page("SettingsNetwork")};
    case Status::SettingsSecurity:
        return {page("Settings"), page("SettingsSecurity")};
    case Status::SettingsLogs:
        return {page("Settings"), page("SettingsLogs")};
    case Status::SettingsCurrency:
        return {page("Settings"), page("SettingsDefaultCurrency")};
    case Status::PaymentPage:
        return {page("PaymentPage")};
    case Status::PaymentAmountPage:
        return {page("PaymentAmountPage")};
    case Status::PaymentSend:
        return {popup("PaymentSendPopup")};
    case Status::NewWalletPinWelcome:
        return {page("NewWalletPinWelcome")};
    case Status::PinWelcome:
        return {page("PinWelcome")};
    case Status::PinSetup:
        return {page("PinSetup")};
    case Status::PinSuccess:
        return {popup("PinSuccess")};
    case Status::StokrLogin:
        return {page("AmpRegister"), popup("StokrLogin")};
    case Status::RoziRegister:
        return {page("AmpRegister"), popup("RoziRegister")};
    case Status::RoziSubmitAmp:
        return {page("AmpRegister"), popup("RoziSubmitAmp")};
    case Status::AmpRegister:
    case Status::RoziSubmitFinish:
        return {page("AmpRegister")};
    case Status::GenerateWalletAddress:
        return {page("GenerateAddressScreen")};
    case Status::WalletAddressDetail:
        return {page("AssetReceiveScreen")};
    case Status::Transactions:
        return {page("Transactions")};
    case Status::StokrRestrictionsInfo:
        return {popup("StokrCountryRestrictionsInfoPopup")};
    case Status::StokrNeedRegister:
        return {popup("StokrNeedRegisterPopup")};
    case Status::JadeBluetoothPermission:
        return {page("JadeBluetoothPermission")};
    case Status::JadeDevices:
        return {page("JadeDevices")};
    case Status::JadeConnecting:
        return {page("JadeConnecting")};
    case Status::JadeLogin:
        return {page("JadeLogin")};
    case Status::MarketSwap:
        return {page("MarketSwapPage")};
    case Status::MarketLimit:
        return {page("MarketLimitPage")};
    }
    // Reached only by a value outside the enum, for example an integer cast to Status.
    return {};
}

// Converts to QList, the type the QML property declares. The list is built anew at each read, and
// statusChanged is what tells bindings to read it again.
QList<MobilePage> PageStatus::mobilePageList() const
{
    const std::vector<MobilePage> pages = mobilePages(m_status);
    return {pages.begin(), pages.end()};
}

QString PageStatus::nameOf(Status status)
{
    return enumValueText(status);
}

UiStateArgs* UiStateArgs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<UiStateArgs>();
}

// An unlisted index falls back to Home but is kept, so 7 gives {7, Home}, which is not equal to
// {0, Home} and counts as a change in set(). AssetDetails and Transactions have no phone index and
// are reached through show().
UiStateArgs::Arguments UiStateArgs::fromIndex(int index)
{
    switch (index) {
    case 1:
        return {index, NavigationItem::Accounts};
    case 2:
        return {index, NavigationItem::Markets};
    case 3:
        return {index, NavigationItem::Swap};
    case 4:
        return {index, NavigationItem::Pegs};
    case 5:
        return {index, NavigationItem::Addresses};
    default:
        return {index, NavigationItem::Home};
    }
}

// The numbers differ from the phone's: 3 is Transactions here and Swap there. An index must
// therefore go through the function of the layout it came from.
UiStateArgs::Arguments UiStateArgs::fromIndexDesktop(int index)
{
    switch (index) {
    case 1:
        return {index, NavigationItem::Markets};
    case 2:
        return {index, NavigationItem::Swap};
    case 3:
        return {index, NavigationItem::Transactions};
    case 4:
        return {index, NavigationItem::Pegs};
    case 5:
        return {index, NavigationItem::Addresses};
    default:
        return {index, NavigationItem::Home};
    }
}

void UiStateArgs::set(const Arguments& arguments)
{
    note("uiStateArgs", QStringLiteral("=WalletMainArguments(%1, %2)")
                            .arg(arguments.currentIndex)
                            .arg(nameOf(arguments.navigationItem)));
    // Copied before assign() overwrites it; afterwards the section being left could no longer be
    // reported.
    const NavigationItem previous = m_arguments.navigationItem;
    if (assign(m_arguments, arguments)) {
        emit argumentsChanged();
        // Follows argumentsChanged, so bindings are notified first. It also fires when only the
        // index changed, in which case the previous section equals the current one.
        emit changedFrom(previous);
    }
}

QString UiStateArgs::nameOf(NavigationItem item)
{
    return enumValueText(item);
}

ClientState* ClientState::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<ClientState>();
}

// Two signals with different conditions: going from 0 to 5 emits handleChanged and
// initializedChanged, while replacing 5 by 9 emits only handleChanged, because a client counts as
// running before and after.
void ClientState::setHandle(quint64 handle)
{
    note("libClientId", QLatin1Char('=') + QString::number(handle));
    // initialized() is derived from the handle, so it has to be read before the handle is
    // overwritten.
    const bool wasInitialized = initialized();
    if (assign(m_handle, handle)) {
        emit handleChanged();
    }
    if (wasInitialized != initialized()) {
        note("libClientState", QLatin1Char('=') + stateText());
        emit initializedChanged();
    }
}

QString ClientState::stateText() const
{
    return initialized() ? QStringLiteral("LibClientState.initialized()") : QStringLiteral("LibClientState.empty()");
}

// Error and detail change together under one signal. Omitting the detail clears the previous text.
// The journal gets the error kind but not the detail.
void ClientState::setStartError(StartError error, const QString& detail)
{
    note("clientStartError", QLatin1Char('=') + enumKey(error));
    // The non-short-circuiting | is needed: with || a changed error would skip the second assign()
    // and leave the old detail in place.
    const bool changed = assign(m_startError, error) | assign(m_startErrorDetail, detail);
    if (changed) {
        emit startErrorChanged();
    }
}

void ClientState::setServerConnected(bool connected)
{
    note("serverConnection", connected ? QStringLiteral("=true") : QStringLiteral("=false"));
    if (assign(m_serverConnected, connected)) {
        emit serverConnectedChanged();
    }
}

void ClientState::setSyncComplete(bool complete)
{
    note("syncCompleteState", complete ? QStringLiteral("=true") : QStringLiteral("=false"));
    if (assign(m_syncComplete, complete)) {
        emit syncCompleteChanged();
    }
}

// Nothing is stored, so a slot connected after the emit misses the link. Publishing the same link
// twice emits twice, and the journal entry carries neither id nor link.
void ClientState::publishExplorerLink(const QString& txid, const QString& url)
{
    note("explorerLinks", QStringLiteral(".publish"));
    emit explorerLinkPublished(txid, url);
}

// Goes through the setters so that views hear about the fields that change. The handle is left
// alone, hence initialized() keeps its value.
void ClientState::reset()
{
    setServerConnected(false);
    setSyncComplete(false);
    setStartError(StartError::None);
}

}  // namespace corvanta::app
