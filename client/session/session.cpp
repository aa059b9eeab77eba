#include "client/session/session.h"

#include <fmt/format.h>

#include <cstdlib>

#include "api/json/codec.h"
#include "client/settings/files.h"
#include "common/log/log.h"

namespace corvanta::client::session {
namespace {

namespace sa = api::server_api;
namespace manual = common::ws::manual;
using protocol::From;

sa::ResponseResult error_result(std::string message)
{
    return sa::ResponseResult{sa::ResponseResult::Variant{std::in_place_index<1>, sa::Error{sa::ErrorCode::ServerError, std::move(message)}}};
}

const sa::Response* response_of(const sa::ResponseResult& outcome)
{
    return outcome.ok() ? &std::get<sa::Response>(outcome.value) : nullptr;
}

template <typename T>
const T* response_as(const sa::ResponseResult& outcome)
{
    const auto* response = response_of(outcome);
    return response ? std::get_if<T>(&response->value) : nullptr;
}

const sa::Error* error_of(const sa::ResponseResult& outcome) { return std::get_if<sa::Error>(&outcome.value); }

From from(From::Msg::Variant msg)
{
    From event;
    event.msg = std::move(msg);
    return event;
}

}  // namespace

ServerSession::ServerSession(SessionHost& host, const boost::asio::any_io_executor& executor, SessionConfig config,
                             EventForward forward)
    : m_host{host}, m_config{std::move(config)}
{
    // Answers to blocking requests must reach the waiting worker thread directly: the worker is
    // blocked and does not read its channel meanwhile.
    auto answers = m_answers;
    auto [commands, hints] = manual::start(
        executor,
        [answers, forward = std::move(forward)](manual::WsEvent event) {
            if (auto* message = std::get_if<manual::event::Message>(&event)) {
                auto* frame = std::get_if<sa::ResponseFrame>(&message->message.value);
                if (frame && frame->id && std::holds_alternative<std::string>(frame->id->value)) {
                    const std::lock_guard lock{answers->mutex};
                    answers->frames.push_back(std::move(*frame));
                    answers->ready.notify_all();
                    return;
                }
            }
            forward(std::move(event));
        },
        m_config.timings);
    m_commands.emplace(std::move(commands));
    m_hints.emplace(std::move(hints));
}

void ServerSession::send_command(manual::WsCommand command) { m_commands->send(std::move(command)); }

// ---------------------------------------------------------------- connection control

manual::Connect ServerSession::connect_target() const
{
    if (m_use_regional) {
        return manual::Connect{m_config.regional_host, m_config.regional_port, m_config.regional_use_tls, m_proxy,
                               m_config.address_network};
    }
    return manual::Connect{m_config.host, m_config.port, m_config.use_tls, m_proxy, m_config.address_network};
}

void ServerSession::send_ws_connect() { send_command(connect_target()); }

void ServerSession::use_regional_server(bool regional)
{
    const auto before = connect_target();
    m_use_regional = regional;
    if (connect_target() == before || !m_host.wallet_logged_in()) return;
    CORVANTA_LOG(debug, MODULE, "new server: {}:{}", connect_target().host, connect_target().port);
    force_ws_reconnect();
}

void ServerSession::force_ws_reconnect()
{
    const bool was_connected = m_connected;
    m_connected = false;
    CORVANTA_LOG(debug, MODULE, "restart WS connection");
    send_command(manual::Disconnect{});
    // Without a link there will be no Disconnected event to reconnect from; the connection
    // stops its attempts on Disconnect, so start them again with the current settings.
    if (!was_connected && m_host.wallet_logged_in()) send_ws_connect();
}

// ---------------------------------------------------------------- requests

void ServerSession::send_request_with_callback(sa::Request request, ResponseCallback callback)
{
    if (!m_connected) {
        callback(error_result("Not connected"));
        return;
    }
    const auto number = manual::next_request_number();
    send_command(manual::Request{sa::RequestId::integer(number), std::move(request)});
    m_pending.emplace(number, std::move(callback));
}

void ServerSession::send_request(sa::Request request)
{
    send_command(manual::Request{manual::next_request_id(), std::move(request)});
}

std::expected<sa::Response, common::types::RequestError> ServerSession::send_request_blocking(
    sa::Request request, std::chrono::seconds timeout)
{
    if (!m_connected) return std::unexpected(common::types::RequestError::disconnected());
    const auto id = sa::RequestId::text(std::to_string(manual::next_request_number()));
    send_command(manual::Request{id, std::move(request)});
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        std::optional<sa::ResponseFrame> frame;
        {
            std::unique_lock lock{m_answers->mutex};
            if (m_answers->ready.wait_for(lock, m_config.blocking_poll, [&] { return !m_answers->frames.empty(); })) {
                frame = std::move(m_answers->frames.front());
                m_answers->frames.pop_front();
            }
        }
        if (frame) {
            if (frame->id == id) {
                if (const auto* error = error_of(frame->result)) return std::unexpected(sa::to_request_error(*error));
                return std::get<sa::Response>(std::move(frame->result.value));
            }
            CORVANTA_LOG(warn, MODULE, "discard old response: {}", api::json::diag_text(frame->result));
            continue;
        }
        if (std::chrono::steady_clock::now() - start > timeout) {
            CORVANTA_LOG(error, MODULE, "request timeout");
            return std::unexpected(common::types::RequestError::timeout());
        }
    }
}

