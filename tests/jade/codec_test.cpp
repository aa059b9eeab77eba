// The Jade's CBOR items and records as bytes, the reply evaluation and the JSON
// conversions of the PIN-server relay.
#include <gtest/gtest.h>

#include <cmath>

#include "base/bytes.h"
#include "base/cbor/cbor.h"
#include "jade/http_request.h"
#include "jade/messages.h"
#include "jade/reader.h"

namespace corvanta::jade {
namespace {

using cbor::Item;

// Compares as hex text, so a failed expectation prints the bytes in readable form.
std::string hex_of(const Item& item) { return base::to_hex(cbor::encode(item)); }
// Uses EXPECT because ASSERT cannot be used in a function that returns a value. An item that does
// not decode is reported as a failure and an empty Item comes back, so the caller's comparison
// still runs.
Item parse_hex(std::string_view text)
{
    auto bytes = base::from_hex(text);
    EXPECT_TRUE(bytes);
    auto item = cbor::decode_all(*bytes);
    EXPECT_TRUE(item) << (item ? "" : item.error().text());
    return item ? *item : Item{};
}
// Anything other than a map counts as 0 entries, so a wrong type shows up as a wrong count and not
// as a null dereference.
std::size_t entries(const Item& item) { return item.map() ? item.map()->size() : 0; }

// The integers sit on both sides of the points where a head grows: 23 still fits in the first
// byte, 24 needs one more (18 18), 256 two, 65536 four and 4294967296 eight. Negative{0} stands
// for -1, since CBOR stores -1 - n. Floats take the narrowest width that is exact: 1.5 fits a
// half, 100000.0 a single, and 1.1 needs a double.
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
    // 5f opens a byte string of unknown length, 42 and 43 head chunks of two and three bytes, and
    // ff ends it. The chunks are joined, so the item equals one written with a definite length.
    EXPECT_EQ(parse_hex("5f42010243030405ff"), Item(base::Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(parse_hex("9f0102ff"), Item(cbor::Array{Item{std::uint64_t{1}}, Item{std::uint64_t{2}}}));

    // Incomplete means more bytes could still finish the item; malformed means none can. 62c3 is a
    // two-byte text with one byte present and may still become valid, while in 62c328 the byte 28
    // cannot continue the character that c3 starts.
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
        // A complete map gives the third outcome, Decoded, so it is checked here and its
        // incomplete flag is not used.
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
    // 0x81 is the head of an array with one element, so each repeated byte adds a level, and the
    // 0x00 pushed after them is the innermost value.
    base::Bytes deep(300, 0x81);  // arrays of one element, 300 deep
    deep.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Malformed>(cbor::decode_front(deep)));
    base::Bytes ok(200, 0x81);
    ok.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Decoded>(cbor::decode_front(ok)));
}

// An unset optional is handled in one of two ways, depending on the field: the entry is written
// with null, or it is left out. The counts and the is_absent() checks pin down which field does
// which.
TEST(JadeRecords, EntriesWrittenAndLeftOut)
{
    // The envelope: three entries in order; version info and the master blinding key send null.
    EXPECT_EQ(hex_of(request_envelope("7", "get_version_info", Item::null())),
              "a3626964613766"  "6d6574686f64" "70" "6765745f76657273696f6e5f696e666f" "66706172616d73f6");

    GetReceiveAddressParams address{.network = JadeNetwork::Liquid, .path = Path{0, 5}};
    // Network and path only: an unset variant is left out here, and setting it makes the third
    // entry.
    EXPECT_EQ(entries(to_item(address)), 2u);
    address.variant = JadeVariant::Wpkh;
    EXPECT_EQ(entries(to_item(address)), 3u);
    EXPECT_EQ(*to_item(address).find("variant"), Item{"wpkh(k)"});
    EXPECT_EQ(*to_item(GetReceiveAddressParams{.network = JadeNetwork::TestnetLiquid}).find("network"),
              Item{"testnet-liquid"});

    SignLiquidTxParams tx;
    // The list has one place per element, so an empty one has to stay in it as null. Dropping it
    // would move the later elements to other positions.
    tx.change = {JadeChange{.path = {1, 2}}, std::nullopt};
    const auto tx_item = to_item(tx);
    EXPECT_EQ(entries(tx_item), 8u);
    // additional_info is one of the eight entries, with null as its value.
    EXPECT_TRUE(tx_item.find("additional_info")->is_absent());
    const auto& change = tx_item.find("change")->array()->at(0);
    // Here the unset variant is written as null, unlike in the receive address, while an unset
    // recovery_xpub leaves no entry.
    EXPECT_EQ(entries(change), 3u);
    EXPECT_TRUE(change.find("variant")->is_absent());
    EXPECT_TRUE(tx_item.find("change")->array()->at(1).is_absent());

    TxInputParams input;
    const auto input_item = to_item(input);
    EXPECT_EQ(entries(input_item), 7u);
    EXPECT_TRUE(input_item.find("sighash")->is_absent());
    // sighash already has its entry, holding null, so setting it does not change the count.
    // asset_id and value are left out while unset, which takes the count from 7 to 9.
    input.sighash = 0x83;
    input.asset_id = Bytes32{};
    input.value = 5;
    EXPECT_EQ(entries(to_item(input)), 9u);
    EXPECT_EQ(*to_item(input).find("sighash"), Item{std::uint64_t{0x83}});

    // Without entropy the entry is still sent, as null, so the map keeps its single entry.
    EXPECT_TRUE(get_signature_params(std::nullopt).find("ae_host_entropy")->is_absent());
    EXPECT_EQ(entries(get_signature_params(std::nullopt)), 1u);
}

// Every record the library sends, byte for byte as the device reads it today; whatever
// writes CBOR underneath must keep these.
TEST(JadeCbor, RequestBytesStayAsTheDeviceReadsThem)
{
    // Most fields get a fill byte of their own, so two swapped fields change the expected hex.
    const auto b32 = [](std::uint8_t v) {
        Bytes32 b{};
        b.fill(v);
        return b;
    };
    const auto b33 = [](std::uint8_t v) {
        Bytes33 b{};
        b.fill(v);
        return b;
    };
    // Values are chosen to reach different head widths: num_inputs 300 is written as 19 012c and
    // the value 70000 as 1a 00011170.
    SignLiquidTxParams tx;
    tx.network = JadeNetwork::TestnetLiquid;
    tx.txn = base::Bytes{0x02, 0x00, 0x01};
    tx.num_inputs = 300;
    // Three forms of a commitment: one with all fields set, one with just a value, and an empty
    // place. The first writes its empty value_blind_proof as 40, an empty byte string, so empty is
    // not the same as unset. The second has five entries, with zero-filled asset_id, generator,
    // commitment and key but no abf, vbf or proofs. The third is f6.
    tx.trusted_commitments = {JadeCommitment{.asset_id = b32(1),
                                             .value = 70000,
                                             .asset_generator = b33(2),
                                             .value_commitment = b33(3),
                                             .blinding_key = b33(4),
                                             .abf = b32(5),
                                             .vbf = b32(6),
                                             .asset_blind_proof = base::Bytes{7, 7},
                                             .value_blind_proof = base::Bytes{}},
                              JadeCommitment{.value = 4294967296ULL}, std::nullopt};
    // The first path shows three head widths: 0x80000031 is 1a 80000031, 1 is 01 and 24 is 18 18.
    // The second change keeps its empty path as an empty array, 80, and its is_change as f4.
    tx.change = {JadeChange{.variant = JadeVariant::ShWpkh, .path = {0x80000031, 1, 24}, .recovery_xpub = "xpub1"},
                 JadeChange{.path = {}, .is_change = false}, std::nullopt};
    // The contract is a free-form item passed through as it is: Negative{2}, which means -3,
    // becomes 22, and 1.5 becomes the half float f93e00.
    tx.asset_info = {JadeAssetInfo{.asset_id = "ab",
                                   .contract = cbor::text_map({{"n", Item{cbor::Negative{2}}}, {"p", Item{1.5}}}),
                                   .prevout_txid = "cd",
                                   .prevout_vout = 65536}};
    // The empty output summary is still sent, as 80, and the 255 in the input summary takes the
    // one-byte form 18 ff.
    tx.additional_info = JadeAdditionalInfo{.is_partial = true,
                                            .tx_type = JadeTxType::SendPayment,
                                            .wallet_input_summary = {JadeAssetSummary{b32(8), 255}},
                                            .wallet_output_summary = {}};
    // All twelve entries are present here, which gives the map head ac. The value 23 is the
    // largest that fits in the head byte, 17.
    TxInputParams input{.path = {44, 0x80000000},
                        .script = base::Bytes{0x51},
                        .sighash = 0x83,
                        .ae_host_commitment = b32(9),
                        .ae_host_entropy = b32(10),
                        .asset_id = b32(11),
                        .value = 23,
                        .abf = b32(12),
                        .vbf = b32(13),
                        .asset_generator = b33(14),
                        .value_commitment = b33(15)};
    // subaccount, pointer and branch take one, two and four bytes after the head: 18 18, 19 ffff
    // and 1a 00010000.
    GetReceiveAddressParams address{.network = JadeNetwork::LocaltestLiquid,
                                    .variant = JadeVariant::WshMulti,
                                    .path = Path{1},
                                    .subaccount = 24,
                                    .pointer = 0xffff,
                                    .branch = 0x10000};
    // The entry order is part of the expected bytes. Reordering the entries in a record breaks
    // these cases even though the map would mean the same.
    const struct {
        const char* what;
        Item item;
        const char* hex;
    } cases[] = {
        {"auth_user", request_envelope("1700000001", "auth_user", auth_user_params(JadeNetwork::Liquid)),
         "a36269646a31373030303030303031666d6574686f6469617574685f7573657266706172616d73a1676e6574776f726b"
         "666c6971756964"},
        {"get_xpub", request_envelope("2", "get_xpub", get_xpub_params(JadeNetwork::Liquid, {0x80000054, 7})),
         "a36269646132666d6574686f64686765745f7870756266706172616d73a2676e6574776f726b666c6971756964647061"
         "7468821a8000005407"},
        {"get_receive_address", request_envelope("3", "get_receive_address", to_item(address)),
         "a36269646133666d6574686f64736765745f726563656976655f6164647265737366706172616d73a6676e6574776f72"
         "6b706c6f63616c746573742d6c69717569646776617269616e746d777368286d756c7469286b2929647061746881016a"
         "7375626163636f756e74181867706f696e74657219ffff666272616e63681a00010000"},
        {"sign_message", request_envelope("4", "sign_message", sign_message_params({1, 2}, "hi", b32(0xee))),
         "a36269646134666d6574686f646c7369676e5f6d65737361676566706172616d73a36470617468820102676d65737361"
         "67656268697261655f686f73745f636f6d6d69746d656e745820eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee"
         "eeeeeeeeeeeeeeeeeeee"},
        {"get_signature", request_envelope("5", "get_signature", get_signature_params(b32(0x11))),
         "a36269646135666d6574686f646d6765745f7369676e617475726566706172616d73a16f61655f686f73745f656e7472"
         "6f707958201111111111111111111111111111111111111111111111111111111111111111"},
        {"sign_liquid_tx", request_envelope("6", "sign_liquid_tx", to_item(tx)),
         "a36269646136666d6574686f646e7369676e5f6c69717569645f747866706172616d73a8676e6574776f726b6e746573"
         "746e65742d6c6971756964717573655f61655f7369676e617475726573f56374786e430200016a6e756d5f696e707574"
         "7319012c73747275737465645f636f6d6d69746d656e747383a96861737365745f696458200101010101010101010101"
         "0101010101010101010101010101010101010101016576616c75651a000111706f61737365745f67656e657261746f72"
         "58210202020202020202020202020202020202020202020202020202020202020202027076616c75655f636f6d6d6974"
         "6d656e7458210303030303030303030303030303030303030303030303030303030303030303036c626c696e64696e67"
         "5f6b65795821040404040404040404040404040404040404040404040404040404040404040404636162665820050505"
         "050505050505050505050505050505050505050505050505050505050563766266582006060606060606060606060606"
         "060606060606060606060606060606060606067161737365745f626c696e645f70726f6f664207077176616c75655f62"
         "6c696e645f70726f6f6640a56861737365745f6964582000000000000000000000000000000000000000000000000000"
         "000000000000006576616c75651b00000001000000006f61737365745f67656e657261746f7258210000000000000000"
         "000000000000000000000000000000000000000000000000007076616c75655f636f6d6d69746d656e74582100000000"
         "00000000000000000000000000000000000000000000000000000000006c626c696e64696e675f6b6579582100000000"
         "0000000000000000000000000000000000000000000000000000000000f6666368616e676583a46776617269616e746b"
         "73682877706b68286b29296470617468831a800000310118186d7265636f766572795f78707562657870756231696973"
         "5f6368616e6765f5a36776617269616e74f66470617468806969735f6368616e6765f4f66a61737365745f696e666f81"
         "a36861737365745f696462616268636f6e7472616374a2616e226170f93e007069737375616e63655f707265766f7574"
         "a2647478696462636464766f75741a000100006f6164646974696f6e616c5f696e666fa46a69735f7061727469616cf5"
         "6774785f747970656c73656e645f7061796d656e747477616c6c65745f696e7075745f73756d6d61727981a268617373"
         "65745f696458200808080808080808080808080808080808080808080808080808080808080808677361746f73686918"
         "ff7577616c6c65745f6f75747075745f73756d6d61727980"},
        {"tx_input", request_envelope("7", "tx_input", to_item(input)),
         "a36269646137666d6574686f646874785f696e70757466706172616d73ac6a69735f7769746e657373f5647061746882"
         "182c1a80000000667363726970744151677369676861736818837261655f686f73745f636f6d6d69746d656e74582009"
         "090909090909090909090909090909090909090909090909090909090909096f61655f686f73745f656e74726f707958"
         "200a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a6861737365745f696458200b0b0b0b"
         "0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b6576616c7565176361626658200c0c0c0c0c0c0c"
         "0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c6376626658200d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d"
         "0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d6f61737365745f67656e657261746f7258210e0e0e0e0e0e0e0e0e0e0e0e0e0e0e"
         "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e7076616c75655f636f6d6d69746d656e7458210f0f0f0f0f0f0f0f0f0f0f"
         "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f"},
        {"tx_input foreign", request_envelope("8", "tx_input", Item{cbor::Map{}}),
         "a36269646138666d6574686f646874785f696e70757466706172616d73a0"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex_of(c.item), c.hex) << c.what;
}

// The reader's answers to what a device, a cable or a PIN server could send.
TEST(JadeCbor, ReaderAnswersStayTheSame)
{
    // A non-shortest integer head reads as its value.
    EXPECT_EQ(parse_hex("1800"), Item{std::uint64_t{0}});
    // 5 is written with an eight-byte head here; the encoder would write it as 05.
    EXPECT_EQ(parse_hex("1b0000000000000005"), Item{std::uint64_t{5}});
    // Major type 1 with the argument 255, which is the number -256.
    EXPECT_EQ(parse_hex("3900ff"), Item{cbor::Negative{255}});
    // A duplicate map key stays in the item; the record reader refuses it.
    EXPECT_EQ(entries(parse_hex("a2616101616102")), 2u);
    // The text map keeps repeated keys and the encoder writes them both, so the repetition reaches
    // the record reader through real bytes.
    const auto twice = cbor::encode(cbor::text_map({{"JADE_VERSION", "1.0"},
                                                    {"JADE_STATE", "LOCKED"},
                                                    {"JADE_STATE", "READY"},
                                                    {"JADE_NETWORKS", "ALL"},
                                                    {"JADE_HAS_PIN", Item{true}},
                                                    {"EFUSEMAC", "A"}}));
    // decode_all accepts the bytes; the refusal comes from read_version_info, which names the
    // field and the record.
    auto state_twice = read_version_info(*cbor::decode_all(twice));
    ASSERT_FALSE(state_twice);
    EXPECT_EQ(state_twice.error().text(), "duplicate field `JADE_STATE` in JadeVersionInfo");
    // Indefinite lengths of every kind.
    EXPECT_EQ(parse_hex("bf6161f5ff"), (cbor::text_map({{"a", Item{true}}})));
    // The chunks "a" and "b" are joined into one text.
    EXPECT_EQ(parse_hex("7f61616162ff"), Item{"ab"});
    // The first ff closes the inner array and the second the outer one, so the result is an array
    // holding an empty array.
    EXPECT_EQ(parse_hex("9f9fffff"), Item{cbor::Array{Item{cbor::Array{}}}});
    // Tags, undefined, floats of every width.
    EXPECT_EQ(parse_hex("c100"), (Item{cbor::Tagged{1, {Item{std::uint64_t{0}}}}}));
    // undefined stays a value of its own when read and is not turned into null.
    EXPECT_EQ(parse_hex("f7"), Item::undefined());
    // The smallest half float above zero, a subnormal, equal to 2 to the power of -24.
    EXPECT_EQ(parse_hex("f90001"), Item{std::ldexp(1.0, -24)});
    EXPECT_EQ(parse_hex("fa47c35000"), Item{100000.0});
    // Over-long heads: a string or count beyond 4 MiB is malformed at once; one within
    // it waits for its bytes.
    const struct {
        const char* hex;
        bool malformed;
    } longs[] = {
        {"5a00400001", true},  {"7a00400001", true},  {"9a00400001", true},           {"ba00400001", true},
        {"5a00400000", false}, {"9a00400000", false}, {"5bffffffffffffffff00", true},
    };
    // The limit is inclusive: 00400000 is exactly 4 MiB and waits for more bytes, 00400001 is one
    // above and is refused. The heads 5a, 7a, 9a and ba apply it to bytes, text, arrays and maps.
    // Refusing at the head matters because a reader would otherwise wait for data that may never
    // come.
    for (const auto& c : longs) {
        const auto r = cbor::decode_front(*base::from_hex(c.hex));
        EXPECT_EQ(std::holds_alternative<cbor::Malformed>(r), c.malformed) << c.hex;
        EXPECT_EQ(std::holds_alternative<cbor::Incomplete>(r), !c.malformed) << c.hex;
    }
    // Nesting: an item 256 levels down reads, one 257 levels down does not.
    base::Bytes deepest(256, 0x81);
    // The innermost integer does not count as a level: 256 array heads followed by 00 still
    // decode.
    deepest.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Decoded>(cbor::decode_front(deepest)));
    // One more array head on the outside makes 257 levels.
    deepest.insert(deepest.begin(), 0x81);
    EXPECT_TRUE(std::holds_alternative<cbor::Malformed>(cbor::decode_front(deepest)));
    // Tags use up the same kind of depth as arrays, so a chain of 257 tags is refused too.
    base::Bytes tags(257, 0xc1);
    tags.push_back(0x00);
    EXPECT_TRUE(std::holds_alternative<cbor::Malformed>(cbor::decode_front(tags)));
}

// The PIN server's numbers reach the device in the shortest float that holds them.
TEST(JadeRelayJson, FloatsInTheShortestExactWidth)
{
    // The cases sit at the edges of each width. 65504 is the largest half float, so 65520 takes a
    // single. f90001, f90003 and f903ff are half subnormals, f903ff being the largest of them.
    // 1e-7 has no exact half or single form, so it takes a double. 3.4028234663852886e38 is the
    // largest single, and 1e300 lies beyond it. -0.0 keeps its sign.
    const struct {
        const char* json;
        const char* hex;
    } cases[] = {
        {"1.5", "f93e00"},
        {"-0.0", "f98000"},
        {"65504.0", "f97bff"},
        {"65520.0", "fa477ff000"},
        {"5.960464477539063e-08", "f90001"},
        {"1.7881393432617188e-07", "f90003"},
        {"6.097555160522461e-05", "f903ff"},
        {"1e-7", "fb3e7ad7f29abcaf48"},
        {"3.4028234663852886e38", "fa7f7fffff"},
        {"1e300", "fb7e37e43c8800759c"},
    };
    for (const auto& c : cases) {
        api::json::Value v;
        std::string error;
        // ASSERT, because the conversion below would otherwise work on a value that was not read.
        ASSERT_TRUE(api::json::parse_value(c.json, v, error)) << error;
        auto item = json_to_cbor(v);
        ASSERT_TRUE(item) << c.json;
        EXPECT_EQ(hex_of(*item), c.hex) << c.json;
    }
}

// Takes a list of pairs and not a std::map, so that a case can repeat a key or choose the order of
// the entries.
Item reply(std::vector<std::pair<std::string, Item>> entries) { return cbor::text_map(std::move(entries)); }
Item error_info(std::string message)
{
    // Negative{31999} is the code -32000, as CBOR stores -1 - n.
    return cbor::text_map({{"code", Item{cbor::Negative{31999}}}, {"message", Item{std::move(message)}}});
}

TEST(JadeReplies, Evaluation)
{
    // An error wins even when a result stands beside it. A result that is null, undefined or not
    // there gives the same "empty resp". Broken envelopes, such as a missing id or a repeated
    // result, are errors of their own.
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
            // Searches for a part of the text, so a case passes whatever context the message
            // carries around it.
            EXPECT_NE(r.error().text().find(c.error), std::string::npos) << r.error().text();
        }
    }
}

