/*
 * Takes links from the command line, from a running session or from a second start of the program,
 * and turns a swap link into a started order. SingleInstance carries a link between two processes
 * over a local socket and emits linkReceived. IncomingLinks either stores a link for later or has
 * LinkHandler classify it and puts the outcome into the shared Links state. UniversalLinkListener
 * watches that state and the server connection, and sends the start order message when both are
 * ready. The classes share nothing but AppState and its signals, so the order in which link and
 * connection arrive does not matter.
 */
#include "app/connect/incoming_links.h"

#include "app/logger/logger.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace corvanta::app {

namespace {
// Counts UTF-8 bytes of the link without the four-byte length in front. Both ends use it: forward
// refuses a longer link before connecting, and the receiving side aborts a connection that
// announces more.
constexpr qint64 MAX_LINK_BYTES = 8192;
}

IncomingLinks::IncomingLinks(AppState& state, LinkHandler& handler, bool available, QObject* parent)
    : QObject{parent}, m_state{state}, m_handler{handler}, m_available{available}
{
}

// The read flag is set even when there is no link or an empty one, so a later call does nothing
// whatever it passes. The link is stored unclassified.
void IncomingLinks::handleInitialUri(const std::optional<QString>& launchLink)
{
    if (!m_available || m_initialRead) {
        return;
    }
    m_initialRead = true;
    if (launchLink && !launchLink->isEmpty()) {
        m_state.links().setStoredLink(*launchLink);
    }
}

void IncomingLinks::handleIncomingLink(const QString& link)
{
    if (!m_available) {
        return;
    }
    // With the login done the link is classified at once, and the result set here is what
    // UniversalLinkListener::check examines. In any other login state the raw text is kept,
    // because handling it could already send a message or open a page.
    if (m_state.login().serverLogin() == Login::ServerLogin::Login) {
        m_state.links().setResult(m_handler.handleAppUrlStr(link));
        return;
    }
    m_state.links().setStoredLink(link);
}

UniversalLinkListener::UniversalLinkListener(AppState& state, LinkHandler::Sender send, QObject* parent)
    : QObject{parent}, m_state{state}, m_send{std::move(send)}
{
    // Either event may come last: a link before the connection is up, or a connection before the
    // link. Both lead to check, which looks at the complete state each time.
    connect(&state.links(), &Links::resultChanged, this, &UniversalLinkListener::check);
    connect(&state.client(), &ClientState::serverConnectedChanged, this, &UniversalLinkListener::check);
}

void UniversalLinkListener::check()
{
    // The flag merges triggers: while a start is queued, further signals must not queue a second
    // one, or the same order could be started twice.
    if (!m_state.client().serverConnected() || m_scheduled) {
        return;
    }
    const Links::Result result = m_state.links().result();
    if (result == Links::Result::Empty) {
        return;
    }
    if (result != Links::Result::Success) {
        logger().w(QStringLiteral("Unhandled LinkResultState"));
        return;
    }
    // Payment and wallet-connect links also end in Success, but their work was done inside
    // LinkHandler, so nothing is left to start for them.
    if (m_state.links().details() != Links::Details::Swap) {
        return;
    }
    m_scheduled = true;
    // Queued, so the order starts after the signal that led here has been fully delivered, not in
    // the middle of a change to the link state.
    QMetaObject::invokeMethod(this, &UniversalLinkListener::start, Qt::QueuedConnection);
}

void UniversalLinkListener::start()
{
    // Cleared before the connection test. If the connection dropped while the call was queued, the
    // result stays stored and the next serverConnectedChanged can schedule it again; a flag left
    // set would block that.
    m_scheduled = false;
    if (!m_state.client().serverConnected()) {
        return;
    }
    // The callback runs inside this call, and only for a swap result with a readable order id, so
    // capturing this needs no guard.
    LinkHandler::handleSwapLinkResult(m_state.links().linkResult(), [this](qint64 orderId, const QString& privateId) {
        emit marketsPageRequested();
        m_state.quotes().reset();
        proto::To to;
        to.mutable_start_order()->set_order_id(static_cast<quint64>(orderId));
        if (!privateId.isEmpty()) {
            to.mutable_start_order()->set_private_id(privateId.toStdString());
        }
        if (auto sent = m_send(to); !sent) {
            logger().e(QString::fromStdString(sent.error().text()));
        }
        // Without this reset the next reconnect would find the same swap result and start the
        // order again.
        m_state.links().resetResult();
    });
}

