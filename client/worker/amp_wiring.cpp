/*
 * Runs the wallet's AMP account for the worker: its session, its registration keys, its addresses
 * and its signatures. start_amp_session logs in with the mnemonic or a Jade's stored keys and puts
 * the session into wallet_data, where the other functions reach it through amp_session_of. Once
 * connected, on_amp_connected stores a software wallet's service key and user path in reg_info,
 * and the address functions rebuild the account's multisig scripts from these. Spending takes two
 * signatures: the user's, made here from the master key, and the one the session obtains.
 */
#include "client/worker/amp_wiring.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "amp/keys/scripts.h"
#include "client/amp_session/jade_signer.h"
#include "client/swap/sign.h"
#include "client/wallet/helpers.h"
#include "client/worker/jade_wallet.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "liquid/tx/address.h"

namespace corvanta::client::worker {
namespace {

constexpr std::string_view NO_WALLET = "wallet not found";
constexpr std::string_view NO_WALLET_DATA = "no wallet_data";

/// The AMP account as the worker's wallet session.
class AmpWalletSession final : public WalletSession {
public:
    // The session must not be null, since the methods use it without a test.
    explicit AmpWalletSession(std::shared_ptr<amp_session::AmpSession> session) : m_session{std::move(session)} {}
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
        return m_session->broadcast_tx(std::string{tx_hex});
    }
    void stop() const override
    {
        // The order matters: the session is told to stop before the wait, which blocks the caller
        // for up to five seconds. Past that bound the call just logs and returns.
        m_session->stop();
        // Its thread must not outlive the wallet (the process may be ending); a signer stuck
        // on its device is not waited for past the bound.
        if (!m_session->wait_ended(std::chrono::seconds{5})) {
            CORVANTA_LOG(warn, MODULE, "AMP session did not end in time");
        }
    }
    [[nodiscard]] const std::shared_ptr<amp_session::AmpSession>& session() const { return m_session; }

private:
    // Shared with whoever called amp_session_of, so the session object can outlive this wrapper.
    // Dropping the wrapper is therefore not the same as ending the session; stop does that.
    std::shared_ptr<amp_session::AmpSession> m_session;
};

WalletNotificationKind to_notification(amp_session::AmpNotification n)
{
    return std::visit(
        []<typename N>(N& note) -> WalletNotificationKind {
            namespace an = amp_session::notification;
            if constexpr (std::same_as<N, an::Connected>) {
                return notification::AmpConnected{std::move(note.gaid), note.subaccount};
            } else if constexpr (std::same_as<N, an::Disconnected>) {
                return notification::AmpDisconnected{};
            } else if constexpr (std::same_as<N, an::Failed>) {
                return notification::AmpFailed{std::move(note.error)};
            } else if constexpr (std::same_as<N, an::UtxosChanged>) {
                return notification::Resync{};
            } else if constexpr (std::same_as<N, an::NewBlock>) {
                return notification::NewBlock{};
            } else {
                // This branch takes every kind not named above, so a kind added later is reported
                // as NewTx until it gets a branch of its own.
                return notification::NewTx{};
            }
        },
        n);
}

liquid::Network network_of(const WorkerState& state)
{
    return amp::network_row(amp_session::amp_network(state.env)).address_params;
}

/// A Jade wallet's AMP login: watch-only with the keys its registration stored, the device's
/// signer when the account must sign. None without registration data of this device.
std::optional<amp_session::HardwareLogin> jade_amp_login(const WorkerState& state)
{
    // Precondition: wallet_data is set; start_amp_session checks it before calling.
    const auto jade = state.wallet_data->jade;
    const auto& reg_info = state.settings.reg_info;
    if (!jade || !reg_info || !reg_info->watch_only) return std::nullopt;
    auto user_xpub = liquid::ExtendedPublicKey::from_base58(reg_info->watch_only->amp_user_xpub.text);
    if (!user_xpub) {
        CORVANTA_LOG(error, MODULE, "AMP user key unreadable: {}", user_xpub.error().text());
        return std::nullopt;
    }
    const auto network = amp_session::amp_network(state.env);
    const auto jade_network = jade_network_for_env(state.env);
    // The first member builds a signer on demand. It captures the handle and both networks by
    // value and nothing of the worker state, so it stays valid after this call returns.
    return amp_session::HardwareLogin{
        [handle = jade->handle, network, jade_network]() -> std::shared_ptr<const amp::AmpSigner> {
            return std::make_shared<amp_session::JadeSigner>(handle, network, jade_network);
        },
        std::move(*user_xpub), jade->master_blinding_key.clone()};
}

/// The account's user key: read from the device at registration for a hardware wallet,
/// the registration's user path under the master key for a software wallet.
base::Result<liquid::ExtendedPublicKey> amp_user_xpub(const WorkerState& state, const records::RegInfo& info)
{
    // The presence of watch_only tells the two kinds of wallet apart. The software branch derives
    // with the private key, since hardened steps cannot be taken from a public one, and then
    // strips the result to its public half.
    if (info.watch_only) return liquid::ExtendedPublicKey::from_base58(info.watch_only->amp_user_xpub.text);
    auto master = software_master_key(state);
    if (!master) return std::unexpected(master.error());
    auto user = master->derive_path(info.amp_user_path);
    if (!user) return std::unexpected(user.error());
    return user->neuter();
}

/// The wallet's SLIP-77 key: the device's for a Jade login, the mnemonic's otherwise.
base::Result<liquid::MasterBlindingKey> amp_master_blinding_key(const WalletData& wallet)
{
    // The device's key is tried first, so the mnemonic is used just for a wallet without a Jade.
    // With neither there is no key to derive from, and the call fails.
    if (wallet.jade) return jade_slip77_key(*wallet.jade);
    if (!wallet.mnemonic) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET_DATA});
    return wallet::wallet_master_blinding_key(wallet.mnemonic->view());
}

}  // namespace

