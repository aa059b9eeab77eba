/*
 * Runs swaps over the market link, as taker and as maker. A taker's start stops the running
 * quotes, finds its addresses and outputs, and becomes the active subscription when the server
 * answers; its quotes are stored until they expire or are accepted, and an accepted one is
 * fetched, signed and sent back. As maker, a sign notification is checked against the wallet's own
 * active orders before signing. The steps share one SwapState per market session, whose generation
 * count tells late answers from current ones. Each step that waits for the server continues in a
 * callback that takes the worker state from the market wiring.
 */
#include "client/worker/swap_wiring.h"

#include <array>
#include <bit>
#include <limits>
#include <map>
#include <set>

#include "client/env/env.h"
#include "client/market/error.h"
#include "client/market/market_session.h"
#include "client/protocol/codec.h"
#include "client/swap/accept.h"
#include "client/swap/maker.h"
#include "client/swap/maker_fills.h"
#include "client/swap/quote_start.h"
#include "client/swap/quotes.h"
#include "client/wallet/helpers.h"
#include "client/worker/amp_swaps.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/jobs.h"
#include "client/worker/market_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/wallet_requests.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "liquid/crypto/bip32.h"
#include "liquid/ct/nonce.h"
#include "liquid/tx/address.h"

namespace corvanta::client::worker {

/// The one quote subscription that is running.
struct ActiveQuote {
    // Set when the quotes are for an existing order (start_order), none for a start made directly
    // by the UI. It is echoed in each report, as is client_sub_id.
    std::optional<std::uint64_t> order_id;
    std::optional<std::int64_t> client_sub_id;
    /// The pair as the UI wrote it, echoed in every answer.
    protocol::AssetPair asset_pair;
    // Which asset is base and which is quote, and which of them the wallet receives. on_quote
    // looks up the precisions of both through it.
    swap::QuoteSides sides;
    /// What the server was asked for: side, direction and amount after the price-only
    /// substitution.
    swap::QuoteTerms asked;
    // Makes on_quote turn a quote that does not move exactly the entered amount into a "Max: ..."
    // error.
    bool instant_swap = false;
    // The server's id of the subscription, known from its answer to the start. A quote
    // notification with another id is ignored.
    std::uint64_t quote_sub_id = 0;
    /// What was offered; every stored quote keeps it, so a replaced subscription's quote can
    /// still be accepted.
    std::shared_ptr<const swap::TakerTerms> terms;
};

/// A start kept for one retry after "Unknown UTXO" or "Disconnected".
struct RetryStartQuote {
    // The start as the UI or start_order made it, not the request built for the server: the retry
    // goes through start_quotes again and so picks its addresses and outputs afresh.
    protocol::To::StartQuotes request;
    std::optional<std::uint64_t> order_id;
    std::optional<std::string> private_id;
};

// The subscription and the stored quotes have separate lives: stopping or replacing the
// subscription clears active_quote and leaves the quote book alone, so a quote already shown can
// still be accepted until it expires.
struct SwapState {
    /// Counts quote starts and stops: the answer to a start that another start or stop
    /// followed is stale.
    std::uint64_t quotes_generation = 0;
    // Empty from the moment a start or stop is made until the server confirms a start; a quote
    // that arrives in between is dropped.
    std::optional<ActiveQuote> active_quote;
    swap::QuoteBook quotes;
    // Handed to the taker's and the maker's signing calls, and asked by on_tx_broadcast whether a
    // transaction may be relayed.
    swap::SignedSwaps signed_swaps;
    std::optional<RetryStartQuote> retry_start_quote;
};

namespace {

// A login's swap state, made with its market session's first swap request and gone with it:
// a new login starts with no subscription and no quotes.
SwapState& swap_state(MarketWiring& market)
{
    if (!market.swap) market.swap = std::make_shared<SwapState>();
    return *market.swap;
}

using protocol::From;
using protocol::To;
namespace mapi = api::market_api;

constexpr std::string_view LOG = market::LOG_MODULE;
constexpr auto REQUEST_TIMEOUT = std::chrono::seconds{40};

// None when the asset list is not there yet or does not hold the asset. start_quotes_to refuses to
// start in that case, while on_quote falls back to 8 places for a subscription that already runs.
std::optional<int> precision_of(const WorkerState& state, const api::AssetId& id)
{
    const auto* assets = server_assets(state);
    if (!assets) return std::nullopt;
    const auto& all = assets->all();
    const auto found = all.find(id);
    if (found == all.end()) return std::nullopt;
    return static_cast<int>(found->second.precision.value());
}

// A server's ttl is bounded so that the expiry instant cannot overflow the clock; no quote
// is meant to live for a day.
std::chrono::milliseconds bounded_ttl(const api::DurationMs& ttl)
{
    // A day is 86,400,000 ms. The minimum is taken on the unsigned value, before the cast: a ttl
    // of 2^64 - 1 becomes 86,400,000 and not a negative duration.
    constexpr std::uint64_t DAY_MS = 24ull * 3600 * 1000;
    return std::chrono::milliseconds{static_cast<std::int64_t>(std::min(ttl.millis(), DAY_MS))};
}

std::string request_error_text(const market::MarketError& error)
{
    return market::Error::server_request(error.error).display();
}

void send_quote(const WorkerState& state, From::Quote quote) { state.ui.send_msg(From::Msg::Quote{.value = std::move(quote)}); }

// The spendable outputs of the regular wallet and the AMP account as the signer sees them:
// the spent output's script and value field come from the wallet's own records.
struct WalletView {
    std::vector<swap::WalletOutput> outputs;
    // Points into the wallet data of the worker state, keyed like `outputs`. A view is therefore
    // built, used and dropped within one call, and must not be kept across a change of the
    // wallet's outputs.
    std::map<liquid::OutPoint, const wallet::WalletUtxo*> records;
};

WalletView wallet_view(const WorkerState& state)
{
    WalletView view;
    if (!state.wallet_data || !state.wallet_data->single_sig) return view;
    // AMP outputs need their witness script as well as the spent output, so a record that lacks
    // either is left out of the view and cannot be signed for.
    for (const auto* u : amp_outputs(*state.wallet_data)) {
        if (!u->txout || !u->witness_script) continue;
        view.outputs.push_back(swap::WalletOutput{u->outpoint, swap::WalletType::amp, u->txout->script_pubkey,
                                                  u->txout->value, u->secrets.asset, liquid::Amount{u->secrets.value},
                                                  u->witness_script});
        view.records.emplace(u->outpoint, u);
    }
    const auto found = state.wallet_data->utxos.find(Account::REG);
    if (found == state.wallet_data->utxos.end()) return view;
    for (const auto& [asset, list] : found->second) {
        for (const auto& u : list) {
            // The session supplies the script and value field of the spent output. An output it
            // does not give as spendable is skipped, though the wallet's list still has it.
            auto txout = state.wallet_data->single_sig->spendable_txout(u.outpoint);
            if (!txout) continue;
            swap::WalletOutput out;
            out.outpoint = u.outpoint;
            out.type = u.account_type == wallet::AccountType::nested_segwit ? swap::WalletType::nested
                                                                              : swap::WalletType::native;
            out.script_pubkey = txout->script_pubkey;
            out.value_field = txout->value;
            out.asset = u.secrets.asset;
            out.value = liquid::Amount{u.secrets.value};
            view.outputs.push_back(std::move(out));
            view.records.emplace(u.outpoint, &u);
        }
    }
    return view;
}

// The software keys of the wallet's accounts, derived on first use and only when something
// is to be signed. A wallet without a mnemonic has no software keys.
struct AccountKeys {
    // Account-level keys: signing_key derives the chain and the index below them for each output.
    std::optional<liquid::ExtendedPrivateKey> native;
    std::optional<liquid::ExtendedPrivateKey> nested;
};

// Fails when there is no wallet, no mnemonic, or a derivation does not succeed. Both accounts are
// derived together, so a failure in one leaves neither usable.
base::Result<AccountKeys> account_keys(const WorkerState& state)
{
    if (!state.wallet_data) return base::fail(base::ErrorCode::not_found, "no wallet_data");
    if (!state.wallet_data->mnemonic) return base::fail(base::ErrorCode::not_found, "xprivs are not set");
    auto master = software_master_key(state);
    if (!master) return std::unexpected(master.error());
    const auto& data = env::network_data(state.env);
    auto native = master->derive_path(data.native_segwit_account);
    if (!native) return std::unexpected(native.error());
    auto nested = master->derive_path(data.nested_segwit_account);
    if (!nested) return std::unexpected(nested.error());
    return AccountKeys{std::move(*native), std::move(*nested)};
}

// Keys are looked up by outpoint in the wallet's records (chain and index), never taken
// from the PSET.
swap::SigningKey signing_key(const WorkerState& state, const WalletView& view)
{
    // The outer optional tells "not tried yet" from a result, and the result may be an error: a
    // failed derivation is remembered and not tried again. The shared pointer lets copies of the
    // returned function use one cache. The function refers to `state` and `view`, so both must
    // outlive it.
    auto keys = std::make_shared<std::optional<base::Result<AccountKeys>>>();
    return [&state, &view, keys](const swap::WalletOutput& out) -> base::Result<liquid::PrivateKey> {
        if (!*keys) *keys = account_keys(state);
        const auto& accounts = **keys;
        if (!accounts) return std::unexpected(accounts.error());
        const auto record = view.records.find(out.outpoint);
        // An outpoint outside the view gets no key, whatever the PSET says about it.
        if (record == view.records.end()) return base::fail(base::ErrorCode::not_found, "wallet output not found");
        const auto& u = *record->second;
        if (u.account_type == wallet::AccountType::amp) {
            // The user's key of the 2-of-2 script; the service's signature comes from the backend.
            auto master = software_master_key(state);
            if (!master) return std::unexpected(master.error());
            return amp_user_key(*master, u);
        }
        const auto& account = u.account_type == wallet::AccountType::nested_segwit ? accounts->nested : accounts->native;
        // Internal (change) outputs lie on chain 1 and the others on chain 0: an internal output
        // with index 7 is signed with the key at 1/7 below its account.
        auto chain = account->derive(u.is_internal ? 1 : 0);
        if (!chain) return std::unexpected(chain.error());
        auto key = chain->derive(u.index);
        if (!key) return std::unexpected(key.error());
        return key->private_key().clone();
    };
}

// An address of the regular wallet in the swap check's terms.
base::Result<liquid::Address> liquid_address(const WorkerState& state, const api::Address& address)
{
    // Reads the network from the wallet's session without a check, so callers must first make sure
    // that wallet_data and its single_sig are set, as start_quotes_to and on_maker_sign do.
    return liquid::parse_address(address.text(), state.wallet_data->single_sig->network());
}

// The next unused address of a chain: the same one until a trade pays it, so quotes that are
// started and dropped do not push the wallet's addresses past its scan gap.
base::Result<api::Address> trade_address(const WorkerState& state, bool change)
{
    if (!state.wallet_data || !state.wallet_data->single_sig) return base::fail(base::ErrorCode::not_found, "no wallet_data");
    auto address = state.wallet_data->single_sig->get_address(change, std::nullopt);
    if (!address) return std::unexpected(address.error());
    return api::Address::parse(address->address);
}

swap::FeeAsset fee_asset(api::AssetType type) { return type == api::AssetType::Quote ? swap::FeeAsset::quote : swap::FeeAsset::base; }

// The part that is common to the reports of a running subscription. Side, direction and amount
// come from `asked`, so after a price-only substitution the UI sees the substituted values; the
// pair stays as the UI wrote it.
From::Quote quote_header(const ActiveQuote& active)
{
    From::Quote quote;
    quote.asset_pair = active.asset_pair;
    quote.asset_type = static_cast<std::int32_t>(active.asked.asset_type);
    quote.amount = active.asked.amount;
    quote.trade_dir = static_cast<std::int32_t>(active.asked.trade_dir);
    quote.order_id = active.order_id;
    quote.client_sub_id = active.client_sub_id;
    return quote;
}

// A quote start on its way to the server, with what its answer needs.
struct PendingStart {
    // The generation when the start was sent. on_quotes_started compares it with the current one
    // and drops the answer when they differ.
    std::uint64_t generation = 0;
    To::StartQuotes request;
    std::optional<std::uint64_t> order_id;
    std::optional<std::string> private_id;
    From::Quote report;
    ActiveQuote active;
    swap::TakerTerms terms;  ///< the fee asset comes with the answer
};

void on_quotes_started(WorkerState& state, MarketWiring& market, PendingStart pending, market::MarketResult answer);

// Called for a stop and at the beginning of each start, whether or not a subscription runs.
// Raising the generation makes answers still under way stale, and clearing the kept retry with its
// timer keeps an older start from coming back after the user's later choice.
void stop_quotes(WorkerState& state, MarketWiring& market)
{
    ++swap_state(market).quotes_generation;
    swap_state(market).active_quote.reset();
    market.link.send(mapi::Request{mapi::StopQuotesRequest{}});
    swap_state(market).retry_start_quote.reset();
    cancel_timers(state, TimerKind::retry_start_quote);
}

// Keeps the cleaning timer alive only while the book asks for it: when clean gives true the timer
// is set again, otherwise it is cancelled. on_quote calls this after storing a quote, which is how
// the timer first starts.
void clean_quotes(WorkerState& state, MarketWiring& market)
{
    if (swap_state(market).quotes.clean(std::chrono::steady_clock::now())) {
        restart_timer(state, 1, TimerKind::clean_quotes);
    } else {
        cancel_timers(state, TimerKind::clean_quotes);
    }
}

// An address of the account that trades an asset: the regular wallet's next unused one, or a
// new address of the AMP account for an AMP asset (the backend hands each out once).
base::Result<api::Address> account_address(const WorkerState& state, Account account, bool change)
{
    if (account != Account::AMP_) return trade_address(state, change);
    auto address = amp_receive_address(state);
    if (!address) return std::unexpected(address.error());
    return api::Address::parse(address->address);
}

// A quote start from the UI with its report header and its sides, while its receive address
// is found.
struct StartRequest {
    To::StartQuotes request;
    std::optional<std::uint64_t> order_id;
    std::optional<std::string> private_id;
    From::Quote report;
    swap::QuoteSides sides;
};

void start_quotes_to(WorkerState& state, MarketWiring& market, StartRequest start_request, api::Address receive);

// Ends a start that did not get as far as the server. The header in `report` tells the UI which
// start failed, so it is built before the first step that can fail.
void fail_start(const WorkerState& state, From::Quote report, std::string text)
{
    CORVANTA_LOG(debug, LOG, "start quotes failed: {}", text);
    report.result = From::Quote::Result::Error{.value = std::move(text)};
    send_quote(state, std::move(report));
}

// The sides of `request`, its side and direction read as every answer reports them
// (quote_report).
base::Result<swap::QuoteSides> sides_of(const To::StartQuotes& request)
{
    return swap::quote_sides(request.asset_pair, protocol::enum_or_default<protocol::AssetType>(request.asset_type),
                             protocol::enum_or_default<protocol::TradeDir>(request.trade_dir));
}

void start_quotes(WorkerState& state, MarketWiring& market, To::StartQuotes request, std::optional<std::uint64_t> order_id,
                  std::optional<std::string> private_id)
{
    // Comes first so that even a start that fails below ends the previous subscription. It also
    // raises the generation, which must happen before the generation is read for this start's own
    // callback.
    stop_quotes(state, market);
    From::Quote report = swap::quote_report(request, order_id);
    auto sides = sides_of(request);
    if (!sides) return fail_start(state, std::move(report), sides.error().text());
    const api::AssetId recv_asset = sides->recv_asset();
    StartRequest start{std::move(request), std::move(order_id), std::move(private_id), std::move(report), *sides};

    // For a regular asset the address is at hand and the start goes on within this call. For an
    // AMP asset the server has to be asked, and the rest of the start runs from the callback.
    if (!is_amp_asset(state, recv_asset)) {
        auto receive = trade_address(state, false);
        if (!receive) return fail_start(state, std::move(start.report), receive.error().text());
        return start_quotes_to(state, market, std::move(start), std::move(*receive));
    }
    // An AMP asset is received on the address the server resolves for the account's AMP ID.
    const auto generation = swap_state(market).quotes_generation;
    // Shared because the callback's own captures are const inside it: the pointer lets it move the
    // request out. It does so on one of its paths only, each of which returns.
    auto waiting = std::make_shared<StartRequest>(std::move(start));
    resolve_amp_receive(state, market.link, recv_asset, [&market, waiting, generation](market::AmpReceive found) {
        auto& st = market.worker_state;
        if (generation != swap_state(market).quotes_generation) {
            CORVANTA_LOG(debug, LOG, "stale resolve_gaid answer dropped");
            return;
        }
        // Checked before the address: the account's AMP ID is not registered for this asset, and
        // the UI gets the domain agent to show instead of a plain error text.
        if (found.domain_agent) {
            waiting->report.result = From::Quote::Result::UnregisteredGaid{.value = {std::move(*found.domain_agent)}};
            return send_quote(st, std::move(waiting->report));
        }
        if (!found.address) return fail_start(st, std::move(waiting->report), std::move(found.error));
        start_quotes_to(st, market, std::move(*waiting), std::move(*found.address));
    });
}

// The wallet's outputs of `asset` in both accounts, as the server and the swap check see them.
void offered_outputs(const WalletData& wallet, const api::AssetId& asset, std::vector<mapi::Utxo>& utxos,
                     std::vector<common::swap_amount::OfferedUtxo>& offered)
{
    // Fills two lists from the same outputs: `utxos` goes to the server with the start, while
    // `offered` is kept in the taker's terms for checking the swap later. Outputs of both accounts
    // are offered, whichever of them trades the asset.
    for (const auto account : {Account::REG, Account::AMP_}) {
        const auto held = wallet.utxos.find(account);
        if (held == wallet.utxos.end()) continue;
        if (const auto list = held->second.find(asset); list != held->second.end()) {
            for (const auto& u : list->second) {
                auto record = wallet::to_server_utxo(u);
                // Decided before either list grows, so an output that cannot be turned into a
                // server record is missing from both and the two lists name the same outputs.
                if (!record) continue;
                offered.push_back({u.outpoint, u.secrets.asset, u.secrets.value});
                utxos.push_back(std::move(*record));
            }
        }
    }
}

// The second half of a start, once the receive address is known: checks the assets, the terms and
// the wallet, collects the outputs and a change address, then sends the request. Each failure up
// to the sending is reported to the UI and leaves no active subscription.
void start_quotes_to(WorkerState& state, MarketWiring& market, StartRequest start_request, api::Address receive)
{
    To::StartQuotes request = std::move(start_request.request);
    std::optional<std::uint64_t> order_id = start_request.order_id;
    std::optional<std::string> private_id = std::move(start_request.private_id);
    From::Quote report = std::move(start_request.report);
    // Moves the report out, so it may be called once; each use below returns at once.
    const auto fail = [&](std::string text) { fail_start(state, std::move(report), std::move(text)); };

    const swap::QuoteSides sides = start_request.sides;
    const Account send_account = is_amp_asset(state, sides.send_asset()) ? Account::AMP_ : Account::REG;

    // Asks for the records of both assets first, because the loop below refuses an asset without a
    // known precision: amounts and prices could not be shown for it.
    if (auto* assets = server_assets(state)) assets->load_unknown_assets({sides.base, sides.quote}, false);
    for (const auto& id : {sides.base, sides.quote}) {
        if (!precision_of(state, id)) return fail(market::Error::asset_not_registered(id).display());
    }

    const auto& network = env::network_data(state.env);
    auto terms = swap::quote_terms(request, sides, state.settings.min_order_amounts,
                                   {network.policy_asset_id, network.usdt_asset_id, network.eurx_asset_id});
    if (!terms) return fail(terms.error().text());

    // Needed here as well as in trade_address: the path of an AMP asset does not pass through that
    // check, and the outputs and liquid_address below read the wallet directly.
    if (!state.wallet_data || !state.wallet_data->single_sig) return fail(market::Error::no_wallet_data().display());

    swap::QuoteOffer offer;
    std::vector<common::swap_amount::OfferedUtxo> offered;
    // A price-only start offers no outputs to the server, and `offered` stays empty in its terms.
    if (!terms->price_only) offered_outputs(*state.wallet_data, sides.send_asset(), offer.utxos, offered);

    // The change of an AMP asset stays in the AMP account.
    auto change = account_address(state, send_account, true);
    if (!change) return fail(change.error().text());
    auto receive_liquid = liquid_address(state, receive);
    if (!receive_liquid) return fail(receive_liquid.error().text());
    auto change_liquid = liquid_address(state, *change);
    if (!change_liquid) return fail(change_liquid.error().text());
    // The server gets the addresses as text forms, while the parsed ones go into the terms kept
    // for the swap check. Both come from the same values, so the swap is held to the addresses
    // that were sent.
    offer.receive_address = receive;
    offer.change_address = *change;
    offer.order_id = order_id;
    offer.private_id = private_id;
    auto start = swap::start_quotes_request(sides, *terms, request.instant_swap, std::move(offer));

    // What the answer needs to make the subscription the active one.
    ActiveQuote active;
    // Filled by copying: the request, the order id and the report are moved into the PendingStart
    // just below, so this has to come before it.
    active.order_id = order_id;
    active.client_sub_id = request.client_sub_id;
    active.asset_pair = request.asset_pair;
    active.sides = sides;
    active.asked = *terms;
    active.instant_swap = request.instant_swap;
    // The fee asset given here is only a filler; on_quotes_started replaces it with the one from
    // the server's answer before the terms are shared.
    auto pending = std::make_shared<PendingStart>(
        PendingStart{swap_state(market).quotes_generation, std::move(request), std::move(order_id),
                     std::move(private_id), std::move(report), std::move(active),
                     swap::TakerTerms{sides.send_asset(), sides.recv_asset(), sides.receive_base, swap::FeeAsset::base,
                                      std::move(offered), std::move(*receive_liquid), std::move(*change_liquid)}});
    market.link.send_with_timeout(mapi::Request{std::move(start)}, REQUEST_TIMEOUT,
                                  [&market, pending](market::MarketResult answer) {
                                      on_quotes_started(market.worker_state, market, std::move(*pending), std::move(answer));
                                  });
}

// Turns the answer into the active subscription, or reports why there is none. A stale answer is
// dropped first, before it could set a retry or replace the newer subscription.
void on_quotes_started(WorkerState& state, MarketWiring& market, PendingStart pending, market::MarketResult answer)
{
    if (pending.generation != swap_state(market).quotes_generation) {
        // Quotes were stopped or started anew meanwhile: the UI has moved on from this start.
        CORVANTA_LOG(debug, LOG, "stale start quotes answer dropped");
        // Nothing is sent to the UI here.
        return;
    }
    From::Quote report = std::move(pending.report);
    const auto fail = [&](std::string text) {
        CORVANTA_LOG(debug, LOG, "start quotes failed: {}", text);
        report.result = From::Quote::Result::Error{.value = std::move(text)};
        send_quote(state, std::move(report));
    };
    if (!answer) {
        const auto kind = answer.error().error.kind();
        // Causes that may pass: the wallet's outputs changed, or the link dropped. The start is
        // kept and the timer set, and the UI still gets the error at once. Other errors are only
        // reported.
        if (kind == common::types::RequestError::Kind::UnknownUtxo ||
            kind == common::types::RequestError::Kind::Disconnected) {
            swap_state(market).retry_start_quote =
                RetryStartQuote{pending.request, pending.order_id, pending.private_id};
            restart_timer(state, 1, TimerKind::retry_start_quote);
        }
        return fail(request_error_text(answer.error()));
    }
    const auto* started = std::get_if<mapi::StartQuotesResponse>(&answer->value);
    if (!started) return fail("Unexpected response");

    ActiveQuote active = std::move(pending.active);
    // From here on notifications with this id are matched.
    active.quote_sub_id = started->quote_sub_id.value;
    pending.terms.fee_asset = fee_asset(started->fee_asset);
    // Shared and const: each stored quote holds the same terms, which stay alive after another
    // start has replaced this subscription.
    active.terms = std::make_shared<const swap::TakerTerms>(std::move(pending.terms));
    // The one place where active_quote is filled, with its terms already set; on_quote relies on
    // this when it reads them without a check.
    swap_state(market).active_quote = std::move(active);
    CORVANTA_LOG(debug, LOG, "quotes started, quote_sub_id: {}", started->quote_sub_id.value);
}

// Turns one quote notification into a report for the UI and, when it is a success, stores the
// quote for a later accept. Quotes of a stopped or replaced subscription no longer match the id
// and are ignored.
void on_quote(WorkerState& state, MarketWiring& market, const mapi::QuoteNotif& notif)
{
    auto& swap = swap_state(market);
    if (!swap.active_quote || swap.active_quote->quote_sub_id != notif.quote_sub_id.value) return;
    const ActiveQuote& active = *swap.active_quote;
    const auto& terms = *active.terms;
    const int base_precision = precision_of(state, active.sides.base).value_or(8);
    const int quote_precision = precision_of(state, active.sides.quote).value_or(8);
    // The wallet sends the side it does not receive, so the precision of the sent asset is that of
    // the quote asset when it receives the base.
    const int send_precision = terms.receive_base ? quote_precision : base_precision;
    const auto price = [&](std::uint64_t b, std::uint64_t q, std::uint64_t fee) {
        // No defined price (a zero base side): the UI shows nothing sensible for 0 either.
        return swap::quote_price(b, q, fee, terms.fee_asset, terms.receive_base, base_precision, quote_precision)
            .value_or(0.0);
    };
    // An instant swap must move exactly the entered amount on the entered side.
    const auto over_max = [&](const swap::QuoteAmounts& amounts) -> std::optional<std::string> {
        // A buy enters the amount received and a sell the amount sent. If 500 units were to be
        // sold and the quote sends 450, the UI gets "Max: 4.5" for an asset with 2 places. The
        // text names the sent amount in both directions.
        if (!active.instant_swap) return std::nullopt;
        const bool buy = active.asked.trade_dir == protocol::TradeDir::BUY;
        const std::uint64_t entered_side = buy ? amounts.recv_amount : amounts.send_amount;
        if (entered_side == active.asked.amount) return std::nullopt;
        return "Max: " + amount_text(liquid::Amount{amounts.send_amount}, send_precision);
    };

    From::Quote report = quote_header(active);
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, mapi::QuoteSuccess>) {
                const auto amounts = swap::quote_amounts(s.base_amount, s.quote_amount, s.server_fee, s.fixed_fee,
                                                         terms.fee_asset, terms.receive_base);
                // Returns before the quote is stored, so a quote that the UI sees as an error
                // cannot be accepted by its id.
                if (auto max = over_max(amounts)) {
                    report.result = From::Quote::Result::Error{.value = std::move(*max)};
                    return;
                }
                // The expiry is counted from the arrival of the quote, on the monotonic clock: a
                // change of the system time neither shortens nor extends it.
                swap::StoredQuote stored{s.base_amount, s.quote_amount, s.server_fee, s.fixed_fee, active.terms,
                                         std::chrono::steady_clock::now() + bounded_ttl(s.ttl)};
                swap.quotes.store(s.quote_id.value, std::move(stored));
                report.result = From::Quote::Result::Success{
                    .value = {s.quote_id.value, s.base_amount, s.quote_amount, s.server_fee, s.fixed_fee, s.ttl.millis(),
                              price(s.base_amount, s.quote_amount, s.server_fee), amounts.send_amount,
                              amounts.recv_amount}};
            } else if constexpr (std::is_same_v<S, mapi::QuoteLowBalance>) {
                const double p = price(s.base_amount, s.quote_amount, s.server_fee);
                // A price-only start offered no outputs, so a low balance is its expected answer
                // and only the price in it matters to the UI.
                if (active.asked.price_only) {
                    report.result = From::Quote::Result::IndPrice{.value = {p}};
                    return;
                }
                const auto amounts = swap::quote_amounts(s.base_amount, s.quote_amount, s.server_fee, s.fixed_fee,
                                                         terms.fee_asset, terms.receive_base);
                if (auto max = over_max(amounts)) {
                    report.result = From::Quote::Result::Error{.value = std::move(*max)};
                    return;
                }
                report.result = From::Quote::Result::LowBalance{
                    .value = {s.base_amount, s.quote_amount, s.server_fee, s.fixed_fee, s.available, p,
                              amounts.send_amount, amounts.recv_amount}};
            } else {
                // The remaining status carries the server's error text, which goes to the UI
                // unchanged.
                report.result = From::Quote::Result::Error{.value = s.error_msg};
            }
        },
        notif.status.value);
    send_quote(state, std::move(report));
    // Runs after the store, so the book already holds a new quote when the timer is decided.
    clean_quotes(state, market);
}

