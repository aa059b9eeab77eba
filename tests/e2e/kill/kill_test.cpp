// The library's process killed at random points of the moments that matter most: a send
// (from To.CreateTx to the broadcast's answer), an instant swap (from the accept to the swap
// showing in the wallet) and a settings change (a memo and a receive address, each saved).
// The library runs in a host process of its own (this binary started with --library-host),
// against the Electrum and trading-server doubles; the driver kills it with SIGKILL, looks
// at the settings file it left, starts it again and holds the reopened wallet to what the
// Electrum double's chain says the wallet owns: every transaction once, every unspent
// output spendable, none spent twice, the balances exact.
//
// CORVANTA_KILLS sets the kills per moment that land inside the moment (default 4);
// tests/e2e/kill/run_kills.sh runs the long count. CORVANTA_KILL_DEBUG=1 prints each kill
// and each comparison with the chain.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/outside_address.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* HOST_FLAG = "--library-host";

// ---------------------------------------------------------------------------------------
// The library host: one life of the library, driven by one JSON command per stdin line.
// Its answers are stdout lines that start with '@' (anything else is a test's own output).

class Host : public FfiEvents {
public:
    Host() : FfiEvents{{.limit = 60s, .required = false}} {}

    int run(const fs::path& work_dir)
    {
        if (!start_and_log_in(work_dir)) return say_fault("the wallet did not log in");
        if (!wait_for<From::Msg::WalletLoaded>()) return say_fault("the wallet did not load");
        if (!wait_for<From::Msg::SyncComplete>()) return say_fault("the first sync did not complete");
        say({{"ready", true}});
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty()) continue;
            const json command = json::parse(line, nullptr, false);
            if (!command.is_object()) return say_fault("unreadable command: " + line);
            const auto cmd = command.value("cmd", std::string{});
            if (cmd == "report") report();
            else if (cmd == "address") address();
            else if (cmd == "send")
                send_payment(command["address"].get<std::string>(), command["amount"].get<std::int64_t>());
            else if (cmd == "swap") swap(command["amount"].get<std::uint64_t>());
            else if (cmd == "settings")
                change_settings(command["txid"].get<std::string>(), command["memo"].get<std::string>());
            else return say_fault("unknown command: " + cmd);
        }
        return 0;
    }

