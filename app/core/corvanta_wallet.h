#pragma once
// CorvantaWallet: the UI program's one bridge to the client library. It starts the
// client, turns posted event ids into decoded `From` messages for the dispatcher,
// and is the only sender of `To` messages.

#include "app/core/client_library.h"
#include "app/core/payment_uri_view.h"
#include "app/core/permissions.h"
#include "app/core/receive_port.h"
#include "app/messages/message_glue.h"
#include "app/platform/platform.h"
#include "app/security/backup_quiz.h"
#include "app/security/key_store.h"
#include "app/security/mnemonic_storage.h"
#include "app/state/app_state.h"

#include "base/error.h"
#include "base/secret.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvanta::app {

class Dispatcher;
class RoziClient;
class AmpStatusCheck;
class StokrNotice;

/// The refusal of every request while no client runs.
inline constexpr const char* CLIENT_NOT_INITIALIZED = "client is not initialized";

/// The id of bitcoin on the main chain as the UI represents it: 64 zeros.
[[nodiscard]] QString bitcoinAssetId();

/// The transaction a details pop-up shows for `item`: the receiving transaction of a
/// peg-in, the sending one of a peg-out, else the item's own.
[[nodiscard]] QString popupItemId(const proto::TransItem& item);

/// Owner: the UI thread; one instance for the run. Errors are values: a refused or
/// failed call returns its error and changes nothing further. Views reach it as the
/// singleton `Wallet` of `import Corvanta.Core`.
class CorvantaWallet : public QObject, public PinRequests {
    Q_OBJECT
    QML_NAMED_ELEMENT(Wallet)
    QML_SINGLETON

public:
    /// Why the user is asked to confirm an action (the text of the question).
    enum class AuthPurpose { Generic, ShowSecret, EnableAutosign, Send, DeleteWallet };
    Q_ENUM(AuthPurpose)

    CorvantaWallet(AppState& state, std::unique_ptr<ClientLibrary> library, QObject* parent = nullptr);
    ~CorvantaWallet() override;

    /// The instance views see (set by registerQmlTypes); owned by C++.
    static CorvantaWallet* create(QQmlEngine*, QJSEngine*);
    static void setCurrent(CorvantaWallet* wallet);
    /// The installed wallet (setCurrent), or null.
    [[nodiscard]] static CorvantaWallet* current();

    /// Where the library keeps its files; by default the application-support directory.
    void setWorkDirectory(const QString& path) { m_workDirectory = path; }
    /// The platform the wallet's operations use (dialogs, clock, exit), which becomes
    /// the state's clock too; by default the Linux desktop's. `platform` must outlive
    /// the wallet and its state, or be replaced again.
    void setPlatform(Platform& platform);
    [[nodiscard]] Platform& platform() { return *m_platform; }
    /// The run-time permissions the Jade's Bluetooth search asks through.
    [[nodiscard]] CorvantaPermissions& permissions() { return m_permissions; }

    /// Starts (or restarts) the client: resets the connection state, shows the loading
    /// page, closes the previous receive port, opens the library, starts the client on
    /// a new port, adds the built-in Bitcoin asset and chooses the login path. When the
    /// library cannot be loaded the client state says so (LibraryNotLoaded) and every
    /// request stays refused.
    base::Result<void> startClient();
    Q_INVOKABLE void startClientFromView();

    /// Encodes `message` and hands it to the library. Refused with CLIENT_NOT_INITIALIZED
    /// while no client runs, and (instead of letting the library stop the process)
    /// when no variant is set.
    base::Result<void> sendMsg(const proto::To& message);

    /// Sends every pending push-message text once the client has started.
    base::Result<void> processPendingPushMessages();
    void addPendingPushMessage(const QString& text) { m_pendingPushMessages.append(text); }

    /// Marks the wallet as changed for every view that watches it.
    void notifyListeners();

