/*
 * Runs two descriptor wallets of one key side by side and answers queries over both. create and
 * create_watch_only each reduce their input to account keys, native first, and hand them to open,
 * which opens a store per account and then starts one update thread per wallet. Queries read the
 * kit wallets directly and merge the results in account order, while broadcasts, syncs and polling
 * changes go through an account's command queue to its thread. The order of the accounts carries
 * meaning, since several methods pick one by its position.
 */
#include "client/wallet/single_sig.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "common/cipher/cipher.h"
#include "common/files/files.h"
#include "common/log/log.h"
#include "liquid/tx/address.h"
#include "liquid/tx/transaction.h"
#include "wallet_kit/signer.h"

namespace corvanta::client::wallet {
namespace {

constexpr std::string_view MODULE = "corvanta_client::gdk_ses_single_sig";
// Both names locate existing stores: they never change.
constexpr std::string_view STORE_DIR = "wallets";
constexpr std::string_view OLD_STORE_DIR = "lwk";
// Goes into the derivation of each store directory's name: another text gives other names, and
// existing stores would no longer be found. The assert below catches an edit that changes the
// length.
constexpr std::string_view STORE_DIR_LABEL = "corvanta single-sig wallet dirs";  // 31 characters
static_assert(STORE_DIR_LABEL.size() == 31);
// The top bit of a BIP32 child number marks a hardened step: 84 | HARDENED is 0x80000054.
constexpr std::uint32_t HARDENED = 0x8000'0000u;
// Has to match the number of account keys that both create functions pass to open, because every
// update thread is told this total.
constexpr std::uint32_t WALLET_COUNT = 2;

liquid::Network kit_network(env::Network network)
{
    switch (network) {
    case env::Network::liquid:
        return liquid::Network::liquid;
    case env::Network::liquid_testnet:
        return liquid::Network::liquid_testnet;
    case env::Network::liquid_regtest:
        return liquid::Network::elements_regtest;
    }
    // Reached only by a value that is none of the enumerators above.
    return liquid::Network::liquid;
}

// 84 is the BIP84 purpose, 49 the BIP49 one. Any type other than native_segwit takes the 49
// branch; the session's own accounts are native or nested segwit.
std::uint32_t purpose(AccountType type) { return type == AccountType::native_segwit ? 84 : 49; }

// Parses the address and encodes it again without its blinding key. None when either step fails,
// which get_address and load_addresses turn into an empty string rather than an error.
std::optional<std::string> unconfidential_text(liquid::Network network, const std::string& address)
{
    auto parsed = liquid::parse_address(address, network);
    if (!parsed) return std::nullopt;
    auto text = liquid::encode_address(parsed->unconfidential());
    if (!text) return std::nullopt;
    return *text;
}

}  // namespace

// Depends on the serialized account key alone, so a software session and a watch-only one with the
// same key and data directory use the same store. The first 32 derived bytes become the 64 hex
// digits.
std::string store_dir_name(base::ByteSpan account_xpub_78)
{
    const auto key = common::cipher::derive_key(account_xpub_78, STORE_DIR_LABEL);
    return base::to_hex(std::span<const std::uint8_t>{key.data(), 32});
}

// The signer lives only for this call. The session keeps descriptors and serialized public keys,
// which is why sign_transaction takes a signer from its caller.
base::Result<std::shared_ptr<SingleSigSession>> SingleSigSession::create(SingleSigParams params,
                                                                         const base::SecretBytes& mnemonic,
                                                                         WalletNotify notify)
{
    const env::EnvData env = env::env_data(params.env);
    auto signer = wallet_kit::SoftwareSigner::from_mnemonic(mnemonic.view(), kit_network(env.network));
    if (!signer) return std::unexpected(signer.error());
    std::vector<AccountKeys> accounts;
    for (const auto type : {AccountType::native_segwit, AccountType::nested_segwit}) {
        const auto script =
            type == AccountType::native_segwit ? liquid::DescriptorScript::elwpkh : liquid::DescriptorScript::elsh_wpkh;
        auto xpub = signer->account_xpub(script);
        if (!xpub) return std::unexpected(xpub.error());
        auto descriptor = signer->descriptor(script);
        if (!descriptor) return std::unexpected(descriptor.error());
        accounts.push_back(AccountKeys{type, std::move(*descriptor), xpub->serialize()});
    }
    return open(std::move(params), std::move(accounts), std::move(notify));
}

base::Result<std::shared_ptr<SingleSigSession>> SingleSigSession::create_watch_only(SingleSigParams params,
                                                                                    std::string native_descriptor,
                                                                                    std::string nested_descriptor,
                                                                                    WalletNotify notify)
{
    std::vector<AccountKeys> accounts;
    // Elements of a braced list are const, so text is copied into AccountKeys below, not moved.
    for (auto& [type, text] : {std::pair{AccountType::native_segwit, std::move(native_descriptor)},
                               std::pair{AccountType::nested_segwit, std::move(nested_descriptor)}}) {
        auto parsed = liquid::CtDescriptor::parse(text);
        if (!parsed) return std::unexpected(parsed.error());
        // Parsing serves to check the text and to reach the extended key that names the store
        // directory; the descriptor is kept as it was given. A key of another form has no 78-byte
        // serialization to derive the name from, so it is refused.
        const auto* xpub = std::get_if<liquid::ExtendedPublicKey>(&parsed->key().key);
        if (xpub == nullptr) return base::fail(base::ErrorCode::invalid_input, "descriptor without an extended key");
        accounts.push_back(AccountKeys{type, text, xpub->serialize()});
    }
    return open(std::move(params), std::move(accounts), std::move(notify));
}

base::Result<std::shared_ptr<SingleSigSession>> SingleSigSession::open(SingleSigParams params,
                                                                       std::vector<AccountKeys> keys, WalletNotify notify)
{
    const env::EnvData env = env::env_data(params.env);
    auto endpoint = electrum_endpoint(params.env, params.server);
    if (!endpoint) return std::unexpected(endpoint.error());
    // The constructor is private, so make_shared can't call it.
    std::shared_ptr<SingleSigSession> session{new SingleSigSession{}};
    session->m_network = kit_network(env.network);
    session->m_mainnet = env.mainnet_keys;

    std::error_code ignored;
    // A failure is ignored because nothing below depends on this directory.
    std::filesystem::remove_all(params.data_dir / OLD_STORE_DIR, ignored);
    // The folder of both stores is private like the stores themselves (older versions
    // created it open to everyone).
    if (auto made = common::files::create_private_dirs(params.data_dir / STORE_DIR); !made)
        return std::unexpected(made.error());

    // Both update threads get this same counter, so it is created once, outside the loops; shared
    // ownership keeps it alive after open returns.
    auto synced_count = std::make_shared<std::atomic<std::uint32_t>>(0);
    for (auto& keys_of : keys) {
        const auto dir = params.data_dir / STORE_DIR / store_dir_name(keys_of.account_xpub);
        // The callback reports a failed first attempt; a failure with the emptied directory comes
        // back as the result instead. It captures dir by reference and so must not outlive this
        // loop step.
        auto wallet = wallet_kit::Wallet::open_or_reset(session->m_network, keys_of.descriptor, dir, [&](const base::Error& error) {
            CORVANTA_LOG(warn, MODULE, "loading wallet failed: {}", error.text());
            CORVANTA_LOG(debug, MODULE, "try to remove the cache directory: {}", dir.string());
        });
        if (!wallet) return std::unexpected(wallet.error().context("creating the wallet with a clean cache directory: "));
        CORVANTA_LOG(debug, MODULE, "wallet loaded from {}", dir.string());
        Account account{keys_of.type, std::move(keys_of.descriptor), dir,
                        std::shared_ptr<wallet_kit::Wallet>{std::move(*wallet)}, std::make_shared<CommandQueue>()};
        session->m_accounts.push_back(std::move(account));
    }
    // Threads start only once both wallets are open, so none of the error returns above leaves one
    // running.
    for (const auto& account : session->m_accounts) {
        UpdateThreadArgs args;
        args.commands = account.commands;
        args.host = endpoint->host;
        args.port = endpoint->port;
        args.use_tls = endpoint->use_tls;
        args.socks5_proxy = params.proxy;
        args.wallet = account.wallet;
        args.notify = notify;
        args.synced_count = synced_count;
        args.wallet_count = WALLET_COUNT;
        args.timings = params.timings;
        // The same stop object goes to every thread, so the single stop() in the destructor
        // reaches all of them.
        args.stop = session->m_electrum_stop;
        session->m_update_threads.push_back(start_update_thread(std::move(args)));
    }
    return session;
}

// The order matters: join waits for a thread to finish, so each one must have been told to end
// first, through its closed queue and the stopped client. The last reference to the session must
// not be dropped on an update thread, for instance inside notify, because a thread can't join
// itself.
SingleSigSession::~SingleSigSession()
{
    for (auto& account : m_accounts) account.commands->close();
    m_electrum_stop->stop();
    for (auto& thread : m_update_threads) thread.join();
}

base::Result<WalletAddress> SingleSigSession::get_address(bool is_internal, std::optional<std::uint32_t> index) const
{
    const Account& first = m_accounts.front();
    const auto chain = is_internal ? wallet_kit::Chain::internal : wallet_kit::Chain::external;
    // Asking without an index reserves nothing here: until the wallet's next unused index moves
    // on, repeated calls return the same address.
    const std::uint32_t at = index ? *index : first.wallet->next_unused_index(chain);
    auto address = first.wallet->address(chain, at);
    if (!address) return std::unexpected(address.error());
    WalletAddress result;
    result.address = *address;
    result.unconfidential_address = unconfidential_text(m_network, *address).value_or(std::string{});
    result.index = at;
    result.account_type = first.type;
    result.is_internal = is_internal;
    // Index 7 of the native wallet with mainnet keys gives 84', 1776', 0', chain, 7; on the other
    // networks the second step is 1'.
    result.path = {purpose(first.type) | HARDENED, (m_mainnet ? 1776u : 1u) | HARDENED, HARDENED,
                   static_cast<std::uint32_t>(chain), at};
    return result;
}

base::Result<std::vector<WalletAddress>> SingleSigSession::load_addresses(std::uint32_t min_external) const
{
    std::vector<WalletAddress> addresses;
    for (std::size_t i = 0; i < m_accounts.size(); ++i) {
        const Account& account = m_accounts[i];
        for (const auto chain : {wallet_kit::Chain::external, wallet_kit::Chain::internal}) {
            std::uint32_t count = account.wallet->next_unused_index(chain);
            // Indexes start at 0, so the next unused index is also the count. With 3 as the next
            // unused one, min_external 10 lists 0 to 9, while min_external 2 still lists 0 to 2.
            if (i == 0 && chain == wallet_kit::Chain::external) count = std::max(count, min_external);
            for (std::uint32_t index = 0; index < count; ++index) {
                auto address = account.wallet->address(chain, index);
                if (!address) return std::unexpected(address.error());
                WalletAddress record;
                record.address = *address;
                record.unconfidential_address = unconfidential_text(m_network, *address).value_or(std::string{});
                record.index = index;
                record.account_type = account.type;
                record.is_internal = chain == wallet_kit::Chain::internal;
                record.path = {purpose(account.type) | HARDENED, (m_mainnet ? 1776u : 1u) | HARDENED, HARDENED,
                               static_cast<std::uint32_t>(chain), index};
                addresses.push_back(std::move(record));
            }
        }
    }
    return addresses;
}

// An empty range (first not below end) or a type without an account here, such as amp, gives an
// empty list and no error.
base::Result<std::vector<std::string>> SingleSigSession::unconfidential_addresses(AccountType type, std::uint32_t chain,
                                                                                  std::uint32_t first, std::uint32_t end) const
{
    std::vector<std::string> addresses;
    for (const auto& account : m_accounts) {
        if (account.type != type) continue;
        for (std::uint32_t index = first; index < end; ++index) {
            auto script = account.wallet->descriptor().script_pubkey(chain, index);
            if (!script) return std::unexpected(script.error());
            // Unlike in load_addresses, a failed encoding ends the call: leaving an entry out
            // would shift the later addresses against their indexes.
            auto text = liquid::encode_address(m_network, *script);
            if (!text) return std::unexpected(text.error());
            addresses.push_back(std::move(*text));
        }
    }
    return addresses;
}

base::Result<WalletTxList> SingleSigSession::load_transactions(std::optional<TxFilter> filter) const
{
    WalletTxList list;
    // Maps a txid to its position in both list.txs and placed. The two grow together, one entry
    // each per new transaction, and must stay in step until the inputs and outputs have been moved
    // over.
    std::map<liquid::Txid, std::size_t> positions;
    // A transfer between the two wallets has inputs and outputs of both: they are put back
    // into the transaction's own order once every wallet has been read.
    struct Placed {
        std::vector<std::pair<std::uint32_t, wallet_kit::TxOutSecrets>> inputs;
        std::vector<std::pair<std::uint32_t, wallet_kit::TxOutSecrets>> outputs;
    };
    std::vector<Placed> placed;
    std::set<liquid::AssetId> assets;
    for (const auto& account : m_accounts) {
        // Each wallet is filtered against its own tip, 0 when it has none; the list reports the
        // higher of the two.
        const std::uint32_t height = account.wallet->tip() ? account.wallet->tip()->height : 0;
        list.tip_height = std::max(list.tip_height, height);
        for (const auto& tx : account.wallet->transactions()) {
            // Has to come before the filter's continue, or a filtered list would lose the assets
            // of older transactions.
            for (const auto& [input, out] : tx.own_inputs) assets.insert(out.secrets.asset);
            for (const auto& out : tx.own_outputs) assets.insert(out.secrets.asset);
            // With a filter and the tip at 1000, heights 999 and 1000 pass along with unconfirmed
            // ones. Without a tip every height passes.
            if (!keep_recent_or_txid(filter, height, tx.height.value_or(0), tx.txid)) continue;
            // When the second wallet brings a txid already listed, the existing record is kept
            // with the first wallet's height, time, fee and size, and only the inputs and outputs
            // are added to it.
            auto [it, inserted] = positions.try_emplace(tx.txid, list.txs.size());
            if (inserted) {
                WalletTx record;
                record.txid = tx.txid;
                record.block_height = tx.height.value_or(0);
                record.created_at_ms = tx.timestamp * 1000;
                record.network_fee = tx.fee;
                record.vsize = tx.vsize;
                list.txs.push_back(std::move(record));
                placed.emplace_back();
            }
            Placed& own = placed[it->second];
            for (const auto& [input, out] : tx.own_inputs) own.inputs.emplace_back(input, out.secrets.clone());
            for (const auto& out : tx.own_outputs) own.outputs.emplace_back(out.outpoint.index, out.secrets.clone());
        }
    }
    const auto by_index = [](const auto& a, const auto& b) { return a.first < b.first; };
    // If one wallet owns inputs 0 and 2 and the other input 1, they were collected as 0, 2, 1 and
    // are sorted to 0, 1, 2 here. This must run before list.txs is sorted, because placed[i]
    // belongs to list.txs[i] by position.
    for (std::size_t i = 0; i < list.txs.size(); ++i) {
        std::stable_sort(placed[i].inputs.begin(), placed[i].inputs.end(), by_index);
        std::stable_sort(placed[i].outputs.begin(), placed[i].outputs.end(), by_index);
        for (auto& [index, secrets] : placed[i].inputs) list.txs[i].inputs.push_back(std::move(secrets));
        for (auto& [index, secrets] : placed[i].outputs) list.txs[i].outputs.push_back(std::move(secrets));
    }
    // Both wallets list newest first; the merged list keeps that order (unconfirmed on top).
    std::stable_sort(list.txs.begin(), list.txs.end(), [](const WalletTx& a, const WalletTx& b) {
        // Height 0 would sink to the end of a descending sort, so unconfirmed transactions take
        // the largest key. The stable sort leaves transactions of equal height in the order they
        // were collected.
        const auto key = [](const WalletTx& t) { return t.block_height == 0 ? UINT32_MAX : t.block_height; };
        return key(a) > key(b);
    });
    list.assets.assign(assets.begin(), assets.end());
    return list;
}

base::Result<UtxoMap> SingleSigSession::unspent_outputs() const
{
    UtxoMap map;
    for (const auto& account : m_accounts) {
        for (const auto& out : account.wallet->utxos()) {
            WalletUtxo utxo;
            utxo.outpoint = out.outpoint;
            utxo.secrets = out.secrets.clone();
            // An output with only its asset or only its value blinded does not count as
            // confidential.
            utxo.is_confidential = out.secrets.asset_blinded() && out.secrets.value_blinded();
            utxo.account_type = account.type;
            utxo.is_internal = out.chain == wallet_kit::Chain::internal;
            utxo.index = out.index;
            auto address = account.wallet->address(out.chain, out.index);
            // One failed derivation fails the whole query, so a caller doesn't mistake a partial
            // map for the full set of outputs.
            if (!address) return std::unexpected(address.error());
            utxo.address = std::move(*address);
            utxo.block_height = out.height.value_or(0);
            auto key = account.wallet->descriptor().derive_key(static_cast<std::uint32_t>(out.chain), out.index);
            if (!key) return std::unexpected(key.error());
            utxo.public_key = *key;
            // The map key is read from out because utxo is moved from in this same statement. The
            // first output of an asset creates its list.
            map[out.secrets.asset].push_back(std::move(utxo));
        }
    }
    return map;
}

// Looks through the current unspent outputs only, so one the wallet already knows as spent gives
// none. The asset and value fields are copied as the output carries them, not rebuilt from its
// secrets.
std::optional<liquid::TxOut> SingleSigSession::spendable_txout(const liquid::OutPoint& outpoint) const
{
    for (const auto& account : m_accounts) {
        for (const auto& out : account.wallet->utxos()) {
            if (out.outpoint != outpoint) continue;
            liquid::TxOut txout;
            txout.asset = out.asset_field;
            txout.value = out.value_field;
            txout.script_pubkey = out.script_pubkey;
            return txout;
        }
    }
    return std::nullopt;
}

// Both wallets work on the same tx in turn, so its inputs may belong to either: two signed by the
// first and one by the second give 3. A count of 0 is no error. After an error tx may already hold
// the first wallet's signatures.
base::Result<std::size_t> SingleSigSession::sign_transaction(liquid::Transaction& tx,
                                                             const wallet_kit::SoftwareSigner& signer) const
{
    std::size_t count = 0;
    for (const auto& account : m_accounts) {
        auto signed_here = signer.sign_transaction(tx, *account.wallet);
        if (!signed_here) return std::unexpected(signed_here.error());
        count += *signed_here;
    }
    return count;
}

base::Result<liquid::Txid> SingleSigSession::broadcast_tx(std::string_view tx_hex, std::chrono::milliseconds timeout) const
{
    // Decoding comes first, so malformed text fails here and never reaches the update thread.
    auto bytes = base::from_hex(tx_hex);
    if (!bytes) return std::unexpected(bytes.error());
    auto tx = liquid::Transaction::parse(*bytes);
    if (!tx) return std::unexpected(tx.error());
    // The promise is shared with the command, so a reply that comes after this call has given up
    // still has somewhere to go and is dropped with it.
    auto reply = std::make_shared<std::promise<base::Result<liquid::Txid>>>();
    auto answer = reply->get_future();
    command::Broadcast command{std::make_shared<const liquid::Transaction>(std::move(*tx)), std::move(reply)};
    if (!m_accounts.front().commands->push(std::move(command))) {
        return base::fail(base::ErrorCode::internal, "update thread has ended");
    }
    // A timeout ends only the wait. The queued command is not withdrawn and the transaction may
    // still be sent, so the outcome is unknown rather than failed.
    if (answer.wait_for(timeout) != std::future_status::ready) {
        return base::fail(base::ErrorCode::network, "broadcast timed out");
    }
    return answer.get();
}

// A transfer between the wallets yields outputs of both, grouped by wallet; they are not put back
// into transaction order as load_transactions does.
std::vector<wallet_kit::TxOutSecrets> SingleSigSession::output_secrets(const liquid::Txid& txid) const
{
    std::vector<wallet_kit::TxOutSecrets> secrets;
    for (const auto& account : m_accounts) {
        auto tx = account.wallet->transaction(txid);
        if (!tx) continue;
        for (const auto& out : tx->own_outputs) secrets.push_back(out.secrets.clone());
    }
    return secrets;
}

// Uses the same queue as broadcast_tx. This and the next two methods only queue a command and
// ignore whether push accepted it, so they return at once and do not report a closed queue.
void SingleSigSession::fast_sync() const { m_accounts.front().commands->push(command::FastSync{}); }

void SingleSigSession::sync_now() const
{
    for (const auto& account : m_accounts) account.commands->push(command::Sync{});
}

void SingleSigSession::set_active(bool active) const
{
    for (const auto& account : m_accounts) account.commands->push(command::SetActive{active});
}

// Position 0 is the native account and position 1 the nested one because both create functions
// list them in that order and open keeps it; neither getter checks the type.
base::SecretBytes SingleSigSession::native_segwit_descriptor() const
{
    return base::SecretBytes{std::string_view{m_accounts[0].descriptor}};
}

base::SecretBytes SingleSigSession::nested_segwit_descriptor() const
{
    return base::SecretBytes{std::string_view{m_accounts[1].descriptor}};
}

// The session's wallets were opened on these directories, so they count as in use for as long as
// the session lives.
std::vector<std::filesystem::path> SingleSigSession::store_dirs() const
{
    std::vector<std::filesystem::path> dirs;
    for (const auto& account : m_accounts) dirs.push_back(account.dir);
    return dirs;
}

}  // namespace corvanta::client::wallet
