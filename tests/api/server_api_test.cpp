// Main API: request frames, response envelopes, notifications, assets and diagnostic forms.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "api/connect_api.h"

#include "api/server_api.h"
#include "tests/api/test_support.h"

namespace corvanta::api::server_api {
namespace {

using test::ASSET_A;
using test::ASSET_B;
using test::read_error;
using test::strip_position;
using test::TXID;

// Dereferences the result unchecked, so it is only for hex known to be valid.
AssetId asset(const std::string& hex) { return *AssetId::from_display_hex(hex); }

TEST(RequestFrames, ExactTexts)
{
    // Keeps id, request and expected text together, so that one loop can compare every request
    // exactly.
    struct Case {
        RequestId id;
        Request request;
        std::string text;
    };
    AssetsRequestParam icons;
    icons.embedded_icons = true;
    PegRequest peg;
    peg.recv_addr = "addr";
    peg.peg_in = true;
    // A request without content is written with null, as Ping is, while a record without members
    // is written as {}, as list_markets is. Assets has optional content: null when not given,
    // otherwise an object with all its members. An id keeps its kind, so the text 17 stays a
    // quoted String and never turns into an Int.
    Case cases[] = {
        {RequestId::integer(1), Request{PingRequest{}}, R"({"Request":[{"Int":1},{"Ping":null}]})"},
        {RequestId::text("17"), Request{PingRequest{}}, R"({"Request":[{"String":"17"},{"Ping":null}]})"},
        {RequestId::integer(12), Request{market_api::Request{market_api::ListMarketsRequest{}}},
         R"({"Request":[{"Int":12},{"Market":{"list_markets":{}}}]})"},
        {RequestId::integer(9), Request{market_api::Request{market_api::AckRequest{7, "s"}}},
         R"({"Request":[{"Int":9},{"Market":{"ack":{"nonce":7,"signature":"s"}}}]})"},
        {RequestId::integer(7), Request{LoginRequest{}}, R"({"Request":[{"Int":7},{"Login":{"session_id":null}}]})"},
        {RequestId::integer(2), Request{AssetsRequest{}}, R"({"Request":[{"Int":2},{"Assets":null}]})"},
        {RequestId::integer(2), Request{AssetsRequest{icons}},
         R"({"Request":[{"Int":2},{"Assets":{"embedded_icons":true,"all_assets":null,"amp_asset_restrictions":null}}]})"},
        {RequestId::integer(3), Request{RegisterDeviceRequest{0}}, R"({"Request":[{"Int":3},{"RegisterDevice":{"os_type":0}}]})"},
        {RequestId::integer(4), Request{std::move(peg)},
         R"({"Request":[{"Int":4},{"Peg":{"recv_addr":"addr","send_amount":null,"peg_in":true,"device_key":null,"peg_out_amounts":null,"fee_rate":null,"blocks":null}}]})"},
        {RequestId::integer(5), Request{SubscribeValueRequest{SubscribedValueType::PegOutFixedFeeVsize}},
         R"({"Request":[{"Int":5},{"SubscribeValue":{"value":"PegOutFixedFeeVsize"}}]})"},
        {RequestId::integer(6), Request{ServerStatusRequest{}}, R"({"Request":[{"Int":6},{"ServerStatus":null}]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(serialize_request_message(c.id, c.request), c.text);
}

TEST(RequestFrames, FloatsAndIds)
{
    PriceOrder order;
    order.asset = asset(ASSET_A);
    order.bitcoin_amount = 0.25;
    // NaN can't be written in JSON, so the expected text has null for this amount. The price and
    // index price check that the number forms also hold inside a request: 1e16 with an exponent,
    // 7.0 with its fraction.
    order.asset_amount = std::nan("");
    order.price = 1e16;
    order.index_price = 7.0;
    EXPECT_EQ(serialize_request(Request{SubmitRequest{order}}),
              R"({"Submit":{"order":{"asset":")" + ASSET_A +
                  R"(","bitcoin_amount":0.25,"asset_amount":null,"price":1e16,"index_price":7.0}}})");

