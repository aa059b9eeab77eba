#pragma once
// The relay connection's commands and events. Plain values without any network types, so the
// wallet-connect state machine can speak them without pulling in the connection itself.

#include <string>
#include <variant>

namespace corvanta::common::ws_client {

namespace command {
/// Send the text as one text frame.
struct Send {
    std::string data;
    friend bool operator==(const Send&, const Send&) = default;
};
/// The owner has seen the latest Connected event; frames may flow.
struct ConnectAck {
    friend bool operator==(const ConnectAck&, const ConnectAck&) = default;
};
}  // namespace command
using Command = std::variant<command::Send, command::ConnectAck>;

namespace event {
/// A connection has opened.
struct Connected {
    friend bool operator==(const Connected&, const Connected&) = default;
};
/// A text frame arrived.
struct Recv {
    std::string text;
    friend bool operator==(const Recv&, const Recv&) = default;
};
/// An open connection has ended. Follows exactly one Connected.
struct Disconnected {
    friend bool operator==(const Disconnected&, const Disconnected&) = default;
};
}  // namespace event
using Event = std::variant<event::Connected, event::Recv, event::Disconnected>;

}  // namespace corvanta::common::ws_client
