#pragma once
// Waiting for the events a client started through the C interface posts: decoded as they
// come, kept until a test takes the one it waits for.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "client/wallet/helpers.h"
#include "tests/e2e/ffi/library.h"
#include "tests/support/child_process.h"

namespace corvanta::test {

using namespace std::chrono_literals;
using protocol::From;
using protocol::To;

/// The network code of the local Liquid set-up the doubles stand in for.
inline constexpr std::int32_t LOCAL_LIQUID = 4;
/// The wallet every end-to-end test logs in with.
inline constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
/// The wallet's regular and AMP accounts.
inline constexpr std::int32_t REG = 1;
inline constexpr std::int32_t AMP = 2;
/// Which asset of a market an amount is in, and a trade's side, as the protocol numbers them.
inline constexpr std::int32_t BASE = 1;
inline constexpr std::int32_t QUOTE = 2;
inline constexpr std::int32_t SELL = 1;
inline constexpr std::int32_t BUY = 2;
/// L-BTC and USDt as the trading-server double names them.
inline constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

/// How a fixture waits for events.
struct EventWaits {
    /// How long a wait lasts unless the call names its own limit.
    std::chrono::milliseconds limit = 60s;
    /// How long one look at the recording port waits for a new event.
    std::chrono::milliseconds poll = 200ms;
    /// Whether a wait that ends empty-handed fails the test (unless the call says otherwise).
    bool required = true;
    /// Whether events nobody waited for stay for later waits (or are dropped at each wait).
    bool keep_others = true;
    /// Whether a failed wait names the events still waiting.
    bool name_pending = false;
};

/// The events of the fixture's `client`, to be mixed into a test fixture.
class FfiEvents {
public:
    explicit FfiEvents(EventWaits waits = {}) : m_waits{waits} {}

protected:
    template <typename M>
    using Value = decltype(M::value);
    template <typename M>
    using Accept = std::function<bool(const Value<M>&)>;

