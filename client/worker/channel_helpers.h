#pragma once
// The reply step of the request-with-reply pattern between tasks.

#include <string_view>
#include <utility>

#include "client/worker/channel.h"
#include "common/log/log.h"

namespace corvanta::client::worker::channel_helpers {

inline constexpr std::string_view MODULE = "corvanta_common::channel_helpers";

/// Sends `value` on a reply channel. When the requester has stopped waiting the value
/// is dropped after the debug line "channel is closed". Never blocks, never fails.
template <typename T>
void send_reply(OneShotSender<T>&& sender, T value)
{
    if (sender.send(std::move(value))) CORVANTA_LOG(debug, MODULE, "channel is closed");
}

}  // namespace corvanta::client::worker::channel_helpers