    // An order id read from a response is echoed with exactly the same characters (even when the
    // server used upper case, the canonical lower-case form is the server's own).
    const auto text = R"({"Response":[{"Int":1},{"Ok":{"Submit":{"order_id":")" + TXID + R"(","details":{"asset":")" +
                      ASSET_A +
                      R"(","bitcoin_amount":1,"asset_amount":2,"price":3,"server_fee":4,"side":"Maker","send_bitcoins":true,"order_type":"Bitcoin","market":"Amp"}}}}]})";
    // The message has to stay alive for the rest of the test, because frame and submit below are
    // references into it and not copies.
    auto msg = parse_response_message(text);
    ASSERT_TRUE(msg) << msg.error().text();
    const auto& frame = std::get<ResponseFrame>(msg->value);
    const auto& submit = std::get<SubmitResponse>(std::get<Response>(frame.result.value).value);
    // The id passes from the response through the typed value into a new request and must come out
    // with the same digits in the same order.
    EXPECT_EQ(serialize_request(Request{CancelRequest{submit.order_id}}), R"({"Cancel":{"order_id":")" + TXID + R"("}})");

    // Ids compare by bytes, never by text: an upper-case id is the same id and is written in the
    // one canonical (lower) case.
    std::string upper = TXID;
    // The cast to unsigned char is needed because std::toupper has undefined behaviour for
    // negative values, which a plain char can hold.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto from_upper = *OrderId::from_display_hex(upper);
    EXPECT_EQ(from_upper, submit.order_id);
    EXPECT_EQ(from_upper.to_display_hex(), TXID);
}

TEST(ResponseEnvelope, Reads)
{
    // Rows 0, 1 and 8 are used by index further down, so new rows belong at the end. Row 0 has a
    // null id, rows 4 to 6 are the accepted shapes of a reply without members, and row 8 has
    // spaces around the whole frame.
    const char* good[] = {
        R"({"Response":[null,{"Err":{"code":"ParseError","message":"x"}}]})",
        R"({"Response":[{"String":"a"},{"Err":{"code":"Throttled","message":"x"}}]})",
        R"({"Response":[{"Int":3},{"Ok":{"Ping":null}}]})",
        R"({"Response":[{"Int":3},{"Ok":{"PegEdit":null}}]})",
        R"({"Response":[{"Int":3},{"Ok":{"SubscribeValue":{}}}]})",
        R"({"Response":[{"Int":3},{"Ok":{"SubscribeValue":{"a":1}}}]})",
        R"({"Response":[{"Int":3},{"Ok":{"SubscribeValue":[]}}]})",
        R"({"Response":[{"Int":3},{"Err":{"code":{"ServerError":null},"message":"x"}}]})",
        R"(  {"Notification":{"SubscribedValue":{"value":{"PegOutFixedFeeVsize":{"vsize":178}}}}}  )",
    };
    for (const char* text : good) EXPECT_TRUE(parse_response_message(text)) << text;

    // The code Throttled isn't known, yet the reply must still reach the caller as an error. The
    // code becomes Unknown and the server's message is kept, which gives "Unknown: x".
    auto unknown = parse_response_message(good[1]);
    const auto& err = std::get<Error>(std::get<ResponseFrame>(unknown->value).result.value);
    EXPECT_EQ(err.code, ErrorCode::Unknown);
    EXPECT_EQ(to_text(err), "Unknown: x");
    // The parsed message is a temporary that lives until the end of this statement; that is long
    // enough for a yes-or-no answer but not for keeping a reference.
    EXPECT_FALSE(std::get<ResponseFrame>(parse_response_message(good[0])->value).id.has_value());

    // The value is read through three nested variants: the message, the notification and the
    // subscribed value. A wrong alternative at any of them makes std::get throw and the test fail.
    auto vsize = parse_response_message(good[8]);
    const auto& sv = std::get<SubscribedValueNotification>(std::get<Notification>(vsize->value).value);
    EXPECT_EQ(std::get<PegOutFixedFeeVsize>(sv.value.value).vsize, 178u);
}

