// Market API: request texts, response and notification reading, order-book event texts.
#include <gtest/gtest.h>

#include "api/server_api.h"
#include "tests/api/test_support.h"

namespace corvanta::api::market_api {
namespace {

using test::ADDR_EX;
using test::ADDR_LQ;
using test::ASSET_A;
using test::ASSET_B;
using test::read_error;
using test::strip_position;
using test::TXID;

// The parse results are dereferenced unchecked, which relies on the shared constants being valid
// asset ids.
AssetPair pair_ab() { return AssetPair{*AssetId::from_display_hex(ASSET_A), *AssetId::from_display_hex(ASSET_B)}; }
// The JSON twin of pair_ab, with the same asset as base and the same as quote. Change both
// together, or the exact-text checks compare different pairs.
std::string pair_json() { return R"({"base":")" + ASSET_A + R"(","quote":")" + ASSET_B + R"("})"; }
// For addresses known to be valid only, as the result is not checked; tests of refused addresses
// call Address::parse themselves.
Address addr(const std::string& s) { return *Address::parse(s); }

TEST(MarketRequests, ExactTexts)
{
    // Members left unset here still appear in the text: optional ones as null and the private flag
    // as false. The comparison also fixes the member order and the .0 on a whole price.
    AddOrderRequest order;
    order.asset_pair = pair_ab();
    order.base_amount = 1000;
    order.price = 20000.0;
    order.trade_dir = TradeDir::Buy;
    order.receive_address = addr(ADDR_LQ);
    order.change_address = addr(ADDR_EX);
    EXPECT_EQ(serialize_market_request(Request{order}),
              R"({"add_order":{"asset_pair":)" + pair_json() +
                  R"(,"base_amount":1000,"price":20000.0,"price_tracking":null,"min_price":null,"max_price":null,"trade_dir":"Buy","ttl":null,"receive_address":")" +
                  ADDR_LQ + R"(","change_address":")" + ADDR_EX +
                  R"(","private":false,"client_order_id":null,"signature":null}})");

    // The token is a secret type, yet it has to be written in clear here, because this text is
    // what gets sent. Masking belongs to the diagnostic form alone.
    LoginRequest login;
    login.token = SecretText{"tok"};
    login.is_jade = true;
    EXPECT_EQ(serialize_market_request(Request{std::move(login)}),
              R"({"login":{"token":"tok","is_mobile":false,"is_jade":true,"event_count":0}})");

    // The outpoint is parsed from the plain "txid:3" form but written with the [elements] prefix,
    // so the two texts differ on purpose.
    const auto outpoint = *OutPoint::parse(TXID + ":3");
    EXPECT_EQ(serialize_market_request(Request{RemoveUtxosRequest{{outpoint}}}),
              R"({"remove_utxos":{"utxos":["[elements])" + TXID + R"(:3"]}})");
    // A request without members is written as an empty object, not as null or a bare name.
    EXPECT_EQ(serialize_market_request(Request{StopQuotesRequest{}}), R"({"stop_quotes":{}})");

    StartQuotesRequest quotes;
    quotes.asset_pair = pair_ab();
    quotes.amount = 5;
    quotes.receive_address = addr(ADDR_LQ);
    quotes.change_address = addr(ADDR_LQ);
    quotes.order_id = OrdId{77};
    // Only the tail with the order id and the defaults is compared; an order id is written as a
    // bare number, not as an object.
    const auto q = serialize_market_request(Request{std::move(quotes)});
    EXPECT_NE(q.find(R"("order_id":77,"private_id":null,"instant_swap":false,"dealer_filter":null)"), std::string::npos) << q;

    Utxo utxo;
    utxo.txid = *Txid::from_display_hex(TXID);
    utxo.vout = 1;
    utxo.asset = *AssetId::from_display_hex(ASSET_A);
    // The two blinding factors end in 01 and 02, so writing one in the place of the other would
    // show up in the exact text below.
    utxo.asset_bf = *BlindingFactor::from_display_hex(std::string(62, '0') + "01");
    utxo.value = 5;
    utxo.value_bf = *BlindingFactor::from_display_hex(std::string(62, '0') + "02");
    AddUtxosRequest add;
    // A clone goes into the request because the original is still needed at the end of the test,
    // for its diagnostic form. The request itself must carry the factors in clear.
    add.utxos.push_back(utxo.clone());
    EXPECT_EQ(serialize_market_request(Request{std::move(add)}),
              R"({"add_utxos":{"utxos":[{"txid":")" + TXID + R"(","vout":1,"asset":")" + ASSET_A + R"(","asset_bf":")" +
                  std::string(62, '0') + R"(01","value":5,"value_bf":")" + std::string(62, '0') +
                  R"(02","redeem_script":null}]}})");
    // Blinding factors are secrets: never in diagnostic forms.
    EXPECT_EQ(json::diag_text(utxo).find(std::string(62, '0') + "01"), std::string::npos);
}