private:
    static void say(const json& line)
    {
        std::printf("@%s\n", line.dump().c_str());
        std::fflush(stdout);
    }
    static int say_fault(const std::string& text)
    {
        say({{"fault", text}});
        return 1;
    }

    void address() { say({{"address", recv_address()}}); }

    void report()
    {
        collect(0ms);
        while (auto update = take<From::Msg::BalanceUpdate>([](const auto& u) { return u.account == REG; }))
            m_balances = as_map(update->balances);
        json out;
        send(To::Msg::LoadTransactions{});
        auto txs = wait_for<From::Msg::LoadTransactions>();
        out["txs"] = json::array();
        if (txs) {
            for (const auto& item : txs->txs) {
                const auto* tx = std::get_if<protocol::TransItem::Item::Tx>(&item.item);
                out["txs"].push_back({{"id", item.id}, {"memo", tx ? tx->value.memo : std::string{}}});
            }
        }
        send(To::Msg::LoadUtxos{.value = REG});
        auto utxos = wait_for<From::Msg::LoadUtxos>();
        out["utxos"] = json::array();
        if (utxos) {
            for (const auto& u : utxos->utxos)
                out["utxos"].push_back(
                    {{"txid", u.txid}, {"vout", u.vout}, {"asset", u.asset_id}, {"value", u.amount}});
        }
        out["balances"] = m_balances;
        out["complete"] = txs.has_value() && utxos.has_value();
        say({{"report", out}});
    }

    void send_payment(const std::string& address, std::int64_t amount)
    {
        say({{"begin", "send"}});
        To::Msg::CreateTx request;
        request.value.addressees = {{.address = address, .amount = amount, .asset_id = POLICY}};
        send(To::Msg::Variant{std::move(request)});
        auto created = wait_for<From::Msg::CreateTxResult>();
        if (!created) return say({{"error", "no CreateTxResult"}});
        const auto* tx = std::get_if<From::CreateTxResult::Result::CreatedTx>(&created->result);
        if (!tx) return say({{"error", std::get<From::CreateTxResult::Result::ErrorMsg>(created->result).value}});
        say({{"step", "created"}});
        send(To::Msg::SendTx{.value = {.id = tx->value.id}});
        auto sent = wait_for<From::Msg::SendResult>();
        if (!sent) return say({{"error", "no SendResult"}});
        if (const auto* error = std::get_if<From::SendResult::Result::ErrorMsg>(&sent->result))
            return say({{"error", error->value}});
        say({{"end", std::get<From::SendResult::Result::TxItem>(sent->result).value.id}});
    }

    void swap(std::uint64_t amount)
    {
        if (!m_market_open) {
            m_market_open = market_opens();
            if (!m_market_open) return say({{"error", "no market list"}});
        }
        auto quote = sell_quote(amount, ++m_sub_id);
        if (!quote) return say({{"error", "no quote"}});
        const auto* success = std::get_if<From::Quote::Result::Success>(&quote->result);
        if (!success) {
            const auto* error = std::get_if<From::Quote::Result::Error>(&quote->result);
            return say({{"error", "no firm quote: " + (error ? error->value : std::string{"another kind"})}});
        }
        const auto quote_id = success->value.quote_id;
        say({{"begin", "swap"}});
        auto accepted = accept_quote(quote_id);
        if (!accepted) return say({{"error", "no AcceptQuote"}});
        const auto* ok = std::get_if<From::AcceptQuote::Result::Success>(&accepted->result);
        if (!ok) return say({{"error", std::get<From::AcceptQuote::Result::Error>(accepted->result).value}});
        const std::string txid = ok->value.txid;
        say({{"step", "accepted"}});
        // Complete when the wallet lists the swap (the server has the client broadcast it).
        auto shown = wait_for<From::Msg::UpdatedTxs>([&](const From::UpdatedTxs& updated) {
            for (const auto& item : updated.items)
                if (item.id == txid) return true;
            return false;
        });
        if (!shown) return say({{"error", "the swap did not show in the wallet: " + txid}});
        say({{"end", txid}});
    }

    void change_settings(const std::string& txid, const std::string& memo)
    {
        say({{"begin", "settings"}});
        send(To::Msg::SetMemo{.value = {.account = REG, .txid = txid, .memo = memo}});
        // Handled in order: by the answer the memo and the address index are both saved.
        send(To::Msg::GetRecvAddress{.value = REG});
        auto answer = wait_for<From::Msg::RecvAddress>();
        if (!answer) return say({{"error", "no RecvAddress"}});
        say({{"end", answer->addr.addr}});
    }

    std::map<std::string, std::int64_t> m_balances;
    bool m_market_open = false;
    std::int64_t m_sub_id = 0;
};

// ---------------------------------------------------------------------------------------
// The driver.

enum class Moment { send, swap, settings };

std::string name_of(Moment moment)
{
    switch (moment) {
    case Moment::send:
        return "send";
    case Moment::swap:
        return "swap";
    case Moment::settings:
        return "settings";
    }
    return "?";
}

int kills_wanted()
{
    const char* text = std::getenv("CORVANTA_KILLS");
    const int count = text ? std::atoi(text) : 4;
    return count > 0 ? count : 4;
}

/// What the runs of one moment came to.
struct Figures {
    int kills = 0;                 ///< kills inside the moment
    int late = 0;                  ///< kills after the moment had completed (not counted above)
    int before_broadcast = 0;      ///< kills inside the moment before the transaction reached the double
    int after_broadcast = 0;       ///< kills inside the moment after it had
    int signed_not_broadcast = 0;  ///< swaps signed for the server and never broadcast
    int old_settings = 0;          ///< settings files found as they were before the change
    int new_settings = 0;          ///< ... and as they are after it
    int reopened = 0;              ///< restarts after which the wallet opened and matched the chain
    std::vector<std::string> faults;
};

