// The history items of a wallet whose coins sit on both its native and its nested addresses,
// through the C interface against the Electrum double: every item's virtual size is the
// transaction's weight over four (the weight taken from wallycore), and its per-output list
// names the wallet's own inputs in input order, then its own outputs in output order, whichever
// kind of address each one belongs to.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <thread>

#include "liquid/descriptor/descriptor.h"
#include "liquid/tx/transaction.h"
#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"
#include "tests/support/oracle.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* ISSUED = "5ac9f65c0efcc4775e0baec4ec03abdde22473cd3cf33c0419ca290e0751b225";

class HistoryThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        work_dir = fresh_work_dir("history-ffi");
        show_wallet_to(electrum);
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    static const protocol::Tx* tx_of(const From::UpdatedTxs& txs, const std::string& txid)
    {
        for (const auto& item : txs.items) {
            if (item.id == txid) return &std::get<protocol::TransItem::Item::Tx>(item.item).value;
        }
        return nullptr;
    }

    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
};

TEST_F(HistoryThroughFfi, ItemsOfNativeAndNestedCoinsHaveTheirWeightSizeAndTransactionOrder)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    auto login = log_in();
    ASSERT_TRUE(login);
    const auto* keys = std::get_if<From::Login::Result::Success>(&login->result);
    ASSERT_NE(keys, nullptr);
    auto nested = liquid::CtDescriptor::parse(keys->value.nested_segwit_descriptor.view());
    ASSERT_TRUE(nested);
    const auto nested_address = [&](std::uint32_t index) { return nested->address(liquid::Network::liquid, 0, index).value(); };

    // One payment to the wallet, its outputs alternating between the two kinds of address.
    const std::string native0 = recv_address();
    const std::string native1 = recv_address();
    struct Paid {
        std::string address;
        std::string asset;
        std::int64_t value;
    };
    const std::vector<Paid> paid = {{nested_address(0), POLICY, 100'000},
                                    {native0, POLICY, 200'000},
                                    {nested_address(1), ISSUED, 7'000},
                                    {native1, POLICY, 300'000}};
    json outputs = json::array();
    for (const auto& p : paid) outputs.push_back({{"address", p.address}, {"value", p.value}, {"asset", p.asset}});
    const auto funding = electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"].get<std::string>();
    ASSERT_TRUE(balances_become({{POLICY, 600'000}, {ISSUED, 7'000}}));

    // Every coin spent at once, to a nested address of the wallet: change comes back to a
    // native one.
    send(To::Msg::LoadUtxos{.value = REG});
    auto utxos = wait_for<From::Msg::LoadUtxos>();
    ASSERT_TRUE(utxos);
    ASSERT_EQ(utxos->utxos.size(), 4u);
    std::map<liquid::OutPoint, protocol::Balance> coins;
    To::Msg::CreateTx request;
    for (const auto& u : utxos->utxos) {
        request.value.utxos.push_back({.txid = u.txid, .vout = u.vout});
        coins[{liquid::Txid::from_display_hex(u.txid).value(), u.vout}] = {u.asset_id, static_cast<std::int64_t>(u.amount)};
    }
    request.value.addressees.push_back({nested_address(2), 50'000, POLICY});
    send(std::move(request));
    auto created = wait_for<From::Msg::CreateTxResult>();
    ASSERT_TRUE(created);
    const auto* made = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
    ASSERT_NE(made, nullptr) << std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value;
    send(To::Msg::SendTx{.value = {.id = made->value.id}});
    auto sent = wait_for<From::Msg::SendResult>();
    ASSERT_TRUE(sent);
    const auto* sent_item = std::get_if<From::SendResult::Result::TxItem>(&sent->result);
    ASSERT_NE(sent_item, nullptr) << std::get<From::SendResult::Result::ErrorMsg>(sent->result).value;
    // Signed nested inputs carry a script signature, which the transaction id covers.
    const std::string spend = sent_item->value.id;
    electrum.control({{"cmd", "mine"}});

    // What the spend gave back to the wallet, by output.
    std::map<std::uint32_t, protocol::Balance> returned;
    const auto spend_seen = [&] {
        send(To::Msg::LoadUtxos{.value = REG});
        auto now = wait_for<From::Msg::LoadUtxos>();
        returned.clear();
        if (!now) return false;
        for (const auto& u : now->utxos) {
            if (u.txid == spend) returned[u.vout] = {u.asset_id, static_cast<std::int64_t>(u.amount)};
        }
        return returned.size() == 3;  // the payment, the L-BTC change and the issued asset's change
    };
    for (auto until = std::chrono::steady_clock::now() + 30s; !spend_seen() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(200ms);
    ASSERT_EQ(returned.size(), 3u);

    auto txs = wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& t) {
        const auto* item = tx_of(t, spend);
        return tx_of(t, funding) && item && item->balances_all.size() == 7;
    });
    ASSERT_TRUE(txs);

    auto& oracle = Oracle::shared();
    for (const auto& txid : {funding, spend}) {
        SCOPED_TRACE(txid);
        const auto hex = electrum.control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>();
        const auto described = oracle.call("tx_describe", {{"hex", hex}});
        const auto weight = described["weight"].get<std::int64_t>();
        const auto discounted = (weight - described["discount"].get<std::int64_t>() + 3) / 4;
        const auto* item = tx_of(*txs, txid);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->vsize, (weight + 3) / 4);
        EXPECT_EQ(item->vsize, described["vsize"].get<std::int64_t>());
        // Confidential outputs make the discounted size far smaller: the two must not be mixed up.
        EXPECT_GT(item->vsize, 3 * discounted);

        // The wallet's inputs in the transaction's input order, then its outputs in output order.
        std::vector<protocol::Balance> expected;
        const auto tx = liquid::Transaction::from_hex(hex);
        ASSERT_TRUE(tx);
        for (const auto& in : tx->inputs) {
            if (auto coin = coins.find(in.prevout); coin != coins.end())
                expected.push_back({coin->second.asset_id, -coin->second.amount});
        }
        if (txid == funding) {
            for (const auto& p : paid) expected.push_back({p.asset, p.value});
        } else {
            for (const auto& [vout, balance] : returned) expected.push_back(balance);
        }
        const auto text = [](const std::vector<protocol::Balance>& list) {
            std::vector<std::string> out;
            for (const auto& b : list) out.push_back(b.asset_id.substr(0, 8) + " " + std::to_string(b.amount));
            return out;
        };
        EXPECT_EQ(text(item->balances_all), text(expected));
    }
}

}  // namespace
}  // namespace corvanta::test