TEST(MarketRequests, OfflineOrderWitnessAndKeys)
{
    AddOfflineRequest off;
    off.asset_pair = pair_ab();
    off.input_utxo.txid = *Txid::from_display_hex(TXID);
    // One witness item with three bytes and one with none: bytes are written as an array of
    // numbers rather than as hex, and an empty item stays in the list as [].
    off.input_witness = {ByteArray{{0, 255, 7}}, ByteArray{}};
    off.output_address = addr(ADDR_LQ);
    off.output_ephemeral_sk = *SecretKey::from_hex(std::string(63, '0') + "1");
    const auto text = serialize_market_request(Request{std::move(off)});
    EXPECT_NE(text.find(R"("input_witness":[[0,255,7],[]])"), std::string::npos);
    // The two closing braces are part of the search, so this also requires the key to be the last
    // member of the request.
    EXPECT_NE(text.find(R"("output_ephemeral_sk":")" + std::string(63, '0') + "1\"}}"), std::string::npos);
}

// Puts a market response into a successful reply to request 1. The argument must be the complete
// variant text, with its own braces or quotes.
std::string market_ok(const std::string& kind_object)
{
    return R"({"Response":[{"Int":1},{"Ok":{"Market":)" + kind_object + "}}]}";
}

// The pointer leads into the caller's message, so that message must be a named variable that
// outlives its use. A failed read gives a null pointer; a notification, an error reply or a reply
// outside the market API makes std::get throw.
const Response* market_response(const base::Result<server_api::ResponseMessage>& msg)
{
    if (!msg) return nullptr;
    const auto& frame = std::get<server_api::ResponseFrame>(msg->value);
    return &std::get<Response>(std::get<server_api::Response>(frame.result.value).value);
}

