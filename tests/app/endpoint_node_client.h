#pragma once
// A local program on the wallet's endpoint: the Node client of
// tests/app/endpoint_client.mjs (its own RSA-OAEP and WebSocket client), one command at
// a time. The server runs on this thread's event loop while the client works.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace corvanta::app::test {

class NodeClient {
public:
    NodeClient(const QString& node, const QString& script)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(node, {script});
        m_process.waitForStarted();
    }
    ~NodeClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    NodeClient(const NodeClient&) = delete;
    NodeClient& operator=(const NodeClient&) = delete;

    /// The command's answer line; an "error" object when none comes within `ms`.
    QJsonObject call(const QJsonObject& command, int ms = 90000)
    {
        m_process.write(QJsonDocument{command}.toJson(QJsonDocument::Compact) + '\n');
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            m_process.waitForReadyRead(5);
            if (timer.elapsed() > ms) {
                return QJsonObject{{QStringLiteral("error"), QStringLiteral("no answer from the client")}};
            }
        }
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }
    QJsonObject next(int ms = 3000) { return call({{"cmd", "next"}, {"timeout", ms}}, ms + 5000); }
    /// The decrypted reply record of the next frame.
    QJsonObject reply(int ms = 3000)
    {
        return next(ms).value(QStringLiteral("reply")).toObject().value("reply").toObject();
    }

private:
    QProcess m_process;
};

}  // namespace corvanta::app::test
