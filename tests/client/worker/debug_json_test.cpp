/*
 * Pins the exact text of the JSON rendering used for logging messages between UI and worker.
 * Messages are built as To or From variants, serialised, and compared character by character, so
 * member order and number format count as well as content. Sensitive or bulky fields must appear
 * as a byte count instead of their value. One test walks through all the variants at compile time
 * to compare their names with a fixed list, and the last one checks which messages reach the log
 * through a sink that is installed globally.
 */
#include "client/debug_json/debug_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/log/log.h"

namespace corvanta::client::debug_json {
namespace {

using protocol::From;
using protocol::To;

// Wraps a bare variant in the envelope message, so the tests can state just the part that matters.
// The variant is moved in, which lets messages holding secrets be passed without a copy.
std::string to_json(To::Msg::Variant msg)
{
    To to;
    to.msg = std::move(msg);
    return serialize_to_msg_json(to);
}

std::string from_json(From::Msg::Variant msg)
{
    From from;
    from.msg = std::move(msg);
    return serialize_from_msg_json(from);
}

// Fixes the number format: the shortest digits that read back to the same double, with ".0" added
// to whole numbers so they remain recognisable as doubles. Plain notation covers 0.00001 and 1e15,
// while 0.000001 and 1e16 switch to an exponent, which carries a plus sign when positive and no
// zero padding. The sign of negative zero is kept. NaN and the infinities become null, because
// JSON has no number for them.
TEST(DebugJson, Doubles)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0, "1.0"},
        {12.0, "12.0"},
        {0.1, "0.1"},
        {123.45, "123.45"},
        {0.00001, "0.00001"},
        {0.000001, "1e-6"},
        {1.25e-7, "1.25e-7"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},
        {1.5e20, "1.5e+20"},
        {-2.5, "-2.5"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {123456789012345.6, "123456789012345.6"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        // append_double adds to the string it is given, so each case needs a new one.
        std::string out;
        append_double(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(DebugJson, StringEscapes)
{
    // The literal is split after \x01 because a hex escape takes in all the hex digits that
    // follow; joined, it would read \x01e as one character.
    std::string out;
    append_string(out, std::string{"a\"b\\c\td\x01" "e\b\f\n\r\x1f\x7f\xc3\xa9"});
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\td\\u0001e\\b\\f\\n\\r\\u001f\x7f\xc3\xa9\"");
}

TEST(DebugJson, FixedExamples)
{
    // Mixes integers and doubles: blocks prints as 2, while a value of 1.0 keeps its fraction.
    protocol::ServerStatus server_status{.min_peg_in_amount = 500,
                                         .min_peg_out_amount = 900,
                                         .server_fee_percent_peg_in = 0.1,
                                         .server_fee_percent_peg_out = 0.1,
                                         .bitcoin_fee_rates = {{.blocks = 2, .value = 2.5}, {.blocks = 6, .value = 1.0}}};
    EXPECT_EQ(from_json(From::Msg::ServerStatus{.value = server_status}),
              R"({"ServerStatus":{"min_peg_in_amount":500,"min_peg_out_amount":900,"server_fee_percent_peg_in":0.1,)"
              R"("server_fee_percent_peg_out":0.1,"bitcoin_fee_rates":[{"blocks":2,"value":2.5},{"blocks":6,"value":1.0}]}})");

    // A message without fields is still an object, {}, and not null.
    EXPECT_EQ(to_json(To::Msg::Logout{}), R"({"Logout":{}})");
    // A variant that holds a single scalar prints it directly under the variant name, with no
    // inner object.
    EXPECT_EQ(to_json(To::Msg::ActivePage{.value = 1}), R"({"ActivePage":1})");
    EXPECT_EQ(to_json(To::Msg::GetRecvAddress{.value = 77}), R"({"GetRecvAddress":77})");  // any number
    EXPECT_EQ(to_json(To::Msg::OrderCancel{.value = {.order_id = {.id = 42}}}), R"({"OrderCancel":{"order_id":{"id":42}}})");
    // The unset start_time and end_time are written as null and not left out, so the set of
    // members is the same for each message of a type.
    EXPECT_EQ(to_json(To::Msg::LoadHistory{.value = {.skip = 0, .count = 20}}),
              R"({"LoadHistory":{"start_time":null,"end_time":null,"skip":0,"count":20}})");
    EXPECT_EQ(to_json(To::Msg::PegInRequest{}), R"({"PegInRequest":{}})");

    // A variant nested inside a message keeps its field name as one level and the chosen
    // alternative as the next: "result", then "PegOutNextBlockFeeRate", then the number.
    From::SubscribedValue value;
    value.result = From::SubscribedValue::Result::PegOutNextBlockFeeRate{.value = 2.5};
    EXPECT_EQ(from_json(From::Msg::SubscribedValue{.value = value}),
              R"({"SubscribedValue":{"result":{"PegOutNextBlockFeeRate":2.5}}})");
    EXPECT_EQ(from_json(From::Msg::SwapFailed{.value = "no \"funds\""}), R"({"SwapFailed":"no \"funds\""})");
    EXPECT_EQ(from_json(From::Msg::SyncComplete{}), R"({"SyncComplete":{}})");
}

// Members come out in a fixed order whatever the order of assignment. Empty lists print as [] and
// empty maps as {}, which sets them apart from unset optionals, printed as null.
TEST(DebugJson, MemberOrderAndEmptyValues)
{
    protocol::Tx tx{.txid = "t", .network_fee = 5, .vsize = 6, .memo = "m"};
    protocol::TransItem item;
    item.id = "i";
    item.created_at = 1;
    item.item = protocol::TransItem::Item::Tx{.value = tx};
    EXPECT_EQ(from_json(From::Msg::SwapSucceed{.value = item}),
              R"({"SwapSucceed":{"id":"i","created_at":1,"confs":null,"item":{"Tx":{"balances":[],"txid":"t",)"
              R"("network_fee":5,"vsize":6,"memo":"m","balances_all":[]}}}})");
    EXPECT_EQ(from_json(From::Msg::PortfolioPrices{}), R"({"PortfolioPrices":{"prices_usd":{}}})");
    From::ConversionRates rates;
    // A map becomes an object with its keys as member names, so one entry gives {"EUR":0.5}.
    rates.usd_conversion_rates["EUR"] = 0.5;
    EXPECT_EQ(from_json(From::Msg::ConversionRates{.value = rates}), R"({"ConversionRates":{"usd_conversion_rates":{"EUR":0.5}}})");

    // The icon is masked by length, four characters giving "<4 bytes>", so image data stays out of
    // the text. The other strings are shown as they are.
    protocol::Asset asset{.asset_id = "a", .name = "n", .ticker = "T", .icon = "AAAA", .precision = 8};
    EXPECT_EQ(from_json(From::Msg::NewAsset{.value = asset}),
              R"({"NewAsset":{"asset_id":"a","name":"n","ticker":"T","icon":"<4 bytes>","precision":8,)"
              R"("instant_swaps":false,"swap_market":false,"amp_market":false,"unregistered":false,"domain":null,)"
              R"("domain_agent":null,"domain_agent_link":null,"always_show":null,"payjoin":null,"amp_asset_restrictions":null}})");

    // The raw number is printed with no name lookup, so a value outside the enumeration neither
    // fails nor gets lost.
    From::JadeStatus jade{.status = 99};  // a number the enumeration does not list
    EXPECT_EQ(from_json(From::Msg::JadeStatus{.value = jade}), R"({"JadeStatus":{"status":99}})");
}

// Masking on the way from the UI: phone keys, mnemonics, PINs, tokens and push payloads are
// replaced by "<N bytes>". A new field of that kind needs its own mask and a case here, since an
// ordinary string is printed in full.
TEST(DebugJson, RequestMasks)
{
    To::Login jade;
    // The device id is shown in full, unlike the mnemonic alternative of the same variant below.
    jade.wallet = To::Login::Wallet::JadeId{.value = "jade-1"};
    EXPECT_EQ(to_json(To::Msg::Login{.value = std::move(jade)}), R"({"Login":{"phone_key":null,"wallet":{"JadeId":"jade-1"}}})");
    EXPECT_EQ(to_json(To::Msg::Login{}), R"({"Login":{"phone_key":null,"wallet":null}})");

    To::Login mnemonic;
    mnemonic.phone_key = "phone-key-secret";
    mnemonic.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{"abandon abandon about"}}};
    // The length is still visible: "phone-key-secret" has 16 characters and the three words with
    // their two spaces have 21.
    EXPECT_EQ(to_json(To::Msg::Login{.value = std::move(mnemonic)}),
              R"({"Login":{"phone_key":"<16 bytes>","wallet":{"Mnemonic":"<21 bytes>"}}})");