TEST(MarketResponses, Reads)
{
    // A record without members accepts an empty object, an empty array and an object whose members
    // are all unknown. Null and an array with an element are not accepted, as the table below
    // shows.
    EXPECT_TRUE(server_api::parse_response_message(market_ok(R"({"cancel_order":{}})")));
    EXPECT_TRUE(server_api::parse_response_message(market_ok(R"({"cancel_order":[]})")));
    EXPECT_TRUE(server_api::parse_response_message(market_ok(R"({"cancel_order":{"x":1}})")));
    const std::pair<std::string, std::string> bad[] = {
        {R"({"cancel_order":null})", "invalid type: null, expected struct CancelOrderResponse"},
        {R"({"withdraw":{}})", "unknown variant `withdraw`, expected one of `list_markets`, `challenge`"},
        {R"("ack")", "invalid type: unit variant, expected newtype variant"},
        {R"("cancel_order")", "invalid type: unit variant, expected newtype variant"},
        {R"({"cancel_order":[1]})", "trailing characters"},
    };
    for (const auto& [body, prefix] : bad) {
        auto m = server_api::parse_response_message(market_ok(body));
        ASSERT_FALSE(m) << body;
        // Only the start is compared, since the texts go on with the remaining variant names or
        // with the position of the error.
        EXPECT_TRUE(m.error().text().starts_with(prefix)) << m.error().text();
    }

    // Holds the same outpoint twice, without and with the [elements] prefix. Both spellings must
    // read to equal values, which the last check of this block compares.
    const auto outpoints = market_ok(R"({"add_utxos":{"utxos":[")" + TXID + R"(:0","[elements])" + TXID + R"(:0"]}})");
    auto m = server_api::parse_response_message(outpoints);
    ASSERT_TRUE(m) << m.error().text();
    const auto& added = std::get<AddUtxosResponse>(market_response(m)->value);
    // Has to stop the test on failure, because the next line indexes both elements.
    ASSERT_EQ(added.utxos.size(), 2u);
    EXPECT_EQ(added.utxos[0], added.utxos[1]);

    const auto quote = [](const std::string& change) {
        // The argument is placed straight after the key's closing quote, so a non-empty one must
        // begin with a comma.
        return R"({"pset":"cHNldP8=","ttl":30000,"receive_ephemeral_sk":")" + std::string(63, '0') + "1\"" + change + "}";
    };
    EXPECT_EQ(read_error<GetQuoteResponse>(quote("")), "");
    // The change key is optional, and null means the same as leaving it out.
    EXPECT_EQ(read_error<GetQuoteResponse>(quote(",\"change_ephemeral_sk\":null")), "");
    EXPECT_NE(read_error<GetQuoteResponse>(R"({"pset":"p","ttl":1,"receive_ephemeral_sk":")" + std::string(64, '0') + "\"}"), "");
    const auto zero = read_error<GetQuoteResponse>(R"({"pset":"p","ttl":1,"receive_ephemeral_sk":")" + std::string(64, '0') + "\"}");
    EXPECT_EQ(zero.find(std::string(64, '0')), std::string::npos) << "secret key text must not appear in errors";

    const auto order = [](const std::string& price) {
        // The price goes in as raw text, so a case decides for itself between integer, decimal and
        // exponent form.
        return R"({"asset_pair":)" + pair_json() + R"(,"trade_dir":"Sell","amount":1,"price":)" + price +
               R"(,"fee_asset":"Quote","online":true})";
    };
    // 5e-324 is the smallest positive double and subnormal. Such prices are refused, while zero,
    // which isn't a normal number either, is allowed.
    EXPECT_EQ(strip_position(read_error<GetOrderResponse>(order("5e-324"))), "invalid float value: 5e-324");
    EXPECT_EQ(read_error<GetOrderResponse>(order("0")), "");
    // A price may be written without a fraction: an integer is accepted where a float is expected,
    // although the reverse is refused for integer members.
    EXPECT_EQ(read_error<GetOrderResponse>(order("20000")), "");
    EXPECT_EQ(read_error<LoadHistoryResponse>(R"({"list":[],"total":0})"), "");
}

TEST(MarketResponses, OwnOrders)
{
    const auto own = [](const std::string& extra) {
        return R"({"order_id":1,"created_at":2,"asset_pair":)" + pair_json() +
               R"(,"price":1.5,"orig_amount":10,"active_amount":5,"trade_dir":"Buy","online":true)" + extra + "}";
    };
    // The receive address is required, while the change address may be null or, as in the case
    // with offline UTXOs below, absent altogether.
    EXPECT_EQ(read_error<OwnOrder>(own(R"(,"receive_address":")" + ADDR_LQ + R"(","change_address":null)")), "");
    EXPECT_EQ(strip_position(read_error<OwnOrder>(own(""))), "missing field `receive_address`");
    // Addresses are checked while the record is read, so a malformed one fails the whole order
    // instead of arriving as plain text.
    EXPECT_NE(read_error<OwnOrder>(own(R"(,"receive_address":"lq1notanaddress")")), "");
    const auto with_utxos = own(R"(,"receive_address":")" + ADDR_LQ + R"(","offline_utxos":["[elements])" + TXID + R"(:7"])");
    EXPECT_EQ(read_error<OwnOrder>(with_utxos), "");
    // In the array form the first element is the order id, so the string fails there, before the
    // count of elements matters.
    EXPECT_EQ(strip_position(read_error<OwnOrder>(R"(["x"])")), "invalid type: string \"x\", expected tuple struct OrdId");
}

