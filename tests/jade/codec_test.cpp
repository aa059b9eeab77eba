// The Jade's CBOR items and records as bytes, the reply evaluation and the JSON
// conversions of the PIN-server relay.
#include <gtest/gtest.h>

#include <cmath>

#include "base/bytes.h"
#include "jade/cbor.h"
#include "jade/http_request.h"
#include "jade/messages.h"
#include "jade/reader.h"

namespace corvanta::jade {
namespace {

using cbor::Item;

std::string hex_of(const Item& item) { return base::to_hex(cbor::encode(item)); }
Item parse_hex(std::string_view text)
{
    auto bytes = base::from_hex(text);
    EXPECT_TRUE(bytes);
    auto item = cbor::decode_all(*bytes);
    EXPECT_TRUE(item) << (item ? "" : item.error().text());
    return item ? *item : Item{};
}
std::size_t entries(const Item& item) { return item.map() ? item.map()->size() : 0; }

TEST(JadeCbor, WritesShortestHeadsAndFloats)
{
    const struct {
        Item item;
        const char* hex;
    } cases[] = {
        {Item{std::uint64_t{0}}, "00"},
        {Item{std::uint64_t{23}}, "17"},
        {Item{std::uint64_t{24}}, "1818"},
        {Item{std::uint64_t{256}}, "190100"},
        {Item{std::uint64_t{65536}}, "1a00010000"},
        {Item{std::uint64_t{4294967296}}, "1b0000000100000000"},
        {Item{cbor::Negative{0}}, "20"},
        {Item{1.5}, "f93e00"},
        {Item{100000.0}, "fa47c35000"},
        {Item{1.1}, "fb3ff199999999999a"},
        {Item{0.0}, "f90000"},
        {Item::null(), "f6"},
        {Item{true}, "f5"},
        {Item{std::string{"a"}}, "6161"},
        {Item{base::Bytes{1, 2}}, "420102"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex_of(c.item), c.hex) << cbor::dump(c.item);
}

TEST(JadeCbor, ReadsIndefiniteLengthsAndTellsIncompleteFromMalformed)
{
    EXPECT_EQ(parse_hex("5f42010243030405ff"), Item(base::Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(parse_hex("9f0102ff"), Item(cbor::Array{Item{std::uint64_t{1}}, Item{std::uint64_t{2}}}));

    const struct {
        const char* hex;
        bool incomplete;
    } cases[] = {
        {"", true},          {"a2", true},        {"a1616101", false},  // a complete map
        {"1c", false},       {"ff", false},       {"5f01ff", false},    // reserved, bare break, bad chunk
        {"62c3", true},      {"62c328", false},   {"1b00000001", true},  // short text, bad UTF-8, short int
        {"5b0000000100000000", false},  // a 4 GiB string cannot be a message
    };
    for (const auto& c : cases) {
        const auto bytes = *base::from_hex(c.hex);
        const auto r = cbor::decode_front(bytes);
        if (std::string_view{c.hex} == "a1616101") {
            EXPECT_TRUE(std::holds_alternative<cbor::Decoded>(r));
            continue;
        }
        EXPECT_EQ(std::holds_alternative<cbor::Incomplete>(r), c.incomplete) << c.hex;
        EXPECT_EQ(std::holds_alternative<cbor::Malformed>(r), !c.incomplete) << c.hex;
    }
}

TEST(JadeCbor, NestingBeyondTheLimitIsMalformed)
{
    base::Bytes deep(300, 0x81);  // arrays of one element, 300 deep
    deep.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Malformed>(cbor::decode_front(deep)));
    base::Bytes ok(200, 0x81);
    ok.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Decoded>(cbor::decode_front(ok)));
}

TEST(JadeRecords, EntriesWrittenAndLeftOut)
{
    // The envelope: three entries in order; version info and the master blinding key send null.
    EXPECT_EQ(hex_of(request_envelope("7", "get_version_info", Item::null())),
              "a3626964613766"  "6d6574686f64" "70" "6765745f76657273696f6e5f696e666f" "66706172616d73f6");

    GetReceiveAddressParams address{.network = JadeNetwork::Liquid, .path = Path{0, 5}};
    EXPECT_EQ(entries(to_item(address)), 2u);
    address.variant = JadeVariant::Wpkh;
    EXPECT_EQ(entries(to_item(address)), 3u);
    EXPECT_EQ(*to_item(address).find("variant"), Item{"wpkh(k)"});
    EXPECT_EQ(*to_item(GetReceiveAddressParams{.network = JadeNetwork::TestnetLiquid}).find("network"),
              Item{"testnet-liquid"});

    SignLiquidTxParams tx;
    tx.change = {JadeChange{.path = {1, 2}}, std::nullopt};
    const auto tx_item = to_item(tx);
    EXPECT_EQ(entries(tx_item), 8u);
    EXPECT_TRUE(tx_item.find("additional_info")->is_absent());
    const auto& change = tx_item.find("change")->array()->at(0);
    EXPECT_EQ(entries(change), 3u);
    EXPECT_TRUE(change.find("variant")->is_absent());
    EXPECT_TRUE(tx_item.find("change")->array()->at(1).is_absent());

    TxInputParams input;
    const auto input_item = to_item(input);
    EXPECT_EQ(entries(input_item), 7u);
    EXPECT_TRUE(input_item.find("sighash")->is_absent());
    input.sighash = 0x83;
    input.asset_id = Bytes32{};
    input.value = 5;
    EXPECT_EQ(entries(to_item(input)), 9u);
    EXPECT_EQ(*to_item(input).find("sighash"), Item{std::uint64_t{0x83}});

    EXPECT_TRUE(get_signature_params(std::nullopt).find("ae_host_entropy")->is_absent());
    EXPECT_EQ(entries(get_signature_params(std::nullopt)), 1u);
}

Item reply(std::vector<std::pair<std::string, Item>> entries) { return cbor::text_map(std::move(entries)); }
Item error_info(std::string message)
{
    return cbor::text_map({{"code", Item{cbor::Negative{31999}}}, {"message", Item{std::move(message)}}});
}

TEST(JadeReplies, Evaluation)
{
    const struct {
        Item frame;
        const char* error;  // null: success
    } cases[] = {
        {reply({{"id", "1"}, {"result", Item{true}}}), nullptr},
        {reply({{"id", "1"}, {"error", error_info("declined")}, {"result", Item{true}}}), "Jade error: declined"},
        {reply({{"id", "1"}, {"result", Item::null()}}), "empty resp"},
        {reply({{"id", "1"}, {"result", Item::undefined()}}), "empty resp"},
        {reply({{"id", "1"}}), "empty resp"},
        {reply({{"id", "1"}, {"error", cbor::text_map({{"code", Item{std::uint64_t{1}}}})}}), "missing field `message`"},
        {reply({{"id", "1"}, {"result", Item{true}}, {"result", Item{true}}}), "duplicate field `result`"},
        {reply({{"result", Item{true}}}), "missing field `id`"},
    };
    for (const auto& c : cases) {
        auto r = evaluate_reply(c.frame);
        if (c.error == nullptr) {
            EXPECT_TRUE(r) << cbor::dump(c.frame);
        } else {
            ASSERT_FALSE(r) << cbor::dump(c.frame);
            EXPECT_NE(r.error().text().find(c.error), std::string::npos) << r.error().text();
        }
    }
}

Item version(std::vector<std::pair<std::string, Item>> skip_or_replace = {})
{
    std::vector<std::pair<std::string, Item>> e = {{"JADE_VERSION", "1.0"},      {"JADE_STATE", "LOCKED"},
                                                   {"JADE_NETWORKS", "ALL"},     {"JADE_HAS_PIN", Item{true}},
                                                   {"EFUSEMAC", "AABB"},         {"BOARD_TYPE", "JADE_V2"}};
    for (auto& [k, v] : skip_or_replace) {
        auto it = std::find_if(e.begin(), e.end(), [&](const auto& p) { return p.first == k; });
        if (v.is_absent()) {
            e.erase(it);
        } else {
            it->second = v;
        }
    }
    return cbor::text_map(std::move(e));
}

TEST(JadeReplies, VersionInfoAndResultForms)
{
    auto info = read_version_info(version());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->jade_state, JadeState::Locked);
    EXPECT_FALSE(read_version_info(version({{"EFUSEMAC", Item::null()}})));
    EXPECT_FALSE(read_version_info(version({{"JADE_STATE", "SLEEPY"}})));
    EXPECT_FALSE(read_version_info(version({{"JADE_HAS_PIN", "yes"}})));

    EXPECT_EQ(*read_bytes(Item{cbor::Array{Item{std::uint64_t{1}}, Item{std::uint64_t{255}}}}), (base::Bytes{1, 255}));
    EXPECT_FALSE(read_bytes(Item{cbor::Array{Item{std::uint64_t{256}}}}));
    EXPECT_EQ(*read_signature(Item{"AQI="}), (base::Bytes{1, 2}));
    EXPECT_EQ(*read_signature(Item{base::Bytes{7}}), (base::Bytes{7}));
    auto other = read_signature(Item{std::uint64_t{5}});
    ASSERT_FALSE(other);
    EXPECT_EQ(other.error().text(), "unexpected response");
}

TEST(JadeReader, FindsTheReplyBehindSplitsStraysAndGarbage)
{
    const auto ours = cbor::encode(reply({{"id", "42"}, {"result", Item{true}}}));
    const auto stray = cbor::encode(reply({{"id", "41"}, {"result", Item{true}}}));
    const auto int_id = cbor::encode(reply({{"id", Item{std::uint64_t{42}}}, {"result", Item{true}}}));

    {  // split in three reads: nothing until the last part
        reader::ReplyReader r{"42", false};
        EXPECT_FALSE(r.feed(base::ByteSpan{ours}.first(3)));
        EXPECT_FALSE(r.feed(base::ByteSpan{ours}.subspan(3, 4)));
        EXPECT_TRUE(r.feed(base::ByteSpan{ours}.subspan(7)));
    }
    {  // a stray id, an integer id and garbage ahead in the same chunk: the reply is found at once
        base::Bytes chunk = stray;
        chunk.insert(chunk.end(), int_id.begin(), int_id.end());
        for (int b : {0xff, 0x1c, 0xfe}) chunk.push_back(static_cast<std::uint8_t>(b));
        chunk.insert(chunk.end(), ours.begin(), ours.end());
        reader::ReplyReader r{"42", false};
        auto frame = r.feed(chunk);
        ASSERT_TRUE(frame);
        EXPECT_EQ(*frame->find("id"), Item{"42"});
        EXPECT_EQ(r.dropped_items(), 2u);
        EXPECT_EQ(r.dropped_bytes(), 3u);
    }
    EXPECT_EQ(reader::dump_received(reply({{"id", "1"}, {"result", base::Bytes{9, 9}}}), true),
              "{\"id\": \"1\", \"result\": \"<redacted>\"}");
    TxInputParams input;
    input.abf = Bytes32{0xab};
    input.vbf = Bytes32{0xcd};
    const auto sent = reader::dump_sent(request_envelope("1", "tx_input", to_item(input)));
    EXPECT_NE(sent.find("\"abf\": \"<redacted>\""), std::string::npos) << sent;
    EXPECT_EQ(sent.find("h'ab"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("h'cd"), std::string::npos) << sent;
}

TEST(JadeReader, ReadExactUnderrunKeepsThePosition)
{
    reader::Reader r;
    r.add(base::Bytes{1, 2, 3});
    EXPECT_EQ(*r.read_exact(2), (base::Bytes{1, 2}));
    EXPECT_FALSE(r.read_exact(2));
    EXPECT_EQ(*r.read_exact(1), (base::Bytes{3}));
    EXPECT_EQ(r.take_consumed(), (base::Bytes{1, 2, 3}));
    EXPECT_EQ(r.size(), 0u);
}

TEST(JadeRelayJson, CborToJson)
{
    const auto obj = cbor::text_map({{"b", "x"}, {"a", Item{std::uint64_t{7}}}, {"c", Item{-0.5}}, {"a", Item{true}}});
    auto json = cbor_to_json(obj);
    ASSERT_TRUE(json);
    EXPECT_EQ(api::json::to_text(*json), R"({"a":true,"b":"x","c":-0.5})");
    EXPECT_EQ(api::json::to_text(*cbor_to_json(Item{std::uint64_t{7}})), "7.0");
    EXPECT_EQ(cbor_to_json(Item{base::Bytes{1}}).error().text(), "unsupported CBOR value");
    EXPECT_EQ(cbor_to_json(Item{cbor::Tagged{1, {Item{std::uint64_t{1}}}}}).error().text(), "unsupported CBOR value");
    EXPECT_EQ(cbor_to_json(Item{NAN}).error().text(), "float number conversion failed");
    EXPECT_EQ(cbor_to_json(Item{INFINITY}).error().text(), "float number conversion failed");
}

TEST(JadeRelayJson, JsonToCbor)
{
    const auto convert = [](std::string_view text) {
        api::json::Value v;
        std::string error;
        EXPECT_TRUE(api::json::parse_value(text, v, error)) << error;
        return json_to_cbor(v);
    };
    auto map = convert(R"({"z":"1","a":{"y":null,"x":[true,1.5]},"z":"2"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(cbor::dump(*map), R"({"a": {"x": [true, 1.5], "y": null}, "z": "2"})");
    EXPECT_EQ(convert(R"({"count":3})").error().text(), "unsupported number: 3");
    EXPECT_EQ(cbor::dump(*convert("3.0")), "3");
}

TEST(JadeRelay, PostsOnlyToTheConfiguredPinServer)
{
    RelayClient client{.allowed_base_url = "https://pin.example"};
    HttpRequestParams params;
    EXPECT_EQ(relay_http_request(client, params).error().text(), "empty urls array");
    for (const char* url : {"https://pin.example.evil/start_handshake", "https://evil/start_handshake",
                            "http://pin.example/start_handshake", "https://pin.example@evil/x"}) {
        params.urls = {url, "https://pin.example/start_handshake"};
        EXPECT_EQ(relay_http_request(client, params).error().text(), std::string{"pin server url not allowed: "} + url);
    }
    params.urls = {"https://pin.example/start_handshake"};
    params.data = Item{base::Bytes{1}};
    EXPECT_EQ(relay_http_request(client, params).error().text(), "unsupported CBOR value");
}

}  // namespace
}  // namespace corvanta::jade
