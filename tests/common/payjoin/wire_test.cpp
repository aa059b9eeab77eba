/*
 * Checks the JSON exchanged with the payjoin service: how requests are written, how responses are
 * read in both accepted shapes, and which error text a malformed body gives. A message is an
 * object with a single key that names its kind, and the reader turns that key into the matching
 * variant alternative.
 */
#include "common/payjoin/wire.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace corvanta::common::payjoin {
namespace {

// The member "extra" belongs to no known field; reading must pass over it without an error.
const char* UTXO_OBJECT =
    R"({"txid":"aa","vout":1,"script_pub_key":"0014","asset_id":"bb","value":5,"asset_bf":"cc","value_bf":"dd",)"
    R"("asset_commitment":"0a","value_commitment":"08","extra":true})";

TEST(PayjoinWire, WritesRequests)
{
    EXPECT_EQ(write_request(AcceptedAssetsRequest{}), R"({"accepted_assets":{}})");
    // nlohmann writes object members sorted; the service reads by name.
    const auto start = nlohmann::json::parse(write_request(StartRequest{"ab", "CorvantaApp"}));
    // No api key is given, yet the member is still written, as null.
    EXPECT_EQ(start, nlohmann::json::parse(R"({"start":{"asset_id":"ab","user_agent":"CorvantaApp","api_key":null}})"));
    const auto sign = nlohmann::json::parse(write_request(SignRequest{"o1", "cHNldP8="}));
    EXPECT_EQ(sign, nlohmann::json::parse(R"({"sign":{"order_id":"o1","pset":"cHNldP8="}})"));
    auto back = read_request(write_request(SignRequest{"o1", "x"}));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::get<SignRequest>(*back).order_id, "o1");
}

TEST(PayjoinWire, ReadsResponsesAsObjectsOrArrays)
{
    const std::string start_object = std::string{R"({"start":{"order_id":"o","expires_at":7,"price":1.5,"fixed_fee":3,)"} +
                                     R"("fee_address":"f","change_address":"c","utxos":[)" + UTXO_OBJECT + "]}}";
    // In array form the fields are known by position alone: order_id, expires_at, price,
    // fixed_fee, fee_address, change_address, utxos. The values within a UTXO all differ, so a
    // shifted position would show: index 6 is "dd", the value_bf.
    const std::string start_array =
        R"({"start":["o",7,1.5,3,"f","c",[["aa",1,"0014","bb",5,"cc","dd","0a","08"]]]})";
    for (const auto& body : {start_object, start_array}) {
        auto r = read_response(body);
        ASSERT_TRUE(r) << r.error().text();
        // std::get throws if the reader chose another kind of message.
        const auto& s = std::get<StartResponse>(*r);
        EXPECT_EQ(s.order_id, "o");
        EXPECT_EQ(s.price, 1.5);
        EXPECT_EQ(s.fixed_fee, 3u);
        ASSERT_EQ(s.utxos.size(), 1u);
        EXPECT_EQ(s.utxos[0].value_bf, "dd");
        EXPECT_EQ(s.utxos[0].vout, 1u);
    }
    auto accepted = read_response(R"({"accepted_assets":{"accepted_asset":[{"asset_id":"ab"}]}})");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(std::get<AcceptedAssetsResponse>(*accepted).accepted_asset.at(0).asset_id, "ab");
    // This form ends up in error messages: payjoin_test expects it after "unexpected response"
    // when the service answers with the wrong kind.
    EXPECT_EQ(debug_form(*accepted), R"(AcceptedAssets(AcceptedAssetsResponse { accepted_asset: [AcceptedAsset { asset_id: "ab" }] }))");
    auto sign = read_response(R"({"sign":{"pset":"abc"}})");
    ASSERT_TRUE(sign);
    EXPECT_EQ(debug_form(*sign), R"(Sign(SignResponse { pset: "abc" }))");
}

TEST(PayjoinWire, Refusals)
{
    // The first case differs from the real field by a single "s", so a wrong name counts as
    // missing. The array of two values is refused for its length before any field is looked at by
    // name, and a fee of -3 is refused rather than wrapped to a large unsigned number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"accepted_assets":{"accepted_assets":[]}})", "missing field `accepted_asset`"},
        {R"({"sign":{}})", "missing field `pset`"},
        {R"({"sign":{"pset":1}})", "invalid type for `pset`: expected a string"},
        {R"({"start":["o",7,1.5,-3,"f","c",[]]})", "invalid value for `fixed_fee`: negative"},
        {R"({"start":["o",7]})", "invalid length 2, expected struct StartResponse"},
        {R"({"other":{}})", "unknown variant `other`, expected one of `accepted_assets`, `start`, `sign`"},
        {R"({"sign":{"pset":"a"},"start":{}})", "expected an object with exactly one key"},
    };
    for (const auto& [body, text] : cases) {
        auto r = read_response(body);
        ASSERT_FALSE(r) << body;
        EXPECT_EQ(r.error().text(), text) << body;
    }
    EXPECT_FALSE(read_response("not json"));
    EXPECT_EQ(read_error(R"({"error":"no"})").value(), "no");
    // A body without an "error" member gives a failure, not an empty message.
    EXPECT_FALSE(read_error(R"({"message":"no"})"));
}

}  // namespace
}  // namespace corvanta::common::payjoin
