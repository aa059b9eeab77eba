#pragma once
// The operations of the desktop wallet screens that need more than the state families
// offer one by one: the send pop-up's checks and its one broadcast at a time, the
// review's addressees and their export, the unconfirmed list, asset details, the
// coin-control list and the receive address check on a Jade.
// Views reach it as the singleton `WalletScreens` of `import Corvanta.Desktop`.

#include "app/desktop/wallet_screens_views.h"
#include "app/state/app_state.h"

#include <QHash>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {
class CorvantaWallet;
class Platform;
}  // namespace corvanta::app

namespace corvanta::app::desktop {

/// UI thread; one per program (made on first use by the engine, C++ owns it).
class WalletScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// From BROADCAST until the library answers the send (or the user refuses): no
    /// second `To.sendTx` leaves meanwhile.
    Q_PROPERTY(bool broadcasting READ broadcasting NOTIFY broadcastingChanged)
    /// The wallet's AMP ID: the one of the last successful AMP registration ("" until
    /// then, and again after a logout); a failed registration keeps it.
    Q_PROPERTY(QString ampId READ ampId NOTIFY ampIdChanged)
    /// The recipients of the created transaction (`amp`: an AMP asset).
    Q_PROPERTY(
        QList<corvanta::app::desktop::ReceiverRowView> reviewAddressees READ reviewAddressees NOTIFY reviewChanged)
    /// The created transaction's discounted virtual size with " vB" ("" without one).
    Q_PROPERTY(QString discountVsize READ discountVsize NOTIFY reviewChanged)
    /// The outputs already listed in the send pop-up (`amp`: for the AMP account).
    Q_PROPERTY(
        QList<corvanta::app::desktop::ReceiverRowView> listedOutputs READ listedOutputs NOTIFY listedOutputsChanged)
    /// The latest update's transactions and the pegs waiting for their payout, newest
    /// first, as Transactions.details gives them.
    Q_PROPERTY(QList<corvanta::app::desktop::TxRowView> unconfirmed READ unconfirmed NOTIFY unconfirmedChanged)
    /// Coin control's addresses with their outputs.
    Q_PROPERTY(
        QList<corvanta::app::desktop::InputAddressView> inputAddresses READ inputAddresses NOTIFY inputAddressesChanged)
    Q_PROPERTY(bool inputsLoading READ inputsLoading NOTIFY inputAddressesChanged)
    /// "idle", "verifying", "success" or "error" for the receive address on a Jade.
    Q_PROPERTY(QString verifyState READ verifyState NOTIFY verifyChanged)
    Q_PROPERTY(QString verifyError READ verifyError NOTIFY verifyChanged)
    // The send form's figures over Payments' sendAddress, sendAmount and sendAssetId, for
    // the send views of both layouts; they follow the form, the listed outputs, the
    // selected inputs, the balances and the prices.
    /// The assets a send offers: those the wallet holds, and the policy asset always, in
    /// the wallet's order.
    Q_PROPERTY(QStringList sendAssets READ sendAssets NOTIFY sendChecksChanged)
    /// What is left of the asset to send (sendBalanceText).
    Q_PROPERTY(QString sendBalance READ sendBalance NOTIFY sendChecksChanged)
    /// The typed amount is above what is left (amountInsufficient).
    Q_PROPERTY(bool sendInsufficient READ sendInsufficient NOTIFY sendChecksChanged)
    /// The typed amount in the default currency; "" while it is above what is left.
    Q_PROPERTY(QString sendConversion READ sendConversion NOTIFY sendChecksChanged)
    /// The typed receiver (a Liquid address, bare or in a liquidnetwork request) and
    /// amount make an output that may be listed.
    Q_PROPERTY(bool sendTypedValid READ sendTypedValid NOTIFY sendChecksChanged)
    /// Review may be asked: no transaction is being created, and outputs are listed or the
    /// typed one is valid.
    Q_PROPERTY(bool reviewEnabled READ reviewEnabled NOTIFY sendChecksChanged)

public:
    WalletScreens(AppState& state, CorvantaWallet& wallet, Platform& platform, QObject* parent = nullptr);
    static WalletScreens* create(QQmlEngine*, QJSEngine*);

