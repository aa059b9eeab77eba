// The address kind of the server records: Liquid addresses of every encoding are read, checked
// against wallycore where it decodes them; Bitcoin addresses and segwit texts that break the
// witness program rules are refused; with the client's network given, only its addresses pass.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/server_api.h"
#include "liquid/crypto/base58.h"
#include "liquid/tx/address.h"
#include "liquid/tx/bech32.h"
#include "tests/api/test_support.h"
#include "tests/support/oracle.h"

namespace corvanta::api {
namespace {

using liquid::Bech32Encoding;
using liquid::Network;

// A valid compressed point (the secp256k1 generator), as the blinding key of confidential texts.
const std::string BLINDING_KEY = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";

// The result is passed to the oracle as its "network" argument as well as printed in traces, so
// these spellings must stay the ones the oracle accepts. The switch has no default, which lets a
// compiler warn when an enumerator is added without a name.
const char* network_name(Network n)
{
    switch (n) {
    case Network::liquid: return "liquid";
    case Network::liquid_testnet: return "liquid_testnet";
    case Network::elements_regtest: return "elements_regtest";
    case Network::bitcoin: return "bitcoin";
    case Network::bitcoin_testnet: return "bitcoin_testnet";
    case Network::bitcoin_regtest: return "bitcoin_regtest";
    }
    return "";
}

// Two hex digits make a byte, so filled_hex(20, '3') is 40 characters and stands for twenty bytes
// of 0x33.
std::string filled_hex(std::size_t bytes, char digit) { return std::string(2 * bytes, digit); }

// A witness program script: version opcode, push of the program.
std::string witness_script(unsigned version, std::size_t length)
{
    // Version 0 is the opcode 0x00, while versions from 1 upwards start at 0x51. Version 1 with 32
    // bytes thus gives the head "5120", and version 0 with 20 bytes gives "0014".
    const unsigned op = version == 0 ? 0 : 0x50 + version;
    // Room for four hex digits and the terminator, which is enough while the opcode and the length
    // each fit in one byte.
    char head[5];
    std::snprintf(head, sizeof head, "%02x%02x", op, static_cast<unsigned>(length));
    return head + filled_hex(length, '7');
}

// A segwit text made by hand, so that it can break the rules wallycore's encoder keeps.
std::string segwit_text(Bech32Encoding encoding, const std::string& hrp, unsigned version, std::size_t length,
                        bool confidential)
{
    // The payload is the 33-byte blinding key, if confidential, followed directly by the witness
    // program. No length or version is checked, which is what lets the callers build broken texts.
    base::Bytes body;
    if (confidential) body = *base::from_hex(BLINDING_KEY);
    body.insert(body.end(), length, 0x77);
    // Regroups the bytes into five-bit values, padding the last one. A 20-byte program is 160 bits
    // and gives exactly 32 values; with the key in front it is 53 bytes or 424 bits, which gives
    // 85 values with one bit of padding.
    auto five = liquid::convert_bits(body, 8, 5, true);
    // The version is a five-bit value of its own in front of the regrouped data. Putting it into
    // the body before the conversion would shift every following bit.
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(version)};
    data.insert(data.end(), five->begin(), five->end());
    return liquid::bech32_encode(encoding, hrp, data);
}

std::string base58_text(std::vector<std::uint8_t> prefix)
{
    // The prefix is taken by value and extended in place: one version byte and a 20-byte filler
    // hash make the 21-byte payload, to which the encoder adds the checksum.
    prefix.insert(prefix.end(), 20, 0x42);
    return liquid::base58check_encode(prefix);
}

// One address to be encoded by the oracle. The script is hex and serves twice: as the input for
// the encoding and as the expected result of decoding it again.
struct Valid {
    std::string name;
    Network network;
    std::string script;
    bool confidential;
};

TEST(AddressReading, EveryLiquidEncodingAsWallycoreWritesIt)
{
    auto& oracle = corvanta::test::Oracle::shared();
    std::vector<Valid> cases;
    // Three networks, with and without a blinding key, and five script kinds give 30 cases.
    for (const auto network : {Network::liquid, Network::liquid_testnet, Network::elements_regtest}) {
        for (const bool confidential : {false, true}) {
            // The script bytes are written out by hand: 14 is the push of 20 bytes and must agree
            // with the length given to filled_hex. The same holds for the p2sh script on the next
            // line.
            cases.push_back({"p2pkh", network, "76a914" + filled_hex(20, '3') + "88ac", confidential});
            cases.push_back({"p2sh", network, "a914" + filled_hex(20, '4') + "87", confidential});
            cases.push_back({"v0 20 bytes", network, witness_script(0, 20), confidential});
            cases.push_back({"v0 32 bytes", network, witness_script(0, 32), confidential});
            cases.push_back({"v1 32 bytes", network, witness_script(1, 32), confidential});
        }
    }
    for (const auto& c : cases) {
        // The case names repeat for each network and for both confidential settings, so the trace
        // needs all three parts to identify a failure.
        SCOPED_TRACE(c.name + " " + network_name(c.network) + (c.confidential ? " confidential" : ""));
        nlohmann::json args{{"script", c.script}, {"network", network_name(c.network)}};
        // The key is sent only for confidential cases, and the text is then taken from a different
        // member of the oracle's answer. Reading "address" for them would test the unconfidential
        // text twice.
        if (c.confidential) args["blinding_pubkey"] = BLINDING_KEY;
        const auto encoded = oracle.call("address_encode", args);
        const auto text = encoded[c.confidential ? "confidential" : "address"].get<std::string>();

        // Accepted without a network as well as with its own one, so the two ways of calling the
        // parser must agree on good texts.
        EXPECT_TRUE(Address::parse(text)) << text;
        EXPECT_TRUE(Address::parse(text, c.network)) << text;
        // The text is valid but foreign to the other two networks, so the refusal must give the
        // network as its reason and not some encoding error.
        for (const auto other : {Network::liquid, Network::liquid_testnet, Network::elements_regtest}) {
            if (other == c.network) continue;
            const auto refused = Address::parse(text, other);
            // An assertion, because error() on the next line needs a failed result.
            ASSERT_FALSE(refused) << text;
            EXPECT_EQ(refused.error().text(), "address belongs to another network");
        }
        // What is accepted pays the script wallycore reads from it.
        const auto decoded = oracle.call("address_decode", {{"address", text}, {"network", network_name(c.network)},
                                                            {"confidential", c.confidential}});
        // Address::parse above shows only that the text is accepted; this lower-level parser
        // exposes the script, which can be compared.
        const auto ours = liquid::parse_address(text, c.network);
        ASSERT_TRUE(ours);
        EXPECT_EQ(base::to_hex(ours->script_pubkey.span()), decoded["script"].get<std::string>());
        // Closes the circle: the line above compares our script with wallycore's, and this one
        // compares wallycore's with the script the address was made from.
        EXPECT_EQ(decoded["script"].get<std::string>(), c.script);
    }
}

TEST(AddressReading, BitcoinAddressesAndBrokenWitnessProgramsAreRefused)
{
    auto& oracle = corvanta::test::Oracle::shared();
    // A text that Address::parse must refuse, with or without a network. The last two members
    // steer the cross-check: an empty network skips the oracle, and otherwise the flag says which
    // answer is expected from it.
    struct Refused {
        std::string name;
        std::string text;
        // The network wallycore should refuse it for too (unconfidential segwit texts only),
        // or accept it for (the Bitcoin addresses, to show they are real ones).
        std::optional<std::string> wally_network;
        // The default lets the rows for broken texts leave out the fourth value; only the genuine
        // Bitcoin addresses set it.
        bool wally_accepts = false;
    };
    // The broken segwit rows each bend one rule and keep the rest intact. Version 0 allows 20 or
    // 32 bytes and takes the older checksum; versions 1 to 16 allow 2 to 40 bytes and take the "m"
    // checksum. So 25 bytes is wrong for version 0, while 1 and 41 bytes are just outside the
    // range for version 1. The mixed case row replaces "ex1" by "eX1" in an otherwise valid text,
    // so that only the case is wrong.
    const std::vector<Refused> cases = {
        {"bitcoin p2pkh", base58_text({0x00}), "bitcoin", true},
        {"bitcoin p2sh", base58_text({0x05}), "bitcoin", true},
        {"bitcoin testnet p2pkh", base58_text({0x6f}), "bitcoin_testnet", true},
        {"bitcoin segwit", segwit_text(Bech32Encoding::bech32, "bc", 0, 20, false), "bitcoin", true},
        {"bitcoin testnet taproot", segwit_text(Bech32Encoding::bech32m, "tb", 1, 32, false), "bitcoin_testnet", true},
        {"v0 of 25 bytes", segwit_text(Bech32Encoding::bech32, "ex", 0, 25, false), "liquid"},
        {"v0 of 21 bytes", segwit_text(Bech32Encoding::bech32, "tex", 0, 21, false), "liquid_testnet"},
        {"v0 with the bech32m checksum", segwit_text(Bech32Encoding::bech32m, "ex", 0, 20, false), "liquid"},
        {"v1 with the bech32 checksum", segwit_text(Bech32Encoding::bech32, "ex", 1, 32, false), "liquid"},
        {"v1 of 1 byte", segwit_text(Bech32Encoding::bech32m, "ert", 1, 1, false), "elements_regtest"},
        {"v1 of 41 bytes", segwit_text(Bech32Encoding::bech32m, "ex", 1, 41, false), "liquid"},
        {"v2 of 41 bytes", segwit_text(Bech32Encoding::bech32m, "ex", 2, 41, false), "liquid"},
        {"version 17", segwit_text(Bech32Encoding::bech32m, "ex", 17, 32, false), "liquid"},
        {"confidential v0 of 25 bytes", segwit_text(Bech32Encoding::blech32, "lq", 0, 25, true), std::nullopt},
        {"confidential v0 with blech32m", segwit_text(Bech32Encoding::blech32m, "lq", 0, 20, true), std::nullopt},
        {"confidential v1 with blech32", segwit_text(Bech32Encoding::blech32, "tlq", 1, 32, true), std::nullopt},
        {"confidential v1 of 41 bytes", segwit_text(Bech32Encoding::blech32m, "el", 1, 41, true), std::nullopt},
        {"confidential without a key", segwit_text(Bech32Encoding::blech32, "lq", 0, 20, false), std::nullopt},
        {"blech32 under the unconfidential prefix", segwit_text(Bech32Encoding::blech32, "ex", 0, 20, true), std::nullopt},
        {"unknown base58 prefix", base58_text({0x99}), std::nullopt},
        {"mixed case", "eX1" + segwit_text(Bech32Encoding::bech32, "ex", 0, 20, false).substr(3), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.text);
        // Tried without a network first, where a refusal can't be due to a mismatch with the
        // client's network.
        EXPECT_FALSE(Address::parse(c.text));
        for (const auto network : {Network::liquid, Network::liquid_testnet, Network::elements_regtest}) {
            EXPECT_FALSE(Address::parse(c.text, network));
        }
        if (!c.wally_network) continue;
        // Looks for the separator '1' within the first four characters: it is at index 2 after
        // "ex" and at index 3 after "tex" or "ert". The result matters only in the branch for
        // texts wallycore refuses.
        const bool segwit = c.text.find('1') != std::string::npos && c.text.find('1') <= 3;
        // Always asked as unconfidential, which fits because the confidential rows name no network
        // and were skipped above. An empty error text means the oracle decoded the address.
        const auto error = oracle.call_error(
            "address_decode", {{"address", c.text}, {"network", *c.wally_network}, {"confidential", false}});
        if (c.wally_accepts) {
            EXPECT_EQ(error, "");
        } else {
            // Guards the table: a row that expects wallycore's refusal must be a segwit text.
            EXPECT_TRUE(segwit);
            // Only the refusal itself is shared with wallycore; the wording of its error isn't
            // compared with ours.
            EXPECT_NE(error, "");
        }
    }
}

TEST(AddressReading, ServerMessagesMayNameAddressesOfTheClientsNetworkOnly)
{
    // Puts the address into a complete ResolveGaid response, so these checks go through the frame
    // parser and show that the network given there reaches an address nested inside the message.
    auto message = [](const std::string& address) {
        return R"({"Response":[{"Int":4},{"Ok":{"ResolveGaid":{"address":")" + address + R"("}}}]})";
    };
    EXPECT_TRUE(server_api::parse_response_message(message(test::ADDR_LQ), Network::liquid));
    EXPECT_TRUE(server_api::parse_response_message(message(test::ADDR_EX), Network::liquid));
    EXPECT_TRUE(server_api::parse_response_message(message(test::ADDR_TLQ), Network::liquid_testnet));
    // Without a network, any Liquid network's (records kept by the client itself).
    EXPECT_TRUE(server_api::parse_response_message(message(test::ADDR_TLQ)));

    // The same text was accepted for its own network just above, so the network is the only cause
    // of this refusal.
    const auto other = server_api::parse_response_message(message(test::ADDR_TLQ), Network::liquid);
    ASSERT_FALSE(other);
    // Searched for rather than compared whole, so the frame parser may put other text around the
    // reason.
    EXPECT_NE(other.error().text().find("address belongs to another network"), std::string::npos) << other.error().text();
    // The test networks are kept apart from each other too, not just from the main one.
    EXPECT_FALSE(server_api::parse_response_message(message(test::ADDR_EL), Network::liquid_testnet));
    // Leaving out the network widens the choice to the Liquid networks only; a Bitcoin address is
    // still refused.
    EXPECT_FALSE(server_api::parse_response_message(message(base58_text({0x00}))));
}

}  // namespace
}  // namespace corvanta::api
