// Registry records: JSON reading rules, the CBOR form, the contract check (against
// entries issued by wallycore in the registry double), built-in lists and the
// conversion into the worker's asset record.

#include <gtest/gtest.h>

#include "liquid/tx/network.h"
#include "registry/asset_conversion.h"
#include "registry/cbor.h"
#include "registry/hard_coded.h"
#include "registry/verify.h"
#include "tests/registry/registry_double.h"

namespace corvanta::registry {
namespace {

// 64 hex digits with the one non-zero byte at the front, so that a mix-up of display order and
// stored order shows: stored, the aa is the last byte.
const std::string ID = "aa" + std::string(62, '0');
const std::string TXID = std::string(63, '0') + "1";

// Makes a list of one entry whose key is ID. The entry text goes in as it is, so a test can pass
// JSON that breaks the rules.
std::string list_of(const std::string& entry) { return R"({")" + ID + R"(":)" + entry + "}"; }

TEST(RegistryJson, ReadingRules)
{
    // Precision has to be a whole number that fits a byte: 255 reads, while 256, -1 and 8.0 do
    // not. Null is accepted for ticker, contract and entity but not for name. Objects may also
    // come as arrays of their values, as in [txid, 3], but an outpoint may not leave out its
    // second value in either form.
    const struct {
        std::string entry;
        bool readable;
        std::string why;
    } cases[] = {
        {R"({"asset_id":")" + ID + R"("})", true, "only the id"},
        {R"({"name":"x"})", false, "no asset id"},
        {R"({"asset_id":")" + ID + R"(","name":null})", false, "null name"},
        {R"({"asset_id":")" + ID + R"(","ticker":null,"contract":null,"entity":null})", true, "nulls allowed"},
        {R"({"asset_id":")" + ID + R"(","precision":255})", true, "precision 255"},
        {R"({"asset_id":")" + ID + R"(","precision":256})", false, "precision 256"},
        {R"({"asset_id":")" + ID + R"(","precision":8.0})", false, "precision 8.0"},
        {R"({"asset_id":")" + ID + R"(","precision":-1})", false, "negative precision"},
        {R"({"asset_id":")" + ID + R"(","name":"a","name":"b"})", false, "repeated key"},
        {R"({"asset_id":")" + ID + R"(","unknown":[1,{"x":2}]})", true, "unknown key"},
        {R"({"asset_id":")" + ID + R"(","issuance_prevout":{"txid":")" + TXID + R"("}})", false, "prevout without vout"},
        {R"({"asset_id":")" + ID + R"(","issuance_prevout":[")" + TXID + R"(",3]})", true, "prevout as array"},
        {R"({"asset_id":")" + ID + R"(","issuance_txin":[")" + TXID + R"("]})", false, "txin array missing vin"},
        {R"([")" + ID + R"(",null,null])", true, "entry as array"},
        {R"({"asset_id":")" + ID.substr(2) + R"("})", false, "short id"},
        {R"({"asset_id":")" + ID.substr(2) + R"(zz"})", false, "non-hex id"},
    };
    for (const auto& c : cases) {
        const auto read = assets_from_json(list_of(c.entry));
        EXPECT_EQ(read.has_value(), c.readable) << c.why;
        if (!read) {
            EXPECT_EQ(read.error().kind, RegistryErrorKind::Json) << c.why;
        }
    }
    // An entry with nothing but its id shows the defaults: null contract and entity, zero
    // outpoint, precision 0 and no ticker.
    const auto minimal = assets_from_json(list_of(R"({"asset_id":")" + ID + R"("})"));
    ASSERT_TRUE(minimal.has_value());
    const auto& e = minimal->begin()->second;
    EXPECT_TRUE(e.contract.is_null() && e.entity.is_null());
    // The extra parentheses are needed: the preprocessor would take the comma inside the template
    // arguments as the end of the macro's first argument.
    EXPECT_TRUE((e.issuance_prevout.txid.bytes() == std::array<std::uint8_t, 32>{}));
    EXPECT_EQ(e.issuer_pubkey, "");
    EXPECT_EQ(e.precision, 0);
    EXPECT_FALSE(e.ticker.has_value());
    // Display order: the text's last byte is stored first.
    EXPECT_EQ(e.asset_id.bytes()[31], 0xaa);
}

// The opposite of the rule inside an entry: a repeated field such as name is refused, but a
// repeated id in the list replaces the earlier entry.
TEST(RegistryJson, RepeatedListKeyKeepsTheLaterEntry)
{
    const auto read = assets_from_json(R"({")" + ID + R"(":{"asset_id":")" + ID + R"(","name":"a"},")" + ID +
                                       R"(":{"asset_id":")" + ID + R"(","name":"b"}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->begin()->second.name, "b");
}

// First sends an asset list, the modification dates and a whole cache through the encoder and
// back, then feeds the decoder items it has to refuse or accept.
TEST(RegistryCbor, RoundTripAndRefusals)
{
    // The contract holds what a careless writer would lose: a trailing zero in 2.50, an exponent
    // in -3e5, a control character, and keys out of alphabetical order.
    auto assets = assets_from_json(list_of(R"({"asset_id":")" + ID +
                                           R"(","contract":{"b":[1,2.50,true,null],"a":"\u0001x","n":-3e5},"name":"N","precision":8,"ticker":"T","version":1,"issuance_txin":{"txid":")" +
                                           TXID + R"(","vin":7}})"));
    ASSERT_TRUE(assets.has_value());
    const auto bytes = cbor::encode(*assets);
    const auto back = cbor::decode_assets(bytes);
    ASSERT_TRUE(back.has_value()) << back.error().display();
    EXPECT_EQ(*back, *assets);
    // Keys come back sorted as a, b, n, but the numbers keep their text: 2.50 does not become 2.5,
    // nor -3e5 become -300000. Contracts are hashed, so a changed number text would change the
    // hash.
    EXPECT_EQ(api::json::to_text(back->begin()->second.contract), R"({"a":"\u0001x","b":[1,2.50,true,null],"n":-3e5})");

