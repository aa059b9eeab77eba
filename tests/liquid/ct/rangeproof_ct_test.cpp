// Constant-time check of range-proof signing and rewinding: under Valgrind, with the
// value, blinding factor, nonce and message marked undefined, memcheck reports every
// branch or memory index that depends on them. Outside Valgrind the test re-runs itself
// under Valgrind (skipped when it is not installed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "liquid/ct/declassify.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/parallel.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/rangeproof.h"
#include "tests/liquid/ct/ct_vectors.h"

namespace corvanta::liquid::ct {
namespace {

using test::ct_vectors;
using test::point_from_hex;
using test::secret_from_hex;
using test::unhex;

void rerun_under_valgrind(const std::string& filter)
{
#ifdef CORVANTA_SANITIZE
    // Valgrind cannot run a binary built with AddressSanitizer (both take over the allocator
    // and the address space); the normal build runs this check.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    if (!std::filesystem::exists("/usr/bin/valgrind")) GTEST_SKIP() << "valgrind is not installed";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = "/usr/bin/valgrind -q --error-exitcode=42 --track-origins=yes " + self +
                                " --gtest_filter=" + filter + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "memcheck found secret-dependent branches or indices; run: " << command;
}

TEST(RangeProofConstantTime, SignAndRewindUnderValgrind)
{
    if (!running_on_valgrind()) {
        rerun_under_valgrind("RangeProofConstantTime.*");
        return;
    }
    const auto& v = ct_vectors()["derived_elements_conventions"]["liquid_output"];
    const Ge generator = point_from_hex(v["asset_commitment"], 0x0a);
    const Ge commitment = point_from_hex(v["value_commitment"], 0x08);
    const auto script = unhex(v["scriptPubKey"]);
    auto message = unhex(v["asset_id_bytes"]);
    const auto abf = unhex(v["abf"]);
    message.insert(message.end(), abf.begin(), abf.end());
    auto vbf = secret_from_hex(v["vbf"]);
    auto nonce = secret_from_hex(v["nonce"]);
    std::uint64_t value = test::u64(v["value"]);

    classify(vbf.data(), 32);
    classify(nonce.data(), 32);
    classify(message.data(), message.size());
    classify(&value, sizeof value);
    // Both signing walks: the rings side by side on helper threads, and one thread's
    // walk in a schedule that follows the secret digits.
    base::Result<base::Bytes> proof;
    for (const bool serial : {false, true}) {
        std::optional<SerialScope> scope;
        if (serial) scope.emplace();
        proof = rangeproof_sign(LIQUID_OUTPUT_PARAMS, value, commitment, generator, vbf, nonce, message, script);
        ASSERT_TRUE(proof);
        declassify(proof->data(), proof->size());
        EXPECT_EQ(base::to_hex(*proof), v["rangeproof"].get<std::string>()) << "serial " << serial;
    }

    auto rewind_nonce = secret_from_hex(v["nonce"]);
    classify(rewind_nonce.data(), 32);
    const auto rewound = rangeproof_rewind(*proof, commitment, generator, script, rewind_nonce, 64);
    ASSERT_TRUE(rewound);
    std::uint64_t recovered = rewound->value;
    declassify(&recovered, sizeof recovered);
    EXPECT_EQ(recovered, test::u64(v["value"]));
}

}  // namespace
}  // namespace corvanta::liquid::ct
