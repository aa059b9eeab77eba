/*
 * Builds filled-in protocol records for the tests and fixes the time zone they run in. The
 * builders share no state and return their records by value, so a test can alter one freely before
 * storing it. Optional parts are set only when the caller gives them, so tests can tell absent
 * from empty. The time zone is registered during static initialisation and applied before the
 * first test.
 */
#include "tests/app/wallet/wallet_fixtures.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace corvanta::app::wallet::testing {

namespace {

// Dates in the tests are read in UTC whatever the machine's zone.
class UtcEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The 1 overwrites a TZ that is already set; tzset() then makes the C library take it up.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// GoogleTest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] const auto* const utc = ::testing::AddGlobalTestEnvironment(new UtcEnvironment);

}  // namespace

std::string assetIdOf(char digit)
{
    return std::string(64, digit);
}

proto::Asset makeAsset(const std::string& id, const std::string& ticker, unsigned precision, const std::string& name)
{
    proto::Asset asset;
    asset.set_asset_id(id);
    asset.set_name(name.empty() ? ticker + " name" : name);
    asset.set_ticker(ticker);
    asset.set_icon("");
    asset.set_precision(precision);
    asset.set_instant_swaps(false);
    asset.set_swap_market(false);
    asset.set_amp_market(false);
    asset.set_unregistered(false);
    return asset;
}

AssetMap standardAssets()
{
    AssetMap map;
    map.addAsset(LBTC, makeAsset(LBTC, "L-BTC", 8, "Liquid Bitcoin"));
    map.addAsset(USDT, makeAsset(USDT, "USDt", 2, "Tether USD"));
    return map;
}

proto::TransItem makeTx(const std::string& txid, std::int64_t createdAt, Balances balances, std::int64_t fee,
                        std::optional<std::pair<unsigned, unsigned>> confs, const std::string& memo)
{
    proto::TransItem item;
    item.set_id(txid);
    item.set_created_at(createdAt);
    // Without a pair the record stays absent, which differs from 0 of 0.
    if (confs) {
        item.mutable_confs()->set_count(confs->first);
        item.mutable_confs()->set_total(confs->second);
    }
    // Creates the transaction even when there are no balances.
    auto* tx = item.mutable_tx();
    tx->set_txid(txid);
    tx->set_network_fee(fee);
    tx->set_vsize(100);
    tx->set_memo(memo);
    for (const auto& [asset, amount] : balances) {
        auto* balance = tx->add_balances();
        balance->set_asset_id(asset);
        balance->set_amount(amount);
    }
    return item;
}

proto::TransItem makePeg(const std::string& id, std::int64_t createdAt, bool isPegIn, const std::string& txidSend,
                         std::optional<std::string> txidRecv, std::int64_t amountSend, std::int64_t amountRecv)
{
    proto::TransItem item;
    item.set_id(id);
    item.set_created_at(createdAt);
    auto* peg = item.mutable_peg();
    peg->set_is_peg_in(isPegIn);
    peg->set_amount_send(amountSend);
    peg->set_amount_recv(amountRecv);
    peg->set_addr_send("bc1send");
    peg->set_addr_recv("lq1recv");
    peg->set_txid_send(txidSend);
    // An empty string still counts as present.
    if (txidRecv) peg->set_txid_recv(*txidRecv);
    return item;
}

}  // namespace corvanta::app::wallet::testing