    // Request operations: each builds one `To` and sends it; answers arrive as events.
    base::Result<void> toggleRecvAddrType(proto::Account account);
    base::Result<void> createTx(const proto::CreateTx& request);
    base::Result<void> assetSendConfirmCommon(const proto::CreatedTx& created);
    /// The send amount when given (then `isSendEntered`), else the receive amount;
    /// neither given is a programming error and sends nothing.
    base::Result<void> getPegOutAmount(std::optional<std::int64_t> sendAmount,
                                       std::optional<std::int64_t> recvAmount, double feeRate);
    base::Result<void> loadUtxos(proto::Account account);
    base::Result<void> loadAddresses(proto::Account account);
    base::Result<void> jadeRescan();
    /// While a view watches the Jade ports (`JadeRescanListener`), `To.jadeRescan` goes
    /// out at once and then every second; the count of watchers goes up with `true` and
    /// down with `false`.
    void watchJadeRescan(bool watch);
    base::Result<void> checkGaidStatus(const QString& ampId, const QString& assetId);
    /// False (nothing sent) while no mnemonic is held in memory.
    base::Result<bool> sendEncryptPin(const base::SecretBytes& pin) override;
    /// First the proxy settings, then the stored PIN data with `pin` for decryption.
    /// Without stored PIN data logs "pinData is empty!", sends nothing and answers false.
    base::Result<bool> sendDecryptPin(const base::SecretBytes& pin) override;
    /// The proxy settings of the stored settings (a proxy only when it is switched on
    /// with a host and a port from 1 to 65535).
    [[nodiscard]] proto::To_ProxySettings proxySettings() const;
    base::Result<void> sendNetworkSettings();
    base::Result<void> sendProxySettings(const proto::To_ProxySettings& settings);
    base::Result<void> logout();
    /// Publishes the explorer link of `txid` on the client state's explorer links, or first asks the
    /// library for the blinded values when both flags are set.
    base::Result<void> openTxUrl(const QString& txid, bool isLiquid, bool isUnblinded);
    /// Only while a client runs; otherwise nothing.
    base::Result<void> handleAppStateChange(bool active);

    // Wallet data operations (views call them through `Wallet`).
    /// A view that needs the address lists opened: the first asks for both accounts'
    /// addresses and outputs.
    Q_INVOKABLE void addressesViewOpened();
    Q_INVOKABLE void addressesViewClosed();
    /// A receive address of the account (`Assets.Account`).
    Q_INVOKABLE void requestReceiveAddress(corvanta::app::Assets::Account account);
    /// Writes the history as CSV where the user chooses (a save dialog in the documents
    /// directory proposing "transactions.csv"); the result lands in `Transactions.csvState`.
    Q_INVOKABLE void exportCsv();
    /// The phone's export: the history as "data.csv" in a private folder of its own
    /// (the file 0600), handed to the platform's share, then removed. True when shared.
    Q_INVOKABLE bool shareCsvHistory();
    /// The memo of the entry `id` as typed so far: stored locally at once and sent to
    /// the library (not awaited); nothing for an entry that is no wallet transaction.
    Q_INVOKABLE void setMemo(const QString& id, const QString& memo);
    /// Reads an outputs file the user picks into `Payments`; false when cancelled or refused.
    Q_INVOKABLE bool openOutputsFile();
    /// Saves the send's outputs where the user chooses; false when there is nothing to save,
    /// the dialog was cancelled or the write failed.
    Q_INVOKABLE bool saveOutputsFile();
    /// Asks the library for the transaction of the send's outputs with the selected inputs
    /// and fee choices. The outputs' error message when they hold an error; empty otherwise.
    Q_INVOKABLE QString outputsPaymentSend();
    /// One payment of `amount` (a decimal text in the asset's units) to `address`, the
    /// local endpoint's request: asks the library for the transaction and answers true;
    /// false, with the reason logged ("Invalid address ...", "Incorrect amount ..."), for
    /// an address that is not a Liquid address or an amount not above 0 and within the
    /// available balance. The asset becomes the selected one after this turn either way.
    bool selectPaymentSend(const QString& amount, const QString& assetId, const QString& address);
    /// Whether the library takes `address` as an address of this network (false without a
    /// client or for an empty text).
    Q_INVOKABLE bool isLiquidAddress(const QString& address);
    Q_INVOKABLE bool isBitcoinAddress(const QString& address);
    /// A payment URI read into its parts; only the error "Invalid BIP21 address" when
    /// unreadable.
    Q_INVOKABLE corvanta::app::BIP21ResultView parseBIP21(const QString& text, const QString& addressType);

