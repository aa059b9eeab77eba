// The swap amount check against swap PSETs that wallycore builds, honest and bent.
#include <gtest/gtest.h>

#include <functional>

#include "tests/common/swap_amount/swap_world.h"

namespace corvanta::test::swap {
namespace {

using common::swap_amount::OfferedUtxo;
using common::swap_amount::SwapAmount;
using common::swap_amount::verify_swap_amounts;

constexpr std::uint64_t RECV = 50'000'000;
constexpr std::uint64_t CHANGE = 79'700;  // 3 x 60000 - 100300 sent

// Holds both sides of a test: inputs and outputs describe the PSET to build, while offered,
// receive and the ephemeral keys are what the check is told. A case can bend one side and leave
// the other honest.
struct Plan {
    json inputs;
    json outputs;
    std::vector<OfferedUtxo> offered;
    std::optional<std::string> change_eph;
    std::string receive_eph;
    liquid::Address receive;
};

// Both assets balance: 79'700 + 100'250 + 50 = 180'000 LBTC from three coins, and 50'000'000 +
// 10'000'000 USDT from the server's input. The order matters, since the cases below address the
// receive output as index 0 and the change output as index 1.
Plan honest_plan(const World& w)
{
    Plan p;
    p.inputs = json::array({w.coin_input(0), w.coin_input(1), w.coin_input(2),
                            {{"txid", std::string(64, 'a')}, {"vout", 1}, {"asset", w.usdt.to_display_hex()},
                             {"value", 60'000'000}}});
    p.outputs = json::array({w.to_client(w.receive, w.usdt, RECV, w.receive_eph),
                             w.to_client(w.change, w.lbtc, CHANGE, w.change_eph), w.to_server(w.lbtc, 100'250),
                             w.to_server(w.usdt, 10'000'000), w.fee(50)});
    p.offered = w.offered(3);
    p.change_eph = w.change_eph;
    p.receive_eph = w.receive_eph;
    p.receive = w.receive;
    return p;
}

// Builds the PSET from the plan and checks it against the plan's claims. The change key is passed
// only if the plan has one, which lets a case leave it out. World is not const because build()
// records value fields in its coins.
base::Result<SwapAmount> run(World& w, const Plan& p)
{
    auto built = build(w, p.inputs, p.outputs);
    std::optional<base::Secret<32>> change_key;
    if (p.change_eph) change_key = secret_of(*p.change_eph);
    return verify_swap_amounts(built.pset, p.offered, p.receive, w.change, secret_of(p.receive_eph), change_key);
}

TEST(SwapAmount, HonestSwapGivesWhatItMoves)
{
    World w{3};
    auto result = run(w, honest_plan(w));
    ASSERT_TRUE(result) << result.error().text();
    // The sent amount includes the network fee: 100'250 to the server + 50 fee = 180'000 - 79'700.
    EXPECT_EQ(*result, (SwapAmount{w.lbtc, 100'300, w.usdt, RECV}));
}

TEST(SwapAmount, AmountsFollowTheOutputs)
{
    struct Case {
        const char* name;
        std::function<void(const World&, Plan&)> bend;
        // A plain function pointer is enough because these lambdas capture nothing; the World
        // argument supplies the asset ids.
        SwapAmount (*expected)(const World&);
    };
    // The sent amount is the offered total minus the client's change. With the last coin no longer
    // offered, that is 120'000 - 79'700 = 40'300, although the PSET still spends three coins.
    const std::vector<Case> cases = {
        {"no change output: the whole input total is sent",
         [](const World&, Plan& p) { p.outputs.erase(1); },
         [](const World& w) { return SwapAmount{w.lbtc, 180'000, w.usdt, RECV}; }},
        {"two receive outputs in one asset add up",
         [](const World& w, Plan& p) { p.outputs.push_back(w.to_client(w.receive, w.usdt, 7, w.receive_eph)); },
         [](const World& w) { return SwapAmount{w.lbtc, 100'300, w.usdt, RECV + 7}; }},
        {"only offered inputs count",
         [](const World&, Plan& p) { p.offered.pop_back(); },
         [](const World& w) { return SwapAmount{w.lbtc, 120'000 - CHANGE, w.usdt, RECV}; }},
    };
    for (const auto& c : cases) {
        // A new World and plan for every case keep one bend from leaking into the next. The seed
        // is fixed for the process, so the keys come out the same.
        World w{3};
        Plan p = honest_plan(w);
        c.bend(w, p);
        auto result = run(w, p);
        ASSERT_TRUE(result) << c.name << ": " << result.error().text();
        EXPECT_EQ(*result, c.expected(w)) << c.name;
    }
}

TEST(SwapAmount, RefusalsNameTheFailingCheck)
{
    struct Case {
        std::function<void(const World&, Plan&)> bend;
        const char* error;
    };
    // Each entry departs from the honest plan in one respect, so the message identifies the check
    // that refused it. The change of 180'001 exceeds the 180'000 offered by one, the smallest
    // underflow.
    const std::vector<Case> cases = {
        {[](const World&, Plan& p) { p.offered.clear(); }, "no UTXO asset found"},
        {[](const World& w, Plan& p) {
             // This is the outpoint of the server's own input in honest_plan, so the offered list
             // now spans two assets.
             p.offered.push_back({liquid::OutPoint{liquid::Txid::from_display_hex(std::string(64, 'a')).value(), 1},
                                  w.usdt, 60'000'000});
         },
         "more than one input asset found"},
        {[](const World&, Plan& p) {
             // Unchecked, the first two values would wrap to 1 and the total would look like an
             // ordinary 60'001.
             p.offered[0].value = UINT64_MAX;
             p.offered[1].value = 2;
         },
         "input total amount overflow"},
        {[](const World&, Plan& p) { p.change_eph.reset(); }, "change_ephemeral_sk is not set"},
        {[](const World&, Plan& p) { p.receive = p.receive.unconfidential(); }, "addresses must be confidential"},
        {[](const World&, Plan& p) { p.outputs[0]["blinding_pub"] = nullptr; }, "output value must be confidential"},
        {[](const World&, Plan& p) { p.outputs[0]["cheat"] = "wrong_nonce"; }, "unexpected output nonce"},
        {[](const World& w, Plan& p) { p.receive_eph = w.change_eph; }, "unexpected output nonce"},
        {[](const World&, Plan& p) { p.outputs[0]["cheat"] = "no_rangeproof"; }, "missing rangeproof"},
        {[](const World&, Plan& p) { p.outputs[0]["cheat"] = "lie_abf"; }, "unexpected asset commitment"},
        {[](const World&, Plan& p) { p.outputs[1]["cheat"] = "lie_abf"; }, "unexpected asset commitment"},
        {[](const World&, Plan& p) { p.outputs[1]["value"] = 180'001; }, "change amount underflow"},
        {[](const World&, Plan& p) { p.outputs.erase(0); }, "no receive output found"},
        {[](const World& w, Plan& p) {
             // The extra input balances the extra output. Unlike two receive outputs in one asset,
             // which add up, a second asset has no single amount to report and must be refused.
             p.inputs.push_back({{"asset", w.eurx.to_display_hex()}, {"value", 5}});
             p.outputs.push_back(w.to_client(w.receive, w.eurx, 5, w.receive_eph));
         },
         "more than one receive output found"},
    };
    for (const auto& c : cases) {
        World w{3};
        Plan p = honest_plan(w);
        c.bend(w, p);
        auto result = run(w, p);
        ASSERT_FALSE(result) << c.error;
        // Comparing the exact text also pins the order of the checks where a bent plan could fail
        // more than one.
        EXPECT_EQ(result.error().text(), c.error);
    }
}

}  // namespace
}  // namespace corvanta::test::swap
