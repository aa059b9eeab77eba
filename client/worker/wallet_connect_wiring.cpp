/*
 * Ties the wallet-connect state machine to the worker's wallet, settings, server runtime and UI. A
 * login builds one heap-held client that joins the signing code, the state machine and a relay
 * connection; UI requests and relay events then reach the state machine on the worker thread, and
 * its effects leave through ports. Relay callbacks touch no worker state: they queue messages
 * stamped with a connection generation, and stale stamps are discarded. A sign check lists the
 * accounts first, which also records where each coin sits for the later key derivation.
 */
#include "client/worker/wallet_connect_wiring.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "client/env/env.h"
#include "client/session/session.h"
#include "client/wallet_connect/key_signer.h"
#include "client/wallet_connect/kit_account.h"
#include "client/wallet_connect/pset_sign_requests.h"
#include "client/wallet_connect/wallet_connect_side.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/wallet_connect/link.h"
#include "common/wallet_key/wallet_key.h"
#include "common/ws_client/ws_client.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/hash.h"
#include "liquid/descriptor/descriptor.h"
#include "wallet_kit/signer.h"

namespace corvanta::client::worker {

namespace cwc = client::wallet_connect;
namespace wc = common::wallet_connect;
using protocol::To;

namespace {

// The product's web host: https login and sign links must point there.
constexpr std::string_view WEB_HOST = "corvanta.app";

/// One account of the single-signature session as the sign check sees it: its unspent coins
/// and the scripts of both chains up to a gap past the last used or handed-out index.
class SessionAccountView final : public cwc::AccountView {
public:
    // The window of scripts is computed once here and does not grow afterwards; the owner builds a
    // fresh view for each listing. `ends` holds one exclusive bound per chain, external first,
    // internal second.
    SessionAccountView(liquid::CtDescriptor descriptor, std::map<liquid::OutPoint, cwc::OwnedCoin> coins,
                       std::array<std::uint32_t, 2> ends)
        : m_descriptor{std::move(descriptor)}, m_coins{std::move(coins)}
    {
        // A descriptor with a single branch yields external scripts only. If the highest index
        // seen on a chain is 7, its end is 8 and scripts 0 to 7 + SCRIPT_GAP are kept; an
        // untouched chain has end 0 and still gets the first SCRIPT_GAP scripts.
        for (std::uint32_t chain = 0; chain < 2 && chain < m_descriptor.branch_count(); ++chain) {
            for (std::uint32_t index = 0; index < ends[chain] + cwc::SCRIPT_GAP; ++index) {
                if (auto script = m_descriptor.script_pubkey(chain, index)) m_scripts.push_back(script->bytes());
            }
        }
    }

    [[nodiscard]] std::optional<cwc::OwnedCoin> coin(const liquid::OutPoint& outpoint) const override
    {
        auto it = m_coins.find(outpoint);
        return it == m_coins.end() ? std::nullopt : std::optional<cwc::OwnedCoin>{it->second};
    }

