/*
 * Runs the registry double as a child process and steers it with JSON commands, each waiting at
 * most 30 seconds for its reply; url() gives the loopback address that a registry under test
 * downloads from.
 */
#pragma once
// Test helper: the registry double (tests/doubles/registry.mjs) and its control channel.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <source_location>
#include <string>

#include "liquid/crypto/bip32.h"
#include "tests/support/child_process.h"

namespace corvanta::registry::test_support {

class RegistryDouble {
public:
    RegistryDouble() : m_peer{"registry.mjs"} {}
    nlohmann::json command(const nlohmann::json& cmd, std::source_location where = std::source_location::current())
    {
        return m_peer.control(cmd, std::chrono::seconds(30), where);
    }
    nlohmann::json issue(const std::string& name, nlohmann::json extra = nlohmann::json::object())
    {
        // extra is a copy, so the caller's object stays as it was; cmd and name replace any keys
        // of the same name in it.
        extra["cmd"] = "issue";
        extra["name"] = name;
        return command(extra);
    }
    void fault(const std::string& kind, const std::string& mode) { command({{"cmd", "fault"}, {"kind", kind}, {"mode", mode}}); }
    nlohmann::json requests() { return command({{"cmd", "requests"}}); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_peer.port()); }

private:
    corvanta::test::LocalPeer m_peer;
};

inline liquid::ExtendedPublicKey test_xpub(std::uint8_t seed_byte)
{
    // One repeated byte makes the key repeatable: test_xpub(1) gives the same key at every call.
    const std::vector<std::uint8_t> seed(32, seed_byte);
    return liquid::ExtendedPrivateKey::from_seed(seed, liquid::Bip32Network::mainnet)->neuter();
}

}  // namespace corvanta::registry::test_support