// The end of each accept that reached the market session, good or bad: the UI gets one AcceptQuote
// answer with either the txid or the reason. Success also asks for a wallet sync, so that the
// outputs spent by the swap are brought up to date.
void send_accept_answer(WorkerState& state, std::uint64_t quote_id, base::Result<api::Txid> txid)
{
    From::AcceptQuote answer;
    answer.quote_id = quote_id;
    if (!txid) {
        CORVANTA_LOG(error, LOG, "accept quote failed: {}, quote_id: {}", txid.error().text(), quote_id);
        answer.result = From::AcceptQuote::Result::Error{.value = std::string{txid.error().text()}};
    } else {
        CORVANTA_LOG(debug, LOG, "quote accepted, txid: {}", txid->to_display_hex());
        request_wallet_sync(state);
        answer.result = From::AcceptQuote::Result::Success{.value = {txid->to_display_hex()}};
    }
    state.ui.send_msg(From::Msg::AcceptQuote{.value = std::move(answer)});
}

// The last step of an accepted quote: the signatures go to the server, whose answer names the
// swap's transaction.
void on_taker_signed(WorkerState& state, std::uint64_t quote_id, market::MarketResult sent)
{
    if (!sent) return send_accept_answer(state, quote_id, base::fail(base::ErrorCode::io, request_error_text(sent.error())));
    const auto* done = std::get_if<mapi::TakerSignResponse>(&sent->value);
    if (!done) return send_accept_answer(state, quote_id, base::fail(base::ErrorCode::io, "Unexpected response"));
    send_accept_answer(state, quote_id, done->txid);
}