    [[nodiscard]] std::optional<base::Secret<32>> blinding_key(const liquid::Script& script) const override
    {
        // The key is derived from whatever script is passed in, so derivation alone does not show
        // that the script belongs to this account. The search of the window does, and a script
        // outside it gets no key.
        if (std::find(m_scripts.begin(), m_scripts.end(), script.bytes()) == m_scripts.end()) return std::nullopt;
        auto key = m_descriptor.master_blinding_key().blinding_private_key(script.span());
        if (!key) return std::nullopt;
        return key->secret().clone();
    }

private:
    liquid::CtDescriptor m_descriptor;
    std::map<liquid::OutPoint, cwc::OwnedCoin> m_coins;
    std::vector<base::Bytes> m_scripts;
};

/// Where one of the wallet's coins sits in its account.
struct CoinPlace {
    wallet::AccountType type = wallet::AccountType::native_segwit;
    std::uint32_t chain = 0;
    std::uint32_t index = 0;
};

/// Software keys for a mnemonic wallet, the device for a Jade wallet.
class WalletInputSigner final : public cwc::InputSigner {
public:
    WalletInputSigner(WorkerState& state, cwc::CoinKeyLookup lookup) : m_state{state}, m_keys{std::move(lookup)} {}
    base::Result<void> sign_inputs(liquid::Pset& pset, std::span<const std::uint32_t> inputs) override
    {
        // Chosen on each call: with a device wallet the device signs and the key lookup is not
        // used for these inputs.
        if (wallet_jade(m_state)) return jade_sign_pset_inputs(m_state, pset, inputs);
        return m_keys.sign_inputs(pset, inputs);
    }

private:
    WorkerState& m_state;
    cwc::KeyInputSigner m_keys;
};

/// The sign check and the signing over the logged-in wallet: views of both accounts of the
/// single-signature session, keys derived from the mnemonic only while signing.
class WalletSigning {
public:
    // The lambdas capture `this` and the requests take the signer, so the object must stay at one
    // address for its whole life. RelayClient holds it by value and is itself kept behind a
    // unique_ptr. Network and policy asset are read once here, which is enough because a new
    // session gets a new client.
    explicit WalletSigning(WorkerState& state)
        : m_state{state},
          m_signer{state, [this](const liquid::OutPoint& outpoint) { return coin_key(outpoint); }},
          m_requests{network(state), policy_asset(state), [this] { return accounts(); }, m_signer,
                     [this](const liquid::AssetId& asset) { ensure_known(asset); }}
    {
    }

    cwc::SignRequests& requests() { return m_requests; }

private:
    static liquid::Network network(const WorkerState& state)
    {
        if (state.wallet_data && state.wallet_data->single_sig) return state.wallet_data->single_sig->network();
        return liquid::Network::liquid;
    }

    static liquid::AssetId policy_asset(const WorkerState& state)
    {
        auto id = liquid::AssetId::from_display_hex(env::network_data(state.env).policy_asset_id);
        return id ? *id : liquid::AssetId{};
    }

    // Rebuilds the views and the coin places from the session's current state. The returned
    // pointers belong to m_views and last until the next call clears it. An empty result means no
    // session or no readable coin list, so no coin is recognised as the wallet's own.
    std::vector<const cwc::AccountView*> accounts()
    {
        m_views.clear();
        m_places.clear();
        std::vector<const cwc::AccountView*> out;
        if (!m_state.wallet_data || !m_state.wallet_data->single_sig) return out;
        const auto& session = *m_state.wallet_data->single_sig;
        auto utxos = session.unspent_outputs();
        if (!utxos) {
            CORVANTA_LOG(error, MODULE, "wallet-connect: loading utxos failed: {}", utxos.error().text());
            return out;
        }
        // A failure here is tolerated: the script window then follows the unspent coins alone.
        auto handed_out = session.load_addresses(m_state.settings.next_recv_address_index);
        // Both accounts share one coin list, so each pass filters by account type. An unusable
        // descriptor skips just its own account, before any of its coins are recorded in m_places.
        for (const auto type : {wallet::AccountType::native_segwit, wallet::AccountType::nested_segwit}) {
            const auto text = type == wallet::AccountType::native_segwit ? session.native_segwit_descriptor()
                                                                         : session.nested_segwit_descriptor();
            auto descriptor = liquid::CtDescriptor::parse(text.view());
            if (!descriptor) {
                CORVANTA_LOG(error, MODULE, "wallet-connect: descriptor unusable: {}", descriptor.error().text());
                continue;
            }
            std::map<liquid::OutPoint, cwc::OwnedCoin> coins;
            std::array<std::uint32_t, 2> ends{};
            for (const auto& [asset, list] : *utxos) {
                for (const auto& utxo : list) {
                    if (utxo.account_type != type) continue;
                    const std::uint32_t chain = utxo.is_internal ? 1 : 0;
                    coins[utxo.outpoint] = cwc::OwnedCoin{utxo.secrets.asset, utxo.secrets.value};
                    m_places[utxo.outpoint] = CoinPlace{type, chain, utxo.index};
                    // Index plus one, because the bound is exclusive: a coin at index 4 moves the
                    // end to at least 5.
                    ends[chain] = std::max(ends[chain], utxo.index + 1);
                }
            }
            if (handed_out) {
                for (const auto& address : *handed_out) {
                    if (address.account_type != type) continue;
                    const std::uint32_t chain = address.is_internal ? 1 : 0;
                    ends[chain] = std::max(ends[chain], address.index + 1);
                }
            }
            m_views.push_back(std::make_unique<SessionAccountView>(std::move(*descriptor), std::move(coins), ends));
            // The views live on the heap, so this pointer survives m_views growing in the next
            // pass.
            out.push_back(m_views.back().get());
        }
        return out;
    }

