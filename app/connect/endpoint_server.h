#pragma once
// The local endpoint server: a WebSocket server on a loopback address through which
// programs on this machine ask the wallet for a receive address or hand it a payment
// to prepare. A plain TCP front answers what is not a WebSocket upgrade itself (404,
// 400) and refuses upgrades that carry an Origin (web pages may not talk to the
// wallet) before the WebSocket server takes the connection. Every frame but the
// keep-alive "ping" is a JSON envelope; payloads are RSA-OAEP to the other side's key.
//
// Sessions: a client first sends "init" with its public key (at least 2048 bits); the
// key is served only after the user has confirmed it once; then "data" requests,
// each acknowledged with "success" before the program answers. The number of sessions
// and the rate of requests per session are capped.

#include "app/connect/endpoint_crypto.h"
#include "app/connect/endpoint_messages.h"
#include "app/platform/clock.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QWebSocketServer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTcpSocket;
class QWebSocket;

namespace corvanta::app::endpoint {

inline constexpr quint16 DEFAULT_PORT = 34320;

struct Limits {
    int maxSessions = 8;
    /// Requests per session within `windowMs`.
    int maxRequests = 20;
    qint64 windowMs = 10'000;
    /// WebSocket ping interval; a peer that has not answered the last ping by the next
    /// one is disconnected.
    int pingMs = 1000;
    qint64 maxMessageBytes = 64 * 1024;
};

/// The texts of the HTTP refusals and the error replies.
inline constexpr const char* ONLY_WEBSOCKET = "Only WebSocket connections are supported.";
inline constexpr const char* NOT_NOW = "Unable to execute request right now, try again later";

/// UI thread.
class EndpointServer : public QObject {
    Q_OBJECT

public:
    /// A decoded request of a session whose key the user confirmed, after "success".
    using RequestCallback = std::function<void(const Request&, const QString& sessionId, const QString& requestId)>;
    /// Asks the user about a client key not confirmed before; `answer` runs once.
    using ConfirmKey =
        std::function<void(const PublicKey& key, const QString& clientId, std::function<void(bool)> answer)>;

    EndpointServer(RequestCallback onRequest, ConfirmKey confirmKey, Clock& clock, Limits limits = {},
                   QObject* parent = nullptr);
    ~EndpointServer() override;

    /// Makes the key pair (off the UI thread) when there is none, then listens on the
    /// first address of `addresses` that binds. Nothing when already listening.
    void serve(QList<QHostAddress> addresses = {QHostAddress{QStringLiteral("127.0.255.254")},
                                                QHostAddress{QHostAddress::LocalHost}},
               quint16 port = DEFAULT_PORT);
    /// Closes every session and the listener, and forgets the key pair.
    void stop();

    [[nodiscard]] bool isListening() const { return m_tcp.isListening(); }
    [[nodiscard]] QHostAddress address() const { return m_tcp.serverAddress(); }
    [[nodiscard]] quint16 port() const { return m_tcp.serverPort(); }
    [[nodiscard]] int sessionCount() const { return static_cast<int>(m_sessions.size()); }
    [[nodiscard]] bool hasSession(const QString& sessionId) const { return m_sessions.contains(sessionId); }

    /// Encrypts `json` to the session's key and sends it; false (nothing sent) without
    /// a confirmed key or an open connection.
    bool sendEncrypted(const QString& sessionId, const QByteArray& json);
    bool sendError(const QString& sessionId, const QString& requestId, const QString& message,
                   ErrorType type = ErrorType::handler);
    bool sendSuccess(const QString& sessionId, const QString& requestId);

signals:
    void listeningChanged();

private:
    struct Session {
        QWebSocket* socket = nullptr;
        /// The client key the user confirmed; replies go only to it.
        std::optional<PublicKey> key;
        /// An "init" waiting for the user: its envelope id and key.
        std::optional<std::pair<QString, PublicKey>> pendingInit;
        int confirmation = 0;
        bool awaitingPong = false;
        std::deque<qint64> recent;
    };

    void bind(const QList<QHostAddress>& addresses, quint16 port);
    void front(QTcpSocket* socket);
    void inspect(QTcpSocket* socket);
    void refuse(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& text);
    void addSession(QWebSocket* socket);
    void onText(const QString& sessionId, const QString& text);
    void onInit(const QString& sessionId, const SessionRequest& envelope);
    void onData(const QString& sessionId, const SessionRequest& envelope);
    void handleDataEvent(const QString& sessionId, const QString& requestId, const QByteArray& plaintext);
    void closeSession(const QString& sessionId);
    void tick();

    RequestCallback m_onRequest;
    ConfirmKey m_confirmKey;
    Clock& m_clock;
    Limits m_limits;
    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    QSet<QTcpSocket*> m_fronts;
    std::map<QString, Session> m_sessions;
    std::optional<KeyPair> m_keys;
    bool m_generating = false;
    int m_confirmations = 0;
    /// Bumped by every stop: a key pair made for an earlier start is not used.
    int m_generation = 0;
    std::unique_ptr<QObject> m_pinger;
};

}  // namespace corvanta::app::endpoint
