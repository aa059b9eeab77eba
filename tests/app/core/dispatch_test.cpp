// The event dispatcher: every From variant, posted through the fake library, reaches
// exactly the state its row names (the journal of the families); then the handlers'
// branches and failures.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/logger/logger.h"
#include "tests/app/fake_control.h"

#include <QTemporaryDir>
#include <QtTest>

#include <google/protobuf/descriptor.h>

#include <set>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// One row of the event table. `variant` is the field name inside the oneof `msg` and is also used
// to look the field up in the descriptor, so a misspelt name cannot pass. `expected` is compared
// whole: a missing, extra or reordered journal entry fails the row, and an empty list means that
// the event must leave no entry at all.
struct Row {
    const char* variant;
    std::function<void(proto::From&)> build;
    QStringList expected;  // journal entries, in order
    // Optional state that the event needs before it arrives. It runs before the journal is
    // cleared, so what it changes never has to be listed in `expected`. Rows that leave it out
    // hold an empty function, which the loop tests before calling.
    std::function<void(AppState&)> prepare = {};
};

// The same text serves as the item's id and as the nested transaction's txid, so a row can expect
// `currentTxPopupItem=T` without caring which of the two a handler reads.
proto::TransItem txItem(const char* txid)
{
    proto::TransItem item;
    item.set_id(txid);
    item.mutable_tx()->set_txid(txid);
    return item;
}

