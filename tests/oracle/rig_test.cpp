// Proves the oracle rig end to end: the same digest computed by OpenSSL here and
// by wallycore in the oracle process.
#include <openssl/sha.h>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "tests/support/oracle.h"

namespace corvanta::test {
namespace {

TEST(OracleRig, Sha256dAgreesWithWallycore)
{
    for (const std::string& input : {std::string{}, std::string{"abc"}, std::string(1000, 'x')}) {
        std::uint8_t once[32];
        std::uint8_t twice[32];
        SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), once);
        SHA256(once, 32, twice);
        const auto ours = base::to_hex(twice);
        EXPECT_EQ(Oracle::shared().call("sha256d", {{"data", base::to_hex(base::as_bytes(input))}}), ours);
    }
}

TEST(OracleRig, ReportsUnknownOperations)
{
    EXPECT_EQ(Oracle::shared().call_error("no_such_op"), "unknown oracle op: no_such_op");
}

}  // namespace
}  // namespace corvanta::test