    // An empty secret is reported as "<0 bytes>", which keeps it apart from an unset optional,
    // printed as null.
    EXPECT_EQ(to_json(To::Msg::EncryptPin{}), R"({"EncryptPin":{"pin":"<0 bytes>","mnemonic":"<0 bytes>"}})");
    // Each accented letter takes two bytes in UTF-8, so three of them give "<6 bytes>": the mask
    // counts bytes and not characters. Salt, encrypted data and hmac are masked along with the
    // PIN.
    To::DecryptPin decrypt{.pin = base::SecretBytes{std::string_view{"1234"}},
                           .salt = "salt-value",
                           .encrypted_data = "ed",
                           .pin_identifier = "\xc3\xa9\xc3\xa9\xc3\xa9",
                           .hmac = "h"};
    EXPECT_EQ(to_json(To::Msg::DecryptPin{.value = std::move(decrypt)}),
              R"({"DecryptPin":{"pin":"<4 bytes>","salt":"<10 bytes>","encrypted_data":"<2 bytes>",)"
              R"("pin_identifier":"<6 bytes>","hmac":"<1 bytes>"}})");
    EXPECT_EQ(to_json(To::Msg::UpdatePushToken{.value = {.token = base::SecretBytes{std::string_view{"tok"}}}}), R"({"UpdatePushToken":{"token":"<3 bytes>"}})");
    // The payload is not parsed or shown even though it is JSON itself; its 11 characters are
    // merely counted.
    EXPECT_EQ(to_json(To::Msg::PushMessage{.value = "{\"sign\":{}}"}), R"({"PushMessage":"<11 bytes>"})");
}

