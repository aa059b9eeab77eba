// Byte vectors and error texts of the app-protocol codec.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "client/protocol/codec.h"
#include "client/protocol/message_codec.h"

namespace corvanta::client::protocol {
namespace {

base::Bytes hex(std::string_view text)
{
    std::string compact;
    for (char c : text) {
        if (c != ' ') compact.push_back(c);
    }
    auto bytes = base::from_hex(compact);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes.value_or(base::Bytes{});
}

std::string repeat(std::string_view part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Unknown field 16 as a start group / end group.
const std::string GROUP_START = "8301";
const std::string GROUP_END = "8401";

template <typename Member>
const auto& held(const To& to)
{
    const auto* member = std::get_if<Member>(&to.msg);
    EXPECT_NE(member, nullptr) << "held member index " << to.msg.index();
    static const Member fallback{};
    return member ? member->value : fallback.value;
}

struct DecodeCase {
    const char* name;
    std::string input;
    std::function<void(const To&)> check;
};

TEST(ToDecode, AcceptsTheWireForms)
{
    const std::vector<DecodeCase> cases = {
        {"empty input has no request", "", [](const To& to) { EXPECT_EQ(to.msg.index(), 0u); }},
        {"enumeration member as bare varint", "880102",
         [](const To& to) {
             EXPECT_EQ(held<To::Msg::LoadUtxos>(to), 2);
             EXPECT_EQ(account_from_i32(held<To::Msg::LoadUtxos>(to)), Account::AMP_);
         }},
        {"unknown enumeration number is kept", "880103",
         [](const To& to) {
             EXPECT_EQ(held<To::Msg::LoadUtxos>(to), 3);
             EXPECT_EQ(account_from_i32(3).error().description(), "invalid enumeration value");
             EXPECT_TRUE(account_from_i32(3).error().path().empty());
         }},
        {"negative enumeration in ten bytes", "58 ffffffffffffffffff01",
         [](const To& to) { EXPECT_EQ(held<To::Msg::GetRecvAddress>(to), -1); }},
        {"32-bit fields keep the low 32 bits", "98 01 ffffffff0f",
         [](const To& to) { EXPECT_EQ(held<To::Msg::ActivePage>(to), -1); }},
        {"bare string member", "32 02 6869", [](const To& to) { EXPECT_EQ(held<To::Msg::PushMessage>(to), "hi"); }},
        {"empty message member", "12 00", [](const To& to) { EXPECT_EQ(to.msg.index(), 2u); }},
        {"boolean is true for any nonzero varint", "42 02 0802",
         [](const To& to) { EXPECT_TRUE(held<To::Msg::AppState>(to).active); }},
        {"field 1 of SendTx is skipped", "6a 06 0a0161 120162",
         [](const To& to) { EXPECT_EQ(held<To::Msg::SendTx>(to).id, "b"); }},
        {"last member of a one-of wins (jade_id last)", "0a 06 0a0161 3a0162",
         [](const To& to) {
             const auto& login = held<To::Msg::Login>(to);
             ASSERT_TRUE(std::holds_alternative<To::Login::Wallet::JadeId>(login.wallet));
             EXPECT_EQ(std::get<To::Login::Wallet::JadeId>(login.wallet).value, "b");
         }},
        {"last member of a one-of wins (mnemonic last)", "0a 06 3a0162 0a0161",
         [](const To& to) {
             const auto& login = held<To::Msg::Login>(to);
             ASSERT_TRUE(std::holds_alternative<To::Login::Wallet::Mnemonic>(login.wallet));
             EXPECT_EQ(std::get<To::Login::Wallet::Mnemonic>(login.wallet).value.view(), "a");
         }},
        {"a later request replaces an earlier one", "12 00 0a 00",
         [](const To& to) { EXPECT_FALSE(held<To::Msg::Login>(to).phone_key.has_value()); }},
        {"the same request twice merges field by field", "0a 03 120178 0a 03 0a016d",
         [](const To& to) {
             const auto& login = held<To::Msg::Login>(to);
             EXPECT_EQ(login.phone_key, "x");
             ASSERT_TRUE(std::holds_alternative<To::Login::Wallet::Mnemonic>(login.wallet));
         }},
        {"unknown top-level field beside a request", "8001 05 12 00",
         [](const To& to) { EXPECT_EQ(to.msg.index(), 2u); }},
        {"unknown request member leaves the choice empty", "82 01 03 0a0161",
         [](const To& to) { EXPECT_EQ(to.msg.index(), 0u); }},
        {"unknown fields of every wire type are skipped",
         "8001 ff01 8101 0102030405060708 8201 02 ffff 8501 01020304 " + GROUP_START + "0805" + GROUP_END + "1200",
         [](const To& to) { EXPECT_EQ(to.msg.index(), 2u); }},
        {"100 nested unknown groups fit the budget", repeat(GROUP_START, 100) + repeat(GROUP_END, 100) + "1200",
         [](const To& to) { EXPECT_EQ(to.msg.index(), 2u); }},
        {"absent optionals stay absent", "b2 06 0a 0a00 1000 2000 3000 4000",
         [](const To& to) {
             const auto& order = held<To::Msg::OrderSubmit>(to);
             EXPECT_FALSE(order.price.has_value());
             EXPECT_FALSE(order.ttl_seconds.has_value());
             EXPECT_FALSE(order.price_tracking.has_value());
             EXPECT_EQ(enum_or_default<TradeDir>(order.trade_dir), TradeDir::SELL);
         }},
        {"unlisted trade_dir acts as SELL", "b2 06 02 20 03",
         [](const To& to) {
             const auto& order = held<To::Msg::OrderSubmit>(to);
             EXPECT_EQ(order.trade_dir, 3);
             EXPECT_EQ(enum_or_default<TradeDir>(order.trade_dir), TradeDir::SELL);
             EXPECT_EQ(order.asset_pair.base, "");
         }},
        {"missing required fields keep their defaults", "52 00",
         [](const To& to) {
             const auto& memo = held<To::Msg::SetMemo>(to);
             EXPECT_EQ(memo.account, 1);
             EXPECT_EQ(memo.txid, "");
         }},
        {"required zero decodes, absent optional stays absent", "8a07 02 0800",
         [](const To& to) { EXPECT_EQ(held<To::Msg::StartOrder>(to).private_id, std::nullopt);
                            EXPECT_EQ(held<To::Msg::StartOrder>(to).order_id, 0u); }},
        {"maximal ten-byte varint", "8a07 0b 08 ffffffffffffffffff01",
         [](const To& to) {
             EXPECT_EQ(held<To::Msg::StartOrder>(to).order_id, std::numeric_limits<std::uint64_t>::max());
         }},
        {"repeated messages append, unknown CreateTx field 2 skipped",
         "62 16 0a 05 0a0161 1001 12 02 6869 0a 07 0a0162 1002 1a00 1a 00",
         [](const To& to) {
             const auto& tx = held<To::Msg::CreateTx>(to);
             ASSERT_EQ(tx.addressees.size(), 2u);
             EXPECT_EQ(tx.addressees[0].address, "a");
             EXPECT_EQ(tx.addressees[1].amount, 2);
             EXPECT_EQ(tx.addressees[1].asset_id, "");
             EXPECT_EQ(tx.utxos.size(), 1u);
             EXPECT_FALSE(tx.fee_asset_id.has_value());
             EXPECT_FALSE(tx.deduct_fee_output.has_value());
         }},
        {"optional message occurring twice merges", "3a 04 0a02 1001 3a 05 0a03 0a0168",
         [](const To& to) {
             const auto& proxy = held<To::Msg::ProxySettings>(to).proxy;
             ASSERT_TRUE(proxy.has_value());
             EXPECT_EQ(proxy->host, "h");
             EXPECT_EQ(proxy->port, 1);
         }},
        {"text with multi-byte UTF-8", "d205 0a 0a08 e282ac f09d849e 41",
         [](const To& to) { EXPECT_EQ(held<To::Msg::AppLink>(to).url, "\u20ac\U0001d11eA"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = hex(c.input);
        auto to = decode_to_message(bytes);
        ASSERT_TRUE(to.has_value()) << to.error().text();
        if (c.check) c.check(*to);
    }
}

TEST(ToDecode, DoublesKeepTheirBits)
{
    // peg_out_amount { amount: -5, is_send_entered: true, fee_rate: -0.0 } then fee_rate 1.5
    const auto bytes = hex("c201 16 08 fbffffffffffffffff01 1001 19 0000000000000080");
    auto to = decode_to_message(bytes);
    ASSERT_TRUE(to.has_value()) << to.error().text();
    const auto& form = held<To::Msg::PegOutAmount>(*to);
    EXPECT_EQ(form.amount, -5);
    EXPECT_TRUE(form.is_send_entered);
    EXPECT_TRUE(std::signbit(form.fee_rate));
    EXPECT_EQ(form.fee_rate, 0.0);

    auto nan = decode_to_message(hex("c201 0b 19 000000000000f87f 1900"));
    ASSERT_FALSE(nan.has_value());  // second double cut short
    EXPECT_EQ(nan.error().description(), "buffer underflow");
}

struct ErrorCase {
    const char* name;
    std::string input;
    const char* description;
    std::vector<DecodeError::PathEntry> path;  // innermost first
};

TEST(ToDecode, RefusesMalformedInput)
{
    using P = std::vector<DecodeError::PathEntry>;
    const P in_msg = {{"To", "msg"}};
    const std::vector<ErrorCase> cases = {
        {"wire type 7 on field 0", "07", "invalid wire type value: 7", {}},
        {"wire type 6", "0e", "invalid wire type value: 6", {}},
        {"field number 0", "00", "invalid tag value: 0", {}},
        {"key above 32 bits", "8080808010", "invalid key value: 4294967296", {}},
        {"key cut short", "80", "invalid varint", {}},
        {"value varint cut short", "8801", "invalid varint", in_msg},
        {"value varint with tenth byte 2", "8801 ffffffffffffffffff02", "invalid varint", in_msg},
        {"eleven-byte varint", "8801 ffffffffffffffffffff01", "invalid varint", in_msg},
        {"message member sent as varint", "0801", "invalid wire type: varint (expected length-delimited)", in_msg},
        {"enumeration member sent as bytes", "8a0100", "invalid wire type: length-delimited (expected varint)",
         in_msg},
        {"wrong wire type inside a request", "42 02 0d00",
         "invalid wire type: 32-bit (expected varint)", P{{"AppState", "active"}, {"To", "msg"}}},
        {"double cut short", "c201 02 1900", "buffer underflow", P{{"PegOutAmount", "fee_rate"}, {"To", "msg"}}},
        {"double sent as varint", "c201 02 1800", "invalid wire type: varint (expected 64-bit)",
         P{{"PegOutAmount", "fee_rate"}, {"To", "msg"}}},
        {"nested length past the end", "0a05 0a01", "buffer underflow", in_msg},
        {"text length past the end", "32 05 6869", "buffer underflow", in_msg},
        {"nested field runs past its message", "0a02 1205 4142434445", "delimited length exceeded", in_msg},
        {"unknown fixed64 cut short", "8101 000000", "buffer underflow", {}},
        {"unknown fixed32 cut short", "8501 0000", "buffer underflow", {}},
        {"unknown bytes past the end", "8201 05 00", "buffer underflow", {}},
        {"bare end group", GROUP_END, "unexpected end group tag", {}},
        {"end group of another field", GROUP_START + "8c01", "unexpected end group tag", {}},
        {"group never closed", GROUP_START + "0801", "invalid varint", {}},
        {"101 nested unknown groups", repeat(GROUP_START, 101) + repeat(GROUP_END, 101), "recursion limit reached",
         {}},
        {"100 unknown groups inside a request", "0a 9003 " + repeat(GROUP_START, 100) + repeat(GROUP_END, 100),
         "recursion limit reached", in_msg},
        {"mnemonic not UTF-8", "0a03 0a01ff", "invalid string value: data is not UTF-8 encoded",
         P{{"Login", "wallet"}, {"To", "msg"}}},
        {"phone key not UTF-8", "0a04 1202c328", "invalid string value: data is not UTF-8 encoded",
         P{{"Login", "phone_key"}, {"To", "msg"}}},
        {"overlong UTF-8", "32 02 c0af", "invalid string value: data is not UTF-8 encoded", in_msg},
        {"UTF-16 surrogate in UTF-8", "32 03 eda080", "invalid string value: data is not UTF-8 encoded", in_msg},
        {"code point past U+10FFFF", "32 04 f4908080", "invalid string value: data is not UTF-8 encoded", in_msg},
        {"deeply nested path", "4a 06 2204 0a02c328", "invalid string value: data is not UTF-8 encoded",
         P{{"Custom", "host"}, {"NetworkSettings", "selected"}, {"To", "msg"}}},
        {"repeated element failing", "62 06 0a 04 1a02 ff00", "invalid string value: data is not UTF-8 encoded",
         P{{"AddressAmount", "asset_id"}, {"CreateTx", "addressees"}, {"To", "msg"}}},
        {"optional nested message failing", "3a 04 0a02 1080", "invalid varint",
         P{{"Proxy", "port"}, {"ProxySettings", "proxy"}, {"To", "msg"}}},
        {"failure after a valid request", "1200 0801", "invalid wire type: varint (expected length-delimited)",
         in_msg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto to = decode_to_message(hex(c.input));
        ASSERT_FALSE(to.has_value());
        EXPECT_EQ(to.error().description(), c.description);
        EXPECT_EQ(to.error().path(), c.path);
    }
}

TEST(ToDecode, DiagnosticTextShowsDescriptionAndPath)
{
    auto to = decode_to_message(hex("0a03 0a01ff"));
    ASSERT_FALSE(to.has_value());
    EXPECT_EQ(to.error().text(), "invalid string value: data is not UTF-8 encoded (in To.msg > Login.wallet)");
    EXPECT_EQ(to.error().to_error().text(), to.error().text());
    EXPECT_EQ(DecodeError{"invalid varint"}.text(), "invalid varint");
}

TEST(Enumerations, CheckedConversions)
{
    EXPECT_EQ(account_from_i32(1), Account::REG);
    EXPECT_EQ(account_from_i32(2), Account::AMP_);
    for (int bad : {0, 3, -1}) EXPECT_FALSE(account_from_i32(bad).has_value()) << bad;
    EXPECT_EQ(active_page_from_i32(0), ActivePage::OTHER);
    EXPECT_EQ(active_page_from_i32(1), ActivePage::PEG_IN);
    EXPECT_EQ(active_page_from_i32(2), ActivePage::PEG_OUT);
    EXPECT_EQ(active_page_from_i32(3).error().description(), "invalid enumeration value");
    EXPECT_EQ(asset_type_from_i32(2), AssetType::QUOTE);
    EXPECT_FALSE(trade_dir_from_i32(0).has_value());
    EXPECT_EQ(enum_or_default<AssetType>(7), AssetType::BASE);
    // The default of a field is the first declared member, not the smallest number.
    EXPECT_EQ(From::JadeStatus{}.status, 9);
    EXPECT_EQ(static_cast<int>(From::JadeStatus::Status::CONNECTING), 9);
}

struct EncodeCase {
    const char* name;
    std::function<From()> make;
    std::string expected;
};

template <typename Member>
From event(decltype(Member::value) value)
{
    From from;
    from.msg = Member{std::move(value)};
    return from;
}

TEST(FromEncode, WritesTheWireForms)
{
    const std::vector<EncodeCase> cases = {
        {"no event", [] { return From{}; }, ""},
        {"empty message member", [] { return event<From::Msg::Logout>({}); }, "8201 00"},
        {"bare string member", [] { return event<From::Msg::SwapFailed>("x"); }, "ba01 01 78"},
        {"required enumeration with no balances", [] { return event<From::Msg::BalanceUpdate>({}); }, "22 02 0801"},
        {"required false is written, absent optional is not",
         [] { return event<From::Msg::PegEdit>({}); }, "ca01 02 0800"},
        {"empty map", [] { return event<From::Msg::PortfolioPrices>({}); }, "c204 00"},
        {"map entry with empty key and zero value",
         [] { return event<From::Msg::ConversionRates>({.usd_conversion_rates = {{"", 0.0}}}); }, "ca04 02 0a00"},
        {"map entry with negative zero",
         [] { return event<From::Msg::ConversionRates>({.usd_conversion_rates = {{"", -0.0}}}); }, "ca04 02 0a00"},
        {"map entry with zero value keeps only its key",
         [] { return event<From::Msg::ConversionRates>({.usd_conversion_rates = {{"usd", 0.0}}}); },
         "ca04 07 0a05 0a03757364"},
        {"map entry with empty key keeps only its value",
         [] { return event<From::Msg::ConversionRates>({.usd_conversion_rates = {{"", 1.0}}}); },
         "ca04 0b 0a09 11000000000000f03f"},
        {"map entry with NaN writes it",
         [] {
             return event<From::Msg::PortfolioPrices>(
                 {.prices_usd = {{"a", std::numeric_limits<double>::quiet_NaN()}}});
         },
         "c204 0e 0a0c 0a0161 11000000000000f87f"},
        {"one-of before a higher field",
         [] {
             From::StartOrder start;
             start.result = From::StartOrder::Result::Error{"e"};
             start.order_id = 5;
             return event<From::Msg::StartOrder>(std::move(start));
         },
         "f208 05 120165 2805"},
        {"field before its one-of",
         [] {
             From::BlindedValues values;
             values.txid = "t";
             values.result = From::BlindedValues::Result::BlindedValues{"v"};
             return event<From::Msg::BlindedValues>(std::move(values));
         },
         "8a02 06 0a0174 1a0176"},
        {"connect request with empty strings",
         [] {
             From::SignerRequest request;
             request.msg = From::SignerRequest::Msg::Connect{};
             return event<From::Msg::SignerRequest>(std::move(request));
         },
         "d20a 08 0a00 1200 1800 5200"},
        {"quote with an error keeps fields 1 to 4",
         [] {
             From::Quote quote;
             quote.result = From::Quote::Result::Error{"x"};
             return event<From::Msg::Quote>(std::move(quote));
         },
         "e208 0f 0a04 0a001200 1001 1800 2001 620178"},
        {"quote with order id and sub id",
         [] {
             From::Quote quote;
             quote.order_id = 0;
             quote.client_sub_id = -1;
             return event<From::Msg::Quote>(std::move(quote));
         },
         "e208 19 0a04 0a001200 1001 1800 2001 2800 30ffffffffffffffffff01"},
        {"unset Jade status is CONNECTING", [] { return event<From::Msg::JadeStatus>({}); }, "9a05 02 0809"},
        {"empty history still carries total", [] { return event<From::Msg::LoadHistory>({}); }, "820a 02 1000"},
        {"negative int32 in ten bytes",
         [] {
             ServerStatus status;
             status.bitcoin_fee_rates.push_back(FeeRate{.blocks = -1, .value = 2.5});
             return event<From::Msg::ServerStatus>(std::move(status));
         },
         "2a 2c 0800 1000 19" + repeat("00", 8) + "21" + repeat("00", 8) +
             "2a 14 08ffffffffffffffffff01 11 0000000000000440"},
        {"own order ttl 0 is written, absent ttl is not",
         [] {
             OwnOrder order;
             order.ttl_seconds = 0;
             return event<From::Msg::OwnOrderCreated>(std::move(order));
         },
         "ca07 1d 0a020800 12040a001200 1801 2000 2800 31" + repeat("00", 8) + "4000 4800"},
        {"failed load keeps the account and an empty list",
         [] { return event<From::Msg::LoadUtxos>({.account = 2, .utxos = {}, .error_msg = "e"}); },
         "9a02 05 0802 1a0165"},
        {"repeated strings, one record each",
         [] { return event<From::Msg::RemovedTxs>({.txids = {"a", "", "b"}}); }, "62 08 0a0161 0a00 0a0162"},
        {"secret text", [] {
             From::DecryptPin pin;
             pin.result = From::DecryptPin::Result::Mnemonic{base::SecretBytes{std::string_view{"w"}}};
             return event<From::Msg::DecryptPin>(std::move(pin));
         },
         "5a 03 120177"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const From from = c.make();
        base::Bytes out = {0xee};  // appends after what the buffer holds
        ASSERT_TRUE(encode_from_message(from, out).has_value());
        base::Bytes expected = {0xee};
        const auto body = hex(c.expected);
        expected.insert(expected.end(), body.begin(), body.end());
        EXPECT_EQ(base::to_hex(out), base::to_hex(expected));
        EXPECT_EQ(encoded_from_len(from), body.size());
    }
}

TEST(FromEncode, FixedBufferReportsRequiredAndRemaining)
{
    From from = event<From::Msg::SwapFailed>("abc");
    std::array<std::uint8_t, 4> small{};
    auto result = encode_from_message(from, std::span<std::uint8_t>{small});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), (EncodeError{6, 4}));
    EXPECT_EQ(result.error().text(), "insufficient buffer capacity (required: 6, remaining: 4)");
    std::array<std::uint8_t, 6> exact{};
    auto written = encode_from_message(from, std::span<std::uint8_t>{exact});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, 6u);
    EXPECT_EQ(base::to_hex(exact), "ba0103616263");
}

}  // namespace
}  // namespace corvanta::client::protocol