// The server's swap for an accepted quote: checked against the quote and signed with the
// wallet's outputs as they are now; nothing is sent back when the check fails.
void on_quote_offer(WorkerState& state, MarketWiring& market, std::uint64_t quote_id, const swap::StoredQuote& quote,
                    market::MarketResult got)
{
    if (!got) return send_accept_answer(state, quote_id, base::fail(base::ErrorCode::io, request_error_text(got.error())));
    const auto* offer = std::get_if<mapi::GetQuoteResponse>(&got->value);
    if (!offer) return send_accept_answer(state, quote_id, base::fail(base::ErrorCode::io, "Unexpected response"));
    // The signing function below refers to this view. It has to stay in scope until the signing
    // call has returned, which it does because the signing is finished within this function.
    const WalletView view = wallet_view(state);
    // A wallet without software keys signs on its Jade.
    swap::SigningKey key = market.session.keys() ? signing_key(state, view)
                           : wallet_jade(state)  ? jade_swap_signer(state, jade::JadeStatus::SignSwap)
                                                 : swap::SigningKey{[](const swap::WalletOutput&) -> base::Result<liquid::PrivateKey> {
                                                       // Neither software keys nor a Jade: the function
                                                       // still exists, and fails when the signing asks it
                                                       // for a key.
                                                       return base::fail(base::ErrorCode::unsupported, "jade is not set");
                                                   }};
    // Uses the terms stored with the quote and not those of the current subscription, which may
    // have been replaced since.
    auto signed_text = swap::sign_quote_offer(quote, swap_state(market).signed_swaps, *offer, view.outputs, key);
    if (!signed_text) return send_accept_answer(state, quote_id, std::unexpected(signed_text.error()));
    // Comes after the user's own signatures and before the sending. A failure here ends the
    // accept, and the signed swap does not go to the server.
    auto pset = cosign_amp_inputs(state, quote, *offer, std::move(*signed_text));
    if (!pset) return send_accept_answer(state, quote_id, std::unexpected(pset.error()));
    market.link.send_with_timeout(mapi::Request{mapi::TakerSignRequest{api::QuoteId{quote_id}, std::move(*pset)}},
                                  REQUEST_TIMEOUT, [&market, quote_id](market::MarketResult sent) {
                                      on_taker_signed(market.worker_state, quote_id, std::move(sent));
                                  });
}

