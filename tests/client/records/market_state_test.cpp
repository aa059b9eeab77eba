// The event-proof state as stored in the settings record.
#include <gtest/gtest.h>

#include "client/records/market_state.h"

namespace corvanta::client::records {
namespace {

// Reads event proofs from JSON, writes them back and checks the error text for malformed input.
// Small helpers put the JSON together from parts, so a test can spoil one piece and keep the rest
// valid. from_text then parses the text and passes the value to event_proofs_from_value.
const std::string ASSET = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string ADDR =
    "lq1qqfumuen7l8wthtz45p3ftn58pvrs9xlumvkuu2xet8egzkcklqtespc8qurswpc8qurswpc8qurswpc8qurswcf9k4dvzgzr6";
const std::string PUBKEY = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";

// The member order and the lack of blanks matter: the round-trip test looks for this exact text in
// the written output.
std::string order_object()
{
    return R"({"asset_pair":{"base":")" + ASSET + R"(","quote":")" + ASSET +
           R"("},"base_amount":5,"price":1.5,"price_tracking":null,"min_price":null,"max_price":null,"trade_dir":"Buy","ttl":null,"receive_address":")" +
           ADDR + R"(","change_address":")" + ADDR + R"(","private":false,"client_order_id":null,"created_at":0})";
}

// The same order by position: 13 elements in the sequence of the object's members, with the asset
// pair still an object. The two forms must stay equal in value, since the tests compare them.
std::string order_array()
{
    return R"([{"base":")" + ASSET + R"(","quote":")" + ASSET + R"("},5,1.5,null,null,null,"Buy",null,")" + ADDR +
           R"(",")" + ADDR + R"(",false,null,0])";
}

// hash and active are pasted in as raw JSON, so callers can pass malformed parts.
std::string proofs(const std::string& hash, const std::string& active)
{
    return R"({"last_hash":)" + hash + R"(,"pending_orders":[)" + order_array() + R"(],"active_orders":)" + active +
           R"(,"public_key":")" + PUBKEY + R"(","count":3})";
}

// Gives 0, 1, 2 and so on, with the final element replaced by last: hash_of(3, 9) is [0,1,9].
// hash_of(32, 256) thus has the right length and a single value too large for a byte.
std::string hash_of(int n, int last = 0)
{
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(i == n - 1 ? last : i);
    return out + "]";
}

base::Result<EventProofs> from_text(const std::string& text)
{
    api::json::Value v;
    std::string e;
    // A syntax error is returned in the same form as a reading error, so callers check both alike.
    if (!api::json::parse_value(text, v, e)) return base::fail(base::ErrorCode::invalid_input, e);
    return event_proofs_from_value(v);
}

TEST(EventProofsTest, ReadsAndWritesBack)
{
    auto p = from_text(proofs(hash_of(32, 31), R"({"17":)" + order_object() + "}"));
    ASSERT_TRUE(p) << p.error().text();
    // JSON keys are text, so "17" has to come back as the number 17.
    EXPECT_EQ(p->active_orders.count(17), 1u);
    EXPECT_EQ(p->pending_orders[0], p->active_orders.at(17));  // array and object forms read alike
    EXPECT_EQ(p->count, 3u);
    const auto stored = event_proofs_to_value(*p);
    EXPECT_EQ(*event_proofs_from_value(stored), *p);
    const auto text = api::json::to_text(stored);
    EXPECT_NE(text.find(R"("active_orders":{"17":)" + order_object() + "}"), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with(R"({"last_hash":[0,1,2,)"));
}

TEST(EventProofsTest, Refusals)
{
    // Each pair holds a text and the start of its expected error. Some rows edit the valid text:
    // cutting the final brace makes room for a second count, cutting the array's final bracket
    // makes room for a 14th element, and the 5 characters of "Buy" with its quotes give way to a
    // map with two keys.
    const std::pair<std::string, std::string> bad[] = {
        {proofs(hash_of(31), "{}"), "invalid length 31, expected an array of 32 bytes"},
        {proofs(hash_of(32, 256), "{}"), "invalid value: integer `256`, expected u8"},
        {proofs(hash_of(32), R"({"x":{}})"), "invalid value: string \"x\", expected u64"},
        {R"({"last_hash":[]})", "invalid length 0"},
        {"[1]", "invalid type: integer `1`, expected a sequence"},
        {"5", "invalid type: integer `5`, expected struct EventProofs"},
        {proofs(hash_of(32), "{}").substr(0, proofs(hash_of(32), "{}").size() - 1) + R"(,"count":4})",
         "duplicate field `count`"},
        {R"({"last_hash":)" + hash_of(32) + R"(,"pending_orders":[)" + order_array().substr(0, order_array().size() - 1) +
             R"(,1]],"active_orders":{},"public_key":")" + PUBKEY + R"(","count":1})",
         "invalid length 14, expected fewer elements in array"},
        {R"({"last_hash":)" + hash_of(32) + R"(,"pending_orders":[[{"base":")" + ASSET + R"(","quote":")" + ASSET +
             R"("},5]],"active_orders":{},"public_key":")" + PUBKEY + R"(","count":1})",
         "invalid length 2, expected struct Order with 13 elements"},
        {proofs(hash_of(32), "{}").replace(proofs(hash_of(32), "{}").find("\"Buy\""), 5, R"({"Buy":null,"Sell":null})"),
         "invalid value: map, expected map with a single key"},
    };
    for (const auto& [text, prefix] : bad) {
        auto p = from_text(text);
        ASSERT_FALSE(p) << text;
        // Only the start is compared, so the message may go on, as it may after "invalid length
        // 0".
        EXPECT_TRUE(p.error().text().starts_with(prefix)) << p.error().text();
    }
}

}  // namespace
}  // namespace corvanta::client::records
