// WAMP messages against bytes made by python3-msgpack (vectors/make_vectors.py), the
// details value type, request identifiers and the client's error texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "amp/msgpack/msgpack.h"
#include "amp/wamp/wamp.h"
#include "common/log/log.h"

namespace corvanta::amp {
namespace {

using msgpack::Value;
using nlohmann::json;
namespace msg = wamp::msg;

// Checks the path from WAMP messages through MessagePack values to bytes and back, along with the
// logging, request ids and error texts around it. Vectors are read from JSON files, indexed by
// name and decoded as binary frames, so a test can pick one case or run through them all. Decoding
// has two layers of result: an error for refused input, and an empty optional for frames that
// carry no message. The logging test installs a process-wide log sink and has to remove it again.
json vectors(const std::string& file)
{
    std::ifstream in{std::string{CORVANTA_AMP_VECTORS} + "/" + file};
    return json::parse(in)["vectors"];
}

// Later entries replace earlier ones of the same name, so names in a vector file must be unique
// for every vector to be tested.
std::map<std::string, json> by_name(const json& list)
{
    std::map<std::string, json> out;
    for (const auto& v : list) out[v["name"].get<std::string>()] = v;
    return out;
}

base::Bytes bytes_of(const json& v) { return *base::from_hex(v["hex"].get<std::string>()); }

// The outer result holds an error if the frame was refused. The inner optional is empty for a
// frame without a message, so tests check both before reading the message.
Result<std::optional<wamp::Msg>> decode(const json& v) { return wamp::decode_msg(wamp::FrameKind::binary, bytes_of(v)); }

TEST(WampMessages, WriteTheBytesAnIndependentEncoderWrites)
{
    const auto v = by_name(vectors("wamp_vectors.json"));
    const std::string fund = "com.greenaddress.vault.fund";
    // The cases vary which optional parts are present: no arguments, positional only, keyword
    // only, and options or details with a value.
    const std::vector<std::pair<std::string, wamp::Msg>> cases{
        {"call_4", msg::Call{7, {}, fund, std::nullopt, std::nullopt}},
        {"call_5", msg::Call{8, {{"timeout", wamp::Arg::integer(30000)}}, "com.greenaddress.txs.get_list_v3",
                             wamp::Arguments{Value::uint(1), Value::uint(0)}, std::nullopt}},
        {"call_6", msg::Call{9, {}, "com.example.kw", std::nullopt, json{{"a", 1}, {"b", "x"}, {"c", -2}}}},
        {"result", msg::Result{8, {}, wamp::Arguments{Value::map({{Value::str("list"), Value::array({})},
                                                                   {Value::str("more"), Value::boolean(false)}})},
                               std::nullopt}},
        {"error", msg::Error{48, 8, {}, "http://greenaddressit.com/error#internal",
                             wamp::Arguments{Value::str("http://greenaddressit.com/error#internal"), Value::str("boom")},
                             std::nullopt}},
        {"hello", msg::Hello{"realm1", wamp::hello_details()}},
        {"subscribe", msg::Subscribe{3, {{"match", wamp::Arg::string("exact")}}, "com.greenaddress.blocks"}},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(base::to_hex(wamp::encode_msg(message)), v.at(name)["hex"].get<std::string>());
        // Every one also reads back and writes again unchanged.
        auto read = decode(v.at(name));
        ASSERT_TRUE(read) << read.error().display();
        ASSERT_TRUE(*read);
        // Bytes are compared, not message structs, because reading does not restore the same
        // kinds: the integer timeout in call_5 comes back as an id and the text "exact" as a URI.
        // Both must still write the same bytes.
        EXPECT_EQ(base::to_hex(wamp::encode_msg(**read)), v.at(name)["hex"].get<std::string>());
    }
}

TEST(WampMessages, ElementCountsFollowTheOptionalArguments)
{
    const auto count = [](const wamp::Msg& m) { return wamp::msg_to_value(m).items.size(); };
    // A call without arguments has four elements: type code, request id, options and procedure.
    // Positional arguments make five and keyword arguments six.
    EXPECT_EQ(count(msg::Call{1, {}, "p", std::nullopt, std::nullopt}), 4U);
    // A list that is present but empty still counts; only an absent one shortens the message.
    EXPECT_EQ(count(msg::Call{1, {}, "p", wamp::Arguments{}, std::nullopt}), 5U);
    EXPECT_EQ(count(msg::Call{1, {}, "p", std::nullopt, json::object()}), 6U);
    EXPECT_EQ(count(msg::Result{1, {}, std::nullopt, std::nullopt}), 3U);
    // Five fixed elements (code, request type 48, request id, details, error URI) plus both
    // argument slots make seven, although only the keyword slot was given.
    EXPECT_EQ(count(msg::Error{48, 1, {}, "e", std::nullopt, json::object()}), 7U);
    // Only keyword arguments: an empty list stands in front of them.
    const auto kw_only = wamp::msg_to_value(msg::Call{1, {}, "p", std::nullopt, json{{"k", 1}}});
    // Index 4 is the positional slot. Without the empty list the keyword map would sit there and
    // be read as positional arguments.
    EXPECT_EQ(kw_only.items[4], Value::array({}));
}

TEST(WampMessages, ReadsAndRefusesAsTheProtocolSays)
{
    const auto v = by_name(vectors("wamp_vectors.json"));
    // Each vector states its own outcome: an exact error text, the beginning of one, or neither,
    // which means it must decode to a message.
    for (const auto& [name, vector] : v) {
        SCOPED_TRACE(name);
        auto read = decode(vector);
        if (vector.contains("error")) {
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error().kind(), ErrorKind::backend_msgpack_error);
            EXPECT_EQ(read.error().display(), vector["error"].get<std::string>());
        } else if (vector.contains("error_prefix")) {
            ASSERT_FALSE(read);
            EXPECT_TRUE(read.error().display().starts_with(vector["error_prefix"].get<std::string>())) << read.error().display();
        } else {
            ASSERT_TRUE(read) << read.error().display();
            ASSERT_TRUE(*read);
        }
    }
    const auto welcome = decode(v.at("welcome"));
    EXPECT_EQ(std::get<msg::Welcome>(**welcome).session, 123456789U);
    auto abort = decode(v.at("abort"));
    EXPECT_EQ(std::get<msg::Abort>(**abort).reason, "wamp.error.no_such_realm");
    // The leading 3 is the WAMP code for ABORT; the JSON form keeps the element order of the wire
    // form.
    EXPECT_EQ(wamp::to_json(**abort), json::parse(R"([3,{},"wamp.error.no_such_realm"])"));
    // A nil list is no list.
    const auto nil_args = decode(v.at("result_nil_args"));
    EXPECT_FALSE(std::get<msg::Result>(**nil_args).arguments);
    // Positional arguments take any value; details do not.
    const auto float_args = decode(v.at("event_float_args"));
    EXPECT_EQ(std::get<msg::Event>(**float_args).arguments->size(), 3U);
    // An integer in details is an id whatever its encoding; texts are URIs, even as bin.
    const auto id_event = decode(v.at("details_int64_id"));
    // The original integer encoding is not kept in details, so code that looks up a number there
    // has to expect an id, and likewise a URI for text.
    EXPECT_EQ(*wamp::find(std::get<msg::Event>(**id_event).details, "n"), wamp::Arg::id(7));
    const auto bin_event = decode(v.at("details_bin_text"));
    EXPECT_EQ(*wamp::find(std::get<msg::Event>(**bin_event).details, "u"), wamp::Arg::uri("text"));
}

// Only binary frames carry messages. The frame kind is judged before the bytes, so empty input is
// enough for these cases.
TEST(WampMessages, FramesThatAreNotMessages)
{
    const std::vector<std::tuple<wamp::FrameKind, std::string>> refused{
        {wamp::FrameKind::text, "protocol error: unexpected text message received"},
        {wamp::FrameKind::close, "protocol error: close frame message received"},
        {wamp::FrameKind::other, "protocol error: unexpected frame message received"},
    };
    for (const auto& [kind, text] : refused) {
        auto read = wamp::decode_msg(kind, {});
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().display(), text);
    }
    // Control frames are neither errors nor messages: the result succeeds with an empty optional,
    // and a reader should go on to the next frame.
    for (const auto kind : {wamp::FrameKind::ping, wamp::FrameKind::pong}) {
        auto read = wamp::decode_msg(kind, {});
        ASSERT_TRUE(read);
        EXPECT_FALSE(*read);
    }
    // Bytes that are not MessagePack at all.
    auto garbage = wamp::decode_msg(wamp::FrameKind::binary, base::Bytes{0xc1});
    ASSERT_FALSE(garbage);
    EXPECT_EQ(garbage.error().kind(), ErrorKind::backend_msgpack_error);
}