// ---------------------------------------------------------------- events

void ServerSession::process_event(manual::WsEvent event)
{
    struct Visitor {
        ServerSession& self;
        void operator()(manual::event::Connected&) const { self.on_connected(); }
        void operator()(manual::event::Disconnected&) const { self.on_disconnected(); }
        void operator()(manual::event::Message& m) const { self.on_message(std::move(m.message)); }
    };
    std::visit(Visitor{*this}, event);
}

void ServerSession::on_connected()
{
    CORVANTA_LOG(info, MODULE, "connected to server, version: {}", m_config.version);
    m_connected = true;
    subscribe_page_values(m_host.active_page(), true);
    send_login_requests();
}

void ServerSession::send_login_requests()
{
    auto cookie = settings::read_cookie(m_config.data_dir);
    send_request_with_callback(
        sa::Request{sa::LoginClientRequest{m_config.api_key.clone(), std::move(cookie), "CorvantaApp", m_config.version}},
        [this](sa::ResponseResult outcome) {
            if (const auto* error = error_of(outcome)) {
                CORVANTA_LOG(debug, MODULE, "LoginClient failed: {}", sa::to_text(*error));
            } else if (const auto* login = response_as<sa::LoginClientResponse>(outcome)) {
                auto written = settings::write_cookie(m_config.data_dir, login->cookie);
                if (!written) CORVANTA_LOG(error, MODULE, "can't write cookie: {}", written.error().text());
            } else {
                CORVANTA_LOG(error, MODULE, "unexpected LoginClient response");
            }
        });
    send_request_with_callback(sa::Request{sa::AssetsRequest{sa::AssetsRequestParam{false, true, true}}},
                               [this](sa::ResponseResult outcome) { m_host.on_assets(std::move(outcome)); });
    send_request_with_callback(sa::Request{sa::ServerStatusRequest{}}, [this](sa::ResponseResult outcome) {
        if (const auto* error = error_of(outcome)) {
            CORVANTA_LOG(debug, MODULE, "ServerStatus failed: {}", sa::to_text(*error));
        } else if (const auto* status = response_as<sa::ServerStatus>(outcome)) {
            apply_server_status(*status);
        } else {
            CORVANTA_LOG(error, MODULE, "unexpected ServerStatus response");
        }
    });
    send_request_with_callback(sa::Request{sa::LoginRequest{m_host.settings().session_id}}, [this](sa::ResponseResult outcome) {
        if (const auto* error = error_of(outcome)) {
            CORVANTA_LOG(debug, MODULE, "Login failed: {}", sa::to_text(*error));
            return;
        }
        const auto* login = response_as<sa::LoginResponse>(outcome);
        if (!login) {
            CORVANTA_LOG(error, MODULE, "unexpected Login response");
            return;
        }
        for (const auto& order : login->orders) send_request(sa::Request{sa::CancelRequest{order.order_id}});
        auto& settings = m_host.settings();
        if (settings.session_id != login->session_id) {
            settings.session_id = login->session_id;
            m_host.save_settings();
        }
    });
    if (const auto& key = m_host.settings().device_key) {
        send_request_with_callback(sa::Request{sa::VerifyDeviceRequest{key->clone()}}, [this](sa::ResponseResult outcome) {
            if (const auto* error = error_of(outcome)) {
                CORVANTA_LOG(debug, MODULE, "VerifyDevice failed: {}", sa::to_text(*error));
                return;
            }
            const auto* verify = response_as<sa::VerifyDeviceResponse>(outcome);
            if (!verify) {
                CORVANTA_LOG(error, MODULE, "unexpected VerifyDevice response");
                return;
            }
            switch (verify->device_state) {
            case api::RegistrationState::Registered:
                CORVANTA_LOG(info, MODULE, "device_key is registered");
                device_ready();
                return;
            case api::RegistrationState::Unregistered:
                CORVANTA_LOG(warn, MODULE, "device_key is not registered");
                m_host.settings().device_key.reset();
                m_host.save_settings();
                register_device();
                return;
            }
        });
    } else {
        register_device();
    }
    m_host.on_login_requests_sent();
}

