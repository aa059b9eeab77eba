// The AMP account's signer on a Jade, against the Jade and PIN-server doubles (the device
// holding the same seed as a software wallet) and the Green double: keys and login
// signatures are the device's, checked with wallycore; failures are Signer errors; the
// flow lock keeps concurrent flows apart; and an AMP session of a Jade wallet logs in
// watch-only, then with the device when it signs.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>

#include "amp/keys/scripts.h"
#include "client/amp_session/amp_session.h"
#include "client/amp_session/jade_signer.h"
#include "jade/jade_ops.h"
#include "liquid/crypto/hash.h"
#include "tests/amp/client/green_fixture.h"
#include "tests/jade/fakes.h"
#include "tests/support/oracle.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using client::amp_session::JadeSigner;
namespace note = client::amp_session::notification;

// The top bit of a child index marks a hardened derivation step, so 3 | H is the step written 3'.
constexpr std::uint32_t H = 0x8000'0000U;

/// A Jade double with the AMP test mnemonic, unlocking through the PIN-server double.
struct JadeRig {
    // The order of the members matters, as each initializer uses the ones above it: the PIN
    // server's port makes the URL, its URL and public key start the Jade double, and the handle is
    // opened through the manager on that double's port. Reordering them would read members that
    // are not yet constructed.
    LocalPeer pin{"pin_server.mjs"};
    std::string pin_url = "http://127.0.0.1:" + std::to_string(pin.port());
    LocalPeer jade{"jade.mjs", {"--pin-server", pin_url, "--pin-server-key",
                                pin.control({{"cmd", "pubkey"}}).get<std::string>(), "--mnemonic", AMP_MNEMONIC}};
    std::shared_ptr<jade::JadeMng> mng = [this] {
        jade::MngOptions options;
        options.clock = std::make_shared<jade::test::FakeClock>(1);
        options.pin_server_url = pin_url;
        return jade::JadeMng::create([](jade::JadeStatus) {}, options);
    }();
    std::shared_ptr<jade::JadeHandle> handle =
        mng->open_jade("tcp:127.0.0.1:" + std::to_string(jade.port()), std::nullopt).value();

    std::shared_ptr<JadeSigner> signer() const
    {
        return std::make_shared<JadeSigner>(handle, amp::AmpNetwork::liquid, jade::JadeNetwork::Liquid);
    }
    // Returns the names of the requests the device got since the last call and clears the record.
    // Tests also call it just to drop what came before the step they look at.
    std::vector<std::string> methods()
    {
        std::vector<std::string> out;
        for (const auto& r : jade.control({{"cmd", "requests"}, {"clear", true}})) out.push_back(r["method"]);
        return out;
    }
    // Arms one fault in the Jade double: count 1 means it is used up by the request it hits.
    // Without a method name the field is left out of the command.
    void fault(const std::string& mode, const std::string& method = "")
    {
        nlohmann::json c{{"cmd", "fault"}, {"mode", mode}, {"count", 1}};
        if (!method.empty()) c["method"] = method;
        jade.control(c);
    }
};

