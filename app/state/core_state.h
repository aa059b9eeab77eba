#pragma once
// The page status and the client's own state.

#include "app/state/family.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// One page of the phone layout's stack: its view's name, and whether it lies over the
/// page below as a pop-up.
class MobilePage {
    Q_GADGET
    QML_VALUE_TYPE(mobilePage)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool popup MEMBER popup CONSTANT)

public:
    QString name{};
    bool popup = false;
    friend bool operator==(const MobilePage&, const MobilePage&) = default;
};

/// "pageStatus": one value selects the phone page stack or the desktop route. Kept for
/// the run.
class PageStatus : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The status as the routes name it ("noWallet").
    Q_PROPERTY(QString statusName READ statusName NOTIFY statusChanged)
    /// The phone layout's pages for the status, bottom first.
    Q_PROPERTY(QList<corvanta::app::MobilePage> mobilePages READ mobilePageList NOTIFY statusChanged)

public:
    enum class Status {
        WalletLoading,
        NoWallet,
        LockedWalet,
        Registered,
        AmpRegister,
        ReviewLicense,
        ImportWallet,
        ImportWalletSuccess,
        ImportWalletError,
        ImportWalletBiometricPrompt,
        NewWalletPinWelcome,
        NewWalletBiometricPrompt,
        NewWalletBackupPrompt,
        NewWalletBackupView,
        NewWalletBackupCheck,
        NewWalletBackupCheckFailed,
        NewWalletBackupCheckSucceed,
        PinWelcome,
        PinSetup,
        PinSuccess,
        TxDetails,
        TxEditMemo,
        Transactions,
        SwapTxDetails,
        SwapWaitPegTx,
        AssetDetails,
        AssetReceive,
        AssetReceiveFromWalletMain,
        AssetsSelect,
        PaymentPage,
        PaymentAmountPage,
        PaymentSend,
        SettingsPage,
        SettingsBackup,
        SettingsSecurity,
        SettingsAboutUs,
        SettingsNetwork,
        SettingsLogs,
        SettingsCurrency,
        SettingsDescriptors,
        SelectEnv,
        JadeImport,
        JadeBluetoothPermission,
        JadeDevices,
        JadeConnecting,
        JadeLogin,
        NetworkAccessOnboarding,
        GenerateWalletAddress,
        WalletAddressDetail,
        StokrLogin,
        StokrNeedRegister,
        StokrRestrictionsInfo,
        RoziRegister,
        RoziSubmitAmp,
        RoziSubmitFinish,
        MarketLimit,
        MarketSwap,
    };
    Q_ENUM(Status)
    /// A page of the phone stack; a popup is a modal page a tap outside does not close.
    using MobilePage = corvanta::app::MobilePage;

    using Family::Family;
    static PageStatus* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString statusName() const { return nameOf(m_status); }
    void set(Status status);
    /// A phone page moves on by setting the status itself.
    Q_INVOKABLE void open(corvanta::app::PageStatus::Status next) { set(next); }

    [[nodiscard]] static std::vector<MobilePage> mobilePages(Status status);
    [[nodiscard]] QList<MobilePage> mobilePageList() const;

    void reset() override { set(Status::WalletLoading); }

    /// "noWallet" for NoWallet: the enumerator with a lower-case first letter.
    [[nodiscard]] static QString nameOf(Status status);

signals:
    void statusChanged();

private:
    Status m_status = Status::WalletLoading;
};

using Status = PageStatus::Status;

/// "uiStateArgs": which section of the main wallet page is selected and which button
/// of the layout's navigation bar shows it (`WalletMainArguments`). Kept for the run,
/// so the section survives visits to other pages; both layouts share it, each with its
/// own index numbering.
class UiStateArgs : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The highlighted button of the navigation bar, in the layout's own numbering.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY argumentsChanged)
    /// The section the main page shows.
    Q_PROPERTY(NavigationItem navigationItem READ navigationItem NOTIFY argumentsChanged)

