/*
 * Compares the links to transactions, assets and addresses with full literal URLs, so a change to
 * the host, the network segment or the order of the parts shows up here.
 */
#include "app/kit/rules/explorer_links.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta::app::kit::rules {
namespace {

const std::string TXID = "3f8b0c1ad1e5a0b8f2c4d6e8a0b2c4d6e8f0a2b4c6d8e0f2a4b6c8d0e2f4a6b8";

TEST(ExplorerLinks, AddTheNetworkPathAndTheItem)
{
    struct Case {
        std::string url;
        std::string expected;
    };
    // For transactions the two flags choose the segment: true, true gives liquidtestnet; true,
    // false gives liquid; false, true gives testnet; and false, false gives none. The blinded
    // fragment appears only where its text is passed. A base given as the last argument replaces
    // the host, and the network segment still follows it.
    const Case cases[] = {
        {generateTxidUrl(TXID, true, true, "abc"), "https://blockstream.info/liquidtestnet/tx/" + TXID + "/#blinded=abc"},
        {generateTxidUrl(TXID, true, false), "https://blockstream.info/liquid/tx/" + TXID},
        {generateTxidUrl(TXID, false, false), "https://blockstream.info/tx/" + TXID},
        {generateTxidUrl(TXID, false, true), "https://blockstream.info/testnet/tx/" + TXID},
        {generateAssetUrl("ab12", false), "https://blockstream.info/liquid/asset/ab12"},
        {generateAssetUrl("ab12", true), "https://blockstream.info/liquidtestnet/asset/ab12"},
        {generateAddressUrl("tlq1qq", true), "https://blockstream.info/liquidtestnet/address/tlq1qq"},
        {generateAddressUrl("lq1qq", false, "http://127.0.0.1:3000"), "http://127.0.0.1:3000/liquid/address/lq1qq"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.url, c.expected);
    EXPECT_TRUE(generateTxidUrl(TXID, true, true, "abc").ends_with("/liquidtestnet/tx/" + TXID + "/#blinded=abc"));
}

}  // namespace
}  // namespace corvanta::app::kit::rules