TEST(JadeAmpSigner, KeysAndLoginSignaturesAreTheDevicesCheckedWithWallycore)
{
    JadeRig rig;
    const auto jade = rig.signer();
    // The same mnemonic in software gives the expected keys, so a wrong path or network on the
    // device's side shows as a difference.
    const auto software = *amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC);

    // The device is locked: the unlock through the PIN server comes before the key.
    auto blinding = jade->get_master_blinding_key();
    ASSERT_TRUE(blinding) << blinding.error().display();
    EXPECT_EQ(*blinding, *software->get_master_blinding_key());
    const auto methods = rig.methods();
    ASSERT_FALSE(methods.empty());
    // The key request has to be the last one; with auth_user found anywhere in the list, the
    // unlock is then known to have come first.
    EXPECT_EQ(methods.back(), "get_master_blinding_key");
    EXPECT_NE(std::find(methods.begin(), methods.end(), "auth_user"), methods.end());
    EXPECT_EQ(jade->network(), amp::AmpNetwork::liquid);

    // The path 3'/1'/1. Only the public keys are compared below, not the whole extended keys.
    const std::vector<std::uint32_t> user{3 | H, 1 | H, 1};
    auto xpub = jade->get_xpub(user);
    ASSERT_TRUE(xpub) << xpub.error().display();
    EXPECT_EQ(xpub->public_key(), software->get_xpub(user)->public_key());

    const std::vector<std::uint32_t> login{amp::LOGIN_PATH};
    const std::string message = "greenaddress.it      login 0123456789abcdef";
    auto signature = jade->sign_message(login, message);
    ASSERT_TRUE(signature) << signature.error().display();
    auto& oracle = Oracle::shared();
    // The digest and the check of the signature come from the oracle, so a mistake shared by the
    // signer's own hashing and verification would still be found.
    const auto digest = oracle.call("message_digest", {{"message", message}}).get<std::string>();
    const auto key = jade->get_xpub(login)->public_key();
    EXPECT_TRUE(oracle
                    .call("ecdsa_verify", {{"pub", key.to_hex()},
                                           {"digest", digest},
                                           {"sig", base::to_hex(signature->compact())}})
                    .get<bool>());
    // Fresh entropy per signature: the two host commitments differ.
    (void)rig.methods();
    // The signature made above was dropped from the record with the call before, so exactly these
    // two must be found in it.
    ASSERT_TRUE(jade->sign_message(login, message));
    ASSERT_TRUE(jade->sign_message(login, message));
    std::vector<std::string> commitments;
    for (const auto& r : rig.jade.control({{"cmd", "requests"}, {"clear", true}})) {
        if (r["method"] == "sign_message") commitments.push_back(r["params"]["ae_host_commitment"].dump());
    }
    ASSERT_EQ(commitments.size(), 2U);
    EXPECT_NE(commitments[0], commitments[1]);
}

TEST(JadeAmpSigner, DeviceFailuresAreSignerErrors)
{
    JadeRig rig;
    const auto jade = rig.signer();
    const std::vector<std::uint32_t> login{amp::LOGIN_PATH};
    // Each row is a fault, the request it hits and the error text it must become. All of them are
    // met through sign_message: the last row shows that signing also asks the device for the xpub,
    // against which the signature is then checked.
    const struct {
        const char* mode;
        const char* method;
        const char* text;
    } cases[] = {
        {"sig65", "get_signature", "unexpected signature size: 65"},
        {"bad_ae", "get_signature", "signature does not match its commitment"},
        {"wrong_key", "sign_message", "signature does not verify"},
        {"empty", "get_signature", "empty resp"},
        {"error", "sign_message", "Jade error: user declined"},
        {"error", "get_xpub", "Jade error: user declined"},
    };
    // Unlocks the device first, so that the faults meet the signing requests and not the unlock.
    ASSERT_TRUE(jade->get_master_blinding_key());
    for (const auto& c : cases) {
        rig.fault(c.mode, c.method);
        auto r = jade->sign_message(login, "greenaddress.it      login 00");
        ASSERT_FALSE(r) << c.mode;
        EXPECT_EQ(r.error().kind(), amp::ErrorKind::signer) << c.mode;
        EXPECT_EQ(r.error().text(), c.text) << c.mode;
    }

    // A failed unlock asks for no key.
    rig.jade.control({{"cmd", "lock"}});
    // The device is locked again and the double now enters a PIN that the unlock must refuse.
    rig.jade.control({{"cmd", "pin"}, {"pin", "000000"}});
    (void)rig.methods();
    auto locked = jade->get_master_blinding_key();
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().kind(), amp::ErrorKind::signer);
    EXPECT_EQ(locked.error().text(), "unlock failed");
    const auto methods = rig.methods();
    EXPECT_EQ(std::find(methods.begin(), methods.end(), "get_master_blinding_key"), methods.end());
}

