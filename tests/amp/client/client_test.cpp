// The AMP client against the Green double: login and registration, watch-only, the
// upgrade request, TLS, a SOCKS5 proxy (microsocks), refusals, the connect time-out,
// commands and their deadlines, events, and the end of a connection.
#include "tests/amp/client/green_fixture.h"

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "common/types/proxy_address.h"
#include "tests/support/log_lines.h"
#include "tests/support/self_signed_certificate.h"

namespace corvanta::test {
namespace {

namespace asio = boost::asio;
using amp::AmpClient;
using amp::Result;
using nlohmann::json;

// Deadlines short enough for the tests that wait one out. The short one must stay below the
// ordinary one: the connection-check test proves which was used by asserting that the failure
// comes in under 1500 ms, so 700 ms has to leave room for a slow machine.
amp::Timings fast_timings()
{
    amp::Timings t;
    t.request = 1500ms;
    t.short_request = 700ms;
    return t;
}

class AmpClientTest : public testing::Test {
protected:
    // Every call makes a new signer object, but the same mnemonic gives the same keys, so two
    // logins with separate signers reach one account at the Green double.
    std::shared_ptr<amp::SwSigner> signer(const char* mnemonic = AMP_MNEMONIC)
    {
        auto s = amp::SwSigner::create(amp::AmpNetwork::liquid, mnemonic);
        EXPECT_TRUE(s);
        return *s;
    }

    // Parameters for a full login as a plain value: tests change the URL, the onion endpoint or
    // the TLS context on their own copy before connecting. A null signer stands for a new one from
    // the default mnemonic.
    amp::ConnectParams full(std::shared_ptr<amp::SwSigner> s = nullptr)
    {
        amp::ConnectParams p;
        p.login = amp::SignerLogin{s ? s : signer()};
        p.backend = doubles.backend();
        p.timings = fast_timings();
        return p;
    }

    // Blocks the test thread until the attempt has succeeded or failed. Every connection of a test
    // reports into the same `events`, so a test with several connections has to wait for one
    // connection's events before it relies on those of the next.
    Result<AmpClient> connect(amp::ConnectParams params, amp::ConnectOptions options = {})
    {
        // Exactly 30 s is read as "the test set nothing" and cut to 15 s. A chosen value such as
        // 800 ms passes through, but a test cannot ask for 30 s itself.
        if (options.timeout == std::chrono::milliseconds{std::chrono::seconds{30}}) options.timeout = 15s;
        return runtime.run(amp::amp_connect(std::move(params), std::move(options), events.sink()));
    }

    // Client commands are coroutines. This runs one to its end on the runtime and hands back its
    // result, so the test bodies read as straight-line code.
    template <typename T>
    T on_runtime(asio::awaitable<T> task)
    {
        return runtime.run(std::move(task));
    }

    // Members are destroyed in reverse order, so the doubles, declared first, go last and are
    // still there as peers while the runtime shuts down its connections.
    GreenDoubles doubles;
    // The runtime goes first: a connection ending as the test ends still reports to `events`.
    AmpEvents events;
    AmpRuntime runtime;
};

// Needs an account the Green double has not seen. The expected values come from the double's own
// record of the user, so the client is checked against what the backend stored and not against
// itself.
TEST_F(AmpClientTest, NewAccountRegistersCreatesItsSubaccountAndUploadsAddresses)
{
    auto client = connect(full());
    ASSERT_TRUE(client) << client.error().display();
    // Connected was reported before the client came back.
    auto connected = events.wait<amp::event::Connected>(0ms);
    // The wait of 0 ms is the check: it finds the event only if it was already delivered when
    // connect() returned.
    ASSERT_TRUE(connected);
    const auto user = doubles.green.control({{"cmd", "user"}});
    EXPECT_EQ(connected->subaccount, 1U);
    EXPECT_EQ(connected->gaid, user["subaccounts"][0]["receiving_id"].get<std::string>());
    EXPECT_EQ(client->gaid(), connected->gaid);
    EXPECT_FALSE(client->watch_only());

    // The expected order for an unknown account: the first authenticate finds no user, so the
    // client registers, and the second authenticate needs a new challenge of its own. The
    // subaccount is created only after that login has gone through.
    const auto calls = doubles.procedures();
    const std::vector<std::string> login{
        "com.greenaddress.login.get_trezor_challenge", "com.greenaddress.login.authenticate",
        "com.greenaddress.login.register",             "com.greenaddress.login.get_trezor_challenge",
        "com.greenaddress.login.authenticate",         "com.greenaddress.txs.create_subaccount_v2"};
    // Guards the `begin() + 6` below, which would run past the end of a shorter list. Only the
    // first six calls are compared because the address requests follow them; the 6 must change
    // together with the list.
    ASSERT_GE(calls.size(), login.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6), login);
    // A new subaccount asks for 20 confidential addresses and uploads them in one call.
    for (int k = 0; k < 50 && doubles.green.control({{"cmd", "state"}})["uploads"].empty(); ++k) std::this_thread::sleep_for(100ms);
    // Read only after polling for up to 5 s (50 times 100 ms), since the upload goes on in the
    // background after connect() has returned.
    const auto uploads = doubles.green.control({{"cmd", "state"}})["uploads"];
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(uploads[0].size(), 20U);
    EXPECT_EQ(doubles.count("com.greenaddress.vault.fund"), 20U);
    // The first pass of the loop reloads the outputs (none yet).
    auto changed = events.wait<amp::event::UnspentOutputsChanged>();
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->balances.empty());
}

