// corvanta_check_addr, corvanta_generate_mnemonic12 and corvanta_verify_mnemonic against
// the oracle (wallycore): addresses it encodes for every network, mnemonics it builds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "tests/e2e/ffi/library.h"
#include "tests/support/oracle.h"

namespace corvanta::test {
namespace {

// Settles the seed once per process, so the value a test prints is the value it used. A set
// CORVANTA_TEST_SEED is read as decimal, and text without leading digits gives 0; unset, the seed
// comes from random_device.
std::uint64_t test_seed()
{
    static const std::uint64_t seed = [] {
        if (const char* text = std::getenv("CORVANTA_TEST_SEED")) {
            return static_cast<std::uint64_t>(std::strtoull(text, nullptr, 10));
        }
        return static_cast<std::uint64_t>(std::random_device{}());
    }();
    return seed;
}

// Counts runs of non-space characters, so leading, trailing and doubled spaces add nothing: "" and
// " " both give 0. Callers that care about spacing must check it separately.
std::size_t word_count(const std::string& text)
{
    std::istringstream in{text};
    std::size_t n = 0;
    for (std::string word; in >> word;) ++n;
    return n;
}

struct OracleAddress {
    std::string text;
    std::string network;   // the oracle's network name
    bool base58 = false;   // P2PKH/P2SH (testnet and regtest share these prefixes)
    bool confidential = false;
};

// Encodes five scripts for six networks, which makes 30 plain addresses. The three Elements
// networks add a confidential form of each script, 15 more, hence the 45 the test asserts before
// it loops.
std::vector<OracleAddress> oracle_addresses()
{
    auto& oracle = Oracle::shared();
    const std::string pubkey =
        oracle.call("ec_public_key", {{"priv", "0101010101010101010101010101010101010101010101010101010101010101"}});
    const std::string blinding =
        oracle.call("ec_public_key", {{"priv", "0202020202020202020202020202020202020202020202020202020202020202"}});
    const auto scripts = oracle.call("standard_scripts", {{"pubkey", pubkey}});
    // The flag beside each script says whether its address is base58. In the last entry substr(2)
    // drops the key's first byte, leaving the 32 bytes that the 0x20 push in "5120" announces.
    const std::vector<std::pair<std::string, bool>> kinds = {
        {scripts["p2pkh"], true},
        {scripts["p2sh_p2wpkh"], true},
        {scripts["p2wpkh"], false},
        {scripts["p2wsh_multisig"], false},
        {"5120" + pubkey.substr(2), false},  // a version 1 program: bech32m / blech32m
    };
    std::vector<OracleAddress> out;
    for (const std::string network :
         {"bitcoin", "bitcoin_testnet", "bitcoin_regtest", "liquid", "liquid_testnet", "elements_regtest"}) {
        const bool elements = network.find("bitcoin") == std::string::npos;
        for (const auto& [script, base58] : kinds) {
            nlohmann::json args = {{"script", script}, {"network", network}};
            if (elements) args["blinding_pubkey"] = blinding;
            const auto encoded = oracle.call("address_encode", args);
            out.push_back({encoded["address"], network, base58, false});
            if (elements) out.push_back({encoded["confidential"], network, base58, true});
        }
    }
    return out;
}

// The answer the library should give. Codes 0 and 4 go with the main networks, the others with the
// test networks. Type 1 asks for a Bitcoin address; type 2 asks for a Liquid one and takes only
// the confidential form, so a plain Liquid address is expected to fail. No code accepts
// elements_regtest.
bool expected_check(const OracleAddress& address, std::int32_t code, std::int32_t type)
{
    const bool mainnet = code == 0 || code == 4;
    if (type == 1) {
        const std::string target = mainnet ? "bitcoin" : "bitcoin_testnet";
        // A regtest P2PKH address cannot be told from a testnet one, so codes 5 and 6 accept it; a
        // regtest P2WPKH address has its own prefix and is refused.
        return address.network == target ||
               (!mainnet && address.network == "bitcoin_regtest" && address.base58);
    }
    return address.confidential && address.network == (mainnet ? "liquid" : "liquid_testnet");
}

TEST(AddressCheck, AgreesWithTheOracleForEveryNetworkCode)
{
    auto& lib = ClientLibrary::get();
    const auto addresses = oracle_addresses();
    ASSERT_EQ(addresses.size(), 45U);
    for (const std::int32_t code : {0, 4, 5, 6}) {
        // The network belongs to the started client, so the checks below must use the handle of
        // this round's start.
        const std::uint64_t client = lib.start(code);
        for (const auto& address : addresses) {
            for (const std::int32_t type : {1, 2}) {
                EXPECT_EQ(lib.check_addr(client, address.text.c_str(), type) == 1, expected_check(address, code, type))
                    << "code " << code << ", type " << type << ", " << address.network << ": " << address.text;
            }
        }
        // Damaged forms of valid addresses never pass.
        for (const auto& address : addresses) {
            std::string flipped = address.text;
            char& c = flipped[flipped.size() / 2];
            // The replacement always differs from the original: 'q' becomes 'p' and anything else
            // becomes 'q'. Both letters are in the base58 and bech32 alphabets, so the checksum
            // has to catch the change.
            c = c == 'q' ? 'p' : 'q';
            std::string mixed = address.text;
            // Bech32 forbids mixed case, and in base58 the case of a letter is part of its value,
            // so this damages both kinds.
            for (std::size_t i = 0; i < mixed.size(); i += 2) mixed[i] = static_cast<char>(std::toupper(mixed[i]));
            for (const std::string& bad : {flipped, address.text.substr(0, address.text.size() - 1), address.text + "q",
                                           " " + address.text, mixed}) {
                for (const std::int32_t type : {1, 2}) {
                    EXPECT_EQ(lib.check_addr(client, bad.c_str(), type), 0) << code << " " << type << " " << bad;
                }
            }
        }
        // The last entry is well-formed UTF-8 outside ASCII. It must be answered with 0, unlike
        // malformed UTF-8, which stops the process (see MisuseStops).
        for (const char* junk : {"", "bc1", "lq1", "not an address", "\xc3\xa9"}) {
            EXPECT_EQ(lib.check_addr(client, junk, 1), 0);
            EXPECT_EQ(lib.check_addr(client, junk, 2), 0);
        }
    }
    // Events left queued would be the first ones a later test in this process takes.
    recorder::drain();  // the starts' events
}

TEST(Mnemonics, GeneratedMnemonicsVerifyInTheOracle)
{
    auto& lib = ClientLibrary::get();
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        char* text = lib.generate_mnemonic12();
        ASSERT_NE(text, nullptr);
        // Copied before string_free, because the text belongs to the library's allocation and is
        // gone afterwards.
        const std::string words{text};
        lib.string_free(text);
        EXPECT_EQ(word_count(words), 12U) << words;
        // word_count cannot see a doubled space, so it is looked for here.
        EXPECT_EQ(words.find("  "), std::string::npos);
        EXPECT_EQ(Oracle::shared().call("bip39_valid", {{"mnemonic", words}}), true) << words;
        EXPECT_EQ(lib.verify_mnemonic(words.c_str()), 1);
        seen.insert(words);
    }
    // Each phrase carries 128 random bits, so a repeat among 16 would mean the generator is not
    // drawing fresh entropy.
    EXPECT_EQ(seen.size(), 16U);
    // Freeing null must do nothing; the process surviving the call is the whole check.
    lib.string_free(nullptr);
}

TEST(Mnemonics, VerificationAgreesWithTheOracle)
{
    auto& lib = ClientLibrary::get();
    auto& oracle = Oracle::shared();
    std::mt19937_64 rng{test_seed()};
    std::cout << "CORVANTA_TEST_SEED=" << test_seed() << "\n";
    std::vector<std::string> cases = {"", " ", "abandon", "legal winner thank year wave sausage worth useful legal winner thank",
                                      "LEGAL winner thank year wave sausage worth useful legal winner thank yellow",
                                      "legal winner thank year wave sausage worth useful legal winner thank yellow ",
                                      "legal  winner thank year wave sausage worth useful legal winner thank yellow",
                                      "legal winner thank year wave sausage worth useful legal winner thank zzzz"};
    for (int round = 0; round < 6; ++round) {
        // These sizes give 12, 15, 18, 21 and 24 words: 16 bytes are 128 bits plus 4 of checksum,
        // and 132 / 11 = 12.
        for (const std::size_t bytes : {16, 20, 24, 28, 32}) {
            base::Bytes entropy(bytes);
            for (auto& b : entropy) b = static_cast<std::uint8_t>(rng());
            const std::string words = oracle.call("bip39_from_entropy", {{"entropy", base::to_hex(entropy)}});
            cases.push_back(words);
            // The same words with the last one replaced: mostly a wrong checksum.
            const auto last = words.rfind(' ');
            const std::string other = oracle.call("bip39_word", {{"index", static_cast<int>(rng() % 2048)}});
            // The new word can still fit the checksum, by chance about 1 in 16 for 12 words and 1
            // in 256 for 24, so the oracle judges these cases too.
            cases.push_back(words.substr(0, last + 1) + other);
        }
    }
    for (const auto& text : cases) {
        const bool valid = oracle.call("bip39_valid", {{"mnemonic", text}}).get<bool>();
        const std::size_t count = word_count(text);
        // The library is stricter than the oracle: a correct 15-word phrase is valid there, yet is
        // expected to be refused here.
        const bool expected = valid && (count == 12 || count == 24);
        EXPECT_EQ(lib.verify_mnemonic(text.c_str()) == 1, expected) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace corvanta::test
