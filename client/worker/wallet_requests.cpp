// Login, logout and the wallet's own requests, and the reload after each wallet
// notification. The trading-server side of the login (login id, registration data,
// connecting, address registration) belongs to the server session and is not wired
// in here yet.

#include "client/worker/wallet_requests.h"

#include <algorithm>
#include <mutex>

#include "client/wallet/helpers.h"
#include "client/wallet/records.h"
#include "common/cipher/cipher.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/jobs.h"
#include "client/worker/market_wiring.h"
#include "client/worker/server_wiring.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {

/// What the wallet requests keep between requests.
struct WalletRequests {
    /// The transaction the UI shows (ShowTransaction), sent again with every reload.
    std::optional<liquid::Txid> shown_txid;
    /// The UI's network settings; none: the environment's Electrum server.
    std::optional<protocol::To::NetworkSettings> network_choice;
};

namespace {

using protocol::From;
using protocol::To;

// Made on first use.
WalletRequests& own(WorkerState& state)
{
    if (!state.wallet_requests) state.wallet_requests = std::make_shared<WalletRequests>();
    return *state.wallet_requests;
}

const std::optional<To::NetworkSettings>& network_choice(const WorkerState& state)
{
    static const std::optional<To::NetworkSettings> none;
    return state.wallet_requests ? state.wallet_requests->network_choice : none;
}

constexpr std::string_view NO_WALLET = "wallet not found";
constexpr std::string_view NO_WALLET_DATA = "no wallet_data";
/// A receive address is handed out at most this far beyond the first unused one, so
/// a wallet restored elsewhere still finds every payment within the gap limit.
constexpr std::uint32_t MAX_RECV_AHEAD = 19;

/// Fixed for good: the login id tells a returning wallet from a new one across versions.
constexpr std::string_view LOGIN_ID_LABEL = "corvanta login id";

std::mutex g_timings_mutex;
wallet::UpdateTimings g_timings;

wallet::UpdateTimings update_timings()
{
    std::lock_guard lock{g_timings_mutex};
    return g_timings;
}

/// The worker's view of the single-signature session.
class SingleSigWalletSession final : public WalletSession {
public:
    explicit SingleSigWalletSession(std::shared_ptr<wallet::SingleSigSession> session) : m_session{std::move(session)} {}
    base::Result<wallet::WalletTxList> load_transactions(std::optional<wallet::TxFilter> filter) const override
    {
        return m_session->load_transactions(std::move(filter));
    }
    base::Result<wallet::UtxoMap> unspent_outputs() const override { return m_session->unspent_outputs(); }
    std::vector<wallet_kit::TxOutSecrets> output_secrets(const liquid::Txid& txid) const override
    {
        return m_session->output_secrets(txid);
    }
    base::Result<void> broadcast_tx(std::string_view tx_hex) const override
    {
        auto sent = m_session->broadcast_tx(tx_hex);
        if (!sent) return std::unexpected(sent.error());
        return {};
    }

private:
    std::shared_ptr<wallet::SingleSigSession> m_session;
};

wallet::ElectrumServer electrum_choice(const std::optional<To::NetworkSettings>& settings)
{
    wallet::ElectrumServer server;
    if (!settings) return server;
    std::visit(
        [&]<typename S>(const S& selected) {
            using R = To::NetworkSettings::Selected;
            if constexpr (std::same_as<S, R::Blockstream>) {
                server.kind = wallet::ElectrumServer::Kind::blockstream;
            } else if constexpr (std::same_as<S, R::CorvantaCn>) {
                server.kind = wallet::ElectrumServer::Kind::corvanta_cn;
            } else if constexpr (std::same_as<S, R::Custom>) {
                server.kind = wallet::ElectrumServer::Kind::custom;
                server.host = selected.value.host;
                server.port = static_cast<std::uint16_t>(std::clamp(selected.value.port, 0, 65535));
                server.use_tls = selected.value.use_tls;
            } else {
                server.kind = wallet::ElectrumServer::Kind::corvanta;
            }
        },
        settings->selected);
    return server;
}

std::optional<std::string> proxy_text(const std::optional<common::types::ProxyAddress>& proxy)
{
    if (!proxy) return std::nullopt;
    return proxy->host_port();
}

WalletNotificationKind to_notification(wallet::WalletEvent event)
{
    switch (event.kind) {
    case wallet::WalletEventKind::new_transaction:
        return notification::NewTx{};
    case wallet::WalletEventKind::new_block:
        return notification::NewBlock{};
    case wallet::WalletEventKind::sync_complete:
        return notification::SyncComplete{};
    case wallet::WalletEventKind::show_message:
        return notification::ShowMessage{std::move(event.text)};
    }
    return notification::Resync{};
}

/// The transactions of every account, one entry per txid, newest first.
wallet::WalletTxList merge_wallet_txs(const WalletData& wallet)
{
    wallet::WalletTxList merged;
    std::map<liquid::Txid, std::size_t> positions;
    for (const auto& [account, list] : wallet.txs) {
        (void)account;
        merged.tip_height = std::max(merged.tip_height, list.tip_height);
        for (const auto& tx : list.txs) {
            auto [it, inserted] = positions.try_emplace(tx.txid, merged.txs.size());
            if (inserted) {
                wallet::WalletTx copy{tx.txid, tx.block_height, tx.created_at_ms, tx.network_fee, tx.vsize, {}, {}};
                merged.txs.push_back(std::move(copy));
            }
            auto& entry = merged.txs[it->second];
            for (const auto& in : tx.inputs) entry.inputs.push_back(in.clone());
            for (const auto& out : tx.outputs) entry.outputs.push_back(out.clone());
        }
    }
    std::stable_sort(merged.txs.begin(), merged.txs.end(), [](const wallet::WalletTx& a, const wallet::WalletTx& b) {
        const auto key = [](const wallet::WalletTx& t) { return t.block_height == 0 ? UINT32_MAX : t.block_height; };
        return key(a) > key(b);
    });
    return merged;
}

void on_wallet_txs(WorkerState& state, Account account, base::Result<wallet::WalletTxList> result)
{
    if (!result) {
        CORVANTA_LOG(error, MODULE, "loading pending txs failed: {}", result.error().text());
        return;
    }
    if (!state.wallet_data) return;
    WalletData& wallet = *state.wallet_data;
    wallet.txs[account] = std::move(*result);
    const auto merged = merge_wallet_txs(wallet);
    std::vector<protocol::TransItem> items;
    items.reserve(merged.txs.size());
    for (const auto& tx : merged.txs)
        items.push_back(wallet::to_trans_item(tx, merged.tip_height, state.settings.tx_memos));
    auto find = [&](const std::string& txid) -> const protocol::TransItem* {
        for (const auto& item : items) {
            if (item.id == txid) return &item;
        }
        return nullptr;
    };
    if (wallet.pending_send_result) {
        if (const auto* item = find(wallet.pending_send_result->to_display_hex())) {
            From::SendResult answer;
            answer.result = From::SendResult::Result::TxItem{.value = *item};
            state.ui.send_msg(From::Msg::SendResult{.value = std::move(answer)});
            wallet.pending_send_result.reset();
        }
    }
    // Assets the wallet only has in its history (spent since, perhaps long ago) still need a
    // name and precision: the sessions list those of the whole history, not only of the
    // recent transactions loaded here.
    std::vector<liquid::AssetId> assets;
    for (const auto& [listed, list] : wallet.txs) {
        (void)listed;
        assets.insert(assets.end(), list.assets.begin(), list.assets.end());
    }
    for (const auto& tx : merged.txs) {
        for (const auto& in : tx.inputs) assets.push_back(in.asset);
        for (const auto& out : tx.outputs) assets.push_back(out.asset);
    }
    make_wallet_assets_known(state, assets);
    if (const auto& shown = own(state).shown_txid) {
        if (const auto* item = find(shown->to_display_hex())) {
            state.ui.send_msg(From::Msg::ShowTransaction{.value = {.tx = *item}});
        }
    }
    state.ui.send_msg(From::Msg::UpdatedTxs{.value = {.items = std::move(items)}});
}

void on_wallet_utxos(WorkerState& state, Account account, base::Result<wallet::UtxoMap> result)
{
    if (!result) {
        CORVANTA_LOG(error, MODULE, "loading utxos failed: {}", result.error().text());
        return;
    }
    if (!state.wallet_data) return;
    WalletData& wallet = *state.wallet_data;
    std::size_t count = 0;
    for (const auto& [asset, list] : *result) {
        (void)asset;
        count += list.size();
        for (const auto& utxo : list) {
            // Only ever raised while the worker runs: a spent output does not take back the
            // addresses registered for it, nor where the own-address search starts.
            if (utxo.account_type == wallet::AccountType::amp) {
                wallet.amp_last_index = std::max(wallet.amp_last_index, utxo.index);
                continue;
            }
            auto& last = utxo.account_type == wallet::AccountType::native_segwit ? wallet.native_last_index
                                                                                 : wallet.nested_last_index;
            auto& entry = last[utxo.is_internal ? 1 : 0];
            entry = std::max(entry, utxo.index);
        }
    }
    std::vector<liquid::AssetId> assets;
    for (const auto& [asset, list] : *result) assets.push_back(asset);
    make_wallet_assets_known(state, assets);
    CORVANTA_LOG(debug, MODULE, "loaded utxos: {}, account_id: {}", count, account_log_name(account));
    auto balances = wallet::utxo_balances(*result);
    wallet.utxos[account] = std::move(*result);
    on_wallet_utxos_changed(state);
    state.ui.send_msg(From::Msg::BalanceUpdate{
        .value = {.account = static_cast<std::int32_t>(account), .balances = std::move(balances)}});
    auto session = get_wallet_session(state, account);
    if (!session) {
        on_wallet_txs(state, account, std::unexpected(session.error()));
        return;
    }
    // Only the recent transactions (and the one the UI shows): the UI takes this list as the
    // unconfirmed ones, and the whole history is its own request (To.LoadTransactions).
    spawn_session_job(
        state.jobs, std::move(*session), state.wallet_callback_sender, account,
        [filter = wallet::TxFilter{.txid = own(state).shown_txid}](WalletSession& s) {
            return s.load_transactions(filter);
        },
        on_wallet_txs);
}

/// The login id of a mnemonic wallet: a key derived from the wallet kind written as
/// JSON, {"Mnemonic":{"mnemonic":"..."}}, as hex. The mnemonic has been validated, so
/// it holds only words and single spaces and needs no escaping.
std::string login_id_of(base::ByteSpan wallet_kind_json)
{
    const auto key = common::cipher::derive_key(wallet_kind_json, LOGIN_ID_LABEL);
    return base::to_hex(std::span<const std::uint8_t>{key.data(), 32});
}

std::string mnemonic_login_id(const base::SecretBytes& mnemonic)
{
    constexpr std::string_view prefix = R"({"Mnemonic":{"mnemonic":")";
    constexpr std::string_view suffix = R"("}})";
    base::SecretBytes text{prefix.size() + mnemonic.size() + suffix.size()};
    std::copy(prefix.begin(), prefix.end(), text.data());
    std::copy(mnemonic.span().begin(), mnemonic.span().end(), text.data() + prefix.size());
    std::copy(suffix.begin(), suffix.end(), text.data() + prefix.size() + mnemonic.size());
    return login_id_of(text.span());
}

