// The AMP wallet session against the Green double: connecting and reconnecting, the
// history cache with paging, outputs and addresses, the hardware wallet's watch-only
// login with a full login for signing, and the failures that stop reconnecting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "client/amp_session/amp_session.h"
#include "tests/amp/client/green_fixture.h"
#include "tests/support/log_lines.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using client::amp_session::AmpNotification;
using client::amp_session::AmpSession;
using nlohmann::json;
namespace note = client::amp_session::notification;

using Notes = Reported<AmpNotification>;

// Base of the session tests. googletest builds a new instance for each test, so the doubles, the
// notes and the key are not carried over from one test to the next. A session started in a test
// body is a local there and its handle is gone before TearDown removes the directory and before
// the members it reports to are destroyed.
class AmpSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        log_to_stderr_when_asked();
        // The process id keeps test processes running side by side apart. Tests in one process get
        // the same path, which is why the directory is emptied before it is created as well as
        // removed afterwards.
        data_dir = fs::temp_directory_path() / ("amp-session-" + std::to_string(::getpid()));
        fs::remove_all(data_dir);
        fs::create_directories(data_dir);
        master = *(*amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC))->get_master_blinding_key();
        // The electrum double is given the same blinding key that the wallet derives from
        // AMP_MNEMONIC, written as hex. It has to be in place before a test funds an address.
        doubles.electrum.control({{"cmd", "watch"}, {"slip77", base::to_hex(master.span())}});
    }
    void TearDown() override { fs::remove_all(data_dir); }

    // Settings for a session against the doubles, with the login as the only thing that varies.
    // The back-off starts at 0.05 and is capped at 0.2, so the tests that sleep 600 ms to prove
    // that no retry happens span several delays. Tests that need other timings change the returned
    // value before they start the session.
    client::amp_session::SessionParams params(client::amp_session::LoginData login)
    {
        client::amp_session::SessionParams p;
        p.data_dir = data_dir;
        p.login = std::move(login);
        p.env = client::env::Env::local_liquid;
        p.backend = doubles.backend();
        p.timings.connect_timeout = 5s;
        p.timings.backoff.initial = p.timings.backoff.current = 0.05;
        p.timings.backoff.max = 0.2;
        return p;
    }
    static client::amp_session::LoginData mnemonic()
    {
        return client::amp_session::MnemonicLogin{base::SecretBytes{std::string_view{AMP_MNEMONIC}}};
    }
    // Login as a hardware wallet would give it: a callback that hands out the signer when it is
    // asked for, the user's public key for subaccount 1, and the blinding key. The key is cloned
    // so that the fixture keeps its own, from which the hardware test derives the watch-only
    // credentials. Both must come from the same key or the login would not match the registered
    // one.
    client::amp_session::LoginData hardware()
    {
        auto signer = *amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC);
        return client::amp_session::HardwareLogin{[signer] { return signer; }, *amp::user_xpub_for_subaccount(*signer, 1),
                                                  master.clone()};
    }

    /// Funds the session's next address and waits until the session saw it.
    std::string fund(AmpSession& session, std::uint64_t value, bool mine)
    {
        auto address = session.receive_address();
        EXPECT_TRUE(address) << (address ? "" : address.error().text());
        // The ASSERT macros work only in functions returning void, so this one checks with EXPECT
        // and leaves by itself. The caller then gets an empty string instead of a transaction id.
        if (!address) return {};
        // With mine set the transaction goes straight into a block, otherwise it stays unconfirmed
        // until the test sends a mine command. The first test relies on both: 70000 is mined at
        // once and 30000 still has height 0 when the history is first loaded.
        const auto txid = doubles.electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", address->address.address}, {"value", value}}}},
                                                    {"mine", mine}})["txid"].get<std::string>();
        // Only the transaction's own note is taken here. The UtxosChanged that follows is left for
        // the caller, who must wait for it before reading the outputs.
        EXPECT_TRUE(notes.wait<note::NewTransaction>());
        return txid;
    }

    fs::path data_dir;
    base::Secret<32> master;
    GreenDoubles doubles;
    // A wait takes the note it finds and count gives the ones still there. That is why a test can
    // wait for one Connected or Failed and then expect a count of zero: it means that no second
    // one came.
    Notes notes;
};