public:
    enum class NavigationItem { Home, Accounts, AssetDetails, Markets, Swap, Pegs, Addresses, Transactions };
    Q_ENUM(NavigationItem)

    struct Arguments {
        int currentIndex = 0;
        NavigationItem navigationItem = NavigationItem::Home;
        friend bool operator==(const Arguments&, const Arguments&) = default;
    };

    using Family::Family;
    static UiStateArgs* create(QQmlEngine*, QJSEngine*);

    /// The phone bar's numbering: 1 accounts, 2 markets, 3 swap, 4 pegs, 5 addresses,
    /// anything else home; the index is kept as given.
    [[nodiscard]] static Arguments fromIndex(int index);
    /// The desktop bar's numbering: 1 markets, 2 swap, 3 transactions, 4 pegs,
    /// 5 addresses, anything else home; the index is kept as given.
    [[nodiscard]] static Arguments fromIndexDesktop(int index);

    [[nodiscard]] const Arguments& arguments() const { return m_arguments; }
    [[nodiscard]] int currentIndex() const { return m_arguments.currentIndex; }
    [[nodiscard]] NavigationItem navigationItem() const { return m_arguments.navigationItem; }
    void set(const Arguments& arguments);
    /// The section at `index` of the phone's numbering.
    Q_INVOKABLE void selectIndex(int index) { set(fromIndex(index)); }
    /// The section at `index` of the desktop's numbering.
    Q_INVOKABLE void selectIndexDesktop(int index) { set(fromIndexDesktop(index)); }
    /// A section at a given bar index (the phone's asset details and its way back keep
    /// the Assets button lit).
    Q_INVOKABLE void show(int currentIndex, corvanta::app::UiStateArgs::NavigationItem item)
    {
        set({currentIndex, item});
    }
    /// Home, index 0.
    void reset() override { set({}); }

    /// "home" for Home.
    [[nodiscard]] static QString nameOf(NavigationItem item);

signals:
    void argumentsChanged();
    /// After every change, with the section shown before it (a section's requests stop
    /// when it is left).
    void changedFrom(corvanta::app::UiStateArgs::NavigationItem previous);

private:
    Arguments m_arguments;
};

/// The client's handle ("libClientId") and what follows from it ("libClientState"),
/// why the client could not start ("clientStartError"), the server connection
/// ("serverConnection"), the first completed sync ("syncCompleteState") and the
/// explorer-link stream ("explorerLinks").
class ClientState : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The opaque handle as decimal text; "0" while no client runs.
    Q_PROPERTY(QString handleText READ handleText NOTIFY handleChanged)
    /// A client runs (the handle is not 0).
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
    Q_PROPERTY(StartError startError READ startError NOTIFY startErrorChanged)
    /// The library's own text for StartFailed; empty otherwise.
    Q_PROPERTY(QString startErrorDetail READ startErrorDetail NOTIFY startErrorChanged)
    Q_PROPERTY(bool serverConnected READ serverConnected NOTIFY serverConnectedChanged)
    Q_PROPERTY(bool syncComplete READ syncComplete NOTIFY syncCompleteChanged)

public:
    enum class StartError {
        None,
        /// The client library could not be opened.
        LibraryNotLoaded,
        /// The library is there but starting the client failed.
        StartFailed,
    };
    Q_ENUM(StartError)

    using Family::Family;
    static ClientState* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] quint64 handle() const { return m_handle; }
    [[nodiscard]] QString handleText() const { return QString::number(m_handle); }
    /// Only the client start writes it.
    void setHandle(quint64 handle);
    [[nodiscard]] bool initialized() const { return m_handle != 0; }
    /// "LibClientState.empty()" or "LibClientState.initialized()".
    [[nodiscard]] QString stateText() const;

    [[nodiscard]] StartError startError() const { return m_startError; }
    [[nodiscard]] const QString& startErrorDetail() const { return m_startErrorDetail; }
    void setStartError(StartError error, const QString& detail = {});

    [[nodiscard]] bool serverConnected() const { return m_serverConnected; }
    void setServerConnected(bool connected);
    [[nodiscard]] bool syncComplete() const { return m_syncComplete; }
    void setSyncComplete(bool complete);

    /// Hands the explorer link of `txid` to whoever opens links; nothing is kept. The id
    /// travels with the link, so an opener that asked for one transaction never opens
    /// the answer meant for another.
    void publishExplorerLink(const QString& txid, const QString& url);

    /// The connection state of the previous client; the handle stays (a new start
    /// overwrites it).
    void reset() override;

signals:
    void handleChanged();
    void initializedChanged();
    void startErrorChanged();
    void serverConnectedChanged();
    void syncCompleteChanged();
    void explorerLinkPublished(const QString& txid, const QString& url);
    /// The link of `txid` will not come (the library refused its blinding data).
    void explorerLinkFailed(const QString& txid);

private:
    quint64 m_handle = 0;
    StartError m_startError = StartError::None;
    QString m_startErrorDetail;
    bool m_serverConnected = false;
    bool m_syncComplete = false;
};

}  // namespace corvanta::app
