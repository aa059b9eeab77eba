/*
 * Turns an environment and the user's server choice into one concrete host, port and TLS flag. A
 * custom choice wins over everything, a local environment comes next and ignores the remaining
 * choices, and only then does the network pick between mainnet and testnet servers. The local
 * branch rereads its environment variables on each call, so nothing is cached here.
 */
#include "client/wallet/electrum_server.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "common/log/log.h"

namespace corvanta::client::wallet {
namespace {

constexpr std::string_view PRODUCT_HOST = "electrum.corvanta.io";
constexpr std::string_view REGIONAL_HOST = "electrum-cn.corvanta.io";
constexpr std::string_view BLOCKSTREAM_LIQUID = "elements-mainnet.blockstream.info";
constexpr std::uint16_t BLOCKSTREAM_LIQUID_PORT = 50002;
constexpr std::string_view BLOCKSTREAM_TESTNET = "elements-testnet.blockstream.info";
constexpr std::uint16_t BLOCKSTREAM_TESTNET_PORT = 50002;

// An override counts only if the whole text is a decimal number from 1 to 65535; otherwise the
// environment's default is used without a warning. The end check rejects "5002x", where from_chars
// would stop after 5002, and the range check keeps the cast from wrapping, as 70000 would become
// 4464.
std::uint16_t local_port(env::Env env)
{
    if (const char* text = std::getenv("CORVANTA_LOCAL_ELECTRUM_PORT")) {
        const std::string_view view{text};
        unsigned value = 0;
        auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
        if (ec == std::errc{} && end == view.data() + view.size() && value >= 1 && value <= 65535) {
            return static_cast<std::uint16_t>(value);
        }
    }
    switch (env) {
    case env::Env::local_liquid:
        return 5002;
    case env::Env::local_testnet:
        return 6002;
    case env::Env::local_regtest:
    case env::Env::prod:
    case env::Env::testnet:
        break;
    }
    return 22616;
}

std::string local_host()
{
    // Only loopback: a test setting must never send a wallet's addresses elsewhere.
    if (const char* text = std::getenv("CORVANTA_LOCAL_ELECTRUM_HOST")) {
        // A rejected override is not an error: the function logs it and falls through to
        // 127.0.0.1.
        if (env::is_loopback_host(text)) return text;
        CORVANTA_LOG(warn, "corvanta_client::wallet", "CORVANTA_LOCAL_ELECTRUM_HOST is not a loopback address, ignored");
    }
    return "127.0.0.1";
}

}  // namespace

base::Result<ElectrumEndpoint> electrum_endpoint(env::Env env, const ElectrumServer& choice)
{
    // This test must stay ahead of the local one, or a custom server could not be used in a local
    // environment.
    if (choice.kind == ElectrumServer::Kind::custom) return ElectrumEndpoint{choice.host, choice.port, choice.use_tls};
    const bool local = env == env::Env::local_liquid || env == env::Env::local_testnet || env == env::Env::local_regtest;
    if (local) return ElectrumEndpoint{local_host(), local_port(env), false};
    const bool testnet = env::env_data(env).network != env::Network::liquid;
    switch (choice.kind) {
    case ElectrumServer::Kind::corvanta:
        return ElectrumEndpoint{std::string{PRODUCT_HOST}, static_cast<std::uint16_t>(testnet ? 12002 : 12001), true};
    case ElectrumServer::Kind::corvanta_cn:
        // There is no regional server for Liquid Testnet: the product's own serves it.
        if (testnet) return ElectrumEndpoint{std::string{PRODUCT_HOST}, 12002, true};
        return ElectrumEndpoint{std::string{REGIONAL_HOST}, 12001, true};
    case ElectrumServer::Kind::blockstream:
        return testnet ? ElectrumEndpoint{std::string{BLOCKSTREAM_TESTNET}, BLOCKSTREAM_TESTNET_PORT, true}
                       : ElectrumEndpoint{std::string{BLOCKSTREAM_LIQUID}, BLOCKSTREAM_LIQUID_PORT, true};
    case ElectrumServer::Kind::custom:
        break;
    }
    return ElectrumEndpoint{choice.host, choice.port, choice.use_tls};
}

}  // namespace corvanta::client::wallet