void accept_quote(WorkerState& state, MarketWiring& market, std::uint64_t quote_id)
{
    clean_quotes(state, market);
    // Taken out at once: a quote cannot be accepted twice, not even while its swap is fetched.
    auto quote = swap_state(market).quotes.take(quote_id, std::chrono::steady_clock::now());
    // The same answer covers a quote that ran out, one already taken by an earlier accept and an
    // id that was not stored.
    if (!quote) return send_accept_answer(state, quote_id, base::fail(base::ErrorCode::invalid_input, "Quote expired"));
    // The callback owns the quote, since the book no longer has it. If the request fails or times
    // out the quote is not put back, and the user has to accept a newer one.
    market.link.send_with_timeout(mapi::Request{mapi::GetQuoteRequest{api::QuoteId{quote_id}}}, REQUEST_TIMEOUT,
                                  [&market, quote_id, quote = std::move(*quote)](market::MarketResult got) {
                                      on_quote_offer(market.worker_state, market, quote_id, quote, std::move(got));
                                  });
}

void on_order_got(WorkerState& state, MarketWiring& market, std::uint64_t order_id, std::optional<std::string> private_id,
                  std::uint64_t generation, market::MarketResult got)
{
    From::StartOrder answer;
    answer.order_id = order_id;
    // Null both for a failed request and for an answer of another type; the error text below tells
    // the two apart.
    const auto* order = got ? std::get_if<mapi::GetOrderResponse>(&got->value) : nullptr;
    if (!order) {
        answer.result = From::StartOrder::Result::Error{.value = got ? std::string{"Unexpected response"}
                                                                      : request_error_text(got.error())};
        state.ui.send_msg(From::Msg::StartOrder{.value = std::move(answer)});
        return;
    }
    const protocol::AssetPair pair{order->asset_pair.base.to_display_hex(), order->asset_pair.quote.to_display_hex()};
    const bool buy = order->trade_dir == api::TradeDir::Buy;
    From::StartOrder::Success success;
    success.asset_pair = pair;
    success.trade_dir = static_cast<std::int32_t>(buy ? protocol::TradeDir::BUY : protocol::TradeDir::SELL);
    success.amount = order->amount;
    success.price = order->price.value();
    success.fee_asset = static_cast<std::int32_t>(order->fee_asset == api::AssetType::Quote ? protocol::AssetType::QUOTE
                                                                                           : protocol::AssetType::BASE);
    success.two_step = !order->online;
    answer.result = From::StartOrder::Result::Success{.value = std::move(success)};
    // Sent before the check of the generation: the UI gets the order's details even when its
    // quotes are not started any more.
    state.ui.send_msg(From::Msg::StartOrder{.value = std::move(answer)});

    // Quotes started or stopped since the order was asked for are the user's later choice.
    if (generation != swap_state(market).quotes_generation) {
        CORVANTA_LOG(debug, LOG, "quotes changed meanwhile, order quotes not started, order_id: {}", order_id);
        return;
    }
    To::StartQuotes start;
    start.asset_pair = pair;
    start.asset_type = static_cast<std::int32_t>(protocol::AssetType::BASE);
    // Asks for the largest 64-bit amount and not for the order's own. That works together with
    // instant_swap being off: with it on, on_quote would reject each quote that did not move
    // exactly this amount.
    start.amount = std::numeric_limits<std::uint64_t>::max();
    // The taker stands on the other side of the order: an order that buys the base is met by
    // selling it.
    start.trade_dir = static_cast<std::int32_t>(buy ? protocol::TradeDir::SELL : protocol::TradeDir::BUY);
    start.instant_swap = false;
    start_quotes(state, market, std::move(start), order_id, std::move(private_id));
}