void apply_login_id(WorkerState& state, const std::string& login_id)
{
    auto& settings = state.settings;
    if (!settings.login_id) {
        CORVANTA_LOG(debug, MODULE, "save new login_id: {}", login_id);
        settings.login_id = login_id;
        save_settings(state);
    } else if (*settings.login_id != login_id) {
        CORVANTA_LOG(warn, MODULE, "new login_id detected: {}, old_login_id: {}, reset settings...", login_id,
                     *settings.login_id);
        reset_login_settings(settings);
        settings.login_id = login_id;
        save_settings(state);
    }
}

/// What every single-signature session of this worker is made with.
wallet::SingleSigParams session_params(const WorkerState& state)
{
    wallet::SingleSigParams params;
    params.data_dir = state.data_dir;
    params.env = state.env;
    params.server = electrum_choice(network_choice(state));
    params.proxy = proxy_text(state.proxy);
    params.timings = update_timings();
    return params;
}

wallet::WalletNotify session_callback(const WorkerState& state)
{
    WalletCallbackSender sender = state.wallet_callback_sender;
    return [sender](wallet::WalletEvent event) { sender.notify(Account::REG, to_notification(std::move(event))); };
}

base::Result<std::shared_ptr<wallet::SingleSigSession>> create_session(const WorkerState& state,
                                                                       const base::SecretBytes& mnemonic)
{
    return wallet::SingleSigSession::create(session_params(state), mnemonic, session_callback(state));
}