// The first connection exists only to register the account. Its client is a temporary that dies at
// the end of the statement; the account stays known to the double.
TEST_F(AmpClientTest, KnownAccountLogsInWithoutRegistering)
{
    ASSERT_TRUE(connect(full()));
    const auto before = doubles.procedures().size();
    auto again = connect(full());
    ASSERT_TRUE(again) << again.error().display();
    const auto calls = doubles.procedures();
    // Cuts the record at the first login's length, leaving the calls made since. They are counted
    // by name and not compared as a sequence, because late background calls of the first
    // connection may be among them.
    const std::vector<std::string> second(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
    EXPECT_EQ(std::count(second.begin(), second.end(), "com.greenaddress.login.register"), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), "com.greenaddress.txs.create_subaccount_v2"), 0);
    // One authenticate, where a new account needs two: the first already finds the user.
    EXPECT_EQ(std::count(second.begin(), second.end(), "com.greenaddress.login.authenticate"), 1);
    EXPECT_EQ(again->subaccount(), 1U);
}

TEST_F(AmpClientTest, UpgradeRequestCarriesTheBackendsHeadersInOrder)
{
    ASSERT_TRUE(connect(full()));
    // The first upgrade the double recorded, which is that of the connection just made.
    const auto upgrade = doubles.green.control({{"cmd", "state"}})["upgrades"][0];
    EXPECT_EQ(upgrade["url"].get<std::string>(), doubles.backend().url);
    std::vector<std::string> names;
    std::map<std::string, std::string> values;
    const auto& raw = upgrade["headers"];
    // The headers come as one flat list of name, value, name, value, hence the step of 2, and `k +
    // 1` keeps the value's index in range. The names go into a vector as well because the map
    // sorts its keys and would lose the order under test.
    for (std::size_t k = 0; k + 1 < raw.size(); k += 2) {
        names.push_back(raw[k].get<std::string>());
        values[raw[k].get<std::string>()] = raw[k + 1].get<std::string>();
    }
    // The whole list is compared, so an added, missing, moved or differently cased header fails
    // the test.
    EXPECT_EQ(names, (std::vector<std::string>{"Host", "Connection", "Upgrade", "User-Agent", "Sec-WebSocket-Version",
                                               "Sec-WebSocket-Protocol", "Sec-WebSocket-Key"}));
    EXPECT_EQ(values["Host"], "127.0.0.1");  // no port
    EXPECT_EQ(values["User-Agent"], "corvanta_amp");
    EXPECT_EQ(values["Sec-WebSocket-Protocol"], "wamp.2.msgpack");
    // 24 characters are what base64 makes of the 16-byte nonce: 16 bytes fill six groups of three,
    // the last one padded, at four characters each.
    EXPECT_EQ(values["Sec-WebSocket-Key"].size(), 24U);
}

