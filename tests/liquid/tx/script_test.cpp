/*
 * Tests the script builders, the classifier and the parser. The builders are compared byte for
 * byte with an external oracle, and their output is also fed to classify. Malformed arguments and
 * truncated scripts must be refused.
 */
#include "liquid/tx/script.h"

#include <gtest/gtest.h>

#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

const auto PUBKEY = test::unhex("034f355bdcb7cc0af728ef3cceb9615d90684bb5b2ca5f859ab0f0b704075871aa");

TEST(Script, BuildersAgreeWithOracle)
{
    const auto expected = test::Oracle::shared().call("standard_scripts", {{"pubkey", base::to_hex(PUBKEY)}});
    const auto multisig = multisig_script(1, {PUBKEY});
    ASSERT_TRUE(multisig);
    EXPECT_EQ(p2pkh_of_pubkey(PUBKEY).to_hex(), expected["p2pkh"]);
    EXPECT_EQ(p2wpkh_of_pubkey(PUBKEY).to_hex(), expected["p2wpkh"]);
    EXPECT_EQ(p2sh_p2wpkh_of_pubkey(PUBKEY).to_hex(), expected["p2sh_p2wpkh"]);
    EXPECT_EQ(multisig->to_hex(), expected["multisig_1of1"]);
    EXPECT_EQ(p2wsh_of(*multisig).to_hex(), expected["p2wsh_multisig"]);
    EXPECT_EQ(op_return_script(PUBKEY).to_hex(), expected["op_return"]);
}

TEST(Script, Classification)
{
    const std::array<std::uint8_t, 32> x{};
    struct Case {
        Script script;
        ScriptType type;
    };
    // The nonstandard entries sit just outside a valid form: a version 0 witness program must be
    // 20 or 32 bytes, and 4c05 announces five bytes of which two follow. The multisig entry
    // repeats one key, so duplicates do not change the class.
    const Case cases[] = {
        {Script{}, ScriptType::empty},
        {p2pkh_of_pubkey(PUBKEY), ScriptType::p2pkh},
        {p2sh_p2wpkh_of_pubkey(PUBKEY), ScriptType::p2sh},
        {p2wpkh_of_pubkey(PUBKEY), ScriptType::p2wpkh},
        {p2wsh_script(x), ScriptType::p2wsh},
        {p2tr_script(x), ScriptType::p2tr},
        {*witness_script_pubkey(2, test::unhex("0011")), ScriptType::witness_unknown},
        {op_return_script({}), ScriptType::op_return},
        {*multisig_script(2, {PUBKEY, PUBKEY, PUBKEY}), ScriptType::multisig},
        {Script{test::unhex("0015" + std::string(42, '1'))}, ScriptType::nonstandard},  // v0, 21 bytes
        {Script{test::unhex("4c05aabb")}, ScriptType::nonstandard},                     // truncated push
    };
    for (const auto& c : cases) EXPECT_EQ(classify(c.script), c.type) << c.script.to_hex();
}

TEST(Script, RefusesBadTemplates)
{
    EXPECT_FALSE(multisig_script(0, {PUBKEY}));
    EXPECT_FALSE(multisig_script(2, {PUBKEY}));
    EXPECT_FALSE(multisig_script(1, {test::unhex("02aa")}));
    // Witness programs are 2 to 40 bytes long with versions 0 to 16, and these calls break one
    // limit each.
    EXPECT_FALSE(witness_script_pubkey(0, base::Bytes(21, 1)));
    EXPECT_FALSE(witness_script_pubkey(1, base::Bytes(41, 1)));
    EXPECT_FALSE(witness_script_pubkey(17, base::Bytes(32, 1)));
    EXPECT_FALSE(parse_script(Script{test::unhex("4d0100")}));
}

TEST(Script, PushesAreMinimalAndCodeSeparatorsGo)
{
    // The sizes straddle the points where the push prefix grows: 75 bytes need one prefix byte, 76
    // need two, 256 need three and 70000 need five. The value 0xab has no number opcode, unlike 1
    // to 16, so the one-byte push keeps its length byte.
    for (std::size_t n : {0u, 1u, 75u, 76u, 255u, 256u, 70000u}) {
        base::Bytes s;
        append_push(s, base::Bytes(n, 0xab));
        auto elements = parse_script(Script{s});
        ASSERT_TRUE(elements);
        ASSERT_EQ(elements->size(), 1u);
        EXPECT_EQ(elements->front().data.size(), n);
        EXPECT_EQ(s.size() - n, n < 76 ? 1u : n <= 255 ? 2u : n <= 65535 ? 3u : 5u);
    }
    // The 0xab inside the push is data, the bare one is removed.
    EXPECT_EQ(without_code_separators(Script{test::unhex("01ab76ab88")}).to_hex(), "01ab7688");
}

}  // namespace
}  // namespace corvanta::liquid
