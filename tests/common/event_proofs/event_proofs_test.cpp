// Hash chain vectors (texts and heads computed independently with Node's SHA-256 from the
// literal texts below), signing cross-checked with wallycore, and the refusal rules.
#include "common/event_proofs/event_proofs.h"

#include <gtest/gtest.h>

#include "tests/support/oracle.h"

namespace corvanta::common::event_proofs {
namespace {

namespace mapi = api::market_api;
using api::NormalFloat;

const char* const LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const char* const USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
const char* const ADDR = "ex1qqurswpc8qurswpc8qurswpc8qurswpc80qyffv";

api::AssetPair pair()
{
    return api::AssetPair{*api::AssetId::from_display_hex(LBTC), *api::AssetId::from_display_hex(USDT)};
}
api::Address addr() { return *api::Address::parse(ADDR); }

// Builds a key whose 32 bytes all equal fill. key(1) is the signer that fresh() registers; key(2)
// serves as a foreign key.
liquid::PrivateKey key(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(fill);
    return *liquid::PrivateKey::from_bytes(b);
}

// The state is bound to the public half of key(1), which is why signed_event signs with fill 1
// unless told otherwise.
EventProofs fresh() { return make("prod", key(1).public_key()); }

// Sets only what the tests need. The members left alone show up in the hash text as "Sell" and
// private false, and the optional ones are absent from it.
mapi::ClientEvent add_order(std::uint64_t amount = 100000)
{
    mapi::AddOrderEvent e;
    e.asset_pair = pair();
    e.base_amount = amount;
    e.price = NormalFloat::must(1.0);
    e.receive_address = addr();
    e.change_address = addr();
    return mapi::ClientEvent{e};
}

// Signs against the state as it is at the time of the call. The signature covers the event hash,
// which depends on s.last_hash, so the result must be added before another event moves the head,
// or it is refused as stale.
mapi::EventWithSignature signed_event(const EventProofs& s, const mapi::ClientEvent& e, std::uint8_t key_fill = 1)
{
    return mapi::EventWithSignature{mapi::ClientEventWithSignature{e, sign_client_event(s, e, key(key_fill))}};
}
// Server events are wrapped without a signature; only client events carry one.
mapi::EventWithSignature server(mapi::ServerEvent::Variant e) { return mapi::EventWithSignature{mapi::ServerEventWithSignature{{e}}}; }
mapi::EventWithSignature swap(std::uint64_t id, std::uint64_t base_amount)
{
    mapi::NewSwapEvent e;
    e.order_id = api::OrdId{id};
    e.base_amount = base_amount;
    return server(e);
}
// Names the order and leaves the other members unset, which means "no change" to them. Callers
// fill in what they want to edit.
mapi::ClientEvent edit(std::uint64_t id)
{
    mapi::EditOrderEvent e;
    e.order_id = api::OrdId{id};
    return mapi::ClientEvent{e};
}
mapi::EventWithSignature created(std::uint64_t id, std::uint64_t at = 1)
{
    return server(mapi::OrderCreatedEvent{api::OrdId{id}, api::TimestampMs{at}});
}

TEST(EventProofs, NewStartsFromTheEnvironmentName)
{
    const auto s = fresh();
    EXPECT_EQ(base::to_hex(s.last_hash), "6754af9632a2745e85c293e5aac0863370d9bd3330b9938c00cadfd215227d77");
    EXPECT_EQ(s.count, 0u);
    // The environment name feeds the starting hash, so chains of two environments differ from the
    // first event on even with the same key.
    EXPECT_NE(make("testnet", key(1).public_key()).last_hash, s.last_hash);
}

TEST(EventProofs, HashVectorsForEveryEventKind)
{
    mapi::AddOrderEvent full;
    full.asset_pair = pair();
    // The largest 64-bit unsigned value: a detour through a double or a signed integer would
    // change its digits in the text.
    full.base_amount = 18446744073709551615ull;
    full.price = NormalFloat::must(0.5);
    full.price_tracking = NormalFloat::must(0.0001);
    // 1e-7 and 1e16 pin the exponent form of the number text, next to 0.5 and 0.0001, which are
    // written out in plain decimals. The text is hashed, so one differing character gives another
    // head.
    full.min_price = NormalFloat::must(1e-7);
    full.max_price = NormalFloat::must(1e16);
    full.trade_dir = api::TradeDir::Buy;
    full.ttl = api::DurationMs{60000};
    full.receive_address = addr();
    full.change_address = addr();
    full.private_ = true;
    full.client_order_id = "c-1";
    mapi::EditOrderEvent bare = std::get<mapi::EditOrderEvent>(edit(7).value);
    // Filled by position: order id, base amount, price, price tracking, minimum, maximum, then the
    // receive and change addresses. Swapping two prices would still compile, but the expected text
    // would no longer match.
    mapi::EditOrderEvent edit_all{api::OrdId{7}, 5, NormalFloat::must(1e16), NormalFloat::must(0.0001),
                                  NormalFloat::must(1e-7), NormalFloat::must(0.5), addr(), addr()};
    // All bytes are equal, so this value reads the same in either byte order and does not test the
    // order.
    auto txid = *api::Txid::from_display_hex("0101010101010101010101010101010101010101010101010101010101010101");
    mapi::NewSwapEvent swap{api::TimestampMs{0}, api::OrdId{42}, api::HistId{9}, 1, 2, NormalFloat::must(1.0), txid};

    // Copies as std::string, because + cannot join a raw literal with a const char*.
    const std::string L = LBTC, U = USDT, A = ADDR;
    struct Case {
        // A variant lets client and server events share one table; std::visit below hands the
        // concrete type to the hash functions.
        std::variant<mapi::ClientEvent, mapi::ServerEvent> event;
        std::string text;
        const char* head;
    };
    const Case cases[] = {
        {add_order(),
         R"({"Client":{"event":{"AddOrder":{"asset_pair":{"base":")" + L + R"(","quote":")" + U +
             R"("},"base_amount":100000,"price":1.0,"trade_dir":"Sell","receive_address":")" + A +
             R"(","change_address":")" + A + R"(","private":false}}}})",
         "6b3c1777cd95750b85094a3624e4f4adbbb6095e9703d343dcda7297c158bd26"},
        {mapi::ClientEvent{full},
         R"({"Client":{"event":{"AddOrder":{"asset_pair":{"base":")" + L + R"(","quote":")" + U +
             R"("},"base_amount":18446744073709551615,"price":0.5,"price_tracking":0.0001,"min_price":1e-7,"max_price":1e16,"trade_dir":"Buy","ttl":60000,"receive_address":")" +
             A + R"(","change_address":")" + A + R"(","private":true,"client_order_id":"c-1"}}}})",
         "da5b61020c871f30e32570e98a426cdc23344d70aec287021417237704c75096"},
        {mapi::ClientEvent{bare}, R"({"Client":{"event":{"EditOrder":{"order_id":7}}}})",
         "8265f6ba1035d11dab9cd89a7299fad1530e82e978dff77748070e1b443dcc15"},
        {mapi::ClientEvent{edit_all},
         R"({"Client":{"event":{"EditOrder":{"order_id":7,"base_amount":5,"price":1e16,"price_tracking":0.0001,"min_price":1e-7,"max_price":0.5,"receive_address":")" +
             A + R"(","change_address":")" + A + R"("}}}})",
         "bdb4cf1fb087fe4b22d559bfcd29db62fedc267a85ab100bc45ba89acbe565ff"},
        {mapi::ClientEvent{mapi::AckEvent{4294967295u}}, R"({"Client":{"event":{"Ack":{"nonce":4294967295}}}})",
         "17e3ff0b1dafbee287854bcb07753f5058ea2912865914dfde80855b37de115d"},
        {mapi::ServerEvent{mapi::OrderCreatedEvent{api::OrdId{42}, api::TimestampMs{1700000000000}}},
         R"({"Server":{"event":{"OrderCreated":{"order_id":42,"created_at":1700000000000}}}})",
         "c75908b04808b85d2d47fbc2a1a0e23fdffc8c0c42b4ddbf5d0dc478dba510de"},
        {mapi::ServerEvent{mapi::OrderEditedEvent{api::OrdId{42}, api::TimestampMs{1700000000001}}},
         R"({"Server":{"event":{"OrderEdited":{"order_id":42,"updated_at":1700000000001}}}})",
         "736880c3ecff7c05506689285a6ab7cd34f6c4853e106892f1e3da0a24ef086a"},
        {mapi::ServerEvent{mapi::OrderRemovedEvent{api::OrdId{42}}}, R"({"Server":{"event":{"OrderRemoved":{"order_id":42}}}})",
         "4d97ad39f1ff526346caea92ef12e0a04cfda1a95a78798b6c7e4a01ecc445d7"},
        {mapi::ServerEvent{swap},
         R"({"Server":{"event":{"NewSwap":{"created_at":0,"order_id":42,"hist_id":9,"base_amount":1,"quote_amount":2,"price":1.0,"txid":"0101010101010101010101010101010101010101010101010101010101010101"}}}})",
         "f90551f656036e1b7e45fdea49b0c66b3c5b7f0b111679dd1fe20c1fdb975a74"},
    };
    // One state serves all cases: event_hash does not advance it, so each head follows directly
    // from the starting hash and the order of the cases does not matter.
    const auto s = fresh();
    for (const auto& c : cases) {
        std::visit(
            [&](const auto& e) {
                // The text is compared apart from the head. If the text matches and the head does
                // not, the trouble lies in the hashing or the starting state rather than in the
                // serialization.
                EXPECT_EQ(mapi::event_hash_text(e), c.text);
                EXPECT_EQ(base::to_hex(event_hash(s, e)), c.head) << c.text;
            },
            c.event);
    }
}

