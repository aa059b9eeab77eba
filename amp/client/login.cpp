// The connection task: endpoint, transport and upgrade, HELLO/WELCOME, login or
// registration, the subaccount, the account keys, the subscriptions and the
// confidential-address requests, then the hand-over to the loop.

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <fmt/format.h>

#include <charconv>

#include "amp/client/connection.h"
#include "common/log/log.h"
#include "liquid/crypto/base58.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/address.h"
#include "liquid/tx/script.h"

namespace corvanta::amp::detail {
namespace {

namespace asio = boost::asio;
using msgpack::Value;
using wamp::MODULE;

struct Endpoint {
    bool tls = true;
    std::string host;
    std::uint16_t port = 443;
    std::string url;
};

/// "ws[s]://host[:port]/path". The URLs are build values or loopback settings.
std::optional<Endpoint> parse_endpoint(std::string_view url)
{
    Endpoint e;
    e.url = std::string{url};
    std::string_view rest;
    if (url.starts_with("wss://")) {
        e.tls = true;
        e.port = 443;
        rest = url.substr(6);
    } else if (url.starts_with("ws://")) {
        e.tls = false;
        e.port = 80;
        rest = url.substr(5);
    } else {
        return std::nullopt;
    }
    const auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    std::string_view host = authority;
    // From here on authority shrinks to the port part, colon included, or to nothing. An IPv6
    // literal has colons of its own, so brackets are handled before the search for a port colon:
    // "[::1]:8080" gives host "::1" and leaves ":8080".
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        authority = authority.substr(close + 1);
        // After the closing bracket only a port may follow; "[::1]x" is refused.
        if (!authority.empty() && authority.front() != ':') return std::nullopt;
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        authority = authority.substr(colon);
    } else {
        authority = {};
    }
    if (!authority.empty()) {
        unsigned port = 0;
        const auto digits = authority.substr(1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The end check refuses trailing characters such as "80x", and an empty number ("host:")
        // makes from_chars report an error. Parsing into unsigned and comparing with 65535 refuses
        // 70000, which the narrowing cast below would otherwise turn into 4464.
        if (ec != std::errc{} || end != digits.data() + digits.size() || port == 0 || port > 65535) return std::nullopt;
        e.port = static_cast<std::uint16_t>(port);
    }
    if (host.empty()) return std::nullopt;
    e.host = std::string{host};
    return e;
}

std::string path_of(std::string_view url)
{
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return slash == std::string_view::npos ? "/" : std::string{url.substr(slash)};
}

/// The direct call of the login: CALL, then the very next message is the answer.
asio::awaitable<Result<wamp::Arguments>> direct_call(common::ws_stream::Stream& ws, std::string procedure,
                                                     wamp::Arguments args, std::string_view empty_text,
                                                     std::optional<std::string>* error_uri = nullptr,
                                                     std::optional<wamp::Arguments>* error_args = nullptr)
{
    // The answer must carry this id. Nothing is queued or skipped here, so an unrelated message
    // arriving in between ends the call with an error; that is why amp_connection_task subscribes
    // only after its last direct call.
    const wamp::WampId id = wamp::next_wamp_request_id();
    const wamp::Msg call = wamp::msg::Call{id, wamp::Dict{}, std::move(procedure), std::move(args), std::nullopt};
    auto sent = co_await send_msg(ws, call);
    if (!sent) co_return fail(sent.error());
    auto answer = co_await recv_msg(ws);
    if (!answer) co_return fail(answer.error());
    if (auto* error = std::get_if<wamp::msg::Error>(&*answer)) {
        if (error->request != id) co_return fail(Error::protocol("unexpected request_id"));
        // Written only for an ERROR that answers this very call. A caller that finds the URI set
        // knows that the backend refused, as opposed to a failed send, a failed read or an answer
        // that does not fit.
        if (error_uri) *error_uri = error->error;
        if (error_args) *error_args = error->arguments;
        // The context stays empty on purpose: with_context recognises such an error by it and puts
        // in the name of the call.
        co_return fail(Error::wamp("", error->error));
    }
    if (auto* result = std::get_if<wamp::msg::Result>(&*answer)) {
        if (result->request != id) co_return fail(Error::protocol("unexpected request_id"));
        // Only a RESULT with no argument list at all fails here. A list that is present but empty
        // is returned as a success, so callers check for empty before they touch the first
        // element.
        if (!result->arguments) co_return fail(Error::protocol(std::string{empty_text}));
        co_return std::move(*result->arguments);
    }
    co_return fail(Error::protocol("unexpected response"));
}

/// A call's ERROR answer gets the call's own context.
Error with_context(Error e, std::string_view context)
{
    // Transport and protocol errors, and WAMP errors that already have a context, pass through
    // unchanged.
    if (e.kind() == ErrorKind::wamp_error && e.context().empty()) return Error::wamp(std::string{context}, e.text());
    return e;
}

// What the rest of the login needs from an authentication answer, the same for signer and
// watch-only logins. Either subaccount is set and gets reused, or choose_subaccount creates one
// under next_subaccount.
struct LoginOutcome {
    std::string gait_path;
    std::string receiving_id;
    std::uint32_t block_height = 0;
    std::optional<Subaccount> subaccount;
    std::optional<std::uint32_t> next_subaccount;  ///< none when the largest pointer is the last one
};

LoginOutcome outcome_of(AuthenticateResult auth)
{
    LoginOutcome out;
    out.gait_path = std::move(auth.gait_path);
    out.receiving_id = std::move(auth.receiving_id);
    out.block_height = auth.block_height;
    // The maximum runs over subaccounts of every type, because a new one must not take a pointer
    // already used by another type. With pointers 1 and 4 the next is 5; with no subaccounts it is
    // 1.
    std::optional<std::uint32_t> largest;
    for (auto& s : auth.subaccounts) {
        if (!largest || s.pointer > *largest) largest = s.pointer;
        // The first subaccount of the wanted type wins, in the order the backend listed them;
        // later ones of that type are ignored.
        if (!out.subaccount && s.type == SUBACCOUNT_TYPE) out.subaccount = s;
    }
    if (!largest) {
        // At the largest 32-bit value neither branch runs and next_subaccount stays empty, where
        // adding one would wrap round to pointer 0.
        out.next_subaccount = 1;
    } else if (*largest < std::numeric_limits<std::uint32_t>::max()) {
        out.next_subaccount = *largest + 1;
    }
    return out;
}

// The account is identified to the backend by the P2PKH address of the signer's master key (the
// empty path). The returned text is what login signs, so this call has to come before each login
// with a signer.
asio::awaitable<Result<std::string>> get_challenge(common::ws_stream::Stream& ws, const AmpSigner& signer)
{
    auto master = signer.get_xpub({});
    if (!master) co_return fail(master.error());
    const auto pub = master->public_key().compressed();
    const auto hash = liquid::hash160(pub);
    auto address = liquid::encode_address(network_row(signer.network()).address_params, liquid::p2pkh_script(hash), std::nullopt);
    if (!address) co_return fail(Error::protocol(address.error().text()));
    wamp::Arguments call_args{Value::str(*address), Value::boolean(true)};
    auto args = co_await direct_call(ws, "com.greenaddress.login.get_trezor_challenge", std::move(call_args), "empty args");
    if (!args) co_return fail(with_context(args.error(), "get_trezor_challenge call failed"));
    auto challenge = read_first_text(*args);
    if (!challenge) co_return fail(challenge.error());
    CORVANTA_LOG(debug, MODULE, "got challenge: {}", *challenge);
    co_return std::move(*challenge);
}

// Used for the log only: two entries give "[a, b]", an empty list gives "[]".
std::string subaccounts_text(const std::vector<Subaccount>& list)
{
    std::string out = "[";
    for (std::size_t k = 0; k < list.size(); ++k) out += (k ? ", " : "") + list[k].debug();
    return out + "]";
}

// Has three outcomes: an error, an empty optional when the backend knows no such account, and a
// filled one on success. login_or_register relies on the empty case to decide on registration, so
// it must not be turned into an error.
asio::awaitable<Result<std::optional<LoginOutcome>>> login(common::ws_stream::Stream& ws, const AmpSigner& signer,
                                                           const std::string& challenge)
{
    const std::array<std::uint32_t, 1> path{LOGIN_PATH};
    // The signed message is the fixed prefix followed directly by the challenge, and the signature
    // is sent as hex of its DER form.
    auto signature = signer.sign_message(path, std::string{login_message_prefix()} + challenge);
    if (!signature) co_return fail(signature.error());
    const std::string der = base::to_hex(signature->der());
    wamp::Arguments call_args{Value::str(der), Value::boolean(true), Value::str("GA"), Value::str(""),
                              Value::str(std::string{USER_AGENT})};
    auto args = co_await direct_call(ws, "com.greenaddress.login.authenticate", std::move(call_args), "empty response");
    if (!args) co_return fail(with_context(args.error(), "login.authenticate call failed"));
    // A lone false is the backend's way of saying "no account". It is tested before decoding
    // because it is not an AuthenticateResult; the empty check guards front().
    if (!args->empty() && args->front().kind == msgpack::Kind::boolean && !args->front().flag) {
        CORVANTA_LOG(debug, MODULE, "login failed, no account found, resp: {}", msgpack::debug_text(Value::array(*args)));
        co_return std::optional<LoginOutcome>{};
    }
    auto auth = read_first(*args, read_authenticate_result, "AuthenticateResult");
    if (!auth) co_return fail(auth.error());
    CORVANTA_LOG(debug, MODULE, "green accounts: {}", subaccounts_text(auth->subaccounts));
    CORVANTA_LOG(info, MODULE, "authenticaton succeed");
    co_return std::optional<LoginOutcome>{outcome_of(std::move(*auth))};
}

// Follows the same three-outcome contract as login, but needs no challenge: the user name and
// password go in the call itself. It also asks direct_call for the ERROR's details, to tell a
// wrong login from other refusals.
asio::awaitable<Result<std::optional<LoginOutcome>>> watch_only_login(common::ws_stream::Stream& ws,
                                                                      const WatchOnlyLogin& credentials)
{
    std::vector<msgpack::Entry> entries;
    entries.push_back({Value::str("username"), Value::str(credentials.username)});
    entries.push_back({Value::str("password"), Value::str(std::string{credentials.password.view()})});
    // The flag is sent as the text "true", not as a msgpack boolean.
    entries.push_back({Value::str("minimal"), Value::str("true")});
    Value dict = Value::map(std::move(entries));
    std::optional<std::string> uri;
    std::optional<wamp::Arguments> error_args;
    wamp::Arguments call_args{Value::str("custom"), std::move(dict), Value::str(std::string{USER_AGENT})};
    auto args = co_await direct_call(ws, "com.greenaddress.login.watch_only_v2", std::move(call_args), "empty response",
                                     &uri, &error_args);
    if (!args) {
        // Without a URI the failure was not a refusal by the backend, for example a broken stream,
        // so it skips the tests on the error's arguments and keeps its own kind.
        if (uri) {
            // A refusal that does not say why cannot be told from a wrong login, and the same
            // login draws the same answer: like any answer too short to read, it stops the
            // session's retries and is shown, where retrying would hide it for ever.
            if (!error_args) co_return fail(Error::protocol("empty error response").permanent());
            std::string_view first;
            // The reason is looked for in the first argument of the ERROR, not in its URI. An
            // empty list, a first argument that is not text or any other text falls through to the
            // general call error.
            if (!error_args->empty() && error_args->front().as_text(first) && first == user_not_found_uri()) {
                co_return fail(Error::wrong_watch_only_password());
            }
        }
        co_return fail(with_context(args.error(), "login.watch_only_v2 call failed"));
    }
    if (!args->empty() && args->front().kind == msgpack::Kind::boolean && !args->front().flag) {
        CORVANTA_LOG(debug, MODULE, "login failed, no account found");
        co_return std::optional<LoginOutcome>{};
    }
    auto auth = read_first(*args, read_authenticate_result, "AuthenticateResult");
    if (!auth) co_return fail(auth.error());
    CORVANTA_LOG(debug, MODULE, "green accounts: {}", subaccounts_text(auth->subaccounts));
    CORVANTA_LOG(info, MODULE, "watch-only login succeed");
    co_return std::optional<LoginOutcome>{outcome_of(std::move(*auth))};
}

// Sends the master public key, its chain code and the signer's gait path, the binary values as
// hex. It does not log in: login_or_register has to authenticate again afterwards.
asio::awaitable<Result<void>> register_account(common::ws_stream::Stream& ws, const AmpSigner& signer)
{
    auto master = signer.get_xpub({});
    if (!master) co_return fail(master.error());
    auto gait = gait_path_for_signer(signer);
    if (!gait) co_return fail(gait.error());
    const auto pub = master->public_key().compressed();
    wamp::Arguments call_args{Value::str(base::to_hex(pub)), Value::str(base::to_hex(master->chain_code())),
                              Value::str(std::string{USER_AGENT}), Value::str(base::to_hex(*gait))};
    auto args = co_await direct_call(ws, "com.greenaddress.login.register", std::move(call_args), "empty response");
    if (!args) co_return fail(with_context(args.error(), "login.register call failed"));
    auto ok = read_first_bool(*args);
    if (!ok) co_return fail(ok.error());
    // A refusal is the backend's answer about this account: retrying cannot change it.
    if (!*ok) co_return fail(Error::protocol("registration failed").permanent());
    CORVANTA_LOG(info, MODULE, "registration succeed");
    co_return Result<void>{};
}

// Registration is tried at most once, and only for a signer. The flow is challenge, login, and if
// no account was found, register, a new challenge and a second login.
asio::awaitable<Result<LoginOutcome>> login_or_register(common::ws_stream::Stream& ws, const ConnectParams& params)
{
    // Only a starting value: both branches below assign the outcome or leave the function.
    Result<std::optional<LoginOutcome>> outcome = std::optional<LoginOutcome>{};
    const auto* signer_login = std::get_if<SignerLogin>(&params.login);
    if (signer_login) {
        auto challenge = co_await get_challenge(ws, *signer_login->signer);
        if (!challenge) co_return fail(challenge.error());
        outcome = co_await login(ws, *signer_login->signer, *challenge);
    } else {
        outcome = co_await watch_only_login(ws, std::get<WatchOnlyLogin>(params.login));
    }
    if (!outcome) co_return fail(outcome.error());
    // Two levels are unwrapped here: the Result was checked above, and this tests the optional
    // inside it, where empty means "no account".
    if (*outcome) {
        CORVANTA_LOG(debug, MODULE, "authentication succeed");
        co_return std::move(**outcome);
    }
    CORVANTA_LOG(debug, MODULE, "authentication failed, try register...");
    // Watch-only credentials come without a signer, and register_account needs one for the keys.
    // The error is permanent, since the same credentials would meet the same missing account.
    if (!signer_login) co_return fail(Error::protocol("no wo account found").permanent());
    if (auto registered = co_await register_account(ws, *signer_login->signer); !registered) co_return fail(registered.error());
    // A second challenge is fetched instead of signing the one already used in the failed login.
    auto challenge = co_await get_challenge(ws, *signer_login->signer);
    if (!challenge) co_return fail(challenge.error());
    outcome = co_await login(ws, *signer_login->signer, *challenge);
    if (!outcome) co_return fail(outcome.error());
    // The backend accepted the registration and still reports no account, so this stops here and
    // does not register in a loop.
    if (!*outcome) co_return fail(Error::protocol("login after registration failed unexpectedly").permanent());
    co_return std::move(**outcome);
}

// The subaccount the connection will work on. The pointer feeds the key derivation, receiving_id
// becomes the connection's gaid, and required_ca is the number of confidential-address requests
// sent at the end of the login.
struct Chosen {
    std::uint32_t pointer = 0;
    std::string receiving_id;
    std::uint32_t required_ca = 0;
};

// An existing subaccount is used as it is, without a call. Creating one needs a signer, because
// the backend must be given the subaccount's public key.
asio::awaitable<Result<Chosen>> choose_subaccount(common::ws_stream::Stream& ws, const ConnectParams& params,
                                                  const LoginOutcome& outcome)
{
    if (outcome.subaccount) {
        // A subaccount reported without a required_ca value counts as needing no addresses.
        co_return Chosen{outcome.subaccount->pointer, outcome.subaccount->receiving_id,
                         outcome.subaccount->required_ca.value_or(0)};
    }
    const auto* signer_login = std::get_if<SignerLogin>(&params.login);
    if (!signer_login) co_return fail(Error::protocol("no wo subaccount found").permanent());
    if (!outcome.next_subaccount) co_return fail(Error::protocol("no free subaccount number").permanent());
    const std::uint32_t pointer = *outcome.next_subaccount;
    // Both steps are hardened, so the signer has to derive the key itself; pointer 5 gives the
    // path 3'/5'.
    const std::array<std::uint32_t, 2> path{3 | HARDENED, pointer | HARDENED};
    auto xpub = signer_login->signer->get_xpub(path);
    if (!xpub) co_return fail(xpub.error());
    // The keys and the texts go as two parallel lists with one entry each, for the single key
    // supplied here.
    std::vector<Value> xpubs{Value::str(xpub->to_base58())};
    std::vector<Value> empty_texts{Value::str("")};
    wamp::Arguments call_args{Value::uint(pointer), Value::str("AMP"), Value::str(std::string{SUBACCOUNT_TYPE}),
                              Value::array(std::move(xpubs)), Value::array(std::move(empty_texts))};
    auto args = co_await direct_call(ws, "com.greenaddress.txs.create_subaccount_v2", std::move(call_args), "empty response");
    if (!args) co_return fail(with_context(args.error(), "txs.create_subaccount_v2 call failed"));
    auto receiving_id = read_first_text(*args);
    if (!receiving_id) co_return fail(receiving_id.error());
    CORVANTA_LOG(info, MODULE, "AMP subaccount created");
    // The call returns only the receiving id, so the count for a new subaccount is set here:
    // amp_connection_task will send 20 address requests for it.
    co_return Chosen{pointer, std::move(*receiving_id), 20};
}

// Sends the request without waiting for the answer. The handler is filed under the request id, the
// only link between a later answer and this topic.
asio::awaitable<Result<void>> amp_subscribe(Connection& c, std::string topic, TopicHandler handler)
{
    const wamp::WampId id = wamp::next_wamp_request_id();
    CORVANTA_LOG(debug, MODULE, "send subscribe request, request: {}, topic: {}", id, topic);
    wamp::Dict options;
    options.push_back({"match", wamp::Arg::string("exact")});
    const wamp::Msg subscribe = wamp::msg::Subscribe{id, std::move(options), std::move(topic)};
    auto sent = co_await send_msg(*c.ws, subscribe);
    if (!sent) co_return sent;
    // Recorded after the send, so a failed send leaves no entry behind. Nothing reads the stream
    // during this step, so the answer cannot be handled before the entry exists.
    c.pending_subscriptions[id] = handler;
    co_return Result<void>{};
}

// Sends one request per missing address, one after another, and stops at the first failure; a
// count of 0 sends nothing. The caller checks for watch-only first, because here it is an error
// that would fail the whole login.
asio::awaitable<Result<void>> upload_ca_requests(Connection& c, std::uint32_t count)
{
    if (c.watch_only) co_return fail(Error::protocol("can't upload CA addresses from watch-only session"));
    CORVANTA_LOG(debug, MODULE, "upload {} ca addresses", count);
    for (std::uint32_t k = 0; k < count; ++k) {
        if (auto sent = co_await amp_vault_fund(c); !sent) co_return sent;
    }
    co_return Result<void>{};
}

}  // namespace

// The order matters: open the stream, HELLO and WELCOME, the direct calls, the keys, then the
// subscriptions and uploads whose answers are left to the loop. An error at any step returns
// without a Connection.
asio::awaitable<Result<std::unique_ptr<Connection>>> amp_connection_task(const ConnectParams& params,
                                                                         const std::optional<common::types::ProxyAddress>& proxy,
                                                                         EventSink sink, std::shared_ptr<Attempt> attempt)
{
    const auto executor = co_await asio::this_coro::executor;
    const auto* signer_login = std::get_if<SignerLogin>(&params.login);
    const AmpNetwork network = signer_login ? signer_login->signer->network() : std::get<WatchOnlyLogin>(params.login).network;

    // Endpoint: none for a network without a backend (only the connect time-out ends it);
    // the onion endpoint exactly when the proxy is the local Tor proxy.
    if (params.backend.url.empty()) {
        asio::steady_timer forever{executor, asio::steady_timer::time_point::max()};
        // as_tuple delivers a cancellation as an error code instead of an exception, so the
        // coroutine reaches the return below when the attempt is given up.
        co_await forever.async_wait(asio::as_tuple(asio::use_awaitable));
        co_return fail(Error::protocol("connection timeout"));
    }
    // If the Tor proxy is set but the backend has no onion URL, the ordinary URL is used, still
    // through that proxy.
    const bool onion = proxy && *proxy == common::types::default_socks_proxy() && !params.backend.onion_url.empty();
    const auto endpoint = parse_endpoint(onion ? params.backend.onion_url : params.backend.url);
    if (!endpoint) co_return fail(Error::http("invalid endpoint URL"));

    // A context given by the caller takes precedence; the default client context is built only for
    // a wss endpoint.
    auto tls = params.tls;
    if (!tls && endpoint->tls) {
        tls = std::make_shared<asio::ssl::context>(common::ws_stream::make_tls_client_context(std::nullopt, MODULE));
    }
    // A ws endpoint uses no TLS, but make_stream is passed a dereferenced context in either case,
    // so the pointer must not be null.
    if (!tls) tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    auto ws = common::ws_stream::make_stream(executor, endpoint->tls, *tls);
    // Published before open, so that giving up can abort a connect or handshake that is still in
    // progress.
    if (attempt) attempt->ws = ws;
    common::ws_stream::Target target;
    target.use_tls = endpoint->tls;
    target.host = endpoint->host;
    target.port = endpoint->port;
    target.path = path_of(endpoint->url);
    target.proxy = proxy;
    target.request_target = endpoint->url;
    target.upgrade_headers = {{"Host", endpoint->host},
                              {"Connection", "Upgrade"},
                              {"Upgrade", "websocket"},
                              {"User-Agent", "corvanta_amp"},
                              {"Sec-WebSocket-Version", "13"},
                              {"Sec-WebSocket-Protocol", "wamp.2.msgpack"},
                              {"Sec-WebSocket-Key", ""}};
    if (auto opened = co_await ws->open(target); !opened) {
        // Failures at the proxy get an error kind of their own, so callers can tell them from a
        // failure of the WebSocket connection itself.
        if (ws->failed_at_proxy()) co_return fail(Error::proxy(opened.error().text()));
        co_return fail(Error::ws(opened.error().text()));
    }

    // Fetched before HELLO: if the signer refuses the key, the login ends before any WAMP message
    // has been sent.
    base::Secret<32> master_blinding_key;
    if (signer_login) {
        auto key = signer_login->signer->get_master_blinding_key();
        if (!key) co_return fail(key.error());
        master_blinding_key = std::move(*key);
    } else {
        master_blinding_key = std::get<WatchOnlyLogin>(params.login).master_blinding_key.clone();
    }

    const wamp::Msg hello = wamp::msg::Hello{std::string{wamp::REALM}, wamp::hello_details()};
    if (auto sent = co_await send_msg(*ws, hello); !sent) {
        co_return fail(sent.error());
    }
    auto welcome = co_await recv_msg(*ws);
    if (!welcome) co_return fail(welcome.error());
    if (const auto* w = std::get_if<wamp::msg::Welcome>(&*welcome)) {
        CORVANTA_LOG(debug, MODULE, "welcome message received, session: {}", w->session);
    } else {
        // Whatever else the backend answered is put into the error as JSON, since its content is
        // the only hint at the cause.
        co_return fail(Error::wamp("unexpected response received", wamp::to_json(*welcome).dump()));
    }

    auto outcome = co_await login_or_register(*ws, params);
    if (!outcome) co_return fail(outcome.error());
    auto chosen = co_await choose_subaccount(*ws, params, *outcome);
    if (!chosen) co_return fail(chosen.error());

    // A signer derives the key for the chosen pointer; a watch-only login cannot derive it and
    // brings it along in its credentials.
    Result<liquid::ExtendedPublicKey> user_key =
        signer_login ? user_xpub_for_subaccount(*signer_login->signer, chosen->pointer)
                     : Result<liquid::ExtendedPublicKey>{std::get<WatchOnlyLogin>(params.login).amp_user_xpub};
    if (!user_key) co_return fail(user_key.error());
    // The backend's side of the keys depends on the gait path from the login and on the same
    // pointer as the user key. The two must match, as both go into one AccountKeys.
    auto service_key = service_xpub_for_subaccount(params.backend.service, network, outcome->gait_path, chosen->pointer);
    // A gait path the keys cannot be derived from is the backend's record of this account.
    if (!service_key) co_return fail(Error{service_key.error()}.permanent());

    auto c = std::make_unique<Connection>(
        AccountKeys{network, std::move(master_blinding_key), *user_key, *service_key, chosen->pointer});
    c->ws = ws;
    // amp_connect hands this same inbox to the clients; it is how their commands reach the loop.
    c->inbox = std::make_shared<Inbox>(executor);
    c->sink = std::move(sink);
    c->timings = params.timings;
    c->known_secrets = params.known_secrets;
    c->watch_only = !signer_login;
    // Two different ids: the login's receiving id names the wallet topic below, while the gaid
    // belongs to the chosen subaccount.
    c->receiving_id = outcome->receiving_id;
    c->gaid = chosen->receiving_id;
    c->block_height = outcome->block_height;
    c->reload = true;

    // From here on, messages may arrive that answer no direct call, such as subscription answers
    // and events. A direct_call placed after this line could take one of them for its own answer
    // and fail.
    if (auto s = co_await amp_subscribe(*c, "com.greenaddress.blocks", block_callback); !s) co_return fail(s.error());
    if (auto s = co_await amp_subscribe(*c, "com.greenaddress.txs.wallet_" + outcome->receiving_id, tx_callback); !s) {
        co_return fail(s.error());
    }
    if (!c->watch_only) {
        if (auto s = co_await upload_ca_requests(*c, chosen->required_ca); !s) co_return fail(s.error());
    }
    // Goes through c->sink because the parameter was moved from above. The event is delivered
    // before the loop starts, so it precedes anything the loop reports.
    c->sink(event::Connected{chosen->pointer, outcome->block_height, chosen->receiving_id});
    co_return std::move(c);
}

// --- the client face ------------------------------------------------------------------------

namespace {

// The bridge from a client call to the loop: make wraps the sending half of a one-shot in a
// command, which is queued, and the coroutine then waits for the answer. It runs only once awaited
// and holds shared by reference, so the client must still be alive then.
template <typename T, typename Make>
asio::awaitable<Result<T>> ask(const ClientShared& shared, std::string_view what, Make make)
{
    auto [sender, receiver] = async::OneShot<Result<T>>::make();
    // A refused send means that the loop has ended or the connection was closed. The command is
    // lost in that case, with everything moved into it.
    if (!shared.send(make(std::move(sender)))) co_return fail(Error::send_error(std::string{what}));
    auto answer = co_await receiver.receive();
    // No value means that the sending half went away unanswered, for example when the loop ended
    // with the command pending. An error sent by the loop is a value and is returned below.
    if (!answer) co_return fail(Error::recv_error());
    co_return std::move(*answer);
}

constexpr std::string_view COMMAND_NAME = "corvanta_amp::Command";

}  // namespace

}  // namespace corvanta::amp::detail