void ServerSession::register_device()
{
    send_request_with_callback(sa::Request{sa::RegisterDeviceRequest{0}}, [this](sa::ResponseResult outcome) {
        if (const auto* error = error_of(outcome)) {
            CORVANTA_LOG(debug, MODULE, "RegisterDevice failed: {}", sa::to_text(*error));
            return;
        }
        const auto* registered = response_as<sa::RegisterDeviceResponse>(outcome);
        if (!registered) {
            CORVANTA_LOG(error, MODULE, "unexpected RegisterDevice response");
            return;
        }
        // The device key is a credential: its length is enough for the log.
        CORVANTA_LOG(info, MODULE, "new device_key is registered: {}", base::mask_length(registered->device_key.view().size()));
        auto& settings = m_host.settings();
        settings.device_key = registered->device_key.clone();
        settings.single_sig_registered = {};
        settings.single_sig_registered_native = {};
        settings.multi_sig_registered = 0;
        m_host.save_settings();
        device_ready();
    });
}

void ServerSession::device_ready()
{
    if (m_host.has_assets() && m_connected) {
        if (const auto& pegs = m_host.settings().pegs) {
            for (const auto& peg : *pegs) send_request(sa::Request{sa::PegStatusRequest{peg.order_id}});
        }
    }
    update_push_token(std::nullopt);
    m_host.on_device_ready();
    m_host.send_ui(from(From::Msg::ServerConnected{}));
}

void ServerSession::on_disconnected()
{
    CORVANTA_LOG(warn, MODULE, "disconnected from server");
    m_connected = false;
    m_host.send_ui(from(From::Msg::ServerDisconnected{}));
    // Lowest id first; a callback may send new requests, which fail at once ("Not connected").
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& [id, callback] : pending) callback(error_result("Server disconnected"));
    m_host.on_disconnected();
    if (m_host.wallet_logged_in()) send_ws_connect();
}

void ServerSession::on_message(sa::ResponseMessage message)
{
    if (auto* frame = std::get_if<sa::ResponseFrame>(&message.value)) {
        on_response(std::move(*frame));
    } else {
        on_notification(std::get<sa::Notification>(std::move(message.value)));
    }
}

void ServerSession::on_response(sa::ResponseFrame frame)
{
    if (!frame.id) {
        CORVANTA_LOG(error, MODULE, "ws request id is not set: {}", api::json::diag_text(frame.result));
        return;
    }
    const auto* number = std::get_if<std::int64_t>(&frame.id->value);
    if (!number) {
        CORVANTA_LOG(warn, MODULE, "discard old response: {}", api::json::diag_text(frame.result));
        return;
    }
    if (auto found = m_pending.find(*number); found != m_pending.end()) {
        auto callback = std::move(found->second);
        m_pending.erase(found);
        callback(std::move(frame.result));
        return;
    }
    if (const auto* error = error_of(frame.result)) {
        CORVANTA_LOG(error, MODULE, "ws request failed: {}, id: {}", sa::to_text(*error), *number);
        return;
    }
    const auto& response = std::get<sa::Response>(frame.result.value);
    if (const auto* peg = std::get_if<sa::PegStatus>(&response.value)) {
        m_host.on_peg_status(*peg);
    } else if (const auto* details = std::get_if<sa::AssetDetailsResponse>(&response.value)) {
        m_host.on_asset_details(*details);
    } else if (const auto* market = std::get_if<api::market_api::Response>(&response.value)) {
        m_host.on_market_response(*market);
    }
}

