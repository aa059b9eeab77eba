// Linked into every test binary. Left to their defaults, the client library's local
// networks dial fixed loopback ports (the trading server, Electrum, the relay) and the PIN
// server is the product's own: whatever listens there on a busy machine (a second suite, a
// developer's demo) would get a test's traffic and answer it. Before any test runs, each of
// them points at a port this process holds closed, so they fail at once, alike everywhere.
// A test that starts a double names its port itself; the programs a test starts and its
// death-test children inherit these settings while this process holds the port.

#include <cstdlib>

#include "tests/support/closed_port.h"

namespace {

struct QuietPeers {
    QuietPeers()
    {
        static const corvanta::test::ClosedPort nobody;
        for (const char* variable :
             {"CORVANTA_LOCAL_LIQUID_PORT", "CORVANTA_LOCAL_TESTNET_PORT", "CORVANTA_LOCAL_REGTEST_PORT",
              "CORVANTA_LOCAL_ELECTRUM_PORT", "CORVANTA_LOCAL_RELAY_PORT"}) {
            ::setenv(variable, nobody.text().c_str(), 0);
        }
        ::setenv("CORVANTA_PIN_SERVER_URL", nobody.url().c_str(), 0);
    }
};

const QuietPeers quiet_peers;

}  // namespace
