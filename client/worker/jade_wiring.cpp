/*
 * Drives a Jade for the worker: opens it and builds the wallet's descriptors from its keys,
 * registers its AMP account, answers the UI's device requests and signs. Transaction signing
 * converges on run_sign_flow, which takes one PreparedInput (device record, key and digest) for
 * each input to sign and a none for the others. The signers that start from a PSET first describe
 * its outputs, so that the device can show them. The device is shared through the handle in
 * JadeWallet, and a signing run holds that handle's flow lock until the signatures are back.
 */
#include "client/worker/jade_wiring.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "api/json/writer.h"
#include "amp/keys/scripts.h"
#include "client/amp_session/amp_session.h"
#include "client/amp_session/jade_signer.h"
#include "client/amp_session/registration.h"
#include "client/market/market_key.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_outputs.h"
#include "client/wallet/helpers.h"
#include "client/worker/server_wiring.h"
#include "common/cipher/cipher.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "jade/jade_ops.h"
#include "liquid/crypto/hash.h"
#include "liquid/descriptor/descriptor.h"
#include "liquid/tx/script.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using base::ErrorCode;
using base::fail;

constexpr std::string_view JADE_MODULE = "corvanta_client::worker::jade";
constexpr std::string_view WALLET_CONNECT_LABEL = "corvanta jade wallet-connect key";

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// the manager gains a status. The return after the switch serves only a value outside the
// enumerators and shows the device as idle.
From::JadeStatus::Status to_ui_status(jade::JadeStatus status)
{
    using S = From::JadeStatus::Status;
    switch (status) {
    case jade::JadeStatus::SignTx: return S::SIGN_TX;
    case jade::JadeStatus::SignSwapOutput: return S::SIGN_SWAP_OUTPUT;
    case jade::JadeStatus::SignSwap: return S::SIGN_SWAP;
    case jade::JadeStatus::SignOfflineSwap: return S::SIGN_OFFLINE_SWAP;
    case jade::JadeStatus::Connecting: return S::CONNECTING;
    case jade::JadeStatus::ReadStatus: return S::READ_STATUS;
    case jade::JadeStatus::AuthUser: return S::AUTH_USER;
    case jade::JadeStatus::MasterBlindingKey: return S::MASTER_BLINDING_KEY;
    case jade::JadeStatus::SignMessage: return S::SIGN_MESSAGE;
    case jade::JadeStatus::Idle: return S::IDLE;
    }
    return S::IDLE;
}

// Fills the common success-or-error answer into whichever message alternative the caller passes;
// the alternative needs only a value member that takes a GenericResponse. A success carries no
// error text.
From::Msg::Variant generic(auto alt, const base::Result<void>& result)
{
    alt.value = protocol::GenericResponse{.success = result.has_value(),
                                          .error_msg = result ? std::nullopt : std::optional<std::string>{result.error().text()}};
    return alt;
}

// The device names keys with the versions of its own network choice; the wallet's
// descriptors use the environment's.
base::Result<liquid::ExtendedPublicKey> with_env_version(const liquid::ExtendedPublicKey& key, bool mainnet)
{
    // A serialized extended key starts with its four version bytes; depth, parent fingerprint,
    // child number, chain code and key follow. Overwriting only those four keeps the key itself
    // and changes just the prefix of its base58 text: xpub with the mainnet bytes, tpub with the
    // others.
    auto bytes = key.serialize();
    const std::array<std::uint8_t, 4> version = mainnet ? std::array<std::uint8_t, 4>{0x04, 0x88, 0xb2, 0x1e}
                                                        : std::array<std::uint8_t, 4>{0x04, 0x35, 0x87, 0xcf};
    std::copy(version.begin(), version.end(), bytes.begin());
    return liquid::ExtendedPublicKey::parse(bytes);
}

base::Result<std::string> descriptor(const liquid::MasterBlindingKey& blinding, const liquid::Fingerprint& fingerprint,
                                     std::span<const std::uint32_t> path, const liquid::ExtendedPublicKey& xpub,
                                     bool native)
{
    const std::string key = "[" + base::to_hex(fingerprint) + "/" + liquid::format_bip32_path(path, 'h') + "]" +
                            xpub.to_base58() + "/<0;1>/*";
    const std::string body = native ? "elwpkh(" + key + ")" : "elsh(wpkh(" + key + "))";
    return liquid::add_descriptor_checksum("ct(slip77(" + blinding.to_hex() + ")," + body + ")");
}

// The path stops at the account: whoever names a single key appends the chain and the index. Every
// type but native_segwit gets the nested account's path, so AMP keys go through amp::user_path
// instead.
jade::Path account_path(const WorkerState& state, wallet::AccountType type)
{
    const auto& data = env::network_data(state.env);
    const auto& account = type == wallet::AccountType::native_segwit ? data.native_segwit_account : data.nested_segwit_account;
    return jade::Path{account.begin(), account.end()};
}

// What the device needs to show the asset `id` by name: its id, its contract as the device
// reads it and its issuance output, when `assets` holds the asset with both and the contract
// is not null; otherwise none.
std::optional<jade::JadeAssetInfo> asset_issuance_info(const std::map<api::AssetId, api::server_api::Asset>& assets,
                                                       const api::AssetId& id)
{
    const auto found = assets.find(id);
    // An issued asset's id is derived from the outpoint its issuance spent and the hash of its
    // contract, so a name in the contract can be tied to the id only with both at hand. An asset
    // that lacks either is left undescribed.
    if (found == assets.end() || !found->second.issuance_prevout || !found->second.contract) return std::nullopt;
    auto contract = contract_json_to_cbor(*found->second.contract);
    // A contract that is JSON null passes the test above, because the optional is set, and shows
    // itself only after the conversion.
    if (contract == cbor::Item::null()) return std::nullopt;
    const auto& prevout = *found->second.issuance_prevout;
    return jade::JadeAssetInfo{id.to_display_hex(), std::move(contract), prevout.txid.to_display_hex(), prevout.vout};
}

}  // namespace

