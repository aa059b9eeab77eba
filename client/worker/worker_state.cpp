// What every wiring shares, beneath them all: the session lookups, the master key, the
// message and log helpers, the settings file and the wallet's next receive address.

#include "client/worker/worker_state.h"

#include <algorithm>

#include "client/settings/files.h"
#include "common/log/log.h"

namespace corvanta::client::worker {
namespace {

// Addresses handed out ahead of the first unused one stay within the wallet's scan gap, so
// funds sent to any of them are found.
constexpr std::uint32_t MAX_AHEAD = 19;

}  // namespace

// Anything other than REG is written as "Amp", the same split that get_wallet_session makes.
std::string_view account_log_name(Account account) { return account == Account::REG ? "Reg" : "Amp"; }

void WalletCallbackSender::operator()(Account account, WorkerCallback callback) const
{
    // The callback is move-only and goes into the message, so the caller has nothing left to retry
    // with if the send fails.
    const auto sent = m_sender.send(message::AccountCallback{account, std::move(callback)});
    if (!sent) CORVANTA_LOG(debug, MODULE, "sending wallet event failed: {}", sent.error().text());
}

// GCC 12 reports the moved variant's inactive AmpConnected member as maybe uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void WalletCallbackSender::notify(Account account, WalletNotificationKind kind) const
{
    const auto sent = m_sender.send(message::WalletNotification{account, std::move(kind)});
    if (!sent) CORVANTA_LOG(debug, MODULE, "sending wallet notification failed: {}", sent.error().text());
}
#pragma GCC diagnostic pop

base::Result<std::shared_ptr<WalletSession>> get_wallet_session(const WorkerState& state, Account account)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, "wallet not found");
    // Both branches are references to the stored pointer, so nothing is copied until the return.
    // That copy shares ownership: a caller may keep the session past a logout, though by then an
    // AMP session has been stopped. A wallet without an AMP session ends in the same error as no
    // wallet.
    const auto& session = account == Account::REG ? state.wallet_data->reg : state.wallet_data->amp.get();
    if (!session) return base::fail(base::ErrorCode::not_found, "wallet not found");
    return session;
}

base::Result<liquid::ExtendedPrivateKey> software_master_key(const WorkerState& state)
{
    if (!state.wallet_data || !state.wallet_data->master_key)
        return base::fail(base::ErrorCode::not_found, "xprivs are not set");
    // The caller owns its clone, which is separate from the key wiped at logout.
    return state.wallet_data->master_key->clone();
}

base::Result<wallet::WalletAddress> fresh_external_address(WorkerState& state)
{
    if (!state.wallet_data || !state.wallet_data->single_sig)
        return base::fail(base::ErrorCode::not_found, "no wallet_data");
    const auto& session = *state.wallet_data->single_sig;
    // Without an index the session answers with its first unused address, the lower bound for the
    // choice below.
    auto first_unused = session.get_address(false, std::nullopt);
    if (!first_unused) return std::unexpected(first_unused.error());
    const std::uint32_t u = first_unused->index;
    // Clamps the stored index to the range from u to u + 19. With u = 3, a stored 0 gives 3, a
    // stored 10 gives 10 and a stored 30 gives 22.
    const std::uint32_t index = std::min(std::max(state.settings.next_recv_address_index, u), u + MAX_AHEAD);
    auto address = session.get_address(false, index);
    if (!address) return std::unexpected(address.error());
    // Advanced only once the address is derived, so an error above leaves the settings as they
    // were. A failed save is just logged, and the address is still returned.
    state.settings.next_recv_address_index = index + 1;
    save_settings(state);
    return address;
}

void show_message(const WorkerState& state, std::string text)
{
    // Logged first, because the next line moves the text away.
    CORVANTA_LOG(info, MODULE, "show message: {}", text);
    state.ui.send_msg(protocol::From::Msg::ShowMessage{.value = {.text = std::move(text)}});
}

void save_settings(const WorkerState& state)
{
    if (auto saved = settings::save_settings(state.data_dir, state.settings); !saved) {
        CORVANTA_LOG(error, MODULE, "saving settings failed: {}", saved.error().text());
    }
}

void reset_login_settings(records::Settings& settings)
{
    // Starts from defaults and copies back what survives, so a field added to Settings is reset at
    // login unless it is also listed here. Nothing is written to disk; that is left to the caller.
    records::Settings fresh;
    fresh.single_sig_registered = settings.single_sig_registered;
    fresh.single_sig_registered_native = settings.single_sig_registered_native;
    // If this fell back to 0, fresh_external_address would start again at the first unused index:
    // with 5 unused and 8 stored, it would give out 5 a second time.
    fresh.next_recv_address_index = settings.next_recv_address_index;
    settings = std::move(fresh);
}

}  // namespace corvanta::client::worker
