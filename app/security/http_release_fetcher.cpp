/*
 * Sends one GET request per accepted address and hands the outcome to the caller's callback. The
 * address check comes first: a refused address is answered before get returns and nothing is sent,
 * while an accepted one is answered later, when the reply signals that it has finished.
 */
#include "app/security/http_release_fetcher.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace corvanta::app::security {

namespace {
constexpr int kTransferTimeoutMs = 30'000;
}

bool releaseUrlAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    if (url.scheme() != QLatin1String("http")) return false;
    // QHostAddress parses numeric addresses and looks up no names: a numeric loopback host passes
    // over http, while the name localhost gives a null address and is refused.
    const QHostAddress address{url.host()};
    return !address.isNull() && address.isLoopback();
}

HttpReleaseFetcher::HttpReleaseFetcher() : m_network{std::make_unique<QNetworkAccessManager>()} {}

// Defined here, where QNetworkAccessManager is a complete type, since the unique_ptr must be able
// to delete it.
HttpReleaseFetcher::~HttpReleaseFetcher() = default;

void HttpReleaseFetcher::get(const QUrl& url, Done done)
{
    if (!releaseUrlAllowed(url)) {
        done(base::fail(base::ErrorCode::invalid_input, "release list address refused: " + url.toString().toStdString()));
        return;
    }
    QNetworkRequest request{url};
    request.setTransferTimeout(kTransferTimeoutMs);
    // Redirects may not leave HTTPS.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // The reply is still emitting its signal here, so its deletion has to wait for the event
        // loop.
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means that no HTTP answer came, which is a network error. A 404 has a status,
        // so it goes to the caller as a Reply with its body.
        if (!status.isValid()) {
            done(base::fail(base::ErrorCode::network, reply->errorString().toStdString()));
            return;
        }
        done(ReleaseFetcher::Reply{status.toInt(), reply->readAll()});
    });
}

}  // namespace corvanta::app::security