TEST_F(AmpClientTest, WatchOnlyLoginWithCredentialsSetByTheFullLogin)
{
    const auto s = signer();
    auto client = connect(full(s));
    ASSERT_TRUE(client);
    // Stores the user name and password at the backend through the full session. The watch-only
    // logins below depend on it.
    auto synced = on_runtime(client->sync_custom("crvt_0123456789abcdef0123", base::SecretBytes{std::string_view{"pw"}}));
    ASSERT_TRUE(synced) << synced.error().display();

    // A watch-only login carries no signer, only what was derived from one: the xpub of subaccount
    // 1, which the full login uses, and the master blinding key. Only the password varies between
    // the attempts.
    auto watch_only = [&](std::string password) {
        amp::ConnectParams p;
        p.login = amp::WatchOnlyLogin{"crvt_0123456789abcdef0123", base::SecretBytes{std::string_view{password}},
                                      *amp::user_xpub_for_subaccount(*s, 1), *s->get_master_blinding_key(),
                                      amp::AmpNetwork::liquid};
        p.backend = doubles.backend();
        p.timings = fast_timings();
        return p;
    };
    // Taken before the watch-only login, so that the comparison after it shows whether that login
    // added any address request.
    const auto funds_before = doubles.count("com.greenaddress.vault.fund");
    auto wo = connect(watch_only("pw"));
    ASSERT_TRUE(wo) << wo.error().display();
    EXPECT_TRUE(wo->watch_only());
    EXPECT_EQ(wo->gaid(), client->gaid());
    // Watch-only sessions never ask for confidential addresses, and make the same addresses.
    EXPECT_EQ(doubles.count("com.greenaddress.vault.fund"), funds_before);
    auto from_wo = on_runtime(wo->previous_addresses());
    auto from_full = on_runtime(client->previous_addresses());
    ASSERT_TRUE(from_wo && from_full);
    ASSERT_FALSE(from_wo->empty());
    // Both sessions derive the address on their own, so equal strings show that the xpub and
    // blinding key alone lead to the same result as the signer.
    EXPECT_EQ(from_wo->front().address, from_full->front().address);

    // No fault is set here: this is the double's own answer to a wrong password. The next three
    // refusals are staged.
    auto wrong = connect(watch_only("nope"));
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().display(), "user not found or invalid password");

    // A fault without a count applies to one call, so each of the following attempts needs its
    // own. An answer of false is a different case from the wrong password above and has its own
    // text.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.login.watch_only_v2"}, {"mode", "false"}});
    auto unknown = connect(watch_only("pw"));
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().display(), "protocol error: no wo account found");
    EXPECT_TRUE(unknown.error().is_permanent());

    // A refusal without arguments cannot be told from a wrong login: no retry mends it.
    doubles.green.control(
        {{"cmd", "fault"}, {"procedure", "com.greenaddress.login.watch_only_v2"}, {"mode", "bare_error"}});
    auto unexplained = connect(watch_only("pw"));
    ASSERT_FALSE(unexplained);
    EXPECT_EQ(unexplained.error().display(), "protocol error: empty error response");
    EXPECT_TRUE(unexplained.error().is_permanent());
    // Any other refusal names its reason and may pass.
    doubles.green.control({{"cmd", "fault"},
                           {"procedure", "com.greenaddress.login.watch_only_v2"},
                           {"mode", "error"},
                           {"uri", "x.y"},
                           {"args", {"x.y", "busy"}}});
    auto busy = connect(watch_only("pw"));
    ASSERT_FALSE(busy);
    EXPECT_EQ(busy.error().display(), "wamp error: login.watch_only_v2 call failed: x.y");
    EXPECT_FALSE(busy.error().is_permanent());
}