TEST(ResponseEnvelope, Refusals)
{
    // Ping and PegEdit answer with null and refuse an object, while SubscribeValue does the
    // opposite. The envelope is just as strict: exactly two elements, an integer id, one key in
    // the outer object and nothing after the frame.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"Response":[{"Int":3},{"Ok":"Ping"}]})", "invalid type: unit variant, expected newtype variant"},
        {R"({"Response":[{"Int":3},{"Ok":{"Ping":{}}}]})", "invalid type: map, expected unit"},
        {R"({"Response":[{"Int":3},{"Ok":{"PegEdit":{}}}]})", "invalid type: map, expected unit"},
        {R"({"Response":[{"Int":3},{"Ok":{"SubscribeValue":null}}]})",
         "invalid type: null, expected struct SubscribeValueResponse"},
        {R"({"Response":[{"Int":3}]})", "invalid length 1, expected tuple variant ResponseMessage::Response with 2 elements"},
        {R"({"Response":[{"Int":3},{"Ok":{"Ping":null}},1]})", "trailing characters"},
        {R"({"Response":[{"Int":3},{"Ok":{"Ping":null}}]} {})", "trailing characters"},
        {R"({"Response":[{"Int":3},{"Ok":{"Nope":null}}]})", "unknown variant `Nope`, expected one of `Ping`"},
        {R"({"Notification":{"ServerStatus":null}})", "invalid type: null, expected struct ServerStatus"},
        {R"({"Notification":"ServerStatus"})", "invalid type: unit variant, expected newtype variant"},
        {R"({"Notification":{"Withdraw":{}}})", "unknown variant `Withdraw`, expected one of `ServerStatus`, `PegStatus`"},
        {R"({"Response":[{"Int":3.5},{"Ok":{"Ping":null}}]})", "invalid type: floating point `3.5`, expected i64"},
        {R"("Response")", "invalid type: unit variant, expected newtype variant"},
        {R"({"Response":[{"Int":3},{"Ok":{"Ping":null}}],"x":1})", "invalid value: map, expected map with a single key"},
    };
    for (const auto& [text, prefix] : bad) {
        auto msg = parse_response_message(text);
        // Stops at the first text that is wrongly accepted, since the lines below need an error to
        // look at.
        ASSERT_FALSE(msg) << text;
        EXPECT_TRUE(msg.error().text().starts_with(prefix)) << text << " -> " << msg.error().text();
        EXPECT_NE(msg.error().text().find(" at line 1 column "), std::string::npos);
    }
}

TEST(Records, PresenceRules)
{
    // Left without its closing brace, so that each check can append members before closing the
    // object. The details text below works the same way.
    const auto gaid = R"({"gaid":"g","asset_id":")" + ASSET_A + "\"";
    // The error member may be absent or null; both mean that there is none.
    EXPECT_EQ(read_error<GaidStatusResponse>(gaid + "}"), "");
    EXPECT_EQ(read_error<GaidStatusResponse>(gaid + ",\"error\":null}"), "");
    const auto details = R"({"asset_id":")" + ASSET_A + R"(","name":"n","ticker":"T","precision":2)";
    // The icon address and the domain are required here, although the Asset record reads without
    // them. Each is left out in turn, so that neither check can pass because of the other.
    EXPECT_EQ(strip_position(read_error<AssetDetailsResponse>(details + R"(,"domain":"d"})")), "missing field `icon_url`");
    EXPECT_EQ(strip_position(read_error<AssetDetailsResponse>(details + R"(,"icon_url":"u"})")), "missing field `domain`");
    EXPECT_EQ(read_error<AssetDetailsResponse>(details + R"(,"icon_url":"u","domain":"d"})"), "");
    // Precision 8 is the highest accepted, so 9 is the first refused value. Every required member
    // is present, which leaves the range as the only reason to fail.
    EXPECT_EQ(strip_position(read_error<AssetDetailsResponse>(
                  R"({"asset_id":")" + ASSET_A + R"(","name":"n","ticker":"T","precision":9,"icon_url":"u","domain":"d"})")),
              "asset precision value is out of range: 9, can't be more than 8");
    // The issued amount is signed and may be negative.
    EXPECT_EQ(read_error<AssetStats>(R"({"issued_amount":-5,"burned_amount":0,"has_blinded_issuances":false})"), "");
    EXPECT_EQ(strip_position(read_error<AssetStats>(R"({"issued_amount":5,"burned_amount":0})")),
              "missing field `has_blinded_issuances`");
    // An empty price map is fine, but every key has to be a valid asset id, so "abc" fails the
    // whole response.
    EXPECT_EQ(read_error<PortfolioPricesResponse>(R"({"prices_usd":{}})"), "");
    EXPECT_NE(read_error<PortfolioPricesResponse>(R"({"prices_usd":{"abc":1}})"), "");
    ConversionRatesResponse rates;
    std::string e;
    // Keys of a map are data, not record members: a repeated one is no error and the last value
    // wins, here 2.5 over 1. A repeated member of a record is refused.
    ASSERT_TRUE(json::read_text(R"({"usd_conversion_rates":{"EUR":1,"EUR":2.5}})", rates, e));
    EXPECT_EQ(rates.usd_conversion_rates.at("EUR"), 2.5);
    // Only the required members are given, so this fails as soon as another member of the record
    // becomes required.
    EXPECT_EQ(read_error<PegStatus>(R"({"order_id":")" + TXID + R"(","peg_in":true,"addr":"a","addr_recv":"b","list":[],"created_at":1,"expires_at":2})"), "");
    // An unknown transaction state is refused, unlike an unknown error code, which has a fallback.
    EXPECT_NE(read_error<TxStatus>(R"({"tx_hash":")" + TXID + R"(","vout":0,"status":"s","amount":1,"tx_state":"Lost","tx_state_code":0,"created_at":1})"), "");
    EXPECT_EQ(read_error<Own>(R"({"private":true,"two_step":false})"), "");
    EXPECT_EQ(strip_position(read_error<Own>(R"({"private":true})")), "missing field `two_step`");
    EXPECT_EQ(strip_position(read_error<PegInFixedFee>(R"({"fixed_fee":1.5})")),
              "invalid type: floating point `1.5`, expected u64");
}