// The AMP account of a Jade wallet logs in watch-only with the data its first login stored.
// The same port may hold another device later: data of other keys is made again. The
// device failing to give its part fails the login with its text; the backend failing
// leaves the wallet without its AMP account until the next login rather than locking the
// user out of the regular one.
base::Result<void> ensure_jade_amp_registration(WorkerState& state, const JadeWallet& jade)
{
    const auto& stored = state.settings.reg_info;
    if (stored && stored->watch_only && stored->watch_only->master_blinding_key.key == jade.master_blinding_key &&
        stored->watch_only->master_xpub_fingerprint.bytes() == jade.master_xpub.fingerprint()) {
        return {};
    }
    if (stored) {
        // Another wallet's keys: never used for this one. Its registered AMP addresses
        // are counted again.
        state.settings.reg_info.reset();
        state.settings.multi_sig_registered = 0;
        save_settings(state);
    }
    if (amp_session::backend_for_env(state.env).url.empty()) return {};  // a network without an AMP backend
    auto reg_info = register_jade_amp(state, jade);
    if (!reg_info) {
        CORVANTA_LOG(warn, MODULE, "AMP registration failed: {}", reg_info.error().text());
        if (reg_info.error().code() != base::ErrorCode::network) return std::unexpected(reg_info.error());
        show_message(state, "AMP connection failed: " + reg_info.error().text());
        return {};
    }
    state.settings.reg_info = std::move(*reg_info);
    save_settings(state);
    return {};
}

