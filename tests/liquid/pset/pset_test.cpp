/*
 * Parses PSETs, writes them back and turns them into transactions, using wallycore behind the
 * shared oracle as the second opinion. Stored vectors pass through decode into Pset::parse; other
 * PSETs are built with Pset::create or made by editing a parsed one. Bytes are compared where both
 * sides should write the same, and transactions where only the meaning has to agree. Locktime
 * selection and the refusal of malformed input are checked against fixed values and exact error
 * texts.
 */
#include "liquid/pset/pset.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::Bytes;
using base::to_hex;

nlohmann::json vectors()
{
    std::ifstream in{CORVANTA_SOURCE_DIR "/tests/liquid/pset/vectors/pset.json"};
    return nlohmann::json::parse(in);
}

// The oracle does the base64 step and returns hex, so even tests that only look at our own parser
// need it running.
Bytes decode(const std::string& base64)
{
    return base::from_hex(test::Oracle::shared().call("base64_to_hex", {{"text", base64}}).get<std::string>()).value();
}

// The functional vectors form an object of named texts, while the issuance vector is a single text
// beside it and gets its name here. Names travel with the bytes so that a failure says which
// vector it was.
std::vector<std::pair<std::string, Bytes>> all_vectors()
{
    const auto v = vectors();
    std::vector<std::pair<std::string, Bytes>> out;
    for (const auto& [name, text] : v["elements_functional"].items()) out.emplace_back(name, decode(text.get<std::string>()));
    out.emplace_back("wallycore_issuance", decode(v["wallycore_issuance"].get<std::string>()));
    return out;
}

TEST(Pset, VectorsRoundTripAndAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    for (const auto& [name, bytes] : all_vectors()) {
        auto pset = Pset::parse(bytes);
        ASSERT_TRUE(pset) << name << ": " << pset.error().text();
        // Stricter than equal content: the parser has to keep every record of the input, and the
        // writer has to put them back in the same order.
        EXPECT_EQ(to_hex(pset->serialize()), to_hex(bytes)) << name;

        // Placed after our own round trip, so a vector that wallycore refuses is still checked
        // that far.
        if (!oracle.call("pset_valid", {{"pset", to_hex(bytes)}}).get<bool>()) continue;  // wallycore refuses some
        // wallycore reads our bytes as it reads the original.
        EXPECT_EQ(oracle.call("pset_reserialize", {{"pset", to_hex(pset->serialize())}}),
                  oracle.call("pset_reserialize", {{"pset", to_hex(bytes)}}))
            << name;
        auto tx = pset->to_transaction();
        ASSERT_TRUE(tx) << name << ": " << tx.error().text();
        if (tx->inputs.empty()) continue;  // wallycore will not write a transaction without inputs
        EXPECT_EQ(tx->to_hex().value(), oracle.call("pset_extract", {{"pset", to_hex(bytes)}})) << name;
        // And what wallycore writes reads back to the same content.
        auto theirs = Pset::parse(base::from_hex(oracle.call("pset_reserialize", {{"pset", to_hex(bytes)}}).get<std::string>()).value());
        ASSERT_TRUE(theirs) << name;
        // Compared as transactions because wallycore may lay out its records differently from
        // ours.
        EXPECT_EQ(theirs->to_transaction().value(), *tx) << name;
    }
}

