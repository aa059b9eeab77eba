// The market session against the in-process market server: registration, login, the
// acknowledgement, the recovery from a diverged event log, markets, subscriptions, UTXO sync.
#include <gtest/gtest.h>

#include "tests/client/market/fake_market.h"

namespace corvanta::client::market::test {
namespace {

using From = protocol::From;

// The session is built on the server and host, so both are declared before it: members are
// constructed in declaration order and destroyed in reverse, which keeps the two alive for the
// session's whole life.
struct Fixture {
    FakeMarket server;
    FakeHost host;
    MarketSession session{server, host, MarketConfig{"prod", PREFIX, std::chrono::seconds{40}}};
    explicit Fixture(bool software = true)
    {
        // Without this call the session has no signing keys, which is how the Jade cases below are
        // set up.
        if (software) session.set_keys(software_keys());
    }
};

// With no stored token, start_session runs through challenge, registration, login and ack request
// before it returns. Notifications wait in the fake server until deliver passes them on, so the
// state before and after the confirmation can be checked separately.
TEST(MarketSession, FirstRunRegistersThenLogsInAndAcks)
{
    Fixture f;
    f.session.start_session();
    ASSERT_EQ(f.server.sent_of<mapi::ChallengeRequest>().size(), 1u);
    const auto reg = f.server.sent_of<mapi::RegisterRequest>();
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0]->wallet_key->public_key.to_hex(), market_key().public_key().to_hex());
    EXPECT_EQ(f.host.token, "token-1");
    const auto logins = f.server.sent_of<mapi::LoginRequest>();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_FALSE(logins[0]->is_jade);
    // The account is new and its event log empty, so the login reports zero events.
    EXPECT_EQ(logins[0]->event_count, 0u);

    EXPECT_EQ(f.host.of<From::Msg::OwnOrders>().size(), 1u);
    ASSERT_EQ(f.host.of<From::Msg::MinMarketAmounts>().size(), 1u);
    EXPECT_EQ(f.host.min_amounts->usdt, 20000u);
    // The ack was accepted by the server's copy of the log, so its signature matched.
    ASSERT_EQ(f.server.sent_of<mapi::AckRequest>().size(), 1u);
    ASSERT_FALSE(f.host.timers.empty());
    EXPECT_EQ(f.host.timers.back(), std::make_pair(MarketTimer::send_ack, std::chrono::seconds{3600}));
    // Sending the ack and having it confirmed are separate states. The flag turns true, and the
    // log grows from 0 to 1 event, once the server's notification is delivered.
    EXPECT_FALSE(f.session.keys()->ack_succeed);
    f.server.deliver(f.session);
    EXPECT_TRUE(f.session.keys()->ack_succeed);
    EXPECT_EQ(f.session.keys()->event_proofs.count, 1u);
    ASSERT_TRUE(f.host.stored_proofs);
    // The stored copy must keep up with the log in memory, because a later run logs in with the
    // event count it has.
    EXPECT_EQ(f.host.stored_proofs->last_hash, f.session.keys()->event_proofs.last_hash);
    // The market list arrived too.
    ASSERT_EQ(f.host.of<From::Msg::MarketList>().size(), 1u);
    EXPECT_EQ(f.host.of<From::Msg::MarketList>()[0].markets[0].fee_asset, 2);
}

TEST(MarketSession, LaterRunsLogInWithTheStoredTokenAndUnknownTokensReregister)
{
    Fixture f;
    f.session.start_session();
    f.server.deliver(f.session);
    // Taken before the reset, so the next login can be compared with the log as it stood when the
    // link ended.
    const auto count = f.session.keys()->event_proofs.count;

    // Emptied so that the counts below cover the second run alone.
    f.server.sent.clear();
    f.session.reset_session();
    f.session.start_session();
    EXPECT_TRUE(f.server.sent_of<mapi::ChallengeRequest>().empty());
    const auto logins = f.server.sent_of<mapi::LoginRequest>();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]->token.view(), "token-1");
    EXPECT_EQ(logins[0]->event_count, count);

    f.server.sent.clear();
    f.host.token = "forgotten";
    f.session.start_session();
    EXPECT_EQ(f.server.sent_of<mapi::ChallengeRequest>().size(), 1u);
    EXPECT_EQ(f.host.token, "token-2");
    // The first login carries the forgotten token and is refused; the second follows the new
    // registration and carries token-2.
    EXPECT_EQ(f.server.sent_of<mapi::LoginRequest>().size(), 2u);
    // The recovery is silent: an unknown token leads to a new account without a message to the
    // user.
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(MarketSession, JadeLogsInWithoutSigningAndCannotRegisterHere)
{
    Fixture f{false};
    f.host.token = "token-9";
    // The account is planted in the server beforehand, so that token-9 is known there and the
    // login succeeds without a registration.
    f.server.accounts.insert_or_assign("token-9", FakeMarket::Account{std::nullopt, market_key().public_key()});
    f.session.start_session();
    const auto logins = f.server.sent_of<mapi::LoginRequest>();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0]->is_jade);
    // An ack is a signed event, and this session has no key to sign it with.
    EXPECT_TRUE(f.server.sent_of<mapi::AckRequest>().empty());

    // With neither a token nor keys the session has to register and cannot, so the user gets
    // exactly one message.
    Fixture g{false};
    g.session.start_session();
    ASSERT_EQ(g.host.messages.size(), 1u);
    EXPECT_EQ(g.host.messages[0], "registration failed: xprivs are not set");
}