    const LastModified lm{"Wed, 21 Oct 2026 07:28:00 GMT", ""};
    EXPECT_EQ(*cbor::decode_last_modified(cbor::encode(lm)), lm);

    Cache cache;
    cache.assets = *assets;
    cache.icons.emplace(assets->begin()->first, "aWNvbg==");
    cache.missing_assets.push_back(assets->begin()->first);
    const auto cache_back = cbor::decode_cache(cbor::encode(cache));
    ASSERT_TRUE(cache_back.has_value());
    EXPECT_EQ(cache_back->assets, cache.assets);
    EXPECT_EQ(cache_back->icons, cache.icons);
    EXPECT_EQ(cache_back->missing_assets, cache.missing_assets);

    // Hand-made items: a text id where bytes belong; a cache without missing_icons;
    // indefinite lengths; trailing bytes.
    const base::Bytes text_key = {0xa1, 0x62, 'a', 'b', 0x60};
    EXPECT_EQ(cbor::decode_icons(text_key).error().kind, RegistryErrorKind::Cbor);
    base::Bytes no_missing_icons = {0xa3, 0x66, 'a', 's', 's', 'e', 't', 's', 0xa0, 0x65, 'i', 'c', 'o', 'n', 's', 0xa0,
                                    0x6e};
    for (char c : std::string{"missing_assets"}) no_missing_icons.push_back(static_cast<std::uint8_t>(c));
    no_missing_icons.push_back(0x80);
    // A cache must carry all its members. The reader fills in no default here, unlike the optional
    // fields of an asset entry.
    EXPECT_FALSE(cbor::decode_cache(no_missing_icons).has_value());
    const base::Bytes indefinite = {0xbf, 0x66, 'a', 's', 's', 'e', 't', 's', 0x60, 0x65, 'i', 'c', 'o', 'n', 's', 0x61, 'x', 0xff};
    ASSERT_TRUE(cbor::decode_last_modified(indefinite).has_value());
    EXPECT_EQ(cbor::decode_last_modified(indefinite)->icons, "x");
    // One extra byte after a valid item is enough for a refusal, so the decoder has to account for
    // its whole input.
    auto trailing = cbor::encode(lm);
    trailing.push_back(0);
    EXPECT_FALSE(cbor::decode_last_modified(trailing).has_value());
    const base::Bytes huge_count = {0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    // The count is far larger than the few bytes given could hold, and the answer is an ordinary
    // error.
    EXPECT_FALSE(cbor::decode_cache(huge_count).has_value());
}

// The registry files and caches on disk today, byte for byte: a new writer must keep
// them, and a new reader must read what older builds wrote.
TEST(RegistryCbor, FileBytesStayAsStored)
{
    // Some values sit at size limits: 65536 is the first vout that no longer fits 16 bits, and 255
    // is the largest one-byte version. The object with the serde_json key is ordinary input that
    // looks like the stored form of a number.
    auto assets = assets_from_json(list_of(
        R"({"asset_id":")" + ID +
        R"(","contract":{"version":0,"precision":8,"n":[-1,2.50,-3e5,{"$serde_json::private::Number":"x"}],"b":true},)"
        R"("entity":{"domain":"e.x"},"issuance_prevout":{"txid":")" +
        TXID + R"(","vout":65536},"issuer_pubkey":"02ab","name":"N","precision":8,"ticker":null,"version":255})"));
    ASSERT_TRUE(assets.has_value()) << assets.error().display();
    // Compares the exact bytes, so field order, key names, number form and integer width are all
    // fixed. A round trip would miss a change made to writer and reader alike; this does not.
    EXPECT_EQ(base::to_hex(cbor::encode(*assets)),
              "a1582000000000000000000000000000000000000000000000000000000000000000aaaa6861737365745f6964582000"
              "000000000000000000000000000000000000000000000000000000000000aa68636f6e7472616374a46162f5616e84a1"
              "781c2473657264655f6a736f6e3a3a707269766174653a3a4e756d626572622d31a1781c2473657264655f6a736f6e3a"
              "3a707269766174653a3a4e756d62657264322e3530a1781c2473657264655f6a736f6e3a3a707269766174653a3a4e75"
              "6d626572642d336535a1781c2473657264655f6a736f6e3a3a707269766174653a3a4e756d6265726178697072656369"
              "73696f6ea1781c2473657264655f6a736f6e3a3a707269766174653a3a4e756d62657261386776657273696f6ea1781c"
              "2473657264655f6a736f6e3a3a707269766174653a3a4e756d626572613066656e74697479a166646f6d61696e63652e"
              "787069737375616e63655f707265766f7574a26474786964582001000000000000000000000000000000000000000000"
              "0000000000000000000064766f75741a000100006d69737375616e63655f7478696ea264747869645820000000000000"
              "00000000000000000000000000000000000000000000000000006376696e006d6973737565725f7075626b6579643032"
              "6162646e616d65614e69707265636973696f6e08667469636b6572f66776657273696f6e18ff");
    // 30 characters, because CBOR puts lengths up to 23 in the head byte itself and longer ones in
    // bytes that follow. This icon takes the second path.
    IconsMap icons;
    icons.emplace(assets->begin()->first, std::string(30, 'i'));
    EXPECT_EQ(base::to_hex(cbor::encode(icons)),
              "a1582000000000000000000000000000000000000000000000000000000000000000aa781e6969696969696969696969"
              "69696969696969696969696969696969696969");
    EXPECT_EQ(base::to_hex(cbor::encode(LastModified{"Wed, 21 Oct 2026 07:28:00 GMT", ""})),
              "a266617373657473781d5765642c203231204f637420323032362030373a32383a303020474d546569636f6e7360");
    // The assets and missing_icons members stay empty but are written all the same, which the
    // reader needs, as it refuses a cache with a member left out.
    Cache cache;
    cache.icons = icons;
    // The same id twice: the list is written as it stands, with both copies, and is not treated as
    // a set.
    cache.missing_assets = {assets->begin()->first, assets->begin()->first};
    EXPECT_EQ(base::to_hex(cbor::encode(cache)),
              "a466617373657473a06569636f6e73a15820000000000000000000000000000000000000000000000000000000000000"
              "00aa781e6969696969696969696969696969696969696969696969696969696969696e6d697373696e675f6173736574"
              "7382582000000000000000000000000000000000000000000000000000000000000000aa582000000000000000000000"
              "000000000000000000000000000000000000000000aa6d6d697373696e675f69636f6e7380");
}