TEST(WampMessages, TraceLinesHideCredentialsAndLoginSignatures)
{
    struct Lines : common::log::Sink {
        std::mutex mutex;
        std::string text;
        void write_line(std::string_view line) override
        {
            const std::lock_guard lock{mutex};
            text += line;
        }
    };
    auto lines = std::make_shared<Lines>();
    common::log::Filter filter;
    // Trace level is needed for the message lines to be written at all. Without them, the checks
    // that secrets are absent would pass on empty text.
    filter.default_level = common::log::Level::trace;
    common::log::install(lines, filter);
    const std::string password = "0fabf4db4fc9e28984e52b5d08b5f9df";
    const std::string signature = "3044022011112222";
    // The secrets sit at different depths: a password inside a map, one as a plain positional
    // argument, and a signature inside an array. Hiding only top-level strings would miss two of
    // them.
    const std::vector<std::pair<std::string, wamp::Arguments>> hidden{
        {"com.greenaddress.login.watch_only_v2",
         wamp::Arguments{Value::str("custom"), Value::map({{Value::str("username"), Value::str("crvt_00")},
                                                            {Value::str("password"), Value::str(password)}})}},
        {"com.greenaddress.addressbook.sync_custom", wamp::Arguments{Value::str("crvt_00"), Value::str(password)}},
        {"com.greenaddress.login.authenticate",
         wamp::Arguments{Value::array({Value::str(signature), Value::str("00")}), Value::boolean(true)}},
    };
    // The encoded bytes are dropped; the log line written while encoding is what this test needs.
    for (const auto& [procedure, args] : hidden) (void)wamp::encode_msg(msg::Call{1, {}, procedure, args, std::nullopt});
    (void)wamp::encode_msg(msg::Call{2, {}, "com.greenaddress.vault.fund", wamp::Arguments{Value::str("visible-arg")},
                                     std::nullopt});
    // Detaches the sink before its text is read, so that later tests do not log into it. The
    // shared pointer held here keeps it alive for the checks.
    common::log::install(nullptr, {});
    const std::lock_guard lock{lines->mutex};
    EXPECT_EQ(lines->text.find(password), std::string::npos) << lines->text;
    EXPECT_EQ(lines->text.find(signature), std::string::npos) << lines->text;
    // The user name is hidden along with the password, both in the map and as a positional
    // argument.
    EXPECT_EQ(lines->text.find("crvt_00"), std::string::npos) << lines->text;
    // The calls themselves still show, and other calls keep their arguments.
    EXPECT_NE(lines->text.find("com.greenaddress.login.watch_only_v2"), std::string::npos);
    EXPECT_NE(lines->text.find("visible-arg"), std::string::npos) << lines->text;
}