    /// An empty work directory of this process for the fixture named `name`.
    static std::filesystem::path fresh_work_dir(const std::string& name)
    {
        auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    /// Points the local Liquid set-up at the trading-server and Electrum doubles.
    static void use_local_doubles(int trading_port, int electrum_port)
    {
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading_port).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum_port).c_str(), 1);
    }

    /// Has the Electrum double open the wallet's outputs with the wallet's master blinding key,
    /// and the outputs blinded to `blinding_keys` (hex) too.
    static void show_wallet_to(LocalPeer& electrum, const std::vector<std::string>& blinding_keys = {})
    {
        const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
        ASSERT_TRUE(master);
        nlohmann::json watch = {{"cmd", "watch"}, {"slip77", master->to_hex()}};
        if (!blinding_keys.empty()) watch["blinding_keys"] = blinding_keys;
        electrum.control(watch);
    }

    /// The "Market" requests of kind `kind` the trading double received so far.
    static std::vector<nlohmann::json> market_requests(LocalPeer& trading, const std::string& kind)
    {
        std::vector<nlohmann::json> out;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "Market" && r["params"].contains(kind)) out.push_back(r["params"][kind]);
        return out;
    }

    /// Whether the Electrum double is handed the transaction `txid` within `limit`.
    static bool broadcast_reaches(LocalPeer& electrum, const std::string& txid, std::chrono::milliseconds limit = 30s)
    {
        for (const auto until = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(100ms)) {
            const nlohmann::json state = electrum.control({{"cmd", "state"}});
            for (const auto& b : state["broadcasts"]) {
                if (b.value("txid", std::string{}) == txid) return true;
            }
            if (std::chrono::steady_clock::now() >= until) return false;
        }
    }

    /// Gives the trading double's swap desk outputs of its own, 0.5 L-BTC and `value` of
    /// `asset` (mined), so its swaps are real and can be broadcast; with `reset`, the desk
    /// forgets the outputs it had.
    static void fund_swap_desk(LocalPeer& trading, LocalPeer& electrum, const std::string& asset, std::int64_t value,
                               bool reset = false)
    {
        using nlohmann::json;
        const auto address = trading.control({{"cmd", "swap_fund_address"}}).get<std::string>();
        const json outputs = json::array({{{"address", address}, {"value", 50'000'000}, {"asset", POLICY}},
                                          {{"address", address}, {"value", value}, {"asset", asset}}});
        const auto txid = electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"];
        json fund = {{"cmd", "swap_fund"},
                     {"utxos",
                      json::array({{{"txid", txid}, {"vout", 0}, {"asset", POLICY}, {"value", 50'000'000}},
                                   {{"txid", txid}, {"vout", 1}, {"asset", asset}, {"value", value}}})}};
        if (reset) fund["reset"] = true;
        trading.control(fund);
    }

    void send(To::Msg::Variant msg) { ClientLibrary::get().send(client, std::move(msg)); }

    /// Logs `client` in with MNEMONIC; the answer, or none when it did not come in time.
    std::optional<Value<From::Msg::Login>> log_in()
    {
        To::Login login;
        login.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{MNEMONIC}}};
        send(To::Msg::Login{.value = std::move(login)});
        return wait_for<From::Msg::Login>();
    }

    /// Starts `client` on the local Liquid set-up with `work_dir` and logs it in with MNEMONIC:
    /// whether the login succeeded in time.
    bool start_and_log_in(const std::filesystem::path& work_dir)
    {
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        auto answer = log_in();
        return answer && std::holds_alternative<From::Login::Result::Success>(answer->result);
    }

    /// Whether the market session opens: a list with markets in it arrives.
    bool market_opens()
    {
        return wait_for<From::Msg::MarketList>([](const auto& list) { return !list.markets.empty(); }).has_value();
    }

    /// A receive address of `account`, or empty when none came in time.
    std::string recv_address(std::int32_t account = REG)
    {
        send(To::Msg::GetRecvAddress{.value = account});
        auto answer = wait_for<From::Msg::RecvAddress>([&](const auto& a) { return a.account == account; });
        return answer ? answer->addr.addr : std::string{};
    }

    /// Asks for instant-swap quotes of `amount` (in the `asset_type` side of `pair`), as the UI
    /// does: a subscription it tells apart from earlier ones by `sub_id`.
    void start_quotes(std::int32_t asset_type, std::uint64_t amount, std::int32_t trade_dir, std::int64_t sub_id,
                      protocol::AssetPair pair = {POLICY, USDT})
    {
        To::StartQuotes start;
        start.asset_pair = std::move(pair);
        start.asset_type = asset_type;
        start.amount = amount;
        start.trade_dir = trade_dir;
        start.instant_swap = true;
        start.client_sub_id = sub_id;
        send(To::Msg::StartQuotes{.value = start});
    }

    /// The next quote of subscription `sub_id`, of whatever kind.
    std::optional<Value<From::Msg::Quote>> quote_of_subscription(std::int64_t sub_id,
                                                                 std::optional<std::chrono::milliseconds> limit = {})
    {
        return wait_for<From::Msg::Quote>([sub_id](const auto& q) { return q.client_sub_id == sub_id; }, limit);
    }

    /// Sells `amount` L-BTC for USDt by instant swap: the first quote of subscription `sub_id`.
    std::optional<Value<From::Msg::Quote>> sell_quote(std::uint64_t amount, std::int64_t sub_id)
    {
        start_quotes(BASE, amount, SELL, sub_id);
        return quote_of_subscription(sub_id);
    }

    /// Accepts quote `quote_id`: the answer to it.
    std::optional<Value<From::Msg::AcceptQuote>> accept_quote(std::uint64_t quote_id)
    {
        send(To::Msg::AcceptQuote{.value = {.quote_id = quote_id}});
        return wait_for<From::Msg::AcceptQuote>([quote_id](const auto& a) { return a.quote_id == quote_id; });
    }

    /// Submits an online order of `base_amount` on `pair` at `price`, for ten minutes: the answer.
    std::optional<Value<From::Msg::OrderSubmit>> submit_order(protocol::AssetPair pair, std::uint64_t base_amount,
                                                              double price, std::int32_t trade_dir)
    {
        To::OrderSubmit submit;
        submit.asset_pair = std::move(pair);
        submit.base_amount = base_amount;
        submit.price = price;
        submit.trade_dir = trade_dir;
        submit.ttl_seconds = 600;
        send(To::Msg::OrderSubmit{.value = submit});
        return wait_for<From::Msg::OrderSubmit>();
    }

    /// Collects the events posted within `limit` (at least one look at the port).
    void collect(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        do {
            take_in(recorder::drain());
            wait_once();
        } while (std::chrono::steady_clock::now() < until);
    }

    /// Takes the first waiting event of type M that satisfies `accept`.
    template <typename M>
    std::optional<Value<M>> take(const Accept<M>& accept = {})
    {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (auto* m = std::get_if<M>(&it->msg); m && (!accept || accept(m->value))) {
                auto value = std::move(m->value);
                pending.erase(it);
                return value;
            }
        }
        return std::nullopt;
    }

    /// Waits for an event of type M that satisfies `accept` and takes it; other events stay
    /// (unless the fixture drops them). Without a `limit` or `required`, the fixture's own apply.
    template <typename M>
    std::optional<Value<M>> wait_for(Accept<M> accept = {}, std::optional<std::chrono::milliseconds> limit = {},
                                     std::optional<bool> required = {})
    {
        const auto until = std::chrono::steady_clock::now() + limit.value_or(m_waits.limit);
        for (;;) {
            take_in(recorder::drain());
            auto found = take<M>(accept);
            if (!m_waits.keep_others) pending.clear();
            if (found) return found;
            if (std::chrono::steady_clock::now() >= until) break;
            wait_once();
        }
        if (required.value_or(m_waits.required))
            ADD_FAILURE() << "waited in vain for " << M::VARIANT_NAME << pending_names();
        return std::nullopt;
    }

    /// Whether an event of type M arrives in time (taken; later ones of that type stay).
    template <typename M>
    bool arrives(std::optional<std::chrono::milliseconds> limit = {})
    {
        return wait_for<M>({}, limit).has_value();
    }
    /// Whether an event of type M that `accept` picks arrives in time.
    template <typename M>
    bool arrives(Accept<M> accept, std::optional<std::chrono::milliseconds> limit = {})
    {
        return wait_for<M>(std::move(accept), limit).has_value();
    }

    /// Balances by asset id.
    static std::map<std::string, std::int64_t> as_map(const std::vector<protocol::Balance>& balances)
    {
        std::map<std::string, std::int64_t> out;
        for (const auto& b : balances) out[b.asset_id] = b.amount;
        return out;
    }

    /// Whether the regular account's balances come to be `expected`.
    bool balances_become(const std::map<std::string, std::int64_t>& expected)
    {
        return wait_for<From::Msg::BalanceUpdate>([&](const From::BalanceUpdate& update) {
                   return update.account == REG && as_map(update.balances) == expected;
               }).has_value();
    }

    /// True when no event of type M arrives within `span`.
    template <typename M>
    bool stays_away(std::chrono::milliseconds span)
    {
        collect(span);
        return !take<M>();
    }

    std::uint64_t client = 0;
    std::vector<From> pending;

private:
    void take_in(std::vector<From> events)
    {
        for (auto& from : events) pending.push_back(std::move(from));
    }
    void wait_once()
    {
        for (const auto id : recorder::wait_ids(1, m_waits.poll)) pending.push_back(recorder::decode_and_free(id));
    }
    std::string pending_names() const
    {
        if (!m_waits.name_pending) return {};
        std::string names;
        for (const auto& from : pending) {
            std::visit(
                [&]<typename Alt>(const Alt&) {
                    if constexpr (!std::same_as<Alt, std::monostate>) names += std::string{Alt::VARIANT_NAME} + " ";
                },
                from.msg);
        }
        return "; seen: " + names;
    }

    EventWaits m_waits;
};

}  // namespace corvanta::test