TEST(EventProofs, SignaturesVerifyInWallycoreAndTheirsVerifyHere)
{
    auto s = fresh();
    const auto event = add_order();
    const auto sig = sign_client_event(s, event, key(1));
    EXPECT_EQ(sign_client_event(s, event, key(1)), sig);  // deterministic, state untouched
    const auto digest = base::to_hex(event_hash(s, event));
    const auto pub = key(1).public_key().to_hex();
    auto& oracle = test::Oracle::shared();
    // sign_client_event gives hex DER while the oracle verifies the compact form, hence the
    // conversion here and the reverse one for the oracle's own signature below.
    const auto compact = oracle.call("sig_from_der", {{"der", sig}}).get<std::string>();
    EXPECT_TRUE(oracle.call("ecdsa_verify", {{"pub", pub}, {"digest", digest}, {"sig", compact}}).get<bool>());

    const auto priv = base::to_hex(base::ByteSpan{key(1).secret().data(), 32});
    const auto theirs = oracle.call("ecdsa_sign", {{"priv", priv}, {"digest", digest}}).get<std::string>();
    const auto der = oracle.call("sig_to_der", {{"sig", theirs}}).get<std::string>();
    // The state has not moved since digest was computed, so the oracle's signature still fits.
    // Adding the event now also checks that a signature made elsewhere is accepted.
    ASSERT_TRUE(add_event(s, mapi::EventWithSignature{mapi::ClientEventWithSignature{event, der}}));
    EXPECT_EQ(s.count, 1u);
    ASSERT_EQ(s.pending_orders.size(), 1u);
    // A pending order has no server time yet; OrderCreated brings it.
    EXPECT_EQ(s.pending_orders[0].created_at.millis(), 0u);
}

