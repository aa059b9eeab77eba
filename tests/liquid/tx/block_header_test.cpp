/*
 * Parses two stored Liquid headers, one legacy and one dynafed, checks that they serialize back to
 * the same bytes, and expects cut, extended or altered copies to be refused.
 */
#include "liquid/tx/block_header.h"

#include <gtest/gtest.h>

#include "tests/liquid/tx/test_util.h"

namespace corvanta::liquid {
namespace {

TEST(BlockHeader, LiquidVectors)
{
    base::Bytes concatenated;
    for (const auto& v : test::tx_vectors()["block_headers"]) {
        const auto bytes = test::unhex(v["hex"]);
        auto header = BlockHeader::parse(bytes);
        ASSERT_TRUE(header) << header.error().text();
        EXPECT_EQ(header->hash().to_display_hex(), v["hash_display"]);
        EXPECT_EQ(header->height, v["height"]);
        EXPECT_EQ(header->time, v["time"]);
        EXPECT_EQ(header->is_dynafed(), v["dynafed"]);
        // The top bit marks a dynafed header in the serialized version and is left out of the
        // vector's number.
        EXPECT_EQ(header->version & 0x7fffffff, v["version_after_mask"]);
        EXPECT_EQ(bytes.size(), v["size"]);
        EXPECT_EQ(header->serialize(), bytes);
        concatenated.insert(concatenated.end(), bytes.begin(), bytes.end());
    }
    // The headers are joined with no count or separator, so the parser has to find where each one
    // ends.
    auto all = parse_block_headers(concatenated);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);
}

TEST(BlockHeader, MalformedIsRefused)
{
    const auto& vectors = test::tx_vectors()["block_headers"];
    const auto legacy = test::unhex(vectors[0]["hex"]);
    auto dynafed = test::unhex(vectors[1]["hex"]);
    EXPECT_FALSE(BlockHeader::parse(base::ByteSpan{legacy}.first(legacy.size() - 1)));
    // The fixed part is 76 bytes: version 4, two hashes of 32, time 4 and height 4, so 75 cuts
    // into the height.
    EXPECT_FALSE(BlockHeader::parse(base::ByteSpan{legacy}.first(75)));
    auto trailing = legacy;
    trailing.push_back(0);
    EXPECT_EQ(BlockHeader::parse(trailing).error().text(), "trailing bytes after block header");
    dynafed[76] = 7;  // the current parameter entry's type byte
    EXPECT_EQ(BlockHeader::parse(dynafed).error().text(), "unknown dynafed parameter type");
    EXPECT_FALSE(parse_block_headers(base::ByteSpan{legacy}.first(100)));
}

}  // namespace
}  // namespace corvanta::liquid