    // ---- send pop-up ----
    /// Reads the address field. A payment URI whose asset the wallet cannot send is
    /// refused, so its amount never goes out in another asset.
    Q_INVOKABLE [[nodiscard]] corvanta::app::desktop::ParsedAddressView parseAddress(const QString& text);
    /// What the address field says under its text: "" for an address, an empty text, or
    /// an unreadable text that may still be being typed (`finished` false: the field has
    /// the focus and REVIEW was not pressed); "Invalid address" (or the payment request's
    /// own fault) once it is finished; a readable payment request that cannot be paid
    /// says why at once.
    Q_INVOKABLE [[nodiscard]] QString addressFieldError(const QString& text, bool finished);
    /// What is left of the asset to send: the selected inputs' or the wallet's total, less
    /// the listed outputs; with the asset's decimals.
    Q_INVOKABLE [[nodiscard]] QString sendBalanceText(const QString& assetId) const;
    /// The amount text (grouping blanks allowed) is above what is left, compared in the
    /// asset's smallest units. An empty or unreadable amount is never above.
    Q_INVOKABLE [[nodiscard]] bool amountInsufficient(const QString& amountText, const QString& assetId) const;
    /// Why the typed output cannot be listed, or "" when it can.
    Q_INVOKABLE [[nodiscard]] QString typedOutputError(const QString& address, const QString& amountText,
                                                       const QString& assetId);
    /// Lists the typed output when it is valid; otherwise lists nothing and answers why.
    Q_INVOKABLE QString insertTypedOutput(const QString& address, const QString& amountText, const QString& assetId);
    /// The listed outputs exist (Review may go without a typed one).
    Q_INVOKABLE [[nodiscard]] bool hasListedOutputs() const;
    /// A new send: no outputs, created transaction, inputs or typed values are left
    /// from an earlier one; the asset to send is `assetId` when the wallet holds some of
    /// it, else L-BTC.
    Q_INVOKABLE void startSend(const QString& assetId = {});
    /// A payment handed to the send form (a payment request the phone's recipient page
    /// read, a link's payment): `address` becomes the receiver; the asset asked for
    /// (`assetId`, "" for none) becomes the asset to send when the wallet can send it,
    /// and only then does `amount` ("" for none) become the amount: a request for an asset
    /// the wallet cannot send never has its amount go out in another asset.
    Q_INVOKABLE void applyPayment(const QString& address, const QString& amount, const QString& assetId);
    /// The payment a "/send/" or app-to-app link asked for, taken once by the phone's
    /// amount page: a new send (`startSend`, no amount) with that payment applied. False,
    /// changing nothing, when no link payment waits.
    Q_INVOKABLE bool takeLinkPayment();
    /// The rows of the phone's asset picker: the ids of `offered` that the selected inputs
    /// carry (all of them while no input is selected), in that order, without the ids the
    /// wallet knows no asset of.
    Q_INVOKABLE [[nodiscard]] QStringList pickerAssets(const QStringList& offered) const;
    /// The library refused to create the transaction: its reason in the error dialog,
    /// and the send starts again (amount, asset, outputs, inputs) for the same receiver.
    Q_INVOKABLE void createTxRefused();
    /// The phone's confirmation closes: a created transaction is dropped with its amount
    /// and asset; with exactly one addressee the amount page comes back for the same
    /// receiver, otherwise the wallet's home.
    Q_INVOKABLE void closeConfirmation();
    /// Asks the library for the transaction of the listed outputs (or the typed one when
    /// none is listed). The reason when nothing could be asked, else "".
    Q_INVOKABLE QString review();
    /// BROADCAST: after the wallet's consent (`CorvantaWallet::isAuthenticated`, purpose
    /// Send), one `To.sendTx` with the created transaction until its answer.
    Q_INVOKABLE void broadcast();
    /// EXPORT FILE: the reviewed transaction's addressees into an outputs file where the
    /// user chooses. True when written; the send is then finished.
    Q_INVOKABLE bool exportReviewed();
    /// IMPORT FILE: reads an outputs file the user picks and asks for its transaction.
    /// "" when asked; otherwise the message to show ("" too when cancelled).
    Q_INVOKABLE QString importOutputsFile();
    /// The last import asked the library for a transaction.
    Q_INVOKABLE [[nodiscard]] bool importAsked() const { return m_importAsked; }
    /// The value of `amountText` of the asset in the default currency ("" for none).
    Q_INVOKABLE [[nodiscard]] QString conversionText(const QString& assetId, const QString& amountText) const;

    // ---- transaction tables ----
    /// The cells of one history entry (a key of the store); `valid` false for an unknown id.
    Q_INVOKABLE [[nodiscard]] corvanta::app::desktop::TxRowView txRow(const QString& id) const;
    /// The peg details of one store key; `valid` false for an unknown id or an entry that
    /// is no peg.
    Q_INVOKABLE [[nodiscard]] corvanta::app::desktop::PegDetailsView pegDetails(const QString& id) const;