// Builds a version reply that reads correctly, then changes single entries, so a test shows one
// deviation at a time. A null value removes the entry; another value replaces it.
Item version(std::vector<std::pair<std::string, Item>> skip_or_replace = {})
{
    std::vector<std::pair<std::string, Item>> e = {{"JADE_VERSION", "1.0"},      {"JADE_STATE", "LOCKED"},
                                                   {"JADE_NETWORKS", "ALL"},     {"JADE_HAS_PIN", Item{true}},
                                                   {"EFUSEMAC", "AABB"},         {"BOARD_TYPE", "JADE_V2"}};
    for (auto& [k, v] : skip_or_replace) {
        // The key has to be one of the names listed above, because the iterator is used without a
        // check for the end.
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
    // EFUSEMAC is removed here, not sent as null. The next two lines keep all the entries but give
    // a state name that is not known and a text where a bool belongs.
    EXPECT_FALSE(read_version_info(version({{"EFUSEMAC", Item::null()}})));
    EXPECT_FALSE(read_version_info(version({{"JADE_STATE", "SLEEPY"}})));
    EXPECT_FALSE(read_version_info(version({{"JADE_HAS_PIN", "yes"}})));

    // An array of integers is accepted as bytes when each one fits: 255 does, 256 is refused and
    // not cut down to 0.
    EXPECT_EQ(*read_bytes(Item{cbor::Array{Item{std::uint64_t{1}}, Item{std::uint64_t{255}}}}), (base::Bytes{1, 255}));
    EXPECT_FALSE(read_bytes(Item{cbor::Array{Item{std::uint64_t{256}}}}));
    // A text signature is read as base64, so "AQI=" gives the bytes 1 and 2, while a byte string
    // is taken as it is.
    EXPECT_EQ(*read_signature(Item{"AQI="}), (base::Bytes{1, 2}));
    EXPECT_EQ(*read_signature(Item{base::Bytes{7}}), (base::Bytes{7}));
    auto other = read_signature(Item{std::uint64_t{5}});
    ASSERT_FALSE(other);
    EXPECT_EQ(other.error().text(), "unexpected response");
}

TEST(JadeReader, FindsTheReplyBehindSplitsStraysAndGarbage)
{
    // Three frames that differ only in their id: the expected text "42", another text, and the
    // integer 42, which must not match the text.
    const auto ours = cbor::encode(reply({{"id", "42"}, {"result", Item{true}}}));
    const auto stray = cbor::encode(reply({{"id", "41"}, {"result", Item{true}}}));
    const auto int_id = cbor::encode(reply({{"id", Item{std::uint64_t{42}}}, {"result", Item{true}}}));

    {  // split in three reads: nothing until the last part
        reader::ReplyReader r{"42", false};
        // The cuts fall after 3 and 7 bytes, inside the frame, so the reader has to keep what it
        // has between calls and try again when more arrives.
        EXPECT_FALSE(r.feed(base::ByteSpan{ours}.first(3)));
        EXPECT_FALSE(r.feed(base::ByteSpan{ours}.subspan(3, 4)));
        EXPECT_TRUE(r.feed(base::ByteSpan{ours}.subspan(7)));
    }
    {  // a stray id, an integer id and garbage ahead in the same chunk: the reply is found at once
        base::Bytes chunk = stray;
        chunk.insert(chunk.end(), int_id.begin(), int_id.end());
        // None of these bytes can begin an item: 0xff is a break with nothing open, 0x1c and 0xfe
        // are reserved heads. The reader skips them one at a time to find the next frame.
        for (int b : {0xff, 0x1c, 0xfe}) chunk.push_back(static_cast<std::uint8_t>(b));
        chunk.insert(chunk.end(), ours.begin(), ours.end());
        reader::ReplyReader r{"42", false};
        auto frame = r.feed(chunk);
        ASSERT_TRUE(frame);
        EXPECT_EQ(*frame->find("id"), Item{"42"});
        // The two dropped items are the frames with the wrong ids; the three garbage bytes are
        // counted apart from them.
        EXPECT_EQ(r.dropped_items(), 2u);
        EXPECT_EQ(r.dropped_bytes(), 3u);
    }
    // With the flag set, the result is hidden in the dump while the id stays readable.
    EXPECT_EQ(reader::dump_received(reply({{"id", "1"}, {"result", base::Bytes{9, 9}}}), true),
              "{\"id\": \"1\", \"result\": \"<redacted>\"}");
    TxInputParams input;
    input.abf = Bytes32{0xab};
    input.vbf = Bytes32{0xcd};
    // No flag is needed on the sending side: the blinding factors are hidden by their entry names.
    const auto sent = reader::dump_sent(request_envelope("1", "tx_input", to_item(input)));
    EXPECT_NE(sent.find("\"abf\": \"<redacted>\""), std::string::npos) << sent;
    // The arrays begin with 0xab and 0xcd, so a dump that showed them as bytes would contain h'ab
    // or h'cd.
    EXPECT_EQ(sent.find("h'ab"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("h'cd"), std::string::npos) << sent;
}

TEST(JadeReader, ReadExactUnderrunKeepsThePosition)
{
    reader::Reader r;
    r.add(base::Bytes{1, 2, 3});
    EXPECT_EQ(*r.read_exact(2), (base::Bytes{1, 2}));
    // One byte is left and two are asked for. The failed read takes nothing, so the next read
    // still gets the 3; without that, a retry after more data would start in the wrong place.
    EXPECT_FALSE(r.read_exact(2));
    EXPECT_EQ(*r.read_exact(1), (base::Bytes{3}));
    // Hands back the bytes of the successful reads in order and leaves the reader empty.
    EXPECT_EQ(r.take_consumed(), (base::Bytes{1, 2, 3}));
    EXPECT_EQ(r.size(), 0u);
}

TEST(JadeRelayJson, CborToJson)
{
    // "a" appears twice and its last value wins, so the JSON has true and not 7. The keys come out
    // sorted, not in the order they were written.
    const auto obj = cbor::text_map({{"b", "x"}, {"a", Item{std::uint64_t{7}}}, {"c", Item{-0.5}}, {"a", Item{true}}});
    auto json = cbor_to_json(obj);
    ASSERT_TRUE(json);
    EXPECT_EQ(api::json::to_text(*json), R"({"a":true,"b":"x","c":-0.5})");
    // A CBOR integer becomes a JSON float, hence "7.0".
    EXPECT_EQ(api::json::to_text(*cbor_to_json(Item{std::uint64_t{7}})), "7.0");
    EXPECT_EQ(cbor_to_json(Item{base::Bytes{1}}).error().text(), "unsupported CBOR value");
    EXPECT_EQ(cbor_to_json(Item{cbor::Tagged{1, {Item{std::uint64_t{1}}}}}).error().text(), "unsupported CBOR value");
    // JSON has no form for NaN or infinity, so these fail with an error and are not replaced by
    // null.
    EXPECT_EQ(cbor_to_json(Item{NAN}).error().text(), "float number conversion failed");
    EXPECT_EQ(cbor_to_json(Item{INFINITY}).error().text(), "float number conversion failed");
}

TEST(JadeRelayJson, JsonToCbor)
{
    const auto convert = [](std::string_view text) {
        api::json::Value v;
        std::string error;
        // EXPECT again, since the lambda returns a value.
        EXPECT_TRUE(api::json::parse_value(text, v, error)) << error;
        return json_to_cbor(v);
    };
    // The repeated "z" keeps its last value, and the keys are sorted in the inner object too, so
    // "x" comes before "y".
    auto map = convert(R"({"z":"1","a":{"y":null,"x":[true,1.5]},"z":"2"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(cbor::dump(*map), R"({"a": {"x": [true, 1.5], "y": null}, "z": "2"})");
    // A number written as an integer is refused, while the same amount written as 3.0 is accepted
    // as a float. The dump shows that float as 3.
    EXPECT_EQ(convert(R"({"count":3})").error().text(), "unsupported number: 3");
    EXPECT_EQ(cbor::dump(*convert("3.0")), "3");
}

TEST(JadeRelay, PostsOnlyToTheConfiguredPinServer)
{
    RelayClient client{.allowed_base_url = "https://pin.example"};
    HttpRequestParams params;
    // Checked with no urls at all, so the relay must not assume that there is a first one.
    EXPECT_EQ(relay_http_request(client, params).error().text(), "empty urls array");
    // Each url differs from the allowed base in one respect: a longer host name that starts the
    // same, another host, http in place of https, and a host after an @, where pin.example is only
    // the user part. A plain comparison of the leading characters would let the first and the last
    // through.
    for (const char* url : {"https://pin.example.evil/start_handshake", "https://evil/start_handshake",
                            "http://pin.example/start_handshake", "https://pin.example@evil/x"}) {
        // The allowed url in second place does not rescue the request: it is refused, and the
        // error names the first one.
        params.urls = {url, "https://pin.example/start_handshake"};
        EXPECT_EQ(relay_http_request(client, params).error().text(), std::string{"pin server url not allowed: "} + url);
    }
    // The url passes now, so the error comes from the next obstacle: a byte string has no JSON
    // form, and the request ends before anything is posted.
    params.urls = {"https://pin.example/start_handshake"};
    params.data = Item{base::Bytes{1}};
    EXPECT_EQ(relay_http_request(client, params).error().text(), "unsupported CBOR value");
}

}  // namespace
}  // namespace corvanta::jade