TEST_F(AmpSessionTest, ConnectsAndAnswersFromTheBackendAndItsCache)
{
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    // start returns while the connection is still being made. A request in that time gets an error
    // at once and does not wait for the login.
    EXPECT_EQ(session->load_transactions(std::nullopt).error().text(), "the AMP wallet is disconnected");
    auto connected = notes.wait<note::Connected>();
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->subaccount, 1U);
    // The first UtxosChanged belongs to the connection itself. It is taken here so that the waits
    // after each funding match the note of that funding and not this earlier one.
    ASSERT_TRUE(notes.wait<note::UtxosChanged>());

    const auto first = fund(*session, 70000, true);
    ASSERT_TRUE(notes.wait<note::UtxosChanged>());
    const auto second = fund(*session, 30000, false);
    ASSERT_TRUE(notes.wait<note::UtxosChanged>());

    auto utxos = session->unspent_outputs();
    ASSERT_TRUE(utxos) << utxos.error().text();
    ASSERT_EQ(utxos->size(), 1U);  // one asset
    const auto& list = utxos->begin()->second;
    ASSERT_EQ(list.size(), 2U);
    for (const auto& u : list) {
        EXPECT_EQ(u.account_type, client::wallet::AccountType::amp);
        EXPECT_TRUE(u.is_confidential);
        // Both optionals are read in the next check, so the test has to stop here when one is
        // missing.
        ASSERT_TRUE(u.witness_script && u.txout);
        // The output's script is rebuilt from the witness script: its witness program, wrapped in
        // a script hash. An output paired with the wrong witness script would fail here, long
        // before a spend is tried.
        EXPECT_EQ(u.txout->script_pubkey, liquid::p2sh_of(liquid::p2wsh_of(*u.witness_script)));
        EXPECT_FALSE(u.address.empty());
    }

    auto all = session->load_transactions(std::nullopt);
    ASSERT_TRUE(all) << all.error().text();
    ASSERT_EQ(all->txs.size(), 2U);
    // The history runs from the oldest entry to the newest, with the unconfirmed one last and its
    // height given as 0.
    EXPECT_EQ(all->txs[0].txid.to_display_hex(), first);
    EXPECT_EQ(all->txs[0].outputs.size(), 1U);
    EXPECT_EQ(all->txs[0].outputs[0].value, 70000U);
    EXPECT_EQ(all->txs[1].block_height, 0U);

    // Unconfirmed and the two newest blocks only; the named transaction besides.
    doubles.electrum.control({{"cmd", "mine"}});
    // Each block is awaited before the next is mined, so the session has seen both when the
    // heights are compared. The first block confirms the second transaction, the next one only
    // moves the tip.
    ASSERT_TRUE(notes.wait<note::NewBlock>());
    doubles.electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(notes.wait<note::NewBlock>());
    doubles.green.control({{"cmd", "sync"}});
    // Heights: the first at h, the second at h + 1, the tip at h + 2.
    auto heights = session->load_transactions(std::nullopt);
    ASSERT_TRUE(heights);
    ASSERT_EQ(heights->txs.size(), 2U);
    ASSERT_EQ(heights->txs[1].block_height, heights->txs[0].block_height + 1);
    ASSERT_EQ(heights->tip_height, heights->txs[1].block_height + 1);
    // An empty filter with the tip at h + 2 keeps heights h + 2 and h + 1. The first transaction
    // at h just falls out, which makes this the edge of the range.
    auto recent = session->load_transactions(client::wallet::TxFilter{});
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->txs.size(), 1U);  // the second, mined in the newest block but one
    EXPECT_EQ(recent->txs[0].txid.to_display_hex(), second);
    // Naming a transaction adds to the recent ones and does not replace them: the second comes
    // through its height, the first through its id, so two are expected.
    auto named = session->load_transactions(client::wallet::TxFilter{liquid::Txid::from_display_hex(first).value()});
    ASSERT_TRUE(named);
    EXPECT_EQ(named->txs.size(), 2U);

    // The cache file is written only when the history changed.
    const auto file = [&] {
        // The search goes through the whole tree because the test does not fix the directory that
        // the session makes below data_dir. An empty path stands for not found and is refused
        // right after.
        for (const auto& entry : fs::recursive_directory_iterator(data_dir)) {
            if (entry.path().filename() == "amp_cache.bin") return entry.path();
        }
        return fs::path{};
    }();
    ASSERT_FALSE(file.empty());
    const auto written = fs::last_write_time(file);
    // Nothing happened on the chain since the last load, so this one must leave the file's time as
    // it was.
    ASSERT_TRUE(session->load_transactions(std::nullopt));
    EXPECT_EQ(fs::last_write_time(file), written);

    auto addresses = session->addresses();
    ASSERT_TRUE(addresses);
    EXPECT_EQ(addresses->front().index, 22U);
    EXPECT_EQ(addresses->front().account_type, client::wallet::AccountType::amp);
}

