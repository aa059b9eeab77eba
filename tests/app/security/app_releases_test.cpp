// The release notice: reading the list, announcing, the daily check, and the fetch
// over HTTP from a local peer.
#include "app/security/app_releases.h"
#include "app/security/http_release_fetcher.h"
#include "tests/app/security/test_util.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <deque>

namespace corvanta::app::security {
namespace {

using test::LogCapture;

// The version and text are fixed, so lists built here differ only in the build; without a value it
// is a release that names no build.
ReleaseList list(std::optional<qint64> build)
{
    return AppReleasesModel{AppReleasesDesktop{QStringLiteral("1.9.3"), build, QStringLiteral("fixes")}};
}

// Separates two kinds of nothing. A reply that cannot be used (wrong status, bad JSON, a field of
// the wrong type) gives no list, while a valid object without a desktop entry gives a list that is
// empty. Missing fields are accepted, wrongly typed ones are not.
TEST(AppReleases, ReadingTheList)
{
    struct Case {
        const char* name;
        int status;
        const char* body;
        ReleaseList expected;
    };
    const std::vector<Case> cases{
        {"a release", 200, R"({"desktop":{"version":"1.9.3","build":5040,"changes":"fixes"},"mobile":{}})",
         list(5040)},
        {"a build written as a decimal", 200, R"({"desktop":{"version":"1.9.3","build":5040.0,"changes":"fixes"}})",
         list(5040)},
        {"a build with a fraction is truncated", 200,
         R"({"desktop":{"version":"1.9.3","build":5040.9,"changes":"fixes"}})", list(5040)},
        {"no desktop", 200, R"({"mobile":{"build":9999}})", AppReleasesModel{}},
        {"a null desktop", 200, R"({"desktop":null})", AppReleasesModel{}},
        {"a desktop without fields", 200, R"({"desktop":{}})", AppReleasesModel{AppReleasesDesktop{}}},
        {"not found", 404, R"({"desktop":{"build":9999}})", std::nullopt},
        {"a server error", 500, "", std::nullopt},
        {"not JSON", 200, "<html>", std::nullopt},
        {"not an object", 200, "[1]", std::nullopt},
        {"a build that is text", 200, R"({"desktop":{"build":"5040"}})", std::nullopt},
        {"a version that is a number", 200, R"({"desktop":{"version":1}})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(readReleaseList(c.status, QByteArray{c.body}), c.expected);
    }
}

// A release is announced only when its build is above both the running one and the acknowledged
// one. With 5040 acknowledged, 5040 stays quiet and 5041 shows; with 6000 acknowledged, 5040 stays
// quiet too.
TEST(AppReleases, AnnouncingANewerBuild)
{
    struct Case {
        const char* name;
        // Two layers of optional: the outer one is empty while no answer has come, the inner one
        // when an answer came but held no usable list.
        std::optional<ReleaseList> state;
        qint64 acknowledged;
        bool show;
    };
    const std::vector<Case> cases{
        {"still loading", std::nullopt, 0, false},
        {"no list", ReleaseList{}, 0, false},
        {"the own build", list(5033), 0, false},
        {"a newer build", list(5040), 0, true},
        {"a newer build, acknowledged", list(5040), 5040, false},
        {"an even newer build after the acknowledgement", list(5041), 5040, true},
        {"an acknowledged build above the release", list(5040), 6000, false},
        {"a release without a build", list(std::nullopt), 0, false},
        {"a list without a desktop release", ReleaseList{AppReleasesModel{}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(showNewRelease(c.state, c.acknowledged), c.show);
    }
    // The build to store as acknowledged is the one in the list; while loading, or without a list,
    // there is nothing to acknowledge.
    EXPECT_EQ(acknowledgedBuild(std::optional<ReleaseList>{list(5040)}), 5040);
    EXPECT_EQ(acknowledgedBuild(std::optional<ReleaseList>{ReleaseList{}}), std::nullopt);
    EXPECT_EQ(acknowledgedBuild(std::nullopt), std::nullopt);
}

// Holds each callback until the test answers it, oldest first, so a test decides when a reply
// comes and can leave several requests open at once.
class FakeFetcher final : public ReleaseFetcher {
public:
    void get(const QUrl& url, Done done) override
    {
        urls.push_back(url);
        pending.push_back(std::move(done));
    }
    void answer(base::Result<Reply> reply)
    {
        // The callback leaves the queue before it runs, so a new `get()` made from inside it finds
        // the queue in order. At least one request must be pending.
        auto done = std::move(pending.front());
        pending.pop_front();
        done(std::move(reply));
    }
    std::vector<QUrl> urls;
    std::deque<Done> pending;
};

// Walks one check through several days on a manual clock. The order matters, as each step starts
// from the state and the time the previous one left.
TEST(ReleaseCheck, FetchesAtOnceThenEveryDay)
{
    LogCapture log;
    FakeFetcher fetcher;
    ManualClock clock;
    int changes = 0;
    ReleaseCheck check{fetcher, clock, releaseListUrl(), [&] { ++changes; }};
    EXPECT_EQ(releaseListUrl().toString(), QStringLiteral("https://corvanta.app/app_releases.json"));

    check.start();
    EXPECT_EQ(fetcher.urls.size(), 1U);
    // One millisecond short of a day. The single millisecond added further down completes it and
    // must set off the second fetch.
    clock.advance(std::chrono::milliseconds{86'400'000 - 1});
    EXPECT_EQ(fetcher.urls.size(), 1U) << "not before a day has passed";
    // The first request is still unanswered, so the outer optional is empty and no notice shows.
    EXPECT_FALSE(check.state()) << "loading";
    EXPECT_FALSE(showNewRelease(check.state(), 0));

    fetcher.answer(ReleaseFetcher::Reply{200, R"({"desktop":{"build":5040}})"});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(showNewRelease(check.state(), 0));

    clock.advance(std::chrono::milliseconds{1});
    EXPECT_EQ(fetcher.urls.size(), 2U);
    // An answer without a usable list replaces the earlier one, so the notice for 5040 goes away
    // instead of lingering.
    fetcher.answer(ReleaseFetcher::Reply{404, {}});
    EXPECT_EQ(check.state(), std::optional<ReleaseList>{ReleaseList{}});
    EXPECT_FALSE(showNewRelease(check.state(), 0));

    clock.advance(kReleaseCheckInterval);
    // A failed transfer counts as no list as well, and its reason must reach the log.
    fetcher.answer(std::unexpected{base::Error{base::ErrorCode::network, "no route"}});
    EXPECT_EQ(check.state(), std::optional<ReleaseList>{ReleaseList{}});
    EXPECT_TRUE(log.all().contains(QStringLiteral("no route")));

    // A slow answer that an answer to a later tick overtook is dropped.
    clock.advance(kReleaseCheckInterval);
    clock.advance(kReleaseCheckInterval);
    // Two ticks have passed without an answer, so two requests wait. The answers below need both,
    // because `answer()` takes the front of the queue.
    ASSERT_EQ(fetcher.pending.size(), 2U);
    // This goes to the older request. A newer one is already under way, so 5041 must not get into
    // the state; the next answer belongs to the newest request, and 5042 is taken.
    fetcher.answer(ReleaseFetcher::Reply{200, R"({"desktop":{"build":5041}})"});
    EXPECT_EQ(check.state(), std::optional<ReleaseList>{ReleaseList{}});
    fetcher.answer(ReleaseFetcher::Reply{200, R"({"desktop":{"build":5042}})"});
    EXPECT_EQ(acknowledgedBuild(check.state()), 5042);
}

// Destroying the check must cancel its daily timer, and a reply that comes afterwards must find a
// harmless callback. The inner scope ends the check while its first request is still open in the
// fetcher.
TEST(ReleaseCheck, StoppedWithTheHolder)
{
    FakeFetcher fetcher;
    ManualClock clock;
    {
        ReleaseCheck check{fetcher, clock};
        check.start();
        EXPECT_EQ(clock.pendingTimers(), 1U);
    }
    EXPECT_EQ(clock.pendingTimers(), 0U);
    fetcher.answer(ReleaseFetcher::Reply{200, "{}"});  // nothing to reach: must not crash
}

/// Answers every request on loopback with one fixed status and body.
class LocalHttpPeer {
public:
    // Listens on a port the system picks, which `url()` reports. The handlers run from the event
    // loop, so the peer answers only while the test lets events run.
    LocalHttpPeer(int status, QByteArray body) : m_status{status}, m_body{std::move(body)}
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces, so the bytes are gathered until the blank line
                // that ends the headers.
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n")) return;
                requestLine = m_request.left(m_request.indexOf("\r\n"));
                // The length is taken from the body itself, so the client can tell a complete
                // answer from one cut short.
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" +
                              m_body);
                // Closes only after the data still waiting has been written, so the answer is not
                // cut off.
                socket->disconnectFromHost();
            });
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
    }
    [[nodiscard]] QUrl url() const
    {
        return QUrl{QStringLiteral("http://127.0.0.1:%1/app_releases.json").arg(m_server.serverPort())};
    }
    QByteArray requestLine;

private:
    QTcpServer m_server;
    int m_status;
    QByteArray m_body;
    QByteArray m_request;
};

// An HTTP error status is still a reply: the 404 arrives with its status and body, not as an
// error. Judging the status is left to `readReleaseList`.
TEST(HttpReleaseFetcher, FetchesFromALocalPeer)
{
    for (const auto& [status, body] : {std::pair{200, QByteArray{R"({"desktop":{"build":5040}})"}},
                                       std::pair{404, QByteArray{"not here"}}}) {
        SCOPED_TRACE(status);
        LocalHttpPeer peer{status, body};
        HttpReleaseFetcher fetcher;
        std::optional<base::Result<ReleaseFetcher::Reply>> reply;
        fetcher.get(peer.url(), [&](base::Result<ReleaseFetcher::Reply> r) { reply.emplace(std::move(r)); });
        // The reply is filled in by the callback, and the peer needs this thread's events to
        // answer, so nothing can be checked before this wait ends.
        ASSERT_TRUE(test::spinUntil([&] { return reply.has_value(); }));
        ASSERT_TRUE(*reply) << (*reply).error().text();
        EXPECT_EQ((*reply)->status, status);
        EXPECT_EQ((*reply)->body, body);
        EXPECT_EQ(peer.requestLine, "GET /app_releases.json HTTP/1.1");
    }
}

// Covers the two ways to fail without an HTTP answer: an address refused before any request, and a
// port where nobody listens. HTTPS is allowed, plain HTTP only to a loopback address, and other
// schemes not even there.
TEST(HttpReleaseFetcher, RefusesPlainHttpBeyondLoopbackAndNoAnswerIsAnError)
{
    EXPECT_TRUE(releaseUrlAllowed(QUrl{QStringLiteral("https://corvanta.app/app_releases.json")}));
    EXPECT_TRUE(releaseUrlAllowed(QUrl{QStringLiteral("http://127.0.0.1:8080/app_releases.json")}));
    EXPECT_TRUE(releaseUrlAllowed(QUrl{QStringLiteral("http://[::1]:8080/app_releases.json")}));
    EXPECT_FALSE(releaseUrlAllowed(QUrl{QStringLiteral("http://corvanta.app/app_releases.json")}));
    // A host that merely begins with `localhost` is a different machine, so the whole name has to
    // count.
    EXPECT_FALSE(releaseUrlAllowed(QUrl{QStringLiteral("http://localhost.example/app_releases.json")}));
    EXPECT_FALSE(releaseUrlAllowed(QUrl{QStringLiteral("ftp://127.0.0.1/app_releases.json")}));

    HttpReleaseFetcher fetcher;
    std::optional<base::Result<ReleaseFetcher::Reply>> reply;
    fetcher.get(QUrl{QStringLiteral("http://corvanta.app/app_releases.json")},
                [&](base::Result<ReleaseFetcher::Reply> r) { reply.emplace(std::move(r)); });
    // No event loop has run since `get()`, so the callback must have been called from within it.
    ASSERT_TRUE(reply.has_value()) << "refused at once, nothing sent";
    EXPECT_FALSE(*reply);

    // A closed loopback port: no HTTP answer at all.
    quint16 closedPort = 0;
    {
        // Listening briefly yields a port number that was free; the end of the scope closes the
        // server, so a connection to that port finds no listener.
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        closedPort = server.serverPort();
    }
    // Without the reset the refusal from above would still be stored, and the wait below would end
    // at once on the old result.
    reply.reset();
    fetcher.get(QUrl{QStringLiteral("http://127.0.0.1:%1/app_releases.json").arg(closedPort)},
                [&](base::Result<ReleaseFetcher::Reply> r) { reply.emplace(std::move(r)); });
    ASSERT_TRUE(test::spinUntil([&] { return reply.has_value(); }));
    ASSERT_FALSE(*reply);
    // Callers can tell a connection failure from an HTTP error status by this code.
    EXPECT_EQ((*reply).error().code(), base::ErrorCode::network);
}

}  // namespace
}  // namespace corvanta::app::security
