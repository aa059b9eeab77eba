// Opening a PSET output with the receiver's blinding key: the Liquid reference output
// (tests/liquid/ct/vectors) carried in a PSET's output fields, every field it needs left out
// in turn, and a key that is not the receiver's.

#include <gtest/gtest.h>

#include "liquid/pset/unblind.h"
#include "tests/liquid/ct/ct_vectors.h"

namespace corvanta::liquid {
namespace {

using ct::test::ct_vectors;
using ct::test::secret_from_hex;
using ct::test::unhex;

struct Field {
    const char* name;
    PsetElementsOutputKey key;
    const char* vector;
};
const Field FIELDS[] = {
    {"asset commitment", PsetElementsOutputKey::asset_commitment, "asset_commitment"},
    {"value commitment", PsetElementsOutputKey::value_commitment, "value_commitment"},
    {"ECDH key", PsetElementsOutputKey::ecdh_pubkey, "ephemeral_pub"},
    {"value range proof", PsetElementsOutputKey::value_rangeproof, "rangeproof"},
};

const nlohmann::json& output_vector() { return ct_vectors()["derived_elements_conventions"]["liquid_output"]; }
const nlohmann::json& keys_vector() { return ct_vectors()["derived_elements_conventions"]["ecdh_nonce"]; }

// The reference output in a PSET, without the field named `left_out` (none: all of them).
Pset pset_with_output(const char* left_out = nullptr)
{
    const auto& v = output_vector();
    auto pset = Pset::create();
    pset.add_output(Script{unhex(v["scriptPubKey"])}, Amount{1}, AssetId{});
    for (const auto& field : FIELDS) {
        if (left_out != nullptr && std::string_view{left_out} == field.name) continue;
        const auto& source = std::string_view{field.vector} == "ephemeral_pub" ? keys_vector() : v;
        pset.outputs()[0].set(pset_key(field.key), unhex(source[field.vector]));
    }
    return pset;
}

TEST(UnblindPsetOutput, TheReceiverOpensTheReferenceOutput)
{
    const auto pset = pset_with_output();
    const auto opened = unblind_pset_output(pset.outputs()[0], secret_from_hex(keys_vector()["blinding_priv"]));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(*opened) << opened->error().text();
    const auto& v = output_vector();
    EXPECT_EQ(base::to_hex((*opened)->asset_id), v["asset_id_bytes"].get<std::string>());
    EXPECT_EQ(base::to_hex((*opened)->abf.span()), v["abf"].get<std::string>());
    EXPECT_EQ(base::to_hex((*opened)->vbf.span()), v["vbf"].get<std::string>());
    EXPECT_EQ((*opened)->value, ct::test::u64(v["value"]));
}

TEST(UnblindPsetOutput, AMissingFieldIsNoneAndAnotherKeyAnError)
{
    const auto key = secret_from_hex(keys_vector()["blinding_priv"]);
    for (const auto& field : FIELDS) {
        SCOPED_TRACE(field.name);
        const auto pset = pset_with_output(field.name);
        EXPECT_FALSE(unblind_pset_output(pset.outputs()[0], key).has_value());
    }
    const auto pset = pset_with_output();
    const auto other = unblind_pset_output(pset.outputs()[0], secret_from_hex(std::string(63, '0') + "1"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->has_value());
}

}  // namespace
}  // namespace corvanta::liquid