TEST_F(AmpClientTest, RefusedLoginsFailWithTheirTexts)
{
    // One refused login: the faults to set beforehand, the complete error text, and whether the
    // error counts as permanent. `permanent` also chooses the mnemonic in the loop below.
    struct Case {
        const char* name;
        std::vector<json> faults;
        std::string text;
        bool permanent;
    };
    // The order matters for the two permanent cases. "registration refused" sets no fault on
    // authenticate, so its account must still be unknown for the client to try to register. The
    // case after it gets past the registration call for the same account. That case needs a count
    // of 2, as authenticate is called once before registering and once after; with one fault the
    // second call would get its ordinary answer.
    const std::vector<Case> cases{
        {"hello aborted",
         {{{"procedure", "hello"}, {"mode", "abort"}}},
         R"(wamp error: unexpected response received: [3,{},"wamp.error.no_such_realm"])",
         false},
        {"registration refused",
         {{{"procedure", "com.greenaddress.login.register"}, {"mode", "false"}}},
         "protocol error: registration failed",
         true},
        {"still unknown after registering",
         {{{"procedure", "com.greenaddress.login.authenticate"}, {"mode", "false"}, {"count", 2}}},
         "protocol error: login after registration failed unexpectedly",
         true},
        {"challenge refused",
         {{{"procedure", "com.greenaddress.login.get_trezor_challenge"},
           {"mode", "error"},
           {"uri", "x.y"},
           {"args", {"x.y", "no"}}}},
         "wamp error: get_trezor_challenge call failed: x.y",
         false},
        {"challenge without arguments",
         {{{"procedure", "com.greenaddress.login.get_trezor_challenge"}, {"mode", "empty"}}},
         "protocol error: empty args",
         false},
        // The full login names the refusal by its URI alone, so a bare one reads the same.
        {"authenticate refused without arguments",
         {{{"procedure", "com.greenaddress.login.authenticate"}, {"mode", "bare_error"}, {"uri", "x.y"}}},
         "wamp error: login.authenticate call failed: x.y",
         false},
        {"authenticate answers a wrong record",
         {{{"procedure", "com.greenaddress.login.authenticate"}, {"mode", "raw"}, {"result", 5}}},
         "parsing failed for AuthenticateResult: invalid type: integer `5`, expected struct AuthenticateResult",
         false},
        {"connection cut during login",
         {{{"procedure", "com.greenaddress.login.authenticate"}, {"mode", "drop"}}},
         "protocol error: connection closed unexpectedly",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever fault the case before left unused, which would otherwise strike in this
        // one.
        doubles.green.control({{"cmd", "clear_faults"}});
        // Taken by copy, because the command name is added to it and the table is const.
        for (auto fault : c.faults) {
            fault["cmd"] = "fault";
            doubles.green.control(fault);
        }
        // The permanent cases use the other account, which keeps their registration attempts apart
        // from the account of the remaining cases.
        auto client = connect(full(signer(c.permanent ? OTHER_MNEMONIC : AMP_MNEMONIC)));
        ASSERT_FALSE(client);
        EXPECT_EQ(client.error().display(), c.text);
        EXPECT_EQ(client.error().is_permanent(), c.permanent);
    }
}

TEST_F(AmpClientTest, ConnectTimeOutWhereverTheAttemptWaits)
{
    // The double accepts the connection but never answers the hello, so the attempt hangs in the
    // middle of the login.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "hello"}, {"mode", "silence"}});
    amp::ConnectOptions options;
    // Shorter than the 1500 ms request deadline of fast_timings(), so no request deadline can end
    // the attempt first.
    options.timeout = 800ms;
    const auto started = std::chrono::steady_clock::now();
    auto silent = connect(full(), options);
    ASSERT_FALSE(silent);
    EXPECT_EQ(silent.error().display(), "protocol error: connection timeout");
    // A wide margin over 800 ms for slow machines, yet well below the 15 s that connect() would
    // otherwise set.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    // A network without a backend only ever ends by the time-out.
    auto params = full();
    // With an empty URL there is nothing to connect to. The attempt is expected to last until the
    // time-out and fail with the same text, not to fail at once with an error of its own.
    params.backend.url.clear();
    auto none = connect(std::move(params), options);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().display(), "protocol error: connection timeout");
    // The abandoned attempts report nothing.
    std::this_thread::sleep_for(300ms);
    // Checked after a pause, so that a late report from either abandoned attempt would have had
    // time to arrive.
    EXPECT_EQ(events.count<amp::event::Connected>(), 0U);
}

TEST_F(AmpClientTest, ABackendNameWithoutAnAddressIsNamedSo)
{
    // A name with an empty label: the system resolver knows no address for it, without
    // asking a name server (this also holds where none can be reached).
    auto params = full();
    params.backend.url = "ws://backend..invalid:8080/v2/ws";
    auto refused = connect(std::move(params));
    ASSERT_FALSE(refused);
    // The kind tells this failure from a time-out, which shows as a protocol error: the attempt
    // ended at name resolution.
    EXPECT_EQ(refused.error().kind(), amp::ErrorKind::ws_error);
    EXPECT_EQ(refused.error().display(), "WS error: could not resolve to any address");
}

TEST_F(AmpClientTest, ThroughASocksProxy)
{
    const auto proxy_port = free_port();
    // Declared before the client, so the proxy process is still running when the client goes.
    ChildProcess proxy{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(proxy_port)}};
    // Gives the proxy time to start listening. Without the pause the connection to it could be
    // refused.
    std::this_thread::sleep_for(300ms);
    amp::ConnectOptions options;
    options.proxy = *common::types::parse_proxy_address("127.0.0.1:" + std::to_string(proxy_port));
    auto client = connect(full(), options);
    ASSERT_TRUE(client) << client.error().display();

    amp::ConnectOptions dead;
    // A free port with nothing started on it: the connection to the proxy itself fails, before the
    // backend comes into play.
    dead.proxy = *common::types::parse_proxy_address("127.0.0.1:" + std::to_string(free_port()));
    auto refused = connect(full(), dead);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), amp::ErrorKind::proxy_error);
    // Only the prefix is compared, as the rest of the text depends on how the connection failed.
    EXPECT_TRUE(refused.error().display().starts_with("proxy error: ")) << refused.error().display();
}

