#pragma once
// The market session's requests over the worker's server session: each market request travels
// as the main API's "Market" request and its answer comes back as the "Market" response.
//
// Owner: the worker thread (as the server session). Requests sent with a time-out are failed
// by expire_requests, which the owner calls when the delay it was asked to wait has passed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "client/market/market_session.h"
#include "client/session/session.h"

namespace corvanta::client::market {

class SessionMarketLink : public MarketLink {
public:
    /// Asks the owner to call expire_requests once `delay` has passed (the worker's timer).
    using ArmTimer = std::function<void(std::chrono::seconds delay)>;

    explicit SessionMarketLink(session::ServerSession& session, ArmTimer arm_timer = {})
        : m_session{session}, m_arm_timer{std::move(arm_timer)}
    {
    }
    [[nodiscard]] bool connected() const override { return m_session.connected(); }
    void send_with_callback(mapi::Request request, MarketCallback callback) override;
    void send(mapi::Request request) override;
    void send_with_timeout(mapi::Request request, std::chrono::seconds timeout, MarketCallback callback) override;

    /// Fails every request sent with a time-out whose time is up at `now` with Timeout
    /// ("Request timeout"); an answer that comes later is dropped.
    void expire_requests(std::chrono::steady_clock::time_point now);
    /// Requests sent with a time-out that have neither an answer nor an expiry yet.
    [[nodiscard]] std::size_t waiting() const { return m_waiting->size(); }

private:
    struct Waiting {
        std::chrono::steady_clock::time_point deadline;
        MarketCallback callback;
    };
    using WaitingMap = std::map<std::uint64_t, Waiting>;

    session::ServerSession& m_session;
    ArmTimer m_arm_timer;
    std::uint64_t m_next_waiting = 0;
    // Shared with the answers' callbacks, which find their entry gone once it expired.
    std::shared_ptr<WaitingMap> m_waiting = std::make_shared<WaitingMap>();
    // The server session outlives the market session and its link: answers that arrive after
    // the link is gone (a logout) must not reach the market code they were meant for.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

/// A main API outcome as a market outcome: a "Market" response, the server's error with its
/// code, or UnexpectedResponse for any other response kind. Variable time.
[[nodiscard]] MarketResult to_market_result(api::server_api::ResponseResult outcome);

}  // namespace corvanta::client::market
