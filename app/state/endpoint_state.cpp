/*
 * Keeps what the views show about the local endpoint server: its listening address, the key
 * confirmations still waiting, a payment handed in, and how many send pop-ups are open. Values
 * change through setters that journal and then notify, while the confirmations live in a keyed
 * list that QML reads as a model.
 */
#include "app/state/endpoint_state.h"

#include "app/state/app_state.h"

#include <algorithm>

namespace corvanta::app {

namespace {

// Pairs each role name with a getter for its value. QML looks the fields up by these names.
std::vector<KeyedRecordList<Endpoint::KeyConfirmation>::Role> confirmationRoles()
{
    using K = Endpoint::KeyConfirmation;
    return {
        {"ticket", [](const K& k) { return QVariant{k.ticket}; }},
        {"fingerprint", [](const K& k) { return QVariant{k.fingerprint}; }},
        {"bits", [](const K& k) { return QVariant{k.bits}; }},
        {"clientId", [](const K& k) { return QVariant{k.clientId}; }},
    };
}

}  // namespace

Endpoint::Endpoint(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_confirmations{confirmationRoles(), this}
{
}

Endpoint* Endpoint::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Endpoint>();
}

void Endpoint::setListening(const QString& address)
{
    note("endpointServer", QLatin1Char('=') + address);
    if (assign(m_listening, address)) {
        emit listeningChanged();
    }
}

// The ticket as decimal text is the row's key, so ticket 7 is stored under "7"; removal must build
// the same text to find it.
void Endpoint::addKeyConfirmation(const KeyConfirmation& confirmation)
{
    note("endpointKeyConfirmations", QStringLiteral("+%1").arg(confirmation.ticket));
    m_confirmations.upsert(QString::number(confirmation.ticket), confirmation);
}

void Endpoint::removeKeyConfirmation(int ticket)
{
    // Journaled only if a row was removed, so an unknown ticket leaves no trace.
    if (m_confirmations.remove(QString::number(ticket))) {
        note("endpointKeyConfirmations", QStringLiteral("-%1").arg(ticket));
    }
}

void Endpoint::setCreateTransaction(const std::optional<CreateTransaction>& data)
{
    // Only presence is journaled, not the asset, address or amount.
    note("eiCreateTransaction", data ? QStringLiteral("=data") : QStringLiteral("=empty"));
    if (assign(m_createTx, data)) {
        emit createTransactionChanged();
    }
}

void Endpoint::sendPopupOpened()
{
    const bool wasOpen = sendPopupOpen();
    ++m_sendPopups;
    noteSendPopups(wasOpen);
}

void Endpoint::sendPopupClosed()
{
    const bool wasOpen = sendPopupOpen();
    // Clamped at zero: a surplus close would otherwise give -1, and the next open would reach only
    // 0 and read as closed.
    m_sendPopups = std::max(0, m_sendPopups - 1);
    noteSendPopups(wasOpen);
}

// Callers pass the state from before the count changed. A replacement going 1, 2, 1 stays open
// throughout and emits nothing.
void Endpoint::noteSendPopups(bool wasOpen)
{
    if (sendPopupOpen() == wasOpen) {
        return;
    }
    note("sendPopupOpen", sendPopupOpen() ? QStringLiteral("=true") : QStringLiteral("=false"));
    emit sendPopupOpenChanged();
}

// The signal carries no payment, so it must be set beforehand for a listener to read it. The count
// is untouched here.
void Endpoint::requestSendPopup()
{
    note("desktopDialog", QStringLiteral(".showSendTx"));
    emit sendPopupRequested();
}

void Endpoint::reset()
{
    setListening({});
    m_confirmations.clear();
    setCreateTransaction(std::nullopt);
}

}  // namespace corvanta::app
