#include "client/pegs/lookups.h"

#include "client/pegs/tracking.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::pegs {
namespace {

namespace sa = api::server_api;

template <typename T>
T parse_ui_id(const std::string& text)
{
    auto parsed = T::from_display_hex(text);
    if (!parsed) common::panic("must not fail");
    return *parsed;
}

}  // namespace

void peg_edit(session::ServerSession& session, session::SessionHost& host, const protocol::To::PegEdit& request)
{
    session.send_request_with_callback(
        sa::Request{sa::PegEditRequest{parse_ui_id<api::OrderId>(request.order_id), request.fee_rate}},
        [&host](session::ResponseResult outcome) { host.send_ui(peg_edit_result(outcome)); });
}

void asset_details(session::ServerSession& session, const protocol::AssetId& request)
{
    session.send_request(sa::Request{sa::AssetDetailsRequest{parse_ui_id<api::AssetId>(request.asset_id)}});
}

protocol::From asset_details_result(const sa::AssetDetailsResponse& details)
{
    protocol::From::AssetDetails ui;
    ui.asset_id = details.asset_id.to_display_hex();
    if (const auto& stats = details.chain_stats) {
        ui.stats = protocol::From::AssetDetails::Stats{stats->issued_amount, stats->burned_amount,
                                                       stats->offline_amount.value_or(0), stats->has_blinded_issuances};
    }
    ui.chart_url = details.chart_url;
    protocol::From from;
    from.msg = protocol::From::Msg::AssetDetails{std::move(ui)};
    return from;
}

void portfolio_prices(session::ServerSession& session, session::SessionHost& host)
{
    session.send_request_with_callback(sa::Request{sa::PortfolioPricesRequest{}}, [&host](session::ResponseResult outcome) {
        if (auto event = portfolio_prices_result(outcome)) host.send_ui(std::move(*event));
    });
}

void conversion_rates(session::ServerSession& session, session::SessionHost& host)
{
    session.send_request_with_callback(sa::Request{sa::ConversionRatesRequest{}}, [&host](session::ResponseResult outcome) {
        if (auto event = conversion_rates_result(outcome)) host.send_ui(std::move(*event));
    });
}

void gaid_status(session::ServerSession& session, session::SessionHost& host, const protocol::To::GaidStatus& request)
{
    session.send_request_with_callback(
        sa::Request{sa::GaidStatusRequest{request.gaid, parse_ui_id<api::AssetId>(request.asset_id)}},
        [&host, gaid = request.gaid, asset = request.asset_id](session::ResponseResult outcome) {
            host.send_ui(gaid_status_result(gaid, asset, outcome));
        });
}

}  // namespace corvanta::client::pegs