TEST(MarketNotifications, ReadAndRefuse)
{
    const auto notif = [](const std::string& market) { return R"({"Notification":{"Market":)" + market + "}}"; };
    // The prices of a market may be absent, null or 0. The removed market uses the array form of a
    // record with one member, so its brackets are not a list of pairs. Other rows hold the largest
    // u32 nonce and u64 amounts, an event's members in swapped order, an empty signature and an
    // unknown member.
    const std::string good[] = {
        R"({"market_price":{"asset_pair":)" + pair_json() + "}}",
        R"({"market_price":{"asset_pair":)" + pair_json() + R"(,"ind_price":null,"last_price":0}})",
        R"({"market_removed":[)" + pair_json() + "]}",
        R"({"quote":{"quote_sub_id":1,"asset_pair":)" + pair_json() +
            R"(,"asset_type":"Base","amount":5,"trade_dir":"Sell","status":{"Error":{"error_msg":"no"}}}})",
        R"({"new_event":{"event":{"Client":{"event":{"Ack":{"nonce":4294967295}},"signature":""}}}})",
        R"({"new_event":{"event":{"Client":{"signature":"s","event":{"Ack":{"nonce":1}}}}}})",
        R"({"new_event":{"event":{"Server":{"event":{"OrderCreated":{"order_id":5,"created_at":1000}}}}}})",
        R"({"public_order_created":{"order":{"order_id":18446744073709551615,"asset_pair":)" + pair_json() +
            R"(,"trade_dir":"Buy","amount":18446744073709551615,"price":2,"online":false,"extra":[1,2,3]}}})",
    };
    for (const auto& g : good) EXPECT_TRUE(server_api::parse_response_message(notif(g))) << g;

    // The nonce 4294967296 is one past the largest u32. The chart_update row gives a variant
    // object a second key, which is refused even though the first one reads. Numbers in quotes are
    // not converted, 1e-310 is subnormal, and an outpoint needs an index after the colon, written
    // without a leading zero.
    const std::pair<std::string, std::string> bad[] = {
        {R"("quote")", "invalid type: unit variant, expected newtype variant"},
        {R"({"order_cancelled":{}})", "unknown variant `order_cancelled`, expected one of `market_added`"},
        {R"({"market_removed":[]})", "invalid length 0, expected struct MarketRemovedNotif with 1 element"},
        {R"({"market_price":{"asset_pair":)" + pair_json() + "},\"chart_update\":{}}", "invalid value: map"},
        {R"({"new_event":{"event":{"Client":{"event":{"Ack":{"nonce":4294967296}},"signature":""}}}})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"new_event":{"event":{"Server":{"event":{"OrderCreated":{"order_id":5}}}}}})", "missing field `created_at`"},
        {R"({"new_event":{"event":{"Client":{"event":{"Cancel":{}},"signature":"s"}}}})", "unknown variant `Cancel`"},
        {R"({"quote":{"quote_sub_id":1,"asset_pair":)" + pair_json() +
             R"(,"asset_type":"Base","amount":5,"trade_dir":"Sell","status":{"Success":{"quote_id":1,"base_amount":1,"quote_amount":1,"server_fee":1,"fixed_fee":1}}}})",
         "missing field `ttl`"},
        {R"({"quote":{"quote_sub_id":1,"asset_pair":)" + pair_json() +
             R"(,"asset_type":"Base","amount":5,"trade_dir":"Sell","status":"Success"}})",
         "invalid type: unit variant, expected struct variant QuoteStatus::Success"},
        {R"({"market_price":{"asset_pair":)" + pair_json() + R"(,"ind_price":1e-310}})", "invalid float value: 1e-310"},
        {R"({"market_price":{"asset_pair":)" + pair_json() + R"(,"ind_price":"1.5"}})", "invalid type: string \"1.5\", expected f64"},
        {R"({"history_updated":{"order":{"id":1,"order_id":2,"asset_pair":)" + pair_json() +
             R"(,"trade_dir":"Buy","base_amount":1,"quote_amount":1,"price":1,"status":"Unknown"},"is_new":true}})",
         "unknown variant `Unknown`"},
        {R"({"utxo_added":{"utxo":")" + TXID + R"("}})", "invalid value"},
        {R"({"utxo_added":{"utxo":")" + TXID + R"(:01"}})", "invalid value"},
    };
    for (const auto& [body, prefix] : bad) {
        auto m = server_api::parse_response_message(notif(body));
        ASSERT_FALSE(m) << body;
        EXPECT_TRUE(m.error().text().starts_with(prefix)) << body << " -> " << m.error().text();
    }
}

