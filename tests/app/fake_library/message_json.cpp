/*
 * Converts protocol messages between wire bytes and JSON text, using message types built at run
 * time from a descriptor set. The entry points share one Schema, built on first use, which
 * supplies the types, the JSON parser and the names of the fields declared required. Requests go
 * from bytes through a dynamic message to JSON. Events go from JSON to a dynamic message, have
 * their missing required fields filled, and end as bytes. Bad input comes back as the error text
 * of std::expected, while a schema that cannot be loaded aborts the process.
 */
#include "tests/app/fake_library/message_json.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace fake_library {

extern const std::uint8_t DESCRIPTOR_SET[];
extern const std::size_t DESCRIPTOR_SET_SIZE;

namespace {

namespace pb = google::protobuf;

constexpr const char* TYPE_URL_PREFIX = "type.googleapis.com";

// Owns the pool and what points into it. Messages from make() and the descriptors m_to and m_from
// depend on the factory and the pool, so none of them may be used once the Schema is gone.
class Schema {
public:
    Schema()
    {
        pb::FileDescriptorSet set;
        if (!set.ParseFromArray(DESCRIPTOR_SET, static_cast<int>(DESCRIPTOR_SET_SIZE))) {
            std::fprintf(stderr, "fake client: the embedded schema does not decode\n");
            std::abort();
        }
        // relaxRequired has to edit a file before BuildFile sees it, because a built descriptor
        // cannot be changed. BuildFile finds imports only in the pool, so the set must list a file
        // after those it imports.
        for (auto& file : *set.mutable_file()) {
            for (auto& type : *file.mutable_message_type()) {
                relaxRequired(type, file.package());
            }
            if (m_pool.BuildFile(file) == nullptr) {
                std::fprintf(stderr, "fake client: the embedded schema does not build\n");
                std::abort();
            }
        }
        m_to = m_pool.FindMessageTypeByName("corvanta.proto.To");
        m_from = m_pool.FindMessageTypeByName("corvanta.proto.From");
        if (m_to == nullptr || m_from == nullptr) {
            std::fprintf(stderr, "fake client: the embedded schema lacks To or From\n");
            std::abort();
        }
        // The prefix has to be the one parse() puts before the type name; the resolver turns down
        // URLs with another prefix.
        m_resolver.reset(pb::util::NewTypeResolverForDescriptorPool(TYPE_URL_PREFIX, &m_pool));
    }

    [[nodiscard]] std::unique_ptr<pb::Message> make(const pb::Descriptor* type)
    {
        return std::unique_ptr<pb::Message>{m_factory.GetPrototype(type)->New()};
    }

    // JSON to the binary form of `type`; no check of required fields.
    [[nodiscard]] std::expected<std::unique_ptr<pb::Message>, std::string> parse(const pb::Descriptor* type,
                                                                                std::string_view json)
    {
        std::string binary;
        pb::util::JsonParseOptions options;
        // A misspelt field name in a script becomes an error here instead of being dropped
        // silently.
        options.ignore_unknown_fields = false;
        // For To this gives type.googleapis.com/corvanta.proto.To.
        const std::string url = std::string{TYPE_URL_PREFIX} + "/" + type->full_name();
        const auto status = pb::util::JsonToBinaryString(m_resolver.get(), url, std::string{json}, &binary, options);
        if (!status.ok()) {
            return std::unexpected{std::string{"not a "} + type->name() + " in JSON form: " + status.ToString()};
        }
        auto message = make(type);
        if (!message->ParsePartialFromString(binary)) {
            return std::unexpected{std::string{"not a "} + type->name() + ": the JSON form does not encode"};
        }
        return message;
    }

    [[nodiscard]] bool isRequired(const pb::FieldDescriptor& field) const
    {
        // The descriptor's own label now says optional for these fields, so the set is the only
        // place to ask.
        return m_required.contains(field.full_name());
    }

    const pb::Descriptor* m_to = nullptr;
    const pb::Descriptor* m_from = nullptr;

private:
    // The runtime's JSON reader refuses a message that lacks a required field; the
    // scripts leave them out. The pool therefore holds every field as optional (the
    // wire form is the same) and the required ones are remembered by name.
    void relaxRequired(pb::DescriptorProto& type, const std::string& scope)
    {
        // In package corvanta.proto the type To gives the name corvanta.proto.To, and a nested
        // type appends its own name to that. Entries built this way equal the full_name() that
        // isRequired looks up.
        const std::string name = scope + "." + type.name();
        for (auto& field : *type.mutable_field()) {
            if (field.label() == pb::FieldDescriptorProto::LABEL_REQUIRED) {
                field.set_label(pb::FieldDescriptorProto::LABEL_OPTIONAL);
                m_required.insert(name + "." + field.name());
            }
        }
        for (auto& nested : *type.mutable_nested_type()) {
            relaxRequired(nested, name);
        }
    }