TEST(Pset, TypedFieldsOfTheBlindingVectors)
{
    const auto v = vectors()["elements_functional"];
    const auto unblinded = Pset::parse(decode(v["UNBLINDED"].get<std::string>())).value();
    const auto blinded = Pset::parse(decode(v["BLINDED"].get<std::string>())).value();
    ASSERT_EQ(unblinded.inputs().size(), 1u);
    ASSERT_EQ(unblinded.outputs().size(), 2u);
    EXPECT_EQ(unblinded.tx_version(), 2u);
    const auto& to_blind = unblinded.outputs()[0];
    EXPECT_TRUE(to_blind.blinding_pubkey().has_value());
    // Names the input whose owner is to blind this output; 0 is the only input there is.
    EXPECT_EQ(to_blind.blinder_index(), 0u);
    EXPECT_FALSE(to_blind.is_fully_blinded());
    EXPECT_TRUE(to_blind.amount().has_value());
    EXPECT_TRUE(unblinded.outputs()[1].script().empty());  // the fee output
    EXPECT_TRUE(blinded.outputs()[0].is_fully_blinded());
    EXPECT_EQ(blinded.outputs()[0].ecdh_pubkey().has_value(), true);
    // Both describe the same spend.
    EXPECT_EQ(unblinded.inputs()[0].prevout(), blinded.inputs()[0].prevout());
    auto utxo = unblinded.inputs()[0].utxo();
    // Two separate questions: whether reading the field worked, and whether there is an output at
    // all.
    ASSERT_TRUE(utxo && *utxo);
    auto derivations = unblinded.inputs()[0].bip32_derivations();
    ASSERT_TRUE(derivations);
    EXPECT_EQ(derivations->size(), 1u);

    // Two stored PSETs must both parse and give the same single scalar.
    const auto old_scalar = Pset::parse(decode(v["GLOBAL_SCALAR_OLD"].get<std::string>())).value();
    const auto new_scalar = Pset::parse(decode(v["GLOBAL_SCALAR_NEW"].get<std::string>())).value();
    ASSERT_EQ(old_scalar.scalars().size(), 1u);
    EXPECT_EQ(old_scalar.scalars(), new_scalar.scalars());
}

TEST(Pset, BuiltPsetAgreesWithOracle)
{
    auto& oracle = test::Oracle::shared();
    const auto lbtc = AssetId::from_display_hex("6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d").value();
    auto pset = Pset::create();
    // The txid ends in 12 and is otherwise ones, so it reads differently with its bytes reversed
    // and a mistake in display order would show. The other txid is the same in both directions.
    pset.add_input(OutPoint{Txid::from_display_hex(std::string(63, '1') + "2").value(), 3});
    // The sequence is given here and left out for the first input, which must then read back as
    // 0xffffffff.
    pset.add_input(OutPoint{Txid::from_display_hex(std::string(64, 'a')).value(), 0}, 0xfffffffd);
    const auto script = Script::from_hex("0014" + std::string(40, '7')).value();
    // An index and not a reference, so it still names the first output after the second has been
    // added.
    const auto receiver = pset.add_output(script, Amount{150000}, lbtc);
    // An empty script marks the fee output in Elements.
    pset.add_output(Script{}, Amount{250}, lbtc);
    const auto key = PublicKey::from_hex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798").value();
    // The blinder index 1 refers to the second input, which exists, and goes in together with the
    // key because the parser refuses a blinding key without one.
    pset.outputs()[receiver].set_blinding(key, 1);
    TxOut spent;
    spent.asset = ConfidentialAsset::from_id(lbtc);
    spent.value = ConfidentialValue::from_amount(Amount{200000});
    spent.script_pubkey = script;
    pset.inputs()[0].set_witness_utxo(spent);
    // The path is 84h/1776h/0h/0/7. A bare BIP32_HARDENED is the hardened step 0, and the final 7
    // is what the check after parsing looks for.
    pset.inputs()[0].add_bip32_derivation(key, PsetKeyOrigin{{1, 2, 3, 4}, {84 | BIP32_HARDENED, 1776 | BIP32_HARDENED, BIP32_HARDENED, 0, 7}});

    const auto bytes = pset.serialize();
    auto again = Pset::parse(bytes);
    ASSERT_TRUE(again) << again.error().text();
    EXPECT_EQ(again->serialize(), bytes);
    EXPECT_EQ(again->inputs()[0].witness_utxo().value(), std::optional<TxOut>{spent});
    EXPECT_EQ(again->inputs()[1].sequence(), 0xfffffffdu);
    EXPECT_EQ(again->inputs()[0].sequence(), 0xffffffffu);
    EXPECT_EQ(again->inputs()[0].bip32_derivations().value().front().second.path.back(), 7u);
    ASSERT_EQ(oracle.call("pset_valid", {{"pset", to_hex(bytes)}}), true);
    // wallycore gives back exactly our bytes, so our writer has to produce records in the order
    // that wallycore does. Changing that order breaks this line even if the content stays right.
    EXPECT_EQ(oracle.call("pset_reserialize", {{"pset", to_hex(bytes)}}), to_hex(bytes));
    const auto tx = pset.to_transaction().value();
    EXPECT_EQ(oracle.call("pset_extract", {{"pset", to_hex(bytes)}}), tx.to_hex().value());

    // wallycore's PSET of the same unsigned transaction describes the same transaction.
    const auto from_tx = oracle.call("pset_from_tx", {{"tx", tx.to_hex().value()}}).get<std::string>();
    auto theirs = Pset::parse(base::from_hex(from_tx).value());
    ASSERT_TRUE(theirs) << theirs.error().text();
    // The PSET made from the bare transaction lacks the extra data, such as the derivation path,
    // so only the transactions can be equal.
    EXPECT_EQ(theirs->to_transaction().value(), tx);
}