// The reader's answers to stored bytes that older or damaged files could hold.
TEST(RegistryCbor, ReaderAnswersStayTheSame)
{
    // Inputs are put together as hex text, so a map's head has to be changed by hand whenever a
    // member is added or dropped: "a2" in front of an entry stands for two members.
    const auto decode_hex = [](const std::string& hex) { return cbor::decode_assets(*base::from_hex(hex)); };
    // The id in stored order, with the aa at the end, the reverse of ID above.
    const std::string id_key = "5820" + std::string(62, '0') + "aa";
    // Key and value of the field together, so this piece counts as one member in the entries
    // below.
    const std::string asset_id = "6861737365745f6964" + id_key;
    // A non-shortest integer head reads as its value.
    auto wide = decode_hex("a1" + id_key + "a2" + asset_id + "69707265636973696f6e1b0000000000000008");
    // The 8 is spelled out in eight bytes, although the head byte alone could hold it.
    ASSERT_TRUE(wide.has_value()) << wide.error().display();
    EXPECT_EQ(wide->begin()->second.precision, 8);
    // A field given twice is refused; an asset id given twice keeps the later entry.
    auto twice = decode_hex("a1" + id_key + "a3" + asset_id + "646e616d656161646e616d656162");
    ASSERT_FALSE(twice.has_value());
    EXPECT_EQ(twice.error().display(), "duplicate field `name`");
    // Two list items with the same id, each a full entry. The outcome matches the JSON reader:
    // "b", the later name, wins.
    auto later =
        decode_hex("a2" + id_key + "a2" + asset_id + "646e616d656161" + id_key + "a2" + asset_id + "646e616d656162");
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->begin()->second.name, "b");
    // Indefinite lengths everywhere, and a tag in front of a value, read as the plain item.
    auto indefinite = decode_hex("bf" + id_key + "bf" + asset_id + "646e616d657f6161ffffff");
    ASSERT_TRUE(indefinite.has_value()) << indefinite.error().display();
    EXPECT_EQ(indefinite->begin()->second.name, "a");
    auto tagged = decode_hex("a1" + id_key + "a2" + asset_id + "646e616d65d8206161");
    ASSERT_TRUE(tagged.has_value()) << tagged.error().display();
    EXPECT_EQ(tagged->begin()->second.name, "a");
    // Over-long: a string or count beyond the data is refused.
    for (const std::string& hex : {"a1" + id_key + "a2" + asset_id + "646e616d657a00010000",
                                   "a1" + id_key + "bb00000000ffffffff", std::string{"9b00000001000000000000"}}) {
        // The lengths claim more than the text holds; the first, for example, announces 65536
        // bytes and then ends. All three give a Cbor error.
        auto r = decode_hex(hex);
        ASSERT_FALSE(r.has_value()) << hex;
        EXPECT_EQ(r.error().kind, RegistryErrorKind::Cbor);
    }
    // Over-deep: a contract nested 300 arrays down is refused, one 100 down reads.
    const auto nested = [&](std::size_t depth) {
        // Adds one array head per level and closes with a null, so nested(3) makes the contract
        // [[[null]]]. Each array has a single element and needs no end mark.
        std::string hex = "a1" + id_key + "a2" + asset_id + "68636f6e7472616374";
        for (std::size_t k = 0; k < depth; ++k) hex += "81";
        return decode_hex(hex + "f6");
    };
    // The two depths bracket the limit without fixing it: it may move between 100 and 300 and this
    // test still holds.
    EXPECT_TRUE(nested(100).has_value());
    auto deep = nested(300);
    ASSERT_FALSE(deep.has_value());
    EXPECT_EQ(deep.error().kind, RegistryErrorKind::Cbor);
}