// Masking on the way to the UI depends on the outcome. Error texts and codes stay readable, while
// the success side of the same result, such as descriptors or a mnemonic, is reduced to its
// length.
TEST(DebugJson, EventMasks)
{
    From::Login failed;
    failed.result = From::Login::Result::ErrorMsg{.value = "bad mnemonic"};
    EXPECT_EQ(from_json(From::Msg::Login{.value = std::move(failed)}), R"({"Login":{"result":{"ErrorMsg":"bad mnemonic"}}})");
    From::Login ok;
    ok.result = From::Login::Result::Success{
        .value = {.native_segwit_descriptor = base::SecretBytes{std::string_view{"ct(slip77(k),elwpkh(x))"}},
                  .nested_segwit_descriptor = base::SecretBytes{std::string_view{"d2"}}}};
    EXPECT_EQ(from_json(From::Msg::Login{.value = std::move(ok)}),
              R"({"Login":{"result":{"Success":{"native_segwit_descriptor":"<23 bytes>","nested_segwit_descriptor":"<2 bytes>"}}}})");

    From::DecryptPin error;
    error.result = From::DecryptPin::Result::Error{.value = {.error_msg = "Wrong pin", .error_code = 1}};
    EXPECT_EQ(from_json(From::Msg::DecryptPin{.value = std::move(error)}),
              R"({"DecryptPin":{"result":{"Error":{"error_msg":"Wrong pin","error_code":1}}}})");
    From::DecryptPin words;
    words.result = From::DecryptPin::Result::Mnemonic{.value = base::SecretBytes{std::string(150, 'w')}};
    EXPECT_EQ(from_json(From::Msg::DecryptPin{.value = std::move(words)}), R"({"DecryptPin":{"result":{"Mnemonic":"<150 bytes>"}}})");

    From::EncryptPin enc_error;
    enc_error.result = From::EncryptPin::Result::Error{.value = "Network error: x"};
    EXPECT_EQ(from_json(From::Msg::EncryptPin{.value = std::move(enc_error)}),
              R"({"EncryptPin":{"result":{"Error":"Network error: x"}}})");
    From::EncryptPin data;
    // hmac is left unset here and prints as null, while the three fields that are set are masked.
    // The log therefore still shows whether an optional secret was present.
    data.result = From::EncryptPin::Result::Data{.value = {.salt = "s", .encrypted_data = "ee", .pin_identifier = "ppp"}};
    EXPECT_EQ(from_json(From::Msg::EncryptPin{.value = std::move(data)}),
              R"({"EncryptPin":{"result":{"Data":{"salt":"<1 bytes>","encrypted_data":"<2 bytes>","pin_identifier":"<3 bytes>","hmac":null}}}})");

    From::BlindedValues blinded;
    // The txid stays readable so the entry can be matched to its transaction; just the blinding
    // data is masked, "ab,cd" giving 5 bytes.
    blinded.txid = "tx";
    blinded.result = From::BlindedValues::Result::BlindedValues{.value = "ab,cd"};
    EXPECT_EQ(from_json(From::Msg::BlindedValues{.value = std::move(blinded)}),
              R"({"BlindedValues":{"txid":"tx","result":{"BlindedValues":"<5 bytes>"}}})");
}

