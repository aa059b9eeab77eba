// What a Jade is told of a swap's or payment's outputs: every blinded output opened with the
// blinding nonce its builder kept or the wallet's own key, or taken from the values and proofs
// the PSET states, and refusals where that cannot be done. The PSETs are built and blinded by
// wallycore (the trading server double's builder in the oracle), the nonces computed there.
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "client/worker/jade_outputs.h"
#include "liquid/crypto/keys.h"
#include "tests/support/oracle.h"

namespace corvanta::client::worker {
namespace {

using nlohmann::json;
using test::Oracle;

constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* TOKEN = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

liquid::PrivateKey key_of(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return *liquid::PrivateKey::from_bytes(bytes);
}
std::string pub_hex(std::uint8_t fill) { return base::to_hex(key_of(fill).public_key().compressed()); }
std::string secret_hex(std::uint8_t fill) { return base::to_hex(key_of(fill).secret().span()); }

const std::string OUTSIDE_SCRIPT = "0014" + std::string(40, '4');
const std::string OWN_SCRIPT = "0014" + std::string(40, '6');

/// A swap paying 30,000 of TOKEN outside (blinded to key 0x11, ephemeral key 0x21) and
/// 69,000 L-BTC to the wallet (blinded to key 0x12, ephemeral key 0x22), 1,000 fee; the
/// fields named in `omit` left off the outside output.
liquid::Pset swap_pset(json omit = json::array())
{
    json outside = {{"script", OUTSIDE_SCRIPT},
                    {"asset", TOKEN},
                    {"value", "30000"},
                    {"blinding_pub", pub_hex(0x11)},
                    {"ephemeral_sk", secret_hex(0x21)}};
    if (!omit.empty()) outside["omit"] = std::move(omit);
    const json built = Oracle::shared().call(
        "swap_build_pset",
        {{"inputs", {{{"asset", TOKEN}, {"value", "30000"}}, {{"asset", POLICY}, {"value", "70000"}}}},
         {"outputs",
          {outside,
           {{"script", OWN_SCRIPT},
            {"asset", POLICY},
            {"value", "69000"},
            {"blinding_pub", pub_hex(0x12)},
            {"ephemeral_sk", secret_hex(0x22)}},
           {{"script", ""}, {"asset", POLICY}, {"value", "1000"}, {"blinding_pub", nullptr}}}}});
    auto pset = liquid::Pset::parse(*base::from_hex(built["pset"].get<std::string>()));
    EXPECT_TRUE(pset) << (pset ? "" : pset.error().text());
    return std::move(*pset);
}

/// The nonce the builder of output 0 kept: ECDH of its ephemeral key with the receiver's key.
std::string outside_nonce()
{
    return Oracle::shared()
        .call("ct_ecdh_nonce", {{"pub", pub_hex(0x11)}, {"priv", secret_hex(0x21)}})
        .get<std::string>();
}

swap::WalletBlindingKey wallet_key()
{
    return [](const liquid::Script& script) -> std::optional<base::Secret<32>> {
        if (script.to_hex() != OWN_SCRIPT) return std::nullopt;
        return key_of(0x12).secret().clone();
    };
}

std::string display_hex(const jade::Bytes32& bytes) { return base::to_hex(bytes); }

TEST(JadeOutputs, EveryBlindedOutputIsOpenedOrProvenAndTheGeneratorsCheckOut)
{
    const auto pset = swap_pset();
    const std::vector<std::pair<std::string, std::optional<std::vector<std::string>>>> ways = {
        {"with the builder's nonces", std::vector<std::string>{outside_nonce(), "", ""}},
        {"from what the PSET states and proves", std::nullopt},
    };
    for (const auto& [name, nonces] : ways) {
        SCOPED_TRACE(name);
        auto commitments = swap_output_commitments(pset, nonces, wallet_key());
        ASSERT_TRUE(commitments) << commitments.error().text();
        ASSERT_EQ(commitments->size(), 3u);
        EXPECT_FALSE((*commitments)[2]) << "the explicit fee needs no commitment";
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE((*commitments)[i]);
            const auto& c = *(*commitments)[i];
            EXPECT_EQ(c.asset_generator, *pset.outputs()[i].asset_commitment());
            EXPECT_EQ(c.value_commitment, *pset.outputs()[i].value_commitment());
            EXPECT_EQ(c.blinding_key, *pset.outputs()[i].blinding_pubkey());
        }
        const auto& outside = *(*commitments)[0];
        EXPECT_EQ(display_hex(outside.asset_id), TOKEN);
        EXPECT_EQ(outside.value, 30'000u);
        const auto& own = *(*commitments)[1];
        EXPECT_EQ(display_hex(own.asset_id), POLICY);
        EXPECT_EQ(own.value, 69'000u);
        // The wallet's output is opened with its own key: its blinders re-create the
        // generator wallycore committed to.
        ASSERT_TRUE(own.abf && own.vbf);
        const auto internal = base::to_hex(liquid::AssetId::from_display_hex(POLICY)->bytes());
        EXPECT_EQ(Oracle::shared().call("ct_generator", {{"asset", internal}, {"abf", base::to_hex(*own.abf)}}),
                  base::to_hex(own.asset_generator));
        if (nonces) {
            ASSERT_TRUE(outside.abf && outside.vbf);
            const auto token = base::to_hex(liquid::AssetId::from_display_hex(TOKEN)->bytes());
            EXPECT_EQ(Oracle::shared().call("ct_generator", {{"asset", token}, {"abf", base::to_hex(*outside.abf)}}),
                      base::to_hex(outside.asset_generator));
        } else {
            EXPECT_FALSE(outside.abf);
            EXPECT_TRUE(outside.value_blind_proof && outside.asset_blind_proof);
        }
    }
}

TEST(JadeOutputs, AnOutputThatCannotBeDescribedIsRefused)
{
    const auto nonce = outside_nonce();
    struct Case {
        const char* name;
        json omit;
        std::optional<std::vector<std::string>> nonces;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"nonces for fewer outputs than there are", json::array(), std::vector<std::string>{nonce, ""},
         "blinding_nonces size is less than the tx output len"},
        {"a nonce that is not the output's", json::array(), std::vector<std::string>{std::string(64, '3'), "", ""},
         "unblinding output failed: "},
        {"a nonce that is not hex", json::array(), std::vector<std::string>{"zz", "", ""},
         "unblinding output failed: invalid blinding nonce, index: 0"},
        {"no blinding key", json::array({"blinding_key"}), std::nullopt, "no blinding_key in PSET"},
        {"no commitments beside the blinding key", json::array({"blinding_results"}), std::nullopt,
         "can't find asset_generator"},
        {"no stated value", json::array({"value"}), std::nullopt, "no value in output 0"},
        {"no stated asset", json::array({"asset"}), std::nullopt, "no asset_id in output 0"},
        {"no value proof", json::array({"blind_value_proof"}), std::nullopt, "no blind_value_proof in output 0"},
        {"no asset proof", json::array({"blind_asset_proof"}), std::nullopt, "no blind_asset_proof in output 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto commitments = swap_output_commitments(swap_pset(c.omit), c.nonces, wallet_key());
        ASSERT_FALSE(commitments);
        EXPECT_EQ(commitments.error().text().rfind(c.error, 0), 0u) << commitments.error().text();
    }
    // A nonce opens what the PSET leaves unstated; the missing proofs are not needed then.
    EXPECT_TRUE(swap_output_commitments(swap_pset(json::array({"value", "blind_value_proof"})),
                                        std::vector<std::string>{nonce, "", ""}, wallet_key()));
    // Without the wallet's key its own output is one like any other: its nonce, or what it states.
    auto foreign = swap_output_commitments(swap_pset(), std::vector<std::string>{nonce, ""}, {});
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error().text(), "blinding_nonces size is less than the tx output len");
}

}  // namespace
}  // namespace corvanta::client::worker
