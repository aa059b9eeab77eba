// Dispatch of `To` requests. Requests of a layer that is not running (no wallet, no
// server connection) get the answer the worker gives in that state.

#include <chrono>
#include <variant>

#include "base/bytes.h"
#include "client/debug_json/debug_json.h"
#include "client/protocol/codec.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/pin_requests.h"
#include "client/worker/proxy_choice.h"
#include "client/worker/registry_wiring.h"
#include "client/worker/send_requests.h"
#include "client/worker/server_wiring.h"
#include "client/worker/suspend_check.h"
#include "client/worker/wallet_connect_wiring.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;

constexpr std::string_view NO_WALLET = "wallet not found";
constexpr std::string_view NO_WALLET_DATA = "no wallet_data";
constexpr std::string_view NOT_CONNECTED = "not connected";        // the worker's own checks
constexpr std::string_view NOT_CONNECTED_CALLBACK = "Not connected";  // request callbacks
constexpr std::string_view DISCONNECTED = "Disconnected";          // worker error of server requests

// Requests name accounts by number; only REG and AMP exist, anything else is a UI bug.
Account checked_account(std::int32_t number)
{
    const auto account = protocol::account_from_i32(number);
    if (!account) common::panic("must be valid");
    return *account;
}

void detect_suspend(WorkerState& state)
{
    if (const auto drift = take_suspend_drift(state)) {
        CORVANTA_LOG(debug, MODULE, "system suspend detected: {}s", drift->count());
        amp_check_connection(state);
        on_suspend_detected(state);
    }
}

void active_page(WorkerState& state, std::int32_t number)
{
    const auto page = protocol::active_page_from_i32(number);
    if (!page) common::panic("must be valid");
    // Peg values are subscribed on the server connection; without one only the page changes.
    state.active_page = *page;
}

void app_link(WorkerState& state, const To::AppLink& link)
{
    (void)link;
    if (!state.wallet_data) show_message(state, "Create or import a new wallet");
}

void swap_failed(WorkerState& state, std::string_view log_prefix)
{
    CORVANTA_LOG(error, MODULE, "{}{}", log_prefix, NOT_CONNECTED);
    state.ui.send_msg(From::Msg::SwapFailed{.value = std::string{NOT_CONNECTED}});
}

From::Msg::Variant generic_failure(auto alt, std::string_view text)
{
    alt.value = protocol::GenericResponse{.success = false, .error_msg = std::string{text}};
    return alt;
}

// Showing an address on a device needs a device wallet; the checks of the address itself
// come first, so a mismatch is reported as such whatever the wallet.
void jade_verify_address(WorkerState& state, const std::string& addr)
{
    const auto fail = [&](std::string_view text) {
        state.ui.send_msg(generic_failure(From::Msg::JadeVerifyAddress{}, text));
    };
    if (!state.wallet_data) return fail(NO_WALLET_DATA);
    const auto& last = state.wallet_data->last_recv_address;
    if (!last) return fail("no last_recv_address");
    if (*last != addr) return fail("Condition failed: `latest_address.address.to_string() == msg.addr`");
    process_jade_verify_address(state, addr);
}

void start_quotes(WorkerState& state, To::StartQuotes&& request)
{
    From::Quote answer;
    answer.asset_pair = request.asset_pair;
    answer.asset_type = static_cast<std::int32_t>(protocol::enum_or_default<protocol::AssetType>(request.asset_type));
    answer.amount = request.amount;
    answer.trade_dir = static_cast<std::int32_t>(protocol::enum_or_default<protocol::TradeDir>(request.trade_dir));
    answer.client_sub_id = request.client_sub_id;
    answer.result = From::Quote::Result::Error{.value = std::string{NO_WALLET_DATA}};
    state.ui.send_msg(From::Msg::Quote{.value = std::move(answer)});
}