    std::set<std::string> m_required;
    // Declared before the factory and the resolver, which point to it: members are destroyed in
    // reverse order, so the pool outlives both.
    pb::DescriptorPool m_pool;
    pb::DynamicMessageFactory m_factory{&m_pool};
    std::unique_ptr<pb::util::TypeResolver> m_resolver;
};

Schema& schema()
{
    // The first caller builds it; C++ makes other threads wait until the constructor has finished.
    static Schema instance;
    return instance;
}

// False both when the type has no oneof named msg and when none of that oneof's fields is set.
bool hasVariant(const pb::Message& message)
{
    const pb::OneofDescriptor* msg = message.GetDescriptor()->FindOneofByName("msg");
    return msg != nullptr && message.GetReflection()->HasOneof(message, msg);
}

// Setting a field marks it present even if the value equals its default, and presence decides
// whether it is serialized. The singular setters are enough because a required field is never
// repeated.
void setDefault(pb::Message& message, const pb::FieldDescriptor& field)
{
    const pb::Reflection& r = *message.GetReflection();
    using F = pb::FieldDescriptor;
    switch (field.cpp_type()) {
    case F::CPPTYPE_INT32:
        r.SetInt32(&message, &field, field.default_value_int32());
        break;
    case F::CPPTYPE_INT64:
        r.SetInt64(&message, &field, field.default_value_int64());
        break;
    case F::CPPTYPE_UINT32:
        r.SetUInt32(&message, &field, field.default_value_uint32());
        break;
    case F::CPPTYPE_UINT64:
        r.SetUInt64(&message, &field, field.default_value_uint64());
        break;
    case F::CPPTYPE_DOUBLE:
        r.SetDouble(&message, &field, field.default_value_double());
        break;
    case F::CPPTYPE_FLOAT:
        r.SetFloat(&message, &field, field.default_value_float());
        break;
    case F::CPPTYPE_BOOL:
        r.SetBool(&message, &field, field.default_value_bool());
        break;
    case F::CPPTYPE_ENUM:
        r.SetEnum(&message, &field, field.default_value_enum());
        break;
    case F::CPPTYPE_STRING:
        r.SetString(&message, &field, field.default_value_string());
        break;
    // Asking for the mutable submessage creates it, empty. fillRequired then finds it present and
    // fills it in turn.
    case F::CPPTYPE_MESSAGE:
        (void)r.MutableMessage(&message, &field);
        break;
    }
}

// Sets every missing required field to its default, in `message` and every message
// below it: the library writes required fields whatever they hold.
void fillRequired(pb::Message& message)
{
    const pb::Descriptor& type = *message.GetDescriptor();
    const pb::Reflection& r = *message.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& field = *type.field(i);
        if (schema().isRequired(field) && !r.HasField(message, &field)) {
            setDefault(message, field);
        }
        if (field.cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field.is_repeated()) {
            for (int k = 0; k < r.FieldSize(message, &field); ++k) {
                fillRequired(*r.MutableRepeatedMessage(&message, &field, k));
            }
        } else if (r.HasField(message, &field)) {
            // Only present submessages are entered, so an optional one that was left out stays
            // out, and a type that contains itself is followed no deeper than the data goes.
            fillRequired(*r.MutableMessage(&message, &field));
        }
    }
}

std::expected<std::string, std::string> printJson(const pb::Message& message)
{
    std::string json;
    const auto status = pb::util::MessageToJsonString(message, &json, pb::util::JsonPrintOptions{});
    if (!status.ok()) {
        return std::unexpected{"no JSON form: " + status.ToString()};
    }
    return json;
}

}  // namespace

std::expected<std::string, std::string> toRequestJson(std::span<const std::uint8_t> bytes)
{
    auto message = schema().make(schema().m_to);
    // Zero bytes decode as a message with nothing set, so empty input passes here and is reported
    // as "empty message" below.
    if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return std::unexpected{std::string{"message decode failed"}};
    }
    if (!hasVariant(*message)) {
        return std::unexpected{std::string{"empty message"}};
    }
    return printJson(*message);
}

std::expected<std::string, std::string> encodeEventJson(std::string_view json)
{
    auto message = schema().parse(schema().m_from, json);
    if (!message) {
        return std::unexpected{message.error()};
    }
    if (!hasVariant(**message)) {
        return std::unexpected{"a From without a variant: " + std::string{json}};
    }
    // Needed before serializing: the relaxed schema would let a missing required field go
    // unwritten without complaint.
    fillRequired(**message);
    std::string bytes;
    (void)(*message)->SerializePartialToString(&bytes);
    return bytes;
}

std::expected<std::string, std::string> canonicalRequestJson(std::string_view json)
{
    auto message = schema().parse(schema().m_to, json);
    if (!message) {
        return std::unexpected{message.error()};
    }
    if (!hasVariant(**message)) {
        return std::unexpected{"a To pattern without a variant: " + std::string{json}};
    }
    // Required fields are not filled in here, since an added default would become a value the
    // request has to match. Using the same printer as toRequestJson makes spellings agree: a
    // 64-bit number given as 5 becomes "5" on both sides.
    return printJson(**message);
}

bool isRequestVariant(std::string_view name)
{
    const pb::OneofDescriptor* msg = schema().m_to->FindOneofByName("msg");
    for (int i = 0; msg != nullptr && i < msg->field_count(); ++i) {
        // Only the JSON name counts here, unlike in parse(), which also takes the schema's own
        // field names.
        if (msg->field(i)->json_name() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace fake_library
