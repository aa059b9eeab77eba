// Every notification kind and a frame for each family of responses, written with the member names
// and order of the records: each must read, and write back byte for byte.
#include <gtest/gtest.h>

#include "api/connect_api.h"
#include "api/server_api.h"
#include "tests/api/test_support.h"

namespace corvanta::api::server_api {
namespace {

// These strings are pasted into the frames as they are, so each must already be in the form the
// writer produces, or the byte comparison fails although the record is read correctly.
const std::string A = test::ASSET_A;
const std::string B = test::ASSET_B;
const std::string T = test::TXID;
const std::string L = test::ADDR_LQ;
// Built from A and B, and itself a part of OWN_ORDER and HIST. Strings in one file are initialised
// from top to bottom, so a fragment has to stand below the ones it uses.
const std::string P = R"({"base":")" + A + R"(","quote":")" + B + R"("})";
// Shared by the OrderCreated, Sign, Link and GetSign frames, so a change to the record's members
// is made here once. The order of members is part of the test, and the closing null must be
// written back as null, not dropped.
const std::string DETAILS = R"({"asset":")" + A +
                            R"(","bitcoin_amount":1,"asset_amount":2,"price":3.5,"server_fee":4,"side":"Taker","send_bitcoins":false,"order_type":"Asset","market":"Token","two_step":null})";
// Whole prices are written 1.0 and not 1, because these members are floating point and must come
// back with their decimal part.
const std::string CHART = R"({"time":"2024-01-02T03:04:05Z","open":1.0,"close":2.0,"high":3.0,"low":0.5,"volume":100.0})";
// Mixes the number kinds on purpose of the round trip: order_id and the amounts are integers
// without a decimal point, while price and price_tracking are floats. Each offline UTXO is one
// string made of the "[elements]" tag, the txid, a colon and the output index.
const std::string OWN_ORDER = R"({"order_id":5,"created_at":1700000000000,"client_order_id":"c","asset_pair":)" + P +
                              R"(,"price":1.5,"price_tracking":1.01,"orig_amount":10,"active_amount":5,"trade_dir":"Buy","ttl":60000,"private_id":"p","online":false,"receive_address":")" +
                              L + R"(","change_address":null,"offline_utxos":["[elements])" + T + R"(:0"]})";
// Used both in a notification (history_updated) and in a response (load_history), so one text
// checks the record in both directions of use.
const std::string HIST = R"({"id":1,"order_id":2,"client_order_id":null,"asset_pair":)" + P +
                         R"(,"trade_dir":"Sell","base_amount":3,"quote_amount":4,"price":0.25,"txid":")" + T +
                         R"(","status":"UtxoInvalidated"})";

// Wraps a body as {"Notification":{"kind":body}}. The body must be a complete JSON value, since
// only the two outer braces are closed here.
std::string notification(const std::string& kind, const std::string& body)
{
    return R"({"Notification":{")" + kind + R"(":)" + body + "}}";
}
// Wraps a body as a successful response with the integer id 1: ok("Ping", "null") gives
// {"Response":[{"Int":1},{"Ok":{"Ping":null}}]}. Error responses and string ids can't be made with
// it and have to be written out in full.
std::string ok(const std::string& method, const std::string& body)
{
    return R"({"Response":[{"Int":1},{"Ok":{")" + method + R"(":)" + body + "}}]}";
}