base::Result<std::shared_ptr<wallet::SingleSigSession>> create_jade_session(const WorkerState& state,
                                                                            const JadeWallet& jade)
{
    return wallet::SingleSigSession::create_watch_only(session_params(state), jade.native_descriptor, jade.nested_descriptor,
                                                       session_callback(state));
}

}  // namespace

void set_wallet_update_timings(const wallet::UpdateTimings& timings)
{
    std::lock_guard lock{g_timings_mutex};
    g_timings = timings;
}

void sync_wallet(WorkerState& state, Account account)
{
    CORVANTA_LOG(debug, MODULE, "sync wallet {}", account_log_name(account));
    auto session = get_wallet_session(state, account);
    if (!session) {
        on_wallet_utxos(state, account, std::unexpected(session.error()));
        return;
    }
    // Loads run on threads of their own and may answer out of order (an AMP account answers
    // from what it holds at once while its reload runs): only the newest answer so far counts.
    const std::uint64_t load = ++state.wallet_data->utxo_loads[account].started;
    spawn_session_job(
        state.jobs, std::move(*session), state.wallet_callback_sender, account,
        [](WalletSession& s) { return s.unspent_outputs(); },
        // Run only while the account's session is there (process_account_callback), so
        // with the wallet's data.
        [load](WorkerState& s, Account a, base::Result<wallet::UtxoMap> result) {
        auto& applied = s.wallet_data->utxo_loads[a].applied;
        if (load < applied) {
            CORVANTA_LOG(debug, MODULE, "dropping the outputs of an earlier load, account_id: {}", account_log_name(a));
            return;
        }
        applied = load;
        on_wallet_utxos(s, a, std::move(result));
        });
}

