#pragma once
// The program's side of the local endpoint: it runs the server while the user allows
// it, asks the user about every client key not confirmed before, and serves the two
// requests. "new_address" answers with the next address of the regular account the
// library gives after the request; "create_transaction" fills the send pop-up and
// never sends anything by itself, and is refused while the user works on a payment.

#include "app/connect/endpoint_server.h"
#include "app/core/corvanta_wallet.h"

#include <QObject>

#include <deque>
#include <memory>
#include <set>

namespace corvanta::app {

/// UI thread. Owner: the connect hub.
class EndpointHost : public QObject {
    Q_OBJECT

public:
    /// Time (the address wait, the server's rate window) comes from the state's clock.
    EndpointHost(AppState& state, CorvantaWallet& wallet, QObject* parent = nullptr);
    ~EndpointHost() override;

    /// Where to listen (tests pick a free port).
    void setBinding(QList<QHostAddress> addresses, quint16 port);
    /// How long a "new_address" waits for the library's address.
    void setAddressWaitMs(qint64 ms) { m_addressWaitMs = ms; }

    /// Serves while "enable_endpoint" is on, from now on (the "localEndpoint" flag's
    /// desktop listener).
    void followSettings();
    void serve();
    void stop();

    /// Asks the user about a client's key (`answer` runs with the user's word), unless
    /// the user allowed that key before in this run (then at once with true).
    void askKey(const endpoint::PublicKey& key, const QString& clientId, std::function<void(bool)> answer);
    /// The user's answer about the key of confirmation `ticket`.
    void confirmKey(int ticket, bool accepted);

    [[nodiscard]] endpoint::EndpointServer* server() { return m_server.get(); }

    /// Handles one acknowledged request.
    void onRequest(const endpoint::Request& request, const QString& sessionId, const QString& requestId);

private:
    struct AddressWait {
        QString sessionId;
        QString requestId;
        /// Gone once the address came or the wait ended.
        std::unique_ptr<Timer> timeout;
    };
    void newAddress(const QString& sessionId, const QString& requestId);
    void addressArrived();
    void createTransaction(const endpoint::Request& request, const QString& sessionId, const QString& requestId);
    void applySetting();

    AppState& m_state;
    CorvantaWallet& m_wallet;
    std::unique_ptr<endpoint::EndpointServer> m_server;
    QList<QHostAddress> m_addresses;
    quint16 m_port = endpoint::DEFAULT_PORT;
    qint64 m_addressWaitMs = 10'000;
    std::deque<AddressWait> m_addressWaits;
    /// Fingerprints of the client keys the user confirmed in this run.
    std::set<QString> m_confirmedKeys;
    std::map<int, std::pair<QString, std::function<void(bool)>>> m_keyQuestions;
    int m_lastTicket = 0;
};

}  // namespace corvanta::app