    // Page operations.
    void showTxDetails(const proto::TransItem& item);
    /// The details of the history entry `id` (nothing for an unknown id).
    Q_INVOKABLE void openTxDetails(const QString& id);
    void showSwapTxDetails(const proto::TransItem& item);
    base::Result<void> selectAssetReceive(proto::Account account);
    void setPageStatus(Status status);
    /// Moves the page status to the page before it (with the step's other changes).
    /// True when there was nothing to go back to; a status without a back step logs
    /// a warning and changes nothing.
    Q_INVOKABLE bool goBack();
    /// Empty for an empty or valid Liquid address, else "Invalid address".
    QString commonAddrErrorStr(const QString& address);

    /// The network settings request built from the stored settings; fails when the
    /// stored port lies outside the signed 32-bit range of the field.
    [[nodiscard]] base::Result<proto::To_NetworkSettings> getNetworkSettings() const;

    /// Adds an asset to the store (and its markets to the default accounts).
    void addAsset(const proto::Asset& asset);

    /// The in-memory mnemonic (empty when none), held by the wallet flows' state.
    /// Never logged.
    [[nodiscard]] const base::SecretBytes& mnemonic() const { return m_state.walletFlows().mnemonic(); }
    void setMnemonic(base::SecretBytes mnemonic) { m_state.walletFlows().setMnemonic(std::move(mnemonic)); }

    // Platform services (start-up installs the real ones; tests their doubles).
    /// The key store that keeps the key of the stored mnemonic (default: the desktop's
    /// Secret Service).
    void setKeyStore(std::unique_ptr<security::KeyStore> keys);
    [[nodiscard]] security::MnemonicStorage& mnemonicStorage() { return *m_storage; }
    /// The random source of the backup quiz (default: the platform's).
    void setQuizRandom(std::function<std::uint64_t()> next) { m_quizRandom = std::move(next); }

    // Wallet life-cycle flows. Operations that wait take a context object and a
    // continuation, which runs in a later turn of the event loop and not at all once
    // the context is gone.

