#pragma once
// The routing of `To` requests (ui_requests.cpp): the table that names, for every choice of
// the `To` variant, the wirings that serve it. Called by the loop only.

#include "client/protocol/messages.h"

namespace corvanta::client::worker {

struct WorkerState;

/// `process_ui_message`: one decoded `To` choice. A choice naming an account or a page that
/// does not exist is a stop ("must be valid"): the UI never sends one.
void process_ui_message(WorkerState& state, protocol::To::Msg::Variant msg);

}  // namespace corvanta::client::worker