    /// Where a page's list was scrolled to (by the page's key, "transactions"), kept
    /// while the program runs so a page shown again is where it was left.
    Q_INVOKABLE void keepScroll(const QString& key, qreal contentY) { m_scroll.insert(key, contentY); }
    Q_INVOKABLE [[nodiscard]] qreal scrollOf(const QString& key) const { return m_scroll.value(key, 0.0); }

    // ---- pop-ups and pages ----
    /// The toolbar's settings and the AMP ID's registration: "settingsPage" or
    /// "ampRegister".
    Q_INVOKABLE void showPage(const QString& page);
    /// "Yes" (download) or "No" to the new-release notice: the release is acknowledged
    /// so the notice goes; "Yes" also opens the downloads page in the browser.
    Q_INVOKABLE void answerNewRelease(bool download);
    /// What the asset information views show; the empty record for an empty id.
    Q_INVOKABLE [[nodiscard]] corvanta::app::desktop::AssetInfoView assetInfo(const QString& assetId) const;
    Q_INVOKABLE void requestAssetDetails(const QString& assetId);
    /// The asset is an AMP asset (its outputs belong to the AMP account).
    Q_INVOKABLE [[nodiscard]] bool isAmpAsset(const QString& assetId) const;
    /// An address of the addresses page with its outputs; `valid` false when not listed.
    Q_INVOKABLE [[nodiscard]] corvanta::app::desktop::AddressDetailsView addressDetails(const QString& address) const;
    /// The network is a test network (explorer links).
    Q_INVOKABLE [[nodiscard]] bool isTestnet() const;
    /// The index in its chain of a listed address (-1 when not listed).
    Q_INVOKABLE [[nodiscard]] int addressIndex(const QString& address) const;
    /// The wallet lives on a Jade (its id is stored).
    Q_INVOKABLE [[nodiscard]] bool isJadeWallet() const;
    Q_INVOKABLE void verifyAddress(const QString& address);
    Q_INVOKABLE void resetVerify();
    /// Coin control: the header box; adds outputs in list order up to the cap.
    Q_INVOKABLE int selectListedInputs();
    Q_INVOKABLE [[nodiscard]] bool addressSelected(const QString& address) const;
    Q_INVOKABLE void setAddressSelected(const QString& address, bool selected);
    Q_INVOKABLE [[nodiscard]] bool allListedSelected() const;

    [[nodiscard]] bool broadcasting() const { return m_broadcasting; }
    [[nodiscard]] const QString& ampId() const { return m_ampId; }
    [[nodiscard]] QList<ReceiverRowView> reviewAddressees() const;
    [[nodiscard]] QString discountVsize() const;
    [[nodiscard]] QList<ReceiverRowView> listedOutputs() const;
    [[nodiscard]] QList<TxRowView> unconfirmed() const;
    [[nodiscard]] QList<InputAddressView> inputAddresses() const;
    [[nodiscard]] bool inputsLoading() const;
    [[nodiscard]] QString verifyState() const;
    [[nodiscard]] QString verifyError() const;
    [[nodiscard]] QStringList sendAssets() const;
    [[nodiscard]] QString sendBalance() const { return sendBalanceText(m_state.payments().sendAssetId()); }
    [[nodiscard]] bool sendInsufficient() const;
    [[nodiscard]] QString sendConversion() const;
    [[nodiscard]] bool sendTypedValid();
    [[nodiscard]] bool reviewEnabled();

signals:
    void broadcastingChanged();
    void ampIdChanged();
    void reviewChanged();
    void listedOutputsChanged();
    void unconfirmedChanged();
    void inputAddressesChanged();
    void verifyChanged();
    void sendChecksChanged();
    /// A send was broadcast and the library reported its transaction.
    void sendSucceeded();

private:
    void followAmpId();
    void setBroadcasting(bool on);
    void sendAnswered();
    /// startSend, the receiver kept.
    void restartForReceiver();
    [[nodiscard]] std::optional<std::int64_t> unitsOf(const QString& amountText, const QString& assetId) const;
    [[nodiscard]] ReceiverRowView receiverRow(const std::string& address, const std::string& assetId,
                                              std::int64_t amount) const;
    /// The receiver's texts of an output of `address`, with its outpoint.
    [[nodiscard]] UtxosItemView utxoRow(const std::string& address, const wallet::UtxosItem& utxo) const;

    AppState& m_state;
    CorvantaWallet& m_wallet;
    Platform& m_platform;
    bool m_broadcasting = false;
    QString m_ampId;
    bool m_sendSucceeded = false;
    bool m_importAsked = false;
    bool m_verifying = false;
    bool m_verifyAnswered = false;
    QHash<QString, qreal> m_scroll;
};

}  // namespace corvanta::app::desktop
