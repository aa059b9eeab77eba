/*
 * Connects the local endpoint server to the wallet and to the user interface state. The server
 * calls back with client keys, which wait in m_keyQuestions for the user's answer, and with
 * requests, which onRequest() passes on by type. An address request waits in m_addressWaits until
 * Payments reports a regular address or its timeout ends it; a transaction request only prepares
 * the send pop-up. stop() drops the server with its open waits and questions, but confirmed keys
 * stay valid for a later start.
 */
#include "app/connect/endpoint_host.h"

#include "app/logger/logger.h"

namespace corvanta::app {

using namespace endpoint;

EndpointHost::EndpointHost(AppState& state, CorvantaWallet& wallet, QObject* parent)
    : QObject{parent},
      m_state{state},
      m_wallet{wallet},
      m_addresses{QHostAddress{QStringLiteral("127.0.255.254")}, QHostAddress{QHostAddress::LocalHost}}
{
    // Only an address of the regular account answers a client, whichever account the
    // receive views show: the user's own request for the AMP account's address is not
    // the client's.
    connect(&state.payments(), &Payments::receiveAddressAnswered, this, [this](Assets::Account account) {
        if (account == Assets::Account::Reg) {
            addressArrived();
        }
    });
}

EndpointHost::~EndpointHost()
{
    stop();
}

// Only stores the values; they reach the server with the next serve().
void EndpointHost::setBinding(QList<QHostAddress> addresses, quint16 port)
{
    m_addresses = std::move(addresses);
    m_port = port;
}

void EndpointHost::followSettings()
{
    connect(&m_state.configuration(), &Configuration::settingsChanged, this, &EndpointHost::applySetting);
    // The signal reports later changes only, so the present setting is applied once here.
    applySetting();
}

void EndpointHost::applySetting()
{
    // Runs on each settings change, so serve() can be called with a server already there and
    // stop() without one. serve() creates the server only once, and stop() then returns at once.
    if (m_state.configuration().enableEndpoint()) {
        serve();
    } else {
        stop();
    }
}

void EndpointHost::serve()
{
    if (!m_server) {
        m_server = std::make_unique<EndpointServer>(
            [this](const Request& request, const QString& session, const QString& id) { onRequest(request, session, id); },
            [this](const PublicKey& key, const QString& clientId, std::function<void(bool)> answer) {
                askKey(key, clientId, std::move(answer));
            },
            m_state.clock());
        connect(m_server.get(), &EndpointServer::listeningChanged, this, [this] {
            // Publishes "address:port", or an empty string when nothing listens. m_server is
            // tested because it is already null while reset() destroys the server.
            m_state.endpoint().setListening(m_server && m_server->isListening()
                                                ? m_server->address().toString() + QLatin1Char(':') +
                                                      QString::number(m_server->port())
                                                : QString{});
        });
    }
    // Called after the connection is made, so the outcome of this first start is published as
    // well.
    m_server->serve(m_addresses, m_port);
}

void EndpointHost::stop()
{
    if (!m_server) {
        return;
    }
    // A new start makes a new key pair; the clients must exchange keys again.
    m_server.reset();
    m_addressWaits.clear();
    // The answers run over a local map, so a callback that leads back into askKey() or
    // confirmKey() cannot disturb the loop.
    auto questions = std::move(m_keyQuestions);
    for (auto& [ticket, question] : questions) {
        m_state.endpoint().removeKeyConfirmation(ticket);
        question.second(false);
    }
    m_state.endpoint().setListening({});
}

void EndpointHost::askKey(const PublicKey& key, const QString& clientId, std::function<void(bool)> answer)
{
    if (m_confirmedKeys.contains(key.fingerprint())) {
        answer(true);
        return;
    }
    // Tickets count up and are not reused after stop(), so a late answer to a closed question
    // finds no entry.
    const int ticket = ++m_lastTicket;
    // Stored before the confirmation is shown, so that an immediate answer already finds its
    // ticket.
    m_keyQuestions.emplace(ticket, std::pair{key.fingerprint(), std::move(answer)});
    QString grouped;
    // Splits the 64 hex digits into 16 groups of four for reading: "ab12cd34" would become "ab12
    // cd34".
    for (qsizetype i = 0; i < key.fingerprint().size(); i += 4) {
        grouped += (i == 0 ? QString{} : QStringLiteral(" ")) + key.fingerprint().mid(i, 4);
    }
    m_state.endpoint().addKeyConfirmation({ticket, grouped, key.bits(), clientId});
}

void EndpointHost::confirmKey(int ticket, bool accepted)
{
    auto it = m_keyQuestions.find(ticket);
    if (it == m_keyQuestions.end()) {
        return;
    }
    auto [fingerprint, answer] = std::move(it->second);
    // The entry is gone before the answer runs, so each question is answered once even if the
    // callback leads back here. A refusal is not remembered: the same key is asked about again
    // next time.
    m_keyQuestions.erase(it);
    m_state.endpoint().removeKeyConfirmation(ticket);
    if (accepted) {
        m_confirmedKeys.insert(fingerprint);
    }
    answer(accepted);
}

void EndpointHost::onRequest(const Request& request, const QString& sessionId, const QString& requestId)
{
    logger().d(sessionId + QLatin1Char(' ') + textOf(request));
    // Without the backend connection neither request type is started; the client gets NOT_NOW and
    // nothing is queued for later.
    if (!m_state.client().serverConnected()) {
        logger().w(QStringLiteral("Client requested: ") + textOf(request) +
                   QStringLiteral(" but Corvanta isn't connected to backend yet."));
        m_server->sendError(sessionId, requestId, QString::fromLatin1(NOT_NOW));
        return;
    }
    switch (request.type) {
    case RequestType::newAddress:
        newAddress(sessionId, requestId);
        return;
    case RequestType::createTransaction:
        createTransaction(request, sessionId, requestId);
        return;
    case RequestType::ping:
        logger().w(QStringLiteral("Invalid request type: ") + textOf(request));
        return;
    }
}

void EndpointHost::newAddress(const QString& sessionId, const QString& requestId)
{
    // Success here does not bring the address yet; that comes with receiveAddressAnswered. The
    // wait is therefore stored only after the call succeeded, and a failure is answered at once.
    if (auto sent = m_wallet.toggleRecvAddrType(proto::REG); !sent) {
        m_server->sendError(sessionId, requestId, QString::fromLatin1(NOT_NOW));
        return;
    }
    AddressWait wait{sessionId, requestId, nullptr};
    wait.timeout = m_state.clock().once(std::chrono::milliseconds{m_addressWaitMs}, [this, sessionId, requestId] {
        // Looks the wait up by its ids, since its place in the queue shifts as earlier waits are
        // answered or time out.
        for (auto it = m_addressWaits.begin(); it != m_addressWaits.end(); ++it) {
            if (it->sessionId == sessionId && it->requestId == requestId) {
                m_addressWaits.erase(it);
                if (m_server) {
                    m_server->sendError(sessionId, requestId, QString::fromLatin1(NOT_NOW));
                }
                return;
            }
        }
    });
    m_addressWaits.push_back(std::move(wait));
}

void EndpointHost::addressArrived()
{
    const QString address = m_state.payments().receiveAddress(Assets::Account::Reg);
    // Each regular address serves one wait, the oldest. With clients A and B waiting in that
    // order, the first address goes to A and the next to B. Without a wait the address is ignored.
    if (m_addressWaits.empty() || address.isEmpty()) {
        return;
    }
    // The local copy takes the timeout along and destroys it on return, so an answered request
    // keeps no timer.
    const AddressWait wait = std::move(m_addressWaits.front());
    m_addressWaits.pop_front();
    if (m_server) {
        m_server->sendEncrypted(wait.sessionId, newAddressReply(wait.requestId, address));
    }
}

void EndpointHost::createTransaction(const Request& request, const QString& sessionId, const QString& requestId)
{
    // The three fields are optional in the request and are dereferenced below, so this test must
    // stay first. Such a request is only logged, like a zero balance or an unknown asset further
    // down; the client gets no error reply.
    if (!request.data || !request.data->address || !request.data->assetId || !request.data->amount) {
        logger().w(QStringLiteral("Invalid request data: ") + textOf(request));
        return;
    }
    if (m_state.endpoint().sendPopupOpen()) {
        // The user is working on a payment: it is not replaced from outside.
        m_server->sendError(sessionId, requestId, QString::fromLatin1(NOT_NOW));
        return;
    }
    const QString assetId = *request.data->assetId;
    // The wallet's whole available balance of the asset, over both accounts.
    const std::int64_t available = m_state.balances().assetBalances().available(assetId.toStdString());
    if (available == 0) {
        logger().w(QStringLiteral("Unable to execute endpoint request. Balance for ") + assetId +
                   QStringLiteral(" is zero"));
        return;
    }
    const proto::Asset* asset = m_state.assets().asset(assetId);
    if (asset == nullptr) {
        logger().e(assetId + QStringLiteral(" not found"));
        return;
    }
    // Stored before the pop-up is requested, since these are the values its fields are filled
    // from.
    m_state.endpoint().setCreateTransaction(
        Endpoint::CreateTransaction{assetId, *request.data->address, *request.data->amount});
    // Whatever this request comes to, the pop-up must not open on an earlier payment
    // that the library created and the user never sent.
    m_state.payments().resetCreateTx();
    // The payment is prepared only when the address and the amount check out (the one
    // rule of a single payment, which logs why not); the pop-up opens either way, with
    // the fields filled in.
    (void)m_wallet.selectPaymentSend(*request.data->amount, assetId, *request.data->address);
    m_state.endpoint().requestSendPopup();
}

}  // namespace corvanta::app
