#pragma once
// A large wallet history for the Qt Quick benchmarks: the network's two assets and `count`
// entries a minute apart (receipts, sends, swaps; the newest ten unconfirmed), as the
// library's one update.

#include "app/messages/message_glue.h"
#include "bench/app/network_assets.h"
#include "bench/app/quick_program.h"

#include <cstdint>
#include <string>

namespace corvanta::app::bench {

namespace proto = corvanta::proto;

inline proto::Asset asset(const char* id, const char* ticker)
{
    proto::Asset a;
    a.set_asset_id(id);
    a.set_name(ticker);
    a.set_ticker(ticker);
    a.set_icon("");
    a.set_precision(8);
    a.set_instant_swaps(false);
    a.set_swap_market(false);
    a.set_amp_market(false);
    a.set_unregistered(false);
    return a;
}

/// Makes the network's two assets known to the program, as the library's first updates
/// do.
inline void addNetworkAssets(QuickProgram& program)
{
    program.state.assets().setSpecialAssetIds(QString::fromLatin1(LBTC), QString::fromLatin1(USDT),
                                              QString(64, QLatin1Char('e')));
    program.wallet.addAsset(asset(LBTC, "L-BTC"));
    program.wallet.addAsset(asset(USDT, "USDt"));
}

/// The txid of the history's entry `i`.
inline std::string txidOf(int i)
{
    return std::to_string(1'000'000 + i) + std::string(57, 'a');
}

/// `count` entries a minute apart: receipts, sends, swaps; the newest ten unconfirmed.
inline proto::From_UpdatedTxs history(int count)
{
    proto::From_UpdatedTxs updated;
    for (int i = 0; i < count; ++i) {
        proto::TransItem* item = updated.add_items();
        const std::string txid = txidOf(i);
        item->set_id(txid);
        item->set_created_at(1'700'000'000'000 + static_cast<std::int64_t>(i) * 60'000);
        if (i >= count - 10) {
            item->mutable_confs()->set_count(1);
            item->mutable_confs()->set_total(2);
        }
        proto::Tx* tx = item->mutable_tx();
        tx->set_txid(txid);
        tx->set_network_fee(250);
        tx->set_vsize(150);
        tx->set_memo("");
        auto* first = tx->add_balances();
        first->set_asset_id(LBTC);
        switch (i % 3) {
        case 0:
            first->set_amount(100'000 + i);
            break;
        case 1:
            first->set_amount(-(50'000 + i) - 250);
            break;
        default: {
            first->set_amount(-(20'000 + i) - 250);
            auto* second = tx->add_balances();
            second->set_asset_id(USDT);
            second->set_amount(7'000'000 + i);
            break;
        }
        }
    }
    return updated;
}

}  // namespace corvanta::app::bench