/// Whether nothing listens on 127.0.0.1:`port` (a bind there succeeds).
bool loopback_port_free(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Without a socket nothing can be probed. Answering "not free" makes the caller skip its test
    // instead of failing it.
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The socket is bound but never listens, and closing it releases the port for the caller.
    // SO_REUSEADDR is not set, so a port with remains of earlier connections can also read as
    // taken, which again leads to a skip.
    const bool free = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

// The onion endpoint is taken exactly when the proxy is the local Tor proxy, 127.0.0.1:9050,
// and its name goes to the proxy unresolved. The SOCKS5 double plays Tor there: it knows the
// onion name alone (routed to the Green double) and refuses every other target.
TEST_F(AmpClientTest, OnionEndpointOnlyThroughTheLocalTorProxy)
{
    // The port cannot be swapped for a free one, since the choice of endpoint depends on it. A
    // machine with a real Tor proxy running therefore skips the test.
    if (!loopback_port_free(9050)) GTEST_SKIP() << "127.0.0.1:9050 is taken; the onion endpoint is chosen for it alone";
    LocalPeer tor{"socks5.mjs", {"--port", "9050"}};
    ASSERT_EQ(tor.port(), 9050);
    const std::string onion = "greendoubleonionendpointforcorvantatestsabcdefghijklmnop.onion";
    tor.control({{"cmd", "route"}, {"host", onion}, {"port", 80}, {"to", doubles.green.port()}});
    // Makes the double refuse every target without a route. The clear-net attempt further down
    // fails because of this.
    tor.control({{"cmd", "only_routes"}, {"on", true}});
    const auto with_onion = [&] {
        auto params = full();
        params.backend.onion_url = "ws://" + onion + "/v2/ws";
        return params;
    };
    amp::ConnectOptions through_tor;
    through_tor.proxy = *common::types::parse_proxy_address("127.0.0.1:9050");

    auto client = connect(with_onion(), through_tor);
    ASSERT_TRUE(client) << client.error().display();
    auto reached = tor.control({{"cmd", "connections"}});
    ASSERT_EQ(reached.size(), 1U) << reached.dump();
    // The proxy received the name and not an address, which shows that the client did not resolve
    // it.
    EXPECT_EQ(reached[0]["host"], onion);
    EXPECT_EQ(reached[0]["port"], 80);
    // The request line carries the whole onion URL, not just the path.
    EXPECT_EQ(reached[0]["first"], "GET ws://" + onion + "/v2/ws HTTP/1.1") << reached.dump();

    // Without an onion endpoint the Tor proxy is asked for the clear-net one, which this one
    // refuses.
    auto refused = connect(full(), through_tor);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), amp::ErrorKind::proxy_error);
    reached = tor.control({{"cmd", "connections"}});
    // The list grows over the double's life: entry 0 is still the onion connection, entry 1 the
    // refused attempt.
    ASSERT_EQ(reached.size(), 2U) << reached.dump();
    EXPECT_EQ(reached[1]["host"], "127.0.0.1");
    EXPECT_EQ(reached[1]["port"], doubles.green.port());
    EXPECT_TRUE(reached[1]["refused"].get<bool>());

    // Any other proxy carries the clear-net endpoint, onion endpoint or not.
    LocalPeer other{"socks5.mjs"};
    amp::ConnectOptions through_other;
    // Has no routes and no restriction, so it connects to the requested address itself.
    through_other.proxy = *common::types::parse_proxy_address("127.0.0.1:" + std::to_string(other.port()));
    auto clear = connect(with_onion(), through_other);
    ASSERT_TRUE(clear) << clear.error().display();
    const auto other_reached = other.control({{"cmd", "connections"}});
    ASSERT_EQ(other_reached.size(), 1U) << other_reached.dump();
    EXPECT_EQ(other_reached[0]["host"], "127.0.0.1");
    EXPECT_EQ(other_reached[0]["port"], doubles.green.port());
    // Still two: the last connection did not pass through the Tor double as well.
    EXPECT_EQ(tor.control({{"cmd", "connections"}}).size(), 2U);
}

