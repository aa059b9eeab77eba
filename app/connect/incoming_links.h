#pragma once
// Links from outside the program: the one it was started with, links handed on by a
// second start of the program (the desktop's "pendrel" handler starts the program with
// the link), and the root listener that starts the order a swap link names.

#include "app/connect/link_handler.h"

#include <QLocalServer>
#include <QObject>

#include <optional>

namespace corvanta::app {

/// UI thread. Links are taken only where `available` (the desktop layout). A link
/// that arrives before the server login has completed waits as the stored link until
/// the wallet is loaded.
class IncomingLinks : public QObject {
    Q_OBJECT

public:
    IncomingLinks(AppState& state, LinkHandler& handler, bool available, QObject* parent = nullptr);

    /// The link the program was started with: kept for the wallet. Reads it once.
    void handleInitialUri(const std::optional<QString>& launchLink);
    /// A link delivered while the program runs.
    void handleIncomingLink(const QString& link);

private:
    AppState& m_state;
    LinkHandler& m_handler;
    bool m_available;
    bool m_initialRead = false;
};

/// Starts the order a swap link names once the server connection is up: switches to
/// the markets page, resets the market quote, sends `To.startOrder` and resets the
/// link result, on the next turn of the event loop.
class UniversalLinkListener : public QObject {
    Q_OBJECT

public:
    UniversalLinkListener(AppState& state, LinkHandler::Sender send, QObject* parent = nullptr);

signals:
    /// The markets page is to be shown (the main page's navigation follows it).
    void marketsPageRequested();

private:
    void check();
    void start();

    AppState& m_state;
    LinkHandler::Sender m_send;
    bool m_scheduled = false;
};

/// One program per user: a second start hands its link to the first and ends.
/// The channel is a local socket only the user can open; a message is one link of at
/// most 8 KiB, answered with one byte.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// The channel's name: one per user and settings location.
    [[nodiscard]] static QString serverName();
    /// Hands `link` to a running program; true when it took it.
    static bool forward(const QString& name, const QString& link, int timeoutMs = 3000);

    explicit SingleInstance(QObject* parent = nullptr);
    /// Listens on `name` (a stale channel of a program that died is replaced). False
    /// when another program listens there.
    bool listen(const QString& name);

signals:
    void linkReceived(const QString& link);

private:
    QLocalServer m_server;
};

}  // namespace corvanta::app
