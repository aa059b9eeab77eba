/*
 * Plays the service's side of the connection inside the test's own process. The constructor makes
 * a key and certificate, starts the server on a free port and hooks up its sockets; `url()` and
 * `factory()` then give a client what it needs to connect. Incoming messages are stored both
 * parsed and as raw bytes, and nothing is answered until the test calls one of the sending
 * methods. The server works through Qt signals, so an event loop must run for connections and
 * messages to arrive.
 */
#pragma once
// A ROZi API double on loopback: a TLS WebSocket server whose certificate is made
// (openssl) for this run only, and the channel factory that trusts exactly that
// certificate. The test reads the requests it got and answers with `Res` messages.

#include "app/core/rozi_channel.h"

#include "rozi_api.pb.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <vector>

namespace corvanta::app::test {

class RoziDouble : public QObject {
public:
    RoziDouble() : m_server{QStringLiteral("rozi-double"), QWebSocketServer::SecureMode}
    {
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert});
        // Blocks for up to 30 seconds. If openssl is missing or fails, the files cannot be read,
        // `m_cert` stays null and `ready()` reports false.
        openssl.waitForFinished(30'000);
        QFile certFile{cert};
        QFile keyFile{key};
        if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
            m_cert = QSslCertificate{certFile.readAll(), QSsl::Pem};
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(m_cert);
            tls.setPrivateKey(QSslKey{keyFile.readAll(), QSsl::Ec, QSsl::Pem});
            // The server asks the client for no certificate; only the client checks its peer.
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
            m_server.setSslConfiguration(tls);
        }
        // Port 0 lets the system pick a free port, so parallel runs do not collide. `url()` reads
        // the chosen port back and is of use only after this call.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            // Takes all waiting connections, until the server returns null.
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                // The server hands its sockets over without keeping them.
                socket->setParent(this);
                m_sockets.push_back(socket);
                ++m_connections;
                QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& bytes) {
                    api::proto::Req req;
                    // The client leaves the required id out of resume and heartbeat.
                    req.ParsePartialFromArray(bytes.constData(), static_cast<int>(bytes.size()));
                    // Both lists grow together for each message, so the same index in `requests()`
                    // and `raw()` means the same message.
                    m_requests.push_back(req);
                    m_raw.push_back(bytes);
                });
                QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
                    ++m_disconnects;
                    // Leaves the list first, so later sends skip this socket. The deletion is
                    // deferred because the socket is still emitting the signal being handled.
                    std::erase(m_sockets, socket);
                    socket->deleteLater();
                });
            }
        });
    }

    ~RoziDouble() override
    {
        // Every socket the server handed over, open or closed and waiting for a deletion no
        // event loop may run any more, goes here, before the members its handlers use.
        m_server.disconnect(this);
        // Goes through the children rather than `m_sockets`, as a disconnected socket has already
        // left that list but may still await its deletion. `findChildren` returns its own list, so
        // deleting inside the loop does not upset it.
        for (QWebSocket* socket : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
            // Deleting an open socket can emit `disconnected`; with the handlers cut off first,
            // none of them runs during the teardown.
            socket->disconnect(this);
            delete socket;
        }
    }
    RoziDouble(const RoziDouble&) = delete;
    RoziDouble& operator=(const RoziDouble&) = delete;

    [[nodiscard]] bool ready() const { return m_server.isListening() && !m_cert.isNull(); }
    [[nodiscard]] QUrl url() const
    {
        return QUrl{QStringLiteral("wss://127.0.0.1:%1/api").arg(m_server.serverPort())};
    }
    /// TLS settings that trust only this double's certificate.
    [[nodiscard]] QSslConfiguration trusting() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Replaces the whole list of authorities, so certificates the system would accept are
        // refused here.
        tls.setCaCertificates({m_cert});
        return tls;
    }
    [[nodiscard]] RoziChannelFactory factory() const
    {
        // The lambda holds its own copy of the TLS settings and makes a new channel per call, so a
        // client can reconnect as often as it likes.
        return [tls = trusting()] { return std::make_unique<WebSocketRoziChannel>(tls); };
    }

    [[nodiscard]] const std::vector<api::proto::Req>& requests() const { return m_requests; }
    [[nodiscard]] const std::vector<QByteArray>& raw() const { return m_raw; }
    /// Requests other than the heartbeat.
    [[nodiscard]] std::vector<api::proto::Req> calls() const
    {
        std::vector<api::proto::Req> out;
        for (const auto& req : m_requests) {
            // The heartbeat is the request whose body is `kLoadAssets`.
            if (req.body_case() != api::proto::Req::kLoadAssets) {
                out.push_back(req);
            }
        }
        return out;
    }
    // Forgets the messages only: open sockets and both connection counters stay as they are.
    void clear()
    {
        m_requests.clear();
        m_raw.clear();
    }
    [[nodiscard]] int connections() const { return m_connections; }
    [[nodiscard]] int disconnects() const { return m_disconnects; }
    [[nodiscard]] std::size_t open() const { return m_sockets.size(); }

    void send(const api::proto::Res& res)
    {
        // The partial form serializes a message even if required fields are unset. The length is
        // passed on explicitly because the bytes may contain zeros.
        const std::string bytes = res.SerializePartialAsString();
        sendRaw(QByteArray{bytes.data(), static_cast<qsizetype>(bytes.size())});
    }
    void sendRaw(const QByteArray& bytes)
    {
        // Goes to every open connection. With none open the message is lost, not queued.
        for (QWebSocket* socket : m_sockets) {
            socket->sendBinaryMessage(bytes);
        }
    }
    void sendText(const QString& text)
    {
        for (QWebSocket* socket : m_sockets) {
            socket->sendTextMessage(text);
        }
    }
    /// The service going away: every open connection ends.
    void drop()
    {
        // Works on a copy, since closing can run the `disconnected` handler, which erases from
        // `m_sockets` and would invalidate the loop's iterator.
        for (QWebSocket* socket : std::vector<QWebSocket*>{m_sockets}) {
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        }
    }

    // Answers the tests use.
    void answerLogin(std::int64_t id, const std::string& requestId)
    {
        api::proto::Res res;
        res.mutable_resp()->set_id(id);
        res.mutable_resp()->mutable_loginorregister()->set_requestid(requestId);
        send(res);
    }
    void notifyLoggedIn(const std::string& token)
    {
        // A notification carries no request id, so it can be sent at any time, without a request
        // before it.
        api::proto::Res res;
        res.mutable_notif()->mutable_loginorregistersucceed()->set_token(token);
        send(res);
    }
    void notifyLoginFailed(const std::string& text)
    {
        api::proto::Res res;
        res.mutable_notif()->mutable_loginorregisterfailed()->set_text(text);
        send(res);
    }
    /// `accountKey` empty: a resume without any account.
    void answerResume(const std::string& accountKey, const std::vector<std::string>& gaids)
    {
        api::proto::Res res;
        // A resume request comes without an id, so there is none to echo and the answer uses 0.
        res.mutable_resp()->set_id(0);
        auto* resume = res.mutable_resp()->mutable_resume();
        resume->set_issuer(false);
        // The gaids belong to the account, so with an empty key they are ignored.
        if (!accountKey.empty()) {
            auto* account = resume->add_accounts();
            account->set_accountkey(accountKey);
            account->set_name("Holder");
            account->mutable_details()->set_accountstate(api::proto::ACTIVE);
            for (const auto& gaid : gaids) {
                account->add_gaids(gaid);
            }
        }
        send(res);
    }
    void answerAddGaid(std::int64_t id)
    {
        api::proto::Res res;
        res.mutable_resp()->set_id(id);
        // Has no fields to fill, but the call selects the body; without it the response would not
        // say what it answers.
        res.mutable_resp()->mutable_addgaid();
        send(res);
    }
    void answerError(std::int64_t id, const std::string& text)
    {
        api::proto::Res res;
        // An error is a message of its own beside response and notification, and names the failed
        // request by its id.
        res.mutable_error()->set_id(id);
        res.mutable_error()->set_text(text);
        send(res);
    }

private:
    QTemporaryDir m_dir;
    QWebSocketServer m_server;
    QSslCertificate m_cert;
    // Open connections only. The sockets are owned by this object as their QObject parent, not by
    // the vector.
    std::vector<QWebSocket*> m_sockets;
    std::vector<api::proto::Req> m_requests;
    std::vector<QByteArray> m_raw;
    // Counts every connection ever accepted: after two connects and one disconnect this is 2,
    // while `open()` gives 1.
    int m_connections = 0;
    int m_disconnects = 0;
};

}  // namespace corvanta::app::test