// Each call builds the whole table afresh, and two tests read it: one compares its names with the
// protobuf descriptor, the other sends every row. A new variant in the oneof therefore needs a row
// here before the suite passes again. The rows do not depend on each other's order, because each
// runs on its own Rig.
std::vector<Row> table()
{
    using F = proto::From;
    return {
        {"updated_txs", [](F& f) { *f.mutable_updated_txs()->add_items() = txItem("t1"); }, {"updatedTxsNotifier.update"}},
        {"updated_pegs", [](F& f) { f.mutable_updated_pegs()->set_order_id("o"); },
         {"allPegsNotifier.update", "pegOrderFeesNotifier.setState"}},
        {"new_asset",
         [](F& f) {
             // The icon has to be valid base64: the same message with a malformed icon is rejected
             // as a whole in `failures`, and the asset is then not stored.
             f.mutable_new_asset()->set_asset_id("aa");
             f.mutable_new_asset()->set_icon("aGk=");
             f.mutable_new_asset()->set_swap_market(true);
         },
         {"defaultAccountsState=REG:aa", "assetsState+aa"}},
        {"balance_update", [](F& f) { f.mutable_balance_update()->set_account(proto::REG); },
         {"balancesNotifier.updateBalances"}},
        {"server_status", [](F& f) { f.mutable_server_status()->set_min_peg_in_amount(1000); },
         {"pegInMinimumAmount=1000", "bitcoinFeeRates.setState", "pegRepository.getPegOutAmount"}},
        {"price_update", [](F& f) { f.mutable_price_update()->set_bid(1.0); }, {}},
        {"wallet_loaded", [](F& f) { f.mutable_wallet_loaded(); }, {"pageStatus=registered"}},
        {"register_amp", [](F& f) { f.mutable_register_amp()->set_amp_id("GA1"); },
         {"walletFlows.processRegisterAmpResult"}},
        {"amp_assets", [](F& f) { f.mutable_amp_assets()->add_assets("aa"); }, {"ampAssetIds.insertAmpAssets"}},
        {"encrypt_pin", [](F& f) { f.mutable_encrypt_pin()->set_error("no"); }, {"pinHelper.onPinData"}},
        {"decrypt_pin", [](F& f) { f.mutable_decrypt_pin()->set_mnemonic("abandon"); },
         {"mnemonicRepository.set", "pinProtectionHelper.onPinDecrypted"}},
        {"removed_txs", [](F& f) { f.mutable_removed_txs()->add_txids("t1"); },
         {"updatedTxsNotifier.remove", "allTxsNotifier.remove"}},
        {"env_settings",
         [](F& f) {
             // Three different ids, so that a mix-up between the settings shows in the journal.
             // The policy asset is the one that spreads further: `L` must also become the selected
             // wallet asset and get a default account entry, while `U` and `E` are only recorded.
             f.mutable_env_settings()->set_policy_asset_id("L");
             f.mutable_env_settings()->set_usdt_asset_id("U");
             f.mutable_env_settings()->set_eurx_asset_id("E");
         },
         {"liquidAssetId=L", "tetherAssetId=U", "eurxAssetId=E", "selectedWalletAsset=L",
          "defaultAccountsState=REG:L"}},
        {"sync_complete", [](F& f) { f.mutable_sync_complete(); }, {"syncCompleteState=true"}},
        {"subscribed_value", [](F& f) { f.mutable_subscribed_value()->set_peg_in_min_amount(5); },
         {"pegSubscribedValue.setState"}},
        // The whole clean-up: the connection, the wallet's states, the phrase in memory.
        {"logout", [](F& f) { f.mutable_logout(); },
         {"walletFlows.cleanupConnectionStates", "serverLogin=ServerLoginStateEmpty", "serverConnection=false",
          "uiStateArgs=WalletMainArguments(0, home)", "pinProtectionHelper.resetCounter", "currentTxPopupItem=",
          "loadTransactionsState=LoadTransactionsStateEmpty", "allPegsNotifier.reset",
          "serverLogin=ServerLoginStateEmpty", "loginState=LoginStateEmpty",
          "firstLaunchState=FirstLaunchStateTypeEmpty", "jadeOnboardingRegistration=JadeOnboardingRegistrationStateIdle",
          "mnemonicRepository.clear", "backupQuiz.clear", "pageStatus=noWallet"}},
        {"login", [](F& f) { f.mutable_login()->mutable_success()->set_native_segwit_descriptor("d1"); },
         {"serverLogin=ServerLoginStateLogin", "firstLaunchState=FirstLaunchStateTypeEmpty",
          "walletDescriptors.setDescriptors"}},
        {"pegin_wait_tx",
         [](F& f) {
             // Different texts for the two addresses reveal a swap between them. The expected
             // entries are those of the desktop layout; `phoneLayoutBranches` sends the same
             // variant and looks for a page change.
             f.mutable_pegin_wait_tx()->set_peg_addr("P");
             f.mutable_pegin_wait_tx()->set_recv_addr("R");
         },
         {"swapPegAddressServer=P", "swapRecvAddressExternal=R", "swapState.reset"}},
        {"swap_succeed", [](F& f) { *f.mutable_swap_succeed() = txItem("T"); },
         {"currentTxPopupItem=T", "desktopDialog.showTx", "swapHelper.swapReset", "swapState.reset",
          "swapHelper.clearAmounts"}},
        {"swap_failed", [](F& f) { f.set_swap_failed("boom"); }, {"swapNetworkError=boom", "dialogs.showErrorDialog"}},
        // A peg-out amount nobody asked for is dropped.
        {"peg_out_amount", [](F& f) { f.mutable_peg_out_amount()->set_error_msg("x"); },
         {"swapHelper.onPegOutAmountReceived"}},
        {"peg_edit", [](F& f) { f.mutable_peg_edit()->set_success(true); }, {"pegOutEditFeeRateResult.setResult"}},
        // An answer to a request of that account (one not asked for is dropped).
        {"recv_address",
         [](F& f) {
             // The answer names the regular account, the same one that `prepare` registers as
             // asked. With another account in either place the two would no longer belong
             // together.
             f.mutable_recv_address()->mutable_addr()->set_addr("lq1");
             f.mutable_recv_address()->set_account(proto::REG);
         },
         {"currentReceiveAddress=ReceiveAddress"},
         [](AppState& s) { s.payments().receiveAddressAsked(Assets::Account::Reg); }},
        {"create_tx_result", [](F& f) { f.mutable_create_tx_result()->mutable_created_tx()->set_id("c"); },
         {"createTxState=CreateTxStateCreated"}},
        {"send_result", [](F& f) { *f.mutable_send_result()->mutable_tx_item() = txItem("T"); },
         {"sendTxState=SendTxStateEmpty", "currentTxPopupItem=T", "desktopDialog.showTx"}},
        {"blinded_values",
         [](F& f) {
             // Both fields are filled because a txid alone is an error, as `failures` shows.
             f.mutable_blinded_values()->set_txid("T");
             f.mutable_blinded_values()->set_blinded_values("v");
         },
         {"explorerLinks.publish"}},
        // Answers to a page that is open (the wallet state tests cover a closed one).
        {"load_utxos", [](F& f) { f.mutable_load_utxos()->set_account(proto::REG); },
         {"loadUtxosState=LoadUtxosStateData"}, [](AppState& s) { (void)s.payments().addressesViewOpened(); }},
        {"load_addresses", [](F& f) { f.mutable_load_addresses()->set_account(proto::REG); },
         {"loadAddressesState=LoadAddressesStateData"}, [](AppState& s) { (void)s.payments().addressesViewOpened(); }},
        {"load_transactions", [](F& f) { *f.mutable_load_transactions()->add_txs() = txItem("T"); },
         {"allTxsNotifier.updateList", "loadTransactionsState=LoadTransactionsStateEmpty"}},
        {"show_transaction", [](F& f) { *f.mutable_show_transaction()->mutable_tx() = txItem("T"); },
         {"showTransactionNotifier.setState"}},
        {"show_message", [](F& f) { f.mutable_show_message()->set_text("hello"); }, {"dialogs.showErrorDialog"}},
        {"insufficient_funds", [](F& f) { f.mutable_insufficient_funds()->set_available(1); },
         {"dialogs.showInsufficientFunds"}},
        {"server_connected", [](F& f) { f.mutable_server_connected(); },
         {"serverConnection=true", "notificationHelper.requestTxFromBackend"}},
        {"server_disconnected", [](F& f) { f.mutable_server_disconnected(); }, {"serverConnection=false"},
         [](AppState& s) { s.client().setServerConnected(true); }},
        {"new_block", [](F& f) { f.mutable_new_block(); }, {"newBlockNotifier.update"}},
        {"new_tx", [](F& f) { f.mutable_new_tx(); }, {"newTxNotifier.update"}},
        {"asset_details", [](F& f) { f.mutable_asset_details()->set_asset_id("aa"); },
         {"tokenMarket.insertAssetDetails"}},
        {"local_message", [](F& f) { f.mutable_local_message()->set_title("t"); },
         {"localNotifications.showNotification"}},
        {"portfolio_prices", [](F& f) { (*f.mutable_portfolio_prices()->mutable_prices_usd())["aa"] = 2.0; },
         {"portfolioPrices=map(1)"}},
        {"conversion_rates", [](F& f) { (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["EUR"] = 0.9; },
         {"conversionRates.setConversionRates"}},
        {"jade_ports", [](F& f) { f.mutable_jade_ports()->add_ports()->set_port("/dev/ttyACM0"); },
         {"jadeDevice=JadeDevicesStateAvailable"}},
        {"jade_unlock", [](F& f) { f.mutable_jade_unlock()->set_success(true); },
         {"jadeLockState=JadeLockStateUnlocked"}},
        {"jade_verify_address", [](F& f) { f.mutable_jade_verify_address()->set_success(true); },
         {"jadeVerifyAddressState=JadeVerifyAddressStateSuccess"}},
        {"jade_status", [](F& f) { f.mutable_jade_status()->set_status(proto::From_JadeStatus::SIGN_TX); },
         {"jadeStatus=JadeStatusSignTx"}},
        {"gaid_status", [](F& f) { f.mutable_gaid_status()->set_asset_id("S"); },
         {"stokrGaid=StokrGaidStateRegistered"},
         [](AppState& s) { s.amp().setSecurities({"S"}, {}); }},
        {"market_list", [](F& f) { f.mutable_market_list()->add_markets(); }, {"markets.setState"}},
        {"market_added", [](F& f) { f.mutable_market_added()->set_type(proto::AMP); }, {"markets.addMarketInfo"}},
        {"market_removed", [](F& f) { f.mutable_market_removed()->set_base("b"); }, {"markets.removeAssetPair"}},
        {"public_orders", [](F& f) { f.mutable_public_orders()->add_list(); }, {"marketPublicOrders.setOrders"}},
        {"public_order_created", [](F& f) { f.mutable_public_order_created()->set_price(1.5); },
         {"marketPublicOrders.orderCreated"}},
        {"public_order_removed", [](F& f) { f.mutable_public_order_removed()->set_id(7); },
         {"marketPublicOrders.removeOrder"}},
        {"market_price", [](F& f) { f.mutable_market_price()->set_ind_price(2.0); }, {"marketPrice.setState"}},
        {"min_market_amounts", [](F& f) { f.mutable_min_market_amounts()->set_lbtc(1); },
         {"marketMinimalAmounts.setState"}},
        {"own_orders", [](F& f) { f.mutable_own_orders()->add_list(); }, {"marketOwnOrders.setState"}},
        {"own_order_created", [](F& f) { f.mutable_own_order_created()->set_price(1.0); },
         {"marketOwnOrders.orderCreated"}},
        {"own_order_removed", [](F& f) { f.mutable_own_order_removed()->set_id(7); }, {"marketOwnOrders.removeOrder"}},
        {"order_submit", [](F& f) { f.mutable_order_submit()->set_error("e"); }, {"orderSubmit.setState"}},
        {"order_edit",
         [](F& f) {
             // Only the failing edit leaves an entry, so the row uses that one. The successful
             // edit has a test of its own, which expects an empty journal.
             f.mutable_order_edit()->set_success(false);
             f.mutable_order_edit()->set_error_msg("e");
         },
         {"marketEditOrderError=e"}, [](AppState& s) { s.scopes().open(Scope::OrderEntry); }},
        {"order_cancel", [](F& f) { f.mutable_order_cancel()->set_success(true); }, {}},
        {"quote", [](F& f) { f.mutable_quote()->set_amount(5); }, {"quoteEvent.setQuote"},
         [](AppState& s) { s.scopes().open(Scope::Quotes); }},
        {"accept_quote", [](F& f) { f.mutable_accept_quote()->set_quote_id(5); }, {"acceptQuote.setState"},
         [](AppState& s) { s.scopes().open(Scope::Quotes); }},
        {"start_order",
         [](F& f) {
             // An error together with an order id drives the longest path of this variant: the
             // preview and the old start state are reset, the answer is set, the error is recorded
             // and the start state is reset again. That is why `marketStartOrder.reset` stands in
             // the list twice.
             f.mutable_start_order()->set_error("low");
             f.mutable_start_order()->set_order_id(0x7000000000000001ULL);
         },
         {"previewOrderQuoteSuccess.reset", "marketStartOrder.reset", "marketStartOrder.setState",
          "marketStartOrderError.setState", "marketStartOrder.reset"},
         [](AppState& s) { s.scopes().open(Scope::OrderEntry); }},
        {"charts_subscribe", [](F& f) { f.mutable_charts_subscribe()->add_data()->set_time("2024-01-01T00:00:00Z"); },
         {"charts.setChartsData"}},
        {"charts_update", [](F& f) { f.mutable_charts_update()->mutable_update()->set_time("2024-01-01T00:00:00Z"); },
         {"charts.updateChartsData"}},
        {"load_history", [](F& f) { f.mutable_load_history()->set_total(7); },
         {"marketHistoryTotal=7", "marketHistoryOrder.loadHistory"}},
        {"history_updated", [](F& f) { f.mutable_history_updated()->set_is_new(true); },
         {"marketHistoryOrder.historyUpdated"}},
        {"signer_request",
         [](F& f) {
             // The trailing space in the expected entry is part of the comparison, so it must not
             // be trimmed when this row is edited.
             f.mutable_signer_request()->set_origin("example.com");
             f.mutable_signer_request()->mutable_connect();
         },
         {"notifications.add 1 "}},
        {"signer_return", [](F& f) { f.mutable_signer_return(); }, {}},
        {"signer_cancel", [](F& f) { f.mutable_signer_cancel()->set_req_id("r"); }, {"notifications.cancel r"}},
        {"session_list", [](F& f) { f.mutable_session_list()->add_sessions()->set_session_id("S1"); },
         {"sessions=entries(1)"}},
        {"session_added", [](F& f) { f.mutable_session_added()->mutable_session()->set_session_id("S1"); },
         {"sessions+S1"}},
        {"session_removed", [](F& f) { f.mutable_session_removed()->set_session_id("S1"); },
         {"sessions-S1", "autosignSessions="},
         [](AppState& s) {
             // The session is added first and then granted auto-sign, so that its removal has
             // something to revoke. The expected `autosignSessions=` is the list after the only
             // grant has gone. `sessionRemovedForAnUnknownSession` covers a removal that touches
             // no grant.
             proto::Session session;
             session.set_session_id("S1");
             session.set_domain("d.example");
             session.set_is_local(true);
             s.sessions().addSession(session);
             s.sessions().grantAutosign("S1");
         }},
    };
}

// A complete application core on top of the fake client library, new for each test or table row.
// Member order matters: the wallet works on `state`, so `state` is built before it and destroyed
// after it, and the temporary directory outlives both.
struct Rig {
    // The library gets a single candidate, the path compiled in as `CORVANTA_FAKE_CLIENT`.
    // Construction does not start the client. Tests that post through the library or read its
    // request log call `startClient` themselves, while the others feed the dispatcher directly.
    Rig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})}
    {
        // Runs in the constructor body, when `dir` already exists, so files of the wallet land in
        // a directory of this Rig alone and no test sees what another one stored.
        wallet.setWorkDirectory(dir.path());
    }
    // Deletes the directory when the Rig goes. As the first member it is destroyed last, after the
    // wallet that was given its path.
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
};