// Every variant renders under its UpperCamelCase name.
TEST(DebugJson, VariantNames)
{
    // A variant added to the protocol makes the set comparison below fail until its name is
    // entered here and the matching count is raised.
    const std::vector<std::string> to_names = {
        "Login", "Logout", "NetworkSettings", "ProxySettings", "UpdatePushToken", "EncryptPin", "DecryptPin",
        "PushMessage", "AppState", "ActivePage", "AppLink", "SetMemo", "GetRecvAddress", "CreateTx", "SendTx",
        "BlindedValues", "LoadUtxos", "LoadAddresses", "LoadTransactions", "ShowTransaction", "PegInRequest",
        "PegOutAmount", "PegOutRequest", "PegEdit", "AssetDetails", "PortfolioPrices", "ConversionRates",
        "JadeRescan", "JadeUnlock", "JadeVerifyAddress", "GaidStatus", "MarketSubscribe", "MarketUnsubscribe",
        "OrderSubmit", "OrderEdit", "OrderCancel", "StartQuotes", "StartOrder", "StopQuotes", "AcceptQuote",
        "ChartsSubscribe", "ChartsUnsubscribe", "LoadHistory", "SignerResponse", "StopSession"};
    const std::vector<std::string> from_names = {
        "Login", "Logout", "EnvSettings", "RegisterAmp", "UpdatedTxs", "RemovedTxs", "UpdatedPegs", "NewAsset",
        "AmpAssets", "BalanceUpdate", "ServerStatus", "PriceUpdate", "WalletLoaded", "SyncComplete",
        "SubscribedValue", "EncryptPin", "DecryptPin", "PeginWaitTx", "PegOutAmount", "SwapSucceed", "SwapFailed",
        "PegEdit", "RecvAddress", "CreateTxResult", "SendResult", "BlindedValues", "LoadUtxos", "LoadAddresses",
        "LoadTransactions", "ShowTransaction", "ShowMessage", "InsufficientFunds", "ServerConnected",
        "ServerDisconnected", "AssetDetails", "NewBlock", "NewTx", "LocalMessage", "PortfolioPrices",
        "ConversionRates", "JadePorts", "JadeStatus", "JadeUnlock", "JadeVerifyAddress", "GaidStatus",
        "MarketList", "MarketAdded", "MarketRemoved", "PublicOrders", "PublicOrderCreated", "PublicOrderRemoved",
        "MarketPrice", "MinMarketAmounts", "OwnOrders", "OwnOrderCreated", "OwnOrderRemoved", "OrderSubmit",
        "OrderEdit", "OrderCancel", "StartOrder", "Quote", "AcceptQuote", "ChartsSubscribe", "ChartsUpdate",
        "LoadHistory", "HistoryUpdated", "SignerRequest", "SignerCancel", "SignerReturn", "SessionList",
        "SessionAdded", "SessionRemoved"};

    // Collects the names of all the alternatives of a variant type and checks how each one
    // renders. The inner lambda expands an index pack, so the loop is unrolled at compile time and
    // needs no list of types. I + 1 together with size - 1 skips alternative 0, the state of a
    // message that has not been set, and keeps the last index in range.
    auto names_of = []<typename Variant, typename Render>(Render render) {
        std::set<std::string> names;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (..., [&] {
                using Alt = std::variant_alternative_t<I + 1, Variant>;
                // Each alternative is default-constructed, so this also shows that messages with
                // nothing filled in can be rendered.
                const std::string json = render(Variant{Alt{}});
                // The closing quote and colon belong to the prefix; without them "Login" would
                // also match a longer name that starts the same way.
                const std::string prefix = "{\"" + std::string{Alt::VARIANT_NAME} + "\":";
                EXPECT_TRUE(json.starts_with(prefix)) << json;
                EXPECT_TRUE(json.ends_with("}")) << json;
                names.insert(std::string{Alt::VARIANT_NAME});
            }());
        }(std::make_index_sequence<std::variant_size_v<Variant> - 1>{});
        return names;
    };
    // Variant appears in no argument and cannot be deduced, so it has to be given through an
    // explicit call of the lambda's operator.
    EXPECT_EQ(names_of.template operator()<To::Msg::Variant>(to_json),
              std::set<std::string>(to_names.begin(), to_names.end()));
    EXPECT_EQ(names_of.template operator()<From::Msg::Variant>(from_json),
              std::set<std::string>(from_names.begin(), from_names.end()));
    // The sets drop duplicates, so a name listed twice would go unnoticed in the comparison; the
    // sizes of the plain lists catch it.
    EXPECT_EQ(to_names.size(), 45U);
    EXPECT_EQ(from_names.size(), 72U);
}