TEST(OrderBookEvents, HashTexts)
{
    // The text to be hashed holds the event alone inside its Server or Client wrapper. The client
    // form has no signature member, unlike the client events read from notifications above.
    EXPECT_EQ(event_hash_text(ServerEvent{OrderRemovedEvent{OrdId{42}}}),
              R"({"Server":{"event":{"OrderRemoved":{"order_id":42}}}})");
    EditOrderEvent edit;
    edit.order_id = OrdId{7};
    // Unset optional members are left out of events, whereas requests write them as null. Since
    // hashes depend on the exact bytes, the two styles must not be mixed.
    EXPECT_EQ(json::write_text(ClientEvent{edit}), R"({"EditOrder":{"order_id":7}})");
    AddOrderEvent add;
    add.asset_pair = pair_ab();
    add.base_amount = 10;
    add.price = NormalFloat::must(100);
    add.receive_address = addr(ADDR_LQ);
    add.change_address = addr(ADDR_LQ);
    // The trade direction was never set above, so Sell is the default of a new event and ends up
    // in the hashed text. The price of 100 is written as 100.0.
    EXPECT_EQ(event_hash_text(ClientEvent{add}),
              R"({"Client":{"event":{"AddOrder":{"asset_pair":)" + pair_json() +
                  R"(,"base_amount":10,"price":100.0,"trade_dir":"Sell","receive_address":")" + ADDR_LQ +
                  R"(","change_address":")" + ADDR_LQ + R"(","private":false}}}})");
    // Filled by position, so the order of the members matters here. The numbers 1 to 5 are all
    // different, which makes any two swapped members visible in the text.
    NewSwapEvent swap{TimestampMs{1}, OrdId{2}, HistId{3}, 4, 5, NormalFloat::must(1.5e-7), *Txid::from_display_hex(TXID)};
    const auto text = json::write_text(ServerEvent{swap});
    EXPECT_EQ(text, R"({"NewSwap":{"created_at":1,"order_id":2,"hist_id":3,"base_amount":4,"quote_amount":5,"price":1.5e-7,"txid":")" +
                        TXID + R"("}})");
    EXPECT_EQ(test::reread<ServerEvent>(text), text);
    // A read event written back hashes identically: absent and null optionals both disappear.
    const auto with_nulls = R"({"EditOrder":{"order_id":7,"price":null,"base_amount":null}})";
    EXPECT_EQ(test::reread<ClientEvent>(with_nulls), R"({"EditOrder":{"order_id":7}})");
}

TEST(Addresses, EncodingsOfEveryNetwork)
{
    for (const auto& a : {test::ADDR_LQ, test::ADDR_EX, test::ADDR_TLQ, test::ADDR_EL, test::ADDR_LQ_TR, test::ADDR_B58,
                          test::ADDR_CB58}) {
        EXPECT_TRUE(Address::parse(a)) << a;
        auto broken = a;
        // Replaces the third character from the end with q, or with p if it already was q, so the
        // text always changes. Both letters belong to the Bech32 and the Base58 alphabets, so the
        // refusal has to come from the checksum and not from an illegal character.
        broken[broken.size() - 3] = broken[broken.size() - 3] == 'q' ? 'p' : 'q';
        EXPECT_FALSE(Address::parse(broken)) << broken;
    }
    EXPECT_FALSE(Address::parse(""));
    // The bc prefix marks a Bitcoin address, which must not be taken for one of the networks
    // above.
    EXPECT_FALSE(Address::parse("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"));
}

}  // namespace
}  // namespace corvanta::api::market_api