TEST(Notifications, LocalMessageDetails)
{
    const auto msg = [](const std::string& details) {
        return R"({"Notification":{"LocalMessage":{"title":"t","body":"b","details":)" + details + "}}}";
    };
    // Gives the index of the alternative that was read: 0 for Wallet, 1 for Peg and 2 for Other. A
    // refused frame gives -1. The numbers follow the order in which the variant lists its types,
    // so reordering them breaks the checks below.
    const auto details_of = [&](const std::string& d) -> int {
        auto m = parse_response_message(msg(d));
        if (!m) return -1;
        return static_cast<int>(std::get<LocalMessageNotification>(std::get<Notification>(m->value).value).details.value.index());
    };
    // A name that isn't known falls back to Other, both as a bare string and as an object with
    // null, so new kinds of message don't make the frame fail.
    EXPECT_EQ(details_of("\"Whatever\""), 2);
    EXPECT_EQ(details_of("\"Other\""), 2);
    EXPECT_EQ(details_of(R"({"Something":null})"), 2);
    EXPECT_EQ(details_of(R"({"Wallet":{"txid":")" + TXID + "\"}}"), 0);
    // Peg has no required members, so an empty object, an unknown member and an empty array all
    // read.
    EXPECT_EQ(details_of(R"({"Peg":{}})"), 1);
    EXPECT_EQ(details_of(R"({"Peg":{"x":[1]}})"), 1);
    EXPECT_EQ(details_of(R"({"Peg":[]})"), 1);
    // The fallback doesn't cover known names: Wallet and Peg with missing or wrong content are
    // errors and must not turn into Other. Other itself refuses content that isn't null.
    EXPECT_EQ(details_of("\"Wallet\""), -1);
    EXPECT_EQ(details_of("\"Peg\""), -1);
    EXPECT_EQ(details_of(R"({"Peg":null})"), -1);
    EXPECT_EQ(details_of(R"({"Wallet":{}})"), -1);
    EXPECT_EQ(details_of(R"({"Other":1})"), -1);
    EXPECT_EQ(strip_position(parse_response_message(msg("\"Wallet\"")).error().text()),
              "invalid type: unit variant, expected struct variant LocalMessageDetails::Wallet");
}

TEST(Notifications, OptionalBodiesMembers)
{
    // The argument follows the quote that closes the order id, so a non-empty one has to start
    // with a comma.
    const auto complete = [](const std::string& extra) {
        return R"({"Notification":{"Complete":{"order_id":")" + TXID + "\"" + extra + "}}}";
    };
    EXPECT_TRUE(parse_response_message(complete("")));
    EXPECT_TRUE(parse_response_message(complete(",\"txid\":null")));
    const std::string swap = R"({"order_id":")" + TXID + R"(","status":"Success","send_asset":")" + ASSET_A +
                             R"(","send_amount":1,"recv_asset":")" + ASSET_B + R"(","recv_amount":2)";
    EXPECT_EQ(read_error<SwapDoneNotification>(swap + ",\"price\":1}"), "");
    // The same text as in the check above but without its last member, so the price alone is what
    // is missing.
    EXPECT_EQ(strip_position(read_error<SwapDoneNotification>(swap + "}")), "missing field `price`");
    EXPECT_NE(read_error<SwapDoneNotification>(R"({"order_id":")" + TXID + R"(","status":"Lost"})"), "");
}