TEST(WampMessages, RequestIdsAreUniqueAcrossThreads)
{
    // All four lists exist before any thread starts, so the references the threads hold stay
    // valid. Each thread appends only to its own list, so no lock is needed.
    std::vector<std::vector<wamp::WampId>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& list : drawn) {
        threads.emplace_back([&list] {
            for (int k = 0; k < 1000; ++k) list.push_back(wamp::next_wamp_request_id());
        });
    }
    for (auto& t : threads) t.join();
    std::set<wamp::WampId> all;
    for (const auto& list : drawn) all.insert(list.begin(), list.end());
    // Four threads draw 1000 ids each. A repeated id would collapse in the set and leave fewer
    // than 4000.
    EXPECT_EQ(all.size(), 4000U);
    // The set is sorted, so checking its first element shows that none of the ids is zero.
    EXPECT_GT(*all.begin(), 0U);
}

TEST(MessagePack, KeepsTheWireFamilyAndLimitsNesting)
{
    // int 8 holding 1 stays signed; bin stays bin; both write back as they came.
    const base::Bytes signed_one{0xd0, 0x01};
    auto v = msgpack::read(signed_one);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, msgpack::Kind::sint);
    EXPECT_EQ(msgpack::write(*v), signed_one);
    const base::Bytes bin{0xc4, 0x01, 0x41};
    EXPECT_EQ(msgpack::read(bin)->kind, msgpack::Kind::bin);
    EXPECT_EQ(msgpack::write(*msgpack::read(bin)), bin);

    // 0x91 opens an array of one element, so this is 1025 arrays inside one another around a nil.
    // The limit guards the stack against input that nests without end; 1023 levels still pass.
    base::Bytes deep(1025, 0x91);
    deep.push_back(0xc0);
    EXPECT_EQ(msgpack::read(deep).error().text(), "depth limit exceeded");
    base::Bytes fits(1023, 0x91);
    fits.push_back(0xc0);
    EXPECT_TRUE(msgpack::read(fits));
    // A count beyond the bytes present is refused before anything is allocated.
    EXPECT_FALSE(msgpack::read(base::Bytes{0xdd, 0xff, 0xff, 0xff, 0xff}));
    // Two nils: the first is a complete value, and the byte left over makes the input invalid.
    EXPECT_FALSE(msgpack::read(base::Bytes{0xc0, 0xc0}));
}

