/*
 * Starts two local peers, the second set up to unlock through the first, and builds a manager that
 * runs on a fake clock. Tests steer the peers over a control channel beside the link under test:
 * they arm faults there and read back which requests arrived.
 */
#pragma once
// The Jade double (tests/doubles/jade.mjs) with the PIN-server double it unlocks through,
// and a manager that reaches the Jade over TCP with a fake clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "jade/jade_mng.h"
#include "tests/jade/fakes.h"
#include "tests/support/child_process.h"

namespace corvanta::jade::test {

struct Doubles {
    // Members are built in the order declared: the PIN peer must come before its URL and the Jade
    // peer, which need its port and public key, and the Jade peer before the id made from its
    // port.
    corvanta::test::LocalPeer pin{"pin_server.mjs"};
    std::string pin_url = "http://127.0.0.1:" + std::to_string(pin.port());
    corvanta::test::LocalPeer jade{"jade.mjs", {"--pin-server", pin_url, "--pin-server-key",
                                                 pin.control({{"cmd", "pubkey"}}).get<std::string>()}};
    std::string tcp_id = "tcp:127.0.0.1:" + std::to_string(jade.port());

    nlohmann::json control(const nlohmann::json& c) { return jade.control(c); }
    void fault(const std::string& mode, const std::string& method = "", int count = 1, int delay_ms = 0)
    {
        nlohmann::json c{{"cmd", "fault"}, {"mode", mode}, {"count", count}};
        if (!method.empty()) c["method"] = method;
        if (delay_ms) c["delay_ms"] = delay_ms;
        control(c);
    }
    // Reading also clears the log, so a call gives just the requests since the previous call.
    std::vector<std::string> methods()
    {
        std::vector<std::string> out;
        for (const auto& r : control({{"cmd", "requests"}, {"clear", true}})) out.push_back(r["method"]);
        return out;
    }
};

struct Manager {
    std::shared_ptr<FakeClock> clock;
    std::vector<JadeStatus> statuses;
    std::shared_ptr<JadeMng> mng;

    // The status callback keeps this pointer, so a Manager must stay where it was built while the
    // manager lives.
    Manager(const std::string& pin_url, int speed = 1) : clock{std::make_shared<FakeClock>(speed)}
    {
        MngOptions options;
        options.clock = clock;
        options.pin_server_url = pin_url;
        mng = JadeMng::create([this](JadeStatus s) { statuses.push_back(s); }, options);
    }
    // Returns a value, so it can't use ASSERT; a failed open is recorded and gives a null handle.
    std::shared_ptr<JadeHandle> open(const std::string& id)
    {
        auto handle = mng->open_jade(id, std::nullopt);
        EXPECT_TRUE(handle) << (handle ? "" : handle.error().text());
        return handle ? *handle : nullptr;
    }
};

}  // namespace corvanta::jade::test
