/*
 * Compares address text, scripts and network parameters with stored vectors and a shared oracle,
 * then feeds in text that has to be refused. The usual path runs from a public key to a script,
 * through encode_address to text, and back through parse_address, which is told the network, or
 * parse_address_any, which has to find it. address_passes_check and check_address are stricter and
 * refuse some addresses that parse. Several tests pick vectors by position, so the order of the
 * vectors matters.
 */
#include "liquid/tx/address.h"

#include <gtest/gtest.h>

#include <random>

#include "liquid/crypto/keys.h"
#include "liquid/tx/bech32.h"
#include "liquid/tx/taproot.h"
#include "tests/liquid/tx/test_util.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

// Knows the three Elements networks only. A name that is neither of the first two is taken as
// regtest, so a new vector network needs its own line here.
Network network_from_vector(const std::string& name)
{
    if (name == "liquidv1") return Network::liquid;
    if (name == "liquidtestnet") return Network::liquid_testnet;
    return Network::elements_regtest;
}

// Gives the spelling the oracle is sent as its network argument. The switch has no default, so a
// compiler can warn when a new enumerator is left out; the return after it serves only values that
// match no case.
std::string network_name(Network n)
{
    switch (n) {
    case Network::bitcoin:
        return "bitcoin";
    case Network::bitcoin_testnet:
        return "bitcoin_testnet";
    case Network::bitcoin_regtest:
        return "bitcoin_regtest";
    case Network::liquid:
        return "liquid";
    case Network::liquid_testnet:
        return "liquid_testnet";
    case Network::elements_regtest:
        return "elements_regtest";
    }
    return {};
}

