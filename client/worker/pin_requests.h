#pragma once
// PIN protection requests of the UI: the mnemonic is protected through the PIN server
// (registry/pin_client) under the worker's current proxy.
//
// Thread: the worker's; each call blocks it for the two bounded PIN-server exchanges.

#include "client/protocol/messages.h"

namespace corvanta::client::worker {

struct WorkerState;

/// `To.EncryptPin`: answers `From.EncryptPin` with the record's four texts or the
/// failure's text ("Wrong pin", "Network error: ...", "Invalid data: ...").
void process_encrypt_pin(WorkerState& state, const protocol::To::EncryptPin& request);

/// `To.DecryptPin`: an empty hmac counts as absent. Answers `From.DecryptPin` with the
/// mnemonic, or the failure's text and class (WRONG_PIN, NETWORK_ERROR, INVALID_DATA).
void process_decrypt_pin(WorkerState& state, const protocol::To::DecryptPin& request);

}  // namespace corvanta::client::worker