void start_amp_session(WorkerState& state)
{
    if (!state.wallet_data) return;
    amp_session::SessionParams params;
    // A wallet with a mnemonic logs in with it; a Jade login is tried only without one. If neither
    // works the function returns early and leaves whatever session wallet_data already holds in
    // place.
    if (state.wallet_data->mnemonic) {
        params.login = amp_session::MnemonicLogin{state.wallet_data->mnemonic->clone()};
    } else if (auto login = jade_amp_login(state)) {
        params.login = std::move(*login);
    } else {
        return;
    }
    params.data_dir = state.data_dir;
    params.proxy = state.proxy;
    params.env = state.env;
    params.backend = amp_session::backend_for_env(state.env);
    params.timings = amp_session::timings_for_env(state.env);
    // Copied so that the session's callback holds a sender of its own and never reaches into the
    // worker state.
    WalletCallbackSender sender = state.wallet_callback_sender;
    auto session = amp_session::AmpSession::start(std::move(params), [sender](amp_session::AmpNotification n) {
        sender.notify(Account::AMP_, to_notification(std::move(n)));
    });
    // The old session (if any) is stopped: a job still waiting on it fails now and lets go.
    state.wallet_data->amp = std::make_shared<AmpWalletSession>(std::move(session));
    // amp_set_active reaches just the session that exists when it is called, so one started while
    // the app is inactive has to be told separately.
    if (!state.app_active) amp_set_active(state, false);
}

std::shared_ptr<amp_session::AmpSession> amp_session_of(const WorkerState& state)
{
    if (!state.wallet_data) return nullptr;
    // The cast gives null when the slot is empty or holds another kind of WalletSession, so
    // callers need a single null test for "no AMP session".
    const auto amp = std::dynamic_pointer_cast<AmpWalletSession>(state.wallet_data->amp.get());
    return amp ? amp->session() : nullptr;
}

base::Result<wallet::WalletAddress> amp_receive_address(const WorkerState& state)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET_DATA});
    const auto session = amp_session_of(state);
    if (!session) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    auto address = session->receive_address();
    if (!address) return std::unexpected(address.error());
    return std::move(address->address);
}

base::Result<std::vector<wallet::WalletAddress>> amp_addresses(const WorkerState& state)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET_DATA});
    const auto session = amp_session_of(state);
    if (!session) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    return session->addresses();
}

void amp_set_active(const WorkerState& state, bool active)
{
    if (const auto session = amp_session_of(state)) session->set_active(active);
}

