#pragma once
// What the local endpoint server shows and asks of the user: whether it listens, the
// client keys waiting for the user's confirmation, and the payment an endpoint client
// handed in for the send pop-up.

#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// "endpointServer", "endpointKeyConfirmations", "eiCreateTransaction",
/// "sendPopupOpen". Kept for the run.
class Endpoint : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// "127.0.255.254:34320" while listening, "" otherwise.
    Q_PROPERTY(QString listening READ listening NOTIFY listeningChanged)
    /// A client key the user has not confirmed yet: nothing is served to it until the
    /// user does. Roles: ticket, fingerprint (SHA-256 of the key's DER, hex in groups),
    /// bits, clientId.
    Q_PROPERTY(corvanta::app::KeyedList* keyConfirmations READ keyConfirmationList CONSTANT)
    /// An endpoint client's payment for the send pop-up ("" fields when none).
    Q_PROPERTY(bool hasCreateTransaction READ hasCreateTransaction NOTIFY createTransactionChanged)
    Q_PROPERTY(QString createTransactionAssetId READ createTransactionAssetId NOTIFY createTransactionChanged)
    Q_PROPERTY(QString createTransactionAddress READ createTransactionAddress NOTIFY createTransactionChanged)
    Q_PROPERTY(QString createTransactionAmount READ createTransactionAmount NOTIFY createTransactionChanged)
    /// A send pop-up is open: the user is working on a payment, and an endpoint client
    /// may not replace it. The pop-ups are counted, so one that goes only after the
    /// next one came (a replacement) leaves the newer one counted.
    Q_PROPERTY(bool sendPopupOpen READ sendPopupOpen NOTIFY sendPopupOpenChanged)

public:
    struct KeyConfirmation {
        int ticket = 0;
        QString fingerprint;
        int bits = 0;
        QString clientId;
    };
    struct CreateTransaction {
        QString assetId;
        QString address;
        QString amount;
        friend bool operator==(const CreateTransaction&, const CreateTransaction&) = default;
    };

    explicit Endpoint(StateJournal& journal, QObject* parent = nullptr);
    static Endpoint* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QString& listening() const { return m_listening; }
    void setListening(const QString& address);

    [[nodiscard]] KeyedList* keyConfirmationList() { return &m_confirmations; }
    [[nodiscard]] const KeyedRecordList<KeyConfirmation>& keyConfirmations() const { return m_confirmations; }
    void addKeyConfirmation(const KeyConfirmation& confirmation);
    void removeKeyConfirmation(int ticket);

    [[nodiscard]] bool hasCreateTransaction() const { return m_createTx.has_value(); }
    [[nodiscard]] const std::optional<CreateTransaction>& createTransaction() const { return m_createTx; }
    [[nodiscard]] QString createTransactionAssetId() const { return m_createTx ? m_createTx->assetId : QString{}; }
    [[nodiscard]] QString createTransactionAddress() const { return m_createTx ? m_createTx->address : QString{}; }
    [[nodiscard]] QString createTransactionAmount() const { return m_createTx ? m_createTx->amount : QString{}; }
    void setCreateTransaction(const std::optional<CreateTransaction>& data);
    /// The send pop-up took the values over (or closed): back to none.
    Q_INVOKABLE void clearCreateTransaction() { setCreateTransaction(std::nullopt); }

    [[nodiscard]] bool sendPopupOpen() const { return m_sendPopups > 0; }
    /// A send pop-up came, or went: each one says both, once.
    Q_INVOKABLE void sendPopupOpened();
    Q_INVOKABLE void sendPopupClosed();

    /// Asks the dialog facade to close the open pop-ups and open the send pop-up.
    void requestSendPopup();

    /// The open send pop-ups stay counted: they follow the views, not the wallet.
    void reset() override;

signals:
    void listeningChanged();
    void createTransactionChanged();
    void sendPopupOpenChanged();
    /// Close every open pop-up, then open the send pop-up (it reads the payment).
    void sendPopupRequested();

private:
    QString m_listening;
    KeyedRecordList<KeyConfirmation> m_confirmations;
    std::optional<CreateTransaction> m_createTx;
    void noteSendPopups(bool wasOpen);

    int m_sendPopups = 0;
};

}  // namespace corvanta::app
