/*
 * Accepts local connections, turns those that qualify into WebSocket sessions and carries their
 * encrypted requests to a callback. m_tcp listens; front and inspect judge the HTTP head, and a
 * connection that passes goes to m_ws and on to addSession. onText then routes a frame to onInit,
 * which stores a client key once it is confirmed, or to onData, which needs that key before it
 * decrypts. Sessions live in m_sessions and are looked up by id, because one can vanish between
 * events. m_generation ties late answers to the run that asked for them.
 */
#include "app/connect/endpoint_server.h"

#include "app/logger/logger.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>

namespace corvanta::app::endpoint {

namespace {

constexpr qsizetype MAX_HEAD_BYTES = 8192;
// Counted from the accepted connection, not from the last byte, so a head that trickles in gets no
// extra time.
constexpr int HEAD_TIMEOUT_MS = 5000;

struct HttpHead {
    QByteArray method;
    QByteArray version;
    std::map<QByteArray, QByteArray> headers;  ///< lower-case names
    [[nodiscard]] QByteArray header(const char* name) const
    {
        const auto it = headers.find(QByteArray{name});
        return it == headers.end() ? QByteArray{} : it->second;
    }
    // header gives an empty text both for a missing header and for an empty one; this tells them
    // apart.
    [[nodiscard]] bool has(const char* name) const { return headers.contains(QByteArray{name}); }
};

std::optional<HttpHead> readHead(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() != 3) {
        return std::nullopt;
    }
    HttpHead head;
    head.method = request[0];
    head.version = request[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            return std::nullopt;
        }
        // A repeated name overwrites the earlier value, so the last one counts.
        head.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }
    return head;
}

/// Whether a comma-separated header holds `token` (case-insensitive).
bool hasToken(const QByteArray& value, const char* token)
{
    for (const QByteArray& part : value.split(',')) {
        // token has to be given in lower case. "keep-alive, Upgrade" holds "upgrade"; "upgrades"
        // does not.
        if (part.trimmed().toLower() == token) {
            return true;
        }
    }
    return false;
}

}  // namespace

EndpointServer::EndpointServer(RequestCallback onRequest, ConfirmKey confirmKey, Clock& clock, Limits limits,
                               QObject* parent)
    : QObject{parent},
      m_onRequest{std::move(onRequest)},
      m_confirmKey{std::move(confirmKey)},
      m_clock{clock},
      m_limits{limits},
      m_ws{QStringLiteral("Corvanta"), QWebSocketServer::NonSecureMode}
{
    // m_ws never listens itself: it is fed through handleConnection, and only m_tcp opens a port.
    m_ws.setMaxPendingConnections(limits.maxSessions);
    connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_tcp.nextPendingConnection()) {
            front(socket);
        }
    });
    connect(&m_ws, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_ws.nextPendingConnection()) {
            addSession(socket);
        }
    });
}

EndpointServer::~EndpointServer()
{
    // This only schedules the session sockets for deletion, so they can still be children when the
    // loop below runs.
    stop();
    // The sockets are children deleted after the members: none may call back then.
    for (QObject* child : findChildren<QObject*>(QString{}, Qt::FindDirectChildrenOnly)) {
        disconnect(child, nullptr, this, nullptr);
    }
}

void EndpointServer::serve(QList<QHostAddress> addresses, quint16 port)
{
    if (isListening() || m_generating) {
        return;
    }
    if (m_keys) {
        bind(addresses, port);
        return;
    }
    // Making the pair takes a while: never on the UI thread.
    m_generating = true;
    const int generation = m_generation;
    QPointer<EndpointServer> self{this};
    QThreadPool::globalInstance()->start([self, generation, addresses, port] {
        auto keys = KeyPair::generate();
        // Members are touched only back on the application's thread. The application object is the
        // context because the server may be gone by then; self tells whether it is.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, addresses, port, keys = std::move(keys)]() mutable {
                if (!self) {
                    return;
                }
                // Cleared ahead of the generation test: otherwise a stop during generation would
                // leave the flag set and make every later serve return at once.
                self->m_generating = false;
                if (generation != self->m_generation) {
                    return;
                }
                if (!keys) {
                    logger().e(QStringLiteral("Local api endpoint: ") + QString::fromStdString(keys.error().text()));
                    return;
                }
                self->m_keys = std::move(*keys);
                self->bind(addresses, port);
            },
            Qt::QueuedConnection);
    });
}