// Uses EXPECT because the fatal ASSERT macros contain a plain return and do not compile in a
// function that returns a value. The parsed value goes through normalize before a test sees it.
JsonValue json(const std::string& text)
{
    JsonValue v;
    std::string error;
    EXPECT_TRUE(api::json::parse_value(text, v, error)) << error;
    normalize(v);
    return v;
}

// Goes through text on purpose: the double's JSON is dumped and read again by the registry's own
// parser, so the entry keeps number texts the way that parser does.
AssetEntry entry_from(const nlohmann::json& j)
{
    auto e = entry_from_value(json(j.dump()), true);
    EXPECT_TRUE(e.has_value());
    return *e;
}

// The check has three outcomes: true, false for an entry that does not match, and an error when it
// can't be carried out. The cases below cover all three.
TEST(RegistryVerify, EntriesIssuedByTheOracle)
{
    test_support::RegistryDouble registry;
    // This entry is the base of the table below. It has to pass unchanged, or a later false would
    // prove nothing about the field that was altered.
    const auto plain = entry_from(registry.issue("Plain Coin", {{"ticker", "PLN"}, {"precision", 2}}));
    auto ok = asset_entry::verify(plain);
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(*ok);
    // Extra keys are hashed too; the check still compares only its six keys.
    const auto extra = entry_from(registry.issue("Extra", {{"extra", {{"nonce", "1234"}, {"collection", "c"}}}}));
    EXPECT_TRUE(*asset_entry::verify(extra));
    // A forged entry is still readable, so the result holds false and is not an error.
    EXPECT_FALSE(*asset_entry::verify(entry_from(registry.issue("Forged", {{"forge", true}}))));
    // Non-ASCII text is hashed as UTF-8, control characters and quotes escaped as JSON requires.
    const auto unicode = entry_from(registry.issue("\u00dcn\u00efc\u00f6d\u00e9 \u20ac \"q\" \\ \u0007\n", {{"ticker", "\u00dc"}}));
    EXPECT_TRUE(*asset_entry::verify(unicode));

    // The id of an issued asset is derived from the outpoint it spends and the contract's hash, so
    // a changed prevout fails. Name, ticker, precision and entity fail because they no longer
    // agree with the contract. A null contract leaves nothing to compare and is an error.
    const struct {
        std::function<void(AssetEntry&)> change;
        std::optional<bool> expected;  // none: an error
        std::string why;
    } cases[] = {
        {[](AssetEntry& e) { e.issuance_txin.vin = 9; }, true, "txin takes no part"},
        {[](AssetEntry& e) { e.issuance_prevout.vout += 1; }, false, "prevout vout"},
        {[](AssetEntry& e) { e.name = "Other"; }, false, "name"},
        {[](AssetEntry& e) { e.ticker.reset(); }, false, "ticker missing"},
        {[](AssetEntry& e) { e.precision = 3; }, false, "precision"},
        {[](AssetEntry& e) { e.entity = JsonValue{}; }, false, "entity"},
        {[](AssetEntry& e) { e.contract = JsonValue{}; }, std::nullopt, "null contract"},
    };
    for (const auto& c : cases) {
        // Works on a new copy each time, so that one case's change does not carry over into the
        // next.
        auto changed = plain;
        c.change(changed);
        const auto result = asset_entry::verify(changed);
        if (!c.expected) {
            ASSERT_FALSE(result.has_value()) << c.why;
            EXPECT_EQ(result.error().kind, RegistryErrorKind::Json);
        } else {
            ASSERT_TRUE(result.has_value()) << c.why;
            EXPECT_EQ(*result, *c.expected) << c.why;
        }
    }
    // Number texts count: "precision": 2.0 or "2" in the contract fails the check.
    auto j = registry.issue("Texts", {{"precision", 2}});
    auto entry = entry_from(j);
    EXPECT_TRUE(*asset_entry::verify(entry));
    auto text_precision = entry;
    // A reference into the copied entry, so the loop edits the contract in place while the entry's
    // own precision stays the number 2. std::get throws if the contract is not an object.
    auto& members = std::get<api::json::Object>(text_precision.contract.data);
    for (auto& [k, v] : members)
        if (k == "precision") v.data = std::string{"2"};
    EXPECT_FALSE(*asset_entry::verify(text_precision));
}