void amp_check_connection(const WorkerState& state)
{
    if (const auto session = amp_session_of(state)) session->check_connection();
}

void on_amp_connected(WorkerState& state, std::uint32_t subaccount)
{
    if (!state.wallet_data) return;
    // Without a software master key nothing is changed here, so a hardware wallet keeps the
    // reg_info from its registration.
    if (auto master = software_master_key(state)) {
        const auto path = amp::user_path(subaccount);
        // Saved in reg_info as the account's base path; amp_user_xpub derives the user key from
        // it, and amp_own_address extends it with the address index.
        const std::vector<std::uint32_t> user_path(path.begin(), path.end());
        const std::array<std::uint32_t, 1> registration{amp::REGISTRATION_PATH};
        auto reg_key = master->derive_path(registration);
        // The service's key depends on the key at the registration path, the network and the
        // subaccount. A failed derivation is folded into the same result type, so the one test
        // below covers both steps.
        auto service = reg_key ? amp::service_xpub_for_subaccount(amp_session::backend_for_env(state.env).service,
                                                                  amp_session::amp_network(state.env),
                                                                  base::to_hex(amp::gait_path_for_key(reg_key->neuter())),
                                                                  subaccount)
                               : amp::fail(amp::Error::signer(reg_key.error().text()));
        if (!service) {
            CORVANTA_LOG(error, MODULE, "AMP registration data failed: {}", service.error().display());
        } else {
            records::RegInfo info{std::nullopt, records::ExtendedPubKey{service->to_base58()}, user_path};
            // A reconnect with the same keys must neither write the settings nor reset the count.
            // With 40 addresses registered, the same info keeps 40, while a changed service key or
            // path sets it to 0 and saves. With no earlier info the count is left alone.
            if (state.settings.reg_info != info) {
                // Registered AMP addresses belong to the old keys: count them again.
                if (state.settings.reg_info) state.settings.multi_sig_registered = 0;
                state.settings.reg_info = std::move(info);
                save_settings(state);
            }
        }
    }
}

base::Result<std::vector<std::string>> amp_registration_addresses(const WorkerState& state, std::uint32_t first,
                                                                 std::uint32_t end)
{
    const auto& info = state.settings.reg_info;
    if (!info) return base::fail(base::ErrorCode::not_found, "no reg_info");
    auto service = liquid::ExtendedPublicKey::from_base58(info->amp_service_xpub.text);
    if (!service) return std::unexpected(service.error());
    const auto user_key = amp_user_xpub(state, *info);
    if (!user_key) return std::unexpected(user_key.error());
    std::vector<std::string> out;
    // The range is half open: first 5 and end 8 give pointers 5, 6 and 7, and first equal to end
    // gives an empty list. A failure at one pointer fails the whole call, so a caller never gets a
    // list with gaps.
    for (std::uint32_t pointer = first; pointer < end; ++pointer) {
        auto script = amp::amp_multisig_script(*user_key, *service, pointer);
        if (!script) return base::fail(base::ErrorCode::invalid_input, script.error().display());
        // The 2-key script is wrapped as P2WSH and then as P2SH. No blinding key is passed, so
        // these are the unconfidential forms.
        auto text = liquid::encode_address(network_of(state), liquid::p2sh_of(liquid::p2wsh_of(*script)), std::nullopt);
        if (!text) return std::unexpected(text.error());
        out.push_back(std::move(*text));
    }
    return out;
}

std::vector<const wallet::WalletUtxo*> amp_outputs(const WalletData& wallet)
{
    // The pointers lead into wallet.utxos, so they hold only until that map or its lists change.
    // Use the result at once and do not store it.
    std::vector<const wallet::WalletUtxo*> out;
    if (auto found = wallet.utxos.find(Account::AMP_); found != wallet.utxos.end()) {
        for (const auto& [asset, list] : found->second) {
            (void)asset;
            for (const auto& u : list) out.push_back(&u);
        }
    }
    return out;
}

