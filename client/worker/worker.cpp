/*
 * Builds the worker's state and then drives it on one thread, one event at a time. The main
 * function runs the start-up steps, attaches the wirings and enters the loop, which waits on the
 * channel no longer than the earliest timer allows. It then either runs that timer or passes the
 * message to a dispatcher that picks the handler by message type. Handlers share one state and run
 * one after another, so a slow one delays the timers and messages behind it. Events of the server
 * link come back through a set of hooks that join it to the market, swap and wallet code.
 */
#include "client/worker/worker.h"

#include <chrono>
#include <system_error>

#include "client/settings/files.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/market_wiring.h"
#include "client/worker/proxy_choice.h"
#include "client/worker/registration_wiring.h"
#include "client/worker/registry_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/swap_wiring.h"
#include "client/worker/timers.h"
#include "client/worker/ui_requests.h"
#include "client/worker/wallet_connect_wiring.h"
#include "client/worker/wallet_notifications.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"
#include "common/files/files.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {
namespace {

using Clock = std::chrono::steady_clock;
// The comparison is strict: a handler that takes exactly 100 ms stays silent, one that takes 140
// ms is logged as "0.140 seconds".
constexpr auto SLOW_HANDLER = std::chrono::milliseconds{100};

void send_env_settings(const WorkerState& state)
{
    const auto& network = env::network_data(state.env);
    protocol::From::EnvSettings settings;
    settings.policy_asset_id = std::string{network.policy_asset_id};
    settings.usdt_asset_id = std::string{network.usdt_asset_id};
    settings.eurx_asset_id = std::string{network.eurx_asset_id};
    state.ui.send_msg(protocol::From::Msg::EnvSettings{.value = std::move(settings)});
}

void process_account_callback(WorkerState& state, message::AccountCallback&& m)
{
    // The session is looked up only to learn that the account still has one. The callback gets the
    // whole state and runs on this same thread straight after, so the wallet data cannot go away
    // between the check and the call.
    const auto session = get_wallet_session(state, m.account);
    if (!session) {
        // A late result of a wallet that was logged out must not run against a new one.
        CORVANTA_LOG(debug, MODULE, "ignore wallet event: {}", session.error().text());
        return;
    }
    m.callback(state);
}

// Tells the loop whether to go on after a message; exit comes from Quit alone.
enum class Next { go_on, exit };

Next dispatch(WorkerState& state, WorkerMessage&& msg)
{
    // The branches are chosen at compile time from the message's type. The last one asserts that
    // only Quit is left, so a new alternative in WorkerMessage without a branch here fails to
    // compile instead of ending the worker.
    return std::visit(
        [&](auto&& m) -> Next {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::same_as<M, message::Ui>) {
                process_ui_message(state, std::move(m.msg));
            } else if constexpr (std::same_as<M, message::ServerEvent>) {
                process_server_event(state, std::move(m.event));
            } else if constexpr (std::same_as<M, message::AccountCallback>) {
                process_account_callback(state, std::move(m));
            } else if constexpr (std::same_as<M, message::WalletNotification>) {
                process_wallet_notification(state, m.account, std::move(m.kind));
            } else if constexpr (std::same_as<M, message::Push>) {
                process_background_message(m.payload, std::move(m.reply));
            } else if constexpr (std::same_as<M, message::WalletConnect>) {
                process_wallet_connect_message(state, std::move(m));
            } else {
                static_assert(std::same_as<M, message::Quit>);
                CORVANTA_LOG(warn, MODULE, "quit message received, exit");
                return Next::exit;
            }
            return Next::go_on;
        },
        std::move(msg));
}

