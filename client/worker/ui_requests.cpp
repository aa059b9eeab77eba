// The routing of `To` requests: one entry per choice of the `To` variant, naming the handler
// that serves it. Each handler gives the answer the worker gives in its state (no wallet, no
// server link) itself, so a request is never handed on after it was acted on. A request
// that several wirings take part in names each of them in its entry, in the order they act.
// A choice without an entry does not compile.

#include "client/worker/ui_requests.h"

#include <variant>

#include "client/debug_json/debug_json.h"
#include "client/protocol/codec.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/market_wiring.h"
#include "client/worker/peg_requests.h"
#include "client/worker/pin_requests.h"
#include "client/worker/proxy_choice.h"
#include "client/worker/push_message.h"
#include "client/worker/registry_wiring.h"
#include "client/worker/send_requests.h"
#include "client/worker/server_wiring.h"
#include "client/worker/suspend_check.h"
#include "client/worker/swap_wiring.h"
#include "client/worker/wallet_connect_wiring.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;
using R = To::Msg;

constexpr std::string_view NO_WALLET_DATA = "no wallet_data";

// Requests name accounts by number; only REG and AMP exist, anything else is a UI bug.
Account checked_account(std::int32_t number)
{
    const auto account = protocol::account_from_i32(number);
    if (!account) common::panic("must be valid");
    return *account;
}

void detect_suspend(WorkerState& state)
{
    if (const auto drift = state.suspend.take_drift()) {
        CORVANTA_LOG(debug, MODULE, "system suspend detected: {}s", drift->count());
        amp_check_connection(state);
        on_suspend_detected(state);
    }
}

// Showing an address on a device needs a device wallet; the checks of the address itself
// come first, so a mismatch is reported as such whatever the wallet.
void jade_verify_address(WorkerState& state, const std::string& addr)
{
    const auto fail = [&](std::string_view text) {
        state.ui.send_msg(From::Msg::JadeVerifyAddress{
            .value = protocol::GenericResponse{.success = false, .error_msg = std::string{text}}});
    };
    if (!state.wallet_data) return fail(NO_WALLET_DATA);
    const auto& last = state.wallet_data->last_recv_address;
    if (!last) return fail("no last_recv_address");
    if (last->address != addr) return fail("Condition failed: `latest_address.address.to_string() == msg.addr`");
    process_jade_verify_address(state, *last);
}

// ---- The table.

template <typename T>
void route(WorkerState& state, T&& msg) = delete;

void route(WorkerState& state, R::Login&& m)
{
    // A failed login leaves the wallet that was there (if any) and its sessions as they are.
    const auto* before = state.wallet_data ? state.wallet_data->single_sig.get() : nullptr;
    process_login(state, std::move(m.value));
    const auto* after = state.wallet_data ? state.wallet_data->single_sig.get() : nullptr;
    // The market session and the server link, then wallet-connect, for a new wallet.
    if (after != nullptr && after != before) {
        start_market(state);
        on_wallet_login(state, before != nullptr);
    }
    start_wallet_connect(state);
}

void route(WorkerState& state, R::Logout&&)
{
    process_logout(state);
    stop_market(state);
    on_wallet_logout(state);
    stop_wallet_connect(state);
}

void route(WorkerState& state, R::NetworkSettings&& m)
{
    // The server link's choice, then the wallet's Electrum server, then the registry.
    server_network_settings(state, m.value);
    process_network_settings(state, std::move(m.value));
    spawn_worker_registry_refresh(state);
}

void route(WorkerState& state, R::ProxySettings&& m) { apply_proxy_choice(state, m.value.proxy); }

void route(WorkerState& state, R::UpdatePushToken&& m)
{
    // Kept for later logins; wallet-connect and the server link take it now.
    state.push_token = api::SecretText{m.value.token.view()};
    wallet_connect_push_token(state, m.value.token);
    server_push_token(state);
}

void route(WorkerState& state, R::EncryptPin&& m) { process_encrypt_pin(state, m.value); }
void route(WorkerState& state, R::DecryptPin&& m) { process_decrypt_pin(state, m.value); }
void route(WorkerState&, R::PushMessage&& m) { process_background_message(m.value, std::nullopt); }

void route(WorkerState& state, R::AppState&& m)
{
    // The relay connection and the server link follow the app, then the wallets' polling.
    wallet_connect_app_state(state, m.value.active);
    server_app_state(state, m.value.active);
    process_app_state(state, m.value.active);
}

void route(WorkerState& state, R::ActivePage&& m)
{
    const auto page = protocol::active_page_from_i32(m.value);
    if (!page) common::panic("must be valid");
    server_active_page(state, *page);
}

void route(WorkerState& state, R::AppLink&& m) { process_app_link(state, m.value.url); }
void route(WorkerState& state, R::SignerResponse&& m) { process_signer_response(state, m.value); }
void route(WorkerState& state, R::StopSession&& m) { process_stop_session(state, m.value); }

void route(WorkerState& state, R::SetMemo&& m) { process_set_memo(state, m.value.txid, std::move(m.value.memo)); }
void route(WorkerState& state, R::GetRecvAddress&& m) { process_get_recv_address(state, checked_account(m.value)); }
void route(WorkerState& state, R::CreateTx&& m) { process_create_tx(state, std::move(m.value)); }
void route(WorkerState& state, R::SendTx&& m) { process_send_tx(state, std::move(m.value.id)); }
void route(WorkerState& state, R::BlindedValues&& m) { process_blinded_values(state, m.value.txid); }
void route(WorkerState& state, R::LoadUtxos&& m) { process_load_utxos(state, checked_account(m.value)); }
void route(WorkerState& state, R::LoadAddresses&& m) { process_load_addresses(state, checked_account(m.value)); }
void route(WorkerState& state, R::LoadTransactions&&) { process_load_transactions(state); }
void route(WorkerState& state, R::ShowTransaction&& m) { process_show_transaction(state, m.value.txid); }

void route(WorkerState& state, R::PegInRequest&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::PegOutRequest&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::PegOutAmount&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::PegEdit&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::AssetDetails&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::PortfolioPrices&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::ConversionRates&& m) { process_server_request(state, std::move(m)); }
void route(WorkerState& state, R::GaidStatus&& m) { process_server_request(state, std::move(m)); }

void route(WorkerState& state, R::JadeRescan&&) { process_jade_rescan(state); }
void route(WorkerState& state, R::JadeUnlock&&) { process_jade_unlock(state); }
void route(WorkerState& state, R::JadeVerifyAddress&& m) { jade_verify_address(state, m.value.addr); }

void route(WorkerState& state, R::MarketSubscribe&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::MarketUnsubscribe&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::OrderSubmit&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::OrderEdit&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::OrderCancel&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::ChartsSubscribe&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::ChartsUnsubscribe&& m) { process_market_request(state, std::move(m)); }
void route(WorkerState& state, R::LoadHistory&& m) { process_market_request(state, std::move(m)); }

void route(WorkerState& state, R::StartQuotes&& m) { process_start_quotes(state, std::move(m.value)); }
void route(WorkerState& state, R::StopQuotes&&) { process_stop_quotes(state); }
void route(WorkerState& state, R::AcceptQuote&& m) { process_accept_quote(state, m.value.quote_id); }
void route(WorkerState& state, R::StartOrder&& m)
{
    process_start_order(state, m.value.order_id, std::move(m.value.private_id));
}

void route(WorkerState&, std::monostate&&) { common::panic("empty message"); }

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
    std::visit([&](auto&& m) { route(state, std::move(m)); }, std::move(msg));
}

}  // namespace corvanta::client::worker