void request_wallet_sync(WorkerState& state)
{
    if (state.wallet_data && state.wallet_data->single_sig) state.wallet_data->single_sig->sync_now();
    sync_wallet(state, Account::REG);
}

namespace {

void finish_login(WorkerState& state, From::Login answer, const wallet::SingleSigSession& session)
{
    start_amp_session(state);

    state.ui.send_msg(From::Msg::SessionList{});
    CORVANTA_LOG(info, MODULE, "skip wallet sync delay");
    if (!state.wallet_data->wallet_loaded_sent) {
        state.wallet_data->wallet_loaded_sent = true;
        state.ui.send_msg(From::Msg::WalletLoaded{});
    }
    sync_wallet(state, Account::REG);
    if (get_wallet_session(state, Account::AMP_)) sync_wallet(state, Account::AMP_);
    answer.result = From::Login::Result::Success{.value = {.native_segwit_descriptor = session.native_segwit_descriptor(),
                                                           .nested_segwit_descriptor = session.nested_segwit_descriptor()}};
    state.ui.send_msg(From::Msg::Login{.value = std::move(answer)});
}

}  // namespace

void process_login(WorkerState& state, To::Login&& request)
{
    CORVANTA_LOG(debug, MODULE, "process login request...");
    From::Login answer;
    auto fail = [&](std::string text) {
        answer.result = From::Login::Result::ErrorMsg{.value = std::move(text)};
        state.ui.send_msg(From::Msg::Login{.value = std::move(answer)});
    };
    auto* mnemonic = std::get_if<To::Login::Wallet::Mnemonic>(&request.wallet);
    if (std::holds_alternative<std::monostate>(request.wallet)) return fail("empty login request");
    if (!mnemonic) {
        const auto& jade_id = std::get<To::Login::Wallet::JadeId>(request.wallet).value;
        auto jade = open_jade_wallet(state, jade_id);
        if (!jade) return fail(jade.error().text());
        auto session = create_jade_session(state, **jade);
        if (!session) return fail(session.error().text());
        if (state.wallet_data) state.wallet_data.reset();
        const auto login_json = jade_login_json(jade_id);
        apply_login_id(state, login_id_of(base::ByteSpan{reinterpret_cast<const std::uint8_t*>(login_json.data()),
                                                         login_json.size()}));
        if (auto registered = ensure_jade_amp_registration(state, **jade); !registered) {
            return fail(registered.error().text());
        }
        WalletData data;
        data.single_sig = *session;
        data.reg = std::make_shared<SingleSigWalletSession>(*session);
        data.jade = std::move(*jade);
        state.wallet_data = std::move(data);
        return finish_login(state, std::move(answer), **session);
    }

    auto session = create_session(state, mnemonic->value);
    if (!session) return fail(session.error().text());
    const auto key_network =
        env::env_data(state.env).mainnet_keys ? liquid::Bip32Network::mainnet : liquid::Bip32Network::testnet;
    auto master_key = wallet::wallet_master_key(mnemonic->value.view(), key_network);
    if (!master_key) return fail(master_key.error().text());
    if (state.wallet_data) state.wallet_data.reset();  // a second login replaces the first wallet
    apply_login_id(state, mnemonic_login_id(mnemonic->value));

    WalletData data;
    data.single_sig = *session;
    data.reg = std::make_shared<SingleSigWalletSession>(*session);
    data.mnemonic = mnemonic->value.clone();
    data.master_key = std::move(*master_key);
    state.wallet_data = std::move(data);
    finish_login(state, std::move(answer), **session);
}