    // Finds the private key for one coin from the place that the latest accounts() call recorded,
    // so that listing must come before signing. Unknown coins, wallets without a mnemonic and
    // coins the session can no longer spend give nullopt.
    std::optional<cwc::CoinKey> coin_key(const liquid::OutPoint& outpoint)
    {
        auto place = m_places.find(outpoint);
        if (place == m_places.end() || !m_state.wallet_data || !m_state.wallet_data->single_sig ||
            !m_state.wallet_data->mnemonic) {
            return std::nullopt;
        }
        const auto& session = *m_state.wallet_data->single_sig;
        auto txout = session.spendable_txout(outpoint);
        if (!txout) return std::nullopt;
        auto master = software_master_key(m_state);
        if (!master) return std::nullopt;
        // Purpose 84 is the BIP84 path for native segwit and 49 the BIP49 path for nested segwit.
        // A native coin at internal index 5 gives m/84'/coin'/0'/1/5; the bare hardened flag in
        // the path is account 0'.
        const std::uint32_t purpose = place->second.type == wallet::AccountType::native_segwit ? 84 : 49;
        const std::array<std::uint32_t, 5> path{purpose | liquid::BIP32_HARDENED,
                                                wallet_kit::coin_type(session.network()) | liquid::BIP32_HARDENED,
                                                liquid::BIP32_HARDENED, place->second.chain, place->second.index};
        auto child = master->derive_path(path);
        if (!child) return std::nullopt;
        // The output's value travels with the key because a segwit signature hash commits to the
        // amount being spent.
        return cwc::CoinKey{child->private_key().clone(), txout->value};
    }

    // Asks for the details of an asset that the server link's asset store does not hold yet.
    // Without a store it does nothing.
    void ensure_known(const liquid::AssetId& asset)
    {
        auto* assets = server_assets(m_state);
        if (!assets) return;
        if (assets->contains(asset)) return;
        assets->load_unknown_assets({asset}, true);
    }

