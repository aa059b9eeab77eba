#pragma once
// The one connection the program keeps to the ROZi API: a WebSocket over TLS. The
// client talks to a `RoziChannel`, so tests put a loopback server behind it.

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace corvanta::app {

/// One connection attempt and, once open, its binary messages. Signals come on the
/// thread that made the channel.
class RoziChannel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    /// Starts connecting; ends with `opened` or `failed` (once).
    virtual void open(const QUrl& url) = 0;
    virtual void sendBinary(const QByteArray& message) = 0;
    /// A deliberate close (code 1000): `closed` does not follow.
    virtual void close() = 0;

signals:
    void opened();
    void failed(const QString& error);
    void binaryReceived(const QByteArray& message);
    /// Anything the API should not send: a text frame.
    void textReceived();
    /// The peer or the network ended an open channel.
    void closed();
};

using RoziChannelFactory = std::function<std::unique_ptr<RoziChannel>()>;

/// The channel over QWebSocket. `tls` replaces the system's TLS settings (tests trust
/// their own certificate only this way).
class WebSocketRoziChannel final : public RoziChannel {
    Q_OBJECT

public:
    explicit WebSocketRoziChannel(std::optional<QSslConfiguration> tls = std::nullopt);
    ~WebSocketRoziChannel() override;

    void open(const QUrl& url) override;
    void sendBinary(const QByteArray& message) override;
    void close() override;

private:
    std::unique_ptr<QWebSocket> m_socket;
    bool m_open = false;
    bool m_closing = false;
    bool m_ended = false;
};

}  // namespace corvanta::app