TEST(JadeAmpSigner, LoginSignaturesAndTheWalletsFlowsDoNotInterleave)
{
    JadeRig rig;
    const auto jade = rig.signer();
    ASSERT_TRUE(jade->get_master_blinding_key());
    const std::vector<std::uint32_t> login{amp::LOGIN_PATH};
    // A path and key of the worker's own, so its signatures are checked against another key than
    // the login's. The xpub is read before the threads start and its request is dropped from the
    // record.
    const jade::Path market{82604462};
    const auto market_key = jade::jade_xpub(*rig.handle, jade::JadeNetwork::Liquid, market)->public_key();
    (void)rig.methods();

    // The worker signs its own messages on the same device while the AMP login signs.
    std::thread worker{[&] {
        for (int i = 0; i < 5; ++i) {
            // Held to the end of the loop body, so it covers both requests of the flow. The login
            // side below takes no lock here: the signer has to keep its own two requests together.
            auto flow = rig.handle->lock_flow();
            auto r = jade::sign_message_flow(*rig.handle, market, "market", market_key, jade::SignatureForm::compact64);
            EXPECT_TRUE(r) << r.error().text();
        }
    }};
    for (int i = 0; i < 5; ++i) {
        auto r = jade->sign_message(login, "greenaddress.it      login 00");
        // EXPECT and not ASSERT: leaving the test here would destroy a thread that is not joined,
        // which ends the process.
        EXPECT_TRUE(r) << r.error().display();
    }
    worker.join();
    const auto methods = rig.methods();
    std::size_t pairs = 0;
    // A signature takes two requests, sign_message and then get_signature. If another flow's
    // request came between them, the next name would differ. Five signatures from each side make
    // the 10 pairs.
    for (std::size_t i = 0; i < methods.size(); ++i) {
        if (methods[i] != "sign_message") continue;
        ASSERT_LT(i + 1, methods.size());
        EXPECT_EQ(methods[i + 1], "get_signature") << "at request " << i;
        ++pairs;
    }
    EXPECT_EQ(pairs, 10U);
}

/// A Jade wallet's AMP account registered with the device (its watch-only login set),
/// and a session of it.
class JadeAmpSession : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory; one left by an earlier run with the same id is removed.
        data_dir = fs::temp_directory_path() / ("amp-jade-" + std::to_string(::getpid()));
        fs::remove_all(data_dir);
        auto key = jade->get_master_blinding_key();
        ASSERT_TRUE(key);
        master = std::move(*key);
        // Registration with the device: a full login sets the watch-only credentials.
        AmpEvents events;
        AmpRuntime runtime;
        amp::ConnectParams p;
        p.login = amp::SignerLogin{jade};
        p.backend = doubles.backend();
        auto client = runtime.run(amp::amp_connect(std::move(p), {}, events.sink()));
        ASSERT_TRUE(client);
        // The credentials derive from the master blinding key alone, so a session given that key
        // can log in watch-only without a signature from the device.
        auto credentials = client::amp_session::derive_amp_credentials(master);
        ASSERT_TRUE(runtime.run(client->sync_custom(credentials.username, std::move(credentials.password))));
    }
    void TearDown() override
    {
        // The session goes before its directory is deleted, so the files are not removed while it
        // may still use them.
        session.reset();
        fs::remove_all(data_dir);
    }

    // Starts the session on the same backend that SetUp registered with and returns once it
    // reports Connected, so the counts a test takes afterwards include the first login.
    void start(std::chrono::milliseconds connect_timeout)
    {
        auto user_xpub = amp::user_xpub_for_subaccount(*jade, 1);
        ASSERT_TRUE(user_xpub);
        client::amp_session::SessionParams p;
        p.data_dir = data_dir;
        // The signer sits behind a callback, while the xpub and the blinding key are handed over
        // at once for the watch-only login. The key is cloned because moving it would wipe the
        // fixture's copy.
        p.login = client::amp_session::HardwareLogin{[signer = jade] { return signer; }, *user_xpub, master.clone()};
        p.env = client::env::Env::local_liquid;
        p.backend = doubles.backend();
        p.timings.connect_timeout = connect_timeout;
        p.timings.backoff.initial = p.timings.backoff.current = 0.05;
        p.timings.backoff.max = 0.2;
        session = client::amp_session::AmpSession::start(std::move(p), notes.sink());
        ASSERT_TRUE(notes.wait<note::Connected>());
    }
    // The smallest transaction to sign: one input with a made-up txid and one output of 100 units
    // of the policy asset. The empty script marks that output as the fee in Liquid.
    static liquid::Pset pset()
    {
        auto p = liquid::Pset::create();
        p.add_input(liquid::OutPoint{liquid::Txid::from_internal(std::array<std::uint8_t, 32>{1}), 0});
        p.add_output(liquid::Script{}, liquid::Amount{100}, *liquid::AssetId::from_display_hex(POLICY_ID));
        return p;
    }
    // Counts full logins, the ones signed by the device; watch-only logins go through another
    // call.
    std::size_t authenticated() { return doubles.count("com.greenaddress.login.authenticate"); }

    // The rig comes before the signer made from it, and the notes before the session that reports
    // into them, so each outlives its user.
    JadeRig rig;
    GreenDoubles doubles;
    std::shared_ptr<JadeSigner> jade = rig.signer();
    base::Secret<32> master;
    fs::path data_dir;
    Reported<client::amp_session::AmpNotification> notes;
    std::shared_ptr<client::amp_session::AmpSession> session;
};

