#pragma once
// The first login of a hardware wallet's AMP account: a full login with the device's
// signer (registering the account with the backend when it is new), one receive address
// so the subaccount is in use, and the watch-only login set to the credentials derived
// from the master blinding key, so that later sessions connect without the device.
//
// Blocking: runs its own event loop on the calling thread until the connection has
// ended; the device is asked first (it may wait for the user's PIN), so the connect
// time-out counts only the backend's part. Variable time; the credentials stay in wiping
// memory and are never logged.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "amp/keys/network.h"
#include "amp/keys/signer.h"
#include "base/error.h"
#include "common/types/proxy_address.h"

namespace corvanta::client::amp_session {

struct HardwareRegistration {
    std::uint32_t subaccount = 0;
    std::string gaid;
};

/// Errors: the device's (as the signer's, code crypto), the connect's ("connection timeout",
/// ...), the backend's refusal of the address or of the watch-only login (code network).
[[nodiscard]] base::Result<HardwareRegistration> register_hardware_account(
    std::shared_ptr<const amp::AmpSigner> signer, const amp::Backend& backend,
    const std::optional<common::types::ProxyAddress>& proxy,
    std::chrono::milliseconds connect_timeout = std::chrono::seconds{15});

}  // namespace corvanta::client::amp_session