void start_order(WorkerState& state, MarketWiring& market, std::uint64_t order_id, std::optional<std::string> private_id)
{
    // The order's details are fetched before its quotes can start, so the old subscription ends
    // now. The generation is read after this call; read before it, the order's own answer would
    // look stale in on_order_got.
    stop_quotes(state, market);
    const auto generation = swap_state(market).quotes_generation;
    market.link.send_with_timeout(
        mapi::Request{mapi::GetOrderRequest{api::OrdId{order_id}, private_id}}, REQUEST_TIMEOUT,
        [&market, order_id, private_id, generation](market::MarketResult got) {
            on_order_got(market.worker_state, market, order_id, private_id, generation, std::move(got));
        });
}

// Signs a swap that fills the wallet's orders. The steps go from decoding to checking the fills,
// then collecting scripts and keys, signing and cosigning. A failure at any of them is logged and
// ends the work: neither the server nor the UI is told.
void on_maker_sign(WorkerState& state, MarketWiring& market, const mapi::MakerSignNotif& notif)
{
    const std::uint64_t quote_id = notif.quote_id.value;
    const auto fail = [&](std::string_view text) {
        CORVANTA_LOG(error, LOG, "maker pset sign failed: {}, quote_id: {}", text, quote_id);
    };
    auto pset = wallet::decode_pset(notif.pset);
    if (!pset) return fail(pset.error().text());
    const auto& keys = market.session.keys();
    if (!keys) return fail("xprivs must be set");
    // Having keys is not enough: the session must also have had its acknowledgement succeed before
    // a swap is signed.
    if (!keys->ack_succeed) return fail("Condition failed: `xprivs.ack_succeed`");
    const auto& active = keys->event_proofs.active_orders;
    // Orders are looked up among the session's own active orders, and the notification only
    // supplies ids. An unknown id gives null.
    const swap::KnownOrder known_order = [&](std::uint64_t id) -> const common::event_proofs::Order* {
        const auto found = active.find(api::OrdId{id});
        return found == active.end() ? nullptr : &found->second;
    };
    const swap::AssetPrecision precision = [&](const api::AssetId& id) { return precision_of(state, id); };
    // The limits that the swap is held to below, worked out from the fills and the known orders.
    auto limits = swap::check_maker_fills(notif.orders, known_order, precision);
    if (!limits) return fail(limits.error().text());
    // Maker swaps are signed with software keys, and the mnemonic also gives the master blinding
    // key, so a wallet without one stops here.
    if (!state.wallet_data || !state.wallet_data->mnemonic || !state.wallet_data->single_sig) return fail("no wallet_data");

    const WalletView view = wallet_view(state);
    // The wallet's scripts: those of its outputs and the addresses of the filled orders.
    std::set<base::Bytes> scripts;
    for (const auto& out : view.outputs) scripts.insert(out.script_pubkey.bytes());
    for (const auto& fill : notif.orders) {
        const auto* order = known_order(fill.order_id.value);
        if (!order) continue;
        for (const auto* address : {&order->receive_address, &order->change_address}) {
            auto parsed = liquid_address(state, *address);
            if (parsed) scripts.insert(parsed->script_pubkey.bytes());
        }
    }
    auto master_blinding = wallet::wallet_master_blinding_key(state.wallet_data->mnemonic->view());
    if (!master_blinding) return fail(master_blinding.error().text());
    const swap::WalletBlindingKey blinding_key = [&](const liquid::Script& script) -> std::optional<base::Secret<32>> {
        // Gives a key just for scripts known to be the wallet's. A key can be derived for any
        // script, so without this test foreign outputs would be taken for the wallet's own.
        if (!scripts.contains(script.bytes())) return std::nullopt;
        auto key = master_blinding->blinding_private_key(script.span());
        if (!key) return std::nullopt;
        return key->secret().clone();
    };
    auto signed_pset = swap::check_and_sign_maker_swap(*pset, view.outputs, blinding_key, *limits,
                                                       signing_key(state, view), swap_state(market).signed_swaps);
    if (!signed_pset) return fail(signed_pset.error().text());
    if (spends_amp_outputs(state, *signed_pset)) {
        // The AMP account's inputs carry the user's signature: the backend adds the service's,
        // told the blinding nonces of the outputs that pay the wallet.
        std::vector<std::string> nonces;
        // One entry per output, in the order of the outputs. An output that is not the wallet's,
        // or has no ephemeral key, gets an empty text to hold its place: with three outputs of
        // which the second pays the wallet, the list is empty, nonce, empty.
        for (const auto& output : signed_pset->outputs()) {
            std::string nonce;
            const auto ephemeral = output.ecdh_pubkey();
            const auto key = ephemeral ? blinding_key(output.script()) : std::nullopt;
            if (key) {
                if (auto n = liquid::ct::ecdh_nonce(*ephemeral, *key)) nonce = base::to_hex(n->span());
            }
            nonces.push_back(std::move(nonce));
        }
        auto cosigned = amp_cosign(state, std::move(*signed_pset), nonces);
        if (!cosigned) return fail(cosigned.error().text());
        // The cosigned PSET takes the place of the one moved into the call above, and it is the
        // one sent to the server.
        signed_pset = std::move(*cosigned);
    }
    market.link.send_with_callback(
        mapi::Request{mapi::MakerSignRequest{notif.quote_id, wallet::encode_pset(*signed_pset)}},
        [quote_id](market::MarketResult result) {
            // The swap itself is finished for this side; the result only goes to the log.
            if (result) {
                CORVANTA_LOG(debug, LOG, "sending maker sign succeed, quote_id: {}", quote_id);
            } else {
                CORVANTA_LOG(error, LOG, "sending maker sign failed: {}, quote_id: {}", result.error().display(), quote_id);
            }
        });
}