    /// Logs in with the Jade `jadeId`, or with the mnemonic held in memory when empty.
    void login(const QString& jadeId = {});
    Q_INVOKABLE void loginWithJade(const QString& jadeId) { login(jadeId); }
    Q_INVOKABLE void loginAndLoadMainPage() { login(); }
    /// Opens the stored wallet: with the PIN dialog (no back button) when PIN
    /// protection is on, else from the key store; then logs in. A PIN dialog that ends
    /// without unlocking leaves `lockedWalet`; a stored wallet that cannot be opened
    /// offers to try again or to reset it.
    void unlockWallet(QObject* context = nullptr, std::function<void()> done = {});
    Q_INVOKABLE void unlockWalletFromView() { unlockWallet(); }
    /// The user's consent before a sensitive action: the PIN when PIN protection is on;
    /// otherwise an explicit confirmation, and for a software wallet the stored phrase
    /// must open and match.
    void isAuthenticated(AuthPurpose purpose, QObject* context, std::function<void(bool)> done);
    /// QML: the answer comes as `authenticationAnswered(purpose, ok)`.
    Q_INVOKABLE void requestAuthentication(corvanta::app::CorvantaWallet::AuthPurpose purpose);
    /// The library's check of a whole phrase; false for the empty text.
    [[nodiscard]] bool validateMnemonic(const base::SecretBytes& phrase);
    /// A new 12-word mnemonic from the library (empty when it cannot make one).
    [[nodiscard]] base::SecretBytes getNewMnemonic();
    /// The first-launch page's CREATE NEW WALLET: the terms, then a new phrase. While a
    /// wallet is still stored (its login failed), only after a confirmed deletion.
    Q_INVOKABLE void createWalletFromLaunch();
    /// The first-launch page's IMPORT WALLET: an empty word table, the terms, then the
    /// import page; guarded like `createWalletFromLaunch`.
    Q_INVOKABLE void importWalletFromLaunch();
    /// The first-launch page's JADE button: the import page on the desktop, the
    /// Bluetooth instructions on the phone.
    Q_INVOKABLE void openJadeImport();
    /// Phone: "GIVE BLUETOOTH PERMISSIONS": the device list starts empty and the search
    /// runs once scanning, then connecting, are allowed (each asked only when not held
    /// yet; a refusal ends it).
    Q_INVOKABLE void requestJadeBluetoothPermissions();
    /// Phone: a tap on a listed device: it becomes the chosen one, the connecting page
    /// shows and the login with it starts. Ignored while a Jade login runs.
    Q_INVOKABLE void connectJade(const QString& jadeId);
    /// Escape on the new-wallet PIN offer: back to the first-launch page, no flow started.
    Q_INVOKABLE void leavePinWelcome();
    /// A wallet is stored in the settings (a sealed phrase, PIN data or a Jade).
    [[nodiscard]] bool walletStored() const;
    Q_INVOKABLE void setLicenseAccepted();
    Q_INVOKABLE void setReviewLicenseCreateWallet();
    Q_INVOKABLE void setNewWalletPinWelcome();
    /// The new-wallet PIN offer was declined: the wallet is stored without a PIN.
    Q_INVOKABLE void newWalletBiometricPrompt();
    /// Stores the held mnemonic sealed under the key store's key; `done` gets whether it is stored.
    void walletBiometricSkip(QObject* context, std::function<void(bool)> done);
    /// Would store the held mnemonic under biometric protection. No key store here can ask
    /// for a fingerprint (`Configuration::isBiometricAvailable`): it says so, stores
    /// nothing and `done` gets false.
    void walletBiometricEnable(QObject* context, std::function<void(bool)> done);
    /// The biometric offer's answer on its page (new or imported wallet): stores the wallet
    /// (biometric protection for yes), then the backup prompt (new) or the main page
    /// (imported); a store that fails leaves the page as it is.
    Q_INVOKABLE void answerBiometricPrompt(bool enable);
    Q_INVOKABLE void setReviewLicenseImportWallet();
    Q_INVOKABLE void startMnemonicImport();
    /// The typed words, once every one is a list word: checked by the library, then
    /// imported in a later turn (or the import error page).
    Q_INVOKABLE void importTypedMnemonic();
    /// The import page's paste: a clipboard of exactly 12 or 24 words replaces the word
    /// table and is cleared from the clipboard; anything else is left alone. True when taken.
    Q_INVOKABLE bool pasteMnemonic();
    void importMnemonic(base::SecretBytes phrase);
    Q_INVOKABLE void setImportWalletResult(bool ok);
    Q_INVOKABLE void setPinWelcome();
    Q_INVOKABLE void setImportWalletBiometricPrompt();
    Q_INVOKABLE void newWalletBackupPrompt();
    /// The backup prompt's skip: logs in.
    Q_INVOKABLE void skipBackup();
    Q_INVOKABLE void backupNewWalletEnable();
    Q_INVOKABLE void backupNewWalletCheck();
    Q_INVOKABLE void backupNewWalletSelect(int position, int index);
    Q_INVOKABLE void backupNewWalletVerify();
    /// Turns PIN protection off after the PIN dialog; `done` gets whether it is off.
    void disablePinProtection(QObject* context, std::function<void(bool)> done);
    /// The settings' entry: `pinProtectionDisabled` follows once it is off.
    Q_INVOKABLE void disablePinProtectionFromView();
    /// The recovery phrase in the settings, after the user's consent.
    Q_INVOKABLE void settingsViewBackup();
    /// The wallet's descriptors in the settings, after the user's consent (a locked
    /// Jade is asked to unlock instead).
    Q_INVOKABLE void openWalletDescriptors();
    Q_INVOKABLE void settingsViewPage();
    /// The recovery page's copy: only after the user confirms, and the clipboard is
    /// emptied 60 s later if it still holds the phrase.
    Q_INVOKABLE void copyMnemonic();
    /// Puts `secret` on the clipboard and empties the clipboard 60 s later if it still
    /// holds the same text (compared by digest: the text itself is not kept).
    void copyForAMinute(std::string_view secret);
    /// A settings page reached from the settings dialog (about, network, logs,
    /// currency); any other status is refused and logged.
    Q_INVOKABLE void openSettingsPage(corvanta::app::PageStatus::Status status);
    /// The network page's SAVE without a change of environment: the pending choice is
    /// applied and sent to the library.
    Q_INVOKABLE void applyNetworkSettings();
    /// The main page with no settings page over it.
    Q_INVOKABLE void showMainPage();
    /// "Use local api server": turning it off is immediate; turning it on opens an
    /// endpoint that can start payments, so it needs the user's consent first.
    Q_INVOKABLE void toggleEndpoint();
    /// The settings' delete button: the user's consent, then the deletion.
    Q_INVOKABLE void deleteWalletFromSettings();
    /// Closes every dialog, shows the first-launch page and deletes the wallet.
    Q_INVOKABLE void settingsDeletePromptConfirm() override;
    /// Settings back to their defaults (network and window kept), logout, clean-up;
    /// the clean-up happens whether or not the logout could be sent.
    void deleteWalletAndCleanup(QObject* context = nullptr, std::function<void()> done = {});
    void cleanupConnectionStates();
    void cleanAppStates();
    /// The environment chosen in the dialog is stored, the pending network choice
    /// dropped, and once stored the program ends with code 0.
    Q_INVOKABLE void confirmSelectedEnv();
    void processRegisterAmpResult(const proto::From_RegisterAmp& result);

