#pragma once
// The market session's requests over the worker's server session: each market request travels
// as the main API's "Market" request and its answer comes back as the "Market" response.
//
// Owner: the worker thread (as the server session).

#include <memory>

#include "client/market/market_session.h"
#include "client/session/session.h"

namespace corvanta::client::market {

class SessionMarketLink : public MarketLink {
public:
    explicit SessionMarketLink(session::ServerSession& session) : m_session{session} {}
    [[nodiscard]] bool connected() const override { return m_session.connected(); }
    void send_with_callback(mapi::Request request, MarketCallback callback) override;
    void send(mapi::Request request) override;
    [[nodiscard]] MarketResult send_blocking(mapi::Request request, std::chrono::seconds timeout) override;

private:
    session::ServerSession& m_session;
    // The server session outlives the market session and its link: answers that arrive after
    // the link is gone (a logout) must not reach the market code they were meant for.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

/// A main API outcome as a market outcome: a "Market" response, the server's error with its
/// code, or UnexpectedResponse for any other response kind. Variable time.
[[nodiscard]] MarketResult to_market_result(api::server_api::ResponseResult outcome);

}  // namespace corvanta::client::market
