#include "client/market/session_link.h"

namespace corvanta::client::market {

namespace sapi = api::server_api;
using common::types::RequestError;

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
            if (alive.expired()) return;
            callback(to_market_result(std::move(outcome)));
        });
}

void SessionMarketLink::send(mapi::Request request) { m_session.send_request(sapi::Request{std::move(request)}); }

MarketResult SessionMarketLink::send_blocking(mapi::Request request, std::chrono::seconds timeout)
{
    auto answer = m_session.send_request_blocking(sapi::Request{std::move(request)}, timeout);
    if (!answer) return std::unexpected(MarketError{answer.error(), std::nullopt});
    if (auto* market = std::get_if<mapi::Response>(&answer->value)) return std::move(*market);
    return std::unexpected(MarketError{RequestError::unexpected_response(), std::nullopt});
}

}  // namespace corvanta::client::market
