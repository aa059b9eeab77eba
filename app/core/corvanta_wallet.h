#pragma once
// CorvantaWallet: the UI program's one bridge to the client library. It starts the
// client, turns posted event ids into decoded `From` messages for the dispatcher,
// and is the only sender of `To` messages.

#include "app/core/client_library.h"
#include "app/core/platform_services.h"
#include "app/core/receive_port.h"
#include "app/messages/message_glue.h"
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
class CorvantaWallet : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Wallet)
    QML_SINGLETON

public:
    CorvantaWallet(AppState& state, std::unique_ptr<ClientLibrary> library, QObject* parent = nullptr);
    ~CorvantaWallet() override;

    /// The instance views see (set by registerQmlTypes); owned by C++.
    static CorvantaWallet* create(QQmlEngine*, QJSEngine*);
    static void setCurrent(CorvantaWallet* wallet);

    /// Where the library keeps its files; by default the application-support directory.
    void setWorkDirectory(const QString& path) { m_workDirectory = path; }
    /// The dialogs and clock the wallet operations use (by default the platform's).
    void setPlatform(FileDialogs& dialogs, Clock& clock)
    {
        m_dialogs = &dialogs;
        m_clock = &clock;
    }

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
    base::Result<void> checkGaidStatus(const QString& ampId, const QString& assetId);
    /// False (nothing sent) while no mnemonic is held in memory.
    base::Result<bool> sendEncryptPin(const base::SecretBytes& pin);
    /// First the proxy settings, then the stored PIN data with `pin` for decryption.
    /// Without stored PIN data logs "pinData is empty!" and sends nothing.
    base::Result<void> sendDecryptPin(const base::SecretBytes& pin);
    /// The proxy settings sent with the login and the PIN decryption; without a
    /// provider, no proxy.
    void setProxySettingsProvider(std::function<proto::To_ProxySettings()> provider)
    {
        m_proxySettings = std::move(provider);
    }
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
    /// Reads an outputs file the user picks into `Payments`; false when cancelled or refused.
    Q_INVOKABLE bool openOutputsFile();
    /// Saves the send's outputs where the user chooses; false when there is nothing to save,
    /// the dialog was cancelled or the write failed.
    Q_INVOKABLE bool saveOutputsFile();
    /// Asks the library for the transaction of the send's outputs with the selected inputs
    /// and fee choices. The outputs' error message when they hold an error; empty otherwise.
    Q_INVOKABLE QString outputsPaymentSend();
    /// One payment (the local endpoint's request): false, with the reason logged, for an
    /// address that is not a Liquid address or an amount not within the balance.
    bool selectPaymentSend(const QString& amount, const QString& assetId, const QString& address);
    /// Whether the library takes `address` as an address of this network (false without a
    /// client or for an empty text).
    Q_INVOKABLE bool isLiquidAddress(const QString& address);
    Q_INVOKABLE bool isBitcoinAddress(const QString& address);
    /// A payment URI read into address, amount (decimal text), assetId, ticker, label,
    /// message, addressType; {"error": "Invalid BIP21 address"} when unreadable.
    Q_INVOKABLE QVariantMap parseBIP21(const QString& text, const QString& addressType);

    // Page operations.
    void showTxDetails(const proto::TransItem& item);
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

    /// The in-memory mnemonic (empty when none). Never logged.
    [[nodiscard]] const base::SecretBytes& mnemonic() const { return m_mnemonic; }
    void setMnemonic(base::SecretBytes mnemonic) { m_mnemonic = std::move(mnemonic); }

    [[nodiscard]] Dispatcher& dispatcher() { return *m_dispatcher; }
    [[nodiscard]] AppState& state() { return m_state; }
    [[nodiscard]] ClientLibrary& library() { return *m_library; }
    [[nodiscard]] bool clientStarted() const { return m_clientStarted; }
    [[nodiscard]] std::int64_t portId() const { return m_port ? m_port->id() : 0; }

    /// Handles one posted event id: reads and decodes the bytes, frees the buffer
    /// exactly once whatever happens, then dispatches the decoded message.
    void receive(std::uint64_t id);

signals:
    /// `notifyListeners`.
    void walletChanged();
    /// After each event has been dispatched (whether its handler failed or not).
    void eventHandled(const QString& variant, bool ok);
    /// An event id whose bytes did not decode (already freed).
    void eventUndecodable(std::uint64_t id);

private:
    void releaseEvent(std::uint64_t id);
    base::Result<void> addBtcAsset();
    void chooseLoginPath();
    [[nodiscard]] quint64 handle() const;

    AppState& m_state;
    std::unique_ptr<ClientLibrary> m_library;
    std::unique_ptr<Dispatcher> m_dispatcher;
    std::unique_ptr<ReceivePort> m_port;
    QString m_workDirectory;
    base::SecretBytes m_mnemonic;
    QStringList m_pendingPushMessages;
    bool m_clientStarted = false;
    bool m_sendingPush = false;
    std::function<proto::To_ProxySettings()> m_proxySettings;
    FileDialogs* m_dialogs;
    Clock* m_clock;
};

}  // namespace corvanta::app