TEST_F(AmpClientTest, TlsVerifiesTheBackendsCertificate)
{
    const SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.made());
    const std::string& cert = certificate.cert;
    const std::string& key = certificate.key;
    // The Green double opens a further listener for TLS and answers with its port. The plain one
    // stays in use by the other parameters.
    const auto port = doubles.green.control({{"cmd", "listen_tls"}, {"cert", cert}, {"key", key}})["port"].get<int>();

    auto params = full();
    params.backend.url = "wss://localhost:" + std::to_string(port) + "/v2/ws";
    // No TLS context is set here, so the default trust decides, and a self-signed certificate is
    // not part of it.
    auto untrusted = connect(std::move(params));
    ASSERT_FALSE(untrusted);
    EXPECT_EQ(untrusted.error().kind(), amp::ErrorKind::ws_error);

    // Built anew because the earlier value was moved into connect().
    params = full();
    params.backend.url = "wss://localhost:" + std::to_string(port) + "/v2/ws";
    params.tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    // A self-signed certificate is its own issuer, so loading it as a trust anchor is enough for
    // the verification to succeed.
    params.tls->load_verify_file(cert);
    auto trusted = connect(std::move(params));
    EXPECT_TRUE(trusted) << trusted.error().display();
}

TEST_F(AmpClientTest, AddressesOutputsEventsAndHistory)
{
    auto client = connect(full());
    ASSERT_TRUE(client);
    // Takes the empty first reload out of the queue. Otherwise the wait after the payment would
    // return that one, without balances.
    ASSERT_TRUE(events.wait<amp::event::UnspentOutputsChanged>());
    auto address = on_runtime(client->receive_address());
    ASSERT_TRUE(address) << address.error().display();
    // Pointer 0 was already in use and the 20 requests of the login took 1 to 20, so the first
    // address asked for gets 21.
    EXPECT_EQ(address->pointer, 21U);  // after the 20 confidential-address requests

    // The backend naming a script our keys do not make for the pointer: refused, the connection stays.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.fund"}, {"mode", "wrong_script"}});
    auto refused = on_runtime(client->receive_address());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().display(), "protocol error: the backend's script differs for pointer 22");

    const auto policy = doubles.electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
    // A second signer from the same mnemonic, used only to obtain the account's master blinding
    // key for the Electrum double.
    const auto master = *amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC);
    // Has to come before the payment, so that the double already holds the key when the output
    // appears.
    doubles.electrum.control({{"cmd", "watch"}, {"slip77", base::to_hex(master->get_master_blinding_key()->span())}});
    doubles.electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address->address}, {"value", 50000}}}}});
    ASSERT_TRUE(events.wait<amp::event::NewTransaction>());
    // The new transaction is announced first; the balances follow once the client has reloaded its
    // outputs.
    auto reloaded = events.wait<amp::event::UnspentOutputsChanged>();
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->balances.size(), 1U);
    EXPECT_EQ(reloaded->balances.begin()->first.to_display_hex(), policy);
    EXPECT_EQ(reloaded->balances.begin()->second, 50000U);
    auto utxos = on_runtime(client->unspent_outputs());
    ASSERT_TRUE(utxos);
    ASSERT_EQ(utxos->size(), 1U);
    EXPECT_EQ(utxos->front().pointer, 21U);
    // The output was paid to a confidential address, so its amount was hidden on chain and had to
    // be unblinded to give the 50000 above.
    EXPECT_TRUE(utxos->front().secrets.value_blinded());

    doubles.electrum.control({{"cmd", "mine"}});
    auto block = events.wait<amp::event::NewBlock>();
    ASSERT_TRUE(block);
    auto height = on_runtime(client->block_height());
    ASSERT_TRUE(height);
    EXPECT_EQ(*height, block->height);

    auto page = on_runtime(client->transactions(0));
    ASSERT_TRUE(page) << page.error().display();
    ASSERT_EQ(page->list.size(), 1U);
    // The payment was unconfirmed until the mine command, so its height is that of the block just
    // announced.
    EXPECT_EQ(page->list[0].block_height, block->height);

    auto previous = on_runtime(client->previous_addresses());
    ASSERT_TRUE(previous);
    // Pointer 22 counts although the client refused that address: the backend had already given it
    // out. 0 to 22 makes 23 entries, newest first.
    ASSERT_EQ(previous->size(), 23U);  // pointers 22 down to 0
    EXPECT_EQ(previous->front().pointer, 22U);
    EXPECT_EQ(previous->back().pointer, 0U);
}

