/*
 * One QWebSocket carries one connection attempt, and its signals are turned into the channel's
 * own. Three flags decide what is reported: m_open separates a failed attempt from a lost
 * connection, m_ended limits the outcome to one signal, and m_closing silences an end asked for
 * here.
 */
#include "app/core/rozi_channel.h"

#include <QWebSocket>

namespace corvanta::app {

WebSocketRoziChannel::WebSocketRoziChannel(std::optional<QSslConfiguration> tls)
    : m_socket{std::make_unique<QWebSocket>()}
{
    if (tls) {
        m_socket->setSslConfiguration(*tls);
    }
    connect(m_socket.get(), &QWebSocket::connected, this, [this] {
        m_open = true;
        emit opened();
    });
    // The socket's one signal covers both endings, so m_open picks between them: an attempt that
    // never opened gives `failed`, an open connection gives `closed`.
    connect(m_socket.get(), &QWebSocket::disconnected, this, [this] {
        if (m_ended || m_closing) {
            return;
        }
        m_ended = true;
        if (m_open) {
            m_open = false;
            emit closed();
        } else {
            emit failed(m_socket->errorString());
        }
    });
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this, &RoziChannel::binaryReceived);
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, [this] { emit textReceived(); });
}

WebSocketRoziChannel::~WebSocketRoziChannel()
{
    m_closing = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

void WebSocketRoziChannel::open(const QUrl& url)
{
    // The API carries the user's session token: never in clear.
    if (url.scheme() != QLatin1String("wss")) {
        m_ended = true;
        // Queued, so that the caller has returned from open() before its failure handler runs and
        // releases this channel.
        QMetaObject::invokeMethod(this, [this] { emit failed(QStringLiteral("refused: not a wss address")); },
                                  Qt::QueuedConnection);
        return;
    }
    m_socket->open(url);
}

void WebSocketRoziChannel::sendBinary(const QByteArray& message)
{
    if (m_open) {
        m_socket->sendBinaryMessage(message);
    }
}

void WebSocketRoziChannel::close()
{
    m_closing = true;
    m_open = false;
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

}  // namespace corvanta::app