void EndpointServer::bind(const QList<QHostAddress>& addresses, quint16 port)
{
    for (const QHostAddress& address : addresses) {
        // Addresses are tried in order. If none binds, the errors are logged and m_keys stays, so
        // another serve without a stop in between comes straight here.
        if (m_tcp.listen(address, port)) {
            logger().d(QStringLiteral("Serving local api endpoint on ") + m_tcp.serverAddress().toString() +
                       QLatin1Char(' ') + QString::number(m_tcp.serverPort()));
            // The timer is a child of m_pinger, so resetting that one pointer in stop ends the
            // pings.
            m_pinger = std::make_unique<QObject>();
            auto* timer = new QTimer{m_pinger.get()};
            connect(timer, &QTimer::timeout, this, &EndpointServer::tick);
            timer->start(m_limits.pingMs);
            emit listeningChanged();
            return;
        }
        logger().e(QStringLiteral("Cannot serve the local api endpoint on ") + address.toString() +
                   QLatin1Char(' ') + QString::number(port) + QStringLiteral(": ") + m_tcp.errorString());
    }
}

void EndpointServer::stop()
{
    ++m_generation;
    // closeSession erases from m_sessions, so the ids are copied out before the loop that closes
    // them.
    std::vector<QString> ids;
    for (const auto& [id, session] : m_sessions) {
        ids.push_back(id);
    }
    for (const QString& id : ids) {
        closeSession(id);
    }
    for (QTcpSocket* socket : QSet{m_fronts}) {
        socket->abort();
    }
    m_pinger.reset();
    const bool was = m_tcp.isListening();
    m_tcp.close();
    m_keys.reset();
    if (was) {
        logger().d(QStringLiteral("Local api endpoint turned off"));
        emit listeningChanged();
    }
}

void EndpointServer::front(QTcpSocket* socket)
{
    socket->setParent(this);
    // The receiver is the socket itself, so this connection survives the disconnect calls that
    // name the server as receiver.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Connections still sending their head share the limit with sessions: with maxSessions 8, six
    // sessions and two fronts leave no room for another.
    if (static_cast<int>(m_sessions.size()) + m_fronts.size() >= m_limits.maxSessions) {
        refuse(socket, 503, "Service Unavailable", "Too many connections.");
        return;
    }
    m_fronts.insert(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] { m_fronts.remove(socket); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspect(socket); });
    QPointer<QTcpSocket> guarded{socket};
    QTimer::singleShot(HEAD_TIMEOUT_MS, this, [this, guarded] {
        // A socket that was refused or handed over is no longer in m_fronts, so the timer leaves
        // it alone.
        if (guarded && m_fronts.contains(guarded.data())) {
            guarded->abort();
        }
    });
}