// Converts by recursion: arrays and objects call this again for their members. The last branch has
// no type test of its own, so whatever is none of the alternatives named before it is read as an
// object of name and value pairs. A new alternative in the JSON value type would end up there.
cbor::Item contract_json_to_cbor(const api::json::Value& value)
{
    using cbor::Item;
    return std::visit(
        [](const auto& v) -> Item {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                return Item::null();
            } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
                return Item{v};
            } else if constexpr (std::is_same_v<V, api::json::Number>) {
                const std::string& text = v.text;
                std::int64_t whole = 0;
                // from_chars stops at the first character that cannot belong to an integer, so the
                // end test is what keeps "12.5" from passing as 12. A whole number outside the
                // int64 range sets ec and also goes on to the cases below.
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
                if (ec == std::errc{} && end == text.data() + text.size()) {
                    if (whole >= 0) return Item{static_cast<std::uint64_t>(whole)};
                    // CBOR stores a negative n as the unsigned number -1 - n: -1 becomes 0 and -5
                    // becomes 4. Adding 1 before the negation also covers the smallest int64,
                    // whose plain negation would overflow.
                    return Item{cbor::Negative{static_cast<std::uint64_t>(-(whole + 1))}};
                }
                // Only text with a fraction or an exponent may become a real. 9223372036854775808
                // is one too large for int64 and has neither, so it stays text instead of being
                // rounded to a double.
                if (text.find_first_of(".eE") != std::string::npos) {
                    double real = 0;
                    const auto [fend, fec] = std::from_chars(text.data(), text.data() + text.size(), real);
                    // "1.50" is read whole and becomes 1.5. "1e400" is beyond the range of a
                    // double, so from_chars reports an error and the number is kept as its text.
                    if (fec == std::errc{} && fend == text.data() + text.size() && std::isfinite(real)) {
                        return Item{real};
                    }
                }
                return Item{text};
            } else if constexpr (std::is_same_v<V, api::json::Array>) {
                cbor::Array out;
                for (const auto& e : v) out.push_back(contract_json_to_cbor(e));
                return Item{std::move(out)};
            } else {
                // By name; of a name given twice the last one counts, as in a map read from it.
                std::map<std::string, const api::json::Value*> members;
                // The map holds pointers into v, which outlives it, and sorts by name:
                // {"b":1,"a":2,"b":3} gives a:2, then b:3. The order of the output therefore
                // depends on the names and not on the order in the JSON text.
                for (const auto& [name, member] : v) members[name] = &member;
                cbor::Map out;
                for (const auto& [name, member] : members) out.emplace_back(Item{name}, contract_json_to_cbor(*member));
                return Item{std::move(out)};
            }
        },
        value.data);
}

// The ids come from a set, so each is looked up once and the list follows the set's order. An id
// without usable issuance data is dropped without an error, so the result can be shorter than ids
// and must not be paired with it by position.
std::vector<jade::JadeAssetInfo> jade_asset_info_list(const std::map<api::AssetId, api::server_api::Asset>& assets,
                                                      const std::set<api::AssetId>& ids)
{
    std::vector<jade::JadeAssetInfo> out;
    for (const auto& id : ids) {
        if (auto info = asset_issuance_info(assets, id)) out.push_back(std::move(*info));
    }
    return out;
}

// The callback captures its own copy of the UI sender and not state, since it runs on other
// threads than the worker's. state.jade is assigned last, when the manager exists.
void start_jade_wiring(WorkerState& state, jade::MngOptions options)
{
    auto wiring = std::make_shared<JadeWiring>();
    // Called on whatever thread starts or ends a status guard, under the manager's busy
    // lock: it only posts.
    wiring->mng = jade::JadeMng::create(
        [ui = state.ui](jade::JadeStatus status) {
            ui.send_msg(From::Msg::JadeStatus{.value = From::JadeStatus{.status = static_cast<std::int32_t>(to_ui_status(status))}});
        },
        std::move(options));
    state.jade = std::move(wiring);
}

// For the id abc the result is {"Jade":{"jade_id":"abc"}}. The fixed text has no quotes around the
// value, so this relies on append_escaped to write them along with the escapes.
std::string jade_login_json(const std::string& jade_id)
{
    std::string out = R"({"Jade":{"jade_id":)";
    api::json::append_escaped(out, jade_id);
    out += "}}";
    return out;
}

// Reads all the keys a login needs, then builds the descriptors from them. The JadeWallet is made
// only at the very end, so the caller gets a complete one or the first error. Unlocking precedes
// the key requests, which a locked device would not answer.
base::Result<std::shared_ptr<JadeWallet>> open_jade_wallet(WorkerState& state, const std::string& jade_id)
{
    if (!state.jade || !state.jade->mng) return fail(ErrorCode::internal, "jade is not set");
    // Logging in again with the device of the current wallet keeps its link: a serial port
    // is held for exclusive use and cannot be opened twice.
    base::Result<std::shared_ptr<jade::JadeHandle>> handle = fail(ErrorCode::internal, "not opened");
    if (auto current = wallet_jade(state); current && current->handle->jade_id() == jade_id) {
        // The handle is shared: the current wallet and the new one use the same link, which stays
        // open at least as long as either holds it.
        handle = current->handle;
    } else {
        handle = state.jade->mng->open_jade(jade_id, state.proxy);
    }
    if (!handle) return std::unexpected(handle.error());
    auto& jade = **handle;
    const auto network = jade_network_for_env(state.env);
    if (auto unlocked = jade::unlock_jade(jade, network); !unlocked) return std::unexpected(unlocked.error());

    const bool mainnet = env::env_data(state.env).mainnet_keys;
    // The empty path names the root itself. Its version bytes are left as the device gave them,
    // because the fingerprint and the child keys depend only on the public key and chain code. The
    // two account keys are rewritten below, as their base58 text goes into the descriptors.
    auto root = jade::jade_xpub(jade, network, {});
    if (!root) return std::unexpected(root.error());
    const auto nested_path = account_path(state, wallet::AccountType::nested_segwit);
    auto nested = jade::jade_xpub(jade, network, nested_path);
    if (!nested) return std::unexpected(nested.error());
    const auto native_path = account_path(state, wallet::AccountType::native_segwit);
    auto native = jade::jade_xpub(jade, network, native_path);
    if (!native) return std::unexpected(native.error());
    auto blinding = jade::jade_master_blinding_key(jade);
    if (!blinding) return std::unexpected(blinding.error());

    auto native_key = with_env_version(*native, mainnet);
    if (!native_key) return std::unexpected(native_key.error());
    auto nested_key = with_env_version(*nested, mainnet);
    if (!nested_key) return std::unexpected(nested_key.error());
    const auto fingerprint = root->fingerprint();
    auto native_descriptor = descriptor(*blinding, fingerprint, native_path, *native_key, true);
    if (!native_descriptor) return std::unexpected(native_descriptor.error());
    auto nested_descriptor = descriptor(*blinding, fingerprint, nested_path, *nested_key, false);
    if (!nested_descriptor) return std::unexpected(nested_descriptor.error());
    CORVANTA_LOG(debug, JADE_MODULE, "jade keys read, fingerprint: {}", base::to_hex(fingerprint));
    // Filled by position, so the order must follow the fields of JadeWallet, native before nested
    // in both pairs. Swapping two neighbours of the same type would still compile and give each
    // account the other's keys. The fingerprint was taken earlier, as root is moved from here.
    return std::make_shared<JadeWallet>(JadeWallet{std::move(*handle), std::move(*root), std::move(*native_descriptor),
                                                   std::move(*nested_descriptor), std::move(*native_key),
                                                   std::move(*nested_key), blinding->secret().clone()});
}

