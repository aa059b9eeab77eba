// The settings record: written form, strict reading rules, lenient recovery.
#include <gtest/gtest.h>

#include "client/records/settings.h"

namespace corvanta::client::records {
namespace {

// Checks the settings record against its exact written text and against two readers. read_settings
// refuses the whole text at a fault, while read_settings_lenient keeps the members that read and
// lists errors for the others. full_settings supplies a populated record for the round trip, the
// lenient reader and the diagnostics test.
const std::string TXID_1 = "0d2a690481bf40b700b24458577f1b3ddce0d40d1f1ba013c981bec501752697";
const std::string TXID_2 = "0100000000000000000000000000000000000000000000000000000000000002";
// The master key of the first published BIP32 test vector.
const std::string XPUB =
    "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8";

// The full text of a default record, with member order and absent values written as null. Changing
// a default or the order of members changes this text; the strict tests also extend it.
const std::string DEFAULT_TEXT =
    R"({"pegs":null,"device_key":null,"market_token":null,"single_sig_registered":[0,0],"single_sig_registered_native":[0,0],"multi_sig_registered":0,"session_id":null,"master_pub_key":null,"reg_info":null,"event_proofs":null,"min_order_amounts":null,"tx_memos":{},"next_recv_address_index":0,"login_id":null,"install_id":null,"tx_secrets":{}})";

// Cuts the closing brace so that a further member can be appended: {"a":1} becomes {"a":1 and
// takes ,"b":2} after it.
std::string without_brace(const std::string& s) { return s.substr(0, s.size() - 1); }

TEST(SettingsWrite, DefaultRecord)
{
    EXPECT_EQ(write_settings(Settings{}), DEFAULT_TEXT);
    // An empty object is a valid record: every member may be missing and takes its default.
    auto s = read_settings("{}");
    ASSERT_TRUE(s);
    EXPECT_EQ(write_settings(*s), DEFAULT_TEXT);
}

// Builds a new, equal record on each call; the tests rely on this when they compare a result with
// a second call.
Settings full_settings()
{
    Settings s;
    s.pegs = std::vector<Peg>{{*api::OrderId::from_display_hex(TXID_1), PegDir::Out}};
    s.device_key = api::SecretText{"dev"};
    s.market_token = api::SecretText{"tok"};
    s.single_sig_registered.counts = {3, 1};
    s.multi_sig_registered = 7;
    s.session_id = *api::SessionId::from_display_hex(TXID_2);
    s.master_pub_key = *ExtendedPubKey::parse(XPUB);
    RegInfo reg;
    reg.amp_service_xpub = *ExtendedPubKey::parse(XPUB);
    // 0x80000003 has the top bit set, which marks a hardened step in BIP32. It must be written as
    // the unsigned number 2147483651, not as a negative one.
    reg.amp_user_path = {0x80000003u, 5};
    WatchOnly wo;
    wo.native_xpub = wo.nested_xpub = wo.amp_user_xpub = *ExtendedPubKey::parse(XPUB);
    wo.master_xpub_fingerprint = *Fingerprint::from_hex("3442193e");
    // A single nonzero byte makes the key recognisable: its hex starts with ab00000000, which the
    // diagnostics test searches for.
    wo.master_blinding_key.key.data()[0] = 0xab;
    reg.watch_only = std::move(wo);
    s.reg_info = std::move(reg);
    api::json::Value proofs;
    std::string e;
    // The number 2.50 shows that the value is kept as written; going through a double would turn
    // it into 2.5.
    EXPECT_TRUE(api::json::parse_value(R"({"anything":[1,2.50,"x"]})", proofs, e));
    s.event_proofs = proofs;
    s.min_order_amounts = api::MinOrderAmounts{1, 2, 3};
    // The quotes force the writer to escape, and the memo holds a blank that the round-trip test
    // looks for.
    s.tx_memos[*api::Txid::from_display_hex(TXID_1)] = "rent \"march\"";
    s.tx_memos[*api::Txid::from_display_hex(TXID_2)] = "coffee";
    s.next_recv_address_index = 12;
    s.login_id = "login";
    s.install_id = *api::InstallId::from_hex("000102030405060708090a0b0c0d0e0f");
    TxOutSecrets secrets;
    secrets.asset = *api::AssetId::from_display_hex(TXID_1);
    secrets.asset_bf = *api::BlindingFactor::from_display_hex(TXID_2);
    secrets.value = 5000;
    secrets.value_bf = *api::BlindingFactor::from_display_hex(TXID_1);
    s.tx_secrets[*api::Txid::from_display_hex(TXID_2)].push_back(std::move(secrets));
    return s;
}

TEST(SettingsWrite, RoundTripIsByteIdentical)
{
    const auto text = write_settings(full_settings());
    EXPECT_EQ(write_settings(full_settings()), text);  // saving twice without changes
    auto back = read_settings(text);
    ASSERT_TRUE(back) << back.error().text();
    EXPECT_EQ(*back, full_settings());
    EXPECT_EQ(write_settings(*back), text);
    // Maps keyed by transaction id go in the order of the stored bytes: TXID_2 displays as
    // "01..02", so its stored first byte is 0x02, below TXID_1's 0x97.
    EXPECT_LT(text.find("\"" + TXID_2 + "\":\"coffee\""), text.find("\"" + TXID_1 + "\":\"rent"));
    EXPECT_NE(text.find(R"("event_proofs":{"anything":[1,2.50,"x"]})"), std::string::npos);
    EXPECT_NE(text.find(R"("pegs":[{"order_id":")" + TXID_1 + R"(","dir":"Out"}])"), std::string::npos);
    EXPECT_NE(text.find(R"("amp_user_path":[2147483651,5])"), std::string::npos);
    EXPECT_EQ(text.find(' '), text.find(" \\\"march"));  // the only blank is inside the memo
}

TEST(SettingsRead, StrictRules)
{
    const auto with = [](const std::string& members) { return "{" + members + "}"; };
    // Unknown members are skipped, even nested ones, so a record with additional members still
    // reads.
    EXPECT_TRUE(read_settings(without_brace(DEFAULT_TEXT) + R"(,"unknown":{"deep":[1]}})"));
    auto no_maps = read_settings(with(R"("pegs":null,"login_id":"x")"));
    ASSERT_TRUE(no_maps);
    EXPECT_TRUE(no_maps->tx_memos.empty());
    EXPECT_FALSE(no_maps->pegs.has_value());
    EXPECT_NE(write_settings(*no_maps).find(R"("pegs":null)"), std::string::npos);

    // Each row breaks one rule. 4294967296 is 2^32, one more than a u32 can hold. A null is
    // refused for multi_sig_registered although the member may be left out, whereas pegs accepts
    // null because it is optional. Variant names are case-sensitive, so "in" is not "In".
    const std::pair<std::string, std::string> bad[] = {
        {with(R"("single_sig_registered":[1])"), "invalid length 1, expected an array of 2 integers"},
        {with(R"("single_sig_registered":[1,2,3])"), "invalid length 3, expected an array of 2 integers"},
        {with(R"("device_key":"a","device_key":"b")"), "duplicate field `device_key`"},
        {with(R"("pegs":[{"order_id":")" + TXID_1 + R"(","dir":"in"}])"), "unknown variant `in`, expected `In` or `Out`"},
        {with(R"("multi_sig_registered":4294967296)"), "invalid value: integer `4294967296`, expected u32"},
        {with(R"("multi_sig_registered":null)"), "invalid type: null, expected u32"},
        {DEFAULT_TEXT + "x", "trailing characters"},
        {with(R"("master_pub_key":"xpub123")"), "invalid value"},
        {with(R"("reg_info":{"amp_user_path":[]})"), "missing field `amp_service_xpub`"},
    };
    for (const auto& [text, prefix] : bad) {
        auto s = read_settings(text);
        ASSERT_FALSE(s) << text;
        EXPECT_TRUE(s.error().text().starts_with(prefix)) << s.error().text();
    }
    // event_proofs accepts any JSON value here, even a bare number, and keeps it unchanged.
    auto any = read_settings(with(R"("event_proofs":5)"));
    ASSERT_TRUE(any);
    EXPECT_EQ(api::json::to_text(*any->event_proofs), "5");
    // A repeated key inside a map is no error and the last value wins, unlike a repeated member of
    // the record itself, which is refused.
    auto memos = read_settings(with(R"("tx_memos":{")" + TXID_1 + R"(":"a",")" + TXID_1 + R"(":"b"})"));
    ASSERT_TRUE(memos);
    EXPECT_EQ(memos->tx_memos.begin()->second, "b");
}

TEST(SettingsRead, ArrayForms)
{
    auto s = read_settings(R"({"pegs":[[")" + TXID_1 + R"(","In"]]})");
    ASSERT_TRUE(s) << s.error().text();
    EXPECT_EQ((*s->pegs)[0].dir, PegDir::In);
    // A short array: defaulted members may be missing, optional ones may not.
    EXPECT_TRUE(read_settings("[null,null,null,[1,2]]").error().text().starts_with("invalid length 6, expected struct Settings with 16 elements"));
    // Fifteen of the 16 elements are given and only the tx_secrets map, which has a default, is
    // missing. The text above ends after four: the fifth and sixth take defaults, but the seventh,
    // session_id, is optional and must be present, hence "invalid length 6".
    EXPECT_TRUE(read_settings("[null,null,null,[1,2],[0,0],0,null,null,null,null,null,{},0,null,null]"));
}

TEST(SettingsLenient, KeepsEveryMemberThatReads)
{
    // Three faults among good members: an array of three counts, an unknown direction and a second
    // login_id.
    const auto text = R"({"device_key":"dev","single_sig_registered":[1,2,3],"login_id":"me","pegs":[{"order_id":")" +
                      TXID_1 + R"(","dir":"sideways"}],"next_recv_address_index":9,"login_id":"other"})";
    EXPECT_FALSE(read_settings(text));
    const auto lenient = read_settings_lenient(text);
    EXPECT_TRUE(lenient.usable);
    EXPECT_EQ(lenient.settings.device_key->view(), "dev");
    // The first login_id stays; the repeated one is reported but does not replace it.
    EXPECT_EQ(lenient.settings.login_id, "me");
    EXPECT_EQ(lenient.settings.next_recv_address_index, 9u);
    // A member that fails goes back to its default as a whole, so the 1 and 2 that could be read
    // are not kept.
    EXPECT_EQ(lenient.settings.single_sig_registered.counts, (std::array<std::uint32_t, 2>{0, 0}));
    EXPECT_FALSE(lenient.settings.pegs.has_value());
    // Errors come in the order of the text. A faulty member is named in front of its message,
    // while the duplicate is named within it.
    ASSERT_EQ(lenient.errors.size(), 3u);
    EXPECT_TRUE(lenient.errors[0].starts_with("single_sig_registered: invalid length 3")) << lenient.errors[0];
    EXPECT_TRUE(lenient.errors[1].starts_with("pegs: unknown variant `sideways`")) << lenient.errors[1];
    EXPECT_EQ(lenient.errors[2], "duplicate field `login_id`");

    const auto clean = read_settings_lenient(write_settings(full_settings()));
    EXPECT_TRUE(clean.errors.empty());
    EXPECT_EQ(clean.settings, full_settings());

    // Here the text as a whole fails, by a missing brace, trailing text or not being an object.
    // The result is then the default record, even where login_id had already been readable.
    for (const char* broken : {"{\"login_id\":\"me\"", "not json", "[1]", "{\"login_id\":\"me\"} x"}) {
        const auto r = read_settings_lenient(broken);
        EXPECT_FALSE(r.usable) << broken;
        EXPECT_FALSE(r.errors.empty());
        EXPECT_EQ(r.settings, Settings{});
    }
}

TEST(SettingsDiagnostics, SecretsNeverShown)
{
    const auto d = api::json::diag_text(full_settings());
    // The quotes belong to the search: a bare dev would also match the member name device_key.
    for (const char* secret : {"\"dev\"", "\"tok\"", "ab00000000"}) EXPECT_EQ(d.find(secret), std::string::npos) << secret;
    EXPECT_EQ(d.find(TXID_2.substr(0, 20) + "\", value"), std::string::npos);
}

}  // namespace
}  // namespace corvanta::client::records