void process_logout(WorkerState& state)
{
    CORVANTA_LOG(debug, MODULE, "process logout request...");
    // Dropping the wallet data ends the sessions, their threads and every per-wallet
    // flag (a registration still in flight included).
    state.wallet_data.reset();
    own(state).shown_txid.reset();
    reset_login_settings(state.settings);
    save_settings(state);
    state.ui.send_msg(From::Msg::Logout{});
}

namespace {

// The wallet's session built again with the same keys, so that its Electrum connection takes
// the current server and proxy.
void rebuild_wallet_session(WorkerState& state)
{
    if (!state.wallet_data || (!state.wallet_data->mnemonic && !state.wallet_data->jade)) return;
    auto session = state.wallet_data->mnemonic ? create_session(state, *state.wallet_data->mnemonic)
                                               : create_jade_session(state, *state.wallet_data->jade);
    if (!session) {
        // The old session goes on with the old connection rather than leaving the wallet empty.
        CORVANTA_LOG(error, MODULE, "rebuilding the wallet session failed: {}", session.error().text());
        return;
    }
    WalletData& wallet = *state.wallet_data;
    wallet.single_sig = *session;
    wallet.reg = std::make_shared<SingleSigWalletSession>(*session);
    sync_wallet(state, Account::REG);
}

}  // namespace

void process_network_settings(WorkerState& state, To::NetworkSettings&& settings)
{
    auto& choice = own(state).network_choice;
    const auto before = electrum_choice(choice);
    choice = std::move(settings);
    const auto after = electrum_choice(choice);
    if (before == after) return;
    CORVANTA_LOG(debug, MODULE, "new electrum server: {}:{}", after.host, after.port);
    rebuild_wallet_session(state);
}

void process_proxy_settings(WorkerState& state, std::optional<common::types::ProxyAddress> proxy)
{
    const bool changed = proxy != state.proxy;
    state.proxy = std::move(proxy);
    // The UI repeats the setting with every login: only a real change reconnects the wallet.
    if (changed) {
        rebuild_wallet_session(state);
        start_amp_session(state);
    }
}

void process_app_state(WorkerState& state, bool active)
{
    state.app_active = active;
    if (state.wallet_data && state.wallet_data->single_sig) state.wallet_data->single_sig->set_active(active);
    amp_set_active(state, active);
}

void process_get_recv_address(WorkerState& state, Account account)
{
    if (!state.wallet_data) return show_message(state, std::string{NO_WALLET_DATA});
    if (account == Account::AMP_) {
        auto address = amp_receive_address(state);
        if (!address) return show_message(state, address.error().text());
        state.ui.send_msg(From::Msg::RecvAddress{
            .value = {.addr = {.addr = address->address}, .account = static_cast<std::int32_t>(account)}});
        state.wallet_data->last_recv_address = std::move(*address);
        return;
    }
    const auto& session = state.wallet_data->single_sig;
    if (account != Account::REG || !session) return show_message(state, std::string{NO_WALLET});
    auto first_unused = session->get_address(false, std::nullopt);
    if (!first_unused) return show_message(state, first_unused.error().text());
    const std::uint32_t u = first_unused->index;
    const std::uint32_t index = std::min(std::max(state.settings.next_recv_address_index, u), u + MAX_RECV_AHEAD);
    auto address = session->get_address(false, index);
    if (!address) return show_message(state, address.error().text());
    state.settings.next_recv_address_index = index + 1;
    save_settings(state);
    state.ui.send_msg(From::Msg::RecvAddress{
        .value = {.addr = {.addr = address->address}, .account = static_cast<std::int32_t>(account)}});
    state.wallet_data->last_recv_address = std::move(*address);
}

