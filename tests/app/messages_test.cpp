// The UI side of the app protocol: decoding and encoding by the schema's rules,
// names, text form, equality and hash, checked setters, enum look-ups.
#include "app/messages/message_glue.h"

#include <QtTest>

#include <google/protobuf/descriptor.h>

using namespace corvanta;
using namespace corvanta::app;
namespace pb = google::protobuf;

namespace {

// Turns a list of ints into raw message bytes. The string grows by push_back, so a 0x00 in the
// list is an ordinary byte and doesn't end it.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// Wraps decodeFrom for bytes kept in a std::string. The cast changes just the pointer type, so
// nothing is copied here, and a failed parse comes back in the result for the caller to check.
base::Result<proto::From> decode(const std::string& b)
{
    return decodeFrom(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

// Sets every field of `m` (recursing to depth 3) to a value other than its default,
// so a round trip has to carry each of them.
void fill(pb::Message& m, int depth)
{
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        // Members of a oneof exclude each other, and a later Set would wipe an earlier one. Taking
        // the last member makes the choice predictable, but the other members of a nested group
        // stay untested.
        if (f->containing_oneof() != nullptr && f != f->containing_oneof()->field(f->containing_oneof()->field_count() - 1)) {
            continue;  // one member per group: the last one
        }
        const int n = f->number();
        // A map field has the message type too, so it has to be caught before the switch. Its
        // entry is a small message with a key and a value; the setters used fit maps from string
        // to double.
        if (f->is_map()) {
            pb::Message* entry = r->AddMessage(&m, f);
            entry->GetReflection()->SetString(entry, entry->GetDescriptor()->map_key(), "key" + std::to_string(n));
            entry->GetReflection()->SetDouble(entry, entry->GetDescriptor()->map_value(), 1.25 * n);
            continue;
        }
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // Bounds the recursion, since a message type may contain itself. A call with depth 4
            // fills four further levels of messages below the first.
            if (depth > 0) {
                fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth - 1);
            }
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING:
            // The only scalar case that allows for a repeated field. The Set calls of the others
            // need a singular field, and protobuf aborts on a repeated one.
            f->is_repeated() ? r->AddString(&m, f, "s" + std::to_string(n)) : r->SetString(&m, f, "s" + std::to_string(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT32:
            r->SetInt32(&m, f, -n);
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            r->SetInt64(&m, f, -(std::int64_t{1} << 60) - n);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            // Lies between the largest int32 and the largest uint32, so a signed conversion on the
            // way would be noticed.
            r->SetUInt32(&m, f, 4000000000U + static_cast<unsigned>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            // 2^63 plus the field number is more than an int64 holds, so the full unsigned range
            // has to survive.
            r->SetUInt64(&m, f, (std::uint64_t{1} << 63) + static_cast<unsigned>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            r->SetDouble(&m, f, 0.1 * n);
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            r->SetBool(&m, f, true);
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            const pb::EnumDescriptor* e = f->enum_type();
            // The last declared value, since the first is what a proto2 enum field reads as when
            // no default is given.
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

// The private slots are the tests; QtTest finds them through the meta-object and calls them in
// order. No state is kept between them.
class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void emptyVariantDecodes()
    {
        // walletLoaded (field 7) holding an Empty of length zero.
        auto from = decode(bytes({0x3a, 0x00}));
        // Guards the dereferences that follow: on failure the macro returns from the slot.
        QVERIFY(from);
        QVERIFY(from->has_wallet_loaded());
        QCOMPARE(whichMsg(*from), QStringLiteral("walletLoaded"));
        // Writes the key and a zero length again, so an empty message isn't dropped when encoding.
        QCOMPARE(encodeMessage(*from), bytes({0x3a, 0x00}));
    }

    void undeclaredFieldIsKeptAndWrittenBack()
    {
        // Field 200, varint 1: key 200<<3 = 1600 = c0 0c.
        const std::string input = bytes({0xc0, 0x0c, 0x01});
        auto from = decode(input);
        QVERIFY(from);
        // The parse succeeds, yet no member of the oneof is selected. Code that branches on the
        // variant name has to expect "notSet".
        QCOMPARE(whichMsg(*from), QStringLiteral("notSet"));
        QCOMPARE(encodeMessage(*from), input);
        QVERIFY(app::textForm(*from).contains(QStringLiteral("200: 1")));
    }

    void unknownEnumNumberLeavesTheFieldUnset()
    {
        // jadeStatus (field 83) { status (1) = 11 }: key 83<<3|2 = 666 = 9a 05.
        const std::string input = bytes({0x9a, 0x05, 0x02, 0x08, 0x0b});
        auto from = decode(input);
        QVERIFY(from);
        QVERIFY(from->has_jade_status());
        // The undeclared number is stored with the unknown fields, so the status counts as unset
        // and its getter falls back on CONNECTING.
        QVERIFY(!from->jade_status().has_status());
        QCOMPARE(from->jade_status().status(), proto::From_JadeStatus::CONNECTING);
        QCOMPARE(encodeMessage(*from), input);
    }

    void unsetOneofMemberReadsAsDefault()
    {
        proto::From_Quote quote;
        quote.mutable_low_balance()->set_available(5);
        QVERIFY(!quote.has_success());
        // Reading success here returns default values and leaves lowBalance selected.
        QCOMPARE(quote.success().send_amount(), 0U);
        QCOMPARE(whichMember(quote, "result"), QStringLiteral("lowBalance"));
        proto::From_Quote decoded;
        QVERIFY(decoded.ParsePartialFromString(encodeMessage(quote)));
        QVERIFY(messagesEqual(quote, decoded));
    }

    void oneofSetterReplacesTheMemberBefore()
    {
        proto::To to;
        to.set_load_utxos(proto::REG);  // the enum's default constant still selects and writes
        // 88 01 is the key 136 = 17<<3|0, and the second 01 is the number of REG. An encoder that
        // left out defaults would write nothing and lose the choice of request.
        QCOMPARE(encodeMessage(to), bytes({0x88, 0x01, 0x01}));
        to.mutable_logout();
        // A oneof holds one member at a time, so selecting logout has cleared the earlier one.
        QVERIFY(!to.has_load_utxos());
        QCOMPARE(whichMember(to, "msg"), QStringLiteral("logout"));
    }

    void fieldSetToDefaultDiffersFromUnset()
    {
        proto::AssetPair unset;
        proto::AssetPair empty;
        empty.set_base("");
        // An unset base and one set to "" read alike; only presence separates them, and it must
        // count in equality and in the encoding.
        QVERIFY(!messagesEqual(unset, empty));
        QVERIFY(encodeMessage(unset) != encodeMessage(empty));
        QCOMPARE(encodeMessage(empty), bytes({0x0a, 0x00}));
    }

    void equalityAndHash()
    {
        proto::From a;
        (*a.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.0;
        (*a.mutable_portfolio_prices()->mutable_prices_usd())["a"] = 1.0;
        proto::From b;
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["a"] = 1.0;
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.0;
        // The maps were filled in opposite order, which must affect neither equality nor the hash.
        QVERIFY(messagesEqual(a, b));
        QCOMPARE(messageHash(a), messageHash(b));
        auto c = decode(encodeMessage(a));
        auto d = decode(encodeMessage(a));
        QVERIFY(c && d);
        QVERIFY(messagesEqual(*c, *d));
        QCOMPARE(messageHash(*c), messageHash(*d));
        // An empty list counts as unset.
        proto::From_UpdatedTxs none;
        proto::From_UpdatedTxs emptyList;
        // Fetching the mutable list adds nothing to it, and an empty repeated field leaves no
        // trace in the encoding.
        emptyList.mutable_items();
        QVERIFY(messagesEqual(none, emptyList));
        (*b.mutable_portfolio_prices()->mutable_prices_usd())["b"] = 2.5;
        QVERIFY(!messagesEqual(a, b));
    }

    void malformedUtf8BecomesReplacementCharacters()
    {
        // showMessage (50) { text (1) = ff 41 }: key 50<<3|2 = 402 = 92 03.
        auto from = decode(bytes({0x92, 0x03, 0x04, 0x0a, 0x02, 0xff, 0x41}));
        QVERIFY(from);
        // The string is stored as received and repaired only on conversion: ff turns into U+FFFD,
        // and 41 remains "A".
        QCOMPARE(qtext(from->show_message().text()), QString{QChar{0xfffd}} + QLatin1Char('A'));
    }

    void malformedInputFails_data()
    {
        // QFETCH looks the column up by this name and type, so both have to be changed together.
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("cut in a length") << QByteArray::fromHex("3a05");
        // The status value 80 says that another byte follows, but none does.
        QTest::newRow("cut in a varint") << QByteArray::fromHex("9a05020880");
        QTest::newRow("field number zero") << QByteArray::fromHex("0001");
        QTest::newRow("wire type 7") << QByteArray::fromHex("3f");
        QTest::newRow("length past the enclosing message") << QByteArray::fromHex("9a0502080b00");
    }

    void malformedInputFails()
    {
        QFETCH(QByteArray, input);
        // Runs once per row. toStdString copies by length, so rows that contain 00 arrive whole.
        QVERIFY(!decode(input.toStdString()).has_value());
    }

    void nestingDeeperThanOneHundredFails()
    {
        // A MarketList nesting 101 levels is impossible in the schema, but unknown
        // groups nest: start-group (field 200, wire type 3) 101 times.
        std::string deep;
        // Opens 101 groups and then closes them all, so the input is well formed apart from its
        // depth, one level past the limit of 100.
        for (int i = 0; i < 101; ++i) {
            deep += bytes({0xc3, 0x0c});
        }
        for (int i = 0; i < 101; ++i) {
            deep += bytes({0xc4, 0x0c});
        }
        QVERIFY(!decode(deep).has_value());
        std::string shallow;
        for (int i = 0; i < 50; ++i) {
            shallow += bytes({0xc3, 0x0c});
        }
        for (int i = 0; i < 50; ++i) {
            shallow += bytes({0xc4, 0x0c});
        }
        // Fifty levels of the same groups decode, so it is the depth that was refused above and
        // not the undeclared field.
        QVERIFY(decode(shallow).has_value());
    }

    void missingRequiredFieldsReadAsDefaults()
    {
        // balanceUpdate (4) { balances (2) { amount (2) = 5 } } with no account, no asset id.
        auto from = decode(bytes({0x22, 0x04, 0x12, 0x02, 0x10, 0x05}));
        QVERIFY(from);
        // The missing account raises no error and reads as REG, so a caller who needs to know has
        // to ask has_account().
        QCOMPARE(from->balance_update().account(), proto::REG);
        QCOMPARE(from->balance_update().balances(0).amount(), 5);
        QVERIFY(from->balance_update().balances(0).asset_id().empty());
    }

    void repeatedFieldOfUnsetMessageIsEmpty()
    {
        proto::From from;
        QCOMPARE(from.updated_txs().items_size(), 0);
        // Checked after the read above, to show that the const getter didn't create the message.
        QVERIFY(!from.has_updated_txs());
    }

    void portOutsideInt32IsRefused()
    {
        proto::To_NetworkSettings_Custom custom;
        custom.set_port(443);
        // One above the int32 maximum of 2147483647. A plain cast would typically wrap it to
        // -2147483648, a valid-looking but wrong port.
        auto refused = checkedInt32(custom, "port", 2147483648LL);
        QVERIFY(!refused);
        const QString text = QString::fromStdString(refused.error().text());
        QVERIFY2(text.contains(QStringLiteral("port")) && text.contains(QStringLiteral("(2)")) &&
                     text.contains(QStringLiteral("corvanta.proto.To.NetworkSettings.Custom")) &&
                     text.contains(QStringLiteral("2147483648")),
                 qPrintable(text));
        QCOMPARE(custom.port(), 443);
        // The lower bound itself is accepted. The subtraction keeps the expected value an int, as
        // 2147483648 on its own would have a wider type.
        QCOMPARE(*checkedInt32(custom, "port", -2147483648LL), -2147483647 - 1);
    }

    void namesFollowTheSchemaRules()
    {
        const pb::Descriptor* from = proto::From::descriptor();
        // usd_conversion_rates becomes usdConversionRates: underscores go and the next letter is
        // raised. The look-up gives null for a name that the schema lacks, so these names must
        // follow the schema.
        QCOMPARE(accessorName(*proto::From_ConversionRates::descriptor()->FindFieldByName("usd_conversion_rates")),
                 QStringLiteral("usdConversionRates"));
        QCOMPARE(accessorName(*proto::To_NetworkSettings::descriptor()->FindFieldByName("corvanta_cn")),
                 QStringLiteral("corvantaCn"));
        QCOMPARE(accessorName(*proto::To_Login::descriptor()->FindFieldByName("phone_key")), QStringLiteral("phoneKey"));
        // These counts change with each variant added or removed, so they have to be updated
        // together with the schema.
        QCOMPARE(from->oneof_decl(0)->field_count(), 72);
        QCOMPARE(proto::To::descriptor()->oneof_decl(0)->field_count(), 45);
        QCOMPARE(QString::fromStdString(proto::From_Quote_Success::descriptor()->full_name()),
                 QStringLiteral("corvanta.proto.From.Quote.Success"));
    }

    void enumLookups()
    {
        QCOMPARE(enumValueOf<proto::Account>(1), std::optional{proto::REG});
        QCOMPARE(enumValueOf<proto::Account>(2), std::optional{proto::AMP_});
        // Account has no value numbered 3, and the look-up reports that with an empty optional.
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
        // Compared as a whole, so indentation, accessor names, the order of the fields and the
        // final newline are all part of the format.
        QCOMPARE(app::textForm(from), QStringLiteral("balanceUpdate {\n"
                                                      "  account: AMP_\n"
                                                      "  balances {\n"
                                                      "    assetId: ab\n"
                                                      "    amount: -5\n"
                                                      "  }\n"
                                                      "}\n"));
    }

    // Every request and event variant, with every field set, survives encode/decode.
    void everyVariantRoundTrips()
    {
        // Takes the variants from the descriptors, so a new request or event is tested without
        // being listed here.
        for (const pb::Descriptor* envelope : {proto::To::descriptor(), proto::From::descriptor()}) {
            const pb::OneofDescriptor* msg = envelope->FindOneofByName("msg");
            for (int i = 0; i < msg->field_count(); ++i) {
                const pb::FieldDescriptor* variant = msg->field(i);
                std::unique_ptr<pb::Message> m{pb::MessageFactory::generated_factory()->GetPrototype(envelope)->New()};
                const pb::Reflection* r = m->GetReflection();
                switch (variant->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    // Selects the variant first and then fills it, so one without any fields still
                    // takes part.
                    fill(*r->MutableMessage(m.get(), variant), 4);
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING:
                    r->SetString(m.get(), variant, "text");
                    break;
                case pb::FieldDescriptor::CPPTYPE_ENUM:
                    r->SetEnum(m.get(), variant, variant->enum_type()->value(variant->enum_type()->value_count() - 1));
                    break;
                default:
                    // Fails on a variant type that has no case above, instead of letting an
                    // unfilled message pass.
                    QFAIL("unexpected variant type");
                }
                const std::string encoded = encodeMessage(*m);
                std::unique_ptr<pb::Message> back{m->New()};
                // Partial, so a required field that fill() left unset below its depth limit
                // doesn't stop the parse.
                QVERIFY2(back->ParsePartialFromString(encoded), variant->name().c_str());
                QVERIFY2(messagesEqual(*m, *back), variant->name().c_str());
                // Re-encoding has to give the same bytes; with one entry in each map, their order
                // can't differ.
                QCOMPARE(encodeMessage(*back), encoded);
                if (envelope == proto::From::descriptor()) {
                    auto decoded = decode(encoded);
                    QVERIFY(decoded);
                    // For events the production decoder is run as well, and its variant name must
                    // agree with the field that was filled.
                    QCOMPARE(whichMsg(*decoded), accessorName(*variant));
                }
            }
        }
    }
};

// Runs the slots under a core application without a GUI. The moc output is included after it,
// since the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(MessagesTest)
#include "messages_test.moc"