// The subaccount that the registration returns decides the rest: the user's key, the service's key
// and the stored path all belong to that number. The result holds public keys, a fingerprint and
// the blinding key, which is enough to watch the accounts and to open their outputs but not to
// spend them.
base::Result<records::RegInfo> register_jade_amp(WorkerState& state, const JadeWallet& jade)
{
    CORVANTA_LOG(debug, JADE_MODULE, "try register...");
    const auto network = amp_session::amp_network(state.env);
    const auto backend = amp_session::backend_for_env(state.env);
    auto signer = std::make_shared<amp_session::JadeSigner>(jade.handle, network, jade_network_for_env(state.env));
    auto registered = amp_session::register_hardware_account(signer, backend, state.proxy);
    if (!registered) return std::unexpected(registered.error());
    const auto amp_error = [](const amp::Error& e) { return base::Error{ErrorCode::crypto, e.display()}; };
    auto user_xpub = amp::user_xpub_for_subaccount(*signer, registered->subaccount);
    if (!user_xpub) return std::unexpected(amp_error(user_xpub.error()));
    auto gait_path = amp::gait_path_for_signer(*signer);
    if (!gait_path) return std::unexpected(amp_error(gait_path.error()));
    auto service = amp::service_xpub_for_subaccount(backend.service, network, base::to_hex(*gait_path),
                                                    registered->subaccount);
    if (!service) return std::unexpected(amp_error(service.error()));
    const auto path = amp::user_path(registered->subaccount);
    records::WatchOnly watch_only{records::MasterBlindingKey{jade.master_blinding_key.clone()},
                                  records::ExtendedPubKey{jade.native_xpub.to_base58()},
                                  records::ExtendedPubKey{jade.nested_xpub.to_base58()},
                                  records::ExtendedPubKey{user_xpub->to_base58()},
                                  records::Fingerprint{jade.master_xpub.fingerprint()}};
    // The path is kept with the registration because prepare_amp_input compares it with the path
    // of each output's subaccount and signs only when the two are equal.
    return records::RegInfo{std::move(watch_only), records::ExtendedPubKey{service->to_base58()},
                            std::vector<std::uint32_t>(path.begin(), path.end())};
}

// The UI gets an answer only for a scan that finished: without a manager the request ends
// silently, and a failed scan is just logged. A scan that finds no device still sends its empty
// list.
void process_jade_rescan(WorkerState& state)
{
    if (!state.jade || !state.jade->mng) return;
    auto ports = state.jade->mng->list_jade_ports();
    if (!ports) {
        CORVANTA_LOG(error, JADE_MODULE, "jade port scan failed: {}", ports.error().text());
        return;
    }
    From::JadePorts answer;
    for (auto& [id, port] : *ports) answer.ports.push_back(From::JadePorts::Port{.jade_id = id, .port = port});
    state.ui.send_msg(From::Msg::JadePorts{.value = std::move(answer)});
}

void process_jade_unlock(WorkerState& state)
{
    // Starts as success, and a wallet without a Jade leaves it so, having nothing to unlock. An
    // error means that no wallet is logged in or that the unlocking itself failed.
    base::Result<void> result;
    if (!state.wallet_data) {
        result = fail(ErrorCode::not_found, "no wallet_data");
    } else if (auto jade = wallet_jade(state)) {
        result = jade::unlock_jade(*jade->handle, jade_network_for_env(state.env));
    }
    state.ui.send_msg(generic(From::Msg::JadeUnlock{}, result));
}

// Has the device derive and show the address, then compares its answer with the wallet's own. The
// two are derived separately, so a difference means that wallet and device disagree on key, path
// or script, and the UI gets an error. The inner lambda lets each step return early while a single
// answer is still sent at the end.
void process_jade_verify_address(WorkerState& state, const wallet::WalletAddress& latest)
{
    const auto check = [&]() -> base::Result<void> {
        auto jade = wallet_jade(state);
        // The Jade is reached only through wallet_data, so past this test wallet_data is set and
        // the AMP branch may dereference it.
        if (!jade) return fail(ErrorCode::unsupported, "jade only request");
        const auto network = jade_network_for_env(state.env);
        if (auto unlocked = jade::unlock_jade(*jade->handle, network); !unlocked) return unlocked;
        jade::GetReceiveAddressParams params;
        params.network = network;
        if (latest.account_type == wallet::AccountType::amp) {
            // The device builds the 2-of-2 itself from its own key and the service's, named by
            // subaccount, branch and pointer.
            const auto& subaccount = state.wallet_data->amp_subaccount;
            if (!subaccount) return fail(ErrorCode::not_found, "amp_subaccount is None");
            if (!latest.branch) return fail(ErrorCode::not_found, "branch is None");
            params.subaccount = *subaccount;
            params.branch = *latest.branch;
            params.pointer = latest.index;
        } else {
            // For a single-signature address the script kind and the full path, chain and index
            // included, tell the device everything, so the AMP fields stay unset.
            params.variant = latest.account_type == wallet::AccountType::native_segwit ? jade::JadeVariant::Wpkh
                                                                                       : jade::JadeVariant::ShWpkh;
            params.path = latest.path;
        }
        auto shown = jade::request_get_receive_address(*jade->handle, params);
        if (!shown) return std::unexpected(shown.error());
        if (*shown != latest.address) return fail(ErrorCode::crypto, "unexpected jade address");
        return {};
    };
    state.ui.send_msg(generic(From::Msg::JadeVerifyAddress{}, check()));
}

