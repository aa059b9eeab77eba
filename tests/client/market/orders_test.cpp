// Online orders, charts and history end to end against the in-process market server, whose
// copy of the event log checks every signature the session makes.
#include <gtest/gtest.h>

#include "tests/client/market/fake_market.h"

namespace corvanta::client::market::test {
namespace {

using From = protocol::From;

struct Fixture {
    FakeMarket server;
    FakeHost host;
    MarketSession session{server, host, MarketConfig{"prod", PREFIX, std::chrono::seconds{40}}};
    explicit Fixture(bool software = true)
    {
        if (software) session.set_keys(software_keys());
        session.start_session();
        server.deliver(session);
    }
};

protocol::To::OrderSubmit submit(std::optional<double> price = 0.5)
{
    protocol::To::OrderSubmit s;
    s.asset_pair = protocol::AssetPair{asset(1).to_display_hex(), asset(2).to_display_hex()};
    s.base_amount = 100000;
    s.price = price;
    s.trade_dir = 1;
    s.ttl_seconds = 90;
    return s;
}

TEST(MarketOrders, SubmitEditCancelOnline)
{
    Fixture f;
    const auto handed = f.host.addresses_handed;
    f.session.submit_order(submit());
    auto results = f.host.of<From::Msg::OrderSubmit>();
    ASSERT_EQ(results.size(), 1u);
    const auto* ok = std::get_if<From::OrderSubmit::Result::SubmitSucceed>(&results[0].result);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->value.ttl_seconds, 90u);
    EXPECT_FALSE(ok->value.two_step);
    EXPECT_EQ(f.host.addresses_handed, handed + 2);  // fresh receive and change addresses
    const auto id = ok->value.order_id.id;

    f.server.deliver(f.session);  // AddOrder, OrderCreated, own_order_created
    const auto& proofs = f.session.keys()->event_proofs;
    ASSERT_TRUE(proofs.active_orders.contains(api::OrdId{id}));
    EXPECT_EQ(f.host.of<From::Msg::OwnOrderCreated>().size(), 1u);
    EXPECT_TRUE(f.session.own_orders().contains(api::OrdId{id}));

    protocol::To::OrderEdit edit;
    edit.order_id.id = id;
    edit.base_amount = 5000;
    edit.price = 0.75;
    f.session.edit_order(edit);
    ASSERT_EQ(f.host.of<From::Msg::OrderEdit>().size(), 1u);
    EXPECT_TRUE(f.host.of<From::Msg::OrderEdit>()[0].success);
    f.server.deliver(f.session);
    EXPECT_EQ(proofs.active_orders.at(api::OrdId{id}).base_amount, 5000u);

    protocol::To::OrderCancel cancel;
    cancel.order_id.id = id;
    f.session.cancel_order(cancel);
    EXPECT_TRUE(f.host.of<From::Msg::OrderCancel>()[0].success);
    f.server.deliver(f.session);
    EXPECT_TRUE(proofs.active_orders.empty());
    EXPECT_EQ(f.host.of<From::Msg::OwnOrderRemoved>()[0].id, id);
    EXPECT_FALSE(f.session.own_orders().contains(api::OrdId{id}));

    // A second cancel is the server's error, reported with its text.
    f.session.cancel_order(cancel);
    const auto second = f.host.of<From::Msg::OrderCancel>()[1];
    EXPECT_FALSE(second.success);
    EXPECT_EQ(second.error_msg, "Server error: unknown order");
}

TEST(MarketOrders, StaleSignatureIsRefusedByTheServer)
{
    Fixture f;
    f.session.submit_order(submit());
    const auto id = std::get<From::OrderSubmit::Result::SubmitSucceed>(f.host.of<From::Msg::OrderSubmit>()[0].result)
                        .value.order_id.id;
    // The notifications are not delivered: our head lags the server's, so the edit's
    // signature is over a history the server has moved past.
    protocol::To::OrderEdit edit;
    edit.order_id.id = id;
    edit.price = 0.6;
    f.session.edit_order(edit);
    const auto result = f.host.of<From::Msg::OrderEdit>()[0];
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error_msg, "Server error: signature verification failed: signature failed verification");
}

TEST(MarketOrders, RefusedSubmissions)
{
    Fixture jade{false};
    jade.session.submit_order(submit());
    auto r = std::get<From::OrderSubmit::Result::Error>(jade.host.of<From::Msg::OrderSubmit>()[0].result);
    EXPECT_EQ(r.value, "Jade can't submit online orders");
    EXPECT_TRUE(jade.server.sent_of<mapi::AddOrderRequest>().empty());

    Fixture f;
    struct Case {
        protocol::To::OrderSubmit request;
        std::string error;
    };
    auto bad_tracking = submit();
    bad_tracking.price_tracking = 1e-310;
    auto bad_dir = submit();
    bad_dir.trade_dir = 3;
    const Case cases[] = {
        {submit(std::numeric_limits<double>::infinity()), "price must be valid"},
        {bad_tracking, "price_tracking must be valid"},
        {bad_dir, "invalid trade_dir: 3"},
    };
    for (const auto& c : cases) {
        f.host.ui.clear();
        f.session.submit_order(c.request);
        auto e = std::get<From::OrderSubmit::Result::Error>(f.host.of<From::Msg::OrderSubmit>()[0].result);
        EXPECT_EQ(e.value, c.error);
    }
    EXPECT_TRUE(f.server.sent_of<mapi::AddOrderRequest>().empty());
}