// What the server link's events mean to the wirings above it: a market notification goes to
// the swaps ("quote", "maker_sign", "tx_broadcast") or else to the market session.
ServerLinkHooks server_link_hooks()
{
    ServerLinkHooks hooks;
    hooks.market_notification = [](WorkerState& state, const api::market_api::Notification& notification) {
        const auto market = server_market(state);
        // The swaps see the notification first; a true result means they took it, and the market
        // session then does not get it. Without a market session neither sees it.
        if (!market || process_swap_notification(state, *market, notification)) return;
        market_notification(*market, notification);
    };
    hooks.login_requests_sent = [](WorkerState& state) {
        if (const auto market = server_market(state)) market_start(*market);
    };
    hooks.disconnected = [](WorkerState& state) {
        if (const auto market = server_market(state)) market_reset(*market);
    };
    hooks.device_ready = [](WorkerState& state) { register_addresses(state); };
    hooks.local_message = [](WorkerState& state) { request_wallet_sync(state); };
    return hooks;
}

}  // namespace

void start_worker(WorkerState& state)
{
    // The UI learns the network's assets before anything else, settings file included.
    send_env_settings(state);

    // Owner-only: the wallet's stores and settings live below it.
    if (auto made = common::files::create_private_dirs(state.data_dir); !made) {
        // Without it every save would fail unseen and the wallet would forget what it did.
        common::panic("can't create data path: " + state.data_dir.string() + ": " + made.error().text());
    }
    // Loaded before the wirings start and before any request is handled, because the assignment
    // replaces the settings as a whole and would discard a change made earlier.
    state.settings = settings::load_settings(state.data_dir);
    init_worker_registry(state);
    CORVANTA_LOG(debug, MODULE, "proxy: None");
}

void run_worker_loop(WorkerState& state, WorkerReceiver& receiver)
{
    while (true) {
        std::optional<WorkerMessage> msg;
        // Asked again on each round, since the handler that just ran may have added or cancelled
        // timers.
        if (const auto due = state.timers.next_due()) {
            auto [status, value] = receiver.recv_until(*due);
            if (status == RecvStatus::timeout) {
                // The timer leaves the queue before its handler runs, so a handler that adds the
                // same kind again does not lose the new entry. The queue cannot be empty here:
                // next_due has just returned a time, and only this thread changes the timers.
                const auto kind = state.timers.pop_earliest();
                if (!kind) common::panic("must exist");
                CORVANTA_LOG(debug, MODULE, "process timer event: {}", timer_kind_name(*kind));
                process_timer(state, *kind);
                continue;
            }
            // Timers still queued when the channel closes are not run.
            if (status == RecvStatus::closed) return;
            msg = std::move(value);
        } else {
            // With no timer pending the wait has no deadline. None is needed, because timers are
            // added on this thread, which is blocked until a message arrives.
            msg = receiver.recv();
            if (!msg) return;
        }

        // Only messages are measured; the timer branch has already gone back to the top of the
        // loop.
        const auto started = Clock::now();
        if (dispatch(state, std::move(*msg)) == Next::exit) return;
        const auto took = Clock::now() - started;
        if (took > SLOW_HANDLER) {
            CORVANTA_LOG(warn, MODULE, "processing time: {:.3f} seconds",
                         std::chrono::duration<double>(took).count());
        }
        if (state.ui.post_failed()) {
            CORVANTA_LOG(warn, MODULE, "ui stopped, exit");
            return;
        }
    }
}

void worker_main_loop(env::Env env, WorkerSender self_sender, WorkerReceiver receiver, EventSink sink,
                      std::filesystem::path work_dir, std::string version)
{
    WorkerState state{env, std::move(work_dir), std::move(version), UiSender{std::move(sink)}, self_sender};
    start_worker(state);
    start_jade_wiring(state);
    state.wallet_connect = make_wallet_connect_wiring(self_sender);
    // Last use of self_sender, hence the move; the state and the wallet-connect wiring were given
    // it above. A new step that needs the sender has to come before this one.
    state.server = start_server_wiring(state, std::move(self_sender), server_link_hooks());
    // Before any connection is made: a proxy named by SOCKS_SERVER applies to all of them.
    apply_proxy_choice(state, std::nullopt);
    run_worker_loop(state, receiver);
    // `receiver` goes with this frame's caller; the state (sessions, pending callbacks) goes here.
}

}  // namespace corvanta::client::worker