TEST(EventProofs, OrderLifecycle)
{
    auto s = fresh();
    ASSERT_TRUE(add_event(s, signed_event(s, add_order(1000))));
    ASSERT_TRUE(add_event(s, created(5, 77)));
    ASSERT_TRUE(s.pending_orders.empty());
    // The confirmation moves the order from pending to active under the server's id and takes over
    // the server's time.
    ASSERT_EQ(s.active_orders.at(api::OrdId{5}).created_at.millis(), 77u);

    auto change = edit(5);
    std::get<mapi::EditOrderEvent>(change.value).base_amount = 400;
    std::get<mapi::EditOrderEvent>(change.value).price = NormalFloat::must(2.0);
    ASSERT_TRUE(add_event(s, signed_event(s, change)));
    // This reference is read after several later events, so it relies on the entry keeping its
    // place in active_orders. The removal near the end of the test ends its life, and it is not
    // read after that.
    const auto& order = s.active_orders.at(api::OrdId{5});
    EXPECT_EQ(order.base_amount, 400u);
    EXPECT_EQ(order.price, NormalFloat::must(2.0));
    EXPECT_EQ(order.receive_address, addr());  // unset members keep their value

    ASSERT_TRUE(add_event(s, server(mapi::OrderEditedEvent{api::OrdId{5}, api::TimestampMs{90}})));
    // The edit confirmation overwrites created_at with its own time, 77 becoming 90.
    EXPECT_EQ(order.created_at.millis(), 90u);
    ASSERT_TRUE(add_event(s, swap(5, 150)));
    // A swap takes its amount off the order: 400 - 150 = 250. The next one asks for 1000 of those
    // 250.
    EXPECT_EQ(order.base_amount, 250u);
    ASSERT_TRUE(add_event(s, swap(5, 1000)));
    EXPECT_EQ(order.base_amount, 0u);  // clamped, not wrapped
    // A swap for an id that is not active is accepted, unlike an edit or a removal of one, which
    // is refused.
    ASSERT_TRUE(add_event(s, swap(99, 1)));
    ASSERT_TRUE(add_event(s, signed_event(s, mapi::ClientEvent{mapi::AckEvent{3}})));
    ASSERT_TRUE(add_event(s, server(mapi::OrderRemovedEvent{api::OrdId{5}})));
    EXPECT_TRUE(s.active_orders.empty());
    // Nine events were added. The swap for unknown order 99 and the Ack change no order but still
    // count.
    EXPECT_EQ(s.count, 9u);
}