namespace {

// One input the Jade signs, with what its witness needs.
struct PreparedInput {
    jade::InputToSign request;
    // Makes run_sign_flow add a scriptSig with the redeem script. It stays false for an AMP input,
    // whose scriptSig comes from amp_final.
    bool nested = false;
    /// An AMP input: its final scriptSig and witness, the user's slot to be filled.
    std::optional<std::pair<liquid::Script, std::vector<base::Bytes>>> amp_final;
};

// The members of a "tx_input" record of a blinded witness input: the device opens the
// commitments with the asset, value and blinders.
base::Result<jade::TxInputParams> blinded_input_params(jade::Path path, base::Bytes script,
                                                       const liquid::ConfidentialValue& value_field,
                                                       const liquid::ConfidentialAsset& asset_field,
                                                       const liquid::AssetId& asset, std::uint64_t value,
                                                       std::span<const std::uint8_t, 32> abf,
                                                       std::span<const std::uint8_t, 32> vbf)
{
    // commitment() gives a value only for a blinded field. Amount and asset must both be blinded:
    // an input with just one of them explicit is refused too.
    const auto value_commitment = value_field.commitment();
    const auto asset_commitment = asset_field.commitment();
    if (!value_commitment || !asset_commitment) return fail(ErrorCode::invalid_input, "the input must be blinded");
    jade::TxInputParams params;
    params.is_witness = true;
    params.path = std::move(path);
    params.script = std::move(script);
    // The asset id is turned into display order, while the blinders are copied in the order they
    // have.
    params.asset_id = display_order(asset.bytes());
    params.value = value;
    params.abf = copy32(abf);
    params.vbf = copy32(vbf);
    params.asset_generator = *asset_commitment;
    params.value_commitment = *value_commitment;
    return params;
}

// The "tx_input" record of a P2WPKH or P2SH-P2WPKH input at `path` with key `key`.
base::Result<PreparedInput> prepare_input(const liquid::Transaction& tx, std::size_t index, jade::Path path,
                                          const liquid::PublicKey& key, bool nested,
                                          const liquid::ConfidentialValue& value_field,
                                          const liquid::ConfidentialAsset& asset_field, const liquid::AssetId& asset,
                                          std::uint64_t value, std::span<const std::uint8_t, 32> abf,
                                          std::span<const std::uint8_t, 32> vbf, std::uint32_t sighash)
{
    const auto pub = key.compressed();
    // The record carries the P2WPKH script for a nested input as well. There it is the redeem
    // script, which the spent P2SH output contains only as a hash.
    auto params = blinded_input_params(std::move(path), liquid::p2wpkh_of_pubkey(pub).bytes(), value_field, asset_field,
                                       asset, value, abf, vbf);
    if (!params) return std::unexpected(params.error());
    const auto key_hash = liquid::hash160(pub);
    // The digest is computed here from the wallet's view of the input and travels with the key in
    // InputToSign, so that the device's signature can be checked against both. It covers the value
    // field as it stands in the spent output, that is the commitment and not the amount.
    auto digest = liquid::segwit_v0_sighash(tx, index, liquid::p2wpkh_script_code(key_hash), value_field,
                                            liquid::SighashType{sighash});
    if (!digest) return std::unexpected(digest.error());
    // ALL is left out of the record. The offline swap's type is SINGLE with ANYONECANPAY, 0x03 |
    // 0x80 = 0x83, which fits the single byte.
    if (sighash != liquid::SighashType::ALL) params->sighash = static_cast<std::uint8_t>(sighash);
    return PreparedInput{jade::InputToSign{std::move(*params), key, digest->bytes()}, nested, std::nullopt};
}

// The outputs that pay the wallet's single-signature accounts, with their derivation, so the
// device shows them as the wallet's own rather than as payments. Fresh change addresses are
// not handed out yet: the scan covers a gap beyond the last one that was.
std::vector<std::optional<jade::JadeChange>> wallet_change(const WorkerState& state, const liquid::Transaction& tx)
{
    // One place per output, so callers may index the result with output numbers. Without a Jade or
    // a single-signature session it keeps this length and every place stays none.
    std::vector<std::optional<jade::JadeChange>> change(tx.outputs.size());
    const auto jade = wallet_jade(state);
    if (!jade || !state.wallet_data->single_sig) return change;
    constexpr std::uint32_t GAP = 20;
    const auto& session = *state.wallet_data->single_sig;
    std::map<std::pair<wallet::AccountType, std::uint32_t>, std::uint32_t> ends;
    if (auto addresses = session.load_addresses(state.settings.next_recv_address_index)) {
        for (const auto& a : *addresses) {
            // Holds one past the highest known index of an account and chain. With 7 as the
            // highest the entry is 8, and the loop below tries 0 to 27. A chain without known
            // addresses reads as 0 and is tried from 0 to 19, as are all chains when the addresses
            // cannot be loaded.
            auto& end = ends[{a.account_type, a.is_internal ? 1u : 0u}];
            end = std::max(end, a.index + 1);
        }
    }
    for (const auto type : {wallet::AccountType::native_segwit, wallet::AccountType::nested_segwit}) {
        auto descriptor = liquid::CtDescriptor::parse(
            type == wallet::AccountType::native_segwit ? jade->native_descriptor : jade->nested_descriptor);
        // A descriptor that cannot be parsed skips its account without an error. The account's
        // outputs then stay unmarked, and the device treats them as payments.
        if (!descriptor) continue;
        for (std::uint32_t chain = 0; chain < 2; ++chain) {
            const std::uint32_t end = ends[{type, chain}] + GAP;
            for (std::uint32_t index = 0; index < end; ++index) {
                auto script = descriptor->script_pubkey(chain, index);
                if (!script) break;
                for (std::size_t o = 0; o < tx.outputs.size(); ++o) {
                    // Whole scripts are compared, and the loop runs on after a hit, so two outputs
                    // paying the same address both get their entry. An output already matched
                    // keeps its first one.
                    if (tx.outputs[o].script_pubkey != *script || change[o]) continue;
                    jade::JadeChange c;
                    c.variant = type == wallet::AccountType::native_segwit ? jade::JadeVariant::Wpkh
                                                                           : jade::JadeVariant::ShWpkh;
                    // The account path, then the chain, then the index: the change address with
                    // index 5 ends in 1, 5.
                    c.path = account_path(state, type);
                    c.path.push_back(chain);
                    c.path.push_back(index);
                    c.is_change = chain == 1;
                    change[o] = std::move(c);
                }
            }
        }
    }
    return change;
}

// The blinding key of an output paying the wallet's single-signature accounts: the ones
// `change` (wallet_change of `tx`) tells the device are the wallet's own.
swap::WalletBlindingKey own_output_key(const WorkerState& state, const liquid::Transaction& tx,
                                       const std::vector<std::optional<jade::JadeChange>>& change)
{
    const auto jade = wallet_jade(state);
    if (!jade) return {};
    std::vector<liquid::Script> own;
    for (std::size_t o = 0; o < change.size(); ++o) {
        if (change[o]) own.push_back(tx.outputs[o].script_pubkey);
    }
    // The function owns its list of scripts and its blinding key, so it does not depend on tx,
    // change or state staying alive. Copies of it share one key through the pointer.
    return [own = std::move(own), master = std::make_shared<const liquid::MasterBlindingKey>(jade_slip77_key(*jade))](
               const liquid::Script& script) -> std::optional<base::Secret<32>> {
        // SLIP-77 yields a key for any script at all, so a key alone proves nothing about
        // ownership. Without this test a foreign output would be given a key that cannot open it,
        // and the other ways to describe it would not be tried.
        if (std::find(own.begin(), own.end(), script) == own.end()) return std::nullopt;
        auto key = master->blinding_private_key(script.span());
        if (!key) return std::nullopt;
        return key->secret().clone();
    };
}

// Collects what the device is told besides the inputs and the transaction bytes; run_sign_flow
// adds the bytes to txn afterwards.
jade::SignLiquidTxParams sign_params(const WorkerState& state, const liquid::Transaction& tx,
                                     const JadeSignOptions& options)
{
    const auto* pset = options.pset;
    jade::SignLiquidTxParams params;
    params.network = jade_network_for_env(state.env);
    params.use_ae_signatures = true;
    params.num_inputs = static_cast<std::uint32_t>(tx.inputs.size());
    params.trusted_commitments = options.commitments;
    // There must be one place per output. A caller that sets no commitments, such as the offline
    // swap, ends up with a none for each.
    params.trusted_commitments.resize(tx.outputs.size());
    // The assets the transaction moves, so that the device can name them while the user
    // approves.
    std::set<api::AssetId> moved;
    for (const auto& out : tx.outputs) {
        if (auto explicit_asset = out.asset.explicit_id()) moved.insert(*explicit_asset);
    }
    for (const auto& c : params.trusted_commitments) {
        if (!c) continue;
        // Commitments carry the asset id in display order, while the asset table is keyed by the
        // internal order. Without the reversal the look-up would find nothing and the device could
        // not name the asset.
        std::array<std::uint8_t, 32> id{};
        std::reverse_copy(c->asset_id.begin(), c->asset_id.end(), id.begin());
        moved.insert(api::AssetId{id});
    }
    if (pset != nullptr) {
        // A blinded output hides its asset in the transaction, and it may have no commitment in
        // the list either. What the PSET states fills that gap, and the set drops repeats.
        for (const auto& out : pset->outputs()) {
            if (auto asset = out.asset()) moved.insert(*asset);
        }
    }
    // Asset names are optional: while the server's list is not available, signing goes on without
    // them.
    if (const auto* assets = server_assets(state)) params.asset_info = jade_asset_info_list(assets->all(), moved);
    // A list the caller has already made for this transaction is reused, since a new scan derives
    // twenty or more scripts on each of four chains.
    params.change = options.change ? *options.change : wallet_change(state, tx);
    return params;
}

// The "tx_input" record of an AMP input: the user's key at its pointer signs over the
// 2-of-2 script, which must hold that key in the user's place.
base::Result<PreparedInput> prepare_amp_input(const WorkerState& state, const liquid::Transaction& tx, std::size_t index,
                                              const wallet::WalletUtxo& utxo)
{
    const auto& reg_info = state.settings.reg_info;
    if (!reg_info || !reg_info->watch_only) return fail(ErrorCode::not_found, "can't find reg_info");
    const auto path = amp::user_path(utxo.amp_subaccount);
    // This form of std::equal compares the lengths as well, so a stored path that is shorter or
    // longer counts as different. Only outputs of the registered subaccount get past this point,
    // because the stored user key belongs to that one alone.
    if (!std::equal(path.begin(), path.end(), reg_info->amp_user_path.begin(), reg_info->amp_user_path.end())) {
        return fail(ErrorCode::not_found, "can't find reg_info");
    }
    if (!utxo.txout || !utxo.witness_script) return fail(ErrorCode::internal, "AMP output without its witness script");
    jade::Path key_path{path.begin(), path.end()};
    // The same pointer is used below to derive the public key from the stored user key. The path
    // sent to the device and the key its signature is checked with must name the same key.
    key_path.push_back(utxo.index);
    auto params = blinded_input_params(std::move(key_path), utxo.witness_script->bytes(), utxo.txout->value,
                                       utxo.txout->asset, utxo.secrets.asset, utxo.secrets.value,
                                       utxo.secrets.abf.span(), utxo.secrets.vbf.span());
    if (!params) return std::unexpected(params.error());
    auto user_xpub = liquid::ExtendedPublicKey::from_base58(reg_info->watch_only->amp_user_xpub.text);
    if (!user_xpub) return std::unexpected(user_xpub.error());
    auto user_key = user_xpub->derive(utxo.index);
    if (!user_key) return std::unexpected(user_key.error());
    const auto pub = user_key->public_key().compressed();
    const auto& script = utxo.witness_script->bytes();
    // The 2-of-2 script has 71 bytes: OP_2, two keys of 33 bytes with a length byte each, OP_2 and
    // OP_CHECKMULTISIG, so 1 + 34 + 34 + 1 + 1. The second key, the user's, starts at 1 + 34 + 1 =
    // 36. The size is tested first so that the comparison stays inside the script.
    if (script.size() != 71 || !std::equal(pub.begin(), pub.end(), script.begin() + 36)) {
        return fail(ErrorCode::invalid_input, "signing key does not match the wallet output");
    }
    // The digest is made for ALL, while run_sign_flow appends the sighash of the options to every
    // signature. A run with AMP inputs therefore needs options that say ALL.
    auto digest = liquid::segwit_v0_sighash(tx, index, *utxo.witness_script, utxo.txout->value, liquid::SighashType::all());
    if (!digest) return std::unexpected(digest.error());
    auto final_shape = amp_placeholder_input(utxo);
    if (!final_shape) return std::unexpected(final_shape.error());
    return PreparedInput{jade::InputToSign{std::move(*params), user_key->public_key(), digest->bytes()}, false,
                         std::move(*final_shape)};
}

// Runs the signing flow over prepared inputs (none for inputs that are not the wallet's)
// and turns the checked signatures into final witnesses.
base::Result<std::vector<JadeSignedInput>> run_sign_flow(WorkerState& state, JadeWallet& jade, const liquid::Transaction& tx,
                                                         const std::vector<std::optional<PreparedInput>>& prepared,
                                                         const JadeSignOptions& options)
{
    auto& handle = *jade.handle;
    auto params = sign_params(state, tx, options);
    // The device is shown the outputs; range proofs are not needed for that.
    liquid::Transaction stripped = tx;
    // Only the copy loses its proofs. The digests were made from tx before, and these sighash
    // types do not commit to range proofs, so the device still signs for the same transaction.
    for (auto& out : stripped.outputs) out.range_proof.clear();
    auto txn = stripped.serialize();
    if (!txn) return std::unexpected(txn.error());
    params.txn = std::move(*txn);
    std::vector<std::optional<jade::InputToSign>> requests;
    // A foreign input keeps its place as a none, because the signatures come back under the same
    // index.
    for (const auto& p : prepared) requests.push_back(p ? std::optional{p->request} : std::nullopt);

    auto signatures = jade::sign_liquid_tx_flow(handle, params, requests);
    if (!signatures) return std::unexpected(signatures.error());
    std::vector<JadeSignedInput> out;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        // Inputs without a signature are left out, so the result can be shorter than tx.inputs.
        // That is why each entry carries its own index.
        if (!prepared[i] || !(*signatures)[i]) continue;
        auto sig = (*signatures)[i]->der();
        // A script signature is the DER bytes followed by the sighash type. It has to be the type
        // the digest was made for, or the network would verify the signature against another
        // digest.
        sig.push_back(static_cast<std::uint8_t>(options.sighash));
        if (prepared[i]->amp_final) {
            // OP_CHECKMULTISIG takes the signatures in the order of their keys and consumes one
            // extra item before them. The user's key is the second in the script, so the witness
            // is the extra item, the service's signature, the user's at index 2, then the script.
            auto [script_sig, witness] = *prepared[i]->amp_final;
            witness[2] = std::move(sig);  // the user's slot; the service's is filled by the backend
            out.push_back(JadeSignedInput{i, std::move(witness), std::move(script_sig), true});
            continue;
        }
        const auto pub = prepared[i]->request.key.compressed();
        // A P2WPKH witness is the signature, then the public key. jade_sign_pset_inputs relies on
        // this count and order when it takes the two apart again.
        JadeSignedInput done{i, {std::move(sig), base::Bytes{pub.begin(), pub.end()}}, std::nullopt};
        if (prepared[i]->nested) {
            base::Bytes redeem = liquid::p2wpkh_of_pubkey(pub).bytes();
            base::Bytes script_sig;
            // The scriptSig of a nested input is one push of the 22-byte redeem script: the length
            // byte 0x16, then 0x00, 0x14 and the 20-byte key hash, 23 bytes in all.
            liquid::append_push(script_sig, redeem);
            done.script_sig = liquid::Script{std::move(script_sig)};
        }
        out.push_back(std::move(done));
    }
    return out;
}

}  // namespace

