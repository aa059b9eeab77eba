#pragma once
// The fixed set of environments the client can run against: which trading server,
// which Liquid network, which data directory. Constant data of the build; the local
// environments can be pointed at other loopback ports for development and tests.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta::client::env {

/// Environment index; the worker holds it for its whole life.
enum class Env : std::uint8_t { prod = 0, testnet = 1, local_liquid = 2, local_testnet = 3, local_regtest = 4 };

/// The C interface's network codes: 0 -> prod, 4 -> local_liquid, 5 -> testnet,
/// 6 -> local_testnet; every other code (negative ones included) -> nullopt.
[[nodiscard]] std::optional<Env> env_from_network_code(std::int32_t code);

enum class Network : std::uint8_t { liquid, liquid_testnet, liquid_regtest };
enum class BitcoinNetwork : std::uint8_t { main, test, regtest };

/// One environment's record. Hosts come from the build configuration; for the local
/// environments the run-time overrides below are applied.
struct EnvData {
    std::string host;
    std::string_view name;  ///< also the data directory name inside the work directory
    std::uint16_t port = 0;
    Network network = Network::liquid;
    bool use_tls = false;
    bool mainnet_keys = false;
};

/// One network's constants. Asset ids are in display form (64 hex digits);
/// `asset_id_internal_bytes` gives the stored order.
struct NetworkData {
    std::string_view name;
    std::string_view registry_url;  ///< empty on regtest
    std::string_view policy_asset_id;
    std::string_view usdt_asset_id;
    std::string_view eurx_asset_id;
    std::array<std::uint32_t, 3> nested_segwit_account;  ///< BIP32 indexes, hardened bit set
    std::array<std::uint32_t, 3> native_segwit_account;
    BitcoinNetwork bitcoin_network = BitcoinNetwork::main;
};

/// The record of `env`. Local environments (2, 3, 4) read, at every call, the
/// environment variables CORVANTA_LOCAL_HOST (taken only when it is a loopback
/// address: 127.0.0.0/8, ::1 or "localhost"; otherwise ignored with a warning) and
/// CORVANTA_LOCAL_LIQUID_PORT / CORVANTA_LOCAL_TESTNET_PORT / CORVANTA_LOCAL_REGTEST_PORT
/// (a decimal port 1..65535; otherwise ignored). Variable time; not for hot paths.
[[nodiscard]] EnvData env_data(Env env);

/// Where a trading server listens.
struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
    bool use_tls = false;
    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

/// The regional trading server that the network choice corvanta_cn selects. Liquid: the build's
/// regional host, port 443, TLS. Liquid Testnet has no regional server: its own server serves it.
/// The local environments: the loopback host (override as above) with the port of
/// CORVANTA_LOCAL_REGIONAL_PORT, without TLS; without that variable, their own server. Variable
/// time; not for hot paths.
[[nodiscard]] ServerAddress regional_server(Env env);

[[nodiscard]] const NetworkData& network_data(Network network);
[[nodiscard]] const NetworkData& network_data(Env env);

/// "https://host:port" or "http://host:port", no trailing slash.
[[nodiscard]] std::string base_url(Env env);

/// The wallet-connect relay URL: "wss://<api host>/wallet-connect" for prod and testnet,
/// "ws://127.0.0.1:51225/51235/51245" for the local ones (host override as above; the
/// port by CORVANTA_LOCAL_RELAY_PORT when set).
[[nodiscard]] std::string relay_url(Env env);

/// The asset registry's base URL: the network's `registry_url` (empty on regtest: no
/// downloads, the built-in lists stay in use). The local environments may be pointed at a
/// loopback registry instead: "http://<host>:<port>" with the port from
/// CORVANTA_LOCAL_REGISTRY_PORT (host override as above); that variable set to "0" gives the
/// empty text (no downloads), any other value that is no port is ignored with a warning.
[[nodiscard]] std::string registry_url(Env env);

/// `work_dir` joined with the environment's `name`.
[[nodiscard]] std::filesystem::path data_dir(const std::filesystem::path& work_dir, Env env);

/// The 32 bytes of an asset id given in display form, in stored (reversed) order.
/// Precondition: 64 hex digits (the constants above).
[[nodiscard]] std::array<std::uint8_t, 32> asset_id_internal_bytes(std::string_view display_hex);

/// Whether `host` is a loopback address or "localhost".
[[nodiscard]] bool is_loopback_host(std::string_view host);

}  // namespace corvanta::client::env
