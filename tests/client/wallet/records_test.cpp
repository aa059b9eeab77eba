/*
 * Checks how wallet records are turned into protocol values, and how two settings are derived: the
 * Electrum endpoint and the store directory name. The transaction, balance and address tests build
 * their records by hand, with no wallet or connection, and compare the converted result. Their
 * asset ids come from a one-byte fill, so the expected sort order can be read off the numbers. The
 * endpoint test changes environment variables of the whole process, so it has to clear them again
 * before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "client/wallet/electrum_server.h"
#include "client/wallet/records.h"
#include "client/wallet/single_sig.h"

namespace corvanta::client::wallet {
namespace {

// With the same byte throughout, ids sort by their fill, and reversing the bytes for display
// changes nothing.
liquid::AssetId asset(std::uint8_t fill)
{
    liquid::AssetId::Array bytes{};
    bytes.fill(fill);
    return liquid::AssetId{bytes};
}

// Both Secret<32> arguments stay at their default, as the sums under test depend on the asset and
// the value alone.
wallet_kit::TxOutSecrets secrets(std::uint8_t fill, std::uint64_t value)
{
    return wallet_kit::TxOutSecrets{asset(fill), base::Secret<32>{}, base::Secret<32>{}, value};
}

TEST(TransItem, BalancesPerAssetInputsFirstAndZeroSums)
{
    WalletTx tx;
    tx.txid = liquid::Txid{liquid::Txid::Array{1}};
    tx.block_height = 0;
    tx.created_at_ms = 1'700'000'000'000;
    tx.network_fee = 250;
    tx.vsize = 1234;
    // Asset 2 goes in ahead of asset 1, so an ascending result shows sorting and not insertion
    // order.
    tx.inputs.push_back(secrets(2, 1000));
    tx.inputs.push_back(secrets(1, 500));
    tx.outputs.push_back(secrets(2, 700));
    tx.outputs.push_back(secrets(1, 500));
    const auto item = to_trans_item(tx, 10, {{tx.txid, "rent"}});
    EXPECT_EQ(item.id, tx.txid.to_display_hex());
    EXPECT_EQ(item.created_at, 1'700'000'000'000);
    const auto& body = std::get<protocol::TransItem::Item::Tx>(item.item).value;
    EXPECT_EQ(body.memo, "rent");
    EXPECT_EQ(body.network_fee, 250);
    EXPECT_EQ(body.vsize, 1234);
    // Ascending asset bytes; the self-transfer of asset 1 stays as a zero entry.
    ASSERT_EQ(body.balances.size(), 2u);
    EXPECT_EQ(body.balances[0], (protocol::Balance{asset(1).to_display_hex(), 0}));
    // Outputs minus inputs: 700 - 1000 = -300 for asset 2, and 500 - 500 = 0 for asset 1.
    EXPECT_EQ(body.balances[1], (protocol::Balance{asset(2).to_display_hex(), -300}));
    // This list is not summed: the inputs come first, negated and in their own order, then the
    // outputs.
    ASSERT_EQ(body.balances_all.size(), 4u);
    EXPECT_EQ(body.balances_all[0].amount, -1000);
    EXPECT_EQ(body.balances_all[1].amount, -500);
    EXPECT_EQ(body.balances_all[2].amount, 700);
}

TEST(TransItem, ConfirmationsFromHeightAndTip)
{
    struct Case {
        std::uint32_t height;
        std::uint32_t tip;
        std::optional<std::uint32_t> count;  // none: confirmed, no confs
    };
    // A mined transaction counts tip - height + 1, so 100/100 gives 1. 99/100 gives 2, which
    // reaches the total, and confs is then absent. Height 0 means unconfirmed, and a height above
    // the tip (101/100) also counts as 0 where a plain unsigned subtraction would wrap.
    for (const auto& c : {Case{0, 100, 0}, Case{101, 100, 0}, Case{100, 100, 1}, Case{99, 100, std::nullopt},
                          Case{1, 100, std::nullopt}}) {
        WalletTx tx;
        tx.block_height = c.height;
        const auto item = to_trans_item(tx, c.tip, {});
        if (c.count) {
            ASSERT_TRUE(item.confs) << c.height << "/" << c.tip;
            EXPECT_EQ(item.confs->count, *c.count);
            EXPECT_EQ(item.confs->total, 2u);
        } else {
            EXPECT_FALSE(item.confs) << c.height << "/" << c.tip;
        }
    }
}

TEST(TransItem, OverflowingSumsSaturate)
{
    WalletTx tx;
    // This value alone is beyond the signed 64-bit range, and adding 5 in unsigned arithmetic
    // would wrap to 4. The balance has to stop at the int64 maximum.
    tx.outputs.push_back(secrets(1, std::numeric_limits<std::uint64_t>::max()));
    tx.outputs.push_back(secrets(1, 5));
    const auto item = to_trans_item(tx, 0, {});
    EXPECT_EQ(std::get<protocol::TransItem::Item::Tx>(item.item).value.balances[0].amount,
              std::numeric_limits<std::int64_t>::max());
}

TEST(Balances, SumPerAssetInKeyOrderAndUtxoRecords)
{
    UtxoMap map;
    WalletUtxo a;
    a.secrets = secrets(3, 40);
    a.address = "addr-a";
    a.is_internal = true;
    a.is_confidential = true;
    WalletUtxo b;
    b.secrets = secrets(3, 2);
    WalletUtxo c;
    c.secrets = secrets(1, 9);
    map[asset(3)].push_back(std::move(a));
    map[asset(3)].push_back(std::move(b));
    map[asset(1)].push_back(std::move(c));
    const auto balances = utxo_balances(map);
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_EQ(balances[0], (protocol::Balance{asset(1).to_display_hex(), 9}));
    EXPECT_EQ(balances[1], (protocol::Balance{asset(3).to_display_hex(), 42}));
    const auto utxos = to_protocol_utxos(map);
    ASSERT_EQ(utxos.size(), 3u);
    // Index 0 belongs to asset 1, so a, the first coin pushed under asset 3, lands at index 1.
    EXPECT_EQ(utxos[1].address, "addr-a");
    EXPECT_TRUE(utxos[1].is_internal);
    EXPECT_TRUE(utxos[1].is_confidential);
    EXPECT_TRUE(utxo_balances({}).empty());
}

TEST(Addresses, ScriptTypeByAccountType)
{
    WalletAddress native;
    native.account_type = AccountType::native_segwit;
    WalletAddress nested;
    nested.account_type = AccountType::nested_segwit;
    EXPECT_EQ(to_protocol_address(native).script_type, static_cast<std::int32_t>(protocol::ScriptType::P2WPKH));
    EXPECT_EQ(to_protocol_address(nested).script_type, static_cast<std::int32_t>(protocol::ScriptType::P2SH));
}

TEST(ElectrumServerChoice, LocalEnvironmentsUseLoopbackOverridesOnly)
{
    ::unsetenv("CORVANTA_LOCAL_ELECTRUM_HOST");
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", "41234", 1);
    auto local = electrum_endpoint(env::Env::local_liquid, {});
    ASSERT_TRUE(local);
    EXPECT_EQ(local->host, "127.0.0.1");
    EXPECT_EQ(local->port, 41234);
    EXPECT_FALSE(local->use_tls);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_HOST", "10.0.0.7", 1);  // not loopback: ignored
    EXPECT_EQ(electrum_endpoint(env::Env::local_liquid, {})->host, "127.0.0.1");
    ::setenv("CORVANTA_LOCAL_ELECTRUM_HOST", "127.0.0.2", 1);
    EXPECT_EQ(electrum_endpoint(env::Env::local_liquid, {})->host, "127.0.0.2");
    ::unsetenv("CORVANTA_LOCAL_ELECTRUM_HOST");
    ::unsetenv("CORVANTA_LOCAL_ELECTRUM_PORT");

    // The environment variables never move a production wallet.
    auto prod = electrum_endpoint(env::Env::prod, {});
    ASSERT_TRUE(prod);
    EXPECT_TRUE(prod->use_tls);
    EXPECT_EQ(prod->port, 12001);
    EXPECT_EQ(electrum_endpoint(env::Env::testnet, {})->port, 12002);
    // The choice carries an empty host and port 0, so the 12002 expected below can come only from
    // the fallback.
    const auto regional = electrum_endpoint(env::Env::testnet, {ElectrumServer::Kind::corvanta_cn, {}, 0, false});
    ASSERT_TRUE(regional);  // no regional testnet server: the product's own
    EXPECT_EQ(regional->host, electrum_endpoint(env::Env::testnet, {})->host);
    EXPECT_EQ(regional->port, 12002);
    // A custom choice is taken as given, even in production.
    auto custom = electrum_endpoint(env::Env::prod, {ElectrumServer::Kind::custom, "my.host", 50001, false});
    EXPECT_EQ(custom->host, "my.host");
    EXPECT_EQ(custom->port, 50001);
}

TEST(StoreDirName, StablePerAccountKey)
{
    std::array<std::uint8_t, 78> key{};
    key[5] = 1;
    const auto name = store_dir_name(key);
    // Written out in hex, the 78-byte key would take 156 characters, so a 64-character name is not
    // the key itself.
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name, store_dir_name(key));
    key[6] = 2;
    EXPECT_NE(name, store_dir_name(key));
}

}  // namespace
}  // namespace corvanta::client::wallet
