// The UI side of the app protocol: decoding and encoding by the schema's rules,
// names, text form, equality and hash, checked setters, enum look-ups.
#include "app/messages/message_glue.h"

#include <QtTest>

#include <google/protobuf/descriptor.h>

#include <cmath>
#include <functional>

using namespace corvanta;
using namespace corvanta::app;
namespace pb = google::protobuf;

namespace {

// Builds wire bytes from ints, so a test can spell a message as hex values such as {0x3a, 0x00}.
// Pushing one char at a time keeps zero bytes, where a string made from a C literal would end at
// the first one.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        // Values above 0x7f don't fit a signed char, so the cast is explicit; 0xff keeps its bit
        // pattern and becomes the byte ff.
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// Hands the bytes to decodeFrom with their explicit size, so zeros inside a message count. The
// result may hold an error instead of an event, so callers check it before they dereference it.
base::Result<proto::From> decode(const std::string& b)
{
    return decodeFrom(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

// Sets every field of `m` (recursing to depth 3) to a value other than its default,
// so a round trip has to carry each of them.
void fill(pb::Message& m, int depth)
{
    // Works through descriptors and reflection alone, so a field newly added to the schema is
    // covered without a change here, provided its type and repetition are handled below.
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        // Setting one member of a oneof clears the others, so filling all of them would leave just
        // the last anyway. Comparing pointers is enough, since a descriptor pool holds a single
        // descriptor object per field.
        if (f->containing_oneof() != nullptr && f != f->containing_oneof()->field(f->containing_oneof()->field_count() - 1)) {
            continue;  // one member per group: the last one
        }
        // The field number goes into most values, so two fields swapped or mixed up in encoding
        // show as a difference: int32 field 3 gets -3, string field 3 gets "s3".
        const int n = f->number();
        // Must come before the switch, because a map field also reports the message type.
        // Reflection presents a map as repeated entry messages. The setters fit string keys and
        // double values; protobuf aborts when a reflection setter doesn't match the field's type,
        // so another kind of map needs its own branch.
        if (f->is_map()) {
            pb::Message* entry = r->AddMessage(&m, f);
            entry->GetReflection()->SetString(entry, entry->GetDescriptor()->map_key(), "key" + std::to_string(n));
            entry->GetReflection()->SetDouble(entry, entry->GetDescriptor()->map_value(), 1.25 * n);
            continue;
        }
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // Ends the recursion for message types that contain themselves. At depth 0 a nested
            // message is left unset, while the scalar fields beside it are still filled.
            if (depth > 0) {
                fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth - 1);
            }
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING:
            // Strings and messages are the kinds handled here as repeated. The numeric, bool and
            // enum cases below call Set, which protobuf refuses for a repeated field, so a
            // repeated number in the schema would need an Add call.
            f->is_repeated() ? r->AddString(&m, f, "s" + std::to_string(n)) : r->SetString(&m, f, "s" + std::to_string(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT32:
            r->SetInt32(&m, f, -n);
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            // Far outside the 32-bit range and negative, so truncation or a lost sign would show.
            // For n = 1 the value is -1152921504606846977.
            r->SetInt64(&m, f, -(std::int64_t{1} << 60) - n);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            // Above 2147483647, so treating the value as signed 32-bit would turn it negative.
            r->SetUInt32(&m, f, 4000000000U + static_cast<unsigned>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            // Sets the top bit, which a detour through a signed 64-bit integer would turn into a
            // minus sign.
            r->SetUInt64(&m, f, (std::uint64_t{1} << 63) + static_cast<unsigned>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            // Most multiples of 0.1 have no exact binary form, so the round trip has to carry all
            // the bits of the double and not a rounded text of it.
            r->SetDouble(&m, f, 0.1 * n);
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            r->SetBool(&m, f, true);
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            const pb::EnumDescriptor* e = f->enum_type();
            // Takes the last declared value, as a proto2 enum field without a default of its own
            // reads as the first one.
            r->SetEnum(&m, f, e->value(e->value_count() - 1));
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            r->SetFloat(&m, f, 0.5F);
            break;
        }
    }
}

}  // namespace

// QtTest runs the private slots as separate test functions, in declaration order. They share no
// fields, so each builds its own messages and can be run alone. A slot whose name ends in _data
// isn't a test but supplies the rows for the slot it is named after.
class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void emptyVariantDecodes()
    {
        // walletLoaded (field 7) holding an Empty of length zero.
        auto from = decode(bytes({0x3a, 0x00}));
        // A failed QVERIFY returns from the slot, so this check has to stand before the first use
        // of the decoded value. The same order is kept in the tests below.
        QVERIFY(from);
        // Presence follows from the key alone: 0x3a = 58 = 7<<3|2 selects the member even though
        // no body bytes follow.
        QVERIFY(from->has_wallet_loaded());
        QCOMPARE(whichMsg(*from), QStringLiteral("walletLoaded"));
        QCOMPARE(encodeMessage(*from), bytes({0x3a, 0x00}));
    }

    void undeclaredFieldIsKeptAndWrittenBack()
    {
        // Field 200, varint 1: key 200<<3 = 1600 = c0 0c.
        const std::string input = bytes({0xc0, 0x0c, 0x01});
        auto from = decode(input);
        QVERIFY(from);
        // A field that the schema lacks selects no variant, and the look-up answers "notSet"
        // instead of failing.
        QCOMPARE(whichMsg(*from), QStringLiteral("notSet"));
        QCOMPARE(encodeMessage(*from), input);
        // With no name to print, the text form falls back on the field number.
        QVERIFY(app::textForm(*from).contains(QStringLiteral("200: 1")));
    }

    void unknownEnumNumberLeavesTheFieldUnset()
    {
        // jadeStatus (field 83) { status (1) = 11 }: key 83<<3|2 = 666 = 9a 05.
        const std::string input = bytes({0x9a, 0x05, 0x02, 0x08, 0x0b});
        auto from = decode(input);
        QVERIFY(from);
        QVERIFY(from->has_jade_status());
        // 11 isn't a declared status, so the parser puts it among the unknown fields. The getter
        // then gives the default, CONNECTING, which looks like a real status; only has_status()
        // tells the two apart.
        QVERIFY(!from->jade_status().has_status());
        QCOMPARE(from->jade_status().status(), proto::From_JadeStatus::CONNECTING);
        // The number that wasn't understood still goes back out, so passing an event on loses
        // nothing.
        QCOMPARE(encodeMessage(*from), input);
    }

    void unsetOneofMemberReadsAsDefault()
    {
        proto::From_Quote quote;
        quote.mutable_low_balance()->set_available(5);
        QVERIFY(!quote.has_success());
        // Reading a member that isn't selected yields its default instance and doesn't select it,
        // so lowBalance is still the one reported next.
        QCOMPARE(quote.success().send_amount(), 0U);
        QCOMPARE(whichMember(quote, "result"), QStringLiteral("lowBalance"));
        proto::From_Quote decoded;
        // The partial parse doesn't fail on required fields left unset, so a quote with just one
        // member filled in can be read back.
        QVERIFY(decoded.ParsePartialFromString(encodeMessage(quote)));
        QVERIFY(messagesEqual(quote, decoded));
    }

    void oneofSetterReplacesTheMemberBefore()
    {
        proto::To to;
        to.set_load_utxos(proto::REG);  // the enum's default constant still selects and writes
        // Key 88 01 is 8 + 128 = 136 = 17<<3, field 17 as a varint, followed by REG = 1. The bytes
        // are there although REG is also what an unset field reads as.
        QCOMPARE(encodeMessage(to), bytes({0x88, 0x01, 0x01}));
        to.mutable_logout();
        // Merely asking for the mutable logout message selects it and drops load_utxos; nothing
        // has to be set inside it.
        QVERIFY(!to.has_load_utxos());
        QCOMPARE(whichMember(to, "msg"), QStringLiteral("logout"));
    }

    void fieldSetToDefaultDiffersFromUnset()
    {
        proto::AssetPair unset;
        proto::AssetPair empty;
        empty.set_base("");
        // Both getters return an empty string here, so equality has to look at presence as well as
        // at values.
        QVERIFY(!messagesEqual(unset, empty));
        QVERIFY(encodeMessage(unset) != encodeMessage(empty));
        // Field 1 with length zero: the key 0a = 1<<3|2 is written, then 00.
        QCOMPARE(encodeMessage(empty), bytes({0x0a, 0x00}));
    }

    void equalityAndHash()
    {
        // The same two entries go into a and b in opposite order, so equality and hash must not
        // depend on the order of insertion.
        proto::From a;
        (*a.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.0;
        (*a.mutable_portfolio_prices()->mutable_prices_usd())["a"] = 1.0;
        proto::From b;
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["a"] = 1.0;
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.0;
        QVERIFY(messagesEqual(a, b));
        // Messages that compare equal must hash alike, or a hash table would miss an entry that it
        // holds.
        QCOMPARE(messageHash(a), messageHash(b));
        // Decodes the same message twice, to show that the rule also holds for maps filled by the
        // parser and not just for those filled by hand.
        auto c = decode(encodeMessage(a));
        auto d = decode(encodeMessage(a));
        QVERIFY(c && d);
        QVERIFY(messagesEqual(*c, *d));
        QCOMPARE(messageHash(*c), messageHash(*d));
        // An empty list counts as unset.
        proto::From_UpdatedTxs none;
        proto::From_UpdatedTxs emptyList;
        // Touches the list without adding an item. Repeated fields have no presence on the wire,
        // so none and emptyList can't be told apart once encoded.
        emptyList.mutable_items();
        QVERIFY(messagesEqual(none, emptyList));
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.5;
        // One price now differs, 2.0 against 2.5 under the same key. The hashes aren't compared,
        // as unequal messages may share one.
        QVERIFY(!messagesEqual(a, b));
    }

    void malformedUtf8BecomesReplacementCharacters()
    {
        // showMessage (50) { text (1) = ff 41 }: key 50<<3|2 = 402 = 92 03.
        auto from = decode(bytes({0x92, 0x03, 0x04, 0x0a, 0x02, 0xff, 0x41}));
        // Decoding accepts the bad text; the repair happens in qtext(), when the string is turned
        // into a QString.
        QVERIFY(from);
        // The byte ff can't occur in UTF-8 and becomes one U+FFFD, while the valid 41 after it
        // survives as "A".
        QCOMPARE(qtext(from->show_message().text()), QString{QChar{0xfffd}} + QLatin1Char('A'));
    }

    void malformedInputFails_data()
    {
        // Column name and type must match the QFETCH in malformedInputFails, which runs once for
        // each row.
        QTest::addColumn<QByteArray>("input");
        // Key 3a announces five bytes and the input ends there.
        QTest::newRow("cut in a length") << QByteArray::fromHex("3a05");
        // The last byte, 80, has its continuation bit set, so the number goes on past the end of
        // the input.
        QTest::newRow("cut in a varint") << QByteArray::fromHex("9a05020880");
        // Key 00 splits into field number 0 and wire type 0; protobuf numbers its fields from 1.
        QTest::newRow("field number zero") << QByteArray::fromHex("0001");
        // 3f = 63 = 7<<3|7, and wire types end at 5.
        QTest::newRow("wire type 7") << QByteArray::fromHex("3f");
        QTest::newRow("length past the enclosing message") << QByteArray::fromHex("9a0502080b00");
    }

    void malformedInputFails()
    {
        QFETCH(QByteArray, input);
        QVERIFY(!decode(input.toStdString()).has_value());
    }

    void nestingDeeperThanOneHundredFails()
    {
        // A MarketList nesting 101 levels is impossible in the schema, but unknown
        // groups nest: start-group (field 200, wire type 3) 101 times.
        std::string deep;
        // c3 0c is 67 + 1536 = 1603 = 200<<3|3, which opens a group. The c4 0c below, 1604, closes
        // it with wire type 4. Each group opened is closed again, so depth is the only reason left
        // for a refusal.
        for (int i = 0; i < 101; ++i) {
            deep += bytes({0xc3, 0x0c});
        }
        for (int i = 0; i < 101; ++i) {
            deep += bytes({0xc4, 0x0c});
        }
        QVERIFY(!decode(deep).has_value());
        // The counterpart with 50 levels has the same shape and must decode, which shows that
        // unknown groups as such aren't refused.
        std::string shallow;
        for (int i = 0; i < 50; ++i) {
            shallow += bytes({0xc3, 0x0c});
        }
        for (int i = 0; i < 50; ++i) {
            shallow += bytes({0xc4, 0x0c});
        }
        QVERIFY(decode(shallow).has_value());
    }

    void missingRequiredFieldsReadAsDefaults()
    {
        // balanceUpdate (4) { balances (2) { amount (2) = 5 } } with no account, no asset id.
        auto from = decode(bytes({0x22, 0x04, 0x12, 0x02, 0x10, 0x05}));
        // Decoding succeeds without the required fields, so code that uses an event can't take
        // their presence for granted: an account that was never sent reads as REG.
        QVERIFY(from);
        QCOMPARE(from->balance_update().account(), proto::REG);
        QCOMPARE(from->balance_update().balances(0).amount(), 5);
        QVERIFY(from->balance_update().balances(0).asset_id().empty());
    }

    void repeatedFieldOfUnsetMessageIsEmpty()
    {
        proto::From from;
        // The getter gives a shared default instance for an unset message. Presence is checked
        // after this read to show that reading doesn't create the message.
        QCOMPARE(from.updated_txs().items_size(), 0);
        QVERIFY(!from.has_updated_txs());
    }

    void portOutsideInt32IsRefused()
    {
        proto::To_NetworkSettings_Custom custom;
        custom.set_port(443);
        // 2147483648 is 2^31, one more than an int32 can hold. The value comes in as a 64-bit
        // number, so it can be judged before any narrowing.
        auto refused = checkedInt32(custom, "port", 2147483648LL);
        QVERIFY(!refused);
        const QString text = QString::fromStdString(refused.error().text());
        // The error has to name the field, its number, the full message type and the rejected
        // value, so a log line is enough to find the setting.
        QVERIFY2(text.contains(QStringLiteral("port")) && text.contains(QStringLiteral("(2)")) &&
                     text.contains(QStringLiteral("corvanta.proto.To.NetworkSettings.Custom")) &&
                     text.contains(QStringLiteral("2147483648")),
                 qPrintable(text));
        // A refused value leaves the port set before in place.
        QCOMPARE(custom.port(), 443);
        // -2^31 is the lowest value still accepted. It is written as -2147483647 - 1 because the
        // literal 2147483648 doesn't fit an int and would give the expression a wider type.
        QCOMPARE(*checkedInt32(custom, "port", -2147483648LL), -2147483647 - 1);
    }

    void namesFollowTheSchemaRules()
    {
        const pb::Descriptor* from = proto::From::descriptor();
        // Accessor names drop each underscore and capitalise the letter after it. FindFieldByName
        // returns null for an unknown name, so renaming a field in the schema crashes here instead
        // of failing a comparison.
        QCOMPARE(accessorName(*proto::From_ConversionRates::descriptor()->FindFieldByName("usd_conversion_rates")),
                 QStringLiteral("usdConversionRates"));
        QCOMPARE(accessorName(*proto::To_NetworkSettings::descriptor()->FindFieldByName("corvanta_cn")),
                 QStringLiteral("corvantaCn"));
        QCOMPARE(accessorName(*proto::To_Login::descriptor()->FindFieldByName("phone_key")), QStringLiteral("phoneKey"));
        // Pins the number of variants in each envelope: adding or removing an event or a request
        // has to be matched here.
        QCOMPARE(from->oneof_decl(0)->field_count(), 72);
        QCOMPARE(proto::To::descriptor()->oneof_decl(0)->field_count(), 45);
        // The schema's name joins nested types with dots, where the generated C++ class uses
        // underscores.
        QCOMPARE(QString::fromStdString(proto::From_Quote_Success::descriptor()->full_name()),
                 QStringLiteral("corvanta.proto.From.Quote.Success"));
    }

    void enumLookups()
    {
        QCOMPARE(enumValueOf<proto::Account>(1), std::optional{proto::REG});
        QCOMPARE(enumValueOf<proto::Account>(2), std::optional{proto::AMP_});
        // A number without a declared value gives an empty optional, not the nearest value or the
        // default.
        QVERIFY(!enumValueOf<proto::Account>(3));
        QCOMPARE(enumName(proto::AMP_), QStringLiteral("AMP_"));
        proto::MarketType_ type = proto::STABLECOIN;
        QCOMPARE(enumName(type), QStringLiteral("STABLECOIN"));
        QCOMPARE(proto::From_JadeStatus{}.status(), proto::From_JadeStatus::CONNECTING);
    }

    void textFormLines()
    {
        proto::From from;
        auto* update = from.mutable_balance_update();
        update->set_account(proto::AMP_);
        auto* balance = update->add_balances();
        balance->set_asset_id("ab");
        balance->set_amount(-5);
        // Names appear in accessor form (assetId, not asset_id), enums by name and strings without
        // quotes. Each level adds two spaces, and the last brace also ends with a newline.
        QCOMPARE(app::textForm(from), QStringLiteral("balanceUpdate {\n"
                                                      "  account: AMP_\n"
                                                      "  balances {\n"
                                                      "    assetId: ab\n"
                                                      "    amount: -5\n"
                                                      "  }\n"
                                                      "}\n"));
    }

    // The event encodings the library's codec tests pin (tests/client/protocol/codec_test.cpp,
    // FromEncode): each decodes here to what the library meant.
    void libraryEventVectors()
    {
        // One vector: wire bytes in hex, the variant they must select, and a check on the decoded
        // fields. Rows that leave out the last member get true, so exact re-encoding is the rule
        // and has to be waived row by row.
        struct Case {
            const char* name;
            const char* hex;
            const char* variant;
            std::function<bool(const proto::From&)> check;
            bool sameReencoding = true;  // map entries: libprotobuf writes key and value
        };
        // As an example, ba 01 01 78 has the key 58 + 128 = 186 = 23<<3|2, so field 23 holds one
        // byte, "x". Several rows send zeros or empty strings on purpose and ask for presence, not
        // just for the value.
        const std::vector<Case> cases = {
            {"no event", "", "notSet", [](const proto::From&) { return true; }},
            {"empty message member", "820100", "logout", [](const proto::From& f) { return f.has_logout(); }},
            {"bare string member", "ba010178", "swapFailed", [](const proto::From& f) { return f.swap_failed() == "x"; }},
            {"required enumeration", "22020801", "balanceUpdate",
             [](const proto::From& f) { return f.balance_update().has_account() && f.balance_update().balances_size() == 0; }},
            {"required false", "ca01020800", "pegEdit",
             [](const proto::From& f) { return f.peg_edit().has_success() && !f.peg_edit().has_error_msg(); }},
            {"empty map", "c20400", "portfolioPrices",
             [](const proto::From& f) { return f.portfolio_prices().prices_usd().empty(); }},
            {"map entry key only", "ca04070a050a03757364", "conversionRates",
             [](const proto::From& f) { return f.conversion_rates().usd_conversion_rates().at("usd") == 0.0; }, false},
            {"map entry value only", "ca040b0a0911000000000000f03f", "conversionRates",
             [](const proto::From& f) { return f.conversion_rates().usd_conversion_rates().at("") == 1.0; }, false},
            {"map entry NaN", "c2040e0a0c0a016111000000000000f87f", "portfolioPrices",
             [](const proto::From& f) { return std::isnan(f.portfolio_prices().prices_usd().at("a")); }, false},
            {"one-of before a higher field", "f20805120165" "2805", "startOrder",
             [](const proto::From& f) { return f.start_order().error() == "e" && f.start_order().order_id() == 5; }},
            {"field before its one-of", "8a02060a01741a0176", "blindedValues",
             [](const proto::From& f) { return f.blinded_values().txid() == "t" && f.blinded_values().blinded_values() == "v"; }},
            {"connect request", "d20a080a00120018005200", "signerRequest",
             [](const proto::From& f) { return f.signer_request().has_connect() && f.signer_request().has_ttl_milliseconds(); }},
            {"quote with an error", "e2080f0a040a00120010011800200162" "0178", "quote",
             [](const proto::From& f) {
                 // The payload ends with 62 01 78, field 12 holding "x", and carries no order id,
                 // which must read as absent and not as 0.
                 return f.quote().error() == "x" && f.quote().asset_type() == proto::BASE && !f.quote().has_order_id();
             }},
            {"quote with order and sub id", "e208190a040a001200100118002001280030ffffffffffffffffff01", "quote",
             [](const proto::From& f) { return f.quote().has_order_id() && f.quote().client_sub_id() == -1; }},
            {"Jade status CONNECTING", "9a05020809", "jadeStatus",
             [](const proto::From& f) { return f.jade_status().status() == proto::From_JadeStatus::CONNECTING; }},
            {"history total", "820a021000", "loadHistory",
             [](const proto::From& f) { return f.load_history().has_total() && f.load_history().total() == 0; }},
            {"negative int32", "2a2c0800100019000000000000000021000000000000000" "02a1408ffffffffffffffffff01110000000000000440",
             "serverStatus",
             [](const proto::From& f) {
                 // A negative int32 is sign-extended to 64 bits on the wire, so -1 takes ten
                 // bytes: nine ff and one 01. The double is little-endian, and 00 00 00 00 00 00
                 // 04 40 is 2.5.
                 return f.server_status().bitcoin_fee_rates(0).blocks() == -1 &&
                        f.server_status().bitcoin_fee_rates(0).value() == 2.5 && f.server_status().has_min_peg_in_amount();
             }},
            {"own order ttl 0", "ca071d0a02080012040a00120018012000280031000000000000000040004800", "ownOrderCreated",
             [](const proto::From& f) {
                 // A time to live of 0 was sent and has to stay distinct from none at all.
                 return f.own_order_created().has_ttl_seconds() && f.own_order_created().ttl_seconds() == 0 &&
                        !f.own_order_created().has_private_id();
             }},
            {"failed load keeps the account", "9a020508021a0165", "loadUtxos",
             [](const proto::From& f) { return f.load_utxos().account() == proto::AMP_ && f.load_utxos().error_msg() == "e"; }},
            {"repeated strings", "62080a01610a000a0162", "removedTxs",
             [](const proto::From& f) { return f.removed_txs().txids_size() == 3 && f.removed_txs().txids(1).empty(); }},
            {"mnemonic text", "5a03120177", "decryptPin", [](const proto::From& f) { return f.decrypt_pin().mnemonic() == "w"; }},
        };
        for (const Case& c : cases) {
            // fromHex skips characters that aren't hex digits, so a typing slip in a row shifts
            // the bytes instead of raising an error.
            const std::string input = QByteArray::fromHex(c.hex).toStdString();
            auto from = decode(input);
            // The row's name goes into the failure text. A failure leaves the whole slot, so the
            // rows after it aren't run.
            QVERIFY2(from, c.name);
            QCOMPARE(whichMsg(*from), QString::fromLatin1(c.variant));
            QVERIFY2(c.check(*from), c.name);
            // An entry that came with only its key, 0a 05 0a 03 75 73 64, goes out longer because
            // the value 0.0 is added, so its bytes can't match the input.
            if (c.sameReencoding) {
                QVERIFY2(encodeMessage(*from) == input, c.name);
            }
        }
    }

    // Requests in the canonical forms the library's decoder tests pin (ToDecode).
    void requestEncodings()
    {
        // The opposite direction: build fills in a request, and hex is the exact encoding expected
        // of it.
        struct Case {
            const char* name;
            std::function<void(proto::To&)> build;
            const char* hex;
        };
        // The largest order id needs ten varint bytes, so with its key the body is 11 long (0b).
        // In the UTF-8 row the three characters take 3 + 4 + 1 = 8 bytes, hence 0a 08.
        const std::vector<Case> cases = {
            {"enumeration member", [](proto::To& t) { t.set_load_utxos(proto::AMP_); }, "880102"},
            {"string member", [](proto::To& t) { t.set_push_message("hi"); }, "32026869"},
            {"empty message member", [](proto::To& t) { t.mutable_logout(); }, "1200"},
            {"boolean", [](proto::To& t) { t.mutable_app_state()->set_active(true); }, "42020801"},
            {"send tx id is field 2", [](proto::To& t) { t.mutable_send_tx()->set_id("b"); }, "6a03120162"},
            {"jade login", [](proto::To& t) { t.mutable_login()->set_jade_id("b"); }, "0a033a0162"},
            {"start order id 0", [](proto::To& t) { t.mutable_start_order()->set_order_id(0); }, "8a07020800"},
            {"largest order id", [](proto::To& t) { t.mutable_start_order()->set_order_id(~std::uint64_t{0}); },
             "8a070b08ffffffffffffffffff01"},
            {"proxy", [](proto::To& t) {
                 // Both calls return the same nested message, so setting the port keeps the host.
                 t.mutable_proxy_settings()->mutable_proxy()->set_host("h");
                 t.mutable_proxy_settings()->mutable_proxy()->set_port(1);
             },
             "3a070a050a01681001"},
            {"multi-byte UTF-8", [](proto::To& t) { t.mutable_app_link()->set_url("\u20ac\U0001d11eA"); },
             "d2050a0a08e282acf09d849e41"},
        };
        for (const Case& c : cases) {
            // A fresh request for each row, so no field from the row before can leak into the
            // bytes.
            proto::To to;
            c.build(to);
            // Compared as hex so that a mismatch prints readable digits.
            QCOMPARE(QByteArray::fromStdString(encodeMessage(to)).toHex(), QByteArray{c.hex});
        }
    }

    // Every request and event variant, with every field set, survives encode/decode.
    void everyVariantRoundTrips()
    {
        for (const pb::Descriptor* envelope : {proto::To::descriptor(), proto::From::descriptor()}) {
            const pb::OneofDescriptor* msg = envelope->FindOneofByName("msg");
            for (int i = 0; i < msg->field_count(); ++i) {
                const pb::FieldDescriptor* variant = msg->field(i);
                // The factory keeps the prototype; New() makes an empty message of the same type,
                // which the unique_ptr owns.
                std::unique_ptr<pb::Message> m{pb::MessageFactory::generated_factory()->GetPrototype(envelope)->New()};
                const pb::Reflection* r = m->GetReflection();
                switch (variant->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    // MutableMessage selects the variant even if its type has no fields to fill,
                    // so empty variants are tested too.
                    fill(*r->MutableMessage(m.get(), variant), 4);
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING:
                    r->SetString(m.get(), variant, "text");
                    break;
                case pb::FieldDescriptor::CPPTYPE_ENUM:
                    r->SetEnum(m.get(), variant, variant->enum_type()->value(variant->enum_type()->value_count() - 1));
                    break;
                default:
                    // A variant of another type stops the test until a case is added for it, so
                    // none goes through unfilled.
                    QFAIL("unexpected variant type");
                }
                const std::string encoded = encodeMessage(*m);
                std::unique_ptr<pb::Message> back{m->New()};
                QVERIFY2(back->ParsePartialFromString(encoded), variant->name().c_str());
                QVERIFY2(messagesEqual(*m, *back), variant->name().c_str());
                // Comparing bytes works because fill() puts a single entry into each map, which
                // leaves no entry order to vary.
                QCOMPARE(encodeMessage(*back), encoded);
                // Only events also go through decode(), as it yields a From. Field numbers alone
                // decide the variant there, so the name found must be that of the one filled.
                if (envelope == proto::From::descriptor()) {
                    auto decoded = decode(encoded);
                    QVERIFY(decoded);
                    QCOMPARE(whichMsg(*decoded), accessorName(*variant));
                }
            }
        }
    }
};

// Supplies a main() with a core application and no GUI, so no display is needed. The moc file has
// to be included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(MessagesTest)
#include "messages_test.moc"