TEST(Pset, LocktimeRules)
{
    auto pset = Pset::create(2, 500);
    pset.add_input(OutPoint{Txid{}, 0});
    pset.add_input(OutPoint{Txid{}, 1});
    // No input asks for a locktime yet, so the fallback of 500 given to create() is used.
    EXPECT_EQ(pset.to_transaction().value().locktime, 500u);
    const auto height = pset_key(PsetInputKey::required_height_locktime);
    const auto time = pset_key(PsetInputKey::required_time_locktime);
    // Input 0 accepts only a height, input 1 a height or a time. Height is the one kind both
    // accept, and the larger of 1000 and 900 satisfies both.
    pset.inputs()[0].set(height, pset_le32(1000));
    pset.inputs()[1].set(height, pset_le32(900));
    pset.inputs()[1].set(time, pset_le32(600000000));
    EXPECT_EQ(pset.to_transaction().value().locktime, 1000u);  // both accept a height
    pset.inputs()[0].erase(height);
    // Locktimes from 500000000 upwards count as times, so this is close to the smallest. Input 0
    // now accepts only a time, which rules out the height 900 of input 1, and the larger time,
    // 600000000, wins.
    pset.inputs()[0].set(time, pset_le32(500000001));
    EXPECT_EQ(pset.to_transaction().value().locktime, 600000000u);  // both accept a time
    // Now input 0 accepts only a time and input 1 only a height. No single locktime can meet both,
    // and the result is an error and not the fallback of 500.
    pset.inputs()[1].erase(time);
    auto conflict = pset.to_transaction();
    ASSERT_FALSE(conflict);
    EXPECT_EQ(conflict.error().text(), "invalid PSET: conflicting locktime requirements");
}