TEST_F(AmpClientTest, OutputsAreAnsweredFromTheLastReloadWhileTheNextOneRuns)
{
    auto client = connect(full());
    ASSERT_TRUE(client);
    ASSERT_TRUE(events.wait<amp::event::UnspentOutputsChanged>());
    auto address = on_runtime(client->receive_address());
    ASSERT_TRUE(address) << address.error().display();
    const auto master = *amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC);
    doubles.electrum.control({{"cmd", "watch"}, {"slip77", base::to_hex(master->get_master_blinding_key()->span())}});
    doubles.electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address->address}, {"value", 50000}}}}});
    // The reload for the 50000 payment must be finished before the next one is silenced, since its
    // result is what the client is expected to answer with.
    ASSERT_TRUE(events.wait<amp::event::UnspentOutputsChanged>());

    // The next payment's reload goes unanswered: the outputs of the last one are what the
    // connection holds, and they come at once (the reload's own deadline is still ahead).
    const std::string reload = "com.greenaddress.txs.get_all_unspent_outputs";
    // Taken before the second payment, so that any higher count means a reload has started since.
    // The NewTransaction event alone would not show that.
    const auto reloads = doubles.count(reload);
    doubles.green.control({{"cmd", "fault"}, {"procedure", reload}, {"mode", "silence"}});
    doubles.electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address->address}, {"value", 7000}}}}});
    ASSERT_TRUE(events.wait<amp::event::NewTransaction>());
    // Polls for up to 1 s (100 times 10 ms). Asking for the outputs before the reload has started
    // would leave the overlap untested.
    for (int k = 0; k < 100 && doubles.count(reload) == reloads; ++k) std::this_thread::sleep_for(10ms);
    ASSERT_GT(doubles.count(reload), reloads) << "no reload started";
    auto utxos = on_runtime(client->unspent_outputs());
    ASSERT_TRUE(utxos) << utxos.error().display();
    ASSERT_EQ(utxos->size(), 1U);
    // One output of 50000 and no trace of the 7000: the answer is the last finished reload,
    // neither empty nor half updated.
    EXPECT_EQ(utxos->front().secrets.value, 50000U);
    // Had the command waited for the silenced reload, its 1500 ms deadline would have ended the
    // connection.
    EXPECT_EQ(events.count<amp::event::Disconnected>(), 0U);
}

TEST_F(AmpClientTest, BackendErrorsFailOneCommandTimeOutsEndTheConnection)
{
    auto client = connect(full());
    ASSERT_TRUE(client);
    ASSERT_TRUE(events.wait<amp::event::UnspentOutputsChanged>());

    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.fund"}, {"mode", "error"},
                           {"uri", "com.x"}, {"args", {"com.x", "not now"}}});
    auto refused = on_runtime(client->receive_address());
    ASSERT_FALSE(refused);
    // For this command the text shows the second argument, the message, where the login errors
    // show the URI.
    EXPECT_EQ(refused.error().display(), "wamp error: green backend: not now");
    // The fault was used up by the call before, so this one gets an ordinary answer.
    EXPECT_TRUE(on_runtime(client->receive_address()));  // still connected

    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.addressbook.sync_custom"}, {"mode", "false"}});
    auto unexpected = on_runtime(client->sync_custom("u", base::SecretBytes{std::string_view{"p"}}));
    ASSERT_FALSE(unexpected);
    // An answer of false is an error for the caller only; the connection check below still runs on
    // the same connection.
    EXPECT_EQ(unexpected.error().display(), "protocol error: unexpected error");

    // The short deadline of the connection check: no answer ends the connection.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.addressbook.get_my_addresses"}, {"mode", "silence"}});
    const auto started = std::chrono::steady_clock::now();
    auto check = on_runtime(client->check_connection());
    ASSERT_FALSE(check);
    EXPECT_EQ(check.error().display(), "request timeout");
    // Finishing in under 1500 ms shows that the 700 ms deadline was applied and not the ordinary
    // one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, fast_timings().request);
    ASSERT_TRUE(events.wait<amp::event::Disconnected>());
    auto late = on_runtime(client->block_height());
    ASSERT_FALSE(late);
    // With the connection gone the command cannot even be handed over, hence send_error and not
    // another time-out.
    EXPECT_EQ(late.error().kind(), amp::ErrorKind::send_error);
}