// Ownership is shown by rederiving the account's script at each candidate pointer until one equals
// the address's script, and then by comparing the blinding key. An address that does not parse,
// matches no pointer or has a different blinding key gives the same not_found error.
base::Result<wallet::WalletAddress> amp_own_address(const WorkerState& state, const std::string& text)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET_DATA});
    const auto& info = state.settings.reg_info;
    if (!info) return base::fail(base::ErrorCode::not_found, "no amp_subaccount");
    auto service = liquid::ExtendedPublicKey::from_base58(info->amp_service_xpub.text);
    if (!service) return std::unexpected(service.error());
    const auto user = amp_user_xpub(state, *info);
    if (!user) return std::unexpected(user.error());
    const auto& user_key = *user;
    const std::uint32_t top = state.wallet_data->amp_last_index;
    constexpr std::uint32_t AHEAD = 10000;
    const auto not_found = [&] {
        return base::fail(base::ErrorCode::not_found,
                          fmt::format("can't find own AMP address {}, max_pointer: {}", text, std::uint64_t{top} + AHEAD));
    };
    auto address = liquid::parse_address(text, network_of(state));
    if (!address) return not_found();
    std::optional<std::uint32_t> found;
    // A pointer whose script cannot be built counts as no match, so the search goes on.
    const auto matches = [&](std::uint32_t pointer) {
        auto script = amp::amp_multisig_script(user_key, *service, pointer);
        return script && liquid::p2sh_of(liquid::p2wsh_of(*script)) == address->script_pubkey;
    };
    // Known indexes are tried first, newest to oldest. The loop tests pointer - 1, so the unsigned
    // counter can stop at 0 without wrapping: a last index of 3 tries 2, 1 and 0, and the next
    // loop goes on with 3 up to 10002.
    for (std::uint32_t pointer = top; pointer > 0 && !found; --pointer) {
        if (matches(pointer - 1)) found = pointer - 1;
    }
    // The counter has 64 bits because top + AHEAD could wrap in 32: 4294967290 + 10000 would
    // become 9994 and end the loop at once.
    for (std::uint64_t pointer = top; pointer < std::uint64_t{top} + AHEAD && !found; ++pointer) {
        // From this value on BIP32 child numbers are hardened, and those cannot be derived from
        // the public keys used here.
        if (pointer >= 0x80000000U) break;
        if (matches(static_cast<std::uint32_t>(pointer))) found = static_cast<std::uint32_t>(pointer);
    }
    if (!found) return not_found();
    // Funds sent to the right script under another blinding key could not be opened.
    auto master_blinding = amp_master_blinding_key(*state.wallet_data);
    if (!master_blinding) return std::unexpected(master_blinding.error());
    auto blinding = master_blinding->blinding_public_key(address->script_pubkey.span());
    // SLIP-77 derives the blinding key from the script, so each script has one expected key. An
    // address without a blinding key fails this comparison too.
    if (!blinding || address->blinding_pubkey != blinding->compressed()) return not_found();
    wallet::WalletAddress own;
    own.address = text;
    auto unconfidential = liquid::encode_address(network_of(state), address->script_pubkey, std::nullopt);
    if (!unconfidential) return std::unexpected(unconfidential.error());
    own.unconfidential_address = std::move(*unconfidential);
    own.index = *found;
    own.account_type = wallet::AccountType::amp;
    own.path = info->amp_user_path;
    own.path.push_back(*found);
    return own;
}

base::Result<liquid::PrivateKey> amp_user_key(const liquid::ExtendedPrivateKey& master, const wallet::WalletUtxo& utxo)
{
    // The subaccount comes from the coin itself and not from reg_info, so the key fits the account
    // that the coin was paid to.
    const auto path = amp::user_path(utxo.amp_subaccount);
    const std::array<std::uint32_t, 4> at{path[0], path[1], path[2], utxo.index};
    auto key = master.derive_path(at);
    if (!key) return std::unexpected(key.error());
    // Cloned because the extended key that owns it is local and ends with this call.
    return key->private_key().clone();
}

bool spends_amp_outputs(const WorkerState& state, const liquid::Pset& pset)
{
    // Without a wallet no input can be the account's, so the answer is false and cosign_amp_inputs
    // returns its text unchanged.
    if (!state.wallet_data) return false;
    std::set<liquid::OutPoint> ours;
    for (const auto* u : amp_outputs(*state.wallet_data)) ours.insert(u->outpoint);
    return std::any_of(pset.inputs().begin(), pset.inputs().end(),
                       [&](const liquid::PsetInput& in) { return ours.contains(in.prevout()); });
}