// Event signatures depend on the log they were made over. When the server hands back an event that
// does not fit the local log, the session drops the token and the log together, registers again
// and starts from zero events.
TEST(MarketSession, ARejectedEventStartsAFreshAccount)
{
    Fixture f;
    f.session.start_session();
    f.server.deliver(f.session);
    ASSERT_EQ(f.host.token, "token-1");

    // The server reports a client event whose signature was made for another history.
    auto stale = software_keys();
    // The key comes from the same helper as the session's, so it is the separate log behind the
    // signature that makes it fail, not a foreign signer.
    auto other = ep::make("testnet", stale.wallet_key.public_key());
    const mapi::ClientEvent ack{mapi::AckEvent{5}};
    // Queued for the next login, whose answer will contain the event.
    f.server.login_events.push_back(
        mapi::EventWithSignature{mapi::ClientEventWithSignature{ack, ep::sign_client_event(other, ack, stale.wallet_key)}});
    f.server.sent.clear();
    f.session.start_session();

    EXPECT_EQ(f.server.sent_of<mapi::ChallengeRequest>().size(), 1u);
    EXPECT_EQ(f.host.token, "token-2");
    // The first delivery had brought the count to 1. Both the live log and the stored copy must go
    // back to 0, or a restart would load the discarded history again.
    EXPECT_EQ(f.session.keys()->event_proofs.count, 0u);
    EXPECT_EQ(f.host.stored_proofs->count, 0u);
    // The new account's log and ours agree again: the next ack is accepted and confirmed.
    const auto logins = f.server.sent_of<mapi::LoginRequest>();
    // One login with token-1, which meets the bad event, and one with token-2 and an empty log.
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1]->event_count, 0u);
    f.server.deliver(f.session);
    EXPECT_TRUE(f.session.keys()->ack_succeed);
    EXPECT_EQ(f.session.keys()->event_proofs.count, 1u);
}

TEST(MarketSession, AnAckWithAnotherNonceIsLoggedButDoesNotConfirm)
{
    Fixture f;
    f.session.start_session();
    f.host.nonce = 99;
    // The accessor gives a const view of the keys, so the cast is what lets the test swap the
    // nonce the session is waiting for after the ack has gone out.
    auto& keys = const_cast<MarketKeys&>(*f.session.keys());
    keys.pending_ack = 1234;
    f.server.deliver(f.session);  // carries nonce 41
    EXPECT_FALSE(f.session.keys()->ack_succeed);
    // The event is appended although 41 is not the awaited 1234. Skipping it would leave the local
    // log one event behind the server's, and signatures made later would no longer match.
    EXPECT_EQ(f.session.keys()->event_proofs.count, 1u);
}

TEST(MarketSession, MarketListIsSentOnlyWhenItChanges)
{
    Fixture f;
    f.session.start_session();
    // An explicit publish of an unchanged list adds no message, so the total stays at one.
    f.session.publish_market_list();
    EXPECT_EQ(f.host.of<From::Msg::MarketList>().size(), 1u);
    // Adding and removing a market each publish the complete list again, not a difference: the
    // sizes go from 1 to 2 and back to 1.
    f.session.on_notification(mapi::Notification{
        mapi::MarketAddedNotif{{pair(3, 2), api::AssetType::Base, api::MarketType::Amp}}});
    ASSERT_EQ(f.host.of<From::Msg::MarketList>().size(), 2u);
    EXPECT_EQ(f.host.of<From::Msg::MarketList>()[1].markets.size(), 2u);
    f.session.on_notification(mapi::Notification{mapi::MarketRemovedNotif{pair(3, 2)}});
    ASSERT_EQ(f.host.of<From::Msg::MarketList>().size(), 3u);
    EXPECT_EQ(f.host.of<From::Msg::MarketList>()[2].markets.size(), 1u);
}

