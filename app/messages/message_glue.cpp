/*
 * Decodes, encodes, prints and compares protobuf messages, mostly through descriptors and
 * reflection, so that one function serves every message type. encodeMessage is the base for
 * comparison: messagesEqual and messageHash both work on its deterministic bytes, which keeps the
 * two in agreement. textForm walks a message recursively, with scalarText for single values and
 * appendUnknown for fields the schema does not know. Changing the encoding therefore changes
 * equality and hashes, but not the text.
 */
#include "app/messages/message_glue.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>

#include <QLocale>

#include <functional>
#include <limits>
#include <vector>

namespace corvanta::app {

namespace pb = google::protobuf;

base::Result<proto::From> decodeFrom(const std::uint8_t* data, std::size_t size)
{
    proto::From from;
    // The parser takes its length as an int, so a larger size must be refused before the cast
    // below.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return base::fail(base::ErrorCode::invalid_input, "event too large to decode");
    }
    // Null with size 0 passes: no bytes are a valid encoding and give a message with every field
    // unset.
    if (size > 0 && data == nullptr) {
        return base::fail(base::ErrorCode::invalid_input, "event without data");
    }
    // Partial: a missing required field reads as its default instead of failing.
    if (!from.ParsePartialFromArray(data, static_cast<int>(size))) {
        return base::fail(base::ErrorCode::invalid_input,
                          "invalid message: cannot decode corvanta.proto.From");
    }
    return from;
}

std::string encodeMessage(const pb::Message& message)
{
    std::string out;
    {
        // The inner scope matters: the coded stream hands back its unused buffer only when
        // destroyed, and until then the string may be longer than the message. It is declared
        // after the raw stream, so it goes first, while that stream still exists.
        pb::io::StringOutputStream raw{&out};
        pb::io::CodedOutputStream coded{&raw};
        // Deterministic: map entries in key order, so equal messages encode alike.
        coded.SetSerializationDeterministic(true);
        message.SerializePartialToCodedStream(&coded);
    }
    return out;
}

QString accessorName(const pb::FieldDescriptor& field)
{
    return QString::fromStdString(field.camelcase_name());
}

// Names the member that is set in the given oneof, in camel case. A message type without such a
// oneof and a oneof with nothing set both give "notSet", so a misspelt group does not show as an
// error.
QString whichMember(const pb::Message& message, const char* group)
{
    const pb::OneofDescriptor* oneof = message.GetDescriptor()->FindOneofByName(group);
    if (oneof == nullptr) {
        return QStringLiteral("notSet");
    }
    const pb::FieldDescriptor* set = message.GetReflection()->GetOneofFieldDescriptor(message, oneof);
    return set ? accessorName(*set) : QStringLiteral("notSet");
}

QString whichMsg(const proto::From& from)
{
    return whichMember(from, "msg");
}