// Finds the wallet's inputs in tx, prepares them all and only then starts the signing flow. One
// input that cannot be prepared ends the run before the device gets any signing request. The
// single-signature session must be loaded even if the only inputs to sign are AMP ones.
base::Result<std::vector<JadeSignedInput>> jade_sign_wallet_inputs(WorkerState& state, const liquid::Transaction& tx,
                                                                   const JadeSignOptions& options)
{
    auto jade = wallet_jade(state);
    if (!jade || !state.wallet_data->single_sig) return fail(ErrorCode::unsupported, "jade is not set");
    const auto& session = *state.wallet_data->single_sig;
    auto& handle = *jade->handle;
    // The whole run is one flow: nothing else reaches the device between its requests.
    auto flow = handle.lock_flow();
    if (options.unlock_first) {
        if (auto unlocked = jade::unlock_jade(handle, jade_network_for_env(state.env)); !unlocked) {
            return std::unexpected(unlocked.error());
        }
    }
    // Declared after the flow lock and so destroyed before it: the status ends while the device is
    // still held for this run.
    const auto guard = jade::start_jade_status(handle, options.status);

    auto utxos = session.unspent_outputs();
    if (!utxos) return std::unexpected(utxos.error());
    const auto find_utxo = [&](const liquid::OutPoint& point) -> const wallet::WalletUtxo* {
        for (const auto& [asset, list] : *utxos) {
            for (const auto& u : list) {
                if (u.outpoint == point) return &u;
            }
        }
        return nullptr;
    };
    std::vector<std::optional<PreparedInput>> prepared(tx.inputs.size());
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
        const auto* utxo = find_utxo(tx.inputs[i].prevout);
        // Not an output of the single-signature accounts: it is either foreign or an AMP output,
        // which the second pass looks for.
        if (utxo == nullptr) continue;
        if (options.only_inputs &&
            std::find(options.only_inputs->begin(), options.only_inputs->end(), i) == options.only_inputs->end()) {
            continue;
        }
        if (!utxo->public_key) return fail(ErrorCode::internal, "can't find public_key in UTXO");
        // Two look-ups for one outpoint: the entry found above gives the key, the path and the
        // blinders, and this one gives the blinded value and asset fields that the record and the
        // digest need.
        auto txout = session.spendable_txout(tx.inputs[i].prevout);
        if (!txout) return fail(ErrorCode::not_found, "UTXO must exist");
        if (!utxo->is_confidential) return fail(ErrorCode::invalid_input, "the input must be blinded");
        auto path = account_path(state, utxo->account_type);
        path.push_back(utxo->is_internal ? 1 : 0);
        path.push_back(utxo->index);
        auto input = prepare_input(tx, i, std::move(path), *utxo->public_key,
                                   utxo->account_type == wallet::AccountType::nested_segwit, txout->value, txout->asset,
                                   utxo->secrets.asset, utxo->secrets.value, utxo->secrets.abf.span(),
                                   utxo->secrets.vbf.span(), options.sighash);
        if (!input) return std::unexpected(input.error());
        prepared[i] = std::move(*input);
    }
    if (options.amp_inputs) {
        // The second pass runs only when the caller asks for it, because the user's signature
        // alone does not satisfy the 2-of-2 and somebody has to obtain the service's. Places the
        // first pass filled are kept.
        const auto amp = amp_outputs(*state.wallet_data);
        for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
            if (prepared[i]) continue;
            if (options.only_inputs &&
                std::find(options.only_inputs->begin(), options.only_inputs->end(), i) == options.only_inputs->end()) {
                continue;
            }
            const auto u = std::find_if(amp.begin(), amp.end(), [&](const wallet::WalletUtxo* w) {
                return w->outpoint == tx.inputs[i].prevout;
            });
            if (u == amp.end()) continue;
            auto input = prepare_amp_input(state, tx, i, **u);
            if (!input) return std::unexpected(input.error());
            prepared[i] = std::move(*input);
        }
    }
    return run_sign_flow(state, *jade, tx, prepared, options);
}