void dispatch(WorkerState& state, To::Msg::Variant&& msg)
{
    std::visit(
        [&]<typename M>(M&& m) {
            using T = std::decay_t<M>;
            using R = To::Msg;
            if constexpr (std::same_as<T, std::monostate>) {
                common::panic("empty message");
            } else if constexpr (std::same_as<T, R::Login>) {
                // A failed login leaves the wallet that was there (if any) and its sessions as they are.
                const auto* before = state.wallet_data ? state.wallet_data->single_sig.get() : nullptr;
                process_login(state, std::move(m.value));
                const auto* after = state.wallet_data ? state.wallet_data->single_sig.get() : nullptr;
                if (after != nullptr && after != before) on_wallet_login(state, before != nullptr);
                start_wallet_connect(state);
            } else if constexpr (std::same_as<T, R::Logout>) {
                process_logout(state);
                on_wallet_logout(state);
                stop_wallet_connect(state);
            } else if constexpr (std::same_as<T, R::NetworkSettings>) {
                process_network_settings(state, std::move(m.value));
                spawn_worker_registry_refresh(state);
            } else if constexpr (std::same_as<T, R::ProxySettings>) {
                apply_proxy_choice(state, m.value.proxy);
            } else if constexpr (std::same_as<T, R::UpdatePushToken>) {
                state.push_token = api::SecretText{m.value.token.view()};
            } else if constexpr (std::same_as<T, R::EncryptPin>) {
                process_encrypt_pin(state, m.value);
            } else if constexpr (std::same_as<T, R::DecryptPin>) {
                process_decrypt_pin(state, m.value);
            } else if constexpr (std::same_as<T, R::PushMessage>) {
                process_background_message(m.value, std::nullopt);
            } else if constexpr (std::same_as<T, R::AppState>) {
                process_app_state(state, m.value.active);
            } else if constexpr (std::same_as<T, R::ActivePage>) {
                active_page(state, m.value);
            } else if constexpr (std::same_as<T, R::AppLink>) {
                app_link(state, m.value);
            } else if constexpr (std::same_as<T, R::SetMemo>) {
                process_set_memo(state, std::move(m.value.txid), std::move(m.value.memo));
            } else if constexpr (std::same_as<T, R::GetRecvAddress>) {
                process_get_recv_address(state, checked_account(m.value));
            } else if constexpr (std::same_as<T, R::CreateTx>) {
                process_create_tx(state, std::move(m.value));
            } else if constexpr (std::same_as<T, R::SendTx>) {
                process_send_tx(state, std::move(m.value.id));
            } else if constexpr (std::same_as<T, R::BlindedValues>) {
                process_blinded_values(state, std::move(m.value.txid));
            } else if constexpr (std::same_as<T, R::LoadUtxos>) {
                process_load_utxos(state, checked_account(m.value));
            } else if constexpr (std::same_as<T, R::LoadAddresses>) {
                process_load_addresses(state, checked_account(m.value));
            } else if constexpr (std::same_as<T, R::LoadTransactions>) {
                process_load_transactions(state);
            } else if constexpr (std::same_as<T, R::ShowTransaction>) {
                process_show_transaction(state, std::move(m.value.txid));
            } else if constexpr (std::same_as<T, R::PegInRequest>) {
                swap_failed(state, "starting peg-in failed: ");
            } else if constexpr (std::same_as<T, R::PegOutRequest>) {
                swap_failed(state, "starting peg-out failed: ");
            } else if constexpr (std::same_as<T, R::PegOutAmount>) {
                CORVANTA_LOG(error, MODULE, "peg-out amount failed: {}", NOT_CONNECTED);
                From::PegOutAmount answer;
                answer.result = From::PegOutAmount::Result::ErrorMsg{.value = std::string{NOT_CONNECTED}};
                state.ui.send_msg(From::Msg::PegOutAmount{.value = std::move(answer)});
            } else if constexpr (std::same_as<T, R::PegEdit>) {
                state.ui.send_msg(generic_failure(From::Msg::PegEdit{}, NOT_CONNECTED_CALLBACK));
            } else if constexpr (std::same_as<T, R::AssetDetails> || std::same_as<T, R::PortfolioPrices> ||
                                 std::same_as<T, R::ConversionRates>) {
                CORVANTA_LOG(debug, MODULE, "server request not sent: {}", NOT_CONNECTED_CALLBACK);
            } else if constexpr (std::same_as<T, R::GaidStatus>) {
                From::GaidStatus answer{.gaid = m.value.gaid,
                                        .asset_id = m.value.asset_id,
                                        .error = std::string{NOT_CONNECTED_CALLBACK}};
                state.ui.send_msg(From::Msg::GaidStatus{.value = std::move(answer)});
            } else if constexpr (std::same_as<T, R::JadeRescan>) {
                process_jade_rescan(state);
            } else if constexpr (std::same_as<T, R::JadeUnlock>) {
                process_jade_unlock(state);
            } else if constexpr (std::same_as<T, R::JadeVerifyAddress>) {
                jade_verify_address(state, m.value.addr);
            } else if constexpr (std::same_as<T, R::OrderSubmit>) {
                From::OrderSubmit answer;
                answer.result = From::OrderSubmit::Result::Error{.value = std::string{DISCONNECTED}};
                state.ui.send_msg(From::Msg::OrderSubmit{.value = std::move(answer)});
            } else if constexpr (std::same_as<T, R::OrderEdit>) {
                state.ui.send_msg(generic_failure(From::Msg::OrderEdit{}, DISCONNECTED));
            } else if constexpr (std::same_as<T, R::OrderCancel>) {
                state.ui.send_msg(generic_failure(From::Msg::OrderCancel{}, DISCONNECTED));
            } else if constexpr (std::same_as<T, R::StartQuotes>) {
                start_quotes(state, std::move(m.value));
            } else if constexpr (std::same_as<T, R::StartOrder>) {
                From::StartOrder answer;
                answer.order_id = m.value.order_id;
                answer.result = From::StartOrder::Result::Error{.value = std::string{NO_WALLET_DATA}};
                state.ui.send_msg(From::Msg::StartOrder{.value = std::move(answer)});
            } else if constexpr (std::same_as<T, R::AcceptQuote>) {
                From::AcceptQuote answer;
                answer.quote_id = m.value.quote_id;
                answer.result = From::AcceptQuote::Result::Error{.value = std::string{NO_WALLET_DATA}};
                state.ui.send_msg(From::Msg::AcceptQuote{.value = std::move(answer)});
            } else if constexpr (std::same_as<T, R::StopQuotes>) {
                state.start_quote_request.reset();
            } else if constexpr (std::same_as<T, R::MarketSubscribe> || std::same_as<T, R::MarketUnsubscribe> ||
                                 std::same_as<T, R::ChartsSubscribe> || std::same_as<T, R::ChartsUnsubscribe> ||
                                 std::same_as<T, R::LoadHistory>) {
                CORVANTA_LOG(debug, MODULE, "market request dropped: {}", DISCONNECTED);
            } else if constexpr (std::same_as<T, R::SignerResponse> || std::same_as<T, R::StopSession>) {
                CORVANTA_LOG(debug, MODULE, "no wallet_data, drop the UI response");
            } else {
                static_assert(sizeof(T) == 0, "every To variant is handled");
            }
        },
        std::move(msg));
}

}  // namespace

void process_ui_message(WorkerState& state, To::Msg::Variant msg)
{
    detect_suspend(state);
    {
        // The debug form is rendered from a To around the choice; the choice goes on unchanged.
        To to;
        to.msg = std::move(msg);
        debug_json::log_from_ui(to);
        msg = std::move(to.msg);
    }
    if (process_wallet_connect_ui_request(state, msg)) return;
    if (process_server_ui_request(state, msg)) return;
    dispatch(state, std::move(msg));
}

}  // namespace corvanta::client::worker