class KillDuring : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir("kill-" + std::string{testing::UnitTest::GetInstance()->current_test_info()->name()});
        std::tie(outside, outside_key) = outside_address();
        show_wallet_to(electrum, {outside_key});
    }
    void TearDown() override
    {
        stop_host();
        trading.process().kill();
        electrum.process().kill();
        std::error_code ignored;
        fs::remove_all(work_dir, ignored);
    }

    /// The next '@' line of the host within `limit`, or none.
    std::optional<json> host_line(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() < 0) return std::nullopt;
            // (read_line rounds its limit down to whole milliseconds)
            auto line = host->read_line(left + 1ms);
            if (!line) return std::nullopt;
            if (line->starts_with("@")) return json::parse(line->substr(1), nullptr, false);
            std::fprintf(stderr, "library host: %s\n", line->c_str());
        }
    }

    /// Starts the library host; false (with the fault noted) when the wallet does not open.
    bool start_host(Figures& figures, const std::string& when)
    {
        host = std::make_unique<ChildProcess>(
            std::vector<std::string>{fs::read_symlink("/proc/self/exe").string(), HOST_FLAG, work_dir.string()});
        auto ready = host_line(90s);
        if (!ready || !ready->contains("ready")) {
            figures.faults.push_back(when + ": the wallet did not open: " + (ready ? ready->dump() : "no answer"));
            return false;
        }
        return true;
    }
    void stop_host()
    {
        if (!host) return;
        if (host->pid() > 0) ::kill(host->pid(), SIGKILL);
        host->kill();
        host.reset();
    }

    json ask(const json& command, std::chrono::milliseconds limit = 90s)
    {
        host->write_line(command.dump());
        return host_line(limit).value_or(json{});
    }

    /// Holds the host's wallet to the chain until they agree or the time is up; the faults
    /// that remain are noted.
    bool matches_chain(Figures& figures, const std::string& when,
                       const std::optional<std::pair<std::string, std::string>>& memo = {})
    {
        std::vector<std::string> faults;
        for (const auto until = std::chrono::steady_clock::now() + 60s;;) {
            faults.clear();
            const json view = electrum.control({{"cmd", "wallet_view"}});
            const json report = ask({{"cmd", "report"}}).value("report", json{});
            if (std::getenv("CORVANTA_KILL_DEBUG"))
                std::fprintf(stderr, "view %s\nreport %s\n", view.dump().c_str(), report.dump().c_str());
            if (!report.value("complete", false)) faults.push_back("the wallet did not answer its listings");
            std::multiset<std::string> shown;
            const json txs = report.value("txs", json::array());
            const json utxos = report.value("utxos", json::array());
            for (const auto& tx : txs) shown.insert(tx["id"].get<std::string>());
            const std::set<std::string> unique_shown{shown.begin(), shown.end()};
            if (unique_shown.size() != shown.size())
                faults.push_back("a transaction is shown twice: " + report["txs"].dump());
            const std::set<std::string> on_chain{view["txids"].begin(), view["txids"].end()};
            for (const auto& txid : on_chain)
                if (!unique_shown.contains(txid)) faults.push_back("transaction lost: " + txid);
            for (const auto& txid : unique_shown)
                if (!on_chain.contains(txid))
                    faults.push_back("transaction shown that the chain does not hold: " + txid);

            auto key = [](const json& u) {
                return u["txid"].get<std::string>() + ":" + std::to_string(u["vout"].get<int>()) + " " +
                    u["asset"].get<std::string>() + " " + std::to_string(u["value"].get<std::int64_t>());
            };
            std::set<std::string> spendable, unspent;
            std::map<std::string, std::int64_t> balances;
            for (const auto& u : utxos) spendable.insert(key(u));
            for (const auto& u : view["unspent"]) {
                unspent.insert(key(u));
                balances[u["asset"].get<std::string>()] += u["value"].get<std::int64_t>();
            }
            for (const auto& u : unspent)
                if (!spendable.contains(u)) faults.push_back("unspent output not spendable: " + u);
            for (const auto& u : spendable)
                if (!unspent.contains(u))
                    faults.push_back("output offered as spendable that is spent or unknown: " + u);
            std::map<std::string, std::int64_t> shown_balances;
            const json reported_balances = report.value("balances", json::object());
            for (const auto& [asset, amount] : reported_balances.items())
                if (amount.get<std::int64_t>() != 0) shown_balances[asset] = amount.get<std::int64_t>();
            if (shown_balances != balances)
                faults.push_back("balances " + json(shown_balances).dump() + ", the chain holds " +
                                 json(balances).dump());

            const json state = electrum.control({{"cmd", "state"}});
            for (const auto& b : state["broadcasts"])
                if (b.contains("error"))
                    faults.push_back("a broadcast the node refused: " + b["error"].get<std::string>());

            if (memo) {
                std::string found;
                for (const auto& tx : txs)
                    if (tx["id"] == memo->first) found = tx["memo"].get<std::string>();
                if (found != memo->second)
                    faults.push_back("memo shown: \"" + found.substr(0, 20) + "\", saved: \"" +
                                     memo->second.substr(0, 20) + "\"");
            }
            if (faults.empty()) {
                ++figures.reopened;
                return true;
            }
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(500ms);
        }
        for (const auto& f : faults) figures.faults.push_back(when + ": " + f);
        return false;
    }

    /// The settings file as the killed process left it: whole JSON with all its members, or
    /// none (the fault noted).
    std::optional<json> settings_file(Figures& figures, const std::string& when)
    {
        if (fs::exists(work_dir / "settings.json.bad"))
            figures.faults.push_back(when + ": the settings file was set aside as damaged");
        std::ifstream in{settings_path()};
        if (!in) return json::object();  // not saved yet
        const std::string text{std::istreambuf_iterator<char>{in}, {}};
        json parsed = json::parse(text, nullptr, false);
        if (!parsed.is_object() || parsed.size() != 16 || !parsed.contains("tx_memos")) {
            figures.faults.push_back(when + ": the settings file is not whole: " + text.substr(0, 200));
            return std::nullopt;
        }
        return parsed;
    }
    fs::path settings_path() const
    {
        // The data directory inside the work directory is the environment's.
        for (const auto& entry : fs::recursive_directory_iterator(work_dir))
            if (entry.path().filename() == "settings.json") return entry.path();
        return work_dir / "settings.json";
    }

    /// Funds the wallet with `outputs` of {value, asset} and waits until it shows them.
    void fund_wallet(Figures& figures, const std::vector<std::pair<std::int64_t, std::string>>& outputs)
    {
        const std::string address = ask({{"cmd", "address"}}).value("address", std::string{});
        ASSERT_FALSE(address.empty());
        json list = json::array();
        for (const auto& [value, asset] : outputs)
            list.push_back({{"address", address}, {"value", value}, {"asset", asset}});
        electrum.control({{"cmd", "fund"}, {"outputs", list}, {"mine", true}});
        ASSERT_TRUE(matches_chain(figures, "funding")) << figures.faults.back();
    }

    /// Gives the swap desk fresh outputs of its own, forgetting what it had.
    void fund_desk() { fund_swap_desk(trading, electrum, USDT, 1'000'000'000, true); }

    std::size_t broadcasts() { return electrum.control({{"cmd", "state"}})["broadcasts"].size(); }
    std::size_t taker_signs() { return market_requests(trading, "taker_sign").size(); }

    /// Runs the moment: a first time to its end (to learn how long it lasts), then killed at a
    /// random point of it until enough kills landed inside it.
    Figures run(Moment moment)
    {
        Figures figures;
        const std::string moment_name = name_of(moment);
        if (!start_host(figures, "first start")) return figures;
        if (moment == Moment::swap) {
            fund_wallet(figures, {{100'000'000, POLICY}, {100'000'000, POLICY}});
        } else {
            fund_wallet(figures, {{50'000'000, POLICY}, {20'000'000, POLICY}, {10'000'000, POLICY}});
        }
        if (HasFatalFailure()) return figures;
        const json view = electrum.control({{"cmd", "wallet_view"}});
        const std::string memo_txid = view["txids"].back().get<std::string>();
        std::string memo_old;
        std::uint32_t index_old = 0;
        std::mt19937_64 random{std::random_device{}()};

        auto command = [&](int round) -> json {
            switch (moment) {
            case Moment::send:
                return {{"cmd", "send"}, {"address", outside}, {"amount", 10'000 + round}};
            case Moment::swap:
                return {{"cmd", "swap"}, {"amount", 100'000}};
            case Moment::settings:
                // Long enough that a save takes more than one write.
                return {{"cmd", "settings"},
                        {"txid", memo_txid},
                        {"memo", "round " + std::to_string(round) + " " + std::string(3000, 'x')}};
            }
            return {};
        };

        // A first run to its end: how long the moment lasts here, and how soon its
        // transaction reaches the node.
        if (moment == Moment::swap) fund_desk();
        host->write_line(command(0).dump());
        auto begun = host_line(90s);
        const auto started = std::chrono::steady_clock::now();
        std::optional<json> ended;
        // The host names the step after which the transaction leaves: the created
        // transaction (a send's broadcast follows its signing) or the server's answer to the
        // signed swap (which asks for the broadcast).
        std::optional<std::chrono::milliseconds> to_broadcast;
        while (begun && (ended = host_line(90s)) && ended->contains("step"))
            to_broadcast =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        if (!begun || !begun->contains("begin") || !ended || !ended->contains("end")) {
            figures.faults.push_back("the first " + moment_name + " did not complete: " +
                                     (ended       ? ended->dump()
                                          : begun ? begun->dump()
                                                  : "no answer"));
            return figures;
        }
        const auto window = std::max(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started), 1ms);
        // Half the kills aim at the way to the broadcast, the part where a transaction is
        // signed but may not have left; the rest anywhere in the moment.
        const auto early = std::max(to_broadcast.value_or(window) * 5 / 4, 5ms);
        std::printf("%s lasts %lld ms here", moment_name.c_str(), static_cast<long long>(window.count()));
        if (to_broadcast)
            std::printf(", its transaction leaves after %lld ms", static_cast<long long>(to_broadcast->count()));
        std::printf("\n");
        if (moment == Moment::settings) {
            auto file = settings_file(figures, "after the first change");
            if (file) {
                memo_old = file->value("tx_memos", json::object()).value(memo_txid, std::string{});
                index_old = file->value("next_recv_address_index", 0u);
            }
        }
        if (!matches_chain(figures, "after the first " + moment_name)) return figures;

        const int wanted = kills_wanted();
        for (int round = 1; figures.kills < wanted && round <= 10 * wanted + 10; ++round) {
            const std::string when = moment_name + " kill " + std::to_string(round);
            if (moment == Moment::swap) fund_desk();
            const auto broadcasts_before = broadcasts();
            const auto signs_before = moment == Moment::swap ? taker_signs() : 0;
            const json op = command(round);
            host->write_line(op.dump());
            auto begin = host_line(90s);
            if (!begin || !begin->contains("begin")) {
                figures.faults.push_back(when + ": the " + moment_name +
                                         " did not begin: " + (begin ? begin->dump() : "no answer"));
                break;
            }
            const auto span = moment != Moment::settings && round % 2 == 0 ? early : window;
            const auto delay = std::chrono::microseconds{std::uniform_int_distribution<std::int64_t>{
                0, std::chrono::duration_cast<std::chrono::microseconds>(span).count()}(random)};
            std::this_thread::sleep_for(delay);
            ::kill(host->pid(), SIGKILL);
            // What the host said before it died is still in the pipe.
            std::optional<json> answer;
            while (auto said = host_line(5s)) answer = said;
            stop_host();
            const bool completed = answer && answer->contains("end");
            if (std::getenv("CORVANTA_KILL_DEBUG"))
                std::fprintf(stderr, "%s: killed after %lld us, %s, %zu -> %zu broadcasts\n", when.c_str(),
                             static_cast<long long>(delay.count()), answer ? answer->dump().c_str() : "-",
                             broadcasts_before, broadcasts());
            if (answer && answer->contains("error")) figures.faults.push_back(when + ": " + answer->dump());
            if (completed) {
                ++figures.late;
            } else {
                ++figures.kills;
            }
            const bool reached = broadcasts() > broadcasts_before;
            if (!completed) {
                if (moment != Moment::settings) ++(reached ? figures.after_broadcast : figures.before_broadcast);
                if (moment == Moment::swap && !reached && taker_signs() > signs_before) ++figures.signed_not_broadcast;
            }

            std::optional<std::pair<std::string, std::string>> memo;
            if (auto file = settings_file(figures, when); file && moment == Moment::settings) {
                const std::string memo_new = op["memo"].get<std::string>();
                const std::string memo_found = file->value("tx_memos", json::object()).value(memo_txid, std::string{});
                const std::uint32_t index_found = file->value("next_recv_address_index", 0u);
                if (memo_found == memo_new) {
                    ++figures.new_settings;
                } else if (memo_found == memo_old) {
                    ++figures.old_settings;
                    if (completed)
                        figures.faults.push_back(when + ": the change was answered but the file is the old one");
                    if (index_found != index_old)
                        figures.faults.push_back(when + ": the old memo beside a new address index");
                } else {
                    figures.faults.push_back(
                        when + ": the memo is neither the old nor the new one: " + memo_found.substr(0, 20));
                }
                if (index_found < index_old) figures.faults.push_back(when + ": the address index went back");
                memo = std::pair{memo_txid, memo_found};
                memo_old = memo_found;
                index_old = index_found;
            }

            if (!start_host(figures, when)) break;
            if (!matches_chain(figures, when, memo)) break;
            electrum.control({{"cmd", "mine"}});
        }
        std::printf(
            "KILL FIGURES %s: %d kills inside the moment (%d before the broadcast reached the node, %d after; "
            "%d swaps signed and never broadcast), %d after it had completed; settings files old %d, new %d; "
            "%d restarts matched the chain; %zu faults\n",
            moment_name.c_str(), figures.kills, figures.before_broadcast, figures.after_broadcast,
            figures.signed_not_broadcast, figures.late, figures.old_settings, figures.new_settings, figures.reopened,
            figures.faults.size());
        std::fflush(stdout);
        return figures;
    }

    void expect_nothing_lost(const Figures& figures)
    {
        for (const auto& fault : figures.faults) ADD_FAILURE() << fault;
        EXPECT_GE(figures.kills, kills_wanted()) << "too few kills landed inside the moment";
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    std::string outside, outside_key;
    std::unique_ptr<ChildProcess> host;
};

TEST_F(KillDuring, SendLosesNothingAndSpendsNothingTwice) { expect_nothing_lost(run(Moment::send)); }

TEST_F(KillDuring, InstantSwapLosesNothingAndSpendsNothingTwice) { expect_nothing_lost(run(Moment::swap)); }

TEST_F(KillDuring, SettingsChangeLeavesTheOldOrTheNewFileWhole) { expect_nothing_lost(run(Moment::settings)); }

}  // namespace
}  // namespace corvanta::test

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view{argv[1]} == corvanta::test::HOST_FLAG) {
        corvanta::test::Host host;
        const int status = host.run(argv[2]);
        std::fflush(stdout);
        // The library has no stop: leave without running its destructors under its threads.
        std::_Exit(status);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
