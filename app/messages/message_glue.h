#pragma once
// The UI program's app-protocol classes are protoc's C++ classes generated from
// proto/corvanta.proto (namespace corvanta::proto: To, From, From_Quote_Success, ...).
// This header adds what the program needs beyond them: partial encoding and
// decoding (required fields are never enforced), the lower-camel names of fields
// and variants, the program's text form, value equality and hash, checked 32-bit
// setters and enum look-ups.
//
// All of it runs on the UI thread; nothing here takes a lock.

#include "base/error.h"

#include "corvanta.pb.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvanta::proto {
/// The market-kind enumeration under the name the program's screens use.
using MarketType_ = MarketType;
}  // namespace corvanta::proto

namespace corvanta::app {

/// Decodes one `From` from `size` bytes at `data` (copied; the caller may release
/// them right after). A required field that is missing reads as its default; an
/// enum number no constant has is kept as an unknown field. Fails with
/// ErrorCode::invalid_input on malformed input. Variable time.
[[nodiscard]] base::Result<proto::From> decodeFrom(const std::uint8_t* data, std::size_t size);

/// Encodes any message, required fields or not; set fields only, ascending field
/// number, unknown fields last; map entries in key order. Never fails.
[[nodiscard]] std::string encodeMessage(const google::protobuf::Message& message);

/// The lower-camel name of a field ("usd_conversion_rates" gives "usdConversionRates").
[[nodiscard]] QString accessorName(const google::protobuf::FieldDescriptor& field);

/// The variant of `from` by accessor name ("walletLoaded"), or "notSet".
[[nodiscard]] QString whichMsg(const proto::From& from);
/// The set member of the oneof group `group` of `message` by accessor name, or "notSet".
[[nodiscard]] QString whichMember(const google::protobuf::Message& message, const char* group);

/// The program's text form: one line per set field ("name: value"), sub-messages as
/// "name {" ... "}" indented by two, enum constants by name, unknown fields last.
[[nodiscard]] QString textForm(const google::protobuf::Message& message);

/// Value equality: same type, the same fields set with equal values (an empty list or
/// map counts as unset), equal unknown fields. A field set to its default differs
/// from an unset one.
[[nodiscard]] bool messagesEqual(const google::protobuf::Message& a, const google::protobuf::Message& b);
/// Hash consistent with messagesEqual.
[[nodiscard]] std::size_t messageHash(const google::protobuf::Message& message);

/// `value` as the int32 field `field` of `message`, or an invalid_input error naming
/// the field, its number, the qualified message name and the value when it is
/// outside the signed 32-bit range. The caller keeps the old value on failure.
[[nodiscard]] base::Result<std::int32_t> checkedInt32(const google::protobuf::Message& message,
                                                      const char* field, std::int64_t value);

/// The constant of enum `E` with number `number`, or none.
template <typename E>
[[nodiscard]] std::optional<E> enumValueOf(int number)
{
    const auto* descriptor = google::protobuf::GetEnumDescriptor<E>();
    if (descriptor->FindValueByNumber(number) == nullptr) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

/// The name of an enum constant ("AMP_"), or the number as text when unknown.
template <typename E>
[[nodiscard]] QString enumName(E value)
{
    const auto* descriptor = google::protobuf::GetEnumDescriptor<E>();
    const auto* constant = descriptor->FindValueByNumber(static_cast<int>(value));
    return constant ? QString::fromStdString(constant->name()) : QString::number(static_cast<int>(value));
}

/// Protocol text (UTF-8 on the wire) as QString; malformed sequences become U+FFFD.
[[nodiscard]] inline QString qtext(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// QString as protocol text.
[[nodiscard]] inline std::string ptext(const QString& text)
{
    return text.toStdString();
}

}  // namespace corvanta::app