TEST(EventProofs, RefusedEventsLeaveTheStateAlone)
{
    auto s = fresh();
    ASSERT_TRUE(add_event(s, signed_event(s, add_order())));
    ASSERT_TRUE(add_event(s, created(5)));
    ASSERT_TRUE(add_event(s, signed_event(s, add_order(7))));  // now one pending, one active

    // Signed against the current head and kept. The zero-amount swap on the next line takes
    // nothing off order 5 but moves the head, which makes this signature stale.
    const auto stale = signed_event(s, mapi::ClientEvent{mapi::AckEvent{1}});
    ASSERT_TRUE(add_event(s, swap(5, 0)));

    struct Case {
        const char* name;
        mapi::EventWithSignature event;
        // Compared as a prefix of the error text, so a case may leave the detail at the end open,
        // as "not hex" does.
        std::string error;
    };
    auto bad_hex = signed_event(s, mapi::ClientEvent{mapi::AckEvent{1}});
    std::get<mapi::ClientEventWithSignature>(bad_hex.value).signature = "zz";
    auto bad_der = signed_event(s, mapi::ClientEvent{mapi::AckEvent{1}});
    // Valid hex, but an empty DER sequence without the two integers of a signature. It gets past
    // the hex step and fails in the DER step.
    std::get<mapi::ClientEventWithSignature>(bad_der.value).signature = "3000";
    // The signed events here are all made for the same head. They stay valid through the whole
    // loop only because a refused event leaves that head alone; otherwise "second pending" and
    // "edit unknown" would stop at the signature check and not reach their own rule.
    const Case cases[] = {
        {"stale signature", stale, "signature verification failed: signature failed verification"},
        {"other key", signed_event(s, mapi::ClientEvent{mapi::AckEvent{1}}, 2),
         "signature verification failed: signature failed verification"},
        {"not hex", bad_hex, "invalid signature: "},
        {"not DER", bad_der, "invalid signature: invalid DER signature"},
        {"second pending", signed_event(s, add_order(9)), "Condition failed: `self.pending_orders.is_empty()`"},
        {"edit unknown", signed_event(s, edit(6)),
         "can't find order 6"},
        {"duplicate id", created(5), "Condition failed: `!self.active_orders.contains_key(order_id)`"},
        {"edited unknown", server(mapi::OrderEditedEvent{api::OrdId{6}, {}}), "can't find order 6"},
        {"removed unknown", server(mapi::OrderRemovedEvent{api::OrdId{6}}), "can't find order 6"},
    };
    for (const auto& c : cases) {
        // Copies of all four parts of the state, taken anew for each case, so a partial change is
        // pinned to the event that caused it.
        const auto before_hash = s.last_hash;
        const auto before_count = s.count;
        const auto before_pending = s.pending_orders;
        const auto before_active = s.active_orders;
        auto r = add_event(s, c.event);
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().text().rfind(c.error, 0), 0u) << c.name << ": " << r.error().text();
        EXPECT_EQ(s.last_hash, before_hash) << c.name;
        EXPECT_EQ(s.count, before_count) << c.name;
        EXPECT_EQ(s.pending_orders, before_pending) << c.name;  // incl. the duplicate id: pending order kept
        EXPECT_EQ(s.active_orders, before_active) << c.name;
    }

    // The pending order kept after the refused duplicate still confirms under a fresh id.
    ASSERT_TRUE(add_event(s, created(8)));
    // 7 is the amount of the order that has been pending since before the refusals.
    EXPECT_EQ(s.active_orders.at(api::OrdId{8}).base_amount, 7u);

    // With nothing pending, OrderCreated fails with its own message, distinct from the duplicate
    // id case above.
    auto empty = fresh();
    auto r = add_event(empty, created(3));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "can't find pending order 3");
}

}  // namespace
}  // namespace corvanta::common::event_proofs