// The device signs all the wallet's inputs in one run, then their ways part: AMP signatures travel
// in the PSET to the backend, while single-signature witnesses go straight into the transaction.
// pset is taken by value because it is filled and then replaced by the co-signed one.
base::Result<liquid::Transaction> jade_sign_payment(WorkerState& state, liquid::Pset pset,
                                                    const std::vector<std::string>& blinding_nonces)
{
    auto tx = pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    JadeSignOptions options;
    options.status = jade::JadeStatus::SignTx;
    // A borrowed pointer, read while the signing parameters are built. pset is moved into
    // amp_cosign only after the signing has returned.
    options.pset = &pset;
    options.amp_inputs = true;
    if (auto described = jade_payment_outputs(state, pset, *tx, blinding_nonces, options); !described) {
        return std::unexpected(described.error());
    }
    auto signed_inputs = jade_sign_wallet_inputs(state, *tx, options);
    if (!signed_inputs) return std::unexpected(signed_inputs.error());
    // The AMP inputs go to the backend with the user's signatures (the device's flow has
    // ended: the co-signing's own login may ask the device again).
    bool amp = false;
    for (const auto& done : *signed_inputs) {
        if (!done.amp) continue;
        amp = true;
        // script_sig may be dereferenced untested, as run_sign_flow sets it for every entry it
        // marks as amp.
        pset.inputs()[done.index].set_final_scriptsig(*done.script_sig);
        pset.inputs()[done.index].set_final_scriptwitness(done.witness);
    }
    if (amp) {
        auto cosigned = amp_cosign(state, std::move(pset), blinding_nonces);
        if (!cosigned) return std::unexpected(cosigned.error());
        pset = std::move(*cosigned);
        // The transaction is built anew from the co-signed PSET, which does not hold the
        // single-signature witnesses. Putting them in before this step would lose them, so they
        // follow below.
        tx = pset.to_transaction();
        if (!tx) return std::unexpected(tx.error());
    }
    for (auto& done : *signed_inputs) {
        // The rebuilt transaction already has the co-signed witness of this input. Writing
        // done.witness over it would bring back the placeholder in the service's slot.
        if (done.amp) continue;
        tx->inputs[done.index].witness = std::move(done.witness);
        if (done.script_sig) tx->inputs[done.index].script_sig = std::move(*done.script_sig);
    }
    return std::move(*tx);
}