// Keeps log lines in memory for inspection. Writes are guarded by the mutex; the test reads lines
// without it, which works because it logs and reads on one thread.
class CaptureSink final : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        lines.emplace_back(line);
    }
    std::mutex m_mutex;
    std::vector<std::string> lines;
};

// Four messages are logged but two lines are expected: created and removed public orders leave no
// record under the standard filter, while the UI's Logout and the NewTx do.
TEST(DebugJson, LogRecordsFollowTheLevelAndSkipOrderBookBursts)
{
    auto sink = std::make_shared<CaptureSink>();
    // The sink is installed for the whole process, so it also receives whatever else logs while
    // this test runs.
    common::log::install(sink, common::log::Filter::standard());
    To logout;
    logout.msg = To::Msg::Logout{};
    log_from_ui(logout);
    From created;
    created.msg = From::Msg::PublicOrderCreated{};
    log_to_ui(created);
    From removed;
    removed.msg = From::Msg::PublicOrderRemoved{};
    log_to_ui(removed);
    From tx;
    tx.msg = From::Msg::NewTx{};
    log_to_ui(tx);
    // An ASSERT, because the next lines index into the vector and must not run if it is shorter.
    ASSERT_EQ(sink->lines.size(), 2U);
    // Compares the end of the line from the level onwards, as the part before it can change from
    // run to run. The direction, "from ui" or "to ui", and the trailing newline are part of the
    // format.
    EXPECT_TRUE(sink->lines[0].ends_with("] DEBUG corvanta_client::worker from ui: {\"Logout\":{}}\n")) << sink->lines[0];
    EXPECT_TRUE(sink->lines[1].ends_with("] DEBUG corvanta_client::worker to ui: {\"NewTx\":{}}\n")) << sink->lines[1];

    // The records are written at DEBUG, so a filter at info drops them. The sink still holds the
    // two earlier lines, so an unchanged size of 2 means nothing was added.
    common::log::install(sink, common::log::Filter{common::log::Level::info, {}});
    log_from_ui(logout);
    log_to_ui(tx);
    EXPECT_EQ(sink->lines.size(), 2U);
    // Takes the sink out again; otherwise the logger would go on filling it during later tests in
    // the same process.
    common::log::install(nullptr, {});
}

}  // namespace
}  // namespace corvanta::client::debug_json