// Writes the most significant byte first whatever the host's byte order, to match the hex in the
// vectors: 0x01020304 becomes 01 02 03 04.
std::string fmt_hex32(std::uint32_t v)
{
    const std::array<std::uint8_t, 4> b{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                        static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    return base::to_hex(b);
}

// Builds an address whose checksum is right for bech32m, so only the pairing with version 0 is
// wrong. The 20 program bytes are 160 bits, exactly 32 groups of five with no padding; the version
// goes in front as a group of its own, giving 33 values.
std::string bech32_v0_with_bech32m()
{
    auto five = convert_bits(base::Bytes(20, 0x42), 8, 5, true);
    std::vector<std::uint8_t> data{0};
    data.insert(data.end(), five->begin(), five->end());
    return bech32_encode(Bech32Encoding::bech32m, "bc", data);
}

BlindingPubKey blinding_key(const std::string& hex)
{
    BlindingPubKey k{};
    const auto b = test::unhex(hex);
    std::copy(b.begin(), b.end(), k.begin());
    return k;
}

TEST(Address, NetworkTableMatchesVectors)
{
    for (const auto& v : test::tx_vectors()["networks"]) {
        const auto& p = network_params(network_from_vector(v["name"]));
        EXPECT_EQ(p.p2pkh_prefix, v["p2pkh"]);
        EXPECT_EQ(p.p2sh_prefix, v["p2sh"]);
        // The prefix is optional and read without a check, which holds because network_from_vector
        // returns only Elements networks.
        EXPECT_EQ(*p.blinded_prefix, v["blinded"]);
        EXPECT_EQ(p.wif_prefix, v["wif"]);
        EXPECT_EQ(p.bech32_hrp, v["bech32_hrp"]);
        EXPECT_EQ(p.blech32_hrp, v["blech32_hrp"]);
        EXPECT_EQ(p.policy_asset_display, v["policy_asset"]);
        EXPECT_EQ(fmt_hex32(p.xpub_version), v["xpub"]);
        EXPECT_EQ(fmt_hex32(p.xprv_version), v["xprv"]);
        // The first key wins; the longer one is used only where the vector has no plain
        // genesis_display.
        EXPECT_EQ(p.genesis_display, v.value("genesis_display", v.value("genesis_display_initialfreecoins_21M", "")));
        if (v["parent"].is_null()) {
            EXPECT_FALSE(p.parent);
        } else {
            const auto& parent = network_params(*p.parent);
            EXPECT_EQ(parent.p2pkh_prefix, v["parent"]["p2pkh"]);
            EXPECT_EQ(parent.p2sh_prefix, v["parent"]["p2sh"]);
            EXPECT_EQ(parent.bech32_hrp, v["parent"]["bech32_hrp"]);
            EXPECT_EQ(parent.genesis_display, v["parent"]["genesis_display"]);
        }
    }
}

TEST(Address, VectorsEncodeAndParse)
{
    for (const auto& v : test::tx_vectors()["addresses"]["vectors"]) {
        const auto network = network_from_vector(v["network"]);
        const auto script = *Script::from_hex(std::string{v["scriptPubKey"]});
        const auto key = blinding_key(v["blinding_pubkey"]);
        EXPECT_EQ(*encode_address(network, script), v["unconfidential"]);
        EXPECT_EQ(*encode_address(network, script, key), v["confidential"]);

        auto plain = parse_address(std::string{v["unconfidential"]}, network);
        ASSERT_TRUE(plain) << v["unconfidential"];
        EXPECT_EQ(plain->script_pubkey, script);
        EXPECT_FALSE(plain->is_confidential());
        auto conf = parse_address_any(std::string{v["confidential"]});
        ASSERT_TRUE(conf) << v["confidential"];
        EXPECT_EQ(conf->network, network);
        EXPECT_EQ(conf->script_pubkey, script);
        EXPECT_EQ(conf->blinding_pubkey, key);
    }
}

// Random keys on all six networks, every address kind, both directions against the
// oracle: our text must decode there to the same script (and key), and its text must
// parse here.
TEST(Address, RandomKeysAgreeWithOracle)
{
    std::mt19937_64 rng{test::test_seed("Address.RandomKeysAgreeWithOracle")};
    auto& oracle = test::Oracle::shared();
    for (int round = 0; round < 4; ++round) {
        std::array<std::uint8_t, 32> secret{};
        std::array<std::uint8_t, 32> blind_secret{};
        for (auto& b : secret) b = static_cast<std::uint8_t>(rng());
        for (auto& b : blind_secret) b = static_cast<std::uint8_t>(rng());
        // A secret is invalid only if it is zero or not below the curve order, about one chance in
        // 2^128 for random bytes, so the result is used unchecked.
        const auto pub = PrivateKey::from_bytes(secret)->public_key().compressed();
        const auto blind = PrivateKey::from_bytes(blind_secret)->public_key().compressed();
        const auto multisig = *multisig_script(1, {base::Bytes(pub.begin(), pub.end())});
        std::array<std::uint8_t, 32> x{};
        // Skips the leading parity byte of the compressed key: bytes 1 to 32 are the x coordinate
        // a taproot output carries.
        std::copy(pub.begin() + 1, pub.end(), x.begin());
        const std::vector<Script> scripts{p2pkh_of_pubkey(pub), p2sh_p2wpkh_of_pubkey(pub), p2wpkh_of_pubkey(pub),
                                          p2wsh_of(multisig), p2tr_script(x)};
        for (auto network : all_networks()) {
            const bool elements = network_params(network).is_elements;
            for (const auto& script : scripts) {
                nlohmann::json args{{"script", script.to_hex()}, {"network", network_name(network)}};
                if (elements) args["blinding_pubkey"] = base::to_hex(blind);
                const auto theirs = oracle.call("address_encode", args);
                const auto ours = *encode_address(network, script);
                EXPECT_EQ(ours, theirs["address"]);
                auto parsed = parse_address(std::string{theirs["address"]}, network);
                ASSERT_TRUE(parsed);
                EXPECT_EQ(parsed->script_pubkey, script);
                const auto back = oracle.call("address_decode", {{"address", ours}, {"network", network_name(network)}});
                EXPECT_EQ(back["script"], script.to_hex());
                // Bitcoin networks have no confidential form: encode_address with a blinding key
                // fails there, and the dereference below needs a result.
                if (!elements) continue;

                const auto ours_conf = *encode_address(network, script, blind);
                EXPECT_EQ(ours_conf, theirs["confidential"]);
                const auto back_conf = oracle.call(
                    "address_decode", {{"address", ours_conf}, {"network", network_name(network)}, {"confidential", true}});
                EXPECT_EQ(back_conf["script"], script.to_hex());
                EXPECT_EQ(back_conf["blinding_pubkey"], base::to_hex(blind));
                auto parsed_conf = parse_address(std::string{theirs["confidential"]}, network);
                ASSERT_TRUE(parsed_conf);
                EXPECT_EQ(parsed_conf->blinding_pubkey, blind);
            }
        }
    }
}

TEST(Address, NetworkDetection)
{
    const auto pub = test::unhex("034f355bdcb7cc0af728ef3cceb9615d90684bb5b2ca5f859ab0f0b704075871aa");
    const auto blind = blinding_key("02466d7fcae563e5cb09a0d1870bb580344804617879a14949cf22285f1bae3f27");
    for (auto network : all_networks()) {
        for (const auto& script : {p2pkh_of_pubkey(pub), p2wpkh_of_pubkey(pub)}) {
            const auto text = *encode_address(network, script);
            auto found = parse_address_any(text);
            ASSERT_TRUE(found) << text;
            // Bitcoin testnet and regtest share their base58 prefixes.
            const bool shared = network == Network::bitcoin_regtest && classify(script) == ScriptType::p2pkh;
            // A regtest p2pkh address is the same text as the testnet one, and testnet is the
            // answer expected for it. A regtest p2wpkh address has its own prefix, so there shared
            // is false and regtest itself must be found.
            EXPECT_EQ(found->network, shared ? Network::bitcoin_testnet : network) << text;
            EXPECT_EQ(found->script_pubkey, script);
            if (!network_params(network).is_elements) continue;
            const auto conf = *encode_address(network, script, blind);
            EXPECT_EQ(parse_address_any(conf)->network, network) << conf;
        }
    }
}

TEST(Address, MalformedTextIsRefusedWithAReason)
{
    const auto& vectors = test::tx_vectors()["addresses"]["vectors"];
    const std::string blech = vectors[2]["confidential"];   // liquid p2wpkh, blech32
    const std::string bech = vectors[2]["unconfidential"];  // ex1...
    const std::string base58 = vectors[0]["confidential"];
    std::string mixed = blech;
    // One capital in lower-case text is enough to mix the case, but the character at index 5 has
    // to be a letter: a digit would stay as it is.
    mixed[5] = static_cast<char>(std::toupper(mixed[5]));
    std::string bad_checksum = bech;
    // The last character is swapped for another from the bech32 alphabet, so the checksum fails
    // and not the character set. The condition makes sure it changes: a final q becomes p,
    // anything else becomes q.
    bad_checksum.back() = bad_checksum.back() == 'q' ? 'p' : 'q';
    std::string bad_base58 = base58;
    bad_base58[10] = bad_base58[10] == 'a' ? 'b' : 'a';

    struct Case {
        std::string text;
        Network network;
        std::string error;
    };
    // The cases of another network use intact addresses, and their message lacks the "invalid
    // address" prefix that broken text gets. Messages are compared in full, so rewording one in
    // the library breaks this table.
    const Case cases[] = {
        {"", Network::liquid, "invalid address: empty"},
        {mixed, Network::liquid, "invalid address: mixed case in bech32 string"},
        {bad_checksum, Network::liquid, "invalid address: invalid bech32 checksum"},
        {bad_base58, Network::liquid, "invalid address: not base58 or bech32"},
        {blech, Network::liquid_testnet, "address belongs to another network"},
        {base58, Network::elements_regtest, "address belongs to another network"},
        {bech, Network::bitcoin, "address belongs to another network"},
        {std::string(500, 'q'), Network::liquid, "invalid address: too long"},
        // A v0 program written with bech32m.
        {bech32_v0_with_bech32m(), Network::bitcoin, "invalid address: wrong checksum variant for the witness version"},
    };
    for (const auto& c : cases) {
        auto parsed = parse_address(c.text, c.network);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error().text(), c.error) << c.text;
    }
}