void ServerSession::apply_server_status(const sa::ServerStatus& status)
{
    protocol::ServerStatus ui;
    ui.min_peg_in_amount = status.min_peg_in_amount;
    ui.min_peg_out_amount = status.min_peg_out_amount;
    ui.server_fee_percent_peg_in = status.server_fee_percent_peg_in;
    ui.server_fee_percent_peg_out = status.server_fee_percent_peg_out;
    for (const auto& rate : status.bitcoin_fee_rates) {
        ui.bitcoin_fee_rates.push_back(protocol::FeeRate{rate.blocks, rate.value.sat_per_vb()});
    }
    m_host.send_ui(from(From::Msg::ServerStatus{std::move(ui)}));
    m_server_status = status;
}

void ServerSession::on_notification(sa::Notification notification)
{
    auto& value = notification.value;
    if (const auto* status = std::get_if<sa::ServerStatus>(&value)) {
        apply_server_status(*status);
    } else if (const auto* peg = std::get_if<sa::PegStatus>(&value)) {
        m_host.on_peg_status(*peg);
    } else if (const auto* price = std::get_if<sa::PriceUpdateNotification>(&value)) {
        if (m_host.knows_asset(price->asset)) {
            m_host.send_ui(from(From::Msg::PriceUpdate{From::PriceUpdate{price->asset.to_display_hex(), price->price.bid, price->price.ask}}));
        }
    } else if (const auto* local = std::get_if<sa::LocalMessageNotification>(&value)) {
        m_host.on_local_message();
        m_host.send_ui(from(From::Msg::LocalMessage{From::LocalMessage{local->title, local->body}}));
    } else if (const auto* subscribed = std::get_if<sa::SubscribedValueNotification>(&value)) {
        using R = From::SubscribedValue::Result;
        std::optional<R::Variant> result;
        const auto& v = subscribed->value.value;
        if (const auto* x = std::get_if<sa::PegInMinAmount>(&v)) result = R::PegInMinAmount{x->min_amount};
        if (const auto* x = std::get_if<sa::PegInWalletBalance>(&v)) result = R::PegInWalletBalance{x->available};
        if (const auto* x = std::get_if<sa::PegOutMinAmount>(&v)) result = R::PegOutMinAmount{x->min_amount};
        if (const auto* x = std::get_if<sa::PegOutWalletBalance>(&v)) result = R::PegOutWalletBalance{x->available};
        if (const auto* x = std::get_if<sa::PegOutNextBlockFeeRate>(&v)) result = R::PegOutNextBlockFeeRate{x->fee_rate.sat_per_vb()};
        if (result) {
            From::SubscribedValue ui;
            ui.result = std::move(*result);
            m_host.send_ui(from(From::Msg::SubscribedValue{std::move(ui)}));
        }
    } else if (const auto* market = std::get_if<api::market_api::Notification>(&value)) {
        m_host.on_market_notification(*market);
    }
}

// ---------------------------------------------------------------- checks and settings

void ServerSession::check_ws_connection()
{
    CORVANTA_LOG(debug, MODULE, "check ws connection");
    if (!m_connected) {
        CORVANTA_LOG(debug, MODULE, "ws is not connected, send reconnect hint");
        m_hints->send();
        return;
    }
    auto answer = send_request_blocking(sa::Request{sa::PingRequest{}}, m_config.check_timeout);
    if (answer && answer->method() == sa::Method::Ping) return;
    CORVANTA_LOG(debug, MODULE, "WS connection check failed, reconnecting...");
    force_ws_reconnect();
}