namespace {

QString scalarText(const pb::Message& m, const pb::FieldDescriptor& f, int index)
{
    // Reflection has separate getters for single and repeated fields, and using the wrong kind
    // aborts the program. Each case therefore picks by rep, and index counts only for repeated
    // fields.
    const pb::Reflection& r = *m.GetReflection();
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
        return QString::number(rep ? r.GetRepeatedInt32(m, &f, index) : r.GetInt32(m, &f));
    case pb::FieldDescriptor::CPPTYPE_INT64:
        return QString::number(rep ? r.GetRepeatedInt64(m, &f, index) : r.GetInt64(m, &f));
    case pb::FieldDescriptor::CPPTYPE_UINT32:
        return QString::number(rep ? r.GetRepeatedUInt32(m, &f, index) : r.GetUInt32(m, &f));
    case pb::FieldDescriptor::CPPTYPE_UINT64:
        return QString::number(rep ? r.GetRepeatedUInt64(m, &f, index) : r.GetUInt64(m, &f));
    case pb::FieldDescriptor::CPPTYPE_DOUBLE:
        // The shortest digits that read back as the same double: 0.1 prints as "0.1".
        return QString::number(rep ? r.GetRepeatedDouble(m, &f, index) : r.GetDouble(m, &f), 'g',
                               QLocale::FloatingPointShortest);
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
        return QString::number(rep ? r.GetRepeatedFloat(m, &f, index) : r.GetFloat(m, &f), 'g',
                               QLocale::FloatingPointShortest);
    case pb::FieldDescriptor::CPPTYPE_BOOL:
        return (rep ? r.GetRepeatedBool(m, &f, index) : r.GetBool(m, &f)) ? QStringLiteral("true")
                                                                           : QStringLiteral("false");
    case pb::FieldDescriptor::CPPTYPE_ENUM:
        return QString::fromStdString((rep ? r.GetRepeatedEnum(m, &f, index) : r.GetEnum(m, &f))->name());
    case pb::FieldDescriptor::CPPTYPE_STRING:
        return qtext(rep ? r.GetRepeatedString(m, &f, index) : r.GetString(m, &f));
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
    return {};
}

// Without a schema only the field number and wire type are known, so values print raw. An int32 of
// -1 arrives as a varint and reads 18446744073709551615, the float 1.0 reads 1065353216, and the
// text "ab" reads 6162. A group shows only a marker, not its contents.
void appendUnknown(QString& out, const pb::UnknownFieldSet& unknown, const QString& pad)
{
    for (int i = 0; i < unknown.field_count(); ++i) {
        const pb::UnknownField& u = unknown.field(i);
        out += pad + QString::number(u.number()) + QStringLiteral(": ");
        switch (u.type()) {
        case pb::UnknownField::TYPE_VARINT:
            out += QString::number(u.varint());
            break;
        case pb::UnknownField::TYPE_FIXED32:
            out += QString::number(u.fixed32());
            break;
        case pb::UnknownField::TYPE_FIXED64:
            out += QString::number(u.fixed64());
            break;
        case pb::UnknownField::TYPE_LENGTH_DELIMITED:
            out += QString::fromLatin1(QByteArray::fromStdString(u.length_delimited()).toHex());
            break;
        case pb::UnknownField::TYPE_GROUP:
            out += QStringLiteral("{group}");
            break;
        }
        out += QLatin1Char('\n');
    }
}

// Writes one line per value and a braced block per nested message, whose lines stand two blanks
// deeper. Unset fields and empty lists do not appear, because ListFields leaves them out.
void appendMessage(QString& out, const pb::Message& m, int indent)
{
    const QString pad(indent, QLatin1Char(' '));
    const pb::Reflection& r = *m.GetReflection();
    std::vector<const pb::FieldDescriptor*> fields;
    r.ListFields(m, &fields);  // set fields, ascending number
    for (const pb::FieldDescriptor* f : fields) {
        const QString name = accessorName(*f);
        // Must come before the general case: a map is also a repeated message field, and would
        // otherwise print each entry as a nested block. Entries are not sorted here, so equal
        // messages may differ in their text; compare them with messagesEqual instead.
        if (f->is_map()) {
            for (int i = 0; i < r.FieldSize(m, f); ++i) {
                const pb::Message& entry = r.GetRepeatedMessage(m, f, i);
                const pb::Descriptor* d = entry.GetDescriptor();
                out += pad + name + QStringLiteral(" {") + scalarText(entry, *d->map_key(), 0) +
                       QStringLiteral(": ") + scalarText(entry, *d->map_value(), 0) + QStringLiteral("}\n");
            }
            continue;
        }
        // A single field counts as one value, since ListFields has already established that it is
        // set.
        const int count = f->is_repeated() ? r.FieldSize(m, f) : 1;
        for (int i = 0; i < count; ++i) {
            if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
                const pb::Message& sub = f->is_repeated() ? r.GetRepeatedMessage(m, f, i) : r.GetMessage(m, f);
                out += pad + name + QStringLiteral(" {\n");
                appendMessage(out, sub, indent + 2);
                out += pad + QStringLiteral("}\n");
            } else {
                out += pad + name + QStringLiteral(": ") + scalarText(m, *f, i) + QLatin1Char('\n');
            }
        }
    }
    // Unknown fields follow the known ones of the same message, whatever their numbers.
    appendUnknown(out, r.GetUnknownFields(m), pad);
}

}  // namespace

QString textForm(const pb::Message& message)
{
    QString out;
    appendMessage(out, message, 0);
    return out;
}

bool messagesEqual(const pb::Message& a, const pb::Message& b)
{
    if (&a == &b) {
        return true;
    }
    // The types are compared first because bytes alone do not tell them apart: empty messages of
    // two types both encode to nothing. Comparing bytes also means that a NaN equals a NaN with
    // the same bits.
    return a.GetDescriptor() == b.GetDescriptor() && encodeMessage(a) == encodeMessage(b);
}

// Equal messages get equal hashes, as messagesEqual needs the same bytes and type. std::hash
// promises stable values only within one run, so the result is not fit for storing.
std::size_t messageHash(const pb::Message& message)
{
    // Deterministic bytes identify the value: set fields (empty lists write nothing),
    // map entries in key order, unknown fields as read; plus the type.
    return std::hash<std::string>{}(encodeMessage(message)) ^
           std::hash<std::string>{}(message.GetDescriptor()->full_name());
}

base::Result<std::int32_t> checkedInt32(const pb::Message& message, const char* field, std::int64_t value)
{
    // The field is looked up only for the error text; an unknown name shows "?" as its number and
    // does not affect the check.
    const pb::FieldDescriptor* f = message.GetDescriptor()->FindFieldByName(field);
    const std::string number = f ? std::to_string(f->number()) : std::string{"?"};
    // Tested at 64 bits, before narrowing could change the value: 2147483647 passes and 2147483648
    // fails.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return base::fail(base::ErrorCode::invalid_input,
                          "value out of range for field " + std::string{field} + " (" + number + ") of " +
                              message.GetDescriptor()->full_name() + ": " + std::to_string(value));
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace corvanta::app