TEST(Pset, MalformedInputIsRefused)
{
    const auto v = vectors()["elements_functional"];
    const Bytes good = decode(v["UNBLINDED"].get<std::string>());
    const auto base = Pset::parse(good).value();
    // Edits a copy, so that one case cannot affect the next. It relies on serialize() writing the
    // edited maps without checking them, which leaves the refusal to parse().
    const auto with = [&](auto edit) {
        Pset copy = base;
        edit(copy);
        return copy.serialize();
    };
    const auto global_record = [](std::uint8_t type, Bytes value) {
        // Captures by copy, because type and value are parameters that are gone when the returned
        // function runs.
        return [=](Pset& p) { p.global().set(PsetKey::standard(type), value); };
    };
    // The last member says whether wallycore refuses it too; it is more lenient than the
    // Elements reader about trailing data, the previous transaction and blinding state.
    struct Case {
        std::string name;
        Bytes bytes;
        const char* error;
        bool oracle_refuses = true;
    };
    Bytes bad_magic = good;
    bad_magic[0] = 'q';
    // The version record 0xfb appears twice with the same value: a repeated key is refused even
    // when the two records agree.
    Bytes duplicate = {0x70, 0x73, 0x65, 0x74, 0xff, 0x01, 0xfb, 0x04, 2, 0, 0, 0, 0x01, 0xfb, 0x04, 2, 0, 0, 0, 0x00};
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes keyed_version = {0x70, 0x73, 0x65, 0x74, 0xff, 0x02, 0xfb, 0x01, 0x04, 2, 0, 0, 0, 0x00};
    // With the input count raised to 5, the first output map is read as the second input and has
    // no previous txid, hence that message. The count 0xfd 0xff 0xff is 65535 in compact form and
    // is refused as more maps than the data holds. The previous-transaction row changes txid and
    // index but leaves the stored transaction, so the two no longer match.
    const Case cases[] = {
        {"bad magic", bad_magic, "invalid PSET: bad magic"},
        {"empty", {}, "invalid PSET: bad magic"},
        {"truncated", Bytes(good.begin(), good.end() - 1), "invalid PSET: output map is truncated (no separator)"},
        {"trailing byte", trailing, "invalid PSET: data after the last map", false},
        {"duplicate key", duplicate, "invalid PSET: duplicate key in global map"},
        {"key data on version", keyed_version, "invalid PSET: key data on a key that takes none in global map"},
        {"version 0", with(global_record(0xfb, {0, 0, 0, 0})), "invalid PSET: version must be 2"},
        {"unsigned tx", with(global_record(0x00, {0})), "invalid PSET: global unsigned transaction is not allowed"},
        {"too many inputs", with(global_record(0x04, {5})), "invalid PSET: input without previous txid or output index"},
        {"input count beyond the data", with(global_record(0x04, {0xfd, 0xff, 0xff})), "invalid PSET: fewer maps than the counts say"},
        {"no previous txid", with([](Pset& p) { p.inputs()[0].erase(pset_key(PsetInputKey::previous_txid)); }),
         "invalid PSET: input without previous txid or output index"},
        {"previous tx mismatch", with([](Pset& p) { p.inputs()[0].set(pset_key(PsetInputKey::output_index), pset_le32(1)); p.inputs()[0].set(pset_key(PsetInputKey::previous_txid), Bytes(32, 9)); }),
         "invalid PSET: previous transaction does not match its txid", false},
        {"no script", with([](Pset& p) { p.outputs()[0].erase(pset_key(PsetOutputKey::script)); }),
         "invalid PSET: output without script"},
        {"no asset", with([](Pset& p) { p.outputs()[0].erase(pset_key(PsetElementsOutputKey::asset)); }),
         "invalid PSET: output without asset or asset commitment"},
        {"blinding key without index", with([](Pset& p) { p.outputs()[0].erase(pset_key(PsetElementsOutputKey::blinder_index)); }),
         "invalid PSET: blinding key without blinder index", false},
        {"partly blinded", with([](Pset& p) { p.outputs()[0].set(pset_key(PsetElementsOutputKey::ecdh_pubkey), Bytes(33, 2)); }),
         "invalid PSET: output is partly blinded", false},
        {"short amount", with([](Pset& p) { p.outputs()[0].set(pset_key(PsetOutputKey::amount), Bytes(7, 1)); }),
         "invalid PSET: output amount has a bad length"},
    };
    auto& oracle = test::Oracle::shared();
    for (const auto& c : cases) {
        auto parsed = Pset::parse(c.bytes);
        ASSERT_FALSE(parsed) << c.name;
        EXPECT_EQ(parsed.error().text(), c.error) << c.name;
        // Cases marked false are not sent to the oracle at all, so the test does not depend on
        // wallycore accepting them.
        if (c.oracle_refuses) {
            EXPECT_EQ(oracle.call("pset_valid", {{"pset", to_hex(c.bytes)}}), false) << c.name;
        }
    }
}

}  // namespace
}  // namespace corvanta::liquid
