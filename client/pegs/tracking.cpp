#include "client/pegs/tracking.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "common/log/log.h"

namespace corvanta::client::pegs {
namespace {

namespace sa = api::server_api;
using protocol::From;

From from(From::Msg::Variant msg)
{
    From event;
    event.msg = std::move(msg);
    return event;
}

template <typename T>
const T* response_as(const session::ResponseResult& outcome)
{
    if (!outcome.ok()) return nullptr;
    return std::get_if<T>(&std::get<sa::Response>(outcome.value).value);
}

const sa::Error* error_of(const session::ResponseResult& outcome) { return std::get_if<sa::Error>(&outcome.value); }

constexpr std::chrono::seconds PEG_REQUEST_TIMEOUT{40};

base::Error request_failure(const common::types::RequestError& error)
{
    return base::Error{base::ErrorCode::network, error.display()};
}

}  // namespace

protocol::TransItem peg_tx_item(const sa::PegStatus& status, const sa::TxStatus& tx)
{
    protocol::TransItem item;
    item.id = fmt::format("{}/{}", tx.tx_hash.to_display_hex(), tx.vout);
    item.created_at = tx.created_at;
    if (tx.detected_confs && tx.total_confs) {
        item.confs = protocol::Confs{static_cast<std::uint32_t>(*tx.detected_confs), static_cast<std::uint32_t>(*tx.total_confs)};
    }
    protocol::Peg peg;
    peg.is_peg_in = status.peg_in;
    peg.amount_send = tx.amount;
    peg.amount_recv = tx.payout.value_or(0);
    peg.addr_send = status.addr;
    peg.addr_recv = status.addr_recv;
    peg.txid_send = tx.tx_hash.to_display_hex();
    if (tx.payout_txid) peg.txid_recv = tx.payout_txid->to_display_hex();
    item.item = protocol::TransItem::Item::Peg{std::move(peg)};
    return item;
}

std::uint64_t bitcoin_network_fee(std::uint64_t vsize, double fee_rate)
{
    const double fee = std::round(static_cast<double>(vsize) * fee_rate);
    if (std::isnan(fee) || fee <= 0) return 0;
    if (fee >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(fee);
}

From peg_edit_result(const session::ResponseResult& outcome)
{
    protocol::GenericResponse result;
    if (const auto* error = error_of(outcome)) {
        result.error_msg = sa::to_text(*error);
    } else if (std::get<sa::Response>(outcome.value).method() == sa::Method::PegEdit) {
        result.success = true;
    } else {
        // Any other answer means the edit was not confirmed; never report it as done.
        result.error_msg = "Unexpected response";
    }
    return from(From::Msg::PegEdit{std::move(result)});
}

From gaid_status_result(std::string gaid, std::string asset_id, const session::ResponseResult& outcome)
{
    From::GaidStatus status;
    status.gaid = std::move(gaid);
    status.asset_id = std::move(asset_id);
    if (const auto* error = error_of(outcome)) {
        status.error = sa::to_text(*error);
    } else if (const auto* answer = response_as<sa::GaidStatusResponse>(outcome)) {
        status.error = answer->error;
    } else {
        status.error = "Unexpected response";
    }
    return from(From::Msg::GaidStatus{std::move(status)});
}

std::optional<From> conversion_rates_result(const session::ResponseResult& outcome)
{
    const auto* rates = response_as<sa::ConversionRatesResponse>(outcome);
    if (!rates) return std::nullopt;
    From::ConversionRates ui;
    ui.usd_conversion_rates = rates->usd_conversion_rates;
    return from(From::Msg::ConversionRates{std::move(ui)});
}

std::optional<From> portfolio_prices_result(const session::ResponseResult& outcome)
{
    const auto* prices = response_as<sa::PortfolioPricesResponse>(outcome);
    if (!prices) return std::nullopt;
    From::PortfolioPrices ui;
    for (const auto& [asset, price] : prices->prices_usd) ui.prices_usd.emplace(asset.to_display_hex(), price);
    return from(From::Msg::PortfolioPrices{std::move(ui)});
}

base::Result<void> check_against_quote(const protocol::To::PegOutRequest& request, const PegOutQuote& quote)
{
    auto mismatch = [](std::string_view member, auto a, auto b) {
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("Condition failed: `req.{0} == quote.{0}` ({1} != {2})", member, a, b));
    };
    if (request.send_amount != quote.send_amount) return mismatch("send_amount", request.send_amount, quote.send_amount);
    if (request.recv_amount != quote.recv_amount) return mismatch("recv_amount", request.recv_amount, quote.recv_amount);
    if (request.is_send_entered != quote.is_send_entered) {
        return mismatch("is_send_entered", request.is_send_entered, quote.is_send_entered);
    }
    if (request.fee_rate != quote.fee_rate) return mismatch("fee_rate", request.fee_rate, quote.fee_rate);
    return {};
}

// ---------------------------------------------------------------- tracking

void PegTracker::request_peg_status(const api::OrderId& order_id)
{
    m_session.send_request(sa::Request{sa::PegStatusRequest{order_id}});
}

void PegTracker::add_peg(const api::OrderId& order_id, records::PegDir dir)
{
    if (m_session.connected()) request_peg_status(order_id);
    auto& pegs = m_host.settings().pegs;
    if (!pegs) pegs.emplace();
    pegs->push_back(records::Peg{order_id, dir});
    m_host.save_settings();
}

void PegTracker::on_peg_status(const sa::PegStatus& status)
{
    if (!m_host.wallet_logged_in()) return;
    std::optional<protocol::TransItem> succeeded;
    if (m_wait && *m_wait == status.order_id && !status.list.empty()) {
        succeeded = peg_tx_item(status, status.list.front());
        m_wait.reset();
    }
    From::UpdatedPegs update;
    update.order_id = status.order_id.to_display_hex();
    for (const auto& tx : status.list) update.items.push_back(peg_tx_item(status, tx));
    if (status.fee_rate) {
        update.fee_rate = status.fee_rate->sat_per_vb();
        if (const auto& server = m_session.server_status()) {
            update.bitcoin_network_fee = bitcoin_network_fee(server->peg_out_bitcoin_tx_vsize, status.fee_rate->sat_per_vb());
        }
    }
    m_host.send_ui(from(From::Msg::UpdatedPegs{std::move(update)}));
    if (succeeded) m_host.send_ui(from(From::Msg::SwapSucceed{std::move(*succeeded)}));
}

// ---------------------------------------------------------------- requests

base::Result<void> PegTracker::run_peg_in(const PegWallet& wallet)
{
    if (!m_session.connected()) return base::fail(base::ErrorCode::network, "not connected");
    const auto& key = m_host.settings().device_key;
    if (!key) return base::fail(base::ErrorCode::invalid_input, "device_key is None");
    if (!wallet.new_receive_address) return base::fail(base::ErrorCode::invalid_input, "no wallet_data");
    auto recv_addr = wallet.new_receive_address();
    if (!recv_addr) return std::unexpected(recv_addr.error());
    auto answer = m_session.send_request_blocking(
        sa::Request{sa::PegRequest{*recv_addr, std::nullopt, true, key->clone(), std::nullopt, std::nullopt, std::nullopt}},
        PEG_REQUEST_TIMEOUT);
    if (!answer) return std::unexpected(request_failure(answer.error()));
    const auto* peg = std::get_if<sa::PegResponse>(&answer->value);
    if (!peg) return std::unexpected(request_failure(common::types::RequestError::unexpected_response()));
    add_peg(peg->order_id, records::PegDir::In);
    m_wait = peg->order_id;
    m_host.send_ui(from(From::Msg::PeginWaitTx{From::PeginWaitTx{peg->order_id.to_display_hex(), peg->peg_addr, *recv_addr}}));
    return {};
}

void PegTracker::peg_in_request(const PegWallet& wallet)
{
    auto done = run_peg_in(wallet);
    if (done) return;
    CORVANTA_LOG(error, MODULE, "starting peg-in failed: {}", done.error().text());
    m_host.send_ui(from(From::Msg::SwapFailed{done.error().text()}));
}

void PegTracker::peg_out_amount(const protocol::To::PegOutAmount& request, const PegWallet& wallet)
{
    auto compute = [&]() -> base::Result<PegOutAmounts> {
        if (!m_session.connected()) return base::fail(base::ErrorCode::network, "not connected");
        if (!wallet.payment_fee) return base::fail(base::ErrorCode::invalid_input, "no wallet_data");
        const auto& server = m_session.server_status();
        if (!server) return base::fail(base::ErrorCode::invalid_input, "server_status is not known");
        std::int64_t amount = request.amount;
        if (request.is_send_entered) {
            if (amount < server->min_peg_out_amount) {
                return base::fail(base::ErrorCode::invalid_input, min_amount_text(server->min_peg_out_amount));
            }
            // What the user enters is what leaves the wallet: the Liquid fee is part of it.
            auto fee = wallet.payment_fee(amount, true);
            if (!fee) return std::unexpected(fee.error());
            if (*fee < 0 || *fee >= amount) {
                return base::fail(base::ErrorCode::invalid_input, "Amount is too small to pay the network fee");
            }
            amount -= *fee;
        }
        return peg_out_amounts(PegOutAmountReq{amount, request.fee_rate, server->min_peg_out_amount,
                                               server->server_fee_percent_peg_out, server->peg_out_bitcoin_tx_vsize,
                                               request.is_send_entered});
    };
    From::PegOutAmount ui;
    auto amounts = compute();
    if (amounts) {
        m_quote = PegOutQuote{amounts->send_amount, amounts->recv_amount, request.is_send_entered, request.fee_rate};
        ui.result = From::PegOutAmount::Result::Amounts{
            From::PegOutAmount::Amounts{amounts->send_amount, amounts->recv_amount, request.is_send_entered, request.fee_rate}};
    } else {
        CORVANTA_LOG(error, MODULE, "peg-out amount failed: {}", amounts.error().text());
        ui.result = From::PegOutAmount::Result::ErrorMsg{amounts.error().text()};
    }
    m_host.send_ui(from(From::Msg::PegOutAmount{std::move(ui)}));
}

base::Result<void> PegTracker::run_peg_out(const protocol::To::PegOutRequest& request, const PegWallet& wallet)
{
    if (!m_session.connected()) return base::fail(base::ErrorCode::network, "not connected");
    const auto& server = m_session.server_status();
    if (!server) return base::fail(base::ErrorCode::invalid_input, "server_status is not known");
    if (request.send_amount < server->min_peg_out_amount) {
        return base::fail(base::ErrorCode::invalid_input, min_amount_text(server->min_peg_out_amount));
    }
    if (!wallet.pay || !wallet.payment_fee) return base::fail(base::ErrorCode::invalid_input, "no wallet_data");
    if (!m_quote) return base::fail(base::ErrorCode::invalid_input, "peg_out_server_amounts is None");
    if (auto matches = check_against_quote(request, *m_quote); !matches) return matches;
    const auto& key = m_host.settings().device_key;
    if (!key) return base::fail(base::ErrorCode::invalid_input, "device_key is None");
    // An order the wallet cannot pay would stay with the server and in the followed pegs:
    // the funds are checked first (the worker does not move them while the request runs).
    if (auto fee = wallet.payment_fee(request.send_amount, false); !fee) return std::unexpected(fee.error());
    auto answer = m_session.send_request_blocking(
        sa::Request{sa::PegRequest{request.recv_addr, request.send_amount, false, key->clone(),
                                   sa::PegOutAmounts{request.send_amount, request.recv_amount, request.is_send_entered,
                                                     request.fee_rate},
                                   request.fee_rate, std::nullopt}},
        PEG_REQUEST_TIMEOUT);
    if (!answer) return std::unexpected(request_failure(answer.error()));
    const auto* peg = std::get_if<sa::PegResponse>(&answer->value);
    if (!peg) return std::unexpected(request_failure(common::types::RequestError::unexpected_response()));
    add_peg(peg->order_id, records::PegDir::Out);
    auto paid = wallet.pay(peg->peg_addr, request.send_amount);
    if (!paid) return std::unexpected(paid.error());
    m_wait = peg->order_id;
    return {};
}

void PegTracker::peg_out_request(const protocol::To::PegOutRequest& request, const PegWallet& wallet)
{
    auto done = run_peg_out(request, wallet);
    if (done) return;
    CORVANTA_LOG(error, MODULE, "starting peg-out failed: {}", done.error().text());
    m_host.send_ui(from(From::Msg::SwapFailed{done.error().text()}));
}

}  // namespace corvanta::client::pegs