// The scan for the wallet's outputs is done once and serves twice: it selects the outputs that are
// opened with the wallet's keys, and it goes to the device as the change list. options is written
// only after everything has succeeded, so an error leaves it as it was.
base::Result<void> jade_payment_outputs(const WorkerState& state, const liquid::Pset& pset,
                                        const liquid::Transaction& tx, const std::vector<std::string>& blinding_nonces,
                                        JadeSignOptions& options)
{
    auto change = wallet_change(state, tx);
    auto commitments = swap_output_commitments(pset, blinding_nonces, own_output_key(state, tx, change));
    if (!commitments) return std::unexpected(commitments.error());
    options.commitments = std::move(*commitments);
    options.change = std::move(change);
    return {};
}

// The returned function keeps a reference to state, which must outlive it, and copies of the rest.
// It looks the Jade up at each call, so after a logout it gives an error and does not use the
// earlier device.
market::SpendSigner jade_offline_spend_signer(WorkerState& state, const wallet::WalletAddress& funding_address,
                                              const liquid::ConfidentialAsset& funding_asset)
{
    return [&state, path = funding_address.path, nested = funding_address.account_type == wallet::AccountType::nested_segwit,
            chain = funding_address.is_internal ? 1u : 0u, index = funding_address.index,
            funding_asset](liquid::Transaction& spend, const market::FundingOutput& funding) -> base::Result<void> {
        auto jade = wallet_jade(state);
        if (!jade) return fail(ErrorCode::unsupported, "jade is not set");
        // The funding output is not on the chain yet: its key comes from the account descriptor.
        auto descriptor = liquid::CtDescriptor::parse(nested ? jade->nested_descriptor : jade->native_descriptor);
        if (!descriptor) return std::unexpected(descriptor.error());
        auto key = descriptor->derive_key(chain, index);
        if (!key) return std::unexpected(key.error());
        // Taken here because this signer goes to run_sign_flow directly and so bypasses the lock
        // in jade_sign_wallet_inputs.
        auto flow = jade->handle->lock_flow();
        const auto guard = jade::start_jade_status(*jade->handle, jade::JadeStatus::SignOfflineSwap);
        JadeSignOptions options;
        options.status = jade::JadeStatus::SignOfflineSwap;
        options.unlock_first = false;
        // SINGLE commits to just the output with the same index as the input, and ANYONECANPAY
        // leaves out the other inputs. Others can thus be added later without breaking the
        // signature, as long as this input and its output keep a common index.
        options.sighash = liquid::SighashType::SINGLE | liquid::SighashType::ANYONECANPAY;
        auto input =
            prepare_input(spend, 0, path, *key, nested, funding.value_field, funding_asset, funding.asset,
                          funding.value.sat(), funding.asset_bf.span(), funding.value_bf.span(), options.sighash);
        if (!input) return std::unexpected(input.error());
        std::vector<std::optional<PreparedInput>> prepared(spend.inputs.size());
        prepared[0] = std::move(*input);
        auto signed_inputs = run_sign_flow(state, *jade, spend, prepared, options);
        if (!signed_inputs) return std::unexpected(signed_inputs.error());
        // run_sign_flow leaves out an input that got no signature, so an empty list is possible
        // and must not pass as a signed spend.
        if (signed_inputs->size() != 1) return fail(ErrorCode::crypto, "sign_tx failed");
        spend.inputs[0].witness = std::move(signed_inputs->front().witness);
        if (signed_inputs->front().script_sig) spend.inputs[0].script_sig = std::move(*signed_inputs->front().script_sig);
        return {};
    };
}