    WorkerState& m_state;
    WalletInputSigner m_signer;
    cwc::PsetSignRequests m_requests;
    std::vector<std::unique_ptr<SessionAccountView>> m_views;
    std::map<liquid::OutPoint, CoinPlace> m_places;
};

/// The wallet-connect key pair of a mnemonic wallet: derived from the digest of its seed, so
/// the relay sees the same identity for the same wallet on every installation.
std::optional<liquid::PrivateKey> wallet_connect_key(const base::SecretBytes& mnemonic, liquid::Network network)
{
    auto seed = liquid::mnemonic_to_seed(mnemonic.view(), "");
    if (!seed) return std::nullopt;
    auto material = liquid::sha256(seed->span());
    auto key = common::wallet_key::derive(material, network);
    // The digest is key material, so it is wiped with a call that the optimiser may not drop, on
    // success and on failure of the derivation alike.
    OPENSSL_cleanse(material.data(), material.size());
    return key;
}

}  // namespace

/// The relay client of one login.
struct RelayClient {
    explicit RelayClient(WorkerState& state) : signing{state} {}
    std::uint64_t generation = 0;
    /// The login's session, to tell a new login from a failed one.
    const wallet::SingleSigSession* session = nullptr;
    // Declared before `side`, which is built from its requests(); members are destroyed in reverse
    // order, so the signing code outlives the state machine that uses it.
    WalletSigning signing;
    std::optional<cwc::WalletConnectSide> side;
    /// Last, so it goes first: its final events are dropped by generation.
    std::optional<common::ws_client::WsClient> relay;
};

struct WalletConnectWiring {
    explicit WalletConnectWiring(WorkerSender sender_) : sender{std::move(sender_)} {}
    WorkerSender sender;
    // Counts connections across all logins and is not reset on logout, so a late event of an old
    // client cannot match a new one.
    std::uint64_t generation = 0;
    std::unique_ptr<RelayClient> client;
};

std::shared_ptr<WalletConnectWiring> make_wallet_connect_wiring(WorkerSender self_sender)
{
    return std::make_shared<WalletConnectWiring>(std::move(self_sender));
}

namespace {

// The common gate of the handlers: null when there is no wiring, no login or no finished state
// machine. A non-null client may still lack a relay, so callers that need one check for it.
RelayClient* active_client(WorkerState& state)
{
    if (!state.wallet_connect || !state.wallet_connect->client || !state.wallet_connect->client->side) return nullptr;
    return state.wallet_connect->client.get();
}

/// The relay connection through the proxy in force.
void open_relay(WorkerState& state, RelayClient& client)
{
    auto& wiring = *state.wallet_connect;
    if (client.relay && client.side && client.side->state().connected()) {
        // The old connection's own Disconnected is dropped with its generation: tell the state now.
        client.side->process({wc::input::Transport{common::ws_client::event::Disconnected{}}});
    }
    client.relay.reset();
    // Advanced even if no connection follows. When connection 3 is replaced by 4, messages stamped
    // 3 that still wait in the worker channel fail the check in process_wallet_connect_message.
    client.generation = ++wiring.generation;
    const auto executor = server_executor(state);
    // Without a server runtime the client stays in place with no relay; a later restart can still
    // open one.
    if (!executor) return;
    common::ws_client::Options options;
    options.proxy = state.proxy;
    const auto url = env::relay_url(state.env);
    CORVANTA_LOG(debug, MODULE, "wallet-connect relay: {}", url);
    // Captures copies of the sender and the generation, not the state, because the callback runs
    // on the runtime thread.
    auto post = [sender = wiring.sender, generation = client.generation](wc::WalletConnectInput input) {
        // A worker that is gone takes no more events; nothing to report.
        (void)sender.send(message::WalletConnect{generation, std::move(input)});
    };
    client.relay.emplace(
        common::ws_client::start(url, *executor, cwc::make_event_callback(std::move(post)), std::move(options)));
    // A new connection does not know whether the app is in front, so it is told at once; later
    // changes come through wallet_connect_app_state.
    common::ws_client::set_active(*client.relay, state.app_active);
}

// Returns the stored id, or creates and saves one on first use. If the random source fails,
// nothing is stored, so the next login tries again.
std::optional<api::InstallId> install_id(WorkerState& state)
{
    if (state.settings.install_id) return state.settings.install_id;
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        CORVANTA_LOG(error, MODULE, "no random install id: the OS random source failed");
        return std::nullopt;
    }
    state.settings.install_id = api::InstallId{bytes};
    save_settings(state);
    return state.settings.install_id;
}

void send_link(WorkerState& state, const std::string& url)
{
    // Parsed before the client is looked up, so an unreadable link is reported even when no client
    // runs. A readable link without a client is dropped silently.
    auto link = wc::parse_wallet_connect_link(url, WEB_HOST);
    if (!link) {
        show_message(state, fmt::format("{}: {}", link.error().text(), url));
        return;
    }
    if (auto* client = active_client(state)) client->side->process({wc::input::AppLink{std::move(*link)}});
}

}  // namespace