TEST_F(AmpClientTest, MalformedBackendErrorEndsTheConnectionWithItsReasonAndLeavesTheCallUnanswered)
{
    // The call's continuation is dropped unrun: its caller sees its reply channel close, and
    // the reason is the connection's end.
    auto lines = std::make_shared<test::LogLines>();
    // Captures the log, because the reason for the end of the connection appears there and not in
    // the caller's error.
    common::log::install(lines, common::log::Filter::standard());
    struct Case {
        const char* name;
        json args;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"no arguments", json::array(), "unexpected arguments count: 0, expected at least 2 elements"},
        {"only the uri", {"com.x"}, "unexpected arguments count: 1, expected at least 2 elements"},
        {"a text that is a number",
         {"com.x", 5},
         "parsing failed for (String, String): invalid type: expected a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = connect(full());
        ASSERT_TRUE(client);
        // The login's own vault.fund calls are not awaited: one answered call first, so the
        // fault falls on the call below and not on one of those.
        ASSERT_TRUE(on_runtime(client->receive_address()));
        // Set for each case after the answered call above, and used up by the one call that
        // follows.
        doubles.green.control({{"cmd", "fault"},
                               {"procedure", "com.greenaddress.vault.fund"},
                               {"mode", "error"},
                               {"uri", "com.x"},
                               {"args", c.args}});
        auto refused = on_runtime(client->receive_address());
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind(), amp::ErrorKind::recv_error) << refused.error().display();
        // The wait comes before the log is read, and it also takes this connection's event out of
        // the queue so that the next case waits for its own.
        ASSERT_TRUE(events.wait<amp::event::Disconnected>());
        // The captured lines pile up over the cases. Searching all of them still works because the
        // three reasons differ.
        EXPECT_NE(lines->all().find("connection closed unexpectedly: " + c.reason), std::string::npos) << lines->all();
    }
    // Removes the capture again, as the log sink is global and would otherwise keep receiving the
    // lines of later tests.
    common::log::install(nullptr, {});
}

TEST_F(AmpClientTest, OrdinaryDeadlineAndDroppedConnections)
{
    auto client = connect(full());
    ASSERT_TRUE(client);
    // Only the history call is silenced; the login has already finished.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.txs.get_list_v3"}, {"mode", "silence"}});
    auto late = on_runtime(client->transactions(0));
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().display(), "request timeout");
    ASSERT_TRUE(events.wait<amp::event::Disconnected>());

    auto again = connect(full());
    ASSERT_TRUE(again);
    // The double cuts the connection while no command is waiting, so the end shows first as an
    // event and then in the next command.
    doubles.green.control({{"cmd", "drop"}});
    ASSERT_TRUE(events.wait<amp::event::Disconnected>());
    // Sent only after Disconnected has arrived. A command sent earlier could still be accepted and
    // fail in another way.
    EXPECT_EQ(on_runtime(again->block_height()).error().kind(), amp::ErrorKind::send_error);

    // An ABORT mid-session ends it too; a call outstanding then learns "connection closed".
    auto third = connect(full());
    ASSERT_TRUE(third);
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.fund"}, {"mode", "abort"}});
    auto aborted = on_runtime(third->receive_address());
    ASSERT_FALSE(aborted);
    // This call was already waiting for its answer when the connection ended, so it gets a
    // protocol error, unlike the send_error of a command issued afterwards.
    EXPECT_EQ(aborted.error().display(), "protocol error: connection closed");
    ASSERT_TRUE(events.wait<amp::event::Disconnected>());
}

TEST_F(AmpClientTest, DroppingTheLastClientEndsTheConnection)
{
    {
        // The scope holds the only client, and leaving it is what ends the connection; no close
        // command is sent.
        auto client = connect(full());
        ASSERT_TRUE(client);
    }
    ASSERT_TRUE(events.wait<amp::event::Disconnected>());
    // The client's event says nothing about when the backend notices, so the double's connection
    // count is polled for up to 5 s.
    for (int k = 0; k < 50 && doubles.green.control({{"cmd", "state"}})["connections"].get<int>() > 0; ++k) {
        std::this_thread::sleep_for(100ms);
    }
    // Asked again after the loop, so that running out of attempts fails the test instead of
    // passing unnoticed.
    EXPECT_EQ(doubles.green.control({{"cmd", "state"}})["connections"].get<int>(), 0);
}

}  // namespace
}  // namespace corvanta::test