TEST(Catalogue, MainNotificationsRoundTrip)
{
    // Several rows are here for their form. LocalMessage comes three times because its details can
    // be an object with content, an empty object or a bare string. The price 1e-7 must keep its
    // exponent form. The balance 18446744073709551615 is the largest unsigned 64-bit value;
    // passing it through a double would round it and change the last digits.
    const std::string frames[] = {
        notification("ServerStatus", R"({"min_peg_in_amount":1,"min_peg_out_amount":2,"server_fee_percent_peg_in":0.1,"server_fee_percent_peg_out":0.2,"min_submit_amount":3,"price_band":0.05,"elements_fee_rate":0.1,"bitcoin_fee_rates":[{"blocks":2,"value":10.5}],"upload_url":"u","policy_asset":")" + A + R"(","peg_out_bitcoin_tx_vsize":178})"),
        notification("PegStatus", R"({"order_id":")" + T + R"(","peg_in":true,"addr":"a","addr_recv":"b","list":[{"tx_hash":")" + T + R"(","vout":1,"status":"s","amount":5,"payout":4,"tx_state":"Processing","tx_state_code":2,"detected_confs":1,"total_confs":2,"created_at":9,"payout_txid":null}],"created_at":1,"expires_at":2,"return_address":null,"fee_rate":2.5})"),
        notification("PriceUpdate", R"({"asset":")" + A + R"(","price":{"bid":1.0,"ask":2.0}})"),
        notification("LocalMessage", R"({"title":"t","body":"b","details":{"Wallet":{"txid":")" + T + R"("}}})"),
        notification("LocalMessage", R"({"title":"t","body":"b","details":{"Peg":{}}})"),
        notification("LocalMessage", R"({"title":"t","body":"b","details":"Other"})"),
        notification("UpdatePrices", R"({"asset":")" + A + R"(","ind":null,"last":5.0})"),
        notification("OrderCreated", R"({"order_id":")" + T + R"(","details":)" + DETAILS + R"(,"created_at":1,"expires_at":null,"two_step":true,"own":{"index_price":null,"private":true,"two_step":false}})"),
        notification("OrderRemoved", R"({"asset_id":")" + A + R"(","order_id":")" + T + R"("})"),
        notification("Sign", R"({"order_id":")" + T + R"(","pset":"cHNldA==","details":)" + DETAILS + R"(,"nonces":["n"]})"),
        notification("Complete", R"({"order_id":")" + T + R"(","txid":null})"),
        notification("UpdatePriceStream", R"({"subscribe_id":"s","asset":")" + A + R"(","send_bitcoins":true,"send_amount":1,"recv_amount":null,"fixed_fee":3,"price":1.5,"error_msg":null})"),
        notification("StartSwapDealer", R"({"order_id":")" + T + R"(","send_asset":")" + A + R"("})"),
        notification("BlindedSwapClient", R"({"order_id":")" + T + R"(","pset":"p","nonces":null})"),
        notification("BlindedSwapDealer", R"({"order_id":")" + T + R"(","pset":"p"})"),
        notification("SwapDone", R"({"order_id":")" + T + R"(","status":"DealerError","txid":null,"send_asset":")" + A + R"(","send_amount":1,"recv_asset":")" + B + R"(","recv_amount":2,"network_fee":null,"price":3.0,"server_fee":7})"),
        notification("NewAsset", R"({"asset":{"asset_id":")" + A + R"(","name":"n","ticker":"T","icon":null,"precision":0,"icon_url":null,"instant_swaps":null,"domain":null,"issuance_prevout":null,"issuer_pubkey":null,"contract":null,"market_type":"Amp"}})"),
        notification("MarketDataUpdate", R"({"asset":")" + A + R"(","update":)" + CHART + "}"),
        notification("NewSwapPrice", R"({"swap_price":{"asset_id":")" + A + R"(","txid":")" + T + R"(","price":1e-7}})"),
        notification("SubscribedValue", R"({"value":{"PegOutNextBlockFeeRate":{"fee_rate":1.5}}})"),
        notification("SubscribedValue", R"({"value":{"PegInWalletBalance":{"available":18446744073709551615}}})"),
    };
    for (const auto& f : frames) {
        // No network is passed, so the addresses in the frames aren't tied to one Liquid network.
        auto m = parse_response_message(f);
        // An assertion, because the next line dereferences the result. The streamed message is
        // evaluated only on failure, so error() isn't called on a good result.
        ASSERT_TRUE(m) << f << "\n" << m.error().text();
        // Comparing the text checks more than a successful read: a member the reader skipped would
        // be missing, and a changed order, a dropped null or another number format would show as
        // well. A mismatch doesn't stop the loop, so the remaining frames are still checked.
        EXPECT_EQ(json::write_text(*m), f);
    }
}