TEST(Assets, WrittenFormAndRoundTrip)
{
    const std::string minimal =
        R"({"asset_id":")" + ASSET_A + R"(","name":"Liquid Bitcoin","ticker":"L-BTC","precision":8})";
    // Eight unset optional members are written as null, while others are left out entirely, such
    // as always_show, server_fee and payjoin. Which group a member belongs to is part of the
    // written form.
    EXPECT_EQ(test::reread<Asset>(minimal),
              R"({"asset_id":")" + ASSET_A +
                  R"(","name":"Liquid Bitcoin","ticker":"L-BTC","icon":null,"precision":8,"icon_url":null,"instant_swaps":null,"domain":null,"issuance_prevout":null,"issuer_pubkey":null,"contract":null,"market_type":null})");
    const std::string full = R"({"asset_id":")" + ASSET_B +
                             R"(","name":"Tether USD","ticker":"USDt","icon":"i","precision":8,"icon_url":"u","instant_swaps":true,"domain":"tether.to","domain_agent":"a","domain_agent_link":"l","always_show":true,"issuance_prevout":{"txid":")" +
                             TXID +
                             R"(","vout":0},"issuer_pubkey":"03ab","contract":{"entity":{"domain":"tether.to"},"precision":8,"version":0},"market_type":"Stablecoin","server_fee":0.25,"amp_asset_restrictions":{"allowed_countries":["NL"]},"payjoin":true})";
    // The text lists the members in the order they are written and gives each a value, so reading
    // and writing must return it unchanged, down to the member order inside the contract.
    EXPECT_EQ(test::reread<Asset>(full), full);
    const auto once = test::reread<Asset>(full);
    EXPECT_EQ(test::reread<Asset>(once), once);
    // The contract may be any JSON value and not just an object, and it has to be written back as
    // it was read.
    for (const char* contract : {"[1,2]", "\"text\"", "5"}) {
        // Drops the closing brace of the minimal asset, adds one member and closes the object
        // again; the market type checks below do the same.
        const auto text = minimal.substr(0, minimal.size() - 1) + ",\"contract\":" + contract + "}";
        EXPECT_NE(test::reread<Asset>(text).find(std::string{"\"contract\":"} + contract), std::string::npos);
    }
    EXPECT_EQ(strip_position(read_error<Asset>(R"({"asset_id":")" + ASSET_A + R"(","name":"n","precision":8})")),
              "missing field `ticker`");
    EXPECT_EQ(strip_position(read_error<Asset>(R"({"asset_id":")" + ASSET_A + R"(","name":"n","name":"m","ticker":"T","precision":8})")),
              "duplicate field `name`");
    EXPECT_NE(read_error<Asset>(minimal.substr(0, minimal.size() - 1) + ",\"market_type\":\"amp\"}"), "");
    // Combines the object form of a variant with an unknown member that holds a nested value,
    // neither of which may stop the asset from reading.
    EXPECT_EQ(read_error<Asset>(minimal.substr(0, minimal.size() - 1) + ",\"market_type\":{\"Amp\":null},\"new\":[{}]}"), "");
    // Dropping the first digit leaves an asset id that is too short, and it must be refused rather
    // than padded.
    EXPECT_NE(read_error<Asset>(R"({"asset_id":")" + ASSET_A.substr(1) + R"(","name":"n","ticker":"T","precision":8})"), "");
}