base::Result<liquid::Pset> sign_amp_inputs(const WorkerState& state, liquid::Pset pset,
                                           const std::vector<std::string>& blinding_nonces)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    const auto session = amp_session_of(state);
    if (!session) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    // The user's half of the multisig is signed here with the software master key; without one the
    // call fails before the PSET is touched.
    auto master = software_master_key(state);
    if (!master) return std::unexpected(master.error());
    std::vector<swap::WalletOutput> outputs;
    for (const auto* u : amp_outputs(*state.wallet_data)) {
        // Signing needs both the spent output and its witness script. A coin lacking either is
        // left out, so an input spending it gets no user signature here.
        if (!u->txout || !u->witness_script) continue;
        outputs.push_back(swap::WalletOutput{u->outpoint, swap::WalletType::amp, u->txout->script_pubkey,
                                             u->txout->value, u->secrets.asset, liquid::Amount{u->secrets.value},
                                             u->witness_script});
    }
    // A WalletOutput is built without the subaccount and index that the key path needs, so the key
    // callback goes back to the full coin by its outpoint.
    const auto output_at = [&](const liquid::OutPoint& point) -> const wallet::WalletUtxo* {
        for (const auto* u : amp_outputs(*state.wallet_data)) {
            if (u->outpoint == point) return u;
        }
        return nullptr;
    };
    auto signed_count = swap::sign_wallet_inputs(
        pset, outputs,
        [&](const swap::WalletOutput& out) -> base::Result<liquid::PrivateKey> {
            const wallet::WalletUtxo* utxo = output_at(out.outpoint);
            if (!utxo) return base::fail(base::ErrorCode::not_found, "AMP output not found");
            return amp_user_key(*master, *utxo);
        },
        std::nullopt);
    // Only the error is looked at, not the count. The backend's signature is requested last, on a
    // PSET that already holds the user's.
    if (!signed_count) return std::unexpected(signed_count.error());
    return session->sign_pset(std::move(pset), blinding_nonces);
}

base::Result<liquid::Pset> amp_cosign(const WorkerState& state, liquid::Pset pset,
                                      const std::vector<std::string>& blinding_nonces)
{
    // Unlike sign_amp_inputs, this adds no user signature: the PSET must already carry it, and no
    // master key is needed.
    const auto session = amp_session_of(state);
    if (!session) return base::fail(base::ErrorCode::not_found, std::string{NO_WALLET});
    return session->sign_pset(std::move(pset), blinding_nonces);
}

base::Result<std::pair<liquid::Script, std::vector<base::Bytes>>> amp_placeholder_input(const wallet::WalletUtxo& utxo)
{
    if (!utxo.witness_script) return base::fail(base::ErrorCode::internal, "AMP output without its witness script");
    // Two DER signatures of the longest standard form (an R with its top bit set, so padded
    // to 33 bytes, and a low S: 72 bytes with the hash type), both valid strict DER. Neither
    // signer grinds R, so both signatures may take that form at once.
    base::Bytes placeholder{0x30, 0x45, 0x02, 0x21, 0x00, 0x80};
    // Completes R: the 0x00 and 0x80 above plus 31 bytes make the 33 that 0x21 announces. With the
    // 32 bytes of S, the body is 2 + 33 + 2 + 32 = 69, the 0x45 in the header; the two header
    // bytes and the hash type bring it to 72. Changing one length means changing the others.
    placeholder.insert(placeholder.end(), 31, 0x7f);
    placeholder.insert(placeholder.end(), {0x02, 0x20});
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.push_back(0x01);
    auto script_sig = wallet::input_script_sig(utxo);
    if (!script_sig) return std::unexpected(script_sig.error());
    // The witness stack in script order: an empty item for the extra element that CHECKMULTISIG
    // pops, the two signatures, and last the witness script, where P2WSH expects it.
    return std::pair{std::move(*script_sig),
                     std::vector<base::Bytes>{base::Bytes{}, placeholder, placeholder, utxo.witness_script->bytes()}};
}

}  // namespace corvanta::client::worker