// Checks the lists built into the program for the three networks, including that each holds its
// network's policy asset.
TEST(RegistryHardCoded, ListsParseAndHoldThePolicyAssets)
{
    // Pairs the registry's name for a network with the chain's own, since the policy asset is
    // looked up by the latter.
    const struct {
        RegistryNetwork network;
        liquid::Network chain;
    } cases[] = {{RegistryNetwork::liquid, liquid::Network::liquid},
                 {RegistryNetwork::liquid_testnet, liquid::Network::liquid_testnet},
                 {RegistryNetwork::elements_regtest, liquid::Network::elements_regtest}};
    for (const auto& c : cases) {
        // The raw texts are parsed here first because assets() hands back the map itself, with no
        // error a test could report.
        ASSERT_TRUE(assets_from_json(hard_coded::assets_text(c.network)).has_value());
        ASSERT_TRUE(icons_from_json(hard_coded::icons_text(c.network)).has_value());
        const auto assets = hard_coded::assets(c.network);
        // The chain code and the registry have separate id types, so the id is carried over by its
        // bytes, with no change of order.
        const auto policy = AssetId{liquid::policy_asset(c.chain)->bytes()};
        ASSERT_TRUE(assets.contains(policy)) << display(c.network);
        // With a null contract, asset_entry::verify would give an error for this entry, so
        // built-in policy assets can't be put through that check.
        EXPECT_TRUE(assets.at(policy).contract.is_null());
        // The list key and the asset_id inside the entry are separate texts in the JSON, so
        // nothing but this check holds them together.
        for (const auto& [id, e] : assets) EXPECT_EQ(id, e.asset_id);
    }
}

