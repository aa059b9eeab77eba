/*
 * Turns an environment choice into the hosts, ports, URLs, directory and network constants that
 * the client runs with. env_data is the centre: the other lookups take the host, network or
 * directory name from it, and network_data then picks one of three constant records. Variables for
 * the local environments are read again at each call and nothing is cached, so a changed variable
 * shows in the next result. Host overrides pass through is_loopback_host and ports through
 * port_from_env, and a rejected value leads to a default.
 */
#include "client/env/env.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdlib>

#include "base/bytes.h"
#include "common/log/log.h"

namespace corvanta::client::env {
namespace {

constexpr std::string_view MODULE = "corvanta_client::env";
// The top bit of a BIP32 index marks hardened derivation, so 49 | HARDENED is 0x80000031, written
// 49' in a path.
constexpr std::uint32_t HARDENED = 0x8000'0000U;

// The account paths are m/49'/1776'/0' and m/84'/1776'/0'. Changing an index derives different
// keys, and with them different addresses, from the same mnemonic.
const NetworkData LIQUID{
    .name = "Liquid",
    .registry_url = CORVANTA_REGISTRY_URL_LIQUID,
    .policy_asset_id = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d",
    .usdt_asset_id = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2",
    .eurx_asset_id = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec",
    .nested_segwit_account = {49 | HARDENED, 1776 | HARDENED, 0 | HARDENED},
    .native_segwit_account = {84 | HARDENED, 1776 | HARDENED, 0 | HARDENED},
    .bitcoin_network = BitcoinNetwork::main,
};

// Uses index 1' where the Liquid record has 1776', so one mnemonic gives different accounts on the
// two networks.
const NetworkData LIQUID_TESTNET{
    .name = "LiquidTestnet",
    .registry_url = CORVANTA_REGISTRY_URL_TESTNET,
    .policy_asset_id = "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49",
    .usdt_asset_id = "b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73",
    .eurx_asset_id = "58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980",
    .nested_segwit_account = {49 | HARDENED, 1 | HARDENED, 0 | HARDENED},
    .native_segwit_account = {84 | HARDENED, 1 | HARDENED, 0 | HARDENED},
    .bitcoin_network = BitcoinNetwork::test,
};

// Shares its account paths with LIQUID_TESTNET; the asset ids and the Bitcoin network differ.
const NetworkData LIQUID_REGTEST{
    .name = "LiquidRegtest",
    .registry_url = "",
    .policy_asset_id = "2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76",
    .usdt_asset_id = "dd7fc500fbb8527cfa188cfb6e1a76194edc2884f779f63bfa3ccb2fea0b697e",
    .eurx_asset_id = "aa176592c33bb4fd51ca6afbdd1ee89c2e8ead2dd022d9850642c19efec60d75",
    .nested_segwit_account = {49 | HARDENED, 1 | HARDENED, 0 | HARDENED},
    .native_segwit_account = {84 | HARDENED, 1 | HARDENED, 0 | HARDENED},
    .bitcoin_network = BitcoinNetwork::regtest,
};

// An unset variable gives nullopt silently, a malformed one gives it with a warning, and the
// caller supplies the default through value_or or a branch.
std::optional<std::uint16_t> port_from_env(const char* variable)
{
    const char* text = std::getenv(variable);
    if (text == nullptr) return std::nullopt;
    const std::string_view view{text};
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The whole text must be a number: "80x" stops before the end, an empty text or "-1" fails to
    // parse, and "70000" is out of range. Zero is refused as well, which registry_url has to allow
    // for.
    if (ec != std::errc{} || end != view.data() + view.size() || value == 0 || value > 65535) {
        CORVANTA_LOG(warn, MODULE, "ignoring {}: not a port number", variable);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// The local environments may only ever be redirected to this machine: tests and
// development must not send traffic to other hosts by accident.
std::string local_host()
{
    if (const char* text = std::getenv("CORVANTA_LOCAL_HOST")) {
        if (is_loopback_host(text)) return text;
        CORVANTA_LOG(warn, MODULE, "ignoring CORVANTA_LOCAL_HOST: not a loopback address: {}", text);
    }
    return CORVANTA_LOCAL_API_HOST;
}

// An IPv6 literal needs brackets inside a URL.
std::string url_host(const std::string& host)
{
    // Without brackets the colons of the address would run into the one before the port: "::1" has
    // to appear as "[::1]:5001".
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

// The codes are not the enumerators' values, so a cast would be wrong: code 4 means local_liquid,
// whose value is 2, while the enumerator with value 4 is local_regtest, which no code selects.
std::optional<Env> env_from_network_code(std::int32_t code)
{
    switch (code) {
    case 0: return Env::prod;
    case 4: return Env::local_liquid;
    case 5: return Env::testnet;
    case 6: return Env::local_testnet;
    default: return std::nullopt;
    }
}

// Works on the text alone and resolves no names, so a host name other than the exact "localhost"
// is refused even if it points to this machine.
bool is_loopback_host(std::string_view host)
{
    if (host == "localhost") return true;
    const std::string text{host};
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        static const in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
        return std::equal(std::begin(v6.s6_addr), std::end(v6.s6_addr), std::begin(loopback.s6_addr));
    }
    return false;
}

// The initialisers are positional: host, name, port, network, use_tls, mainnet_keys. The last two
// are both bool, so swapping them would still compile. `name` must stay a string literal, because
// the record keeps only a view of it.
EnvData env_data(Env env)
{
    switch (env) {
    case Env::prod:
        return {CORVANTA_PROD_API_HOST, "prod", 443, Network::liquid, true, true};
    case Env::testnet:
        return {CORVANTA_TESTNET_API_HOST, "testnet", 443, Network::liquid_testnet, true, false};
    case Env::local_liquid:
        return {local_host(), "local_liquid", port_from_env("CORVANTA_LOCAL_LIQUID_PORT").value_or(5001),
                Network::liquid, false, true};
    case Env::local_testnet:
        return {local_host(), "local_testnet", port_from_env("CORVANTA_LOCAL_TESTNET_PORT").value_or(6001),
                Network::liquid_testnet, false, false};
    case Env::local_regtest: {
        const char* host = std::getenv("CORVANTA_LOCAL_HOST");
        return {host != nullptr && is_loopback_host(host) ? std::string{host} : std::string{"127.0.0.1"},
                "local_regtest", port_from_env("CORVANTA_LOCAL_REGTEST_PORT").value_or(22615),
                Network::liquid_regtest, false, false};
    }
    }
    return {};
}

ServerAddress regional_server(Env env)
{
    const EnvData own = env_data(env);
    switch (env) {
    case Env::prod:
        return {CORVANTA_PROD_REGIONAL_API_HOST, 443, true};
    case Env::testnet:
        break;
    case Env::local_liquid:
    case Env::local_testnet:
    case Env::local_regtest:
        // Only the port is replaced; the host stays the one env_data chose. An unset or rejected
        // port falls through to the environment's own server.
        if (const auto port = port_from_env("CORVANTA_LOCAL_REGIONAL_PORT")) return {own.host, *port, false};
        break;
    }
    return {own.host, own.port, own.use_tls};
}

// Returns a reference to a constant that lives as long as the program, so callers may keep it and
// the views inside.
const NetworkData& network_data(Network network)
{
    switch (network) {
    case Network::liquid: return LIQUID;
    case Network::liquid_testnet: return LIQUID_TESTNET;
    case Network::liquid_regtest: return LIQUID_REGTEST;
    }
    return LIQUID;
}

const NetworkData& network_data(Env env) { return network_data(env_data(env).network); }

// The port is written even when it is the scheme's default, as in ":443".
std::string base_url(Env env)
{
    const EnvData data = env_data(env);
    return std::string{data.use_tls ? "https" : "http"} + "://" + url_host(data.host) + ":" + std::to_string(data.port);
}

std::string relay_url(Env env)
{
    std::uint16_t local_port = 0;
    switch (env) {
    case Env::prod:
    case Env::testnet: return "wss://" + env_data(env).host + "/wallet-connect";
    case Env::local_liquid: local_port = 51225; break;
    case Env::local_testnet: local_port = 51235; break;
    case Env::local_regtest: local_port = 51245; break;
    }
    // The one variable serves all three local environments and replaces whichever default was
    // picked above.
    const std::uint16_t port = port_from_env("CORVANTA_LOCAL_RELAY_PORT").value_or(local_port);
    const char* host = std::getenv("CORVANTA_LOCAL_HOST");
    const std::string relay_host = host != nullptr && is_loopback_host(host) ? std::string{host} : "127.0.0.1";
    return "ws://" + url_host(relay_host) + ":" + std::to_string(port);
}

std::string registry_url(Env env)
{
    if (env == Env::prod || env == Env::testnet) return std::string{network_data(env).registry_url};
    // "0" turns downloads off: the tests and offline development run without a registry.
    if (const char* text = std::getenv("CORVANTA_LOCAL_REGISTRY_PORT");
        text != nullptr && std::string_view{text} == "0")
        return {};
    // Must come after the test for "0": port_from_env refuses 0 as a port, so that setting would
    // otherwise end in the network's real registry instead of no downloads.
    const auto port = port_from_env("CORVANTA_LOCAL_REGISTRY_PORT");
    // The local servers trade on the real networks' assets: their registry is the network's
    // (none on regtest).
    if (!port) return std::string{network_data(env).registry_url};
    const char* host = std::getenv("CORVANTA_LOCAL_HOST");
    const std::string registry_host = host != nullptr && is_loopback_host(host) ? std::string{host} : "127.0.0.1";
    return "http://" + url_host(registry_host) + ":" + std::to_string(*port);
}

// The directory follows the environment, not the network, so prod and local_liquid keep separate
// data although both use Liquid. Renaming an environment in env_data makes the client look in a
// different directory.
std::filesystem::path data_dir(const std::filesystem::path& work_dir, Env env)
{
    return work_dir / std::string{env_data(env).name};
}

std::array<std::uint8_t, 32> asset_id_internal_bytes(std::string_view display_hex)
{
    std::array<std::uint8_t, 32> out{};
    const auto parsed = base::from_hex_fixed<32>(display_hex);
    if (!parsed) return out;
    // Display form is the stored form read backwards: an id shown as 6f02...526d is stored as 6d
    // 52 ... 02 6f. Text that does not parse returns above as 32 zero bytes, without an error.
    for (std::size_t i = 0; i < 32; ++i) out[i] = (*parsed)[31 - i];
    return out;
}

}  // namespace corvanta::client::env
