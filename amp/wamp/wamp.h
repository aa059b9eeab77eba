#pragma once
// WAMP version 2 as the Green backend speaks it ("wamp.2.msgpack", realm "realm1"): the
// twelve message kinds this client writes and reads, their MessagePack arrays, the
// details/options value type Arg, and the process-wide request identifiers.
// Pure data apart from the request counter; any thread; variable time.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "amp/msgpack/msgpack.h"
#include "amp/wamp/error.h"

namespace corvanta::amp::wamp {

/// Log target of the client.
inline constexpr std::string_view MODULE = "corvanta_amp";

using WampId = std::uint64_t;

struct DictEntry;
using Dict = std::vector<DictEntry>;

/// A value of a details or options dictionary. The wire carries no tag: the variant is
/// the value's MessagePack type. Reading only ever produces uri (for str, or bin holding
/// UTF-8), id (for any non-negative integer), boolean, dict, list and none.
struct Arg {
    enum class Kind : std::uint8_t { uri, id, integer, string, boolean, dict, list, none };
    Kind kind = Kind::none;
    std::string text;         ///< uri, string
    std::uint64_t number = 0;  ///< id, integer
    bool flag = false;        ///< boolean
    Dict dict;
    std::vector<Arg> list;

    [[nodiscard]] static Arg uri(std::string t);
    [[nodiscard]] static Arg id(WampId n);
    [[nodiscard]] static Arg integer(std::uint64_t n);
    [[nodiscard]] static Arg string(std::string t);
    [[nodiscard]] static Arg boolean(bool b);
    [[nodiscard]] static Arg make_dict(Dict d);
    [[nodiscard]] static Arg make_list(std::vector<Arg> l);
    [[nodiscard]] static Arg none();

    friend bool operator==(const Arg&, const Arg&);
};

struct DictEntry {
    std::string key;
    Arg value;
    friend bool operator==(const DictEntry&, const DictEntry&) = default;
};

/// The entry of `key`, or null.
[[nodiscard]] const Arg* find(const Dict& dict, std::string_view key);

/// Positional arguments: any MessagePack values.
using Arguments = std::vector<msgpack::Value>;
/// Keyword arguments: a JSON object (sorted by key) of JSON-model values.
using KwArguments = nlohmann::json;

namespace msg {
struct Hello {
    std::string realm;
    Dict details;
};
struct Welcome {
    WampId session = 0;
    Dict details;
};
struct Abort {
    Dict details;
    std::string reason;
};
struct Goodbye {
    Dict details;
    std::string reason;
};
struct Error {
    std::uint64_t type = 0;  ///< the code of the request kind that failed
    WampId request = 0;
    Dict details;
    std::string error;
    std::optional<Arguments> arguments;
    std::optional<KwArguments> arguments_kw;
};
struct Subscribe {
    WampId request = 0;
    Dict options;
    std::string topic;
};
struct Subscribed {
    WampId request = 0;
    WampId subscription = 0;
};
struct Unsubscribe {
    WampId request = 0;
    WampId subscription = 0;
};
struct Unsubscribed {
    WampId request = 0;
};
struct Event {
    WampId subscription = 0;
    WampId publication = 0;
    Dict details;
    std::optional<Arguments> arguments;
    std::optional<KwArguments> arguments_kw;
};
struct Call {
    WampId request = 0;
    Dict options;
    std::string procedure;
    std::optional<Arguments> arguments;
    std::optional<KwArguments> arguments_kw;
};
struct Result {
    WampId request = 0;
    Dict details;
    std::optional<Arguments> arguments;
    std::optional<KwArguments> arguments_kw;
};
}  // namespace msg

using Msg = std::variant<msg::Hello, msg::Welcome, msg::Abort, msg::Goodbye, msg::Error, msg::Subscribe,
                         msg::Subscribed, msg::Unsubscribe, msg::Unsubscribed, msg::Event, msg::Call, msg::Result>;

/// Codes of the kinds (the first array element).
inline constexpr std::uint64_t HELLO = 1, WELCOME = 2, ABORT = 3, GOODBYE = 6, ERROR = 8, SUBSCRIBE = 32,
                               SUBSCRIBED = 33, UNSUBSCRIBE = 34, UNSUBSCRIBED = 35, EVENT = 36, CALL = 48,
                               RESULT = 50;

/// The kind code of a message.
[[nodiscard]] std::uint64_t code_of(const Msg& msg);

/// The realm every session joins.
inline constexpr std::string_view REALM = "realm1";
/// The HELLO details: {"roles": {"caller": {"features": {"call_timeout": true}}, "callee":
/// the same, "publisher": {}, "subscriber": {}}}.
[[nodiscard]] Dict hello_details();

/// The MessagePack array of a message: the code, then the fields; trailing arguments
/// only as far as they are present (an empty list stands in when only keyword arguments
/// are). Logs "send: <debug form>" at trace level; the arguments of login and watch-only
/// calls are masked there. Cannot fail for a message this client builds.
[[nodiscard]] base::Bytes encode_msg(const Msg& msg);

/// What a received WebSocket frame was.
enum class FrameKind : std::uint8_t { binary, text, ping, pong, close, other };

/// One frame into a message: binary frames are decoded; ping and pong give nothing;
/// text, close and other frames fail with ProtocolError ("unexpected text message
/// received", "close frame message received", "unexpected frame message received").
/// A binary frame that does not decode fails with BackendMsgPackError for "Msg"
/// ("Unknown message id : <code>" for an unknown code). Logs "recv: " at trace level.
[[nodiscard]] Result<std::optional<Msg>> decode_msg(FrameKind kind, base::ByteSpan payload);

/// The message of one MessagePack value (the array); errors as decode_msg's.
[[nodiscard]] Result<Msg> msg_from_value(const msgpack::Value& value);
/// The MessagePack value of a message (the array encode_msg writes).
[[nodiscard]] msgpack::Value msg_to_value(const Msg& msg);

/// The JSON form of a message, with the same array layout (for error texts).
[[nodiscard]] nlohmann::json to_json(const Msg& msg);

/// A new request identifier: one counter for the whole process, the first call gives 1,
/// never repeating while the process runs. Thread-safe. Reaching the largest value stops
/// the process ("request id overflow").
[[nodiscard]] WampId next_wamp_request_id();

}  // namespace corvanta::amp::wamp