TEST(Catalogue, MarketNotificationsRoundTrip)
{
    // Market kinds sit one level deeper than the others: the helper gives
    // {"Notification":{"Market":{"kind":body}}}, closing its own brace before the outer function
    // adds the rest.
    const auto market = [](const std::string& kind, const std::string& body) {
        return notification("Market", R"({")" + kind + R"(":)" + body + "}");
    };
    // Kinds whose payload has several shapes appear more than once: quote with a Success and a
    // LowBalance status, and new_event with a client event, which carries a signature beside it,
    // and two server events, which don't. The limits are covered too: 4294967295 is the largest
    // 32-bit output index and 18446744073709551615 the largest 64-bit order id.
    const std::string frames[] = {
        market("market_added", R"({"market":{"asset_pair":)" + P + R"(,"fee_asset":"Quote","type":"Stablecoin"}})"),
        market("market_removed", R"({"asset_pair":)" + P + "}"),
        market("utxo_added", R"({"utxo":"[elements])" + T + R"(:4294967295"})"),
        market("utxo_removed", R"({"utxo":"[elements])" + T + R"(:0"})"),
        market("own_order_created", R"({"order":)" + OWN_ORDER + "}"),
        market("own_order_removed", R"({"order_id":18446744073709551615})"),
        market("public_order_created", R"({"order":{"order_id":1,"asset_pair":)" + P + R"(,"trade_dir":"Buy","amount":2,"price":3.0,"online":true}})"),
        market("public_order_removed", R"({"asset_pair":)" + P + R"(,"order_id":9})"),
        market("quote", R"({"quote_sub_id":1,"asset_pair":)" + P + R"(,"asset_type":"Quote","amount":5,"trade_dir":"Buy","status":{"Success":{"quote_id":2,"base_amount":3,"quote_amount":4,"server_fee":5,"fixed_fee":6,"ttl":30000}}})"),
        market("quote", R"({"quote_sub_id":1,"asset_pair":)" + P + R"(,"asset_type":"Base","amount":5,"trade_dir":"Sell","status":{"LowBalance":{"base_amount":1,"quote_amount":2,"server_fee":3,"fixed_fee":4,"available":5}}})"),
        market("maker_sign", R"({"quote_id":3,"orders":[{"order_id":1,"price":2.0,"base_amount":3,"quote_amount":4}],"pset":"p"})"),
        market("market_price", R"({"asset_pair":)" + P + R"(,"ind_price":100000.5,"last_price":null})"),
        market("chart_update", R"({"asset_pair":)" + P + R"(,"update":)" + CHART + "}"),
        market("history_updated", R"({"order":)" + HIST + R"(,"is_new":false})"),
        market("new_event", R"({"event":{"Client":{"event":{"AddOrder":{"asset_pair":)" + P + R"(,"base_amount":1,"price":2.0,"price_tracking":1.01,"min_price":1.0,"max_price":3.0,"trade_dir":"Buy","ttl":5,"receive_address":")" + L + R"(","change_address":")" + L + R"(","private":true,"client_order_id":"c"}},"signature":"sig"}}})"),
        market("new_event", R"({"event":{"Server":{"event":{"NewSwap":{"created_at":1,"order_id":2,"hist_id":3,"base_amount":4,"quote_amount":5,"price":6.0,"txid":")" + T + R"("}}}}})"),
        market("new_event", R"({"event":{"Server":{"event":{"OrderEdited":{"order_id":2,"updated_at":3}}}}})"),
        market("tx_broadcast", R"({"tx":"0200"})"),
    };
    for (const auto& f : frames) {
        // The nested kinds go through the same entry point as the plain ones, so the choice by
        // outer and by inner name is tested in one call.
        auto m = parse_response_message(f);
        ASSERT_TRUE(m) << f << "\n" << m.error().text();
        // The names of the inner kinds are covered here too: a kind written back under another
        // spelling would differ from the frame.
        EXPECT_EQ(json::write_text(*m), f);
    }
}