TEST_F(AmpSessionTest, HistoryInsideOneBlockIsPagedOnce)
{
    doubles.green.control({{"cmd", "page_size"}, {"size", 2}});
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // The fundings stay unconfirmed until the single mine command below, which puts all five at
    // one height. A height alone then cannot tell where the next page begins. The values run from
    // 1000 to 1004.
    for (int k = 0; k < 5; ++k) fund(*session, 1000 + static_cast<std::uint64_t>(k), false);
    doubles.electrum.control({{"cmd", "mine"}});
    ASSERT_TRUE(notes.wait<note::NewBlock>());
    // Counted after the connection and the fundings, so that only the calls of the load below are
    // measured.
    const auto before = doubles.count("com.greenaddress.txs.get_list_v3");
    auto txs = session->load_transactions(std::nullopt);
    ASSERT_TRUE(txs) << txs.error().text();
    EXPECT_EQ(txs->txs.size(), 5U);
    // Five entries in pages of two, each page starting at the last entry merged: four calls.
    EXPECT_LE(doubles.count("com.greenaddress.txs.get_list_v3") - before, 4U);
    // Loading again fetches only from the newest block's start.
    ASSERT_TRUE(session->load_transactions(std::nullopt));
    // The pages overlap by one entry: 1-2, 2-3, 3-4, 4-5. Five entries after repeated loads show
    // that the overlap, and the block fetched again, are merged and not added twice.
    EXPECT_EQ(session->load_transactions(std::nullopt)->txs.size(), 5U);
}

TEST_F(AmpSessionTest, OutputsTheHistoryOpenedAreNotRewoundAgain)
{
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    const auto known = fund(*session, 41000, true);
    ASSERT_TRUE(notes.wait<note::UtxosChanged>());
    // This load has to come before the fault is set and before the second funding. It is what
    // gives the session the secrets of the first output and leaves it without those of the second.
    ASSERT_TRUE(session->load_transactions(std::nullopt));  // the history opens its outputs

    // From now on the backend sends outputs without their range proofs: only those whose
    // secrets the history gave can still be taken.
    doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.txs.get_all_unspent_outputs"},
                           {"mode", "no_proofs"}, {"count", 100}});
    // Funded after the history was read, and the history is not loaded again before the outputs
    // are asked for, so nothing but a range proof could reveal this output's value.
    const auto unknown = fund(*session, 42000, false);
    ASSERT_TRUE(notes.wait<note::UtxosChanged>());
    auto utxos = session->unspent_outputs();
    ASSERT_TRUE(utxos) << utxos.error().text();
    std::set<std::string> taken;
    for (const auto& [asset, list] : *utxos) {
        for (const auto& u : list) {
            taken.insert(u.outpoint.txid.to_display_hex());
            if (u.outpoint.txid.to_display_hex() == known) {
                // The backend sent no proof for this output, so the 41000 can only come from the
                // secrets kept from the history.
                EXPECT_EQ(u.secrets.value, 41000U);
            }
        }
    }
    EXPECT_TRUE(taken.contains(known));
    // An output that cannot be opened is left out of the answer. It does not make the whole
    // request fail, as the ASSERT on utxos above shows.
    EXPECT_FALSE(taken.contains(unknown));
    doubles.green.control({{"cmd", "clear_faults"}});
}

