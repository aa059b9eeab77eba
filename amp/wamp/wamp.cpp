/*
 * Turns message structs into MessagePack arrays and back. On the way out msg_to_value lays down
 * the code and then the fields, and encode_msg logs that value, masked for some calls, before
 * writing the bytes. On the way in decode_msg sorts frames by kind and reads a binary payload,
 * then msg_from_value takes the code and lets read_fields pull the rest through a Fields cursor.
 * Both directions work by position, so msg_to_value and read_fields have to agree on the field
 * order of each kind. The request counter is the one piece of state that outlives a call.
 */
#include "amp/wamp/wamp.h"

#include <fmt/format.h>

#include <atomic>
#include <limits>

#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::amp::wamp {
namespace {

using msgpack::Kind;
using msgpack::Value;

/// Procedures whose arguments are credentials or login signatures: never in a log.
bool masked_procedure(std::string_view procedure)
{
    // The match is exact and on the full name. encode_msg logs the arguments of an unlisted
    // procedure as they are, so a new call that carries secrets has to be added here.
    return procedure == "com.greenaddress.login.authenticate" || procedure == "com.greenaddress.login.watch_only_v2" ||
           procedure == "com.greenaddress.addressbook.sync_custom";
}

// Copies the value with its shape intact, so a trace still shows how many arguments went out and
// how they nest. Text and binary become their length: a str "abc" turns into "<3 bytes>". Map
// keys, numbers, booleans and nil stay readable.
Value masked(const Value& value)
{
    switch (value.kind) {
    case Kind::str:
    case Kind::bin: return Value::str(fmt::format("<{} bytes>", value.bytes.size()));
    case Kind::array: {
        std::vector<Value> items;
        for (const auto& item : value.items) items.push_back(masked(item));
        return Value::array(std::move(items));
    }
    case Kind::map: {
        std::vector<msgpack::Entry> entries;
        for (const auto& entry : value.entries) entries.push_back({entry.key, masked(entry.value)});
        return Value::map(std::move(entries));
    }
    default: return value;
    }
}

// --- writing -------------------------------------------------------------------------

Value arg_value(const Arg& arg)
{
    // Two pairs of kinds share a wire type, so the difference is lost in sending: Arg::integer(5)
    // goes out as the unsigned 5 and read_arg gives it back as Arg::id(5), which does not compare
    // equal to the original.
    switch (arg.kind) {
    case Arg::Kind::uri:
    case Arg::Kind::string: return Value::str(arg.text);
    case Arg::Kind::id:
    case Arg::Kind::integer: return Value::uint(arg.number);
    case Arg::Kind::boolean: return Value::boolean(arg.flag);
    case Arg::Kind::dict: {
        std::vector<msgpack::Entry> entries;
        for (const auto& e : arg.dict) entries.push_back({Value::str(e.key), arg_value(e.value)});
        return Value::map(std::move(entries));
    }
    case Arg::Kind::list: {
        std::vector<Value> items;
        for (const auto& a : arg.list) items.push_back(arg_value(a));
        return Value::array(std::move(items));
    }
    case Arg::Kind::none: return Value::nil();
    }
    // Reached only if kind holds a value outside the enumerators; it then encodes as nil, like
    // none.
    return Value::nil();
}

// Wraps the dictionary in an Arg so that the outermost level is encoded by the same code as the
// nested ones.
Value dict_value(const Dict& dict)
{
    Arg arg;
    arg.kind = Arg::Kind::dict;
    arg.dict = dict;
    return arg_value(arg);
}

/// The optional trailing elements: nothing, the list, or the list (empty if absent) and the dictionary.
void push_tail(std::vector<Value>& items, const std::optional<Arguments>& args, const std::optional<KwArguments>& kw)
{
    if (!args && !kw) return;
    // The reader tells the two apart by position, so keywords alone still need a list in front:
    // {"a": 1} without arguments appends [] and then {"a": 1}. Arguments that are present but
    // empty are written as [] too, which keeps them distinct from absent ones.
    items.push_back(Value::array(args ? *args : Arguments{}));
    if (kw) items.push_back(msgpack::from_json(*kw));
}

// --- reading ---------------------------------------------------------------------------

std::unexpected<amp::Error> bad(std::string text) { return fail(amp::Error::backend_msgpack(std::move(text), "Msg")); }

// The order of the tests picks the variant: text first, then non-negative integers, then the
// remaining types by kind. Negative integers, floats, extension values and binary that is not
// UTF-8 match none of them and fail. One such value, however deeply nested, fails the whole
// dictionary or list.
Result<Arg> read_arg(const Value& value)
{
    std::string_view text;
    std::uint64_t n = 0;
    if (value.as_text(text)) return Arg::uri(std::string{text});
    if (value.as_unsigned(n)) return Arg::id(n);
    switch (value.kind) {
    case Kind::boolean: return Arg::boolean(value.flag);
    case Kind::nil: return Arg::none();
    case Kind::map: {
        Dict dict;
        for (const auto& entry : value.entries) {
            std::string_view key;
            if (!entry.key.as_text(key)) return bad("data did not match any variant of untagged enum Arg");
            auto item = read_arg(entry.value);
            if (!item) return item;
            // Duplicate keys are all kept, in wire order; find then returns the first of them.
            dict.push_back({std::string{key}, std::move(*item)});
        }
        return Arg::make_dict(std::move(dict));
    }
    case Kind::array: {
        std::vector<Arg> list;
        for (const auto& item : value.items) {
            auto a = read_arg(item);
            if (!a) return a;
            list.push_back(std::move(*a));
        }
        return Arg::make_list(std::move(list));
    }
    default: return bad("data did not match any variant of untagged enum Arg");
    }
}

// Converts keyword arguments, with stricter and different rules than read_arg: negative integers
// and floats are accepted here, while a binary value is refused even if it holds UTF-8. The first
// value that has no JSON form ends the conversion with an error.
Result<nlohmann::json> read_json_model(const Value& value)
{
    std::string_view text;
    switch (value.kind) {
    case Kind::nil: return nlohmann::json(nullptr);
    case Kind::boolean: return nlohmann::json(value.flag);
    case Kind::uint: return nlohmann::json(value.u);
    case Kind::sint: return nlohmann::json(value.i);
    case Kind::f32:
    case Kind::f64: return nlohmann::json(value.f);
    case Kind::str:
        if (!value.as_text(text)) return bad("invalid utf-8 in a keyword argument");
        return nlohmann::json(std::string{text});
    case Kind::array: {
        auto out = nlohmann::json::array();
        for (const auto& item : value.items) {
            auto j = read_json_model(item);
            if (!j) return j;
            out.push_back(std::move(*j));
        }
        return out;
    }
    case Kind::map: {
        auto out = nlohmann::json::object();
        for (const auto& entry : value.entries) {
            if (!entry.key.as_text(text)) return bad("invalid type: " + msgpack::describe(entry.key) + ", expected a string key");
            auto j = read_json_model(entry.value);
            if (!j) return j;
            // Assignment by key means that the last of several duplicate keys wins, unlike in
            // read_arg, and that the wire order is not kept.
            out[std::string{text}] = std::move(*j);
        }
        return out;
    }
    case Kind::bin:
    case Kind::ext: return bad("invalid type: " + msgpack::describe(value) + ", expected any valid JSON value");
    }
    return bad("invalid keyword argument");
}

/// Reads the fields after the code, one by one, in table order.
class Fields {
public:
    explicit Fields(const Value& array) : m_items{array.items} {}