void process_load_utxos(WorkerState& state, Account account)
{
    From::LoadUtxos answer;
    answer.account = static_cast<std::int32_t>(account);
    auto session = get_wallet_session(state, account);
    if (session && account == Account::AMP_) {
        // The AMP account's outputs come from its backend, which may be in the middle of a
        // reload: the UI is answered with the list the last reload brought (nothing before the
        // first) and is never kept waiting for the backend.
        const auto held = state.wallet_data->utxos.find(account);
        if (held != state.wallet_data->utxos.end()) answer.utxos = wallet::to_protocol_utxos(held->second);
        state.ui.send_msg(From::Msg::LoadUtxos{.value = std::move(answer)});
        return;
    }
    base::Result<wallet::UtxoMap> utxos = session ? (*session)->unspent_outputs()
                                                  : base::Result<wallet::UtxoMap>{std::unexpected(session.error())};
    if (!utxos) {
        CORVANTA_LOG(error, MODULE, "loading utxos failed: {}", utxos.error().text());
        answer.error_msg = utxos.error().text();
    } else {
        answer.utxos = wallet::to_protocol_utxos(*utxos);
    }
    state.ui.send_msg(From::Msg::LoadUtxos{.value = std::move(answer)});
}

void process_load_addresses(WorkerState& state, Account account)
{
    From::LoadAddresses answer;
    answer.account = static_cast<std::int32_t>(account);
    base::Result<std::vector<wallet::WalletAddress>> addresses = base::fail(base::ErrorCode::not_found, std::string{NO_WALLET_DATA});
    if (state.wallet_data && account == Account::REG && state.wallet_data->single_sig) {
        addresses = state.wallet_data->single_sig->load_addresses(state.settings.next_recv_address_index);
    } else if (state.wallet_data && account == Account::AMP_) {
        addresses = amp_addresses(state);
    } else if (state.wallet_data) {
        addresses = base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    }
    if (!addresses) {
        CORVANTA_LOG(error, MODULE, "loading addresses failed: {}", addresses.error().text());
        answer.error_msg = addresses.error().text();
    } else {
        for (const auto& address : *addresses) answer.addresses.push_back(wallet::to_protocol_address(address));
    }
    state.ui.send_msg(From::Msg::LoadAddresses{.value = std::move(answer)});
}

void process_load_transactions(WorkerState& state)
{
    From::LoadTransactions answer;
    if (state.wallet_data) {
        // Both accounts, each listed transaction once (a transfer between them included).
        WalletData merged_from;
        std::optional<base::Error> failure;
        // Both accounts are asked at once, each on a job of its own, and both answers awaited.
        using Answer = base::Result<wallet::WalletTxList>;
        std::vector<std::pair<Account, OneShotReceiver<Answer>>> asked;
        for (const auto account : {Account::REG, Account::AMP_}) {
            auto session = get_wallet_session(state, account);
            if (!session && account == Account::AMP_) continue;  // a wallet without an AMP account
            auto [reply, waiter] = make_oneshot<Answer>();
            if (session) {
                spawn_list_job(
                    state.jobs, std::move(*session), [](WalletSession& s) { return s.load_transactions(std::nullopt); },
                    std::move(reply));
            } else {
                (void)reply.send(Answer{std::unexpected(session.error())});
            }
            asked.emplace_back(account, std::move(waiter));
        }
        for (auto& [account, waiter] : asked) {
            auto got = waiter.recv();
            if (failure) continue;  // the other answer is only waited for
            auto list = got ? std::move(*got) : Answer{base::fail(base::ErrorCode::internal, "channel closed")};
            if (!list && account == Account::AMP_) {
                // A disconnected AMP account must not take the regular history with it: its
                // last loaded list stands in.
                CORVANTA_LOG(error, MODULE, "loading AMP transactions failed: {}", list.error().text());
                if (auto last = state.wallet_data->txs.find(account); last != state.wallet_data->txs.end()) {
                    for (const auto& tx : last->second.txs) {
                        wallet::WalletTx copy{tx.txid, tx.block_height, tx.created_at_ms, tx.network_fee, tx.vsize, {}, {}};
                        for (const auto& in : tx.inputs) copy.inputs.push_back(in.clone());
                        for (const auto& out : tx.outputs) copy.outputs.push_back(out.clone());
                        merged_from.txs[account].txs.push_back(std::move(copy));
                    }
                    merged_from.txs[account].tip_height = last->second.tip_height;
                }
                continue;
            }
            if (!list) {
                failure = list.error();
                continue;
            }
            merged_from.txs[account] = std::move(*list);
        }
        if (failure) {
            answer.error_msg = failure->text();
        } else {
            const auto list = merge_wallet_txs(merged_from);
            for (const auto& tx : list.txs)
                answer.txs.push_back(wallet::to_trans_item(tx, list.tip_height, state.settings.tx_memos));
        }
    }
    state.ui.send_msg(From::Msg::LoadTransactions{.value = std::move(answer)});
}

