#pragma once
// The page status and the client's own state.

#include "app/state/family.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// "pageStatus": one value selects the phone page stack or the desktop route; and the
/// main page's selected tab ("uiStateArgs"). Both kept for the run.
class PageStatus : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The status as the routes name it ("noWallet").
    Q_PROPERTY(QString statusName READ statusName NOTIFY statusChanged)
    /// The phone layout's pages for the status, bottom first: objects {name, popup}.
    Q_PROPERTY(QVariantList mobilePages READ mobilePageList NOTIFY statusChanged)
    /// The main page's tab in the layout's own numbering, and its section.
    Q_PROPERTY(int mainIndex READ mainIndex NOTIFY mainArgumentsChanged)
    Q_PROPERTY(MainSection mainSection READ mainSection NOTIFY mainArgumentsChanged)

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
    enum class MainSection { Home, Accounts, AssetDetails, Markets, Swap, Pegs, Addresses, Transactions };
    Q_ENUM(MainSection)

    /// The main page's selection ("WalletMainArguments"); equal by index and section.
    struct MainArguments {
        int index = 0;
        MainSection section = MainSection::Home;
        friend bool operator==(const MainArguments&, const MainArguments&) = default;
    };
    /// A page of the phone stack; a popup is a modal page a tap outside does not close.
    struct MobilePage {
        QString name;
        bool popup = false;
        friend bool operator==(const MobilePage&, const MobilePage&) = default;
    };

    using Family::Family;
    static PageStatus* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString statusName() const { return nameOf(m_status); }
    void set(Status status);

    [[nodiscard]] const MainArguments& mainArguments() const { return m_main; }
    [[nodiscard]] int mainIndex() const { return m_main.index; }
    [[nodiscard]] MainSection mainSection() const { return m_main.section; }
    void setMainArguments(const MainArguments& arguments);
    Q_INVOKABLE void setWalletMainArguments(int index, corvanta::app::PageStatus::MainSection section)
    {
        setMainArguments({index, section});
    }
    /// The tab at `index` of the phone's numbering (1 accounts, 2 markets, 3 swap,
    /// 4 pegs, 5 addresses, else home).
    Q_INVOKABLE void selectMainIndex(int index) { setMainArguments(fromIndex(index)); }
    /// The same in the desktop's numbering (1 markets, 2 swap, 3 transactions, 4 pegs,
    /// 5 addresses, else home).
    Q_INVOKABLE void selectMainIndexDesktop(int index) { setMainArguments(fromIndexDesktop(index)); }
    void resetMainArguments() { setMainArguments({}); }
    [[nodiscard]] static MainArguments fromIndex(int index);
    [[nodiscard]] static MainArguments fromIndexDesktop(int index);

    [[nodiscard]] static std::vector<MobilePage> mobilePages(Status status);
    [[nodiscard]] QVariantList mobilePageList() const;

    void reset() override
    {
        set(Status::WalletLoading);
        resetMainArguments();
    }

    /// "noWallet" for NoWallet: the enumerator with a lower-case first letter.
    [[nodiscard]] static QString nameOf(Status status);

signals:
    void statusChanged();
    /// The main arguments changed; `previous` is the section before the change.
    void mainArgumentsChanged(corvanta::app::PageStatus::MainSection previous);

private:
    Status m_status = Status::WalletLoading;
    MainArguments m_main;
};

using Status = PageStatus::Status;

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

    /// Hands a transaction's explorer link to whoever opens links; nothing is kept.
    void publishExplorerLink(const QString& url);

    /// The connection state of the previous client; the handle stays (a new start
    /// overwrites it).
    void reset() override;

signals:
    void handleChanged();
    void initializedChanged();
    void startErrorChanged();
    void serverConnectedChanged();
    void syncCompleteChanged();
    void explorerLinkPublished(const QString& url);

private:
    quint64 m_handle = 0;
    StartError m_startError = StartError::None;
    QString m_startErrorDetail;
    bool m_serverConnected = false;
    bool m_syncComplete = false;
};

}  // namespace corvanta::app