void start_wallet_connect(WorkerState& state)
{
    if (!state.wallet_connect) return;
    auto& wiring = *state.wallet_connect;
    // A client needs a session and a source for its key, either a mnemonic or a Jade device. If
    // one is missing, a client left from an earlier wallet is dropped too.
    if (!state.wallet_data || !state.wallet_data->single_sig || (!state.wallet_data->mnemonic && !state.wallet_data->jade)) {
        wiring.client.reset();
        return;
    }
    // The session's address serves as the login's identity. The same pointer means the wallet did
    // not change, and the running client keeps its connection and state.
    const auto* session = state.wallet_data->single_sig.get();
    if (wiring.client && wiring.client->session == session) return;  // the login failed; the wallet stays
    wiring.client.reset();

    std::optional<liquid::PrivateKey> key;
    if (state.wallet_data->mnemonic) {
        key = wallet_connect_key(*state.wallet_data->mnemonic, session->network());
    } else if (auto material = jade_wallet_connect_material(*state.wallet_data->jade)) {
        // The device supplies the key material in place of the seed digest. If it gives none,
        // `key` stays empty and the start ends below with an error line.
        key = common::wallet_key::derive(material->span(), session->network());
    }
    auto id = install_id(state);
    if (!key || !id) {
        CORVANTA_LOG(error, MODULE, "wallet-connect not started: no wallet key or install id");
        return;
    }
    auto client = std::make_unique<RelayClient>(state);
    client->session = session;
    const auto descriptor = session->native_segwit_descriptor();
    wc::WalletConnectState wallet_state{std::string{descriptor.view()}, *id, std::move(*key)};
    cwc::Ports ports;
    ports.send_ui = [&state](protocol::From from) { send_ui_message(state, std::move(from)); };
    // Looks the client up at each call instead of holding a pointer, so a command issued while no
    // relay is open is dropped. The ports hold `state` by reference, so the state must outlive the
    // client.
    ports.send_relay = [&state](common::ws_client::Command command) {
        auto* active = active_client(state);
        if (active && active->relay) common::ws_client::send(*active->relay, std::move(command));
    };
    ports.show_message = [&state](std::string text) { show_message(state, std::move(text)); };
    client->side.emplace(std::move(wallet_state), std::move(ports), client->signing.requests());
    // Installed before any input is processed, because the send_relay port finds the client only
    // through the wiring.
    wiring.client = std::move(client);
    if (state.push_token && !state.push_token->view().empty()) {
        wiring.client->side->process({wc::input::RegisterFcmToken{state.push_token->clone()}});
    }
    open_relay(state, *wiring.client);
}

// The proxy in `state` must already be the new one, since open_relay reads it from there. The
// state machine and its signing code are kept; only the connection is replaced.
void restart_wallet_connect_relay(WorkerState& state)
{
    if (auto* client = active_client(state)) open_relay(state, *client);
}

void stop_wallet_connect(WorkerState& state)
{
    // The wiring itself stays, with its sender and generation counter, ready for the next login.
    if (state.wallet_connect) state.wallet_connect->client.reset();
}

void process_wallet_connect_message(WorkerState& state, message::WalletConnect&& m)
{
    auto* client = active_client(state);
    // Inputs of a logged-out wallet or of a replaced connection: nothing to do, nothing to say.
    if (!client || !state.wallet_data || m.generation != client->generation) return;
    client->side->process(std::move(m.input));
}

void process_app_link(WorkerState& state, const std::string& url)
{
    if (!state.wallet_data) return show_message(state, "Create or import a new wallet");
    send_link(state, url);
}

void process_signer_response(WorkerState& state, const To::SignerResponse& response)
{
    if (!state.wallet_data) {
        CORVANTA_LOG(debug, MODULE, "no wallet_data, drop the UI response");
        return;
    }
    // With a wallet but no running client the answer is dropped without a log line.
    if (auto* client = active_client(state)) client->side->signer_response(response.req_id, response.accept);
}

void process_stop_session(WorkerState& state, const To::StopSession& request)
{
    if (!state.wallet_data) {
        CORVANTA_LOG(debug, MODULE, "no wallet_data, drop the UI response");
        return;
    }
    if (auto* client = active_client(state)) client->side->stop_session(request.session_id);
}

void wallet_connect_push_token(WorkerState& state, const base::SecretBytes& token)
{
    auto* client = active_client(state);
    // An empty token is ignored here, as it is at login. The token is copied, so the caller keeps
    // its own.
    if (client && !token.empty()) client->side->process({wc::input::RegisterFcmToken{api::SecretText{token.view()}}});
}

void wallet_connect_app_state(WorkerState& state, bool active)
{
    auto* client = active_client(state);
    // With no connection open nothing is lost: open_relay applies state.app_active to the next
    // one.
    if (client && client->relay) common::ws_client::set_active(*client->relay, active);
}

}  // namespace corvanta::client::worker