TEST(MarketSession, OrderBookSubscriptionWithLiveChanges)
{
    Fixture f;
    // Placed in the book before the session starts, so it arrives in the answer to the
    // subscription rather than as a live change.
    f.server.book.push_back(
        sapi::PublicOrder{api::OrdId{1}, pair(), api::TradeDir::Buy, 500, api::NormalFloat::must(0.5), false});
    f.session.start_session();
    protocol::To to;
    to.msg = protocol::To::Msg::MarketSubscribe{protocol::AssetPair{asset(1).to_display_hex(), asset(2).to_display_hex()}};
    ASSERT_TRUE(f.session.process_ui_message(to));
    auto books = f.host.of<From::Msg::PublicOrders>();
    ASSERT_EQ(books.size(), 1u);
    ASSERT_EQ(books[0].list.size(), 1u);
    // A buy reaches the interface as direction 2, and the order's final false flag comes out as
    // two_step true.
    EXPECT_EQ(books[0].list[0].trade_dir, 2);
    EXPECT_TRUE(books[0].list[0].two_step);

    f.session.on_notification(mapi::Notification{mapi::PublicOrderCreatedNotif{
        sapi::PublicOrder{api::OrdId{2}, pair(), api::TradeDir::Sell, 7, api::NormalFloat::must(1.0), true}}});
    f.session.on_notification(mapi::Notification{mapi::PublicOrderRemovedNotif{pair(), api::OrdId{1}}});
    ASSERT_EQ(f.host.of<From::Msg::PublicOrderCreated>().size(), 1u);
    EXPECT_EQ(f.host.of<From::Msg::PublicOrderCreated>()[0].order_id.id, 2u);
    EXPECT_EQ(f.host.of<From::Msg::PublicOrderRemoved>()[0].id, 1u);

    // Subscribing again first ends the old subscription; a lost link reports an empty book.
    ASSERT_TRUE(f.session.process_ui_message(to));
    EXPECT_EQ(f.server.sent_of<mapi::UnsubscribeRequest>().size(), 1u);
    // The reset ends the link but keeps the subscription: start_session subscribes again below
    // without a new interface message.
    f.session.reset_session();
    EXPECT_TRUE(f.host.of<From::Msg::PublicOrders>().back().list.empty());
    f.server.sent.clear();
    f.session.start_session();
    EXPECT_EQ(f.server.sent_of<mapi::SubscribeRequest>().size(), 1u);
}

TEST(MarketSession, UtxosGoToTheServerOnlyForOnlineOrders)
{
    Fixture f;
    // The fill byte bf makes up the txid and both blinders, so a bf of 0 gives zero blinding
    // factors, which marks the output as unblinded. The vout differs per output and serves as its
    // label in the checks below.
    auto utxo = [](std::uint8_t asset_fill, std::uint8_t bf, std::uint32_t vout) {
        std::array<std::uint8_t, 32> b{};
        b.fill(bf);
        mapi::Utxo u;
        u.txid = api::Txid{b};
        u.vout = vout;
        u.asset = asset(asset_fill);
        u.asset_bf = api::BlindingFactor{base::Secret<32>{b}};
        u.value_bf = api::BlindingFactor{base::Secret<32>{b}};
        u.value = 1000;
        return MarketUtxo{std::move(u)};
    };
    f.host.utxos.push_back(utxo(1, 5, 0));
    f.host.utxos.push_back(utxo(1, 6, 1));
    f.host.utxos.push_back(utxo(1, 0, 2));  // unblinded: never handed over
    f.host.utxos.push_back(utxo(2, 7, 3));  // not the asset an order gives away
    f.session.start_session();
    EXPECT_TRUE(f.server.sent_of<mapi::AddUtxosRequest>().empty());

    sapi::OwnOrder order;
    order.order_id = api::OrdId{1};
    order.asset_pair = pair();
    // Selling gives away the base asset, asset(1), so of the four outputs the two blinded ones in
    // that asset, vouts 0 and 1, qualify.
    order.trade_dir = api::TradeDir::Sell;
    order.online = true;
    f.server.drop_one_utxo = true;
    f.session.on_notification(mapi::Notification{mapi::OwnOrderCreatedNotif{order}});
    auto adds = f.server.sent_of<mapi::AddUtxosRequest>();
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0]->utxos.size(), 2u);
    // Having sent its outputs, the session arms a short timer to compare again, which is how an
    // output the server dropped gets another chance.
    EXPECT_EQ(f.host.timers.back(), std::make_pair(MarketTimer::sync_utxos, std::chrono::seconds{3}));

    // Outputs the server already holds are not sent again.
    f.session.on_notification(mapi::Notification{mapi::UtxoAddedNotif{api::OutPoint{adds[0]->utxos[0].txid, 0}}});
    f.session.on_timer(MarketTimer::sync_utxos);
    adds = f.server.sent_of<mapi::AddUtxosRequest>();
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1]->utxos.size(), 1u);
    EXPECT_EQ(adds[1]->utxos[0].vout, 1u);

    // An output funding a two-step order in the same asset is never offered for the online one.
    f.host.utxos.push_back(utxo(1, 8, 4));
    sapi::OwnOrder two_step;
    two_step.order_id = api::OrdId{2};
    two_step.asset_pair = pair();
    two_step.trade_dir = api::TradeDir::Sell;
    two_step.online = false;
    two_step.offline_utxos = std::vector<api::OutPoint>{api::OutPoint{f.host.utxos.back().utxo.txid, 4}};
    f.session.on_notification(mapi::Notification{mapi::OwnOrderCreatedNotif{two_step}});
    f.session.on_timer(MarketTimer::sync_utxos);
    for (const auto& add : f.server.sent_of<mapi::AddUtxosRequest>()) {
        for (const auto& sent : add->utxos) EXPECT_NE(sent.vout, 4u) << "a two-step order's funding output was offered";
    }
}

}  // namespace
}  // namespace corvanta::client::market::test