// Wraps the Jade as a signing key for swaps. The answer has one entry per requested input, in the
// order of the request and not of the transaction. The function refers to state, which must
// outlive the key.
swap::SigningKey jade_swap_signer(WorkerState& state, jade::JadeStatus status)
{
    return swap::SigningKey::device([&state, status](const liquid::Pset& pset, const liquid::Transaction& tx,
                                                     std::span<const swap::DeviceInput> inputs)
                                        -> base::Result<std::vector<swap::DeviceSigned>> {
        JadeSignOptions options;
        options.status = status;
        options.pset = &pset;
        // The server's outputs are described from what its PSET states and proves; the
        // wallet's own are opened with the wallet's keys.
        auto change = wallet_change(state, tx);
        // Without nonces every foreign output has to be described by the value, asset and proofs
        // in the PSET. If one cannot be, the swap stops here and the device is not asked.
        auto commitments = swap_output_commitments(pset, std::nullopt, own_output_key(state, tx, change));
        if (!commitments) return std::unexpected(commitments.error());
        options.commitments = std::move(*commitments);
        options.change = std::move(change);
        // The AMP account's inputs get the user's signature here; the backend co-signs later.
        options.amp_inputs = true;
        // Makes the list present even when inputs is empty. A present but empty list signs
        // nothing, whereas an absent one would sign every input the wallet knows.
        options.only_inputs.emplace();
        for (const auto& input : inputs) options.only_inputs->push_back(input.index);
        auto signed_inputs = jade_sign_wallet_inputs(state, tx, options);
        if (!signed_inputs) return std::unexpected(signed_inputs.error());
        std::vector<swap::DeviceSigned> out;
        for (const auto& input : inputs) {
            const auto found = std::find_if(signed_inputs->begin(), signed_inputs->end(),
                                            [&](const JadeSignedInput& s) { return s.index == input.index; });
            // The requested input is not an output of this wallet, or it got no signature. Failing
            // as a whole keeps the answer from being shorter than the request.
            if (found == signed_inputs->end()) return fail(ErrorCode::not_found, "UTXO must exist");
            out.push_back(swap::DeviceSigned{std::move(found->witness), std::move(found->script_sig)});
        }
        return out;
    });
}

// Signs the listed inputs and adds the results as partial signatures, leaving the finalizing of
// the inputs to the holder of the PSET.
base::Result<void> jade_sign_pset_inputs(WorkerState& state, liquid::Pset& pset, std::span<const std::uint32_t> inputs)
{
    auto tx = pset.to_transaction();
    if (!tx) return std::unexpected(tx.error());
    JadeSignOptions options;
    options.status = jade::JadeStatus::SignTx;
    options.pset = &pset;
    options.only_inputs.emplace(inputs.begin(), inputs.end());
    // The site's PSET is checked whole before anything reaches the device.
    auto change = wallet_change(state, *tx);
    // The question whether a script is the wallet's is answered from the same scan that later
    // tells the device which outputs are the wallet's, so the two cannot disagree. The lambda
    // refers to change, which may be moved into options only after this call.
    auto commitments = site_pset_commitments(pset, inputs, [&](const liquid::Script& script) {
        for (std::size_t o = 0; o < change.size(); ++o) {
            if (change[o] && tx->outputs[o].script_pubkey == script) return true;
        }
        return false;
    });
    if (!commitments) return std::unexpected(commitments.error());
    options.commitments = std::move(*commitments);
    options.change = std::move(change);
    auto signed_inputs = jade_sign_wallet_inputs(state, *tx, options);
    if (!signed_inputs) return std::unexpected(signed_inputs.error());
    for (const auto index : inputs) {
        const auto found = std::find_if(signed_inputs->begin(), signed_inputs->end(),
                                        [&](const JadeSignedInput& s) { return s.index == index; });
        // Exactly two items means the signature and key of a single-signature input. An AMP
        // witness has at least three and cannot be split this way, so it is refused here.
        if (found == signed_inputs->end() || found->witness.size() != 2) {
            return fail(ErrorCode::invalid_input, fmt::format("no key for input {}", index));
        }
        auto key = liquid::PublicKey::parse(found->witness[1]);
        if (!key) return std::unexpected(key.error());
        // The signature keeps its trailing sighash byte, as a partial signature in a PSET is
        // stored with it.
        pset.inputs()[index].add_partial_sig(*key, found->witness[0]);
    }
    return {};
}

// Works from the stored descriptor and needs no device. A descriptor that does not parse gives
// none. The label is an input of the derivation along with the blinding key, so its text must stay
// as it is for the same wallet to get the same material again.
std::optional<base::Secret<32>> jade_wallet_connect_material(const JadeWallet& jade)
{
    auto descriptor = liquid::CtDescriptor::parse(jade.native_descriptor);
    if (!descriptor) return std::nullopt;
    return common::cipher::derive_key(descriptor->master_blinding_key().secret().span(), WALLET_CONNECT_LABEL);
}

// Returns the market public key with the signature of text as DER in hex. The key is derived here
// from the root key of the login, while the device signs with the private key at the same index.
// This works only because the index is unhardened: a hardened child cannot be derived from a
// public key.
base::Result<std::pair<liquid::PublicKey, std::string>> jade_sign_login(WorkerState& state, const std::string& text)
{
    auto jade = wallet_jade(state);
    if (!jade) return fail(ErrorCode::unsupported, "xprivs are not set");
    auto& handle = *jade->handle;
    auto flow = handle.lock_flow();
    if (auto unlocked = jade::unlock_jade(handle, jade_network_for_env(state.env)); !unlocked) {
        return std::unexpected(unlocked.error());
    }
    const auto guard = jade::start_jade_status(handle, jade::JadeStatus::SignMessage);
    // The market key is the unhardened child of the root key, which the login read.
    auto market_key = jade->master_xpub.derive(market::MARKET_KEY_INDEX);
    if (!market_key) return std::unexpected(market_key.error());
    // The path has a single step from the root, and the key derived above goes along as the one
    // the signature must belong to.
    auto signature = jade::sign_message_flow(handle, {market::MARKET_KEY_INDEX}, text, market_key->public_key(),
                                             jade::SignatureForm::compact64or65);
    if (!signature) return std::unexpected(signature.error());
    return std::pair{market_key->public_key(), base::to_hex(signature->der())};
}

// Writes the finished witnesses straight into tx and starts only when all signing has succeeded,
// so an error leaves tx unchanged. No co-signing takes place here. The returned count is 0 when no
// input was the wallet's.
base::Result<std::size_t> jade_sign_transaction(WorkerState& state, liquid::Transaction& tx, const JadeSignOptions& options)
{
    auto signed_inputs = jade_sign_wallet_inputs(state, tx, options);
    if (!signed_inputs) return std::unexpected(signed_inputs.error());
    for (auto& done : *signed_inputs) {
        tx.inputs[done.index].witness = std::move(done.witness);
        if (done.script_sig) tx.inputs[done.index].script_sig = std::move(*done.script_sig);
    }
    return signed_inputs->size();
}

}  // namespace corvanta::client::worker
