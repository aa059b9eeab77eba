// The maker's check of a fill PSET (amounts from the wallet's records and from rewound
// outputs), and broadcasts relayed only for swaps this wallet signed.
#include <gtest/gtest.h>

#include <functional>

#include "client/swap/maker.h"
#include "tests/client/swap/swap_wallet.h"

namespace corvanta::test::swap {
namespace {

using client::swap::MakerLimits;

constexpr std::uint64_t GET = 50'000'000;
constexpr std::uint64_t CHANGE = 19'700;  // 2 x 60000 - 100300 given

// The PSET's parts are kept as JSON so that a case can alter them before anything is blinded or
// built.
struct Plan {
    json inputs;
    json outputs;
};

/// The maker sells 100300 L-BTC from two coins for 50 USDt.
Plan honest_plan(const World& w)
{
    Plan p;
    p.inputs = json::array({w.coin_input(0), w.coin_input(1),
                            {{"asset", w.usdt.to_display_hex()}, {"value", 60'000'000}}});
    // Both assets balance: 19700 + 100250 + 50 = 120000 L-BTC from the two coins, and 50000000 +
    // 10000000 = 60000000 USDt from the server. The 100300 given is the server's 100250 plus the
    // network fee of 50.
    p.outputs = json::array({w.to_client(w.receive, w.usdt, GET, w.receive_eph),
                             w.to_client(w.change, w.lbtc, CHANGE, w.change_eph), w.to_server(w.lbtc, 100'250),
                             w.to_server(w.usdt, 10'000'000), w.fee(50)});
    return p;
}

client::swap::WalletBlindingKey blinding_keys(const World& w)
{
    // A key is returned only for the wallet's two scripts; nullopt marks an output as not the
    // wallet's. Each call clones the secret, and the World is held by reference, so it must
    // outlive the function.
    return [&w](const liquid::Script& script) -> std::optional<base::Secret<32>> {
        if (script == w.receive.script_pubkey) return derive_key("receive-blind").secret().clone();
        if (script == w.change.script_pubkey) return derive_key("change-blind").secret().clone();
        return std::nullopt;
    };
}

TEST(MakerSwap, FillsWithinTheOrdersAreSignedOthersAreNot)
{
    struct Case {
        const char* name;
        // May change the World as well as the plan, and runs before build so that the PSET
        // reflects both.
        std::function<void(World&, Plan&)> bend;
        std::string error;  ///< empty: signed
    };
    const std::vector<Case> cases = {
        {"honest", [](World&, Plan&) {}, ""},
        {"more of the given asset taken",
         [](World&, Plan& p) {
             // One unit moves from the change to the server. The asset still balances, but the
             // wallet now gives 100301, one above its limit.
             p.outputs[1]["value"] = CHANGE - 1;
             p.outputs[2]["value"] = 100'251;
         },
         "maker swap takes 100301 of "},
        {"less of the other asset paid",
         [](World&, Plan& p) {
             // Again one unit moves to the server, so 49999999 arrives, one below the limit.
             p.outputs[0]["value"] = GET - 1;
             p.outputs[3]["value"] = 10'000'001;
         },
         "maker swap pays 49999999 of "},
        {"a third asset taken from the wallet",
         [](World& w, Plan& p) {
             // The coin must change its asset before coin_input reads it. All 60000 goes to the
             // server, and the limits allow for no third asset.
             w.coins[2].asset = w.eurx;
             p.inputs.push_back(w.coin_input(2));
             p.outputs.push_back(w.to_server(w.eurx, 60'000));
         },
         "maker swap takes 60000 of "},
        {"an output to the wallet whose commitments lie",
         [](World&, Plan& p) { p.outputs[0]["cheat"] = "lie_abf"; }, "maker swap output 0 to the wallet does not unblind"},
    };
    for (const auto& c : cases) {
        // A bend can alter the World's coins, so each case starts from a new one.
        World w{3};
        Plan p = honest_plan(w);
        c.bend(w, p);
        auto built = build(w, p.inputs, p.outputs);
        const auto wallet = wallet_outputs(w);
        // The limits equal the honest plan exactly: at most 100300 L-BTC given and at least
        // 50000000 USDt received. A deviation of one unit is therefore enough to be refused.
        const MakerLimits limits{w.lbtc, liquid::Amount{100'300}, w.usdt, liquid::Amount{GET}};
        client::swap::SignedSwaps signed_swaps;
        auto result = client::swap::check_and_sign_maker_swap(built.pset, wallet, blinding_keys(w), limits,
                                                              signing_keys(w), signed_swaps);
        if (c.error.empty()) {
            ASSERT_TRUE(result) << c.name << ": " << result.error().text();
            EXPECT_TRUE(any_signature(*result));
            // The transaction is extracted from the PSET as built, not from the signed result, and
            // must still be recognised as the swap just signed.
            const json extracted = Oracle::shared().call("pset_extract", {{"pset", built.raw["pset"]}});
            EXPECT_TRUE(signed_swaps.check_broadcast(extracted.get<std::string>()));
        } else {
            ASSERT_FALSE(result) << c.name;
            EXPECT_TRUE(result.error().text().starts_with(c.error)) << c.name << ": " << result.error().text();
        }
    }
}

TEST(SignedSwaps, RelaysOnlyTransactionsThisWalletSigned)
{
    World w{3};
    auto built = build(w, honest_plan(w).inputs, honest_plan(w).outputs);
    const json extracted = Oracle::shared().call("pset_extract", {{"pset", built.raw["pset"]}});
    client::swap::SignedSwaps signed_swaps;
    // Nothing has been remembered yet, so even a well-formed swap paying this wallet is refused.
    auto refused = signed_swaps.check_broadcast(extracted.get<std::string>());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "tx broadcast refused: not a swap this wallet signed");

    signed_swaps.remember(built.pset);
    EXPECT_TRUE(signed_swaps.check_broadcast(extracted.get<std::string>()));
    // Remembering one swap must not open the way for other input, and bytes that make no
    // transaction must give a refusal as well.
    EXPECT_FALSE(signed_swaps.check_broadcast("00"));
}

}  // namespace
}  // namespace corvanta::test::swap
