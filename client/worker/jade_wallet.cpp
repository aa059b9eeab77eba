/*
 * Small look-ups for a Jade login: the device's key as a SLIP-77 key, its network name for the
 * environment, and the logged-in wallet's Jade.
 */
#include "client/worker/jade_wallet.h"

#include "client/worker/worker_state.h"

namespace corvanta::client::worker {

liquid::MasterBlindingKey jade_slip77_key(const JadeWallet& jade)
{
    return liquid::MasterBlindingKey::from_bytes(jade.master_blinding_key.span());
}

jade::JadeNetwork jade_network_for_env(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid:
        return jade::JadeNetwork::Liquid;
    case env::Network::liquid_testnet:
        return jade::JadeNetwork::TestnetLiquid;
    case env::Network::liquid_regtest:
        return jade::JadeNetwork::LocaltestLiquid;
    }
    return jade::JadeNetwork::Liquid;
}

std::shared_ptr<JadeWallet> wallet_jade(const WorkerState& state)
{
    // A wallet without a Jade passes this test and yields its null pointer.
    if (!state.wallet_data) return nullptr;
    return state.wallet_data->jade;
}

}  // namespace corvanta::client::worker