TEST(Catalogue, ResponsesRoundTrip)
{
    // Same name as the helper in the test above but built on ok(), so the kind ends up inside a
    // response: {"Response":[{"Int":1},{"Ok":{"Market":{"kind":body}}}]}.
    const auto market = [](const std::string& kind, const std::string& body) {
        return ok("Market", R"({")" + kind + R"(":)" + body + "}");
    };
    // Ping answers with null and ack with an empty object; the two must not be confused when
    // written back. The issued amount of -1 needs a signed type. The key in get_quote is 63 zeros
    // and a 2, which makes the 64 hex digits of a 32-byte value. The last row is spelled out
    // because it has a string id, which must stay the string "17", and an Err part.
    const std::string frames[] = {
        ok("Ping", "null"),
        ok("LoginClient", R"({"cookie":"c"})"),
        ok("Login", R"({"session_id":")" + T + R"(","orders":[]})"),
        ok("VerifyDevice", R"({"device_state":"Registered"})"),
        ok("AssetDetails", R"({"asset_id":")" + A + R"(","name":"n","ticker":"T","precision":8,"icon_url":"u","domain":"d","domain_agent":null,"chain_stats":{"issued_amount":-1,"burned_amount":0,"offline_amount":null,"has_blinded_issuances":true},"chart_url":null,"chart_stats":{"low":1.0,"high":2.0,"last":1.5}})"),
        ok("PortfolioPrices", R"({"prices_usd":{")" + A + R"(":95000.5}})"),
        ok("ConversionRates", R"({"usd_conversion_rates":{"EUR":0.9,"GBP":0.8}})"),
        ok("Peg", R"({"order_id":")" + T + R"(","peg_addr":"x","created_at":1,"expires_at":2,"recv_amount":null})"),
        ok("LoadPrices", R"({"asset":")" + A + R"(","ind":1.0,"last":null})"),
        ok("GaidStatus", R"({"gaid":"g","asset_id":")" + A + R"(","error":"no"})"),
        ok("ResolveGaid", R"({"address":")" + L + R"("})"),
        ok("StartSwapWeb", R"({"order_id":")" + T + R"(","send_asset":")" + A + R"(","send_amount":1,"recv_asset":")" + B + R"(","recv_amount":2,"upload_url":"u"})"),
        ok("MarketDataSubscribe", R"({"asset":")" + A + R"(","data":[)" + CHART + "]}"),
        ok("SwapPrices", R"({"swap_prices":[]})"),
        ok("Link", R"({"order_id":")" + T + R"(","details":)" + DETAILS + R"(,"index_price":true})"),
        ok("GetSign", R"({"data":{"order_id":")" + T + R"(","pset":"p","details":)" + DETAILS + R"(,"nonces":null}})"),
        ok("Unsubscribe", R"({"asset":null})"),
        market("list_markets", R"({"markets":[{"asset_pair":)" + P + R"(,"fee_asset":"Base","type":"Amp"}],"token_quotes":[")" + B + R"("]})"),
        market("challenge", R"({"challenge":"c"})"),
        market("register", R"({"token":"t"})"),
        market("login", R"({"orders":[)" + OWN_ORDER + R"(],"utxos":["[elements])" + T + R"(:1"],"new_events":[],"min_order_amounts":{"lbtc":1,"usdt":2,"eurx":3}})"),
        market("subscribe", R"({"orders":[],"timestamp":1700000000000})"),
        market("start_quotes", R"({"quote_sub_id":7,"fee_asset":"Quote"})"),
        market("get_quote", R"({"pset":"p","ttl":1,"receive_ephemeral_sk":")" + std::string(63, '0') + R"(2","change_ephemeral_sk":null})"),
        market("taker_sign", R"({"txid":")" + T + R"("})"),
        market("get_order", R"({"asset_pair":)" + P + R"(,"trade_dir":"Buy","amount":1,"price":2.0,"fee_asset":"Base","online":true})"),
        market("load_history", R"({"list":[)" + HIST + R"(],"total":1})"),
        market("add_order", R"({"order":)" + OWN_ORDER + "}"),
        market("broadcast_tx", R"({"txid":")" + T + R"("})"),
        market("chart_sub", R"({"data":[)" + CHART + "]}"),
        market("ack", "{}"),
        R"({"Response":[{"String":"17"},{"Err":{"code":"UnknownToken","message":"abc"}}]})",
    };
    for (const auto& f : frames) {
        // Each body is read by the method name inside the frame alone; the parser isn't told which
        // request the response belongs to.
        auto m = parse_response_message(f);
        ASSERT_TRUE(m) << f << "\n" << m.error().text();
        // Empty lists are part of this comparison: "orders":[] must come back as an empty list,
        // not as null or left out.
        EXPECT_EQ(json::write_text(*m), f);
    }
}

}  // namespace
}  // namespace corvanta::api::server_api