// Relays a finished swap's transaction through the wallet's own sessions at the server's request.
// Nothing goes back to the server or the UI, whether it works or not.
void on_tx_broadcast(WorkerState& state, MarketWiring& market, const mapi::TxBroadcastNotif& notif)
{
    // Only a swap this wallet signed is relayed: the server cannot use the wallet's backends
    // to push anything else.
    auto checked = swap_state(market).signed_swaps.check_broadcast(notif.tx);
    if (!checked) {
        CORVANTA_LOG(error, LOG, "tx broadcast failed: {}", checked.error().text());
        return;
    }
    // Each account's session is tried on its own: one that is missing is logged and the other
    // still broadcasts.
    for (const auto account : {Account::REG, Account::AMP_}) {
        auto session = get_wallet_session(state, account);
        if (!session) {
            CORVANTA_LOG(error, LOG, "tx broadcast failed: {}", session.error().text());
            continue;
        }
        // The job gets its own copy of the transaction, because `notif` is only a reference to the
        // caller's notification. The second function handles the result with the worker's state.
        spawn_session_job(
            state.jobs, std::move(*session), state.wallet_callback_sender, account,
            [tx = notif.tx](WalletSession& s) { return s.broadcast_tx(tx); },
            [](WorkerState& st, Account, base::Result<void> result) {
            if (!result) {
                CORVANTA_LOG(error, LOG, "tx broadcast failed: {}", result.error().text());
                return;
            }
            CORVANTA_LOG(debug, LOG, "tx broadcast succeed");
            sync_wallet(st, Account::REG);
            });
    }
}

}  // namespace

