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

const std::string ID = "aa" + std::string(62, '0');
const std::string TXID = std::string(63, '0') + "1";

std::string list_of(const std::string& entry) { return R"({")" + ID + R"(":)" + entry + "}"; }

TEST(RegistryJson, ReadingRules)
{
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
    const auto minimal = assets_from_json(list_of(R"({"asset_id":")" + ID + R"("})"));
    ASSERT_TRUE(minimal.has_value());
    const auto& e = minimal->begin()->second;
    EXPECT_TRUE(e.contract.is_null() && e.entity.is_null());
    EXPECT_TRUE((e.issuance_prevout.txid.bytes() == std::array<std::uint8_t, 32>{}));
    EXPECT_EQ(e.issuer_pubkey, "");
    EXPECT_EQ(e.precision, 0);
    EXPECT_FALSE(e.ticker.has_value());
    // Display order: the text's last byte is stored first.
    EXPECT_EQ(e.asset_id.bytes()[31], 0xaa);
}

TEST(RegistryJson, RepeatedListKeyKeepsTheLaterEntry)
{
    const auto read = assets_from_json(R"({")" + ID + R"(":{"asset_id":")" + ID + R"(","name":"a"},")" + ID +
                                       R"(":{"asset_id":")" + ID + R"(","name":"b"}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->begin()->second.name, "b");
}

TEST(RegistryCbor, RoundTripAndRefusals)
{
    auto assets = assets_from_json(list_of(R"({"asset_id":")" + ID +
                                           R"(","contract":{"b":[1,2.50,true,null],"a":"\u0001x","n":-3e5},"name":"N","precision":8,"ticker":"T","version":1,"issuance_txin":{"txid":")" +
                                           TXID + R"(","vin":7}})"));
    ASSERT_TRUE(assets.has_value());
    const auto bytes = cbor::encode(*assets);
    const auto back = cbor::decode_assets(bytes);
    ASSERT_TRUE(back.has_value()) << back.error().display();
    EXPECT_EQ(*back, *assets);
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
    EXPECT_FALSE(cbor::decode_cache(no_missing_icons).has_value());
    const base::Bytes indefinite = {0xbf, 0x66, 'a', 's', 's', 'e', 't', 's', 0x60, 0x65, 'i', 'c', 'o', 'n', 's', 0x61, 'x', 0xff};
    ASSERT_TRUE(cbor::decode_last_modified(indefinite).has_value());
    EXPECT_EQ(cbor::decode_last_modified(indefinite)->icons, "x");
    auto trailing = cbor::encode(lm);
    trailing.push_back(0);
    EXPECT_FALSE(cbor::decode_last_modified(trailing).has_value());
    const base::Bytes huge_count = {0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_FALSE(cbor::decode_cache(huge_count).has_value());
}

JsonValue json(const std::string& text)
{
    JsonValue v;
    std::string error;
    EXPECT_TRUE(api::json::parse_value(text, v, error)) << error;
    normalize(v);
    return v;
}

AssetEntry entry_from(const nlohmann::json& j)
{
    auto e = entry_from_value(json(j.dump()), true);
    EXPECT_TRUE(e.has_value());
    return *e;
}

TEST(RegistryVerify, EntriesIssuedByTheOracle)
{
    test_support::RegistryDouble registry;
    const auto plain = entry_from(registry.issue("Plain Coin", {{"ticker", "PLN"}, {"precision", 2}}));
    auto ok = asset_entry::verify(plain);
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(*ok);
    // Extra keys are hashed too; the check still compares only its six keys.
    const auto extra = entry_from(registry.issue("Extra", {{"extra", {{"nonce", "1234"}, {"collection", "c"}}}}));
    EXPECT_TRUE(*asset_entry::verify(extra));
    EXPECT_FALSE(*asset_entry::verify(entry_from(registry.issue("Forged", {{"forge", true}}))));
    // Non-ASCII text is hashed as UTF-8, control characters and quotes escaped as JSON requires.
    const auto unicode = entry_from(registry.issue("\u00dcn\u00efc\u00f6d\u00e9 \u20ac \"q\" \\ \u0007\n", {{"ticker", "\u00dc"}}));
    EXPECT_TRUE(*asset_entry::verify(unicode));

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
    auto& members = std::get<api::json::Object>(text_precision.contract.data);
    for (auto& [k, v] : members)
        if (k == "precision") v.data = std::string{"2"};
    EXPECT_FALSE(*asset_entry::verify(text_precision));
}

TEST(RegistryHardCoded, ListsParseAndHoldThePolicyAssets)
{
    const struct {
        RegistryNetwork network;
        liquid::Network chain;
    } cases[] = {{RegistryNetwork::liquid, liquid::Network::liquid},
                 {RegistryNetwork::liquid_testnet, liquid::Network::liquid_testnet},
                 {RegistryNetwork::elements_regtest, liquid::Network::elements_regtest}};
    for (const auto& c : cases) {
        ASSERT_TRUE(assets_from_json(hard_coded::assets_text(c.network)).has_value());
        ASSERT_TRUE(icons_from_json(hard_coded::icons_text(c.network)).has_value());
        const auto assets = hard_coded::assets(c.network);
        const auto policy = AssetId{liquid::policy_asset(c.chain)->bytes()};
        ASSERT_TRUE(assets.contains(policy)) << display(c.network);
        EXPECT_TRUE(assets.at(policy).contract.is_null());
        for (const auto& [id, e] : assets) EXPECT_EQ(id, e.asset_id);
    }
}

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
        EXPECT_EQ(record->ticker.value, *c.ticker);
        EXPECT_EQ(record->domain, c.domain);
        EXPECT_FALSE(record->icon.has_value());
    }
    RegistryInfo icons_only;
    icons_only.icons.emplace(id, "x");
    EXPECT_FALSE(asset_from_registry(icons_only, id).has_value());
}

}  // namespace
}  // namespace corvanta::registry
