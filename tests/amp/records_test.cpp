// The Green backend's records read from values made by python3-msgpack
// (vectors/make_vectors.py): both forms, unknown and repeated keys, key encodings, field
// kinds and the reader's error texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>

#include "amp/records/records.h"

namespace corvanta::amp {
namespace {

using nlohmann::json;

/// What a vector checks: the error text, or a few fields of the record read.
using Check = std::function<std::optional<std::string>(const msgpack::Value&, const json& ok)>;

// Wraps a typed reader and a field check in one Check, so that readers of different record types
// can share the map below. A failed read returns the reader's error text and skips `fields`; a
// good read runs `fields`, which reports through EXPECT, and returns nullopt. The return value
// therefore tells only whether the record was read, not whether its fields matched.
template <typename Reader, typename Fields>
Check reading(Reader reader, Fields fields)
{
    // Both callables are captured by copy, because the Check stays in the map long after this call
    // has returned and references to the parameters would dangle.
    return [reader, fields](const msgpack::Value& value, const json& ok) -> std::optional<std::string> {
        auto record = reader(value);
        if (!record) return record.error();
        fields(*record, ok);
        return std::nullopt;
    };
}

TEST(GreenRecords, ReadAsTheBackendSendsThem)
{
    std::ifstream in{std::string{CORVANTA_AMP_VECTORS} + "/record_vectors.json"};
    // If the vector file can't be opened, parsing the empty stream throws, so the test fails
    // instead of passing with nothing checked.
    const auto vectors = json::parse(in)["vectors"];
    const std::map<std::string, Check> readers{
        {"utxo", reading(read_utxo,
                         [](const Utxo& u, const json& ok) {
                             EXPECT_EQ(u.pointer, ok["pointer"].get<std::uint32_t>());
                             // Three cases: a vector that leaves out block_height makes no claim
                             // about it, null demands an empty optional, and a number demands that
                             // value.
                             if (ok.contains("block_height")) {
                                 if (ok["block_height"].is_null()) {
                                     EXPECT_FALSE(u.block_height);
                                 } else {
                                     EXPECT_EQ(u.block_height, ok["block_height"].get<std::uint32_t>());
                                 }
                             }
                             // Not taken from the vector: these must be unset for every utxo
                             // vector that reads, so a new vector carrying either one needs this
                             // check changed.
                             EXPECT_FALSE(u.surj_proof);
                             EXPECT_FALSE(u.value);
                         })},
        {"ep", reading(read_transaction_ep,
                       [](const TransactionEp& e, const json& ok) {
                           EXPECT_EQ(e.pointer, ok["pointer"].get<std::uint32_t>());
                           // From here on the optional parts must stay at their empty state
                           // whatever form the vector uses; only the pointer varies between
                           // vectors.
                           EXPECT_FALSE(e.prevtxhash);
                           EXPECT_FALSE(e.previdx);
                           EXPECT_TRUE(e.asset_tag.is_null());
                           EXPECT_TRUE(e.script.empty());
                           EXPECT_TRUE(e.commitment.is_null());
                           EXPECT_TRUE(e.nonce_commitment.is_null());
                           EXPECT_FALSE(e.range_proof);
                       })},
        {"subaccount", reading(read_subaccount,
                               [](const Subaccount& s, const json& ok) {
                                   EXPECT_EQ(s.pointer, ok["pointer"].get<std::uint32_t>());
                                   EXPECT_FALSE(s.required_ca);
                               })},
        {"block", reading(read_block_event,
                          [](const BlockEvent& b, const json& ok) {
                              EXPECT_EQ(b.count, ok["count"].get<std::uint32_t>());
                              // Only the count comes from the vector. The other three values are
                              // fixed here, so all block vectors that read must carry 6, "aa" and
                              // "bb".
                              EXPECT_EQ(b.diverged_count, 6U);
                              EXPECT_EQ(b.block_hash, "aa");
                              EXPECT_EQ(b.previous_hash, "bb");
                          })},
        {"transactions", reading(read_transactions,
                                 [](const Transactions& t, const json& ok) {
                                     EXPECT_EQ(t.list.size(), ok["count"].get<std::size_t>());
                                     EXPECT_FALSE(t.more);
                                 })},
        {"output", reading(read_output, [](const Output&, const json&) {})},
        {"broadcast", reading(read_broadcast_result,
                              [](const BroadcastResult& b, const json&) {
                                  // 62 ones and "ab" make 64 hex digits, or 32 bytes. The single
                                  // odd byte at the end shows the byte order: a reversed txid
                                  // would start with "ab".
                                  EXPECT_EQ(b.txid.to_display_hex(), std::string(62, '1') + "ab");
                              })},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v["name"].get<std::string>());
        // The msgpack layer has to accept each vector, even one whose record is refused, so the
        // error compared below comes from the record reader. A failure here ends the whole test,
        // leaving later vectors unchecked.
        auto value = msgpack::read(*base::from_hex(v["hex"].get<std::string>()));
        ASSERT_TRUE(value) << value.error().text();
        // A record name without an entry in the map makes at() throw, which fails the test rather
        // than skipping the vector.
        const auto error = readers.at(v["record"].get<std::string>())(*value, v.value("ok", json::object()));
        if (v.contains("ok")) {
            EXPECT_FALSE(error) << *error;
        } else if (v.contains("error")) {
            // The assertion must come before the dereference, since an unexpectedly good read
            // leaves the optional empty.
            ASSERT_TRUE(error);
            EXPECT_EQ(*error, v["error"].get<std::string>());
        } else {
            ASSERT_TRUE(error);
            // Only the start of the text is fixed by such a vector; what follows the prefix is
            // printed on failure but not compared.
            EXPECT_TRUE(error->starts_with(v["error_prefix"].get<std::string>())) << *error;
        }
    }
}

TEST(GreenRecords, ResultReadersNameWhatWasExpected)
{
    // An empty argument list is refused for its count before any record is read, so the text
    // doesn't mention BlockEvent.
    auto empty = read_first(std::vector<msgpack::Value>{}, read_block_event, "BlockEvent");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().display(), "unexpected arguments count: 0, expected at least 1 elements");
    // With an element present, the reader's own error comes after a prefix naming the record. The
    // whole text is compared, so any change of wording shows up here.
    auto wrong = read_first(std::vector<msgpack::Value>{msgpack::Value::boolean(true)}, read_block_event, "BlockEvent");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().display(), "parsing failed for BlockEvent: invalid type: boolean `true`, expected struct BlockEvent");
    // There is no conversion from numbers: the integer 1 is an error, not true.
    auto flag = read_first_bool({msgpack::Value::uint(1)});
    ASSERT_FALSE(flag);
    EXPECT_EQ(flag.error().kind(), ErrorKind::backend_msgpack_error);
    // Only the first element counts. The nil after it is neither read as the flag nor treated as
    // one argument too many.
    EXPECT_TRUE(*read_first_bool({msgpack::Value::boolean(true), msgpack::Value::nil()}));
}

}  // namespace
}  // namespace corvanta::amp
