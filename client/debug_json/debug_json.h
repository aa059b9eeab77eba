#pragma once
// The JSON debug form of the app protocol: one compact line per `To` request and
// `From` event in the worker's debug log, with secrets masked.
//
// The form is rendered straight from the message (no masked copy is made: messages
// holding secrets are move-only); the message itself is never changed.

#include <string>
#include <string_view>

#include "client/protocol/messages.h"

namespace corvanta::client::debug_json {

/// Module path of the "from ui: " and "to ui: " records.
inline constexpr std::string_view MODULE = "corvanta_client::worker";

/// `serialize_to_msg_json`: the choice of `to` as {"Variant":payload}, every field written
/// (absent optional values as null), with the masks applied. Never fails. Variable time
/// (the masked fields contribute only their length).
[[nodiscard]] std::string serialize_to_msg_json(const protocol::To& to);

/// `serialize_from_msg_json`: the same for a `From` event.
[[nodiscard]] std::string serialize_from_msg_json(const protocol::From& from);

/// `log_from_ui`: when debug records of MODULE are admitted, writes "from ui: " and the
/// masked JSON form; otherwise does nothing (no text is built).
void log_from_ui(const protocol::To& to);

/// `log_to_ui`: as log_from_ui with "to ui: "; never writes PublicOrderCreated or
/// PublicOrderRemoved (they arrive in bursts).
void log_to_ui(const protocol::From& from);

/// Whether `field` of the message `message_full_name` ("corvanta.proto.To.Login") is
/// written as its length only. Fields held as secrets are masked whatever this says.
[[nodiscard]] bool is_masked_field(std::string_view message_full_name, std::string_view field);

/// `mask_text`: "<N bytes>" with N the byte length of `text`.
[[nodiscard]] std::string mask_text(std::string_view text);

/// Appends the debug form of a double: shortest round-trip digits; plain notation with
/// at least one fractional digit when the decimal exponent is in -5..15, else
/// "1.5e+20" / "1e-6"; NaN and infinities as null.
void append_double(std::string& out, double value);

/// Appends `text` as a JSON string (\" \\ \b \t \n \f \r, other controls as \u00xx).
void append_string(std::string& out, std::string_view text);

}  // namespace corvanta::client::debug_json