TEST(AmpErrors, DisplayTexts)
{
    // The order of arguments is not always that of the text. unexpected_count takes the count
    // found and then the minimum, while backend_msgpack takes the message first and the type
    // second, though the type is shown first.
    const std::vector<std::pair<Error, std::string>> cases{
        {Error::unexpected_count(0, 1), "unexpected arguments count: 0, expected at least 1 elements"},
        {Error::wamp("login.register call failed", "E"), "wamp error: login.register call failed: E"},
        {Error::wrong_watch_only_password(), "user not found or invalid password"},
        {Error::protocol("no wo account found"), "protocol error: no wo account found"},
        {Error::send_error("x"), "channel was closed sending x"},
        {Error::recv_error(), "channel was closed receiving"},
        {Error::backend_msgpack("missing field `a`", "Utxo"), "parsing failed for Utxo: missing field `a`"},
        {Error::zero_send_amount(), "send amount can't be 0"},
        {Error::amount_overflow(), "amount overflow"},
        {Error::not_enough_amount(std::string(64, 'a'), 5, 3),
         "not enough amount for asset " + std::string(64, 'a') + ", required: 5, available: 3"},
        {Error::blind_error("b"), "blind error: b"},
        {Error::ws("w"), "WS error: w"},
        {Error::pset("p"), "PSET error: p"},
        {Error::request_timeout(), "request timeout"},
        {Error::http("h"), "HTTP connection error: h"},
        {Error::signer("s"), "signer error: s"},
        {Error::insufficient_funds(), "insufficient funds"},
        {Error::proxy("x"), "proxy error: x"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.display(), text);
    // The debug form names the error kind and its fields instead of a sentence, so the two forms
    // can differ entirely for one error.
    EXPECT_EQ(Error::wamp("c", "e").debug(), R"(WampError { context: "c", error: "e" })");
    EXPECT_EQ(Error::unexpected_count(0, 1).debug(), "BackendUnexpectedCount(0, 1)");
    EXPECT_EQ(Error::request_timeout().debug(), "RequestTimeout");
    // Marking a login failure permanent changes no text.
    EXPECT_EQ(Error::protocol("registration failed").permanent().display(), "protocol error: registration failed");
}

}  // namespace
}  // namespace corvanta::amp