QString SingleInstance::serverName()
{
    // Hashing the data path gives a short name free of path separators, the same at each start
    // with the same location. Sixteen hex digits are the first 8 bytes of the SHA-256 digest.
    const QByteArray where = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    return QStringLiteral("corvanta-") +
           QString::fromLatin1(QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(16));
}

// Works with blocking waits, so it needs no running event loop. The timeout applies to each wait
// separately, so the whole call can take longer than timeoutMs.
bool SingleInstance::forward(const QString& name, const QString& link, int timeoutMs)
{
    const QByteArray bytes = link.toUtf8();
    if (bytes.size() > MAX_LINK_BYTES) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QByteArray message;
    // The length goes first, high byte first, whatever the machine's byte order. A link of 300
    // bytes (0x012C) is preceded by 00 00 01 2C.
    const quint32 size = static_cast<quint32>(bytes.size());
    message.append(static_cast<char>((size >> 24) & 0xff));
    message.append(static_cast<char>((size >> 16) & 0xff));
    message.append(static_cast<char>((size >> 8) & 0xff));
    message.append(static_cast<char>(size & 0xff));
    message.append(bytes);
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    // The first program answers once it has the link.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.read(1) == QByteArray{"\x01", 1};
}

SingleInstance::SingleInstance(QObject* parent) : QObject{parent}
{
    // Must be set before listen, since the access rights are applied when the socket is created.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting peers, so the queue is emptied
        // each time.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            // The socket deletes itself after disconnecting, so the callbacks hold a guarded
            // pointer. The five seconds run from the connection, not from the last byte received.
            QPointer<QLocalSocket> guarded{socket};
            // A peer that never finishes its message is dropped.
            QTimer::singleShot(5000, socket, [guarded] {
                if (guarded) {
                    guarded->abort();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, guarded] {
                if (!guarded || guarded->bytesAvailable() < 4) {
                    return;
                }
                // Peeked, not read: a message may arrive in pieces, and each readyRead must find
                // the length at the front again until the whole link is there.
                const QByteArray head = guarded->peek(4);
                // Each byte goes through quint8 first, because a plain char may be signed and a
                // byte from 0x80 up would spread its sign into the higher bits. Bytes 00 00 01 2C
                // give 256 + 44 = 300.
                const quint32 size = (static_cast<quint32>(static_cast<quint8>(head[0])) << 24) |
                                     (static_cast<quint32>(static_cast<quint8>(head[1])) << 16) |
                                     (static_cast<quint32>(static_cast<quint8>(head[2])) << 8) |
                                     static_cast<quint32>(static_cast<quint8>(head[3]));
                // Tested before waiting for the body, so an oversized announcement ends the
                // connection at once.
                if (size > MAX_LINK_BYTES) {
                    guarded->abort();
                    return;
                }
                if (guarded->bytesAvailable() < 4 + static_cast<qint64>(size)) {
                    return;
                }
                guarded->read(4);
                const QString link = QString::fromUtf8(guarded->read(size));
                // Answered before the signal is emitted, so the waiting second start is not held
                // up by whatever the receivers do with the link.
                guarded->write(QByteArray{"\x01", 1});
                guarded->flush();
                guarded->disconnectFromServer();
                emit linkReceived(link);
            });
        }
    });
}

bool SingleInstance::listen(const QString& name)
{
    // Asked first: listening would take the name over from a running program.
    QLocalSocket probe;
    // The probe sends no message; on the listening side it is merely a connection that closes
    // again.
    probe.connectToServer(name);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    // Nobody answers: a channel left by a program that died, if any.
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

}  // namespace corvanta::app
