#pragma once
// Schema facts that the generated message types carry, so that code which must walk
// any message (debug JSON, test walkers) needs no per-message code of its own.

#include <cstdint>
#include <span>
#include <string_view>

namespace corvanta::client::protocol {

/// Kind of a field's values as the schema declares them. Enumerations are stored as
/// std::int32_t like int32 and told apart only here.
enum class FieldKind : std::uint8_t {
    int32,        ///< std::int32_t
    uint32,       ///< std::uint32_t
    int64,        ///< std::int64_t
    uint64,       ///< std::uint64_t
    boolean,      ///< bool
    float64,      ///< double
    string,       ///< std::string (valid UTF-8)
    secret,       ///< a string field kept in base::SecretBytes (mnemonics, PINs, descriptors)
    enumeration,  ///< std::int32_t, any number; `type_name` names the enumeration
    message,      ///< a generated struct; `type_name` names the message
    map,          ///< std::map<std::string, double>
};

/// Label of a field in the schema.
enum class FieldLabel : std::uint8_t {
    required,  ///< plain value, always written
    optional,  ///< std::optional<T>, written when set
    repeated,  ///< std::vector<T>, one record per element
    oneof,     ///< member of a one-of group: a std::variant alternative with `.value`
    map,       ///< std::map<std::string, double>
};

/// One field of a message, as generated from the schema.
struct FieldInfo {
    std::string_view name;       ///< schema name, lower case with underscores ("asset_id")
    std::uint32_t number;        ///< field number
    FieldKind kind;
    FieldLabel label;
    std::string_view type_name;  ///< full schema name of the enumeration or message, else empty
};

/// One-of group of a message.
struct OneofInfo {
    std::string_view name;  ///< schema name of the group ("msg", "result")
};

/// One member of an enumeration.
struct EnumValueInfo {
    std::string_view name;
    std::int32_t number;
};

/// Members of enumeration E in declaration order (the first is the default);
/// specialised by the generated code for every enumeration of the schema.
template <typename E>
struct EnumTraits;

}  // namespace corvanta::client::protocol