TEST(Address, UpperCaseSegwitIsAccepted)
{
    // The vector at index 3 has to be a segwit one: base58 is case-sensitive and would not survive
    // this. Segwit text may be all upper or all lower case, only not mixed.
    std::string text = test::tx_vectors()["addresses"]["vectors"][3]["confidential"];
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(parse_address(text, Network::liquid));
}

TEST(Address, BlindingKeyMustBeAPoint)
{
    const auto script = p2wpkh_of_pubkey(test::unhex("034f355bdcb7cc0af728ef3cceb9615d90684bb5b2ca5f859ab0f0b704075871aa"));
    BlindingPubKey not_on_curve{};
    // 02 is a valid prefix for a compressed key, so the refusal has to come from the curve check
    // on x.
    not_on_curve[0] = 0x02;
    not_on_curve[32] = 0x07;  // x = 7: no point has it
    EXPECT_FALSE(encode_address(Network::liquid, script, not_on_curve));
    // This key is good on Liquid, so it is the network that makes the call fail: a blinding key is
    // refused for Bitcoin, not silently dropped.
    EXPECT_FALSE(encode_address(Network::bitcoin, script, blinding_key("02466d7fcae563e5cb09a0d1870bb580344804617879a14949cf22285f1bae3f27")));
}

// What the UI's address check answers, for each kind of address and network.
TEST(Address, CheckFunction)
{
    const auto& v = test::tx_vectors()["addresses"]["vectors"];
    const std::string liquid_conf = v[2]["confidential"];
    const std::string liquid_plain = v[2]["unconfidential"];
    const std::string testnet_conf = v[7]["confidential"];
    const std::string tb = *encode_address(Network::bitcoin_testnet, *Script::from_hex(std::string{v[2]["scriptPubKey"]}));
    const std::string bc = *encode_address(Network::bitcoin, *Script::from_hex(std::string{v[2]["scriptPubKey"]}));
    const std::string legacy_test = *encode_address(Network::bitcoin_testnet, *Script::from_hex(std::string{v[0]["scriptPubKey"]}));
    struct Case {
        std::string text;
        Network network;
        bool pass;
    };
    // An unconfidential Liquid address parses but does not pass. legacy_test passes on regtest as
    // well as testnet because the base58 prefixes are shared; a check that only compared the
    // network found by parse_address_any would refuse it there.
    const Case cases[] = {
        {liquid_conf, Network::liquid, true},       {liquid_plain, Network::liquid, false},
        {testnet_conf, Network::liquid, false},     {testnet_conf, Network::liquid_testnet, true},
        {tb, Network::bitcoin_testnet, true},       {tb, Network::bitcoin, false},
        {bc, Network::bitcoin, true},               {legacy_test, Network::bitcoin_testnet, true},
        {legacy_test, Network::bitcoin_regtest, true}, {legacy_test, Network::bitcoin, false},
        {"garbage", Network::liquid, false},
    };
    for (const auto& c : cases) EXPECT_EQ(address_passes_check(c.text, c.network), c.pass) << c.text;

    // As the client asks it: kind and the client's Liquid network.
    EXPECT_TRUE(check_address(liquid_conf, AddressKind::liquid, Network::liquid));
    EXPECT_FALSE(check_address(liquid_plain, AddressKind::liquid, Network::liquid));
    EXPECT_FALSE(check_address(testnet_conf, AddressKind::liquid, Network::liquid));
    EXPECT_FALSE(check_address(liquid_conf, AddressKind::bitcoin, Network::liquid));
    // For a Bitcoin address the client's Liquid network picks the Bitcoin network: liquid_testnet
    // takes tb, while liquid refuses it but takes bc.
    EXPECT_TRUE(check_address(tb, AddressKind::bitcoin, Network::liquid_testnet));
    EXPECT_FALSE(check_address(tb, AddressKind::bitcoin, Network::liquid));
    EXPECT_TRUE(check_address(bc, AddressKind::bitcoin, Network::liquid));
    EXPECT_TRUE(check_address(legacy_test, AddressKind::bitcoin, Network::elements_regtest));
}

}  // namespace
}  // namespace corvanta::liquid


namespace corvanta::liquid {
namespace {

// The vectors' P2TR outputs are the Elements-tweaked key-path outputs of their key.
TEST(Address, TaprootOutputKeyUsesTheElementsTag)
{
    const auto& a = test::tx_vectors()["addresses"];
    const auto internal = PublicKey::from_hex(std::string{a["pubkey"]})->x_only().first;
    // Elements hashes the tweak under its own tag, so Bitcoin's tag would give another output key
    // here. The script is built once, since the vectors share one public key and a script does not
    // depend on the network.
    auto script = p2tr_of_internal_key(internal);
    ASSERT_TRUE(script);
    for (const auto& v : a["vectors"]) {
        if (v["type"] == "p2tr") {
            EXPECT_EQ(script->to_hex(), v["scriptPubKey"]);
        }
    }
}

}  // namespace
}  // namespace corvanta::liquid