base::Result<common::types::ProxyAddress> parse_proxy_settings(const protocol::To::ProxySettings::Proxy& settings,
                                                               const common::types::Resolver& resolve)
{
    auto parsed = common::types::parse_proxy_address(fmt::format("{}:{}", settings.host, settings.port), resolve);
    if (!parsed) parsed = common::types::parse_proxy_address(fmt::format("[{}]:{}", settings.host, settings.port), resolve);
    if (!parsed) {
        return base::fail(base::ErrorCode::invalid_input, fmt::format("invalid proxy address: {}:{}: {}", settings.host,
                                                                      settings.port, parsed.error().text()));
    }
    if (parsed->is_ipv6()) {
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("invalid proxy address: {}:{}: IPv6 proxy addresses are not supported",
                                      settings.host, settings.port));
    }
    return parsed;
}

base::Result<std::optional<common::types::ProxyAddress>> choose_proxy(
    const std::optional<protocol::To::ProxySettings::Proxy>& proxy_settings)
{
    if (proxy_settings) {
        auto parsed = parse_proxy_settings(*proxy_settings);
        if (!parsed) return std::unexpected(parsed.error());
        return std::optional{*parsed};
    }
    const char* value = std::getenv("SOCKS_SERVER");
    if (value == nullptr) return std::optional<common::types::ProxyAddress>{};
    auto parsed = common::types::parse_proxy_address(value);
    if (!parsed) {
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("invalid SOCKS_SERVER env value: {}: {}", value, parsed.error().text()));
    }
    if (parsed->is_ipv6()) {
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("invalid proxy address: {}: IPv6 proxy addresses are not supported", value));
    }
    return std::optional{*parsed};
}

void ServerSession::restart_ws_connection(const std::optional<protocol::To::ProxySettings::Proxy>& proxy_settings)
{
    auto proxy = choose_proxy(proxy_settings);
    if (!proxy) {
        show_message(proxy.error().text());
        return;
    }
    if (set_proxy(*proxy)) m_host.on_proxy_changed();
}

bool ServerSession::set_proxy(const std::optional<common::types::ProxyAddress>& proxy)
{
    if (proxy == m_proxy) return false;
    CORVANTA_LOG(debug, MODULE, "new proxy: {}", proxy ? proxy->to_string() : std::string{"None"});
    m_proxy = proxy;
    force_ws_reconnect();
    return true;
}

void ServerSession::update_push_token(std::optional<api::SecretText> token)
{
    if (token) m_push_token = std::move(token);
    if (!m_push_token) return;
    if (const auto& key = m_host.settings().device_key) {
        send_request_with_callback(sa::Request{sa::UpdatePushTokenRequest{key->clone(), m_push_token->clone()}},
                                   [](sa::ResponseResult outcome) {
                                       if (const auto* error = error_of(outcome)) {
                                           CORVANTA_LOG(error, MODULE, "updating push token failed: {}", sa::to_text(*error));
                                       }
                                   });
    }
    m_host.on_push_token(*m_push_token);
}

void ServerSession::subscribe_page_values(protocol::ActivePage page, bool subscribe)
{
    std::array<sa::SubscribedValueType, 2> values{};
    switch (page) {
    case protocol::ActivePage::PEG_IN:
        values = {sa::SubscribedValueType::PegInMinAmount, sa::SubscribedValueType::PegInWalletBalance};
        break;
    case protocol::ActivePage::PEG_OUT:
        values = {sa::SubscribedValueType::PegOutMinAmount, sa::SubscribedValueType::PegOutWalletBalance};
        break;
    case protocol::ActivePage::OTHER:
        return;
    }
    for (const auto value : values) {
        if (subscribe) {
            send_request(sa::Request{sa::SubscribeValueRequest{value}});
        } else {
            send_request(sa::Request{sa::UnsubscribeValueRequest{value}});
        }
    }
}

void ServerSession::show_message(std::string text)
{
    CORVANTA_LOG(info, MODULE, "show message: {}", text);
    m_host.send_ui(from(From::Msg::ShowMessage{From::ShowMessage{std::move(text)}}));
}

}  // namespace corvanta::client::session
