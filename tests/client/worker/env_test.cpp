/*
 * Checks how an environment resolves to a server address, a relay address, a network and its chain
 * constants, and how far process variables may change that. The address lookups see the
 * CORVANTA_LOCAL_* variables as they stand at each call, so a test can change one between two
 * expectations. Those variables are shared by the whole process: tests that expect default
 * addresses clear them first, and tests that set them clear them again at the end.
 */
#include "client/env/env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvanta::client::env {
namespace {

TEST(Env, NetworkCodes)
{
    // Codes 1 to 3 are a gap between valid ones and must give nullopt, not a neighbour or a
    // default. No code listed here leads to local_regtest.
    const struct {
        std::int32_t code;
        std::optional<Env> env;
    } cases[] = {{0, Env::prod},          {4, Env::local_liquid}, {5, Env::testnet}, {6, Env::local_testnet},
                 {1, std::nullopt},       {2, std::nullopt},      {3, std::nullopt}, {7, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(env_from_network_code(c.code), c.env) << c.code;
}

TEST(Env, Table)
{
    ::unsetenv("CORVANTA_LOCAL_HOST");
    ::unsetenv("CORVANTA_LOCAL_LIQUID_PORT");
    ::unsetenv("CORVANTA_LOCAL_TESTNET_PORT");
    ::unsetenv("CORVANTA_LOCAL_REGTEST_PORT");
    ::unsetenv("CORVANTA_LOCAL_RELAY_PORT");
    const struct {
        Env env;
        std::string_view name;
        std::uint16_t port;
        Network network;
        bool tls;
        // Independent of tls: local_liquid has mainnet keys over plain HTTP, while testnet has TLS
        // without them.
        bool mainnet_keys;
    } cases[] = {
        {Env::prod, "prod", 443, Network::liquid, true, true},
        {Env::testnet, "testnet", 443, Network::liquid_testnet, true, false},
        {Env::local_liquid, "local_liquid", 5001, Network::liquid, false, true},
        {Env::local_testnet, "local_testnet", 6001, Network::liquid_testnet, false, false},
        {Env::local_regtest, "local_regtest", 22615, Network::liquid_regtest, false, false},
    };
    for (const auto& c : cases) {
        const EnvData data = env_data(c.env);
        EXPECT_EQ(data.name, c.name);
        EXPECT_EQ(data.port, c.port);
        EXPECT_EQ(data.network, c.network);
        EXPECT_EQ(data.use_tls, c.tls);
        EXPECT_EQ(data.mainnet_keys, c.mainnet_keys);
    }
    EXPECT_EQ(env_data(Env::local_liquid).host, env_data(Env::local_testnet).host);
    EXPECT_EQ(base_url(Env::local_liquid), "http://127.0.0.1:5001");
    EXPECT_EQ(base_url(Env::local_regtest), "http://127.0.0.1:22615");
    EXPECT_TRUE(base_url(Env::prod).starts_with("https://"));
    // The port is written out even though 443 is the default for https.
    EXPECT_TRUE(base_url(Env::prod).ends_with(":443"));
    EXPECT_EQ(relay_url(Env::local_liquid), "ws://127.0.0.1:51225");
    EXPECT_EQ(relay_url(Env::local_testnet), "ws://127.0.0.1:51235");
    EXPECT_EQ(relay_url(Env::local_regtest), "ws://127.0.0.1:51245");
    // The public relay is a path on the main host with no port given, whereas each local relay has
    // a port of its own.
    EXPECT_EQ(relay_url(Env::prod), "wss://" + env_data(Env::prod).host + "/wallet-connect");
    EXPECT_EQ(data_dir("/w", Env::testnet), std::filesystem::path{"/w/testnet"});
}

TEST(Env, NetworkConstants)
{
    const auto& liquid = network_data(Env::prod);
    EXPECT_EQ(liquid.name, "Liquid");
    EXPECT_EQ(liquid.policy_asset_id, "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
    // The top bit marks a hardened step: 0x54 is 84 and 0x6F0 is 1776, so the path reads
    // 84'/1776'/0'.
    EXPECT_EQ(liquid.native_segwit_account, (std::array<std::uint32_t, 3>{0x80000054U, 0x800006F0U, 0x80000000U}));
    EXPECT_EQ(network_data(Env::local_testnet).nested_segwit_account,
              (std::array<std::uint32_t, 3>{0x80000031U, 0x80000001U, 0x80000000U}));
    EXPECT_EQ(network_data(Env::testnet).usdt_asset_id,
              "b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73");
    EXPECT_EQ(network_data(Env::local_regtest).registry_url, "");
    EXPECT_EQ(network_data(Env::local_regtest).bitcoin_network, BitcoinNetwork::regtest);
    const auto bytes = asset_id_internal_bytes(liquid.policy_asset_id);
    // Display hex runs in reverse byte order, so its last pair, 6d, comes first here and its first
    // pair, 6f, ends up at index 31.
    EXPECT_EQ(bytes[0], 0x6d);
    EXPECT_EQ(bytes[31], 0x6f);
}

TEST(Env, RegionalServer)
{
    ::unsetenv("CORVANTA_LOCAL_HOST");
    ::unsetenv("CORVANTA_LOCAL_REGIONAL_PORT");
    ::unsetenv("CORVANTA_LOCAL_LIQUID_PORT");
    const auto prod = regional_server(Env::prod);
    EXPECT_NE(prod.host, env_data(Env::prod).host);
    EXPECT_EQ(prod.port, 443);
    EXPECT_TRUE(prod.use_tls);
    // No regional server for Liquid Testnet, nor for a local set-up that names none.
    const auto testnet = env_data(Env::testnet);
    // Without a regional server the main address is returned whole, so callers get a usable
    // address either way.
    EXPECT_EQ(regional_server(Env::testnet), (ServerAddress{testnet.host, testnet.port, testnet.use_tls}));
    EXPECT_EQ(regional_server(Env::local_liquid), (ServerAddress{"127.0.0.1", 5001, false}));
    ::setenv("CORVANTA_LOCAL_REGIONAL_PORT", "40003", 1);
    ::setenv("CORVANTA_LOCAL_HOST", "10.0.0.1", 1);  // not loopback: ignored
    // The port alone is enough to name a local regional server; the refused host falls back to
    // 127.0.0.1.
    EXPECT_EQ(regional_server(Env::local_liquid), (ServerAddress{"127.0.0.1", 40003, false}));
    EXPECT_EQ(regional_server(Env::prod), prod);
    ::unsetenv("CORVANTA_LOCAL_REGIONAL_PORT");
    ::unsetenv("CORVANTA_LOCAL_HOST");
}

TEST(Env, LocalOverridesStayOnLoopback)
{
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.2", 1);
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", "40001", 1);
    ::setenv("CORVANTA_LOCAL_RELAY_PORT", "40002", 1);
    EXPECT_EQ(base_url(Env::local_liquid), "http://127.0.0.2:40001");
    EXPECT_EQ(relay_url(Env::local_liquid), "ws://127.0.0.2:40002");
    ::setenv("CORVANTA_LOCAL_HOST", "::1", 1);
    // An IPv6 host needs brackets in a URL, or its colons would run into the port.
    EXPECT_EQ(base_url(Env::local_liquid), "http://[::1]:40001");
    // The last entry starts like a loopback address but is a DNS name, so a prefix comparison
    // would wrongly accept it.
    const char* refused[] = {"10.0.0.1", "192.168.1.5", "8.8.8.8", "example.com", "127.0.0.1.example.com"};
    for (const char* host : refused) {
        ::setenv("CORVANTA_LOCAL_HOST", host, 1);
        EXPECT_EQ(env_data(Env::local_testnet).host, "127.0.0.1") << host;
    }
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", "70000", 1);
    // 70000 does not fit in 16 bits. Truncation would give 4464; the default port is expected
    // instead.
    EXPECT_EQ(env_data(Env::local_liquid).port, 5001);
    // The public environments are build configuration only.
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.9", 1);
    EXPECT_NE(env_data(Env::prod).host, "127.0.0.9");
    for (const char* name : {"CORVANTA_LOCAL_HOST", "CORVANTA_LOCAL_LIQUID_PORT", "CORVANTA_LOCAL_RELAY_PORT"}) {
        ::unsetenv(name);
    }
}

}  // namespace
}  // namespace corvanta::client::env
