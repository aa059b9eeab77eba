#pragma once
// The text of a frame that did not read, fit for a log line.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvanta::api::server_api {

/// At most this many bytes of a frame's text go into a log line.
inline constexpr std::size_t FRAME_LOG_LIMIT = 1024;

/// `text` (a frame from the trading server, well-formed JSON or not) with every value that can
/// carry a credential or a secret key replaced by "<redacted>": the value of a member named
/// "cookie", "token", "api_key", "device_key", "push_token" or ending in "_sk", and everything
/// inside the body of a method whose answer carries one ("LoginClient", "RegisterDevice", and the
/// market kinds "register" and "get_quote"), so the array form of those records is covered too.
/// A member name written with escapes masks its value as well. The result keeps at most
/// `limit` bytes of the masked text (cut on a character boundary) and then says how long the
/// frame was. Never fails; variable time, linear in the part of `text` that is kept.
[[nodiscard]] std::string frame_for_log(std::string_view text, std::size_t limit = FRAME_LOG_LIMIT);

}  // namespace corvanta::api::server_api
