/*
 * Carries market requests over the server session and turns the session's answers into market
 * results. Requests with a time-out wait in a map under their own id; whichever comes first, the
 * answer or expire_requests, removes the entry and runs its callback, so the other finds nothing
 * left to call.
 */
#include "client/market/session_link.h"

#include <vector>

#include "common/log/log.h"

namespace corvanta::client::market {

namespace sapi = api::server_api;
using common::types::RequestError;

// A server error keeps its code beside the converted error. A response that is not a market one
// becomes unexpected_response, without a code.
MarketResult to_market_result(sapi::ResponseResult outcome)
{
    if (auto* error = std::get_if<sapi::Error>(&outcome.value))
        return std::unexpected(MarketError{sapi::to_request_error(*error), error->code});
    auto& response = std::get<sapi::Response>(outcome.value);
    if (auto* market = std::get_if<mapi::Response>(&response.value)) return std::move(*market);
    return std::unexpected(MarketError{RequestError::unexpected_response(), std::nullopt});
}

void SessionMarketLink::send_with_callback(mapi::Request request, MarketCallback callback)
{
    m_session.send_request_with_callback(
        sapi::Request{std::move(request)},
        [callback = std::move(callback), alive = std::weak_ptr<const bool>{m_alive}](sapi::ResponseResult outcome) {
            // The weak pointer expires with the link, and the answer is then dropped without
            // running the callback.
            if (alive.expired()) return;
            callback(to_market_result(std::move(outcome)));
        });
}

void SessionMarketLink::send(mapi::Request request) { m_session.send_request(sapi::Request{std::move(request)}); }

void SessionMarketLink::send_with_timeout(mapi::Request request, std::chrono::seconds timeout, MarketCallback callback)
{
    if (!m_session.connected()) {
        // Without a connection the callback runs before this method returns, so callers must be
        // ready for that.
        callback(std::unexpected(MarketError{RequestError::disconnected(), std::nullopt}));
        return;
    }
    const auto id = ++m_next_waiting;
    // Stored before the request is sent, so even an immediate answer finds its entry.
    m_waiting->emplace(id, Waiting{std::chrono::steady_clock::now() + timeout, std::move(callback)});
    if (m_arm_timer) m_arm_timer(timeout);
    m_session.send_request_with_callback(
        sapi::Request{std::move(request)},
        [this, id, waiting = std::weak_ptr<WaitingMap>{m_waiting}](sapi::ResponseResult outcome) {
            // The map goes with the link: no answer reaches a link that is gone.
            const auto map = waiting.lock();
            if (!map) return;
            const auto found = map->find(id);
            if (found == map->end()) {
                CORVANTA_LOG(debug, LOG_MODULE, "answer after the time-out dropped");
                return;
            }
            // Taken out and erased before it is called, so a callback that sends another request
            // meets a consistent map.
            auto answer_to = std::move(found->second.callback);
            map->erase(found);
            // The session fails what it still waits for when the link drops, and only then
            // is it down while an answer comes in.
            if (std::holds_alternative<sapi::Error>(outcome.value) && !m_session.connected()) {
                answer_to(std::unexpected(MarketError{RequestError::disconnected(), std::nullopt}));
                return;
            }
            answer_to(to_market_result(std::move(outcome)));
        });
}

void SessionMarketLink::expire_requests(std::chrono::steady_clock::time_point now)
{
    std::vector<MarketCallback> expired;
    for (auto it = m_waiting->begin(); it != m_waiting->end();) {
        // A deadline equal to now has expired: a 10-second request is dropped at exactly 10
        // seconds.
        if (it->second.deadline <= now) {
            expired.push_back(std::move(it->second.callback));
            it = m_waiting->erase(it);
        } else {
            ++it;
        }
    }
    // Run after the scan, because a callback may add requests to the map being walked.
    for (auto& callback : expired) {
        CORVANTA_LOG(error, LOG_MODULE, "request timeout");
        callback(std::unexpected(MarketError{RequestError::timeout(), std::nullopt}));
    }
}

}  // namespace corvanta::client::market