void EndpointServer::inspect(QTcpSocket* socket)
{
    // Peeked, not read: the WebSocket server reads the same request again.
    const QByteArray bytes = socket->peek(MAX_HEAD_BYTES);
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) {
        // peek returns at most MAX_HEAD_BYTES, so a full buffer without the blank line will never
        // show one. A shorter one waits for the next readyRead.
        if (bytes.size() >= MAX_HEAD_BYTES) {
            refuse(socket, 400, "Bad Request", "Invalid WebSocket upgrade request: header too large");
        }
        return;
    }
    const auto head = readHead(bytes.left(end));
    if (!head) {
        refuse(socket, 400, "Bad Request", "Invalid WebSocket upgrade request: malformed request");
        return;
    }
    // An ordinary HTTP request ends here with 404 even if it has an Origin, so the next test sees
    // upgrades only.
    if (!hasToken(head->header("upgrade"), "websocket")) {
        refuse(socket, 404, "Not Found", ONLY_WEBSOCKET);
        return;
    }
    // Presence alone decides: an empty Origin is refused as well.
    if (head->has("origin")) {
        // Browsers name the page that opens a socket: a web page may not drive the wallet.
        logger().w(QStringLiteral("Local api endpoint: refused an upgrade from origin ") +
                   QString::fromUtf8(head->header("origin")));
        refuse(socket, 403, "Forbidden", "Connections from web pages are not accepted.");
        return;
    }
    QByteArray problem;
    if (head->method != "GET") {
        problem = "method is not GET";
    } else if (head->version != "HTTP/1.1") {
        problem = "not HTTP/1.1";
    } else if (!hasToken(head->header("connection"), "upgrade")) {
        problem = "missing Connection: Upgrade";
    } else if (QByteArray::fromBase64(head->header("sec-websocket-key")).size() != 16) {
        problem = "missing or malformed Sec-WebSocket-Key";
    } else if (head->header("sec-websocket-version") != "13") {
        problem = "unsupported Sec-WebSocket-Version";
    }
    if (!problem.isEmpty()) {
        refuse(socket, 400, "Bad Request", "Invalid WebSocket upgrade request: " + problem);
        return;
    }
    // Both steps come before the handover: without them the head timer would abort a live
    // session's socket and inspect would run on its frames. The removal is done by hand because
    // the disconnect also drops the destroyed slot that would have done it.
    m_fronts.remove(socket);
    disconnect(socket, nullptr, this, nullptr);
    m_ws.handleConnection(socket);
}

void EndpointServer::refuse(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& text)
{
    m_fronts.remove(socket);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(text.size()) +
                  "\r\nConnection: close\r\n\r\n" + text);
    // Qt closes the connection only after the written bytes are out; disconnected then triggers
    // the deleteLater set up in front.
    socket->disconnectFromHost();
}

void EndpointServer::addSession(QWebSocket* socket)
{
    // inspect takes a socket out of m_fronts before it becomes a session, and in that gap front
    // does not count it, so the limit is tested again.
    if (static_cast<int>(m_sessions.size()) >= m_limits.maxSessions) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too many connections"));
        socket->deleteLater();
        return;
    }
    // The slots below capture this id, not a Session: a signal that comes after the session is
    // erased then finds nothing.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(m_limits.maxMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(m_limits.maxMessageBytes));
    Session session;
    session.socket = socket;
    m_sessions.emplace(id, std::move(session));
    connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) { onText(id, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
        sendError(id, {}, QStringLiteral("Invalid request"), ErrorType::server);
        closeSession(id);
    });
    connect(socket, &QWebSocket::pong, this, [this, id] {
        if (auto it = m_sessions.find(id); it != m_sessions.end()) {
            it->second.awaitingPong = false;
        }
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [socket](QAbstractSocket::SocketError) { logger().d(QStringLiteral("Error: ") + socket->errorString()); });
    connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
        // closeSession has already erased its entry when this runs; a close by the peer or from
        // tick is cleaned up here.
        if (auto it = m_sessions.find(id); it != m_sessions.end() && it->second.socket == socket) {
            m_sessions.erase(it);
        }
        socket->deleteLater();
    });
}

void EndpointServer::tick()
{
    // Closing can emit disconnected, which erases from m_sessions, so the silent sessions are
    // gathered first and looked up again below.
    std::vector<QString> silent;
    for (auto& [id, session] : m_sessions) {
        if (session.awaitingPong) {
            silent.push_back(id);
            continue;
        }
        // With pingMs 1000, a ping sent at second 1 and still unanswered at second 2 closes the
        // connection; a pong in between clears the flag.
        session.awaitingPong = true;
        session.socket->ping();
    }
    for (const QString& id : silent) {
        if (auto it = m_sessions.find(id); it != m_sessions.end()) {
            it->second.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        }
    }
}