TEST(Diagnostics, FormsAndRedaction)
{
    // Some wrappers vanish in diagnostic text and others don't: a fee rate prints as the bare
    // number 0.5, whereas an order id further down prints as OrdId(42).
    EXPECT_EQ(json::diag_text(FeeRate{2, FeeRateSats{0.5}}), "FeeRate { blocks: 2, value: 0.5 }");
    EXPECT_EQ(json::diag_text(std::optional<FeeRateSats>{FeeRateSats{1e-7}}), "Some(1e-7)");
    EXPECT_EQ(json::diag_text(RequestId::integer(5)), "Int(5)");
    EXPECT_EQ(json::diag_text(Request{LoginRequest{}}), "Login(LoginRequest { session_id: None })");
    // The cookie stays unset, so the expected text shows both cases: a present secret as
    // Some(<redacted>) and an absent one as None. A log reader can tell whether a secret was given
    // without seeing it.
    LoginClientRequest login;
    login.api_key = SecretText{"supersecret"};
    login.user_agent = "ua";
    login.version = "1";
    const auto d = json::diag_text(Request{std::move(login)});
    EXPECT_EQ(d, "LoginClient(LoginClientRequest { api_key: Some(<redacted>), cookie: None, user_agent: \"ua\", version: \"1\" })");
    // Holds even if the expected text above is edited carelessly: the secret may not appear
    // anywhere in the output.
    EXPECT_EQ(d.find("supersecret"), std::string::npos);
    EXPECT_EQ(json::diag_text(Error{ErrorCode::InvalidRequest, "a\"b"}), "Error { code: InvalidRequest, message: \"a\\\"b\" }");
    // The variant keeps its name from the JSON text, cancel_order, while the record inside shows
    // its type name. A record without members prints that name alone, with no braces, as the next
    // check shows.
    EXPECT_EQ(json::diag_text(market_api::Request{market_api::CancelOrderRequest{OrdId{42}}}),
              "cancel_order(CancelOrderRequest { order_id: OrdId(42) })");
    EXPECT_EQ(json::diag_text(market_api::Response{market_api::CancelOrderResponse{}}), "cancel_order(CancelOrderResponse)");
    EXPECT_EQ(json::diag_text(std::string{"t\x01\n"}), "\"t\\u{1}\\n\"");
}

TEST(RequestErrors, FromServerErrors)
{
    // Three ways to build the text: an unknown UTXO gets a fixed sentence and the server's "gone"
    // is dropped, an unregistered GAID shows the server's message alone, and the other two codes
    // put "Server error: " in front. An empty message leaves just that prefix, with its trailing
    // space.
    EXPECT_EQ(to_request_error(Error{ErrorCode::UnknownUtxo, "gone"}).display(), "Unknown UTXO, wait for wallet sync");
    EXPECT_EQ(to_request_error(Error{ErrorCode::UnregisteredGaid, "no gaid"}).display(), "no gaid");
    EXPECT_EQ(to_request_error(Error{ErrorCode::Unknown, "m"}).display(), "Server error: m");
    EXPECT_EQ(to_request_error(Error{ErrorCode::InternalError, ""}).display(), "Server error: ");
}

}  // namespace
}  // namespace corvanta::api::server_api

namespace corvanta::api::server_api {
namespace {

// The fuzz seeds are real frames: each must read (as a main-API or relay frame) and write back
// to a text that reads to the same value.
TEST(FuzzSeeds, ReadAndRoundTrip)
{
    // The source directory comes from a macro that the build must define. If the folder doesn't
    // exist, the directory iterator throws and the test fails instead of passing without seeds.
    const std::filesystem::path dir = std::filesystem::path{CORVANTA_SOURCE_DIR} / "tests/fuzz/corpus/api_response";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Binary mode keeps line endings as they are, so the parser sees the exact bytes of the
        // seed on every platform.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ++count;
        // The file name alone selects the parser: names starting with "relay" go to the relay
        // parser and all others to the main API. A seed under the wrong kind of name fails here
        // even if its content is valid.
        if (entry.path().filename().string().starts_with("relay")) {
            auto from = connect_api::parse_from(text);
            ASSERT_TRUE(from) << entry.path() << ": " << from.error().text();
            EXPECT_EQ(*connect_api::parse_from(json::write_text(*from)), *from);
            continue;
        }
        auto msg = parse_response_message(text);
        ASSERT_TRUE(msg) << entry.path() << ": " << msg.error().text();
        // The written text isn't compared with the seed itself, because writing normalises: array
        // forms become objects and absent optional members may appear as null. What has to match
        // is the value, and then the text of a second writing.
        const auto written = json::write_text(*msg);
        auto again = parse_response_message(written);
        ASSERT_TRUE(again) << written;
        EXPECT_EQ(*again, *msg);
        // Writing must settle after one pass; a text that kept changing would mean that reading
        // and writing disagree about some form.
        EXPECT_EQ(json::write_text(*again), written);
    }
    // Guards against a loop that ran over an empty or nearly empty folder, which would otherwise
    // pass without checking much. Removing seeds below eight fails the test.
    EXPECT_GE(count, 8);
}

}  // namespace
}  // namespace corvanta::api::server_api