// Builds the worker's record from an entry and an icon stored under the same id, then tries
// entries with missing or odd fields.
TEST(RegistryConversion, AssetRecordFromEntry)
{
    RegistryInfo info;
    auto with_all = assets_from_json(list_of(
        R"({"asset_id":")" + ID + R"(","name":"N","ticker":"TK","precision":2,"entity":{"domain":"d.io"},"issuer_pubkey":"02ab","contract":{"x":1},"issuance_prevout":{"txid":")" +
        TXID + R"(","vout":5}})"));
    info.assets = *with_all;
    const auto id = info.assets.begin()->first;
    info.icons.emplace(id, "aWNvbg==");
    const auto asset = asset_from_registry(info, id);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->name, "N");
    EXPECT_EQ(asset->ticker.value, "TK");
    EXPECT_EQ(asset->icon, "aWNvbg==");
    EXPECT_EQ(asset->precision.value(), 2);
    EXPECT_EQ(asset->domain, "d.io");
    EXPECT_EQ(asset->instant_swaps, false);
    EXPECT_EQ(asset->issuance_prevout->vout, 5u);
    EXPECT_EQ(asset->issuer_pubkey, "02ab");
    EXPECT_EQ(api::json::to_text(*asset->contract), R"({"x":1})");

    // Without a ticker the record takes the first four digits of the id: a1b2 followed by zeros
    // gives "a1b2". A domain counts only as text inside an entity object, so the number 7 or a
    // bare string gives none. Precision 9 gives no record at all.
    const struct {
        std::string entry;
        std::optional<std::string> ticker;
        std::optional<std::string> domain;
        bool present;
    } cases[] = {
        {R"({"asset_id":"a1b2)" + std::string(60, '0') + R"("})", "a1b2", std::nullopt, true},
        {R"({"asset_id":"a1b2)" + std::string(60, '0') + R"(","entity":{"domain":7}})", "a1b2", std::nullopt, true},
        {R"({"asset_id":"a1b2)" + std::string(60, '0') + R"(","entity":"d.io"})", "a1b2", std::nullopt, true},
        {R"({"asset_id":"a1b2)" + std::string(60, '0') + R"(","precision":9})", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        RegistryInfo one;
        one.assets = *assets_from_json(R"({"a1b2)" + std::string(60, '0') + R"(":)" + c.entry + "}");
        const auto record = asset_from_registry(one, one.assets.begin()->first);
        ASSERT_EQ(record.has_value(), c.present) << c.entry;
        if (!record) continue;
        // The ticker can be read here because the row without one is also the row without a
        // record, and the loop has already moved past it.
        EXPECT_EQ(record->ticker.value, *c.ticker);
        EXPECT_EQ(record->domain, c.domain);
        EXPECT_FALSE(record->icon.has_value());
    }
    // An icon alone is not enough: with no asset entry for the id there is no record.
    RegistryInfo icons_only;
    icons_only.icons.emplace(id, "x");
    EXPECT_FALSE(asset_from_registry(icons_only, id).has_value());
}

}  // namespace
}  // namespace corvanta::registry