namespace {

/// The UI forwards txids it was handed (notification payloads among them): one that does not
/// read is refused with this text, never taken as a reason to stop.
std::string invalid_txid_text(std::string_view txid) { return "invalid txid: " + std::string{txid}; }

std::optional<liquid::Txid> ui_txid(const WorkerState& state, std::string_view txid, bool show)
{
    auto parsed = liquid::Txid::from_display_hex(txid);
    if (parsed) return *parsed;
    CORVANTA_LOG(error, MODULE, "{}", invalid_txid_text(txid));
    if (show) show_message(state, invalid_txid_text(txid));
    return std::nullopt;
}

}  // namespace

void process_set_memo(WorkerState& state, const std::string& txid, std::string memo)
{
    // The memo the user typed is not kept: they are told so rather than left to find it gone.
    auto parsed = ui_txid(state, txid, true);
    if (!parsed) return;
    state.settings.tx_memos[*parsed] = std::move(memo);
    save_settings(state);
}

void process_blinded_values(WorkerState& state, const std::string& txid)
{
    auto parsed = ui_txid(state, txid, false);
    if (!parsed) {
        From::BlindedValues answer;
        answer.txid = txid;
        answer.result = From::BlindedValues::Result::ErrorMsg{.value = invalid_txid_text(txid)};
        state.ui.send_msg(From::Msg::BlindedValues{.value = std::move(answer)});
        return;
    }
    std::vector<std::string> parts;
    // The regular account's outputs, then the AMP account's: both sessions answer from what
    // they hold, so a transaction between the two accounts shows all of the wallet's outputs.
    for (const auto account : {Account::REG, Account::AMP_}) {
        auto session = get_wallet_session(state, account);
        if (!session) continue;
        for (const auto& out : (*session)->output_secrets(*parsed)) {
            parts.push_back(wallet::blinded_values_part(out.value, out.asset, out.vbf.span(), out.abf.span()));
        }
    }
    if (auto stored = state.settings.tx_secrets.find(*parsed); stored != state.settings.tx_secrets.end()) {
        for (const auto& out : stored->second) {
            parts.push_back(wallet::blinded_values_part(out.value, out.asset, out.value_bf.secret().span(),
                                                        out.asset_bf.secret().span()));
        }
    }
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
    From::BlindedValues answer;
    answer.txid = txid;
    answer.result = From::BlindedValues::Result::BlindedValues{.value = std::move(text)};
    state.ui.send_msg(From::Msg::BlindedValues{.value = std::move(answer)});
}

void process_show_transaction(WorkerState& state, const std::optional<std::string>& txid)
{
    if (!state.wallet_data) return;
    std::optional<liquid::Txid> shown;
    if (txid) {
        // The transaction shown before stays shown.
        auto parsed = ui_txid(state, *txid, true);
        if (!parsed) return;
        shown = *parsed;
    }
    own(state).shown_txid = shown;
    sync_wallet(state, Account::REG);
    if (get_wallet_session(state, Account::AMP_)) sync_wallet(state, Account::AMP_);
}

}  // namespace corvanta::client::worker