    // Hands out a pointer into the array and moves on by one; `name` serves only the error text.
    // For [50, 7] the request is read as 7, and the next call fails with "missing field
    // `details`".
    Result<const Value*> next(std::string_view name)
    {
        if (m_pos >= m_items.size()) return bad(fmt::format("missing field `{}`", name));
        return &m_items[m_pos++];
    }
    Result<std::string> uri(std::string_view name)
    {
        auto v = next(name);
        if (!v) return fail(v.error());
        std::string_view text;
        if (!(*v)->as_text(text)) return bad("invalid type: " + msgpack::describe(**v) + ", expected a string");
        return std::string{text};
    }
    Result<std::uint64_t> id(std::string_view name)
    {
        auto v = next(name);
        if (!v) return fail(v.error());
        std::uint64_t n = 0;
        if (!(*v)->as_unsigned(n)) return bad("invalid type: " + msgpack::describe(**v) + ", expected u64");
        return n;
    }
    Result<Dict> dict(std::string_view name)
    {
        auto v = next(name);
        if (!v) return fail(v.error());
        // read_arg would also accept a string or a number and leave its `dict` member empty, so a
        // wrong type has to be caught before the call.
        if ((*v)->kind != Kind::map) return bad("invalid type: " + msgpack::describe(**v) + ", expected a map");
        auto arg = read_arg(**v);
        if (!arg) return fail(arg.error());
        return std::move(arg->dict);
    }
    // An element that is missing and one that is nil both give an empty optional, but nil uses up
    // its position. In [50, 7, {}, nil, {"a": 1}] the nil is taken here, which leaves the map for
    // arguments_kw. An empty list gives a present, empty value.
    Result<std::optional<Arguments>> arguments()
    {
        if (m_pos >= m_items.size()) return std::optional<Arguments>{};
        const Value& v = m_items[m_pos++];
        if (v.kind == Kind::nil) return std::optional<Arguments>{};
        if (v.kind != Kind::array) return bad("invalid type: " + msgpack::describe(v) + ", expected a sequence");
        // The elements stay MessagePack values, with no check of their types; that is left to
        // whoever uses the arguments.
        return std::optional<Arguments>{v.items};
    }
    Result<std::optional<KwArguments>> arguments_kw()
    {
        if (m_pos >= m_items.size()) return std::optional<KwArguments>{};
        const Value& v = m_items[m_pos++];
        if (v.kind == Kind::nil) return std::optional<KwArguments>{};
        if (v.kind != Kind::map) return bad("invalid type: " + msgpack::describe(v) + ", expected a map");
        auto j = read_json_model(v);
        if (!j) return fail(j.error());
        return std::optional<KwArguments>{std::move(*j)};
    }
    // Has to run after the last field was read, when m_pos equals the number of elements used, the
    // code included. For [35, 7, 9] it stands at 2 with three elements present, which gives
    // "invalid length 3, expected 2 elements in sequence".
    Result<void> end()
    {
        if (m_pos < m_items.size()) {
            return bad(fmt::format("invalid length {}, expected {} elements in sequence", m_items.size(), m_pos));
        }
        return {};
    }

private:
    // A reference, not a copy: the array given to the constructor must outlive this object and
    // stay unchanged while it is read.
    const std::vector<Value>& m_items;
    // Element 0 is the code, which msg_from_value has already read.
    std::size_t m_pos = 1;
};

// Declares `var` in the surrounding scope, or leaves the function with the first error. It expands
// to several statements, so it needs a braced block around it in each case and cannot be the body
// of an unbraced if.
#define AMP_TRY(var, expr)                    \
    auto var##_result = (expr);               \
    if (!var##_result) return fail(var##_result.error()); \
    auto var = std::move(*var##_result)

// The order of the AMP_TRY lines is the wire order, since each one advances the cursor. Swapping
// two of them would read a field from the wrong element, and where both have the same type, as
// with request and subscription, no error would show it.
Result<Msg> read_fields(std::uint64_t code, Fields& f)
{
    switch (code) {
    case HELLO: {
        AMP_TRY(realm, f.uri("realm"));
        AMP_TRY(details, f.dict("details"));
        return msg::Hello{std::move(realm), std::move(details)};
    }
    case WELCOME: {
        AMP_TRY(session, f.id("session"));
        AMP_TRY(details, f.dict("details"));
        return msg::Welcome{session, std::move(details)};
    }
    // Both kinds have the layout [code, details, reason], so they are read together and the code
    // only picks the struct.
    case ABORT:
    case GOODBYE: {
        AMP_TRY(details, f.dict("details"));
        AMP_TRY(reason, f.uri("reason"));
        if (code == ABORT) return msg::Abort{std::move(details), std::move(reason)};
        return msg::Goodbye{std::move(details), std::move(reason)};
    }
    case ERROR: {
        AMP_TRY(type, f.id("type"));
        AMP_TRY(request, f.id("request"));
        AMP_TRY(details, f.dict("details"));
        AMP_TRY(error, f.uri("error"));
        AMP_TRY(args, f.arguments());
        AMP_TRY(kw, f.arguments_kw());
        return msg::Error{type, request, std::move(details), std::move(error), std::move(args), std::move(kw)};
    }
    case SUBSCRIBE: {
        AMP_TRY(request, f.id("request"));
        AMP_TRY(options, f.dict("options"));
        AMP_TRY(topic, f.uri("topic"));
        return msg::Subscribe{request, std::move(options), std::move(topic)};
    }
    case SUBSCRIBED:
    case UNSUBSCRIBE: {
        AMP_TRY(request, f.id("request"));
        AMP_TRY(subscription, f.id("subscription"));
        if (code == SUBSCRIBED) return msg::Subscribed{request, subscription};
        return msg::Unsubscribe{request, subscription};
    }
    case UNSUBSCRIBED: {
        AMP_TRY(request, f.id("request"));
        return msg::Unsubscribed{request};
    }
    case EVENT: {
        AMP_TRY(subscription, f.id("subscription"));
        AMP_TRY(publication, f.id("publication"));
        AMP_TRY(details, f.dict("details"));
        AMP_TRY(args, f.arguments());
        AMP_TRY(kw, f.arguments_kw());
        return msg::Event{subscription, publication, std::move(details), std::move(args), std::move(kw)};
    }
    case CALL: {
        AMP_TRY(request, f.id("request"));
        AMP_TRY(options, f.dict("options"));
        AMP_TRY(procedure, f.uri("procedure"));
        AMP_TRY(args, f.arguments());
        AMP_TRY(kw, f.arguments_kw());
        return msg::Call{request, std::move(options), std::move(procedure), std::move(args), std::move(kw)};
    }
    case RESULT: {
        AMP_TRY(request, f.id("request"));
        AMP_TRY(details, f.dict("details"));
        AMP_TRY(args, f.arguments());
        AMP_TRY(kw, f.arguments_kw());
        return msg::Result{request, std::move(details), std::move(args), std::move(kw)};
    }
    // A code without a case fails the decode instead of being skipped: an array starting with 7
    // gives "Unknown message id : 7".
    default: return bad(fmt::format("Unknown message id : {}", code));
    }
}

#undef AMP_TRY

}  // namespace

// Out of line for the same reason as `msgpack::Value::nil`: `DictEntry` is incomplete
// where the struct is declared.
Arg Arg::none()
{
    return {};
}

namespace {

// An argument of `kind` holding `v` in `member`.
template <typename T>
Arg holding(Arg::Kind kind, T Arg::*member, T v)
{
    // Sets one member and leaves the others at their defaults. operator== compares the unused
    // members too, so equality of two arguments with the same kind and payload depends on this.
    Arg out;
    out.kind = kind;
    out.*member = std::move(v);
    return out;
}

}  // namespace

Arg Arg::uri(std::string t) { return holding(Kind::uri, &Arg::text, std::move(t)); }
Arg Arg::id(WampId n) { return holding(Kind::id, &Arg::number, n); }
Arg Arg::integer(std::uint64_t n) { return holding(Kind::integer, &Arg::number, n); }
Arg Arg::string(std::string t) { return holding(Kind::string, &Arg::text, std::move(t)); }
Arg Arg::boolean(bool b) { return holding(Kind::boolean, &Arg::flag, b); }
Arg Arg::make_dict(Dict d) { return holding(Kind::dict, &Arg::dict, std::move(d)); }
Arg Arg::make_list(std::vector<Arg> l) { return holding(Kind::list, &Arg::list, std::move(l)); }

bool operator==(const Arg& a, const Arg& b)
{
    // The kind counts as well as the payload, so Arg::id(5) and Arg::integer(5) differ.
    // Dictionaries compare entry by entry in order; the same keys in another order are not equal.
    return a.kind == b.kind && a.text == b.text && a.number == b.number && a.flag == b.flag && a.dict == b.dict &&
           a.list == b.list;
}

// The pointer refers into `dict` and is valid only as long as that vector lives and is not
// modified.
const Arg* find(const Dict& dict, std::string_view key)
{
    for (const auto& entry : dict) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

std::uint64_t code_of(const Msg& msg)
{
    // Indexed by the position of the alternative in Msg, so both lists must keep the same order:
    // msg::Call is alternative 10 and codes[10] is CALL, 48. A kind added to the variant needs its
    // code at the matching place.
    static constexpr std::uint64_t codes[] = {HELLO,      WELCOME,      ABORT, GOODBYE, ERROR, SUBSCRIBE,
                                              SUBSCRIBED, UNSUBSCRIBE, UNSUBSCRIBED, EVENT, CALL,  RESULT};
    return codes[msg.index()];
}

Dict hello_details()
{
    const auto features = [] {
        return Arg::make_dict({{"features", Arg::make_dict({{"call_timeout", Arg::boolean(true)}})}});
    };
    return {{"roles", Arg::make_dict({{"caller", features()},
                                      {"callee", features()},
                                      {"publisher", Arg::make_dict({})},
                                      {"subscriber", Arg::make_dict({})}})}};
}

Value msg_to_value(const Msg& msg)
{
    // The code goes in first, because the reader takes element 0 as the code and starts the fields
    // at 1.
    std::vector<Value> items{Value::uint(code_of(msg))};
    std::visit(
        [&]<typename M>(const M& m) {
            if constexpr (std::same_as<M, msg::Hello>) {
                items.push_back(Value::str(m.realm));
                items.push_back(dict_value(m.details));
            } else if constexpr (std::same_as<M, msg::Welcome>) {
                items.push_back(Value::uint(m.session));
                items.push_back(dict_value(m.details));
            } else if constexpr (std::same_as<M, msg::Abort> || std::same_as<M, msg::Goodbye>) {
                items.push_back(dict_value(m.details));
                items.push_back(Value::str(m.reason));
            } else if constexpr (std::same_as<M, msg::Error>) {
                items.push_back(Value::uint(m.type));
                items.push_back(Value::uint(m.request));
                items.push_back(dict_value(m.details));
                items.push_back(Value::str(m.error));
                push_tail(items, m.arguments, m.arguments_kw);
            } else if constexpr (std::same_as<M, msg::Subscribe>) {
                items.push_back(Value::uint(m.request));
                items.push_back(dict_value(m.options));
                items.push_back(Value::str(m.topic));
            } else if constexpr (std::same_as<M, msg::Subscribed> || std::same_as<M, msg::Unsubscribe>) {
                items.push_back(Value::uint(m.request));
                items.push_back(Value::uint(m.subscription));
            } else if constexpr (std::same_as<M, msg::Unsubscribed>) {
                items.push_back(Value::uint(m.request));
            } else if constexpr (std::same_as<M, msg::Event>) {
                items.push_back(Value::uint(m.subscription));
                items.push_back(Value::uint(m.publication));
                items.push_back(dict_value(m.details));
                push_tail(items, m.arguments, m.arguments_kw);
            } else if constexpr (std::same_as<M, msg::Call>) {
                items.push_back(Value::uint(m.request));
                items.push_back(dict_value(m.options));
                items.push_back(Value::str(m.procedure));
                push_tail(items, m.arguments, m.arguments_kw);
            } else {
                // The last branch is meant for Result alone; an alternative added to Msg without
                // its own branch stops the build here.
                static_assert(std::same_as<M, msg::Result>);
                items.push_back(Value::uint(m.request));
                items.push_back(dict_value(m.details));
                push_tail(items, m.arguments, m.arguments_kw);
            }
        },
        msg);
    return Value::array(std::move(items));
}

base::Bytes encode_msg(const Msg& msg)
{
    const Value value = msg_to_value(msg);
    // The copy and its text form are made only when trace is enabled, so ordinary sends do not pay
    // for them.
    if (common::log::enabled(common::log::Level::trace, MODULE)) {
        const auto* call = std::get_if<msg::Call>(&msg);
        // Masking works on a copy, since `value` itself is written to the wire below and must keep
        // the real arguments.
        Value shown = value;
        if (call && masked_procedure(call->procedure)) {
            // A CALL is [48, request, options, procedure, arguments, keywords], so index 4 is the
            // first argument element and the procedure name at 3 stays visible. Without arguments
            // the array has four elements and the loop does nothing. A change to the CALL layout
            // has to move this index.
            for (std::size_t k = 4; k < shown.items.size(); ++k) shown.items[k] = masked(shown.items[k]);
        }
        common::log::write(common::log::Level::trace, MODULE, "send: " + msgpack::debug_text(shown));
    }
    return msgpack::write(value);
}

Result<Msg> msg_from_value(const Value& value)
{
    if (value.kind != Kind::array) return bad("invalid type: " + msgpack::describe(value) + ", expected WAMP message");
    // Must come before the code is read: front() on an empty vector is undefined.
    if (value.items.empty()) return bad("invalid length 0, expected WAMP message");
    std::uint64_t code = 0;
    if (!value.items.front().as_unsigned(code)) {
        return bad("invalid type: " + msgpack::describe(value.items.front()) + ", expected u64");
    }
    Fields fields{value};
    auto msg = read_fields(code, fields);
    if (!msg) return msg;
    // Surplus elements make the message invalid even when all its known fields were read.
    if (auto end = fields.end(); !end) return fail(end.error());
    return msg;
}

// There are three outcomes: a message, an error, or success with an empty optional for ping and
// pong. Callers have to test the optional separately from the error. The payload is looked at only
// for binary frames.
Result<std::optional<Msg>> decode_msg(FrameKind kind, base::ByteSpan payload)
{
    switch (kind) {
    case FrameKind::binary: break;
    case FrameKind::text: return fail(amp::Error::protocol("unexpected text message received"));
    case FrameKind::ping:
    case FrameKind::pong: return std::optional<Msg>{};
    case FrameKind::close:
        CORVANTA_LOG(debug, MODULE, "close frame received");
        return fail(amp::Error::protocol("close frame message received"));
    case FrameKind::other: return fail(amp::Error::protocol("unexpected frame message received"));
    }
    auto value = msgpack::read(payload);
    if (!value) return bad(value.error().text());
    CORVANTA_LOG(trace, MODULE, "recv: {}", msgpack::debug_text(*value));
    auto msg = msg_from_value(*value);
    if (!msg) return fail(msg.error());
    return std::optional<Msg>{std::move(*msg)};
}

nlohmann::json to_json(const Msg& msg) { return msgpack::to_json(msg_to_value(msg)); }

WampId next_wamp_request_id()
{
    static std::atomic<std::uint64_t> counter{0};
    // fetch_add returns the value before the addition, hence the + 1: the first caller gets 0 + 1
    // = 1. Relaxed ordering is enough because only the uniqueness of the number matters, and it
    // orders no other memory.
    const std::uint64_t id = counter.fetch_add(1, std::memory_order_relaxed) + 1;
    // The process stops at the largest value, one step before the counter would wrap to 0 and
    // identifiers would repeat.
    if (id == std::numeric_limits<std::uint64_t>::max()) common::panic("request id overflow");
    return id;
}

}  // namespace corvanta::amp::wamp