    [[nodiscard]] Dispatcher& dispatcher() { return *m_dispatcher; }
    [[nodiscard]] AppState& state() { return m_state; }
    /// The AMP ID registration's ROZi conversation and status check (made on first use).
    [[nodiscard]] RoziClient& rozi();
    [[nodiscard]] AmpStatusCheck& ampStatus();
    [[nodiscard]] StokrNotice& stokr();
    [[nodiscard]] ClientLibrary& library() { return *m_library; }
    [[nodiscard]] bool clientStarted() const { return m_clientStarted; }
    [[nodiscard]] std::int64_t portId() const { return m_port ? m_port->id() : 0; }

    /// Handles one posted event id: reads and decodes the bytes, frees the buffer
    /// exactly once whatever happens, then dispatches the decoded message.
    void receive(std::uint64_t id);

signals:
    /// `notifyListeners`.
    void walletChanged();
    void authenticationAnswered(corvanta::app::CorvantaWallet::AuthPurpose purpose, bool ok);
    /// PIN protection was switched off through `disablePinProtectionFromView`.
    void pinProtectionDisabled();
    /// After each event has been dispatched (whether its handler failed or not).
    void eventHandled(const QString& variant, bool ok);
    /// An event id whose bytes did not decode (already freed).
    void eventUndecodable(std::uint64_t id);

private:
    void showFoundJade();
    void releaseEvent(std::uint64_t id);
    base::Result<void> addBtcAsset();
    /// The policy asset's icon where the registry has none: the program's own.
    base::Result<void> addOwnPolicyIcon();
    void chooseLoginPath();
    void unlockFailed(const QString& reason, QObject* context, std::function<void()> done);
    void registerWallet(QObject* context, std::function<void(bool)> done);
    void startCreateWallet();
    void afterStoredWalletDeleted(std::function<void()> next);
    [[nodiscard]] quint64 handle() const;

    AppState& m_state;
    std::unique_ptr<ClientLibrary> m_library;
    std::unique_ptr<RoziClient> m_rozi;
    std::unique_ptr<AmpStatusCheck> m_ampStatus;
    std::unique_ptr<StokrNotice> m_stokr;
    std::unique_ptr<Dispatcher> m_dispatcher;
    std::unique_ptr<ReceivePort> m_port;
    QString m_workDirectory;
    QStringList m_pendingPushMessages;
    bool m_clientStarted = false;
    bool m_sendingPush = false;
    std::unique_ptr<Platform> m_ownPlatform;
    Platform* m_platform;
    CorvantaPermissions m_permissions;
    std::unique_ptr<security::KeyStore> m_keyStore;
    std::unique_ptr<security::MnemonicStorage> m_storage;
    std::function<std::uint64_t()> m_quizRandom;
    std::unique_ptr<Timer> m_clipboardClear;
    int m_jadeRescanWatchers = 0;
    std::unique_ptr<Timer> m_jadeRescanTimer;
};

}  // namespace corvanta::app
