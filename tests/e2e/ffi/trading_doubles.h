#pragma once
// The fixture of the tests of the trading server's side through the C interface: the
// trading-server double (its swap desk too) and the Electrum double as the local Liquid
// set-up.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {

/// The trading-server and Electrum doubles as the local Liquid set-up, the Electrum double
/// shown the wallet's outputs, and an empty work directory for the fixture's `client`.
class TradingDoublesFixture : public testing::Test, public FfiEvents {
protected:
    /// `name` names the work directory.
    explicit TradingDoublesFixture(std::string name, EventWaits waits = {}) : FfiEvents{waits}, m_name{std::move(name)}
    {
    }

    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir(m_name);
        // The Electrum double opens the wallet's outputs with its blinding key when it
        // checks a broadcast; the desk's own outputs are explicit.
        show_wallet_to(electrum);
        if (HasFatalFailure()) return;
        recorder::drain();
    }
    void TearDown() override
    {
        // The client library has no stop: its worker outlives the test. The doubles go first
        // and the worker is given time to take in the lost links, so it is not still logging
        // them while the process exits.
        trading.process().kill();
        electrum.process().kill();
        std::this_thread::sleep_for(1500ms);
        remove_work_dir(work_dir);
    }

    /// The market requests of one kind that the trading double received.
    std::vector<nlohmann::json> market_requests(const std::string& kind)
    {
        return FfiEvents::market_requests(trading, kind);
    }

    /// Gives the swap desk outputs of its own, 0.5 L-BTC and `value` of `asset` (mined), so
    /// its swaps are real and can be broadcast.
    void fund_desk(const std::string& asset = USDT, std::int64_t value = 5'000'000'000)
    {
        fund_swap_desk(trading, electrum, asset, value);
    }

    /// The txids of the swaps the wallet signed as maker, once there is one (none within 30 s: empty).
    nlohmann::json maker_signed_txids()
    {
        nlohmann::json txids;
        for (auto limit = std::chrono::steady_clock::now() + 30s;
             (txids = trading.control({{"cmd", "swap_done"}})["maker_signed"]).empty() &&
             std::chrono::steady_clock::now() < limit;
             std::this_thread::sleep_for(100ms)) {}
        return txids;
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    std::filesystem::path work_dir;

private:
    std::string m_name;
};

}  // namespace corvanta::test