namespace corvanta::amp {

namespace asio = boost::asio;
using detail::Command;
namespace command = detail::command;

asio::awaitable<Result<AmpAddressInfo>> AmpClient::receive_address() const
{
    co_return co_await detail::ask<AmpAddressInfo>(*m_shared, detail::COMMAND_NAME,
                                                   [](auto s) { return Command{command::ReceiveAddress{std::move(s)}}; });
}

asio::awaitable<Result<std::vector<AmpAddressInfo>>> AmpClient::previous_addresses() const
{
    co_return co_await detail::ask<std::vector<AmpAddressInfo>>(
        *m_shared, detail::COMMAND_NAME, [](auto s) { return Command{command::PreviousAddresses{std::move(s)}}; });
}

asio::awaitable<Result<std::vector<AmpUtxo>>> AmpClient::unspent_outputs() const
{
    co_return co_await detail::ask<std::vector<AmpUtxo>>(
        *m_shared, detail::COMMAND_NAME, [](auto s) { return Command{command::UnspentOutputs{std::move(s)}}; });
}

asio::awaitable<Result<liquid::Transaction>> AmpClient::sign_tx(liquid::Transaction tx, std::vector<std::string> nonces,
                                                                bool send) const
{
    // Capturing by reference works because tx and nonces live in this coroutine's frame, and ask
    // calls the lambda once, before its first wait. Moving avoids copying the transaction into the
    // command.
    co_return co_await detail::ask<liquid::Transaction>(*m_shared, detail::COMMAND_NAME, [&](auto s) {
        return Command{command::SignTx{std::move(tx), std::move(nonces), send, std::move(s)}};
    });
}

asio::awaitable<Result<Transactions>> AmpClient::transactions(std::uint64_t since) const
{
    co_return co_await detail::ask<Transactions>(
        *m_shared, detail::COMMAND_NAME, [since](auto s) { return Command{command::Transactions{since, std::move(s)}}; });
}

asio::awaitable<Result<std::uint32_t>> AmpClient::block_height() const
{
    co_return co_await detail::ask<std::uint32_t>(*m_shared, detail::COMMAND_NAME,
                                                  [](auto s) { return Command{command::BlockHeight{std::move(s)}}; });
}

asio::awaitable<Result<BroadcastResult>> AmpClient::broadcast_tx(std::string tx_hex) const
{
    co_return co_await detail::ask<BroadcastResult>(*m_shared, detail::COMMAND_NAME, [&](auto s) {
        return Command{command::BroadcastTx{std::move(tx_hex), std::move(s)}};
    });
}

asio::awaitable<Result<void>> AmpClient::sync_custom(std::string username, base::SecretBytes password) const
{
    auto done = co_await detail::ask<std::monostate>(*m_shared, detail::COMMAND_NAME, [&](auto s) {
        return Command{command::SyncCustom{std::move(username), std::move(password), std::move(s)}};
    });
    if (!done) co_return fail(done.error());
    co_return Result<void>{};
}

asio::awaitable<Result<void>> AmpClient::check_connection() const
{
    auto done = co_await detail::ask<std::monostate>(*m_shared, detail::COMMAND_NAME,
                                                     [](auto s) { return Command{command::CheckConnection{std::move(s)}}; });
    if (!done) co_return fail(done.error());
    co_return Result<void>{};
}

// Ends the loop for all copies of this client, not just this one.
void AmpClient::close() const { m_shared->close(); }

// These getters read values that amp_connect copied when the connection was made, so they need no
// round trip through the loop and still work after it has ended. The returned references live as
// long as some copy of the client does.
const base::Secret<32>& AmpClient::master_blinding_key() const { return m_shared->master_blinding_key; }
bool AmpClient::watch_only() const { return m_shared->watch_only; }
std::uint32_t AmpClient::subaccount() const { return m_shared->subaccount; }
const std::string& AmpClient::gaid() const { return m_shared->gaid; }
AmpNetwork AmpClient::network() const { return m_shared->network; }

// Runs the login as a separate task and waits for it up to options.timeout. On success the
// connection moves into the loop, and the client keeps only the inbox and copies of the fixed
// values.
asio::awaitable<Result<AmpClient>> amp_connect(ConnectParams params, ConnectOptions options, EventSink sink)
{
    const auto executor = co_await asio::this_coro::executor;
    // The attempt runs as a task of its own so that the time-out can drop it wherever it
    // waits: its socket is closed, its waits cancelled, and its events no longer delivered.
    auto attempt = std::make_shared<detail::Attempt>();
    // This wrapper stays in place as the connection's sink after the login, so setting abandoned
    // later would silence the loop's events too.
    EventSink guarded = [attempt, sink = std::move(sink)](Event e) {
        if (!attempt->abandoned) sink(std::move(e));
    };
    using Outcome = Result<std::unique_ptr<detail::Connection>>;
    auto [sender, receiver] = async::OneShot<Outcome>::make();
    // The lambda takes its arguments by value, so they live in its coroutine frame.
    // amp_connection_task only has references to the parameters and the proxy, and this frame
    // keeps them valid while it runs.
    asio::co_spawn(executor,
                   [](ConnectParams p, std::optional<common::types::ProxyAddress> proxy, EventSink s,
                      std::shared_ptr<detail::Attempt> a) -> asio::awaitable<Outcome> {
                       co_return co_await detail::amp_connection_task(p, proxy, std::move(s), a);
                   }(std::move(params), options.proxy, std::move(guarded), attempt),
                   asio::bind_cancellation_slot(attempt->cancel.slot(),
                                                [reply = std::move(sender)](std::exception_ptr error, Outcome outcome) mutable {
                                                    // An exception, such as one raised by a cancelled
                                                    // wait, is turned into an ordinary error, so the
                                                    // waiting side gets an outcome either way.
                                                    if (error) outcome = fail(Error::protocol("connection task failed"));
                                                    reply.send(std::move(outcome));
                                                }));
    // The flag is set first, so that events raised while the cancellation and the abort take
    // effect are already dropped. The stream is still null if the attempt ends before one was
    // created, for example with an empty backend URL.
    auto give_up = [attempt] {
        attempt->abandoned = true;
        attempt->cancel.emit(asio::cancellation_type::terminal);
        if (attempt->ws) attempt->ws->abort();
    };
    // The cancel may come from another thread, so the work is posted to the executor on which the
    // flag, the signal and the stream are used.
    if (options.cancel) options.cancel->attach([executor, give_up] { asio::post(executor, give_up); });
    auto got = co_await receiver.receive_until(std::chrono::steady_clock::now() + options.timeout);
    // Detached as soon as the wait is over: a hook left in place would let a later cancel abort
    // the stream that the loop has taken over.
    if (options.cancel) options.cancel->attach(nullptr);
    if (got.timed_out || !got.value) {
        give_up();
        co_return fail(Error::protocol("connection timeout"));
    }
    auto connection = std::move(*got.value);
    if (!connection) co_return fail(connection.error());
    // Everything the client needs is copied out before the connection is moved into the loop
    // below; after that the pointer here is empty. The blinding key is cloned, so the loop and the
    // client each hold their own.
    auto shared = std::make_shared<detail::ClientShared>();
    shared->inbox = (*connection)->inbox;
    shared->master_blinding_key = (*connection)->keys.master_blinding_key.clone();
    shared->watch_only = (*connection)->watch_only;
    shared->subaccount = (*connection)->keys.subaccount;
    shared->gaid = (*connection)->gaid;
    shared->network = (*connection)->keys.network;
    // Detached because the loop owns the connection and nobody waits for it; it ends through the
    // inbox or the stream.
    asio::co_spawn(executor, detail::run_wamp_connection(std::move(*connection)), asio::detached);
    co_return AmpClient{std::move(shared)};
}

// Sets or replaces the hook, and nullptr removes it. If cancel came first, the hook runs at once,
// so a cancel made before amp_connect attached is not lost.
void ConnectCancel::attach(std::function<void()> stop)
{
    bool cancelled = false;
    {
        const std::lock_guard lock{m_mutex};
        m_stop = stop;
        cancelled = m_cancelled;
    }
    // Called outside the lock, so the hook does not run with the mutex held.
    if (cancelled && stop) stop();
}

// The flag is never reset here, so a cancelled object also stops the next attempt it is given to.
// Setting the flag and reading the hook under one lock means that a simultaneous attach either has
// its hook run here or sees the flag itself.
void ConnectCancel::cancel()
{
    std::function<void()> stop;
    {
        const std::lock_guard lock{m_mutex};
        m_cancelled = true;
        stop = m_stop;
    }
    if (stop) stop();
}

}  // namespace corvanta::amp
