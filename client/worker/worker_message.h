#pragma once
// The messages of the worker's channel: every other thread and task reaches the
// worker only through one of these.

#include <cstdint>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "client/protocol/messages.h"
#include "client/worker/channel.h"
#include "client/worker/push_message.h"
#include "common/wallet_connect/state.h"
#include "common/ws/manual.h"

namespace corvanta::client::worker {

struct WorkerState;

using Account = protocol::Account;

/// A one-shot function that the worker runs against its own state. Move-only, so a
/// callback can carry a move-only result (a secret, a reply channel).
class WorkerCallback {
public:
    WorkerCallback() = default;
    template <typename F>
        requires(!std::same_as<std::decay_t<F>, WorkerCallback>)
    WorkerCallback(F&& f) : m_fn{std::forward<F>(f)}  // NOLINT: implicit on purpose
    {
    }

    /// Runs the callback once; a second call or an empty callback does nothing.
    void operator()(WorkerState& state)
    {
        if (auto fn = std::exchange(m_fn, nullptr)) fn(state);
    }
    explicit operator bool() const { return static_cast<bool>(m_fn); }

private:
    // reference_wrapper rather than WorkerState&: GCC 12's move_only_function takes the size
    // of a referenced parameter type, and WorkerState is not complete here.
    std::move_only_function<void(std::reference_wrapper<WorkerState>)> m_fn;
};

/// Kinds of wallet notification, from the wallet sessions' own threads.
namespace notification {
struct NewTx {};
struct NewBlock {};
struct SyncComplete {};
struct ShowMessage {
    std::string text;
};
struct AmpConnected {
    std::string amp_id;
    std::uint32_t amp_subaccount = 0;
};
struct AmpDisconnected {};
struct AmpFailed {
    std::string error;
};
struct Resync {};
}  // namespace notification

using WalletNotificationKind =
    std::variant<notification::NewTx, notification::NewBlock, notification::SyncComplete, notification::ShowMessage,
                 notification::AmpConnected, notification::AmpDisconnected, notification::AmpFailed,
                 notification::Resync>;

namespace message {
/// The decoded choice of one `To` request (`corvanta_send_request`).
struct Ui {
    protocol::To::Msg::Variant msg;
};
/// One event of the main server connection, for the server session (server_wiring.h).
struct ServerEvent {
    common::ws::manual::WsEvent event;
};
/// A result of a job that ran elsewhere, to run against the state of `account`'s wallet.
struct AccountCallback {
    Account account = Account::REG;
    WorkerCallback callback;
};
struct WalletNotification {
    Account account = Account::REG;
    WalletNotificationKind kind;
};
/// A push payload from `corvanta_process_background`, with the caller's reply channel.
struct Push {
    std::string payload;
    std::optional<OneShotSender<PushHandled>> reply;
};
/// An input of the wallet-connect relay client started as `generation` (wallet_connect_wiring.h).
struct WalletConnect {
    std::uint64_t generation = 0;
    common::wallet_connect::WalletConnectInput input;
};
struct Quit {};
}  // namespace message

using WorkerMessage = std::variant<message::Ui, message::ServerEvent, message::AccountCallback,
                                   message::WalletNotification, message::Push, message::WalletConnect, message::Quit>;

using WorkerSender = Sender<WorkerMessage>;
using WorkerReceiver = Receiver<WorkerMessage>;

}  // namespace corvanta::client::worker