// Writes an amount of the smallest units as a decimal text with `precision` places and no trailing
// zeros. It works on decimal digits and not on a double, so that the text is exact for the value
// it stands for.
std::string amount_text(liquid::Amount amount, int precision)
{
    const std::uint64_t units = amount.sat();
    // The UI reads the text back as a double: an amount wider than a double's 53
    // significant bits is first rounded (to nearest, ties to even) to the one it will hold,
    // a 53-bit number times a power of two (up to 2^64, one past the largest amount).
    constexpr int DOUBLE_BITS = 53;
    std::uint64_t significand = units;
    int doublings = 0;
    // Example: 2^53 + 1 = 9007199254740993 has 54 bits, so one bit is cut. The rest equals the
    // half and the significand 4503599627370496 is even, so it stays and the text reads
    // 9007199254740992. For 2^53 + 3 the significand is odd and goes up, which gives
    // 9007199254740996.
    if (const int width = static_cast<int>(std::bit_width(units)); width > DOUBLE_BITS) {
        doublings = width - DOUBLE_BITS;
        const std::uint64_t rest = units & ((std::uint64_t{1} << doublings) - 1);
        const std::uint64_t half = std::uint64_t{1} << (doublings - 1);
        significand = units >> doublings;
        if (rest > half || (rest == half && (significand & 1) != 0)) ++significand;
    }
    // The power of two is multiplied back in on the text: the largest amount, 2^64 - 1, rounds up
    // to 2^64, which no longer fits 64 bits.
    std::string digits = std::to_string(significand);
    for (int i = 0; i < doublings; ++i) {
        // One doubling from the last digit to the first. "95" becomes "90" with a carry of 1, then
        // "190" once the carry is put in front. The carry is at most 1, since 2 * 9 + 1 is 19.
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int twice = 2 * (*it - '0') + carry;
            *it = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    if (precision <= 0) {
        // A negative precision scales up: 5 units at -2 give "500". Zero stays "0". The value is
        // widened before its sign is changed, so that the smallest int does not overflow.
        if (digits != "0") digits.append(static_cast<std::size_t>(-static_cast<std::int64_t>(precision)), '0');
        return digits;
    }
    const auto places = static_cast<std::size_t>(precision);
    // Pads so that at least one digit is left before the point: 5 units at 8 places become
    // "000000005", which splits into "0" and "00000005" and reads 0.00000005.
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - places);
    // A view into `digits`, which must not change from here on.
    std::string_view fraction{digits.data() + text.size(), places};
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    // With 8 places 150000000 gives "1.5", and 200000000 gives "2" without a point.
    if (!fraction.empty()) text.append(".").append(fraction);
    return text;
}