TEST_F(AmpSessionTest, HardwareWalletIsWatchOnlyUntilItSigns)
{
    {
        // Registration: a full login sets the watch-only credentials the session derives.
        AmpEvents events;  // outlives the runtime, which the ending connection reports from
        AmpRuntime runtime;
        amp::ConnectParams p;
        p.login = amp::SignerLogin{*amp::SwSigner::create(amp::AmpNetwork::liquid, AMP_MNEMONIC)};
        p.backend = doubles.backend();
        auto client = runtime.run(amp::amp_connect(std::move(p), {}, events.sink()));
        ASSERT_TRUE(client);
        // Derived from the same blinding key that hardware() puts in its login, so the session
        // arrives at this username and password without being told them.
        auto credentials = client::amp_session::derive_amp_credentials(master);
        EXPECT_EQ(credentials.username.size(), 25U);
        EXPECT_TRUE(credentials.username.starts_with("crvt_"));
        EXPECT_EQ(credentials.password.size(), 32U);
        ASSERT_TRUE(runtime.run(client->sync_custom(credentials.username, std::move(credentials.password))));
    }
    // The registration above was a full login and counted as one, so the starting value is read
    // after it.
    const auto authenticated = doubles.count("com.greenaddress.login.authenticate");
    auto session = AmpSession::start(params(hardware()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // An unchanged count here together with one watch-only call shows that connecting did not ask
    // for the signer's login.
    EXPECT_EQ(doubles.count("com.greenaddress.login.authenticate"), authenticated);
    EXPECT_EQ(doubles.count("com.greenaddress.login.watch_only_v2"), 1U);

    // Signing needs the device: a full login first.
    auto pset = liquid::Pset::create();
    // The input spends a made-up output that is not the account's. The test is about which login
    // signing brings about, not about a signature.
    pset.add_input(liquid::OutPoint{liquid::Txid::from_internal(std::array<std::uint8_t, 32>{1}), 0});
    pset.add_output(liquid::Script{}, liquid::Amount{100}, *liquid::AssetId::from_display_hex(POLICY_ID));
    // The list holds one string for each input of the PSET: one here, two in the test with two
    // inputs.
    auto signed_pset = session->sign_pset(std::move(pset), {""});
    EXPECT_TRUE(signed_pset) << signed_pset.error().text();
    EXPECT_EQ(doubles.count("com.greenaddress.login.authenticate"), authenticated + 1);
}

TEST_F(AmpSessionTest, SigningTakesOnlyTheAccountsInputsFromAnUnchangedTransaction)
{
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // Two inputs of other parties, the second already signed by its owner.
    const std::vector<base::Bytes> theirs{base::Bytes{0x30, 0x01}, base::Bytes{0x02, 0x03}};
    // sign_pset takes its PSET by move, so each call needs a new one. Building them all the same
    // way keeps the transaction that was sent equal to the one the prepared answer starts from.
    const auto make_pset = [&] {
        auto pset = liquid::Pset::create();
        pset.add_input(liquid::OutPoint{liquid::Txid::from_internal(std::array<std::uint8_t, 32>{1}), 0});
        pset.add_input(liquid::OutPoint{liquid::Txid::from_internal(std::array<std::uint8_t, 32>{2}), 1});
        pset.add_output(liquid::Script{}, liquid::Amount{100}, *liquid::AssetId::from_display_hex(POLICY_ID));
        pset.inputs()[1].set_final_scriptwitness(theirs);
        return pset;
    };
    // Prepares the backend's next signing answer: the transaction of the same PSET, altered by the
    // given change and sent back as raw hex. It must be called before sign_pset, since the request
    // meets whatever fault is set at that moment.
    const auto answer_with = [&](const std::function<void(liquid::Transaction&)>& change) {
        auto tx = make_pset().to_transaction();
        ASSERT_TRUE(tx);
        change(*tx);
        doubles.green.control({{"cmd", "fault"}, {"procedure", "com.greenaddress.vault.sign_raw_tx"}, {"mode", "raw"},
                               {"result", {{"tx", *tx->to_hex()}}}});
    };

    // A backend that rewrites another party's signature: the PSET keeps the owner's.
    answer_with([](liquid::Transaction& tx) { tx.inputs[1].witness = {base::Bytes{0x66}}; });
    auto kept = session->sign_pset(make_pset(), {"", ""});
    ASSERT_TRUE(kept) << kept.error().text();
    // The altered witness did not get the answer refused, so witnesses are not part of the
    // comparison with the transaction sent. The session instead leaves the input that is not its
    // own as it was.
    EXPECT_EQ(kept->inputs()[1].final_scriptwitness().value(), theirs);
    // The answer carries no witness for the first input, and the PSET then shows none for it, not
    // an empty one.
    EXPECT_FALSE(kept->inputs()[0].final_scriptwitness().value());

    // A backend that answers with another transaction: refused as a whole.
    const std::vector<std::pair<const char*, std::function<void(liquid::Transaction&)>>> changed{
        {"lock time", [](liquid::Transaction& tx) { tx.locktime = 77; }},
        {"outputs", [](liquid::Transaction& tx) { tx.outputs.pop_back(); }},
        {"inputs", [](liquid::Transaction& tx) { std::swap(tx.inputs[0], tx.inputs[1]); }},
    };
    // Each change touches a part that the comparison does cover. Swapping the inputs keeps the
    // same set and alters only their order, and that is enough for a refusal.
    for (const auto& [name, change] : changed) {
        SCOPED_TRACE(name);
        answer_with(change);
        auto refused = session->sign_pset(make_pset(), {"", ""});
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().text(), "the backend's signed transaction differs from the one sent");
    }
}

TEST_F(AmpSessionTest, RefusedWatchOnlyLoginFailsOnceAndWaits)
{
    // The double knows no watch-only login of this wallet: its user-not-found answer, or
    // a refusal that carries no arguments at all.
    struct Case {
        const char* name;
        // Without a fault the double gives its own answer. This test registers no watch-only
        // login, so that answer is user not found.
        std::optional<json> fault;
        std::string error;
    };
    const std::vector<Case> cases{
        {"wrong password", std::nullopt, "user not found or invalid password"},
        {"error without arguments",
         json{{"cmd", "fault"},
              {"procedure", "com.greenaddress.login.watch_only_v2"},
              {"mode", "bare_error"},
              {"count", 100}},
         "protocol error: empty error response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault set for 100 calls outlives its case, and the doubles are shared by all cases of
        // the loop.
        doubles.green.control({{"cmd", "clear_faults"}});
        if (c.fault) doubles.green.control(*c.fault);
        const auto before = doubles.count("com.greenaddress.login.watch_only_v2");
        // Each case has its own notes, declared before the session so that they are destroyed
        // after it. A Failed from one case cannot be taken for the next one's.
        Notes seen;
        auto session = AmpSession::start(params(hardware()), seen.sink());
        auto failed = seen.wait<note::Failed>();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->error, c.error);
        std::this_thread::sleep_for(600ms);  // several back-off delays
        // One call in all that time: after such a refusal the session does not go on by itself,
        // although its back-off would have allowed several attempts.
        EXPECT_EQ(doubles.count("com.greenaddress.login.watch_only_v2"), before + 1);
        EXPECT_EQ(seen.count<note::Failed>(), 0U);
        // Asking for a check starts one new attempt, which is refused and reported again. That
        // makes the count before + 2 and shows that the session was waiting, not ended.
        session->check_connection();
        ASSERT_TRUE(seen.wait<note::Failed>());
        EXPECT_EQ(doubles.count("com.greenaddress.login.watch_only_v2"), before + 2);
    }
}

TEST_F(AmpSessionTest, LoginRefusedForAWhileIsRetriedUnseenUntilItPasses)
{
    // Refusals that name their reason may pass: the session retries them on its own with
    // its back-off, and the user hears of nothing but the connection.
    doubles.green.control({{"cmd", "fault"},
                           {"procedure", "com.greenaddress.login.authenticate"},
                           {"mode", "error"},
                           {"uri", "x.y"},
                           {"args", {"x.y", "busy"}},
                           {"count", 3}});
    // The fault is set before the start, so the very first login already meets it.
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // Connected has been taken by now, so any Failed from the refused attempts would already be
    // among the notes.
    EXPECT_EQ(notes.count<note::Failed>(), 0U);
    // Three refusals, then the new account's login, its registration and the login again.
    EXPECT_EQ(doubles.count("com.greenaddress.login.authenticate"), 5U);
    EXPECT_EQ(doubles.count("com.greenaddress.login.register"), 1U);
}

TEST_F(AmpSessionTest, InactiveSessionsStayDisconnectedUntilActiveAgain)
{
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // Set before the connection is dropped, so that the session is already inactive when it
    // notices the end and has to decide whether to reconnect.
    session->set_active(false);
    doubles.green.control({{"cmd", "drop"}});
    ASSERT_TRUE(notes.wait<note::Disconnected>());
    std::this_thread::sleep_for(600ms);
    // The Connected of the start was taken above, so anything counted here would be a reconnect
    // made while inactive.
    EXPECT_EQ(notes.count<note::Connected>(), 0U);
    EXPECT_EQ(session->receive_address().error().text(), "the AMP wallet is disconnected");
    // Becoming active is enough to bring the connection back; the test asks for nothing else.
    session->set_active(true);
    ASSERT_TRUE(notes.wait<note::Connected>());
    EXPECT_TRUE(session->receive_address());
}

TEST_F(AmpSessionTest, StoppingFailsTheRequestsWaitingOnASilentBackend)
{
    // A request answered from a call (the address) and one the task works on itself (the
    // history); each waits on a backend that never answers that call.
    struct Case {
        const char* procedure;
        // Turns the result into text, so that one loop can compare both kinds of request by their
        // error. A request that succeeds gives "answered" and fails the comparison.
        std::function<std::string(AmpSession&)> ask;
    };
    const Case cases[] = {
        {"com.greenaddress.vault.fund",
         [](AmpSession& s) {
             auto r = s.receive_address();
             return r ? std::string{"answered"} : std::string{r.error().text()};
         }},
        {"com.greenaddress.txs.get_list_v3",
         [](AmpSession& s) {
             auto r = s.load_transactions(std::nullopt);
             return r ? std::string{"answered"} : std::string{r.error().text()};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        Notes seen;
        auto session = AmpSession::start(params(mnemonic()), seen.sink());
        ASSERT_TRUE(seen.wait<note::Connected>());
        // Waiting for the outputs' note as well lets the session get past its login before the
        // calls are counted and the backend is silenced.
        ASSERT_TRUE(seen.wait<note::UtxosChanged>());
        const auto calls = doubles.count(c.procedure);
        doubles.green.control({{"cmd", "fault"}, {"procedure", c.procedure}, {"mode", "silence"}, {"count", 1000}});
        // The request blocks until it is answered or the session stops, so it runs on a thread of
        // its own while this one calls stop.
        auto pending = std::async(std::launch::async, [&] { return c.ask(*session); });
        // Waits up to 5 s, 100 times 50 ms, for the request to arrive. Stopping earlier would test
        // a request still on its way and not one waiting for its answer.
        for (int k = 0; k < 100 && doubles.count(c.procedure) == calls; ++k) std::this_thread::sleep_for(50ms);
        ASSERT_GT(doubles.count(c.procedure), calls) << "the request never reached the backend";

        session->stop();
        // Only a guard against a hang: the call's own deadline is a minute away.
        ASSERT_EQ(pending.wait_for(30s), std::future_status::ready);
        // The waiting request gets the same error as one made after the stop, so a caller sees one
        // text for a stopped session and another for a disconnected one.
        EXPECT_EQ(pending.get(), "channel closed");
        EXPECT_EQ(c.ask(*session), "channel closed");  // and at once from now on
        EXPECT_EQ(session->unspent_outputs().error().text(), "channel closed");
        // The connection ends with the stop, though the handle is still held.
        const auto connections = [&] { return doubles.green.control({{"cmd", "state"}})["connections"].get<int>(); };
        // The stop does not promise that the socket is closed when it returns, so the double's
        // count gets up to 5 s to reach zero.
        for (int k = 0; k < 100 && connections() > 0; ++k) std::this_thread::sleep_for(50ms);
        EXPECT_EQ(connections(), 0);
        doubles.green.control({{"cmd", "clear_faults"}});
    }
}

TEST_F(AmpSessionTest, DroppingTheSessionEndsEverythingAtOnce)
{
    // The handle is taken by value and the callers move theirs in. The reset then releases the
    // last one the test holds, and the time measured includes whatever ending the session takes.
    const auto timed_drop = [](std::shared_ptr<AmpSession> session) {
        const auto started = std::chrono::steady_clock::now();
        session.reset();
        return std::chrono::steady_clock::now() - started;
    };
    auto connected = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    EXPECT_LT(timed_drop(std::move(connected)), 1s);
    for (int k = 0; k < 30 && doubles.green.control({{"cmd", "state"}})["connections"].get<int>() > 0; ++k) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(doubles.green.control({{"cmd", "state"}})["connections"].get<int>(), 0);

    // An attempt that can only end by its time-out, and one asleep between attempts.
    auto nowhere = params(mnemonic());
    nowhere.backend.url.clear();
    // With a time-out of 60 s, a drop that waited for the attempt to end could not stay below the
    // one second allowed.
    nowhere.timings.connect_timeout = 60s;
    auto waiting = AmpSession::start(std::move(nowhere), notes.sink());
    // Gives the attempt time to begin, so that the drop meets it under way.
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(timed_drop(std::move(waiting)), 1s);
    auto sleepy = params(mnemonic());
    sleepy.timings.backoff.initial = sleepy.timings.backoff.current = 60;
    EXPECT_LT(timed_drop(AmpSession::start(std::move(sleepy), notes.sink())), 1s);
}

TEST_F(AmpSessionTest, AnEventAfterTheSessionEndedIsDroppedWithADebugLine)
{
    auto lines = std::make_shared<test::LogLines>();
    // Installed before the session starts, so that the lines of its whole life are collected.
    common::log::install(lines, common::log::Filter::standard());
    auto session = AmpSession::start(params(mnemonic()), notes.sink());
    ASSERT_TRUE(notes.wait<note::Connected>());
    // The stop closes the session's queue first; the connection's end comes after it.
    session->stop();
    // The log line is written only when the connection's end is reported, after stop. Waiting for
    // the end makes sure that it is there before the text is searched.
    EXPECT_TRUE(session->wait_ended(5s));
    session.reset();
    // Takes the collector out of the logger before its text is read. The test's own pointer keeps
    // the lines alive.
    common::log::install(nullptr, {});
    EXPECT_NE(lines->all().find("DEBUG corvanta_amp sending AMP wallet event failed: channel is closed"),
              std::string::npos)
        << lines->all();
    // The end of the connection was logged and not delivered, so a stopped session sends its owner
    // no Disconnected.
    EXPECT_EQ(notes.count<note::Disconnected>(), 0U);
}

// The call deadline tests give the built library: read only in the local environments,
// and only when it is a number of milliseconds in range.
TEST(AmpSessionTimings, TheLocalEnvironmentsTakeAnInjectedCallDeadline)
{
    using client::env::Env;
    const auto defaults = client::amp_session::SessionTimings{}.client.request;
    // A null value stands for a variable that is not set. The range is tested on both sides of
    // each end: 1 and 600000 are taken, 0 and 600001 give the default. "15s" shows that the whole
    // text must be a number, and the prod and testnet rows that a good value is ignored there.
    const struct {
        Env env;
        const char* value;
        std::chrono::milliseconds request;
    } cases[] = {
        {Env::local_liquid, nullptr, defaults}, {Env::local_liquid, "1500", 1500ms},
        {Env::local_regtest, "1", 1ms},         {Env::local_testnet, "600000", 600'000ms},
        {Env::prod, "1500", defaults},          {Env::testnet, "1500", defaults},
        {Env::local_liquid, "0", defaults},     {Env::local_liquid, "600001", defaults},
        {Env::local_liquid, "15s", defaults},   {Env::local_liquid, "-5", defaults},
        {Env::local_liquid, "", defaults},
    };
    for (const auto& c : cases) {
        // A std::string cannot be made from a null pointer, so the unset case needs a text of its
        // own.
        SCOPED_TRACE(std::string{c.value ? c.value : "(unset)"} + " in env " + std::to_string(static_cast<int>(c.env)));
        if (c.value) {
            ::setenv("CORVANTA_LOCAL_AMP_REQUEST_MS", c.value, 1);
        } else {
            ::unsetenv("CORVANTA_LOCAL_AMP_REQUEST_MS");
        }
        // The variable is read during this call, so each case must set or clear it first.
        // Otherwise the value of the case before would still be in force.
        const auto timings = client::amp_session::timings_for_env(c.env);
        EXPECT_EQ(timings.client.request, c.request);
        // Nothing else moves.
        EXPECT_EQ(timings.client.short_request, client::amp_session::SessionTimings{}.client.short_request);
        EXPECT_EQ(timings.connect_timeout, client::amp_session::SessionTimings{}.connect_timeout);
    }
    ::unsetenv("CORVANTA_LOCAL_AMP_REQUEST_MS");
}

}  // namespace
}  // namespace corvanta::test