TEST(MarketOrders, ChartsAndUpdatesForTheWatchedPairOnly)
{
    Fixture f;
    protocol::To to;
    to.msg = protocol::To::Msg::ChartsSubscribe{protocol::AssetPair{asset(1).to_display_hex(), asset(2).to_display_hex()}};
    ASSERT_TRUE(f.session.process_ui_message(to));
    const auto charts = f.host.of<From::Msg::ChartsSubscribe>();
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0].data.size(), 1u);
    EXPECT_EQ(charts[0].data[0].low, 0.5);

    const sapi::ChartPoint point{"t", 1, 1, 1, 1, 1};
    f.session.on_notification(mapi::Notification{mapi::ChartUpdateNotif{pair(1, 2), point}});
    f.session.on_notification(mapi::Notification{mapi::ChartUpdateNotif{pair(3, 2), point}});
    EXPECT_EQ(f.host.of<From::Msg::ChartsUpdate>().size(), 1u);

    protocol::To off;
    off.msg = protocol::To::Msg::ChartsUnsubscribe{};
    ASSERT_TRUE(f.session.process_ui_message(off));
    EXPECT_EQ(f.server.sent_of<mapi::ChartUnsubRequest>().size(), 1u);
    f.session.on_notification(mapi::Notification{mapi::ChartUpdateNotif{pair(1, 2), point}});
    EXPECT_EQ(f.host.of<From::Msg::ChartsUpdate>().size(), 1u);
    ASSERT_TRUE(f.session.process_ui_message(off));  // nothing to end: nothing sent
    EXPECT_EQ(f.server.sent_of<mapi::ChartUnsubRequest>().size(), 1u);
}

TEST(MarketOrders, HistoryPagesAndUpdates)
{
    Fixture f;
    for (std::uint64_t i = 0; i < 5; ++i) {
        sapi::HistoryOrder h;
        h.id = api::HistId{i};
        h.asset_pair = pair();
        h.status = api::HistStatus::Confirmed;
        h.price = api::NormalFloat::must(1.5);
        if (i == 0) h.txid = api::Txid{std::array<std::uint8_t, 32>{1}};
        f.server.history.push_back(h);
    }
    protocol::To::LoadHistory page;
    page.skip = 1;
    page.count = 2;
    f.session.load_history(page);
    auto pages = f.host.of<From::Msg::LoadHistory>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].total, 5u);
    ASSERT_EQ(pages[0].list.size(), 2u);
    EXPECT_EQ(pages[0].list[0].id, 1u);
    EXPECT_EQ(pages[0].list[0].status, 2);
    EXPECT_FALSE(pages[0].list[0].txid);

    f.session.on_notification(mapi::Notification{mapi::HistoryUpdatedNotif{f.server.history[0], true}});
    const auto updates = f.host.of<From::Msg::HistoryUpdated>();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(updates[0].is_new);
    EXPECT_EQ(updates[0].order.txid->size(), 64u);

    f.server.up = false;
    f.session.load_history(page);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], "History loading failed: Disconnected");
}

TEST(MarketOrders, MarketPriceAndOwnOrderConversion)
{
    Fixture f;
    f.session.on_notification(
        mapi::Notification{mapi::MarketPriceNotif{pair(), api::NormalFloat::must(2.5), std::nullopt}});
    const auto prices = f.host.of<From::Msg::MarketPrice>();
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].ind_price, 2.5);
    EXPECT_FALSE(prices[0].last_price);

    sapi::OwnOrder order;
    order.order_id = api::OrdId{3};
    order.asset_pair = pair();
    order.ttl = api::DurationMs{90500};
    order.trade_dir = api::TradeDir::Buy;
    order.price = api::NormalFloat::must(0.25);
    f.session.on_notification(mapi::Notification{mapi::OwnOrderCreatedNotif{order}});
    const auto created = f.host.of<From::Msg::OwnOrderCreated>();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].ttl_seconds, 90u);
    EXPECT_TRUE(created[0].two_step);
    EXPECT_EQ(created[0].trade_dir, 2);
    EXPECT_EQ(created[0].asset_pair.base, asset(1).to_display_hex());
}

}  // namespace
}  // namespace corvanta::client::market::test
