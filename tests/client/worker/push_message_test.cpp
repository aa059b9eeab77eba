/*
 * Feeds payload texts to the push message reader and checks which kind and record come back and
 * which texts are refused, then checks that handling a payload completes the caller's reply
 * whether or not it could be read. The first two tests walk tables of texts built around one order
 * id. The last one routes the process-wide log into a buffer, to see that a failure is reported
 * without any of the payload in it.
 */
#include "client/worker/push_message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "common/log/log.h"

namespace corvanta::client::worker {
namespace {

using namespace std::chrono_literals;

// 64 hex digits, the length the reader takes for an id: refused rows below drop a digit, add one,
// or put a letter outside hex in its place.
const std::string ID = "00000000000000000000000000000000000000000000000000000000000000ab";

// The array form gives the values by position, without names. The rows also fix what is tolerated:
// blanks around the text, an extra key with nested values, a negative time or payout, and
// 4294967295 as vout, the largest unsigned 32-bit number.
TEST(FcmMessage, ReadsEveryKindInObjectAndArrayForm)
{
    const struct {
        std::string text;
        FcmKind kind;
    } cases[] = {
        {R"({"tx":{"txid":"t1","tx_type":"Send"}})", FcmKind::tx},
        {R"({"tx":["t1","Redeposit"]})", FcmKind::tx},
        {R"( {"sign":{"order_id":")" + ID + R"("}} )", FcmKind::sign},
        {R"({"sign":{"order_id":")" + ID + R"(","extra":[1,{"x":null}]}})", FcmKind::sign},
        {R"({"order_cancelled":[")" + ID + R"("]})", FcmKind::order_cancelled},
        {R"({"peg_payout":{"order_id":")" + ID + R"(","peg_in":true,"tx_hash":")" + ID +
             R"(","vout":1,"created_at":-5,"payout":10}})",
         FcmKind::peg_payout},
        {R"({"peg_detected":[")" + ID + R"(",false,")" + ID + R"(",4294967295,1,")" + ID + R"(",-1]})",
         FcmKind::peg_detected},
    };
    for (const auto& c : cases) {
        const auto read = read_fcm_message(c.text);
        // Stops the test on a failed read, because the next line dereferences the result. The
        // streamed part is evaluated only on failure, so error() is not asked of a successful
        // read.
        ASSERT_TRUE(read) << c.text << ": " << read.error().text();
        EXPECT_EQ(read->kind, c.kind) << c.text;
    }
    const auto sign = read_fcm_message(R"({"sign":{"order_id":")" + ID + R"("}})");
    // Display order is the last byte first.
    EXPECT_EQ(std::get<FcmMessageSign>(sign->record).order_id[0], 0xab);
    // An object may leave payout_txid out and then reads with that field empty; an array that is
    // one value short is refused in the next test.
    const auto peg = read_fcm_message(R"({"peg_payout":{"order_id":")" + ID + R"(","peg_in":true,"tx_hash":")" +
                                      ID + R"(","vout":1,"created_at":-5,"payout":10}})");
    EXPECT_FALSE(std::get<FcmMessagePeg>(peg->record).payout_txid);
    EXPECT_EQ(std::get<FcmMessagePeg>(peg->record).created_at, -5);
}

TEST(FcmMessage, RefusesMalformedPayloads)
{
    // The inside of a peg object, without its braces and without payout. Rows either close it as
    // it is, which leaves payout missing, or append further fields.
    const std::string peg_fields = R"("order_id":")" + ID + R"(","peg_in":true,"tx_hash":")" + ID +
                                   R"(","vout":1,"created_at":1)";
    const std::string cases[] = {
        R"({"tx":{"txid":"t1","tx_type":"send"}})",                          // lower-case kind
        R"({"tx":{"txid":"t1","tx_type":"Send"},"sign":{"order_id":"x"}})",  // two kinds
        R"("order_cancelled")",                                              // bare kind name
        R"({"unknown":{}})",
        R"(42)",
        R"({"peg_payout":{)" + peg_fields + "}}",  // no payout
        R"({"sign":{"order_id":")" + ID.substr(1) + R"("}})",
        R"({"sign":{"order_id":")" + ID + R"(0"}})",
        R"({"sign":{"order_id":"g)" + ID.substr(1) + R"("}})",
        R"({"sign":{"order_id":")" + ID + R"(","order_id":")" + ID + R"("}})",  // repeated key
        R"({"sign":{"order_id":")" + ID + R"("}} x)",                              // trailing text
        R"({"sign":[")" + ID + R"(",1]})",                                          // array too long
        R"({"peg_payout":{)" + peg_fields + R"(,"vout":-1,"payout":1}})",
        R"({"peg_payout":[")" + ID + R"(",true,")" + ID + R"(",1,1,null]})",  // array form needs every value
        R"({"tx":{"txid":"t1"}})",
        "",
    };
    for (const auto& text : cases) EXPECT_FALSE(read_fcm_message(text)) << text;
}

// Appends under a lock because log lines may come from any thread; the test reads text only after
// install(nullptr, {}) has taken the sink out.
class CaptureSink final : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        text += line;
    }
    std::mutex m_mutex;
    std::string text;
};

TEST(FcmMessage, BackgroundReplyIsSentForReadableAndUnreadablePayloads)
{
    auto sink = std::make_shared<CaptureSink>();
    common::log::install(sink, common::log::Filter::standard());
    // Well-formed JSON with an unknown tx_type: reading fails although the txid was there to be
    // quoted, so the marker would show up if the error message repeated its input.
    const std::string secretish = "{\"tx\":{\"txid\":\"zz-payload-marker\",\"tx_type\":\"bogus\"}}";
    for (const std::string& payload : {std::string{R"({"tx":["t","Recv"]})"}, secretish, std::string{"{not json"}}) {
        auto [tx, rx] = make_oneshot<PushHandled>();
        // The reply is moved in, so from here on only the handler can complete it. It has to do so
        // after a parse failure too, or the wait below would not end with a value.
        process_background_message(payload, std::move(tx));
        EXPECT_EQ(rx.recv_for(1s).first, RecvStatus::value) << payload;
    }
    process_background_message("{", std::nullopt);  // the UI's path has no caller to release
    common::log::install(nullptr, {});
    EXPECT_NE(sink->text.find("ERROR corvanta_client::worker parsing FCM message failed: "), std::string::npos);
    EXPECT_EQ(sink->text.find("zz-payload-marker"), std::string::npos) << sink->text;
    EXPECT_EQ(sink->text.find("not json"), std::string::npos) << sink->text;
}

}  // namespace
}  // namespace corvanta::client::worker