void EndpointServer::onText(const QString& sessionId, const QString& text)
{
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) {
        return;
    }
    // The keep-alive is plain text, needs no key and is echoed as "ping", not "pong".
    if (text == QLatin1String("ping")) {
        if (it->second.socket->state() == QAbstractSocket::ConnectedState) {
            it->second.socket->sendTextMessage(QStringLiteral("ping"));
        } else {
            logger().w(QStringLiteral("Endpoint received ping request but the client disconnected"));
        }
        return;
    }
    const auto envelope = readSessionRequest(text.toUtf8());
    if (!envelope) {
        return;
    }
    // onInit and onData dereference id without a test of their own, so a frame without one must
    // stop here. It gets no reply, as there is no id to answer to.
    if (!envelope->id || envelope->id->isEmpty()) {
        logger().w(QStringLiteral("Request packet does not include id, rejecting."));
        logger().w(textOf(*envelope));
        return;
    }
    if (!envelope->type) {
        logger().d(QStringLiteral("Unknown session data type"));
        closeSession(sessionId);
        return;
    }
    if (*envelope->type == SessionType::init) {
        onInit(sessionId, *envelope);
    } else {
        onData(sessionId, *envelope);
    }
}

void EndpointServer::onInit(const QString& sessionId, const SessionRequest& envelope)
{
    if (!envelope.pk) {
        closeSession(sessionId);
        return;
    }
    const QByteArray der =
        QByteArray::fromBase64(envelope.pk->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Invalid base64 also gives an empty array because of the abort flag. The frame is then
    // ignored, while a decoded key that fromDer rejects closes the session.
    if (der.isEmpty()) {
        return;
    }
    auto key = PublicKey::fromDer(der);
    if (!key) {
        logger().w(QStringLiteral("Local api endpoint: refused a client key: ") +
                   QString::fromStdString(key.error().text()));
        closeSession(sessionId);
        return;
    }
    Session& session = m_sessions.at(sessionId);
    // A new init replaces one still waiting. A key confirmed earlier stays in use until the new
    // one is accepted.
    session.pendingInit = std::pair{*envelope.id, *key};
    // The counter runs across sessions. If two inits of one session get 4 and 5, the answer to 4
    // finds 5 stored and is dropped.
    const int confirmation = ++m_confirmations;
    session.confirmation = confirmation;
    QPointer<EndpointServer> self{this};
    const int generation = m_generation;
    m_confirmKey(*key, envelope.clientId.value_or(QString{}), [self, sessionId, confirmation, generation](bool ok) {
        // An unchanged generation also means m_keys is still set, which the reply below relies on.
        if (!self || generation != self->m_generation) {
            return;
        }
        auto it = self->m_sessions.find(sessionId);
        // Another "init" of the session replaced this one, or the session went.
        if (it == self->m_sessions.end() || it->second.confirmation != confirmation || !it->second.pendingInit) {
            return;
        }
        if (!ok) {
            self->closeSession(sessionId);
            return;
        }
        auto [envelopeId, clientKey] = std::move(*it->second.pendingInit);
        it->second.pendingInit.reset();
        // Stored before the reply, because sendEncrypted encrypts to this key.
        it->second.key = std::move(clientKey);
        self->sendEncrypted(sessionId, pkReply(envelopeId, self->m_keys->publicKeyBase64()));
    });
}

void EndpointServer::onData(const QString& sessionId, const SessionRequest& envelope)
{
    Session& session = m_sessions.at(sessionId);
    if (!session.key) {
        // Nothing is served before a confirmed key exchange.
        logger().w(QStringLiteral("Local api endpoint: data before a confirmed init"));
        closeSession(sessionId);
        return;
    }
    if (!envelope.data) {
        logger().w(QStringLiteral("Empty encrypted data"));
        closeSession(sessionId);
        return;
    }
    const qint64 now = m_clock.steady().count();
    // recent holds the times of counted requests, oldest first. With the default limits, 20
    // requests between 0 and 1900 ms block the next one until 10000 ms, when the first drops out.
    // A refused request is not recorded, so retrying does not prolong the wait.
    while (!session.recent.empty() && now - session.recent.front() >= m_limits.windowMs) {
        session.recent.pop_front();
    }
    if (static_cast<int>(session.recent.size()) >= m_limits.maxRequests) {
        sendError(sessionId, *envelope.id, QStringLiteral("Too many requests, try again later"), ErrorType::server);
        return;
    }
    // Recorded before decryption, so data that cannot be decrypted uses up the allowance too.
    session.recent.push_back(now);
    const QByteArray ciphertext =
        QByteArray::fromBase64(envelope.data->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (ciphertext.isEmpty() || !m_keys) {
        return;
    }
    auto plaintext = m_keys->decrypt(ciphertext);
    if (!plaintext) {
        return;
    }
    handleDataEvent(sessionId, *envelope.id, *plaintext);
}

void EndpointServer::handleDataEvent(const QString& sessionId, const QString& requestId, const QByteArray& plaintext)
{
    const auto read = readRequest(plaintext);
    if (const auto* error = std::get_if<RequestError>(&read)) {
        if (*error == RequestError::missingTypeParameter) {
            sendError(sessionId, requestId, QStringLiteral("Invalid or missing type parameter"), ErrorType::server);
        }
        sendError(sessionId, requestId, QStringLiteral("Unable to decode json request"), ErrorType::server);
        logger().e(QStringLiteral("Local api endpoint: undecodable request"));
        closeSession(sessionId);
        return;
    }
    // "success" says that the request was read, not that it was carried out. It goes first so that
    // an answer the callback sends under the same requestId comes after it.
    sendSuccess(sessionId, requestId);
    m_onRequest(std::get<Request>(read), sessionId, requestId);
}

bool EndpointServer::sendEncrypted(const QString& sessionId, const QByteArray& json)
{
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end() || !it->second.key) {
        logger().w(QStringLiteral("Public key is null. Unable to send ") + QString::fromUtf8(json));
        return false;
    }
    QWebSocket* socket = it->second.socket;
    // A session closed by tick stays in the map until disconnected arrives, so finding it is not
    // enough.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        logger().e(QStringLiteral("Websocket disconnected ") + QString::number(socket->closeCode()) +
                   QLatin1Char(' ') + socket->closeReason());
        return false;
    }
    auto ciphertext = it->second.key->encrypt(json);
    if (!ciphertext) {
        logger().e(QString::fromStdString(ciphertext.error().text()));
        return false;
    }
    socket->sendTextMessage(QString::fromLatin1(ciphertext->toBase64()));
    return true;
}

bool EndpointServer::sendError(const QString& sessionId, const QString& requestId, const QString& message,
                               ErrorType type)
{
    return sendEncrypted(sessionId, errorReply(requestId, message, type));
}

bool EndpointServer::sendSuccess(const QString& sessionId, const QString& requestId)
{
    return sendEncrypted(sessionId, successReply(requestId));
}

void EndpointServer::closeSession(const QString& sessionId)
{
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) {
        return;
    }
    QWebSocket* socket = it->second.socket;
    // Erased before the close, so hasSession is false at once and the disconnected slot finds
    // nothing to erase. A second call with the same id returns above.
    m_sessions.erase(it);
    socket->close();
    // Deletion is deferred because this can run inside one of the socket's own signals, such as
    // binaryMessageReceived.
    socket->deleteLater();
}

}  // namespace corvanta::app::endpoint
