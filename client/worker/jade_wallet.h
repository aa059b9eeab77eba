#pragma once
// The Jade of a Jade login as every wiring sees it: the opened device and the keys read from
// it (jade_wiring.h opens it and signs on it), the network name the device takes for the
// environment, and the look-up of the logged-in wallet's Jade. Beneath the AMP wiring, whose
// watch-only login uses the device, and the Jade wiring, which signs the AMP account's
// inputs too.

#include <memory>
#include <string>

#include "base/secret.h"
#include "client/env/env.h"
#include "jade/jade_mng.h"
#include "jade/messages.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/slip77.h"

namespace corvanta::client::worker {

struct WorkerState;

/// A Jade login: the opened device and what was read from it. The descriptors hold the
/// master blinding key: never log them.
struct JadeWallet {
    std::shared_ptr<jade::JadeHandle> handle;
    liquid::ExtendedPublicKey master_xpub;
    std::string native_descriptor;
    std::string nested_descriptor;
    /// The account keys in the environment's versions, and the device's SLIP-77 key (kept
    /// for the AMP account's watch-only login and its history).
    liquid::ExtendedPublicKey native_xpub;
    liquid::ExtendedPublicKey nested_xpub;
    base::Secret<32> master_blinding_key;
};

/// The device's SLIP-77 key of `jade` as a key (the one its descriptors name).
[[nodiscard]] liquid::MasterBlindingKey jade_slip77_key(const JadeWallet& jade);

/// "liquid", "testnet-liquid" or "localtest-liquid" for the environment's network.
[[nodiscard]] jade::JadeNetwork jade_network_for_env(env::Env env);

/// The logged-in wallet's Jade, or none (no wallet, or a mnemonic wallet).
[[nodiscard]] std::shared_ptr<JadeWallet> wallet_jade(const WorkerState& state);

}  // namespace corvanta::client::worker