// Every readable property of every family as text: what a view could ever see.
QString allPropertyTexts(AppState& state)
{
    // Counting properties from zero includes the inherited ones. Each value is read twice because
    // a list with several strings gives an empty text through `toString`, and a plain text is
    // better read without the list form. For a property holding `a` and `b`, only the second read
    // contributes them, as two lines.
    QStringList texts;
    for (Family* family : state.families()) {
        const QMetaObject* meta = family->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            texts.append(meta->property(i).read(family).toString());
            texts.append(meta->property(i).read(family).toStringList().join('\n'));
        }
    }
    return texts.join('\n');
}

// The short way in: it hands the message to the dispatcher in the same call, with no encoding,
// library or event loop in between. Callers can check the state on the next line and can read the
// error, which the signal of the full path does not give them here.
base::Result<void> dispatch(Rig& rig, const std::function<void(proto::From&)>& build)
{
    proto::From from;
    build(from);
    return rig.wallet.dispatcher().dispatch(from);
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in `_data`
// supplies the rows of the slot with the same stem. The fake control is shared by all tests,
// whereas wallet and state live in a Rig local to each test.
class DispatchTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    // Runs once, before the first test, and selects the default flavour, for which the table's
    // desktop entries hold. The setting is global to the process, so a test that changes it has to
    // put it back.
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }
    // Qt Test calls this before every test function and before every data row, so request counts,
    // the request log and the buffer counters never carry over from an earlier case.
    void init() { fake.reset(); }

    // Proves that table and oneof hold exactly the same names. Any one check would be too weak:
    // with fields a, b, c and rows a, b, d the sizes agree, and only the lookup of c fails; with
    // rows a, b, c, d every lookup succeeds, and only the size differs.
    void everyVariantHasItsRow()
    {
        std::set<std::string> rows;
        for (const Row& row : table()) {
            // `insert` reports false for a name already present. Without this check a duplicate
            // row would vanish silently into the set.
            QVERIFY2(rows.insert(row.variant).second, row.variant);
        }
        const auto* msg = proto::From::descriptor()->FindOneofByName("msg");
        QCOMPARE(static_cast<int>(rows.size()), msg->field_count());
        for (int i = 0; i < msg->field_count(); ++i) {
            QVERIFY2(rows.contains(msg->field(i)->name()), msg->field(i)->name().c_str());
        }
    }

    // Takes the long way for every variant: the message is encoded, posted by the fake library,
    // decoded by the wallet and dispatched, and the test waits for the wallet's signal. The first
    // failing check leaves the function, so the rows after it do not run.
    void tableThroughTheFakeLibrary()
    {
        for (const Row& row : table()) {
            Rig rig;
            // Starting comes before `prepare` and before the journal is cleared, so that whatever
            // the start itself changes cannot appear among the entries of the event.
            QVERIFY(rig.wallet.startClient());
            if (row.prepare) {
                row.prepare(rig.state);
            }
            // The journal is switched on and emptied only now, after the start and the
            // preparation. From here to the comparison the posted event is the one thing meant to
            // write to it.
            rig.state.journal().setEnabled(true);
            rig.state.journal().clear();
            proto::From from;
            row.build(from);
            QCOMPARE(from.GetDescriptor()->FindOneofByName("msg")->field(0)->containing_oneof()->name(), std::string{"msg"});
            // The spy has to be connected before the post, or a signal emitted early would be
            // missed and the wait would run out.
            QSignalSpy handled{&rig.wallet, &CorvantaWallet::eventHandled};
            QCOMPARE(fake.post(encodeMessage(from)), 1);
            // Waits for exactly one handled event. The two checks that follow read the signal's
            // arguments: the second must be true for success, and the first must be the accessor
            // name derived from the row's field.
            QVERIFY2(waitFor([&] { return handled.count() == 1; }), row.variant);
            QVERIFY2(handled.first().at(1).toBool(), row.variant);
            QCOMPARE(handled.first().at(0).toString(),
                     accessorName(*proto::From::descriptor()->FindFieldByName(row.variant)));
            // The comparison below stops at the first difference and does not say which row it
            // belongs to, so the variant and both full lists are printed beforehand.
            if (rig.state.journal().entries() != row.expected) {
                qWarning() << row.variant << "journal" << rig.state.journal().entries() << "expected" << row.expected;
            }
            QCOMPARE(rig.state.journal().entries(), row.expected);
        }
        // Each Rig ended with its pass through the loop, so nothing may still hold a buffer here.
        // Both counters cover all rows together: one buffer not given back, or one given back
        // wrongly, for any variant fails the test.
        QCOMPARE(fake.liveBuffers(), 0);
        QCOMPARE(fake.badFrees(), 0);
    }

    // Messages the dispatcher has to refuse. All cases share one Rig, and several also check that
    // the refusal left the state untouched, since an error returned after half an update would be
    // worse than the error itself.
    void failures()
    {
        Rig rig;
        // With no variant set there is nothing to name, so the text ends right after the colon and
        // space.
        auto empty = rig.wallet.dispatcher().dispatch(proto::From{});
        QVERIFY(!empty);
        QCOMPARE(empty.error().text(), std::string{"invalid message: "});
        // The variant is chosen but left empty, with neither a result nor an error inside.
        // Creating and sending answer this with the same text.
        auto noCreate = dispatch(rig, [](proto::From& f) { f.mutable_create_tx_result(); });
        QCOMPARE(noCreate.error().text(), std::string{"invalid send result message"});
        auto noSend = dispatch(rig, [](proto::From& f) { f.mutable_send_result(); });
        QCOMPARE(noSend.error().text(), std::string{"invalid send result message"});
        // A refused answer must not look like a sent transaction or a failed one: the send state
        // stays as it was.
        QCOMPARE(rig.state.payments().sendTxState(), Payments::SendTxState::Empty);
        auto noBlinded = dispatch(rig, [](proto::From& f) { f.mutable_blinded_values()->set_txid("t"); });
        QCOMPARE(noBlinded.error().text(), std::string{"invalid blinded values message"});
        // The id is valid and only the icon is broken. The lookup afterwards proves that the icon
        // is decoded before the asset is stored, so no asset without its picture stays behind.
        auto badIcon = dispatch(rig, [](proto::From& f) {
            f.mutable_new_asset()->set_asset_id("bb");
            f.mutable_new_asset()->set_icon("not base64!");
        });
        QVERIFY(!badIcon);
        QCOMPARE(rig.state.assets().asset(QStringLiteral("bb")), nullptr);
        // A number forced into the enum stands for a status the application does not know. It must
        // come back as an error and not be mapped to some neighbouring status, so the status
        // remains Idle.
        auto badJade = dispatch(rig, [](proto::From& f) {
            f.mutable_jade_status()->set_status(static_cast<proto::From_JadeStatus_Status>(99));
        });
        QVERIFY(!badJade);
        QCOMPARE(rig.state.jade().status(), Jade::Status::Idle);
    }

    // A stored link may be followed only once the wallet is really usable. The test runs
    // wallet_loaded first with onboarding pending, then without it, and finally twice in a row
    // with a link of another kind. The client is started because that last link becomes a request
    // to the library.
    void walletLoadedWithAmpOnboarding()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.state.configuration().setShowAmpOnboarding(true);
        rig.state.links().setStoredLink(QStringLiteral("https://corvanta.app/swap/?order_id=12"));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_wallet_loaded(); }));
        // Onboarding takes precedence: the page is AmpRegister, and the link is neither evaluated
        // nor lost. It has to survive until the next load, which is what the two checks after this
        // one ask for.
        QCOMPARE(rig.state.pageStatus().status(), Status::AmpRegister);
        QCOMPARE(rig.state.links().result(), Links::Result::Empty);
        QVERIFY(!rig.state.links().storedLink().isEmpty());
        // The same event now takes the other branch. The link kept from before is evaluated, and
        // its `order_id=12` turns up as the swap order id `12`.
        rig.state.configuration().setShowAmpOnboarding(false);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_wallet_loaded(); }));
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        QCOMPARE(rig.state.links().swapOrderId(), QStringLiteral("12"));
        // Handled once: the link is forgotten, and a later load of the same run does not repeat it.
        QVERIFY(rig.state.links().storedLink().isEmpty());
        // Clears the Success left by the swap link, so the second part starts from an empty
        // result.
        rig.state.links().resetResult();
        rig.state.links().setStoredLink(QStringLiteral("pendrel://login/?request_id=r1"));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_wallet_loaded(); }));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_wallet_loaded(); }));
        // Two loads, yet a single request in the log: the first load consumes the link, so the
        // second finds none. The swap link before it left no request either, or the list would be
        // longer.
        QCOMPARE(fake.requestLog(), QStringList{"{\"appLink\":{\"url\":\"pendrel://login/?request_id=r1\"}}"});
    }

    // Each row gives the library's error text, whether a Jade belongs to the wallet, and the kind
    // expected from the two. The values of a row must follow the order of the columns.
    void loginErrors_data()
    {
        using E = Login::LoginError;
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("jadeWallet");
        // The kind says whether the stored Jade is forgotten (JadeUnusable) and whether
        // the first-launch page may blame the connection (Other only).
        QTest::addColumn<Login::LoginError>("kind");
        QTest::newRow("open failed") << "open failed" << true << E::JadeUnusable;
        QTest::newRow("write failed") << "write failed" << true << E::JadeUnusable;
        QTest::newRow("initialize") << "please initialize Jade first" << true << E::JadeUnusable;
        // This text begins like any error reported by the device, which further down counts as
        // JadeFailed. The more specific text has to win, otherwise a Jade set up for another
        // network would stay stored.
        QTest::newRow("network type") << "Jade error: Network type inconsistent with prior usage" << true
                                      << E::JadeUnusable;
        QTest::newRow("other") << "server unreachable" << true << E::Other;
        QTest::newRow("a Jade text inside another") << "open failed twice" << true << E::Other;
        // The library's own texts: the system's reason follows the failed step.
        QTest::newRow("serial port refused")
            << "opening /dev/ttyACM0 failed: Permission denied" << true << E::JadeUnusable;
        QTest::newRow("serial port busy") << "serial port busy: /dev/ttyACM0" << true << E::JadeUnusable;
        QTest::newRow("serial lock") << "locking the serial port failed: Operation not permitted" << true
                                     << E::JadeUnusable;
        QTest::newRow("serial settings") << "writing the serial settings failed: Input/output error" << true
                                         << E::JadeUnusable;
        QTest::newRow("serial write") << "serial write failed: Input/output error" << true << E::JadeUnusable;
        QTest::newRow("tcp connect") << "tcp connect failed: Connection refused" << true << E::JadeUnusable;
        QTest::newRow("tcp write") << "tcp write failed: Broken pipe" << true << E::JadeUnusable;
        // The step is recognised but no reason follows it, so the text does not match the pattern
        // and falls back to Other. The next row does the same with the colon present and an empty
        // reason.
        QTest::newRow("opening without a reason") << "opening /dev/ttyACM0 failed" << true << E::Other;
        QTest::newRow("a step without a reason") << "serial write failed: " << true << E::Other;
        // A device that is only unplugged, silent or refusing keeps the wallet, and is
        // no connection problem either.
        QTest::newRow("device not found") << "jade device not found" << true << E::JadeFailed;
        QTest::newRow("unlock failed") << "unlock failed" << true << E::JadeFailed;
        QTest::newRow("timeout") << "timeout" << true << E::JadeFailed;
        QTest::newRow("port closed") << "serial port closed" << true << E::JadeFailed;
        QTest::newRow("serial read") << "serial read failed: Input/output error" << true << E::JadeFailed;
        QTest::newRow("tcp peer gone") << "jade connection closed by peer" << true << E::JadeFailed;
        QTest::newRow("device's own error") << "Jade error: User declined" << true << E::JadeFailed;
        // The prefix alone is not enough either: with nothing after it the failure counts as
        // unexplained.
        QTest::newRow("device error without text") << "Jade error: " << true << E::Other;
        QTest::newRow("read without a reason") << "serial read failed" << true << E::Other;
        // The PIN server behind the device's unlock is reached over the network.
        QTest::newRow("PIN server refused") << "http status 503" << true << E::Other;
        // A software wallet's failure is never about a Jade.
        QTest::newRow("software wallet") << "opening /home/u/wallet.db failed: Permission denied" << false << E::Other;
        // The same text as in the Jade row above, with a different outcome. The kind depends on
        // the wallet as well as on the message.
        QTest::newRow("software wallet timeout") << "timeout" << false << E::Other;
    }

    // Runs one login failure per data row and checks what follows from its kind: the stored Jade,
    // the state, the connection flag and the message.
    void loginErrors()
    {
        QFETCH(QString, error);
        QFETCH(bool, jadeWallet);
        QFETCH(Login::LoginError, kind);
        Rig rig;
        // The id must be stored before the event arrives, because the handler uses it to decide
        // whether the text can be about a Jade at all.
        if (jadeWallet) {
            rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        }
        QVERIFY(dispatch(rig, [&](proto::From& f) { f.mutable_login()->set_error_msg(error.toStdString()); }));
        // The id is empty in two situations: it was forgotten because the device is unusable, or
        // it was never stored. For a Jade row with JadeFailed or Other the right side is false, so
        // the id must still be there.
        QCOMPARE(rig.state.configuration().jadeId().isEmpty(), kind == Login::LoginError::JadeUnusable || !jadeWallet);
        QCOMPARE(rig.state.login().serverLogin(), Login::ServerLogin::Error);
        QCOMPARE(rig.state.login().serverLoginError(), kind);
        QCOMPARE(rig.state.login().connectionProblem(), kind == Login::LoginError::Other);
        // The original text is kept for every kind, so sorting the error takes nothing away from
        // what can be shown.
        QCOMPARE(rig.state.login().serverLoginMessage(), error);
    }

    // Follows one login state through a network failure, a fresh attempt, a device failure and a
    // failure without text. The flag has to follow the latest state and must not stick from an
    // earlier one.
    void aConnectionProblemLastsUntilTheLoginStateMoves()
    {
        Rig rig;
        Login& login = rig.state.login();
        QVERIFY(!login.connectionProblem());
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_login()->set_error_msg("server unreachable"); }));
        QVERIFY(login.connectionProblem());
        // A new login starts afresh; a device failure after it is not the network's.
        login.setServerLogin(Login::ServerLogin::LoginProcessing);
        QVERIFY(!login.connectionProblem());
        // No Jade is stored in the configuration here. The id comes from the login request in
        // progress, and that alone must be enough for the serial port text to count as a device
        // failure.
        rig.state.login().setLoginState(Login::LoginRequest::Login, QStringLiteral("jade-1"));
        QVERIFY(dispatch(rig, [](proto::From& f) {
            f.mutable_login()->set_error_msg("opening /dev/ttyACM2 failed: Permission denied");
        }));
        QCOMPARE(login.serverLogin(), Login::ServerLogin::Error);
        QVERIFY(!login.connectionProblem());
        // Without any text the failure stays unexplained, so the network may be the cause.
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_login(); }));
        QVERIFY(login.connectionProblem());
    }

    // Success needs both the flag and the absence of an error text. The three cases are no flag, a
    // flag contradicted by a text, and a flag alone; only the last may show an address as
    // verified. They run on one object, so the final Success also has to replace an earlier Error.
    void anAddressCheckIsVerifiedOnlyWhenTheDeviceConfirmed()
    {
        Rig rig;
        Jade& jade = rig.state.jade();
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_jade_verify_address()->set_success(false); }));
        QCOMPARE(jade.verifyAddress(), Jade::VerifyAddress::Error);
        QVERIFY(jade.verifyAddressError().isEmpty());
        QVERIFY(dispatch(rig, [](proto::From& f) {
            f.mutable_jade_verify_address()->set_success(true);
            f.mutable_jade_verify_address()->set_error_msg("unexpected jade address");
        }));
        QCOMPARE(jade.verifyAddress(), Jade::VerifyAddress::Error);
        QCOMPARE(jade.verifyAddressError(), QStringLiteral("unexpected jade address"));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_jade_verify_address()->set_success(true); }));
        QCOMPARE(jade.verifyAddress(), Jade::VerifyAddress::Success);
    }

    // The id to store comes from the login request and not from the answer, which says nothing
    // about a device. The first login names none and must leave the configuration empty; the
    // second names `jade-2`, and that is stored once the login succeeded.
    void loginSuccessStoresTheJadeOfAJadeLoginOnly()
    {
        Rig rig;
        rig.state.login().setLoginState(Login::LoginRequest::Login);  // mnemonic login
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_login()->mutable_success(); }));
        QVERIFY(rig.state.configuration().jadeId().isEmpty());
        rig.state.login().setLoginState(Login::LoginRequest::Login, QStringLiteral("jade-2"));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_login()->mutable_success(); }));
        QCOMPARE(rig.state.configuration().jadeId(), QStringLiteral("jade-2"));
        // An answer with neither success nor error text counts as a failure with an empty message.
        // It must not pass as a login.
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_login(); }));
        QCOMPARE(rig.state.login().serverLogin(), Login::ServerLogin::Error);
        QVERIFY(rig.state.login().serverLoginMessage().isEmpty());
    }

    // Descriptors reveal every address of the wallet: they stay in wiping buffers, out
    // of every property, the journal and the log.
    void descriptorsStayInSecretBuffers()
    {
        QStringList lines;
        // Installed before the Rig is built, so lines logged during construction are captured too.
        // The sink appends to the local list by reference.
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [&](LogLevel, const QString& line) { lines.append(line); }, true));
        Rig rig;
        rig.state.journal().setEnabled(true);
        // The descriptors carry the marks `xpubNATIVE` and `xpubNESTED`. The searches look for
        // these marks and not for the whole text, so a shortened or reformatted leak is found as
        // well.
        const std::string native = "ct(slip77(aa11),elwpkh([d34db33f/84h/1776h/0h]xpubNATIVE/0/*))";
        QVERIFY(dispatch(rig, [&](proto::From& f) {
            f.mutable_login()->mutable_success()->set_native_segwit_descriptor(native);
            f.mutable_login()->mutable_success()->set_nested_segwit_descriptor("sh(xpubNESTED)");
        }));
        // Shows first that the descriptors really arrived. Without this the three searches below
        // would also succeed on a wallet that had dropped them.
        QCOMPARE(rig.state.login().descriptor(Login::Descriptor::NativeSegwit).view(), std::string_view{native});
        QVERIFY(rig.state.login().hasDescriptors());
        const auto mentions = [](const QString& text) {
            return text.contains(QStringLiteral("xpubNATIVE")) || text.contains(QStringLiteral("xpubNESTED"));
        };
        QVERIFY(!mentions(allPropertyTexts(rig.state)));
        QVERIFY(!mentions(rig.state.journal().entries().join('\n')));
        QVERIFY(!mentions(lines.join('\n')));
        // Takes the capturing logger out while `lines` still exists, since its sink refers to that
        // local list.
        replaceLoggerForTests(nullptr);
    }

    // A server status may carry just some of its fields, and a field left out must not erase what
    // an earlier message set. The first message brings the minimum and the fee, the second only a
    // fee rate, and 500 and 0.1 are still there afterwards.
    void serverStatusWithOnlyFeeRates()
    {
        Rig rig;
        QSignalSpy wanted{&rig.state.pegs(), &Pegs::pegOutAmountWanted};
        QVERIFY(dispatch(rig, [](proto::From& f) {
            f.mutable_server_status()->set_min_peg_in_amount(500);
            f.mutable_server_status()->set_server_fee_percent_peg_out(0.1);
        }));
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_server_status()->add_bitcoin_fee_rates()->set_value(3.0); }));
        QCOMPARE(rig.state.pegs().pegInMinimumAmount(), std::optional<qint64>{500});
        QCOMPARE(rig.state.pegs().pegInMinimumAmountText(), QStringLiteral("500"));
        QCOMPARE(rig.state.pegs().pegOutServerFeePercent(), 0.1);
        // Neither message named this minimum, so it stays without a value. Zero would read as a
        // real limit.
        QCOMPARE(rig.state.pegs().pegOutMinimumAmount(), std::nullopt);
        QCOMPARE(rig.state.pegs().bitcoinFeeRates().size(), std::size_t{1});
        QCOMPARE(rig.state.pegs().bitcoinFeeRates().front().satPerVbyte, 3.0);
        // Every status asks anew for the peg-out amount, even one that brings nothing but fee
        // rates: two messages, two signals.
        QCOMPARE(wanted.count(), 2);
    }

    // One continuous story on a single Rig: requests r1 to r6 meet a state that gains a session, a
    // grant, an asset, a price and a second session step by step. Later counts build on earlier
    // ones, so inserting or moving a step changes the numbers after it.
    void signerRequests()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        const auto& requests = rig.state.notifications().requests();
        // Collects the ids in the order of the list's rows. The expectations below show that the
        // newest request comes first, as in `r3, r2`.
        const auto reqIds = [&] {
            QStringList ids;
            for (const auto& [key, row] : requests.rows()) {
                ids.append(row.reqId);
            }
            return ids;
        };
        // Builds a sign request with one balance change and no network fee. It returns a function
        // that keeps the id as a bare pointer, which is fine for the string literals passed here
        // but would not be for a temporary string.
        const auto sign = [](const char* id, std::int64_t amount) {
            return [id, amount](proto::From& f) {
                f.mutable_signer_request()->set_req_id(id);
                f.mutable_signer_request()->set_origin("d.example");
                auto* balance = f.mutable_signer_request()->mutable_sign()->add_balances();
                // The same 64-character id is used for the asset and the price further down. All
                // three must agree, or the amount cannot be valued and the request would be shown.
                balance->set_asset_id(std::string(64, 'a'));
                balance->set_amount(amount);
                f.mutable_signer_request()->mutable_sign()->set_network_fee(0);
            };
        };
        // No session of that origin: neither shown nor answered.
        QVERIFY(dispatch(rig, sign("r1", -1)));
        QCOMPARE(requests.count(), 0);
        QCOMPARE(fake.requestCount(), 0);
        proto::Session session;
        session.set_session_id("S1");
        session.set_domain("d.example");
        session.set_is_local(true);
        rig.state.sessions().addSession(session);
        // A session but no auto-sign: shown.
        QVERIFY(dispatch(rig, sign("r2", -1)));
        QCOMPARE(reqIds(), QStringList{"r2"});
        // Reads the kind through the model's role, the way a view does, and not from the row
        // itself.
        QCOMPARE(requests.data(requests.index(0), Qt::UserRole + 3).value<Notifications::RequestKind>(),
                 Notifications::RequestKind::Sign);
        // Auto-sign granted, but the asset is unknown: shown.
        QVERIFY(rig.state.sessions().grantAutosign("S1"));
        QVERIFY(dispatch(rig, sign("r3", -1)));
        QCOMPARE(reqIds(), (QStringList{"r3", "r2"}));
        // The grant alone must not produce an answer: nothing has gone out to the library so far.
        QCOMPARE(fake.requestCount(), 0);
        // Known, priced and within the limit: answered with accept, not shown.
        proto::Asset asset;
        asset.set_asset_id(std::string(64, 'a'));
        asset.set_precision(8);
        rig.state.assets().insertAsset(asset);
        proto::From_PortfolioPrices prices;
        (*prices.mutable_prices_usd())[std::string(64, 'a')] = 50000.0;
        rig.state.balances().setPortfolioPrices(prices);
        // Precision 8 makes 200000 units 0.002 of the asset, and at a price of 50000 that is 100
        // US dollars. The limit lies at or above this value. The amount is negative, like the
        // others in this test.
        QVERIFY(dispatch(rig, sign("r4", -200000)));
        // Still the two requests from before: r4 was answered without ever entering the list.
        QCOMPARE(requests.count(), 2);
        QCOMPARE(fake.requestLog(), QStringList{"{\"signerResponse\":{\"reqId\":\"r4\",\"accept\":true}}"});
        // A second session of the same domain without the grant: the request may be its, so it is shown.
        session.set_session_id("S2");
        // Only the id was changed, so S2 shares the domain and the local flag with S1 but has no
        // grant. A request names its origin and not its session, so one session without a grant is
        // enough to stop the automatic answer.
        rig.state.sessions().addSession(session);
        QVERIFY(dispatch(rig, sign("r5", -1)));
        QCOMPARE(reqIds(), (QStringList{"r5", "r3", "r2"}));
        // The one request is still the answer to r4, so r5 was shown and not answered as well.
        QCOMPARE(fake.requestCount(), 1);
        // Neither connect nor sign: ignored.
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_signer_request()->set_req_id("r6"); }));
        QCOMPARE(requests.count(), 3);
        // A cancelled request is marked at once and leaves the list after the event.
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_signer_cancel()->set_req_id("r2"); }));
        // The row is still in the list while the badge already leaves it out: three rows, two
        // pending. The removal needs a turn of the event loop, which the wait below provides, and
        // the remaining rows keep their order.
        QCOMPARE(requests.count(), 3);
        QCOMPARE(rig.state.notifications().pendingBadgeCount(), 2);
        QVERIFY(waitFor([&] { return requests.count() == 2; }));
        QCOMPARE(reqIds(), (QStringList{"r5", "r3"}));
    }

    // Removing a session that is not in the list still leaves its removal entry but must not touch
    // the grants. In the table's row the known session adds a second entry for the changed
    // auto-sign list; here that entry has to be missing, and S1 keeps its grant.
    void sessionRemovedForAnUnknownSession()
    {
        Rig rig;
        proto::Session session;
        session.set_session_id("S1");
        session.set_domain("d.example");
        session.set_is_local(true);
        rig.state.sessions().addSession(session);
        QVERIFY(rig.state.sessions().grantAutosign("S1"));
        rig.state.journal().setEnabled(true);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_session_removed()->set_session_id("nope"); }));
        QCOMPARE(rig.state.journal().entries(), QStringList{"sessions-nope"});
        QCOMPARE(rig.state.sessions().autosignSessions(), QStringList{"S1"});
    }

    // The asset id decides which of the two states an answer belongs to, and the presence of an
    // error text decides its value. `S` from the first list with an error gives Unregistered, and
    // `R` from the second without one gives Registered.
    void gaidStatusBranches()
    {
        Rig rig;
        rig.state.amp().setSecurities({"S"}, {"R"});
        QVERIFY(dispatch(rig, [](proto::From& f) {
            f.mutable_gaid_status()->set_asset_id("S");
            f.mutable_gaid_status()->set_error("unknown");
        }));
        QCOMPARE(rig.state.amp().stokrGaid(), Amp::GaidState::Unregistered);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_gaid_status()->set_asset_id("R"); }));
        QCOMPARE(rig.state.amp().roziGaid(), Amp::GaidState::Registered);
        // Switched on only for the last case, so the two changes before it do not count. An id
        // found in neither list is accepted without an error and changes nothing.
        rig.state.journal().setEnabled(true);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_gaid_status()->set_asset_id("X"); }));
        QVERIFY(rig.state.journal().entries().isEmpty());
    }

    void orderEditSuccessChangesNothing()
    {
        Rig rig;
        rig.state.journal().setEnabled(true);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_order_edit()->set_success(true); }));
        QVERIFY(rig.state.journal().entries().isEmpty());
    }

    // The counterpart of the descriptor test for the recovery phrase: the wallet holds it, while
    // properties and journal may only reveal that decrypting succeeded. The check on the wallet
    // comes first, so the searches cannot pass merely because the phrase was lost.
    void decryptedMnemonicStaysInTheWallet()
    {
        Rig rig;
        rig.state.journal().setEnabled(true);
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_decrypt_pin()->set_mnemonic("abandon about"); }));
        QCOMPARE(rig.wallet.mnemonic().view(), std::string_view{"abandon about"});
        QCOMPARE(rig.state.pin().decryptResult(), Pin::DecryptResult::Success);
        QVERIFY(!allPropertyTexts(rig.state).contains(QStringLiteral("abandon")));
        QVERIFY(!rig.state.journal().entries().join('\n').contains(QStringLiteral("abandon")));
    }

    // The error code travels through the data table as a plain int and is cast back to the
    // protobuf enum in the test.
    void decryptErrorsByKind_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Pin::DecryptResult>("result");
        QTest::newRow("wrong pin") << int{proto::From_DecryptPin::WRONG_PIN} << Pin::DecryptResult::WrongPin;
        QTest::newRow("network") << int{proto::From_DecryptPin::NETWORK_ERROR} << Pin::DecryptResult::NetworkError;
        QTest::newRow("invalid data") << int{proto::From_DecryptPin::INVALID_DATA} << Pin::DecryptResult::InvalidData;
    }

    // All rows send the same text, so the differing results can come only from the code. The text
    // is kept for display next to the result.
    void decryptErrorsByKind()
    {
        QFETCH(int, code);
        QFETCH(Pin::DecryptResult, result);
        Rig rig;
        QVERIFY(dispatch(rig, [&](proto::From& f) {
            f.mutable_decrypt_pin()->mutable_error()->set_error_msg("pin server says no");
            f.mutable_decrypt_pin()->mutable_error()->set_error_code(
                static_cast<proto::From_DecryptPin_ErrorCode>(code));
        }));
        QCOMPARE(rig.state.pin().decryptResult(), result);
        QCOMPARE(rig.state.pin().decryptError(), QStringLiteral("pin server says no"));
        // A failed attempt must not leave a phrase behind, not even a partial one.
        QVERIFY(rig.wallet.mnemonic().empty());
    }

    // The id is 7 times 2 to the power of 60, plus 1, which needs more digits than a double can
    // hold: a detour through one would give a number ending in 832 and not 833. The state
    // therefore offers the id as text, and the last digit proves that it was never rounded.
    void startOrderIdStaysExact()
    {
        Rig rig;
        QVERIFY(dispatch(rig, [](proto::From& f) {
            f.mutable_start_order()->set_error("low");
            f.mutable_start_order()->set_order_id(0x7000000000000001ULL);
        }));
        QCOMPARE(rig.state.orders().startOrderErrorOrderId(), QStringLiteral("8070450532247928833"));
        QCOMPARE(rig.state.orders().startOrderError(), QStringLiteral("low"));
    }

    // Covers the branches that the table cannot reach, because it runs with the desktop flavour.
    // On a phone the same events move to another page where the desktop opens a dialog.
    void phoneLayoutBranches()
    {
        // The flavour is replaced before the Rig is built, so wallet and state see the phone
        // layout from the start.
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{.isDesktop = false});
        Rig rig;
        QVERIFY(dispatch(rig, [](proto::From& f) { f.mutable_pegin_wait_tx()->set_peg_addr("P"); }));
        QCOMPARE(rig.state.pageStatus().status(), Status::SwapWaitPegTx);
        QVERIFY(dispatch(rig, [](proto::From& f) { *f.mutable_send_result()->mutable_tx_item() = txItem("T"); }));
        QCOMPARE(rig.state.pageStatus().status(), Status::TxDetails);
        // The desktop row of this event expects `desktopDialog.showTx`. Here the page has changed
        // already, and a dialog on top of it would show the transaction twice.
        QVERIFY(!rig.state.dialogs().lastTxDialog().has_value());
        // Back to the default flavour: `initTestCase` runs only once, so a test placed after this
        // one would otherwise run with the phone layout.
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{});
    }
};

// Supplies `main` with an application object, which the waits need for their event loop. The class
// is declared in a source file and not in a header, so the generated moc code has to be included
// after it.
QTEST_MAIN(DispatchTest)
#include "dispatch_test.moc"
