#pragma once
// The release list over HTTPS with Qt's network access. Plain HTTP is taken only for
// a loopback host (the local test peer).

#include "app/security/app_releases.h"

#include <memory>

class QNetworkAccessManager;

namespace corvanta::app::security {

class HttpReleaseFetcher final : public ReleaseFetcher {
public:
    HttpReleaseFetcher();
    ~HttpReleaseFetcher() override;
    void get(const QUrl& url, Done done) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

/// https, or http to a loopback address.
[[nodiscard]] bool releaseUrlAllowed(const QUrl& url);

}  // namespace corvanta::app::security