TEST_F(JadeAmpSession, LogsInWatchOnlyAndSignsAfterALoginWithTheDevice)
{
    // SetUp has already logged in with the device, so the tests compare with a count taken here
    // and not with zero.
    const auto registered = authenticated();
    start(10s);
    EXPECT_EQ(doubles.count("com.greenaddress.login.watch_only_v2"), 1U);
    EXPECT_EQ(authenticated(), registered);
    (void)rig.methods();

    auto signed_pset = session->sign_pset(pset(), {""});
    EXPECT_TRUE(signed_pset) << signed_pset.error().text();
    // Signing needs the full login, so exactly one is added and the device is asked for a login
    // signature.
    EXPECT_EQ(authenticated(), registered + 1);
    const auto methods = rig.methods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "sign_message"), methods.end());
}

TEST_F(JadeAmpSession, PinEntryDoesNotCountAgainstTheConnectTimeOut)
{
    // The limit is 1 s and the PIN takes 1.5 s: if the time spent on the device counted, the login
    // would time out before the PIN was in. The device is locked first, because otherwise no PIN
    // would be asked for.
    start(1s);
    const auto before = authenticated();
    // The user takes longer to enter the PIN than the backend is given to answer.
    rig.jade.control({{"cmd", "lock"}});
    rig.jade.control({{"cmd", "fault"}, {"mode", "delay"}, {"method", "pin"}, {"count", 1}, {"delay_ms", 1500}});
    auto signed_pset = session->sign_pset(pset(), {""});
    EXPECT_TRUE(signed_pset) << signed_pset.error().text();
    EXPECT_EQ(authenticated(), before + 1);
}

TEST_F(JadeAmpSession, TheReplacedWatchOnlyConnectionsEndKeepsTheDevicesLogin)
{
    start(10s);
    const auto before = authenticated();
    ASSERT_TRUE(session->sign_pset(pset(), {""}));
    EXPECT_EQ(authenticated(), before + 1);
    // The watch-only connection ends once the full one replaced it; the account stays
    // connected with the device's login: no disconnect, and the next signing needs no new login.
    EXPECT_FALSE(notes.wait<note::Disconnected>(1s));
    // The second signing uses the login of the first: the count stays at before + 1.
    auto again = session->sign_pset(pset(), {""});
    EXPECT_TRUE(again) << again.error().text();
    EXPECT_EQ(authenticated(), before + 1);
    // A plain query must still be answered, so the account is usable for more than signing.
    auto outputs = session->unspent_outputs();
    EXPECT_TRUE(outputs) << outputs.error().text();
}

}  // namespace
}  // namespace corvanta::test