// Without a market session the start is still answered, with the same header as a real one, so the
// UI can match the error to its request.
void process_start_quotes(WorkerState& state, To::StartQuotes&& request)
{
    if (const auto market = server_market(state))
        return start_quotes(state, *market, std::move(request), std::nullopt, std::nullopt);
    From::Quote answer = swap::quote_report(request, std::nullopt);
    answer.result = From::Quote::Result::Error{.value = market::Error::no_wallet_data().display()};
    send_quote(state, std::move(answer));
}

void process_stop_quotes(WorkerState& state)
{
    // Without a market session there is nothing to stop, and a stop has no answer to send.
    if (const auto market = server_market(state)) stop_quotes(state, *market);
}

void process_accept_quote(WorkerState& state, std::uint64_t quote_id)
{
    // The quotes live in the market session, so without one no quote can be found and the UI gets
    // the error for a missing wallet under the same quote id.
    if (const auto market = server_market(state)) return accept_quote(state, *market, quote_id);
    From::AcceptQuote answer;
    answer.quote_id = quote_id;
    answer.result = From::AcceptQuote::Result::Error{.value = market::Error::no_wallet_data().display()};
    state.ui.send_msg(From::Msg::AcceptQuote{.value = std::move(answer)});
}

void process_start_order(WorkerState& state, std::uint64_t order_id, std::optional<std::string> private_id)
{
    if (const auto market = server_market(state)) return start_order(state, *market, order_id, std::move(private_id));
    From::StartOrder answer;
    answer.order_id = order_id;
    answer.result = From::StartOrder::Result::Error{.value = market::Error::no_wallet_data().display()};
    state.ui.send_msg(From::Msg::StartOrder{.value = std::move(answer)});
}

// Gives true when the notification belongs to a swap and has been dealt with, even if dealing with
// it failed. Other kinds give false and are left to the caller.
bool process_swap_notification(WorkerState& state, MarketWiring& market, const mapi::Notification& notification)
{
    return std::visit(
        [&](const auto& n) -> bool {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, mapi::QuoteNotif>) {
                on_quote(state, market, n);
                return true;
            } else if constexpr (std::is_same_v<N, mapi::MakerSignNotif>) {
                on_maker_sign(state, market, n);
                return true;
            } else if constexpr (std::is_same_v<N, mapi::TxBroadcastNotif>) {
                on_tx_broadcast(state, market, n);
                return true;
            } else {
                return false;
            }
        },
        notification.value);
}

// True means that the timer was one of the two used here, also when there was nothing left to do
// for it.
bool process_swap_timer(WorkerState& state, MarketWiring& market, TimerKind kind)
{
    if (kind == TimerKind::clean_quotes) {
        clean_quotes(state, market);
        return true;
    }
    if (kind == TimerKind::retry_start_quote) {
        // Taken out before the start, because start_quotes first calls stop_quotes, which clears
        // the kept start. Moving from an optional leaves it filled, hence the reset that follows.
        auto kept = std::move(swap_state(market).retry_start_quote);
        swap_state(market).retry_start_quote.reset();
        if (kept) start_quotes(state, market, std::move(kept->request), kept->order_id, std::move(kept->private_id));
        return true;
    }
    return false;
}

}  // namespace corvanta::client::worker
