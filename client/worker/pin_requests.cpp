/*
 * Answers the UI's two PIN requests by running the matching PIN-server call on the worker thread
 * and sending one reply for each. Both handlers pass the proxy in force to the PIN client as a
 * host and port, then map success or failure onto the reply's result. The worker state supplies
 * the proxy and the UI channel; the handlers assign none of its fields.
 */
#include "client/worker/pin_requests.h"

#include <optional>

#include "client/worker/worker_state.h"
#include "registry/pin_client/pin.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
namespace pin = registry::pin_client;

std::optional<pin::ProxyHost> pin_proxy(const WorkerState& state)
{
    // No proxy in force becomes nullopt, so the PIN client is told of none.
    if (!state.proxy) return std::nullopt;
    return pin::ProxyHost{.host = state.proxy->host(), .port = state.proxy->port()};
}

}  // namespace

void process_encrypt_pin(WorkerState& state, const protocol::To::EncryptPin& request)
{
    auto record = pin::encrypt_pin_request(request.mnemonic.view(), request.pin.view(), pin_proxy(state));
    From::EncryptPin answer;
    if (record) {
        // The record is a local result used nowhere else, so its four texts are moved out.
        answer.result = From::EncryptPin::Result::Data{.value = {.salt = std::move(record->salt),
                                                                 .encrypted_data = std::move(record->encrypted_data),
                                                                 .pin_identifier = std::move(record->pin_identifier),
                                                                 .hmac = std::move(record->hmac)}};
    } else {
        answer.result = From::EncryptPin::Result::Error{.value = record.error().text()};
    }
    state.ui.send_msg(From::Msg::EncryptPin{.value = std::move(answer)});
}

void process_decrypt_pin(WorkerState& state, const protocol::To::DecryptPin& request)
{
    pin::PinRecordTexts record{.salt = request.salt,
                               .encrypted_data = request.encrypted_data,
                               .pin_identifier = request.pin_identifier,
                               .hmac = request.hmac};
    // Without this an empty text would reach the PIN client as an hmac that is present.
    if (record.hmac && record.hmac->empty()) record.hmac.reset();
    auto mnemonic = pin::decrypt_pin_request(request.pin.view(), record, pin_proxy(state));
    From::DecryptPin answer;
    if (mnemonic) {
        answer.result = From::DecryptPin::Result::Mnemonic{.value = std::move(*mnemonic)};
    } else {
        answer.result = From::DecryptPin::Result::Error{
            .value = {.error_msg = mnemonic.error().text(), .error_code = mnemonic.error().code()}};
    }
    state.ui.send_msg(From::Msg::DecryptPin{.value = std::move(answer)});
}

}  // namespace corvanta::client::worker
